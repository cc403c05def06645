// The exchange dialogs driven offscreen: export, import, previous year, accounting office,
// and the main window's commands that open them.

#include "ModalScript.h"
#include "TestEnv.h"
#include "core/Config.h"
#include "core/FDM.h"
#include "core/Schema.h"
#include "core/Windows1250.h"
#include "exchange/IniFile.h"
#include "exchange/ui/ExchangeCommands.h"
#include "exchange/ui/ExchangeWidgets.h"
#include "exchange/ui/FEksportFrm.h"
#include "exchange/ui/FImportFrm.h"
#include "exchange/ui/FWczytaj2006.h"
#include "exchange/ui/FWczytajKadmo.h"
#include "register/ui/FMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Converts a UTF-8 literal, used wherever the text holds Polish letters; plain ASCII text goes
// through QStringLiteral instead.
QString U(const char* s) { return QString::fromUtf8(s); }

// A picture of the window for looking at it, only when ZORVIK_SHOTS names a folder.
void shot(QWidget* w, const char* name)
{
    const QString dir = qEnvironmentVariable("ZORVIK_SHOTS");
    // With the variable unset or empty nothing is written, so an ordinary run leaves no files
    // behind.
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // grab() renders the widget into a pixmap, so a picture can be taken offscreen; the file name
    // is the given name plus ".png" inside that folder.
    w->grab().save(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Each test starts with a data folder holding three taxpayers, added out of alphabetical order, so
// the dialogs' lists (Abacki, Ćwik, Żak) show that they sort rather than keep the order of entry.
class ExchangeDialogs : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The installation's key, so that the last exchange file is remembered.
        ASSERT_TRUE(WriteDataPath(data->path(), SettingsScope::Machine));
        addTaxpayer(U("Żak"), U("Łukasz"), {{QStringLiteral("NIP"), QStringLiteral("111-111-11-11")}});
        addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Adam"), {{QStringLiteral("NIP"), QStringLiteral("222-222-22-22")}});
        addTaxpayer(U("Ćwik"), QStringLiteral("Ola"), {{QStringLiteral("NIP"), QStringLiteral("333-333-33-33")}});
    }
    // Writes the bytes to a file inside the temporary folder, replacing any file of that name, and
    // returns its full path. A failed open is only reported, so the test goes on and fails at its
    // own checks.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to
    // empty content.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The item texts of a check list, in the order they are shown, for comparing the whole list at
    // once.
    static QStringList lines(const TCheckList* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }

    // A fresh folder for each test, removed with the fixture; exchange files, client folders and
    // unwritable targets are all made inside it.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ExchangeDialogs, ExportListsTheRegisterAndCountsTheChecks)
{
    TEksportFrm f;
    f.show();
    EXPECT_EQ(f.windowTitle(), U("Eksport danych wybranych podatników"));
    EXPECT_EQ(lines(f.ListaZazn), QStringList({QStringLiteral("Abacki Adam"), U("Ćwik Ola"), U("Żak Łukasz")}));
    // The status text has a leading space and follows the number of checked items.
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral(" Zaznaczono: 0"));
    EXPECT_TRUE(f.CloseBtn->isDefault());
    EXPECT_TRUE(f.EdNazwaPliku->text().endsWith(QStringLiteral("Podatnik.txt")));

    f.ZaznaczBtn->click();
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral(" Zaznaczono: 3"));
    // Unchecking one item directly, without a button, also updates the count, so the status
    // follows every change of a check state.
    f.ListaZazn->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral(" Zaznaczono: 2"));
    shot(&f, "eksport");
    f.OdznaczBtn->click();
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral(" Zaznaczono: 0"));

    // With nothing checked the export returns false and shows exactly one message.
    EXPECT_FALSE(f.EksportBtnClick());
    EXPECT_EQ(messages->texts(), QStringList{U("Nie zaznaczono żadnego podatnika.")});
}

TEST_F(ExchangeDialogs, ExportAsksBeforeReplacingAFileAndRemembersIt)
{
    // A file already at the target, so that the export has to ask before replacing it.
    const QString target = write(QStringLiteral("Podatnik.txt"), "stara zawartość");
    TEksportFrm f;
    f.EdNazwaPliku->setText(target);
    // Items 0 and 2 of the sorted list are Abacki and Żak, which is why the file's sets 1 and 2
    // hold those surnames, in list order.
    f.ListaZazn->item(0)->setCheckState(Qt::Checked);
    f.ListaZazn->item(2)->setCheckState(Qt::Checked);

    // The next question is answered "no": the export returns false, the old content stays and no
    // exchange file is remembered.
    messages->answerNext(false);
    EXPECT_FALSE(f.EksportBtnClick());
    EXPECT_EQ(messages->texts(), QStringList{U("Plik Podatnik.txt już istnieje.\nZastąpić istniejący plik?")});
    EXPECT_EQ(read(target), QByteArray("stara zawartość"));
    EXPECT_EQ(ReadExchangeFile(), QString());

    messages->clear();
    messages->answerNext(true);
    // The only message this time is the replace question: success is reported in the status bar,
    // not in a message box.
    EXPECT_TRUE(f.EksportBtnClick());
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral("Dane zostały zapisane"));
    EXPECT_EQ(ReadExchangeFile(), target);
    TIniFile written;
    ASSERT_TRUE(TIniFile::Load(target, written));
    // LICZNIK holds the number of sets written, one per checked taxpayer.
    EXPECT_EQ(written.value(QStringLiteral("ZESTAW"), QStringLiteral("LICZNIK")), QStringLiteral("2"));
    EXPECT_EQ(written.value(QStringLiteral("ZESTAW1"), QStringLiteral("POD_NAZWISKO")), QStringLiteral("Abacki"));
    EXPECT_EQ(written.value(QStringLiteral("ZESTAW2"), QStringLiteral("POD_NAZWISKO")), U("Żak"));
    // The search uses the Windows-1250 encoded bytes, so a file written in UTF-8 would not match.
    EXPECT_TRUE(read(target).contains(ToWindows1250(U("Żak"))));   // Windows-1250 on disk
    // Nothing else is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Podatnik.txt")});

    // A folder that cannot take the file: the status and the remembered name stay.
    messages->clear();
    // The "brak" subfolder is never created, so writing there fails.
    f.EdNazwaPliku->setText(dir.filePath(QStringLiteral("brak/Podatnik.txt")));
    EXPECT_FALSE(f.EksportBtnClick());
    EXPECT_EQ(messages->texts(), QStringList{U(" Wystąpił błąd podczas zapisu.")});
    // After the failure both the remembered file and the status text are those of the earlier
    // successful export.
    EXPECT_EQ(ReadExchangeFile(), target);
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral("Dane zostały zapisane"));

    // A folder of the file's name cannot be replaced.
    messages->clear();
    // A folder carries the target's name: the existence check asks the question, it is answered
    // "yes", and removing fails, so the second message (index 1) is the removal error after the
    // question.
    QDir(dir.path()).mkpath(QStringLiteral("katalog.txt"));
    f.EdNazwaPliku->setText(dir.filePath(QStringLiteral("katalog.txt")));
    messages->answerNext(true);
    EXPECT_FALSE(f.EksportBtnClick());
    EXPECT_EQ(messages->texts().value(1), U("Nie udało się usunąć pliku katalog.txt"));
}

TEST_F(ExchangeDialogs, ImportReportsAMissingFileAndTheResult)
{
    TImportFrm f;
    f.show();
    EXPECT_EQ(f.windowTitle(), U("Import danych podatników"));
    const QString missing = dir.filePath(QStringLiteral("brak.txt"));
    f.EdNazwaPliku->setText(missing);
    // A missing file gives -1, which keeps it apart from a file read with zero taxpayers loaded.
    EXPECT_EQ(f.CzytajBtnClick(), -1);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Brak pliku: ") + missing + u'.'});
    shot(&f, "import");

    messages->clear();
    // Two sets with CRLF line ends: the first has the NIP of Żak, who is already in the register;
    // the second is a new taxpayer, Łoś.
    const QString file = write(QStringLiteral("Podatnik.txt"),
                               ToWindows1250(U("[ZESTAW]\r\nLICZNIK=2\r\n[ZESTAW1]\r\nPOD_NIP=111-111-11-11\r\nPOD_NAZWISKO=Żak\r\n"
                                          "[ZESTAW2]\r\nPOD_NIP=444-444-44-44\r\nPOD_NAZWISKO=Łoś\r\nPOD_IMIE_1=Ewa\r\n")));
    f.EdNazwaPliku->setText(file);
    // Only the new taxpayer is loaded, so the result is 1 while the summary gives 2 positions in
    // all; the text after "Uwaga!" is not checked.
    EXPECT_EQ(f.CzytajBtnClick(), 1);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(U("Zakończono wczytywanie.\n\nLiczba wczytanych pozycji: 1\n"
                                                  "Liczba wszystkich pozycji: 2\n\nUwaga!")));
    // A successful read remembers the file, as the export does.
    EXPECT_EQ(ReadExchangeFile(), file);
    EXPECT_TRUE(f.CzytajBtn->isEnabled());
    EXPECT_TRUE(f.CloseBtn->isEnabled());
    EXPECT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), U("Łoś")));
}

TEST_F(ExchangeDialogs, TheImportDialogCannotBeClosedWhileItRuns)
{
    QString text = QStringLiteral("[ZESTAW]\nLICZNIK=200\n");
    // Each set's NIP is just its number k, so none matches a fixture taxpayer and all 200 are
    // loaded; the text is ASCII, so Latin-1 bytes serve as the file's encoding.
    for (int k = 1; k <= 200; ++k) text += QStringLiteral("[ZESTAW%1]\nPOD_NIP=%1\nPOD_NAZWISKO=Nowy%1\n").arg(k);
    const QString file = write(QStringLiteral("duzy.txt"), text.toLatin1());
    TImportFrm f;
    f.show();
    f.EdNazwaPliku->setText(file);
    bool triedWhileRunning = false;
    // A zero timer fires only when events are processed, so its firing shows that the import
    // handles events while it runs; inside it both close() and reject() are tried during the run.
    QTimer::singleShot(0, &f, [&] {
        triedWhileRunning = f.Running();
        f.close();
        f.reject();
    });
    EXPECT_EQ(f.CzytajBtnClick(), 200);
    EXPECT_TRUE(triedWhileRunning);
    // Both attempts were refused: the dialog is still shown after the import returns.
    EXPECT_TRUE(f.isVisible());
    // Once the run has ended, closing works.
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ExchangeDialogs, PreviousYear)
{
    // The previous year's folder: one taxpayer who is here already, two who are not.
    TempDataFolder previous;
    {
        // A table bound to the previous year's folder with the Podatnik definition; the block ends
        // its life before the dialog opens the same folder.
        TTable old(dm.get(), *FindTableDef(QStringLiteral("Podatnik")));
        old.setFolder(previous.path());
        old.open();
        // Żak matches a fixture taxpayer by surname and first name; Nowy and Bis do not.
        for (const auto& [s, n] : {std::pair{U("Żak"), U("Łukasz")}, std::pair{U("Nowy"), U("Jan")},
                                   std::pair{QStringLiteral("Bis"), QStringLiteral("Ewa")}}) {
            old.append();
            old.setValue(QStringLiteral("Nazwisko"), s);
            old.setValue(QStringLiteral("Imie"), n);
            old.setValue(QStringLiteral("Wojew"), QStringLiteral("pomorskie"));
            old.post();
        }
    }
    {
        TWczytaj2006Frm f;
        EXPECT_FALSE(f.Open(dir.filePath(QStringLiteral("brak"))));
        // A folder without the table fails to open, with an error whose text goes on after the two
        // carriage returns.
        EXPECT_TRUE(messages->texts().value(0).startsWith(U("Błąd otwarcia bazy Podatnik.db!\r\r")));
    }
    messages->clear();
    TWczytaj2006Frm f;
    ASSERT_TRUE(f.Open(previous.path()));
    f.show();
    EXPECT_EQ(f.windowTitle(), U("Wczytanie danych podatników"));
    EXPECT_GE(f.width(), 570);
    // Only taxpayers missing from the register are offered, sorted: Bis before Nowy, and Żak left
    // out.
    EXPECT_EQ(lines(f.EdLista), QStringList({QStringLiteral("Bis Ewa"), QStringLiteral("Nowy Jan")}));
    // -1 means nothing was checked; a run that adds nobody returns 0.
    EXPECT_EQ(f.StartBtnClick(), -1);
    EXPECT_EQ(messages->texts(), QStringList{U("Nie zaznaczono podatników do wczytania.")});

    messages->clear();
    f.ZaznaczBtnClick();
    shot(&f, "wczytaj2007");
    bool refused = false;
    // Fires during the run: the dialog must report Running with Start and Close both disabled, and
    // the reject tried here must not close it.
    QTimer::singleShot(0, &f, [&] {
        refused = f.Running() && !f.StartBtn->isEnabled() && !f.CloseBtn->isEnabled();
        f.reject();
    });
    EXPECT_EQ(f.StartBtnClick(), 2);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(messages->texts(), QStringList{U("Liczba wczytanych podatników: 2")});
    // The progress bar goes back to 0 when the run ends.
    EXPECT_EQ(f.ProgressBar->value(), 0);
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("Bis")));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Kraj")), QStringLiteral("Polska"));

    // The list keeps its lines; a second start adds nobody twice.
    messages->clear();
    // The lines are still checked, but both are now in the register, so nothing is added and the
    // count stays at 3 + 2 = 5.
    EXPECT_EQ(f.StartBtnClick(), 0);
    EXPECT_EQ(messages->texts(), QStringList{U("Liczba wczytanych podatników: 0")});
    EXPECT_EQ(dm->Podatnik->recordCount(), 5);

    // Now everybody is here: nothing to offer, no dialog.
    messages->clear();
    TWczytaj2006Frm g;
    // With nothing left to offer, Open returns false after its message, so the dialog is never
    // shown.
    EXPECT_FALSE(g.Open(previous.path()));
    EXPECT_EQ(messages->texts(), QStringList{U("Brak pozycji do wczytania.")});
}

TEST_F(ExchangeDialogs, AccountingOffice)
{
    // Creates one client folder under the temporary folder, holding a Danest.dta file in
    // Windows-1250 that starts with a [wariant-1] section.
    auto client = [&](const char* entry, const QString& body) {
        QDir(dir.path()).mkpath(QString::fromLatin1(entry));
        write(QString::fromLatin1(entry) + QStringLiteral("/Danest.dta"), ToWindows1250(QStringLiteral("[wariant-1]\r\n") + body));
    };
    client("Dane1.obs", U("Nazwisko=Wróbel\r\nimie1=Łucja\r\nNIP_f=123-456-32-18\r\ndataUr=05.11.1960\r\n"));
    // A client in capitals who matches the fixture's Żak Łukasz apart from letter case, and who
    // has no NIP.
    client("Dane2.obs", U("Nazwisko=ŻAK\r\nimie1=ŁUKASZ\r\n"));

    TKadmoFrm f;
    f.show();
    EXPECT_EQ(f.windowTitle(), U("Wczytanie danych podatników z programu Biuro Kadmo"));
    // Import and both check buttons stay disabled until a folder has been read.
    for (QPushButton* b : {f.ImportBtn, f.ZaznaczBtn, f.OdznaczBtn}) EXPECT_FALSE(b->isEnabled());

    // A folder of spaces only counts as not given.
    f.EdFolder->setText(QStringLiteral("   "));
    EXPECT_EQ(f.CzytajKadmoBtnClick(), 0);
    EXPECT_EQ(messages->texts(), QStringList{U("Folder programu Biuro Kadmo nie podany.")});
    messages->clear();
    f.EdFolder->setText(dir.filePath(QStringLiteral("brak")));
    EXPECT_EQ(f.CzytajKadmoBtnClick(), 0);
    EXPECT_EQ(messages->texts(), QStringList{U("Podany folder nie istnieje lub nie zawiera informacji o podatnikach.")});
    EXPECT_FALSE(f.ImportBtn->isEnabled());

    messages->clear();
    f.EdFolder->setText(dir.path());
    // Returns the number of clients found and shows no message.
    EXPECT_EQ(f.CzytajKadmoBtnClick(), 2);
    EXPECT_TRUE(messages->texts().isEmpty());
    // Each line is surname, first name, space, NIP; an empty NIP leaves the trailing space.
    EXPECT_EQ(lines(f.ListaZazn), QStringList({U("Wróbel Łucja 123-456-32-18"), U("ŻAK ŁUKASZ ")}));
    for (QPushButton* b : {f.ImportBtn, f.ZaznaczBtn, f.OdznaczBtn}) EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral(" Zaznaczono: 0"));
    // As in the other dialogs, -1 means no taxpayer was checked.
    EXPECT_EQ(f.ImportBtnClick(), -1);
    EXPECT_EQ(messages->texts(), QStringList{U("Nie zaznaczono żadnego podatnika.")});

    messages->clear();
    f.ZaznaczBtnClick();
    EXPECT_EQ(f.StatusBar->currentMessage(), QStringLiteral(" Zaznaczono: 2"));
    shot(&f, "kadmo");
    EXPECT_EQ(f.ImportBtnClick(), 1);   // the one in capitals is here already
    EXPECT_TRUE(messages->texts().isEmpty());
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), U("Wróbel")));
    // The date field in dd.MM.yyyy form, 05.11.1960, becomes 5 November 1960.
    EXPECT_EQ(dm->Podatnik->asDate(QStringLiteral("DataUr")), QDate(1960, 11, 5));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-36"));

    // The folder is offered again next time.
    TKadmoFrm g;
    // The last folder read is stored and filled in when a new dialog is made.
    EXPECT_EQ(g.EdFolder->text(), dir.path());
}

TEST_F(ExchangeDialogs, TheMainWindowOpensTheImportAndShowsTheNewTaxpayers)
{
    TMainForm main;
    // The exchange commands are added to the main window; all four must be enabled.
    InstallExchangeCommands(main);
    main.show();
    for (const char* c : {"Eksport", "Import", "Wczytaj2007", "WczytajKadmo"})
        EXPECT_TRUE(main.command(QString::fromLatin1(c))->isEnabled()) << c;
    EXPECT_EQ(main.List()->model()->rowCount(), 3);

    const QString file = write(QStringLiteral("Podatnik.txt"),
                               ToWindows1250(U("[ZESTAW]\r\nLICZNIK=1\r\n[ZESTAW1]\r\nPOD_NIP=444-444-44-44\r\n"
                                          "POD_NAZWISKO=Łoś\r\nPOD_IMIE_1=Ewa\r\n")));
    // Each step given to then() runs on the next modal dialog that opens. The script is started
    // before the command is triggered, because triggering blocks in the dialog's loop until the
    // step closes it.
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* f = qobject_cast<TImportFrm*>(w);
        ASSERT_TRUE(f);
        f->EdNazwaPliku->setText(file);
        f->CzytajBtn->click();
        f->CloseBtn->click();
    });
    script.start();
    main.command(QStringLiteral("Import"))->trigger();
    script.stop();
    // No steps left means the step ran; opened lists the class of each dialog seen, here one
    // import dialog.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.opened, QStringList{QStringLiteral("TImportFrm")});
    // The main list shows the new taxpayer after the dialog closes: 3 + 1 rows.
    EXPECT_EQ(main.List()->model()->rowCount(), 4);
    EXPECT_TRUE(messages->texts().value(0).contains(QStringLiteral("Liczba wczytanych pozycji: 1")));
}
