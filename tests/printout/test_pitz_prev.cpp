// The complete PIT/Z and PIT/ZG printouts read back from their PDFs: values in the cells of
// their boxes, the identification in upper case and on its combs, and the parts a main
// declaration does not take left empty (PIT/Z part B under art. 30c, PIT/ZG C.1 and C.2 for a
// PIT-38 filer).

#include "attachments/FPitZ.h"
#include "attachments/FPitZArkusze.h"
#include "attachments/FPitZG.h"
#include "attachments/FPitZGArkusze.h"
#include "core/Config.h"
#include "declarations/Formy.h"
#include "printout/Wydruki.h"
#include "FormModelTest.h"
#include "PdfText.h"

#include <QTemporaryDir>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The words whose centre lies in the lower part of the box's cell (under its caption).
QString inBox(const QVector<TPdfPage>& pages, int box, const std::vector<TSheet>& sheets = PitZArkusze())
{
    for (const TSheet& s : sheets) {
        const TSheetItem* it = s.find(box);
        if (!it) continue;
        QStringList out;
        const QRectF r = it->rect();
        for (const TPdfWord& w : pages[s.page - 1].words) {
            const QPointF c((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
            if (r.contains(c) && c.y() >= r.top() + r.height() * 0.4) out << w.text;
        }
        return out.join(u' ');
    }
    return QStringLiteral("(no box %1)").arg(box);
}

class PitZPrevTest : public FormModelTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        RunSettings() = TRunSettings();
    }
    int taxpayer(const char* glowny)
    {
        return addTaxpayer(U("Wójcik"), U("Łucja"),
                           {{QStringLiteral("Glowny"), QString::fromLatin1(glowny)},
                            {QStringLiteral("NIP"), QStringLiteral("526-000-12-46")},
                            {QStringLiteral("DataUr"), QDate(1970, 3, 5)},
                            {QStringLiteral("Pesel"), QStringLiteral("70030512345")},
                            {QStringLiteral("PitZPod"), true}});
    }
    QVector<TPdfPage> printed(const TFormValues& m)
    {
        const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
        EXPECT_TRUE(SaveFormPdf(*FindForm(m.FormKind()), m, pdf));
        return PdfPages(pdf);
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(PitZPrevTest, BothPagesWithEveryValueInItsCell)
{
    TPitZ m;
    ASSERT_TRUE(m.Load(taxpayer("PIT-36"), 0));
    typeAll(m, {{7, "15000.00"_zl}, {8, "4500.50"_zl}, {11, "5000.00"_zl}, {12, "6000.00"_zl},
                {15, "10000.00"_zl}, {16, "0.00"_zl}, {24, "1000.00"_zl}, {25, "1500.00"_zl}, {29, "800.00"_zl}});
    m.SetRok(2004);
    const QVector<TPdfPage> pages = printed(m);
    ASSERT_EQ(pages.size(), 2);
    struct Case { int box; const char* text; };
    const Case cases[] = {
        {1, "5 2 6 - 0 0 0 - 1 2 - 4 6"}, {2, "2 0 0 8"}, {3, "WÓJCIK"}, {5, "0 5 0 3 1 9 7 0"},
        {6, "7 0 0 3 0 5 1 2 3 4 5"},
        {7, "15 000,00"}, {8, "4 500,50"}, {9, "10 499,50"}, {10, ""},   // no loss: empty, not 0,00
        {14, "1 000,00"}, {16, "0,00"}, {18, ""},                        // a typed 0 prints
        {19, "15 000,00"}, {21, ""}, {22, "1 000,00"}, {23, "10 000,00"},
        {27, "500,00"}, {28, "2 0 0 4"}, {30, "0,00"}, {31, "300,00"}, {32, "300,00"}, {36, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(inBox(pages, c.box), U(c.text)) << c.box;
    EXPECT_EQ(inBox(pages, 4), U("ŁUCJA"));
}

// A PIT-36L filer has no part B: its cells stay empty even with amounts stored, part C prints.
TEST_F(PitZPrevTest, PartBEmptyUnderFlatRate)
{
    const int id = taxpayer("PIT-36L");
    dm->PitZ->append();
    dm->PitZ->setValue(QStringLiteral("PodatId"), id);
    dm->PitZ->setValue(QStringLiteral("Rodz"), QStringLiteral("P"));
    dm->PitZ->setAmount(QStringLiteral("P7"), "100.00"_zl);
    dm->PitZ->setAmount(QStringLiteral("P24"), "50.00"_zl);
    dm->PitZ->post();
    TPitZ m;
    ASSERT_TRUE(m.Load(id, 0));
    const QVector<TPdfPage> pages = printed(m);
    for (int box : {7, 9, 19, 20}) EXPECT_EQ(inBox(pages, box), QString()) << box;
    EXPECT_EQ(inBox(pages, 24), U("50,00"));
    EXPECT_EQ(inBox(pages, 33), U("50,00"));
}

// PIT/ZG of a PIT-38 filer: the country, part C.3 with its record's income, nothing of C.1
// or C.2 even when stored.
TEST_F(PitZPrevTest, PitZGOfAPit38FilerPrintsPartC3Only)
{
    const int id = taxpayer("PIT-38");
    TZagranica z;
    z.Przychod = "12000.00"_zl;
    z.Koszty = "2500.50"_zl;
    z.Save(id, 0, 1, 32);
    z.Save(id, 0, 1, 9);
    TPitZG m;
    ASSERT_TRUE(m.Load(id, 0, 1));
    m.Kraj = U("Niemcy");
    type(m, 33, "1200.00"_zl);
    const QVector<TPdfPage> pages = printed(m);
    ASSERT_EQ(pages.size(), 1);
    struct Case { int box; const char* text; };
    const Case cases[] = {{3, "WÓJCIK"}, {7, "NIEMCY"}, {9, ""}, {27, ""}, {28, ""}, {29, ""}, {30, ""}, {31, ""},
                          {32, "9 499,50"}, {33, "1 200,00"}};
    for (const Case& c : cases) EXPECT_EQ(inBox(pages, c.box, PitZGArkusze()), U(c.text)) << c.box;
}
