// The register with 10 000 taxpayers: from start (data module opened, main window built)
// to the main window shown, and one keystroke of the surname search.

#include "BenchEnv.h"
#include "Typing.h"
#include "register/ui/FMain.h"
#include "core/PolishText.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kTaxpayers = 10000;

// A data folder holding kTaxpayers taxpayers, made once.
struct Register : TBenchFiles {
    Register()
    {
        const QStringList names{QStringLiteral("Jan"), QStringLiteral("Anna"), QStringLiteral("Piotr"),
                                QStringLiteral("Małgorzata"), QStringLiteral("Krzysztof"), QStringLiteral("Ewa")};
        {
            // A separate connection name keeps the fill apart from the data module's connection.
            // The braces end db and q before removeDatabase, which Qt expects once no handle still
            // uses the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
            db.setDatabaseName(data.path() + QStringLiteral("/Podatnik.db"));
            db.open();
            RegisterPolishSql(db);
            QSqlQuery q(db);
            // One transaction for all inserts; otherwise SQLite commits each of the 10 000 rows on
            // its own.
            q.exec(QStringLiteral("BEGIN"));
            // Sposob, PitO and Nip3Pod are the same literals for every row.
            const bool ok = q.prepare(QStringLiteral("INSERT INTO Podatnik (Nazwisko, Imie, Miasto, Ulica, Posesja, Glowny, Sposob, "
                                     "PitO, Nip3Pod) VALUES (?, ?, ?, ?, ?, ?, 0, 1, 1)"));
            if (!ok) qFatal("cannot fill the register: %s in %s", qPrintable(q.lastError().text()), qPrintable(db.databaseName()));
            // Values cycle with i: for i = 7 the name is Anna (7 % 6 = 1), Miasto 7, Ulica 7,
            // house "8" and PIT-37 because 7 is odd.
            for (int i = 0; i < kTaxpayers; ++i) {
                q.bindValue(0, BenchSurname(i));
                q.bindValue(1, names[i % names.size()]);
                q.bindValue(2, QStringLiteral("Miasto %1").arg(i % 97));
                q.bindValue(3, QStringLiteral("Ulica %1").arg(i % 31));
                q.bindValue(4, QString::number(i % 200 + 1));
                q.bindValue(5, i % 2 ? QStringLiteral("PIT-37") : QStringLiteral("PIT-36"));
                if (!q.exec()) qFatal("cannot fill the register: %s", qPrintable(q.lastError().text()));
            }
            q.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    }
};

Register& reg()
{
    static Register r;
    return r;
}

void StartToMainWindowShown(benchmark::State& state)
{
    // Builds the register on its first call, outside the timed loop.
    reg();
    for (auto _ : state) {
        TDM dm(false);
        dm.OpenTables(reg().data.path());
        TMainForm form;
        form.show();
        // Lets the show complete before visibility is checked.
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
        // Closing the window is excluded from the timing.
        state.PauseTiming();
        form.close();
        state.ResumeTiming();
    }
    // Only labels the results with the register's size.
    state.counters["taxpayers"] = kTaxpayers;
}
BENCHMARK(StartToMainWindowShown)->Unit(benchmark::kMillisecond);

void SurnameSearchKeystroke(benchmark::State& state)
{
    reg();
    TDM dm(false);
    dm.OpenTables(reg().data.path());
    TMainForm form;
    form.show();
    QApplication::processEvents();
    QLineEdit* box = form.SurnameBox();
    // The shared typing helper feeds this text into the surname box while the benchmark runs.
    typeAgainAndAgain(state, box, QStringLiteral("pawłowski12"));
    // After typing, the current taxpayer's surname must start with "Pawłowsk", even though the
    // typed text was lowercase. Otherwise the run is marked failed, with the typed text and the
    // surname where the search stopped.
    if (dm.Podatnik->asString(QStringLiteral("Nazwisko")).left(8) != QStringLiteral("Pawłowsk"))
        state.SkipWithError(("typing \"" + box->text() + "\" stopped at " + dm.Podatnik->asString(QStringLiteral("Nazwisko")))
                                .toStdString()
                                .c_str());
}
BENCHMARK(SurnameSearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
