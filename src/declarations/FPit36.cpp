/*
 * Implements the PIT-36 return on top of TDeklaracja. A static table lists every box with its
 * kind, spouse flag and print rule, and kDef binds the form to its TDM table and to its purpose,
 * office, 1% and proxy boxes. Loading reads attachment flags and counts from the taxpayer row
 * (LoadCounts). It then pulls foreign, lost-deduction, business, minor-children, PIT/O and PIT/D
 * amounts into members and boxes (LoadAttachments), then reads the form's row (LoadRow). Calculate
 * rebuilds each derived box top to bottom, each step reading boxes set before it, so its order
 * matters; DrukCustom decides which Custom boxes print.
 */
#include "declarations/FPit36.h"

#include "core/FDM.h"
#include "attachments/FPitB.h"
#include "forms/Rok2008.h"
#include "attachments/FPitM.h"
#include "attachments/FPitO.h"
#include "attachments/FPitZ.h"
#include "register/NumWeryf.h"
#include "declarations/StalePit36.h"
#include "declarations/ZrodlaDeklaracji.h"

namespace {

using namespace BoxTable;

// Every amount box of the form, in form order.
constexpr TBoxDef kBoxes[] = {
    // year of the earlier exemption: taxpayer, spouse (0 or after 2000, see SetRok)
    CountBox(43, "P43", 0), CountBox(44, "P44", 0, S),
    // D.1 taxpayer rows 1-8 (typed parts of the foreign rows kept apart), row 9 totals
    Typed(45, "P45", D::Custom, K), Typed(46, "P46", D::Custom, K), Derived(47, D::NonZero),
    Derived(48, D::NonZero), TypedWhole(49, "P49"), Typed(50, "P50"), Derived(51, D::Custom), TypedWhole(52, "P52"),
    FromAttachment(53, D::Custom), FromAttachment(54, D::Custom), FromAttachment(55, D::NonZero),
    FromAttachment(56, D::NonZero), TypedWhole(57, "P57"), FromAttachment(58, D::Custom), Typed(59, "P59"),
    Typed(60, "P60"), Derived(61, D::NonZero), Derived(62, D::NonZero), TypedWhole(63, "P63"),
    Typed(64, "P64", D::Custom, K), Typed(65, "P65", D::Custom, K), Derived(66, D::NonZero),
    Derived(67, D::NonZero), TypedWhole(68, "P68"), Typed(69, "P69", D::Custom, K), Typed(70, "P70", D::Custom, K),
    Derived(71, D::NonZero), Derived(72, D::NonZero), TypedWhole(73, "P73"), Typed(74, "P74", D::Custom, K),
    Typed(75, "P75", D::Custom, K), Derived(76, D::NonZero), Derived(77, D::NonZero), TypedWhole(78, "P78"),
    Typed(79, "P79", D::Custom, K), Typed(80, "P80", D::Custom, K), Derived(81, D::NonZero),
    Derived(82, D::NonZero), TypedWhole(83, "P83"), Derived(84, D::Custom), Derived(85, D::Custom),
    Derived(86, D::Custom), Derived(87, D::Custom, W),
    // D.2 spouse rows 1-8, row 9 totals
    Typed(88, "P88", D::Custom, S | K), Typed(89, "P89", D::Custom, S | K), Derived(90, D::NonZero, {}, S),
    Derived(91, D::NonZero, {}, S), TypedWhole(92, "P92", S), Typed(93, "P93", D::Filled, S),
    Derived(94, D::Custom, {}, S), TypedWhole(95, "P95", S), FromAttachment(96, D::Custom, S),
    FromAttachment(97, D::Custom, S), FromAttachment(98, D::NonZero, S), FromAttachment(99, D::NonZero, S),
    TypedWhole(100, "P100", S), FromAttachment(101, D::Custom, S), Typed(102, "P102", D::Filled, S),
    Typed(103, "P103", D::Filled, S), Derived(104, D::NonZero, {}, S), Derived(105, D::NonZero, {}, S),
    TypedWhole(106, "P106", S), Typed(107, "P107", D::Custom, S | K), Typed(108, "P108", D::Custom, S | K),
    Derived(109, D::NonZero, {}, S), Derived(110, D::NonZero, {}, S), TypedWhole(111, "P111", S),
    Typed(112, "P112", D::Custom, S | K), Typed(113, "P113", D::Custom, S | K), Derived(114, D::NonZero, {}, S),
    Derived(115, D::NonZero, {}, S), TypedWhole(116, "P116", S), Typed(117, "P117", D::Custom, S | K),
    Typed(118, "P118", D::Custom, S | K), Derived(119, D::NonZero, {}, S), Derived(120, D::NonZero, {}, S),
    TypedWhole(121, "P121", S), Typed(122, "P122", D::Custom, S | K), Typed(123, "P123", D::Custom, S | K),
    Derived(124, D::NonZero, {}, S), Derived(125, D::NonZero, {}, S), TypedWhole(126, "P126", S),
    Derived(127, D::Custom, {}, S), Derived(128, D::Custom, {}, S), Derived(129, D::Custom, {}, S),
    Derived(130, D::Custom, W, S),
    // D.3 minor children (PIT/M): income, advances
    FromAttachment(131, D::Custom), FromAttachment(132, D::Custom, S), FromAttachment(133, D::Custom),
    FromAttachment(134, D::Custom, S),
    // E. deductions from income
    Typed(135, "P135"), Typed(136, "P136", D::Filled, S), Typed(137, "P137"), Typed(138, "P138", D::Filled, S),
    Typed(139, "P139", D::Filled, K), Typed(140, "P140", D::Filled, S | K), Typed(141, "P141"),
    Typed(142, "P142", D::Filled, S), Derived(143, D::Always), Derived(144, D::Always, {}, S),
    FromAttachment(145, D::Positive, K), FromAttachment(146, D::Positive, S | K), Typed(147, "P147", D::Positive, K),
    Typed(148, "P148"), Typed(149, "P149", D::Filled, S), Typed(150, "P150", D::Positive, K), Derived(151, D::Custom),
    Derived(152, D::Custom), Typed(153, "P153"), Typed(154, "P154", D::Filled, S),
    // F. lost deductions, losses after reductions
    FromAttachment(155, D::NonZero), FromAttachment(156, D::NonZero, S), Derived(157, D::NonZero),
    Derived(158, D::NonZero, {}, S), Derived(159, D::NonZero), Derived(160, D::NonZero, {}, S),
    Derived(161, D::NonZero), Derived(162, D::NonZero, {}, S), Derived(163, D::Custom),
    Derived(164, D::Custom, {}, S), Derived(165, D::Custom), Derived(166, D::Custom, {}, S),
    // G. base and tax
    Derived(167, D::Always), FromAttachment(168, D::NonZero), FromAttachment(169, D::NonZero, S),
    Derived(170, D::Always, W), Derived(171, D::Always), Typed(172, "P172"), Derived(173, D::NonZero),
    Derived(174, D::NonZero, {}, S), Derived(175, D::Always), Typed(176, "P176", D::Filled, K),
    Typed(177, "P177", D::Filled, S | K), Typed(178, "P178"), Typed(179, "P179", D::Filled, S),
    FromAttachment(180, D::Positive, K), FromAttachment(181, D::Positive, S | K), Typed(182, "P182", D::Positive, K),
    Derived(183, D::Custom), Derived(184, D::Custom), Derived(185, D::Always), Typed(186, "P186"),
    Typed(187, "P187", D::Filled, S), Derived(188, D::Always, W), Derived(189, D::Always), Derived(190, D::Always),
    Derived(191, D::Always), TypedWhole(192, "P192"),
    // H. flat-rate taxes settled in the return
    TypedWhole(193, "P193"), TypedWhole(194, "P194", S), TypedWhole(195, "P195"), TypedWhole(196, "P196", S),
    Typed(197, "P197"), Typed(198, "P198", D::Filled, S), Typed(199, "P199", D::Filled, K),
    Typed(200, "P200", D::Filled, S | K), Typed(201, "P201"), Typed(202, "P202", D::Filled, S),
    Derived(203, D::Custom, W), Derived(204, D::Custom, W, S), Derived(205, D::Custom, W),
    Derived(206, D::Custom, W, S), Derived(207, D::Always, W), Derived(208, D::Always, W),
    // M. monthly schedules: flat-rate tax, interest, advances (taxpayer 12, spouse 12 each)
    TypedWhole(209, "P209"), TypedWhole(210, "P210"), TypedWhole(211, "P211"), TypedWhole(212, "P212"), TypedWhole(213, "P213"),
    TypedWhole(214, "P214"), TypedWhole(215, "P215"), TypedWhole(216, "P216"), TypedWhole(217, "P217"), TypedWhole(218, "P218"),
    TypedWhole(219, "P219"), TypedWhole(220, "P220"), TypedWhole(221, "P221", S), TypedWhole(222, "P222", S),
    TypedWhole(223, "P223", S), TypedWhole(224, "P224", S), TypedWhole(225, "P225", S),
    TypedWhole(226, "P226", S), TypedWhole(227, "P227", S), TypedWhole(228, "P228", S),
    TypedWhole(229, "P229", S), TypedWhole(230, "P230", S), TypedWhole(231, "P231", S),
    TypedWhole(232, "P232", S), TypedWhole(233, "P233"), TypedWhole(234, "P234"), TypedWhole(235, "P235"),
    TypedWhole(236, "P236"), TypedWhole(237, "P237"), TypedWhole(238, "P238"), TypedWhole(239, "P239"), TypedWhole(240, "P240"),
    TypedWhole(241, "P241"), TypedWhole(242, "P242"), TypedWhole(243, "P243"), TypedWhole(244, "P244"),
    TypedWhole(245, "P245", S), TypedWhole(246, "P246", S), TypedWhole(247, "P247", S),
    TypedWhole(248, "P248", S), TypedWhole(249, "P249", S), TypedWhole(250, "P250", S),
    TypedWhole(251, "P251", S), TypedWhole(252, "P252", S), TypedWhole(253, "P253", S),
    TypedWhole(254, "P254", S), TypedWhole(255, "P255", S), TypedWhole(256, "P256", S),
    TypedWhole(257, "P257"), TypedWhole(258, "P258"), TypedWhole(259, "P259"), TypedWhole(260, "P260"), TypedWhole(261, "P261"),
    TypedWhole(262, "P262"), TypedWhole(263, "P263"), TypedWhole(264, "P264"), TypedWhole(265, "P265"), TypedWhole(266, "P266"),
    TypedWhole(267, "P267"), TypedWhole(268, "P268"), TypedWhole(269, "P269", S), TypedWhole(270, "P270", S),
    TypedWhole(271, "P271", S), TypedWhole(272, "P272", S), TypedWhole(273, "P273", S),
    TypedWhole(274, "P274", S), TypedWhole(275, "P275", S), TypedWhole(276, "P276", S),
    TypedWhole(277, "P277", S), TypedWhole(278, "P278", S), TypedWhole(279, "P279", S),
    TypedWhole(280, "P280", S), TypedWhole(281, "P281"), TypedWhole(282, "P282"), TypedWhole(283, "P283"),
    TypedWhole(284, "P284"), TypedWhole(285, "P285"), TypedWhole(286, "P286"), TypedWhole(287, "P287"), TypedWhole(288, "P288"),
    TypedWhole(289, "P289"), TypedWhole(290, "P290"), TypedWhole(291, "P291"), TypedWhole(292, "P292"),
    TypedWhole(293, "P293", S), TypedWhole(294, "P294", S), TypedWhole(295, "P295", S),
    TypedWhole(296, "P296", S), TypedWhole(297, "P297", S), TypedWhole(298, "P298", S),
    TypedWhole(299, "P299", S), TypedWhole(300, "P300", S), TypedWhole(301, "P301", S),
    TypedWhole(302, "P302", S), TypedWhole(303, "P303", S), TypedWhole(304, "P304", S),
    // O. 1% for an organisation of public benefit
    Typed(307, "KwotaOPP"),
    // R. attachment counts, statements, certificates, reports
    Derived(311, D::Custom, W), Derived(312, D::Custom, W), Derived(313, D::Custom, W), Derived(314, D::Custom, W),
    Derived(315, D::Custom, W), Derived(316, D::Custom, W), Derived(317, D::Custom, W), Derived(318, D::Custom, W),
    Derived(319, D::Custom, W), CountBox(320, "P320", StalePit36::kLiczbaDo - 1),
    CountBox(321, "P321", StalePit36::kLiczbaDo - 1), CountBox(322, "P322", StalePit36::kLiczbaDo - 1),
    // The boxes that are not amounts: art. 29 ust. 4, section C (the spouse's squares as boxes
    // of their own), the sources of the losses, supplementary information, the consent, PIT/D.
    SquareBox(7, "P7"), SquareBox(8, "P8", 1, SquareRule::Free, S),
    SquareBox(39, "P39"), SquareBox(40, "P40"), SquareBox(41, "P41"), SquareBox(42, "P42"),
    SquareBox(StalePit36::kKwadratyMalzonka, "P39a", 1, SquareRule::Free, S),
    SquareBox(StalePit36::kKwadratyMalzonka + 1, "P40a", 1, SquareRule::Free, S),
    SquareBox(StalePit36::kKwadratyMalzonka + 2, "P41a", 1, SquareRule::Free, S),
    SquareBox(StalePit36::kKwadratyMalzonka + 3, "P42a", 1, SquareRule::Free, S),
    TextBox(StalePit36::kStraty, "Straty"), MemoBox(308, "P308"), TextBox(309, "P309"), SquareBox(310, "P310"),
    SquareBox(323, "P323", 2, SquareRule::AtMostOne), SquareBox(324, "P324", 3, SquareRule::AtMostOne),
    MemoBox(325, "P325"),
};

// Fields in declaration order: the form's table; the purpose columns; the 1% boxes (name, KRS
// number, amount); the checks (office 9, purpose 10, trimmed comparison, spouse plausibility,
// duplicate NIP reported on boxes 1 and 2). Last come purpose box 10, filing-method box 6 and
// proxy box 328.
const TDeklaracjaDef kDef{
    &TDM::Pit36,
    {"P10_1", "P10_2"},
    {305, 306, 307},
    TIdVerifyRules{9, 10, true, true, {1, 2}},
    10, 6, 328,
};

// Typed boxes that show typed part + foreign part: side, foreign row, revenue box, costs box.
struct TForeignRow {
    // side indexes the per-spouse arrays; row indexes fIncome_ and fCosts_, whose business row
    // loadBusinessRow takes instead.
    int side, row, revenue, costs;
};
// Only the revenue and costs boxes listed here receive a foreign part in Calculate; ForeignPart
// returns 0 for every other box.
constexpr TForeignRow kForeignRows[] = {
    {stPodatnik, 0, 45, 46},  {stPodatnik, 2, 64, 65},  {stPodatnik, 3, 69, 70},  {stPodatnik, 4, 74, 75},
    {stPodatnik, 5, 79, 80},  {stMalzonek, 0, 88, 89},  {stMalzonek, 2, 107, 108}, {stMalzonek, 3, 112, 113},
    {stMalzonek, 4, 117, 118}, {stMalzonek, 5, 122, 123},
};

// Business row per side: revenue, costs, income, loss, advance of those using the exemption.
constexpr int kBusiness[2][5] = {{53, 54, 55, 56, 58}, {96, 97, 98, 99, 101}};

// Rows whose in-use test is "revenue, costs or advance filled", per side.
constexpr int kPlainRows[2][6][3] = {
    {{45, 46, 49}, {59, 60, 63}, {64, 65, 68}, {69, 70, 73}, {74, 75, 78}, {79, 80, 83}},
    {{88, 89, 92}, {102, 103, 106}, {107, 108, 111}, {112, 113, 116}, {117, 118, 121}, {122, 123, 126}},
};

// A voivodeship typed into an address without a country makes the country Poland.
class TIdPit36 : public TIdentyfikacja {
public:
    using TIdentyfikacja::TIdentyfikacja;
    // Ignores boxes that are not a voivodeship field. The country is filled before the validity
    // check, so an address completed this way is checked as Polish in the same call.
    void SetWojew(int box, const QString& wojew) override
    {
        int s = 0, id = 0;
        if (!find(box, &s, &id) || id != idWojew) return;
        field(s, idWojew) = wojew;
        if (os_[s][idKraj].isEmpty() && IsVoivodeshipName(wojew)) SetKraj(TIdentyfikacja::box(s, idKraj), QStringLiteral("Polska"));
        TFieldNote& n = note(s, idWojew);
        ClearFieldNote(n);
        if (IsPoland(os_[s][idKraj]) && !IsValidWojew(wojew))
            SetFieldNote(n, ncRed, QStringLiteral("Nieprawidłowa nazwa województwa"));
    }
};

TIdOptions idOptions()
{
    // Turns on the spouse's side of the identification.
    TIdOptions o;
    o.hasSpouse = true;
    return o;
}

// Counts live in amount boxes as whole złoty: three attachments give 3 zł in their box.
Amount count(int n) { return Amount::zloty(n); }
bool flag(const TTable* t, const char* column) { return t->asBool(QLatin1String(column)); }

}  // namespace

TPit36::TPit36()
    : TDeklaracja(kBoxes, fkPit36, kDef, std::make_unique<TIdPit36>(IdLayouts::Pit37(), idOptions()))
{
    // Runs in TPit36's own constructor body, so TPit36's override resets its members as well as
    // the base state.
    Clear();
}

void TPit36::Clear()
{
    TDeklaracja::Clear();
    // The attachment flags, counts, foreign parts, tax paid abroad and lost deductions are cleared
    // for both sides.
    pitB_[0] = pitB_[1] = 0;
    pitD_ = pit2K_ = false;
    for (int s = 0; s < 2; ++s) {
        pitM_[s] = pitZ_[s] = sser_[s] = nip1_[s] = nip3_[s] = false;
        pitZG_[s] = 0;
        fIncome_[s].fill(Amount());
        fCosts_[s].fill(Amount());
        paidAbroad_[s] = Amount();
        utrata_[s][0] = utrata_[s][1] = Amount();
    }
    pitO_ = 0;
}

void TPit36::SetSposob(int code)
{
    // Only codes 0 to 3 are taken; an out-of-range or unchanged code is ignored. A change
    // recalculates, because halving, the spouse's rows and the health split all follow the method.
    if (code < 0 || code > 3 || code == sposob_) return;
    sposob_ = code;
    Calculate();
}

// Besides the base test that box 307 is not blank, this also counts a positive amount in that box.
bool TPit36::HasOpp() const { return TDeklaracja::HasOpp() || GetPole(307).isPositive(); }

bool TPit36::CarriesForeignIncome(int box) const
{
    // A foreign-row box carries a foreign part only when its side has PIT/ZG, and the spouse's
    // also needs joint filing. Boxes outside kForeignRows never do.
    for (const TForeignRow& r : kForeignRows)
        if (box == r.revenue || box == r.costs) return HasPitZG(r.side) && (r.side == stPodatnik || IsJoint());
    return false;
}

bool TPit36::IsForeignIncomeBox(int box)
{
    // Static, so it tells only whether the box is one of the foreign rows, whatever the return's
    // state.
    for (const TForeignRow& r : kForeignRows)
        if (box == r.revenue || box == r.costs) return true;
    return false;
}

Amount TPit36::ForeignPart(int box) const
{
    // Gives the PIT/ZG share of a box's total, and 0 where CarriesForeignIncome is false, so a
    // caller can separate it from the typed part.
    if (!CarriesForeignIncome(box)) return Amount();
    for (const TForeignRow& r : kForeignRows) {
        if (box == r.revenue) return fIncome_[r.side][r.row];
        if (box == r.costs) return fCosts_[r.side][r.row];
    }
    return Amount();
}

void TPit36::setUtrata(int box, int part, Amount a)
{
    // Box 155 is the taxpayer's and 156 the spouse's. In lostDeductions, part 0 (u.Gosp) goes
    // against the business loss and part 1 (u.Rol) against the loss of row 59/60. Negative or
    // unchanged amounts are ignored; a change recalculates.
    if (box != 155 && box != 156) return;
    Amount& u = utrata_[box == 156 ? 1 : 0][part];
    if (a.isNegative() || a == u) return;
    u = a;
    Calculate();
}

void TPit36::SetRok(int box, int year)
{
    // Year 0 clears the box; any other year must be later than kRokOd, and any other box is
    // ignored.
    if ((box != 43 && box != 44) || (year != 0 && year <= StalePit36::kRokOd)) return;
    SetCount(box, year);
}

void TPit36::SetKwadrat(int box, int side, bool flag)
{
    // Side 0 writes the taxpayer's square box 39..42 itself, and side 1 writes the spouse's own
    // box found by SpouseSquare; other boxes or sides are ignored.
    if (box >= 39 && box <= 42 && (side == 0 || side == 1)) SetSquare(side == 0 ? box : SpouseSquare(box), 0, flag);
}

bool TPit36::GetKwadrat(int box, int side) const
{
    if (box < 39 || box > 42 || (side != 0 && side != 1)) return false;
    return Square(side == 0 ? box : SpouseSquare(box));
}

QString TPit36::BoxText(int box) const
{
    // Box 319 prints two counts with 14 spaces between them: nip1_ of both sides, then nip3_.
    // Example: one nip1_ and no nip3_ give "1" followed by 14 spaces; none of either gives an
    // empty text.
    if (box != 319) return TDeklaracja::BoxText(box);
    const int nip1 = int(nip1_[0]) + int(nip1_[1]);
    const int nip3 = int(nip3_[0]) + int(nip3_[1]);
    if (nip1 == 0 && nip3 == 0) return {};
    const QString blanks(14, u' ');
    return (nip1 > 0 ? QString::number(nip1) : QString()) + blanks + (nip3 > 0 ? QString::number(nip3) : QString());
}

bool TPit36::AcceptField(int box, Amount& value)
{
    // Boxes 147, 150 and 182 refuse typing unless MayTypePitDBoxes allows it. The 1% amount is cut
    // down to whole ten groszy before it is kept.
    switch (box) {
    case 147:
    case 150:
    case 182: return MayTypePitDBoxes();   // otherwise PIT/D gives them
    case 307: value = TruncToTenGrosz(value); return true;
    default: return true;
    }
}

bool TPit36::rowInUse(int side) const
{
    // A side's income part is in use when any plain row has revenue, costs or advance filled, or
    // row 50/52 (93/95) is filled, or the business row has nonzero revenue or costs or a typed
    // advance. Business revenue and costs are tested by value, since LoadAttachments sets them.
    for (const auto& row : kPlainRows[side])
        if (filled(row[0]) || filled(row[1]) || filled(row[2])) return true;
    const int* b = kBusiness[side];
    if (side == stPodatnik ? (filled(50) || filled(52)) : (filled(93) || filled(95))) return true;
    return !GetPole(b[0]).isZero() || !GetPole(b[1]).isZero() || filled(side == stPodatnik ? 57 : 100);
}

bool TPit36::DrukCustom(int box) const
{
    // Settles printing for the boxes whose rule is D::Custom: totals print when their side is in
    // use, attachment-fed rows when the attachment is present, and carry-over boxes when their
    // source prints.
    switch (box) {
    case 51: return GetDruk(50);
    case 94: return GetDruk(93);
    case 53:
    case 54: return !GetPole(53).isZero() || !GetPole(54).isZero() || filled(57);
    case 96:
    case 97: return !GetPole(96).isZero() || !GetPole(97).isZero() || filled(100);
    // Box 58 prints when the taxpayer's square 41 is set, even at 0; box 101 follows the spouse's
    // square the same way.
    case 58: return Square(41) || !GetPole(58).isZero();
    case 101: return Square(SpouseSquare(41)) || !GetPole(101).isZero();
    case 84:
    case 85:
    case 86:
    case 87: return rowInUse(stPodatnik);
    case 127:
    case 128:
    case 129:
    case 130: return rowInUse(stMalzonek);
    case 131:
    case 133: return pitM_[0];
    case 132:
    case 134: return pitM_[1];
    case 151:
    case 152: return GetDruk(150);
    case 183:
    case 184: return GetDruk(182);
    // A leftover loss prints when it is nonzero, or when its reduction box prints, which then
    // shows a 0 left.
    case 163: return !GetPole(163).isZero() || GetDruk(159);
    case 164: return !GetPole(164).isZero() || GetDruk(160);
    case 165: return !GetPole(165).isZero() || GetDruk(161);
    case 166: return !GetPole(166).isZero() || GetDruk(162);
    case 203:
    case 205: return GetPole(box).isPositive() || GetDruk(197) || GetDruk(199) || GetDruk(201);
    case 204:
    case 206: return GetPole(box).isPositive() || GetDruk(198) || GetDruk(200) || GetDruk(202);
    // Each count box prints when the count behind it is above 0.
    case 311: return pitB_[0] + pitB_[1] > 0;
    case 312: return pitD_;
    case 313: return pit2K_;
    case 314: return pitM_[0] || pitM_[1];
    case 315: return pitO_ > 0;
    case 316: return pitZG_[0] + pitZG_[1] > 0;
    case 317: return pitZ_[0] || pitZ_[1];
    case 318: return sser_[0] || sser_[1];
    case 319: return nip1_[0] || nip1_[1] || nip3_[0] || nip3_[1];
    default: break;
    }
    // With PIT/ZG the foreign part may fill a row the user left blank, so the total's value
    // decides; without it, only a typed value prints.
    for (const TForeignRow& r : kForeignRows)
        if (box == r.revenue || box == r.costs) return pitZG_[r.side] > 0 ? !GetPole(box).isZero() : filled(box);
    return false;
}

// Boxes 147, 150 and 182 are loaded and saved only while they may be typed, because PIT/D fills
// them otherwise; every other box is always loaded and saved.
bool TPit36::LoadsBox(int box) const { return (box != 147 && box != 150 && box != 182) || MayTypePitDBoxes(); }
bool TPit36::SavesBox(int box) const { return LoadsBox(box); }

void TPit36::LoadCounts(const TTable* t)
{
    // Runs after the filing method is known, so the spouse's flags and counts read as off unless
    // joint. Boxes 311 to 319 receive the counts as amounts, e.g. PIT/B counts 2 and 1 give 3 in
    // box 311.
    const bool joint = IsJoint();
    pitB_[0] = t->asInt(QStringLiteral("PitBPod"));
    pitB_[1] = t->asInt(QStringLiteral("PitBMal"));
    pitD_ = flag(t, "PitDPod");
    pit2K_ = flag(t, "Pit2K");
    pitM_[0] = flag(t, "PitMPod");
    pitM_[1] = joint && flag(t, "PitMMal");
    pitZ_[0] = flag(t, "PitZPod");
    pitZ_[1] = joint && flag(t, "PitZMal");
    sser_[0] = flag(t, "SSERPod");
    sser_[1] = joint && flag(t, "SSERMal");
    pitO_ = t->asInt(QStringLiteral("PitO"));
    pitZG_[0] = t->asInt(QStringLiteral("PitZGPod"));
    pitZG_[1] = joint ? t->asInt(QStringLiteral("PitZGMal")) : 0;
    nip1_[0] = flag(t, "Nip1Pod");
    nip1_[1] = joint && flag(t, "Nip1Mal");
    nip3_[0] = flag(t, "Nip3Pod");
    nip3_[1] = joint && flag(t, "Nip3Mal");
    set(311, count(pitB_[0] + pitB_[1]));
    set(312, count(pitD_ ? 1 : 0));
    set(313, count(pit2K_ ? 1 : 0));
    set(314, count(int(pitM_[0]) + int(pitM_[1])));
    set(315, count(pitO_));
    set(316, count(pitZG_[0] + pitZG_[1]));
    set(317, count(int(pitZ_[0]) + int(pitZ_[1])));
    set(318, count(int(sser_[0]) + int(sser_[1])));
    set(319, count(int(nip1_[0]) + int(nip1_[1]) + int(nip3_[0]) + int(nip3_[1])));
}

void TPit36::loadBusinessRow(int side)
{
    // All five boxes are zeroed first. With PIT/Z, the attachment's row gives revenue, costs,
    // income, loss and the advance, and with PIT/ZG the foreign part is added on top. Example:
    // foreign revenue 1000 and costs 400 add 1000 and 400, raise income by 600 and loss by 0.
    // Without PIT/Z only revenue and costs are set (foreign part plus the PIT/B sums), and
    // Calculate derives income and loss.
    const int* b = kBusiness[side];
    const int k = StalePit36::kWierszGospodarczy;
    const Amount fi = fIncome_[side][k], fc = fCosts_[side][k];
    for (int i = 0; i < 5; ++i) set(b[i], Amount());
    if (pitZ_[side]) {
        // Without part C either spouse falls back on part B.
        TPitZ::TWiersz z;
        if (TPitZ::ReadWiersz(PodatId, side, true, &z)) {
            set(b[0], z.Przychod);
            set(b[1], z.Koszty);
            set(b[2], z.Dochod);
            set(b[3], z.Strata);
            set(b[4], z.Zwolniony);
        }
        if (pitZG_[side] > 0) {
            set(b[0], GetPole(b[0]) + fi);
            set(b[1], GetPole(b[1]) + fc);
            set(b[2], GetPole(b[2]) + PositivePart(fi, fc));
            set(b[3], GetPole(b[3]) + PositivePart(fc, fi));
        }
    } else {
        set(b[0], fi);
        set(b[1], fc);
        if (pitB_[side] > 0) {
            set(b[0], fi + SumPitBIncome(PodatId, side, 0));
            set(b[1], fc + SumPitBCosts(PodatId, side, 0));
        }
    }
}

// The foreign parts must be summed before loadBusinessRow reads them, and LoadCounts has already
// set the flags every step here checks.
void TPit36::LoadAttachments()
{
    using namespace StalePit36;
    namespace Z = ZrodlaDeklaracji;
    // Foreign parts and the tax paid abroad.
    for (int s = 0; s < 2; ++s) {
        const int n = pitZG_[s];
        const int box = s == stPodatnik ? 168 : 169;
        set(box, Amount());
        paidAbroad_[s] = Amount();
        // A PIT/ZG count of 0 (for the spouse, also whenever not joint) leaves 168/169 and the
        // paid-abroad amount at 0, and the foreign parts as Clear set them.
        if (n <= 0) continue;
        for (int k = 0; k < kWierszeZagraniczne; ++k) {
            fIncome_[s][k] = DM()->SumForeignIncome(PodatId, s, n, kPolaZagranicy[k]);
            fCosts_[s][k] = DM()->SumForeignCosts(PodatId, s, n, kPolaZagranicy[k]);
        }
        set(box, Z::SumPitZGIncome27(PodatId, s, n));
        paidAbroad_[s] = Z::SumPitZGTax29(PodatId, s, n);
    }
    // Lost deductions.
    for (int s = 0; s < 2; ++s) {
        TUtrata u;
        // The spouse's lost deductions are read only under joint filing; otherwise an unloaded
        // TUtrata supplies them.
        if (s == stPodatnik || IsJoint()) u.Load(PodatId, s);
        utrata_[s][0] = u.Gosp;
        utrata_[s][1] = u.Rol;
    }
    loadBusinessRow(stPodatnik);
    loadBusinessRow(stMalzonek);
    // Minor children.
    for (int s = 0; s < 2; ++s) {
        // The parent's part of the children's income (box 30) and of the advance (box 31).
        TPitM m;
        // Results are loaded only when the side has PIT/M; boxes 131 to 134 take this TPitM's
        // values either way.
        if (pitM_[s]) m.LoadResults(PodatId, s);
        set(s == stPodatnik ? 131 : 132, m.GetPole(30));
        set(s == stPodatnik ? 133 : 134, m.GetPole(31));
    }
    // PIT/O (attachment 1): deductions from income and from tax; the spouse's only when joint.
    loadPitOSources(pitO_ > 0, {145, 146, 180, 181});
    // PIT/D loaded for PIT-36; Calculate takes its amounts for the filing method.
    loadPitD(pitD_, 36);
}

void TPit36::LoadRow(const TTable* t)
{
    TDeklaracja::LoadRow(t);
    // Years and counts stored out of range (by hand or by another program) are not taken.
    for (int box : {43, 44})
        if (const int year = Count(box); year != 0 && year <= StalePit36::kRokOd) SetCount(box, 0);
    set(307, TruncToTenGrosz(GetPole(307)));
}

Amount TPit36::foreignIncomeTotal(int side) const
{
    Amount f;
    // Only positive row incomes are summed; a foreign loss adds nothing. Example: rows 1000/400
    // and 200/500 give 600.
    for (int k = 0; k < StalePit36::kWierszeZagraniczne; ++k) f += PositivePart(fIncome_[side][k], fCosts_[side][k]);
    return f;
}

void TPit36::lostDeductions(int side)
{
    // Each part goes first against the loss of its kind; what is left raises the base.
    const bool tp = side == stPodatnik;
    const int raise = tp ? 157 : 158, gLoss = tp ? 56 : 99, rLoss = tp ? 62 : 105;
    const int gRed = tp ? 159 : 160, rRed = tp ? 161 : 162, gLeft = tp ? 163 : 164, rLeft = tp ? 165 : 166;
    const Amount g = utrata_[side][0], r = utrata_[side][1];
    // Example: part 0 of 1000 against a business loss of 600 sets reduction 159 to 600, leftover
    // 163 to 0, and adds 400 to 157. With no business loss, the whole 1000 goes to 157.
    if (g.isPositive()) {
        if (p(gLoss).isPositive()) {
            set(gRed, Min(g, p(gLoss)));
            set(gLeft, p(gLoss) - p(gRed));
            if (p(gRed) < g) set(raise, g - p(gRed));
        } else {
            set(raise, g);
        }
    }
    if (r.isPositive()) {
        if (p(rLoss).isPositive()) {
            set(rRed, Min(r, p(rLoss)));
            set(rLeft, p(rLoss) - p(rRed));
            // Part 1 accumulates onto the same raise box, so Calculate zeroes 157..166 before each
            // call.
            if (p(rRed) < r) set(raise, p(raise) + r - p(rRed));
        } else {
            set(raise, p(raise) + r);
        }
    }
}

void TPit36::Calculate()
{
    using namespace StalePit36;
    const int method = GetSposob();
    // Every method except 0 halves the base, including code 3, for which IsJoint is false.
    const bool halved = method != 0;   // joint filing and single parents
    // Notes are rebuilt on each run so stale warnings vanish; setOppNote at the end adds the
    // current one.
    clearBoxNotes();

    // Housing boxes: PIT/D's amounts, or what was typed where they may be typed (the filing
    // method may change while the return is open).
    const TPitDKwoty pitD = pitDKwoty();
    for (const auto& [box, fromPitD] : {std::pair{147, pitD.interest}, {150, pitD.expenses}, {182, pitD.tax}}) {
        if (pitD_) {
            set(box, fromPitD);
            if (pitDRead()) SetEmpty(box, fromPitD.isZero());   // PIT/D's amount shows, not a blank
        } else {
            set(box, MayTypePitDBoxes() ? src(box) : Amount());
        }
    }

    // Typed parts plus the foreign parts (the spouse's count only under joint filing).
    for (const TForeignRow& r : kForeignRows) {
        set(r.revenue, src(r.revenue) + fIncome_[r.side][r.row]);
        set(r.costs, src(r.costs) + fCosts_[r.side][r.row]);
    }

    // Taxpayer's income and loss per row, totals (the exemption advance 58 is not added).
    set(47, PositivePart(p(45), p(46)));
    set(48, PositivePart(p(46), p(45)));
    set(51, p(50));
    // With PIT/Z, income and loss 55/56 come from the attachment in loadBusinessRow and are not
    // recomputed here; 98/99 follow the same rule for the spouse.
    if (!pitZ_[0]) {
        set(55, PositivePart(p(53), p(54)));
        set(56, PositivePart(p(54), p(53)));
    }
    set(61, PositivePart(p(59), p(60)));
    set(62, PositivePart(p(60), p(59)));
    set(66, PositivePart(p(64), p(65)));
    set(67, PositivePart(p(65), p(64)));
    set(71, PositivePart(p(69), p(70)));
    set(72, PositivePart(p(70), p(69)));
    set(76, PositivePart(p(74), p(75)));
    set(77, PositivePart(p(75), p(74)));
    set(81, PositivePart(p(79), p(80)));
    set(82, PositivePart(p(80), p(79)));
    set(84, p(45) + p(50) + p(53) + p(59) + p(64) + p(69) + p(74) + p(79));
    set(85, p(46) + p(54) + p(60) + p(65) + p(70) + p(75) + p(80));
    set(86, p(47) + p(51) + p(55) + p(61) + p(66) + p(71) + p(76) + p(81));
    set(87, p(49) + p(52) + p(57) + p(63) + p(68) + p(73) + p(78) + p(83));

    // Spouse's rows and totals (all 0 unless filing jointly).
    set(90, PositivePart(p(88), p(89)));
    set(91, PositivePart(p(89), p(88)));
    set(94, p(93));
    if (!pitZ_[1]) {
        set(98, PositivePart(p(96), p(97)));
        set(99, PositivePart(p(97), p(96)));
    }
    set(104, PositivePart(p(102), p(103)));
    set(105, PositivePart(p(103), p(102)));
    set(109, PositivePart(p(107), p(108)));
    set(110, PositivePart(p(108), p(107)));
    set(114, PositivePart(p(112), p(113)));
    set(115, PositivePart(p(113), p(112)));
    set(119, PositivePart(p(117), p(118)));
    set(120, PositivePart(p(118), p(117)));
    set(124, PositivePart(p(122), p(123)));
    set(125, PositivePart(p(123), p(122)));
    set(127, p(88) + p(93) + p(96) + p(102) + p(107) + p(112) + p(117) + p(122));
    set(128, p(89) + p(97) + p(103) + p(108) + p(113) + p(118) + p(123));
    set(129, p(90) + p(94) + p(98) + p(104) + p(109) + p(114) + p(119) + p(124));
    set(130, p(92) + p(95) + p(100) + p(106) + p(111) + p(116) + p(121) + p(126));

    // Social insurance within the income left after exempt income and losses.
    set(139, Min(src(139), Floor0(p(86) + p(131) - p(135) - p(137))));
    set(140, Min(src(140), Floor0(p(129) + p(132) - p(136) - p(138))));
    set(143, Floor0(p(86) + p(131) - p(135) - p(137) - p(139)));
    set(144, Floor0(p(129) + p(132) - p(136) - p(138) - p(140)));

    // Deductions from income: PIT/O within the income, housing expenses within what is left.
    set(145, Min(src(145), p(143)));
    set(146, Min(src(146), p(144)));
    // d is the income left after insurance and the earlier deductions. Housing expenses 150 are
    // used up to d in 151, and the rest goes to 152. Example: d 2000, expenses 3000 give 151 =
    // 2000 and 152 = 1000; a negative d makes 151 0 and 152 all 3000.
    const Amount d = p(143) + p(144) - p(145) - p(146) - p(147) - p(148) - p(149);
    set(151, Floor0(d >= p(150) ? p(150) : d));
    set(152, PositivePart(p(150), p(151)));

    // Lost deductions.
    set(155, utrata_[0][0] + utrata_[0][1]);
    set(156, utrata_[1][0] + utrata_[1][1]);
    // Zeroed first because lostDeductions adds into 157/158 and sets the other boxes only for
    // positive parts; the spouse's boxes stay 0 unless joint.
    for (int b = 157; b <= 166; ++b) set(b, Amount());
    lostDeductions(stPodatnik);
    if (IsJoint()) lostDeductions(stMalzonek);

    // Income to be taxed, base and tax by the scale. Deductions beyond the income take the
    // income to 0, never the lost deductions that are added back.
    set(167, Floor0(p(143) + p(144) - p(145) - p(146) - p(147) - p(148) - p(149) - p(151) - p(153) - p(154)) +
                 p(157) + p(158));
    set(170, RoundAmount(0, halved ? p(167).dividedBy(kDzielnikWspolny) : p(167)));
    // Tax on the halved base is multiplied back by kDzielnikWspolny, the same divisor that halved
    // it.
    Amount tax = ScaleTax(p(170));
    if (halved) tax = tax * kDzielnikWspolny;
    // Foreign income exempt with progression sets the rate for the base; a foreign loss
    // neither starts the rate nor lowers it.
    const Amount f168 = Floor0(p(168)), f169 = Floor0(p(169));
    // The rate comes from the scale tax on the base plus positive foreign income, with the
    // spouse's included only when halved. It is applied to base 170 alone, so foreign income
    // raises the rate without being taxed. The rate is kept in percent to two decimals: tax 12000
    // on 60000 gives 20.00.
    if (f168.isPositive() || f169.isPositive()) {
        const Amount e = halved ? RoundAmount(2, (p(167) + f168 + f169).dividedBy(kDzielnikWspolny)) : p(167) + f168;
        if (e.isPositive()) {
            const Amount t = RoundAmount(2, ScaleTax(e));
            const Amount rate = RoundAmount(2, (t * 100) / e);
            tax = (p(170) * rate * (halved ? kDzielnikWspolny : 1)).dividedBy(100);
        }
    }
    set(171, RoundAmount(2, tax));

    // Tax paid abroad, within the share of the tax that falls on the foreign income.
    const Amount income = p(86) + p(129) + p(131) + p(132);
    // income is both spouses' income totals plus the minors' parts. The spouse's credit is skipped
    // unless joint, and a side without PIT/ZG gets 0.
    for (int s = 0; s < 2; ++s) {
        const int box = s == stPodatnik ? 173 : 174;
        set(box, Amount());
        if (pitZG_[s] <= 0 || (s == stMalzonek && !IsJoint())) continue;
        set(box, CreditAbroad(paidAbroad_[s], p(171), foreignIncomeTotal(s), income));
    }
    set(175, Floor0(p(171) + p(172) - p(173) - p(174)));

    // Health insurance, within the tax.
    const THealthSplit health = SplitHealthDeduction(method, p(175), src(176), src(177));
    set(176, health.first);
    set(177, health.second);

    // Deductions from tax (PIT/O part C) within the tax left.
    limitPairToTax(180, 181, Floor0(p(175) - p(176) - p(177)));

    // Housing reliefs within the tax left, the rest in later years.
    const Amount e = p(175) - p(176) - p(177) - p(180) - p(181);
    set(183, Floor0(e >= p(182) ? p(182) : e));
    set(184, PositivePart(p(182), p(183)));
    set(185, Floor0(p(175) - p(176) - p(177) - p(180) - p(181) - p(183)));

    // Tax due, advances, the balance.
    set(188, RoundAmount(0, p(185) + p(186) + p(187)));
    set(189, p(87) + p(130) + p(133) + p(134));
    set(190, PositivePart(p(188), p(189)));
    set(191, PositivePart(p(189), p(188)));

    // Flat-rate taxes settled in the return.
    set(199, Min(src(199), p(197)));
    set(200, Min(src(200), p(198)));
    set(203, Floor0(RoundAmount(0, p(197) - p(199) - p(201))));
    set(204, Floor0(RoundAmount(0, p(198) - p(200) - p(202))));
    set(205, Floor0(RoundAmount(0, p(199) + p(201) - p(197))));
    set(206, Floor0(RoundAmount(0, p(200) + p(202) - p(198))));
    // The amounts to pay (tax due 188, flat-rate taxes 193..196 and balances 203/204) are set
    // against 192 and the overpayments 205/206. 207 or 208 takes the difference, and the other is
    // 0.
    const Amount due = p(188) + p(193) + p(194) + p(195) + p(196) + p(203) + p(204);
    const Amount credit = p(192) + p(205) + p(206);
    set(207, PositivePart(due, credit));
    set(208, PositivePart(credit, due));

    // The 1% limit is measured against the tax due in 188, the same amount Verify uses.
    setOppNote(p(188));
}

void TPit36::Verify() const
{
    // Errors from earlier runs are cleared first.
    DM()->ClearErrors();
    // The spouse's NIP is checked under either joint code, and the spouse's other data only under
    // method 1.
    VerifyIdentification(IsJoint(), GetSposob() == 1);
    VerifyOpp(p(188));
    const bool pitDBoxes = !p(147).isZero() || !p(150).isZero() || !p(182).isZero();
    // Housing amounts present without PIT/D require a choice in squares 323 and 324 and the text
    // of box 325.
    if (pitDBoxes && !pitD_) {
        const QString t = QStringLiteral("Należy zaznaczyć właściwy kwadrat");
        if (!Square(323, 1) && !Square(323, 2)) AddError(323, t);
        if (!Square(324, 1) && !Square(324, 2) && !Square(324, 3)) AddError(324, t);
        if (BoxText(325).trimmed().isEmpty())
            AddError(325, QStringLiteral("Należy podać NIP, nazwisko i imię małżonka oraz urząd, do którego został "
                                         "złożony PIT/D"));
    }
}
