// The PIT-37 editor: opening it for a taxpayer (building the pages, loading the model,
// filling every control), and leaving an amount box (model recalculated, every label
// refreshed).

#include "BenchEnv.h"
#include "EditorBench.h"
#include "editors/FPit37Frm.h"

#include <QApplication>

namespace {

// A joint PIT-37 taxpayer with a saved return.
struct Fixture : TBenchFolder {
    int id = 0;

    Fixture()
    {
        id = addJointPit37Taxpayer();
        TPit37 m;
        m.Load(id);
        for (int box : {39, 40, 43, 66, 67, 70, 93, 94, 110, 111}) m.SetField(box, Amount::fromDouble(1000.0 * box));
        m.Save();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void OpenPit37Editor(benchmark::State& state)
{
    const int id = fixture().id;
    for (auto _ : state) {
        TPit37Frm f(id);
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.boxControl(39));
    }
}
BENCHMARK(OpenPit37Editor)->Unit(benchmark::kMillisecond);

void LeaveAmountBox(benchmark::State& state)
{
    TPit37Frm f(fixture().id);
    LeaveAmountBoxLoop(state, f, 39, 41);
}
BENCHMARK(LeaveAmountBox)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
