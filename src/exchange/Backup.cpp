/*
 * Makes and restores the backup set. PackBackup folds each table's write-ahead log into its file,
 * then writes a directory of name-and-size records and one data file holding the tables' bytes end
 * to end, both as working copies in the data folder. CopyBackupOut moves these into a destination
 * folder or splits the data over media volumes. FetchBackup brings a set back into the same
 * working copies, and UnpackBackup cuts the data by the directory's sizes, checks each table and
 * swaps it in for the data file. RunBackup and RunRestore drive these steps in order; callers get
 * only true or false, since every message is shown here.
 */
#include "exchange/Backup.h"

#include "exchange/BackupMedium.h"
#include "exchange/BackupSet.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/PolishText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <limits>
#include <utility>

namespace {

// The copy block of 64 KiB; progress is reported once per block.
constexpr qint64 kBlock = 64 * 1024;
// A directory longer than this cannot be one of ours (the list has a few dozen files).
constexpr qint64 kDirectoryMax = 256 * kBackupRecordSize;

// Appended only to restore errors raised where the data files were untouched or were all moved
// back.
const QString kUnchanged = QStringLiteral("\rBieżące dane pozostały bez zmian.");

// Lets every function report progress without checking for null: a missing view is replaced by one
// static TBackupProgress shared by all such calls.
TBackupProgress& viewOf(TBackupProgress* p)
{
    static TBackupProgress none;
    return p ? *p : none;
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString fileIn(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }
// Working copies use the volume-0 names in the data folder, while the set's own files use volume 1
// and up.
QString workDirectory(const QString& dataFolder) { return fileIn(dataFolder, BackupDirectoryName(0)); }
QString workData(const QString& dataFolder) { return fileIn(dataFolder, BackupDataName(0)); }

void removeWorkingCopies(const QString& dataFolder)
{
    QFile::remove(workDirectory(dataFolder));
    QFile::remove(workData(dataFolder));
}

// std::filesystem needs the native encoding: wide characters on Windows, and QFile::encodeName's
// 8-bit form elsewhere.
std::filesystem::path fsPath(const QString& p)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

// Renames a file, replacing `to` when it exists; fails across file systems.
bool moveFile(const QString& from, const QString& to)
{
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing.
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return !ec;
}

// Puts a file's data on its medium: a set is made, and data files are replaced, only once
// their bytes are there, not in the system's cache, when the medium is taken out or the
// power goes.
bool flushFile(const QString& path)
{
    QFile f(path);
    // Opened ReadWrite because FlushFileBuffers needs a handle with write access. A file that will
    // not open counts as not flushed.
    if (!f.open(QIODevice::ReadWrite)) return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(f.handle())));
#else
    return ::fsync(f.handle()) == 0;
#endif
}

// The same for the names in a folder (after files were renamed in it), where the system
// keeps them apart from the files.
void flushFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    // On POSIX a folder is flushed through its own descriptor. Windows has no such step here, and
    // any failure is ignored.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}

// Tells a read failure from a write failure, so callers can name the right file.
enum class Copied { Ok, ReadFailed, WriteFailed };

// Copies up to `limit` bytes (all that is left when negative) from `in` to `out`, adding
// them to `done` and reporting each block.
Copied copyData(QFile& in, QFile& out, qint64 limit, qint64& done, const std::function<void()>& step = {})
{
    QByteArray buf(kBlock, Qt::Uninitialized);
    qint64 copied = 0;
    while (limit < 0 || copied < limit) {
        // For example, a limit of 100,000 reads 65,536 bytes and then 34,464. With a limit of -1,
        // each read asks for a full block until end of file.
        const qint64 want = limit < 0 ? kBlock : qMin(kBlock, limit - copied);
        const qint64 got = in.read(buf.data(), want);
        if (got < 0) return Copied::ReadFailed;
        // End of input stops the copy without error, so callers compare the count with what they
        // expected.
        if (got == 0) break;
        if (out.write(buf.constData(), got) != got) return Copied::WriteFailed;
        copied += got;
        // done is the caller's running total and keeps growing across calls, for example over
        // several volumes; copied only bounds this call.
        done += got;
        if (step) step();
    }
    return Copied::Ok;
}

// ---- SQLite files ------------------------------------------------------------------------------

// A connection of our own to one table file, apart from the data module's.
class TSqliteFile {
public:
    enum Mode {
        Shared,     // beside the data module's connections, writing
        Unchanging  // a file nobody writes: read as it is, without locks or files beside it
    };
    // The connection is named after the path and removed in the destructor, so it never mixes with
    // the data module's own connections.
    TSqliteFile(const QString& path, Mode mode) : name_(QStringLiteral("zorvik-backup:") + path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        if (mode == Shared) {
            db.setDatabaseName(path);
            // Waits up to 2 seconds for a lock held by another connection before failing.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        } else {
            // immutable=1 tells SQLite the file cannot change, so it takes no locks and looks for
            // no log; this needs the URI form of the name.
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        }
        // Never makes a file that is not there.
        ok_ = QFileInfo(path).isFile() && db.open();
        // Checking isFile before opening keeps SQLite from creating an empty database at a missing
        // path. Only a connection that opened gets RegisterPolishSql.
        if (ok_) RegisterPolishSql(db);
        else error_ = db.lastError().text();
    }
    ~TSqliteFile()
    {
        {
            // The handle is scoped so it is gone before removeDatabase, which otherwise warns that
            // the connection is still in use.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    TSqliteFile(const TSqliteFile&) = delete;
    TSqliteFile& operator=(const TSqliteFile&) = delete;

    // The first column of the first row of a statement; empty when there is no row.
    bool value(const QString& sql, QString& v, const QVariantList& args = {})
    {
        // A connection that failed to open returns false and keeps its open error.
        if (!ok_) return false;
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.prepare(sql)) return failed(q);
        for (const QVariant& a : args) q.addBindValue(a);
        if (!q.exec()) return failed(q);
        v = q.next() ? q.value(0).toString() : QString();
        return true;
    }
    const QString& error() const { return error_; }

private:
    bool failed(const QSqlQuery& q)
    {
        error_ = q.lastError().text();
        return false;
    }
    QString name_;
    QString error_;
    bool ok_ = false;
};

// Writes the commits kept in a table's write-ahead log into the table file and empties the
// log, so that the file alone holds every committed row.
bool foldLog(const QString& path, QString& error)
{
    // Shared mode, since the data module may still hold the file open.
    TSqliteFile db(path, TSqliteFile::Shared);
    QString busy;
    // TRUNCATE copies the log into the file and cuts the log to zero length. The first column of
    // the result is SQLite's busy flag.
    if (!db.value(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), busy)) {
        error = db.error();
        return false;
    }
    // Any value but 0 means another connection kept the checkpoint from finishing, so the file
    // alone could miss committed rows.
    if (busy != QLatin1String("0")) {
        error = QStringLiteral("plik jest używany");
        return false;
    }
    return true;
}

// Whether an unpacked file opens as a sound database holding its table.
bool isSoundTable(const QString& path, const QString& table, QString& error)
{
    // Read-only, with no locks and no side files, so the check creates nothing beside the unpacked
    // file.
    TSqliteFile db(path, TSqliteFile::Unchanging);
    QString pages, pageSize, check, found;
    // All four statements must run; the first that fails ends the check with its error.
    if (!db.value(QStringLiteral("PRAGMA page_count"), pages) || !db.value(QStringLiteral("PRAGMA page_size"), pageSize) ||
        !db.value(QStringLiteral("PRAGMA quick_check"), check) ||
        !db.value(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  found, {table})) {
        error = db.error();
        return false;
    }
    // A packed file has no log beside it: its pages are all in the file, no more, no less.
    if (pages.toLongLong() * pageSize.toLongLong() != QFileInfo(path).size()) {
        // For example, 10 pages of 4096 bytes must make a file of exactly 40,960 bytes; a
        // cut-short or padded file fails here.
        error = QStringLiteral("niepełny plik");
        return false;
    }
    // quick_check yields the single row "ok" for a sound file; otherwise its first reported
    // problem becomes the error.
    if (check != QLatin1String("ok")) {
        error = check;
        return false;
    }
    // The table name is matched regardless of case. An empty result means the file holds only
    // other tables.
    if (found.isEmpty()) {
        error = QStringLiteral("brak tabeli %1").arg(table);
        return false;
    }
    return true;
}

// ---- Backup --------------------------------------------------------------------------------

// Writes a working copy into a folder of the set under a passing name (the file system's
// own move when it can, a copy otherwise).
bool stageFile(const QString& work, const QString& staged, const QString& target, TBackupProgress& v,
               bool withProgress)
{
    // Measured before the move, since after a successful move the working file is gone.
    const qint64 size = QFileInfo(work).size();
    if (withProgress) v.status(QStringLiteral("Kopiowanie pliku: ") + shown(target));
    // A rename works only within one file system. When it fails, the bytes are copied and the
    // working file is removed after a good copy.
    if (moveFile(work, staged)) {
        // A move completes at once, so progress jumps straight to full.
        if (withProgress) v.progress(size, size);
        return true;
    }
    QFile in(work);
    if (!in.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Błąd otwarcia pliku: ") + shown(work));
        return false;
    }
    QFile out(staged);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowError(QStringLiteral("Nie można utworzyć pliku: ") + shown(target));
        return false;
    }
    qint64 done = 0;
    // withProgress is off for the directory file and on for the data file.
    const Copied c = copyData(in, out, -1, done, [&] {
        if (withProgress) v.progress(done, size);
    });
    out.close();
    // Checked after close, so errors from the final write-out count as well.
    if (c != Copied::Ok || out.error() != QFileDevice::NoError) {
        ShowError(c == Copied::ReadFailed ? QStringLiteral("Błąd odczytu pliku: ") + shown(work)
                                          : QStringLiteral("Błąd zapisu do pliku: ") + shown(target));
        return false;
    }
    in.close();
    // Removed only after a good copy. On failure the working copy stays, and copyOutToFolder
    // removes it.
    QFile::remove(work);
    return true;
}

bool copyOutToFolder(const QString& dataFolder, const QString& destination, TBackupProgress& v)
{
    // The final names use volume 1; the staged ones add ".tmp" beside them in the destination.
    const QString dirTarget = fileIn(destination, BackupDirectoryName(1));
    const QString dataTarget = fileIn(destination, BackupDataName(1));
    const QString dirStaged = dirTarget + QStringLiteral(".tmp");
    const QString dataStaged = dataTarget + QStringLiteral(".tmp");
    // Both files are complete before either replaces a set already there: a copy that
    // fails leaves the older set whole.
    bool ok = stageFile(workDirectory(dataFolder), dirStaged, dirTarget, v, false) &&
              stageFile(workData(dataFolder), dataStaged, dataTarget, v, true);
    // The data file is flushed before the directory. The first failure turns ok off, and later
    // entries are then skipped.
    for (const auto& [staged, target] : {std::pair{dataStaged, dataTarget}, std::pair{dirStaged, dirTarget}})
        if (ok && !flushFile(staged)) {
            ShowError(QStringLiteral("Błąd zapisu do pliku: ") + shown(target));
            ok = false;
        }
    // The data file replaces its older copy first and the directory second. A failed rename of
    // either is reported under the data file's name.
    if (ok && moveFile(dataStaged, dataTarget) && moveFile(dirStaged, dirTarget)) {
        // Makes the renames themselves durable before success is shown.
        flushFolder(destination);
        ShowInfo(QStringLiteral("Archiwizacja danych zakończyła się pomyślnie."));
        return true;
    }
    if (ok) ShowError(QStringLiteral("Nie można utworzyć pliku: ") + shown(dataTarget));
    // On any failure the staged files and both working copies are removed.
    QFile::remove(dirStaged);
    QFile::remove(dataStaged);
    removeWorkingCopies(dataFolder);
    return false;
}

// Asks for a medium until one is in the drive with `needed` bytes free (at least one byte
// when 0); false when the user gives up on the drive.
bool askForMedium(const TBackupMedium& medium, qint64 needed)
{
    // Repeats until the medium has room, or until check(false) fails, which ends the backup.
    for (;;) {
        ShowInfo(QStringLiteral("Włóż dyskietkę do stacji dysków ") + medium.drive());
        if (!medium.check(false)) return false;
        const qint64 free = medium.freeSpace();
        // For example, needing 1,200 bytes with 800 free asks again, while needing 0 accepts any
        // medium with one free byte.
        if (needed > 0 ? free >= needed : free > 0) return true;
        ShowError(QStringLiteral("Brak miejsca na dyskietce."));
    }
}

bool copyOutToMedia(const QString& dataFolder, const TBackupMedium& medium, TBackupProgress& v)
{
    QFile dir(workDirectory(dataFolder));
    if (!dir.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Błąd otwarcia pliku: ") + shown(dir.fileName()));
        return false;
    }
    // The whole directory must fit on the first medium; it is never split across volumes.
    const QByteArray directory = dir.readAll();
    dir.close();
    // At least 1 byte, so even an empty directory needs a medium with some free space.
    if (!askForMedium(medium, qMax<qint64>(1, directory.size()))) return false;

    const QString dirTarget = medium.filePath(BackupDirectoryName(1));
    {
        QFile out(dirTarget);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ShowError(QStringLiteral("Nie można utworzyć pliku: ") + shown(dirTarget));
            return false;
        }
        if (out.write(directory) != directory.size() || !out.flush()) {
            ShowError(QStringLiteral("Błąd zapisu do pliku: ") + shown(dirTarget));
            return false;
        }
    }
    // Flushed to the medium before the working copy is deleted, so the directory never exists only
    // in a cache.
    if (!flushFile(dirTarget)) {
        ShowError(QStringLiteral("Błąd zapisu do pliku: ") + shown(dirTarget));
        return false;
    }
    QFile::remove(dir.fileName());

    QFile data(workData(dataFolder));
    if (!data.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Błąd otwarcia pliku: ") + shown(data.fileName()));
        return false;
    }
    const qint64 total = data.size();
    qint64 done = 0;
    // Worked example: with 3,000,000 bytes to copy and 1,457,664 free per medium, volume 1 takes
    // what is left after the directory, volume 2 the next 1,457,664, and volume 3 the rest. The
    // loop stops once done reaches total.
    v.progress(0, total);
    for (int volume = 1; done < total; ++volume) {
        // The first medium was already asked for with the directory's size; later ones need only
        // one free byte.
        if (volume > 1 && !askForMedium(medium, 0)) return false;
        if (!medium.check(false)) return false;
        const QString target = medium.filePath(BackupDataName(volume));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ShowError(QStringLiteral("Nie można utworzyć pliku: ") + shown(target));
            return false;
        }
        // Measured with the volume's file already made: an older file of the same name
        // no longer takes room.
        const qint64 room = medium.freeSpace();
        v.status(QStringLiteral("Kopiowanie pliku: ") + shown(target));
        // Copies the smaller of the free room and what is left. done advances, so the next volume
        // resumes where this one stopped.
        const Copied c = copyData(data, out, qMin(room, total - done), done, [&] { v.progress(done, total); });
        out.close();
        // A volume counts only when its bytes were written and flushed to the medium.
        if (c != Copied::Ok || out.error() != QFileDevice::NoError || !flushFile(target)) {
            ShowError(c == Copied::ReadFailed ? QStringLiteral("Błąd odczytu pliku: ") + shown(data.fileName())
                                              : QStringLiteral("Błąd zapisu do pliku: ") + shown(target));
            return false;
        }
    }
    data.close();
    // The working data file goes only after every volume is written; on failure the caller removes
    // it.
    QFile::remove(data.fileName());
    ShowInfo(QStringLiteral("Archiwizacja danych zakończyła się pomyślnie."));
    return true;
}

// ---- Restore -------------------------------------------------------------------------------

void restoreFailed(const QString& text) { ShowError(text + kUnchanged); }

// Opens a file of a set for reading; one missing or unreadable is told.
bool openForRestore(QFile& file)
{
    // A missing file and one that exists but will not open get separate messages.
    if (!QFileInfo::exists(file.fileName())) {
        restoreFailed(QStringLiteral("Brak pliku: ") + shown(file.fileName()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        restoreFailed(QStringLiteral("Błąd otwarcia pliku: ") + shown(file.fileName()));
        return false;
    }
    return true;
}

// Reads a directory file; a damaged one is told with the reason.
bool readDirectory(QFile& file, QByteArray& bytes, QVector<TBackupRecord>& records)
{
    // This reason applies when the size test fails; otherwise DecodeBackupDirectory supplies its
    // own.
    QString reason = QStringLiteral("katalog jest za długi");
    // Checked before readAll, so an oversized file is never read into memory.
    if (file.size() <= kDirectoryMax) {
        bytes = file.readAll();
        if (DecodeBackupDirectory(bytes, records, reason)) return true;
    }
    restoreFailed(QStringLiteral("Katalog kopii bezpieczeństwa jest uszkodzony: ") + shown(file.fileName()) + u'\r' +
                  reason + u'.');
    return false;
}

// Fetches the set whose files `pathOf` names; `insert` asks for the medium of a volume.
bool fetch(const std::function<QString(const QString&)>& pathOf, const std::function<bool(int)>& insert,
           const QString& dataFolder, TBackupProgress& v)
{
    // Volume 1 holds the directory, so its medium is asked for before anything is read.
    if (!insert(1)) return false;
    QFile dir(pathOf(BackupDirectoryName(1)));
    if (!openForRestore(dir)) return false;
    QByteArray directory;
    QVector<TBackupRecord> records;
    if (!readDirectory(dir, directory, records)) return false;
    dir.close();
    // The sum of the records' sizes; the data volumes together must reach exactly this.
    const qint64 total = BackupDataSize(records);

    QFile dirWork(workDirectory(dataFolder));
    // The directory bytes go unchanged into the working directory, where UnpackBackup reads them
    // again.
    if (!dirWork.open(QIODevice::WriteOnly | QIODevice::Truncate) || dirWork.write(directory) != directory.size() ||
        !dirWork.flush()) {
        restoreFailed(QStringLiteral("Nie można utworzyć pliku: ") + shown(dirWork.fileName()));
        return false;
    }
    dirWork.close();
    QFile data(workData(dataFolder));
    if (!data.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        restoreFailed(QStringLiteral("Nie można utworzyć pliku: ") + shown(data.fileName()));
        return false;
    }
    v.showBar(true);
    v.progress(0, total);
    qint64 done = 0;
    // Each volume's file is read to its end. The next volume is asked for only while done is below
    // total.
    for (int volume = 1; done < total; ++volume) {
        if (volume > 1 && !insert(volume)) return false;
        const QString path = pathOf(BackupDataName(volume));
        QFile in(path);
        if (!openForRestore(in)) return false;
        v.status(QStringLiteral("Kopiowanie pliku: ") + shown(path));
        // Progress is capped at total, so a longer volume cannot push the bar past full before the
        // check below.
        const Copied c = copyData(in, data, -1, done, [&] { v.progress(qMin(done, total), total); });
        if (c != Copied::Ok) {
            restoreFailed(c == Copied::ReadFailed ? QStringLiteral("Błąd odczytu pliku: ") + shown(path)
                                                  : QStringLiteral("Błąd zapisu do pliku: ") + shown(data.fileName()));
            return false;
        }
        // For example, a total of 2,000,000 with volumes of 1,457,664 and 600,000 bytes reaches
        // 2,057,664 and is refused.
        if (done > total) {
            restoreFailed(QStringLiteral("Plik ") + shown(path) +
                          QStringLiteral(" jest dłuższy, niż podaje katalog kopii bezpieczeństwa."));
            return false;
        }
    }
    data.close();
    // Checked after close, so an error in the final write counts.
    if (data.error() != QFileDevice::NoError) {
        restoreFailed(QStringLiteral("Błąd zapisu do pliku: ") + shown(data.fileName()));
        return false;
    }
    return true;
}

// Puts the unpacked files in place of the data files. The files they replace (with any log
// beside them) go aside first and come back when a later step fails.
bool replaceDataFiles(const QString& dataFolder, const QString& unpacked, const QVector<TBackupRecord>& records,
                      QString& failedPath, bool& rolledBack)
{
    // The "poprzednie" folder inside the unpack folder takes the old files, so it goes away with
    // that folder unless auto-remove is turned off.
    const QString aside = fileIn(unpacked, QStringLiteral("poprzednie"));
    QDir().mkpath(aside);
    struct Move {
        QString from, to;
    };
    QVector<Move> moves;
    // Records each successful rename, so a rollback undoes exactly those.
    auto move = [&](const QString& from, const QString& to) {
        if (!moveFile(from, to)) return false;
        moves.push_back({from, to});
        return true;
    };
    bool ok = true;
    for (const TBackupRecord& r : records) {
        // The table file and SQLite's side files (write-ahead log, shared memory, rollback
        // journal) all move aside, so no old log is applied to the restored file.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const QString current = fileIn(dataFolder, r.name + QLatin1String(suffix));
            // Side files that are absent are skipped.
            if (!QFileInfo::exists(current)) continue;
            if (!move(current, fileIn(aside, r.name + QLatin1String(suffix)))) {
                failedPath = current;
                ok = false;
                break;
            }
        }
        if (!ok) break;
        // The unpacked file then takes the data file's place; both lie in the data folder's file
        // system, so this is a rename.
        if (!move(fileIn(unpacked, r.name), fileIn(dataFolder, r.name))) {
            failedPath = fileIn(dataFolder, r.name);
            ok = false;
            break;
        }
    }
    if (ok) return true;
    rolledBack = true;
    // Reverse order undoes the later moves first. rolledBack stays true only if every move back
    // succeeds.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it)
        if (!moveFile(it->to, it->from)) rolledBack = false;
    return false;
}

}  // namespace

QString BackupDataFolder()
{
    QString folder;
    // The open data module's folder wins. Without one, or when it is empty, the saved data path is
    // used, and failing that the current directory.
    if (TDM* dm = TDM::instance()) folder = dm->folder();
    if (folder.isEmpty()) folder = ReadDataPath();
    // For example, "C:/dane" becomes "C:\dane\" on Windows: absolute, native separators, trailing
    // separator.
    return WithTrailingSeparator(QDir::toNativeSeparators(QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                                              .absolutePath()));
}

bool PackBackup(const QString& dataFolder, const QStringList& files, TBackupProgress* p)
{
    TBackupProgress& v = viewOf(p);
    // Every file is checked before any log is folded, so one missing file stops the backup with
    // nothing changed.
    for (const QString& f : files) {
        const QString path = fileIn(dataFolder, f);
        if (!QFileInfo(path).isFile()) {
            ShowError(QStringLiteral("Brak pliku: ") + shown(path));
            return false;
        }
    }
    // Each table's log is folded before copying, so each copy holds every committed row without
    // needing its log.
    for (const QString& f : files) {
        const QString path = fileIn(dataFolder, f);
        QString error;
        if (!foldLog(path, error)) {
            ShowError(QStringLiteral("Nie udało się zapisać ostatnich zmian w pliku: ") + shown(path) + u'\r' + error);
            return false;
        }
    }
    QFile dir(workDirectory(dataFolder));
    if (!dir.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowError(QStringLiteral("Błąd otwarcia pliku: ") + shown(dir.fileName()));
        return false;
    }
    QFile data(workData(dataFolder));
    if (!data.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowError(QStringLiteral("Błąd otwarcia pliku: ") + shown(data.fileName()));
        dir.close();
        removeWorkingCopies(dataFolder);
        return false;
    }
    // Closes both working files and removes them. Write errors are shown as warnings, all others
    // as errors.
    auto fail = [&](const QString& text, bool warning = false) {
        if (warning) ShowWarning(text);
        else ShowError(text);
        dir.close();
        data.close();
        removeWorkingCopies(dataFolder);
        return false;
    };
    for (const QString& f : files) {
        const QString path = fileIn(dataFolder, f);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("Błąd otwarcia pliku: ") + shown(path));
        const qint64 size = in.size();
        // The record keeps a 32-bit size; a larger file could not be put back.
        if (size > std::numeric_limits<qint32>::max())
            return fail(QStringLiteral("Plik jest zbyt duży do archiwizacji: ") + shown(path));
        // Each record is written just before that file's bytes, keeping the directory in the data
        // file's order.
        const QByteArray record = EncodeBackupRecord({f, size});
        if (dir.write(record) != record.size()) return fail(QStringLiteral("Błąd zapisu do pliku: ") + shown(dir.fileName()), true);
        v.status(QStringLiteral("Dołączanie pliku: ") + shown(path));
        qint64 copied = 0;
        // Copies exactly size bytes, even if the file grew after it was measured.
        const Copied c = copyData(in, data, size, copied);
        if (c == Copied::WriteFailed) return fail(QStringLiteral("Błąd zapisu do pliku: ") + shown(data.fileName()), true);
        // The record and the data must agree, or every file after this one is misplaced.
        if (c == Copied::ReadFailed || copied != size) return fail(QStringLiteral("Błąd odczytu pliku: ") + shown(path));
    }
    dir.close();
    data.close();
    // Catches close-time errors on either file; the message names the data file.
    if (dir.error() != QFileDevice::NoError || data.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Błąd zapisu do pliku: ") + shown(data.fileName()), true);
    return true;
}

bool CopyBackupOut(const QString& dataFolder, const QString& destination, TBackupProgress* p)
{
    // copyOutToFolder removes the working copies itself on failure.
    return copyOutToFolder(dataFolder, destination, viewOf(p));
}

bool CopyBackupOut(const QString& dataFolder, const TBackupMedium& medium, TBackupProgress* p)
{
    // On failure the working copies are removed here; on success copyOutToMedia has already
    // deleted them.
    const bool ok = copyOutToMedia(dataFolder, medium, viewOf(p));
    if (!ok) removeWorkingCopies(dataFolder);
    return ok;
}

bool FetchBackup(const QString& source, const QString& dataFolder, TBackupProgress* p)
{
    // Files are read straight from the source folder. Every volume is taken as present, so insert
    // always agrees.
    const bool ok = fetch([&](const QString& name) { return fileIn(source, name); }, [](int) { return true; },
                          dataFolder, viewOf(p));
    if (!ok) removeWorkingCopies(dataFolder);
    return ok;
}

bool FetchBackup(const TBackupMedium& medium, const QString& dataFolder, TBackupProgress* p)
{
    auto insert = [&](int number) {
        // Every volume, the first included, is asked for by number, and check(true) then confirms
        // the medium or gives up.
        ShowInfo(QStringLiteral("Włóż dyskietkę nr %1 do stacji dyskietek.").arg(number));
        return medium.check(true);
    };
    const bool ok =
        fetch([&](const QString& name) { return medium.filePath(name); }, insert, dataFolder, viewOf(p));
    if (!ok) removeWorkingCopies(dataFolder);
    return ok;
}

bool UnpackBackup(const QString& dataFolder, const std::function<void()>& closeTables, TBackupProgress* p)
{
    TBackupProgress& v = viewOf(p);
    const QString dirPath = workDirectory(dataFolder);
    const QString dataPath = workData(dataFolder);
    auto fail = [&](const QString& text) {
        if (!text.isEmpty()) restoreFailed(text);
        removeWorkingCopies(dataFolder);
        return false;
    };
    QFile dir(dirPath);
    QFile data(dataPath);
    // openForRestore and readDirectory report their own errors, so fail gets an empty text and
    // only cleans up.
    if (!openForRestore(dir) || !openForRestore(data)) return fail(QString());
    QByteArray directory;
    QVector<TBackupRecord> records;
    if (!readDirectory(dir, directory, records)) return fail(QString());
    dir.close();
    // For example, records of 40,960 and 8,192 bytes need a data file of exactly 49,152 bytes.
    if (BackupDataSize(records) != data.size())
        return fail(QStringLiteral("Dane kopii bezpieczeństwa nie zgadzają się z jej katalogiem: ") + shown(dataPath));

    // Unpacked beside the data files, on the same file system, so that putting them in
    // place is a rename each.
    QTemporaryDir unpacked(fileIn(dataFolder, QStringLiteral("ZV_2008-XXXXXX")));
    // QTemporaryDir replaces the XXXXXX to make a unique name. The folder and everything in it are
    // deleted when unpacked goes out of scope, unless auto-remove is turned off.
    if (!unpacked.isValid())
        return fail(QStringLiteral("Nie można utworzyć folderu: ") + shown(unpacked.path()) + u'\r' +
                    unpacked.errorString());
    // The data file is read in record order, each record taking exactly its size in bytes.
    for (const TBackupRecord& r : records) {
        const QString target = fileIn(dataFolder, r.name);
        v.status(QStringLiteral("Tworzenie pliku: ") + shown(target));
        QFile out(fileIn(unpacked.path(), r.name));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(QStringLiteral("Nie można utworzyć pliku: ") + shown(out.fileName()));
        qint64 copied = 0;
        const Copied c = copyData(data, out, r.size, copied);
        out.close();
        if (c == Copied::WriteFailed || out.error() != QFileDevice::NoError)
            return fail(QStringLiteral("Błąd zapisu do pliku: ") + shown(out.fileName()));
        if (c == Copied::ReadFailed || copied != r.size)
            return fail(QStringLiteral("Błąd odczytu pliku: ") + shown(dataPath));
    }
    data.close();
    // Every unpacked file is checked and flushed before any data file is touched, so a damaged set
    // fails with the data unchanged.
    for (const TBackupRecord& r : records) {
        const QString path = fileIn(unpacked.path(), r.name);
        QString error;
        // The size test runs first; isSoundTable opens only a file of the recorded size.
        if (QFileInfo(path).size() != r.size || !isSoundTable(path, BackupTableOf(r.name), error))
            return fail(QStringLiteral("Plik %1 w kopii bezpieczeństwa jest uszkodzony.").arg(r.name) +
                        (error.isEmpty() ? QString() : u'\r' + error));
        if (!flushFile(path)) return fail(QStringLiteral("Błąd zapisu do pliku: ") + shown(path));
    }

    // The caller's hook releases the tables, so their files can be renamed.
    if (closeTables) closeTables();
    QString failedPath;
    bool rolledBack = false;
    if (!replaceDataFiles(dataFolder, unpacked.path(), records, failedPath, rolledBack)) {
        // Everything was moved back, so this failure leaves the data as they were, like any
        // earlier one.
        if (rolledBack) return fail(QStringLiteral("Nie można zastąpić pliku: ") + shown(failedPath));
        // Nothing more can be done here: what was aside stays for the user to put back.
        unpacked.setAutoRemove(false);
        // The kept folder holds the moved-aside files along with any unpacked files that were not
        // yet moved in.
        ShowError(QStringLiteral("Nie można zastąpić pliku: ") + shown(failedPath) +
                  QStringLiteral("\rNie wszystkie pliki udało się przywrócić; poprzednie pliki danych są w folderze: ") +
                  shown(fileIn(unpacked.path(), QStringLiteral("poprzednie"))));
        removeWorkingCopies(dataFolder);
        return false;
    }
    // Makes the renames durable before success is reported.
    flushFolder(dataFolder);
    removeWorkingCopies(dataFolder);
    ShowInfo(QStringLiteral("Odtworzenie danych zakończyło się pomyślnie."));
    return true;
}

bool RunBackup(const QString& folderText, const QString& dataFolder, TBackupProgress* p)
{
    TBackupProgress& v = viewOf(p);
    // A blank or whitespace-only folder is refused before anything is packed.
    if (folderText.trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("Folder docelowy musi być podany."));
        return false;
    }
    const QString destination = WithTrailingSeparator(folderText.trimmed());
    // A nonempty drive sends the copy through TBackupMedium volumes instead of a folder.
    const QString drive = FloppyDriveOf(destination);
    // A drive without its medium is no folder yet: the medium is asked for later.
    if (drive.isEmpty() && !QFileInfo(destination).isDir()) {
        ShowWarning(QStringLiteral("Podana ścieżka nie istnieje."));
        return false;
    }
    v.busy(true);
    // Packing always uses BackupFileList(), and copying starts only if packing succeeded.
    bool ok = PackBackup(dataFolder, BackupFileList(), p);
    if (ok) {
        v.showBar(true);
        ok = drive.isEmpty() ? CopyBackupOut(dataFolder, destination, p)
                             : CopyBackupOut(dataFolder, TBackupMedium(drive), p);
        v.showBar(false);
        // The destination is saved after every copy attempt that follows a good pack, whether or
        // not the copy succeeded.
        WriteBackupFolder(destination);
    }
    v.busy(false);
    return ok;
}

bool RunRestore(const QString& folderText, const QString& dataFolder, const std::function<void()>& closeTables,
                TBackupProgress* p)
{
    TBackupProgress& v = viewOf(p);
    if (folderText.trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("Folder źródłowy musi być podany."));
        return false;
    }
    // The user must confirm before the source path is checked.
    if (!ConfirmDanger(QStringLiteral("Uwaga! Odtworzenie danych spowoduje zastąpienie bieżących danych ") + u'\r' +
                       QStringLiteral("danymi z kopii. Kontynuować?")))
        return false;
    v.busy(true);
    const QString source = WithTrailingSeparator(folderText.trimmed());
    const QString drive = FloppyDriveOf(source);
    bool ok = false;
    if (drive.isEmpty() && !QFileInfo(source).isDir()) {
        ShowWarning(QStringLiteral("Podana ścieżka nie istnieje."));
    } else {
        ok = drive.isEmpty() ? FetchBackup(source, dataFolder, p) : FetchBackup(TBackupMedium(drive), dataFolder, p);
        // The bar is hidden after fetching, and unpacking runs only when the fetch succeeded.
        v.showBar(false);
        if (ok) ok = UnpackBackup(dataFolder, closeTables, p);
    }
    v.busy(false);
    return ok;
}
