// The complete printouts of the registration forms read back from their PDFs: footers, the
// NIP and PESEL combs, dates, texts in upper case and the crossed squares.

#include "attachments/FNip1.h"
#include "attachments/FNip3.h"
#include "declarations/Formy.h"
#include "print/QRPit.h"
#include "printout/Wydruki.h"
#include "FormModelTest.h"
#include "PdfText.h"

#include <QRectF>
#include <QTemporaryDir>

namespace {

// Decodes the tests' UTF-8 literals, Polish letters included, into QString for the comparisons.
QString U(const char* s) { return QString::fromUtf8(s); }

// The words on the value's line of the rectangle, in reading order, without the blanks
// between comb cells when `comb`.
QString textIn(const QVector<TPdfPage>& pages, int page, const QRectF& r, bool comb)
{
    QStringList out;
    // pages.value gives an empty page for a number past the end, so a missing page reads as an
    // empty string instead of failing.
    for (const TPdfWord& w : pages.value(page - 1).words) {
        const QPointF centre((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
        // On the value's line, under the box's caption.
        if (r.contains(centre) && centre.y() > r.bottom() - 5.5) out << w.text;
    }
    // Comb values are joined with nothing, so a date comb reads e.g. 05031970 for 5 March 1970;
    // other boxes join their words with a blank.
    return out.join(comb ? QString() : QStringLiteral(" "));
}

class NipPrevTest : public FormModelTest {
protected:
    // Both tests use this one taxpayer, so their identification cells (NIP, PESEL, date of birth)
    // expect the same values.
    int person()
    {
        return addTaxpayer(U("Kowalski"), U("Jan"),
                           {{QStringLiteral("NIP"), QStringLiteral("526-000-12-46")},
                            {QStringLiteral("Pesel"), QStringLiteral("70030501231")},
                            {QStringLiteral("DataUr"), QDate(1970, 3, 5)},
                            {QStringLiteral("Miasto"), U("Łódź")},
                            {QStringLiteral("KodPoczt"), QStringLiteral("90-001")}});
    }

    // comb picks how textIn joins the cell's words; Cross names a square component of a page and
    // whether it should be crossed.
    struct Cell { int page; int box; const char* text; bool comb; };
    struct Cross { int page; const char* name; bool crossed; };

    // Prints the form to PDF and checks what each cell holds, each page's footer and the
    // squares of the filled pages.
    void check(const TNipForm& m, const char* footer, std::initializer_list<Cell> cells,
               std::initializer_list<Cross> crosses)
    {
        const TFormEntry& form = *FindForm(m.FormKind());
        const QString pdf = dir.filePath(QStringLiteral("nip.pdf"));
        // A failed ASSERT here ends only check, not the test body, and the failure is still
        // recorded.
        ASSERT_TRUE(SaveFormPdf(form, m, pdf));
        const QVector<TPdfPage> pages = PdfPages(pdf);
        // The PDF must have exactly as many pages as the form declares before any cell is looked
        // up by page.
        ASSERT_EQ(int(pages.size()), form.pages);
        for (const Cell& c : cells) {
            const TSheetItem* it = form.sheet(c.page)->find(c.box);
            ASSERT_NE(it, nullptr) << c.box;
            EXPECT_EQ(textIn(pages, c.page, it->rect(), c.comb), U(c.text)) << c.box;
        }
        for (int p = 1; p <= form.pages; ++p) {
            // The footer is read from one fixed rectangle on every page; for a two-page form the
            // first page is expected to read e.g. NIP-3(4)1/2.
            EXPECT_EQ(textIn(pages, p, QRectF(150, 280, 55, 12), true),
                      QString::fromLatin1(footer) + QStringLiteral("%1/%2").arg(p).arg(form.pages))
                << p;
        }
        // The squares are checked through Checked on the filled printout components rather than in
        // the PDF words.
        const TArkuszPages filled = FormPrintout(form, m);
        for (const Cross& x : crosses) {
            const auto* box = filled[x.page - 1]->find<TQRCheckBox>(QString::fromLatin1(x.name));
            ASSERT_NE(box, nullptr) << x.name;
            EXPECT_EQ(box->Checked(), x.crossed) << x.name;
        }
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(NipPrevTest, Nip3PrintsCombsDatesTextsAndSquares)
{
    TNip3 m;
    ASSERT_TRUE(m.Load(person(), QStringLiteral("P")));   // a new form: update form of a man
    m.SetText(5, U("Urząd Skarbowy Łódź-Bałuty"));
    m.SetSquare(21, 9, true);
    m.SetFlag(37, true);
    m.SetText(56, QStringLiteral("50109010140000000012345678"));
    m.SetNip(63, QStringLiteral("1234563218"));
    m.SetDate(65, QDate(2008, 4, 20));
    // Dates print day, month, year on their comb: 20 April 2008 reads 20042008.
    check(m, "NIP-3(4)",
          {{1, 1, "526-000-12-46", true},
           {1, 5, "URZĄD SKARBOWY ŁÓDŹ-BAŁUTY", false},
           {1, 8, "70030501231", true},
           {1, 9, "KOWALSKI", false},
           {1, 14, "05031970", true},
           {1, 34, "ŁÓDŹ", false},
           {1, 35, "90-001", false},
           {2, 56, "50109010140000000012345678", false},
           {2, 63, "1234563218", true},
           {2, 65, "20042008", true}},
          {{1, "F4_1", false}, {1, "F4_2", true}, {1, "F16_2", true}, {1, "F16_1", false},
           {1, "F21_9", true}, {1, "F21_8", false}, {2, "F37", true}, {2, "F38", false}});
}

TEST_F(NipPrevTest, Nip1PrintsItsFourPages)
{
    TNip1 m;
    ASSERT_TRUE(m.Load(person(), QStringLiteral("P")));
    m.SetSquare(4, 1, true);
    m.SetText(59, QStringLiteral("123456785"));
    m.SetText(60, QStringLiteral("Handel detaliczny\r\nnaprawy"));
    m.SetSquare(62, 3, true);
    m.SetSquare(78, 2, true);
    m.SetSquare(79, 1, true);
    m.SetNip(80, QStringLiteral("5260001246"));
    m.SetSquare(110, 1, true);
    // Box 122 prints the count 2, while box 123, never set, is expected blank.
    m.SetCount(122, 2);
    m.SetSquare(124, 7, true);
    m.SetDate(129, QDate(2008, 4, 20));
    check(m, "NIP-1(5)",
          {{1, 1, "526-000-12-46", true},
           {1, 8, "70030501231", true},
           {1, 14, "05031970", true},
           {2, 59, "123456785", true},
           {3, 80, "5260001246", true},
           {4, 122, "2", false},
           {4, 123, "", false},
           {4, 129, "20042008", true}},
          {{1, "F4_1", true}, {1, "F4_2", false}, {2, "F62_3", true}, {3, "F78_2", true}, {3, "F79_1", true},
           {4, "F110_1", true}, {4, "F124_7", true}, {4, "F124_1", false}});
}
