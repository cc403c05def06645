/*
 * Runs a form model's checks and, when forms about to be printed still have errors, asks once
 * whether to print anyway. Error counts of several forms are summed into one question. "Nie" calls
 * a verification handler kept in a function-local static. That handler stays empty until
 * SetShowVerification installs one, so until then the call is skipped.
 */
#include "forms/PrzedDrukiem.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/Globals.h"
#include "core/Messages.h"

namespace {

TShowVerification& showVerification()
{
    static TShowVerification h;
    return h;
}

}  // namespace

QString FormTitle(const TFormEntry& form, const TFormTarget& target)
{
    QString t = FormSymbol(form.kind);
    if (form.numbered) t += QStringLiteral(" nr %1").arg(target.nrZal);
    if (target.person == 1) t += QStringLiteral(" – małżonek");
    return t;
}

QVector<TBlad> FormErrors(const TFormModel& model)
{
    // Verify fills the shared error table, and its rows are read right after, so the result is
    // whatever that table holds once Verify returns.
    model.Verify();
    return DM()->BledyTbl->rows();
}

QString ErrorsBeforePaperQuestion(const QStringList& forms, int errors)
{
    const QString what = forms.size() == 1
                             ? QStringLiteral("Formularz %1 zawiera błędy (%2).").arg(forms.first()).arg(errors)
                             : QStringLiteral("Formularze %1 zawierają błędy (%2).").arg(forms.join(QStringLiteral(", "))).arg(errors);
    return what + QStringLiteral(" Drukować mimo to?\r\r„Nie” – pokaż błędy na stronie weryfikacji formularza.");
}

bool MayGoToPaper(const QVector<TFormWithErrors>& forms)
{
    QStringList titles;
    int errors = 0;
    const TFormWithErrors* first = nullptr;
    for (const TFormWithErrors& f : forms) {
        // Counts of zero or below count as clean. For counts 0, 3, 2, the titles are the second
        // and third forms, the total is 5, and the second form is the one whose page "Nie" opens.
        if (f.errors <= 0) continue;
        titles << f.title;
        errors += f.errors;
        if (!first) first = &f;
    }
    // With no form in error, or the question switched off, printing goes ahead without asking.
    if (!first || !RunSettings().askOnErrors) return true;
    switch (AskYesNoCancel(ErrorsBeforePaperQuestion(titles, errors))) {
    case Answer::Yes: return true;
    case Answer::No:
        // The std::function is tested first because calling an empty one would throw.
        if (showVerification()) showVerification()(first->kind, first->target);
        return false;
    case Answer::Cancel: return false;
    }
    return false;
}

bool MayGoToPaper(const TFormModel& model, const TFormTarget& target, const QString& title)
{
    return MayGoToPaper(QVector<TFormWithErrors>{{model.FormKind(), target, title, int(FormErrors(model).size())}});
}

void SetShowVerification(TShowVerification handler) { showVerification() = std::move(handler); }
