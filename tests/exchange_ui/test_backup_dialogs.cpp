// The backup and restore dialogs driven offscreen, and the restore from the main window's
// "System" menu, which opens the tables again on the taxpayer that was current.

#include "ModalScript.h"
#include "TestEnv.h"

#include "core/Config.h"
#include "exchange/ui/BackupCommands.h"
#include "exchange/ui/FWczytajKopieFrm.h"
#include "exchange/ui/FZrobKopieFrm.h"
#include "register/ui/FMain.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Notes, with each message, whether the dialog's buttons were on and its bar shown.
class TDialogWatch : public RecordingSink {
public:
    // Records the dialog's state at the moment each message is shown; `buttonsOn` is true when
    // either Start or Close was enabled.
    explicit TDialogWatch(TBackupDialog* d) : RecordingSink(true), d_(d) {}
    bool show(MessageKind kind, const QString& caption, const QString& text) override
    {
        // Taken before the message is passed on, so the recorded state is that of the running
        // copy.
        buttonsOn << (d_->Start->isEnabled() || d_->Close->isEnabled());
        barShown << d_->Progress->isVisible();
        return RecordingSink::show(kind, caption, text);
    }
    QList<bool> buttonsOn, barShown;

private:
    TBackupDialog* d_;
};

class BackupDialogs : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The data path is stored at machine scope; the dialogs' status lines then show this
        // test's data folder.
        WriteDataPath(data->path(), SettingsScope::Machine);
        dest = out.path() + QStringLiteral("/kopia");
        QDir().mkpath(dest);
    }
    // The dialogs show the data folder with native separators and a trailing separator.
    QString dataFolder() const { return QDir::toNativeSeparators(data->path()) + QDir::separator(); }

    // "Odtwarzanie danych" from the menu: the dialog gets the set's folder and "&Start", the
    // warning the answer, then the dialog is closed. Gives the windows that opened.
    QStringList restoreFromMenu(TMainForm& form, bool answer)
    {
        messages->clear();
        // The answer given to the restore warning that follows Start.
        messages->answerNext(answer);
        // Triggering the command blocks while the dialog is modal, so the script acts on the
        // dialog once it opens. `opened` lists the class names of the windows that appeared.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = qobject_cast<TWczytajKopieFrm*>(w);
            ASSERT_NE(f, nullptr);
            f->Folder->setText(dest);
            QTest::mouseClick(f->Start, Qt::LeftButton);
            QTest::mouseClick(f->Close, Qt::LeftButton);
        });
        script.start();
        form.command(QStringLiteral("Odtwarzanie"))->trigger();
        script.stop();
        return script.opened;
    }

    QTemporaryDir out;
    QString dest;
};

}  // namespace

TEST_F(BackupDialogs, BackupDialogOpensOnTheLastFolderAndRunsFromStart)
{
    // The stored folder keeps its trailing separator and the dialog shows it unchanged.
    WriteBackupFolder(dest + QDir::separator());
    TZrobKopieFrm f(BackupDataFolder());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kopia bezpieczeństwa"));
    EXPECT_EQ(f.Folder->text(), dest + QDir::separator());
    EXPECT_EQ(f.Status->text(), QStringLiteral(" Folder źródłowy: ") + dataFolder());
    EXPECT_EQ(f.Close->text(), QStringLiteral("Zamknij"));
    auto* label = f.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("&Folder docelowy lub symbol stacji dysków"));
    EXPECT_EQ(label->buddy(), f.Folder);
    f.show();
    EXPECT_FALSE(f.Progress->isVisible());

    TDialogWatch watch(&f);
    QTest::mouseClick(f.Start, Qt::LeftButton);
    EXPECT_EQ(watch.texts(), QStringList{QStringLiteral("Archiwizacja danych zakończyła się pomyślnie.")});
    // Off while the copy ran, with the bar shown; on again and hidden afterwards.
    EXPECT_EQ(watch.buttonsOn, QList<bool>{false});
    EXPECT_EQ(watch.barShown, QList<bool>{true});
    EXPECT_TRUE(f.Start->isEnabled());
    EXPECT_TRUE(f.Close->isEnabled());
    EXPECT_FALSE(f.Progress->isVisible());
    // The copy is written into `dest` under this file name.
    EXPECT_TRUE(QFile::exists(dest + QStringLiteral("/ZV_2008.001")));
}

TEST_F(BackupDialogs, EmptyFolderIsRefusedWithTheButtonsLeftOn)
{
    TZrobKopieFrm f(BackupDataFolder());
    f.show();
    TDialogWatch watch(&f);
    // With the folder box cleared, Start gives a warning and leaves the buttons on without
    // copying.
    f.Folder->clear();
    QTest::mouseClick(f.Start, Qt::LeftButton);
    EXPECT_EQ(watch.texts(), QStringList{QStringLiteral("Folder docelowy musi być podany.")});
    EXPECT_EQ(watch.records()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(f.Start->isEnabled());
}

TEST_F(BackupDialogs, RestoreDialogTexts)
{
    WriteBackupFolder(dest + QDir::separator());
    TWczytajKopieFrm f(BackupDataFolder());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Odtwarzanie z kopii bezpieczeństwa"));
    EXPECT_EQ(f.Folder->text(), dest + QDir::separator());
    EXPECT_EQ(f.Status->text(), QStringLiteral(" Folder docelowy: ") + dataFolder());
    // Unlike the backup dialog's "Zamknij", the restore dialog's button carries a keyboard
    // accelerator.
    EXPECT_EQ(f.Close->text(), QStringLiteral("&Zamknij"));
    auto* label = f.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("&Folder źródłowy lub symbol stacji dysków"));
}

TEST_F(BackupDialogs, RestoreFromTheMainWindowComesBackToTheSameTaxpayer)
{
    addTaxpayer(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // Bąk is the middle of three taxpayers. The backup is taken with three, and a fourth is added
    // afterwards, so the restore brings the register back to three.
    const int b = addTaxpayer(QStringLiteral("Bąk"), QStringLiteral("Ewa"));
    addTaxpayer(QStringLiteral("Cebula"), QStringLiteral("Piotr"));
    ASSERT_TRUE(RunBackup(dest, data->path()));
    addTaxpayer(QStringLiteral("Dodany"), QStringLiteral("Później"));

    TMainForm form;
    InstallBackupCommands(form);
    // Makes Bąk current, so the restore can be shown to come back to it.
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), b));
    ASSERT_TRUE(form.command(QStringLiteral("Odtwarzanie"))->isEnabled());
    ASSERT_TRUE(form.command(QStringLiteral("KopiaBezp"))->isEnabled());

    EXPECT_EQ(restoreFromMenu(form, true), QStringList{QStringLiteral("TWczytajKopieFrm")});
    const QStringList texts = messages->texts();
    ASSERT_GE(texts.size(), 2);
    // The success message is second to last, and the last one is the check of the restored files.
    EXPECT_EQ(texts[texts.size() - 2], QStringLiteral("Odtworzenie danych zakończyło się pomyślnie."));
    // The files put in place are checked through at once.
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("Wszystkie pliki danych są w porządku.\r"))) << texts.last().toStdString();

    ASSERT_TRUE(dm->Podatnik->isOpen());
    EXPECT_EQ(dm->Podatnik->recordCount(), 3);
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("PodatId")), b);
    // Row 1 is Bąk, between Adamski and Cebula.
    EXPECT_EQ(form.List()->currentIndex().row(), 1);
    // Tables other than Podatnik are opened again too.
    EXPECT_TRUE(dm->Pit37->isOpen());
}

TEST_F(BackupDialogs, RestoreAnsweredNoKeepsTheTablesOpen)
{
    addTaxpayer(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    ASSERT_TRUE(RunBackup(dest, data->path()));
    addTaxpayer(QStringLiteral("Dodany"), QStringLiteral("Później"));

    TMainForm form;
    InstallBackupCommands(form);
    // A reopen would emit dataChanged; answering no must give none.
    QSignalSpy reopened(dm->Podatnik, &TTable::dataChanged);
    EXPECT_EQ(restoreFromMenu(form, false), QStringList{QStringLiteral("TWczytajKopieFrm")});
    // The only message is the warning that was answered no.
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(reopened.count(), 0);
    EXPECT_TRUE(dm->Podatnik->isOpen());
    // Both taxpayers remain, the one added after the backup included, so nothing was restored.
    EXPECT_EQ(dm->Podatnik->recordCount(), 2);
}

TEST_F(BackupDialogs, Screenshots)
{
    // Screenshots are taken only when the folder is set in the environment; otherwise the test is
    // skipped.
    const QString folder = qEnvironmentVariable("ZORVIK_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORVIK_SHOTS not set";
    QDir().mkpath(folder);
    WriteBackupFolder(dest + QDir::separator());
    TZrobKopieFrm backup(BackupDataFolder());
    backup.show();
    QTest::qWait(50);
    backup.grab().save(folder + QStringLiteral("/kopia_bezpieczenstwa.png"));
    TWczytajKopieFrm restore(BackupDataFolder());
    restore.show();
    restore.busy(true);   // as while it runs: the buttons and the folder box are off
    restore.showBar(true);
    // The bar is shown at 40 of 100.
    restore.progress(40, 100);
    restore.status(QStringLiteral("Kopiowanie pliku: ") + QDir::toNativeSeparators(dest + QStringLiteral("/ZV_2008.001")));
    QTest::qWait(50);
    restore.grab().save(folder + QStringLiteral("/odtwarzanie_w_toku.png"));
}
