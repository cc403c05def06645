// PIT-36 with three PIT/B, two PIT/ZG, PIT/Z, PIT/M, PIT/O and PIT/D attached: the model's Load
// (register, attachments, the row) and Calculate; its editor opened (pages built, model loaded,
// every control filled) and an amount box left (model recalculated, every label refreshed);
// the six printed pages written as one PDF.

#include "BenchEnv.h"
#include "EditorBench.h"
#include "declarations/FPit36.h"
#include "declarations/Formy.h"
#include "editors/FPit36Frm.h"
#include "printout/Wydruki.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// The table is opened before append. PodatId is set before the caller's values, and QVariantMap
// hands those over in key order. Each call posts exactly one row.
void addRow(TTable* t, int podatId, const QVariantMap& values)
{
    t->ensureOpen();
    t->append();
    t->setValue(QStringLiteral("PodatId"), podatId);
    for (auto it = values.begin(); it != values.end(); ++it) t->setValue(it.key(), it.value());
    t->post();
}

// Wraps the parsed Amount in a QVariant, so the amount columns receive Amount values rather than
// text.
QVariant zl(const char* text) { return QVariant::fromValue(*Amount::parse(QString::fromLatin1(text))); }

// The attachment counts stored on the register row match the rows written below: three PIT/B, two
// PIT/ZG, and one each of PIT/Z, PIT/M, PIT/D and PIT/O. Returns the new taxpayer's id.
int addReturn(TDM& dm)
{
    dm.Podatnik->append();
    dm.Podatnik->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Nowak"));
    dm.Podatnik->setValue(QStringLiteral("Imie"), QStringLiteral("Jan"));
    dm.Podatnik->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-36"));
    dm.Podatnik->setValue(QStringLiteral("Sposob"), 1);
    dm.Podatnik->setValue(QStringLiteral("PitBPod"), 3);
    dm.Podatnik->setValue(QStringLiteral("PitZGPod"), 2);
    dm.Podatnik->setValue(QStringLiteral("PitZPod"), true);
    dm.Podatnik->setValue(QStringLiteral("PitMPod"), true);
    dm.Podatnik->setValue(QStringLiteral("PitDPod"), true);
    dm.Podatnik->setValue(QStringLiteral("PitO"), 1);
    dm.Podatnik->post();
    // PodatId is not set above, so it is read back from the posted row and used as the owner of
    // every row added below.
    const int id = dm.Podatnik->asInt(QStringLiteral("PodatId"));
    // The PIT/B rows are numbered 1 to 3 through NrZal, matching PitBPod = 3.
    for (int nr = 1; nr <= 3; ++nr)
        addRow(dm.PitB, id, {{QStringLiteral("Rodz"), QStringLiteral("P")}, {QStringLiteral("NrZal"), nr},
                             {QStringLiteral("P11"), zl("40000")}, {QStringLiteral("P12"), zl("15000")}});
    // Each of the two PIT/ZG rows gets six Zagranica rows sharing its NrZal, one per listed field.
    // That makes 12 rows, each with 2000 income and 500 costs.
    for (int nr = 1; nr <= 2; ++nr) {
        addRow(dm.PitZG, id, {{QStringLiteral("Rodz"), QStringLiteral("P")}, {QStringLiteral("NrZal"), nr},
                              {QStringLiteral("P7"), QStringLiteral("Niemcy")}, {QStringLiteral("P11"), zl("300")},
                              {QStringLiteral("P12"), zl("5000")}});
        for (int pole : {10, 13, 16, 19, 22, 25})
            addRow(dm.Zagranica, id, {{QStringLiteral("Rodz"), QStringLiteral("P")}, {QStringLiteral("NrZal"), nr},
                                      {QStringLiteral("Pole"), pole}, {QStringLiteral("Przychod"), zl("2000")},
                                      {QStringLiteral("Koszty"), zl("500")}});
    }
    addRow(dm.PitZ, id, {{QStringLiteral("Rodz"), QStringLiteral("P")}, {QStringLiteral("P33"), zl("90000")},
                         {QStringLiteral("P34"), zl("30000")}, {QStringLiteral("P35"), zl("60000")}});
    addRow(dm.PitM, id, {{QStringLiteral("Rodz"), QStringLiteral("P")}, {QStringLiteral("P10"), zl("12000")},
                         {QStringLiteral("P11"), zl("2000")}});
    addRow(dm.PitO, id, {{QStringLiteral("NrZal"), 1}, {QStringLiteral("P13"), zl("500")}, {QStringLiteral("P30"), zl("200")}});
    addRow(dm.PitD, id, {{QStringLiteral("P37"), zl("800")}});
    addRow(dm.Utrata, id, {{QStringLiteral("Rodz"), QStringLiteral("P")}, {QStringLiteral("Gosp"), zl("1000")}});
    // The PIT-36 row itself is written last, after the rows of every attachment.
    addRow(dm.Pit36, id, {{QStringLiteral("P45"), zl("30000")}, {QStringLiteral("P88"), zl("45000")},
                          {QStringLiteral("P176"), zl("2000")}, {QStringLiteral("P177"), zl("2000")}});
    return id;
}

// The model is built once. Each iteration calls Load again, so reading the register, the
// attachments and the row is measured, and box 207 is read so the result stays live.
void BM_Pit36LoadWithAttachments(benchmark::State& state)
{
    TBenchFolder f;
    const int id = addReturn(f.dm);
    TPit36 m;
    for (auto _ : state) {
        m.Load(id);
        benchmark::DoNotOptimize(m.GetPole(207));
    }
}
BENCHMARK(BM_Pit36LoadWithAttachments)->Unit(benchmark::kMillisecond);

// Load happens once before the loop, so only Calculate on the already loaded data is timed.
void BM_Pit36Calculate(benchmark::State& state)
{
    TBenchFolder f;
    const int id = addReturn(f.dm);
    TPit36 m;
    m.Load(id);
    for (auto _ : state) {
        m.Calculate();
        benchmark::DoNotOptimize(m.GetPole(207));
    }
}
BENCHMARK(BM_Pit36Calculate)->Unit(benchmark::kMicrosecond);

// One data folder for the window benchmarks.
struct Fixture : TBenchFolder {
    // Base classes are constructed before members, so dm already exists when this initializer
    // calls addReturn.
    int id = addReturn(dm);
};

// The static instance is built on the first call and shared by the editor and printout benchmarks,
// so the folder and its rows are written only once per run.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_Pit36OpenEditor(benchmark::State& state)
{
    const int id = fixture().id;
    for (auto _ : state) {
        // The editor is constructed and destroyed inside the loop, so both building it and tearing
        // it down are timed.
        TPit36Frm f(id);
        f.ensureLoaded();
        benchmark::DoNotOptimize(f.boxControl(45));
    }
}
BENCHMARK(BM_Pit36OpenEditor)->Unit(benchmark::kMillisecond);

void BM_Pit36LeaveAmountBox(benchmark::State& state)
{
    // The editor is built once before the loop helper runs, so opening the window is not part of
    // the iterations it measures.
    TPit36Frm f(fixture().id);
    LeaveAmountBoxLoop(state, f, 59, 61);
}
BENCHMARK(BM_Pit36LeaveAmountBox)->Unit(benchmark::kMillisecond);

void BM_Pit36CompletePrintoutToPdf(benchmark::State& state)
{
    // The model is loaded once. Each iteration writes the six pages to the same PDF path.
    TPit36 m;
    m.Load(fixture().id);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pit36.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFormPdf(*FindForm(fkPit36), m, pdf));
}
BENCHMARK(BM_Pit36CompletePrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
