#pragma once
// The check before paper: a form (or a whole return) that is printed, overprinted or saved as
// PDF first runs its checks, and with errors left the user is asked whether to print anyway.
// The question can be switched off in the print options.

#include "core/ErrorList.h"
#include "forms/FormRegistry.h"

#include <QStringList>
#include <QVector>

#include <functional>

// A form's name for the user: "PIT-37", "PIT/B nr 2 – małżonek" (the number only for forms a
// person may file several times).
QString FormTitle(const TFormEntry& form, const TFormTarget& target);

// The checks of a loaded model: the rows it adds to the error list, which is left as the
// model filled it.
QVector<TBlad> FormErrors(const TFormModel& model);

// "Formularz PIT-37 zawiera błędy (3). Drukować mimo to?" for one form; for several,
// "Formularze PIT-37, PIT/O zawierają błędy (5). Drukować mimo to?". The text goes on to say
// that "Nie" opens the verification page.
QString ErrorsBeforePaperQuestion(const QStringList& forms, int errors);

// A form with errors found before printing: which, for whom, and how many.
struct TFormWithErrors {
    int kind = 0;
    TFormTarget target;
    QString title;
    int errors = 0;
};

// Whether the forms may go to paper: true when none has errors, when the question is switched
// off, or when the user answers "Tak". "Nie" opens the verification page of the first form with
// errors (through the handler the program installs) and gives false, as "Anuluj" does.
bool MayGoToPaper(const QVector<TFormWithErrors>& forms);
// The same for one loaded model.
bool MayGoToPaper(const TFormModel& model, const TFormTarget& target, const QString& title);

// Opens the verification page of a form's editor; installed by the program's main window.
using TShowVerification = std::function<void(int kind, const TFormTarget& target)>;
void SetShowVerification(TShowVerification handler);
