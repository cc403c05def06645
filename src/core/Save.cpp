// Saves that store all their writes or none, across the table files of the data folder.
//
// Each table file has its own connection in write-ahead-log mode, and SQLite commits a
// transaction atomically only within one file. A save that writes to several files
// therefore goes through a journal of its own: every statement of the save is run inside
// one transaction per file; before the first file commits, the statements are written to
// the journal file "Zapis.jnl" in the data folder (synced), and each file's transaction
// also stores the journal's token in the file's "_Zapis" table. After the last commit the
// journal is removed. When the process dies between two commits, the next opening of the
// folder finds the journal and runs the statements of each file whose token differs, so
// the save ends up whole. A save touching one file just commits.

#include "core/FDM.h"

#include "core/StoreSql.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>

#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

std::function<void()> TDM::betweenCommitsHook;

namespace {

const char kJournal[] = "Zapis.jnl";
const quint32 kJournalMagic = 0x5a564a31;   // "ZVJ1"
const quint32 kJournalEnd = 0x4b4f4e49;     // written last: a journal without it was never used

QSqlQuery prepared(const QSqlDatabase& db, const TStatement& st)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(st.sql)) throw SqlFailure(q.lastError());
    if (st.args.isEmpty()) {
        static const QRegularExpression re(QStringLiteral(":(\\w+)"));
        auto it = re.globalMatch(st.sql);
        while (it.hasNext()) {
            const QString p = it.next().captured(1);
            q.bindValue(u':' + p, st.named.value(p));
        }
    } else {
        for (const QVariant& a : st.args) q.addBindValue(a);
    }
    return q;
}

void run(const QSqlDatabase& db, const QString& sql, const QVariantList& args = {})
{
    QSqlQuery q = prepared(db, {sql, args, {}});
    RunQuery(q);
}

// Stores the save's token inside the file's transaction.
void markFile(const QSqlDatabase& db, quint32 token)
{
    run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS \"_Zapis\" (Znacznik INTEGER)"));
    run(db, QStringLiteral("DELETE FROM \"_Zapis\""));
    run(db, QStringLiteral("INSERT INTO \"_Zapis\" (Znacznik) VALUES (?)"), {qint64(token)});
}

bool fileHasToken(const QSqlDatabase& db, quint32 token)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT Znacznik FROM \"_Zapis\""))) return false;   // no table yet
    return q.next() && q.value(0).toLongLong() == qint64(token);
}

void syncFile(QFile& f)
{
    f.flush();
#ifdef Q_OS_UNIX
    ::fsync(f.handle());
#endif
}

QString journalPath(const QString& folder) { return FilePathIn(folder, QString::fromLatin1(kJournal)); }

struct Journal {
    quint32 token = 0;
    QVector<QPair<QString, QVector<TStatement>>> files;   // file name in the folder, statements
};

void writeJournal(const QString& folder, const Journal& j)
{
    const QString path = journalPath(folder);
    const QString tmp = path + QStringLiteral(".tmp");
    QFile f(tmp);
    const auto fail = [&] {
        const QString why = f.errorString();
        f.close();
        QFile::remove(tmp);
        throw DbError(QStringLiteral("Nie udało się zapisać dziennika zapisu w folderze danych. ") +
                          (f.error() == QFileDevice::ResourceError ? StoreFaultText(StoreFault::DiskFull) : QString()),
                      why, f.error() == QFileDevice::ResourceError ? StoreFault::DiskFull : StoreFault::IoError);
    };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail();
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_6_4);
    out << kJournalMagic << j.token << qint32(j.files.size());
    for (const auto& [name, statements] : j.files) {
        out << name << qint32(statements.size());
        for (const TStatement& st : statements) out << st.sql << st.args << st.named;
    }
    out << kJournalEnd;
    if (out.status() != QDataStream::Ok || f.error() != QFileDevice::NoError) fail();
    syncFile(f);
    if (f.error() != QFileDevice::NoError) fail();
    f.close();
    QFile::remove(path);
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        throw DbError(QStringLiteral("Nie udało się zapisać dziennika zapisu w folderze danych."), path);
    }
}

// nullopt when there is no complete journal (one cut short was never acted on).
std::optional<Journal> readJournal(const QString& folder)
{
    QFile::remove(journalPath(folder) + QStringLiteral(".tmp"));
    QFile f(journalPath(folder));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, end = 0;
    qint32 n = 0;
    Journal j;
    in >> magic >> j.token >> n;
    if (magic != kJournalMagic || n < 0 || n > 1000) return std::nullopt;
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString name;
        qint32 m = 0;
        in >> name >> m;
        QVector<TStatement> statements;
        for (qint32 k = 0; k < m && in.status() == QDataStream::Ok; ++k) {
            TStatement st;
            in >> st.sql >> st.args >> st.named;
            statements.push_back(st);
        }
        j.files.push_back({name, statements});
    }
    in >> end;
    if (in.status() != QDataStream::Ok || end != kJournalEnd) return std::nullopt;
    return j;
}

}  // namespace

TDM::SaveFile* TDM::joinSave(const QSqlDatabase& db, const QString& filePath)
{
    requireSameFile(filePath);
    if (!pendingJournal_.isEmpty() && saveFiles_.isEmpty()) finishJournal(pendingJournal_);
    if (saveDepth_ == 0) return nullptr;
    // After a refused write the engine may have ended the save's transaction itself; a
    // later write would then be stored on its own.
    if (saveSpoilt_) throw DbError(QStringLiteral("Zapis został przerwany; nic nie zapisano."));
    for (SaveFile& f : saveFiles_)
        if (f.path == filePath) return &f;
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    saveFiles_.push_back({filePath, db.connectionName(), {}});
    return &saveFiles_.back();
}

QSqlQuery TDM::runWrite(const QSqlDatabase& db, const QString& filePath, const TStatement& st)
{
    SaveFile* file = joinSave(db, filePath);
    try {
        QSqlQuery q = prepared(db, st);
        RunQuery(q);
        if (file) file->statements.push_back(st);
        return q;
    } catch (...) {
        if (saveDepth_ > 0) saveSpoilt_ = true;
        throw;
    }
}

void TDM::runPrepared(const QSqlDatabase& db, QSqlQuery& q, const QString& filePath, const QVariantList& args)
{
    SaveFile* file = joinSave(db, filePath);
    try {
        for (int i = 0; i < args.size(); ++i) q.bindValue(i, args[i]);
        RunQuery(q);
        if (file) file->statements.push_back({q.lastQuery(), args, {}});
    } catch (...) {
        if (saveDepth_ > 0) saveSpoilt_ = true;
        throw;
    }
}

void TDM::beginSave()
{
    if (saveDepth_++ == 0) {
        saveFiles_.clear();
        saveSpoilt_ = false;
    }
}

void TDM::endSave()
{
    if (--saveDepth_ > 0) return;
    saveFiles_.clear();
    saveSpoilt_ = false;
}

void TDM::rollbackSave()
{
    const QVector<SaveFile> files = std::exchange(saveFiles_, {});
    for (const SaveFile& f : files) {
        QSqlDatabase db = QSqlDatabase::database(f.connection, false);
        if (db.isOpen()) QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    // The components followed the save's writes row by row: every file the save touched is
    // read again, so that no row taken back stays listed and no row removed stays missing.
    // Runs also while an error unwinds: what the listeners fail to read now they read again
    // when shown.
    for (const SaveFile& f : files) {
        try {
            fileWritten(f.path);
        } catch (const DbError&) {
        }
    }
}

void TDM::commitSave()
{
    const QVector<SaveFile> files = saveFiles_;
    if (files.isEmpty()) return;
    const auto db = [](const SaveFile& f) { return QSqlDatabase::database(f.connection, false); };
    if (files.size() == 1) {
        try {
            run(db(files[0]), QStringLiteral("COMMIT"));
        } catch (...) {
            rollbackSave();
            throw;
        }
        saveFiles_.clear();
        checkpoint(files);
        return;
    }
    const QString folder = QFileInfo(files[0].path).absolutePath();
    Journal j;
    j.token = QRandomGenerator::global()->bounded(1u, 0x7fffffffu);
    try {
        for (const SaveFile& f : files) {
            markFile(db(f), j.token);
            j.files.push_back({QFileInfo(f.path).fileName(), f.statements});
        }
        writeJournal(folder, j);
    } catch (...) {
        rollbackSave();
        throw;
    }
    // From here on the save is decided: what a file does not take now is finished from
    // the journal.
    saveFiles_.clear();
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0 && betweenCommitsHook) betweenCommitsHook();
        try {
            run(db(files[i]), QStringLiteral("COMMIT"));
        } catch (const DbError& e) {
            saveFiles_ = files.mid(i);
            rollbackSave();
            if (i == 0) {   // nothing stored: the save is refused as a whole
                QFile::remove(journalPath(folder));
                throw;
            }
            try {
                finishJournal(folder);
            } catch (const DbError&) {
                pendingJournal_ = folder;
                throw DbError(QStringLiteral("Zapis nie został dokończony: ") + e.text() +
                                  QStringLiteral(" Zostanie dokończony przed następnym zapisem albo przy "
                                                 "następnym otwarciu folderu danych."),
                              e.detail(), e.fault());
            }
            checkpoint(files);
            return;
        }
    }
    QFile::remove(journalPath(folder));
    checkpoint(files);
}

void TDM::finishJournal(const QString& folder)
{
    const auto j = readJournal(folder);
    if (!j) {
        QFile::remove(journalPath(folder));
        pendingJournal_.clear();
        return;
    }
    pendingJournal_ = folder;
    for (const auto& [name, statements] : j->files) {
        const QString path = QFileInfo(FilePathIn(folder, name)).absoluteFilePath();
        if (!QFileInfo(path).isFile())
            throw DbError(QStringLiteral("Brak pliku %1").arg(QDir::toNativeSeparators(path)), QString(), StoreFault::CannotOpen);
        QSqlDatabase db = connectionForPath(path);
        if (fileHasToken(db, j->token)) continue;
        run(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const TStatement& st : statements) {
                QSqlQuery q = prepared(db, st);
                RunQuery(q);
            }
            markFile(db, j->token);
            run(db, QStringLiteral("COMMIT"));
        } catch (...) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        fileWritten(path);
    }
    QFile::remove(journalPath(folder));
    pendingJournal_.clear();
}

void TDM::checkpoint(const QVector<SaveFile>& files)
{
    // Folds the log into the table file: a copy of the folder made by hand holds the save
    // even without the log files. Failing here loses nothing (the log keeps the rows).
    for (const SaveFile& f : files) {
        QSqlDatabase db = QSqlDatabase::database(f.connection, false);
        if (db.isOpen()) QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
}

TSave::TSave(TDM* dm) : dm_(dm)
{
    if (dm_) dm_->beginSave();
}

TSave::~TSave()
{
    if (!dm_ || done_) return;
    if (dm_->saveDepth_ == 1) dm_->rollbackSave();
    else dm_->saveSpoilt_ = true;
    dm_->endSave();
}

void TSave::commit()
{
    if (!dm_ || done_) return;
    done_ = true;
    struct End {
        TDM* dm;
        ~End() { dm->endSave(); }
    } end{dm_};
    if (dm_->saveDepth_ > 1) return;
    if (dm_->saveSpoilt_) {
        dm_->rollbackSave();
        throw DbError(QStringLiteral("Zapis został przerwany; nic nie zapisano."));
    }
    dm_->commitSave();
}
