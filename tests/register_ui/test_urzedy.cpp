// The tax office list and editor: duplicate names, the account check, offices in use.

#include "register/ui/FUrzedyFrm.h"
#include "register/ui/FUrzedyTbl.h"
#include "TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>

namespace {

// Fixture whose office list holds only the two offices it adds. Their ids are kept so tests can
// locate them.
class Urzedy : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // A small list of our own instead of the installed one.
        dm->Urzedy->exec(QStringLiteral("DELETE FROM Urzedy"));
        dm->Urzedy->refresh();
        idA = addOffice(QStringLiteral("URZĄD SKARBOWY A"));
        idB = addOffice(QStringLiteral("Urząd Skarbowy B"));
    }

    // Appends and posts a row, then reads the id the table gave it from the current row.
    int addOffice(const QString& name)
    {
        dm->Urzedy->append();
        dm->Urzedy->setValue(QStringLiteral("Nazwa"), name);
        dm->Urzedy->post();
        return dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    }

    // Fills the editor, saves, and gives the warning shown (empty: saved).
    QString save(TUrzedyFrm& f, const QString& name, const QString& konto = QString())
    {
        // Cleared first, so that only the messages from this save are counted and returned.
        messages->clear();
        f.Nazwa->setText(name);
        f.Konto->setText(konto);
        const bool saved = f.Save();
        // The rule checked on every save: Save returns true exactly when no message was shown.
        EXPECT_EQ(saved, messages->count() == 0);
        return messages->texts().join(u'\n');
    }

    int idA = 0, idB = 0;
};

const QString kDuplicate = QStringLiteral("Urząd skarbowy o podanej nazwie znajduje się już w wykazie.");

}  // namespace

TEST_F(Urzedy, NewOfficeNames)
{
    struct Case { const char* name; const char* konto; QString warning; };
    // Cases run in order on one table. The first "Urząd C" is refused for its account number and
    // adds nothing. The second "Urząd C" and "  Urząd D  " are accepted, which gives 2 + 2 = 4
    // rows below.
    const Case cases[] = {
        {"", "", QStringLiteral("Nazwa urzędu skarbowego musi być podana.")},
        {"   ", "", QStringLiteral("Nazwa urzędu skarbowego musi być podana.")},
        {"urząd skarbowy a", "", kDuplicate},           // letter case does not make it new
        {"  URZĄD SKARBOWY A ", "", kDuplicate},        // the test uses the trimmed name
        {"Urząd C", "11111111111111111111111111", QStringLiteral("Nieprawidłowy numer konta bankowego.")},
        {"Urząd C", "    ", QString()},                 // blanks only: accepted
        {"  Urząd D  ", "61 1090 1014 0000 0712 1981 2874", QString()},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh editor opened with true, i.e. for a new office.
        TUrzedyFrm f(true);
        f.show();
        EXPECT_EQ(save(f, QString::fromUtf8(c.name), QString::fromLatin1(c.konto)), c.warning) << c.name;
        // An accepted save closes the editor; a warning leaves it open.
        EXPECT_EQ(f.isVisible(), !c.warning.isEmpty()) << c.name;
    }
    EXPECT_EQ(dm->Urzedy->recordCount(), 4);
    // Stored as typed, surrounding blanks included.
    EXPECT_FALSE(dm->Urzedy->lookup({QStringLiteral("Nazwa")}, {QStringLiteral("  Urząd D  ")}, QStringLiteral("UrzadId")).isNull());
}

TEST_F(Urzedy, RenamingChecksOnlyExactTwins)
{
    struct Case { const char* name; QString warning; };
    const Case cases[] = {
        {"URZĄD SKARBOWY A", kDuplicate},     // exactly another office's name
        {"urząd skarbowy a", QString()},      // differs in letter case: accepted
        {"Urząd Skarbowy B", QString()},      // its own name
    };
    for (const Case& c : cases) {
        // Office B is located anew before each case, and the editor opened with false loads the
        // located row.
        ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("UrzadId"), idB));
        TUrzedyFrm f(false);
        f.show();
        EXPECT_EQ(f.Nazwa->text().isEmpty(), false);
        EXPECT_EQ(save(f, QString::fromUtf8(c.name)), c.warning) << c.name;
    }
    // The second case renamed B to a lower-case variant of A, and the third renamed it back to its
    // own name.
    EXPECT_EQ(dm->Urzedy->lookup({QStringLiteral("UrzadId")}, {idB}, QStringLiteral("Nazwa")).toString(),
              QStringLiteral("Urząd Skarbowy B"));
    EXPECT_EQ(dm->Urzedy->recordCount(), 2);

    // With a lower-case variant of A in the list, the exact twin sorts after A's own row and
    // after the edited row itself; a rename to its name is refused all the same.
    const int idX = addOffice(QStringLiteral("urząd skarbowy a"));
    struct Rename { int id; const char* name; QString warning; };
    // The first three renames each hit an exact twin: X for B and A, and A for X. The last differs
    // from both A and X in letter case and is accepted.
    const Rename renames[] = {
        {idB, "urząd skarbowy a", kDuplicate},
        {idA, "urząd skarbowy a", kDuplicate},
        {idX, "URZĄD SKARBOWY A", kDuplicate},
        {idB, "Urząd skarbowy a", QString()},
    };
    for (const Rename& c : renames) {
        ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("UrzadId"), c.id));
        TUrzedyFrm f(false);
        f.show();
        EXPECT_EQ(save(f, QString::fromUtf8(c.name)), c.warning) << c.name;
    }
}

TEST_F(Urzedy, TransferLinesTakeUpperCase)
{
    TUrzedyFrm f(true);
    f.NazwaA->setText(QStringLiteral("ul. Łąkowa 3"));
    f.NazwaA->setFocus();
    f.NazwaA->insert(QStringLiteral("ż"));
    // The box upper-cases Polish letters too, both in text that is set and in text that is typed.
    EXPECT_EQ(f.NazwaA->text(), QStringLiteral("UL. ŁĄKOWA 3Ż"));
    EXPECT_EQ(f.NazwaB->maxLength(), 27);
}

TEST_F(Urzedy, FailedSaveKeepsTheEditorOpen)
{
    {
        QSqlQuery q(dm->Urzedy->database());
        // In SQLite, RAISE(ABORT) makes every insert into Urzedy fail. The query's scope ends
        // before the editor runs.
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TRIGGER NoInsert BEFORE INSERT ON \"Urzedy\" BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    TUrzedyFrm f(true);
    f.show();
    f.Nazwa->setText(QStringLiteral("Urząd E"));
    EXPECT_FALSE(f.Save());
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Nazwa->text(), QStringLiteral("Urząd E"));
    // After the failure the table is back in browse mode, not left in insert mode, and the typed
    // name is still in the editor.
    EXPECT_EQ(dm->Urzedy->state(), TTable::State::Browse);
}

TEST_F(Urzedy, ListReportsAChangeEvenWhenTheEditorIsCancelled)
{
    TUrzedyTbl tbl;
    EXPECT_FALSE(tbl.Changed());
    // Runs once Add's editor has started its modal loop. It cancels that editor, which lets Add
    // return.
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    tbl.Add();
    // Add counts as a change even when the editor is cancelled, while the table still holds two
    // rows.
    EXPECT_TRUE(tbl.Changed());
    EXPECT_EQ(dm->Urzedy->recordCount(), 2);
}

TEST_F(Urzedy, OfficeInUseIsNotDeleted)
{
    // A taxpayer assigned to office A, which makes A an office in use.
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"), {{QStringLiteral("UrzadId"), idA}});
    TUrzedyTbl tbl;
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("UrzadId"), idA));
    tbl.Delete();
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Tego urzędu skarbowego nie można usunąć z wykazu,\rjest on przypisany do podatnika.")});
    EXPECT_FALSE(tbl.Changed());
    EXPECT_EQ(dm->Urzedy->recordCount(), 2);

    messages->clear();
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("UrzadId"), idB));
    // The first confirmation is declined, so B stays. The second is accepted.
    messages->answerNext(false);
    tbl.Delete();
    EXPECT_EQ(dm->Urzedy->recordCount(), 2);
    messages->answerNext(true);
    tbl.Delete();
    // Messages were not cleared between the two deletes, so index 1 holds the second question.
    // value() returns an empty string if that message is absent.
    EXPECT_EQ(messages->texts().value(1), QStringLiteral("Usunąć bieżącą pozycję z wykazu?"));
    EXPECT_TRUE(tbl.Changed());
    EXPECT_EQ(dm->Urzedy->recordCount(), 1);
    // The list's view drops the deleted row as well as the table.
    EXPECT_EQ(tbl.List->model()->rowCount(), 1);
}
