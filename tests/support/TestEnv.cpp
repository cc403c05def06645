/*
 * Builds the per-test environment. A data folder is installed once per process into a template
 * folder, and each test gets its own copy of it. Settings are pointed at a temporary root, and a
 * data module is opened on the copy. SetUp creates settings, data folder, message sink and data
 * module in that order. TearDown releases them in reverse, so the data module goes before the
 * folder and the settings it uses.
 */
#include "TestEnv.h"

#include "core/Config.h"
#include "core/Install.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// The installation is made once per process into a template folder and copied.
QString templateFolder()
{
    // The static folder lives until the process ends, and the made flag keeps the installation to
    // its first call.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        CreateTableFiles(dir.path());
        LoadReferenceData(dir.path());
        made = true;
    }
    return dir.path();
}

}  // namespace

TempSettings::TempSettings()
{
    SetConfigRoot(dir_.path());
}

TempSettings::~TempSettings()
{
    SetConfigRoot(QString());
}

TempDataFolder::TempDataFolder()
{
    const QString src = templateFolder();
    // path() is a "dane" subfolder that QTemporaryDir does not create. Only the template's
    // top-level files are copied into it.
    QDir().mkpath(path());
    QDirIterator it(src, QDir::Files);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile::copy(f, QDir(path()).filePath(QFileInfo(f).fileName()));
    }
}

void DataFolderTest::SetUp()
{
    RunSettings() = TRunSettings();   // each test starts from the program's defaults
    settings = std::make_unique<TempSettings>();
    data = std::make_unique<TempDataFolder>();
    messages = std::make_unique<RecordingSink>();
    dm = std::make_unique<TDM>(false);
    // A failed open stops the test and reports the messages recorded while opening.
    ASSERT_TRUE(dm->OpenTables(data->path())) << messages->texts().join(u'\n').toStdString();
}

void DataFolderTest::TearDown()
{
    dm.reset();
    messages.reset();
    data.reset();
    settings.reset();
}

int DataFolderTest::addTaxpayer(const QString& surname, const QString& firstName, const QVariantMap& more)
{
    TTable* t = dm->Podatnik;
    t->append();
    t->setValue(QStringLiteral("Nazwisko"), surname);
    t->setValue(QStringLiteral("Imie"), firstName);
    // Sposob and Glowny get defaults when more lacks them. The columns in more are set afterwards.
    if (!more.contains(QStringLiteral("Sposob"))) t->setValue(QStringLiteral("Sposob"), 0);
    if (!more.contains(QStringLiteral("Glowny"))) t->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-37"));
    for (auto it = more.begin(); it != more.end(); ++it) t->setValue(it.key(), it.value());
    t->post();
    return t->asInt(QStringLiteral("PodatId"));
}
