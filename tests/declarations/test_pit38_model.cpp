// PIT-38 model through a real data folder: the worked cases, the typed rate, the foreign
// part of the other revenue, and complete returns worked out by hand.

#include "declarations/FPit38.h"
#include "FormModelTest.h"
#include "test_pit36_cases.h"

namespace {

class Pit38Test : public FormModelTest {};

TEST_F(Pit38Test, TypedRateBelowHundredOnly)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit38 m;
    ASSERT_TRUE(m.Load(id));
    // Revenue 10000 less costs 4000 gives 6000, and 6000 × 19% = 1140.00 in box 32.
    type(m, 21, "10000.00"_zl);
    type(m, 22, "4000.00"_zl);
    type(m, 31, "19.00"_zl);
    EXPECT_EQ(m.GetPole(32), "1140.00"_zl);
    // Rates of 100 or more are dropped without a message, keeping 19.00. Just below the limit
    // works: 6000 × 99.99% = 5999.40.
    type(m, 31, "100.00"_zl);   // refused silently
    EXPECT_EQ(m.GetPole(31), "19.00"_zl);
    type(m, 31, "99.99"_zl);
    EXPECT_EQ(m.GetPole(31), "99.99"_zl);
    EXPECT_EQ(m.GetPole(32), "5999.40"_zl);
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(Pit38Test, ForeignPartMakesOtherRevenueFilledAndKeepsTypedPartApart)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), {{QStringLiteral("PitZGPod"), 1}});
    // The setup alone fills box 23 with 300.00 before anything is typed, so the box is not blank.
    returncases::applySetup(dm.get(), id, {QStringLiteral("zag:P:1:32=300/100")});
    {
        TPit38 m;
        ASSERT_TRUE(m.Load(id));
        EXPECT_FALSE(m.GetEmpty(23));
        EXPECT_EQ(m.GetPole(23), "300.00"_zl);
        // The typed 50.00 adds to the 300.00 from the setup rather than replacing it. Only the
        // typed 50.00 reaches column P23, and loading again rebuilds 350.00.
        type(m, 23, "50.00"_zl);
        EXPECT_EQ(m.GetPole(23), "350.00"_zl);
        EXPECT_TRUE(m.GetDruk(33));   // with PIT/ZG even when 0
        ASSERT_TRUE(m.Save());
    }
    ASSERT_TRUE(dm->Pit38->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Pit38->asAmount(QStringLiteral("P23")), "50.00"_zl);   // the typed part only
    TPit38 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.GetPole(23), "350.00"_zl);
    EXPECT_EQ(m.GetPole(24), "100.00"_zl);
}

// Tax paid abroad counts only within the tax that falls on the foreign income; with no
// income it is not credited, and never becomes an overpayment.
TEST_F(Pit38Test, TaxPaidAbroadWithoutIncomeCreditsNothing)
{
    // Each case gives the revenue typed into box 21 and the expected boxes 33, 35 and 45. Costs of
    // 1000.00 and a 19% rate are the same for all cases.
    struct Case {
        const char* name;
        QString foreign;
        Amount revenue, p33, p35, p45;
    };
    const Case cases[] = {
        {"no income", QString(), "1000.00"_zl, Amount(), Amount(), Amount()},
        {"foreign income, limited", QStringLiteral("zag:P:1:32=2000/1000"), "6000.00"_zl, "190.00"_zl, "950"_zl,
         Amount()},
        {"domestic income only", QString(), "6000.00"_zl, Amount(), "950"_zl, Amount()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new taxpayer per case keeps one case's stored attachment rows out of the next.
        const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), {{QStringLiteral("PitZGPod"), 1}});
        // Every case shares this tax-paid-abroad setup, and the foreign-income entry is added only
        // where the case names one.
        QStringList setup{QStringLiteral("zg:P:1:P33=400")};
        if (!c.foreign.isEmpty()) setup << c.foreign;
        returncases::applySetup(dm.get(), id, setup);
        TPit38 m;
        ASSERT_TRUE(m.Load(id));
        typeAll(m, {{21, c.revenue}, {22, "1000.00"_zl}, {31, "19.00"_zl}});
        EXPECT_EQ(m.GetPole(33), c.p33);
        EXPECT_EQ(m.GetPole(35), c.p35);
        // Box 36 stays 0 in every case, so tax paid abroad is never credited beyond what the tax
        // on the foreign income allows. The credit of 190.00 in the limited case shows the cap.
        EXPECT_EQ(m.GetPole(36), Amount());
        EXPECT_EQ(m.GetPole(45), c.p45);
    }
}

TEST_F(Pit38Test, PrintedBoxes)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit38 m;
    ASSERT_TRUE(m.Load(id));
    // On a fresh return most boxes are hidden, while boxes 30 and 44 always print.
    EXPECT_FALSE(m.GetDruk(23));
    EXPECT_FALSE(m.GetDruk(25));
    EXPECT_FALSE(m.GetDruk(33));
    EXPECT_FALSE(m.GetDruk(42));
    EXPECT_TRUE(m.GetDruk(30));
    EXPECT_TRUE(m.GetDruk(44));
    // A typed 0 counts as filled, so boxes 21 and 25 print, though box 26 still does not.
    type(m, 21, Amount());   // 0 typed: filled, so row 3 is shown
    EXPECT_TRUE(m.GetDruk(21));
    EXPECT_TRUE(m.GetDruk(25));
    EXPECT_FALSE(m.GetDruk(26));
    type(m, 41, Amount());
    EXPECT_TRUE(m.GetDruk(42));
    EXPECT_TRUE(m.GetDruk(43));
    EXPECT_FALSE(m.GetDruk(65));
    // Box 58 has no amount, so GetDruk warns; that warning is the only message of the test.
    EXPECT_FALSE(m.GetDruk(58));   // name of the organisation: no amount box
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Procedura: GetDruk - pole: 58 nieokreślone.")});
}

TEST_F(Pit38Test, OppAboveLimitNotedAndReported)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit38 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 21, "500.00"_zl);
    // Revenue 500.00 at 19% gives a tax of 95.00, which caps the amount for box 60 at 0.90.
    type(m, 31, "19.00"_zl);   // tax due 95, limit 0.90
    type(m, 60, "12.39"_zl);
    // The box keeps 12.30 and carries a red note quoting the 0,90 limit, with '\r' as the line
    // break inside it.
    EXPECT_EQ(m.GetPole(60), "12.30"_zl);
    EXPECT_EQ(m.Note(60).colour, int(ncRed));
    EXPECT_EQ(m.Note(60).text, QStringLiteral("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = 0,90"));
    // Verify writes its findings as rows of BledyTbl: missing OPP name and KRS number, and the
    // excess amount. Nothing is said of the form's purpose.
    m.Verify();
    QStringList rows;
    for (int i = 0; i < dm->BledyTbl->count(); ++i) rows << dm->BledyTbl->at(i).Opis;
    EXPECT_TRUE(rows.contains(QStringLiteral("Nazwa OPP nie podana")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Numer KRS nie podany")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Wnioskowana kwota przekracza kwotę możliwego odliczenia")));
    EXPECT_FALSE(rows.contains(QStringLiteral("Cel złożenia formularza nie podany")));
}

TEST_F(Pit38Test, TextsAndSquaresSurviveSaveAndLoad)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    {
        TPit38 m;
        ASSERT_TRUE(m.Load(id));
        // Choosing purpose 2 makes the loaded return a correction. Text box 67 loads back as
        // Pelnomocnik.
        m.SetCel(2, true);
        m.SetBoxLines(61, {QStringLiteral("pierwsza"), QStringLiteral("druga")});
        m.SetBoxText(62, QStringLiteral("cel"));
        m.SetSquare(63, 0, true);
        m.SetBoxText(67, QStringLiteral("Ewa Pełna"));
        m.NazwaOPP = QStringLiteral("Fundacja");
        type(m, 57, "12.00"_zl);
        ASSERT_TRUE(m.Save());
    }
    TPit38 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_TRUE(m.IsKorekta());
    EXPECT_EQ(m.BoxLines(61), (QStringList{QStringLiteral("pierwsza"), QStringLiteral("druga")}));
    EXPECT_EQ(m.BoxText(62), QStringLiteral("cel"));
    EXPECT_TRUE(m.Square(63));
    EXPECT_EQ(m.Pelnomocnik, QStringLiteral("Ewa Pełna"));
    EXPECT_EQ(m.NazwaOPP, QStringLiteral("Fundacja"));
    EXPECT_EQ(m.GetPole(57), "12.00"_zl);
    // The OPP name together with the amount in box 57 makes HasOpp true after a reload.
    EXPECT_TRUE(m.HasOpp());
}

TEST_F(Pit38Test, CompleteReturnsWorkedOutByHand)
{
    // Each hand-worked case from the file gets its own taxpayer, named by the case through this
    // callback. No warning may be raised anywhere across all cases.
    returncases::checkReturns<TPit38>(dm.get(), QStringLiteral("pit38_returns.csv"), 10u, [this](const QString& name) {
        return addTaxpayer(name, QStringLiteral("Jan"));
    });
    EXPECT_EQ(messages->count(), 0);
}

}  // namespace
