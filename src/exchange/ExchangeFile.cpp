/*
 * Writes taxpayers of the register into an exchange INI file, and adds taxpayers from such a file
 * back to the register. Both directions walk ExchangeKeys() in the same order: the export uses it
 * to lay out the selected columns and the keys it writes, and the import uses it to map keys back
 * to columns. The export numbers sections from 1 with no gaps and sets the count under [ZESTAW]
 * last. The import reads only the sections up to that count that exist and hold data, and skips
 * taxpayers already known by NIP or, when there is no NIP, by names.
 */
#include "exchange/ExchangeFile.h"

#include "core/FDM.h"
#include "core/PolishText.h"
#include "exchange/IniFile.h"
#include "exchange/TaxpayerImport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString kCounterSection = QStringLiteral("ZESTAW");
const QString kCounterKey = QStringLiteral("LICZNIK");

// The taxpayer's keys; the spouse's are the same with "MAL_" and the columns with "M".
QVector<TExchangeKey> personKeys(bool spouse)
{
    using K = TExchangeKey;
    // One row per field: the file key, the register column, how the value is written, and whether
    // the import stores it.
    struct Row {
        const char* key;
        const char* column;
        K::Kind kind;
        bool imported;
    };
    static constexpr Row rows[] = {
        {"NIP", "NIP", K::Text, true},         {"NAZWISKO", "Nazwisko", K::Text, true},
        {"IMIE_1", "Imie", K::Text, true},     {"DATA_UR", "DataUr", K::Date, true},
        {"PESEL", "Pesel", K::Text, false},    {"KRAJ", "Kraj", K::Text, false},
        {"WOJEW", "Wojew", K::Text, true},     {"POWIAT", "Powiat", K::Text, true},
        {"GMINA", "Gmina", K::Text, true},     {"ULICA", "Ulica", K::Text, true},
        {"POSESJA", "Posesja", K::Text, true}, {"LOKAL", "Lokal", K::Text, true},
        {"MIASTO", "Miasto", K::Text, true},   {"KOD_POCZT", "KodPoczt", K::Text, true},
        {"POCZTA", "Poczta", K::Text, true},
    };
    QVector<TExchangeKey> out;
    // Spouse keys take "MAL_" and an "M" before the column, so NIP/NIP becomes MAL_NIP/MNIP.
    // Taxpayer keys take "POD_" and keep the column as it is.
    for (const Row& r : rows)
        out.push_back({(spouse ? QStringLiteral("MAL_") : QStringLiteral("POD_")) + QString::fromLatin1(r.key),
                       (spouse ? QStringLiteral("M") : QString()) + QString::fromLatin1(r.column), r.kind, r.imported});
    return out;
}

// Surname and first name of a taxpayer without NIP, letter case ignored.
QString nameKey(const QString& surname, const QString& firstName)
{
    // The 0x1F separator keeps "AB"+"C" apart from "A"+"BC". Both parts are trimmed and
    // upper-cased with PolishUpper before they are joined.
    return PolishUpper(surname.trimmed()) + QChar(0x1F) + PolishUpper(firstName.trimmed());
}

// The taxpayers already in the register, as the duplicate test sees them.
struct TKnownTaxpayers {
    QSet<QString> nips;
    QSet<QString> namesWithoutNip;

    TKnownTaxpayers()
    {
        // Filled once per import from every row of the register. The import adds each taxpayer it
        // posts, so a second section with the same NIP in the same file is skipped too.
        TTable* a = DM()->aPodatnik;
        a->ensureOpen();
        for (const QVector<QVariant>& r :
             a->select(QString(), {}, {QStringLiteral("NIP"), QStringLiteral("Nazwisko"), QStringLiteral("Imie")}))
            add(r[0].toString(), r[1].toString(), r[2].toString());
    }
    void add(const QString& nip, const QString& surname, const QString& firstName)
    {
        // A blank NIP files the taxpayer under names. A NIP is trimmed, so " 123" and "123" match.
        if (nip.trimmed().isEmpty()) namesWithoutNip.insert(nameKey(surname, firstName));
        else nips.insert(nip.trimmed());
    }
    // A NIP is the identity; without one, the same names and no NIP in the register.
    bool contains(const QString& nip, const QString& surname, const QString& firstName) const
    {
        if (nip.trimmed().isEmpty()) return namesWithoutNip.contains(nameKey(surname, firstName));
        return nips.contains(nip.trimmed());
    }
};

// Index k of a section named "ZESTAW" + k (k written without leading zeros); 0 otherwise.
qint64 sectionIndex(const QString& name)
{
    // At most 18 digits and no leading zero, so the index always fits in qint64. "ZESTAW01" and
    // "ZESTAW0" give 0 and are never read.
    static const QRegularExpression re(QStringLiteral("^ZESTAW([1-9][0-9]{0,17})$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name.trimmed());
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

}  // namespace

const QVector<TExchangeKey>& ExchangeKeys()
{
    // 31 keys: the 15 taxpayer keys, the office, then the 15 spouse keys. The vector is built on
    // the first call.
    static const QVector<TExchangeKey> keys = [] {
        QVector<TExchangeKey> k = personKeys(false);
        k.push_back({QStringLiteral("URZAD"), QString(), TExchangeKey::Office, true});
        k += personKeys(true);
        return k;
    }();
    return keys;
}

QString ExchangeSectionName(qint64 n) { return kCounterSection + QString::number(n); }

QString ExchangeDateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QDate ParseExchangeDate(const QString& text)
{
    // Day and month may have one or two digits, so "5.3.2019" is 5 March 2019. A matching text
    // with an impossible day, such as "31.02.2019", still yields an invalid QDate from the
    // constructor.
    static const QRegularExpression polish(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QString t = text.trimmed();
    if (const auto m = polish.match(t); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (const auto m = iso.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return QDate();
}

QString DefaultExchangeFile()
{
#ifdef Q_OS_WIN
    return QStringLiteral("A:\\Podatnik.txt");
#else
    // No floppy drive letter here: the user's home folder stands in for it.
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Podatnik.txt"));
#endif
}

TIniFile BuildExchangeFile(const QVector<int>& podatIds)
{
    TDM* dm = DM();
    TTable* a = dm->aPodatnik;
    a->ensureOpen();
    QStringList columns{QStringLiteral("UrzadId")};
    for (const TExchangeKey& k : ExchangeKeys())
        if (!k.column.isEmpty()) columns << k.column;

    // The rows are read a few hundred at a time: one statement per taxpayer would cost more
    // than everything else the export does.
    columns.prepend(QStringLiteral("PodatId"));
    QHash<int, QVector<QVariant>> rows;
    constexpr int kChunk = 500;
    // For example, 1203 ids give three statements with 500, 500 and 203 placeholders. Ids that
    // match no row simply add nothing to the hash.
    for (qsizetype from = 0; from < podatIds.size(); from += kChunk) {
        const QVector<int> chunk = podatIds.mid(from, kChunk);
        QStringList marks;
        QVariantList args;
        for (const int id : chunk) {
            marks << QStringLiteral("?");
            args << id;
        }
        for (QVector<QVariant>& r : a->select(QStringLiteral("PodatId IN (%1)").arg(marks.join(u',')), args, columns))
            rows.insert(r[0].toInt(), std::move(r));
    }

    TIniFile file;
    // Written first so that [ZESTAW] heads the file. The final count replaces it at the end, and
    // setValue keeps an existing key in its place.
    file.setValue(kCounterSection, kCounterKey, QStringLiteral("0"));
    QHash<int, QString> offices;
    qint64 n = 0;
    // Sections follow the order of podatIds. n grows only for ids that were found, so the
    // numbering has no gaps; an id given twice produces two sections.
    for (const int id : podatIds) {
        const auto found = rows.constFind(id);
        if (found == rows.constEnd()) continue;
        const QVector<QVariant>& r = *found;
        const QString section = ExchangeSectionName(++n);
        int col = 2;
        for (const TExchangeKey& k : ExchangeKeys()) {
            QString text;
            // The office has no column of its own. Its id in r[1] is turned into a name, and the
            // data module is asked only once per office id.
            if (k.kind == TExchangeKey::Office) {
                const int office = r[1].toInt();
                auto it = offices.constFind(office);
                if (it == offices.constEnd()) it = offices.insert(office, dm->TaxOfficeName(office));
                text = *it;
            } else if (k.kind == TExchangeKey::Date) {
                // col advances only for keys that have a column, which matches the column list
                // built above, where the office was skipped.
                text = ExchangeDateText(r[col++].toDate());
            } else {
                text = r[col++].toString();
            }
            // Blank values are not written at all, so an absent key reads as empty on import.
            if (!text.trimmed().isEmpty()) file.setValue(section, k.key, text);
        }
    }
    file.setValue(kCounterSection, kCounterKey, QString::number(n));
    return file;
}

TImportResult ImportExchangeFile(const TIniFile& file, const std::function<void(int, int)>& progress)
{
    TImportResult result;
    bool ok = false;
    // A negative count clamps to 0. Text that is not a number also gives 0, and then no section is
    // read.
    result.declared = std::max<qint64>(0, file.value(kCounterSection, kCounterKey).trimmed().toLongLong(&ok));
    if (!ok) result.declared = 0;

    // The sections that are there and hold data, in number order: a count larger than the
    // file never makes the import walk through sections that are not there.
    QVector<std::pair<qint64, QString>> present;
    for (const QString& name : file.sections()) {
        const qint64 k = sectionIndex(name);
        // Sections not named ZESTAW<k>, or beyond the count, are ignored, and so are sections
        // whose keys are all empty.
        if (k < 1 || k > result.declared) continue;
        bool hasData = false;
        for (const TExchangeKey& key : ExchangeKeys())
            if (!file.value(name, key.key).isEmpty()) {
                hasData = true;
                break;
            }
        if (hasData) present.push_back({k, name});
    }
    // The file may list its sections in any order; sorting by k makes the import follow the
    // numbering. TIniFile matches section names without regard to case, so each k occurs only
    // once.
    std::sort(present.begin(), present.end());
    result.total = int(present.size());

    TDM* dm = DM();
    TTable* t = dm->Podatnik;
    t->ensureOpen();
    TOfficeFinder offices;
    TKnownTaxpayers known;
    TQuietRegister quiet;
    int done = 0;
    for (const auto& [k, section] : present) {
        // Called at the start of each block of 64 sections, beginning with (0, total), and once
        // more at the end with (total, total). Skipped sections still count as done.
        if (progress && done % 64 == 0) progress(done, result.total);
        ++done;
        auto value = [&](const QString& key) { return file.value(section, key); };
        try {
            // The office comes first: its name is kept even when the taxpayer is skipped.
            const int office = offices.FindOrAdd(value(QStringLiteral("URZAD")));
            const QString nip = value(QStringLiteral("POD_NIP"));
            const QString surname = value(QStringLiteral("POD_NAZWISKO"));
            const QString firstName = value(QStringLiteral("POD_IMIE_1"));
            // A skipped taxpayer leaves result.added unchanged, which is how the summary learns
            // that duplicates were left out.
            if (known.contains(nip, surname, firstName)) continue;

            t->append();
            // Every imported taxpayer starts with these fixed values. After that, only keys that
            // have a column and are marked imported are copied, so PESEL, country and the office
            // key are not.
            t->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-37"));
            t->setValue(QStringLiteral("Sposob"), 0);
            t->setValue(QStringLiteral("UrzadId"), office);
            for (const TExchangeKey& key : ExchangeKeys()) {
                if (key.column.isEmpty() || !key.imported) continue;
                const QString v = value(key.key);
                // A date that parses neither way becomes an invalid QDate before it reaches
                // DateOrNull.
                if (key.kind == TExchangeKey::Date) t->setValue(key.column, DateOrNull(ParseExchangeDate(v)));
                else t->setValue(key.column, v);
            }
            t->post();
            // The taxpayer is registered as known only after post succeeds, so a row the data
            // folder refused is not treated as known.
            known.add(nip, surname, firstName);
            ++result.added;
        } catch (const DbError& e) {
            // The pending row is dropped before the message is built. Rows posted earlier stay,
            // and the message reports how many there were.
            t->cancel();
            throw DbError(QStringLiteral("Nie udało się zapisać podatnika z sekcji [%1] (dodano wcześniej: %2).\n%3")
                              .arg(section)
                              .arg(result.added)
                              .arg(e.message()));
        }
    }
    if (progress) progress(result.total, result.total);
    return result;
}

QString ImportSummaryText(const TImportResult& r)
{
    QString text = QStringLiteral("Zakończono wczytywanie.\n\nLiczba wczytanych pozycji: ") + QString::number(r.added) +
                   u'\n' + QStringLiteral("Liczba wszystkich pozycji: ") + QString::number(r.total);
    // Fewer added than read means some sections were skipped because the taxpayer was already in
    // the register.
    if (r.added < r.total)
        text += QStringLiteral("\n\n") +
                QStringLiteral("Uwaga! Zostali wczytani tylko podatnicy, którzy nie występują w kartotece, \n") +
                QStringLiteral("tzn. dla których nie powtarza się NIP.");
    // A declared count above the number read means LICZNIK promised sections that are missing or
    // empty.
    if (r.declared > r.total)
        text += QStringLiteral("\n\nPlik zapowiada %1 pozycji, a zawiera %2 - pozostałych pozycji brak w pliku.")
                    .arg(r.declared)
                    .arg(r.total);
    return text;
}
