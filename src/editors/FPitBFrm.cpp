/*
 * Builds the editor for one PIT/B attachment from the PitBArkusze sheets, with labels for the year
 * and the number of attachments. The year is set once in the constructor, while the count is set
 * in afterLoad because it comes from the loaded model. Item lists are keyed by the person and the
 * attachment number, so each attachment keeps its own lists.
 */
#include "editors/FPitBFrm.h"

#include "attachments/FPitBArkusze.h"
#include "core/Globals.h"
#include "forms/Rok2008.h"

#include <QLabel>

namespace {

// Revenues and costs, own and the partnerships': the amounts kept as lists of items.
constexpr int kItemised[] = {11, 12, 17, 18, 25, 27, 36, 38, 47, 49};

}  // namespace

// Any person other than stMalzonek is treated as the taxpayer.
TPitBFrm::TPitBFrm(int podatId, int person, int nrZal, QWidget* parent)
    : TDeklFrm(QStringLiteral("TPitBFrm"), parent), podatId_(podatId),
      person_(person == stMalzonek ? stMalzonek : stPodatnik), nrZal_(nrZal)
{
    const QVector<TDodatek> extras{
        {2, TDodatek::Kontrolka, TCtl::Label, QStringLiteral("FRok"), {}},
        {3, TDodatek::Kontrolka, TCtl::Label, QStringLiteral("FLiczbaZal"), {}},
    };
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : PitBArkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras));
    build(&model_, &model_.Id(), pages);
    if (auto* rok = qobject_cast<QLabel*>(named(QStringLiteral("FRok")))) rok->setText(QString::number(kRokPodatkowy));
}

void TPitBFrm::afterLoad()
{
    if (auto* l = qobject_cast<QLabel*>(named(QStringLiteral("FLiczbaZal"))))
        l->setText(QString::number(model_.LiczbaZal()));
}

// Only the ten revenue and cost boxes of kItemised get a list button.
bool TPitBFrm::hasItemButton(int box) const { return std::find(std::begin(kItemised), std::end(kItemised), box) != std::end(kItemised); }

void TPitBFrm::itemise(int box) { itemiseList(box, fkPitB, person_, nrZal_); }
