#include "printout/Wydruki.h"

namespace {

// Forms whose pages print more than their cells say.
TWydrukHook hookOf(int /*kind*/) { return {}; }

}  // namespace

TArkuszPages FormPrintout(const TFormEntry& form, const TFormValues& m) { return FormPages(form, m, hookOf(form.kind)); }

bool SaveFormPdf(const TFormEntry& form, const TFormValues& m, const QString& path)
{
    return SavePagesPdf(FormPrintout(form, m), path);
}
