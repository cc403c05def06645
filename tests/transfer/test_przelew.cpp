// The transfer order without its window: the amount to pay of each main declaration, the
// checks, the amount cells, and what lands where on the sheet, read back from the PDF.

#include "transfer/FPrzelew.h"
#include "transfer/PrzelewDruk.h"

#include "declarations/FPit36.h"
#include "declarations/FPit36L.h"
#include "declarations/FPit37.h"
#include "declarations/FPit38.h"
#include "overprint/FPrn.h"
#include "FormModelTest.h"
#include "core/Globals.h"
#include "PdfText.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

constexpr int kDpi = 600;

// The sheet position of cell k of an item printed at (x, y) mm from the part's origin.
double CellX(float x, int k, int lewy = 0)
{
    const float mm = float(lewy) + kPrzelewOriginX + x + float(k) * kPrzelewCell;
    return PxToMm(int(std::trunc(float(kDpi) * mm / 25.4f)), kDpi);
}

// Words whose top lies on the row printed at y mm (sheet), left to right.
QVector<TPdfWord> Row(const QVector<TPdfWord>& words, double yMm)
{
    QVector<TPdfWord> r;
    for (const TPdfWord& w : words)
        if (w.y0 > yMm - 0.5 && w.y0 < yMm + 3.5) r << w;
    std::sort(r.begin(), r.end(), [](const TPdfWord& a, const TPdfWord& b) { return a.x0 < b.x0; });
    return r;
}

QString Text(const QVector<TPdfWord>& words)
{
    QString s;
    for (const TPdfWord& w : words) s += w.text;
    return s;
}

TPrzelewDane Valid()
{
    TPrzelewDane d;
    d.nazwaAUS = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    d.nazwaBUS = QStringLiteral("ul. Wieczysta 6, Łódź");
    d.kontoUS = QStringLiteral("13 1010 1371 0023 3522 2300 0000");
    d.kwota = Amount::zloty(1500);
    d.kontoNad = AmountInWordsCode(d.kwota);
    d.nadawca1 = QStringLiteral("żółkiewski jan");
    d.nadawca2 = QStringLiteral("Łódź, Piotrkowska 12/3");
    d.nip = QStringLiteral("123-456-32-18");
    d.okres = QStringLiteral("08R");
    d.symbol = QStringLiteral("PIT37");
    return d;
}

}  // namespace

class PrzelewTest : public FormModelTest {
protected:
    QTemporaryDir out;

    // Prints the order into a PDF file and gives the words of its page.
    QVector<TPdfWord> print(const TPrzelew& p, const QString& name, bool outline = false)
    {
        TOverprintOutput output(out.filePath(name), kDpi);
        PrintPrzelew(output.nextJob(QStringLiteral("Przelew/Wpłata")), p, outline);
        return PdfWords(out.filePath(name));
    }
};

TEST_F(PrzelewTest, AmountToPayComesFromTheMainDeclaration)
{
    // Each form's own box for the tax on a sale of real estate goes straight to the amount to pay.
    struct Case {
        const char* glowny;
        std::function<std::unique_ptr<TDeklaracja>()> make;
        std::vector<std::pair<int, Amount>> typed;
        Amount expected;
        const char* symbol;
    } cases[] = {
        {"PIT-36", [] { return std::make_unique<TPit36>(); }, {{193, "1500.50"_zl}}, "1500.50"_zl, "PIT36"},
        {"PIT-36L", [] { return std::make_unique<TPit36L>(); }, {{60, "1500.50"_zl}}, "1500.50"_zl, "PIT36L"},
        {"PIT-37", [] { return std::make_unique<TPit37>(); }, {{39, "50000.40"_zl}, {43, "8019"_zl}}, "1500"_zl, "PIT37"},
        {"PIT-38", [] { return std::make_unique<TPit38>(); }, {{37, "1500.50"_zl}}, "1500.50"_zl, "PIT38"},
        {"", nullptr, {}, Amount(), ""},
    };
    for (const Case& c : cases) {
        const QString glowny = QString::fromLatin1(c.glowny);
        const int id = addTaxpayer(QStringLiteral("Nowak"), QString::fromLatin1(c.glowny),
                                   {{QStringLiteral("Glowny"), glowny}});
        if (c.make) {
            auto m = c.make();
            ASSERT_TRUE(m->Load(id));
            for (const auto& [box, a] : c.typed) TypeBox(*m, box, a);
            ASSERT_TRUE(m->Save());
        }
        TPrzelewDane d;
        ASSERT_TRUE(PrzelewPrefill(id, d)) << c.glowny;
        EXPECT_EQ(d.kwota, c.expected) << c.glowny;
        EXPECT_EQ(d.kontoNad, AmountInWordsCode(c.expected)) << c.glowny;
        EXPECT_EQ(d.symbol, QString::fromLatin1(c.symbol)) << c.glowny;
        EXPECT_EQ(d.okres, QStringLiteral("08R"));
    }
    EXPECT_TRUE(messages->texts().isEmpty());

    TPrzelewDane d;
    EXPECT_FALSE(PrzelewPrefill(9999, d));
    EXPECT_EQ(messages->texts(), QStringList{MissingTaxpayerMessage(9999)});
}

TEST(PrzelewModel, AddressAndAmountTexts)
{
    EXPECT_EQ(PrzelewAdres(QStringLiteral("Łódź"), QStringLiteral("Piotrkowska"), QStringLiteral("12"), QStringLiteral("3")),
              QStringLiteral("Łódź, Piotrkowska 12/3"));
    for (const char* blankFlat : {"", "   "})
        EXPECT_EQ(PrzelewAdres(QStringLiteral("Łódź"), QStringLiteral("Piotrkowska"), QStringLiteral("12"),
                               QString::fromLatin1(blankFlat)),
                  QStringLiteral("Łódź, Piotrkowska 12"));

    const struct {
        Amount a;
        const char* cells;
    } amounts[] = {
        {"1500"_zl, "1500,00-----"},      {"1234.56"_zl, "1234,56-----"}, {"0.5"_zl, "0,50--------"},
        {"999999999.99"_zl, "999999999,99"}, {"1000000"_zl, "1000000,00--"},
    };
    for (const auto& c : amounts) EXPECT_EQ(PrzelewKwotaText(c.a), QString::fromLatin1(c.cells));

    // The dialog's data follows the operation and the amount.
    TPrzelewDane d;
    d.kontoPodatnika = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    d.SetKwota("1203.05"_zl);
    EXPECT_EQ(d.kontoNad, QStringLiteral("JED*DWA*ZER*TRZ*5/100"));
    d.SetOperacja(false);
    EXPECT_EQ(d.kontoNad, d.kontoPodatnika);
    d.SetKwota("7"_zl);   // a transfer keeps the account
    EXPECT_EQ(d.kontoNad, d.kontoPodatnika);
    d.SetOperacja(true);
    EXPECT_EQ(d.kontoNad, QStringLiteral("SIE*0/100"));
}

TEST(PrzelewModel, ChecksAfterTheNineStopAtATextLongerThanItsCells)
{
    EXPECT_TRUE(PrzelewChecks(Valid()).isEmpty());

    // An account with its blanks and a NIP with dashes fit once stripped; ten digits are a NIP too.
    TPrzelewDane d = Valid();
    d.wplata = false;
    d.kontoNad = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    d.nip = QStringLiteral("1234563218");
    EXPECT_TRUE(PrzelewChecks(d).isEmpty());

    d = Valid();
    d.nadawca2 = QStringLiteral("Piotrków Trybunalski, Słowackiego 123/45");
    const auto u = PrzelewChecks(d);
    ASSERT_EQ(u.size(), 1);
    EXPECT_EQ(u[0].pole, PrzelewPole::Nadawca2);
    EXPECT_TRUE(u[0].stops);
    EXPECT_EQ(u[0].text, QStringLiteral("Tekst w polu \u201ENazwa i adres zobowiązanego cd.\u201D jest za długi: "
                                        "na formularzu mieści się 27 znaków."));

    // The amount in words of a large amount does not fit either: it is not cut unseen.
    d = Valid();
    d.SetKwota("123456.78"_zl);
    ASSERT_EQ(PrzelewChecks(d).size(), 1);
    EXPECT_EQ(PrzelewChecks(d)[0].pole, PrzelewPole::KontoNad);
}

TEST_F(PrzelewTest, PrintsEveryFieldInItsCellsOnBothParts)
{
    TPrzelew p(Valid());
    p.Identyf = QStringLiteral("zeznanie");
    const auto words = print(p, QStringLiteral("przelew.pdf"));

    const struct {
        float x, y;
        const char* text;
    } rows[] = {
        {4.5f, 2.5f, "URZĄDSKARBOWYŁÓDŹ-BAŁUTY"},
        {4.5f, 19.0f, "13101013710023352223000000"},
        {79.0f, 27.5f, "1500,00-----"},
        {4.5f, 36.0f, "JED*PIĘ*ZER*ZER*0/100"},
        {4.5f, 45.0f, "ŻÓŁKIEWSKIJAN"},
        {4.5f, 61.5f, "1234563218N08R"},   // identifier, its type, the period
        {99.0f, 61.5f, "08R"},
        {34.0f, 70.0f, "ZEZNANIE"},
    };
    for (int part = 0; part < 2; ++part) {
        const double dy = part * double(kPrzelewSecondPart);
        for (const auto& r : rows) {
            const double y = kPrzelewOriginY + r.y + dy;
            QVector<TPdfWord> row;
            for (const TPdfWord& w : Row(words, y))
                if (w.x0 > CellX(r.x, 0) - 0.2 && w.x0 < CellX(r.x, 0) + 28 * kPrzelewCell) row << w;
            EXPECT_EQ(Text(row).toStdString(), r.text) << part << " " << r.y;
            // Every character in its own cell, 4.98 mm after the one before (blanks leave theirs empty).
            if (r.y == 27.5f || r.y == 19.0f) {
                ASSERT_EQ(row.size(), int(strlen(r.text))) << r.y;
                for (int k = 0; k < row.size(); ++k) EXPECT_NEAR(row[k].x0, CellX(r.x, k), 0.05) << r.y << " " << k;
            }
        }
        // The cash payment's mark only, in the larger font.
        const auto marks = Row(words, kPrzelewOriginY + 27.7 + dy);
        const auto x = std::count_if(marks.begin(), marks.end(), [](const TPdfWord& w) { return w.text == u"X"; });
        EXPECT_EQ(x, 1) << part;
    }
    // Each amount cell of the lower part is 106.5 mm under its twin.
    const auto upper = Row(words, kPrzelewOriginY + 27.5), lower = Row(words, kPrzelewOriginY + 27.5 + 106.5);
    ASSERT_EQ(upper.size(), lower.size());
    for (int k = 0; k < upper.size(); ++k) EXPECT_NEAR(lower[k].y0 - upper[k].y0, 106.5, 0.05);
}

TEST_F(PrzelewTest, MarginRowMovesEveryCharacterOnBothParts)
{
    TPrzelew p(Valid());
    p.Wplata = false;
    const auto plain = print(p, QStringLiteral("bez.pdf"));
    ASSERT_GT(plain.size(), 100);

    TTable* m = dm->Marginesy;
    m->ensureOpen();
    m->append();
    m->setValue(QStringLiteral("SymbolPit"), QStringLiteral("Przelew"));
    m->setValue(QStringLiteral("Strona"), 1);
    m->setValue(QStringLiteral("Lewy"), 3);
    m->setValue(QStringLiteral("Gorny"), 0);
    m->post();
    EXPECT_EQ(PrzelewMargins().lewy, 3);
    const auto moved = print(p, QStringLiteral("lewy3.pdf"));

    ASSERT_EQ(moved.size(), plain.size());
    int lower = 0;
    for (int i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(moved[i].text, plain[i].text) << i;
        EXPECT_NEAR(moved[i].x0 - plain[i].x0, 3.0, 0.05) << i;
        EXPECT_NEAR(moved[i].y0, plain[i].y0, 0.01) << i;
        if (plain[i].y0 > kPrzelewOriginY + kPrzelewSecondPart) ++lower;
    }
    EXPECT_EQ(lower * 2, plain.size());   // the lower part moved as well
    // The transfer's mark stands in its own square.
    const auto marks = Row(moved, kPrzelewOriginY + 27.5);
    const auto x = std::find_if(marks.begin(), marks.end(), [](const TPdfWord& w) { return w.text == u"X"; });
    ASSERT_NE(x, marks.end());
    EXPECT_NEAR(x->x0, CellX(43.0f, 0, 3), 0.05);
}

TEST_F(PrzelewTest, OutlineOnlyWhenAsked)
{
    const TPrzelew p(Valid());
    const auto plain = print(p, QStringLiteral("nadruk.pdf"));
    EXPECT_TRUE(PdfFind(plain, QStringLiteral("PODATKI")).isEmpty());
    const auto drawn = print(p, QStringLiteral("kontur.pdf"), true);
    EXPECT_EQ(PdfFind(drawn, QStringLiteral("PODATKI")).size(), 3);   // the heading and both parts
    // The values stand where the overprint puts them.
    const auto a = Row(plain, kPrzelewOriginY + 27.5), b = Row(drawn, kPrzelewOriginY + 27.5);
    EXPECT_EQ(PdfFind(b, QStringLiteral("5")).value(0).x0, PdfFind(a, QStringLiteral("5")).value(0).x0);
    PdfShot(out.filePath(QStringLiteral("kontur.pdf")), QStringLiteral("transfer/przelew_kontur"), 80);
    QFile::remove(QStringLiteral("/tmp/shots/transfer/przelew_kontur.pdf"));
    QFile::copy(out.filePath(QStringLiteral("kontur.pdf")), QStringLiteral("/tmp/shots/transfer/przelew_kontur.pdf"));

    TOverprintOutput bad(QStringLiteral("/nonexistent-folder/p.pdf"), kDpi);
    EXPECT_THROW(PrintPrzelew(bad.nextJob(QStringLiteral("x")), p), TPrintError);
}
