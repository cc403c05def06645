#pragma once
// Driving an open editor window in a benchmark.

#include "editors/FDeklFrm.h"
#include "widgets/GSkEditCalc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

// Shows the editor, then types into amount box `box` and leaves it once per iteration (the model
// recalculates, every label is refreshed); box `label` must show a value at the end.
inline void LeaveAmountBoxLoop(benchmark::State& state, TDeklFrm& f, int box, int label)
{
    f.show();
    QApplication::setActiveWindow(&f);
    if (!QTest::qWaitForWindowActive(&f)) {
        state.SkipWithError("the editor did not become active");
        return;
    }
    TGSkEditCalc* edit = f.amountEdit(box);
    f.PageControl->setCurrentIndex(f.pageOfBox(box));
    int n = 0;
    for (auto _ : state) {
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(QString::number(50000 + (n++ % 100)));
        f.PostBtn->setFocus(Qt::TabFocusReason);   // leaving the box runs its exit
        QApplication::processEvents();
    }
    if (f.boxLabel(label)->text().isEmpty()) state.SkipWithError("the label was not refreshed");
}
