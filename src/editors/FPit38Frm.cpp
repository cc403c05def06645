#include "editors/FPit38Frm.h"

#include "core/Globals.h"
#include "declarations/FPit38Arkusze.h"
#include "editors/KwotaZGFrm.h"
#include "widgets/GSkEditCalc.h"
#include "widgets/KrataWidget.h"

#include <QEvent>

namespace {

constexpr TDeklaracjaBoxes kBoxes{4, 5, 58, 59, 60, 35, 67};

// Other revenue and its costs: with PIT/ZG they carry the attachment's amounts.
bool isOtherRevenue(int box) { return box == 23 || box == 24; }

// Clicking the frame of box 23 or 24 opens what its "..." opens.
class TFrameClick : public QObject {
public:
    TFrameClick(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            action_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> action_;
};

}  // namespace

Amount TPit38Frm::DefaultRate() { return "19.00"_zl; }

TPit38Frm::TPit38Frm(int podatId, QWidget* parent)
    : TDeklaracjaFrm(QStringLiteral("TPit38Frm"), model_, kBoxes, podatId, parent)
{
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : Pit38Arkusze())
        pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), DeclarationExtras(kBoxes)));
    build(&model_, &model_.Id(), pages);
    wireDeclarationControls();
    for (int box : {23, 24})
        if (auto* f = findChild<TKrataWidget*>(BoxTagName(box)))
            f->installEventFilter(new TFrameClick(f, [this, box] { itemise(box); }));
}

QString TPit38Frm::caption() const { return QStringLiteral("PIT-38 - ") + taxpayerName(); }

Amount TPit38Frm::foreignPart(int box) const
{
    if (box == 23) return model_.ForeignIncome();
    if (box == 24) return model_.ForeignCosts();
    return Amount();
}

// A box holding a PIT/ZG amount shows the sum; only the own part is typed, in the PIT/ZG
// amount dialog, so that the attachment's amount is never counted twice.
bool TPit38Frm::boxEditable(int box) const { return !isOtherRevenue(box) || foreignPart(box).isZero(); }

bool TPit38Frm::hasItemButton(int box) const { return isOtherRevenue(box); }

void TPit38Frm::itemise(int box)
{
    if (!isOtherRevenue(box) || !loaded()) return;
    const Amount foreign = foreignPart(box);
    if (foreign.isZero()) {
        itemiseList(box, fkPit38, 0, 1);
        return;
    }
    TKwotaZG dlg(this);
    if (dlg.Execute(foreign, model_.Source(box)) != QDialog::Accepted) return;
    putAmount(box, dlg.Result());
}

bool TPit38Frm::enterPressed(QWidget* control)
{
    // The usual rate of art. 30b is typed by Enter in a rate box still at 0.
    auto* e = qobject_cast<TGSkEditCalc*>(control);
    if (!e || control != boxControl(31) || !e->ValueReal().isZero()) return false;
    putAmount(31, DefaultRate());
    return true;
}
