// Saves that store all their writes or none, across the table files of a data folder.

#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const QString kNazwisko = QStringLiteral("Nazwisko");

// One save as the PIT-37 window makes it: the register row, then the form's row.
void saveRegisterAndForm(TDM* dm, int podatId, const QString& surname, const QString& boxText)
{
    TTable* pod = dm->Podatnik;
    ASSERT_TRUE(pod->locate(QStringLiteral("PodatId"), podatId));
    pod->edit();
    pod->setValue(kNazwisko, surname);
    pod->post();
    TTable* t = dm->Pit37;
    if (t->locate(QStringLiteral("PodatId"), podatId)) t->edit();
    else {
        t->append();
        t->setValue(QStringLiteral("PodatId"), podatId);
    }
    t->setValue(QStringLiteral("NazwaOPP"), boxText);
    t->post();
}

QString formText(TDM* dm, int podatId)
{
    return dm->Pit37->lookup({QStringLiteral("PodatId")}, {podatId}, QStringLiteral("NazwaOPP")).toString();
}

QString surnameOf(TDM* dm, int podatId)
{
    return dm->Podatnik->lookup({QStringLiteral("PodatId")}, {podatId}, kNazwisko).toString();
}

}  // namespace

class Saves : public DataFolderTest {};

TEST_F(Saves, ARefusedFieldChangesNoTable)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    ASSERT_TRUE(WrittenOrReported(QString(), [&] { saveRegisterAndForm(dm.get(), id, QStringLiteral("Kowalski"), QStringLiteral("Caritas")); }));
    messages->clear();
    // The new surname is written first; the form's over-long text is refused after it.
    EXPECT_FALSE(WrittenOrReported(QStringLiteral("Nie udało się zapisać."), [&] {
        saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak"), QString(300, u'x'));
    }));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Nie udało się zapisać.\n")));
    EXPECT_EQ(surnameOf(dm.get(), id), QStringLiteral("Kowalski"));
    EXPECT_EQ(formText(dm.get(), id), QStringLiteral("Caritas"));
    // The table component shows what is stored, not the refused surname.
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Podatnik->asString(kNazwisko), QStringLiteral("Kowalski"));
    // And the files say the same to the next program that opens them.
    dm.reset();
    dm = std::make_unique<TDM>(false);
    ASSERT_TRUE(dm->OpenTables(data->path()));
    EXPECT_EQ(surnameOf(dm.get(), id), QStringLiteral("Kowalski"));
    EXPECT_EQ(formText(dm.get(), id), QStringLiteral("Caritas"));
}

TEST_F(Saves, ANewRowTakenBackLeavesNoTrace)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    EXPECT_FALSE(WrittenOrReported(QString(), [&] {
        saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak"), QStringLiteral("Caritas"));
        throw DbError(QStringLiteral("przerwane"));
    }));
    EXPECT_EQ(dm->Pit37->recordCount(), 0);
    EXPECT_FALSE(dm->Pit37->locate(QStringLiteral("PodatId"), id));
    // The next save creates the row as if nothing had happened.
    EXPECT_TRUE(WrittenOrReported(QString(), [&] { saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak"), QStringLiteral("PCK")); }));
    EXPECT_EQ(dm->Pit37->recordCount(), 1);
    EXPECT_EQ(formText(dm.get(), id), QStringLiteral("PCK"));
}

TEST_F(Saves, ASaveCutBetweenTwoFilesIsFinishedAtTheNextOpening)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // The process stops after the first file took the save and before the second did.
    struct Stop {};
    TDM::betweenCommitsHook = [] { throw Stop(); };
    EXPECT_THROW(WrittenOrReported(QString(), [&] { saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak"), QStringLiteral("PCK")); }),
                 Stop);
    TDM::betweenCommitsHook = nullptr;
    dm.reset();   // the second file's transaction dies with the process
    EXPECT_TRUE(QFile::exists(data->path() + QStringLiteral("/Zapis.jnl")));

    dm = std::make_unique<TDM>(false);
    ASSERT_TRUE(dm->OpenTables(data->path()));
    EXPECT_EQ(surnameOf(dm.get(), id), QStringLiteral("Nowak"));
    EXPECT_EQ(formText(dm.get(), id), QStringLiteral("PCK"));
    EXPECT_EQ(dm->Pit37->recordCount(), 1);
    EXPECT_FALSE(QFile::exists(data->path() + QStringLiteral("/Zapis.jnl")));
    // Opening once more finishes nothing twice.
    dm.reset();
    dm = std::make_unique<TDM>(false);
    ASSERT_TRUE(dm->OpenTables(data->path()));
    EXPECT_EQ(dm->Pit37->recordCount(), 1);
    EXPECT_TRUE(messages->records().isEmpty());
}

// The statements of a table are prepared once and run again by later saves: such a save,
// cut between its two files, is in the journal as well and is finished at the next opening.
TEST_F(Saves, ASaveOfStatementsPreparedEarlierIsFinishedFromTheJournal)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    ASSERT_TRUE(WrittenOrReported(QString(), [&] { saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak"), QStringLiteral("PCK")); }));
    struct Stop {};
    TDM::betweenCommitsHook = [] { throw Stop(); };
    EXPECT_THROW(WrittenOrReported(QString(), [&] {
                     saveRegisterAndForm(dm.get(), id, QStringLiteral("Zieliński"), QStringLiteral("Caritas"));
                 }),
                 Stop);
    TDM::betweenCommitsHook = nullptr;
    dm.reset();

    dm = std::make_unique<TDM>(false);
    ASSERT_TRUE(dm->OpenTables(data->path()));
    EXPECT_EQ(surnameOf(dm.get(), id), QStringLiteral("Zieliński"));
    EXPECT_EQ(formText(dm.get(), id), QStringLiteral("Caritas"));
    EXPECT_EQ(dm->Pit37->recordCount(), 1);
}

TEST_F(Saves, TheTableFilesAloneHoldEverySave)
{
    // A folder copied by hand while the program runs, without the log files, still has
    // every row of every finished save.
    QVector<int> ids;
    for (int i = 0; i < 5; ++i) {
        const int id = addTaxpayer(QStringLiteral("Kowalski%1").arg(i), QStringLiteral("Jan"));
        ids << id;
        ASSERT_TRUE(WrittenOrReported(QString(), [&] {
            saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak%1").arg(i), QStringLiteral("OPP%1").arg(i));
        }));
    }
    QTemporaryDir copy;
    for (const QString& f : QDir(data->path()).entryList(QDir::Files)) {
        if (f.endsWith(QStringLiteral("-wal")) || f.endsWith(QStringLiteral("-shm"))) continue;
        ASSERT_TRUE(QFile::copy(data->path() + u'/' + f, copy.path() + u'/' + f));
    }
    TDM other(false);
    ASSERT_TRUE(other.OpenTables(copy.path()));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(surnameOf(&other, ids[i]), QStringLiteral("Nowak%1").arg(i));
        EXPECT_EQ(formText(&other, ids[i]), QStringLiteral("OPP%1").arg(i));
    }
}

TEST_F(Saves, AFullDiskIsToldInPolishWithTheEnginesWordsAsDetail)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // The form's file may not grow: the engine reports a full disk.
    QSqlQuery q(dm->Pit37->database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt())));
    messages->clear();
    EXPECT_FALSE(WrittenOrReported(QStringLiteral("Nie udało się zapisać zeznania."), [&] {
        saveRegisterAndForm(dm.get(), id, QStringLiteral("Nowak"), QStringLiteral("PCK"));
        for (int i = 1; i <= 200; ++i) {
            dm->Pit37->append();
            dm->Pit37->setValue(QStringLiteral("PodatId"), id + i);
            dm->Pit37->setValue(QStringLiteral("NazwaOPP"), QString(100, u'x'));
            dm->Pit37->post();
        }
    }));
    ASSERT_EQ(messages->count(), 1);
    const QStringList lines = messages->texts()[0].split(u'\n');
    ASSERT_EQ(lines.size(), 3) << messages->texts()[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Nie udało się zapisać zeznania."));
    EXPECT_EQ(lines[1], QStringLiteral("Brak miejsca na dysku."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Szczegóły techniczne: "))) << lines[2].toStdString();
    EXPECT_EQ(surnameOf(dm.get(), id), QStringLiteral("Kowalski"));
    EXPECT_EQ(dm->Pit37->recordCount(), 0);
}
