// Pictures of the register's windows for looking at them, written only when
// ZORVIK_SHOTS names a folder (e.g. ZORVIK_SHOTS=/tmp/shots); skipped otherwise.

#include "FMain.h"
#include "TestEnv.h"

#include <QDir>
#include <QTableView>
#include <QTest>

namespace {

class Screenshots : public DataFolderTest {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("ZORVIK_SHOTS");
        if (folder.isEmpty()) GTEST_SKIP() << "ZORVIK_SHOTS not set";
        QDir().mkpath(folder);
        DataFolderTest::SetUp();
    }

    void shoot(QWidget* w, const QString& name, QSize size)
    {
        w->resize(size);
        w->show();
        QTest::qWait(50);
        w->grab().save(QDir(folder).filePath(QStringLiteral("%1_%2x%3.png").arg(name).arg(size.width()).arg(size.height())));
    }

    QString folder;
};

const QSize kSizes[] = {{1280, 800}, {1024, 768}, {754, 570}};

}  // namespace

TEST_F(Screenshots, MainWindow)
{
    {
        TMainForm form;
        for (const QSize& s : kSizes) shoot(&form, QStringLiteral("main_empty"), s);
    }
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}, {QStringLiteral("Miasto"), QStringLiteral("Łódź")},
                 {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")}, {QStringLiteral("Ulica"), QStringLiteral("Piotrkowska")},
                 {QStringLiteral("Posesja"), QStringLiteral("12a")}, {QStringLiteral("Lokal"), QStringLiteral("3")},
                 {QStringLiteral("PitBPod"), 1}, {QStringLiteral("PitMMal"), true}, {QStringLiteral("Sposob"), 1},
                 {QStringLiteral("Notatki"), QStringLiteral("<p>Dokumenty przyniesie <b>do 15 kwietnia</b>.</p>")}});
    addTaxpayer(QStringLiteral("Żółkiewska"), QStringLiteral("Małgorzata"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-37")}, {QStringLiteral("Miasto"), QStringLiteral("Świętochłowice")},
                 {QStringLiteral("Ulica"), QStringLiteral("Świętokrzyska")}, {QStringLiteral("Posesja"), QStringLiteral("101")}});
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Anna"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-38")}, {QStringLiteral("Miasto"), QStringLiteral("Kraków")}});
    addTaxpayer(QStringLiteral("Ścisłowski"), QStringLiteral("Grzegorz"), {{QStringLiteral("Miasto"), QStringLiteral("Gdańsk")}});
    TMainForm form;
    form.List()->selectRow(0);
    for (const QSize& s : kSizes) shoot(&form, QStringLiteral("main_list"), s);
}
