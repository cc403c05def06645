/*
 * Builds the PIT-36L editing window from the sheets of Pit36LArkusze, adding the shared
 * declaration controls, a year spin box on box 23 and two buttons. The constructor builds the
 * pages first, then wires the controls and looks up the buttons by object name, so that order is
 * needed. The overrides give the base editor the capped boxes with their limits taken from the
 * model, and the boxes that have an itemised list. The button handlers write into the model or
 * into a box, then refresh or focus what is shown.
 */
#include "editors/FPit36LFrm.h"

#include "core/Globals.h"
#include "declarations/FPit36LArkusze.h"
#include "editors/FUtrataPrawaFrm.h"
#include "forms/Kwoty.h"
#include "forms/Rok2008.h"

#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <iterator>

namespace {

// Passed both to the base constructor and to DeclarationExtras, so the base editor's controls and
// the extra controls attach to the same boxes.
constexpr TDeklaracjaBoxes kBoxes{4, 5, 105, 106, 107, 55, 118};

QVector<TDodatek> extras()
{
    using D = TDodatek;
    // The shared declaration controls come first, then this form's three: the spin box on box 23,
    // UtrataBtn beside box 38 and WstawBtn beside box 59.
    return TDeklaracjaFrm::DeclarationExtras(kBoxes) + QVector<TDodatek>{
        {23, D::Kontrolka, TCtl::Spin, {}, {}},
        {38, D::Przycisk, TCtl::Button, QStringLiteral("UtrataBtn"), QStringLiteral("..."), 26},
        {59, D::Przycisk, TCtl::Button, QStringLiteral("WstawBtn"), QStringLiteral("Wstaw kwotę z poz.56 ->"), 150,
         QPoint(-212, 12)},
    };
}

// Boxes shown limited: the amount stays as typed, the edit crops it to what the form allows.
constexpr int kCapped[] = {35, 50, 63};

// A linear search that is true only for 35, 50 and 63.
bool capped(int box) { return std::find(std::begin(kCapped), std::end(kCapped), box) != std::end(kCapped); }

}  // namespace

TPit36LFrm::TPit36LFrm(int podatId, QWidget* parent)
    : TDeklaracjaFrm(QStringLiteral("TPit36LFrm"), model_, kBoxes, podatId, parent)
{
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : Pit36LArkusze())
        pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras()));
    build(&model_, &model_.Id(), pages);
    wireDeclarationControls();

    // named finds controls that build created, so these lookups must follow build.
    WstawBtn = qobject_cast<QPushButton*>(named(QStringLiteral("WstawBtn")));
    UtrataBtn = qobject_cast<QPushButton*>(named(QStringLiteral("UtrataBtn")));
    WstawBtn->setToolTip(QStringLiteral("Wstaw sumę należnych zaliczek\r\n(kwota z poz. 44)"));
    UtrataBtn->setToolTip(QStringLiteral("Utrata prawa do odliczeń lub zwolnienia"));
    connect(WstawBtn, &QPushButton::clicked, this, &TPit36LFrm::WstawBtnClick);
    connect(UtrataBtn, &QPushButton::clicked, this, &TPit36LFrm::UtrataBtnClick);
    // The year of the earlier exemption: none (0) or a year before this one.
    if (auto* rok = qobject_cast<QSpinBox*>(boxControl(23))) {
        // Qt shows the special value text in place of the minimum, so 0 (no earlier exemption)
        // appears blank.
        rok->setRange(0, kRokPodatkowy);
        rok->setSpecialValueText(QStringLiteral(" "));
    }
}

QString TPit36LFrm::caption() const { return QStringLiteral("PIT-36L - ") + taxpayerName(); }

TAmountStyle TPit36LFrm::amountStyle(int box) const
{
    if (capped(box)) return TAmountStyle::Capped;
    return TDeklaracjaFrm::amountStyle(box);
}

bool TPit36LFrm::cappedBox(int box) const { return capped(box); }

Amount TPit36LFrm::upperLimit(int box) const
{
    const auto floor0 = [](Amount a) { return a.isNegative() ? Amount() : a; };
    const TPit36L& m = model_;
    switch (box) {
    // Box 35 is capped at box 26 + box 31 − box 34, floored at zero; for example 1000 + 200 − 1500
    // = −300 gives 0. Box 63 takes box 62 unfloored, and any other box gets an empty Amount.
    case 35: return floor0(m.GetPole(26) + m.GetPole(31) - m.GetPole(34));
    case 50: return floor0(m.GetPole(49) - m.GetPole(52));
    case 63: return m.GetPole(62);
    default: return Amount();
    }
}

// A box gets a list button only when its PIT-36L description is non-empty.
bool TPit36LFrm::hasItemButton(int box) const { return !BoxDescription(fkPit36L, box).isEmpty(); }

void TPit36LFrm::itemise(int box) { itemiseList(box, fkPit36L, 0, 1); }

void TPit36LFrm::WstawBtnClick()
{
    putAmount(59, model_.GetPole(56));
    if (QWidget* w = boxControl(59)) w->setFocus();
}

void TPit36LFrm::UtrataBtnClick()
{
    // If the dialog is cancelled, the model is left untouched. Otherwise both amounts are stored
    // and refreshAmounts redraws the boxes so that they show the new values.
    TUtrataPrawaFrm dlg(podatId(), stPodatnik, this);
    if (dlg.exec() != QDialog::Accepted) return;
    model_.SetUtrataGosp(dlg.Gosp());
    model_.SetUtrataRol(dlg.Rol());
    refreshAmounts();
}
