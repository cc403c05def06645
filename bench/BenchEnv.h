#pragma once
// What the benchmark programs share: temporary settings and a freshly installed data folder
// (with the data module open on it), and a main() that starts Qt offscreen first.

#include "core/FDM.h"
#include "core/Messages.h"
#include "TestEnv.h"

#include <QByteArray>
#include <QStringList>

#include <benchmark/benchmark.h>

// The surname of the i-th taxpayer of a made-up register: common Polish surnames, some with
// Polish letters at either end of the alphabet, numbered so that each is unique.
inline QString BenchSurname(int i)
{
    static const QStringList l{
        QStringLiteral("Nowak"),      QStringLiteral("Kowalski"),  QStringLiteral("Wiśniewski"),
        QStringLiteral("Wójcik"),     QStringLiteral("Kowalczyk"), QStringLiteral("Kamiński"),
        QStringLiteral("Lewandowski"), QStringLiteral("Zieliński"), QStringLiteral("Szymański"),
        QStringLiteral("Woźniak"),    QStringLiteral("Dąbrowski"), QStringLiteral("Kozłowski"),
        QStringLiteral("Jankowski"),  QStringLiteral("Mazur"),     QStringLiteral("Krawczyk"),
        QStringLiteral("Piotrowski"), QStringLiteral("Grabowski"), QStringLiteral("Nowakowski"),
        QStringLiteral("Pawłowski"),  QStringLiteral("Michalski"), QStringLiteral("Żak"),
        QStringLiteral("Łukasik"),    QStringLiteral("Śliwa"),     QStringLiteral("Ostrowski"),
        QStringLiteral("Ćwik"),       QStringLiteral("Ąbek"),      QStringLiteral("Źrałek")};
    return l[i % l.size()] + QString::number(i / l.size());
}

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
