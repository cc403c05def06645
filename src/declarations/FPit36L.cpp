/*
 * Holds the PIT-36L return for the taxpayer alone: a table of its boxes and a definition passed to
 * TDeklaracja, plus hooks that load, derive and check the amounts. LoadCounts fills the attachment
 * counts in boxes 111 to 114. LoadAttachments depends on those counts, since HasPitB, HasPitZ and
 * HasPitZG read them, and it gathers the business and foreign sums and the lost deductions into
 * private fields. Calculate turns those fields and the typed boxes into every derived box, in the
 * form's order. Verify repeats the consistency checks as errors.
 */
#include "declarations/FPit36L.h"

#include "core/FDM.h"
#include "attachments/FPitB.h"
#include "forms/Rok2008.h"
#include "attachments/FPitZ.h"
#include "declarations/StalePit36L.h"
#include "declarations/ZrodlaDeklaracji.h"

namespace {

using namespace BoxTable;

// Every box has one entry here. The D::Custom entries are exactly 24, 25, 42, 43, 48, 65 and 66,
// and DrukCustom answers for each of them, so any new Custom entry needs a case there too.
constexpr TBoxDef kBoxes[] = {
    // B. documentation of art. 25a, the earlier exemption and its year (shown when above 0)
    SquareBox(21, "P21"), SquareBox(22, "P22"), CountBox(23, "P23", 0),
    // C. income: row 1 business (attachments), row 2 special agricultural production
    FromAttachment(24, D::Custom), FromAttachment(25, D::Custom), FromAttachment(26, D::NonZero),
    FromAttachment(27, D::NonZero), TypedWhole(28, "P28"),
    Typed(29, "P29"), Typed(30, "P30"), Derived(31, D::NonZero), Derived(32, D::NonZero), TypedWhole(33, "P33"),
    // D. deductions from income; the sources of the losses are written beside them
    TextBox(StalePit36L::kStraty, "Straty"), Typed(34, "P34"), Typed(35, "P35", D::Filled, K), Typed(36, "P36"),
    Derived(37, D::Always),
    // E. lost deductions
    FromAttachment(38, D::NonZero), Derived(39, D::NonZero), Derived(40, D::NonZero), Derived(41, D::NonZero),
    Derived(42, D::Custom), Derived(43, D::Custom),
    // F. base and tax
    Derived(44, D::Always), Derived(45, D::Always, W), Derived(46, D::Always), Typed(47, "P47"),
    Derived(48, D::Custom), Derived(49, D::Always),
    Typed(50, "P50", D::Filled, K), Typed(51, "P51"), Typed(52, "P52"), Derived(53, D::Always),
    Typed(54, "P54"), Derived(55, D::Always, W), Derived(56, D::Always), Derived(57, D::Always),
    Derived(58, D::Always), TypedWhole(59, "P59"),
    // G. flat-rate taxes settled in the return
    TypedWhole(60, "P60"), TypedWhole(61, "P61"), Typed(62, "P62"), Typed(63, "P63", D::Filled, K), Typed(64, "P64"),
    Derived(65, D::Custom, W), Derived(66, D::Custom, W),
    // H. to pay, overpaid
    Derived(67, D::Always, W), Derived(68, D::Always, W),
    // I. monthly flat-rate tax, interest, advances (whole złoty, as the form's cells)
    TypedWhole(69, "P69"), TypedWhole(70, "P70"), TypedWhole(71, "P71"), TypedWhole(72, "P72"),
    TypedWhole(73, "P73"), TypedWhole(74, "P74"), TypedWhole(75, "P75"), TypedWhole(76, "P76"),
    TypedWhole(77, "P77"), TypedWhole(78, "P78"), TypedWhole(79, "P79"), TypedWhole(80, "P80"),
    TypedWhole(81, "P81"), TypedWhole(82, "P82"), TypedWhole(83, "P83"), TypedWhole(84, "P84"),
    TypedWhole(85, "P85"), TypedWhole(86, "P86"), TypedWhole(87, "P87"), TypedWhole(88, "P88"),
    TypedWhole(89, "P89"), TypedWhole(90, "P90"), TypedWhole(91, "P91"), TypedWhole(92, "P92"),
    TypedWhole(93, "P93"), TypedWhole(94, "P94"), TypedWhole(95, "P95"), TypedWhole(96, "P96"),
    TypedWhole(97, "P97"), TypedWhole(98, "P98"), TypedWhole(99, "P99"), TypedWhole(100, "P100"),
    TypedWhole(101, "P101"), TypedWhole(102, "P102"), TypedWhole(103, "P103"), TypedWhole(104, "P104"),
    // J. 1% for an organisation of public benefit
    Typed(107, "KwotaOPP"),
    // K. supplementary information, the detailed purpose of the 1%, consent to pass the data on
    TextBox(108, "P108"), TextBox(109, "P109"), SquareBox(110, "P110"),
    // L. attachments: PIT/B, PIT/Z, PIT/ZG, NIP-1 + NIP-3; statements and reports
    Derived(111, D::Positive, W), Derived(112, D::Positive, W), Derived(113, D::Positive, W),
    Derived(114, D::Positive, W), CountBox(115, "P115", StalePit36L::kMaxLiczba),
    CountBox(116, "P116", StalePit36L::kMaxLiczba),
};

const TDeklaracjaDef kDef{
    &TDM::Pit36L,
    {"P6_1", "P6_2"},
    {105, 106, 107},
    TIdVerifyRules{5, 6, true, false, {0, 0}},
    6, 0, 118,
};

TIdOptions idOptions()
{
    // The return has no spouse part, so the identification section is laid out for the taxpayer
    // alone.
    TIdOptions o;
    o.hasSpouse = false;
    return o;
}

// Counts are stored as whole-złoty amounts, so HasPitB and the other attachment tests can check
// them with isPositive; a PitBPod of 2 becomes 2 zł in box 111.
Amount count(int n) { return Amount::zloty(n); }
// Turns a boolean column into 0 or 1, so box 114 adds up NIP-1 and NIP-3 to a value from 0 to 2.
int flag(const TTable* t, const char* column) { return t->asBool(QLatin1String(column)) ? 1 : 0; }

}  // namespace

TPit36L::TPit36L()
    : TDeklaracja(kBoxes, fkPit36L, kDef, ZrodlaDeklaracji::IdLayoutPodatnik(), idOptions())
{
    // Starts the private amounts at zero before anything is loaded.
    Clear();
}

void TPit36L::Clear()
{
    TDeklaracja::Clear();
    // The loss and attachment fields live outside the boxes, so the base Clear does not reset
    // them.
    utrataGosp_ = utrataRol_ = Amount();
    pitBRevenue_ = pitBCosts_ = Amount();
    foreignIncome_ = foreignCosts_ = foreignTax_ = Amount();
}

void TPit36L::SetUtrataGosp(Amount a)
{
    // Negative amounts are rejected, and an unchanged amount skips the recalculation.
    if (a.isNegative() || a == utrataGosp_) return;
    utrataGosp_ = a;
    Calculate();
}

void TPit36L::SetUtrataRol(Amount a)
{
    if (a.isNegative() || a == utrataRol_) return;
    utrataRol_ = a;
    Calculate();
}

// A positive 1% amount in box 107 is enough to count as an OPP choice.
bool TPit36L::HasOpp() const { return TDeklaracja::HasOpp() || GetPole(107).isPositive(); }

bool TPit36L::AcceptField(int box, Amount& value)
{
    // Typed values of box 107 pass through the same TruncToTenGrosz as loaded values in LoadRow;
    // no box is ever refused.
    if (box == 107) value = TruncToTenGrosz(value);
    return true;
}

bool TPit36L::DrukCustom(int box) const
{
    switch (box) {
    case 24:
    case 25: return HasPitB() || HasPitZ() || HasPitZG();
    // A zero loss still prints when the deduction beside it printed, so that box 40 is not shown
    // alone; box 43 follows box 41 the same way.
    case 42: return !GetPole(42).isZero() || GetDruk(40);
    case 43: return !GetPole(43).isZero() || GetDruk(41);
    case 48: return !GetPole(48).isZero() || HasPitZG();
    case 65:
    // The two results print together whenever any of their inputs, boxes 62 to 64, printed.
    case 66: return GetDruk(62) || GetDruk(63) || GetDruk(64);
    default: return false;
    }
}

void TPit36L::LoadCounts(const TTable* t)
{
    set(111, count(t->asInt(QStringLiteral("PitBPod"))));
    set(112, count(flag(t, "PitZPod")));
    set(113, count(t->asInt(QStringLiteral("PitZGPod"))));
    set(114, count(flag(t, "Nip1Pod") + flag(t, "Nip3Pod")));
}

void TPit36L::LoadAttachments()
{
    using namespace StalePit36L;
    namespace Z = ZrodlaDeklaracji;
    foreignIncome_ = foreignCosts_ = foreignTax_ = Amount();
    if (HasPitZG()) {
        // The PIT/ZG count picks how many attachments to add up.
        const int n = int(GetPole(113).wholeZloty());
        foreignIncome_ = DM()->SumForeignIncome(PodatId, stPodatnik, n, kPoleZagranicy);
        foreignCosts_ = DM()->SumForeignCosts(PodatId, stPodatnik, n, kPoleZagranicy);
        foreignTax_ = Z::SumPitZG(PodatId, stPodatnik, n, kKolumnaPodatkuZagranicy);
    }
    pitBRevenue_ = pitBCosts_ = Amount();
    // PIT/Z takes precedence over PIT/B: its row plus the foreign part goes straight into boxes 24
    // to 27. A foreign surplus is added to income and a foreign shortfall to loss, so Calculate
    // leaves this row alone.
    if (HasPitZ()) {
        TPitZ::TWiersz z;
        TPitZ::ReadWiersz(PodatId, stPodatnik, false, &z);
        set(24, z.Przychod + foreignIncome_);
        set(25, z.Koszty + foreignCosts_);
        set(26, z.Dochod + PositivePart(foreignIncome_, foreignCosts_));
        set(27, z.Strata + PositivePart(foreignCosts_, foreignIncome_));
    } else if (HasPitB()) {
        // PIT/B sums are only stored here; Calculate writes them into boxes 24 and 25 on every
        // pass.
        pitBRevenue_ = SumPitBIncome(PodatId, stPodatnik, 0);
        pitBCosts_ = SumPitBCosts(PodatId, stPodatnik, 0);
    }
    // The stored fields are assigned directly rather than through the setters, so loading does not
    // start a calculation.
    TUtrata u;
    u.Load(PodatId, stPodatnik);
    utrataGosp_ = u.Gosp;
    utrataRol_ = u.Rol;
}

void TPit36L::LoadRow(const TTable* t)
{
    TDeklaracja::LoadRow(t);
    set(107, TruncToTenGrosz(GetPole(107)));
}

void TPit36L::Calculate()
{
    using namespace StalePit36L;
    // Clears the notes first, so a warning from an earlier pass does not stay once its cause is
    // gone.
    clearBoxNotes();

    // Business row: PIT/Z keeps what Load put there; otherwise PIT/B sums plus the foreign part.
    if (!HasPitZ()) {
        set(24, pitBRevenue_ + foreignIncome_);
        set(25, pitBCosts_ + foreignCosts_);
        set(26, PositivePart(p(24), p(25)));
        set(27, PositivePart(p(25), p(24)));
    }
    set(31, PositivePart(p(29), p(30)));
    set(32, PositivePart(p(30), p(29)));

    // Losses and social insurance within the income.
    set(35, Min(src(35), Floor0(p(26) + p(31) - p(34))));
    // Box 35 is already capped, so this red note mainly fires when box 34 alone exceeds the
    // income.
    if (p(34) + p(35) > p(26) + p(31)) {
        const QString t = QStringLiteral("Suma kwot z poz.34 i 35 nie może\rprzekroczyć sumy kwot z poz.26 i 31");
        SetFieldNote(boxNote(34), ncRed, t);
        SetFieldNote(boxNote(35), ncRed, t);
    }
    set(37, Floor0(p(26) + p(31) - p(34) - p(35)));

    // Lost deductions: first against the loss of their kind, the rest raises the base.
    set(38, utrataGosp_ + utrataRol_);
    // Each branch below fills only some of boxes 39 to 43, so all five start at zero.
    for (int b = 39; b <= 43; ++b) set(b, Amount());
    // Loss 300 in box 27 and lost deduction 500 give 40 = 300, 39 = 200 and 42 = 0. With a loss of
    // 800 instead, 40 = 500, 39 stays 0 and 42 = 300.
    if (utrataGosp_.isPositive()) {
        if (p(27).isPositive()) {
            set(40, Min(utrataGosp_, p(27)));
            if (p(40) < utrataGosp_) set(39, utrataGosp_ - p(40));
            set(42, p(27) - p(40));
        } else {
            set(39, utrataGosp_);
        }
    }
    // The agricultural part works like the business part, but measured against box 32, and any
    // excess is added to box 39.
    if (utrataRol_.isPositive()) {
        if (p(32).isPositive()) {
            set(41, Min(utrataRol_, p(32)));
            if (p(41) < utrataRol_) set(39, p(39) + utrataRol_ - p(41));
            set(43, p(32) - p(41));
        } else {
            set(39, p(39) + utrataRol_);
        }
    }

    // Base and tax at the flat rate.
    set(44, p(37) + p(39));
    set(45, RoundAmount(0, p(44)));
    set(46, RoundAmount(2, p(45) * kStawka));

    // Tax paid abroad, within the part of the tax that falls on the foreign income.
    set(48, Amount());
    // The credit is limited by the tax on the domestic income of boxes 26 and 31, taken in
    // proportion to the net foreign income.
    if (HasPitZG()) {
        const Amount j = p(26) + p(31);
        set(48, CreditAbroad(foreignTax_, RoundAmount(2, j * kStawka), PositivePart(foreignIncome_, foreignCosts_), j));
    }
    set(49, Floor0(p(46) + p(47) - p(48)));

    // Health insurance within the tax left after the relief.
    set(50, Floor0(Min(src(50), p(49) - p(52))));
    set(53, Floor0(p(49) - p(50) - p(52)));
    set(55, RoundAmount(0, p(53) + p(54)));
    set(56, p(28) + p(33));
    set(57, PositivePart(p(55), p(56)));
    set(58, PositivePart(p(56), p(55)));

    // Flat-rate tax on foreign income and the tax paid abroad.
    set(63, Min(src(63), p(62)));
    set(65, Floor0(RoundAmount(0, p(62) - p(63) - p(64))));
    set(66, Floor0(RoundAmount(0, p(63) + p(64) - p(62))));

    set(67, Floor0(p(55) + p(60) + p(61) + p(65) - p(59) - p(66)));
    set(68, Floor0(p(59) + p(66) - p(55) - p(60) - p(61) - p(65)));

    // The 1% note is based on the tax due in box 55.
    setOppNote(p(55));
}

void TPit36L::Verify() const
{
    // Errors from an earlier check are cleared, so only the current state gets reported.
    DM()->ClearErrors();
    VerifyIdentification(false, false);
    // Boxes 22 and 23 must be filled together; either one alone flags the box that is missing.
    if (Square(22) || Rok23() > 0) {
        if (!Square(22)) AddError(22, QStringLiteral("Gdy wypełniono poz.23 należy zaznaczyć kwadrat w poz.22"));
        if (Rok23() == 0)
            AddError(23, QStringLiteral("Gdy zaznaczono kwadrat w poz.22 należy podać w poz.23 rok, w którym "
                                        "korzystano ze zwolnienia"));
    }
    // This is the same condition Calculate shows as a red note, reported here as an error on both
    // boxes.
    if (p(34) + p(35) > p(26) + p(31)) {
        const QString t = QStringLiteral("Suma kwot z poz.34 i 35 przekracza sumę kwot z poz.26 i 31");
        AddError(34, t);
        AddError(35, t);
    }
    VerifyOpp(p(55));
}
