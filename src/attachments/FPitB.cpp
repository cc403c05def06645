/*
 * Implements the PIT/B model: amount boxes from kBoxes, plus a map of text boxes that name each
 * own activity and partnership. AcceptField keeps each partnership's person's parts (26, 28, 37,
 * 39, 48, 50) following the share and the partnership amounts, unless a part was typed by hand.
 * Calculate derives the incomes and this attachment's revenue and costs. On the person's last
 * attachment it also derives the part D totals, adding the other attachments read through a
 * scratch model by sumPitB. The has-data predicates of B.1, B.2 and C.1..C.3 drive both DrukCustom
 * and Verify.
 */
#include "attachments/FPitB.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "register/NumWeryf.h"

namespace {

using D = TDruk;
// Every amount box here is marked Custom, so the decision to print each one goes to DrukCustom.
constexpr TDruk C = TDruk::Custom;

constexpr TBoxDef kBoxes[] = {
    // B.1, B.2: revenue, costs, income (a loss is negative)
    Typed(11, "P11", C), Typed(12, "P12", C), Derived(13, C),
    Typed(17, "P17", C), Typed(18, "P18", C), Derived(19, C),
    // C.1: share; partnership revenue, person's part; partnership costs, person's part; incomes
    Typed(21, "P21", C), Typed(25, "P25", C), Typed(26, "P26", C), Typed(27, "P27", C), Typed(28, "P28", C),
    Derived(29, C), Derived(30, C),
    // C.2
    Typed(32, "P32", C), Typed(36, "P36", C), Typed(37, "P37", C), Typed(38, "P38", C), Typed(39, "P39", C),
    Derived(40, C), Derived(41, C),
    // C.3
    Typed(43, "P43", C), Typed(47, "P47", C), Typed(48, "P48", C), Typed(49, "P49", C), Typed(50, "P50", C),
    Derived(51, C), Derived(52, C),
    // D: totals of all the person's attachments, on the last one
    Derived(53, C), Derived(54, C), Derived(55, C), Derived(56, C),
};

// Every box in the two lists below is also a text box, so SetTekst reaches them. The index lists
// are short, and contains scans them linearly.
constexpr int kTextBoxes[] = {8, 9, 10, 14, 15, 16, 20, 22, 23, 24, 31, 33, 34, 35, 42, 44, 45, 46};
constexpr int kNipBoxes[] = {22, 33, 44};
constexpr int kRegonBoxes[] = {9, 15, 23, 34, 45};

// The first box of each partnership: name; share = +1, NIP +2, REGON +3, place +4,
// revenue +5, part +6, costs +7, part +8, incomes +9, +10.
constexpr int kSpolka[] = {20, 31, 42};
// The first text box of each own activity: kind, REGON +1, place +2, revenue +3, costs +4.
constexpr int kDzialalnosc[] = {8, 14};

const TZalacznikDef kDef{&TDM::PitB, true};

// The red channel sits in the low byte: 37·65536 + 148·256 + 255 = 2462975.
constexpr int kOrange = 37 << 16 | 148 << 8 | 255;   // stored colour value of RGB 255, 148, 37

template <std::size_t N>
bool contains(const int (&list)[N], int box)
{
    for (int b : list)
        if (b == box) return true;
    return false;
}

// The sums over the person's attachments 1..count, one scratch model at a time (their
// stored rows only: the register and its current row are left alone).
Amount sumPitB(int podatId, int person, int skip, bool costs)
{
    TTable* pod = DM()->Podatnik;
    pod->ensureOpen();
    // The count comes from the register column PitBMal for the spouse and PitBPod otherwise.
    const int count = pod->lookup({QStringLiteral("PodatId")}, {podatId},
                                  person == stMalzonek ? QStringLiteral("PitBMal") : QStringLiteral("PitBPod"))
                          .toInt();
    Amount sum;
    // The scratch model has part D off. Its own Calculate therefore never calls back into sumPitB,
    // which would otherwise recurse through every attachment.
    TPitB scratch(false);
    for (int nr = 1; nr <= count; ++nr) {
        // The skipped attachment is the caller's own. Calculate adds its live amounts instead of
        // its stored ones.
        if (nr == skip) continue;
        scratch.LoadResults(podatId, person, nr);
        sum += costs ? scratch.Koszty() : scratch.Przychod();
    }
    return sum;
}

}  // namespace

Amount SumPitBIncome(int podatId, int person, int skip) { return sumPitB(podatId, person, skip, false); }
Amount SumPitBCosts(int podatId, int person, int skip) { return sumPitB(podatId, person, skip, true); }

TPitB::TPitB(bool czescD) : TZalacznik(kBoxes, fkPitB, kDef, OsobaLayout(1, 4, 5, 6, 7)), czescD_(czescD)
{
    Clear();
}

void TPitB::Clear()
{
    TZalacznik::Clear();
    liczbaPod_ = liczbaMal_ = 0;
    pit36L_ = false;
    teksty_.clear();
    przychod_ = koszty_ = Amount();
}

QString TPitB::Caption() const
{
    // For example, attachment 2 gives "PIT/B [2]" followed by CaptionName().
    return QStringLiteral("PIT/B [") + QString::number(NrZal) + u']' + CaptionName();
}

void TPitB::warnUndefined(const char* op, int box) const
{
    // Only the SetField name is renamed, so its warnings name this form. Other operation names
    // pass through unchanged.
    TFormularz::warnUndefined(qstrcmp(op, "SetField") == 0 ? "PIT/B SetField" : op, box);
}

bool TPitB::IsTextBox(int box) { return contains(kTextBoxes, box); }

void TPitB::SetTekst(int box, const QString& text)
{
    // Boxes outside kTextBoxes are ignored silently.
    if (!IsTextBox(box)) return;
    teksty_[box] = text;
    if (contains(kNipBoxes, box)) {
        TFieldNote& n = boxNote(box);
        // The note is cleared before each check. Correcting a NIP or REGON therefore removes its
        // red note, and other text boxes never get one.
        ClearFieldNote(n);
        if (!IsValidNip(text)) SetFieldNote(n, ncRed, QStringLiteral("Nieprawidłowy NIP"));
    } else if (contains(kRegonBoxes, box)) {
        TFieldNote& n = boxNote(box);
        ClearFieldNote(n);
        if (!IsValidRegon(text)) SetFieldNote(n, ncRed, QStringLiteral("Nieprawidłowy REGON"));
    }
}

QString TPitB::Tekst(int box) const
{
    // Uses find rather than operator[], so a read of an unset box returns an empty string without
    // adding an entry to the map.
    const auto it = teksty_.find(box);
    return it == teksty_.end() ? QString() : it->second;
}

bool TPitB::KnowsBox(int box) const { return box == 3 || IsTextBox(box) || TZalacznik::KnowsBox(box); }

BoxType TPitB::TypeOf(int box) const
{
    // Box 3 is the person's number of attachments, answered through Count as LiczbaZal().
    if (box == 3) return BoxType::Count;
    // Partnership names and the first partnership's place take several lines.
    if (box == 20 || box == 24 || box == 31 || box == 42) return BoxType::Memo;
    return IsTextBox(box) ? BoxType::Text : TZalacznik::TypeOf(box);
}

QString TPitB::BoxText(int box) const { return IsTextBox(box) ? Tekst(box) : TZalacznik::BoxText(box); }

void TPitB::SetBoxText(int box, const QString& text)
{
    if (IsTextBox(box)) SetTekst(box, text);
    else TZalacznik::SetBoxText(box, text);
}

int TPitB::Count(int box) const { return box == 3 ? LiczbaZal() : TZalacznik::Count(box); }

bool TPitB::textFilled(int box) const
{
    // NIP and REGON boxes are judged by IsBlankNumber. Any other text counts as filled once
    // anything other than whitespace remains.
    if (contains(kNipBoxes, box) || contains(kRegonBoxes, box)) return !IsBlankNumber(Tekst(box));
    return !Tekst(box).trimmed().isEmpty();
}

Amount TPitB::PartOf(Amount share, Amount amount)
{
    // share % of the amount in whole ten-thousandths squared, rounded half up to grosze, so
    // that no precision is lost before the one rounding.
    const __int128 n = __int128(share.raw()) * amount.raw();   // zloty x 10^8 x 100
    constexpr __int128 perGrosz = __int128(Amount::Scale) * Amount::Scale;
    // Half a grosz is added with the sign of the product, and the division truncates toward zero.
    // Halves therefore round away from zero: +0.5 grosz gives 1, and −0.5 gives −1.
    const __int128 half = n < 0 ? -perGrosz / 2 : perGrosz / 2;
    return Amount::grosze(qint64((n + half) / perGrosz));
}

void TPitB::recalcPart(int part, Amount share, Amount oldBase, Amount newShare, Amount newBase)
{
    // A part typed by hand (different from its share) stays as typed.
    if (GetPole(part) != PartOf(share, oldBase)) return;
    const Amount v = PartOf(newShare, newBase);
    set(part, v);
    // A zero result leaves the part's empty flag as it was, so a blank part is not marked as
    // typed.
    if (!v.isZero()) SetEmpty(part, false);
}

bool TPitB::AcceptField(int box, Amount& value)
{
    // Each call passes GetPole as the old amount and `value` as the new one. A share or a base
    // therefore moves its dependent part from the state before the change. A box matches at most
    // one partnership.
    for (int first : kSpolka) {
        const int share = first + 1, revenue = first + 5, costs = first + 7;
        const Amount s = GetPole(share);
        if (box == share) {
            // Shares are amounts in percent, so anything above 100 is refused.
            if (value > Amount::zloty(100)) return false;
            recalcPart(revenue + 1, s, GetPole(revenue), value, GetPole(revenue));
            recalcPart(costs + 1, s, GetPole(costs), value, GetPole(costs));
        } else if (box == revenue || box == costs) {
            recalcPart(box + 1, s, GetPole(box), s, value);
        }
    }
    return true;
}

void TPitB::LoadCounts(const TTable* pod)
{
    liczbaPod_ = pod->asInt(QStringLiteral("PitBPod"));
    liczbaMal_ = pod->asInt(QStringLiteral("PitBMal"));
    // Only the exact text "PIT-36L" in the register column Glowny counts.
    pit36L_ = pod->asString(QStringLiteral("Glowny")) == QLatin1String("PIT-36L");
}

void TPitB::LoadAmounts(const TTable* row)
{
    // Through SetField in box order, so that the shares' rules see each amount as typed.
    for (const TBoxDef& d : Boxes()) {
        // Box order matters when loading. Share 21 is set first, then revenue 25 fills part 26
        // from it, and then the stored 26 is set and overwrites that value. Null columns are
        // skipped, so those boxes keep their cleared value.
        if (d.kind != BoxKind::Typed) continue;
        if (const OptAmount a = row->amountOrNull(QLatin1String(d.column))) SetField(d.box, *a);
    }
    // A second pass is needed because the SetField calls above can mark derived parts as filled.
    // This pass restores every typed box's empty flag from its stored null.
    for (const TBoxDef& d : Boxes())
        if (d.kind == BoxKind::Typed) SetEmpty(d.box, row->isNull(QLatin1String(d.column)));
}

void TPitB::LoadRow(const TTable* row)
{
    // Columns are named P plus the box number, for example P22. Loading goes through SetTekst, so
    // NIP and REGON notes are rebuilt.
    for (int b : kTextBoxes) SetTekst(b, row->asString(QStringLiteral("P") + QString::number(b)));
}

void TPitB::SaveRow(TTable* row) const
{
    for (int b : kTextBoxes) row->setValue(QStringLiteral("P") + QString::number(b), Tekst(b));
}

void TPitB::Calculate()
{
    set(13, p(11) - p(12));
    set(19, p(17) - p(18));
    const QString differs = QStringLiteral("Kwota różna od wartości wynikającej z udziału");
    for (int first : kSpolka) {
        const int share = first + 1, revenue = first + 5, costs = first + 7;
        for (int base : {revenue, costs}) {
            TFieldNote& n = boxNote(base + 1);
            ClearFieldNote(n);
            // A part that differs from the share's result gets an orange note rather than an
            // error. All notes are cleared and rebuilt on each run.
            if (p(base + 1) != PartOf(p(share), p(base))) SetFieldNote(n, kOrange, differs);
        }
        set(first + 9, p(revenue) - p(costs));
        set(first + 10, p(revenue + 1) - p(costs + 1));
    }
    // The person's revenue and costs use the own activities plus the person's parts of the
    // partnerships, never the partnership totals.
    przychod_ = p(11) + p(17) + p(26) + p(37) + p(48);
    koszty_ = p(12) + p(18) + p(28) + p(39) + p(50);

    Amount revenue, costs;
    // Outside the last attachment of a full model, 53 to 56 are set to zero. For example, on
    // attachment 3 of 3, the totals are this model's amounts plus the stored amounts of
    // attachments 1 and 2.
    if (czescD_ && IsLast()) {
        revenue = przychod_;
        costs = koszty_;
        if (LiczbaZal() > 1) {
            revenue += SumPitBIncome(PodatId, Osoba, NrZal);
            costs += SumPitBCosts(PodatId, Osoba, NrZal);
        }
    }
    set(53, revenue);
    set(54, costs);
    set(55, PositivePart(revenue, costs));
    set(56, PositivePart(costs, revenue));
}

bool TPitB::DzialalnoscHasData(int n) const
{
    if (n < 1 || n > 2) return false;
    const int first = kDzialalnosc[n - 1], revenue = first + 3, costs = first + 4;
    // A typed zero counts as data through its empty flag, as does any text.
    return textFilled(first) || textFilled(first + 1) || textFilled(first + 2) || GetPole(revenue).isPositive() ||
           GetPole(costs).isPositive() || !GetEmpty(revenue) || !GetEmpty(costs);
}

bool TPitB::SpolkaHasData(int n) const
{
    // Incomes 29/30 and the like are derived and are not looked at. The share, the amounts and the
    // parts decide, along with the four texts.
    if (n < 1 || n > 3) return false;
    const int first = kSpolka[n - 1];
    if (textFilled(first) || textFilled(first + 4) || textFilled(first + 2) || textFilled(first + 3)) return true;
    for (int b : {first + 1, first + 5, first + 6, first + 7, first + 8})
        if (GetPole(b).isPositive() || !GetEmpty(b)) return true;
    return false;
}

bool TPitB::DrukCustom(int box) const
{
    if (box >= 11 && box <= 13) return DzialalnoscHasData(1);
    if (box >= 17 && box <= 19) return DzialalnoscHasData(2);
    // Shares print only when they are non-zero.
    if (box == 21 || box == 32 || box == 43) return !GetPole(box).isZero();
    // Each partnership's boxes from +5 to +10 print when it has data: 25..30, 36..41 and 47..52.
    for (int i = 0; i < 3; ++i)
        if (box >= kSpolka[i] + 5 && box <= kSpolka[i] + 10) return SpolkaHasData(i + 1);
    if (!czescD_ || !IsLast()) return false;
    // Part D prints only on the last attachment of a full model. There 53 and 54 always print,
    // while 55 and 56 print only when positive.
    if (box == 53 || box == 54) return true;
    return GetPole(box).isPositive();   // 55, 56
}

void TPitB::Verify() const
{
    DM()->ClearErrors();
    VerifyOsoba(pcNumberAndDate);
    for (int n = 1; n <= 2; ++n) {
        // Only an activity that has data is checked, for its kind, its REGON (missing and invalid
        // give different errors) and its place.
        if (!DzialalnoscHasData(n)) continue;
        const int first = kDzialalnosc[n - 1];
        if (!textFilled(first)) AddError(first, QStringLiteral("Rodzaj działalności nie podany"));
        if (!textFilled(first + 1)) AddError(first + 1, QStringLiteral("REGON nie podany"));
        else if (!IsValidRegon(Tekst(first + 1))) AddError(first + 1, QStringLiteral("Nieprawidłowy REGON"));
        if (!textFilled(first + 2))
            AddError(first + 2, QStringLiteral("Miejsce prowadzenia działalności nie podane"));
    }
    for (int n = 1; n <= 3; ++n)
        if (SpolkaHasData(n)) verifySpolka(n);
}

void TPitB::verifySpolka(int n) const
{
    const int first = kSpolka[n - 1];
    if (!textFilled(first)) AddError(first, QStringLiteral("Nazwa spółki nie podana"));
    // A share of zero is reported as missing, because a typed zero cannot be told apart from a
    // blank here.
    if (GetPole(first + 1).isZero())
        AddError(first + 1, QStringLiteral("Udział podatnika w przychodach spółki nie podany"));
    if (!textFilled(first + 2)) AddError(first + 2, QStringLiteral("NIP spółki nie podany"));
    else if (!IsValidNip(Tekst(first + 2))) AddError(first + 2, QStringLiteral("Nieprawidłowy NIP spółki"));
    if (!textFilled(first + 3)) AddError(first + 3, QStringLiteral("REGON spółki nie podany"));
    else if (!IsValidRegon(Tekst(first + 3))) AddError(first + 3, QStringLiteral("Nieprawidłowy REGON spółki"));
    if (!textFilled(first + 4))
        AddError(first + 4, QStringLiteral("Miejsce prowadzenia działalności spółki nie podane"));
}
