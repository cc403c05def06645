// The NIP-3 and NIP-1 editors driven as a user drives them: notes as the boxes are left, the
// verification page and its jumps, the "»" buttons, Enter in empty boxes, saving per person.

#include "editors/FNipFrm.h"

#include "EditorTest.h"

#include "register/FBiuro.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The fixture drives a NIP-3 editor and adds lookups by box number, by square name, and of rows in
// the errors table.
class Nip3FrmTest : public EditorTest<TNip3Frm> {
protected:
    // A man born on 5 March 1971 with a Warsaw address and a spouse.
    int taxpayer()
    {
        return addTaxpayer(U("Kowalski"), U("Jan"),
                           {{"Glowny", "PIT-37"}, {"Nip3Pod", true}, {"Nip3Mal", true},
                            {"DataUr", QDate(1971, 3, 5)}, {"Wojew", U("mazowieckie")},
                            {"MNazwisko", U("Kowalska")}, {"MImie", U("Anna")}});
    }
    // Returns null when the box's control is not a line edit.
    QLineEdit* line(int box) { return qobject_cast<QLineEdit*>(frm->boxControl(box)); }
    QCheckBox* square(const char* name) { return qobject_cast<QCheckBox*>(named(name)); }
    // Returns the index of the first error row for the box with exactly that text, or -1 when
    // there is none.
    int errorRow(int box, const QString& text)
    {
        for (int i = 0; i < DM()->BledyTbl->count(); ++i)
            if (DM()->BledyTbl->at(i).NrPola == box && DM()->BledyTbl->at(i).Opis == text) return i;
        return -1;
    }
};

// The accounting office's record as the defaults dialog keeps it.
void saveOffice()
{
    // The record is loaded first, so fields not set here keep their stored values when it is
    // saved.
    TBiuro b;
    b.Load();
    b.NIP = QStringLiteral("526-000-12-46");
    b.Nazwa = U("Biuro Rachunkowe Saldo");
    b.RepImie = U("Adam");
    b.RepNazwisko = U("Nowicki");
    b.RepNIP = QStringLiteral("123-456-32-18");
    b.RepAdresKor = U("ul. Prosta 1, 00-950 Warszawa");
    b.Save();
}

}  // namespace

TEST_F(Nip3FrmTest, ANewFormShowsTheModelsDefaultsAndSquaresExcludeEachOther)
{
    open(taxpayer(), QStringLiteral("P"));
    EXPECT_EQ(frm->windowTitle(), U("NIP-3 - Jan Kowalski"));
    EXPECT_TRUE(square("F4_2")->isChecked());
    EXPECT_TRUE(square("F16_2")->isChecked());   // "Jan" is a man's name
    // The default "Polska" is in box 27; box 28 holds the voivodeship given to the taxpayer.
    EXPECT_EQ(line(27)->text(), U("Polska"));     // box 28 holds a voivodeship
    // A new form dates box 65 with today's date, in the dd-MM-yyyy format.
    EXPECT_EQ(line(65)->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(frm->PageControl->count(), 3);
    EXPECT_EQ(frm->PageControl->tabText(2), U("&Weryfikacja"));

    // The F4 squares exclude each other, but they can all be unticked together.
    square("F4_1")->click();
    EXPECT_TRUE(square("F4_1")->isChecked());
    EXPECT_FALSE(square("F4_2")->isChecked());
    square("F4_1")->click();   // unticking leaves the group empty
    EXPECT_FALSE(square("F4_1")->isChecked());
    EXPECT_FALSE(square("F4_2")->isChecked());
}

TEST_F(Nip3FrmTest, APeselAgainstTheBirthDateShowsItsNoteAndItsRowJumpsToTheBox)
{
    open(taxpayer(), QStringLiteral("P"));
    typeBox(8, QStringLiteral("70030501231"));   // a man born on 5 March 1970
    const QString mismatch = U("Niezgodność PESEL - data urodzenia");
    EXPECT_EQ(line(8)->toolTip(), mismatch);
    EXPECT_EQ(line(8)->palette().color(QPalette::Text), NoteQColor(ncRed));
    // Of the two boxes in the mismatch, only the PESEL box shows the note as a tooltip and in red.
    EXPECT_TRUE(line(14)->toolTip().isEmpty());   // the date's note stays in the model
    EXPECT_EQ(frm->model().Note(14).text, mismatch);

    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    // The verification page shows the data module's error summary.
    EXPECT_EQ(frm->BladPan->text(), DM()->ErrorSummary());
    const int row = errorRow(8, mismatch);
    ASSERT_GE(row, 0);
    // Activating an error row brings forward the page that holds the box and focuses the box's
    // control.
    frm->errorRowActivated(row);
    EXPECT_EQ(frm->PageControl->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), frm->boxControl(8));

    // A box of the second page: its page comes forward.
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    // Box 61 lies on the second page, index 1.
    const int second = errorRow(61, U("Imię nie podane"));
    ASSERT_GE(second, 0);
    frm->errorRowActivated(second);
    EXPECT_EQ(frm->PageControl->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), frm->boxControl(61));

    // The right PESEL clears the note.
    typeBox(8, QStringLiteral("71030501238"));
    EXPECT_TRUE(line(8)->toolTip().isEmpty()) << line(8)->toolTip().toStdString();
}

TEST_F(Nip3FrmTest, InsertButtonsTakeTheAccountingOfficesRecord)
{
    saveOffice();
    open(taxpayer(), QStringLiteral("P"));
    // The date typed here is replaced by today's date when WstawDateBtn is clicked below.
    typeBox(65, QStringLiteral("01022008"));
    frm->WstawPodmiotBtn->click();
    EXPECT_EQ(QApplication::focusWidget(), frm->boxControl(67));
    frm->WstawReprezentantaBtn->click();
    frm->WstawDateBtn->click();
    struct Case { int box; const char* shown; };
    const Case cases[] = {
        {67, "5260001246"}, {68, "Biuro Rachunkowe Saldo"}, {61, "Adam"}, {62, "Nowicki"},
        {63, "1234563218"}, {64, "ul. Prosta 1, 00-950 Warszawa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line(c.box)->text(), U(c.shown)) << c.box;
        EXPECT_EQ(frm->model().Text(c.box), U(c.shown)) << c.box;
    }
    EXPECT_EQ(frm->model().Date(65), QDate::currentDate());
    EXPECT_EQ(frm->WstawPodmiotBtn->toolTip(), U("Wprowadź NIP i nazwę biura podatkowego"));
    EXPECT_EQ(frm->WstawDateBtn->toolTip(), U("Wstaw bieżącą datę"));
}

TEST_F(Nip3FrmTest, EnterInAnEmptyBoxFillsWhatIsUsuallyWrittenThere)
{
    open(taxpayer(), QStringLiteral("P"));
    struct Case { int box; const char* filled; };
    const Case cases[] = {{18, "Dowód osobisty"}, {20, "Polskie"}, {40, "Polska"}};
    for (const Case& c : cases) {
        enter(line(c.box));
        // Return in an empty box writes the box's usual text into both the control and the model.
        QTest::keyClick(line(c.box), Qt::Key_Return);
        EXPECT_EQ(line(c.box)->text(), U(c.filled)) << c.box;
        EXPECT_EQ(frm->model().Text(c.box), U(c.filled)) << c.box;
    }
    // A box already written keeps what it holds.
    typeBox(20, QStringLiteral("Czeskie"));
    enter(line(20));
    QTest::keyClick(line(20), Qt::Key_Return);
    EXPECT_EQ(line(20)->text(), U("Czeskie"));
}

// The spouse's form shows and writes the spouse's register columns only.
TEST_F(Nip3FrmTest, TheSpousesFormSavesTheSpousesRegisterColumns)
{
    const int id = taxpayer();
    // "M" opens the spouse's form: boxes 9 and 10 show the spouse's names, and F16_1 is ticked for
    // "Anna".
    open(id, QStringLiteral("M"));
    EXPECT_EQ(line(9)->text(), U("Kowalska"));
    EXPECT_EQ(line(10)->text(), U("Anna"));
    EXPECT_TRUE(square("F16_1")->isChecked());
    typeBox(9, U("Kowalska-Nowak"));
    // Saving must write only the spouse's columns, MNazwisko here, and leave the taxpayer's
    // Nazwisko alone. It must also store a NIP3 row with Rodz "M" and none with "P".
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    TTable* p = DM()->Podatnik;
    ASSERT_TRUE(p->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(p->asString(QStringLiteral("MNazwisko")), U("Kowalska-Nowak"));
    EXPECT_EQ(p->asString(QStringLiteral("Nazwisko")), U("Kowalski"));
    TTable* t = DM()->table(QStringLiteral("NIP3"));
    t->ensureOpen();
    EXPECT_TRUE(t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {id, QStringLiteral("M")}));
    EXPECT_FALSE(t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {id, QStringLiteral("P")}));
}

// The names are the register's: a form must not blank them there.
TEST_F(Nip3FrmTest, SavingWithoutSurnameOrFirstNameIsRefusedAndTheRegisterKeepsThem)
{
    const int id = taxpayer();
    struct Case { int box; const char* warning; };
    const Case cases[] = {{9, "Nazwisko musi być podane."}, {10, "Imię musi być podane."}};
    for (const Case& c : cases) {
        open(id, QStringLiteral("P"));
        // Two spaces count as a blank name.
        typeBox(c.box, QStringLiteral("  "));
        // The messages are cleared so that the warning is the only one counted.
        messages->clear();
        frm->PostBtnClick();
        ASSERT_EQ(messages->count(), 1) << c.box;
        EXPECT_EQ(messages->records()[0].text, U(c.warning));
        EXPECT_TRUE(frm->isVisible());
        // The refused form stays open, so it is cancelled before the next case opens a new one.
        frm->CancelBtn->click();
    }
    TTable* p = DM()->Podatnik;
    ASSERT_TRUE(p->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(p->asString(QStringLiteral("Nazwisko")), U("Kowalski"));
    EXPECT_EQ(p->asString(QStringLiteral("Imie")), U("Jan"));
}

TEST_F(Nip3FrmTest, PagesFitAndTheKeyboardReachesEveryBox)
{
    open(taxpayer(), QStringLiteral("P"));
    checkPagesFit("nip3");
    checkKeyboard();
}

namespace {

class Nip1FrmTest : public EditorTest<TNip1Frm> {
protected:
    int taxpayer()
    {
        // MMiasto gives the spouse's form a value to show in box 34.
        return addTaxpayer(U("Kowalski"), U("Jan"),
                           {{"Glowny", "PIT-36"}, {"Sposob", 1}, {"Nip1Pod", true}, {"Nip1Mal", true},
                            {"MNazwisko", U("Kowalska")}, {"MImie", U("Anna")}, {"MMiasto", U("Radom")}});
    }
    QLineEdit* line(int box) { return qobject_cast<QLineEdit*>(frm->boxControl(box)); }
};

}  // namespace

TEST_F(Nip1FrmTest, InsertButtonsFillTheOfficeFromTheAccountingOfficesRecord)
{
    saveOffice();
    // The record is loaded back after saveOffice, so the office's address is added to the name and
    // representative stored there.
    TBiuro b;
    b.Load();
    b.Kraj = U("Polska");
    b.Wojew = U("łódzkie");
    b.Powiat = U("Łódź");
    b.Gmina = U("Łódź");
    b.Ulica = U("Piotrkowska");
    b.Posesja = QStringLiteral("12");
    b.Lokal = QStringLiteral("3");
    b.Miasto = U("Łódź");
    b.KodPoczt = QStringLiteral("90-001");
    b.Poczta = U("Łódź");
    b.Save();
    open(taxpayer(), QStringLiteral("P"));
    EXPECT_EQ(frm->PageControl->count(), 5);   // four pages and the verification, no notes
    frm->WstawBiuroBtn->click();
    frm->WstawAdresBiuraBtn->click();
    frm->WstawReprezentantaBtn->click();
    frm->WstawDateBtn->click();
    struct Case { int box; const char* shown; };
    const Case cases[] = {
        {80, "5260001246"}, {81, "Biuro Rachunkowe Saldo"}, {82, "Polska"}, {83, "łódzkie"}, {86, "Piotrkowska"},
        {88, "3"}, {90, "90-001"}, {91, "Łódź"}, {125, "Adam"}, {126, "Nowicki"}, {127, "1234563218"},
        {128, "ul. Prosta 1, 00-950 Warszawa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line(c.box)->text(), U(c.shown)) << c.box;
        EXPECT_EQ(frm->model().Text(c.box), U(c.shown)) << c.box;
    }
    EXPECT_EQ(frm->model().Date(129), QDate::currentDate());
    // The office's NIP is valid, so the box gets no note.
    EXPECT_TRUE(line(80)->toolTip().isEmpty());   // a valid NIP: no note
    EXPECT_EQ(frm->WstawBiuroBtn->toolTip(), U("Wprowadź NIP i nazwę biura podatkowego"));
}

TEST_F(Nip1FrmTest, TheSpousesFormWritesTheSpousesRegisterColumns)
{
    const int id = taxpayer();
    open(id, QStringLiteral("M"));
    EXPECT_EQ(frm->windowTitle(), U("NIP-1 - Anna Kowalska"));
    EXPECT_EQ(line(34)->text(), U("Radom"));
    typeBox(34, U("Kielce"));
    // An invalid REGON only gets a note: the save below is still accepted and stores F59 as typed.
    typeBox(59, QStringLiteral("12345"));   // an invalid REGON is noted on the box
    EXPECT_EQ(line(59)->toolTip(), U("Nieprawidłowy REGON"));
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    TTable* p = DM()->Podatnik;
    ASSERT_TRUE(p->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(p->asString(QStringLiteral("MMiasto")), U("Kielce"));
    // The taxpayer's own city column was never set, and the spouse's form leaves it empty.
    EXPECT_EQ(p->asString(QStringLiteral("Miasto")), QString());
    TTable* t = DM()->table(QStringLiteral("NIP1"));
    t->ensureOpen();
    ASSERT_TRUE(t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {id, QStringLiteral("M")}));
    EXPECT_EQ(t->asString(QStringLiteral("F59")), QStringLiteral("12345"));
    EXPECT_FALSE(t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {id, QStringLiteral("P")}));
}

TEST_F(Nip1FrmTest, PagesFitAndTheKeyboardReachesEveryBox)
{
    open(taxpayer(), QStringLiteral("P"));
    checkPagesFit("nip1");
    checkKeyboard();
}
