/*
 * Builds the PIT/ZG editor from its sheets and adds a year label and a "..." button beside each of
 * the nine foreign-income boxes. Both the buttons and clicks on any box frame from 9 to 33 are
 * routed to BoxClick. Which boxes can be filled comes from model_.SectionAvailable(box), which
 * boxEditable, itemise, afterLoad and BoxClick each consult. For a foreign box, BoxClick opens
 * TZagranicaFrm and copies its saved revenue and costs into the model before redrawing.
 */
#include "editors/FPitZGFrm.h"

#include "attachments/FPitZGArkusze.h"
#include "core/Messages.h"
#include "editors/FZagranicaFrm.h"
#include "forms/Rok2008.h"
#include "widgets/KrataWidget.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The foreign-income boxes: each gets a "..." button, and BoxClick fills it through TZagranicaFrm.
constexpr int kForeign[] = {9, 10, 13, 16, 19, 22, 25, 30, 32};
// The range of boxes managed here. Boxes below 9 are always editable, and BoxClick ignores them.
constexpr int kFirstBox = 9, kLastBox = 33;

// The window's own controls: the year, and the "..." of each foreign-income box.
QVector<TDodatek> extras()
{
    using D = TDodatek;
    QVector<TDodatek> e{{2, D::Kontrolka, TCtl::Label, QStringLiteral("FRok"), {}}};
    // Each button is 22 wide and named by BoxButtonName(box), so the constructor and afterLoad can
    // find it by that name.
    for (int box : kForeign) e.push_back({box, D::Przycisk, TCtl::Button, BoxButtonName(box), QStringLiteral("..."), 22});
    return e;
}

}  // namespace

TPitZGFrm::TPitZGFrm(int podatId, int person, int nrZal, QWidget* parent)
    : TDeklFrm(QStringLiteral("TPitZGFrm"), parent), podatId_(podatId), person_(person), nrZal_(nrZal)
{
    QVector<TOpisStrony> pages;
    // build creates the widgets that named() and findChild look up below, so it must come first.
    for (const TSheet& sheet : PitZGArkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras()));
    build(&model_, &model_.Id(), pages);

    if (auto* rok = qobject_cast<QLabel*>(named(QStringLiteral("FRok")))) rok->setText(QString::number(kRokPodatkowy));
    for (int box : kForeign) {
        if (auto* b = qobject_cast<QPushButton*>(named(BoxButtonName(box)))) {
            b->setToolTip(QStringLiteral("Przychód i koszty"));
            // box is captured by value, so each button opens its own box.
            connect(b, &QPushButton::clicked, this, [this, box] { BoxClick(box); });
        }
    }
    // The frames of all boxes from 9 to 33 are connected, tax boxes included; BoxClick decides
    // what a click means.
    for (int box = kFirstBox; box <= kLastBox; ++box)
        if (auto* f = findChild<TKrataWidget*>(BoxTagName(box)))
            connect(f, &TKrataWidget::clicked, this, [this, box] { BoxClick(box); });
}

// The attachment is selected by taxpayer, person and attachment number.
bool TPitZGFrm::loadModel() { return model_.Load(podatId_, person_, nrZal_); }
bool TPitZGFrm::saveModel() { return model_.Save(); }
QString TPitZGFrm::caption() const { return model_.Caption(); }

// For example, box 5 is editable whatever the model says, while box 12 is editable only when its
// section is available.
bool TPitZGFrm::boxEditable(int box) const { return box < kFirstBox || model_.SectionAvailable(box); }

// The item button appears only for the boxes the model reports as typed.
bool TPitZGFrm::hasItemButton(int box) const { return model_.IsTyped(box); }

void TPitZGFrm::itemise(int box)
{
    // Itemising a box of another declaration's part shows the model's message for that box instead
    // of opening the list.
    if (!model_.SectionAvailable(box)) {
        ShowWarning(TPitZG::SectionMessage(box));
        return;
    }
    // The item list is keyed by the PIT/ZG kind, the person and the attachment number.
    itemiseList(box, fkPitZG, person_, nrZal_);
}

void TPitZGFrm::afterLoad()
{
    // The income boxes open their record from the frame; the boxes of another declaration's
    // part let clicks through to their frames, which say whose part it is.
    for (int box = kFirstBox; box <= kLastBox; ++box) {
        const bool open = model_.SectionAvailable(box);
        // Labels always pass clicks through, even in open boxes, so a click on a caption reaches
        // the frame and from there BoxClick.
        if (QLabel* l = boxLabel(box)) l->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (QWidget* w = boxControl(box)) {
            // An open box's control takes clicks itself. A closed one lets them fall to the frame,
            // whose handler then shows SectionMessage.
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !open);
            w->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
        }
        // Open "..." buttons are reached by Tab only, not by a click taking focus; closed ones get
        // no focus at all.
        if (QWidget* b = named(BoxButtonName(box))) b->setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
        // setFrameInput is applied only to the foreign boxes, with the same open state.
        if (TPitZG::IsForeignBox(box)) setFrameInput(box, open);
    }
}

void TPitZGFrm::BoxClick(int box)
{
    // Ignores boxes outside 9 to 33, since this method is public.
    if (box < kFirstBox || box > kLastBox) return;
    if (!model_.SectionAvailable(box)) {
        ShowWarning(TPitZG::SectionMessage(box));
        return;
    }
    // An available tax box needs no dialog, so a click on it does nothing here.
    if (!TPitZG::IsForeignBox(box)) return;
    // The dialog loads this box's record itself. It runs modally, and only an Accepted result
    // changes the model.
    TZagranicaFrm z(podatId_, person_, nrZal_, box, this);
    if (z.exec() != QDialog::Accepted) return;
    // Przychod and Koszty return the record as the dialog saved it, with blank amounts as 0.
    model_.SetPrzychod(box, z.Przychod());
    model_.SetKoszty(box, z.Koszty());
    refreshAmounts();
}
