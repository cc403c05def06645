// The register's windows at their own sizes and at given screen sizes: each must fit.
// With ZORVIK_SHOTS naming a folder (e.g. ZORVIK_SHOTS=/tmp/shots) their pictures are
// written there for looking at them.

#include "register/ui/About.h"
#include "register/ui/EditorFrm.h"
#include "register/ui/FBiuroFrm.h"
#include "register/ui/FDomyslneFrm.h"
#include "register/ui/FMain.h"
#include "register/ui/FPodatnikFrm.h"
#include "register/ui/FUrzedyFrm.h"
#include "register/ui/FUrzedyTbl.h"
#include "register/ui/FWyborZal.h"
#include "core/Globals.h"
#include "TestEnv.h"

#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Fixture on a fresh data folder that also reads ZORVIK_SHOTS; when that variable is empty,
// windows are still measured but no pictures are written.
class Screenshots : public DataFolderTest {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("ZORVIK_SHOTS");
        // mkpath also creates missing parent folders and succeeds when the folder already exists,
        // so several tests can share one folder.
        if (!folder.isEmpty()) QDir().mkpath(folder);
        DataFolderTest::SetUp();
    }

    // With an empty size, each dimension takes the larger of the size hint and the minimum size
    // hint. For example, a hint of 600x300 and a minimum hint of 500x400 give 600x400.
    void shoot(QWidget* w, const QString& name, QSize size = {})
    {
        const bool ownSize = size.isEmpty();
        if (ownSize) size = w->sizeHint().expandedTo(w->minimumSizeHint());
        w->resize(size);
        w->show();
        // Lets the event loop handle the show and the layout, so that the size read next is the
        // one the window settled at.
        QTest::qWait(50);
        // The size is measured after showing because resize cannot go below a widget's minimum
        // size. A window whose minimum is larger than the given size ends up bigger, and the
        // checks below catch that.
        const QSize real = w->size();
        // Pictures are named by the size actually taken, e.g. about_600x400.png, so several shots
        // of one window at different screen sizes do not overwrite each other.
        save(w, QStringLiteral("%1_%2x%3").arg(name).arg(real.width()).arg(real.height()));
        // A dialog at its own size must fit on a 1024 x 768 screen; a window given a size
        // must not need more.
        const QSize limit = ownSize ? QSize(1024, 740) : size;
        EXPECT_LE(real.width(), limit.width()) << name.toStdString();
        EXPECT_LE(real.height(), limit.height()) << name.toStdString();
    }

    void save(QWidget* w, const QString& name) const
    {
        // grab renders the widget into a pixmap. Nothing is written when no folder was named.
        if (!folder.isEmpty()) w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    // Adds four taxpayers with Polish letters and long town names. One has almost every column
    // filled, including notes with markup, and the others have few columns, so the pictures show
    // both full and sparse rows.
    void addSamples()
    {
        addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                    {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}, {QStringLiteral("Miasto"), QStringLiteral("Łódź")},
                     {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")}, {QStringLiteral("Ulica"), QStringLiteral("Piotrkowska")},
                     {QStringLiteral("Posesja"), QStringLiteral("12a")}, {QStringLiteral("Lokal"), QStringLiteral("3")},
                     {QStringLiteral("Kraj"), QStringLiteral("Polska")}, {QStringLiteral("Wojew"), QStringLiteral("Łódzkie")},
                     {QStringLiteral("KodPoczt"), QStringLiteral("90-001")}, {QStringLiteral("Poczta"), QStringLiteral("Łódź")},
                     {QStringLiteral("Pesel"), QStringLiteral("44051401359")}, {QStringLiteral("DataUr"), QDate(1944, 5, 14)},
                     {QStringLiteral("Konto"), QStringLiteral("61109010140000071219812874")},
                     {QStringLiteral("MNazwisko"), QStringLiteral("Kowalska")}, {QStringLiteral("MImie"), QStringLiteral("Ewa")},
                     {QStringLiteral("MNIP"), QStringLiteral("123-456-32-19")},
                     {QStringLiteral("PitBPod"), 1}, {QStringLiteral("PitMMal"), true}, {QStringLiteral("Sposob"), 1},
                     {QStringLiteral("PitZGPod"), 2},
                     {QStringLiteral("Notatki"), QStringLiteral("<p>Dokumenty przyniesie <b>do 15 kwietnia</b>.</p>")}});
        addTaxpayer(QStringLiteral("Żółkiewska"), QStringLiteral("Małgorzata"),
                    {{QStringLiteral("Glowny"), QStringLiteral("PIT-37")}, {QStringLiteral("Miasto"), QStringLiteral("Świętochłowice")},
                     {QStringLiteral("Ulica"), QStringLiteral("Świętokrzyska")}, {QStringLiteral("Posesja"), QStringLiteral("101")}});
        addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Anna"),
                    {{QStringLiteral("Glowny"), QStringLiteral("PIT-38")}, {QStringLiteral("Miasto"), QStringLiteral("Kraków")}});
        addTaxpayer(QStringLiteral("Ścisłowski"), QStringLiteral("Grzegorz"), {{QStringLiteral("Miasto"), QStringLiteral("Gdańsk")}});
    }

    QString folder;
};

// Screen sizes from the widest down to the smallest. The main window given each size must not end
// up larger than it.
const QSize kSizes[] = {{1280, 800}, {1024, 768}, {754, 570}};

}  // namespace

TEST_F(Screenshots, MainWindow)
{
    {
        // The first form is built on the empty register and destroyed at the end of its scope. The
        // second is built only after the samples are added, so that it loads their rows.
        TMainForm form;
        for (const QSize& s : kSizes) shoot(&form, QStringLiteral("main_empty"), s);
    }
    addSamples();
    TMainForm form;
    // A selected row is part of what the list picture shows.
    form.List()->selectRow(0);
    for (const QSize& s : kSizes) shoot(&form, QStringLiteral("main_list"), s);
}

TEST_F(Screenshots, Dialogs)
{
    addSamples();
    // Puts the taxpayer table on a row, so that the editor opened with false has a record to show.
    dm->Podatnik->first();
    {
        TPodatnikFrm f(false);
        shoot(&f, QStringLiteral("podatnik_page1"));
        // The second tab is shot separately, because its controls can ask for a different size
        // than the first tab's.
        f.Pages->setCurrentIndex(1);
        shoot(&f, QStringLiteral("podatnik_page2"));
    }
    {
        TUrzedyTbl t;
        shoot(&t, QStringLiteral("urzedy_tbl"));
        TUrzedyFrm f(false);
        shoot(&f, QStringLiteral("urzedy_frm"));
    }
    {
        TDomyslneFrm f;
        shoot(&f, QStringLiteral("domyslne"));
        TBiuroFrm b;
        shoot(&b, QStringLiteral("biuro"));
        TAboutBox a;
        shoot(&a, QStringLiteral("about"));
        TEditorFrm e;
        shoot(&e, QStringLiteral("notatki"));
        TWyborZal w;
        w.Prepare(dm->Podatnik, fkPitZG, 0);
        shoot(&w, QStringLiteral("wyborzal"));
    }
}

// The toolkit's own dialogs as the program shows them: in Polish.
TEST_F(Screenshots, PrintAndFileDialogsInPolish)
{
    // One printer is shared by the print dialog and the page setup dialog.
    QPrinter printer(QPrinter::HighResolution);
    {
        QPrintDialog d(&printer);
        shoot(&d, QStringLiteral("dialog_drukuj"));
    }
    {
        QPageSetupDialog d(&printer);
        shoot(&d, QStringLiteral("dialog_ustawienia_strony"));
    }
    {
        QFileDialog d(nullptr, QStringLiteral("Zapisz PDF"), QDir::homePath(), QStringLiteral("Pliki PDF (*.pdf)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        // Qt's own file dialog, unlike a native one, is an ordinary widget, so it can be resized,
        // grabbed and measured. Here the given size 760x460 is also its limit.
        d.setOption(QFileDialog::DontUseNativeDialog);
        shoot(&d, QStringLiteral("dialog_plik"), QSize(760, 460));
    }
}

// The main window of the first start fits the smallest screen at its own size.
TEST_F(Screenshots, MainWindowFirstStart)
{
    addSamples();
    TMainForm form;
    // Shown without a resize, so the size checked below is the one the form chooses on its first
    // showing.
    form.show();
    QTest::qWait(50);
    EXPECT_LE(form.width(), 1024);   // on a 1024 x 768 screen, as the dialogs
    EXPECT_LE(form.height(), 740);
    save(&form, QStringLiteral("main_first_start_%1x%2").arg(form.width()).arg(form.height()));
}
