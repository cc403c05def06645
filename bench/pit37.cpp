// PIT-37 model: one Calculate of a full return, and Load + Calculate + Verify of returns
// from a data folder of 10 000 taxpayers (a third joint, some with PIT/O and PIT/D).

#include "BenchEnv.h"
#include "Typing.h"
#include "declarations/FPit37.h"

#include <QGuiApplication>
#include <QSqlQuery>

namespace {

// Taxpayer ids run from 1 to kTaxpayers in fill and in the load benchmarks, which cycle through
// them.
constexpr int kTaxpayers = 10000;

void BM_Pit37Calculate(benchmark::State& state)
{
    RecordingSink sink;
    TPit37 m;
    // The return is typed into a model that has no register row behind it, so each iteration times
    // only Calculate on the same inputs.
    typeReturn(m, 7);
    for (auto _ : state) {
        m.Calculate();
        benchmark::DoNotOptimize(m.GetPole(120));
    }
}
BENCHMARK(BM_Pit37Calculate)->Unit(benchmark::kMicrosecond);

// Writes the taxpayers and their rows in one transaction per table (set-up, not measured).
void fill(TDM& dm)
{
    // Each table is written through its own database connection in its own transaction. The insert
    // is prepared once and re-bound for each row.
    QSqlDatabase pod = dm.Podatnik->database();
    pod.transaction();
    QSqlQuery q(pod);
    q.prepare(QStringLiteral(
        "INSERT INTO Podatnik (PodatId, Sposob, Glowny, PitO, PitDPod, UrzadId, NIP, Nazwisko, Imie, DataUr, Pesel,"
        " Kraj, Wojew, Powiat, Gmina, Ulica, Posesja, Miasto, KodPoczt, MNIP, MNazwisko, MImie, MDataUr, MPesel)"
        " VALUES (?, ?, 'PIT-37', ?, ?, 1, '123-456-32-18', ?, 'Jan', '1980-04-30', '80043012343', 'Polska',"
        " 'Mazowieckie', 'Warszawa', 'Warszawa', 'Prosta', '1', 'Warszawa', '00-001', '526-000-12-46', ?,"
        " 'Anna', '1982-01-15', '')"));
    for (int i = 1; i <= kTaxpayers; ++i) {
        q.addBindValue(i);
        // The bind order follows the placeholders: PodatId, Sposob (1 for every third id), PitO
        // (every fifth), PitDPod (every seventh), then Nazwisko and MNazwisko. For example, id 35
        // gets Sposob 0, PitO 1 and PitDPod 1.
        q.addBindValue(i % 3 == 0 ? 1 : 0);
        q.addBindValue(i % 5 == 0 ? 1 : 0);
        q.addBindValue(i % 7 == 0 ? 1 : 0);
        q.addBindValue(QStringLiteral("Nowak%1").arg(i));
        q.addBindValue(QStringLiteral("Nowak%1").arg(i));
        q.exec();
    }
    pod.commit();

    QSqlDatabase pit = dm.Pit37->database();
    pit.transaction();
    QSqlQuery r(pit);
    r.prepare(QStringLiteral("INSERT INTO Pit37 (PodatId, P10_1, P39, P40, P43, P44, P46, P66, P67, P70, P93, P94,"
                             " P110, P111, KwotaOPP, NazwaOPP, NumerOPP) VALUES (?, 1, ?, 1335, ?, 12000, 1000, ?,"
                             " 1335, 2500, 4000, 2000, 2500, 1500, 25, 'Fundacja', '0000012345')"));
    for (int i = 1; i <= kTaxpayers; ++i) {
        r.addBindValue(i);
        // Because i never exceeds 10 000, P39 (30 001 to 40 000) and P66 never wrap. P43 wraps
        // once: i = 9000 gives 3000, and i = 10 000 gives 4000.
        r.addBindValue(30000 + i % 90000);
        r.addBindValue(3000 + i % 9000);
        r.addBindValue(20000 + i % 50000);
        r.exec();
    }
    pit.commit();

    QSqlDatabase po = dm.PitO->database();
    po.transaction();
    QSqlQuery o(po);
    o.prepare(QStringLiteral("INSERT INTO PitO (PodatId, NrZal, P13, P21, P34, P35) VALUES (?, 1, 500, 760, 1, 1173.70)"));
    // One PIT/O row goes to every id flagged above (5, 10, … 10 000), making 2000 rows. The PIT/D
    // loop below gives 1428 rows (7 to 9996).
    for (int i = 5; i <= kTaxpayers; i += 5) {
        o.addBindValue(i);
        o.exec();
    }
    po.commit();

    QSqlDatabase pd = dm.PitD->database();
    pd.transaction();
    QSqlQuery d(pd);
    d.prepare(QStringLiteral("INSERT INTO PitD (PodatId, P32, P40, P49) VALUES (?, 3000, 2000, 1000)"));
    for (int i = 7; i <= kTaxpayers; i += 7) {
        d.addBindValue(i);
        d.exec();
    }
    pd.commit();
}

struct Folder : TBenchFolder {
    Folder()
    {
        fill(dm);
        // The tables are closed after the raw SQL writes and opened again on the same folder, so
        // the benchmarks start from a fresh open of the filled files.
        dm.CloseDatabase();
        dm.OpenTables(data.path());
    }
};

void BM_Pit37LoadCalculateVerify(benchmark::State& state)
{
    Folder f;
    int i = 0;
    for (auto _ : state) {
        TPit37 m;
        // The id cycles through 1 to 10 000, so iteration 10 000 returns to id 1 and each
        // iteration loads a different return.
        m.Load(i % kTaxpayers + 1);
        m.Verify();
        benchmark::DoNotOptimize(m.GetPole(120));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    // The sink is checked once after the loop. A single message box raised during any iteration
    // marks the whole run as failed.
    if (f.sink.count() > 0) state.SkipWithError("unexpected message box");
}
BENCHMARK(BM_Pit37LoadCalculateVerify)->Unit(benchmark::kMicrosecond);

// One iteration loads and verifies every return of the folder and sums box 122, so the single
// iteration covers all 10 000 returns.
void BM_Pit37AllReturnsOfTheFolder(benchmark::State& state)
{
    Folder f;
    for (auto _ : state) {
        Amount total;
        for (int id = 1; id <= kTaxpayers; ++id) {
            TPit37 m;
            m.Load(id);
            m.Verify();
            total += m.GetPole(122);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kTaxpayers);
}
BENCHMARK(BM_Pit37AllReturnsOfTheFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

// One save as the PIT-37 window makes it: the changed surname goes to the register, the
// typed boxes to the form's row, as one save.
void BM_Pit37Save(benchmark::State& state)
{
    TBenchFolder f;
    const int id = f.addJointPit37Taxpayer();
    TPit37 m;
    m.Load(id);
    typeReturn(m, 1);
    int i = 0;
    for (auto _ : state) {
        // The surname alternates between two values and box 39 changes on every iteration, so each
        // save has changes for both the register row and the form row.
        m.SetText(m.Id().box(stPodatnik, idNazwisko), (i % 2) ? QStringLiteral("Kowalska") : QStringLiteral("Nowak"));
        m.SetField(39, Amount::zloty(30000 + i));
        benchmark::DoNotOptimize(WrittenOrReported(QString(), [&] { m.Save(); }));
        ++i;
    }
    if (f.sink.count() > 0) state.SkipWithError("unexpected message box");
}
BENCHMARK(BM_Pit37Save)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QGuiApplication>(argc, argv); }
