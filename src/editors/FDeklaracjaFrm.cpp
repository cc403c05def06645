/*
 * Supplies the controls that the main declaration editors share, and their behaviour.
 * DeclarationExtras describes these controls as extras placed in the boxes that a TDeklaracjaBoxes
 * names. After the window is built, wireDeclarationControls finds them by object name, sets their
 * hints and connects their clicks. Loading and saving go through the TDeklaracja model with the
 * taxpayer id given at construction, and afterLoad fills the office list from the register. The
 * click handlers either write into the model and redraw, or put text and amounts into the box
 * controls. lockFilingMethod and costsButton serve the forms that have a filing method and
 * employment costs.
 */
#include "editors/FDeklaracjaFrm.h"

#include "core/Globals.h"
#include "declarations/Deklaracja.h"
#include "declarations/StalePit37.h"
#include "editors/FOppFrm.h"
#include "forms/Rok2008.h"
#include "register/FBiuro.h"
#include "register/FDomysl.h"
#include "register/ui/FUrzedyTbl.h"

#include "widgets/EditCalcRules.h"
#include "widgets/KrataWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

TDeklaracjaFrm::TDeklaracjaFrm(const QString& windowName, TDeklaracja& model, const TDeklaracjaBoxes& boxes,
                               int podatId, QWidget* parent)
    : TDeklFrm(windowName, parent), decl_(model), boxes_(boxes), podatId_(podatId)
{
}

// The year label is added only when b.year is non-zero; the other eight entries are always added.
// Each button gets a caption and a width: 26 for "..." and 22 for "»".
QVector<TDodatek> TDeklaracjaFrm::DeclarationExtras(const TDeklaracjaBoxes& b)
{
    using D = TDodatek;
    QVector<TDodatek> out;
    if (b.year) out.push_back({b.year, D::Kontrolka, TCtl::Label, QStringLiteral("FRok"), {}});
    out += {
        {b.office, D::Kontrolka, TCtl::Combo, QStringLiteral("FUrzad"), {}},
        {b.office, D::Przycisk, TCtl::Button, QStringLiteral("UrzadBtn"), QStringLiteral("..."), 26},
        {b.oppName, D::Kontrolka, TCtl::Text, QStringLiteral("FNazwaOPP"), {}},
        {b.oppName, D::Przycisk, TCtl::Button, QStringLiteral("OppBtn"), QStringLiteral("..."), 26},
        {b.oppNumber, D::Kontrolka, TCtl::Text, QStringLiteral("FNumerOPP"), {}},
        {b.oppAmount, D::Przycisk, TCtl::Button, QStringLiteral("WstawPozytekBtn"), QStringLiteral("\u00BB"), 22},
        {b.proxy, D::Kontrolka, TCtl::Text, QStringLiteral("FPelnomocnik"), {}},
        {b.proxy, D::Przycisk, TCtl::Button, QStringLiteral("PelnomocnikBtn"), QStringLiteral("\u00BB"), 22},
    };
    return out;
}

// Must run after the pages are built, because named() finds controls by the object names that
// DeclarationExtras gave them. The four buttons are used without a null check, so every one of
// them must exist.
void TDeklaracjaFrm::wireDeclarationControls()
{
    FUrzad = qobject_cast<QComboBox*>(named(QStringLiteral("FUrzad")));
    UrzadBtn = qobject_cast<QPushButton*>(named(QStringLiteral("UrzadBtn")));
    OppBtn = qobject_cast<QPushButton*>(named(QStringLiteral("OppBtn")));
    WstawPozytekBtn = qobject_cast<QPushButton*>(named(QStringLiteral("WstawPozytekBtn")));
    PelnomocnikBtn = qobject_cast<QPushButton*>(named(QStringLiteral("PelnomocnikBtn")));

    UrzadBtn->setToolTip(QStringLiteral("Urzędy skarbowe"));
    OppBtn->setToolTip(QStringLiteral("Organizacje Pożytku Publicznego (OPP)"));
    WstawPozytekBtn->setToolTip(QStringLiteral("Wstaw 1% kwoty należnego podatku"));
    PelnomocnikBtn->setToolTip(QStringLiteral("Wprowadź imię i nazwisko pełnomocnika"));
    connect(UrzadBtn, &QPushButton::clicked, this, &TDeklaracjaFrm::UrzadBtnClick);
    connect(OppBtn, &QPushButton::clicked, this, &TDeklaracjaFrm::OppBtnClick);
    connect(WstawPozytekBtn, &QPushButton::clicked, this, &TDeklaracjaFrm::WstawPozytekBtnClick);
    connect(PelnomocnikBtn, &QPushButton::clicked, this, &TDeklaracjaFrm::PelnomocnikBtnClick);
    // FRok exists only when the boxes had a year. Its text is the fixed kRokPodatkowy, not a value
    // read from the model.
    if (auto* rok = qobject_cast<QLabel*>(named(QStringLiteral("FRok")))) rok->setText(QString::number(kRokPodatkowy));
}

// Loads by the taxpayer id given to the constructor; the result goes back to the base form.
bool TDeklaracjaFrm::loadModel() { return decl_.Load(podatId_); }
bool TDeklaracjaFrm::saveModel() { return decl_.Save(); }

// The model must already be loaded here, because fillOffices selects the model's office id.
void TDeklaracjaFrm::afterLoad() { fillOffices(); }

QString TDeklaracjaFrm::taxpayerName() const
{
    // Takes the first name and surname of the stPodatnik person from the model's identification
    // data. Each is trimmed, and the two are joined by one space.
    const TOsoba& o = decl_.Id().osoba(stPodatnik);
    return o[idImie].trimmed() + u' ' + o[idNazwisko].trimmed();
}

void TDeklaracjaFrm::fillOffices()
{
    // Blocking the combo's signals means that clearing, refilling and selecting emit no change
    // signals while the list is rebuilt.
    const QSignalBlocker b(FUrzad);
    FUrzad->clear();
    // Each office id is stored as item data, so selectOffice can find it with findData.
    for (const auto& [name, id] : TaxOfficeEntries(QString())) FUrzad->addItem(name, id);
    selectOffice(decl_.GetUrzadId());
}

void TDeklaracjaFrm::selectOffice(int urzadId)
{
    // An id of zero or less, or an id not in the list, falls back to index 0, the first entry. For
    // example, urzadId 0 gives k = -1, which selects index 0.
    const int k = urzadId > 0 ? FUrzad->findData(urzadId) : -1;
    FUrzad->setCurrentIndex(k < 0 ? 0 : k);
}

void TDeklaracjaFrm::UrzadBtnClick()
{
    // The office id is read before the register dialog runs, so the same office can be selected
    // again after the list is rebuilt, even if its name was changed in the register.
    const int current = decl_.GetUrzadId();
    if (!TUrzedyTbl::Execute(this)) return;
    // Only the office list is read again; the form keeps everything typed.
    fillOffices();
    selectOffice(current);
    // The model gets the office by the combo's text. If the old id is no longer listed,
    // selectOffice has chosen index 0, and that entry's text is stored.
    decl_.SetUrzad(FUrzad->currentText());
}

void TDeklaracjaFrm::OppBtnClick()
{
    // The picker is a local modal dialog. Only an accepted choice fills the name and the KRS
    // fields, and focus then moves to the 1% amount box.
    TOppFrm picker(this);
    if (picker.exec() != QDialog::Accepted) return;
    putText(named(QStringLiteral("FNazwaOPP")), picker.nazwa());
    putText(named(QStringLiteral("FNumerOPP")), picker.krs());
    if (QWidget* w = boxControl(boxes_.oppAmount)) w->setFocus();
}

// Reads the tax-due box from the model, lets OnePercentLimit derive the amount from it, and puts
// that amount into the 1% amount box.
void TDeklaracjaFrm::WstawPozytekBtnClick() { putAmount(boxes_.oppAmount, OnePercentLimit(decl_.GetPole(boxes_.taxDue))); }

void TDeklaracjaFrm::PelnomocnikBtnClick()
{
    // The accounting office's data is loaded again on every click. The representative's trimmed
    // names, joined by a space, go straight into the model's proxy box, and refreshTexts then
    // redraws the text controls from the model.
    TBiuro biuro;
    biuro.Load();
    decl_.SetBoxText(boxes_.proxy, biuro.RepImie.trimmed() + u' ' + biuro.RepNazwisko.trimmed());
    refreshTexts();
    if (QWidget* w = named(QStringLiteral("FPelnomocnik"))) w->setFocus();
}

// ---- filing method and employment costs ---------------------------------------------------------

QString TDeklaracjaFrm::ModeChangeMessage()
{
    // The three line breaks of the warning are written as \r.
    return QStringLiteral("Zmiany sposobu opodatkowania można dokonać\rw parametrach zestawu formularzy podatkowych,\r"
                          "ponieważ dotyczy ona nie tylko bieżącej deklaracji,\rale również dozwolonych załączników.");
}

QStringList TDeklaracjaFrm::CostCaptions()
{
    using namespace StalePit37Koszty;
    const QString fmt;   // the currency format
    // The order of these captions must match the amounts array in costsButton, because the two are
    // paired by index.
    return {QStringLiteral("Pracownik miejscowy - koszty standardowe -") + FormatDisplayAmount(kMiejscowe, fmt),
            QStringLiteral("Pracownik miejscowy - koszty podwyższone -") + FormatDisplayAmount(kMiejscowePodwyzszone, fmt),
            QStringLiteral("Pracownik dojeżdżający - koszty standardowe -") + FormatDisplayAmount(kDojezdzajace, fmt),
            QStringLiteral("Pracownik dojeżdżający - koszty podwyższone -")
                + FormatDisplayAmount(kDojezdzajacePodwyzszone, fmt)};
}

// If no frame is found under BoxTagName(box), no warning is attached, but the squares are still
// locked. The squares F<box>_1 to F<box>_4 and their F<box>_<k>Opis labels are handled; for box 3
// that means "F3_1" through "F3_4Opis". Each one found is disabled, cannot take focus, and lets
// mouse events pass through to the frame below.
void TDeklaracjaFrm::lockFilingMethod(int box)
{
    // A click on the frame or on one of its squares (which let the click through to the
    // frame) shows the warning.
    if (auto* f = findChild<TKrataWidget*>(BoxTagName(box))) showWarningOnClick(f, ModeChangeMessage());
    setFrameInput(box, false);
    for (int k = 1; k <= 4; ++k) {
        for (const QString& n : {QStringLiteral("F%1_%2").arg(box).arg(k), QStringLiteral("F%1_%2Opis").arg(box).arg(k)}) {
            if (QWidget* sq = findChild<QWidget*>(n)) {
                sq->setEnabled(false);
                sq->setFocusPolicy(Qt::NoFocus);
                sq->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        }
    }
}

QPushButton* TDeklaracjaFrm::costsButton(int box, const QString& name)
{
    // The button is used without a null check, so a control with that name must exist. The menu is
    // parented to the button, so it is deleted with the button.
    auto* b = qobject_cast<QPushButton*>(named(name));
    auto* menu = new QMenu(b);
    using namespace StalePit37Koszty;
    const Amount amounts[] = {kMiejscowe, kMiejscowePodwyzszone, kDojezdzajace, kDojezdzajacePodwyzszone};
    const QStringList captions = CostCaptions();
    for (int i = 0; i < 4; ++i) {
        const Amount a = amounts[i];
        // Each action captures the box and its own amount by value. Choosing it puts the amount
        // into the box and focuses that box's control. The actions are named "<name>Item1" to
        // "<name>Item4".
        QAction* act = menu->addAction(captions[i], this, [this, box, a] {
            putAmount(box, a);
            if (QWidget* w = boxControl(box)) w->setFocus();
        });
        act->setObjectName(QStringLiteral("%1Item%2").arg(name).arg(i + 1));
    }
    b->setMenu(menu);
    b->setToolTip(QStringLiteral("Koszty uzyskania przychodów"));
    return b;
}
