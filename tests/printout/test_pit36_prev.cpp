// The complete PIT-36 printout read back from the PDF it writes: six pages in one job with
// their footers, the spouse's part empty outside joint filing, the two numbers of box 319, a
// printable zero against a blank box.

#include "core/Config.h"
#include "declarations/FPit36.h"
#include "declarations/FPit36Arkusze.h"
#include "declarations/Formy.h"
#include "printout/Wydruki.h"
#include "FormModelTest.h"
#include "PdfText.h"
#include "SheetText.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class Pit36PrevTest : public FormModelTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        RunSettings() = TRunSettings();
        pdf = dir.filePath(QStringLiteral("pit36.pdf"));
    }

    int addCouple(int sposob, QVariantMap more = {})
    {
        more.insert({{QStringLiteral("Sposob"), sposob},
                     {QStringLiteral("Glowny"), QStringLiteral("PIT-36")},
                     {QStringLiteral("NIP"), QStringLiteral("526-000-12-46")},
                     {QStringLiteral("MNIP"), QStringLiteral("725-000-33-11")},
                     {QStringLiteral("MNazwisko"), U("Kowalski")},
                     {QStringLiteral("MImie"), U("Żegota")},
                     {QStringLiteral("MDataUr"), QDate(1968, 11, 30)}});
        return addTaxpayer(U("Kowalska"), U("Anna"), more);
    }
    void setRegister(int id, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
        dm->Podatnik->edit();
        dm->Podatnik->setValue(field, value);
        dm->Podatnik->post();
    }

    QVector<TPdfPage> print(const TPit36& m)
    {
        EXPECT_TRUE(SaveFormPdf(*FindForm(fkPit36), m, pdf));
        if (const QString shots = qEnvironmentVariable("ZORVIK_SHOTS"); !shots.isEmpty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            QFile::remove(shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
            QFile::copy(pdf, shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
        }
        return PdfPages(pdf);
    }

    // An empty page n of the printout: where each component lies.
    TArkuszPage& sheet(int n)
    {
        static const TPit36 types;
        auto& p = pages_[n - 1];
        if (!p) p = std::make_unique<TArkuszPage>(*FindForm(fkPit36), Pit36Arkusze()[n - 1], types);
        return *p;
    }
    QString boxText(const QVector<TPdfPage>& w, int page, int box)
    {
        return textIn(w, page, sheetRect(sheet(page), QStringLiteral("F%1").arg(box)));
    }

    QTemporaryDir dir;
    QString pdf;
    std::unique_ptr<TArkuszPage> pages_[6];
};

}  // namespace

TEST_F(Pit36PrevTest, SixPagesInOneJobWithTheirFooters)
{
    TPit36 m;
    ASSERT_TRUE(m.Load(addCouple(1)));
    const QVector<TPdfPage> w = print(m);
    ASSERT_EQ(w.size(), 6);
    for (int p = 1; p <= 6; ++p) {
        QString footer = textIn(w, p, sheetRect(sheet(p), QStringLiteral("Stopka")), 0.0);
        EXPECT_EQ(footer.remove(u' '), QStringLiteral("PIT-36(14)%1/6").arg(p)) << p;
    }
}

// The spouse's identification, squares, year and amounts are kept while the taxpayer files
// alone; none of them reaches the paper, and filing jointly again prints them.
TEST_F(Pit36PrevTest, SpouseBoxesEmptyInIndividualFiling)
{
    const int id = addCouple(1);
    {
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        type(m, 88, "5000.00"_zl);
        type(m, 45, "1000.00"_zl);
        m.SetKwadrat(40, 1, true);
        m.SetRok(44, 2006);
        m.SetP8(true);
        ASSERT_TRUE(m.Save());
    }
    struct Case { int page; int box; const char* joint; };
    const Case cases[] = {
        {1, 26, "ŻEGOTA"}, {2, 88, "5 000,00"}, {2, 127, "5 000,00"}, {2, 45, "1 000,00"},
    };
    for (int sposob : {0, 1}) {
        SCOPED_TRACE(sposob);
        setRegister(id, QStringLiteral("Sposob"), sposob);
        TPit36 m;
        ASSERT_TRUE(m.Load(id));
        const QVector<TPdfPage> w = print(m);
        const bool joint = sposob == 1;
        for (const Case& c : cases) {
            const bool spouse = c.box != 45;
            EXPECT_EQ(boxText(w, c.page, c.box), joint || !spouse ? U(c.joint) : QString()) << c.box;
        }
        EXPECT_EQ(textIn(w, 1, sheetRect(sheet(1), QStringLiteral("F2")), 0.0).remove(u' ').remove(u'-'),
                  joint ? QStringLiteral("7250003311") : QString());
        QString year = textIn(w, 2, sheetRect(sheet(2), QStringLiteral("F44")), 0.0);
        EXPECT_EQ(year.remove(u' '), joint ? QStringLiteral("2006") : QString());
        TArkuszPage& filled = sheet(2);
        filled.Fill(m, RunSettings());
        EXPECT_EQ(filled.find<TQRCheckBox>(QStringLiteral("F%1").arg(TPit36::SpouseSquare(40)))->Checked(), joint);
        TArkuszPage& first = sheet(1);
        first.Fill(m, RunSettings());
        EXPECT_EQ(first.find<TQRCheckBox>(QStringLiteral("F8"))->Checked(), joint);
    }
}

// Box 319: the NIP-1 forms, 14 blanks, the NIP-3 forms; a number that is 0 is left out.
TEST_F(Pit36PrevTest, Box319HoldsBothCounts)
{
    struct Case {
        bool nip1, nip3, spouseNip1;
        const char* text;
    };
    const Case cases[] = {
        {true, false, false, "1              "},
        {false, true, false, "              1"},
        {true, true, true, "2              1"},
        {false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TPit36 m;
        ASSERT_TRUE(m.Load(addCouple(1, {{QStringLiteral("Nip1Pod"), c.nip1},
                                         {QStringLiteral("Nip3Pod"), c.nip3},
                                         {QStringLiteral("Nip1Mal"), c.spouseNip1}})));
        EXPECT_EQ(m.BoxText(319), U(c.text));
        const QVector<TPdfPage> w = print(m);
        // The two numbers stand apart in the box, the NIP-1 one first.
        QString shown = boxText(w, 6, 319);
        EXPECT_EQ(shown, U(c.text).simplified());
    }
}

TEST_F(Pit36PrevTest, PrintableZeroShowsAndBlankBoxStaysEmpty)
{
    TPit36 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"), {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}})));
    type(m, 45, "1234.56"_zl);
    type(m, 46, Amount());   // typed 0: printable
    type(m, 49, "100.40"_zl);
    type(m, 215, Amount());
    const QVector<TPdfPage> w = print(m);

    struct Case { int page; int box; const char* text; };
    const Case cases[] = {
        {2, 45, "1 234,56"},
        {2, 46, "0,00"},      // typed zero
        {2, 50, ""},          // blank
        {2, 48, ""},          // derived zero that prints only when not 0
        {2, 49, "100"},       // advance in whole złoty
        {2, 88, ""},          // spouse column off
        {3, 143, "1 234,56"},
        {3, 170, "1 235"},    // tax base in whole złoty
        {4, 175, "0,00"},     // always printed
        {4, 188, "0"},
        {5, 215, "0"},        // typed zero of a monthly box
        {5, 216, ""},
        {6, 311, ""},         // no attachments counted
    };
    for (const Case& c : cases) EXPECT_EQ(boxText(w, c.page, c.box), U(c.text)) << c.box;
}
