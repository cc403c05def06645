/*
 * Implements the one-person attachment model: its identification is read from and written to the
 * taxpayer register, and its amounts go to the form's own table row. The small record holders for
 * foreign income and lost reliefs are implemented here too. Load and LoadResults both clear the
 * model, fill it while calculation is suspended, then run Calculate once; Save writes the
 * identification first and then the row. Load, LoadResults, HasStoredRow and Save all find the row
 * through rowKey, so they address the same row for a given PodatId, Osoba and NrZal. TZagranica
 * and TUtrata read through select and write through EditOrAppendRow with one post each.
 */
#include "attachments/Zalacznik.h"

#include "core/FDM.h"
#include "register/NumWeryf.h"

namespace {

const QString kPodatId = QStringLiteral("PodatId");
const QString kRodz = QStringLiteral("Rodz");
const QString kNrZal = QStringLiteral("NrZal");

// Options for a single person: no spouse column and no address completion or notes, matching
// OsobaLayout, which fills only the taxpayer's column.
TIdOptions oneOsoba()
{
    TIdOptions o;
    o.hasSpouse = false;
    o.addressCompletion = false;
    o.addressNotes = false;
    return o;
}

// Errors are keyed by box number, so each message points at the box that failed.
void addError(int box, const QString& text) { DM()->AddError(TBlad{box, text}); }

}  // namespace

TIdLayout OsobaLayout(int nip, int nazwisko, int imie, int dataUr, int pesel)
{
    // Value-initialised, so every box not set below, the spouse's column included, stays 0.
    TIdLayout l{};
    l.box[stPodatnik][idNip] = nip;
    l.box[stPodatnik][idNazwisko] = nazwisko;
    l.box[stPodatnik][idImie] = imie;
    l.box[stPodatnik][idDataUr] = dataUr;
    l.box[stPodatnik][idPesel] = pesel;
    return l;
}

TZalacznik::TZalacznik(std::span<const TBoxDef> boxes, int formKind, const TZalacznikDef& def,
                       const TIdLayout& layout)
    : TFormularz(boxes, formKind), def_(def)
{
    // The identification always works in the taxpayer's column, even on the spouse's attachment;
    // Osoba only chooses which person's register fields are read and written.
    id_ = std::make_unique<TIdentyfikacja>(layout, oneOsoba());
}

void TZalacznik::Clear()
{
    TFormularz::Clear();
    // glowny_ is not a box, so it is reset here after the base class clears its part.
    glowny_.clear();
}

// For first name Jan and surname Kowalski this gives " - Jan Kowalski".
QString TZalacznik::CaptionName() const { return QStringLiteral(" - ") + Imie() + u' ' + Nazwisko(); }

void TZalacznik::LoadCounts(const TTable*) {}
void TZalacznik::LoadRow(const TTable*) {}
void TZalacznik::SaveRow(TTable*) const {}

TZalacznik::TRowKey TZalacznik::rowKey() const
{
    // Numbered attachments add NrZal to the key, so one person may have several rows; otherwise
    // there is one row per PodatId and Rodz.
    if (def_.numbered) return {{kPodatId, kRodz, kNrZal}, {PodatId, Rodz(), NrZal}};
    return {{kPodatId, kRodz}, {PodatId, Rodz()}};
}

bool TZalacznik::locateRow(TTable* t) const
{
    const TRowKey key = rowKey();
    t->ensureOpen();
    return t->locate(key.fields, key.values);
}

bool TZalacznik::Load(int podatId, int person, int nrZal)
{
    {
        // While quiet lives, Calculate is suspended, so the model is filled from several sources
        // before the single Calculate below.
        TSuspendCalc quiet(suspendCalc_);
        Clear();
        // A missing taxpayer returns false with the model already cleared and Calculate never
        // reached.
        if (!LocateTaxpayerOrWarn(podatId)) return false;
        PodatId = podatId;
        // Any person value other than the spouse's is taken as the taxpayer.
        Osoba = person == stMalzonek ? stMalzonek : stPodatnik;
        // Non-numbered attachments keep NrZal at 0 whatever the caller passes.
        NrZal = def_.numbered ? nrZal : 0;
        const TTable* pod = DM()->Podatnik;
        glowny_ = pod->asString(QStringLiteral("Glowny"));
        LoadCounts(pod);
        id_->LoadFromRegister(pod, stPodatnik, Osoba);
        TTable* t = DM()->*def_.table;
        // Without a stored row the boxes keep their cleared values, but LoadRecords still runs
        // because other tables may hold the form's data.
        if (locateRow(t)) {
            LoadAmounts(t);
            LoadRow(t);
        }
        LoadRecords();
    }
    Calculate();
    return true;
}

bool TZalacznik::LoadResults(int podatId, int person, int nrZal)
{
    // Unlike Load this never touches the register: no taxpayer lookup, identification, Glowny,
    // LoadCounts or LoadRecords.
    bool found = false;
    {
        TSuspendCalc quiet(suspendCalc_);
        Clear();
        PodatId = podatId;
        Osoba = person == stMalzonek ? stMalzonek : stPodatnik;
        NrZal = def_.numbered ? nrZal : 0;
        TTable* t = DM()->*def_.table;
        t->ensureOpen();
        // The guard keeps the table's current row across the lookup.
        const TBookmarkGuard keep(t);
        found = locateRow(t);
        if (found) {
            LoadAmounts(t);
            LoadRow(t);
        }
    }
    // Calculate also runs when no row was found, on the cleared model.
    Calculate();
    return found;
}

bool TZalacznik::HasStoredRow() const
{
    TTable* t = DM()->*def_.table;
    t->ensureOpen();
    const TBookmarkGuard keep(t);
    return locateRow(t);
}

bool TZalacznik::Save()
{
    // Nothing is written when the taxpayer cannot be found.
    if (!LocateTaxpayerOrWarn(PodatId)) return false;
    // The model's taxpayer column is written into the register fields of the person Osoba names.
    id_->SaveToRegister(DM()->Podatnik, stPodatnik, Osoba);
    const TRowKey key = rowKey();
    TTable* t = DM()->*def_.table;
    // Edits the row with this key or appends one; the boxes and the form's columns are then
    // written and posted once.
    EditOrAppendRow(t, key.fields, key.values);
    SaveBoxes(t);
    SaveRow(t);
    t->post();
    return true;
}

// No check stops the others, so a single call can report several boxes.
void TZalacznik::VerifyOsoba(TPeselCheck pesel) const
{
    const TOsoba& o = id_->osoba(stPodatnik);
    const QString& nip = o[idNip];
    if (IsBlankNumber(nip)) addError(idBox(idNip), QStringLiteral("NIP nie podany"));
    else if (!IsValidNip(nip)) addError(idBox(idNip), QStringLiteral("Nieprawidłowy NIP"));
    if (o[idNazwisko].isEmpty()) addError(idBox(idNazwisko), QStringLiteral("Nazwisko nie podane"));
    if (o[idImie].isEmpty()) addError(idBox(idImie), QStringLiteral("Imię nie podane"));
    if (!o.DataUr.isValid()) addError(idBox(idDataUr), QStringLiteral("Data urodzenia nie podana"));
    else if (!IsBirthDatePlausible(o.DataUr)) addError(idBox(idDataUr), BirthDateQuestion(o.DataUr));
    // pcNone skips every PESEL check.
    if (pesel == pcNone) return;
    const QString& p = o[idPesel];
    if (IsBlankNumber(p)) {
        addError(idBox(idPesel), QStringLiteral("PESEL nie podany"));
    } else if (!IsValidPesel(p)) {
        addError(idBox(idPesel), QStringLiteral("Nieprawidłowy PESEL"));
    } else if (pesel == pcNumberAndDate && o.DataUr.isValid() && PeselBirthDate(p) != o.DataUr) {
        const QString t = QStringLiteral("Niezgodność PESEL - data urodzenia");
        addError(idBox(idDataUr), t);
        addError(idBox(idPesel), t);
    }
}

// ---- Foreign income and lost reliefs ---------------------------------------------------------

bool TZagranica::Load(int podatId, int person, int nrZal, int pole)
{
    // Both amounts are reset first, so a missing record leaves them nullopt, which the dialog
    // shows as blank.
    Przychod.reset();
    Koszty.reset();
    TTable* t = DM()->Zagranica;
    t->ensureOpen();
    // select() leaves the table's current row alone.
    const auto rows = t->select(QStringLiteral("PodatId = ? AND Rodz = ? AND NrZal = ? AND Pole = ?"),
                                {podatId, RodzCode(person), nrZal, pole},
                                {QStringLiteral("Przychod"), QStringLiteral("Koszty")});
    if (rows.isEmpty()) return false;
    // Only the first matching row is read; a null column leaves its amount nullopt.
    if (!rows[0][0].isNull()) Przychod = rows[0][0].value<Amount>();
    if (!rows[0][1].isNull()) Koszty = rows[0][1].value<Amount>();
    return true;
}

void TZagranica::Save(int podatId, int person, int nrZal, int pole) const
{
    TTable* t = DM()->Zagranica;
    // Pole is part of the key, so every PIT/ZG box has its own record per person and attachment
    // number.
    EditOrAppendRow(t, {kPodatId, kRodz, kNrZal, QStringLiteral("Pole")},
                    {podatId, RodzCode(person), nrZal, pole});
    t->setAmount(QStringLiteral("Przychod"), Przychod);
    t->setAmount(QStringLiteral("Koszty"), Koszty);
    t->post();
}

bool TUtrata::Load(int podatId, int person)
{
    // Both amounts become 0 first, so a missing record reads as no lost reliefs.
    Gosp = Rol = Amount();
    TTable* t = DM()->Utrata;
    t->ensureOpen();
    const auto rows = t->select(QStringLiteral("PodatId = ? AND Rodz = ?"), {podatId, RodzCode(person)},
                                {QStringLiteral("Gosp"), QStringLiteral("Rol")});
    if (rows.isEmpty()) return false;
    if (!rows[0][0].isNull()) Gosp = rows[0][0].value<Amount>();
    if (!rows[0][1].isNull()) Rol = rows[0][1].value<Amount>();
    return true;
}

void TUtrata::Save(int podatId, int person) const
{
    TTable* t = DM()->Utrata;
    EditOrAppendRow(t, {kPodatId, kRodz}, {podatId, RodzCode(person)});
    t->setAmount(QStringLiteral("Gosp"), Gosp);
    t->setAmount(QStringLiteral("Rol"), Rol);
    t->post();
}

QString TUtrata::Caption(int person)
{
    return (person == stMalzonek ? QStringLiteral("Małżonek") : QStringLiteral("Podatnik")) +
           QStringLiteral(" - utrata prawa do odliczeń lub zwolnienia");
}
