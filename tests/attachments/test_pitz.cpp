// PIT/Z through a real data folder: the computation, part B only for a PIT-36 filer, the
// stored derived boxes and the business row the main declarations read from them.

#include "attachments/FPitB.h"
#include "attachments/FPitZ.h"
#include "attach_fixture.h"

using namespace attachtest;

namespace {

// Fixture for PIT/Z: Load takes the person, 0 for the taxpayer and 1 for the spouse. errorRows
// reads what Verify leaves.
class PitZTest : public AttachTest {};

// Traced: 26 is 0 and 27 is 1500 - 1000 = 500. With 800 in 29 the loss is used up: 30 = 0 and 31 =
// 800 - 500 = 300, which also appears in 32 and 35. Boxes 33 and 34 copy 24 and 25, and 36 is 0.
TEST_F(PitZTest, AddBackOfTheExemption)
{
    const int id = addCouple(QStringLiteral("PIT-36"));
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    // C.1 revenue 1000, costs 1500 -> loss 500; 20 % of the exempt year's income 800.
    type(m, 24, "1000.00"_zl);
    type(m, 25, "1500.00"_zl);
    type(m, 29, "800.00"_zl);
    struct Case { int box; Amount value; };
    const Case cases[] = {{26, "0.00"_zl},   {27, "500.00"_zl}, {30, "0.00"_zl},    {31, "300.00"_zl},
                          {32, "300.00"_zl}, {33, "1000.00"_zl}, {34, "1500.00"_zl}, {35, "300.00"_zl},
                          {36, "0.00"_zl}};
    for (const Case& c : cases) EXPECT_EQ(m.GetPole(c.box), c.value) << c.box;
    // With the add-back below the loss, the rest of the loss stays.
    type(m, 29, "200.00"_zl);
    // With 200.00 in 29: 30 = 500 - 200 = 300 left as loss, 31 = 0, and 36 = 300. Box 30 is
    // printed, while 26 holds 0.00 and is not printed.
    EXPECT_EQ(m.GetPole(30), "300.00"_zl);
    EXPECT_EQ(m.GetPole(31), "0.00"_zl);
    EXPECT_EQ(m.GetPole(36), "300.00"_zl);
    EXPECT_TRUE(m.GetDruk(30));
    EXPECT_FALSE(m.GetDruk(26));
}

// Each part B pair yields income or loss: 5000 - 2000 = 3000 in 9, 1200 - 1000 = 200 as a loss in
// 14, and 4000 - 800 = 3200 in 17. Boxes 19 and 20 take 7 and 8, 22 takes 14, and 23 takes 17. Box
// 19 prints only once part B holds values.
TEST_F(PitZTest, PartBRowsAndTheirCopies)
{
    const int id = addCouple(QStringLiteral("PIT-36"));
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    EXPECT_FALSE(m.GetDruk(19));
    typeAll(m, {{7, "5000.00"_zl}, {8, "2000.00"_zl}, {11, "1000.00"_zl},
                {12, "1200.00"_zl}, {15, "4000.00"_zl}, {16, "800.00"_zl}});
    struct Case { int box; Amount value; };
    const Case cases[] = {{9, "3000.00"_zl},  {10, "0.00"_zl},   {13, "0.00"_zl},    {14, "200.00"_zl},
                          {17, "3200.00"_zl}, {18, "0.00"_zl},   {19, "5000.00"_zl}, {20, "2000.00"_zl},
                          {21, "0.00"_zl},    {22, "200.00"_zl}, {23, "3200.00"_zl}};
    for (const Case& c : cases) EXPECT_EQ(m.GetPole(c.box), c.value) << c.box;
    EXPECT_TRUE(m.GetDruk(19));
}

// For a PIT-36L filer, a stored part B value (P7) is not loaded and typing into 8 is ignored,
// while part C (24) is kept. Save writes the part B columns as null and stores P33 as 50.00 from
// 24. The row appended with Rodz "P" is the one Load reads for person 0.
TEST_F(PitZTest, PartBIsNotKeptForAnotherMainDeclaration)
{
    const int id = addCouple(QStringLiteral("PIT-36L"));
    ASSERT_TRUE(dm->PitZ->isEmpty());
    dm->PitZ->append();
    dm->PitZ->setValue(QStringLiteral("PodatId"), id);
    dm->PitZ->setValue(QStringLiteral("Rodz"), QStringLiteral("P"));
    dm->PitZ->setAmount(QStringLiteral("P7"), "100.00"_zl);
    dm->PitZ->setAmount(QStringLiteral("P24"), "50.00"_zl);
    dm->PitZ->post();
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    EXPECT_EQ(m.GetPole(7), Amount());
    EXPECT_TRUE(m.GetEmpty(7));
    EXPECT_EQ(m.GetPole(24), "50.00"_zl);
    type(m, 8, "10.00"_zl);
    EXPECT_EQ(m.GetPole(8), Amount());
    ASSERT_TRUE(m.Save());
    ASSERT_TRUE(dm->PitZ->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {id, QStringLiteral("P")}));
    for (const char* col : {"P7", "P8", "P19", "P20", "P23"}) EXPECT_TRUE(dm->PitZ->isNull(QLatin1String(col))) << col;
    EXPECT_EQ(dm->PitZ->asAmount(QStringLiteral("P33")), "50.00"_zl);
}

// Traced: 2005 is kept. 2001 and 1999 are rejected, leaving 2005. 2002 is accepted, 0 is accepted,
// and -3 is rejected, leaving 0. The year shows in box 28 as an amount and survives Save and Load.
TEST_F(PitZTest, YearAcceptsOnlyZeroOrAfter2001)
{
    const int id = addCouple(QStringLiteral("PIT-36"));
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    const std::pair<int, int> cases[] = {{2005, 2005}, {2001, 2005}, {1999, 2005}, {2002, 2002}, {0, 0}, {-3, 0}};
    for (const auto& [typed, kept] : cases) {
        m.SetRok(typed);
        EXPECT_EQ(m.Rok(), kept) << typed;
    }
    m.SetRok(2004);
    EXPECT_EQ(m.GetPole(28), "2004.00"_zl);
    EXPECT_TRUE(m.GetDruk(28));
    ASSERT_TRUE(m.Save());
    TPitZ r;
    ASSERT_TRUE(r.Load(id, 0));
    EXPECT_EQ(r.Rok(), 2004);
}

TEST_F(PitZTest, BlankAndZeroSurviveSaveAndLoad)
{
    // On the spouse's form, typed zeros in 7 and 29 and 10.00 in 24 come back filled, while the
    // untouched 8, 11 and 25 stay blank.
    const int id = addCouple(QStringLiteral("PIT-36"));
    {
        TPitZ m;
        ASSERT_TRUE(m.Load(id, 1));
        type(m, 7, Amount());
        type(m, 29, "0.00"_zl);
        type(m, 24, "10.00"_zl);
        ASSERT_TRUE(m.Save());
    }
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 1));
    for (int box : {7, 24, 29}) EXPECT_FALSE(m.GetEmpty(box)) << box;
    for (int box : {8, 11, 25}) EXPECT_TRUE(m.GetEmpty(box)) << box;
    EXPECT_TRUE(m.GetDruk(7));
    EXPECT_TRUE(m.GetDruk(30));   // goes with box 29, filled with 0
    EXPECT_FALSE(m.GetDruk(8));
    EXPECT_TRUE(m.GetDruk(19));   // part B has a filled box
}

// The business row of PIT-36 and PIT-36L: boxes 33..36, or for PIT-36 boxes 19..23 when 33
// and 34 are both 0.
TEST_F(PitZTest, BusinessRowSources)
{
    // Traced: with C.1 filled, the row is 800.00 and 300.00, income 500.00, loss 0. With 24 and 25
    // at 0 and fallback on, it takes part B: 5000.00, 1000.00, 0, 0, and 2500.00 = 3000.00 -
    // 500.00 from 17. With fallback off, it is all zeros. A C.1 loss of 400.00 - 100.00 gives
    // Strata 300.00.
    struct Case {
        const char* name;
        Amount p7, p8, p15, p16, p24, p25;
        bool fallback;
        TPitZ::TWiersz row;
    };
    const Case cases[] = {
        {"C.1 filled", "5000.00"_zl, "1000.00"_zl, "0.00"_zl, "0.00"_zl, "800.00"_zl, "300.00"_zl, true,
         {"800.00"_zl, "300.00"_zl, "500.00"_zl, "0.00"_zl, "0.00"_zl}},
        {"C.1 empty, fallback", "5000.00"_zl, "1000.00"_zl, "3000.00"_zl, "500.00"_zl, "0.00"_zl, "0.00"_zl, true,
         {"5000.00"_zl, "1000.00"_zl, "0.00"_zl, "0.00"_zl, "2500.00"_zl}},
        {"C.1 empty, no fallback", "5000.00"_zl, "1000.00"_zl, "3000.00"_zl, "500.00"_zl, "0.00"_zl, "0.00"_zl, false,
         {"0.00"_zl, "0.00"_zl, "0.00"_zl, "0.00"_zl, "0.00"_zl}},
        {"C.1 loss", "0.00"_zl, "0.00"_zl, "0.00"_zl, "0.00"_zl, "100.00"_zl, "400.00"_zl, true,
         {"100.00"_zl, "400.00"_zl, "0.00"_zl, "300.00"_zl, "0.00"_zl}},
    };
    for (const Case& c : cases) {
        const int id = addCouple(QStringLiteral("PIT-36"));
        {
            TPitZ m;
            ASSERT_TRUE(m.Load(id, 0));
            type(m, 7, c.p7);
            type(m, 8, c.p8);
            type(m, 15, c.p15);
            type(m, 16, c.p16);
            type(m, 24, c.p24);
            type(m, 25, c.p25);
            ASSERT_TRUE(m.Save());
        }
        TPitZ::TWiersz w;
        // ReadWiersz reads the saved row of person 0, not the form.
        ASSERT_TRUE(TPitZ::ReadWiersz(id, 0, c.fallback, &w)) << c.name;
        EXPECT_EQ(w.Przychod, c.row.Przychod) << c.name;
        EXPECT_EQ(w.Koszty, c.row.Koszty) << c.name;
        EXPECT_EQ(w.Dochod, c.row.Dochod) << c.name;
        EXPECT_EQ(w.Strata, c.row.Strata) << c.name;
        EXPECT_EQ(w.Zwolniony, c.row.Zwolniony) << c.name;
        EXPECT_FALSE(TPitZ::ReadWiersz(id, 1, c.fallback, &w)) << c.name;   // the spouse has none
    }
}

// The editor's buttons take the person's PIT/B totals over all attachments.
TEST_F(PitZTest, PitBTotalsInsertedAsTyped)
{
    // PitBPod 2 and PitBMal 1 give the taxpayer two PIT/B attachments and the spouse one, each
    // loaded by person and attachment number.
    const int id = addCouple(QStringLiteral("PIT-36"), {{QStringLiteral("PitBPod"), 2}, {QStringLiteral("PitBMal"), 1}});
    // Traced: the taxpayer's 1000.00 in box 11 of attachment 1 and 500.00 in box 17 of attachment
    // 2 make 1500.00, with costs of 300.00. Box 24 gets 1500.00, 25 gets 300.00, and 26 derives
    // 1200.00. The same totals go into 7 and 8, and the spouse gets 70.00 and 0.00.
    const std::tuple<int, int, int, Amount> typed[] = {{0, 1, 11, "1000.00"_zl}, {0, 1, 12, "300.00"_zl},
                                                       {0, 2, 17, "500.00"_zl},  {1, 1, 11, "70.00"_zl}};
    for (const auto& [person, nr, box, a] : typed) {
        TPitB b;
        ASSERT_TRUE(b.Load(id, person, nr));
        type(b, box, a);
        ASSERT_TRUE(b.Save());
    }
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    m.InsertPitBTotals(24);
    EXPECT_EQ(m.GetPole(24), "1500.00"_zl);
    EXPECT_EQ(m.GetPole(25), "300.00"_zl);
    EXPECT_EQ(m.GetPole(26), "1200.00"_zl);
    m.InsertPitBTotals(7);
    EXPECT_EQ(m.GetPole(7), "1500.00"_zl);
    EXPECT_EQ(m.GetPole(8), "300.00"_zl);
    TPitZ s;
    ASSERT_TRUE(s.Load(id, 1));
    s.InsertPitBTotals(24);
    EXPECT_EQ(s.GetPole(24), "70.00"_zl);
    EXPECT_EQ(s.GetPole(25), "0.00"_zl);
    EXPECT_FALSE(s.GetEmpty(25));   // a total of 0 is filled in, not blank
}

// Verify checks identification only: the NIP, the missing first name and the missing birth date
// each give a row, and the amount in 24 gives none. With no first name, the caption has two
// spaces.
TEST_F(PitZTest, VerifyChecksIdentificationOnly)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QString(), {{QStringLiteral("NIP"), QStringLiteral("1234563219")}});
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    type(m, 24, "100.00"_zl);
    m.Verify();
    const ErrorRows expected{{1, "Nieprawidłowy NIP"}, {4, "Imię nie podane"}, {5, "Data urodzenia nie podana"}};
    EXPECT_EQ(errorRows(), expected);
    EXPECT_EQ(m.Caption(), QStringLiteral("PIT/Z -  Nowak"));
}

}  // namespace
