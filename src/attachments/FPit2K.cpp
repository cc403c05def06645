/*
 * Loads, saves and prints the PIT-2K form of one taxpayer. Load clears the model, reads both
 * persons' identification and the tax office's name from the taxpayer register, then reads the
 * form's own row found by PodatId. Save writes that row back. The printed-page methods map box
 * numbers to fields: idField turns boxes 1, 2 and 4 to 26 into a person and an identification
 * field, amountOf gives the three optional amounts, Count the three years, box 31 the investment
 * squares and box 34 the declaration date.
 */
#include "attachments/FPit2K.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "register/FUrzad.h"

namespace {

const QString kPodatId = QStringLiteral("PodatId");
// Columns of the investment squares, indexed by investment kind; box 31's square k + 1 is kind k.
const char* const kInwestycja[TPit2K::inCount] = {"Budowa", "Wklad", "Zakup", "Nadbud"};

// Identification fields by box: the taxpayer's from box 4, the spouse's from box 16 (whose
// address has no country of its own).
constexpr int kPodatnik[] = {idNazwisko, idDataUr, idKraj, idWojew, idPowiat, idGmina, idUlica,
                             idPosesja, idLokal, idMiasto, idKodPoczt, idPoczta};
// Eleven entries for boxes 16 to 26, against the taxpayer's twelve for boxes 4 to 15, because
// idKraj is left out.
constexpr int kMalzonek[] = {idNazwisko, idDataUr, idWojew, idPowiat, idGmina, idUlica,
                             idPosesja, idLokal, idMiasto, idKodPoczt, idPoczta};

// The person and field of an identification box; false for another box.
bool idField(int box, int* side, int* field)
{
    // Box 1 is the taxpayer's NIP (side 0) and box 2 the spouse's (side 1). For example, box 6
    // gives side 0 and kPodatnik[2], idKraj.
    if (box == 1 || box == 2) {
        *side = box - 1;
        *field = idNip;
        return true;
    }
    if (box >= 4 && box <= 15) {
        *side = 0;
        *field = kPodatnik[box - 4];
        return true;
    }
    if (box >= 16 && box <= 26) {
        *side = 1;
        *field = kMalzonek[box - 16];
        return true;
    }
    return false;
}

}  // namespace

void TPit2K::Clear()
{
    PodatId = 0;
    Osoba[0] = Osoba[1] = TOsoba();
    RokKred = RokBud = RokZak = 0;
    KwKred.reset();
    KwWydat.reset();
    KwFakt.reset();
    Urzad.clear();
    for (bool& f : inwestycja_) f = false;
    // A cleared form is dated today; Load replaces that only with a valid stored date.
    DataDekl = QDate::currentDate();
}

QString TPit2K::Caption() const
{
    return QStringLiteral("PIT-2K - ") + Osoba[0][idImie] + u' ' + Osoba[0][idNazwisko];
}

QString TPit2K::AmountHint() { return QStringLiteral("Limit odliczeń wynosi 19 % wydatków"); }

void TPit2K::SetInwestycja(int kind, bool flag)
{
    if (kind < 0 || kind >= inCount) return;
    // Ticking one kind unticks the others, so at most one stays ticked; unticking clears only that
    // kind.
    if (flag)
        for (bool& f : inwestycja_) f = false;
    inwestycja_[kind] = flag;
}

bool TPit2K::Load(int podatId)
{
    Clear();
    // Clear has already run, so a missing taxpayer leaves an empty model dated today.
    if (!TFormularz::LocateTaxpayerOrWarn(podatId)) return false;
    PodatId = podatId;
    const TTable* pod = DM()->Podatnik;
    for (int s = 0; s < 2; ++s) {
        // The birth date is read separately as a date; every other field is read as text from that
        // person's column.
        for (int id = 0; id < idCount; ++id)
            if (id != idDataUr) Osoba[s].f[id] = pod->asString(TIdentyfikacja::Column(s, id));
        Osoba[s].DataUr = pod->asDate(TIdentyfikacja::Column(s, idDataUr));
    }
    // The office's name is looked up only for a positive UrzadId; otherwise Urzad stays empty.
    if (const int u = pod->asInt(QStringLiteral("UrzadId")); u > 0) {
        TUrzad urzad;
        urzad.Load(u);
        Urzad = urzad.Nazwa.trimmed();
    }
    TTable* t = DM()->Pit2K;
    t->ensureOpen();
    // A taxpayer with no stored row still loads: the identification is filled and the form's
    // values stay cleared.
    if (!t->locate(kPodatId, podatId)) return true;
    RokKred = t->asInt(QStringLiteral("RokKred"));
    KwKred = t->amountOrNull(QStringLiteral("KwKred"));
    RokBud = t->asInt(QStringLiteral("RokBud"));
    RokZak = t->asInt(QStringLiteral("RokZak"));
    for (int k = 0; k < inCount; ++k)
        if (t->asBool(QLatin1String(kInwestycja[k]))) SetInwestycja(k, true);
    KwWydat = t->amountOrNull(QStringLiteral("KwWydat"));
    KwFakt = t->amountOrNull(QStringLiteral("KwFakt"));
    if (const QDate d = t->asDate(QStringLiteral("DataDekl")); d.isValid()) DataDekl = d;
    return true;
}

bool TPit2K::CheckForSave() const
{
    // A construction not finished yet has no end year and is no error.
    if (RokZak != 0 && RokZak < RokBud) {
        ShowWarning(QStringLiteral("Rok zakończenia budowy jest\nwcześniejszy od roku rozpoczęcia."));
        return false;
    }
    // A missing amount counts as zero, so invoices of 500 with no total typed fail this check.
    if (KwFakt.value_or(Amount()) > KwWydat.value_or(Amount())) {
        ShowWarning(QStringLiteral("Kwota wydatków udokumentowana fakturami VAT\njest większa od kwoty łącznych wydatków."));
        return false;
    }
    return true;
}

bool TPit2K::Save()
{
    if (!TFormularz::LocateTaxpayerOrWarn(PodatId)) return false;
    TTable* t = DM()->Pit2K;
    EditOrAppendRow(t, {kPodatId}, {PodatId});
    auto year = [t](const char* col, int y) {
        // A year of 0 or less is stored as null.
        if (y > 0) t->setValue(QLatin1String(col), y);
        else t->setNull(QLatin1String(col));
    };
    year("RokKred", RokKred);
    t->setAmount(QStringLiteral("KwKred"), KwKred);
    year("RokBud", RokBud);
    year("RokZak", RokZak);
    for (int k = 0; k < inCount; ++k) t->setValue(QLatin1String(kInwestycja[k]), inwestycja_[k]);
    t->setAmount(QStringLiteral("KwWydat"), KwWydat);
    t->setAmount(QStringLiteral("KwFakt"), KwFakt);
    if (DataDekl.isValid()) t->setValue(QStringLiteral("DataDekl"), DataDekl);
    else t->setNull(QStringLiteral("DataDekl"));
    t->post();
    return true;
}

// ---- the printed page ------------------------------------------------------------------------

void TPit2K::Verify() const { DM()->ClearErrors(); }

// Boxes 1 to 34, the office box 3 included.
bool TPit2K::KnowsBox(int box) const { return box >= 1 && box <= 34; }

BoxType TPit2K::TypeOf(int box) const
{
    int side = 0, field = 0;
    // Identification boxes are text, except the birth dates, which are dates.
    if (idField(box, &side, &field)) return field == idDataUr ? BoxType::Date : BoxType::Text;
    switch (box) {
    case 27: case 29: case 30: return BoxType::Count;
    case 28: case 32: case 33: return BoxType::Amount;
    case 31: return BoxType::Squares;
    case 34: return BoxType::Date;
    default: return BoxType::Text;
    }
}

const OptAmount* TPit2K::amountOf(int box) const
{
    switch (box) {
    case 28: return &KwKred;
    case 32: return &KwWydat;
    case 33: return &KwFakt;
    default: return nullptr;
    }
}

Amount TPit2K::GetPole(int box) const
{
    const OptAmount* a = amountOf(box);
    return a ? a->value_or(Amount()) : Amount();
}

// An amount prints when it was typed, 0 included; a year when set.
bool TPit2K::GetDruk(int box) const
{
    // An amount box prints whenever a value was typed; any other box prints only when its year is
    // above 0.
    if (const OptAmount* a = amountOf(box)) return a->has_value();
    return Count(box) > 0;
}

QString TPit2K::BoxText(int box) const
{
    int side = 0, field = 0;
    if (box == 3) return Urzad;
    // Birth date boxes read as empty text here, because BoxDate gives them.
    if (!idField(box, &side, &field) || field == idDataUr) return {};
    if (field == idNazwisko) {
        // Surname and first name share the box.
        const TOsoba& o = Osoba[side];
        // The outer trim drops the joining space when a part is empty: surname "Nowak" with no
        // first name gives "Nowak".
        return (o[idNazwisko].trimmed() + u' ' + o[idImie].trimmed()).trimmed();
    }
    return Osoba[side][field];
}

QDate TPit2K::BoxDate(int box) const
{
    int side = 0, field = 0;
    if (box == 34) return DataDekl;
    if (idField(box, &side, &field) && field == idDataUr) return Osoba[side].DataUr;
    return {};
}

// Squares are numbered from 1, so square 1 asks for kind 0, "Budowa".
bool TPit2K::Square(int box, int square) const { return box == 31 && GetInwestycja(square - 1); }

int TPit2K::Count(int box) const
{
    switch (box) {
    case 27: return RokKred;
    case 29: return RokBud;
    case 30: return RokZak;
    default: return 0;
    }
}
