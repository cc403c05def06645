/*
 * Implements the behaviour the main declarations share. It loads one taxpayer's return from the
 * register row and the form's own table, and saves it back. It answers for the boxes that live
 * outside the box table (office, 1% organisation, proxy, purpose and filing-method squares) before
 * handing any other box to TFormularz. Load keeps calculation suspended while it reads, runs the
 * hooks LoadCounts, LoadAttachments and LoadRow inside that window in that order, and calls
 * Calculate once at the end. Derived forms use the protected helpers for identification and 1%
 * checks, PIT/O and PIT/D amounts, and the credit for tax paid abroad.
 */
#include "declarations/Deklaracja.h"

#include "core/FDM.h"
#include "forms/Rok2008.h"
#include "attachments/FPitO.h"
#include "register/FUrzad.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Key column shared by the lookup in Load and by the row that Save edits or appends.
const QString kPodatId = QStringLiteral("PodatId");

}  // namespace

TDeklaracja::TDeklaracja(std::span<const TBoxDef> boxes, int formKind, const TDeklaracjaDef& def,
                         const TIdLayout& layout, const TIdOptions& idOptions)
    : TDeklaracja(boxes, formKind, def, std::make_unique<TIdentyfikacja>(layout, idOptions))
{
}

// The spouse-active callback reads sposob_ each time it runs, so the identification follows later
// changes of the filing method; it captures this, and id_ is owned by this object.
TDeklaracja::TDeklaracja(std::span<const TBoxDef> boxes, int formKind, const TDeklaracjaDef& def,
                         std::unique_ptr<TIdentyfikacja> identyfikacja)
    : TFormularz(boxes, formKind), def_(def)
{
    id_ = std::move(identyfikacja);
    id_->setSpouseActive([this] { return IsJoint(); });
}

// Leaves the return as a fresh filing: method 0 (not joint), purpose square 1 on, no office, no
// PIT/D totals, and no 1% or proxy text.
void TDeklaracja::Clear()
{
    TFormularz::Clear();
    sposob_ = 0;
    cel_[0] = true;
    cel_[1] = false;
    Urzad.clear();
    pitDRead_ = false;
    pitDSumy_ = {};
    NazwaOPP.clear();
    NumerOPP.clear();
    Pelnomocnik.clear();
}

bool TDeklaracja::Load(int podatId)
{
    // Checked before Clear, so a missing taxpayer leaves the model untouched.
    if (!LocateTaxpayerOrWarn(podatId)) return false;
    const TTable* pod = DM()->Podatnik;
    {
        // Calculate runs once at the end, not after every box read.
        TSuspendCalc quiet(suspendCalc_);
        Clear();
        PodatId = podatId;
        // The method is set before LoadCounts and the identification, because both ask IsJoint.
        sposob_ = FilingMethodCode(pod->asInt(QStringLiteral("Sposob")));
        LoadCounts(pod);
        id_->LoadFromRegister(pod, stPodatnik);
        if (id_->options().hasSpouse && IsJoint()) id_->LoadFromRegister(pod, stMalzonek);
        Urzad.clear();
        // A register row without an office link (0 or less) leaves the office name blank.
        if (const int u = pod->asInt(QStringLiteral("UrzadId")); u > 0) {
            TUrzad urzad;
            urzad.Load(u);
            SetUrzad(urzad.Nazwa);
        }
        LoadAttachments();
        TTable* t = DM()->*def_.table;
        t->ensureOpen();
        // With no row yet for this taxpayer, the purpose stays at filing and the boxes stay as
        // Clear left them.
        if (t->locate(kPodatId, podatId)) {
            SetCel(1, t->asBool(QLatin1String(def_.celColumns[0])));
            SetCel(2, t->asBool(QLatin1String(def_.celColumns[1])));
            LoadBoxes(t);
            LoadRow(t);
        }
    }
    // Runs after the guard's scope has closed, so it is not suppressed.
    Calculate();
    return true;
}

bool TDeklaracja::Save()
{
    // When the taxpayer row cannot be found, nothing is written, not even the identification.
    if (!LocateTaxpayerOrWarn(PodatId)) return false;
    TTable* pod = DM()->Podatnik;
    id_->SaveToRegister(pod, stPodatnik);
    if (id_->options().hasSpouse && IsJoint()) id_->SaveToRegister(pod, stMalzonek);
    // An office name no longer in the list keeps the register's link; only a blank office
    // clears it.
    const int urzadId = GetUrzadId();
    // The register is edited only when the id actually differs, e.g. a listed office replacing
    // another, or a blank name turning a linked id into 0.
    if ((urzadId > 0 || Urzad.isEmpty()) && urzadId != pod->asInt(QStringLiteral("UrzadId"))) {
        pod->edit();
        pod->setValue(QStringLiteral("UrzadId"), urzadId);
        pod->post();
    }
    TTable* t = DM()->*def_.table;
    // Leaves the row in edit, whether existing or newly appended, so every column below goes out
    // in the single post at the end.
    EditOrAppendRow(t, {kPodatId}, {PodatId});
    t->setValue(QLatin1String(def_.celColumns[0]), cel_[0]);
    t->setValue(QLatin1String(def_.celColumns[1]), cel_[1]);
    SaveBoxes(t);
    SaveRow(t);
    t->post();
    return true;
}

int TDeklaracja::GetUrzadId() const { return TUrzad::FindId(Urzad); }

void TDeklaracja::SetCel(int square, bool flag)
{
    // Square 2 addresses cel_[1]; any other number addresses square 1. A change to either square
    // sets the other to the opposite: SetCel(2, true) gives {false, true}, then SetCel(2, false)
    // gives {true, false}. A call that matches the current state does nothing.
    const int i = square == 2 ? 1 : 0;
    if (cel_[i] == flag) return;
    cel_[i] = flag;
    cel_[1 - i] = !flag;
}

bool TDeklaracja::HasOpp() const
{
    // The amount counts as given when its box is not blank, even at zero; the name and the number
    // count only with non-space text.
    return !NazwaOPP.trimmed().isEmpty() || !NumerOPP.trimmed().isEmpty() || !GetEmpty(def_.oppBoxes[2]);
}

void TDeklaracja::LoadCounts(const TTable*) {}
void TDeklaracja::LoadAttachments() {}

void TDeklaracja::LoadRow(const TTable* t)
{
    NazwaOPP = t->asString(QStringLiteral("NazwaOPP"));
    NumerOPP = t->asString(QStringLiteral("NumerOPP"));
    Pelnomocnik = t->asString(QStringLiteral("Pelnomocnik"));
}

void TDeklaracja::SaveRow(TTable* t) const
{
    t->setValue(QStringLiteral("NazwaOPP"), NazwaOPP);
    t->setValue(QStringLiteral("NumerOPP"), NumerOPP);
    t->setValue(QStringLiteral("Pelnomocnik"), Pelnomocnik);
}

void TDeklaracja::VerifyIdentification(bool spouseNip, bool spouseChecks) const
{
    // Errors are added in this order. The duplicate and spouse NIP checks need both a spouse
    // layout and spouseNip; the other spouse checks need spouseChecks.
    const TIdVerifyRules& r = def_.verify;
    const TIdentyfikacja& id = *id_;
    const bool spouse = id.options().hasSpouse;
    id.VerifyNip(stPodatnik);
    if (spouse && spouseNip) {
        id.VerifyNipDuplicate({r.nipDuplicateOn[0], r.nipDuplicateOn[1]});
        id.VerifyNip(stMalzonek);
    }
    if (Urzad.isEmpty()) AddError(r.officeBox, QStringLiteral("Nazwa urzędu skarbowego nie podana"));
    // A form whose purposeBox is 0 skips this check.
    if (r.purposeBox && !cel_[0] && !cel_[1]) AddError(r.purposeBox, QStringLiteral("Cel złożenia formularza nie podany"));
    id.VerifyNames(stPodatnik, r.trim);
    if (spouse) id.VerifyNamePair();
    id.VerifyBirthDate(stPodatnik, true);
    id.VerifyPesel(stPodatnik);
    id.VerifyAddress(stPodatnik, r.trim);
    if (spouse && spouseChecks) {
        id.VerifyNames(stMalzonek, r.trim);
        id.VerifyBirthDate(stMalzonek, r.spousePlausibility);
        id.VerifyPesel(stMalzonek);
        id.VerifyAddress(stMalzonek, r.trim);
    }
}

void TDeklaracja::VerifyOpp(Amount taxDue) const
{
    // Once any part of the designation is filled, all three parts are required and the amount must
    // stay within the limit for taxDue.
    if (!HasOpp()) return;
    const int* b = def_.oppBoxes;
    if (NazwaOPP.trimmed().isEmpty()) AddError(b[0], QStringLiteral("Nazwa OPP nie podana"));
    if (NumerOPP.trimmed().isEmpty()) AddError(b[1], QStringLiteral("Numer KRS nie podany"));
    const Amount kwota = GetPole(b[2]);
    if (!kwota.isPositive()) AddError(b[2], QStringLiteral("Wnioskowana kwota nie podana"));
    if (OnePercentLimit(taxDue) < kwota)
        AddError(b[2], QStringLiteral("Wnioskowana kwota przekracza kwotę możliwego odliczenia"));
}

QStringList TDeklaracja::TextLines(const QString& text)
{
    // CRLF is listed first in the alternation, so a Windows line break splits once, not twice.
    static const QRegularExpression eol(QStringLiteral("\r\n|\r|\n"));
    // Empty text gives no lines rather than one empty line.
    return text.isEmpty() ? QStringList() : text.split(eol);
}

void TDeklaracja::setOppNote(Amount taxDue)
{
    const int box = def_.oppBoxes[2];
    // Cleared on every call, so the note disappears once the amount falls back within the limit.
    ClearFieldNote(boxNote(box));
    const Amount limit = OnePercentLimit(taxDue);
    if (limit < GetPole(box))
        SetFieldNote(boxNote(box), ncRed,
                     QStringLiteral("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = ") + FormatAmount(limit));
}

void TDeklaracja::SetExclusiveSquare(bool* squares, int count, int square, bool flag)
{
    // Out-of-range squares are ignored. Turning a square on clears every other one; turning it off
    // touches only that square, so all may end up off.
    if (square < 1 || square > count) return;
    if (flag) std::fill(squares, squares + count, false);
    squares[square - 1] = flag;
}

void TDeklaracja::loadPitOSources(bool hasPitO, const TPitOBoxes& b)
{
    // All four sources are zeroed first, so a return without PIT/O, or a failed read, leaves them
    // at 0.
    for (int box : {b.incomeP, b.incomeM, b.taxP, b.taxM}) setSource(box, Amount());
    TPitO::TSumy o;
    if (!hasPitO || !TPitO::ReadTotals(PodatId, &o)) return;
    setSource(b.incomeP, o.p28);
    setSource(b.taxP, o.p42);
    // The spouse's amounts are taken only under joint filing; otherwise those two sources keep 0.
    if (IsJoint()) {
        setSource(b.incomeM, o.p29);
        setSource(b.taxM, o.p43);
    }
}

// Example with sources P 300 and M 200. Left 600 keeps both. Left 400 under joint filing gives P
// 300, M 100. Left 250 gives P 250, M 0 whatever the method, since 250 is below P's source.
void TDeklaracja::limitPairToTax(int boxP, int boxM, Amount left)
{
    set(boxP, src(boxP));
    set(boxM, src(boxM));
    if (left >= p(boxP) + p(boxM)) return;
    if (IsJoint() && left >= src(boxP)) {
        set(boxM, left - p(boxP));
    } else {
        set(boxP, left);
        set(boxM, Amount());
    }
}

void TDeklaracja::loadPitD(bool hasPitD, int kind)
{
    // pitDRead_ is true only when the return has PIT/D and the read succeeds; otherwise the totals
    // are reset, so nothing from an earlier load remains.
    pitDRead_ = hasPitD && TPitD::ReadTotals(PodatId, kind, &pitDSumy_);
    if (!pitDRead_) pitDSumy_ = {};
}

TDeklaracja::TPitDKwoty TDeklaracja::pitDKwoty() const
{
    const bool joint = IsJoint();
    // Each total's Taken picks the share that applies under joint or separate filing.
    return {pitDSumy_.interest.Taken(joint), pitDSumy_.expenses.Taken(joint), pitDSumy_.tax.Taken(joint)};
}

Amount TDeklaracja::CreditAbroad(Amount paid, Amount tax, Amount foreignIncome, Amount income)
{
    // Example: paid 1200, tax 5000, foreign income 20000, income 100000. The limit is 5000 × 20000
    // / 100000 = 1000, so 1000 is credited. Income of 0 or less makes the limit 0.
    const Amount limit = income.isPositive() ? RoundAmount(2, tax * foreignIncome / income) : Amount();
    return Min(paid, limit);
}

// ---- boxes besides the box table -----------------------------------------------------------------

bool TDeklaracja::KnowsBox(int box) const
{
    // Boxes 0 and below are refused first, so the def's 0 entries (meaning none) never match.
    if (box <= 0) return false;
    const TDeklaracjaDef& d = def_;
    return TFormularz::KnowsBox(box) || box == d.verify.officeBox || box == d.oppBoxes[0] || box == d.oppBoxes[1] ||
           box == d.proxyBox || box == d.celBox || box == d.modeBox;
}

BoxType TDeklaracja::TypeOf(int box) const
{
    if (box > 0 && (box == def_.celBox || box == def_.modeBox)) return BoxType::Squares;
    return TFormularz::TypeOf(box);
}

const char* TDeklaracja::StoredColumn(int box) const
{
    // The column names under which the form's row stores these text boxes.
    if (box > 0 && box == def_.oppBoxes[0]) return "NazwaOPP";
    if (box > 0 && box == def_.oppBoxes[1]) return "NumerOPP";
    if (box > 0 && box == def_.proxyBox) return "Pelnomocnik";
    return TFormularz::StoredColumn(box);
}

QString TDeklaracja::BoxText(int box) const
{
    if (box <= 0) return {};
    if (box == def_.verify.officeBox) return Urzad;
    if (box == def_.oppBoxes[0]) return NazwaOPP;
    if (box == def_.oppBoxes[1]) return NumerOPP;
    if (box == def_.proxyBox) return Pelnomocnik;
    return TFormularz::BoxText(box);
}

void TDeklaracja::SetBoxText(int box, const QString& text)
{
    if (box <= 0) return;
    if (box == def_.verify.officeBox) SetUrzad(text);
    else if (box == def_.oppBoxes[0]) NazwaOPP = text;
    else if (box == def_.oppBoxes[1]) NumerOPP = text;
    else if (box == def_.proxyBox) Pelnomocnik = text;
    else TFormularz::SetBoxText(box, text);
}

bool TDeklaracja::Square(int box, int square) const
{
    // Any square number other than 2 reads purpose square 1.
    if (box > 0 && box == def_.celBox) return GetCel(square);
    // Filing-method squares are 1-based: square n is on when the method code is n - 1, e.g. square
    // 2 for code 1.
    if (box > 0 && box == def_.modeBox) return square >= 1 && GetSposob() == square - 1;
    return TFormularz::Square(box, square);
}

void TDeklaracja::SetSquare(int box, int square, bool on)
{
    if (box > 0 && box == def_.celBox) SetCel(square, on);
    else if (box > 0 && box == def_.modeBox) return;   // set in the taxpayer's set of forms
    else TFormularz::SetSquare(box, square, on);
}
