// PIT/B and PIT/D: their complete printouts (two pages each) as PDF, and opening the PIT/B
// editor on the last of a person's two attachments (part D adds up the other one).

#include "BenchEnv.h"
#include "attachments/FPitB.h"
#include "attachments/FPitD.h"
#include "declarations/Formy.h"
#include "editors/FPitBFrm.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A couple filing PIT-36 jointly: the wife with two PIT/B attachments (own activities and a
// partnership share), a PIT/D of both.
struct Fixture : TBenchFolder {
    int id = 0;
    TPitB b;
    TPitD d;
    QTemporaryDir out;

    Fixture()
    {
        id = addJointPit37Taxpayer();
        TTable* t = dm.Podatnik;
        t->edit();
        t->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-36"));
        t->setValue(QStringLiteral("PitBPod"), 2);
        t->setValue(QStringLiteral("PitDPod"), true);
        t->post();
        for (int nr = 1; nr <= 2; ++nr) {
            b.Load(id, 0, nr);
            for (int box : {11, 12, 17, 18, 25, 27, 36, 38}) {
                b.SetEmpty(box, false);
                b.SetField(box, Amount::zloty(10000 + box * 137));
            }
            b.SetField(21, Amount::fromRaw(333333));
            b.SetField(32, Amount::zloty(25));
            b.SetTekst(8, QStringLiteral("Usługi informatyczne"));
            b.SetTekst(20, QStringLiteral("Kowalscy i Wspólnicy spółka jawna"));
            b.Save();
        }
        d.LoadFor({id, 0, 1});
        for (int box : {32, 33, 40, 41, 49, 50}) {
            d.SetEmpty(box, false);
            d.SetField(box, Amount::zloty(1000 + box * 13));
        }
        d.Save();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void PitBCompletePrintoutToPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString pdf = f.out.filePath(QStringLiteral("pitb.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPitB), f.b, pdf));
}
BENCHMARK(PitBCompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

void PitDCompletePrintoutToPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString pdf = f.out.filePath(QStringLiteral("pitd.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPitD), f.d, pdf));
}
BENCHMARK(PitDCompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

void OpenPitBEditor(benchmark::State& state)
{
    const int id = fixture().id;
    for (auto _ : state) {
        TPitBFrm f(id, 0, 2);
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.loaded());
    }
}
BENCHMARK(OpenPitBEditor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
