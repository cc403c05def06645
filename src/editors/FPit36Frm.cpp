/*
 * Specialises the general declaration form for PIT-36. The constructor builds one page from each
 * Pit36Arkusze sheet, adding the spin boxes and buttons listed in extras, wires the base controls
 * and then connects the form's own buttons and frames. The overrides decide per box whether it is
 * editable, capped, labelled by the model or itemised. The clicks open the PIT/ZG amount dialog or
 * the lost-deductions dialog and write their results into model_. afterLoad shows the spouse's
 * buttons only for a joint return.
 */
#include "editors/FPit36Frm.h"

#include "core/Globals.h"
#include "declarations/FPit36Arkusze.h"
#include "editors/FUtrataPrawaFrm.h"
#include "editors/KwotaZGFrm.h"
#include "forms/Kwoty.h"
#include "forms/Rok2008.h"
#include "widgets/KrataWidget.h"

#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr TDeklaracjaBoxes kBoxes{5, 9, 305, 306, 307, 188, 328};

QVector<TDodatek> extras()
{
    using D = TDodatek;
    // The base declaration's extras plus spin boxes in boxes 43 and 44 and buttons in boxes 46,
    // 89, 155, 156 and 192; the constructor finds these buttons by the object names given here.
    return TDeklaracjaFrm::DeclarationExtras(kBoxes) + QVector<TDodatek>{
        {43, D::Kontrolka, TCtl::Spin, {}, {}},
        {44, D::Kontrolka, TCtl::Spin, {}, {}},
        {46, D::Przycisk, TCtl::Button, QStringLiteral("RxSpeedButton1"), QStringLiteral("\u25BE"), 22, QPoint(-20, 1)},
        {89, D::Przycisk, TCtl::Button, QStringLiteral("KosztyMalBtn"), QStringLiteral("\u25BE"), 22, QPoint(-20, 1)},
        {155, D::Przycisk, TCtl::Button, QStringLiteral("UtrataBtn"), QStringLiteral("..."), 26},
        {156, D::Przycisk, TCtl::Button, QStringLiteral("UtrataMalBtn"), QStringLiteral("..."), 26},
        {192, D::Przycisk, TCtl::Button, QStringLiteral("WstawBtn"), QStringLiteral("Wstaw kwotę z poz.189 ->"), 170,
         QPoint(-212, 12)},
    };
}

// Lost deductions: the box of each person.
bool isLossBox(int box) { return box == 155 || box == 156; }

}  // namespace

TPit36Frm::TPit36Frm(int podatId, QWidget* parent)
    : TDeklaracjaFrm(QStringLiteral("TPit36Frm"), model_, kBoxes, podatId, parent)
{
    QVector<TOpisStrony> pages;
    // Every sheet becomes a page, and each page gets the same extras list.
    for (const TSheet& sheet : Pit36Arkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras()));
    build(&model_, &model_.Id(), pages);
    wireDeclarationControls();

    RxSpeedButton1 = costsButton(46, QStringLiteral("RxSpeedButton1"));
    KosztyMalBtn = costsButton(89, QStringLiteral("KosztyMalBtn"));
    // The name matches the one in extras; the cast gives the button that build created for it.
    WstawBtn = qobject_cast<QPushButton*>(named(QStringLiteral("WstawBtn")));
    WstawBtn->setToolTip(QStringLiteral("Wstaw sumę należnych zaliczek\r\n(kwota z poz. 181)"));
    connect(WstawBtn, &QPushButton::clicked, this, &TPit36Frm::WstawBtnClick);
    UtrataBtn = qobject_cast<QPushButton*>(named(QStringLiteral("UtrataBtn")));
    UtrataMalBtn = qobject_cast<QPushButton*>(named(QStringLiteral("UtrataMalBtn")));
    // Each loss button opens UtrataClick for its own box, where 156 stands for the spouse and 155
    // for the taxpayer.
    for (auto [button, box] : {std::pair{UtrataBtn, 155}, {UtrataMalBtn, 156}}) {
        button->setToolTip(QStringLiteral("Utrata prawa do odliczeń lub zwolnienia"));
        connect(button, &QPushButton::clicked, this, [this, box = box] { UtrataClick(box); });
    }

    // A click on the frame of a lost-deductions box, or of an income box that carries PIT/ZG
    // income, acts as its "...".
    for (const TSheet& sheet : Pit36Arkusze())
        for (const TSheetItem& it : sheet.items) {
            const int box = it.box;
            // Only Box items qualify: the loss boxes and the boxes that carry, or may carry,
            // PIT/ZG income. The model is asked again at click time, so a frame itemises only
            // while its box carries foreign income.
            if (it.kind != TSheetKind::Box || !(isLossBox(box) || model_.CarriesForeignIncome(box) ||
                                                 TPit36::IsForeignIncomeBox(box)))
                continue;
            // A box without a frame widget gets no click handler.
            if (auto* f = findChild<TKrataWidget*>(BoxTagName(box)))
                connect(f, &TKrataWidget::clicked, this, [this, box] {
                    if (isLossBox(box)) UtrataClick(box);
                    else if (model_.CarriesForeignIncome(box)) itemise(box);
                });
        }

    lockFilingMethod(6);
    // The year of the earlier exemption: none (0) or a year before this one.
    for (int box : {43, 44})
        if (auto* rok = qobject_cast<QSpinBox*>(boxControl(box))) {
            // Year 0 displays as a blank through the special value text.
            rok->setRange(0, kRokPodatkowy);
            rok->setSpecialValueText(QStringLiteral(" "));
        }
}

QString TPit36Frm::caption() const
{
    // The caption uses the taxpayer's trimmed surname and first name and the model's filing
    // method.
    const TOsoba& o = model_.Id().osoba(stPodatnik);
    return DeclarationCaption(QStringLiteral("PIT-36"), o[idNazwisko].trimmed(), o[idImie].trimmed(), model_.GetSposob());
}

void TPit36Frm::afterLoad()
{
    // The base load runs first; the spouse's buttons then follow whether the return is joint.
    TDeklaracjaFrm::afterLoad();
    const bool joint = model_.IsJoint();
    KosztyMalBtn->setVisible(joint);
    UtrataMalBtn->setVisible(joint);
}

bool TPit36Frm::boxEditable(int box) const
{
    // PIT/D gives these (and a joint return takes the couple's PIT/D).
    if (box == 147 || box == 150 || box == 182) return model_.MayTypePitDBoxes();
    // A box with PIT/ZG income is typed in the PIT/ZG amount dialog, so that the attachment's
    // amount is never counted twice.
    return !model_.CarriesForeignIncome(box);
}

TAmountStyle TPit36Frm::amountStyle(int box) const
{
    if (cappedBox(box)) return TAmountStyle::Capped;
    return TDeklaracjaFrm::amountStyle(box);
}

bool TPit36Frm::cappedBox(int box) const { return box == 139 || box == 140; }

// Only boxes 139 and 140 have a limit; any other box gets an empty Amount.
Amount TPit36Frm::upperLimit(int box) const
{
    switch (box) {
    case 139: return model_.Limit139();
    case 140: return model_.Limit140();
    default: return Amount();
    }
}

QString TPit36Frm::labelText(int box) const
{
    // Box 319's label comes from the model, so its text can differ from the sheet's.
    if (box == 319) return model_.BoxText(319);
    return TDeklaracjaFrm::labelText(box);
}

void TPit36Frm::spinExit(const TPoz& p, int value)
{
    // Years outside the rule are refused by the model; the box shows what it kept.
    if (p.box == 43 || p.box == 44) model_.SetRok(p.box, value);
    else TDeklaracjaFrm::spinExit(p, value);
}

bool TPit36Frm::hasItemButton(int box) const
{
    // A box gets an item button when it has a description for fkPit36 or can hold foreign income.
    return !BoxDescription(fkPit36, box).isEmpty() || TPit36::IsForeignIncomeBox(box);
}

void TPit36Frm::itemise(int box)
{
    // Clicks before the declaration is loaded are ignored.
    if (!loaded()) return;
    if (!model_.CarriesForeignIncome(box)) {
        // Boxes without PIT/ZG income use the base form's itemised list.
        itemiseList(box, fkPit36, 0, 1);
        return;
    }
    TKwotaZG dlg(this);
    // The dialog starts from the box's foreign part and its source; cancelling leaves the box
    // unchanged, and on accept putAmount writes the dialog's result into the box.
    if (dlg.Execute(model_.ForeignPart(box), model_.Source(box)) != QDialog::Accepted) return;
    putAmount(box, dlg.Result());
}

void TPit36Frm::WstawBtnClick()
{
    // Copies the model's value of box 189 into box 192, then moves the focus there.
    putAmount(192, model_.GetPole(189));
    if (QWidget* w = boxControl(192)) w->setFocus();
}

void TPit36Frm::UtrataClick(int box)
{
    // Ignores any box other than 155 and 156, and any click before the load.
    if (!isLossBox(box) || !loaded()) return;
    TUtrataPrawaFrm dlg(podatId(), box == 156 ? stMalzonek : stPodatnik, this);
    if (dlg.exec() != QDialog::Accepted) return;
    // Both results are stored for this box, and refreshAmounts then redraws the amounts on the
    // form.
    model_.SetUtrataGosp(box, dlg.Gosp());
    model_.SetUtrataRol(box, dlg.Rol());
    refreshAmounts();
}
