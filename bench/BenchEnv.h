#pragma once
// What the benchmark programs share: temporary settings and a freshly installed data folder
// (with the data module open on it), and a main() that starts Qt offscreen first.

#include "core/FDM.h"
#include "core/Messages.h"
#include "TestEnv.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

// Settings and an installed data folder in temporary folders; message boxes are recorded.
struct TBenchFiles {
    TempSettings settings;
    TempDataFolder data;
    RecordingSink sink;
};

// The same with a data module open on the folder.
struct TBenchFolder : TBenchFiles {
    TDM dm{false};
    TBenchFolder() { dm.OpenTables(data.path()); }

    // A PIT-37 taxpayer filing jointly: Anna Kowalska of Łódź and her husband Jan; gives the id.
    int addJointPit37Taxpayer()
    {
        TTable* t = dm.Podatnik;
        t->append();
        t->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Kowalska"));
        t->setValue(QStringLiteral("Imie"), QStringLiteral("Anna"));
        t->setValue(QStringLiteral("MNazwisko"), QStringLiteral("Kowalski"));
        t->setValue(QStringLiteral("MImie"), QStringLiteral("Jan"));
        t->setValue(QStringLiteral("Miasto"), QString::fromUtf8("Łódź"));
        t->setValue(QStringLiteral("Sposob"), 1);
        t->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-37"));
        t->post();
        return t->asInt(QStringLiteral("PodatId"));
    }
};

// The body of main(): App is QGuiApplication, or QApplication where windows are built.
template <class App>
int RunBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
