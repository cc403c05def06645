// PIT/O through a real data folder: limits (notes and Verify rows), attachment numbers,
// joint mode, children, donees and the rehabilitation worksheet.

#include "attachments/FPitO.h"
#include "FormTestHelpers.h"
#include "TestEnv.h"

namespace {

using Rows = ErrorRows;

// Fixture for PIT/O: addPerson builds a taxpayer with identification and spouse register data.
// amountRows reads only error rows from box 13 up, so identification rows never enter the amount
// comparisons.
class PitOTest : public FormModelTest {
protected:
    // method goes into Sposob: 0 is used for an individual filer, and 1 or 2 where the spouse
    // column counts. glowny is the main declaration. PitO is 2, so attachments 1 and 2 can be
    // loaded. Entries of more are copied last and override these defaults.
    int addPerson(int method = 0, const QString& glowny = QStringLiteral("PIT-37"), QVariantMap more = {})
    {
        QVariantMap m{{QStringLiteral("Sposob"), method},
                      {QStringLiteral("Glowny"), glowny},
                      {QStringLiteral("PitO"), 2},
                      {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
                      {QStringLiteral("DataUr"), QDate(1980, 4, 30)},
                      {QStringLiteral("Pesel"), QStringLiteral("80043012343")},
                      {QStringLiteral("MNIP"), QStringLiteral("526-000-12-46")},
                      {QStringLiteral("MNazwisko"), QStringLiteral("Nowak")},
                      {QStringLiteral("MImie"), QStringLiteral("Anna")},
                      {QStringLiteral("MDataUr"), QDate(1982, 1, 15)},
                      {QStringLiteral("MPesel"), QString()}};
        for (auto it = more.begin(); it != more.end(); ++it) m[it.key()] = it.value();
        return addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), m);
    }
    // The rows of the error list outside identification (box 13 and above).
    Rows amountRows() const { return ErrorListRows(*dm, 13); }
};

// The internet limit is 760.00. At exactly 760.00 there is no note and no row; at 760.01 there is
// a red note and a Verify row on 21.
TEST_F(PitOTest, InternetLimit)
{
    TPitO o;
    ASSERT_TRUE(o.Load(addPerson(), 1));
    type(o, 21, "760.00"_zl);
    EXPECT_FALSE(o.Note(21).shown);
    o.Verify();
    EXPECT_EQ(amountRows(), Rows{});
    type(o, 21, "760.01"_zl);
    EXPECT_EQ(o.Note(21).colour, int(ncRed));
    EXPECT_EQ(o.Note(21).text, QStringLiteral("Limit odliczeń = 760,00 zł"));
    o.Verify();
    EXPECT_EQ(amountRows(), (Rows{{21, QStringLiteral("Kwota przekracza dopuszczalny limit odliczeń [760 zł]")}}));
    EXPECT_EQ(o.GetPole(28), "760.01"_zl);   // the limit never changes the amount
}

TEST_F(PitOTest, ChildReliefLimit)
{
    // method picks individual or joint filing, and p35 and p36 are the two child relief boxes.
    // rows is the exact amount list Verify must leave, and a note on 35 is expected exactly when
    // rows is non-empty.
    struct Case {
        int method;
        Amount p35, p36;
        Rows rows;
    };
    // With two children the limit is 2 x 1173.70 = 2347.40. Individually, 2347.41 in 35 alone is
    // over. Jointly, 2000.00 + 347.41 = 2347.41 is over and puts a row on both boxes, while 347.40
    // stays within.
    const QString one = QStringLiteral("Kwota odliczenia przekracza dopuszczalne odliczenie = 2 347,40 zł");
    const QString both = QStringLiteral("Suma odliczeń podatnika i małżonka przekracza dopuszczalne odliczenie = 2 347,40 zł");
    const Case cases[] = {
        {0, "2347.40"_zl, Amount(), {}},
        {0, "2347.41"_zl, Amount(), {{35, one}}},
        {1, "2000.00"_zl, "347.40"_zl, {}},
        {1, "2000.00"_zl, "347.41"_zl, {{35, both}, {36, both}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.p35.toString().toStdString());
        TPitO o;
        ASSERT_TRUE(o.Load(addPerson(c.method), 1));
        // The limit is built from the number of children set here.
        o.SetLiczbaDzieci(2);
        type(o, 35, c.p35);
        if (c.method == 1) type(o, 36, c.p36);
        o.Verify();
        EXPECT_EQ(amountRows(), c.rows);
        EXPECT_EQ(o.Note(35).shown, !c.rows.isEmpty());
        // Boxes 42 and 43 copy 35 and 36 unchanged, even over the limit. Under individual filing,
        // 43 stays at Amount().
        EXPECT_EQ(o.GetPole(42), c.p35);
        EXPECT_EQ(o.GetPole(43), c.method == 1 ? c.p36 : Amount());
    }
}

// What "»" fills in: number of children x 1 173,70; under joint filing what the other
// spouse's box leaves of it.
TEST_F(PitOTest, ChildReliefFill)
{
    // Traced: 3 children filed individually fill 3 x 1173.70 = 3521.10. 0 children fill nothing.
    // Jointly, with 1000.00 in 36, box 35 is offered 2347.40 - 1000.00 = 1347.40. With 3000.00 in
    // 35, box 36 is offered Amount() rather than a negative.
    struct Case { int method, children; Amount p35, p36, fill35, fill36; };
    const Case cases[] = {
        {0, 3, {}, {}, "3521.10"_zl, {}},   // individually: the whole limit, no spouse column
        {0, 0, {}, {}, {}, {}},
        {1, 2, {}, {}, "2347.40"_zl, "2347.40"_zl},
        {1, 2, {}, "1000.00"_zl, "1347.40"_zl, "2347.40"_zl},
        {1, 2, "3000.00"_zl, {}, "2347.40"_zl, {}},   // nothing left for the spouse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.children);
        TPitO o;
        ASSERT_TRUE(o.Load(addPerson(c.method), 1));
        o.SetLiczbaDzieci(c.children);
        type(o, 35, c.p35);
        if (c.method == 1) type(o, 36, c.p36);
        EXPECT_EQ(o.ChildReliefFill(35), c.fill35);
        EXPECT_EQ(o.ChildReliefFill(36), c.fill36);
    }
}

// Without a children count, Verify asks for box 34 and puts no limit note on 35, even at 5000.00.
TEST_F(PitOTest, ChildReliefWithoutChildren)
{
    TPitO o;
    ASSERT_TRUE(o.Load(addPerson(), 1));
    type(o, 35, "5000.00"_zl);
    o.Verify();
    EXPECT_EQ(amountRows(), (Rows{{34, QStringLiteral("Liczba dzieci nie podana")}}));
    EXPECT_FALSE(o.Note(35).shown);
}

// On attachment 2, notes still appear on 21 and 35, but Verify adds no amount rows and boxes 21
// and 28 are not printed. The caption carries the attachment number.
TEST_F(PitOTest, PartsBAndCCheckedOnAttachmentOneOnly)
{
    TPitO o;
    ASSERT_TRUE(o.Load(addPerson(), 2));
    type(o, 21, "900.00"_zl);
    o.SetLiczbaDzieci(1);
    type(o, 35, "2000.00"_zl);
    EXPECT_TRUE(o.Note(21).shown);
    EXPECT_TRUE(o.Note(35).shown);
    o.Verify();
    EXPECT_EQ(amountRows(), Rows{});
    EXPECT_FALSE(o.GetDruk(21));
    EXPECT_FALSE(o.GetDruk(28));
    EXPECT_EQ(o.Caption(), QStringLiteral("PIT/O [2] - Jan Nowak"));
}

// Loaded with method 1. An amount in 27 without a kind in 25 gives a row, and so does a text in 39
// without an amount in 40 or 41. The donee's city alone asks for name, country, street, postal
// code and the donated amount.
TEST_F(PitOTest, OtherReliefsAndDonees)
{
    TPitO o;
    ASSERT_TRUE(o.Load(addPerson(1), 1));
    type(o, 27, "100.00"_zl);
    o.SetTekst(39, QStringLiteral("ulga"));
    o.SetTekst(46, QStringLiteral("Kraków"));
    o.Verify();
    EXPECT_EQ(amountRows(), (Rows{{25, QStringLiteral("Rodzaj odliczenia nie podany")},
                                  {40, QStringLiteral("Kwota odliczenia nie podana (poz.40 i/lub 41)")},
                                  {44, QStringLiteral("Nazwa pełna nie podana")},
                                  {45, QStringLiteral("Nazwa kraju nie podana")},
                                  {47, QStringLiteral("Nazwa ulicy nie podana")},
                                  {50, QStringLiteral("Kod pocztowy nie podany")},
                                  {52, QStringLiteral("Kwota przekazanej darowizny nie podana (poz.52 lub 53)")}}));
}

// Method 0 leaves out the spouse column: box 10 stays empty, and a name typed there is not saved
// over MImie. Method 2 reads Anna into box 10. A PIT-28 main declaration is not joint, even with
// method 1.
TEST_F(PitOTest, IndividualFilerHasNoSpouseColumn)
{
    const int id = addPerson(0);
    TPitO o;
    ASSERT_TRUE(o.Load(id, 1));
    EXPECT_FALSE(o.JointMode());
    EXPECT_EQ(o.Id().Text(10), QString());   // the spouse's register data are not read
    o.Id().SetText(10, QStringLiteral("Ewa"));
    ASSERT_TRUE(o.Save());
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("MImie")), QStringLiteral("Anna"));

    TPitO joint;
    ASSERT_TRUE(joint.Load(addPerson(2), 1));
    EXPECT_TRUE(joint.JointMode());
    EXPECT_EQ(joint.Id().Text(10), QStringLiteral("Anna"));
    TPitO pit28;
    ASSERT_TRUE(pit28.Load(addPerson(1, QStringLiteral("PIT-28")), 1));
    EXPECT_FALSE(pit28.JointMode());
    EXPECT_EQ(pit28.MainKind(), 28);
}

// Spouse amounts stay stored when the main declaration stops being joint, and count again
// once it is joint; while not joint they are not in the totals, printed or checked.
TEST_F(PitOTest, SpouseAmountsKeptWhileJointModeIsOff)
{
    // Method 1 counts the spouse column: 14 holds 300.00, and 22 holds 900.00, above the 760.00
    // internet limit.
    const int id = addPerson(1);
    {
        TPitO o;
        ASSERT_TRUE(o.Load(id, 1));
        type(o, 14, "300.00"_zl);
        type(o, 22, "900.00"_zl);
        ASSERT_TRUE(o.Save());
    }
    // Changes Sposob straight in the Podatnik register; each change is followed by a new Load.
    auto setMethod = [&](int m) {
        dm->Podatnik->locate(QStringLiteral("PodatId"), id);
        dm->Podatnik->edit();
        dm->Podatnik->setValue(QStringLiteral("Sposob"), m);
        dm->Podatnik->post();
    };
    // Under method 0, total 29 is empty, 14 is not printed, 22 has no note and Verify is silent.
    // The Save that follows keeps the stored spouse amounts, so method 1 brings back 29 = 300.00 +
    // 900.00 = 1200.00 and the note on 22.
    setMethod(0);
    {
        TPitO o;
        ASSERT_TRUE(o.Load(id, 1));
        EXPECT_EQ(o.GetPole(29), Amount());
        EXPECT_FALSE(o.GetDruk(14));
        EXPECT_FALSE(o.Note(22).shown);
        o.Verify();
        EXPECT_EQ(amountRows(), Rows{});
        ASSERT_TRUE(o.Save());
    }
    setMethod(1);
    TPitO o;
    ASSERT_TRUE(o.Load(id, 1));
    EXPECT_EQ(o.GetPole(29), "1200.00"_zl);
    EXPECT_TRUE(o.Note(22).shown);
}

TEST_F(PitOTest, ChildrenAndMonthsRoundTrip)
{
    // A twelve-letter T/N string survives the round trip. An empty, eleven-letter or
    // thirteen-letter string turns into twelve N.
    EXPECT_EQ(TPitO::MonthsToText(TPitO::MonthsFromText(QStringLiteral("TTTNNNNNNNNN"))),
              QStringLiteral("TTTNNNNNNNNN"));
    for (const QString& s : {QString(), QStringLiteral("TTTTTTTTTTT"), QStringLiteral("TTTTTTTTTTTTT")})
        EXPECT_EQ(TPitO::MonthsToText(TPitO::MonthsFromText(s)), QStringLiteral("NNNNNNNNNNNN"));

    const int id = addPerson(1);
    {
        TPitO o;
        ASSERT_TRUE(o.Load(id, 1));
        o.SetLiczbaDzieci(2);
        o.SetLiczbaDzieci(100);   // out of range: ignored
        // An invalid PESEL gets its note at once, and the note is shown again after the reload.
        o.SetDzieckoPesel(1, QStringLiteral("12345678901"));
        EXPECT_EQ(o.Dziecko(1).PeselNote.text, QStringLiteral("Nieprawidłowy PESEL"));
        o.Dziecko(1).Imie = QStringLiteral("Ola");
        o.Dziecko(1).Caly[0] = true;
        o.Dziecko(1).Miesiace[1] = TPitO::MonthsFromText(QStringLiteral("TTTNNNNNNNNN"));
        o.SetTekst(25, QStringLiteral("linia 1\nlinia 2"));
        o.SetTekst(44, QStringLiteral("Fundacja"));
        type(o, 52, Amount());
        ASSERT_TRUE(o.Save());
    }
    TPitO o;
    ASSERT_TRUE(o.Load(id, 1));
    EXPECT_EQ(o.LiczbaDzieci(), 2);
    // Box 34 carries the children count as an Amount.
    EXPECT_EQ(o.GetPole(34), "2"_zl);
    EXPECT_EQ(o.Dziecko(1).Imie, QStringLiteral("Ola"));
    EXPECT_TRUE(o.Dziecko(1).Caly[0]);
    // Index 2 is the third letter of TTTNNNNNNNNN (T), and index 3 the fourth (N).
    EXPECT_TRUE(o.Dziecko(1).Miesiace[1][2]);
    EXPECT_FALSE(o.Dziecko(1).Miesiace[1][3]);
    EXPECT_TRUE(o.Dziecko(1).PeselNote.shown);
    EXPECT_EQ(o.Tekst(25), QStringLiteral("linia 1\nlinia 2"));
    EXPECT_EQ(o.Tekst(44), QStringLiteral("Fundacja"));
    // Box 52 typed as 0 comes back filled and printed, while box 13, never typed, stays empty.
    EXPECT_FALSE(o.GetEmpty(52));
    EXPECT_TRUE(o.GetDruk(52));
    EXPECT_TRUE(o.GetEmpty(13));
}

TEST_F(PitOTest, TotalsForTheMainDeclaration)
{
    const int id = addPerson(1);
    TPitO::TSumy s;
    EXPECT_FALSE(TPitO::ReadTotals(id, &s));
    {
        TPitO o;
        ASSERT_TRUE(o.Load(id, 1));
        for (int b : {13, 15, 17, 19, 21, 23, 26}) type(o, b, "10.00"_zl);
        for (int b : {14, 16, 18, 20, 22, 24, 27}) type(o, b, "1.00"_zl);
        for (int b : {30, 32, 35, 37, 40}) type(o, b, "100.00"_zl);
        for (int b : {31, 33, 36, 38, 41}) type(o, b, "0.01"_zl);
        type(o, 52, "999.00"_zl);   // donations of part D are not a deduction here
        ASSERT_TRUE(o.Save());
    }
    ASSERT_TRUE(TPitO::ReadTotals(id, &s));
    EXPECT_EQ(s.p28, "70.00"_zl);
    EXPECT_EQ(s.p29, "7.00"_zl);
    EXPECT_EQ(s.p42, "500.00"_zl);
    EXPECT_EQ(s.p43, "0.05"_zl);
}

// Load with P is false before anything is saved. Deductible counts from 1 while P counts from 0:
// Deductible(1) takes 30.00 of P[0]'s 130.00, and Deductible(2) nothing of P[1]'s 90.00.
// Deductible(14) takes 2280.00 of P[13]'s 2500.00. Total = 30.00 + 2280.00 + 50.00 = 2360.00.
TEST_F(PitOTest, RehabilitationWorksheet)
{
    const int id = addPerson();
    TOdlRehab r;
    EXPECT_FALSE(r.Load(id, QStringLiteral("P")));
    r.P[0] = "130.00"_zl;    // January medicines
    r.P[1] = "90.00"_zl;     // February
    r.P[13] = "2500.00"_zl;  // guide dog
    r.P[15] = "50.00"_zl;    // further expense, in full
    r.Ed[0] = QStringLiteral("turnus");
    EXPECT_EQ(r.Deductible(1), "30.00"_zl);
    EXPECT_EQ(r.Deductible(2), Amount());
    EXPECT_EQ(r.Deductible(14), "2280.00"_zl);
    EXPECT_EQ(r.Total(), "2360.00"_zl);
    r.Save(id, QStringLiteral("P"));
    TOdlRehab back;
    ASSERT_TRUE(back.Load(id, QStringLiteral("P")));
    EXPECT_EQ(back.P[0], "130.00"_zl);
    EXPECT_EQ(back.Ed[0], QStringLiteral("turnus"));
    EXPECT_EQ(back.Total(), "2360.00"_zl);
    // The row saved under P is not found under M.
    EXPECT_FALSE(back.Load(id, QStringLiteral("M")));
}

}  // namespace
