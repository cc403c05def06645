/*
 * Keeps the PIT/Z amounts in a box table of typed and derived boxes. Calculate derives each income
 * or loss pair and copies the results into the summary parts B.4 and C.3. Part B boxes are
 * accepted, loaded and saved only when HasCzescB() holds, and otherwise are stored as null. The
 * year of part C.2 lives in rok_ outside the table: it is shown as amount box 28 and stored in
 * column P28. ReadWiersz reads the stored summary columns back for another form without building
 * the model.
 */
#include "attachments/FPitZ.h"

#include "core/FDM.h"
#include "attachments/FPitB.h"

namespace {

using D = TDruk;

constexpr TBoxDef kBoxes[] = {
    // B.1 all business activity, B.2 not exempt, B.3 exempt: revenue, costs, income, loss
    Typed(7, "P7"), Typed(8, "P8"), Derived(9, D::NonZero), Derived(10, D::NonZero),
    Typed(11, "P11"), Typed(12, "P12"), Derived(13, D::NonZero), Derived(14, D::NonZero),
    Typed(15, "P15"), Typed(16, "P16"), Derived(17, D::NonZero), Derived(18, D::NonZero),
    // B.4
    Derived(19, D::Custom), Derived(20, D::Custom), Derived(21, D::Positive), Derived(22, D::Positive),
    Derived(23, D::Positive),
    // C.1 revenue, costs, income, loss
    Typed(24, "P24"), Typed(25, "P25"), Derived(26, D::Positive), Derived(27, D::Positive),
    // C.2 year, 20 % of that year's income, loss after the add-back, income to add, income after
    Derived(28, D::Positive), Typed(29, "P29"), Derived(30, D::Custom), Derived(31, D::Custom),
    Derived(32, D::Custom),
    // C.3
    Derived(33, D::Positive), Derived(34, D::Positive), Derived(35, D::Positive), Derived(36, D::Positive),
};

// These derived boxes are also written to the table. ReadWiersz reads them by position in this
// order, so reordering the array changes which value it picks up.
constexpr int kStoredDerived[] = {19, 20, 21, 22, 23, 33, 34, 35, 36};

const TZalacznikDef kDef{&TDM::PitZ, false};

// For example, box 19 maps to column "P19".
QString column(int box) { return QStringLiteral("P") + QString::number(box); }

}  // namespace

// Clear also resets rok_, which the base class does not hold.
TPitZ::TPitZ() : TZalacznik(kBoxes, fkPitZ, kDef, OsobaLayout(1, 3, 4, 5, 6)) { Clear(); }

void TPitZ::Clear()
{
    TZalacznik::Clear();
    rok_ = 0;
}

QString TPitZ::Caption() const { return QStringLiteral("PIT/Z") + CaptionName(); }

void TPitZ::SetRok(int year)
{
    // Ignores an unchanged year and any nonzero year up to 2001; 0 clears the year. For example,
    // 2001 is ignored and 2002 is taken.
    if (year == rok_ || (year != 0 && year <= 2001)) return;
    rok_ = year;
    // suspendCalc_ lets a caller set several values before a single recalculation.
    if (!suspendCalc_) Calculate();
}

void TPitZ::InsertPitBTotals(int firstBox)
{
    // Only B.1 (7) and C.1 (24) take the PIT/B totals: revenue goes into firstBox and costs into
    // the next box.
    if (firstBox != 7 && firstBox != 24) return;
    // As if typed: the boxes are filled, also with a total of 0.
    const Amount revenue = SumPitBIncome(PodatId, Osoba, 0);
    const Amount costs = SumPitBCosts(PodatId, Osoba, 0);
    // Marking both boxes non-empty means a zero total still counts as data for pairHasData and
    // DrukCustom.
    SetEmpty(firstBox, false);
    SetEmpty(firstBox + 1, false);
    SetField(firstBox, revenue);
    SetField(firstBox + 1, costs);
}

bool TPitZ::AcceptField(int box, Amount&) { return !InCzescB(box) || HasCzescB(); }

bool TPitZ::LoadsBox(int box) const { return !InCzescB(box) || HasCzescB(); }
bool TPitZ::SavesBox(int box) const { return !InCzescB(box) || HasCzescB(); }

// The same year rule as SetRok, but it never recalculates. A stored year from 1 to 2001 leaves
// rok_ unchanged.
void TPitZ::LoadRow(const TTable* row)
{
    const int year = row->asInt(QStringLiteral("P28"));
    if (year == 0 || year > 2001) rok_ = year;
}

void TPitZ::SaveRow(TTable* row) const
{
    for (int b : kStoredDerived) {
        // Without part B, its summary columns are stored as null so they do not hold stale totals.
        if (InCzescB(b) && !HasCzescB()) row->setNull(column(b));
        else row->setAmount(column(b), GetPole(b));
    }
    if (!HasCzescB())
        for (int b : {7, 8, 11, 12, 15, 16}) row->setNull(column(b));
    // A year of 0 is stored as null, not as 0.
    if (rok_ > 0) row->setValue(QStringLiteral("P28"), rok_);
    else row->setNull(QStringLiteral("P28"));
}

// For each pair, the income box takes PositivePart(revenue, costs) and the loss box takes the
// reverse. B.4 collects B.1's revenue and costs, B.2's income and the losses of B.2 and B.3. Box
// 32 adds C.2's income to add (31) to C.1's income (26).
void TPitZ::Calculate()
{
    set(9, PositivePart(p(7), p(8)));
    set(10, PositivePart(p(8), p(7)));
    set(13, PositivePart(p(11), p(12)));
    set(14, PositivePart(p(12), p(11)));
    set(17, PositivePart(p(15), p(16)));
    set(18, PositivePart(p(16), p(15)));
    set(19, p(7));
    set(20, p(8));
    set(21, p(13));
    set(22, p(14) + p(18));
    set(23, p(17));
    set(26, PositivePart(p(24), p(25)));
    set(27, PositivePart(p(25), p(24)));
    set(28, Amount::zloty(rok_));
    set(30, PositivePart(p(27), p(29)));
    set(31, PositivePart(p(29), p(27)));
    set(32, p(26) + p(31));
    set(33, p(24));
    set(34, p(25));
    set(35, p(32));
    set(36, p(30));
}

// A pair counts as filled when either box is nonzero or either was marked non-empty, even if it is
// zero.
bool TPitZ::pairHasData(int revenue, int costs) const
{
    return !GetPole(revenue).isZero() || !GetPole(costs).isZero() || !GetEmpty(revenue) || !GetEmpty(costs);
}

bool TPitZ::DrukCustom(int box) const
{
    switch (box) {
    case 19:
    case 20: return pairHasData(7, 8) || pairHasData(11, 12) || pairHasData(15, 16);
    // Covers the other custom boxes, 30, 31 and 32, which are printed only when box 29 is.
    default: return GetDruk(29);   // 30, 31, 32 go with box 29
    }
}

void TPitZ::Verify() const
{
    DM()->ClearErrors();
    VerifyOsoba(pcNone);
}

// Returns false when the person has no row, with out left at its default. Otherwise it gives C.3's
// four amounts with a zero fifth field. With fallback set and C.3's revenue and costs both zero,
// it gives B.4's five boxes instead.
bool TPitZ::ReadWiersz(int podatId, int person, bool fallback, TWiersz* out)
{
    *out = TWiersz{};
    TTable* t = DM()->PitZ;
    t->ensureOpen();
    QStringList cols;
    for (int b : kStoredDerived) cols << column(b);
    const auto rows = t->select(QStringLiteral("PodatId = ? AND Rodz = ?"), {podatId, RodzCode(person)}, cols);
    if (rows.isEmpty()) return false;
    const auto& r = rows[0];
    // A null column reads as a default Amount.
    auto at = [&](int i) { return r[i].isNull() ? Amount() : r[i].value<Amount>(); };
    // columns: 19 20 21 22 23 | 33 34 35 36
    *out = {at(5), at(6), at(7), at(8), Amount()};
    if (fallback && out->Przychod.isZero() && out->Koszty.isZero()) *out = {at(0), at(1), at(2), at(3), at(4)};
    return true;
}
