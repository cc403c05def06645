// The data folder a user can always reach: the first start, the choice when the folder of
// the settings does not open, "Folder danych…" while the program runs, and the commands
// while no folder is open.

#include "register/ui/About.h"
#include "core/DataFolder.h"
#include "register/ui/DataFolderFrm.h"
#include "register/ui/FMain.h"
#include "core/Install.h"
#include "ModalScript.h"
#include "TestEnv.h"
#include "Typing.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>

namespace {

// Returns the data path stored for this user only: fallbacks are turned off, so a path set
// machine-wide does not show through, and an unset key comes back as an empty string.
QString userDataPath()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marvon"), QStringLiteral("Dekvar"));
    s.setFallbacksEnabled(false);
    return s.value(QStringLiteral("Rok2008/Sciezka")).toString();
}

// Steps of the scripted windows.
ModalScript::Step press(const char* button)
{
    // The button is looked up by object name when the step runs, not when it is built, so a step
    // can be queued before its window exists.
    return [button](QWidget* w) {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
        // On failure ASSERT_NE returns from the lambda without clicking, and the message names the
        // button and the class of the window that came up instead.
        ASSERT_NE(b, nullptr) << button << " in " << w->metaObject()->className();
        b->click();
    };
}

// Answers a QFileDialog the way a user would, by typing the folder into the dialog's name box and
// pressing Return, instead of calling the dialog's own setters.
ModalScript::Step pickFolder(const QString& folder)
{
    return [folder](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Clearing first makes the typed folder replace any name the dialog proposed.
        name->clear();
        TypeText(name, folder);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Runs `action` with the script answering its windows; fails for a window never opened.
template <class F>
auto runScripted(ModalScript& script, F action)
{
    // The script must be answering before the action runs, because the windows are modal and the
    // action returns only after they close.
    script.start();
    auto result = action();
    script.stop();
    // A nonzero pending count means a scripted step was left unused; the class names in opened
    // show which windows did appear.
    EXPECT_EQ(script.pending(), 0) << "windows opened: " << script.opened.join(u' ').toStdString();
    // The action's value is passed through so callers can assert on it; actions with no result of
    // their own return 0.
    return result;
}

// Members are built in declaration order, so the temporary settings and the message sink exist
// before the TDM is constructed.
class Start : public ::testing::Test {
protected:
    TempSettings settings;
    RecordingSink messages;
    TDM dm{false};
};

}  // namespace

TEST_F(Start, FirstStartOfAUserOpensANewEmptyRegister)
{
    ModalScript none;  // no window at all
    // With no step queued, any window that opened would go unanswered; the check after it shows
    // that none opened.
    ASSERT_TRUE(runScripted(none, [&] { return OpenDataFolderAtStart(&dm); }));
    EXPECT_TRUE(none.opened.isEmpty()) << none.opened.join(u' ').toStdString();
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(dm.Podatnik->isOpen());
    EXPECT_EQ(dm.Podatnik->recordCount(), 0);
    // The new register has no taxpayers but its reference table is filled.
    EXPECT_GT(dm.Urzedy->recordCount(), 0);  // with the reference data
    // The open folder is reported with native separators and the same path is now stored at user
    // scope.
    EXPECT_EQ(OpenDataFolder(&dm), QDir::toNativeSeparators(DefaultDataFolder()));
    EXPECT_EQ(userDataPath(), QDir::toNativeSeparators(DefaultDataFolder()));

    // A window built after the opening shows the folder in its status bar and enables Dodaj, since
    // the tables are open.
    TMainForm form;
    EXPECT_EQ(form.statusBar()->findChild<QLabel*>(QStringLiteral("FolderDanych"))->text(),
              QStringLiteral("Folder danych: ") + QDir::toNativeSeparators(DefaultDataFolder()));
    EXPECT_TRUE(form.command(QStringLiteral("Dodaj"))->isEnabled());
}

// Another user's folder named machine-wide: the warning, then the choice; "create" makes
// and opens an empty register and records it for this user only.
TEST_F(Start, MachineWideFolderThatDoesNotOpenLeadsToTheChoice)
{
    // The path is written at system scope only and names a folder under the temporary root that is
    // never created, so opening it fails.
    QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Marvon"), QStringLiteral("Dekvar"));
    const QString foreign = settings.root() + QStringLiteral("/root/.local/share/Zorvik2008");
    machine.setValue(QStringLiteral("Rok2008/Sciezka"), foreign);
    // sync writes the value out before the code under test reads the settings.
    machine.sync();
    const QString place = settings.root() + QStringLiteral("/moje");
    // The folder that will be picked in the dialog is created beforehand.
    QDir().mkpath(place);

    ModalScript script;
    // The first window is the choice: its text names the failed folder, it has no Continue button,
    // and its give-up button reads Zakończ.
    script.then([&](QWidget* w) {
        auto* f = qobject_cast<TDataFolderFrm*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Opis"))->text().contains(foreign));
        EXPECT_EQ(f->button(TDataFolderFrm::Choice::Continue), nullptr);  // nothing opened
        EXPECT_EQ(f->button(TDataFolderFrm::Choice::GiveUp)->text(), QStringLiteral("&Zakończ"));
        f->button(TDataFolderFrm::Choice::CreateNew)->click();
    });
    script.then(pickFolder(place));
    ASSERT_TRUE(runScripted(script, [&] { return OpenDataFolderAtStart(&dm); }));
    // Only one message appears, the warning about the failed folder; creating the new register
    // adds none.
    ASSERT_EQ(messages.count(), 1);
    // The folder appears with a slash appended as given, and after the details label the missing
    // file's path is given with native separators; \r and \n split the text into lines.
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("Nie udało się otworzyć pliku: Podatnik.db\rw folderze: ") + foreign + u'/' +
                  QStringLiteral("\rBrak pliku.\nSzczegóły techniczne: ") + QDir::toNativeSeparators(foreign) +
                  QStringLiteral("/Podatnik.db"));
    EXPECT_TRUE(dm.Podatnik->isOpen());
    EXPECT_EQ(dm.Podatnik->recordCount(), 0);
    EXPECT_EQ(OpenDataFolder(&dm), QDir::toNativeSeparators(place));
    EXPECT_EQ(userDataPath(), QDir::toNativeSeparators(place));
    // The machine-wide value is left untouched; the new folder went to user scope only.
    EXPECT_EQ(machine.value(QStringLiteral("Rok2008/Sciezka")).toString(), foreign);
}

TEST_F(Start, TheChoiceEndsTheProgramOrAsksAgain)
{
    QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Marvon"), QStringLiteral("Dekvar"));
    machine.setValue(QStringLiteral("Rok2008/Sciezka"), settings.root() + QStringLiteral("/brak"));
    machine.sync();
    const QString other = settings.root() + QStringLiteral("/dokumenty");
    QDir().mkpath(other);

    // A folder without data is refused and the choice comes back; then "Zakończ".
    ModalScript script;
    // IstniejacyBtn leads to a folder dialog; other holds no data, so it is refused and the choice
    // opens again.
    script.then(press("IstniejacyBtn"));
    script.then(pickFolder(other));
    // RezygnujBtn on the second choice gives up, so OpenDataFolderAtStart returns false.
    script.then(press("RezygnujBtn"));
    EXPECT_FALSE(runScripted(script, [&] { return OpenDataFolderAtStart(&dm); }));
    // The class names in opening order show the choice was shown twice with the refused dialog
    // between.
    EXPECT_EQ(script.opened, (QStringList{QStringLiteral("TDataFolderFrm"), QStringLiteral("QFileDialog"),
                                          QStringLiteral("TDataFolderFrm")}));
    // Two messages: the warning about the machine-wide folder and the refusal of other, whose text
    // is checked.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.texts()[1].contains(QStringLiteral("nie ma danych programu"))) << messages.texts()[1].toStdString();
    EXPECT_FALSE(dm.Podatnik->isOpen());
    // Giving up stores nothing for this user.
    EXPECT_TRUE(userDataPath().isEmpty());
}

// One table file missing: the tables before it opened, so the user may also go on with them
// (and, say, restore a backup) instead of leaving the register.
TEST_F(Start, APartlyOpenedFolderMayBeKept)
{
    TempDataFolder data;
    // Removing one table file makes the opening stop partway through the folder.
    ASSERT_TRUE(QFile::remove(data.path() + QStringLiteral("/Pit38.db")));
    // Written at user scope so the start reads this folder.
    ASSERT_TRUE(WriteDataPath(data.path(), SettingsScope::User));
    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = qobject_cast<TDataFolderFrm*>(w);
        ASSERT_NE(f, nullptr);
        // Continue is offered here because some tables did open.
        ASSERT_NE(f->button(TDataFolderFrm::Choice::Continue), nullptr);
        f->button(TDataFolderFrm::Choice::Continue)->click();
    });
    ASSERT_TRUE(runScripted(script, [&] { return OpenDataFolderAtStart(&dm); }));
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(dm.Podatnik->isOpen());
    // Keeping the folder leaves Podatnik open while Pit38 stays closed.
    EXPECT_FALSE(dm.Pit38->isOpen());
}

namespace {

class DataFolderWindow : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        // The window is built after the taxpayer is added.
        form = std::make_unique<TMainForm>();
        // Every command gets a handler, as when every module of the program is there.
        for (QAction* a : form->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !form->hasCommand(a->objectName()))
                form->setCommand(a->objectName(), [] {});
    }
    void TearDown() override
    {
        // The window is destroyed before the base tear-down runs.
        form.reset();
        DataFolderTest::TearDown();
    }
    // The surname is read from column 1 of the model's first row.
    QString listedSurname() const { return form->List()->model()->index(0, 1).data().toString(); }
    QString statusText() const
    {
        return form->statusBar()->findChild<QLabel*>(QStringLiteral("FolderDanych"))->text();
    }
    // Runs FolderDanych and answers its two windows: the existing-folder button on the choice,
    // then the folder in the dialog; the lambda returns 0 only because runScripted returns the
    // action's value.
    void switchTo(const QString& folder)
    {
        ModalScript script;
        script.then(press("IstniejacyBtn"));
        script.then(pickFolder(folder));
        runScripted(script, [&] {
            form->command(QStringLiteral("FolderDanych"))->trigger();
            return 0;
        });
    }

    std::unique_ptr<TMainForm> form;
};

}  // namespace

TEST_F(DataFolderWindow, FolderDanychSwitchesAndTheListFollows)
{
    TempDataFolder second;
    // SwitchDataFolder is called directly, without the window's dialogs, to put Nowak into the
    // second folder and then return to the first.
    ASSERT_TRUE(SwitchDataFolder(dm.get(), second.path()));
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    ASSERT_TRUE(SwitchDataFolder(dm.get(), data->path()));
    // Before the command is used, the window still lists the first folder's taxpayer.
    ASSERT_EQ(listedSurname(), QStringLiteral("Kowalski"));

    switchTo(second.path());
    EXPECT_EQ(listedSurname(), QStringLiteral("Nowak"));
    // A single row shows the list holds only the second folder's taxpayers, not both folders'.
    EXPECT_EQ(form->List()->model()->rowCount(), 1);
    EXPECT_EQ(statusText(), QStringLiteral("Folder danych: ") + QDir::toNativeSeparators(second.path()));
    // An about box built after the switch shows the new folder too.
    TAboutBox about(form.get());
    EXPECT_TRUE(about.DataFolder->text().contains(QDir::toNativeSeparators(second.path())));

    switchTo(data->path());
    EXPECT_EQ(listedSurname(), QStringLiteral("Kowalski"));
    EXPECT_EQ(statusText(), QStringLiteral("Folder danych: ") + QDir::toNativeSeparators(data->path()));
    // Neither switch raised a message, both folders being complete.
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'\n').toStdString();
}

TEST_F(DataFolderWindow, CancelledChoiceKeepsTheOpenFolder)
{
    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = qobject_cast<TDataFolderFrm*>(w);
        ASSERT_NE(f, nullptr);
        // With a folder already open the give-up button reads Anuluj, where the start showed
        // Zakończ.
        EXPECT_EQ(f->button(TDataFolderFrm::Choice::GiveUp)->text(), QStringLiteral("&Anuluj"));
        f->reject();  // Esc
    });
    runScripted(script, [&] {
        form->command(QStringLiteral("FolderDanych"))->trigger();
        return 0;
    });
    // The list and the Dodaj command are unchanged after the cancel.
    EXPECT_EQ(listedSurname(), QStringLiteral("Kowalski"));
    EXPECT_TRUE(form->command(QStringLiteral("Dodaj"))->isEnabled());
}

TEST_F(DataFolderWindow, WithNoFolderOpenOnlyTheCommandsWithoutTablesWork)
{
    const QStringList withoutTables{QStringLiteral("Zamknij"), QStringLiteral("Zakoncz"), QStringLiteral("FolderDanych"),
                                    QStringLiteral("OpcjeNadruku"), QStringLiteral("OProgramie")};
    // The tables are closed directly, not through the window, and the actions must still follow.
    dm->CloseDatabase();
    for (QAction* a : form->findChildren<QAction*>()) {
        if (a->objectName().isEmpty()) continue;
        // Each named action is enabled exactly when its name is in withoutTables.
        EXPECT_EQ(a->isEnabled(), withoutTables.contains(a->objectName())) << a->objectName().toStdString();
    }
    for (int slot = 0; slot < TaxpayerFormCount; ++slot)
        for (int col = 0; col < 3; ++col)
            EXPECT_FALSE(form->FormButton(TaxpayerForm(slot), col)->isEnabled()) << slot << " " << col;
    EXPECT_TRUE(statusText().startsWith(QStringLiteral("Nie otwarto folderu danych")));

    // Opened again, the register's rules apply again.
    ASSERT_TRUE(dm->OpenTables(data->path()));
    for (const char* c : {"Dodaj", "Popraw", "Kopiuj", "Urzedy", "KopiaBezp"})
        EXPECT_TRUE(form->command(QString::fromLatin1(c))->isEnabled()) << c;
    EXPECT_EQ(listedSurname(), QStringLiteral("Kowalski"));
}
