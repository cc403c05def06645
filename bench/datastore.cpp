// Data module: opening every table, adding taxpayers one committed row at a time,
// finding a taxpayer by surname prefix.

#include "BenchEnv.h"

#include <QGuiApplication>

namespace {

// Unique per index: the stem is chosen by i % 12 and followed by i, so i = 13 gives "Kowalski13".
QString surname(int i)
{
    static const char* const stems[] = {"Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński",
                                        "Lewandowski", "Zieliński", "Szymański", "Woźniak", "Dąbrowski", "Ślęzak"};
    return QString::fromUtf8(stems[i % 12]) + QString::number(i);
}

// Each row is appended and posted separately, one commit per taxpayer, as the benchmark name says.
void fill(TDM& dm, int n)
{
    for (int i = 0; i < n; ++i) {
        dm.Podatnik->append();
        dm.Podatnik->setValue(QStringLiteral("Nazwisko"), surname(i));
        dm.Podatnik->setValue(QStringLiteral("Imie"), QStringLiteral("Jan"));
        dm.Podatnik->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-37"));
        dm.Podatnik->post();
    }
}

void BM_OpenTables(benchmark::State& state)
{
    TBenchFolder f;
    for (auto _ : state) {
        // The database is closed first so each iteration times a full open of every table.
        f.dm.CloseDatabase();
        benchmark::DoNotOptimize(f.dm.OpenTables(f.data.path()));
    }
}
BENCHMARK(BM_OpenTables)->Unit(benchmark::kMillisecond);

void BM_Add10000TaxpayersOneCommitEach(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh folder per iteration, built untimed, so every run adds to an empty register.
        state.PauseTiming();
        TBenchFolder f;
        state.ResumeTiming();
        fill(f.dm, 10000);
    }
}
BENCHMARK(BM_Add10000TaxpayersOneCommitEach)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FindBySurnamePrefixAmong10000(benchmark::State& state)
{
    TBenchFolder f;
    fill(f.dm, 10000);
    int i = 0;
    for (auto _ : state) {
        // The first six letters, lowercased: "Wójcik3" gives "wójcik" and "Nowak0" gives "nowak0".
        // The search ignores case and matches the start of the surname.
        const QString prefix = surname(i++ % 10000).left(6).toLower();
        benchmark::DoNotOptimize(f.dm.Podatnik->locate(QStringLiteral("Nazwisko"), prefix,
                                                     TTable::CaseInsensitive | TTable::PartialKey));
    }
}
BENCHMARK(BM_FindBySurnamePrefixAmong10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QGuiApplication>(argc, argv); }
