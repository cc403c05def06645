#include "editors/FPitMFrm.h"

#include "attachments/FPitMArkusze.h"
#include "core/Globals.h"

#include <QLabel>

TPitMFrm::TPitMFrm(int podatId, int person, QWidget* parent)
    : TDeklFrm(QStringLiteral("TPitMFrm"), parent), podatId_(podatId), person_(person == stMalzonek ? stMalzonek : stPodatnik)
{
    const QVector<TDodatek> extras{{2, TDodatek::Kontrolka, TCtl::Label, QStringLiteral("FRok"), {}}};
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : PitMArkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras));
    build(&model_, &model_.Id(), pages);
    if (auto* rok = qobject_cast<QLabel*>(named(QStringLiteral("FRok")))) rok->setText(QStringLiteral("2008"));
}

// Every typed amount of the income table may be kept as a list of items (one a child).
bool TPitMFrm::hasItemButton(int box) const { return model_.IsTyped(box) && model_.TypeOf(box) == BoxType::Amount; }

void TPitMFrm::itemise(int box) { itemiseList(box, fkPitM, person_, 1); }
