#pragma once
// What the benchmarks type as a clerk would: a word into a search box, a PIT-37's boxes.

#include "core/Amount.h"
#include "declarations/FPit37.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <utility>

// One key of `word` into `box` per iteration; once the word is typed whole the box is emptied
// (not measured) and the word typed from its start again.
inline void typeAgainAndAgain(benchmark::State& state, QLineEdit* box, const QString& word)
{
    int i = 0;
    for (auto _ : state) {
        if (i == word.size()) {
            state.PauseTiming();
            box->clear();
            i = 0;
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(word[i++]));
        QApplication::sendEvent(box, &press);
    }
}

// Sixteen boxes of income, costs, deductions and the 1%, varied by `i` so that consecutive
// returns differ.
inline void typeReturn(TPit37& m, int i)
{
    const std::pair<int, Amount> boxes[] = {
        {39, Amount::zloty(30000 + i % 90000)}, {40, "1335.00"_zl}, {43, Amount::zloty(3000 + i % 9000)},
        {44, "12000.00"_zl}, {46, "1000.00"_zl}, {47, "5000.00"_zl}, {48, "1000.00"_zl}, {51, "760.00"_zl},
        {66, Amount::zloty(20000 + i % 50000)}, {67, "1335.00"_zl}, {70, "2500.00"_zl}, {93, "4000.00"_zl},
        {94, "2000.00"_zl}, {110, "2500.00"_zl}, {111, "1500.00"_zl}, {126, "25.00"_zl}};
    for (auto [box, a] : boxes) {
        m.SetEmpty(box, false);
        m.SetField(box, a);
    }
}
