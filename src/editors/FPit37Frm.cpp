/*
 * Builds the PIT-37 editor from the Pit37Arkusze sheets plus its own controls: a button whose menu
 * copies the taxpayer's surname or address into the spouse's boxes, two costs buttons, four labels
 * and a certificate spin box. The constructor builds the pages first, because every later lookup
 * by name needs the created controls. afterLoad shows the spouse's costs button and the copy
 * button only for joint filing, so it relies on the loaded model. The overrides decide which boxes
 * may be typed, which are capped and up to what, and which keep an itemised list.
 */
#include "editors/FPit37Frm.h"

#include "core/FDM.h"
#include "forms/Rok2008.h"
#include "core/Globals.h"
#include "widgets/KrataWidget.h"
#include "core/Messages.h"
#include "declarations/FPit37Arkusze.h"
#include "declarations/StalePit37.h"
#include "widgets/GSkEditCalc.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace {

// The window's own controls, attached to the boxes of the sheets.
constexpr TDeklaracjaBoxes kBoxes{5, 9, 124, 125, 126, 120, 140};

// The shared declaration controls followed by the controls placed on boxes 25, 40, 67 and 130 to
// 134.
QVector<TDodatek> extras()
{
    using D = TDodatek;
    return TDeklaracjaFrm::DeclarationExtras(kBoxes) + QVector<TDodatek>{
        {25, D::Przycisk, TCtl::Button, QStringLiteral("WstawBtn"), QStringLiteral("Wstaw dane &podatnika"), 196,
         QPoint(-2, -23)},
        {40, D::Przycisk, TCtl::Button, QStringLiteral("RxSpeedButton1"), QStringLiteral("\u25BE"), 22, QPoint(-20, 1)},
        {67, D::Przycisk, TCtl::Button, QStringLiteral("KosztyMalBtn"), QStringLiteral("\u25BE"), 22, QPoint(-20, 1)},
        {130, D::Kontrolka, TCtl::Label, QStringLiteral("LiczPitOLbl"), {}},
        {131, D::Kontrolka, TCtl::Label, QStringLiteral("LiczPitDLbl"), {}},
        {132, D::Kontrolka, TCtl::Label, QStringLiteral("LiczPitKLbl"), {}},
        {133, D::Kontrolka, TCtl::Label, QStringLiteral("LiczNIPLbl"), {}},
        {134, D::Kontrolka, TCtl::Spin, QStringLiteral("FCertyfikat"), {}},
    };
}

// Boxes with an itemised list (those with a description for the list).
constexpr int kItemised[] = {39, 40, 43, 44, 46, 47, 48, 51, 52, 53, 56, 57, 58, 61, 66, 67, 70,
                             71, 73, 74, 75, 78, 79, 80, 83, 84, 85, 88, 93, 94, 108, 110, 111};
// Advance boxes typed in whole zloty.
constexpr int kCapped[] = {93, 94, 101, 110, 111};

// A linear search in any array, used for kItemised and kCapped.
template <class C>
bool has(const C& c, int v)
{
    return std::find(std::begin(c), std::end(c), v) != std::end(c);
}

}  // namespace

TPit37Frm::TPit37Frm(int podatId, QWidget* parent)
    : TDeklaracjaFrm(QStringLiteral("TPit37Frm"), model_, kBoxes, podatId, parent)
{
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : Pit37Arkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras()));
    build(&model_, &model_.Id(), pages);

    wireDeclarationControls();
    // The button exists only after build, and the menu below is attached to it.
    WstawBtn = qobject_cast<QPushButton*>(named(QStringLiteral("WstawBtn")));
    RxSpeedButton1 = costsButton(40, QStringLiteral("RxSpeedButton1"));
    KosztyMalBtn = costsButton(67, QStringLiteral("KosztyMalBtn"));

    // The menu is given WstawBtn as its Qt parent, so it is destroyed together with the button.
    auto* menu = new QMenu(WstawBtn);
    menu->setObjectName(QStringLiteral("MalzonekMnu"));
    menu->addAction(QStringLiteral("Wprowadź nazwisko małżonka = nazwisko podatnika"), this, &TPit37Frm::CopySurnameToSpouse);
    menu->addAction(QStringLiteral("Wprowadź adres zamieszkania małżonka = adres zamieszkania podatnika"), this,
                    &TPit37Frm::CopyAddressToSpouse);
    WstawBtn->setMenu(menu);

    lockFilingMethod(6);
    // The form has room for at most two residence certificates: the box takes no more.
    if (auto* c = qobject_cast<QSpinBox*>(named(QStringLiteral("FCertyfikat")))) c->setMaximum(StalePit37::kMaxCertyfikat);
}

QString TPit37Frm::caption() const
{
    // The caption uses the taxpayer's surname and first name, trimmed, and the filing method
    // stored in the model.
    const TOsoba& o = model_.Id().osoba(stPodatnik);
    return DeclarationCaption(QStringLiteral("PIT-37"), o[idNazwisko].trimmed(), o[idImie].trimmed(), model_.GetSposob());
}

void TPit37Frm::afterLoad()
{
    TDeklaracjaFrm::afterLoad();
    // Runs after the base afterLoad, so IsJoint reads the loaded data and the visibility follows
    // each load.
    const bool joint = model_.IsJoint();
    KosztyMalBtn->setVisible(joint);
    WstawBtn->setVisible(joint);
}

bool TPit37Frm::boxEditable(int box) const
{
    // Boxes 101, 102 and 117 can be typed only when the model allows it; every other box always
    // can.
    if (box == 101 || box == 102 || box == 117) return model_.MayTypePitDBoxes();
    return true;
}

TAmountStyle TPit37Frm::amountStyle(int box) const
{
    // Boxes 112 and 113 look capped but are left out of kCapped, so cappedBox is false for them
    // and they get no limit. Box 44 gets the Checked style.
    if (has(kCapped, box) || box == 112 || box == 113) return TAmountStyle::Capped;
    if (box == 44) return TAmountStyle::Checked;
    return TDeklFrm::amountStyle(box);
}

bool TPit37Frm::cappedBox(int box) const { return has(kCapped, box); }

Amount TPit37Frm::upperLimit(int box) const
{
    // For joint filing, boxes 110 and 111 share box 109 cut to whole zloty. For example, with
    // 1234.56 in 109 and 300 in 111, box 110 is limited to 1234 − 300 = 934. Filing alone, 110 may
    // reach all of 109 and 111 gets an empty Amount.
    const auto whole109 = [this] { return Amount::zloty(model_.GetPole(109).wholeZloty()); };
    const auto floor0 = [](Amount a) { return a.isNegative() ? Amount() : a; };
    switch (box) {
    case 93: return model_.GetPole(64);
    case 94: return model_.GetPole(91);
    case 101: return model_.PossibleDeduction101();
    case 110: return model_.IsJoint() ? floor0(whole109() - model_.GetPole(111)) : model_.GetPole(109);
    case 111: return model_.IsJoint() ? floor0(whole109() - model_.GetPole(110)) : Amount();
    default: return Amount();
    }
}

bool TPit37Frm::hasItemButton(int box) const { return has(kItemised, box); }

void TPit37Frm::itemise(int box) { itemiseList(box, fkPit37, 0, 1); }

// ---- buttons -----------------------------------------------------------------------------------

void TPit37Frm::CopySurnameToSpouse()
{
    // Box 11 of the model is the source of the spouse's surname in FMNazwisko.
    putText(named(QStringLiteral("FMNazwisko")), model_.Text(11));
}

// The ten address boxes 15 to 24 map one by one to the spouse's boxes 29 to 38, which are 14
// further on.
void TPit37Frm::CopyAddressToSpouse()
{
    // Country .. post office, each as if typed and left, so that completion and notes follow.
    for (int box = 15; box <= 24; ++box) putText(boxControl(box + 14), model_.Text(box));
}
