/*
 * Sums PIT/ZG columns straight from the attachment table for one taxpayer and one person, over the
 * attachments numbered 1 up to count. All readers go through sumColumns, which returns zero when
 * count is below 1 and treats null or missing columns as zero.
 */
#include "declarations/ZrodlaDeklaracji.h"

#include "core/FDM.h"
#include "core/Globals.h"

namespace ZrodlaDeklaracji {

namespace {

Amount amountAt(const QVector<QVariant>& row, int i)
{
    // An index past the end of the row, or an SQL null, counts as zero, so such a cell adds
    // nothing to the sum.
    return i < row.size() && !row[i].isNull() ? row[i].value<Amount>() : Amount();
}

Amount sumColumns(TTable* t, int podatId, int person, int count, const QStringList& columns)
{
    // With count 0 or below, the table is never opened or queried.
    if (count < 1) return Amount();
    t->ensureOpen();
    const auto rows = t->select(QStringLiteral("PodatId = ? AND Rodz = ? AND NrZal BETWEEN 1 AND ?"),
                                {podatId, RodzCode(person), count}, columns);
    Amount sum;
    // Every listed column of every matching row is added together. For example, two attachments
    // with P12 of 100 and 50 give 150.
    for (const auto& r : rows)
        for (int i = 0; i < columns.size(); ++i) sum += amountAt(r, i);
    return sum;
}

}  // namespace

const TIdLayout& IdLayoutPodatnik()
{
    // The static layout is built once, and the same reference is returned each time.
    static const TIdLayout l{{{{1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}, {}}};
    return l;
}

Amount SumPitZG(int podatId, int person, int count, const char* column)
{
    return sumColumns(DM()->PitZG, podatId, person, count, {QString::fromLatin1(column)});
}

Amount SumPitZGIncome27(int podatId, int person, int count)
{
    // Box 9 is a foreign-income record (revenue - costs); 12 .. 24 are typed.
    const Amount record = DM()->SumForeignIncome(podatId, person, count, 9) -
                          DM()->SumForeignCosts(podatId, person, count, 9);
    return record + sumColumns(DM()->PitZG, podatId, person, count,
                               {QStringLiteral("P12"), QStringLiteral("P15"), QStringLiteral("P18"),
                                QStringLiteral("P21"), QStringLiteral("P24")});
}

Amount SumPitZGTax29(int podatId, int person, int count)
{
    return sumColumns(DM()->PitZG, podatId, person, count,
                      {QStringLiteral("P11"), QStringLiteral("P14"), QStringLiteral("P17"), QStringLiteral("P20"),
                       QStringLiteral("P23"), QStringLiteral("P26")});
}

}  // namespace ZrodlaDeklaracji
