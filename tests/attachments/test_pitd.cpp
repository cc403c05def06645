// PIT/D through a real data folder: derived parts, split pairs, the savings cap, the
// identification and address checks, and what PIT-37 takes from it.

#include "attachments/FPitD.h"
#include "FormTestHelpers.h"
#include "TestEnv.h"

namespace {

using Rows = ErrorRows;

// Fixture for PIT/D forms: each test adds its own taxpayer through addPerson, loads a TPitD for
// that id, and compares what Verify leaves in the error list of dm through rows().
class PitDTest : public FormModelTest {
protected:
    // Starts from CompleteIdentity and marks PitDPod true. It then copies every entry of more over
    // that map, so a caller can add one field or override any default. Returns the id addTaxpayer
    // gives to Jan Nowak.
    int addPerson(QVariantMap more = {})
    {
        QVariantMap m = CompleteIdentity();
        m[QStringLiteral("PitDPod")] = true;
        for (auto it = more.begin(); it != more.end(); ++it) m[it.key()] = it.value();
        return addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), m);
    }
    Rows rows() const { return ErrorListRows(*dm); }
};

// With a complete identity and no spouse field filled, SpouseDataPresent is false and Verify adds
// no row. The caption joins "PIT/D - " with the first name, then the surname.
TEST_F(PitDTest, CompleteTaxpayerWithoutSpouseVerifiesClean)
{
    TPitD d;
    // The second argument is the kind of main declaration. VoivodeshipAndPostalCode loads with
    // both 37 and 28 to show where the checks differ.
    ASSERT_TRUE(d.Load(addPerson(), 37));
    EXPECT_FALSE(d.SpouseDataPresent());
    d.Verify();
    EXPECT_EQ(rows(), Rows{});
    EXPECT_EQ(d.Caption(), QStringLiteral("PIT/D - Jan Nowak"));
}

// Box 33 may not exceed box 32. With 1000.00 in 32 and 1200.00 in 33, box 34 is left at Amount()
// instead of taking a value, box 33 carries a note, and Verify reports one row at 33.
TEST_F(PitDTest, PitTwentyEightPartAboveTheInterest)
{
    TPitD d;
    ASSERT_TRUE(d.Load(addPerson(), 37));
    type(d, 32, "1000.00"_zl);
    type(d, 33, "1200.00"_zl);
    EXPECT_EQ(d.GetPole(34), Amount());
    EXPECT_EQ(d.Note(33).text, QStringLiteral("Wartość nie może być większa\rniż wartość z poz. 32"));
    d.Verify();
    EXPECT_EQ(rows(), (Rows{{33, QStringLiteral("Kwota z poz.33 nie może być większa od kwoty z poz.32")}}));
}

// Boxes 35 and 36 split box 33. Typing 200.00 into 35 fills 36 with 500.00 - 200.00 = 300.00,
// counted as entered. Later entries in 35 (0, then 600.00) leave 36 at 300.00. Since 600.00 +
// 300.00 differs from 500.00, both boxes get the note and Verify reports row 35.
TEST_F(PitDTest, TypingOneShareFillsTheOther)
{
    TPitD d;
    ASSERT_TRUE(d.Load(addPerson(), 37));
    type(d, 32, "800.00"_zl);
    type(d, 33, "500.00"_zl);
    type(d, 35, "200.00"_zl);
    EXPECT_EQ(d.GetPole(36), "300.00"_zl);
    EXPECT_FALSE(d.GetEmpty(36));
    type(d, 35, Amount());
    EXPECT_EQ(d.GetPole(36), "300.00"_zl);
    type(d, 35, "600.00"_zl);
    EXPECT_EQ(d.GetPole(36), "300.00"_zl);
    const QString note = QStringLiteral("Suma kwot odliczeń dla podatnika i małżonka\rjest różna od kwoty z poz. 33");
    EXPECT_EQ(d.Note(35).text, note);
    EXPECT_EQ(d.Note(36).text, note);
    d.Verify();
    EXPECT_EQ(rows(), (Rows{{35, QStringLiteral("Suma kwot z poz.35 i 36 jest różna od kwoty z poz.33")}}));

    // Split of a derived total: box 44 = 40 + 41 - 43.
    type(d, 40, "1000.00"_zl);
    // Only box 40 holds a value, so 44 = 1000.00. Typing 400.00 into 47 fills 48 with 1000.00 -
    // 400.00 = 600.00, the same split as 35/36 applied to a derived total.
    type(d, 47, "400.00"_zl);
    EXPECT_EQ(d.GetPole(48), "600.00"_zl);
}

// Box 49 is cut on entry: 12000.00 is kept as 11340.00. Box 51 then totals 11340.00 + 100.00 =
// 11440.00. Since 11500.00 in 52 exceeds 51, box 53 stays at Amount() and 52 gets a note. The
// saved row keeps the cut value and leaves the never-typed P32 null.
TEST_F(PitDTest, HousingSavingsCappedAtOnce)
{
    // The id is taken outside the inner block so the saved row can still be located after the form
    // object is gone.
    const int id = addPerson();
    {
        TPitD d;
        ASSERT_TRUE(d.Load(id, 37));
        type(d, 49, "12000.00"_zl);
        EXPECT_EQ(d.GetPole(49), "11340.00"_zl);
        type(d, 50, "100.00"_zl);
        EXPECT_EQ(d.GetPole(51), "11440.00"_zl);
        type(d, 52, "11500.00"_zl);
        EXPECT_EQ(d.GetPole(53), Amount());
        EXPECT_EQ(d.Note(52).text, QStringLiteral("Kwota odliczenia nie może być większa\rod kwoty z poz.51"));
        ASSERT_TRUE(d.Save());
    }
    // Reads the PitD table directly, so the checks below see what Save wrote rather than what a
    // form holds.
    ASSERT_TRUE(dm->PitD->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->PitD->asAmount(QStringLiteral("P49")), "11340.00"_zl);
    EXPECT_TRUE(dm->PitD->isNull(QStringLiteral("P32")));
}

// MPoczta alone makes SpouseDataPresent true. Verify then reports 13 rows, at 2 and at 18 to 30
// except 28. The exact list comparison fails if any check is added or dropped.
TEST_F(PitDTest, SpouseChecksOnceAnySpouseFieldIsFilled)
{
    TPitD d;
    ASSERT_TRUE(d.Load(addPerson({{QStringLiteral("MPoczta"), QStringLiteral("Warszawa")}}), 37));
    EXPECT_TRUE(d.SpouseDataPresent());
    d.Verify();
    const Rows expected{{2, QStringLiteral("NIP małżonka nie podany")},
                        {18, QStringLiteral("Nazwisko małżonka nie podane")},
                        {19, QStringLiteral("Imię małżonka nie podane")},
                        {20, QStringLiteral("Data urodzenia małżonka nie podana")},
                        {21, QStringLiteral("PESEL nie podany")},
                        {22, QStringLiteral("Nazwa kraju nie podana")},
                        {23, QStringLiteral("Nazwa województwa nie podana")},
                        {24, QStringLiteral("Nazwa powiatu nie podana")},
                        {25, QStringLiteral("Nazwa gminy nie podana")},
                        {26, QStringLiteral("Nazwa ulicy nie podana")},
                        {27, QStringLiteral("Numer domu nie podany")},
                        {29, QStringLiteral("Nazwa miejscowości nie podana")},
                        {30, QStringLiteral("Kod pocztowy nie podany")}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(PitDTest, VoivodeshipAndPostalCode)
{
    // kraj and wojew go into the taxpayer record and kind is the main declaration passed to Load.
    // note says whether box 9 shows a note, and rows is the exact error list Verify must leave.
    struct Case {
        QString kraj, wojew;
        int kind;
        bool note;
        Rows rows;
    };
    const QString bad = QStringLiteral("Nieprawidłowa nazwa województwa");
    // Traced: Polska with Mazowsze gets a note and a row under 37, but only the row under 28.
    // Niemcy with Bayern gets a note and no row. Niemcy with no voivodeship gets the "not given"
    // row and no note.
    const Case cases[] = {
        {QStringLiteral("Polska"), QStringLiteral("Mazowieckie"), 37, false, {}},
        {QStringLiteral("Polska"), QStringLiteral("Mazowsze"), 37, true, {{9, bad}}},
        {QStringLiteral("Niemcy"), QStringLiteral("Bayern"), 37, true, {}},
        {QStringLiteral("Niemcy"), QString(), 37, false, {{9, QStringLiteral("Nazwa województwa nie podana")}}},
        {QStringLiteral("Polska"), QStringLiteral("Mazowsze"), 28, false, {{9, bad}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kraj + u' ' + c.wojew).toStdString());
        TPitD d;
        // Every case loads a freshly added taxpayer whose record carries that case's country and
        // voivodeship.
        ASSERT_TRUE(d.Load(addPerson({{QStringLiteral("Kraj"), c.kraj}, {QStringLiteral("Wojew"), c.wojew}}), c.kind));
        EXPECT_EQ(d.Note(9).shown, c.note);
        d.Verify();
        EXPECT_EQ(rows(), c.rows);
    }

    TPitD d;
    ASSERT_TRUE(d.Load(addPerson(), 37));
    // Under kind 37, the five digits 43300 are kept as 43-300, and three digits 433 get the
    // invalid postal code note. Under kind 28, the same digits stay 43300 and no note appears.
    d.Id().SetKodPoczt(16, QStringLiteral("43300"));
    EXPECT_EQ(d.Id().Text(16), QStringLiteral("43-300"));
    d.Id().SetKodPoczt(16, QStringLiteral("433"));
    EXPECT_EQ(d.Note(16).text, QStringLiteral("Nieprawidłowy numer kodu pocztowego"));
    TPitD pit28;
    ASSERT_TRUE(pit28.Load(addPerson(), 28));
    pit28.Id().SetKodPoczt(16, QStringLiteral("43300"));
    EXPECT_EQ(pit28.Id().Text(16), QStringLiteral("43300"));
    EXPECT_FALSE(pit28.Note(16).shown);
}

// ReadTotals reads the saved row. Expenses taken apart are box 44 alone (800.00) or the share in
// 47 (300.00); taken jointly they are always 800.00. Interest comes from 32. Tax has whole 50.00,
// as typed in 49, and a separate share of 20.00, as typed in 56.
TEST_F(PitDTest, AmountsTheMainDeclarationTakes)
{
    struct Case {
        Amount p44, p47, expected;
    };
    for (const Case c : {Case{"800"_zl, Amount(), "800"_zl}, Case{"800"_zl, "300"_zl, "300"_zl}}) {
        const int id = addPerson();
        {
            TPitD d;
            ASSERT_TRUE(d.Load(id, 37));
            type(d, 40, c.p44);
            // Box 47 is typed only when the case gives a non-zero value, so the first case leaves
            // it blank and the expense stays unsplit.
            if (!c.p47.isZero()) type(d, 47, c.p47);
            type(d, 32, "100.00"_zl);
            type(d, 49, "50.00"_zl);
            type(d, 56, "20.00"_zl);
            ASSERT_TRUE(d.Save());
        }
        TPitD::TSumy s;
        ASSERT_TRUE(TPitD::ReadTotals(id, 37, &s));
        EXPECT_EQ(s.expenses.Taken(false), c.expected);
        EXPECT_EQ(s.expenses.Taken(true), "800"_zl);
        EXPECT_EQ(s.interest.Taken(false), "100.00"_zl);
        EXPECT_EQ(s.tax.Taken(false), "20.00"_zl);
        EXPECT_EQ(s.tax.whole, "50.00"_zl);
    }
    TPitD::TSumy s;
    // A taxpayer with no saved PIT/D row gives false.
    EXPECT_FALSE(TPitD::ReadTotals(addPerson(), 37, &s));
}

// A joint return deducts the couple's whole amount; a return filed apart the taxpayer's share
// as soon as the amount is split, even when the taxpayer's share is 0.
TEST(PitDShares, WhatAReturnTakes)
{
    // Each TUdzial is written as the whole amount, then the taxpayer's and the spouse's share, as
    // the case names show. The last case is value-initialised and takes nothing either way.
    struct Case {
        const char* name;
        TPitD::TUdzial u;
        Amount joint, apart;
    };
    // Traced: shares 2000/1000 give 3000 jointly and 2000 apart. Shares 0/3000 count as split, so
    // apart takes the taxpayer's 0. With both shares at Amount() the amount is not split, and
    // apart takes the whole 3000.
    const Case cases[] = {
        {"split 2/3 : 1/3", {"3000"_zl, "2000"_zl, "1000"_zl}, "3000"_zl, "2000"_zl},
        {"split 0 % : 100 %", {"3000"_zl, Amount(), "3000"_zl}, "3000"_zl, Amount()},
        {"split 100 % : 0 %", {"3000"_zl, "3000"_zl, Amount()}, "3000"_zl, "3000"_zl},
        {"not split", {"3000"_zl, Amount(), Amount()}, "3000"_zl, "3000"_zl},
        {"nothing", {}, Amount(), Amount()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.u.Taken(true), c.joint) << c.name;
        EXPECT_EQ(c.u.Taken(false), c.apart) << c.name;
    }
}

// On a fresh form the derived boxes 34, 42 and 53 are not printed. Typing 0 into 33 and 50 and a
// text into 39 makes 34, 42, 44, 51 and 53 printable. The text in 39 without an amount gives row
// 40.
TEST_F(PitDTest, WhatIsPrinted)
{
    TPitD d;
    ASSERT_TRUE(d.Load(addPerson(), 37));
    EXPECT_FALSE(d.GetDruk(34));
    EXPECT_FALSE(d.GetDruk(42));
    EXPECT_FALSE(d.GetDruk(53));
    type(d, 33, Amount());
    d.SetBoxText(39, QStringLiteral("remont"));
    type(d, 50, Amount());
    EXPECT_TRUE(d.GetDruk(34));
    EXPECT_TRUE(d.GetDruk(42));
    EXPECT_TRUE(d.GetDruk(44));
    EXPECT_TRUE(d.GetDruk(51));
    EXPECT_TRUE(d.GetDruk(53));
    d.Verify();
    EXPECT_EQ(rows(), (Rows{{40, QStringLiteral("Kwota odliczenia nie podana")}}));
    // Box 39 holds text, which GetDruk does not define. The result is ignored, and only the
    // "nieokreślone" message is checked.
    d.GetDruk(39);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Procedura: GetDruk - pole: 39 nieokreślone.")});
}

}  // namespace
