/*
 * Gives each form kind a coordinate table, built once from its sheets and a model the form makes,
 * and cached for the run. It prints a form page through PrintSheetPage with that table. A kind
 * with no form or no model maker is cached as an empty table, and hookOf currently returns an
 * empty hook for every kind.
 */
#include "overprint/Nadruki.h"

#include "declarations/Formy.h"
#include "overprint/ArkuszDruk.h"

#include <QHash>

namespace {

// Forms whose pages print more than their cells say.
TDrukHook hookOf(int /*kind*/) { return {}; }

}  // namespace

const TWspTable& FormWsp(int kind)
{
    static QHash<int, TWspTable> tables;
    auto it = tables.find(kind);
    if (it == tables.end()) {
        const TFormEntry* form = FindForm(kind);
        TWspTable t;
        if (form && form->make) {
            const std::unique_ptr<TFormModel> types = form->make();
            t = SheetWsp(*form, *types);
        }
        it = tables.insert(kind, t);
    }
    return *it;
}

void PrintFormPage(TOverprintOutput& output, const TFormEntry& form, const TFormValues& m, int page)
{
    PrintSheetPage(output, form, FormWsp(form.kind), m, page, hookOf(form.kind));
}
