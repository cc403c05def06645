// Backup and restore of a data folder with 10 000 taxpayers, each with a PIT-37, against
// copying the same table files with cp, in the same run. A backup and a restore wait until
// their files are on the disk; cp does not, so cp is also timed with a sync of its copies.

#include "BenchEnv.h"

#include "core/PolishText.h"
#include "exchange/Backup.h"
#include "exchange/BackupSet.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Rows written into each table; the PodatId values run from 1 to this number.
constexpr int kTaxpayers = 10000;

// Uses a separate SQLite connection named "bench-fill". The inner block destroys `db` and `q`
// before removeDatabase runs, because Qt refuses to drop a connection still in use. Any failed
// prepare or insert ends the program.
void fill(const QString& folder, const QString& file, const QString& sql, const std::function<void(QSqlQuery&, int)>& bind)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(QDir(folder).filePath(file));
        db.open();
        RegisterPolishSql(db);
        QSqlQuery q(db);
        // One transaction around all 10 000 inserts; without it SQLite would commit each row on
        // its own.
        q.exec(QStringLiteral("BEGIN"));
        if (!q.prepare(sql)) qFatal("cannot fill %s: %s", qPrintable(file), qPrintable(q.lastError().text()));
        for (int i = 1; i <= kTaxpayers; ++i) {
            bind(q, i);
            if (!q.exec()) qFatal("cannot fill %s: %s", qPrintable(file), qPrintable(q.lastError().text()));
        }
        q.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
}

// The data folder with its taxpayers and their returns, the data module open on it, a set
// in a backup folder and a folder for the copies made with cp.
struct Folders : TBenchFiles {
    QTemporaryDir out;
    std::unique_ptr<TDM> dm;
    QString set, copies;

    Folders()
    {
        const QString folder = data.path();
        fill(folder, QStringLiteral("Podatnik.db"),
             QStringLiteral("INSERT INTO Podatnik (PodatId, Nazwisko, Imie, Pesel, NIP, Miasto, Ulica, Posesja, KodPoczt,"
                            " Poczta, Gmina, Powiat, Wojew, Glowny, Sposob) VALUES (?, ?, ?, ?, ?, 'Łódź', ?, ?, '90-001',"
                            " 'Łódź', 'Łódź', 'Łódź', 'łódzkie', 'PIT-37', 0)"),
             [](QSqlQuery& q, int i) {
                 // With i = 42 the Pesel is "70010000042" and the NIP is "725-0000042". Odd ids
                 // are Jan and even ids Małgorzata, and the house number runs 1 to 300.
                 q.bindValue(0, i);
                 q.bindValue(1, QStringLiteral("Wiśniewski%1").arg(i));
                 q.bindValue(2, i % 2 ? QStringLiteral("Jan") : QStringLiteral("Małgorzata"));
                 q.bindValue(3, QStringLiteral("7001%1").arg(i, 7, 10, QChar(u'0')));
                 q.bindValue(4, QStringLiteral("725-%1").arg(i, 7, 10, QChar(u'0')));
                 q.bindValue(5, QStringLiteral("Piotrkowska"));
                 q.bindValue(6, QString::number(i % 300 + 1));
             });
        fill(folder, QStringLiteral("Pit37.db"),
             QStringLiteral("INSERT INTO Pit37 (PodatId, P39, P40, P43, P44, P46, P47, P48, P127, P128)"
                            " VALUES (?, ?, 1335, ?, ?, ?, ?, ?, 'Urząd Skarbowy Łódź-Bałuty', 'Jan Kowalski')"),
             [](QSqlQuery& q, int i) {
                 q.bindValue(0, i);
                 // P39 is 30000 + i + 0.37, so id 1 gets 30001.37; P44 cycles over 4200 to 4249.
                 q.bindValue(1, 30000.0 + i + 0.37);
                 q.bindValue(2, 2100.0 + i % 100);
                 q.bindValue(3, 4200.0 + i % 50);
                 q.bindValue(4, 3000.0 + i);
                 q.bindValue(5, 1800.0);
                 q.bindValue(6, 950.5);
             });
        // The data module is opened only after both fills have closed their connection, so it sees
        // the rows.
        dm = std::make_unique<TDM>(false);
        dm->OpenTables(folder);
        set = out.path() + QStringLiteral("/kopia");
        copies = out.path() + QStringLiteral("/cp");
        QDir().mkpath(set);
        QDir().mkpath(copies);
    }

    // Total size of the files BackupFileList names in the data folder, which is what both backup
    // and cp copy.
    qint64 bytes() const
    {
        qint64 n = 0;
        for (const QString& f : BackupFileList()) n += QFileInfo(QDir(data.path()).filePath(f)).size();
        return n;
    }

    // cp of the table files; with `sync`, the copies are then put on the disk as a backup
    // and a restore put theirs.
    static void cp(const QString& from, const QString& to, bool sync = false)
    {
        // Builds "cp 'a' 'b' … 'to/'" from the same file list a backup uses. With `sync`, "&&
        // sync" follows with each copy, so sync runs only when cp succeeded. A nonzero exit status
        // ends the program.
        QString command = QStringLiteral("cp");
        for (const QString& f : BackupFileList()) command += QStringLiteral(" '%1'").arg(QDir(from).filePath(f));
        command += QStringLiteral(" '%1/'").arg(to);
        if (sync) {
            command += QStringLiteral(" && sync");
            for (const QString& f : BackupFileList()) command += QStringLiteral(" '%1'").arg(QDir(to).filePath(f));
        }
        if (std::system(command.toLocal8Bit().constData()) != 0) qFatal("cp failed");
    }
};

Folders& folders()
{
    static Folders f;
    return f;
}

void BM_Backup10000Pit37(benchmark::State& state)
{
    Folders& f = folders();
    // Every iteration writes into the same set folder. Recorded messages are cleared so they do
    // not pile up over the iterations.
    for (auto _ : state) {
        if (!RunBackup(f.set, f.data.path())) state.SkipWithError("backup failed");
        f.sink.clear();
    }
    // Reported in decimal megabytes, e.g. 52 000 000 bytes gives 52.
    state.counters["MB"] = double(f.bytes()) / 1e6;
}
BENCHMARK(BM_Backup10000Pit37)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CpOfTheSameFilesOut(benchmark::State& state)
{
    Folders& f = folders();
    // Argument 0 times plain cp and argument 1 times cp followed by sync; the label tells the two
    // rows apart.
    const bool sync = state.range(0) != 0;
    for (auto _ : state) Folders::cp(f.data.path(), f.copies, sync);
    state.SetLabel(sync ? "then sync" : "");
}
BENCHMARK(BM_CpOfTheSameFilesOut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Restore10000Pit37(benchmark::State& state)
{
    Folders& f = folders();
    // One untimed backup ensures the set exists before the first restore.
    RunBackup(f.set, f.data.path());
    for (auto _ : state) {
        f.sink.clear();
        // Queues a yes answer for the next message the restore shows.
        f.sink.answerNext(true);
        // The restore calls back to close the data module's database. Reopening it afterwards is
        // paused so that only the restore is timed.
        if (!RunRestore(f.set, f.data.path(), [&] { f.dm->CloseDatabase(); }))
            state.SkipWithError("restore failed");
        state.PauseTiming();
        f.dm->OpenTables(f.data.path());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Restore10000Pit37)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CpOfTheSameFilesBack(benchmark::State& state)
{
    Folders& f = folders();
    const bool sync = state.range(0) != 0;
    // The copies are made once, untimed. The database is closed so the table files can be replaced
    // while nothing has them open, and it is reopened after the loop.
    Folders::cp(f.data.path(), f.copies);
    f.dm->CloseDatabase();
    for (auto _ : state) Folders::cp(f.copies, f.data.path(), sync);
    f.dm->OpenTables(f.data.path());
    state.SetLabel(sync ? "then sync" : "");
}
BENCHMARK(BM_CpOfTheSameFilesBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// No windows are built, so a QGuiApplication suffices.
int main(int argc, char** argv) { return RunBenchmarks<QGuiApplication>(argc, argv); }
