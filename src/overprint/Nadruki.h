#pragma once
// The overprint layout of every form: its coordinate table comes from its sheets (entry n is
// box n, a square without a number of its own has its entry), and each printed page prints
// the sheet's cells (ArkuszDruk). What a form prints beyond its cells is its hook here.

#include "forms/FormRegistry.h"
#include "overprint/FPrn.h"

// The coordinate table of a form kind (empty for a form without sheets).
const TWspTable& FormWsp(int kind);

// Prints page `page` of the form of the model as one job.
void PrintFormPage(TOverprintOutput& output, const TFormEntry& form, const TFormValues& m, int page);
