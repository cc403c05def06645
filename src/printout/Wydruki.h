#pragma once
// The complete printout of every form: its sheets filled from its model by the shared rules
// (print/ArkuszPage); what a form prints beyond its cells is its hook here.

#include "print/ArkuszPage.h"

// Every page of the form, filled.
TArkuszPages FormPrintout(const TFormEntry& form, const TFormValues& m);
// The same into a PDF file.
bool SaveFormPdf(const TFormEntry& form, const TFormValues& m, const QString& path);
