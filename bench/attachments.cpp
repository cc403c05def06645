// The smaller attachments: opening each editor for a taxpayer (pages built, model loaded,
// every control filled) and writing each complete printout as one PDF job.

#include "BenchEnv.h"
#include "attachments/FPitZ.h"
#include "attachments/FPitZG.h"
#include "declarations/Formy.h"
#include "editors/FPitZFrm.h"
#include "editors/FPitZGFrm.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A PIT-36 taxpayer with a saved PIT/Z and a PIT/ZG with two foreign-income records.
struct Fixture : TBenchFolder {
    // Id of the taxpayer the constructor adds; each of the four benchmarks opens or prints that
    // taxpayer's attachments.
    int id = 0;

    // Starts from the joint PIT-37 taxpayer and switches the main form to PIT-36. It then saves a
    // PIT/Z whose boxes hold 1000 + box·37 zł; box 7 gets 1259 and box 24 gets 1888. Next it saves
    // two foreign-income records under boxes 9 and 13. Last comes a PIT/ZG, which is loaded after
    // those records exist.
    Fixture()
    {
        id = addJointPit37Taxpayer();
        // The row is put into edit mode before its fields change, and posted afterwards so that
        // the change is written.
        dm.Podatnik->edit();
        dm.Podatnik->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-36"));
        dm.Podatnik->setValue(QStringLiteral("PitZPod"), true);
        dm.Podatnik->post();
        TPitZ z;
        z.Load(id, 0);
        for (int box : {7, 8, 11, 12, 15, 16, 24, 25, 29}) {
            // Each box is marked not empty before its value is set, in the same order that
            // typeReturn and the flat-rate fixture use.
            z.SetEmpty(box, false);
            z.SetField(box, Amount::zloty(1000 + box * 37));
        }
        z.SetRok(2004);
        z.Save();
        dm.Podatnik->edit();
        dm.Podatnik->setValue(QStringLiteral("PitZGPod"), 1);
        dm.Podatnik->post();
        for (int box : {9, 13}) {
            TZagranica r;
            // With box 9 the income is 5009 zł; the costs are 1000 zł for both records.
            r.Przychod = Amount::zloty(5000 + box);
            r.Koszty = Amount::zloty(1000);
            r.Save(id, 0, 1, box);
        }
        TPitZG g;
        g.Load(id, 0, 1);
        g.Kraj = QStringLiteral("Niemcy");
        for (int box : {11, 12, 14}) {
            g.SetEmpty(box, false);
            g.SetField(box, Amount::zloty(300 + box));
        }
        g.Save();
    }
};

// The function-local static is built on the first call only and shared by every benchmark here.
// Each benchmark calls it before its timing loop, so building the folder is never timed.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Each iteration builds an editor, forces its load and destroys it at the end of the iteration, so
// construction, loading and teardown are all timed.
template <class Frm, class... Args>
void openEditor(benchmark::State& state, Args... args)
{
    for (auto _ : state) {
        Frm f(args...);
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.loaded());
    }
}

void OpenPitZEditor(benchmark::State& state) { openEditor<TPitZFrm>(state, fixture().id, 0); }
BENCHMARK(OpenPitZEditor)->Unit(benchmark::kMillisecond);

void PitZCompletePrintoutToPdf(benchmark::State& state)
{
    // The model is loaded once, outside the timed loop. Every iteration writes the whole printout
    // over the same file, which goes away with `dir` when the function returns.
    TPitZ m;
    m.Load(fixture().id, 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pitz.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPitZ), m, pdf));
}
BENCHMARK(PitZCompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

void OpenPitZGEditor(benchmark::State& state) { openEditor<TPitZGFrm>(state, fixture().id, 0, 1); }
BENCHMARK(OpenPitZGEditor)->Unit(benchmark::kMillisecond);

void PitZGCompletePrintoutToPdf(benchmark::State& state)
{
    TPitZG m;
    m.Load(fixture().id, 0, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pitzg.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPitZG), m, pdf));
}
BENCHMARK(PitZGCompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// A QApplication, since the editors are widgets.
int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
