/*
 * Edits one tax office: its name, plus the two upper-case lines and the account number used on the
 * tax transfer form. In edit mode the constructor loads the current row of `Urzedy` and keeps its
 * UrzadId. Save checks the typed entry with CheckOffice, finds that row again by its id and writes
 * it through WriteOffice. The dialog closes only when the write went through.
 */
#include "register/ui/FUrzedyFrm.h"

#include "widgets/EditHelpers.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "register/UrzedyEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// The transfer form's lines take upper case only.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // Every input is upper-cased in place and always accepted, so typed lower case turns into
    // capitals and nothing is refused; the 27-character limit comes from setMaxLength, not from
    // here.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

TUrzedyFrm::TUrzedyFrm(bool isNew, QWidget* parent) : QDialog(parent), isNew_(isNew)
{
    setObjectName(QStringLiteral("UrzedyFrm"));
    setWindowTitle(QStringLiteral("Urząd skarbowy"));

    Nazwa = new QLineEdit;
    Nazwa->setObjectName(QStringLiteral("Nazwa"));
    Nazwa->setMaxLength(80);
    // Wide enough for about 30 letters W in the current font.
    Nazwa->setMinimumWidth(Nazwa->fontMetrics().horizontalAdvance(u'W') * 30);
    NazwaA = new QLineEdit;
    NazwaA->setObjectName(QStringLiteral("NazwaA"));
    NazwaB = new QLineEdit;
    NazwaB->setObjectName(QStringLiteral("NazwaB"));
    for (QLineEdit* e : {NazwaA, NazwaB}) {
        e->setMaxLength(27);
        e->setValidator(new UpperCase(e));
    }
    Konto = new QLineEdit;
    Konto->setObjectName(QStringLiteral("Konto"));
    Konto->setMaxLength(34);

    auto* form = new QVBoxLayout;
    auto* l1 = new QLabel(QStringLiteral("&Nazwa urzędu skarbowego"));
    l1->setBuddy(Nazwa);
    form->addWidget(l1);
    form->addWidget(Nazwa);
    auto* podatki = new QGroupBox(QStringLiteral("Formularz PODATKI"));
    auto* pv = new QVBoxLayout(podatki);
    auto* l2 = new QLabel(QStringLiteral("Naz&wa i adres organu podatkowego"));
    l2->setBuddy(NazwaA);
    auto* l3 = new QLabel(QStringLiteral("Nazwa i adres organu podatkowego cd."));
    l3->setBuddy(NazwaB);
    auto* l4 = new QLabel(QStringLiteral("Numer konta bankowego dla wpłat podatku dochodowego"));
    l4->setBuddy(Konto);
    for (QWidget* w : std::initializer_list<QWidget*>{l2, NazwaA, l3, NazwaB, l4, Konto}) pv->addWidget(w);
    form->addWidget(podatki);

    QHBoxLayout* buttons = SaveCancelRow(this, &Zapisz, &Anuluj);
    connect(Zapisz, &QPushButton::clicked, this, &TUrzedyFrm::Save);
    form->addLayout(buttons);
    setLayout(form);

    if (!isNew) {
        TTable* t = DM()->Urzedy;
        // The id is kept because the table's current row may move while the editor is open; Save
        // finds the row again by this id.
        editedId_ = t->asInt(QStringLiteral("UrzadId"));
        Nazwa->setText(t->asString(QStringLiteral("Nazwa")));
        NazwaA->setText(t->asString(QStringLiteral("NazwaA")));
        NazwaB->setText(t->asString(QStringLiteral("NazwaB")));
        Konto->setText(t->asString(QStringLiteral("Konto")));
    }
}

bool TUrzedyFrm::Save()
{
    const TUrzadEntry e{Nazwa->text(), NazwaA->text(), NazwaB->text(), Konto->text()};
    TTable* t = DM()->Urzedy;
    try {
        // A non-empty text is a refusal: it is shown as a warning, nothing is written and the
        // editor stays open.
        const QString refusal = CheckOffice(t, isNew_, editedId_, e);
        if (!refusal.isEmpty()) {
            ShowWarning(refusal);
            return false;
        }
        // In edit mode the row must still exist; if it is gone, the DbError goes to the catch
        // below like any write failure.
        if (!isNew_ && !t->locate(QStringLiteral("UrzadId"), editedId_))
            throw DbError(QStringLiteral("Poprawiany urząd skarbowy nie istnieje już w wykazie."));
        WriteOffice(t, isNew_, e);
    } catch (const DbError& err) {
        // What was typed stays in the editor.
        ShowError(QStringLiteral("Nie udało się zapisać urzędu skarbowego.\n") + err.message());
        return false;
    }
    // Reached only when WriteOffice did not throw, so the dialog closes only after a write.
    accept();
    return true;
}
