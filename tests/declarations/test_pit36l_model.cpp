// PIT-36L model through a real data folder: the business row from PIT/Z, PIT/B and PIT/ZG,
// lost deductions, the checks of boxes 22/23 and 34/35, and complete returns worked out by hand.

#include "declarations/FPit36L.h"
#include "declarations/StalePit36L.h"
#include "FormModelTest.h"
#include "test_pit36_cases.h"

namespace {

// Checks the PIT-36L model against taxpayers added to the fixture's data folder. Each test first
// loads a TPit36L by taxpayer id, then types amounts into boxes with type(). It reads back the
// limited value (GetPole), the amount as typed (Source), per-box notes, print flags (GetDruk) and
// the rows Verify leaves on the error list (errorsOn). Save followed by a fresh Load shows what
// persists. The last test feeds hand-worked cases from a CSV through the shared return checker.
class Pit36LTest : public FormModelTest {};

TEST_F(Pit36LTest, LossesAboveIncomeNotedAndReported)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit36L m;
    ASSERT_TRUE(m.Load(id));
    // Typing 300 into box 35 alone stays within the limit, so no note appears yet.
    type(m, 29, "4000.00"_zl);
    type(m, 35, "300.00"_zl);
    EXPECT_EQ(m.Note(35).colour, int(ncNone));
    // The 6000 in box 34 pushes the pair over the limit. Box 35 then reads zero but keeps its
    // typed 300 as source, and both boxes carry the same red note.
    type(m, 34, "6000.00"_zl);
    EXPECT_EQ(m.GetPole(35), Amount());
    EXPECT_EQ(m.Source(35), "300.00"_zl);
    const QString note = QStringLiteral("Suma kwot z poz.34 i 35 nie może\rprzekroczyć sumy kwot z poz.26 i 31");
    EXPECT_EQ(m.Note(34).colour, int(ncRed));
    EXPECT_EQ(m.Note(34).text, note);
    EXPECT_EQ(m.Note(35).text, note);
    // Verify reports the overrun as a row of its own, worded differently from the note, under each
    // of the two boxes.
    m.Verify();
    const QString row = QStringLiteral("Suma kwot z poz.34 i 35 przekracza sumę kwot z poz.26 i 31");
    EXPECT_EQ(errorsOn(34), QStringList{row});
    EXPECT_EQ(errorsOn(35), QStringList{row});
}

// The square in box 22 and the year in box 23 must be given together. A square without a year puts
// a row on 23, a year without a square puts one on 22, and both or neither give no row.
TEST_F(Pit36LTest, SquareAndYearOfEarlierExemptionGoTogether)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    struct Row {
        bool square;
        int year;
        bool on22, on23;
    };
    const Row rows[] = {{false, 0, false, false}, {true, 0, false, true}, {false, 2005, true, false},
                        {true, 2005, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        TPit36L m;
        ASSERT_TRUE(m.Load(id));
        m.SetSquare(22, 0, r.square);
        m.SetRok23(r.year);
        m.Verify();
        EXPECT_EQ(errorsOn(22).size(), r.on22 ? 1 : 0);
        EXPECT_EQ(errorsOn(23),
                  r.on23 ? QStringList{QStringLiteral("Gdy zaznaczono kwadrat w poz.22 należy podać w poz.23 rok, "
                                                      "w którym korzystano ze zwolnienia")}
                         : QStringList());
        if (r.on22) {
            EXPECT_EQ(errorsOn(22)[0], QStringLiteral("Gdy wypełniono poz.23 należy zaznaczyć kwadrat w poz.22"));
        }
    }
}

// Out-of-range setter calls are ignored, so each value read back is the last one accepted: 2006
// survives -1, box 115 keeps 3 after 100, and box 116 accepts 99 but refuses -1.
TEST_F(Pit36LTest, YearAndCountsRefuseOutOfRange)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    {
        TPit36L m;
        ASSERT_TRUE(m.Load(id));
        m.SetRok23(2006);
        m.SetRok23(-1);
        m.SetLiczba(115, 3);
        m.SetLiczba(115, 100);
        m.SetLiczba(116, 99);
        m.SetLiczba(116, -1);
        EXPECT_EQ(m.Rok23(), 2006);
        EXPECT_EQ(m.Liczba(115), 3);
        EXPECT_EQ(m.Liczba(116), 99);
        EXPECT_TRUE(m.GetDruk(23));
        EXPECT_TRUE(m.GetDruk(115));
        m.SetSquare(21, 0, true);
        m.SetSquare(110, 0, true);
        m.SetBoxText(StalePit36L::kStraty, QStringLiteral("2006 r."));
        m.SetBoxText(108, QStringLiteral("tel. 42 111 22 33"));
        m.SetBoxText(118, QStringLiteral("Ewa Pełna"));
        // Saving inside the inner scope lets the second model prove that everything is read back
        // from the data folder.
        ASSERT_TRUE(m.Save());
    }
    TPit36L m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.Rok23(), 2006);
    EXPECT_EQ(m.Liczba(115), 3);
    EXPECT_EQ(m.Liczba(116), 99);
    EXPECT_TRUE(m.Square(21));
    // Box 22 was never set, so it must load unmarked even though box 21 was.
    EXPECT_FALSE(m.Square(22));
    EXPECT_TRUE(m.Square(110));
    EXPECT_EQ(m.BoxText(StalePit36L::kStraty), QStringLiteral("2006 r."));
    EXPECT_EQ(m.BoxText(108), QStringLiteral("tel. 42 111 22 33"));
    // Text set for box 118 is read back through Pelnomocnik.
    EXPECT_EQ(m.Pelnomocnik, QStringLiteral("Ewa Pełna"));
}

// Lost-deduction setters recompute dependent boxes at once, without Verify. With 1000 in box 29
// and 4000 in box 30, the deduction in box 41 stops at the 3000 agricultural loss, and box 38
// holds 2000 + 5000 = 7000.
TEST_F(Pit36LTest, LostDeductionSettersRecalculate)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TPit36L m;
    ASSERT_TRUE(m.Load(id));
    type(m, 29, "1000.00"_zl);
    type(m, 30, "4000.00"_zl);   // agricultural loss 3 000
    m.SetUtrataGosp("2000.00"_zl);
    EXPECT_EQ(m.GetPole(39), "2000.00"_zl);
    EXPECT_EQ(m.GetPole(44), "2000.00"_zl);
    m.SetUtrataRol("5000.00"_zl);
    EXPECT_EQ(m.GetPole(38), "7000.00"_zl);
    EXPECT_EQ(m.GetPole(41), "3000.00"_zl);
    EXPECT_EQ(m.GetPole(43), Amount());
    EXPECT_EQ(m.GetPole(39), "4000.00"_zl);
    EXPECT_TRUE(m.GetDruk(43));   // 41 shown
    // A negative amount is refused, and the earlier 5000 stays.
    m.SetUtrataRol("-1.00"_zl);
    EXPECT_EQ(m.UtrataRol(), "5000.00"_zl);
}

TEST_F(Pit36LTest, BusinessRowShownOnlyWithItsAttachments)
{
    const int plain = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    // Only this taxpayer has the PitZGPod count set, to 1.
    const int foreign = addTaxpayer(QStringLiteral("Kowal"), QStringLiteral("Jan"), {{QStringLiteral("PitZGPod"), 1}});
    TPit36L m;
    ASSERT_TRUE(m.Load(plain));
    EXPECT_FALSE(m.GetDruk(24));
    EXPECT_FALSE(m.GetDruk(48));
    ASSERT_TRUE(m.Load(foreign));
    EXPECT_TRUE(m.GetDruk(24));
    EXPECT_TRUE(m.GetDruk(48));
    // Box 113 carries that attachment count of 1 as an amount.
    EXPECT_EQ(m.GetPole(113), Amount::zloty(1));
}

TEST_F(Pit36LTest, CompleteReturnsWorkedOutByHand)
{
    returncases::checkReturns<TPit36L>(dm.get(), QStringLiteral("pit36l_returns.csv"), 10u, [this](const QString& name) {
        // Each case's taxpayer is added under the case's name with Glowny set to PIT-36L, and the
        // checker gets back the new id.
        return addTaxpayer(name, QStringLiteral("Jan"), {{QStringLiteral("Glowny"), QStringLiteral("PIT-36L")}});
    });
    // No message may be raised while any of the cases runs.
    EXPECT_EQ(messages->count(), 0);
}

}  // namespace
