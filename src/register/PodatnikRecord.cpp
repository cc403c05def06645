/*
 * Moves one taxpayer row between the `Podatnik` table and TPodatnikData. Both persons' text fields
 * go through one field-to-column map, with an "M" prefix on the spouse's columns. Attachment
 * columns are walked by kind and person and read as counts or flags. Reading zeroes counts the
 * main form does not show. Writing zeroes what the main form or filing method rules out, inside an
 * append or edit that is cancelled if any step throws.
 */
#include "register/PodatnikRecord.h"

#include "core/FDM.h"
#include "register/FDomysl.h"
#include "core/Globals.h"
#include "register/PodatnikRules.h"

namespace {

template <typename Person, typename Fn>
void forEachText(Person& o, Fn fn)
{
    // One map serves both reading and writing, so both use the same column names. A field added to
    // TOsobaRej needs a pair here, or it is neither loaded nor saved. DataUr is handled separately
    // because it is a date.
    const std::pair<decltype(&o.NIP), const char*> map[] = {
        {&o.NIP, "NIP"},       {&o.Nazwisko, "Nazwisko"}, {&o.Imie, "Imie"},       {&o.Pesel, "Pesel"},
        {&o.Kraj, "Kraj"},     {&o.Wojew, "Wojew"},       {&o.Powiat, "Powiat"},   {&o.Gmina, "Gmina"},
        {&o.Ulica, "Ulica"},   {&o.Posesja, "Posesja"},   {&o.Lokal, "Lokal"},     {&o.Miasto, "Miasto"},
        {&o.KodPoczt, "KodPoczt"}, {&o.Poczta, "Poczta"}, {&o.Konto, "Konto"}};
    for (const auto& [field, column] : map) fn(*field, QString::fromLatin1(column));
}

void readPerson(TTable* t, TOsobaRej& o, const QString& prefix)
{
    forEachText(o, [&](QString& f, const QString& col) { f = t->asString(prefix + col); });
    o.DataUr = t->asDate(prefix + QStringLiteral("DataUr"));
}

void writePerson(TTable* t, TOsobaRej o, const QString& prefix)
{
    forEachText(o, [&](QString& f, const QString& col) { t->setValue(prefix + col, f); });
    // An invalid date is stored as a null value rather than as an invalid QDate.
    t->setValue(prefix + QStringLiteral("DataUr"), o.DataUr.isValid() ? QVariant(o.DataUr) : QVariant());
}

// Counts the editor shows for an existing row only where the main form allows them.
bool countShown(const QString& glowny, int kind, int person)
{
    // Example: a PIT/ZG count is shown for the taxpayer under PIT-36, PIT-36L or PIT-38, but for
    // the spouse only under PIT-36.
    const bool p36 = glowny == QLatin1String("PIT-36"), p36l = glowny == QLatin1String("PIT-36L");
    switch (kind) {
    case fkPitB: return p36 || p36l;
    case fkPitO: return p36 || glowny == QLatin1String("PIT-37");
    case fkPitZG: return person == 0 ? (p36 || p36l || glowny == QLatin1String("PIT-38")) : p36;
    default: return true;
    }
}

}  // namespace

TPodatnikData ReadPodatnik(TTable* t)
{
    TPodatnikData d;
    readPerson(t, d.p, QString());
    readPerson(t, d.m, QStringLiteral("M"));
    d.Glowny = t->asString(QStringLiteral("Glowny"));
    d.Sposob = t->asInt(QStringLiteral("Sposob"));
    d.UrzadId = t->asInt(QStringLiteral("UrzadId"));
    for (const int kind : RecordAttachments())
        for (int person = 0; person < 2; ++person) {
            const QString col = AttachmentColumn(kind, person);
            // Pairs with no column, such as the spouse's PIT/D, PIT-2K and PIT/O, are skipped, so
            // their entries stay absent and read as 0.
            if (col.isEmpty()) continue;
            const bool counted = IsCountedAttachment(kind);
            const int v = counted ? t->asInt(col) : int(t->asBool(col));
            // A stored count the main form would not show is read as 0. Saving the data unchanged
            // therefore writes 0 back. Flags are kept as read.
            d.setAttachment(kind, person, counted && !countShown(d.Glowny, kind, person) ? 0 : v);
        }
    return d;
}

TPodatnikData NewPodatnik()
{
    TDomysl def;
    def.Load();
    TPodatnikData d;
    d.p.Kraj = def.Kraj;
    d.p.Wojew = def.Wojew;
    d.p.Powiat = def.Powiat;
    d.p.Gmina = def.Gmina;
    d.p.Miasto = def.Miasto;
    d.p.KodPoczt = def.KodPoczt;
    d.p.Poczta = def.Poczta;
    // A non-positive office id in the defaults becomes 0.
    d.UrzadId = def.UrzadId > 0 ? def.UrzadId : 0;
    return d;
}

QString MissingNameMessage(const TPodatnikData& d)
{
    if (d.p.Nazwisko.trimmed().isEmpty()) return QStringLiteral("Nazwisko podatnika musi być podane.");
    if (d.p.Imie.trimmed().isEmpty()) return QStringLiteral("Imię podatnika musi być podane.");
    // Spouse names are required only for filing method 1.
    if (d.Sposob == 1) {
        if (d.m.Nazwisko.trimmed().isEmpty()) return QStringLiteral("Nazwisko małżonka musi być podane.");
        if (d.m.Imie.trimmed().isEmpty()) return QStringLiteral("Imię małżonka musi być podane.");
    }
    return QString();
}

void WritePodatnik(TTable* t, const TPodatnikData& d, bool isNew)
{
    // The table is now in an editing state that must end in post or cancel. The catch cancels it
    // on any exception before rethrowing, so the row keeps its old values.
    if (isNew) t->append();
    else t->edit();
    try {
        t->setValue(QStringLiteral("Glowny"), d.Glowny);
        // Where the method cannot be chosen, 0 is stored whatever the editor held. The joint test
        // below follows the stored value, not the editor's.
        const int sposob = FilingMethodChoosable(d.Glowny) ? d.Sposob : 0;
        t->setValue(QStringLiteral("Sposob"), sposob);
        t->setValue(QStringLiteral("UrzadId"), d.UrzadId);
        const bool joint = IsJointFiling(sposob);
        for (const int kind : RecordAttachments())
            for (int person = 0; person < 2; ++person) {
                const QString col = AttachmentColumn(kind, person);
                if (col.isEmpty()) continue;
                // The spouse's attachments are written only under joint filing. Otherwise the
                // column is cleared to 0 or false, so switching the method drops them.
                const bool allowed = MainFormAllows(d.Glowny, kind) && (person == 0 || joint);
                const int v = allowed ? d.attachment(kind, person) : 0;
                if (IsCountedAttachment(kind)) t->setValue(col, v);
                else t->setValue(col, v != 0);
            }
        writePerson(t, d.p, QString());
        writePerson(t, d.m, QStringLiteral("M"));
        t->post();
    } catch (...) {
        t->cancel();
        throw;
    }
}
