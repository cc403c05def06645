// Export and import of 10 000 taxpayers (with spouses, addresses and Polish letters) through
// the exchange file, and the list of the previous-year import over as many.

#include "BenchEnv.h"
#include "core/PolishText.h"
#include "exchange/ExchangeFile.h"
#include "exchange/IniFile.h"
#include "exchange/PreviousYear.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Taxpayers written, exported, imported and listed.
constexpr int kTaxpayers = 10000;

// A data folder holding kTaxpayers couples, with the data module open on it, made once.
struct Register : TBenchFolder {
    // Every PodatId in the register after the fill, as select returns them; the export takes this
    // list.
    QVector<int> ids;
    QTemporaryDir out;
    QString file;

    Register()
    {
        const QStringList surnames{QStringLiteral("Wiśniewski"), QStringLiteral("Wójcik"), QStringLiteral("Kamiński"),
                                   QStringLiteral("Dąbrowski"),  QStringLiteral("Kozłowski"), QStringLiteral("Żak"),
                                   QStringLiteral("Łukasik"),    QStringLiteral("Śliwa"),  QStringLiteral("Nowak")};
        {
            // Uses the data module's own connection so the rows land in the tables it has open. A
            // single transaction holds all the inserts.
            QSqlDatabase db = dm.Podatnik->database();
            QSqlQuery q(db);
            q.exec(QStringLiteral("BEGIN"));
            if (!q.prepare(QStringLiteral(
                    "INSERT INTO Podatnik (NIP, Nazwisko, Imie, DataUr, Pesel, Kraj, Wojew, Powiat, Gmina, Ulica, "
                    "Posesja, Lokal, Miasto, KodPoczt, Poczta, UrzadId, Glowny, Sposob, MNIP, MNazwisko, MImie, "
                    "MDataUr, MWojew, MMiasto, MKodPoczt, MPoczta) VALUES "
                    "(?, ?, 'Jędrzej', '1961-03-07', '61030712345', 'Polska', 'łódzkie', 'Łódź', 'Łódź-Bałuty', "
                    "'Żeromskiego', ?, '3', 'Łódź', '90-001', 'Łódź', 1, 'PIT-36', 1, ?, ?, 'Małgorzata', "
                    "'1963-12-31', 'łódzkie', 'Łódź', '90-001', 'Łódź')")))
                qFatal("cannot fill the register: %s", qPrintable(q.lastError().text()));
            for (int i = 0; i < kTaxpayers; ++i) {
                // The taxpayer's NIP for i = 7 is "000007-33-44" and the spouse's is
                // "000007-44-55". The house number cycles 1 to 200. Both surnames are the same,
                // e.g. "Wójcik10" for i = 10.
                q.bindValue(0, QStringLiteral("%1-33-44").arg(i, 6, 10, QLatin1Char(u'0')));
                q.bindValue(1, surnames[i % surnames.size()] + QString::number(i));
                q.bindValue(2, QString::number(i % 200 + 1));
                q.bindValue(3, QStringLiteral("%1-44-55").arg(i, 6, 10, QLatin1Char(u'0')));
                q.bindValue(4, surnames[i % surnames.size()] + QString::number(i));
                if (!q.exec()) qFatal("cannot fill the register: %s", qPrintable(q.lastError().text()));
            }
            q.exec(QStringLiteral("COMMIT"));
        }
        // Refresh so that Podatnik sees the rows inserted beside it.
        dm.Podatnik->refresh();
        for (const auto& r : dm.Podatnik->select(QString(), {}, {QStringLiteral("PodatId")})) ids << r[0].toInt();
        file = out.filePath(QStringLiteral("Podatnik.txt"));
    }
};

Register& reg()
{
    static Register r;
    return r;
}

void ExportTaxpayers(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        // Each iteration builds the file from every id and saves it over the same path.
        const bool ok = BuildExchangeFile(r.ids).Save(r.file);
        if (!ok) state.SkipWithError("the file was not written");
    }
    state.counters["taxpayers"] = kTaxpayers;
}
BENCHMARK(ExportTaxpayers)->Unit(benchmark::kMillisecond)->Iterations(3);

// Into an empty register: every taxpayer of the file is added.
void ImportTaxpayers(benchmark::State& state)
{
    Register& r = reg();
    // The file is written once, untimed, before any import reads it.
    if (!BuildExchangeFile(r.ids).Save(r.file)) state.SkipWithError("the file was not written");
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the register is untimed. Each import then starts from no taxpayers, so `added`
        // must equal kTaxpayers exactly.
        r.dm.Podatnik->exec(QStringLiteral("DELETE FROM Podatnik"));
        r.dm.Podatnik->refresh();
        state.ResumeTiming();
        TIniFile f;
        // Reading the file and importing it are both timed.
        TIniFile::Load(r.file, f);
        const TImportResult result = ImportExchangeFile(f);
        if (result.added != kTaxpayers) state.SkipWithError("not every taxpayer was added");
    }
    state.counters["taxpayers"] = kTaxpayers;
}
BENCHMARK(ImportTaxpayers)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list of the previous-year import when the previous year's register holds the same
// 10 000 taxpayers: every one is looked up in this year's register, none is offered.
void PreviousYearList(benchmark::State& state)
{
    Register& r = reg();
    // Opened on this year's own folder, so the previous year holds exactly the taxpayers already
    // present. An empty string from Open is treated as success.
    TPreviousYear previous(r.data.path());
    if (!previous.Open().isEmpty()) state.SkipWithError("the previous year's tables did not open");
    for (auto _ : state) {
        const auto list = previous.Candidates();
        // Any candidate means a taxpayer already in this year's register was offered.
        if (!list.isEmpty()) state.SkipWithError("somebody was offered twice");
    }
    state.counters["taxpayers"] = kTaxpayers;
}
BENCHMARK(PreviousYearList)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
