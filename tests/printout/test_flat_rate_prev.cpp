// The complete PIT-38 and PIT-36L printouts read back from their PDFs: the pages with their
// footers, the taxpayer in upper case, the whole-złoty boxes, a printable zero against a blank
// box.

#include "core/Config.h"
#include "declarations/FPit36L.h"
#include "declarations/FPit38.h"
#include "declarations/Formy.h"
#include "declarations/StalePit36L.h"
#include "printout/Wydruki.h"
#include "FormModelTest.h"
#include "PdfText.h"
#include "SheetText.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Decodes the tests' UTF-8 literals, Polish letters included, into QString for comparison with the
// words read back from the PDF.
QString U(const char* s) { return QString::fromUtf8(s); }

// Each test prints one form with print and then reads its components with in and footer; print has
// to come first, because in builds its page layouts from the form entry that print records.
class FlatRatePrevTest : public FormModelTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // Default-constructed run settings are assigned before every test, so a printout does not
        // depend on settings left behind by an earlier test.
        RunSettings() = TRunSettings();
    }

    // Writes the form's printout and reads its words back.
    QVector<TPdfPage> print(const TFormularz& m)
    {
        // Recorded for in, which builds the page layout of this same form to find where each
        // component lies.
        form = FindForm(m.FormKind());
        const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(SaveFormPdf(*form, m, pdf));
        // With ZORVIK_SHOTS set, a copy of the PDF named after the test is kept in that folder;
        // the old copy is removed first because QFile::copy does not overwrite an existing file.
        if (const QString shots = qEnvironmentVariable("ZORVIK_SHOTS"); !shots.isEmpty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            QFile::remove(shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
            QFile::copy(pdf, shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
        }
        return PdfPages(pdf);
    }

    // The words printed in a component of page n of the form printed last.
    QString in(const QVector<TPdfPage>& w, int page, const QString& name, double fromTop = 0.4)
    {
        // A page's layout is built on its first use and cached in pages_, whose three slots cover
        // page numbers 1 to 3.
        auto& p = pages_[page - 1];
        if (!p) {
            types_ = form->make();
            p = std::make_unique<TArkuszPage>(*form, form->sheets()[page - 1], *types_);
        }
        // sheetRect shifts the component by the page margins into sheet millimetres, and textIn
        // keeps the words whose centre lies in it at or below fromTop of its height. For example,
        // a box with top 50 and height 10 read at 0.4 keeps centres from 54 down, leaving out the
        // caption. An unknown name gives an empty rectangle, which contains no word, so the result
        // is an empty string.
        return textIn(w, page, sheetRect(*p, name), fromTop);
    }
    // The footer component is read whole, from its top, and its blanks are dropped, so page 1 of
    // two reads e.g. PIT-38(5)1/2.
    QString footer(const QVector<TPdfPage>& w, int page) { return in(w, page, QStringLiteral("Stopka"), 0.0).remove(u' '); }

    QTemporaryDir dir;
    const TFormEntry* form = nullptr;
    std::unique_ptr<TFormModel> types_;
    std::unique_ptr<TArkuszPage> pages_[3];
};

}  // namespace

TEST_F(FlatRatePrevTest, Pit38TwoPagesWithTheTaxpayerInUpperCase)
{
    TPit38 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Żółć"), U("Łucja"),
                                   {{QStringLiteral("NIP"), QStringLiteral("526-000-12-46")},
                                    {QStringLiteral("Pesel"), QStringLiteral("70030512345")},
                                    {QStringLiteral("Miasto"), U("łódź")},
                                    {QStringLiteral("KodPoczt"), QStringLiteral("90-001")}})));
    // The office is set as typed, in mixed case; the printout is expected to show it in upper case
    // in F5.
    m.Urzad = U("Urząd Skarbowy Łódź-Bałuty");
    // The two lines of box 61 come back joined by a blank and keep their case, unlike the name
    // boxes.
    m.SetBoxLines(61, {U("tel. 42 111 22 33"), U("e-mail: łucja@example.pl")});
    m.SetBoxText(67, U("żaneta ćwik"));
    const QVector<TPdfPage> w = print(m);
    ASSERT_EQ(w.size(), 2);

    struct Case {
        int page;
        const char* name;
        const char* text;
        double fromTop;
    };
    // A fromTop of 0 reads the comb boxes (NIP, year, PESEL) from their top, and the loop drops
    // their blanks; 0.15 reaches both lines of F61.
    const Case cases[] = {
        {1, "F1", "526-000-12-46", 0},
        {1, "F4", "2008", 0},
        {1, "F5", "URZĄD SKARBOWY ŁÓDŹ-BAŁUTY", 0.4},
        {1, "F7", "ŻÓŁĆ", 0.4},
        {1, "F8", "ŁUCJA", 0.4},
        {1, "F10", "70030512345", 0},
        {1, "F18", "ŁÓDŹ", 0.4},
        {1, "F19", "90-001", 0.4},
        {2, "F61", "tel. 42 111 22 33 e-mail: łucja@example.pl", 0.15},   // free text as typed
        {2, "F67", "ŻANETA ĆWIK", 0.4},
    };
    for (const Case& c : cases) {
        QString got = in(w, c.page, QString::fromUtf8(c.name), c.fromTop);
        if (c.fromTop == 0) got.remove(u' ');
        EXPECT_EQ(got, U(c.text)) << c.name;
    }
    // Every page carries its own number out of the total of two.
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(footer(w, p), QStringLiteral("PIT-38(5)%1/2").arg(p)) << p;
}

TEST_F(FlatRatePrevTest, Pit38WholeZlotyBoxesAndPrintableZeroAgainstBlank)
{
    TPit38 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"), {{QStringLiteral("Nip3Pod"), true}})));
    type(m, 21, "1500.50"_zl);
    type(m, 22, "500.00"_zl);
    type(m, 31, "19.00"_zl);
    type(m, 34, Amount());   // typed zero: printable
    type(m, 39, "500.40"_zl);
    type(m, 46, "120.00"_zl);
    const QVector<TPdfPage> w = print(m);

    struct Case {
        int page;
        int box;
        const char* text;
    };
    // The expectations follow from the typed amounts: 1 500,50 − 500 = 1 000,50 in box 27, rounded
    // to 1 001 in box 30; 19% of 1 001 is 190,19 in box 32, printed whole as 190 in box 35; adding
    // the 500 of box 42 gives 690 in box 44. Untyped boxes with nothing derived stay blank, while
    // the typed zero of box 34 prints as 0,00.
    const Case cases[] = {
        {1, 21, "1 500,50"},   {1, 23, ""},              // no PIT/ZG, nothing typed
        {1, 25, "1 500,50"},   {1, 27, "1 000,50"},      {1, 28, ""},   // no loss
        {1, 29, ""},           {1, 30, "1 001"},         // base in whole złoty
        {1, 31, "19,00"},      {1, 32, "190,19"},        {1, 33, ""},   // no tax abroad without PIT/ZG
        {1, 34, "0,00"},       {2, 35, "190"},           {2, 36, "0"},  // always printed
        {2, 37, ""},           {2, 39, "500,40"},        {2, 42, "500"},
        {2, 44, "690"},        {2, 45, "0"},             {2, 46, "120"},
        {2, 47, ""},           {2, 60, ""},              {2, 64, "1"},  {2, 65, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in(w, c.page, QStringLiteral("F%1").arg(c.box)), U(c.text)) << c.box;
}

TEST_F(FlatRatePrevTest, Pit36LThreePagesWholeZlotyAndPrintableZero)
{
    TPit36L m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Żak"), U("Józef"), {{QStringLiteral("PitBPod"), 1}})));
    m.SetSquare(22, 0, true);
    m.SetRok23(2005);
    m.SetBoxText(StalePit36L::kStraty, U("działalność 2006"));
    type(m, 28, "5000.00"_zl);
    type(m, 29, "10000.50"_zl);
    type(m, 30, "2000.00"_zl);
    type(m, 47, Amount());   // typed zero: printable
    type(m, 69, "120.00"_zl);
    m.SetLiczba(115, 2);
    const QVector<TPdfPage> w = print(m);
    ASSERT_EQ(w.size(), 3);
    // Each of the three pages carries its own footer, numbered out of three.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(footer(w, p), QStringLiteral("PIT-36L(5)%1/3").arg(p)) << p;

    struct Case {
        int page;
        const char* name;
        const char* text;
    };
    // Here 10 000,50 − 2 000 = 8 000,50 in boxes 31 and 37; rounded to 8 001 in box 45, 19% of it
    // gives 1 520,19 in box 46 and 1 520 whole in boxes 55 and 67.
    const Case cases[] = {
        {1, "F7", "ŻAK"},          {1, "F8", "JÓZEF"},
        {1, "F121", "DZIAŁALNOŚĆ 2006"},
        {1, "F24", "0,00"},        // with PIT/B the business row always prints
        {1, "F26", ""},            {1, "F28", "5 000"},   // advances due in whole złoty
        {1, "F29", "10 000,50"},   {1, "F31", "8 000,50"}, {1, "F33", ""},
        {1, "F37", "8 000,50"},    {2, "F38", ""},        {2, "F45", "8 001"},
        {2, "F46", "1 520,19"},    {2, "F47", "0,00"},    {2, "F48", ""},
        {2, "F55", "1 520"},       {2, "F56", "5 000,00"}, {2, "F59", ""},
        {3, "F65", ""},            {3, "F67", "1 520"},   {3, "F68", "0"},
        {3, "F69", "120"},         {3, "F70", ""},        {3, "F111", "1"},
        {3, "F112", ""},           {3, "F115", "2"},      {3, "F116", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(in(w, c.page, QString::fromUtf8(c.name)), U(c.text)) << c.name;
    // The year of the earlier exemption on its comb.
    EXPECT_EQ(in(w, 1, QStringLiteral("F23"), 0.0).remove(u' '), QStringLiteral("2005"));
}
