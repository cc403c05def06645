// PIT-36 model through a real data folder: the worked cases of the computation, the
// attachment sources, entry rules, what is shown, the checks, and complete returns
// worked out by hand.

#include "declarations/FPit36.h"
#include "FormModelTest.h"
#include "test_pit36_cases.h"

namespace {

// Each test makes one taxpayer with addWith and then opens a fresh TPit36 on that PodatId. The
// data folder, `messages` and the `type`, `typeAll` and `errorsOn` helpers used below are called
// unqualified here, and the fixture supplies no code for them.
class Pit36Test : public FormModelTest {
protected:
    // `method` is stored as Sposob. Across these tests, 1 and 2 act as joint filing and 0 and 3 as
    // filing apart. Load therefore reads the method from the register, unless SetSposob later
    // switches it inside an open model.
    int addWith(const QStringList& setup, int method = 0)
    {
        const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"),
                                   {{QStringLiteral("Sposob"), method}, {QStringLiteral("Glowny"), QStringLiteral("PIT-36")}});
        // The setup runs after the register row exists, because `reg:` items locate that row by
        // PodatId and every attachment row is appended under the same id.
        returncases::applySetup(dm.get(), id, setup);
        return id;
    }
};

TEST_F(Pit36Test, RateMethodForForeignIncome)
{
    // The taxpayer's PIT/ZG flag and one stored P12 of 20 000 make up the whole foreign side. The
    // typed 60 000 is the domestic part.
    const int id = addWith({QStringLiteral("reg:PitZGPod=1"), QStringLiteral("zg:P:1:P12=20000")});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 45, "60000.00"_zl);
    EXPECT_EQ(m.GetPole(167), "60000.00"_zl);
    EXPECT_EQ(m.GetPole(168), "20000.00"_zl);
    EXPECT_EQ(m.GetPole(170), "60000.00"_zl);
    // Box 170 keeps only the domestic 60 000, so 171 = 60 000 × 23.15 % = 13 890.
    EXPECT_EQ(m.GetPole(171), "13890.00"_zl);   // rate 23,15 % of E = 80 000 (T = 18 519,25)
    // The default method 0 is not joint, so the spouse's foreign box 169 is not printed.
    EXPECT_TRUE(m.GetDruk(168));
    EXPECT_FALSE(m.GetDruk(169));
}

// Without part C either spouse's business row falls back on part B; with part C it is taken.
TEST_F(Pit36Test, PitZFallsBackOnPartBForEitherSpouse)
{
    struct Case {
        const char* name;
        QStringList spouse;
        // The spouse's expected values, in the order of the `spouse` box list below.
        Amount row[5];   // 96, 97, 98, 99, 101
    };
    // The first spouse has part B only (P19 to P23), copied as 40 000 / 10 000 / 30 000 / 0 / 2
    // 000. The second has part C (P33 to P35), which supplies 96 to 98, while its part-B P19 and
    // P23 reach neither 96 nor 101.
    const Case cases[] = {
        {"spouse without part C",
         {QStringLiteral("pz:M:P19=40000"), QStringLiteral("pz:M:P20=10000"), QStringLiteral("pz:M:P21=30000"),
          QStringLiteral("pz:M:P23=2000")},
         {"40000.00"_zl, "10000.00"_zl, "30000.00"_zl, Amount(), "2000.00"_zl}},
        {"spouse with part C",
         {QStringLiteral("pz:M:P33=60000"), QStringLiteral("pz:M:P34=20000"), QStringLiteral("pz:M:P35=40000"),
          QStringLiteral("pz:M:P19=1"), QStringLiteral("pz:M:P23=500")},
         {"60000.00"_zl, "20000.00"_zl, "40000.00"_zl, Amount(), Amount()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The taxpayer has part B only, so 53 to 58 take P19, P20, P21 and P23. Box 56 stays 0 on
        // both sides because no P22 is stored.
        QStringList setup{QStringLiteral("reg:PitZPod=1"), QStringLiteral("reg:PitZMal=1"),
                          QStringLiteral("pz:P:P19=50000"), QStringLiteral("pz:P:P20=20000"),
                          QStringLiteral("pz:P:P21=25000"), QStringLiteral("pz:P:P23=5000")};
        setup += c.spouse;
        // Joint filing, so the spouse's PIT/Z is read at all.
        const int id = addWith(setup, 1);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        const int taxpayer[] = {53, 54, 55, 56, 58};
        const Amount expected[] = {"50000.00"_zl, "20000.00"_zl, "25000.00"_zl, Amount(), "5000.00"_zl};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.GetPole(taxpayer[i]), expected[i]) << taxpayer[i];
        const int spouse[] = {96, 97, 98, 99, 101};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.GetPole(spouse[i]), c.row[i]) << spouse[i];
        EXPECT_TRUE(m.GetDruk(58));
        // Box 101 prints only when it holds a nonzero amount.
        EXPECT_EQ(m.GetDruk(101), !c.row[4].isZero());
        // 86 carries the taxpayer's third value (25 000) and 129 the spouse's, whichever part it
        // came from.
        EXPECT_EQ(m.GetPole(86), "25000.00"_zl);
        EXPECT_EQ(m.GetPole(129), c.row[2]);
    }
}

// A foreign loss (negative 168 or 169) counts as 0 in the rate: it neither lowers the rate
// nor starts the rate method on its own.
TEST_F(Pit36Test, ForeignLossDoesNotLowerTheRate)
{
    struct Case {
        const char* name;
        QStringList spouse;
        Amount p169, p171;
    };
    const Case cases[] = {
        {"spouse's 1 zł starts the rate", {QStringLiteral("zg:M:1:P12=1")}, "1.00"_zl, "19040.00"_zl},
        {"no spouse income: the scale", {}, Amount(), "19038.50"_zl},
        {"spouse's 20 000", {QStringLiteral("zg:M:1:P12=20000")}, "20000.00"_zl, "20870.00"_zl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The taxpayer's foreign row is Pole 9 with revenue 0 and costs 99 999, which makes box
        // 168 −99 999.
        QStringList setup{QStringLiteral("reg:PitZGPod=1"), QStringLiteral("zag:P:1:9=0/99999")};
        // The spouse's PIT/ZG flag is set only when the case gives spouse items. The middle case
        // therefore has no spouse foreign income.
        if (!c.spouse.isEmpty()) setup << QStringLiteral("reg:PitZGMal=1") << c.spouse;
        const int id = addWith(setup, 1);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        // 60 000 + 40 000 gives 167 = 100 000. Under joint filing 170 is half of that, 50 000.
        typeAll(m, {{45, "60000.00"_zl}, {88, "40000.00"_zl}});
        EXPECT_EQ(m.GetPole(167), "100000.00"_zl);
        EXPECT_EQ(m.GetPole(168), "-99999.00"_zl);
        EXPECT_EQ(m.GetPole(169), c.p169);
        EXPECT_EQ(m.GetPole(170), "50000.00"_zl);
        // The 1 zł spouse case comes out 1.50 above the plain scale of 19 038.50, so the loss did
        // not pull the rate down.
        EXPECT_EQ(m.GetPole(171), c.p171);
    }
}

// Tax paid abroad with no income to put it against: no part of the tax falls on foreign
// income, so nothing is credited.
TEST_F(Pit36Test, TaxPaidAbroadWithoutIncomeCreditsNothing)
{
    struct Case {
        const char* name;
        Amount typed45, foreign, p171, p173;
    };
    const Case cases[] = {
        {"no income", Amount(), Amount(), "363.15"_zl, Amount()},
        {"foreign income, limited", Amount(), "2000.00"_zl, "743.15"_zl, "300.00"_zl},
        {"domestic income only", "10000.00"_zl, Amount(), "2263.15"_zl, Amount()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case carries 300 paid abroad in P11 and 5 000 of lost business deductions (ut:P).
        QStringList setup{QStringLiteral("reg:PitZGPod=1"), QStringLiteral("zg:P:1:P11=300"),
                          QStringLiteral("ut:P=5000/0")};
        // The foreign amount goes in as a Pole-10 row with costs 0, written as whole złoty through
        // wholeZloty.
        if (!c.foreign.isZero()) setup << QStringLiteral("zag:P:1:10=%1/0").arg(c.foreign.wholeZloty());
        const int id = addWith(setup);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        if (!c.typed45.isZero()) type(m, 45, c.typed45);
        EXPECT_EQ(m.GetPole(171), c.p171);
        EXPECT_EQ(m.GetPole(173), c.p173);
        // Box 175 is the tax less the credit. In the foreign case 743.15 − 363.15 = 380, which is
        // 19 % of 2 000, against 300 credited. The domestic case adds 1 900 (19 % of 10 000) with
        // nothing credited.
        EXPECT_EQ(m.GetPole(175), c.p171 - c.p173);
    }
}

// Deductions beyond the income floor the income at 0; the lost deductions are added after.
TEST_F(Pit36Test, LostDeductionsAddedBackAfterDeductionsBeyondTheIncome)
{
    struct Case {
        Amount income, relief, lost, p167;
    };
    // Case 1: 0 − 10 000 is floored at 0 and the lost 5 000 added, giving 5 000. Case 2: 20 000 −
    // 5 000 + 5 000 = 20 000. Case 3: 10 000 − 12 000 floors at 0 with nothing to add.
    const Case cases[] = {
        {Amount(), "10000.00"_zl, "5000.00"_zl, "5000.00"_zl},
        {"20000.00"_zl, "5000.00"_zl, "5000.00"_zl, "20000.00"_zl},
        {"10000.00"_zl, "12000.00"_zl, Amount(), Amount()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income.toString().toStdString() + " " + c.relief.toString().toStdString());
        const int id = addWith({});
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        if (!c.income.isZero()) type(m, 45, c.income);
        type(m, 147, c.relief);
        // Lost deductions go into box 155, and box 157 shows what is added back to income.
        m.SetUtrataGosp(155, c.lost);
        EXPECT_EQ(m.GetPole(157), c.lost);
        EXPECT_EQ(m.GetPole(167), c.p167);
    }
}

// A joint return takes the couple's whole PIT/D amount; a return filed apart the taxpayer's
// share once the amount is split. Changing the filing method in the open return follows.
TEST_F(Pit36Test, PitDAmountsByFilingMethod)
{
    struct Case {
        const char* name;
        QStringList pitD;
        Amount apart, joint;
    };
    // P32 is the couple's amount. P37 and P38 are the taxpayer's and spouse's shares, and an
    // amount counts as split once either share is stored.
    const Case cases[] = {
        {"split 2 000 / 1 000",
         {QStringLiteral("pd:P32=3000"), QStringLiteral("pd:P37=2000"), QStringLiteral("pd:P38=1000")},
         "2000.00"_zl, "3000.00"_zl},
        {"split 0 / 3 000", {QStringLiteral("pd:P32=3000"), QStringLiteral("pd:P38=3000")}, Amount(), "3000.00"_zl},
        {"not split", {QStringLiteral("pd:P32=3000")}, "3000.00"_zl, "3000.00"_zl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = addWith(QStringList{QStringLiteral("reg:PitDPod=1")} + c.pitD);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        type(m, 45, "40000.00"_zl);
        EXPECT_EQ(m.GetPole(147), c.apart);
        // Income 40 000 less the taxpayer's share, e.g. 40 000 − 2 000 = 38 000 in the first case.
        EXPECT_EQ(m.GetPole(167), "40000.00"_zl - c.apart);
        // Switching inside the open model recomputes at once, without a Save or a reload.
        m.SetSposob(1);
        EXPECT_EQ(m.GetPole(147), c.joint);
        m.SetSposob(3);
        EXPECT_EQ(m.GetPole(147), c.apart);
    }
}

// Boxes 147, 150 and 182 without PIT/D: typed, counted, loaded and saved under one rule,
// filing not joint. Under joint filing a stored value is neither shown, counted nor touched.
TEST_F(Pit36Test, TypedHousingBoxesOneRuleForEntryAndStore)
{
    struct Case {
        int method;
        bool typed;
    };
    for (const Case c : {Case{0, true}, Case{3, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.method);
        const int id = addWith({}, c.method);
        // A P150 of 500 is stored in the return row before Load, as if it had been typed in an
        // earlier session.
        dm->Pit36->ensureOpen();
        dm->Pit36->append();
        dm->Pit36->setValue(QStringLiteral("PodatId"), id);
        dm->Pit36->setAmount(QStringLiteral("P150"), "500.00"_zl);
        dm->Pit36->post();
        {
            TPit36 m;
            ASSERT_TRUE(m.Load(id));
            EXPECT_EQ(m.GetPole(150), c.typed ? "500.00"_zl : Amount());
            type(m, 45, "40000.00"_zl);
            type(m, 150, "700.00"_zl);
            type(m, 182, "100.00"_zl);
            EXPECT_EQ(m.GetPole(150), c.typed ? "700.00"_zl : Amount());
            // With 40 000 of income, box 151 can take all of box 150.
            EXPECT_EQ(m.GetPole(151), m.GetPole(150));
            EXPECT_EQ(m.GetDruk(182), c.typed);
            EXPECT_EQ(m.GetPole(183), c.typed ? "100.00"_zl : Amount());
            ASSERT_TRUE(m.Save());
        }
        ASSERT_TRUE(dm->Pit36->locate(QStringLiteral("PodatId"), id));
        // Under joint filing the typed 700 is refused and Save leaves the stored 500 as it was.
        EXPECT_EQ(dm->Pit36->asAmount(QStringLiteral("P150")), c.typed ? "700.00"_zl : "500.00"_zl);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        EXPECT_EQ(m.GetPole(150), c.typed ? "700.00"_zl : Amount());
    }
}

// What was typed under individual filing stops counting when the return is switched to joint
// filing and counts again when switched back.
TEST_F(Pit36Test, TypedHousingBoxesFollowTheFilingMethod)
{
    const int id = addWith({});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 45, "10000.00"_zl);
    type(m, 147, "700.00"_zl);
    // 10 000 − 700 = 9 300.
    EXPECT_EQ(m.GetPole(167), "9300.00"_zl);
    m.SetSposob(2);
    EXPECT_EQ(m.GetPole(147), Amount());
    EXPECT_FALSE(m.GetDruk(147));
    EXPECT_EQ(m.GetPole(167), "10000.00"_zl);
    type(m, 147, "900.00"_zl);   // refused under joint filing
    m.SetSposob(0);
    // The 700 typed before the switch is held by the model and comes back. The refused 900 never
    // replaced it.
    EXPECT_EQ(m.GetPole(147), "700.00"_zl);
    EXPECT_EQ(m.GetPole(167), "9300.00"_zl);
}

TEST_F(Pit36Test, InterestReliefBeyondIncomeLeavesHousingExpensesForLater)
{
    const int id = addWith({});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 45, "10000.00"_zl);
    // The 12 000 relief is more than the 10 000 income, so 167 floors at 0.
    type(m, 147, "12000.00"_zl);
    type(m, 150, "150.00"_zl);
    EXPECT_EQ(m.GetPole(151), Amount());
    // Nothing is left for the 150 of housing expenses, so 151 is 0 and the whole 150 moves to 152.
    // Box 151 is still printed.
    EXPECT_EQ(m.GetPole(152), "150.00"_zl);
    EXPECT_TRUE(m.GetDruk(151));
    EXPECT_EQ(m.GetPole(167), Amount());
}

TEST_F(Pit36Test, LostBusinessDeductionsGoFirstAgainstTheLoss)
{
    // PIT/B P11 10 000 against P12 13 000 gives this taxpayer a business loss of 3 000.
    const int withLoss = addWith({QStringLiteral("reg:PitBPod=1"), QStringLiteral("pb:P:1:P11=10000"),
                                  QStringLiteral("pb:P:1:P12=13000")});
    struct Row {
        int id;
        Amount p157, p159, p163;
    };
    // With the loss, the lost 5 000 first covers the 3 000 (box 159) and only 2 000 reaches 157.
    // Without a loss all 5 000 goes to 157.
    const Row rows[] = {{withLoss, "2000.00"_zl, "3000.00"_zl, Amount()}, {addWith({}), "5000.00"_zl, Amount(), Amount()}};
    for (const Row& r : rows) {
        TPit36 m;
        ASSERT_TRUE(m.Load(r.id));
        m.SetUtrataGosp(155, "5000.00"_zl);
        EXPECT_EQ(m.GetPole(155), "5000.00"_zl);
        EXPECT_EQ(m.GetPole(157), r.p157);
        EXPECT_EQ(m.GetPole(159), r.p159);
        EXPECT_EQ(m.GetPole(163), r.p163);
        EXPECT_EQ(m.GetDruk(163), !r.p159.isZero());   // shown with 159 even when 0
        // Nothing else is typed, so income equals what 157 adds.
        EXPECT_EQ(m.GetPole(167), r.p157);
    }
}

TEST_F(Pit36Test, JointHealthContributionsShareTheTax)
{
    const int id = addWith({}, 1);
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    // Tax 1 000. The taxpayer's health contribution takes 800, so the spouse's 600 is cut to the
    // 200 left.
    type(m, 172, "1000.00"_zl);
    type(m, 176, "800.00"_zl);
    type(m, 177, "600.00"_zl);
    EXPECT_EQ(m.GetPole(175), "1000.00"_zl);
    EXPECT_EQ(m.GetPole(176), "800.00"_zl);
    EXPECT_EQ(m.GetPole(177), "200.00"_zl);
    EXPECT_EQ(m.GetPole(185), Amount());
    // Source keeps the typed 600, while GetPole gives the amount after the cut.
    EXPECT_EQ(m.Source(177), "600.00"_zl);
}

// PIT/O part C of both spouses within the tax left after health contributions.
TEST_F(Pit36Test, JointDeductionsFromTaxWithinWhatIsLeft)
{
    struct Row {
        int method;
        Amount health176, health177, p180, p181;
    };
    // c is what remains of the 1 000 after 176 and 177. The taxpayer's PIT/O deduction (180) is
    // met first and the spouse's (181) gets what is left.
    const Row rows[] = {
        {1, "800.00"_zl, "600.00"_zl, Amount(), Amount()},           // c = 0
        {1, "800.00"_zl, Amount(), "100.00"_zl, "100.00"_zl},        // c = 200: both whole
        {2, "850.00"_zl, Amount(), "100.00"_zl, "50.00"_zl},         // c = 150: the spouse's cut
        {1, "950.00"_zl, Amount(), "50.00"_zl, Amount()},            // c = 50 below the taxpayer's
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.health176.wholeZloty());
        // PIT/O attachment 1 holds 100 in P30 and in P31, which become the sources of 180 and 181.
        const int id = addWith({QStringLiteral("reg:PitO=1"), QStringLiteral("po:P30=100"), QStringLiteral("po:P31=100")},
                               r.method);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        EXPECT_EQ(m.Source(180), "100.00"_zl);
        EXPECT_EQ(m.Source(181), "100.00"_zl);
        type(m, 172, "1000.00"_zl);
        type(m, 176, r.health176);
        type(m, 177, r.health177);
        EXPECT_EQ(m.GetPole(175), "1000.00"_zl);
        EXPECT_EQ(m.GetPole(180), r.p180);
        EXPECT_EQ(m.GetPole(181), r.p181);
        EXPECT_TRUE(m.GetDruk(315));
    }
}

TEST_F(Pit36Test, PitOOfTheSpouseLeftOutWhenNotJoint)
{
    // The default method is not joint, so only the taxpayer's P13 (300) and P30 reach the return.
    // The spouse's P14 and P31 leave Source at 0.
    const int id = addWith({QStringLiteral("reg:PitO=1"), QStringLiteral("po:P13=300"), QStringLiteral("po:P14=200"),
                            QStringLiteral("po:P30=100"), QStringLiteral("po:P31=100")});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 45, "10000.00"_zl);
    EXPECT_EQ(m.GetPole(145), "300.00"_zl);
    EXPECT_EQ(m.Source(146), Amount());
    EXPECT_EQ(m.Source(181), Amount());
    // 10 000 − 300 = 9 700.
    EXPECT_EQ(m.GetPole(167), "9700.00"_zl);
    EXPECT_EQ(m.GetPole(180), "100.00"_zl);
}

TEST_F(Pit36Test, PaidAbroadOfFlatRateTaxLimitedByThatTax)
{
    const int id = addWith({});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 197, "500.00"_zl);
    // The 800 paid abroad is cut to the 500 of flat-rate tax in 197. The typed 800 stays as the
    // source.
    type(m, 199, "800.00"_zl);
    EXPECT_EQ(m.GetPole(199), "500.00"_zl);
    EXPECT_EQ(m.Source(199), "800.00"_zl);
    EXPECT_EQ(m.GetPole(203), Amount());
    EXPECT_EQ(m.GetPole(205), Amount());
    EXPECT_TRUE(m.GetDruk(203));
    type(m, 201, "30.40"_zl);
    // 30.40 gives 30.00 in 205 and 208, so the grosze are dropped.
    EXPECT_EQ(m.GetPole(205), "30.00"_zl);
    EXPECT_EQ(m.GetPole(208), "30.00"_zl);
}

// Spouse amounts typed under joint filing stay stored when the filing method changes, but
// no longer count, show or get checked.
TEST_F(Pit36Test, SpouseAmountsCountOnlyUnderJointFiling)
{
    // Joint filing at the start, so the spouse boxes 88, 92, 177, 198 and 200 are accepted and
    // counted: 30 000 + 50 000 in 167.
    const int id = addWith({}, 1);
    {
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        type(m, 45, "30000.00"_zl);
        type(m, 88, "50000.00"_zl);
        type(m, 92, "4000.00"_zl);
        type(m, 177, "600.00"_zl);
        type(m, 200, "100.00"_zl);
        type(m, 198, "300.00"_zl);
        EXPECT_EQ(m.GetPole(167), "80000.00"_zl);
        EXPECT_TRUE(m.GetDruk(88));
        ASSERT_TRUE(m.Save());
    }
    // The method is changed in the register and not by SetSposob, so the next Load reads
    // individual filing.
    dm->Podatnik->locate(QStringLiteral("PodatId"), id);
    dm->Podatnik->edit();
    dm->Podatnik->setValue(QStringLiteral("Sposob"), 0);
    dm->Podatnik->post();

    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.Source(88), "50000.00"_zl);   // kept
    for (int b : {88, 92, 127, 129, 130, 144, 177, 198, 200, 204, 206}) EXPECT_FALSE(m.GetDruk(b)) << b;
    EXPECT_EQ(m.GetPole(129), Amount());
    EXPECT_EQ(m.GetPole(130), Amount());
    EXPECT_EQ(m.GetPole(167), "30000.00"_zl);
    // Box 170 is no longer halved once only the taxpayer's 30 000 counts.
    EXPECT_EQ(m.GetPole(170), "30000.00"_zl);
    EXPECT_EQ(m.GetPole(177), Amount());
    EXPECT_EQ(m.GetPole(189), Amount());
    EXPECT_EQ(m.GetPole(207), m.GetPole(188));   // no spouse flat-rate tax
    m.Verify();
    EXPECT_TRUE(errorsOn(2).isEmpty());   // no spouse NIP check
    EXPECT_TRUE(errorsOn(25).isEmpty());
    // Saving under individual filing writes back the spouse columns it loaded and never showed.
    ASSERT_TRUE(m.Save());
    ASSERT_TRUE(dm->Pit36->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Pit36->asAmount(QStringLiteral("P88")), "50000.00"_zl);
    EXPECT_EQ(dm->Pit36->asAmount(QStringLiteral("P177")), "600.00"_zl);
    EXPECT_EQ(dm->Pit36->asAmount(QStringLiteral("P200")), "100.00"_zl);
}

TEST_F(Pit36Test, EntryRules)
{
    const int id = addWith({});
    {
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        m.SetRok(43, 2005);
        // A year before 2000 is refused and the earlier 2005 stays.
        m.SetRok(43, 1999);   // refused
        EXPECT_EQ(m.Rok(43), 2005);
        EXPECT_TRUE(m.GetDruk(43));
        // Year 0 clears the box and stops it printing.
        m.SetRok(43, 0);
        EXPECT_EQ(m.Rok(43), 0);
        EXPECT_FALSE(m.GetDruk(43));
        // Only the last value, 99, is asserted, both here and after the reload.
        m.SetLiczba(320, 100);
        m.SetLiczba(320, 99);
        EXPECT_EQ(m.Liczba(320), 99);

        type(m, 45, "20000.00"_zl);
        const Amount due = m.GetPole(188);
        type(m, 215, "123.00"_zl);   // monthly schedule: no derived box moves
        EXPECT_EQ(m.GetPole(215), "123.00"_zl);
        EXPECT_EQ(m.GetPole(188), due);
        type(m, 201, "11.00"_zl);
        type(m, 202, "22.00"_zl);
        type(m, 307, "12.39"_zl);
        // 12.39 is cut to whole tens of grosze.
        EXPECT_EQ(m.GetPole(307), "12.30"_zl);
        m.SetPit324(1, true);
        // Boxes 1 and 3 of square 324 exclude each other: ticking 3 clears 1.
        m.SetPit324(3, true);
        EXPECT_FALSE(m.GetPit324(1));
        ASSERT_TRUE(m.Save());
    }
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.GetPole(201), "11.00"_zl);
    EXPECT_EQ(m.GetPole(202), "22.00"_zl);   // stored even though the spouse column is off
    EXPECT_EQ(m.GetPole(215), "123.00"_zl);
    EXPECT_EQ(m.Liczba(320), 99);
    EXPECT_TRUE(m.GetPit324(3));
    // None of the refused entries above wrote a message.
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(Pit36Test, PitDBoxesNeitherReadNorWrittenWithPitD)
{
    const int id = addWith({});
    {
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        // The typed 700 is stored while PIT/D is off.
        type(m, 147, "700.00"_zl);
        ASSERT_TRUE(m.Save());
    }
    dm->Podatnik->locate(QStringLiteral("PodatId"), id);
    dm->Podatnik->edit();
    // Once PIT/D is on, box 147 comes from PIT/D's P37 (800) and the stored 700 is ignored on
    // Load.
    dm->Podatnik->setValue(QStringLiteral("PitDPod"), true);
    dm->Podatnik->post();
    dm->PitD->append();
    dm->PitD->setValue(QStringLiteral("PodatId"), id);
    dm->PitD->setAmount(QStringLiteral("P37"), "800.00"_zl);
    dm->PitD->post();
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.GetPole(147), "800.00"_zl);
    EXPECT_TRUE(m.GetDruk(147));
    EXPECT_TRUE(m.GetDruk(312));
    type(m, 147, "900.00"_zl);   // given by PIT/D, not typed
    EXPECT_EQ(m.GetPole(147), "800.00"_zl);
    m.Verify();
    // Box 147 is now given by PIT/D, so square 323 is not required.
    EXPECT_TRUE(errorsOn(323).isEmpty());
    ASSERT_TRUE(m.Save());
    ASSERT_TRUE(dm->Pit36->locate(QStringLiteral("PodatId"), id));
    // Save does not write the PIT/D amount over the P147 typed earlier.
    EXPECT_EQ(dm->Pit36->asAmount(QStringLiteral("P147")), "700.00"_zl);
}

TEST_F(Pit36Test, PitDBoxesTypedWithoutPitDAskForTheSquares)
{
    const int id = addWith({});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    // Box 182 typed without PIT/D makes squares 323 and 324 and the lines of 325 required.
    type(m, 182, "100.00"_zl);
    m.Verify();
    EXPECT_EQ(errorsOn(323), QStringList{QStringLiteral("Należy zaznaczyć właściwy kwadrat")});
    EXPECT_EQ(errorsOn(324), QStringList{QStringLiteral("Należy zaznaczyć właściwy kwadrat")});
    EXPECT_EQ(errorsOn(325),
              QStringList{QStringLiteral("Należy podać NIP, nazwisko i imię małżonka oraz urząd, do którego został złożony PIT/D")});
    m.SetPit323(1, true);
    m.SetPit324(2, true);
    // Any nonempty line satisfies box 325 here.
    m.SetBoxLines(325, {QStringLiteral("1234563218 Nowak Anna US Kraków")});
    m.Verify();
    EXPECT_TRUE(errorsOn(323).isEmpty());
    EXPECT_TRUE(errorsOn(324).isEmpty());
    EXPECT_TRUE(errorsOn(325).isEmpty());
}

TEST_F(Pit36Test, VoivodeshipWithoutCountryMeansPoland)
{
    const int id = addWith({});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    // A voivodeship name fills a blank country with Polska.
    m.SetWojew(16, QStringLiteral("MAZOWIECKIE"));
    EXPECT_EQ(m.Text(15), QStringLiteral("Polska"));
    m.SetKraj(15, QString());
    // A name that is not a voivodeship leaves the blank country blank.
    m.SetWojew(16, QStringLiteral("Bawaria"));
    EXPECT_EQ(m.Text(15), QString());
}

TEST_F(Pit36Test, OfficeFoundByNameInAnyLetterCase)
{
    const int id = addWith({});
    // The data folder holds this office under its upper-case name.
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("Nazwa"), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU")));
    const int office = dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    // Blanks around the typed name and its letter case are ignored by the look-up.
    m.SetUrzad(QStringLiteral("  Urząd Skarbowy w Bolesławcu "));
    EXPECT_EQ(m.GetUrzadId(), office);
    ASSERT_TRUE(m.Save());
    dm->Podatnik->locate(QStringLiteral("PodatId"), id);
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("UrzadId")), office);
}

TEST_F(Pit36Test, UndefinedBoxesWarnWithTheAccessorName)
{
    const int id = addWith({});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    // Box 306 is undefined. The message names the underlying accessor, so GetPole reports as
    // GetField.
    m.GetPole(306);
    m.GetDruk(306);
    // Box 167 cannot be set through SetField, and the message follows in call order.
    m.SetField(167, "1.00"_zl);
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Procedura: GetField - pole: 306 nieokreślone."),
                                              QStringLiteral("Procedura: GetDruk - pole: 306 nieokreślone."),
                                              QStringLiteral("Procedura: SetField - pole: 167 nieokreślone.")}));
}

TEST_F(Pit36Test, ForeignPartShownInsideTheTypedBox)
{
    // Foreign row Pole 19: revenue 1 000, costs 400.
    const int id = addWith({QStringLiteral("reg:PitZGPod=1"), QStringLiteral("zag:P:1:19=1000/400")});
    TPit36 m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_TRUE(m.CarriesForeignIncome(69));
    EXPECT_TRUE(m.CarriesForeignIncome(45));    // any foreign row of a side with PIT/ZG
    EXPECT_FALSE(m.CarriesForeignIncome(88));   // the spouse has none
    EXPECT_FALSE(m.CarriesForeignIncome(59));   // agricultural row has no foreign part
    EXPECT_EQ(m.ForeignPart(45), Amount());
    EXPECT_EQ(m.ForeignPart(69), "1000.00"_zl);
    EXPECT_EQ(m.GetPole(69), "1000.00"_zl);
    // 71 = 1 000 − 400.
    EXPECT_EQ(m.GetPole(71), "600.00"_zl);
    type(m, 69, "500.00"_zl);
    // Typed amounts are added to the foreign part: 500 + 1 000.
    EXPECT_EQ(m.GetPole(69), "1500.00"_zl);
    EXPECT_FALSE(m.GetDruk(45));   // with PIT/ZG: shown only when not 0
    type(m, 45, Amount());
    // Typing 0 does not make box 45 print.
    EXPECT_FALSE(m.GetDruk(45));
}

TEST_F(Pit36Test, CompleteReturnsWorkedOutByHand)
{
    // At least 20 cases are required. Each taxpayer is named after its case id.
    returncases::checkReturns<TPit36>(dm.get(), QStringLiteral("pit36_returns.csv"), 20u, [this](const QString& name) {
        return addTaxpayer(name, QStringLiteral("Jan"), {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}});
    });
    // Load and Save of every case must pass without a message.
    EXPECT_EQ(messages->count(), 0);
}

}  // namespace

// The spouse's squares and year are kept, as the spouse's amounts are, while the taxpayer files
// alone: they neither count nor print then, and come back with joint filing.
TEST_F(Pit36Test, SpouseSquaresAndYearSurviveIndividualFiling)
{
    const int id = addWith({}, 1);
    {
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        m.SetP8(true);
        // Box 41 is left unticked, so a kept square is told apart from one that was never set.
        for (int box = 39; box <= 42; ++box) m.SetKwadrat(box, 1, box != 41);
        m.SetRok(44, 2006);
        ASSERT_TRUE(m.Save());
    }
    auto setMethod = [&](int method) {
        ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
        dm->Podatnik->edit();
        dm->Podatnik->setValue(QStringLiteral("Sposob"), method);
        dm->Podatnik->post();
    };
    // Method 0 runs first, so the individual-filing Save happens before joint filing is loaded
    // again.
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        setMethod(method);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        const bool joint = method == 1;
        EXPECT_EQ(m.GetP8(), joint);
        for (int box = 39; box <= 42; ++box) EXPECT_EQ(m.GetKwadrat(box, 1), joint && box != 41) << box;
        EXPECT_EQ(m.Rok(44), joint ? 2006 : 0);
        EXPECT_EQ(m.GetDruk(44), joint);
        // Saving under individual filing keeps P8, the squares and the 2006 stored.
        ASSERT_TRUE(m.Save());   // saved while filing alone: what is stored stays
        ASSERT_TRUE(dm->Pit36->locate(QStringLiteral("PodatId"), id));
        EXPECT_TRUE(dm->Pit36->asBool(QStringLiteral("P8")));
        EXPECT_TRUE(dm->Pit36->asBool(QStringLiteral("P39a")));
        EXPECT_FALSE(dm->Pit36->asBool(QStringLiteral("P41a")));
        EXPECT_EQ(dm->Pit36->asInt(QStringLiteral("P44")), 2006);
    }
}
