/*
 * Implements the PIT/D model. It covers B.1 loan interest (32..38), B.2 and B.3 housing expenses
 * (39..48), and C housing savings bank (49..57), each with a derived remainder and a split between
 * taxpayer and spouse. Identification is held in a TIdentyfikacja that is loaded from and saved to
 * the register. The amounts come from the PitD row keyed by PodatId. AcceptField caps 49 and fills
 * the other half of a split. Calculate derives 34, 42, 44, 51 and 53 and puts red notes on bad
 * splits, and Verify reports the same checks as errors. ReadTotals loads a separate model to give
 * the per-section totals.
 */
#include "attachments/FPitD.h"

#include "core/FDM.h"
#include "attachments/StalePitO.h"

namespace {

using D = TDruk;

constexpr TBoxDef kBoxes[] = {
    // B.1 interest on a housing loan
    Typed(32, "P32"), Typed(33, "P33"), Derived(34, D::Custom),
    Typed(35, "P35"), Typed(36, "P36"), Typed(37, "P37"), Typed(38, "P38"),
    // B.2, B.3 housing expenses (39: the kind of expense, several lines)
    MemoBox(39, "P39"), Typed(40, "P40"), Typed(41, "P41"), Derived(42, D::Custom), Typed(43, "P43"), Derived(44, D::Custom),
    Typed(45, "P45"), Typed(46, "P46"), Typed(47, "P47"), Typed(48, "P48"),
    // C. housing savings bank
    Typed(49, "P49"), Typed(50, "P50"), Derived(51, D::Custom), Typed(52, "P52"), Derived(53, D::Custom),
    Typed(54, "P54"), Typed(55, "P55"), Typed(56, "P56"), Typed(57, "P57"),
};

// Split pairs: first box of the pair and the box whose amount the pair divides.
constexpr std::pair<int, int> kPairs[] = {{35, 33}, {37, 34}, {45, 43}, {47, 44}, {54, 52}, {56, 53}};

void addError(int box, const QString& text) { DM()->AddError(TBlad{box, text}); }

Amount absAmount(Amount a) { return a.isNegative() ? -a : a; }

}  // namespace

TPitD::TPitD() : TFormularz(kBoxes, fkPitD)
{
    TIdOptions o;
    o.hasSpouse = true;
    o.addressCompletion = false;
    o.addressRulesOnlyInPoland = false;
    id_ = std::make_unique<TIdentyfikacja>(IdLayouts::PitD(), o);
    id_->setSpouseActive([this] { return SpouseDataPresent(); });
    Clear();
}

void TPitD::Clear() { TFormularz::Clear(); }

Amount TPitD::GetPole(int box) const
{
    // Box 39 holds text only: asking for its amount warns and gives a zero amount.
    if (box != 39) return TFormularz::GetPole(box);
    warnUndefined(GetPoleName(), box);
    return Amount();
}

bool TPitD::GetDruk(int box) const
{
    if (box != 39) return TFormularz::GetDruk(box);
    warnUndefined("GetDruk", box);
    return false;
}

QString TPitD::Caption() const
{
    const TOsoba& o = id_->osoba(stPodatnik);
    return QStringLiteral("PIT/D - ") + o[idImie].trimmed() + u' ' + o[idNazwisko].trimmed();
}

bool TPitD::Load(int podatId, int kind)
{
    Clear();
    // Only 36 and 37 are kept, and any other kind becomes 28. Address notes are shown only for 36
    // and 37.
    kind_ = kind == 36 || kind == 37 ? kind : 28;
    id_->options().addressNotes = kind_ != 28;
    // Clear runs first, so a missing taxpayer leaves an empty model behind the false.
    if (!LocateTaxpayerOrWarn(podatId)) return false;
    PodatId = podatId;
    const TTable* pod = DM()->Podatnik;
    id_->LoadFromRegister(pod, stPodatnik);
    id_->LoadFromRegister(pod, stMalzonek);
    TTable* t = DM()->PitD;
    t->ensureOpen();
    // Without a PitD row the boxes stay cleared, but the identification is still loaded, Calculate
    // still runs, and Load gives true.
    if (t->locate(QStringLiteral("PodatId"), podatId)) {
        LoadBoxes(t);
    }
    Calculate();
    return true;
}

bool TPitD::Save()
{
    if (!LocateTaxpayerOrWarn(PodatId)) return false;
    TTable* pod = DM()->Podatnik;
    id_->SaveToRegister(pod, stPodatnik);
    id_->SaveToRegister(pod, stMalzonek);
    TTable* t = DM()->PitD;
    // Finds the taxpayer's PitD row or adds one with this PodatId, then writes the boxes and posts
    // them.
    EditOrAppendRow(t, {QStringLiteral("PodatId")}, {PodatId});
    SaveBoxes(t);
    t->post();
    return true;
}

bool TPitD::ReadTotals(int podatId, int kind, TSumy* out)
{
    TTable* t = DM()->PitD;
    t->ensureOpen();
    // Returns false when the taxpayer has no PitD row at all, so the caller does not get zero
    // totals. The work is done in a separate model, which leaves this model's state untouched.
    if (t->lookup({QStringLiteral("PodatId")}, {podatId}, QStringLiteral("PodatId")).isNull()) return false;
    TPitD d;
    if (!d.Load(podatId, kind)) return false;
    *out = d.Sumy();
    return true;
}

// Each entry pairs a remainder box with the first box of its split.
TPitD::TSumy TPitD::Sumy() const { return {udzial(34, 37), udzial(44, 47), udzial(53, 56)}; }

Amount TPitD::TUdzial::Taken(bool joint) const
{
    if (joint) return whole;
    // For example, with whole 1000: joint gives 1000, while separate gives 600 for shares 600/400,
    // 1000 when neither share is filled, and 0 for shares 0/1000.
    return taxpayer.isZero() && spouse.isZero() ? whole : taxpayer;
}

bool TPitD::AcceptField(int box, Amount& value)
{
    // The cap is applied before anything else. A typed 49 is therefore stored capped, and no split
    // uses it.
    if (box == 49 && value > StalePitD::kLimitKasaMieszkaniowa) value = StalePitD::kLimitKasaMieszkaniowa;
    // Zero or negative amounts leave the other half alone.
    if (!value.isPositive()) return true;
    // Typing one share of a split fills the other with the rest.
    for (auto [first, total] : kPairs) {
        if (box != first && box != first + 1) continue;
        const int other = box == first ? first + 1 : first;
        const Amount rest = GetPole(total) - value;
        // For example, with 33 = 1000, typing 600 in 35 sets 36 to 400. Typing 1000 or more in 35
        // leaves 36 as it was.
        if (rest.isPositive()) {
            set(other, rest);
            SetEmpty(other, false);
        }
    }
    return true;
}

bool TPitD::partB2HasData() const { return !BoxText(39).trimmed().isEmpty() || !GetEmpty(40) || !GetEmpty(41); }
bool TPitD::partB3HasData() const { return !GetPole(42).isZero() || !GetEmpty(43); }
bool TPitD::partCHasData() const { return !GetEmpty(49) || !GetEmpty(50) || !GetEmpty(52); }

bool TPitD::DrukCustom(int box) const
{
    switch (box) {
    // The remainder prints whenever either of its operands prints.
    case 34: return GetDruk(32) || GetDruk(33);
    case 42:
    case 44: return partB2HasData() || partB3HasData();
    case 51:
    case 53: return !GetPole(box).isZero() || partCHasData();
    default: return false;
    }
}

void TPitD::splitNote(int a, int total, const QString& secondLine)
{
    // A split left entirely at zero means undivided and gets no note. Both boxes get the same
    // note, whose \r separates its two lines.
    if (p(a).isZero() && p(a + 1).isZero()) return;
    if (absAmount(p(a) + p(a + 1) - p(total)) <= StalePitD::kTolerancjaPodzialu) return;
    const QString t = QStringLiteral("Suma kwot odliczeń dla podatnika i małżonka\r") + secondLine;
    SetFieldNote(boxNote(a), ncRed, t);
    SetFieldNote(boxNote(a + 1), ncRed, t);
}

void TPitD::Calculate()
{
    // All notes are dropped first, so each run reflects only the current amounts.
    clearBoxNotes();
    // B.1 interest relief and its split.
    if (p(32) < p(33))
        SetFieldNote(boxNote(33), ncRed, QStringLiteral("Wartość nie może być większa\rniż wartość z poz. 32"));
    set(34, PositivePart(p(32), p(33)));
    splitNote(35, 33, QStringLiteral("jest różna od kwoty z poz. 33"));
    splitNote(37, 34, QStringLiteral("jest różna od kwoty z poz. 34"));

    // B.2, B.3 housing expenses and their split.
    set(42, p(40) + p(41));
    if (p(42) < p(43))
        SetFieldNote(boxNote(43), ncRed, QStringLiteral("Kwota odliczenia nie może być większa\rod kwoty z poz.42"));
    set(44, PositivePart(p(42), p(43)));
    splitNote(45, 43, QStringLiteral("jest różna od kwoty z poz.43."));
    splitNote(47, 44, QStringLiteral("jest różna od kwoty z poz.44."));

    // C. housing savings bank, capped, and its split.
    set(49, Min(p(49), StalePitD::kLimitKasaMieszkaniowa));
    set(51, p(49) + p(50));
    if (p(51) < p(52))
        SetFieldNote(boxNote(52), ncRed, QStringLiteral("Kwota odliczenia nie może być większa\rod kwoty z poz.51"));
    set(53, PositivePart(p(51), p(52)));
    splitNote(54, 52, QStringLiteral("jest różna od kwoty z poz.52"));
    splitNote(56, 53, QStringLiteral("jest różna od kwoty z poz.53"));
}

void TPitD::verifySplit(int a, int total) const
{
    // Matches splitNote but reports an error, on the first box of the pair only.
    if (p(a).isZero() && p(a + 1).isZero()) return;
    if (absAmount(p(total) - p(a) - p(a + 1)) <= StalePitD::kTolerancjaPodzialu) return;
    addError(a, QStringLiteral("Suma kwot z poz.%1 i %2 jest różna od kwoty z poz.%3").arg(a).arg(a + 1).arg(total));
}

void TPitD::Verify() const
{
    DM()->ClearErrors();
    const TIdentyfikacja& id = *id_;
    // The spouse's NIP, names, birth date, PESEL and address are checked only when spouse data is
    // present.
    const bool spouse = SpouseDataPresent();
    id.VerifyNip(stPodatnik);
    if (spouse) {
        id.VerifyNipDuplicate({1});
        id.VerifyNip(stMalzonek);
    }
    id.VerifyNames(stPodatnik, true);
    if (spouse) id.VerifyNamePair();
    id.VerifyBirthDate(stPodatnik, true);
    id.VerifyPesel(stPodatnik);
    id.VerifyAddress(stPodatnik, true);
    if (spouse) {
        id.VerifyNames(stMalzonek, true);
        id.VerifyBirthDate(stMalzonek, true);
        id.VerifyPesel(stMalzonek);
        id.VerifyAddress(stMalzonek, true);
    }

    if (p(32) < p(33)) addError(33, QStringLiteral("Kwota z poz.33 nie może być większa od kwoty z poz.32"));
    verifySplit(35, 33);
    verifySplit(37, 34);
    // The kind in 39 and the amount in 40 are required together. An amount in 41 alone triggers
    // neither check.
    if (!BoxText(39).trimmed().isEmpty() || !p(40).isZero()) {
        if (BoxText(39).trimmed().isEmpty()) addError(39, QStringLiteral("Rodzaj odliczenia nie podany"));
        if (p(40).isZero()) addError(40, QStringLiteral("Kwota odliczenia nie podana"));
    }
    if (p(42) < p(43)) addError(43, QStringLiteral("Kwota z poz.43 nie może być większa od kwoty z poz.42"));
    verifySplit(45, 43);
    verifySplit(47, 44);
    if (p(51) < p(52)) addError(52, QStringLiteral("Kwota z poz.52 nie może być większa od kwoty z poz.51"));
    verifySplit(54, 52);
    verifySplit(56, 53);
}

bool TPitD::LoadFor(const TFormTarget& t)
{
    // Locating first makes the register's current row this taxpayer before Glowny is read. Load
    // then locates again for itself.
    if (!LocateTaxpayerOrWarn(t.podatId)) return false;
    return Load(t.podatId, AttachmentMainKind(DM()->Podatnik->asString(QStringLiteral("Glowny"))));
}
