// The PIT/O and PIT/D editors, the rehabilitation expenses, the attachment choice and the
// organisation picker, driven as a user drives them.

#include "editors/FOdlRehabFrm.h"
#include "editors/FOppFrm.h"
#include "editors/FPitDFrm.h"
#include "editors/FPitOFrm.h"

#include "EditorTest.h"
#include "OppFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

class PitOFrmTest : public EditorTest<TPitOFrm> {};
class PitDFrmTest : public EditorTest<TPitDFrm> {};

}  // namespace

TEST_F(PitOFrmTest, DeductionsRecomputeTheTotalsAndSurviveSaveAndReopen)
{
    const int id = jointTaxpayer();
    open(id, 1);
    // Box 13 at 500 and box 21 at 800 make label 28 read 1 300,00. Box 14 gets an explicit 0, so
    // the reopen can tell it apart from box 15, which is never touched.
    typeBox(13, QStringLiteral("500"));
    typeBox(21, QStringLiteral("800"));
    typeBox(14, QStringLiteral("0"));
    EXPECT_EQ(label(28), U("1 300,00"));
    EXPECT_FALSE(edit(21)->toolTip().isEmpty());   // above the internet limit: the note as hint
    typeInto(frm->findChild<QWidget*>(QStringLiteral("F65")), U("Ola"));
    auto* jan = frm->findChild<QCheckBox*>(QStringLiteral("F68_2"));
    // The check box is entered first so the Space press reaches it as the focused control and
    // ticks it.
    enter(jan);
    QTest::keyClick(jan, Qt::Key_Space);
    // Saving must accept the dialog; the ASSERT stops the test here rather than reopening on
    // unsaved data.
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    // Same taxpayer and attachment number: everything checked below has to come back from the
    // saved row, including the 0,00 in box 14 and the blank box 15.
    open(id, 1);
    EXPECT_EQ(edit(13)->text(), U("500,00"));
    EXPECT_EQ(edit(14)->text(), U("0,00"));
    EXPECT_TRUE(edit(15)->IsEmpty());
    EXPECT_EQ(label(28), U("1 300,00"));
    // The child's name is read from the model, not the widget, so the typed text must have reached
    // the model through the save and reload.
    EXPECT_EQ(frm->model().Dziecko(1).Imie, U("Ola"));
    EXPECT_TRUE(frm->findChild<QCheckBox*>(QStringLiteral("F68_2"))->isChecked());
}

// A couple filing individually for a while: saving PIT/O then keeps the spouse's amounts,
// which come back when they file jointly again.
TEST_F(PitOFrmTest, SpouseAmountsOutlastASaveUnderIndividualFiling)
{
    const int id = jointTaxpayer();
    // ASSERT_TRUE inside this lambda returns only from the lambda, so a failed locate does not end
    // the test. The edit, setValue and post sequence rewrites Sposob in the taxpayer row before
    // the next open.
    auto setFiling = [&](int sposob) {
        ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
        dm->Podatnik->edit();
        dm->Podatnik->setValue(QStringLiteral("Sposob"), sposob);
        dm->Podatnik->post();
    };
    open(id, 1);
    typeBox(13, QStringLiteral("500"));
    // Each spouse box gets its own value, box × 10 (box 14 gets 140, box 63 gets 630), so a value
    // landing in the wrong box shows up in the final loop.
    const int spouseBoxes[] = {14, 18, 27, 41, 53, 63};
    for (int box : spouseBoxes) typeBox(box, QString::number(box * 10));
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    // Sposob 0 is individual filing. The spouse boxes are then not on screen, yet this save must
    // leave their stored amounts alone.
    setFiling(0);
    open(id, 1);
    typeBox(13, QStringLiteral("600"));
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    setFiling(1);
    open(id, 1);
    // Box 13 reads 600,00, so the save under individual filing did reach the stored row.
    EXPECT_EQ(edit(13)->text(), U("600,00"));
    for (int box : spouseBoxes) EXPECT_EQ(edit(box)->text(), QString::number(box * 10) + U(",00")) << box;
}

// The donees' and children's texts take no more than their columns of PitO.db hold.
TEST_F(PitOFrmTest, TextBoxesTakeNoMoreThanTheirColumnsHold)
{
    open(jointTaxpayer(), 1);
    // Each pair is an object name and the number of characters its column takes. The model reads
    // below show the cut text reached the model too: 100 for box 44 and 50 for the second child's
    // name.
    checkTextLimits({{"F44", 100}, {"F46", 30}, {"F48", 10}, {"F61", 30}, {"F95", 50}, {"FMNazwisko", 50}});
    EXPECT_EQ(frm->model().Tekst(44).size(), 100);
    EXPECT_EQ(frm->model().Dziecko(2).Imie.size(), 50);
}

TEST_F(PitOFrmTest, PartsShownByAttachmentNumberFilingAndMainForm)
{
    // sposob 1 is joint filing. partB, spouse and b6 give the boxes expected on screen for that
    // filing, main form and attachment number.
    struct Case { int sposob; const char* glowny; int nrZal; bool partB, spouse, b6; };
    const Case cases[] = {
        {1, "PIT-37", 1, true, true, true},
        {0, "PIT-37", 1, true, false, true},
        {1, "PIT-37", 2, false, true, false},
        {0, "PIT-36", 1, true, false, true},
    };
    // Each case gets a fresh taxpayer, so one case's settings cannot carry over into the next.
    for (const Case& c : cases) {
        const int id = addTaxpayer(U("Zieliński"), U("Adam"), {{"Sposob", c.sposob}, {"Glowny", c.glowny}, {"PitO", 2}});
        open(id, c.nrZal);
        const std::string what = std::string(c.glowny) + " sposob " + std::to_string(c.sposob) + " zal " + std::to_string(c.nrZal);
        // In these cases part B (boxes 13 and 30) is shown only on attachment 1. Spouse boxes
        // within part B need both part B and joint filing.
        EXPECT_EQ(!frm->boxControl(13)->isHidden(), c.partB) << what;
        EXPECT_EQ(!frm->boxControl(30)->isHidden(), c.partB) << what;
        EXPECT_EQ(!frm->boxControl(14)->isHidden(), c.partB && c.spouse) << what;
        EXPECT_EQ(!frm->boxControl(9)->isHidden(), c.spouse) << what;
        EXPECT_EQ(!frm->boxControl(23)->isHidden(), c.b6) << what;
        EXPECT_EQ(!frm->boxControl(52)->isHidden(), true) << what;   // donations on every attachment
        EXPECT_EQ(!frm->boxControl(53)->isHidden(), c.spouse) << what;
        // F81_2 is checked for being enabled rather than shown, and follows joint filing.
        EXPECT_EQ(frm->findChild<QWidget*>(QStringLiteral("F81_2"))->isEnabled(), c.spouse) << what;
    }
}

TEST_F(PitOFrmTest, EnterInAnEmptyDoneeCountryMeansPoland)
{
    open(jointTaxpayer(), 1);
    // Box 45 is entered while empty and Return is pressed without typing. The filled-in country
    // must reach the model as well as the box.
    auto* country = qobject_cast<QLineEdit*>(frm->boxControl(45));
    enter(country);
    QTest::keyClick(country, Qt::Key_Return);
    EXPECT_EQ(country->text(), U("Polska"));
    EXPECT_EQ(frm->model().Tekst(45), U("Polska"));
    // A country already typed stays.
    auto* second = qobject_cast<QLineEdit*>(frm->boxControl(55));
    typeInto(second, U("Niemcy"));
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(second->text(), U("Niemcy"));
}

// "»" beside box 35 (and 36 under joint filing) fills in the child relief for the number of
// children; Enter in the blank box does the same. A typed amount above the limit is still
// reported by the verification.
TEST_F(PitOFrmTest, ChildReliefFillsFromTheNumberOfChildren)
{
    open(jointTaxpayer(), 1);
    // Ctrl+A then typing replaces whatever count the spin box held.
    auto* children = qobject_cast<QSpinBox*>(named("F34"));
    enter(children);
    QTest::keyClick(children, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(children, QStringLiteral("2"));
    QTest::mouseClick(qobject_cast<QPushButton*>(named("Wstaw36Btn")), Qt::LeftButton);   // leaves the count
    // Two children give 2 347,40, twice the 1 173,70 one-child limit that the later test shows,
    // and focus moves to the filled box.
    EXPECT_EQ(edit(36)->text(), U("2 347,40"));
    EXPECT_EQ(frm->focusWidget(), edit(36));
    typeBox(36, QStringLiteral("1000"));
    // With box 36 at 1 000,00, the taxpayer's button gets 2 347,40 − 1 000,00 = 1 347,40.
    QTest::mouseClick(qobject_cast<QPushButton*>(named("Wstaw35Btn")), Qt::LeftButton);
    EXPECT_EQ(edit(35)->text(), U("1 347,40"));   // what the spouse's box leaves
    EXPECT_EQ(label(42), U("1 347,40"));
    // Box 36 is blanked, and Return in the empty box fills it with what box 35 leaves: 2 347,40 −
    // 1 347,40 = 1 000,00.
    typeBox(36, QString());
    enter(edit(36));
    QTest::keyClick(edit(36), Qt::Key_Return);
    EXPECT_EQ(edit(36)->text(), U("1 000,00"));
    // 2 000 in box 35 is more than the 1 347,40 it may take. Switching to the verification page
    // fills BledyTbl, where a row for box 35 must appear.
    typeBox(35, QStringLiteral("2000"));
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    bool reported = false;
    for (const TBlad& b : DM()->BledyTbl->rows()) reported = reported || b.NrPola == 35;
    EXPECT_TRUE(reported);

    // Individual filing: no spouse button.
    open(addTaxpayer(U("Zieliński"), U("Adam"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}), 1);
    EXPECT_TRUE(named("Wstaw36Btn")->isHidden());
    EXPECT_FALSE(named("Wstaw35Btn")->isHidden());
}

TEST_F(PitOFrmTest, RehabilitationExpensesFillBox17AndKeepTheOtherBoxes)
{
    const int id = jointTaxpayer();
    open(id, 1);
    typeBox(13, QStringLiteral("500"));
    // The handler is set up before the box 17 button further down opens the dialog, and it acts on
    // that dialog. 130 in January counts 30,00, 90 in February counts nothing, and 2 500 for the
    // guide dog counts 2 280,00.
    answerModal<TOdlRehabFrm>([](TOdlRehabFrm* d) {
        d->Kwota[0]->setValue(A("130"));    // January medicines: 30,00 counts
        d->Kwota[1]->setValue(A("90"));     // February: nothing
        d->Kwota[13]->setValue(A("2500"));  // guide dog: 2 280,00
        d->ZapiszBtnClick();
    });
    frm->findChild<QToolButton*>(BoxButtonName(17))->click();
    // Box 17 sums the counted amounts: 30,00 + 2 280,00 = 2 310,00. Label 28 adds box 13: 500,00 +
    // 2 310,00 = 2 810,00.
    EXPECT_EQ(edit(17)->text(), U("2 310,00"));
    EXPECT_EQ(label(28), U("2 810,00"));
    EXPECT_EQ(edit(13)->text(), U("500,00"));

    // The amounts were stored as typed: the dialog shows them again, Cancel changes nothing.
    answerModal<TOdlRehabFrm>([](TOdlRehabFrm* d) {
        EXPECT_EQ(d->Kwota[0]->Value(), A("130"));
        EXPECT_EQ(d->Odlicz[13]->text(), U("2 280,00"));
        d->AnulujBtn->click();
    });
    // Alt+Up in box 17 brings up the dialog again, which the handler above cancels, so the box
    // keeps 2 310,00.
    enter(edit(17));
    QTest::keyClick(edit(17), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(edit(17)->text(), U("2 310,00"));
}

// Saves the data folder refuses keep what was typed: the attachment in its window, the
// rehabilitation expenses in their dialog.
TEST_F(PitOFrmTest, RefusedSavesKeepTheWindowsAndWhatWasTyped)
{
    const int id = jointTaxpayer();
    open(id, 1);
    typeBox(13, QStringLiteral("500"));
    // With writes to PitO refused, checkRefusedSave gets the table, a box and the text that box
    // must still show afterwards.
    refuseWrites(dm->PitO);
    checkRefusedSave(dm->PitO, 13, U("500,00"));
    allowWrites(dm->PitO);

    // The handler clicks Save twice, allowing writes again between the clicks, so the first save
    // is refused and the second one goes through.
    refuseWrites(dm->OdlRehab);
    bool stayed = false;
    answerModal<TOdlRehabFrm>([this, &stayed](TOdlRehabFrm* d) {
        d->Kwota[0]->setValue(A("130"));
        d->ZapiszBtn->click();
        // Records whether the dialog stayed open with the typed 130 after the refused save; it is
        // checked once the dialog has closed.
        stayed = d->isVisible() && d->Kwota[0]->Value() == A("130");
        allowWrites(dm->OdlRehab);
        d->ZapiszBtn->click();
    });
    frm->findChild<QToolButton*>(BoxButtonName(17))->click();
    EXPECT_TRUE(stayed);
    // Two messages are recorded by now, and the later one must be an error.
    ASSERT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->records()[1].kind, MessageKind::Error);
    // January's 130 counts 30,00, as in the previous test.
    EXPECT_EQ(edit(17)->text(), U("30,00"));

    // Writes are allowed again, so this save and the reopen show that both box 13 and the
    // rehabilitation amount were stored.
    QTest::mouseClick(frm->PostBtn, Qt::LeftButton);
    ASSERT_EQ(frm->result(), QDialog::Accepted);
    open(id, 1);
    EXPECT_EQ(edit(13)->text(), U("500,00"));
    EXPECT_EQ(edit(17)->text(), U("30,00"));
}

TEST_F(PitDFrmTest, RefusedSaveKeepsTheWindowAndWhatWasTyped)
{
    const int id = addTaxpayer(U("Lewandowski"), U("Marek"), {{"Sposob", 0}, {"Glowny", "PIT-37"}});
    open(id, 37);
    typeBox(33, QStringLiteral("500"));
    refuseWrites(dm->PitD);
    // Same pattern as for PIT/O: refused, then allowed. The reopen shows the kept 500,00 is what
    // was finally saved.
    checkRefusedSave(dm->PitD, 33, U("500,00"));
    allowWrites(dm->PitD);
    QTest::mouseClick(frm->PostBtn, Qt::LeftButton);
    ASSERT_EQ(frm->result(), QDialog::Accepted);
    open(id, 37);
    EXPECT_EQ(edit(33)->text(), U("500,00"));
}

TEST_F(PitDFrmTest, SplitsButtonsAndSpouseAddressFollowTheModel)
{
    const int id = addTaxpayer(U("Lewandowski"), U("Marek"),
                               {{"Sposob", 0}, {"Glowny", "PIT-37"}, {"Kraj", "Polska"}, {"Wojew", "Mazowieckie"},
                                {"Miasto", "Radom"}, {"KodPoczt", "26-600"}, {"Ulica", "Długa"}, {"Posesja", "5"}});
    open(id, 37);
    // Box 36 takes what box 35 leaves of box 33: 500,00 − 200,00 = 300,00.
    typeBox(33, QStringLiteral("500"));
    typeBox(35, QStringLiteral("200"));
    EXPECT_EQ(edit(36)->text(), U("300,00"));   // the rest of the pair's total
    typeBox(40, QStringLiteral("1000"));
    EXPECT_EQ(label(42), U("1 000,00"));
    // The button copies label 42 into box 43, which leaves label 44 at 0,00.
    frm->WstawOdliczBtn->click();
    EXPECT_EQ(edit(43)->text(), U("1 000,00"));
    EXPECT_EQ(label(44), U("0,00"));   // all of it deducted in PIT-28
    typeBox(49, QStringLiteral("12000"));
    EXPECT_EQ(edit(49)->text(), U("11 340,00"));   // cut to the limit at once
    // Wstaw48Btn carries the cut amount, not the typed 12 000, into box 52.
    frm->Wstaw48Btn->click();
    EXPECT_EQ(edit(52)->text(), U("11 340,00"));

    // Action 1 of the Wstaw menu copies the taxpayer's town and postcode into the address boxes.
    // The postcode is read back through the model's Id(). Action 0 fills the name, so box 18 gets
    // the surname.
    frm->WstawBtn->menu()->actions().at(1)->trigger();
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm->boxControl(29))->text(), U("Radom"));
    EXPECT_EQ(frm->model().Id().Text(30), U("26-600"));
    frm->WstawBtn->menu()->actions().at(0)->trigger();
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm->boxControl(18))->text(), U("Lewandowski"));
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    TPitD shared;   // as the main window does: its own model loaded before the window opens
    shared.Load(id, 37);
    TPitDFrm w(shared);
    // ensureLoaded makes the window read the model it was given, so the three values saved above
    // must appear here too.
    w.ensureLoaded();
    EXPECT_EQ(w.amountEdit(52)->text(), U("11 340,00"));
    EXPECT_EQ(w.amountEdit(36)->text(), U("300,00"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.boxControl(29))->text(), U("Radom"));
}

// Leaving a count or a text the model computes with refreshes the amounts and their notes at
// once, not only when some amount box is left next.
TEST_F(PitOFrmTest, ChildrenCountShowsTheLimitNoteAtOnce)
{
    // Individual filing; box 35 gets 2 000 before any number of children is given.
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}, {"PitO", 1}}), 1);
    typeBox(35, QStringLiteral("2000"));
    EXPECT_TRUE(edit(35)->toolTip().isEmpty());   // no children given: no limit yet
    auto* count = qobject_cast<QSpinBox*>(named("F34"));
    ASSERT_NE(count, nullptr);
    struct Case {
        const char* typed;
        QString note;
    };
    // One child sets the limit to 1 173,70, below 2 000, so the note appears. Two children lift it
    // to 2 347,40 and the note goes. The third case shows the note comes back.
    const Case cases[] = {
        {"1", U("Kwota odliczenia przekracza dopuszczalny\nlimit = 1 173,70 zł")},
        {"2", QString()},
        {"1", U("Kwota odliczenia przekracza dopuszczalny\nlimit = 1 173,70 zł")},
    };
    for (const Case& c : cases) {
        enter(count);
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count, QString::fromLatin1(c.typed));
        // leave() takes focus out of the spin box; the note must update then, without any amount
        // box being left.
        leave();
        EXPECT_EQ(frm->model().LiczbaDzieci(), QString::fromLatin1(c.typed).toInt());
        EXPECT_EQ(edit(35)->toolTip(), c.note) << c.typed;
        // The text is red exactly when a note is shown.
        EXPECT_EQ(edit(35)->palette().color(QPalette::Text) == NoteQColor(ncRed), !c.note.isEmpty()) << c.typed;
    }
    // Only when ZORVIK_SHOTS names a folder is a picture of the window saved there.
    if (const QString dir = qEnvironmentVariable("ZORVIK_SHOTS"); !dir.isEmpty())
        frm->grab().save(dir + QStringLiteral("/pito_children_limit.png"));
}

TEST_F(PitDFrmTest, KindOfExpenseShowsItsPartAtOnce)
{
    open(addTaxpayer(U("Lewandowski"), U("Marek"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}), 37);
    // Before a kind of expense is typed, labels 42 and 44 are blank rather than 0,00.
    EXPECT_EQ(label(42), QString());
    EXPECT_EQ(label(44), QString());
    typeInto(frm->boxControl(39), U("remont"));
    leave();
    EXPECT_EQ(label(42), U("0,00"));
    EXPECT_EQ(label(44), U("0,00"));
    auto* memo = qobject_cast<QPlainTextEdit*>(frm->boxControl(39));
    ASSERT_NE(memo, nullptr);
    // Clearing the memo and leaving it blanks label 42 again.
    enter(memo);
    memo->clear();
    leave();
    EXPECT_EQ(label(42), QString());
}

TEST_F(PitDFrmTest, ErrorRowsOfBothPagesJumpToTheirBox)
{
    open(addTaxpayer(U("Lewandowski"), U("Marek"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}), 37);
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    // Verification already lists errors, so each added row comes after them, and ErrorCount() - 1
    // is the row just added.
    ASSERT_GT(DM()->ErrorCount(), 0);
    // Boxes 8 and 43 are taken from the two pages the test names. Activating the row must give
    // focus to that box.
    for (int box : {8, 43}) {
        DM()->AddError({box, QStringLiteral("x")});
        frm->errorRowActivated(DM()->ErrorCount() - 1);
        EXPECT_EQ(QApplication::focusWidget(), frm->boxControl(box)) << box;
    }
}

class OppFrmTest : public DataFolderTest {};

TEST_F(OppFrmTest, TownFilterAndChoice)
{
    // Three rows in two towns: the town list holds Dowolna plus Olsztyn and Radom, hence a count
    // of 3.
    TTable* t = DM()->Opp;
    t->ensureOpen();
    const char* rows[][3] = {{"0000000001", "Fundacja A", "Olsztyn"}, {"0000000002", "Stowarzyszenie B", "Radom"},
                             {"0000000003", "Fundacja C", "Olsztyn"}};
    for (const auto& r : rows) {
        t->append();
        t->setValue(QStringLiteral("KRS"), QString::fromUtf8(r[0]));
        t->setValue(QStringLiteral("Nazwa"), QString::fromUtf8(r[1]));
        t->setValue(QStringLiteral("Miasto"), QString::fromUtf8(r[2]));
        t->post();
    }
    TOppFrm d;
    EXPECT_EQ(d.EdMiasto->itemText(0), QStringLiteral("Dowolna"));
    EXPECT_EQ(d.EdMiasto->count(), 3);
    EXPECT_EQ(d.rowCount(), 3);
    // Filtering to Radom leaves one row, and NazwaLbl follows that row.
    d.EdMiasto->setCurrentText(QStringLiteral("Radom"));
    EXPECT_EQ(d.rowCount(), 1);
    EXPECT_EQ(d.NazwaLbl->text(), QStringLiteral("Nazwa: Stowarzyszenie B"));
    d.EdMiasto->setCurrentIndex(0);
    EXPECT_EQ(d.rowCount(), 3);
    // Back on all towns, row index 2 is the third appended row, KRS 0000000003.
    d.selectRow(2);
    d.WybierzBtnClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.krs(), QStringLiteral("0000000003"));
    EXPECT_EQ(d.nazwa(), QStringLiteral("Fundacja C"));
}

// With no list loaded the picker says so in its title and offers the loading; a list of
// 10 000 organisations loads at once and is filtered by town; a malformed file is reported
// with its line and the list stays as it was.
TEST_F(OppFrmTest, LoadsTheMinistrysListAndFiltersItByTown)
{
    const QString shots = qEnvironmentVariable("ZORVIK_SHOTS");   // with it set, the picker is pictured there
    TOppFrm d;
    if (!shots.isEmpty()) d.grab().save(shots + QStringLiteral("/opp_pusta.png"));
    EXPECT_EQ(d.windowTitle(), U("ORGANIZACJE POŻYTKU PUBLICZNEGO (lista nie została wczytana)"));
    EXPECT_EQ(d.rowCount(), 0);
    EXPECT_FALSE(d.WczytajBtn->isHidden());
    // gtest's fatal ASSERT macros need a function returning void, and this lambda returns the
    // path, so a failed open is reported with EXPECT instead.
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = QDir(data->path()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    // After the load, the title carries the date passed to LoadList in dd-mm-yyyy form.
    ASSERT_TRUE(d.LoadList(write("opp.csv", GeneratedOppList(10000)), QDate(2009, 1, 15)));
    EXPECT_EQ(d.windowTitle(), U("ORGANIZACJE POŻYTKU PUBLICZNEGO (stan na 15-01-2009)"));
    EXPECT_EQ(d.rowCount(), 10000);
    // One entry for Dowolna plus one per town of the generated list.
    EXPECT_EQ(d.EdMiasto->count(), 1 + int(OppTowns().size()));
    d.EdMiasto->setCurrentText(U("Świdnica"));
    EXPECT_EQ(d.rowCount(), 2000);
    EXPECT_EQ(d.NazwaLbl->text(), U("Nazwa: Fundacja Pomocy Żakom nr 4"));
    if (!shots.isEmpty()) d.grab().save(shots + QStringLiteral("/opp_swidnica.png"));
    // A successful load records exactly one information message.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Info);

    messages->clear();
    // One "7;" is dropped from the row that starts "7;7;", leaving that row a field short. The
    // error must name it as Wiersz 8.
    QByteArray bad = GeneratedOppList(20);
    bad.replace(QByteArray("\r\n7;7;"), QByteArray("\r\n7;"));
    EXPECT_FALSE(d.LoadList(write("bad.csv", bad), QDate(2009, 3, 1)));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages->texts()[0].contains(U("Wiersz 8:"))) << messages->texts()[0].toStdString();
    // A fresh picker reads the stored list: still 10 000 rows and the January date, so the failed
    // load left it unchanged.
    TOppFrm again;
    EXPECT_EQ(again.rowCount(), 10000);
    EXPECT_EQ(again.windowTitle(), U("ORGANIZACJE POŻYTKU PUBLICZNEGO (stan na 15-01-2009)"));
}

TEST_F(PitOFrmTest, JointAttachmentFitsItsPages)
{
    // Long hyphenated names for both spouses and 123 456,78 in each listed box fill the joint
    // attachment at 1280 × 800 for the page check.
    open(addTaxpayer(U("Grzegorzewski-Brzęczyszczykiewicz"), U("Krzysztof"),
                     {{"Sposob", 1}, {"Glowny", "PIT-37"}, {"NIP", "526-000-12-46"}, {"Pesel", "44051401359"},
                      {"MNazwisko", U("Grzegorzewska-Brzęczyszczykiewicz")}, {"MImie", U("Małgorzata")}}),
         1);
    frm->resize(1280, 800);
    for (int box : {13, 14, 17, 18, 21, 22, 26, 27, 30, 31, 35, 36, 40, 41, 52, 53, 62, 63})
        typeBox(box, QStringLiteral("123456.78"));
    typeInto(frm->boxControl(44), U("Fundacja Pomocy Dzieciom Niepełnosprawnym"));
    leave();
    checkPagesFit("pito");
}

TEST_F(PitDFrmTest, JointAttachmentFitsItsPages)
{
    // Long names, a full address and 12 345,67 in each listed box fill the joint PIT/D at 1280 ×
    // 800 for the page check.
    open(addTaxpayer(U("Grzegorzewski-Brzęczyszczykiewicz"), U("Krzysztof"),
                     {{"Sposob", 1}, {"Glowny", "PIT-37"}, {"Kraj", "Polska"}, {"Wojew", U("Warmińsko-Mazurskie")},
                      {"Miasto", "Olsztyn"}, {"KodPoczt", "10-001"}, {"MNazwisko", U("Grzegorzewska")},
                      {"MImie", U("Małgorzata")}}),
         37);
    frm->resize(1280, 800);
    for (int box : {32, 33, 35, 36, 37, 38, 40, 41, 43, 45, 46, 47, 48, 49, 50, 52, 54, 55, 56, 57})
        typeBox(box, QStringLiteral("12345.67"));
    checkPagesFit("pitd");
}

TEST_F(PitOFrmTest, KeyboardReachesEveryControlWithUniqueAltKeys)
{
    // Joint filing with a spouse's name, so the spouse controls are on screen and take part in the
    // keyboard check.
    open(addTaxpayer(U("Kowalski"), U("Jan"), {{"Sposob", 1}, {"Glowny", "PIT-37"}, {"MImie", "Anna"}}), 1);
    checkKeyboard();
}

TEST_F(PitDFrmTest, KeyboardReachesEveryControlWithUniqueAltKeys)
{
    // Joint filing, so the spouse controls are on screen and take part in the keyboard check.
    open(addTaxpayer(U("Lewandowski"), U("Marek"), {{"Sposob", 1}, {"Glowny", "PIT-37"}}), 37);
    checkKeyboard();
}
