#pragma once
// The overprint of a form from its sheets: every cell's value printed at the cell's anchor by
// the primitive its kind calls for, only when printable; texts in upper case unless the cell
// keeps them as typed; the spouse's part only under joint filing. A form may give fixed
// coordinates for single entries (overrides); a form's own items (a box holding two numbers)
// are printed by its hook after the cells.

#include "forms/FormRegistry.h"
#include "overprint/FPrn.h"

#include <functional>

// Coordinate table of a form from its sheets: entry n is box n (a square without a number of
// its own: its entry), at its cell's anchor (`types` resolves the cells the sheet leaves to the
// box table), unless `overrides` gives it.
TWspTable SheetWsp(const TFormEntry& form, const TFormValues& types, const TWspTable* overrides = nullptr);


// Called with the page after its cells are printed; for what the cells cannot say.
using TDrukHook = std::function<void(TOverprintPage& page, const TFormValues& m)>;

// Prints page `page` of the form (its own job).
void PrintSheetPage(TOverprintOutput& output, const TFormEntry& form, const TWspTable& wsp, const TFormValues& m,
                    int page, const TDrukHook& hook = {});
