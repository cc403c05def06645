/*
 * Builds a new data folder in a fixed order: every table file is created empty, the reference CSV
 * files are loaded into their tables, and only then is the folder's path written to the settings.
 * tableForFile and columnFor choose the target table and column for each CSV file and header.
 * loadCsv and execIn each open a short-lived named SQLite connection, register the Polish
 * collation and function on it, and remove it before returning. Database failures travel as
 * DbError and InstallDataFolder turns them into the result's message.
 */
#include "core/Install.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/PolishText.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The copy of the reference files built into the program.
const QString kBuiltInRefData = QStringLiteral(":/refdata");

// Matches the file name without regard to case, and any "korekta…csv" name goes to Korekta. An
// unlisted name such as "readme.csv" gives nullptr, and LoadReferenceData then skips that file.
const TTableDef* tableForFile(const QString& fileName)
{
    const QString f = fileName.toLower();
    if (f == QLatin1String("imiona.csv")) return FindTableDef(QStringLiteral("Imiona"));
    if (f == QLatin1String("urzedy.csv")) return FindTableDef(QStringLiteral("Urzedy"));
    if (f == QLatin1String("opp.csv")) return FindTableDef(QStringLiteral("Opp"));
    if (f.startsWith(QLatin1String("korekta")) && f.endsWith(QLatin1String(".csv")))
        return FindTableDef(QStringLiteral("Korekta"));
    return nullptr;
}

// Columns of a reference file that are not table columns, and how they map.
QString columnFor(const TTableDef& def, const QString& header)
{
    // For Urzedy the header "nazwa", in any case, maps to "Nazwa" before the field lookup. Any
    // other header goes by fieldIndex, and an empty result makes loadCsv leave that CSV column
    // out.
    if (def.component == QLatin1String("Urzedy") && header.compare(QLatin1String("nazwa"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Nazwa");
    const int i = def.fieldIndex(header);
    return i >= 0 ? def.fields[i].name : QString();
}

// Inserts the data lines of one CSV file into the table of def and returns how many rows were
// added.
int loadCsv(const QString& folder, const QString& resource, const TTableDef& def)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Nie można odczytać pliku %1").arg(resource));
    // Blank lines are dropped before numbering, so the row number in an error counts non-empty
    // lines only. The trimming below also removes the "\r" of Windows line ends.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) return 0;
    const QStringList header = lines.first().trimmed().split(u';');
    QStringList cols;
    QVector<int> use;
    for (int i = 0; i < header.size(); ++i) {
        const QString c = columnFor(def, header[i].trimmed());
        if (c.isEmpty()) continue;
        cols << u'"' + c + u'"';
        use << i;
    }
    // The fixed connection name is reused on every call. The inner block ends the query before the
    // connection is removed, and db is reset afterwards so that no handle to it remains.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zorvik-install-load"));
    int n = 0;
    {
        db.setDatabaseName(QDir(folder).filePath(def.fileName));
        if (!db.open()) throw DbError(db.lastError().text());
        RegisterPolishSql(db);
        QStringList marks(cols.size(), QStringLiteral("?"));
        QSqlQuery q(db);
        // Uses one transaction per file. A failing row rolls back every row of this file and
        // throws with its number, e.g. "…, wiersz 5: …" for the fifth non-empty line.
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                      .arg(def.sqlName, cols.join(u','), marks.join(u',')));
        for (int l = 1; l < lines.size(); ++l) {
            const QStringList v = lines[l].trimmed().split(u';');
            // Binds positionally in the order of cols. A short row binds empty text for its
            // missing cells, because value() past the end gives an empty string.
            for (int k = 0; k < use.size(); ++k) q.bindValue(k, v.value(use[k]).trimmed());
            if (!q.exec()) {
                db.rollback();
                throw DbError(QStringLiteral("%1, wiersz %2: %3").arg(resource).arg(l + 1).arg(q.lastError().text()));
            }
            ++n;
        }
        db.commit();
        db.close();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("zorvik-install-load"));
    return n;
}

// Opens the file at path, creating it when absent, switches it to write-ahead logging and runs the
// statements in order. The first one that fails throws, and the statements before it stay applied.
void execIn(const QString& path, const QStringList& statements)
{
    const QString conn = QStringLiteral("zorvik-install-create");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(path);
        if (!db.open()) throw DbError(QStringLiteral("Nie można utworzyć pliku %1: %2").arg(path, db.lastError().text()));
        RegisterPolishSql(db);
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        for (const QString& s : statements)
            if (!q.exec(s)) throw DbError(QStringLiteral("%1: %2").arg(path, q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
}

}  // namespace

bool IsEmptyFolder(const QString& folder)
{
    // Hidden and system entries count, so a folder holding only a dot-file is not empty.
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString DefaultDataFolder()
{
    return UserDataLocation() + QStringLiteral("/Zorvik2008");
}

void CreateTableFiles(const QString& folder)
{
    // mkpath also creates any missing parent folders.
    QDir().mkpath(folder);
    for (const TTableDef& d : AllTableDefs()) {
        if (d.component == QLatin1String("aPodatnik")) continue;  // second component over Podatnik.db
        execIn(QDir(folder).filePath(d.fileName), CreateStatements(d));
    }
}

QString ReferenceDataSource()
{
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zorvik2008/refdata");
    // The installed folder wins only when it holds at least one .csv file; cleanPath resolves the
    // "..".
    if (QFileInfo(installed).isDir() && !QDir(installed).entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty())
        return QDir::cleanPath(installed);
    return kBuiltInRefData;
}

QString LoadReferenceData(const QString& folder, const QString& sourceIn)
{
    const QString source = sourceIn.isEmpty() ? ReferenceDataSource() : sourceIn;
    QStringList report;
    QDirIterator it(source, {QStringLiteral("*.csv")}, QDir::Files);
    QStringList files;
    while (it.hasNext()) files << it.next();
    // Sorting gives a fixed load and report order, whatever order the directory listing returns.
    files.sort();
    for (const QString& res : files) {
        const TTableDef* def = tableForFile(QFileInfo(res).fileName());
        if (!def) continue;
        report << QStringLiteral("%1: %2").arg(QFileInfo(res).fileName()).arg(loadCsv(folder, res, *def));
    }
    // The single defaults row: the country of a new taxpayer.
    execIn(QDir(folder).filePath(QStringLiteral("Domysl.db")),
           {QStringLiteral("INSERT INTO \"Domysl\" (\"Kraj\", \"UrzadId\") SELECT 'Polska', 0 "
                           "WHERE NOT EXISTS (SELECT 1 FROM \"Domysl\")")});
    // Gives text such as "imiona.csv: 120, urzedy.csv: 400"; files skipped by tableForFile are not
    // listed. The NOT EXISTS guard keeps a single defaults row when loading is repeated.
    return report.join(QStringLiteral(", "));
}

TInstallResult InstallDataFolder(const QString& folderIn, std::optional<SettingsScope> record)
{
    TInstallResult r;
    // An empty name means DefaultDataFolder. Relative names are made absolute and cleaned, so the
    // messages and the recorded setting hold a full path.
    const QString folder = QDir::cleanPath(QDir(folderIn.isEmpty() ? DefaultDataFolder() : folderIn).absolutePath());
    // Only Podatnik.db decides whether a data store is present. An existing store is left
    // untouched, and the call still succeeds and records the path.
    const bool exists = QFileInfo(QDir(folder).filePath(QStringLiteral("Podatnik.db"))).exists();
    try {
        if (exists) {
            r.message = QStringLiteral("Folder danych już istnieje i nie został zmieniony: %1")
                            .arg(QDir::toNativeSeparators(folder));
        } else {
            // A folder with other content but no Podatnik.db is refused: ok stays false and
            // nothing is recorded.
            if (QDir(folder).exists() && !IsEmptyFolder(folder)) {
                r.message = QStringLiteral("Folder %1 nie jest pusty; dane nie zostały w nim utworzone.")
                                .arg(QDir::toNativeSeparators(folder));
                return r;
            }
            // Tables must exist before LoadReferenceData inserts into them.
            CreateTableFiles(folder);
            const QString report = LoadReferenceData(folder);
            r.created = true;
            r.message = QStringLiteral("Utworzono folder danych: %1 (%2)").arg(QDir::toNativeSeparators(folder), report);
        }
    } catch (const DbError& e) {
        r.message = QStringLiteral("Instalacja nie powiodła się: %1").arg(e.message());
        return r;
    }
    // Runs for a new store and an existing one alike. A failed write leaves ok false even when
    // created is true.
    if (record && !WriteDataPath(folder, *record)) {
        r.message += QStringLiteral("\nNie udało się zapisać ustawienia \"Sciezka\" (brak uprawnień?).");
        return r;
    }
    r.ok = true;
    return r;
}
