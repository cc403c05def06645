// Other programs on a data folder: a second program is refused and writes nothing; the lock
// of a program that died is taken over; a program killed in the middle of its saves leaves
// whole saves. The other program is this test program run again.

#include "core/FolderLock.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <csignal>
#include <iostream>

namespace {

const char kChildFolder[] = "ZORVIK_LOCK_CHILD_FOLDER";
const char kChildMode[] = "ZORVIK_LOCK_CHILD_MODE";

// Runs this test program as another program on `folder`: "hold" keeps the folder open until
// its input closes, "try" tries to open it and to add a taxpayer, then ends; "saves" saves
// the first taxpayer's surname and PIT-37 row, numbered, until it is killed.
std::unique_ptr<QProcess> startChild(const QString& folder, const char* mode)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder);
    env.insert(QString::fromLatin1(kChildMode), QString::fromLatin1(mode));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FolderLockChild.Run")});
    return p;
}

// The child's own lines are marked, apart from the test framework's.
const char kMark[] = "@@ ";

void say(const QString& line) { std::cout << kMark << line.toStdString() << std::endl; }

QString readLineFrom(QProcess& p)
{
    for (;;) {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(20000)) return QString();
        const QString line = QString::fromUtf8(p.readLine()).trimmed();
        if (line.startsWith(QLatin1String(kMark))) return line.mid(3);
    }
}

QStringList childLines(QProcess& p)
{
    QStringList out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String(kMark))) out << line.mid(3).trimmed();
    return out;
}

}  // namespace

void EditRow(TTable* t, int id, int nrZal = 0)
{
    const QStringList keys = nrZal ? QStringList{QStringLiteral("PodatId"), QStringLiteral("NrZal")} : QStringList{QStringLiteral("PodatId")};
    const QVariantList values = nrZal ? QVariantList{id, nrZal} : QVariantList{id};
    if (t->locate(keys, values)) {
        t->edit();
        return;
    }
    t->append();
    for (int i = 0; i < keys.size(); ++i) t->setValue(keys[i], values[i]);
}

// The other program (skipped when this test program is not run as one).
TEST(FolderLockChild, Run)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty()) GTEST_SKIP() << "run only as the second program of FolderLock tests";
    TempSettings settings;
    RecordingSink sink;
    TDM dm(false);
    const bool opened = dm.OpenTables(folder);
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode == QLatin1String("saves")) {
        ASSERT_TRUE(opened);
        dm.Podatnik->first();
        const int id = dm.Podatnik->asInt(QStringLiteral("PodatId"));
        say(QStringLiteral("READY"));
        for (int i = dm.Podatnik->asString(QStringLiteral("Nazwisko")).mid(5).toInt() + 1;; ++i) {
            const QString n = QString::number(i);
            ASSERT_TRUE(WrittenOrReported(QString(), [&] {
                ASSERT_TRUE(dm.Podatnik->locate(QStringLiteral("PodatId"), id));
                dm.Podatnik->edit();
                dm.Podatnik->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Nowak") + n);
                dm.Podatnik->post();
                EditRow(dm.Pit37, id);
                dm.Pit37->setValue(QStringLiteral("NazwaOPP"), QStringLiteral("Nowak") + n);
                dm.Pit37->post();
                // An attachment's rows: several in one file.
                for (int z = 1; z <= 3; ++z) {
                    EditRow(dm.PitO, id, z);
                    dm.PitO->setValue(QStringLiteral("P44"), QStringLiteral("Nowak") + n);
                    dm.PitO->post();
                }
            }));
            say(QStringLiteral("SAVED"));
        }
    }
    if (mode == QLatin1String("hold")) {
        say(opened ? QStringLiteral("HELD") : QStringLiteral("REFUSED"));
        std::string line;
        std::getline(std::cin, line);
        return;
    }
    say(opened ? QStringLiteral("OPENED") : QStringLiteral("REFUSED"));
    for (const QString& t : sink.texts()) say(t);
    try {
        dm.Podatnik->append();
        dm.Podatnik->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Intruz"));
        dm.Podatnik->post();
        say(QStringLiteral("WROTE"));
    } catch (const DbError&) {
        say(QStringLiteral("NOT WRITTEN"));
    }
}

class OtherPrograms : public DataFolderTest {};

TEST_F(OtherPrograms, ASecondProgramIsRefusedAndWritesNothing)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    auto child = startChild(data->path(), "try");
    ASSERT_TRUE(child->waitForFinished(60000));
    const QStringList out = childLines(*child);
    ASSERT_EQ(out.size(), 3) << out.join(u'|').toStdString();
    EXPECT_EQ(out[0], QStringLiteral("REFUSED"));
    // It names this program's user and computer.
    const QList<QByteArray> own = TFolderLock::OwnText().split('\n');
    EXPECT_EQ(out[1], FolderInUseMessage(data->path(), {QString::fromUtf8(own[1]), QSysInfo::machineHostName(), 0}));
    EXPECT_TRUE(out[1].startsWith(QStringLiteral("Folder danych ") + QDir::toNativeSeparators(data->path()) +
                                  QStringLiteral(" jest używany przez inny program (użytkownik ")));
    EXPECT_EQ(out.last(), QStringLiteral("NOT WRITTEN"));
    // The folder is as this program left it, and this program goes on writing.
    EXPECT_EQ(dm->Podatnik->recordCount(), 1);
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Ewa"));
    EXPECT_EQ(dm->Podatnik->recordCount(), 2);
}

TEST_F(OtherPrograms, TheLockOfAProgramThatDiedIsTakenOver)
{
    dm.reset();   // this program lets the folder go
    messages->clear();
    auto holder = startChild(data->path(), "hold");
    ASSERT_EQ(readLineFrom(*holder), QStringLiteral("HELD"));
    {
        TDM refused(false);
        EXPECT_FALSE(refused.OpenTables(data->path()));
        EXPECT_FALSE(refused.Podatnik->isOpen());
        ASSERT_EQ(messages->count(), 1);
        EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Folder danych ")));
    }
    // Killed: its lock file stays behind, and is taken over.
    ::kill(pid_t(holder->processId()), SIGKILL);
    ASSERT_TRUE(holder->waitForFinished(20000));
    ASSERT_TRUE(QFileInfo::exists(data->path() + u'/' + TFolderLock::FileName()));
    dm = std::make_unique<TDM>(false);
    EXPECT_TRUE(dm->OpenTables(data->path()));
    QFile lock(data->path() + u'/' + TFolderLock::FileName());
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), TFolderLock::OwnText());
    // Closing the program takes its lock file away.
    lock.close();
    dm.reset();
    EXPECT_FALSE(QFileInfo::exists(data->path() + u'/' + TFolderLock::FileName()));
}

TEST_F(OtherPrograms, TwoDataModulesOfOneProgramShareTheLock)
{
    {
        TDM second(false);
        EXPECT_TRUE(second.OpenTables(data->path()));
    }
    // The first one still holds the folder against other programs.
    auto child = startChild(data->path(), "try");
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(childLines(*child).value(0), QStringLiteral("REFUSED"));
}

TEST_F(OtherPrograms, KilledInTheMiddleOfSavesTheRegisterAndTheFormsAreFromOneSave)
{
    const int id = addTaxpayer(QStringLiteral("Nowak0"), QStringLiteral("Jan"));
    dm.reset();
    int lastSeen = 0;
    for (int kill = 0; kill < 20; ++kill) {
        auto child = startChild(data->path(), "saves");
        ASSERT_EQ(readLineFrom(*child), QStringLiteral("READY"));
        // Killed at some moment after its first save: the saves go on from kill to kill
        // however slow the machine.
        ASSERT_EQ(readLineFrom(*child), QStringLiteral("SAVED"));
        QThread::msleep(5 + (kill * 37) % 120);
        ::kill(pid_t(child->processId()), SIGKILL);
        ASSERT_TRUE(child->waitForFinished(20000));

        TDM after(false);
        ASSERT_TRUE(after.OpenTables(data->path()));
        ASSERT_TRUE(after.Podatnik->locate(QStringLiteral("PodatId"), id));
        const QString surname = after.Podatnik->asString(QStringLiteral("Nazwisko"));
        const QVariant form = after.Pit37->lookup({QStringLiteral("PodatId")}, {id}, QStringLiteral("NazwaOPP"));
        if (!form.isNull()) {
            EXPECT_EQ(form.toString(), surname) << "kill " << kill;
        } else {
            EXPECT_EQ(surname, QStringLiteral("Nowak0")) << "kill " << kill;
        }
        for (int z = 1; z <= 3; ++z) {
            const QVariant p44 = after.PitO->lookup({QStringLiteral("PodatId"), QStringLiteral("NrZal")}, {id, z}, QStringLiteral("P44"));
            if (!form.isNull()) {
                EXPECT_EQ(p44.toString(), surname) << "kill " << kill << " PIT/O " << z;
            }
        }
        EXPECT_GE(surname.mid(5).toInt(), lastSeen);
        lastSeen = surname.mid(5).toInt();
    }
    // The saves went on from kill to kill.
    EXPECT_GE(lastSeen, 20);
    EXPECT_TRUE(messages->records().isEmpty());
}
