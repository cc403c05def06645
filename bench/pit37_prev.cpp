// Complete PIT-37 printout: building and filling the three pages from a loaded model, and
// writing them as one PDF job.

#include "BenchEnv.h"
#include "declarations/FPit37.h"
#include "declarations/Formy.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A joint return with the income rows of both columns filled.
struct Fixture : TBenchFolder {
    TPit37 m;

    Fixture()
    {
        m.Load(addJointPit37Taxpayer());
        for (int box : {39, 40, 43, 47, 48, 51, 66, 67, 70, 93, 94, 110, 111}) {
            m.SetEmpty(box, false);
            m.SetField(box, Amount::zloty(1000 + box * 37));
        }
    }
};

void BM_Pit37PagesFilled(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(FormPrintout(*FindForm(fkPit37), f.m));
}
BENCHMARK(BM_Pit37PagesFilled)->Unit(benchmark::kMillisecond);

void BM_Pit37CompletePrintoutToPdf(benchmark::State& state)
{
    Fixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pit37.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPit37), f.m, pdf));
}
BENCHMARK(BM_Pit37CompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
