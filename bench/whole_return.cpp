// Every client's return into PDF files: a register of PIT-37 taxpayers, each with a PIT/O,
// written one file per taxpayer as the main window's batch command does.

#include "BenchEnv.h"
#include "printout/CaleZeznanie.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

struct Fixture : TBenchFolder {
    QVector<int> ids;

    explicit Fixture(int count)
    {
        dm.PitO->ensureOpen();
        dm.Pit37->ensureOpen();
        for (int i = 0; i < count; ++i) {
            const int id = addJointPit37Taxpayer();
            dm.Podatnik->edit();
            dm.Podatnik->setValue(QStringLiteral("PitO"), 1);
            dm.Podatnik->post();
            dm.Pit37->exec(QStringLiteral("INSERT INTO Pit37 (PodatId, P39, P40) VALUES (?, 52000, 3000)"), {id});
            dm.PitO->exec(QStringLiteral("INSERT INTO PitO (PodatId, NrZal) VALUES (?, 1)"), {id});
            ids << id;
        }
    }
};

void BM_EveryReturnToPdf(benchmark::State& state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        QTemporaryDir dir;
        const TBatchResult r = SaveReturnsPdf(f.ids, dir.path());
        if (r.written != f.ids.size()) state.SkipWithError("not every return was written");
    }
    state.counters["returns_per_s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EveryReturnToPdf)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
