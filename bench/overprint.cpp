// Overprint: the three PIT-37 pages as PDF jobs (the correction and margin look-ups of
// every box included), and the look-ups alone.

#include "BenchEnv.h"
#include "declarations/FPit37.h"
#include "declarations/Formy.h"
#include "overprint/Nadruki.h"
#include "overprint/FPrn.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Each benchmark builds its own Fixture before its timed loop. The set-up writes one register row
// and fills ten PIT-37 boxes, so that set-up is never measured.
struct Fixture : TBenchFolder {
    TPit37 pit;
    QTemporaryDir out;

    Fixture()
    {
        dm.Podatnik->append();
        // QVariantMap iterates in key order, so the columns below are set alphabetically by name,
        // not in the order written here.
        const QVariantMap cols{{QStringLiteral("Nazwisko"), QStringLiteral("Kowalski")},
                               {QStringLiteral("Imie"), QStringLiteral("Jan")},
                               {QStringLiteral("Sposob"), 1},
                               {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
                               {QStringLiteral("MNIP"), QStringLiteral("526-000-12-46")},
                               {QStringLiteral("MNazwisko"), QStringLiteral("Kowalska")},
                               {QStringLiteral("DataUr"), QDate(1970, 3, 5)},
                               {QStringLiteral("Miasto"), QStringLiteral("Łódź")}};
        for (auto it = cols.begin(); it != cols.end(); ++it) dm.Podatnik->setValue(it.key(), it.value());
        dm.Podatnik->post();
        // PodatId is not among the columns set above, so the new row's id is read back from the
        // table after post.
        pit.Load(dm.Podatnik->asInt(QStringLiteral("PodatId")));
        for (int box : {39, 40, 43, 66, 67, 70, 93, 94, 110, 111}) {
            pit.SetEmpty(box, false);
            // The multiplier runs from 1 to 7 depending on the box. For example, box 39 gives 39 %
            // 7 = 4, so 1234.56 × 5 = 6172.80, and box 40 gives 5, so 1234.56 × 6 = 7407.36.
            pit.SetField(box, "1234.56"_zl * (box % 7 + 1));
        }
    }
};

void BM_Pit37OverprintThreePagesToPdf(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        // A new output is made on every iteration, so opening and finishing the PDF job falls
        // inside each measurement. Every job writes to the same path.
        TOverprintOutput output(f.out.filePath(QStringLiteral("pit37.pdf")), 600);
        // Pages 1 to 3 are requested, and the lambda prints each page from the fixture's loaded
        // model.
        PrintOverprint(output, {1, 2, 3}, 1, false,
                       [&](TOverprintOutput& o, int page) { PrintFormPage(o, *FindForm(fkPit37), f.pit, page); });
    }
}
BENCHMARK(BM_Pit37OverprintThreePagesToPdf)->Unit(benchmark::kMillisecond);

void BM_CorrectionLookupsOfEveryPit37Entry(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        int sum = 0;
        // Both corrections of boxes 1 to 151 are looked up. They are summed so the result is used
        // and the loop is kept.
        for (int box = 1; box <= 151; ++box) sum += f.dm.CorrectionX(fkPit37, box) + f.dm.CorrectionY(fkPit37, box);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CorrectionLookupsOfEveryPit37Entry)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QGuiApplication>(argc, argv); }
