// The complete printouts of the attachments read back from their PDFs: what lands in which
// box of the sheet (pdftotext -bbox), the squares, the footer.

#include "attachments/FPitB.h"
#include "attachments/FPitD.h"
#include "attachments/FPitM.h"
#include "core/Config.h"
#include "declarations/Formy.h"
#include "printout/Wydruki.h"
#include "FormModelTest.h"
#include "PdfText.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class AttachmentPrevTest : public FormModelTest {
protected:
    void SetUp() override
    {
        FormModelTest::SetUp();
        RunSettings() = TRunSettings();
    }

    // Writes the form's complete printout and reads its words back.
    QVector<TPdfPage> print(int kind, const TFormValues& m)
    {
        const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(SaveFormPdf(*FindForm(kind), m, pdf));
        if (const QString shots = qEnvironmentVariable("ZORVIK_SHOTS"); !shots.isEmpty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            const QString kept = shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf");
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
        return PdfPages(pdf);
    }

    // The words printed in the lower part of a box's cell (under its caption; a comb or a
    // footer from the top), joined by blanks.
    static QString in(const QVector<TPdfPage>& pages, int kind, int page, int box, double fromTop = 0.4)
    {
        const TSheet* s = FindForm(kind)->sheet(page);
        const TSheetItem* it = s ? s->find(box) : nullptr;
        if (!it || page > pages.size()) return QStringLiteral("(no box %1 on page %2)").arg(box).arg(page);
        return wordsIn(pages[page - 1], it->rect(), fromTop);
    }
    static QString wordsIn(const TPdfPage& page, const QRectF& r, double fromTop)
    {
        QStringList out;
        const double top = r.top() + r.height() * fromTop;
        for (const TPdfWord& w : page.words) {
            const QPointF c((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
            if (r.contains(c) && c.y() >= top) out << w.text;
        }
        return out.join(u' ');
    }
    static QString footer(const QVector<TPdfPage>& pages, int kind, int page)
    {
        for (const TSheetItem& it : FindForm(kind)->sheet(page)->items)
            if (it.kind == TSheetKind::Footer) return wordsIn(pages[page - 1], it.rect(), 0).remove(u' ');
        return {};
    }

    QTemporaryDir dir;
};

}  // namespace

// The spouse's PIT/M: the spouse's name in upper case, advances in whole złoty, a loss where
// the costs exceed the revenue, the whole income for one parent, the footer of the form.
TEST_F(AttachmentPrevTest, PitMOfTheSpouse)
{
    const int id = addTaxpayer(U("Kowalski"), U("Jan"),
                               {{"Glowny", "PIT-36"}, {"Sposob", 1}, {"MNazwisko", U("Żak")}, {"MImie", U("łucja")},
                                {"MPesel", "72113012345"}, {"MDataUr", QDate(1972, 11, 30)}});
    TPitM m;
    ASSERT_TRUE(m.Load(id, 1));
    typeAll(m, {{7, "1200.50"_zl}, {9, "95"_zl}, {10, "1000"_zl}, {11, "1200"_zl}});
    m.SetP29(2, true);
    const QVector<TPdfPage> w = print(fkPitM, m);
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(footer(w, fkPitM, 1), QStringLiteral("PIT/M(4)1/1"));
    struct Case {
        int box;
        const char* text;
    };
    const Case cases[] = {
        {3, "ŻAK"},           {4, "ŁUCJA"},         {7, "1 200,50"}, {8, "1 200,50"}, {9, "95"},
        {10, "1 000,00"},     {11, "1 200,00"},     {12, ""},        {13, "200,00"},  {15, ""},
        {25, "2 200,50"},     {26, "1 200,00"},     {27, "1 200,50"}, {28, "95"},     {30, "1 200,50"},
        {31, "95,00"},
    };
    for (const Case& c : cases) EXPECT_EQ(in(w, fkPitM, 1, c.box), U(c.text)) << c.box;
    QString pesel = in(w, fkPitM, 1, 6);
    EXPECT_EQ(pesel.remove(u' '), QStringLiteral("72113012345"));

    TArkuszPages pages = FormPrintout(*FindForm(fkPitM), m);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(pages[0]->find<TQRCheckBox>(QStringLiteral("F29_1"))->Checked());
    EXPECT_TRUE(pages[0]->find<TQRCheckBox>(QStringLiteral("F29_2"))->Checked());
}

// PIT/D on its two pages: both spouses' identification whatever the filing method (they file
// it together), the kind of expense on its lines as typed, the derived parts, the splits.
TEST_F(AttachmentPrevTest, PitDOfBothSpouses)
{
    const int id = addTaxpayer(U("Wiśniewski"), U("Jan"),
                               {{"Glowny", "PIT-37"}, {"Sposob", 0}, {"NIP", "526-000-12-46"},
                                {"Pesel", "70030512345"}, {"DataUr", QDate(1970, 3, 5)}, {"Kraj", "Polska"},
                                {"Miasto", U("łódź")}, {"KodPoczt", "90-001"}, {"MNazwisko", U("Wiśniewska")},
                                {"MImie", U("żaneta")}, {"MNIP", "725-000-33-11"}, {"MMiasto", U("zgierz")}});
    TPitD d;
    ASSERT_TRUE(d.Load(id, 37));
    typeAll(d, {{32, "4000"_zl}, {33, "1000"_zl}, {37, "1800"_zl}, {40, "2500.40"_zl}, {49, "900"_zl}});
    d.SetBoxText(39, QStringLiteral("Remont mieszkania\r\nul. Długa 5"));
    const QVector<TPdfPage> w = print(fkPitD, d);
    ASSERT_EQ(w.size(), 2);
    struct Case {
        int page, box;
        const char* text;
    };
    const Case cases[] = {
        {1, 4, "WIŚNIEWSKI"}, {1, 5, "JAN"},          {1, 15, "ŁÓDŹ"},      {1, 16, "90-001"},
        {1, 18, "WIŚNIEWSKA"}, {1, 19, "ŻANETA"},     {1, 29, "ZGIERZ"},    {1, 32, "4 000,00"},
        {1, 33, "1 000,00"},  {1, 34, "3 000,00"},    {1, 37, "1 800,00"},  {1, 38, "1 200,00"},
        {1, 35, ""},          {2, 40, "2 500,40"},    {2, 41, ""},          {2, 42, "2 500,40"},
        {2, 44, "2 500,40"},  {2, 49, "900,00"},      {2, 51, "900,00"},    {2, 53, "900,00"},
        {2, 57, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(in(w, fkPitD, c.page, c.box), U(c.text)) << c.box;
    EXPECT_EQ(in(w, fkPitD, 2, 39, 0.2), U("Remont mieszkania ul. Długa 5"));
    QString nip = in(w, fkPitD, 1, 2);
    EXPECT_EQ(nip.remove(u' ').remove(u'-'), QStringLiteral("7250003311"));
    // No footer on PIT/D.
    EXPECT_EQ(footer(w, fkPitD, 1), QString());
}

// PIT/B: the attachment's number of attachments, the partnership's share to four decimals and
// the parts, and part D
// only on the person's last attachment, with the stored amounts of the others.
TEST_F(AttachmentPrevTest, PitBPartDOnTheLastAttachment)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-36"}, {"PitBPod", 2}});
    {
        TPitB first;
        ASSERT_TRUE(first.Load(id, 0, 1));
        typeAll(first, {{11, "1000"_zl}, {12, "200"_zl}});
        first.SetBoxText(8, U("handel obwoźny"));
        ASSERT_TRUE(first.Save());
        const QVector<TPdfPage> w = print(fkPitB, first);
        ASSERT_EQ(w.size(), 2);
        EXPECT_EQ(in(w, fkPitB, 1, 8), U("HANDEL OBWOŹNY"));
        EXPECT_EQ(in(w, fkPitB, 1, 13), U("800,00"));
        for (int box : {53, 54, 55, 56}) EXPECT_EQ(in(w, fkPitB, 2, box), QString()) << box;
    }
    TPitB b;
    ASSERT_TRUE(b.Load(id, 0, 2));
    typeAll(b, {{17, "500"_zl}, {18, "2000"_zl}, {25, "900"_zl}, {21, "33.3333"_zl}});
    b.SetBoxText(20, QStringLiteral("Nowak i Syn\r\nspółka jawna"));
    const QVector<TPdfPage> w = print(fkPitB, b);
    ASSERT_EQ(w.size(), 2);
    struct Case {
        int page, box;
        const char* text;
    };
    const Case cases[] = {
        {1, 19, "-1 500,00"}, {1, 21, "33,3333"},    {2, 25, "900,00"},     {2, 26, "300,00"},
        {2, 30, "300,00"},    {2, 53, "1 800,00"},   {2, 54, "2 200,00"},   {2, 55, ""},
        {2, 56, "400,00"},    {2, 36, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(in(w, fkPitB, c.page, c.box), U(c.text)) << c.box;
    // The name keeps its lines as typed, as every memo of a printout.
    EXPECT_EQ(in(w, fkPitB, 1, 20, 0.2), U("Nowak i Syn spółka jawna"));
    QString count = in(w, fkPitB, 1, 3);
    EXPECT_EQ(count.remove(u' '), QStringLiteral("02"));
}
