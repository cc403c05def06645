// Backup and restore of real data folders: the set's files, the rows of the write-ahead log,
// volumes on media of a small capacity, damaged sets refused with the data left as they were.

#include "TestEnv.h"

#include "core/Config.h"
#include "core/PolishText.h"
#include "core/Schema.h"
#include "exchange/Backup.h"
#include "exchange/BackupMedium.h"
#include "exchange/BackupSet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

#include <functional>

namespace {

// Lists every file and folder in the folder, hidden ones included, sorted by name so that it can
// be compared with a literal list; a folder that does not exist gives an empty list.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that cannot be opened reads as an empty array rather than failing the test.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate matters when one path is written again and again, as in the damaged-set cases, where a
// shorter doctored copy must not keep the tail of an earlier, longer one. ASSERT_TRUE here ends
// only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every row of every table of a data folder, as text, table by table.
QMap<QString, QStringList> dump(const QString& folder)
{
    // Holds one entry per file of BackupFileList, keyed by file name. Two dumps compare equal only
    // if every table has the same rows in the same rowid order with the same values. A file that
    // cannot be opened gives an empty row list instead of an error.
    QMap<QString, QStringList> out;
    for (const QString& file : BackupFileList()) {
        QStringList rows;
        {
            // The inner block destroys the database handle and the query before removeDatabase is
            // called, because Qt expects no handle to a connection to be alive when it is removed.
            // The fixed connection name is reused for each file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dump"));
            db.setDatabaseName(QDir(folder).filePath(file));
            if (db.open()) {
                RegisterPolishSql(db);
                QSqlQuery q(db);
                // The table is found from the file through BackupTableOf, and its name is quoted
                // in the SQL text.
                q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(BackupTableOf(file)));
                while (q.next()) {
                    QStringList values;
                    for (int i = 0; i < q.record().count(); ++i)
                        values << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
                    rows << values.join(u'|');
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dump"));
        out.insert(file, rows);
    }
    return out;
}

// Taxpayers with a PIT-37, an itemised amount and notes, written in one transaction per file.
void addTaxpayers(const QString& folder, int count, int firstId = 1)
{
    // Opens one file on its own connection, writes count rows with ids firstId, firstId+1, … in a
    // single transaction, and commits once. An ASSERT failing inside returns only from this
    // lambda, and the next file is still filled.
    auto fill = [&](const QString& file, const std::function<void(QSqlQuery&, int)>& row) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(QDir(folder).filePath(file));
            ASSERT_TRUE(db.open());
            RegisterPolishSql(db);
            db.transaction();
            QSqlQuery q(db);
            for (int i = 0; i < count; ++i) row(q, firstId + i);
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    };
    fill(QStringLiteral("Podatnik.db"), [](QSqlQuery& q, int id) {
        // Every id gets its own surname. Odd ids get "Jan" and even ids "Żaneta". The NIP pads the
        // id to five digits, so id 7 gives "123-456-00007". Polish letters and HTML in the notes
        // make the round trip carry text that is not ASCII.
        q.prepare(QStringLiteral("INSERT INTO Podatnik (PodatId, Nazwisko, Imie, Miasto, NIP, Glowny, Sposob, Notatki)"
                                 " VALUES (?, ?, ?, ?, ?, 'PIT-37', 0, ?)"));
        q.addBindValue(id);
        q.addBindValue(QStringLiteral("Wiśniewski%1").arg(id));
        q.addBindValue(id % 2 ? QStringLiteral("Jan") : QStringLiteral("Żaneta"));
        q.addBindValue(QStringLiteral("Łódź"));
        q.addBindValue(QStringLiteral("123-456-%1").arg(id, 5, 10, QChar(u'0')));
        q.addBindValue(QStringLiteral("<p>notatka <b>%1</b></p>").arg(id));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    });
    fill(QStringLiteral("Pit37.db"), [](QSqlQuery& q, int id) {
        q.prepare(QStringLiteral("INSERT INTO Pit37 (PodatId, P39, P40, P43, P127, P137) VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(id);
        // P39 is 40000 + id + 0.37, so id 7 gives 40007.37. P40 is NULL for each id divisible by
        // 3, so some NULLs must also survive the backup.
        q.addBindValue(40000.0 + id + 0.37);
        q.addBindValue(id % 3 ? QVariant(1335.0) : QVariant());
        q.addBindValue(7421.55);
        q.addBindValue(QStringLiteral("Urząd Skarbowy Łódź-Bałuty"));
        q.addBindValue(QStringLiteral("uwagi do zeznania %1").arg(id));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    });
    fill(QStringLiteral("Kwoty.db"), [](QSqlQuery& q, int id) {
        // Exactly one itemised amount row is written per taxpayer, for box 39 of the PIT-37.
        q.prepare(QStringLiteral("INSERT INTO Kwoty (PodatId, Rodz, Pit, NrZal, Pole, Opis, Kwota)"
                                 " VALUES (?, 'P', 'PIT-37', 0, 39, 'umowa zlecenie', ?)"));
        q.addBindValue(id);
        q.addBindValue(1234.56);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    });
}

// The user of a drive: puts blank media in while a backup asks for them and keeps each
// written medium apart; for a restore puts the media back by the number asked for.
class TDiskSwapper : public MessageSink {
public:
    // Installs itself as the message sink for as long as it lives and puts the previous sink back
    // when destroyed, so each use must sit in its own scope.
    TDiskSwapper(QString drive, QString shelf) : drive_(std::move(drive)), shelf_(std::move(shelf))
    {
        previous_ = CurrentMessageSink();
        SetMessageSink(this);
    }
    ~TDiskSwapper() override { SetMessageSink(previous_); }

    // Every message text is recorded. At a prompt for a blank medium, whatever the drive holds is
    // moved off as a written medium, and the next prepared medium goes in if there is one;
    // otherwise the drive stays empty, which stands for a blank one. At a numbered prompt, the
    // fourth word is the number: "Włóż dyskietkę nr 2 …" loads disk(2).
    bool show(MessageKind kind, const QString&, const QString& text) override
    {
        messages << text;
        if (text.startsWith(QStringLiteral("Włóż dyskietkę do stacji dysków"))) {
            takeOut();
            if (!prepared.isEmpty()) putIn(prepared.takeFirst());
        } else if (text.startsWith(QStringLiteral("Włóż dyskietkę nr "))) {
            // The drive is emptied first because putIn copies with QFile::copy, which does not
            // overwrite files already there.
            for (const QString& f : entriesOf(drive_)) QFile::remove(drive_ + u'/' + f);
            putIn(disk(text.section(u' ', 3, 3).toInt()));
        }
        // Confirm questions take the queued answers in order and get false once the queue is
        // empty. Every other kind of message returns false.
        if (kind == MessageKind::Confirm || kind == MessageKind::ConfirmDanger)
            return answers.isEmpty() ? false : answers.takeFirst();
        return false;
    }

    // Media written so far, in order (the folder of each).
    QStringList written;
    // Media put in before blank ones: folders whose files go into the drive first.
    QStringList prepared;
    // Answers to the successive confirm questions, taken from the front.
    QList<bool> answers;
    QStringList messages;

    // Media are numbered from 1, so disk(1) is the first folder in written.
    QString disk(int number) const { return written.value(number - 1); }
    // Files of the medium in the drive go to the shelf.
    void takeOut()
    {
        if (entriesOf(drive_).isEmpty()) return;
        const QString to = shelf_ + QStringLiteral("/disk%1").arg(written.size() + 1);
        QDir().mkpath(to);
        for (const QString& f : entriesOf(drive_)) QFile::rename(drive_ + u'/' + f, to + u'/' + f);
        written << to;
    }
    // Copies rather than moves, so a medium on the shelf stays there and can be put in again
    // later.
    void putIn(const QString& from)
    {
        for (const QString& f : entriesOf(from)) QFile::copy(from + u'/' + f, drive_ + u'/' + f);
    }

private:
    MessageSink* previous_;
    QString drive_, shelf_;
};

// A drive that is always ready.
int ready(const QString&) { return 0; }

// Each test gets the data folder of DataFolderTest and a temporary folder, out, to hold backup
// sets and doctored copies.
class Backup : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ASSERT_TRUE(out.isValid());
        WriteDataPath(data->path(), SettingsScope::Machine);   // the machine-wide key, so that the folder is remembered
    }

    // All sets made by backup() go into this one folder inside out.
    QString dest() const { return out.path() + QStringLiteral("/kopia"); }
    // Creates the destination first, because RunBackup refuses a folder that does not exist.
    bool backup()
    {
        QDir().mkpath(dest());
        return RunBackup(dest(), data->path());
    }
    // Queues a yes for the danger question that RunRestore asks before replacing anything. The
    // callback closes the database; RunRestore calls it only after that question has been answered
    // yes.
    bool restore(const QString& from)
    {
        messages->answerNext(true);
        return RunRestore(from, data->path(), [this] { dm->CloseDatabase(); });
    }
    // The data folder holds its table files (with their logs) and nothing of a backup.
    QStringList strayFiles() const
    {
        // Any name in the data folder beginning with "ZV_2008" counts as left over from a backup
        // or restore. This covers packed volumes such as ZV_2008.000 and unpack folders named
        // ZV_2008-*.
        QStringList stray;
        for (const QString& f : entriesOf(data->path()))
            if (f.startsWith(QStringLiteral("ZV_2008"))) stray << f;
        return stray;
    }
    // What a restore that failed must leave: its message saying so, the tables as they were.
    void expectUntouched(const QMap<QString, QStringList>& before, const char* what)
    {
        // The last message must be an error ending in the sentence that the current data were left
        // unchanged. The table files must match the earlier dump row for row, and nothing of the
        // set may remain in the data folder.
        SCOPED_TRACE(what);
        ASSERT_FALSE(messages->records().isEmpty());
        EXPECT_EQ(messages->records().last().kind, MessageKind::Error);
        EXPECT_TRUE(messages->records().last().text.endsWith(QStringLiteral("\rBieżące dane pozostały bez zmian.")))
            << messages->records().last().text.toStdString();
        EXPECT_EQ(dump(data->path()), before);
        EXPECT_EQ(strayFiles(), QStringList());
        // A restore can fail before or after its callback has closed the database, so the tables
        // are reopened only when they are closed. The record count seen through the data module is
        // then checked against the dumped rows.
        if (!dm->Podatnik->isOpen()) {
            ASSERT_TRUE(dm->OpenTables(data->path()));
        }
        EXPECT_EQ(dm->Podatnik->recordCount(), before.value(QStringLiteral("Podatnik.db")).size());
    }

    QTemporaryDir out;
};

}  // namespace

// Exactly 24 files are listed, with Podatnik.db first. removeDuplicates returns how many it
// dropped, so 0 proves each name appears once. Each table definition of the schema must appear,
// and each name must fit kBackupNameMax. Volume numbers are three digits: 12 gives ".012", and the
// directory name carries a "#".
TEST(BackupSet, FileListNamesEveryTableFileOnce)
{
    QStringList files = BackupFileList();
    EXPECT_EQ(files.size(), 24);
    EXPECT_EQ(files.first(), QStringLiteral("Podatnik.db"));
    EXPECT_EQ(files.removeDuplicates(), 0);
    for (const TTableDef& d : AllTableDefs()) EXPECT_TRUE(files.contains(d.fileName)) << d.fileName.toStdString();
    for (const QString& f : files) {
        EXPECT_LE(f.size(), kBackupNameMax) << f.toStdString();
        EXPECT_FALSE(BackupTableOf(f).isEmpty()) << f.toStdString();
    }
    EXPECT_EQ(BackupDirectoryName(1), QStringLiteral("ZV_2008#.001"));
    EXPECT_EQ(BackupDataName(0), QStringLiteral("ZV_2008.000"));
    EXPECT_EQ(BackupDataName(12), QStringLiteral("ZV_2008.012"));
}

// A record is 28 bytes. Byte 0 is the name length (12 here), the name starts at byte 1 and is
// padded with zeros up to byte 23, and bytes 24–27 hold the size in little-endian order, so
// 0x01020304 is stored as 04 03 02 01.
TEST(BackupSet, RecordLayout)
{
    const QByteArray r = EncodeBackupRecord({QStringLiteral("Zagranica.db"), 0x01020304});
    ASSERT_EQ(r.size(), 28);
    EXPECT_EQ(int(r[0]), 12);
    EXPECT_EQ(r.mid(1, 12), QByteArray("Zagranica.db"));
    EXPECT_EQ(r.mid(13, 11), QByteArray(11, '\0'));
    EXPECT_EQ(r.mid(24), QByteArray("\x04\x03\x02\x01", 4));
}

// The letter is upper-cased and taken only from the very start of the path, so "/tmp/a:" and a
// relative name have no drive letter. Only A: counts as a floppy drive, and only where the
// platform has drive letters.
TEST(BackupMedium, DriveLetters)
{
    EXPECT_EQ(DriveLetterOf(QStringLiteral("a:\\")), QStringLiteral("A:"));
    EXPECT_EQ(DriveLetterOf(QStringLiteral("b:")), QStringLiteral("B:"));
    EXPECT_EQ(DriveLetterOf(QStringLiteral("C:\\Kopie")), QStringLiteral("C:"));
    EXPECT_EQ(DriveLetterOf(QStringLiteral("/tmp/a:")), QString());
    EXPECT_EQ(DriveLetterOf(QStringLiteral("kopie")), QString());
    // Where drive letters exist "a:\" is the floppy drive A:; elsewhere it is only a folder name.
    EXPECT_EQ(FloppyDriveOf(QStringLiteral("a:\\")), PlatformHasDriveLetters() ? QStringLiteral("A:") : QString());
    EXPECT_EQ(FloppyDriveOf(QStringLiteral("C:\\")), QString());
}

// Each attempt of CheckDrive calls the probe, which takes the next code from errors. errors being
// empty at the end proves exactly one attempt per listed code. A nonzero code leads to a question;
// yes tries again and no gives up. Under restoring, the question text has no dash.
TEST(BackupMedium, CheckDriveAsksUntilReadyOrGivenUp)
{
    struct Case {
        const char* name;
        bool restoring;
        QList<int> errors;     // of the successive attempts
        QList<bool> answers;   // to the successive questions
        bool ready;
        QStringList questions;
    };
    const QList<Case> cases{
        {"ready at once", false, {0}, {}, true, {}},
        {"not ready, retried", false, {21, 0}, {true}, true, {QStringLiteral("Brak gotowości stacji: A: - powtórzyć?")}},
        {"not ready while restoring", true, {21}, {false}, false, {QStringLiteral("Brak gotowości stacji: A: powtórzyć?")}},
        {"unformatted, then another error, given up",
         false,
         {162, 5},
         {true, false},
         false,
         {QStringLiteral("Dyskietka niesformatowana - powtórzyć?"),
          QStringLiteral("Brak możliwości uaktywnienia stacji: A: - powtórzyć?")}},
    };
    // In the last case the first code is answered yes, the second code gives a different question,
    // and no to it ends the check with the drive not ready.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSink sink;
        for (bool a : c.answers) sink.answerNext(a);
        QList<int> errors = c.errors;
        const bool ready =
            CheckDrive(QStringLiteral("A:"), [&](const QString&) { return errors.takeFirst(); }, c.restoring);
        EXPECT_EQ(ready, c.ready);
        EXPECT_EQ(sink.texts(), c.questions);
        EXPECT_TRUE(errors.isEmpty());
    }
}

// A backup to a folder writes only the directory and data volume 1, reports success and remembers
// the folder with a trailing separator.
TEST_F(Backup, ToAFolderMakesExactlyTheTwoFilesOfTheSet)
{
    ASSERT_TRUE(backup()) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(entriesOf(dest()), (QStringList{"ZV_2008#.001", "ZV_2008.001"}));
    EXPECT_EQ(strayFiles(), QStringList());
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Archiwizacja danych zakończyła się pomyślnie.")});
    EXPECT_EQ(ReadBackupFolder(), dest() + QDir::separator());

    // One record per table file, in list order, with the file's size; the data is their sum.
    QVector<TBackupRecord> records;
    QString error;
    // Each decoded size must equal the current size of the table file in the data folder, and the
    // names must come in BackupFileList order.
    ASSERT_TRUE(DecodeBackupDirectory(readFile(dest() + QStringLiteral("/ZV_2008#.001")), records, error))
        << error.toStdString();
    QStringList names;
    for (const TBackupRecord& r : records) {
        names << r.name;
        EXPECT_EQ(r.size, QFileInfo(data->path() + u'/' + r.name).size()) << r.name.toStdString();
    }
    EXPECT_EQ(names, BackupFileList());
    EXPECT_EQ(QFileInfo(dest() + QStringLiteral("/ZV_2008.001")).size(), BackupDataSize(records));
}

TEST_F(Backup, AMissingTableFileStopsItBeforeAnythingIsWritten)
{
    // The database is closed so that the table file is not held open while it is removed.
    dm->CloseDatabase();
    ASSERT_TRUE(QFile::remove(data->path() + QStringLiteral("/Korekta.db")));
    // The missing file is reported by its native path before anything is packed, so neither the
    // destination nor the data folder gains any file.
    EXPECT_FALSE(backup());
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Brak pliku: ") +
                                             QDir::toNativeSeparators(data->path() + QStringLiteral("/Korekta.db"))});
    EXPECT_EQ(entriesOf(dest()), QStringList());
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(Backup, FolderMustBeGivenAndExist)
{
    // A name made only of spaces counts as not given. The three refusals come in call order, and
    // since no backup succeeded no folder is remembered.
    EXPECT_FALSE(RunBackup(QStringLiteral("  "), data->path()));
    EXPECT_FALSE(RunBackup(out.path() + QStringLiteral("/nie-ma"), data->path()));
    EXPECT_FALSE(RunRestore(QString(), data->path(), {}));
    EXPECT_EQ(messages->texts(), (QStringList{"Folder docelowy musi być podany.", "Podana ścieżka nie istnieje.",
                                              "Folder źródłowy musi być podany."}));
    EXPECT_EQ(ReadBackupFolder(), QString());
}

TEST_F(Backup, RowsJustCommittedAreInTheSet)
{
    // Rows committed through the open data module sit in the table's log, not yet in its file.
    const int id = addTaxpayer(QStringLiteral("Ostatni"), QStringLiteral("Dodany"));
    // Guards that the new row really sits only in the log, so that the backup is shown to include
    // rows not yet moved into the table file.
    ASSERT_GT(QFileInfo(data->path() + QStringLiteral("/Podatnik.db-wal")).size(), 0);
    const auto before = dump(data->path());
    ASSERT_TRUE(backup());

    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    // The row removed after the backup must come back through the restore, which leaves the tables
    // closed until they are reopened.
    dm->Podatnik->remove();
    ASSERT_TRUE(restore(dest())) << messages->texts().join(u'\n').toStdString();
    EXPECT_FALSE(dm->Podatnik->isOpen());
    ASSERT_TRUE(dm->OpenTables(data->path()));
    EXPECT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dump(data->path()), before);
}

TEST_F(Backup, RestoreAnsweredNoChangesNothing)
{
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    ASSERT_TRUE(backup());
    addTaxpayer(QStringLiteral("Później"), QStringLiteral("Dodany"));
    const auto before = dump(data->path());
    messages->clear();
    messages->answerNext(false);
    bool closed = false;
    // Answered no, the close callback never runs. The only message is the danger question, and the
    // tables stay open with the data unchanged.
    EXPECT_FALSE(RunRestore(dest(), data->path(), [&] { closed = true; }));
    EXPECT_FALSE(closed);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::ConfirmDanger);
    EXPECT_EQ(messages->records()[0].text, QStringLiteral("Uwaga! Odtworzenie danych spowoduje zastąpienie bieżących "
                                                          "danych \rdanymi z kopii. Kontynuować?"));
    EXPECT_TRUE(dm->Podatnik->isOpen());
    EXPECT_EQ(dump(data->path()), before);
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(Backup, RoundTripOfAThousandTaxpayers)
{
    // One thousand rows per file make the set large enough to test more than a trivial round trip.
    addTaxpayers(data->path(), 1000);
    const auto before = dump(data->path());
    ASSERT_EQ(before.value(QStringLiteral("Podatnik.db")).size(), 1000);
    ASSERT_TRUE(backup());

    // Work goes on after the backup: more taxpayers, one removed, a form changed.
    addTaxpayers(data->path(), 50, 2000);
    dm->Pit37->refresh();
    ASSERT_TRUE(dm->Pit37->locate(QStringLiteral("PodatId"), 7));
    dm->Pit37->edit();
    dm->Pit37->setValue(QStringLiteral("P39"), QVariant());
    dm->Pit37->post();
    // Proves the restore has something to undo.
    ASSERT_NE(dump(data->path()), before);

    messages->clear();
    ASSERT_TRUE(restore(dest())) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Odtworzenie danych zakończyło się pomyślnie."));
    EXPECT_EQ(dump(data->path()), before);
    EXPECT_EQ(strayFiles(), QStringList());
    ASSERT_TRUE(dm->OpenTables(data->path()));
    // Only the thousand backed-up taxpayers remain; the fifty added later are gone.
    EXPECT_EQ(dm->Podatnik->recordCount(), 1000);
    // The set is still there for another restore.
    EXPECT_EQ(entriesOf(dest()), (QStringList{"ZV_2008#.001", "ZV_2008.001"}));
}

TEST_F(Backup, ADataFolderNamedWithSpacesHashesAndPolishLetters)
{
    // The folder name mixes a space, '#', '%', Polish letters and '?', and it must pass through
    // backup and restore unharmed.
    const QString folder = out.path() + QStringLiteral("/Dane #1 % Łódź?");
    // The tables are closed before the folder is renamed and reopened at the new path.
    dm->CloseDatabase();
    ASSERT_TRUE(QDir().rename(data->path(), folder));
    ASSERT_TRUE(dm->OpenTables(folder));
    addTaxpayer(QStringLiteral("Zając"), QStringLiteral("Łucja"));
    const auto before = dump(folder);
    QDir().mkpath(dest());
    ASSERT_TRUE(RunBackup(dest(), folder)) << messages->texts().join(u'\n').toStdString();
    addTaxpayer(QStringLiteral("Później"), QStringLiteral("Dodany"));
    messages->answerNext(true);
    ASSERT_TRUE(RunRestore(dest(), folder, [this] { dm->CloseDatabase(); }))
        << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(dump(folder), before);
    // The restore's callback left the database closed, so the folder can be renamed back to the
    // fixture's own path.
    ASSERT_TRUE(QDir().rename(folder, data->path()));
}

TEST_F(Backup, ANewSetReplacesTheOldOneInTheFolder)
{
    ASSERT_TRUE(backup());
    addTaxpayers(data->path(), 200);
    const auto later = dump(data->path());
    // The second backup into the same folder still leaves exactly two files, and restoring brings
    // back its state, not that of the first backup.
    ASSERT_TRUE(backup());
    EXPECT_EQ(entriesOf(dest()), (QStringList{"ZV_2008#.001", "ZV_2008.001"}));
    addTaxpayer(QStringLiteral("Jeszcze"), QStringLiteral("Jeden"));
    ASSERT_TRUE(restore(dest()));
    EXPECT_EQ(dump(data->path()), later);
}

TEST_F(Backup, VolumesOnMediaOfASmallCapacity)
{
    addTaxpayers(data->path(), 300);
    const auto before = dump(data->path());
    // Packing writes volume 0 into the data folder. Its directory holds 24 records of 28 bytes,
    // which is 672 bytes.
    ASSERT_TRUE(PackBackup(data->path(), BackupFileList()));
    const qint64 dirSize = QFileInfo(data->path() + QStringLiteral("/ZV_2008#.000")).size();
    const qint64 total = QFileInfo(data->path() + QStringLiteral("/ZV_2008.000")).size();
    ASSERT_EQ(dirSize, 24 * 28);
    // Three media: the first holds the directory and a third of the data.
    const qint64 capacity = total / 3 + dirSize + 1;

    const QString drive = out.path() + QStringLiteral("/stacja");
    const QString shelf = out.path() + QStringLiteral("/półka");
    QDir().mkpath(drive);
    QDir().mkpath(shelf + QStringLiteral("/pełna"));
    // The first medium offered has no room for the directory.
    writeFile(shelf + QStringLiteral("/pełna/stare.txt"), QByteArray(int(capacity - dirSize + 1), 'x'));
    TBackupMedium medium(QStringLiteral("A:"), drive, capacity, ready);
    {
        TDiskSwapper user(drive, shelf);
        // The first prompt finds an empty drive and puts in the full medium, which is refused for
        // lack of room. The next prompt moves it to disk1, and the set is then written to disk2,
        // disk3 and disk4. The last medium is moved off by the explicit takeOut, because no prompt
        // follows it.
        user.prepared << shelf + QStringLiteral("/pełna");
        ASSERT_TRUE(CopyBackupOut(data->path(), medium)) << user.messages.join(u'\n').toStdString();
        user.takeOut();
        EXPECT_EQ(user.messages, (QStringList{"Włóż dyskietkę do stacji dysków A:", "Brak miejsca na dyskietce.",
                                              "Włóż dyskietkę do stacji dysków A:", "Włóż dyskietkę do stacji dysków A:",
                                              "Włóż dyskietkę do stacji dysków A:",
                                              "Archiwizacja danych zakończyła się pomyślnie."}));
        ASSERT_EQ(user.written.size(), 4);   // the full one, then three of the set
        EXPECT_EQ(entriesOf(user.disk(2)), (QStringList{"ZV_2008#.001", "ZV_2008.001"}));
        EXPECT_EQ(entriesOf(user.disk(3)), QStringList{"ZV_2008.002"});
        EXPECT_EQ(entriesOf(user.disk(4)), QStringList{"ZV_2008.003"});
        // Each file fits the capacity, and the data volumes without the directory add up to the
        // packed total.
        qint64 sum = 0;
        for (int d = 2; d <= 4; ++d)
            for (const QString& f : entriesOf(user.disk(d))) {
                const qint64 size = QFileInfo(user.disk(d) + u'/' + f).size();
                EXPECT_LE(size, capacity) << f.toStdString();
                if (f != QLatin1String("ZV_2008#.001")) sum += size;
            }
        EXPECT_EQ(sum, total);
    }
    // The packed volume-0 files are gone from the data folder once the copy has finished.
    EXPECT_EQ(strayFiles(), QStringList());

    // Copied from the media into one folder, the set is read in volume number order.
    const QString folder = out.path() + QStringLiteral("/z-dyskietek");
    QDir().mkpath(folder);
    // Copying disk4 first means the files arrive in reverse order, so the restore must order the
    // volumes by their numbers rather than by how they appeared.
    for (int d = 4; d >= 2; --d)
        for (const QString& f : entriesOf(shelf + QStringLiteral("/disk%1").arg(d)))
            QFile::copy(shelf + QStringLiteral("/disk%1/").arg(d) + f, folder + u'/' + f);
    addTaxpayer(QStringLiteral("Po"), QStringLiteral("Kopii"));
    ASSERT_TRUE(restore(folder)) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(dump(data->path()), before);
    // The restore closed the tables, so they are reopened before more rows are added.
    ASSERT_TRUE(dm->OpenTables(data->path()));

    // Straight from the media, each asked for by its number.
    addTaxpayer(QStringLiteral("Po"), QStringLiteral("Kopii"));
    {
        TDiskSwapper user(drive, shelf);
        // With written preset, a prompt for medium n loads disk(n), that is disk n+1 on the shelf,
        // because disk1 is the full medium.
        user.written = QStringList{shelf + QStringLiteral("/disk2"), shelf + QStringLiteral("/disk3"),
                                   shelf + QStringLiteral("/disk4")};
        ASSERT_TRUE(FetchBackup(medium, data->path())) << user.messages.join(u'\n').toStdString();
        EXPECT_EQ(user.messages, (QStringList{"Włóż dyskietkę nr 1 do stacji dyskietek.",
                                              "Włóż dyskietkę nr 2 do stacji dyskietek.",
                                              "Włóż dyskietkę nr 3 do stacji dyskietek."}));
        // UnpackBackup takes the same close callback as restore() and puts the fetched set into
        // the tables.
        ASSERT_TRUE(UnpackBackup(data->path(), [this] { dm->CloseDatabase(); })) << user.messages.join(u'\n').toStdString();
    }
    EXPECT_EQ(dump(data->path()), before);
}

TEST_F(Backup, GivingUpOnTheDriveEndsTheBackup)
{
    ASSERT_TRUE(PackBackup(data->path(), BackupFileList()));
    const QString drive = out.path() + QStringLiteral("/stacja");
    QDir().mkpath(drive);
    // The probe returns the same nonzero code on every attempt. One yes and then one no mean the
    // question is asked twice before the backup gives up.
    TBackupMedium medium(QStringLiteral("B:"), drive, 1 << 20, [](const QString&) { return 21; });
    messages->answerNext(true);
    messages->answerNext(false);
    EXPECT_FALSE(CopyBackupOut(data->path(), medium));
    EXPECT_EQ(messages->texts(), (QStringList{"Włóż dyskietkę do stacji dysków B:", "Brak gotowości stacji: B: - powtórzyć?",
                                              "Brak gotowości stacji: B: - powtórzyć?"}));
    // Nothing reaches the drive, and the packed files are still cleared from the data folder
    // although the copy failed.
    EXPECT_EQ(entriesOf(drive), QStringList());
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(Backup, DamagedSetsAreRefusedAndTheDataStayAsTheyWere)
{
    addTaxpayers(data->path(), 100);
    ASSERT_TRUE(backup());
    addTaxpayer(QStringLiteral("Bieżący"), QStringLiteral("Podatnik"));
    const auto before = dump(data->path());
    const QByteArray directory = readFile(dest() + QStringLiteral("/ZV_2008#.001"));
    const QByteArray dataBytes = readFile(dest() + QStringLiteral("/ZV_2008.001"));
    const int podatnik = 0, pit37 = BackupFileList().indexOf(QStringLiteral("Pit37.db"));

    // Each case doctors a copy of the set.
    struct Case {
        const char* name;
        std::function<void(QByteArray& dir, QByteArray& data)> doctor;
        QString message;   // the start of the message
    };
    // Reads the size field of a record: 4 little-endian bytes at offset 24 of its 28.
    auto size = [](const QByteArray& dir, int record) { return qFromLittleEndian<qint32>(dir.constData() + record * 28 + 24); };
    auto setSize = [](QByteArray& dir, int record, qint32 v) { qToLittleEndian<qint32>(v, dir.data() + record * 28 + 24); };
    // Writes the length byte and the new name from offset 1. Bytes of a longer old name stay after
    // it, but the length byte excludes them.
    auto setName = [](QByteArray& dir, int record, const QByteArray& name) {
        dir[record * 28] = char(name.size());
        for (int i = 0; i < name.size() && i < 27; ++i) dir[record * 28 + 1 + i] = name[i];
    };
    const QString damagedDir = QStringLiteral("Katalog kopii bezpieczeństwa jest uszkodzony: ");
    const QList<Case> cases{
        {"truncated data", [](QByteArray&, QByteArray& d) { d.chop(1000); },
         QStringLiteral("Brak pliku: ") + QDir::toNativeSeparators(out.path() + QStringLiteral("/zla/ZV_2008.002"))},
        {"data longer than the directory says", [](QByteArray&, QByteArray& d) { d.append(100, 'x'); },
         QStringLiteral("Plik ")},
        {"name longer than 20", [&](QByteArray& dir, QByteArray&) { dir[0] = char(21); }, damagedDir},
        {"negative size", [&](QByteArray& dir, QByteArray&) { setSize(dir, pit37, -5); }, damagedDir},
        {"unknown file", [&](QByteArray& dir, QByteArray&) { setName(dir, pit37, "Pit99.db"); }, damagedDir},
        {"path in a name", [&](QByteArray& dir, QByteArray&) { setName(dir, pit37, "../Pit37.db"); }, damagedDir},
        {"file twice", [&](QByteArray& dir, QByteArray&) { setName(dir, pit37, "Podatnik.db"); }, damagedDir},
        {"file missing", [](QByteArray& dir, QByteArray&) { dir.chop(28); }, damagedDir},
        {"not whole records", [](QByteArray& dir, QByteArray&) { dir.chop(3); }, damagedDir},
        {"sizes past the data",
         [&](QByteArray& dir, QByteArray&) { setSize(dir, podatnik, size(dir, podatnik) + 4096); },
         QStringLiteral("Brak pliku: ")},
        {"sizes shifted between two files",
         [&](QByteArray& dir, QByteArray&) {
             setSize(dir, podatnik, size(dir, podatnik) - 4096);
             setSize(dir, podatnik + 1, size(dir, podatnik + 1) + 4096);
         },
         QStringLiteral("Plik P")},
        {"table file overwritten inside",
         [&](QByteArray& dir, QByteArray& d) {
             qint64 at = 0;
             for (int i = 0; i < pit37; ++i) at += size(dir, i);
             d.replace(at + 100, 4000, QByteArray(4000, '\xff'));
         },
         QStringLiteral("Plik Pit37.db w kopii bezpieczeństwa jest uszkodzony.")},
    };
    // Every doctored set is written into this one folder. The listing of out taken just before
    // lets each case check that the restore leaves nothing new beside the sets.
    const QString bad = out.path() + QStringLiteral("/zla");
    QDir().mkpath(bad);
    const QStringList outside = entriesOf(out.path());
    for (const Case& c : cases) {
        // Each case starts from fresh copies of the set, so the damage of one case never carries
        // into the next.
        QByteArray dir = directory, d = dataBytes;
        c.doctor(dir, d);
        writeFile(bad + QStringLiteral("/ZV_2008#.001"), dir);
        writeFile(bad + QStringLiteral("/ZV_2008.001"), d);
        messages->clear();
        // Whatever the damage, the restore must fail, and its first message must begin with the
        // expected text. Too little data is reported as a missing next volume, here ZV_2008.002. A
        // name length of 21 is refused like the other directory faults.
        EXPECT_FALSE(restore(bad)) << c.name;
        ASSERT_FALSE(messages->records().isEmpty()) << c.name;
        EXPECT_TRUE(messages->records().last().text.startsWith(c.message))
            << c.name << ": " << messages->records().last().text.toStdString();
        // expectUntouched then checks the closing error message, the tables and the data folder
        // after every case.
        expectUntouched(before, c.name);
        EXPECT_EQ(entriesOf(out.path()), outside) << c.name;
    }
}

TEST_F(Backup, AFailureWhileReplacingPutsEveryFileBack)
{
    addTaxpayers(data->path(), 100);
    ASSERT_TRUE(backup());
    addTaxpayer(QStringLiteral("Bieżący"), QStringLiteral("Podatnik"));
    const auto before = dump(data->path());
    messages->clear();
    messages->answerNext(true);
    // The last file of the list cannot be put aside: everything replaced before it goes back.
    const bool ok = RunRestore(dest(), data->path(), [this] {
        dm->CloseDatabase();
        const QStringList unpacked = QDir(data->path()).entryList({QStringLiteral("ZV_2008-*")}, QDir::Dirs);
        ASSERT_EQ(unpacked.size(), 1);
        QDir().mkpath(data->path() + u'/' + unpacked[0] + QStringLiteral("/poprzednie/Zagranica.db/zajęte"));
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(messages->records().last().text.startsWith(
        QStringLiteral("Nie można zastąpić pliku: ") +
        QDir::toNativeSeparators(data->path() + QStringLiteral("/Zagranica.db"))));
    // Beyond the error naming Zagranica.db, every table must match its earlier dump, and the
    // unpack folder must be gone from the data folder.
    expectUntouched(before, "replacing");
}
