// PIT-37 model through a real data folder: the shared box pattern (blank flags, Save/Load,
// SetField rules, warnings) and the computation's worked cases.

#include "declarations/FPit37.h"
#include "FormTestHelpers.h"
#include "TestEnv.h"

namespace {

class Pit37Test : public FormModelTest {
protected:
    // Adds a taxpayer whose "Sposob" column holds `method`. The default 1 is the value
    // JointFilingHalvesAndDoubles relies on for joint filing, where the tax base is halved and the
    // tax doubled.
    int addJoint(const QString& surname, const QString& firstName, int method = 1)
    {
        return addTaxpayer(surname, firstName, {{QStringLiteral("Sposob"), method}});
    }
};

TEST_F(Pit37Test, IndividualScaleWorkedCase)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    // Box 39 feeds box 105 unchanged, 50000.40. Box 106 is that total in whole zloty, 50000.00,
    // and box 107 is the tax on it.
    type(m, 39, "50000.40"_zl);
    EXPECT_EQ(m.GetPole(105), "50000.40"_zl);
    EXPECT_EQ(m.GetPole(106), "50000.00"_zl);
    EXPECT_EQ(m.GetPole(107), "9519.25"_zl);
    // GetTekst formats for print: whole-zloty boxes show no decimals, and thousands are grouped by
    // a space with a comma before the grosze.
    EXPECT_EQ(m.GetTekst(106), QStringLiteral("50 000"));
    EXPECT_EQ(m.GetTekst(107), QStringLiteral("9 519,25"));
}

TEST_F(Pit37Test, JointFilingHalvesAndDoubles)
{
    const int id = addJoint(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 39, "60000.00"_zl);
    // The spouse's 40001.00 joins the 60000.00 in box 105 as 100001.00. Half of that is 50000.50,
    // which box 106 holds as 50001.00. Box 107 is twice the tax on that half.
    type(m, 66, "40001.00"_zl);
    EXPECT_EQ(m.GetPole(105), "100001.00"_zl);
    EXPECT_EQ(m.GetPole(106), "50001.00"_zl);
    EXPECT_EQ(m.GetPole(107), "19039.10"_zl);
}

TEST_F(Pit37Test, ZeroIsNotBlankAcrossSaveAndLoad)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    {
        TPit37 m;
        ASSERT_TRUE(m.Load(id));
        type(m, 39, "1000.00"_zl);
        // A typed 0 marks the box filled, so it must come back non-blank, printed and stored as a
        // non-NULL column. Box 43, never typed, stays blank, unprinted, textless and NULL.
        type(m, 40, Amount());   // 0 typed: not blank
        ASSERT_TRUE(m.Save());
    }
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_FALSE(m.GetEmpty(40));
    EXPECT_EQ(m.GetPole(40), Amount());
    EXPECT_TRUE(m.GetDruk(40));
    EXPECT_TRUE(m.GetEmpty(43));
    EXPECT_FALSE(m.GetDruk(43));
    EXPECT_EQ(m.GetTekst(43), QString());
    ASSERT_TRUE(dm->Pit37->locate(QStringLiteral("PodatId"), id));
    EXPECT_FALSE(dm->Pit37->isNull(QStringLiteral("P40")));
    EXPECT_TRUE(dm->Pit37->isNull(QStringLiteral("P43")));
}

TEST_F(Pit37Test, SetFieldIgnoresNegativeAndUndefinedBoxes)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 39, "100.00"_zl);
    // A negative amount is refused without any message; the typed 100.00 stays.
    m.SetField(39, "-5.00"_zl);
    EXPECT_EQ(m.GetPole(39), "100.00"_zl);
    EXPECT_EQ(messages->count(), 0);

    // Box 41 is derived, so SetField warns and leaves it unchanged. Boxes 124 and 160 have no
    // definition, so each getter warns once, in call order.
    m.SetField(41, "5.00"_zl);   // derived: not settable
    m.GetPole(124);
    m.GetDruk(160);   // beyond the last box
    EXPECT_EQ(messages->texts(),
              (QStringList{QStringLiteral("Procedura: SetField - pole: 41 nieokreślone."),
                           QStringLiteral("Procedura: GetPole - pole: 124 nieokreślone."),
                           QStringLiteral("Procedura: GetDruk - pole: 160 nieokreślone.")}));
    // Box 41 still shows the 100.00 typed into box 39, not the 5.00 passed to SetField.
    EXPECT_EQ(m.GetPole(41), "100.00"_zl);
}

TEST_F(Pit37Test, MissingTaxpayerWarnsAndWritesNothing)
{
    TPit37 m;
    // Both Load and Save check that the taxpayer exists and warn with the same text. The failed
    // Save must add no row.
    EXPECT_FALSE(m.Load(999));
    m.PodatId = 999;
    EXPECT_FALSE(m.Save());
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Brak podatnika [PodatId = [999]."),
                                              QStringLiteral("Brak podatnika [PodatId = [999].")}));
    EXPECT_EQ(dm->Pit37->recordCount(), 0);
}

}  // namespace
