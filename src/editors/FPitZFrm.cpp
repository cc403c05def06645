/*
 * Builds the PIT/Z editor from its sheet descriptions plus four controls of its own (the year
 * label, two PIT/B buttons and the exemption-year spin), then ties them to the TPitZ model. Part B
 * (boxes 7 to 23) depends on model_.HasCzescB(). boxEditable refuses its boxes, afterLoad makes
 * their controls pass clicks down to the box frames, and the frame handlers set in the constructor
 * show CzescBMessage. WstawPitB asks the model for the PIT/B totals and then redraws the amounts
 * from it.
 */
#include "editors/FPitZFrm.h"

#include "attachments/FPitZArkusze.h"
#include "core/Messages.h"
#include "forms/Rok2008.h"
#include "widgets/KrataWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Used both as the buttons' caption and as their tooltip.
const QString kWstawPitB = QStringLiteral("Wstaw przychody i koszty z załącznika PIT/B");

// The window's own controls, attached to the boxes of the sheets. The PIT/B buttons sit in
// the title cell left of the row's revenue box.
QVector<TDodatek> extras()
{
    using D = TDodatek;
    // The offset of each PIT/B button from its box; the entries below pair it with a width of 330.
    const QPoint underTitle(-170, 35);
    return {
        {2, D::Kontrolka, TCtl::Label, QStringLiteral("FRok"), {}},
        {7, D::Przycisk, TCtl::Button, QStringLiteral("WstawPitBBtn"), kWstawPitB, 330, underTitle},
        {24, D::Przycisk, TCtl::Button, QStringLiteral("WstawPitB2Btn"), kWstawPitB, 330, underTitle},
        {28, D::Kontrolka, TCtl::Spin, QStringLiteral("F28"), {}},
    };
}

}  // namespace

// Shown from two places: a click on a closed part-B box and the part-B PIT/B button.
QString TPitZFrm::CzescBMessage()
{
    return QStringLiteral("Części B nie wypełniają podatnicy, którzy są opodatkowani\rna zasadach określonych w art.30c "
                          "ustawy.");
}

TPitZFrm::TPitZFrm(int podatId, int person, QWidget* parent)
    : TDeklFrm(QStringLiteral("TPitZFrm"), parent), podatId_(podatId), person_(person)
{
    // Each sheet becomes one page with the same extras list. build must run before named() and
    // findChild, because it creates the widgets they look up.
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : PitZArkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras()));
    build(&model_, &model_.Id(), pages);

    // The buttons are found by the object names given in extras(). Each lambda binds the first box
    // of its pair: 7 for part B.1, 24 for C.1.
    WstawPitBBtn = qobject_cast<QPushButton*>(named(QStringLiteral("WstawPitBBtn")));
    WstawPitB2Btn = qobject_cast<QPushButton*>(named(QStringLiteral("WstawPitB2Btn")));
    for (QPushButton* b : {WstawPitBBtn, WstawPitB2Btn}) b->setToolTip(kWstawPitB);
    connect(WstawPitBBtn, &QPushButton::clicked, this, [this] { WstawPitB(7); });
    connect(WstawPitB2Btn, &QPushButton::clicked, this, [this] { WstawPitB(24); });

    // The label shows kRokPodatkowy as plain digits.
    if (auto* rok = qobject_cast<QLabel*>(named(QStringLiteral("FRok")))) rok->setText(QString::number(kRokPodatkowy));
    if (auto* year = qobject_cast<QSpinBox*>(named(QStringLiteral("F28")))) {
        // A year of the exemption up to the tax year; blank for none.
        year->setRange(0, kRokPodatkowy);
        // QSpinBox shows the special value text in place of its minimum, so a stored 0 appears
        // blank rather than as "0".
        year->setSpecialValueText(QStringLiteral(" "));
    }
    // Part B closed: a click on any of its boxes says why.
    for (int box = 7; box <= 23; ++box)
        if (auto* f = findChild<TKrataWidget*>(BoxTagName(box)))
            connect(f, &TKrataWidget::clicked, this, [this] {
                // Every part-B box is connected at build time, but part B's state is read at click
                // time. The same handler therefore stays right after a reload switches part B on
                // or off.
                if (!model_.HasCzescB()) ShowWarning(CzescBMessage());
            });
}

// Loads the declaration of this taxpayer and person (0 or 1) into the model the pages were built
// on.
bool TPitZFrm::loadModel() { return model_.Load(podatId_, person_); }
bool TPitZFrm::saveModel() { return model_.Save(); }
QString TPitZFrm::caption() const { return model_.Caption(); }

// Only boxes 7 to 23 depend on part B. For example, box 24 stays editable when HasCzescB() is
// false.
bool TPitZFrm::boxEditable(int box) const { return !inCzescB(box) || model_.HasCzescB(); }

// Box 28 is the exemption year, read from the model directly. Every other spin box falls back to
// the base editor's handling.
int TPitZFrm::spinValue(const TPoz& p) const { return p.box == 28 ? model_.Rok() : TDeklFrm::spinValue(p); }

void TPitZFrm::spinExit(const TPoz& p, int value)
{
    // The spin value goes straight into the model's year; a 0, shown blank, is passed on as 0.
    if (p.box == 28) model_.SetRok(value);
    else TDeklFrm::spinExit(p, value);
}

void TPitZFrm::afterLoad()
{
    // Without part B its controls let clicks through to their frames, which explain it.
    const bool open = model_.HasCzescB();
    // Both the box caption and its input are switched. When part B is open they take clicks and
    // focus again, so a reload that opens it undoes the closed state.
    for (int box = 7; box <= 23; ++box) {
        if (QLabel* l = boxLabel(box)) l->setAttribute(Qt::WA_TransparentForMouseEvents, !open);
        if (QWidget* w = boxControl(box)) {
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !open);
            // NoFocus also keeps Tab from landing in a closed box.
            w->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
        }
    }
}

void TPitZFrm::WstawPitB(int firstBox)
{
    // Only the part-B pair is guarded. The C.1 pair from box 24 is filled whatever HasCzescB()
    // returns.
    if (firstBox == 7 && !model_.HasCzescB()) {
        ShowWarning(CzescBMessage());
        return;
    }
    // The model changes first, and refreshAmounts then redraws the boxes from it. Focus goes last
    // to the revenue box of the pair.
    model_.InsertPitBTotals(firstBox);
    refreshAmounts();
    if (QWidget* w = boxControl(firstBox)) w->setFocus();
}
