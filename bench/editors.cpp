// The PIT-37 editor: opening it for a taxpayer (building the pages, loading the model,
// filling every control), and leaving an amount box (model recalculated, every label
// refreshed).

#include "BenchEnv.h"
#include "editors/FPit37Frm.h"
#include "widgets/GSkEditCalc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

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
    f.show();
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f)) {
        state.SkipWithError("the editor did not become active");
        return;
    }
    TGSkEditCalc* box = f.amountEdit(39);
    f.PageControl->setCurrentIndex(f.pageOfBox(39));
    int n = 0;
    for (auto _ : state) {
        box->setFocus(Qt::MouseFocusReason);
        box->setText(QString::number(50000 + (n++ % 100)));
        f.PostBtn->setFocus(Qt::TabFocusReason);   // leaving the box runs its exit
        QApplication::processEvents();
    }
    if (f.boxLabel(41)->text().isEmpty()) state.SkipWithError("box 41 was not refreshed");
}
BENCHMARK(LeaveAmountBox)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
