/*
 * The data module. One TDM owns every table and query of the program, one SQLite connection per
 * table file, the folder lock and the error list, and instance() reaches the one constructed last.
 * OpenTables takes the folder's lock, finishes an interrupted save, then opens each table and
 * gives each query the folder, warning once per failed file; CloseDatabase undoes all of this.
 * Writes are reported through rowWritten and fileWritten, which advance a per-file generation and
 * pass the change to every other table on that file. requireSameFile refuses a file whose identity
 * changed after its connection opened.
 */
#include "core/FDM.h"

#include "core/Config.h"
#include "core/FolderLock.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/PolishText.h"
#include "core/StoreSql.h"
#include "core/TableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The counter gives each TDM a different connection-name prefix, so two modules opening the same
// file never share a QSqlDatabase connection.
TDM* g_instance = nullptr;
int g_instanceCounter = 0;

}  // namespace

TDM::TDM(bool open, QObject* parent) : QObject(parent)
{
    // For example, the second TDM built in a process gets prefix number 2.
    connPrefix_ = QStringLiteral("zorvik%1:").arg(++g_instanceCounter);
    // Tables are parented to this module, so Qt deletes them with it. tables_ keeps the order of
    // creation, which is the order OpenTables opens them, with Podatnik first.
    auto make = [this](const char* component) {
        const TTableDef* d = FindTableDef(QString::fromLatin1(component));
        Q_ASSERT(d);
        auto* t = new TTable(this, *d, this);
        t->setObjectName(d->component);
        tables_.push_back(t);
        return t;
    };
    Podatnik = make("Podatnik");
    aPodatnik = make("aPodatnik");
    Pit36 = make("Pit36");
    Pit36L = make("Pit36L");
    Pit37 = make("Pit37");
    Pit38 = make("Pit38");
    PitB = make("PitB");
    PitD = make("PitD");
    Pit2K = make("Pit2K");
    PitM = make("PitM");
    PitO = make("PitO");
    PitZ = make("PitZ");
    PitZG = make("PitZG");
    NIP1 = make("NIP1");
    NIP3 = make("NIP3");
    Urzedy = make("Urzedy");
    Imiona = make("Imiona");
    Domysl = make("Domysl");
    Marginesy = make("Marginesy");
    Korekta = make("Korekta");
    KwotyTbl = make("KwotyTbl");
    OdlRehab = make("OdlRehab");
    Opp = make("Opp");
    Utrata = make("Utrata");
    Zagranica = make("Zagranica");

    // The query text is given as lines, each decoded as UTF-8, and each query is kept in queries_
    // so that it is closed and given the folder with the tables.
    auto q = [this](const char* name, std::initializer_list<const char*> lines) {
        QStringList l;
        for (const char* s : lines) l << QString::fromUtf8(s);
        auto* query = new TQuery(this, QString::fromLatin1(name), l);
        queries_.push_back(query);
        return query;
    };
    Kraje = q("Kraje", {"SELECT Kraj", "FROM Podatnik", "ORDER BY Kraj"});
    Powiaty = q("Powiaty", {"SELECT Powiat", "FROM Podatnik", "ORDER BY Powiat"});
    Gminy = q("Gminy", {"SELECT Gmina", "FROM Podatnik", "ORDER BY Gmina"});
    Miasta = q("Miasta", {"SELECT Miasto", "FROM Podatnik", "ORDER BY Miasto"});
    Ulice = q("Ulice", {"SELECT Ulica", "FROM Podatnik", "ORDER BY Ulica"});
    Poczty = q("Poczty", {"SELECT Poczta", "FROM Podatnik", "ORDER BY Poczta"});
    MiastaOPP = q("MiastaOPP", {"SELECT DISTINCT Miasto", "FROM OPP", "ORDER BY Miasto"});
    Meskie = q("Meskie", {"SELECT DISTINCT Imie", "FROM Imiona", "WHERE Plec='M'", "ORDER BY Imie"});
    Zenskie = q("Zenskie", {"SELECT DISTINCT Imie", "FROM Imiona", "WHERE Plec='K'", "ORDER BY Imie"});
    Kwoty = q("Kwoty", {"SELECT *", "FROM Kwoty",
                        "WHERE PodatId=:PodatId and Rodz=:Rodz and Pit=:Pit and Pole=:Pole and NrZal=:NrZal",
                        "ORDER BY Porz"});
    pWojew = q("pWojew", {"SELECT DISTINCT Kraj, Wojew", "FROM Podatnik", "Where Wojew=:Wojew"});
    pPowiat = q("pPowiat", {"SELECT DISTINCT Kraj, Wojew, Powiat", "FROM Podatnik", "Where Powiat=:Powiat"});
    pGmina = q("pGmina", {"SELECT DISTINCT Kraj, Wojew, Powiat, Gmina", "FROM Podatnik", "Where Gmina=:Gmina"});
    pMiasto = q("pMiasto",
                {"SELECT DISTINCT Kraj, Wojew, Powiat, Gmina, Miasto", "FROM Podatnik", "Where Miasto=:Miasto"});
    pKodPoczt = q("pKodPoczt", {"SELECT DISTINCT Kraj, Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta",
                                "FROM Podatnik", "Where KodPoczt=:KodPoczt"});
    WQ = q("WQ", {});

    // adresy_ collects the listed address columns of Podatnik; rowWritten passes it the writes to
    // that table.
    adresy_ = std::make_unique<TColumnValues>(
        this, Podatnik,
        QStringList{QStringLiteral("Kraj"), QStringLiteral("Wojew"), QStringLiteral("Powiat"), QStringLiteral("Gmina"),
                    QStringLiteral("Miasto"), QStringLiteral("Ulica"), QStringLiteral("KodPoczt"), QStringLiteral("Poczta")});
    BledyTbl = new TBledyTbl(this);
    // Opp starts filtered on an empty city until setOppCityFilter binds a real one.
    Opp->setFilter(QStringLiteral("Miasto = ?"), {QString()});

    // From here on instance() returns this module, replacing any TDM built earlier.
    g_instance = this;
    if (open) OpenTables();
}

TDM::~TDM()
{
    blockSignals(true);  // nobody is to look at a data module going away
    CloseDatabase();
    // The pointer is cleared only while it still points here, so destroying an older module leaves
    // a newer one reachable.
    if (g_instance == this) g_instance = nullptr;
}

TDM* TDM::instance() { return g_instance; }

TTable* TDM::table(const QString& component) const
{
    // Names match case-insensitively; nullptr is returned when no table has the name.
    for (TTable* t : tables_)
        if (t->name().compare(component, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}

QSqlDatabase TDM::connectionFor(const TTableDef& def, const QString& folder)
{
    // The key is the file's absolute path, so different relative spellings of one folder share one
    // connection.
    return connectionForPath(QFileInfo(FilePathIn(folder, def.fileName)).absoluteFilePath());
}

QSqlDatabase TDM::connectionForPath(const QString& path)
{
    // A cached connection is reused only while it is still open; otherwise the connection is
    // opened again under its prefixed name.
    const QString existing = connections_.value(path);
    if (!existing.isEmpty() && QSqlDatabase::contains(existing)) {
        QSqlDatabase db = QSqlDatabase::database(existing, false);
        if (db.isOpen()) return db;
    }
    const QString name = connPrefix_ + path;
    // A name already registered is reused rather than added a second time.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (!db.open()) throw SqlFailure(db.lastError());
    RegisterPolishSql(db);
    // The identity recorded right after opening is what requireSameFile compares against before
    // later writes.
    fileIds_.insert(path, FileIdentity(path));
    QSqlQuery q(db);
    // Write-ahead log: a committed row is in the file's log at once (it survives the
    // process being killed) without a disk flush per row; closing the last connection
    // folds the log back into the table file, so a closed data folder is plain files.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {   // no room for the log, damaged …
        const DbError e = SqlFailure(q.lastError());
        // The query is finished and the connection closed before throwing, so no handle stays on a
        // file that could not be set up, and nothing is cached for it.
        q.finish();
        db.close();
        throw e;
    }
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    q.exec(QStringLiteral("PRAGMA busy_timeout=2000"));
    // A file made before the search indexes existed gets them, and one made with indexes
    // since retired loses them (once; a file that cannot be written keeps them as they are).
    const QString fileName = QFileInfo(path).fileName();
    // Several definitions may name the same file, and each one's statements run on this
    // connection, matched by file name without regard to case.
    for (const TTableDef& d : AllTableDefs())
        if (d.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            for (const QString& s : SearchIndexStatements(d)) q.exec(s);
    // The connection is cached only after full setup, so a failure above leaves no entry and the
    // next call tries again.
    connections_.insert(path, name);
    return db;
}

void TDM::closeConnections()
{
    for (const QString& name : std::as_const(connections_)) {
        {
            // The handle lives in its own block so that it is destroyed before removeDatabase; Qt
            // warns when a connection is removed while a handle to it still exists.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isValid()) db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    connections_.clear();
    // fileIds_ is cleared with the connections, so requireSameFile lets every path through until
    // it is opened again.
    fileIds_.clear();
}

QString TDM::FileIdentity(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    // Device and inode identify the file itself rather than its name, for example "2049:131". An
    // empty result means stat failed, which requireSameFile treats as the file being gone.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QString();
    return QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
#else
    // Elsewhere a file held open cannot be deleted or replaced.
    return QFileInfo::exists(path) ? QStringLiteral("-") : QString();
#endif
}

void TDM::requireSameFile(const QString& path) const
{
    // A file deleted or replaced while the program runs stays open as it was, and rows
    // written to it would be lost with it: such a write is refused.
    const auto it = fileIds_.constFind(path);
    // A path never opened through connectionForPath has nothing to compare against, so it passes.
    if (it == fileIds_.constEnd()) return;
    const QString now = FileIdentity(path);
    if (now.isEmpty()) throw DbError(QStringLiteral("Brak pliku %1").arg(QDir::toNativeSeparators(path)));
    if (now != *it)
        throw DbError(QStringLiteral("Plik %1 został zastąpiony innym plikiem.").arg(QDir::toNativeSeparators(path)));
}

TTable::WriteNote TDM::rowWritten(TTable* origin, qint64 id, TTable::RowWrite kind, const QStringList& columns,
                                  const QVector<QVariant>* row)
{
    const QString& path = origin->absPath_;
    const quint64 before = generations_.value(path);
    // For example, a file at generation 4 gives before 4 and after 5, and a path written for the
    // first time starts from 0. Both numbers go with the write to the address cache and to every
    // table.
    const quint64 after = ++generations_[path];
    // The address cache hears only of writes to Podatnik's own table in Podatnik's own file,
    // whichever TTable object made them.
    if (path == Podatnik->absPath_ && origin->sqlName().compare(Podatnik->sqlName(), Qt::CaseInsensitive) == 0)
        adresy_->rowWritten(origin, id, kind, row, before, after);
    // The writer first, so that its position of the row is known when the others hear of it;
    // it announces the write itself once its current row is set.
    const TTable::WriteNote own = origin->applyRowWrite(id, kind, columns, before, after, true, origin, row);
    // Only tables on the same file with the same SQL table name are told, and each announces the
    // change as a write it did not make.
    for (TTable* t : std::as_const(tables_))
        if (t != origin && t->absPath_ == path && t->sqlName().compare(origin->sqlName(), Qt::CaseInsensitive) == 0)
            t->announce(t->applyRowWrite(id, kind, columns, before, after, false, origin, row), false);
    return own;
}

void TDM::fileWritten(const QString& filePath)
{
    // A whole-file change advances the generation once and tells every table on that file,
    // whatever its SQL table.
    ++generations_[filePath];
    for (TTable* t : std::as_const(tables_))
        if (t->absPath_ == filePath) t->fileChanged();
}

// The folder the settings name is opened; when no folder is set, an empty folder is passed.
bool TDM::OpenTables() { return OpenTables(ReadDataPath()); }

bool TDM::OpenTables(const QString& folder)
{
    // folder_ is recorded even when the lock is refused below.
    folder_ = folder;
    // Nothing of a folder is opened, so nothing is written, without its lock; a lock of
    // another folder is let go only when this one is taken.
    if (!lock_ || lock_->folder() != TFolderLock::KeyOf(folder)) {
        TLockHolder holder;
        auto lock = TFolderLock::Take(folder, &holder);
        if (!lock) {
            // Without the lock every table and query is closed, so nothing is read from either
            // folder, and the module reports the change.
            for (TTable* t : tables_) t->close();
            for (TQuery* q : queries_) q->close();
            ShowWarning(FolderInUseMessage(folder, holder));
            Q_EMIT folderChanged();
            return false;
        }
        lock_ = std::move(lock);
    }
    // A save the program did not live to finish is finished before anything is read.
    try {
        finishJournal(folder);
    } catch (const DbError& e) {
        // A failed journal does not stop the open. The folder is kept in pendingJournal_ and the
        // tables are still opened.
        pendingJournal_ = folder;
        ShowWarning(QStringLiteral("Nie udało się dokończyć ostatniego zapisu danych w folderze: ") + folder + u'\r' +
                    e.message());
    }
    // Every table that opens is used; each one that does not is named with its reason, and
    // the commands that need it stay off.
    QStringList failures, failedFiles;
    // Tables open in creation order, so Podatnik, created first, is tried before any other.
    for (TTable* t : tables_) {
        const std::optional<DbError> e = openOne(t, folder);
        // Only a missing Podatnik file stops the open. A Podatnik file that exists but fails is
        // listed like any other failure.
        if (e && t == Podatnik && !QFileInfo::exists(t->filePath())) {
            // No register: this is no data folder (moved, renamed, never made); naming every
            // other missing file would say nothing more.
            ShowWarning(OpenFailureText(t->fileName(), folder, *e));
            Q_EMIT folderChanged();
            return false;
        }
        // Several tables can share one file, so a failed file is named only once.
        if (e && !failedFiles.contains(t->fileName())) {
            failedFiles << t->fileName();
            failures << OpenFailureText(t->fileName(), folder, *e);
        }
    }
    // Queries are not run here; they are closed and given the new folder for their next use.
    for (TQuery* q : queries_) {
        q->close();
        q->setFolder(folder);
    }
    if (!failures.isEmpty()) ShowWarning(failures.join(QStringLiteral("\r\r")) + QStringLiteral("\r\r") + RestoreHint());
    Q_EMIT folderChanged();
    // The result is true only when every table opened. The lock stays taken either way.
    return failures.isEmpty();
}

// Errors are returned rather than thrown, so OpenTables can go on to the next table.
std::optional<DbError> TDM::openOne(TTable* table, const QString& folder)
{
    try {
        table->close();
        // Reopening any table with Podatnik's SQL name clears the address cache, which is built
        // from that table.
        if (table->sqlName().compare(Podatnik->sqlName(), Qt::CaseInsensitive) == 0) adresy_->clear();
        table->setFolder(folder);
        table->open();
        return std::nullopt;
    } catch (const DbError& e) {
        return e;
    }
}

bool TDM::OpenTable(TTable* table, const QString& folder)
{
    const std::optional<DbError> e = openOne(table, folder);
    // A single table opened on its own shows its failure at once, together with the restore hint.
    if (e) ShowWarning(OpenFailureText(table->fileName(), folder, *e) + QStringLiteral("\r\r") + RestoreHint());
    return !e;
}

void TDM::CloseDatabase()
{
    // Tables and queries close first, then the address cache, and then the connections they used
    // are closed and removed.
    for (TTable* t : tables_) t->close();
    for (TQuery* q : queries_) q->close();
    adresy_->clear();
    closeConnections();
    pendingJournal_.clear();   // finished when the folder is opened again
    Q_EMIT folderChanged();
}

void TDM::setOppCityFilter(const QString& city)
{
    oppCity_ = city;
    // The city is kept in oppCity_ and bound as the single parameter of Opp's filter.
    Opp->setFilter(QStringLiteral("Miasto = ?"), {city});
}

QString TDM::TaxOfficeName(int urzadId)
{
    // Ids of 0 or less are not looked up and give an empty name.
    if (urzadId <= 0) return QString();
    Urzedy->ensureOpen();
    return Urzedy->lookup({QStringLiteral("UrzadId")}, {urzadId}, QStringLiteral("Nazwa")).toString();
}

bool TDM::TaxpayerExists(const QString& surname, const QString& firstName)
{
    aPodatnik->ensureOpen();
    // Surname and first name are matched case-insensitively, and any non-null PodatId counts as an
    // existing taxpayer.
    return !aPodatnik->lookup({QStringLiteral("Nazwisko"), QStringLiteral("Imie")}, {surname, firstName},
                              QStringLiteral("PodatId"), TTable::CaseInsensitive)
                .isNull();
}

bool TDM::nameHasSex(const QString& name, const QString& sex)
{
    // The name is trimmed and upper-cased by Polish rules before the lookup, so a blank name is
    // neither male nor female.
    const QString n = PolishUpper(name.trimmed());
    if (n.isEmpty()) return false;
    Imiona->ensureOpen();
    return !Imiona->lookup({QStringLiteral("Imie"), QStringLiteral("Plec")}, {n, sex}, QStringLiteral("Imie"),
                           TTable::CaseInsensitive)
                .isNull();
}

// "K" and "M" are the Plec values the Zenskie and Meskie queries select female and male names by.
bool TDM::IsFemaleName(const QString& name) { return nameHasSex(name, QStringLiteral("K")); }
bool TDM::IsMaleName(const QString& name) { return nameHasSex(name, QStringLiteral("M")); }

bool TDM::TableHasField(const TTable* table, const QString& column) const
{
    if (!table) return false;
    // Both names are compared after Polish upper-casing, and a null table has no fields.
    const QString up = PolishUpper(column);
    for (const TFieldDef& f : table->def().fields)
        if (PolishUpper(f.name) == up) return true;
    return false;
}

int TDM::marginValue(int formKind, int page, const char* column)
{
    Marginesy->ensureOpen();
    // Margins are keyed by form symbol and page. A missing row gives a null value, which toInt
    // turns into 0.
    return Marginesy->lookup({QStringLiteral("SymbolPit"), QStringLiteral("Strona")}, {FormSymbol(formKind), page},
                             QString::fromLatin1(column))
        .toInt();
}

int TDM::LeftMargin(int formKind, int page) { return marginValue(formKind, page, "Lewy"); }
int TDM::TopMargin(int formKind, int page) { return marginValue(formKind, page, "Gorny"); }

int TDM::correctionValue(int formKind, int box, const char* column)
{
    Korekta->ensureOpen();
    // Corrections are keyed by form symbol and box number, and a missing row gives 0 the same way.
    return Korekta->lookup({QStringLiteral("Pit"), QStringLiteral("Pole")}, {FormSymbol(formKind), box},
                           QString::fromLatin1(column))
        .toInt();
}

int TDM::CorrectionX(int formKind, int box) { return correctionValue(formKind, box, "KorX"); }
int TDM::CorrectionY(int formKind, int box) { return correctionValue(formKind, box, "KorY"); }

Amount TDM::sumForeign(int podatId, int person, int count, int box, const char* column)
{
    // A count below 1 returns an empty Amount without opening the table.
    if (count < 1) return Amount();
    Zagranica->ensureOpen();
    // Only attachment numbers 1 to count are read; for example, count 3 takes NrZal 1, 2 and 3.
    // Null cells are skipped in the sum.
    const auto rows = Zagranica->select(
        QStringLiteral("PodatId = ? AND Rodz = ? AND NrZal BETWEEN 1 AND ? AND Pole = ?"),
        {podatId, RodzCode(person), count, box}, {QString::fromLatin1(column)});
    Amount sum;
    for (const auto& r : rows)
        if (!r[0].isNull()) sum += r[0].value<Amount>();
    return sum;
}

Amount TDM::SumForeignIncome(int podatId, int person, int count, int box)
{
    return sumForeign(podatId, person, count, box, "Przychod");
}

Amount TDM::SumForeignCosts(int podatId, int person, int count, int box)
{
    return sumForeign(podatId, person, count, box, "Koszty");
}

// The error list lives in BledyTbl, so every view attached to that model follows these calls.
void TDM::ClearErrors() { BledyTbl->clear(); }
void TDM::AddError(const TBlad& error) { BledyTbl->add(error); }
int TDM::ErrorCount() const { return BledyTbl->count(); }

QString TDM::ErrorSummary() const
{
    const int n = ErrorCount();
    // Any positive count gives the count sentence; 0 gives the no-errors sentence.
    if (n > 0) return QStringLiteral(" Liczba błędów i ostrzeżeń: ") + QString::number(n);
    return QStringLiteral(" W formularzu nie znaleziono błędów");
}
