/*
 * Edits the PIT-2K statement kept in a TPit2K model. The constructor builds the person labels, the
 * loan and construction years, the investment-kind checkboxes and the expense boxes, then loads
 * the model and copies its values into them. Checkbox clicks reach the model at once, and refresh
 * rereads every checkbox from it, so the boxes show whatever the model kept after SetInwestycja.
 * The other controls are read only in takeControls, which PostBtnClick runs before CheckForSave
 * and Save; the dialog closes only when both pass. done stores the window placement on every
 * close, whichever button caused it.
 */
#include "editors/FPit2KFrm.h"

#include "core/DbError.h"
#include "forms/Rok2008.h"
#include "widgets/BoxWidgets.h"
#include "widgets/GSkEditCalc.h"
#include "widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Year spin box whose minimum 0 displays as a blank through the special value text, so an unset
// year is held as 0. The upper bound is kRokPodatkowy.
QSpinBox* yearEdit(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    // Blank for none; years of a loan or a construction up to the tax year.
    s->setRange(0, kRokPodatkowy);
    s->setSpecialValueText(QStringLiteral(" "));
    s->setAlignment(Qt::AlignRight);
    return s;
}

// Amount edit with two decimals and no check options; hint adds TPit2K's amount tooltip.
TGSkEditCalc* amountEdit(QWidget* parent, const char* name, bool hint)
{
    auto* e = new TGSkEditCalc(parent);
    e->setObjectName(QLatin1String(name));
    e->setCheckOptions({});
    e->setDisplayFormat(QStringLiteral("#,##0.00"));
    if (hint) e->setToolTip(TPit2K::AmountHint());
    return e;
}

// An absent amount shows as an empty box. A present one, zero included, is shown as a value, and
// the empty state is cleared if setValue left it set.
void showAmount(TGSkEditCalc* e, const OptAmount& a)
{
    if (!a) {
        e->setIsEmpty(true);
        return;
    }
    e->setValue(*a);
    if (e->IsEmpty()) e->setIsEmpty(false);
}

// Inverse of showAmount: an empty box gives nullopt, so the model keeps an empty box apart from
// 0,00.
OptAmount typed(TGSkEditCalc* e)
{
    if (e->IsEmpty()) return std::nullopt;
    return RoundAmount(2, e->ValueReal());
}

// One line per person: surname and first name, then NIP and birth date when present, or "-" when
// all is blank. The outer trim drops the joining space when one of the names is empty.
QString personText(const TOsoba& o)
{
    QString t = (o[idNazwisko].trimmed() + u' ' + o[idImie].trimmed()).trimmed();
    if (!o[idNip].trimmed().isEmpty()) t += QStringLiteral(", NIP ") + o[idNip].trimmed();
    if (o.DataUr.isValid()) t += QStringLiteral(", ur. ") + o.DataUr.toString(QStringLiteral("dd-MM-yyyy"));
    return t.isEmpty() ? QStringLiteral("-") : t;
}

}  // namespace

TPit2KFrm::TPit2KFrm(int podatId, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPit2KFrm"));
    LoadWindowPlacement(this);

    auto* who = new QGroupBox(QStringLiteral("Dane z wykazu podatników"), this);
    auto* whoLay = new QFormLayout(who);
    PodatnikLbl = new QLabel(who);
    PodatnikLbl->setObjectName(QStringLiteral("PodatnikLbl"));
    MalzonekLbl = new QLabel(who);
    MalzonekLbl->setObjectName(QStringLiteral("MalzonekLbl"));
    whoLay->addRow(QStringLiteral("Podatnik:"), PodatnikLbl);
    whoLay->addRow(QStringLiteral("Małżonek:"), MalzonekLbl);

    auto* loan = new QGroupBox(QStringLiteral("Kredyt (pożyczka) i inwestycja"), this);
    auto* loanLay = new QFormLayout(loan);
    RokKred = yearEdit(loan, "RokKred");
    KwKred = amountEdit(loan, "KwKred", false);
    RokBud = yearEdit(loan, "RokBud");
    RokZak = yearEdit(loan, "RokZak");
    // The label is created in the widget's own group box and made its buddy, so the & letter in
    // the text moves the focus to that control.
    auto row = [&](QFormLayout* lay, const QString& text, QWidget* w) {
        auto* l = new QLabel(text, w->parentWidget());
        l->setBuddy(w);
        lay->addRow(l, w);
    };
    row(loanLay, QStringLiteral("27. Rok zaciągnięcia &kredytu (pożyczki)"), RokKred);
    row(loanLay, QStringLiteral("28. Kwota kr&edytu (pożyczki)"), KwKred);
    row(loanLay, QStringLiteral("29. Rok &rozpoczęcia budowy"), RokBud);
    row(loanLay, QStringLiteral("30. Rok za&kończenia budowy"), RokZak);
    // Kinds, names, the Inwestycja checkboxes and the model's investment flags all share the index
    // k.
    const char* kinds[TPit2K::inCount] = {
        "&1. budowa budynku mieszkalnego", "&2. wkład na lokal w spółdzielni mieszkaniowej",
        "&3. zakup nowo wybudowanego budynku lub lokalu mieszkalnego",
        "&4. nadbudowa, rozbudowa lub przebudowa budynku (pomieszczenia) na cele mieszkalne"};
    const char* names[TPit2K::inCount] = {"Budowa", "Wklad", "Zakup", "Nadbud"};
    auto* kindBox = new QGroupBox(QStringLiteral("31. Rodzaj inwestycji"), this);
    auto* kindLay = new QVBoxLayout(kindBox);
    for (int k = 0; k < TPit2K::inCount; ++k) {
        Inwestycja[k] = new QCheckBox(QString::fromUtf8(kinds[k]), kindBox);
        Inwestycja[k]->setObjectName(QLatin1String(names[k]));
        kindLay->addWidget(Inwestycja[k]);
        // The click goes to the model first, then refresh resets all checkboxes from the model,
        // including this one.
        connect(Inwestycja[k], &QCheckBox::clicked, this, [this, k](bool on) {
            model_.SetInwestycja(k, on);
            refresh();
        });
    }

    auto* costs = new QGroupBox(QStringLiteral("Wydatki"), this);
    auto* costsLay = new QFormLayout(costs);
    KwWydat = amountEdit(costs, "KwWydat", true);
    KwFakt = amountEdit(costs, "KwFakt", true);
    DataDekl = new QDateEdit(costs);
    DataDekl->setObjectName(QStringLiteral("DataDekl"));
    DataDekl->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DataDekl->setCalendarPopup(true);
    row(costsLay, QStringLiteral("32. &Wydatki poniesione na inwestycję"), KwWydat);
    row(costsLay, QStringLiteral("33. w tym udokumentowane &fakturami VAT"), KwFakt);
    row(costsLay, QStringLiteral("34. &Data wypełnienia"), DataDekl);

    QHBoxLayout* buttons = SaveCancelRow(this, PostBtn, CancelBtn, QStringLiteral("&Zapisz"), QStringLiteral("&Anuluj"));
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(PostBtn, &QPushButton::clicked, this, &TPit2KFrm::PostBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(who);
    lay->addWidget(loan);
    lay->addWidget(kindBox);
    lay->addWidget(costs);
    lay->addLayout(buttons);

    // Loaded after every control exists, since the lines below copy its values into them.
    model_.Load(podatId);
    setWindowTitle(model_.Caption());
    PodatnikLbl->setText(personText(model_.Osoba[0]));
    MalzonekLbl->setText(personText(model_.Osoba[1]));
    RokKred->setValue(model_.RokKred);
    showAmount(KwKred, model_.KwKred);
    RokBud->setValue(model_.RokBud);
    RokZak->setValue(model_.RokZak);
    showAmount(KwWydat, model_.KwWydat);
    showAmount(KwFakt, model_.KwFakt);
    // An unset fill date is shown as today and is saved as today unless it is changed.
    DataDekl->setDate(model_.DataDekl.isValid() ? model_.DataDekl : QDate::currentDate());
    refresh();
}

void TPit2KFrm::refresh()
{
    for (int k = 0; k < TPit2K::inCount; ++k) Inwestycja[k]->setChecked(model_.GetInwestycja(k));
}

void TPit2KFrm::takeControls()
{
    // Spin boxes take what is typed in them only when left: the text counts as typed.
    for (QSpinBox* s : {RokKred, RokBud, RokZak}) s->interpretText();
    model_.RokKred = RokKred->value();
    model_.KwKred = typed(KwKred);
    model_.RokBud = RokBud->value();
    model_.RokZak = RokZak->value();
    model_.KwWydat = typed(KwWydat);
    model_.KwFakt = typed(KwFakt);
    model_.DataDekl = DataDekl->date();
}

void TPit2KFrm::PostBtnClick()
{
    takeControls();
    // When the checks fail the dialog stays open; the model already holds the typed values.
    if (!model_.CheckForSave()) return;
    bool saved = false;
    // Closes only when the write raised no error and Save itself returned true.
    if (!WrittenOrReported(QStringLiteral("Nie udało się zapisać formularza."), [&] { saved = model_.Save(); }) || !saved)
        return;
    accept();
}

void TPit2KFrm::done(int r)
{
    // Every close, accept or reject, passes through done, so the placement is stored either way.
    SaveWindowPlacement(this);
    QDialog::done(r);
}
