// Settings: the data folder's key in both scopes, window placements and the ini file; the
// installation step and the choice of the data folder the program works on.

#include "core/Config.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/FWindow.h"
#include "core/Install.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <unistd.h>

namespace {

// The raw value of the data folder's key in one scope, as another program would read it.
QString rawValue(QSettings::Scope scope, const QString& key)
{
    QSettings s(QSettings::NativeFormat, scope, QStringLiteral("Marvon"), QStringLiteral("Dekvar"));
    s.setFallbacksEnabled(false);
    return s.value(key).toString();
}

void setRaw(QSettings::Scope scope, const QString& key, const QString& value)
{
    QSettings s(QSettings::NativeFormat, scope, QStringLiteral("Marvon"), QStringLiteral("Dekvar"));
    s.setValue(key, value);
}

const QString kPath = QStringLiteral("Rok2008/Sciezka");
const QString kBackup = QStringLiteral("Rok2008/Backup");

}  // namespace

TEST(Config, MissingMachineKeyReadsEmptyAndSwallowsWrites)
{
    TempSettings s;
    EXPECT_TRUE(ReadDataPath().isEmpty());
    WriteBackupFolder(QStringLiteral("/tmp/kopie"));
    WriteExchangeFile(QStringLiteral("/tmp/Podatnik.txt"));
    EXPECT_TRUE(ReadBackupFolder().isEmpty());
    EXPECT_TRUE(ReadExchangeFile().isEmpty());
    QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Marvon"), QStringLiteral("Dekvar"));
    EXPECT_FALSE(machine.childGroups().contains(QStringLiteral("Rok2008")));
}

TEST(Config, InstalledKeyRemembersBackupAndExchangeFile)
{
    TempSettings s;
    ASSERT_TRUE(WriteDataPath(s.root() + QStringLiteral("/dane"), SettingsScope::Machine));
    EXPECT_EQ(ReadDataPath(), WithTrailingSeparator(s.root() + QStringLiteral("/dane")));
    WriteBackupFolder(QStringLiteral("/tmp/kopie"));
    EXPECT_EQ(ReadBackupFolder(), QStringLiteral("/tmp/kopie"));
    EXPECT_TRUE(ReadPreviousYearPath().isEmpty());
}

TEST(Config, IniDefaultsOnFirstStartAndAllNineValuesWritten)
{
    TempSettings s;
    ASSERT_FALSE(QFile::exists(IniFilePath()));
    RunSettings() = TRunSettings{true, 3, 7, QStringLiteral("X"), true};  // stale values of an earlier run
    const QRect g = ReadIniFile();
    EXPECT_EQ(g, QRect(14, 5, 754, 570));
    EXPECT_FALSE(IniHasPlacement());   // the main window then takes its first-start placement
    EXPECT_FALSE(RunSettings().shading);
    EXPECT_EQ(RunSettings().duplex, 0);
    EXPECT_EQ(RunSettings().fontSize, 10);
    EXPECT_EQ(RunSettings().fontName, QStringLiteral("Arial"));
    EXPECT_FALSE(RunSettings().simplified);
    WriteIniFile(QRect(20, 30, 800, 600));
    QSettings ini(IniFilePath(), QSettings::IniFormat);
    for (const char* k : {"Form/Top", "Form/Left", "Form/Width", "Form/Height", "Config/Cien", "Config/Duplex",
                          "Config/Uproszczone", "Font/Size", "Font/Name"})
        EXPECT_TRUE(ini.contains(QString::fromLatin1(k))) << k;
    EXPECT_EQ(ini.value(QStringLiteral("Form/Top")).toInt(), 30);
    EXPECT_TRUE(IniHasPlacement());
    EXPECT_EQ(ReadIniFile(), QRect(20, 30, 800, 600));
}

TEST(Config, WindowPlacement)
{
    TempSettings s;
    TWindow w;
    w.setWindowName(QStringLiteral("Pit37Frm"));
    EXPECT_FALSE(w.LoadPlacement());
    {
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marvon"), QStringLiteral("Zorvik 2008"));
        EXPECT_FALSE(user.childGroups().contains(QStringLiteral("Pit37Frm")));  // not created by a read
    }
    w.setLeft(-40);
    w.setTop(12);
    w.setWidth(640);
    w.setHeight(480);
    EXPECT_EQ(w.Left(), 0);
    w.SavePlacement();
    {
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marvon"), QStringLiteral("Zorvik 2008"));
        user.setValue(QStringLiteral("Pit37Frm/Left"), -25);  // edited outside the program
    }
    TWindow again;
    again.setWindowName(QStringLiteral("Pit37Frm"));
    ASSERT_TRUE(again.LoadPlacement());
    EXPECT_EQ(again.Left(), 0);
    EXPECT_EQ(again.Top(), 12);
    EXPECT_EQ(again.Width(), 640);
    EXPECT_EQ(again.Height(), 480);
}

TEST(Install, CreatesADataFolderOnceAndNeverOverwritesIt)
{
    TempSettings s;
    const QString folder = s.root() + QStringLiteral("/nowe dane");
    TInstallResult r = InstallDataFolder(folder, SettingsScope::Machine);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(r.created);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.db"), QStringLiteral("*.DB")}, QDir::Files).size(), 24);
    EXPECT_FALSE(ReadDataPath().isEmpty());
    {
        RecordingSink sink;
        TDM dm;  // opens the folder named in the settings, as at start-up
        EXPECT_TRUE(dm.Podatnik->isOpen());
        EXPECT_EQ(sink.count(), 0);
        dm.Podatnik->append();
        dm.Podatnik->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Nowak"));
        dm.Podatnik->post();
    }
    r = InstallDataFolder(folder, SettingsScope::Machine);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.created);
    RecordingSink sink;
    TDM dm;
    EXPECT_EQ(dm.Podatnik->recordCount(), 1);
}

// The user's own value comes first; the machine-wide one serves every user who has none.
TEST(Config, UserValueComesBeforeTheMachineWideOne)
{
    struct Case {
        const char* machine;
        const char* user;
        const char* read;
    };
    const Case cases[] = {
        {nullptr, nullptr, ""},
        {"/srv/biuro", nullptr, "/srv/biuro/"},
        {nullptr, "/home/anna/dane", "/home/anna/dane/"},
        {"/srv/biuro", "/home/anna/dane", "/home/anna/dane/"},
        {"/srv/biuro", "", "/srv/biuro/"},  // an emptied value of the user's is no value
    };
    for (const Case& c : cases) {
        TempSettings s;
        if (c.machine) setRaw(QSettings::SystemScope, kPath, QString::fromUtf8(c.machine));
        if (c.user) setRaw(QSettings::UserScope, kPath, QString::fromUtf8(c.user));
        EXPECT_EQ(ReadDataPath(), QDir::toNativeSeparators(QString::fromUtf8(c.read)))
            << (c.machine ? c.machine : "-") << " " << (c.user ? c.user : "-");
    }
}

// "Backup" goes where the user's installation is, and is read back from there.
TEST(Config, BackupFolderIsRememberedWhereTheInstallationIs)
{
    {
        TempSettings s;  // the user's own installation beside a machine-wide one
        ASSERT_TRUE(WriteDataPath(QStringLiteral("/srv/biuro"), SettingsScope::Machine));
        ASSERT_TRUE(WriteDataPath(QStringLiteral("/home/anna/dane"), SettingsScope::User));
        WriteBackupFolder(QStringLiteral("/media/kopie"));
        EXPECT_EQ(rawValue(QSettings::UserScope, kBackup), QStringLiteral("/media/kopie"));
        EXPECT_TRUE(rawValue(QSettings::SystemScope, kBackup).isEmpty());
        EXPECT_EQ(ReadBackupFolder(), QStringLiteral("/media/kopie"));
    }
    {
        TempSettings s;  // the machine-wide installation only
        ASSERT_TRUE(WriteDataPath(QStringLiteral("/srv/biuro"), SettingsScope::Machine));
        WriteExchangeFile(QStringLiteral("/tmp/Podatnik.txt"));
        EXPECT_EQ(rawValue(QSettings::SystemScope, QStringLiteral("Rok2008/Import")), QStringLiteral("/tmp/Podatnik.txt"));
        EXPECT_EQ(ReadExchangeFile(), QStringLiteral("/tmp/Podatnik.txt"));
    }
}

// An ordinary user cannot write the machine-wide settings; the backup folder is then
// remembered for the user instead of being lost. (Root writes anywhere: checked only when
// the tests run as an ordinary user.)
TEST(Config, MachineWideSettingsNotWritableRememberForTheUser)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
    TempSettings s;
    ASSERT_TRUE(WriteDataPath(QStringLiteral("/srv/biuro"), SettingsScope::Machine));
    const QString systemFolder = s.root() + QStringLiteral("/system/Marvon");
    ASSERT_TRUE(QFile::setPermissions(systemFolder, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(systemFolder + QStringLiteral("/Dekvar.conf"), QFile::ReadOwner));
    WriteBackupFolder(QStringLiteral("/media/kopie"));
    EXPECT_EQ(ReadBackupFolder(), QStringLiteral("/media/kopie"));
    EXPECT_EQ(rawValue(QSettings::UserScope, kBackup), QStringLiteral("/media/kopie"));
    EXPECT_EQ(ReadDataPath(), QStringLiteral("/srv/biuro/"));  // the shared folder stays the one in use
    QFile::setPermissions(systemFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The installation step records the folder in the scope it is given and in no other.
TEST(Install, RecordsTheFolderInTheScopeOfWhoeverRunsIt)
{
    for (const SettingsScope scope : {SettingsScope::User, SettingsScope::Machine}) {
        TempSettings s;
        const QString folder = s.root() + QStringLiteral("/dane");
        const TInstallResult r = InstallDataFolder(folder, scope);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        const bool user = scope == SettingsScope::User;
        EXPECT_EQ(rawValue(QSettings::UserScope, kPath).isEmpty(), !user);
        EXPECT_EQ(rawValue(QSettings::SystemScope, kPath).isEmpty(), user);
        EXPECT_EQ(ReadDataPath(), WithTrailingSeparator(QDir::toNativeSeparators(folder)));
    }
    EXPECT_EQ(InstallScope(), ::geteuid() == 0 ? SettingsScope::Machine : SettingsScope::User);
}

TEST(Install, ReferenceDataComesFromTheInstalledFolderWhenGiven)
{
    TempSettings s;
    const QString source = s.root() + QStringLiteral("/refdata");
    QDir().mkpath(source);
    QFile f(source + QStringLiteral("/urzedy.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kod;nazwa\n0271;URZĄD SKARBOWY WROCŁAW-FABRYCZNA\n");
    f.close();
    const QString folder = s.root() + QStringLiteral("/dane");
    CreateTableFiles(folder);
    EXPECT_EQ(LoadReferenceData(folder, source), QStringLiteral("urzedy.csv: 1"));
    // Without an installed folder the copy built into the program is used.
    EXPECT_EQ(ReferenceDataSource(), QStringLiteral(":/refdata"));
}

// A user's first start: nothing in any settings makes the user's own data folder.
TEST(DataFolder, FirstStartMakesTheUsersOwnDataFolder)
{
    TempSettings s;
    const auto made = CreateFirstDataFolder();
    ASSERT_TRUE(made.has_value());
    ASSERT_TRUE(made->ok) << made->message.toStdString();
    EXPECT_TRUE(IsDataFolder(DefaultDataFolder()));
    EXPECT_TRUE(DefaultDataFolder().startsWith(s.root()));  // never the real user's data
    EXPECT_EQ(rawValue(QSettings::UserScope, kPath), QDir::toNativeSeparators(DefaultDataFolder()));
    EXPECT_TRUE(rawValue(QSettings::SystemScope, kPath).isEmpty());
    // Once a folder is named (here machine-wide), a start makes nothing.
    TempSettings office;
    setRaw(QSettings::SystemScope, kPath, QStringLiteral("/srv/biuro"));
    EXPECT_FALSE(CreateFirstDataFolder().has_value());
    EXPECT_FALSE(QDir(DefaultDataFolder()).exists());
}

TEST(DataFolder, NewDataFolderNeverMixesWithOtherFiles)
{
    TempSettings s;
    const QString root = s.root();
    QDir().mkpath(root + QStringLiteral("/pusty"));
    QDir().mkpath(root + QStringLiteral("/dokumenty"));
    QFile(root + QStringLiteral("/dokumenty/list.txt")).open(QIODevice::WriteOnly);
    QDir().mkpath(root + QStringLiteral("/dom"));
    QFile(root + QStringLiteral("/dom/.bashrc")).open(QIODevice::WriteOnly);  // a home folder looks empty
    CreateTableFiles(root + QStringLiteral("/dane"));
    const struct {
        const char* chosen;
        const char* made;
    } cases[] = {
        {"/brak", "/brak"},
        {"/pusty", "/pusty"},
        {"/dane", "/dane"},
        {"/dokumenty", "/dokumenty/Zorvik2008"},
        {"/dom", "/dom/Zorvik2008"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewDataFolderIn(root + QString::fromUtf8(c.chosen)), root + QString::fromUtf8(c.made)) << c.chosen;
    // Nor does the installation step put its files among hidden ones.
    EXPECT_FALSE(InstallDataFolder(root + QStringLiteral("/dom"), std::nullopt).ok);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/dom/Podatnik.db")));
}

TEST_F(DataFolderTest, SwitchOpensAnotherFolderOrKeepsTheOneOpen)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TempDataFolder other;
    ASSERT_TRUE(SwitchDataFolder(dm.get(), other.path()));
    EXPECT_TRUE(dm->Podatnik->isOpen());
    EXPECT_EQ(dm->Podatnik->recordCount(), 0);
    EXPECT_EQ(OpenDataFolder(dm.get()), QDir::toNativeSeparators(other.path()));
    EXPECT_EQ(ReadDataPath(), WithTrailingSeparator(QDir::toNativeSeparators(other.path())));
    EXPECT_EQ(messages->count(), 0);

    // A folder without the tables: its first table is reported, the folder open before
    // opens again and stays the one in the settings.
    const QString none = settings->root() + QStringLiteral("/puste");
    QDir().mkpath(none);
    ASSERT_TRUE(SwitchDataFolder(dm.get(), data->path()));
    EXPECT_FALSE(SwitchDataFolder(dm.get(), none));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Nie udało się otworzyć pliku: Podatnik.db")));
    EXPECT_EQ(OpenDataFolder(dm.get()), QDir::toNativeSeparators(data->path()));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Nazwisko")), QStringLiteral("Kowalski"));
    EXPECT_EQ(ReadDataPath(), WithTrailingSeparator(QDir::toNativeSeparators(data->path())));
}
