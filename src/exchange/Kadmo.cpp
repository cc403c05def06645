/*
 * Reads client data files of an external accounting program and brings those clients into the
 * taxpayer register. ListKadmoClients scans a folder for client entries and builds one display
 * line per readable data file, keeping its path. ImportKadmoClients later takes those paths and
 * reads each file again. For each client not yet in the register it appends one PIT-36 row,
 * finding or adding the tax office first. Both steps go through loadClient and value, and the
 * folder last used is kept in the user's settings.
 */
#include "exchange/Kadmo.h"

#include "core/FDM.h"
#include "exchange/IniFile.h"
#include "exchange/TaxpayerImport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

// Every key is read from this one section; a file without it is passed over as if unreadable.
const QString kSection = QStringLiteral("wariant-1");

// Keys of "Danest.dta" taken as they are, and their register columns.
constexpr std::pair<const char*, const char*> kTextKeys[] = {
    {"NIP_f", "NIP"},           {"Nazwisko", "Nazwisko"}, {"imie1", "Imie"},      {"woj_f", "Wojew"},
    {"powiat_f", "Powiat"},     {"gmina_f", "Gmina"},     {"ulica_f", "Ulica"},   {"nrDomu_f", "Posesja"},
    {"nrLok_f", "Lokal"},       {"miejsc_f", "Miasto"},   {"kodPoczt_f", "KodPoczt"},
    {"poczta_f", "Poczta"},
};

// Values are trimmed before use, both in the list line and in every column written.
QString value(const TIniFile& f, const char* key) { return f.value(kSection, QString::fromLatin1(key)).trimmed(); }

// A client's data file: readable and holding the client's section (a file without it would
// make a taxpayer of nothing).
bool loadClient(const QString& path, TIniFile& f) { return TIniFile::Load(path, f) && f.hasSection(kSection); }

// "Danest.dta" inside a client's entry, whatever the letter case of its name on disk.
QString dataFileIn(const QFileInfo& entry)
{
    // A plain file matching the pattern is skipped, since only a folder can hold a client's data
    // file; of several matching names the first in name order is taken.
    if (!entry.isDir()) return QString();
    const QDir dir(entry.absoluteFilePath());
    const QStringList found = dir.entryList({QStringLiteral("Danest.dta")}, QDir::Files | QDir::Hidden, QDir::Name);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
}

// The folder last used lives with the user's own settings, beside the window placements.
const QString kFolderKey = QStringLiteral("Kadmo/Katalog");
// A fresh settings object per call; it is destroyed at the end of the calling statement, which is
// when QSettings writes pending changes.
std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marvon"),
                                       QStringLiteral("Zorvik 2008"));
}

}  // namespace

QVector<TKadmoEntry> ListKadmoClients(const QString& folderText)
{
    QString folder = folderText.trimmed();
    // An empty box means the root folder of the file system, not the working folder.
    if (folder.isEmpty()) folder = QDir::rootPath();
    QVector<TKadmoEntry> out;
    const QDir dir(folder);
    if (!dir.exists()) return out;
    // Hidden entries count too, and the order ignores letter case, so the list comes out in name
    // order whatever the case on disk.
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("Dane*.obs")},
                                                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entries) {
        const QString path = dataFileIn(e);
        if (path.isEmpty()) continue;
        TIniFile f;
        if (!loadClient(path, f)) continue;
        // Surname "Kowal", first name "Ewa" and NIP "123" give "Kowal Ewa 123"; a missing value
        // leaves two blanks side by side.
        out.push_back({value(f, "Nazwisko") + u' ' + value(f, "imie1") + u' ' + value(f, "NIP_f"), path});
    }
    return out;
}

QDate KadmoBirthDate(const QString& text)
{
    // For "15.03.1980" the day is 15, the month 3 and the year 1980; the characters at indexes 2
    // and 5 are not looked at.
    if (text.size() != 10) return QDate();
    bool okD = false, okM = false, okY = false;
    const int d = text.mid(0, 2).toInt(&okD);
    const int m = text.mid(3, 2).toInt(&okM);
    const int y = text.mid(6, 4).toInt(&okY);
    if (!okD || !okM || !okY) return QDate();
    return QDate(y, m, d);   // invalid for an impossible day
}

int ImportKadmoClients(const QStringList& paths)
{
    TDM* dm = DM();
    TTable* t = dm->Podatnik;
    // The table, the office finder and the quiet register are all set up before the first row; the
    // quiet register's destructor refreshes the list on every way out, the rethrow below included.
    t->ensureOpen();
    TOfficeFinder offices;
    TQuietRegister quiet;
    int added = 0;
    for (const QString& path : paths) {
        TIniFile f;
        // Files are read again here, not taken from the list, so a file changed or removed since
        // listing is judged as it is now.
        if (!loadClient(path, f)) continue;
        const QString surname = value(f, "Nazwisko");
        const QString firstName = value(f, "imie1");
        if (dm->TaxpayerExists(surname, firstName)) continue;
        try {
            // Looked up before the row is opened, and a blank office name gives 0; an office added
            // here is posted at once, so it stays even when the taxpayer's row then fails.
            const int office = offices.FindOrAdd(value(f, "US_f"));
            t->append();
            t->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-36"));
            // Each pair maps a key of the file to a register column, so another text column only
            // needs another entry in kTextKeys.
            for (const auto& [key, column] : kTextKeys) t->setValue(QString::fromLatin1(column), value(f, key));
            // An unreadable or impossible birth date, such as "31.02.2000", is stored as null.
            t->setValue(QStringLiteral("DataUr"), DateOrNull(KadmoBirthDate(value(f, "dataUr"))));
            t->setValue(QStringLiteral("UrzadId"), office);
            t->post();
            ++added;
        } catch (const DbError& e) {
            // The half-filled row is dropped before the error goes on; the new message names the
            // file and the number of clients already posted, and those rows remain in the
            // register.
            t->cancel();
            throw DbError(QStringLiteral("Nie udało się zapisać podatnika z pliku %1 (dodano wcześniej: %2).\n%3")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(added)
                              .arg(e.message()));
        }
    }
    return added;
}

QString ReadKadmoFolder()
{
#ifdef Q_OS_WIN
    // A non-empty katalog value in win.ini, looked for in the Windows folder, wins over the folder
    // kept in the settings.
    const QString windows = qEnvironmentVariable("WINDIR");
    if (!windows.isEmpty()) {
        TIniFile ini;
        if (TIniFile::Load(QDir(windows).filePath(QStringLiteral("win.ini")), ini)) {
            const QString v = ini.value(QStringLiteral("formularze"), QStringLiteral("katalog"));
            if (!v.isEmpty()) return v;
        }
    }
#endif
    // Empty when no folder was ever saved.
    return userSettings()->value(kFolderKey).toString();
}

void WriteKadmoFolder(const QString& folder)
{
    userSettings()->setValue(kFolderKey, folder);
}
