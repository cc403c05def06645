// NIP-1 and NIP-3: opening each editor for a taxpayer (building the pages from the sheets,
// loading the model, filling every control), and writing each complete printout as one PDF.

#include "BenchEnv.h"
#include "attachments/FNip1.h"
#include "attachments/FNip3.h"
#include "declarations/Formy.h"
#include "editors/FNipFrm.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A taxpayer with a saved NIP-1 and NIP-3.
struct Fixture : TBenchFolder {
    int id = 0;

    Fixture()
    {
        id = addJointPit37Taxpayer();
        TNip1 n1;
        n1.Load(id, QStringLiteral("P"));
        n1.SetText(5, QStringLiteral("Urząd Skarbowy Łódź-Bałuty"));
        n1.SetSquare(78, 2, true);
        n1.Save();
        TNip3 n3;
        n3.Load(id, QStringLiteral("P"));
        n3.Save();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

template <class Frm>
void OpenEditor(benchmark::State& state)
{
    const int id = fixture().id;
    for (auto _ : state) {
        Frm f(id, QStringLiteral("P"));
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.boxControl(9));
    }
}
BENCHMARK(OpenEditor<TNip1Frm>)->Name("OpenNip1Editor")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenEditor<TNip3Frm>)->Name("OpenNip3Editor")->Unit(benchmark::kMillisecond);

template <class Model>
void CompletePrintoutToPdf(benchmark::State& state)
{
    Model m;
    m.Load(fixture().id, QStringLiteral("P"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nip.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(m.FormKind()), m, pdf));
}
BENCHMARK(CompletePrintoutToPdf<TNip1>)->Name("Nip1CompletePrintoutToPdf")->Unit(benchmark::kMillisecond);
BENCHMARK(CompletePrintoutToPdf<TNip3>)->Name("Nip3CompletePrintoutToPdf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
