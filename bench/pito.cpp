// PIT/O: its complete printout (three pages, five children rows) and its overprint as PDF
// jobs, and opening its editor for a saved attachment.

#include "BenchEnv.h"
#include "attachments/FPitO.h"
#include "declarations/Formy.h"
#include "editors/FPitOFrm.h"
#include "overprint/Nadruki.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A couple filing PIT-37 jointly with a PIT/O of deductions, a donee and three children.
struct Fixture : TBenchFolder {
    // The taxpayer id from the helper; the editor benchmark reopens the saved attachment by this
    // id.
    int id = 0;
    TPitO m;
    // Lives as long as the fixture, so every iteration writes its PDF to the same path and
    // overwrites the previous one.
    QTemporaryDir out;

    Fixture()
    {
        id = addJointPit37Taxpayer();
        m.Load(id, 1);
        // Each box is marked non-empty before its amount is set. Box 13 gets 300 + 13 * 11 = 443
        // zł and box 52 gets 872 zł.
        for (int box : {13, 14, 17, 21, 22, 35, 36, 52}) {
            m.SetEmpty(box, false);
            m.SetField(box, Amount::zloty(300 + box * 11));
        }
        // The child count is set before the three child rows are filled.
        m.SetLiczbaDzieci(3);
        m.SetTekst(44, QStringLiteral("Fundacja Pomocy Dzieciom"));
        for (int n = 1; n <= 3; ++n) {
            TDziecko& d = m.Dziecko(n);
            m.SetDzieckoPesel(n, QStringLiteral("0322151234%1").arg(n));
            d.Imie = QStringLiteral("Dziecko%1").arg(n);
            d.Nazwisko = QStringLiteral("Kowalska");
            d.DataUr = QDate(2003, 2, 15);
            // Child 2 gets Caly[0] false and Miesiace[0][2] and [0][3] set; children 1 and 3 get
            // the reverse.
            d.Caly[0] = n != 2;
            d.Miesiace[0][2] = d.Miesiace[0][3] = n == 2;
        }
        // Writes the attachment to the data folder, so OpenPitOEditor, which loads by id, finds
        // it.
        m.Save();
    }
};

Fixture& fixture()
{
    // A function-local static is built on the first benchmark's call and shared by all three
    // benchmarks.
    static Fixture f;
    return f;
}

void PitOCompletePrintoutToPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString pdf = f.out.filePath(QStringLiteral("pito.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPitO), f.m, pdf));
}
BENCHMARK(PitOCompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

void PitOOverprintThreePagesToPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // Created inside the loop, so each iteration opens and completes its own PDF.
        TOverprintOutput output(f.out.filePath(QStringLiteral("pito-druk.pdf")), 600);
        // Pages 1 to 3 are each drawn by the callback from the in-memory m.
        PrintOverprint(output, {1, 2, 3}, 1, false,
                       [&](TOverprintOutput& o, int page) { PrintFormPage(o, *FindForm(fkPitO), f.m, page); });
    }
}
BENCHMARK(PitOOverprintThreePagesToPdf)->Unit(benchmark::kMillisecond);

void OpenPitOEditor(benchmark::State& state)
{
    const int id = fixture().id;
    for (auto _ : state) {
        // Built on each iteration, so the timing covers constructing the editor and loading
        // attachment 1 of the taxpayer.
        TPitOFrm f(id, 1);
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.loaded());
    }
}
BENCHMARK(OpenPitOEditor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
