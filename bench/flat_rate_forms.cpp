// PIT-36L and PIT-38: opening each editor (building the pages from the sheets, loading the
// model, filling every control) and writing each complete printout as one PDF job.

#include "BenchEnv.h"
#include "declarations/FPit36L.h"
#include "declarations/FPit38.h"
#include "declarations/Formy.h"
#include "editors/FPit36LFrm.h"
#include "editors/FPit38Frm.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A taxpayer of each form with a saved return.
struct Fixture : TBenchFolder {
    // Ids of the two taxpayers, one filing PIT-36L and one PIT-38.
    int pit36L = 0, pit38 = 0;

    // Box values are 1000 + box·37 zł, e.g. 93 gives 4441 and 46 gives 2702. The exception is
    // PIT-38 box 31, which is set to 19.
    Fixture()
    {
        pit36L = addTaxpayer("PIT-36L");
        pit38 = addTaxpayer("PIT-38");
        TPit36L l;
        l.Load(pit36L);
        for (int box : {28, 29, 30, 34, 35, 47, 50, 59, 69, 81, 93}) type(l, box, Amount::zloty(1000 + box * 37));
        l.Save();
        TPit38 m;
        m.Load(pit38);
        for (int box : {21, 22, 23, 24, 29, 31, 37, 39, 46}) type(m, box, Amount::zloty(box == 31 ? 19 : 1000 + box * 37));
        m.Save();
    }
    // Adds a single filer with main form `form` and returns the id read from the posted row.
    int addTaxpayer(const char* form)
    {
        TTable* t = dm.Podatnik;
        t->append();
        t->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Kowalska"));
        t->setValue(QStringLiteral("Imie"), QStringLiteral("Anna"));
        t->setValue(QStringLiteral("Miasto"), QString::fromUtf8("Łódź"));
        t->setValue(QStringLiteral("Glowny"), QLatin1String(form));
        t->post();
        return t->asInt(QStringLiteral("PodatId"));
    }
    // Marks the box not empty, then sets its amount.
    static void type(TFormularz& m, int box, Amount a)
    {
        m.SetEmpty(box, false);
        m.SetField(box, a);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Each iteration builds and loads one editor. boxControl(5) is kept from being optimised away.
template <class Frm>
void openEditor(benchmark::State& state, int id)
{
    for (auto _ : state) {
        Frm f(id);
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.boxControl(5));
    }
}
void OpenPit36LEditor(benchmark::State& state) { openEditor<TPit36LFrm>(state, fixture().pit36L); }
void OpenPit38Editor(benchmark::State& state) { openEditor<TPit38Frm>(state, fixture().pit38); }
BENCHMARK(OpenPit36LEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPit38Editor)->Unit(benchmark::kMillisecond);

// The model is loaded once. Its FormKind selects the form entry, and every iteration rewrites the
// same PDF.
template <class Model>
void completePdf(benchmark::State& state, int id)
{
    Model m;
    m.Load(id);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(m.FormKind()), m, pdf));
}
void Pit36LCompletePrintoutToPdf(benchmark::State& state) { completePdf<TPit36L>(state, fixture().pit36L); }
void Pit38CompletePrintoutToPdf(benchmark::State& state) { completePdf<TPit38>(state, fixture().pit38); }
BENCHMARK(Pit36LCompletePrintoutToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(Pit38CompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// A QApplication, since the editors are widgets.
int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
