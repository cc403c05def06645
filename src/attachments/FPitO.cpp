/*
 * Edits PIT/O, whose relief and donation amounts live in the box table. Other data is kept beside
 * the table: free texts, the number of children, and each child's identity, birth date and month
 * squares. The box-access overrides send a box number first to the text set, then through childOf
 * to a child's field, and otherwise to TFormularz. Load reads the taxpayer register and the PitO
 * row keyed by taxpayer and attachment number with calculation suspended, then calculates once;
 * Save writes the same fields back. Calculate sets red notes and the sums, and Verify reports
 * errors, checking parts B and C only on attachment 1. TOdlRehab loads and saves one separate
 * worksheet row of amounts.
 */
#include "attachments/FPitO.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "register/NumWeryf.h"
#include "attachments/StalePitO.h"

#include <algorithm>

namespace {

using namespace BoxTable;

// Amounts come in pairs, the taxpayer's box and then the spouse's. Boxes 28, 29, 42 and 43 are
// derived sums. Box 34 holds the number of children in whole units and is set through
// SetLiczbaDzieci. Text boxes are not in this table.
constexpr TBoxDef kBoxes[] = {
    // B. deductions from income
    Typed(13, "P13"), Typed(14, "P14", D::Filled, S), Typed(15, "P15"), Typed(16, "P16", D::Filled, S),
    Typed(17, "P17"), Typed(18, "P18", D::Filled, S), Typed(19, "P19"), Typed(20, "P20", D::Filled, S),
    Typed(21, "P21"), Typed(22, "P22", D::Filled, S), Typed(23, "P23"), Typed(24, "P24", D::Filled, S),
    Typed(26, "P26"), Typed(27, "P27", D::Filled, S),
    Derived(28, D::NonZero), Derived(29, D::NonZero, {}, S),
    // C. deductions from tax
    Typed(30, "P30"), Typed(31, "P31", D::Filled, S), Typed(32, "P32"), Typed(33, "P33", D::Filled, S),
    Derived(34, D::Positive, BoxShow::Whole),   // number of children
    Typed(35, "P35"), Typed(36, "P36", D::Filled, S), Typed(37, "P37"), Typed(38, "P38", D::Filled, S),
    Typed(40, "P40"), Typed(41, "P41", D::Filled, S),
    Derived(42, D::NonZero), Derived(43, D::NonZero, {}, S),
    // D. donations
    Typed(52, "P52"), Typed(53, "P53", D::Filled, S), Typed(62, "P62"), Typed(63, "P63", D::Filled, S),
};

// Boxes 44 to 51 and 54 to 61 are two donees' eight text fields each, checked by verifyDonee.
// Boxes 25 and 39 name the kind of other relief.
constexpr int kTextBoxes[] = {25, 39, 44, 45, 46, 47, 48, 49, 50, 51, 54, 55, 56, 57, 58, 59, 60, 61};

bool isTextBox(int box)
{
    for (int b : kTextBoxes)
        if (b == box) return true;
    return false;
}

// For example, childField(2, "Pesel") gives "D2Pesel" and childField(1, "5Caly") gives "D15Caly",
// the column names Load and Save use.
QString childField(int n, const char* suffix) { return u'D' + QString::number(n) + QLatin1String(suffix); }

void addError(int box, const QString& text) { DM()->AddError(TBlad{box, text}); }

// This only says the spouse section exists. Whether it counts is decided by joint_ through the
// callback the constructor installs.
TIdOptions idOptions()
{
    TIdOptions o;
    o.hasSpouse = true;
    o.addressCompletion = false;
    return o;
}

}  // namespace

TPitO::TPitO() : TFormularz(kBoxes, fkPitO)
{
    id_ = std::make_unique<TIdentyfikacja>(IdLayouts::PitO(), idOptions());
    // The lambda reads joint_ each time it is called, so a value set later by Load takes effect
    // without installing it again.
    id_->setSpouseActive([this] { return joint_; });
    // Clear runs after id_ exists, so the reset reaches the identification as well.
    Clear();
}

void TPitO::Clear()
{
    TFormularz::Clear();
    liczbaDzieci_ = 0;
    teksty_.clear();
    dzieci_ = {};
}

bool TPitO::BoxActive(const TBoxDef& d) const
{
    if (d.box <= 43 && NrZal != 1) return false;   // parts B and C live on attachment 1 only
    return TFormularz::BoxActive(d);
}

QString TPitO::Caption() const
{
    const TOsoba& o = id_->osoba(stPodatnik);
    return QStringLiteral("PIT/O [") + QString::number(NrZal) + QStringLiteral("] - ") + o[idImie] + u' ' + o[idNazwisko];
}

void TPitO::SetLiczbaDzieci(int n)
{
    // A count outside 0 to kMaxDzieci is ignored, leaving both the count and box 34 unchanged.
    if (n < 0 || n > StalePitO::kMaxDzieci) return;
    liczbaDzieci_ = n;
    set(34, Amount::zloty(n));
    // During Load the calculation is suspended here, so Load can calculate once at its end.
    if (!suspendCalc_) Calculate();
}

Amount TPitO::ChildReliefLimit() const { return StalePitO::kUlgaNaDziecko * liczbaDzieci_; }

Amount TPitO::ChildReliefFill(int box) const
{
    // Only box 35, and box 36 under joint filing, get a fill. The fill is what is left of the
    // limit after the other box of the pair, not below zero. For example, with a limit of 1000 and
    // box 36 at 300, box 35's fill is 700.
    if (box != 35 && (box != 36 || !joint_)) return Amount();
    // p() counts the spouse's box only under joint filing.
    return PositivePart(ChildReliefLimit(), p(box == 35 ? 36 : 35));
}

void TPitO::SetTekst(int box, const QString& text)
{
    // Box numbers not in kTextBoxes are dropped silently.
    if (isTextBox(box)) teksty_[box] = text;
}

QString TPitO::Tekst(int box) const
{
    auto it = teksty_.find(box);
    return it == teksty_.end() ? QString() : it->second;
}

void TPitO::SetDzieckoPesel(int n, const QString& pesel)
{
    // Numbers outside 1 to kDzieci are ignored.
    if (n < 1 || n > StalePitO::kDzieci) return;
    TDziecko& d = Dziecko(n);
    d.Pesel = pesel;
    // The old note is cleared first, so a corrected PESEL loses its red mark.
    ClearFieldNote(d.PeselNote);
    if (!IsValidPesel(pesel)) SetFieldNote(d.PeselNote, ncRed, QStringLiteral("Nieprawidłowy PESEL"));
}

std::array<bool, 12> TPitO::MonthsFromText(const QString& text)
{
    std::array<bool, 12> m{};
    // Any text that is not exactly 12 characters gives all false. Otherwise only 'T' sets a month,
    // so "TNNNNNNNNNNT" sets the first and last.
    if (text.size() != 12) return m;
    for (int i = 0; i < 12; ++i) m[i] = text.at(i) == u'T';
    return m;
}

QString TPitO::MonthsToText(const std::array<bool, 12>& months)
{
    QString s;
    // The output is always 12 characters, the form MonthsFromText reads back.
    for (bool b : months) s += b ? u'T' : u'N';
    return s;
}

// ---- Boxes beside the box table ---------------------------------------------------------------

bool TPitO::childOf(int box, int* n, int* field)
{
    // Each child occupies kPolDziecka consecutive box numbers from kPierwszeDziecko. For example,
    // box kPierwszeDziecko + kPolDziecka + 2 gives child 2, field 2.
    const int k = box - kPierwszeDziecko;
    if (k < 0 || k >= kPolDziecka * StalePitO::kDzieci) return false;
    *n = k / kPolDziecka + 1;
    *field = k % kPolDziecka;
    return true;
}

bool TPitO::KnowsBox(int box) const
{
    int n = 0, f = 0;
    // Box 4 shows the attachment's number, which Count supplies.
    return box == 4 || isTextBox(box) || childOf(box, &n, &f) || TFormularz::KnowsBox(box);
}

BoxType TPitO::TypeOf(int box) const
{
    int n = 0, f = 0;
    if (box == 4) return BoxType::Count;
    if (box == 25 || box == 39) return BoxType::Memo;
    if (isTextBox(box)) return BoxType::Text;
    if (childOf(box, &n, &f)) {
        if (f == pdDataUr) return BoxType::Date;
        // Fields before pdDataUr are texts, and those after it are the month squares.
        return f < pdDataUr ? BoxType::Text : BoxType::Squares;
    }
    return TFormularz::TypeOf(box);
}

bool TPitO::GetDruk(int box) const
{
    int n = 0, f = 0;
    // The attachment number is printed even when nothing else is filled.
    if (box == 4) return true;
    if (isTextBox(box) || (childOf(box, &n, &f) && f < pdDataUr)) return !BoxText(box).trimmed().isEmpty();
    if (childOf(box, &n, &f)) {
        if (f == pdDataUr) return BoxDate(box).isValid();
        // Square 1 is the whole-year flag, and squares 2 to 13 are the months.
        for (int s = 1; s <= 13; ++s)
            if (Square(box, s)) return true;
        return false;
    }
    return TFormularz::GetDruk(box);
}

QString TPitO::BoxText(int box) const
{
    int n = 0, f = 0;
    // Boxes 25 and 39 read as empty on attachments other than 1, matching BoxActive.
    if (isTextBox(box)) return (box == 25 || box == 39) && NrZal != 1 ? QString() : Tekst(box);
    if (childOf(box, &n, &f)) {
        const TDziecko& d = Dziecko(n);
        switch (f) {
        case pdPesel: return d.Pesel;
        case pdImie: return d.Imie;
        case pdNazwisko: return d.Nazwisko;
        default: return {};
        }
    }
    return TFormularz::BoxText(box);
}

void TPitO::SetBoxText(int box, const QString& text)
{
    int n = 0, f = 0;
    // Text reaches a child only for PESEL and names; text for a child's date or square field is
    // dropped.
    if (isTextBox(box)) SetTekst(box, text);
    else if (!childOf(box, &n, &f)) TFormularz::SetBoxText(box, text);
    else if (f == pdPesel) SetDzieckoPesel(n, text);
    else if (f == pdImie) Dziecko(n).Imie = text;
    else if (f == pdNazwisko) Dziecko(n).Nazwisko = text;
}

QDate TPitO::BoxDate(int box) const
{
    int n = 0, f = 0;
    if (childOf(box, &n, &f)) return f == pdDataUr ? Dziecko(n).DataUr : QDate();
    return TFormularz::BoxDate(box);
}

void TPitO::SetBoxDate(int box, const QDate& date)
{
    int n = 0, f = 0;
    if (!childOf(box, &n, &f)) TFormularz::SetBoxDate(box, date);
    else if (f == pdDataUr) Dziecko(n).DataUr = date;
}

bool TPitO::Square(int box, int square) const
{
    int n = 0, f = 0;
    if (!childOf(box, &n, &f)) return TFormularz::Square(box, square);
    // Column 0 holds the taxpayer's squares and column 1 the spouse's; any other child field has
    // no squares.
    const int col = f == pdPodatnik ? 0 : f == pdMalzonek ? 1 : -1;
    // The spouse's months count only under joint filing.
    if (col < 0 || (col == 1 && !joint_)) return false;
    const TDziecko& d = Dziecko(n);
    // A square below 1 reads as square 1. Square s from 2 to 13 reads month index s - 2, and
    // anything past 13 reads false.
    const int s = std::max(1, square);
    if (s == 1) return d.Caly[col];
    return s <= 13 && d.Miesiace[col][s - 2];
}

void TPitO::SetSquare(int box, int square, bool on)
{
    int n = 0, f = 0;
    if (!childOf(box, &n, &f)) return TFormularz::SetSquare(box, square, on);
    const int col = f == pdPodatnik ? 0 : f == pdMalzonek ? 1 : -1;
    const int s = std::max(1, square);
    // Unlike Square, this setter does not check joint_, so the spouse's months can be stored even
    // though they read as false when filing apart.
    if (col < 0 || s > 13) return;
    TDziecko& d = Dziecko(n);
    if (s == 1) d.Caly[col] = on;
    else d.Miesiace[col][s - 2] = on;
}

int TPitO::Count(int box) const { return box == 4 ? NrZal : TFormularz::Count(box); }

// ---- Load / Save -----------------------------------------------------------------------------

bool TPitO::Load(int podatId, int nrZal)
{
    {
        // Both the clearing and the loading run with calculation suspended, so nothing is
        // calculated on a half-filled form.
        TSuspendCalc quiet(suspendCalc_);
        Clear();
        NrZal = nrZal;
    }
    // For a missing taxpayer the form stays cleared, with NrZal already set.
    if (!LocateTaxpayerOrWarn(podatId)) return false;
    PodatId = podatId;
    const TTable* pod = DM()->Podatnik;
    const QString glowny = pod->asString(QStringLiteral("Glowny"));
    const int sposob = FilingMethodCode(pod->asInt(QStringLiteral("Sposob")));
    // Filing counts as joint for PIT-36 or PIT-37 with method code 1 or 2, and as separate for
    // PIT-28. For example, PIT-37 with code 3 is separate, while any other main form is joint.
    joint_ = true;
    if (glowny == QLatin1String("PIT-36") || glowny == QLatin1String("PIT-37")) joint_ = sposob == 1 || sposob == 2;
    else if (glowny == QLatin1String("PIT-28")) joint_ = false;
    mainKind_ = AttachmentMainKind(glowny);

    {
        TSuspendCalc quiet(suspendCalc_);
        id_->LoadFromRegister(pod, stPodatnik);
        if (joint_) id_->LoadFromRegister(pod, stMalzonek);

        TTable* t = DM()->PitO;
        t->ensureOpen();
        // Without a PitO row the boxes stay cleared, but the identification is kept and the method
        // still returns true after calculating.
        if (t->locate({QStringLiteral("PodatId"), QStringLiteral("NrZal")}, {podatId, nrZal})) {
            LoadBoxes(t);
            SetLiczbaDzieci(t->asInt(QStringLiteral("P34")));
            for (int b : kTextBoxes) teksty_[b] = t->asString(u'P' + QString::number(b));
            for (int n = 1; n <= StalePitO::kDzieci; ++n) {
                SetDzieckoPesel(n, t->asString(childField(n, "Pesel")));
                TDziecko& d = Dziecko(n);
                d.Nazwisko = t->asString(childField(n, "Nazwisko"));
                d.Imie = t->asString(childField(n, "Imie"));
                d.DataUr = t->asDate(childField(n, "DataUr"));
                d.Caly[0] = t->asBool(childField(n, "5Caly"));
                d.Miesiace[0] = MonthsFromText(t->asString(childField(n, "5")));
                d.Caly[1] = t->asBool(childField(n, "6Caly"));
                d.Miesiace[1] = MonthsFromText(t->asString(childField(n, "6")));
            }
        }
    }
    // This single calculation covers everything loaded above, including the notes for box 21, box
    // 22 and the child relief.
    Calculate();
    return true;
}

bool TPitO::Save()
{
    if (!LocateTaxpayerOrWarn(PodatId)) return false;
    TTable* pod = DM()->Podatnik;
    id_->SaveToRegister(pod, stPodatnik);
    if (joint_) id_->SaveToRegister(pod, stMalzonek);

    TTable* t = DM()->PitO;
    EditOrAppendRow(t, {QStringLiteral("PodatId"), QStringLiteral("NrZal")}, {PodatId, NrZal});
    SaveBoxes(t);
    t->setValue(QStringLiteral("P34"), liczbaDzieci_);
    for (int b : kTextBoxes) t->setValue(u'P' + QString::number(b), Tekst(b));
    for (int n = 1; n <= StalePitO::kDzieci; ++n) {
        const TDziecko& d = Dziecko(n);
        t->setValue(childField(n, "Pesel"), d.Pesel);
        t->setValue(childField(n, "Nazwisko"), d.Nazwisko);
        t->setValue(childField(n, "Imie"), d.Imie);
        // An invalid birth date is stored as null.
        if (d.DataUr.isValid()) t->setValue(childField(n, "DataUr"), d.DataUr);
        else t->setNull(childField(n, "DataUr"));
        t->setValue(childField(n, "5Caly"), d.Caly[0]);
        t->setValue(childField(n, "5"), MonthsToText(d.Miesiace[0]));
        t->setValue(childField(n, "6Caly"), d.Caly[1]);
        t->setValue(childField(n, "6"), MonthsToText(d.Miesiace[1]));
    }
    t->post();
    return true;
}

bool TPitO::ReadTotals(int podatId, TSumy* out)
{
    TTable* t = DM()->PitO;
    t->ensureOpen();
    // This checks that the row exists before building and loading a whole form.
    if (t->lookup({QStringLiteral("PodatId"), QStringLiteral("NrZal")}, {podatId, 1}, QStringLiteral("PodatId")).isNull())
        return false;
    // Only attachment 1 is read, since parts B and C, and so boxes 28, 29, 42 and 43, are active
    // there alone.
    TPitO o;
    if (!o.Load(podatId, 1)) return false;
    out->p28 = o.GetPole(28);
    out->p29 = o.GetPole(29);
    out->p42 = o.GetPole(42);
    out->p43 = o.GetPole(43);
    return true;
}

// ---- Calculate -------------------------------------------------------------------------------

void TPitO::Calculate()
{
    using namespace StalePitO;
    // Notes are cleared on every run, so an amount brought back under its limit loses its note.
    clearBoxNotes();
    for (int box : {21, 22})
        if (p(box) > kLimitInternet)
            SetFieldNote(boxNote(box), ncRed, QStringLiteral("Limit odliczeń = ") + MoneyText(kLimitInternet));

    if (liczbaDzieci_ > 0) {
        const Amount limit = ChildReliefLimit();
        // Under joint filing the limit applies to boxes 35 and 36 together; filing apart, only box
        // 35 is compared.
        if (joint_ && limit < p(35) + p(36)) {
            const QString t = QStringLiteral("Suma odliczeń podatnika i małżonka przekracza\rdopuszczalny limit = ") +
                              MoneyText(limit);
            SetFieldNote(boxNote(35), ncRed, t);
            SetFieldNote(boxNote(36), ncRed, t);
        } else if (!joint_ && limit < p(35)) {
            SetFieldNote(boxNote(35), ncRed,
                         QStringLiteral("Kwota odliczenia przekracza dopuszczalny\rlimit = ") + MoneyText(limit));
        }
    }

    set(28, p(13) + p(15) + p(17) + p(19) + p(21) + p(23) + p(26));
    set(29, p(14) + p(16) + p(18) + p(20) + p(22) + p(24) + p(27));
    set(42, p(30) + p(32) + p(35) + p(37) + p(40));
    set(43, p(31) + p(33) + p(36) + p(38) + p(41));
}

// ---- Verify ----------------------------------------------------------------------------------

void TPitO::verifyIdentification() const
{
    const TIdentyfikacja& id = *id_;
    id.VerifyNip(stPodatnik);
    if (joint_) {
        id.VerifyNipDuplicate({1});
        id.VerifyNip(stMalzonek);
    }
    id.VerifyNames(stPodatnik, true);
    if (joint_) id.VerifyNamePair();
    id.VerifyBirthDate(stPodatnik, true);
    id.VerifyPesel(stPodatnik);
    if (joint_) {
        id.VerifyNames(stMalzonek, true);
        id.VerifyBirthDate(stMalzonek, true);
        id.VerifyPesel(stMalzonek);
    }
}

void TPitO::verifyOtherRelief(int kindBox, int first, int second) const
{
    // Amounts without a kind give an error on the kind box and nothing more. A kind without an
    // amount gives an error on the first amount box, which under joint filing stands for either
    // box of the pair. For example, kind 25 goes with boxes 26 and 27.
    const bool kindBlank = Tekst(kindBox).trimmed().isEmpty();
    if (kindBlank && (!p(first).isZero() || !p(second).isZero()))
        addError(kindBox, QStringLiteral("Rodzaj odliczenia nie podany"));
    if (kindBlank) return;
    if (joint_ && p(first).isZero() && p(second).isZero())
        addError(first, QStringLiteral("Kwota odliczenia nie podana (poz.%1 i/lub %2)").arg(first).arg(second));
    else if (!joint_ && p(first).isZero())
        addError(first, QStringLiteral("Kwota odliczenia nie podana"));
}

void TPitO::verifyDonee(int firstText, int amount) const
{
    // Any amount or text of the donee triggers the check. For boxes 44 and 52 the texts are 44 to
    // 51, and name, country, town, street and postal code (44, 45, 46, 47 and 50) are required.
    bool any = !p(amount).isZero() || !p(amount + 1).isZero();
    for (int b = firstText; b < firstText + 8; ++b) any = any || !Tekst(b).trimmed().isEmpty();
    if (!any) return;
    const std::pair<int, const char*> required[] = {{0, "Nazwa pełna nie podana"},
                                                    {1, "Nazwa kraju nie podana"},
                                                    {2, "Nazwa miejscowości nie podana"},
                                                    {3, "Nazwa ulicy nie podana"},
                                                    {6, "Kod pocztowy nie podany"}};
    for (auto [offset, text] : required)
        if (Tekst(firstText + offset).trimmed().isEmpty()) addError(firstText + offset, QString::fromUtf8(text));
    if (joint_ && p(amount).isZero() && p(amount + 1).isZero())
        addError(amount,
                 QStringLiteral("Kwota przekazanej darowizny nie podana (poz.%1 lub %2)").arg(amount).arg(amount + 1));
    else if (!joint_ && p(amount).isZero())
        addError(amount, QStringLiteral("Kwota przekazanej darowizny nie podana"));
}

void TPitO::Verify() const
{
    using namespace StalePitO;
    DM()->ClearErrors();
    verifyIdentification();
    // Parts B and C are verified only on attachment 1. The donee checks below run on every
    // attachment.
    if (NrZal == 1) {
        for (int box : {21, 22})
            if (p(box) > kLimitInternet)
                addError(box, QStringLiteral("Kwota przekracza dopuszczalny limit odliczeń [%1 zł]")
                                  .arg(kLimitInternet.wholeZloty()));
        verifyOtherRelief(25, 26, 27);
        // The child section is checked once a count or either amount is entered. A missing count
        // is reported, and the limit is compared only when a count exists.
        if (liczbaDzieci_ > 0 || !p(35).isZero() || !p(36).isZero()) {
            if (liczbaDzieci_ == 0) addError(34, QStringLiteral("Liczba dzieci nie podana"));
            if (joint_ && p(35).isZero() && p(36).isZero())
                addError(35, QStringLiteral("Kwota odliczenia nie podana (poz.35 lub 36)"));
            else if (!joint_ && p(35).isZero())
                addError(35, QStringLiteral("Kwota odliczenia nie podana"));
            if (liczbaDzieci_ > 0) {
                const Amount limit = ChildReliefLimit();
                if (joint_ && limit < p(35) + p(36)) {
                    const QString t =
                        QStringLiteral("Suma odliczeń podatnika i małżonka przekracza dopuszczalne odliczenie = ") +
                        MoneyText(limit);
                    addError(35, t);
                    addError(36, t);
                } else if (!joint_ && limit < p(35)) {
                    addError(35, QStringLiteral("Kwota odliczenia przekracza dopuszczalne odliczenie = ") + MoneyText(limit));
                }
            }
        }
        verifyOtherRelief(39, 40, 41);
    }
    verifyDonee(44, 52);
    verifyDonee(54, 62);
}

// ---- Rehabilitation worksheet ----------------------------------------------------------------

bool TOdlRehab::Load(int podatId, const QString& rodz)
{
    // Values are reset before the lookup, so a missing row leaves zeros and empty texts and
    // returns false.
    P.fill(Amount());
    for (QString& e : Ed) e.clear();
    TTable* t = DM()->OdlRehab;
    t->ensureOpen();
    if (!t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {podatId, rodz})) return false;
    for (int i = 0; i < kAmounts; ++i) P[i] = t->asAmount(u'P' + QString::number(i + 1));
    for (int i = 0; i < 3; ++i) Ed[i] = t->asString(QStringLiteral("Ed") + QString::number(i + 1));
    return true;
}

void TOdlRehab::Save(int podatId, const QString& rodz) const
{
    TTable* t = DM()->OdlRehab;
    EditOrAppendRow(t, {QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {podatId, rodz});
    for (int i = 0; i < kAmounts; ++i) t->setAmount(u'P' + QString::number(i + 1), P[i]);
    for (int i = 0; i < 3; ++i) t->setValue(QStringLiteral("Ed") + QString::number(i + 1), Ed[i]);
    t->post();
}

Amount TOdlRehab::Deductible(int item) const
{
    using namespace StalePitO;
    if (item < 1 || item > kAmounts) return Amount();
    const Amount a = P[item - 1];
    // A monthly item gives only its part above kLekiProgMiesieczny. For example, 50 above the
    // threshold gives 50, and an amount at or below it gives zero.
    if (item <= kMonths) return a > kLekiProgMiesieczny ? a - kLekiProgMiesieczny : Amount();
    // Items above kMonths up to 15 are capped at kLimitRehabilitacji and give zero when negative;
    // later items count in full.
    if (item <= 15) return a.isNegative() ? Amount() : (a < kLimitRehabilitacji ? a : kLimitRehabilitacji);
    return a;
}

Amount TOdlRehab::Total() const
{
    Amount sum;
    // The total adds the deductible part of each item, not the raw amounts.
    for (int i = 1; i <= kAmounts; ++i) sum += Deductible(i);
    return sum;
}
