// The PIT-37 overprint pages: what lands where, read back from the PDF.

#include "core/Config.h"
#include "overprint/ui/FDruk.h"
#include "declarations/Formy.h"
#include "overprint/Nadruki.h"
#include "overprint/FPrn.h"

#include "declarations/FPit37.h"
#include "FormModelTest.h"
#include "core/Globals.h"
#include "PdfText.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

constexpr int kDpi = 600;
constexpr double kTol = 0.12;

double Snap(double mm) { return PxToMm(int(std::nearbyint(float(kDpi) * float(mm) / 25.4f)), kDpi); }

const QVariantMap kTaxpayer{
    {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
    {QStringLiteral("DataUr"), QDate(1970, 3, 5)},
    {QStringLiteral("Pesel"), QStringLiteral("70030512345")},
    {QStringLiteral("Kraj"), QStringLiteral("Polska")},
    {QStringLiteral("Wojew"), QStringLiteral("łódzkie")},
    {QStringLiteral("Powiat"), QStringLiteral("łódź")},
    {QStringLiteral("Gmina"), QStringLiteral("łódź")},
    {QStringLiteral("Ulica"), QStringLiteral("Piotrkowska")},
    {QStringLiteral("Posesja"), QStringLiteral("12")},
    {QStringLiteral("Lokal"), QStringLiteral("3")},
    {QStringLiteral("Miasto"), QStringLiteral("łódź")},
    {QStringLiteral("KodPoczt"), QStringLiteral("90-001")},
    {QStringLiteral("Poczta"), QStringLiteral("łódź")},
    {QStringLiteral("MNIP"), QStringLiteral("526-000-12-46")},
    {QStringLiteral("MNazwisko"), QStringLiteral("żółkiewska")},
    {QStringLiteral("MImie"), QStringLiteral("anna")},
    {QStringLiteral("MDataUr"), QDate(1972, 11, 30)},
    {QStringLiteral("MMiasto"), QStringLiteral("zgierz")},
};

class Pit37DrukTest : public DataFolderTest {
protected:
    // A taxpayer with the filing method, loaded into a PIT-37 model.
    int load(int sposob)
    {
        QVariantMap cols = kTaxpayer;
        cols.insert(QStringLiteral("Sposob"), sposob);
        const int id = addTaxpayer(QStringLiteral("kowalski"), QStringLiteral("jan"), cols);
        EXPECT_TRUE(pit.Load(id));
        return id;
    }

    void type(int box, Amount value) { TypeBox(pit, box, value); }

    // Prints the pages and gives the words of each printed page, in order.
    QVector<QVector<TPdfWord>> print(const QVector<int>& pages)
    {
        TOverprintOutput output(out.filePath(QStringLiteral("pit37.pdf")), kDpi);
        PrintOverprint(output, pages, 1, false,
                       [&](TOverprintOutput& o, int page) { PrintFormPage(o, *FindForm(fkPit37), pit, page); });
        QVector<QVector<TPdfWord>> r;
        for (const QString& f : output.files()) r << PdfWords(f);
        files = output.files();
        return r;
    }

    static QString text(const QVector<TPdfWord>& words)
    {
        QStringList t;
        for (const auto& w : words) t << w.text;
        return t.join(u' ');
    }

    // Words whose left edge (or right edge) lies at the entry's x and whose top lies at its y.
    static QVector<TPdfWord> near(const QVector<TPdfWord>& words, TWsp at, bool rightEdge = false)
    {
        QVector<TPdfWord> r;
        for (const auto& w : words)
            if (std::abs((rightEdge ? w.x1 : w.x0) - Snap(at.X)) < kTol && std::abs(w.y0 - Snap(at.Y)) < 0.4) r << w;
        return r;
    }

    // The value ending at the entry's point: the words of its line up to 25 mm to the left,
    // the last of them ending there; "" when none ends there.
    static QString valueAt(const QVector<TPdfWord>& words, TWsp at)
    {
        QVector<TPdfWord> line;
        for (const auto& w : words)
            if (std::abs(w.y0 - Snap(at.Y)) < 0.4 && w.x1 < Snap(at.X) + kTol && w.x1 > Snap(at.X) - 25) line << w;
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        if (line.isEmpty() || std::abs(line.last().x1 - Snap(at.X)) > kTol) return QString();
        return text(line);
    }

    TPit37 pit;
    QTemporaryDir out;
    QStringList files;
};

}  // namespace

// The measured positions of the official 2008 PIT-37 sheet, as the overprint must use them:
// millimetres from the sheet's corner, box by box (141..151 the squares without a number).
TEST(Pit37Wsp, PositionsOfTheOfficialSheet)
{
    struct Run {
        int first;                 // the first box of the run
        std::vector<float> xs, ys; // one x for all or one each; one y for all or one each
    };
    const Run runs[] = {
        {1, {20, 95}, {16}},
        {5, {113}, {41}},
        {7, {20.5f}, {120.5f, 125.5f}},
        {9, {20}, {150}},
        {11, {20, 111}, {184}},
        {13, {61, 140}, {192.25f}},
        {15, {20, 59, 150}, {201}},
        {18, {20, 68, 162, 182}, {209.5f}},
        {22, {20, 99, 129}, {218}},
        {25, {20, 111}, {234.5f}},
        {27, {61, 140}, {242.75f}},
        {29, {20, 59, 150}, {251.5f}},
        {32, {20, 68, 162, 182}, {260}},
        {36, {20, 99, 129}, {268.5f}},
        // Page 2: the income tables (revenue, costs, income, loss, advance).
        {39, {86, 114, 142, 170, 198}, {50}},
        {44, {86, 142, 198}, {58.5f}},
        {47, {86, 114, 142, 170, 198}, {67}},
        {52, {86, 114, 142, 170, 198}, {75.5f}},
        {57, {86, 114, 142, 170, 198}, {84}},
        {62, {86, 114, 142, 198}, {92.5f}},
        {66, {86, 114, 142, 170, 198}, {118}},
        {71, {86, 142, 198}, {126.5f}},
        {74, {86, 114, 142, 170, 198}, {135}},
        {79, {86, 114, 142, 170, 198}, {143.5f}},
        {84, {86, 114, 142, 170, 198}, {152}},
        {89, {86, 114, 142, 198}, {160.5f}},
        {93, {163, 198}, {177.5f}},
        {95, {163, 198}, {186}},
        {97, {163, 198}, {194.5f}},
        {99, {163, 198}, {203}},
        {101, {198}, {211.5f, 220, 228.5f, 237, 245.5f, 261.5f, 270, 278.5f}},
        // Page 3.
        {109, {199}, {16.5f}},
        {110, {164, 199}, {33}},
        {112, {164, 199}, {41.5f}},
        {114, {164, 199}, {50}},
        {116, {199}, {58.5f, 67, 75.5f, 84}},
        {120, {199}, {100.5f, 109, 117.5f, 126}},
        {124, {20}, {143.5f}},
        {125, {20}, {152}},
        {126, {199}, {152}},
        {127, {20}, {172, 180.5f}},
        {129, {184.5f}, {183}},
        {130, {25, 40, 55, 70, 94}, {214.5f}},
        {137, {20}, {223}},
        {140, {122}, {250}},
        // The squares: box 6 squares 1..4, box 10 squares 1, 2, box 135 squares 1, 2, box 136 1..3.
        {141, {20.5f, 51.5f, 106.5f, 158.5f}, {111}},
        {145, {75, 115}, {158}},
        {147, {104, 126.5f, 147.5f, 166, 184}, {214.5f}},
    };
    const TWspTable& w = FormWsp(fkPit37);
    EXPECT_EQ(w.count(), 151);
    QSet<int> listed;
    for (const Run& r : runs) {
        const size_t n = std::max(r.xs.size(), r.ys.size());
        for (size_t k = 0; k < n; ++k) {
            const int box = r.first + int(k);
            listed.insert(box);
            EXPECT_FLOAT_EQ(w.at(box).X, r.xs.size() > 1 ? r.xs[k] : r.xs[0]) << box;
            EXPECT_FLOAT_EQ(w.at(box).Y, r.ys.size() > 1 ? r.ys[k] : r.ys[0]) << box;
        }
    }
    // Every other entry is never printed: document number, status, the boxes whose squares
    // have entries of their own, the signatures.
    for (int n = 1; n <= 151; ++n) {
        if (!listed.contains(n)) {
            EXPECT_FALSE(w.isPrinted(n)) << n;
        }
    }
    for (int n : {3, 4, 6, 10, 135, 136, 138, 139}) EXPECT_FALSE(listed.contains(n)) << n;
}

TEST_F(Pit37DrukTest, JointReturnFirstPage)
{
    load(1);
    pit.SetUrzad(QStringLiteral("Urząd Skarbowy Łódź-Bałuty"));
    const auto pages = print({1});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(PdfTitle(files[0]), QStringLiteral("PIT-37 - Strona 1"));
    PdfShot(files[0], QStringLiteral("overprint/pit37_joint_1"));
    const auto& w = pages[0];

    // NIPs: ten digits each, right-aligned on their cells.
    const float nipCells[10] = {0, 5, 11, 18, 23, 29, 36, 41, 48, 53};
    const QString nip = QStringLiteral("1234563218"), nipM = QStringLiteral("5260001246");
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(near(w, {20 + nipCells[k], 16}, true).value(0).text, nip.mid(k, 1)) << k;
        EXPECT_EQ(near(w, {95 + nipCells[k], 16}, true).value(0).text, nipM.mid(k, 1)) << k;
    }
    // The year, the joint square of box 6, the birth date in its eight cells.
    EXPECT_EQ(near(w, {113, 41}).value(0).text, QStringLiteral("2"));
    EXPECT_EQ(near(w, {51.5f, 111}).value(0).text, QStringLiteral("X"));
    EXPECT_TRUE(near(w, {20.5f, 111}).isEmpty());
    const float dateCells[8] = {0, 5, 12, 18, 25, 30, 35, 41};
    const QString date = QStringLiteral("05031970");
    for (int k = 0; k < 8; ++k) EXPECT_EQ(near(w, {61 + dateCells[k], 192.25f}).value(0).text, date.mid(k, 1)) << k;
    // Texts in upper case, Polish letters included.
    EXPECT_EQ(text(near(w, {20, 184})), QStringLiteral("KOWALSKI"));
    EXPECT_EQ(text(near(w, {111, 184})), QStringLiteral("JAN"));
    EXPECT_EQ(text(near(w, {20, 218})), QStringLiteral("ŁÓDŹ"));
    EXPECT_EQ(text(near(w, {20, 150})), QStringLiteral("URZĄD"));
    EXPECT_EQ(PdfFind(w, QStringLiteral("ŁÓDŹ-BAŁUTY")).value(0).y0, near(w, {20, 150}).value(0).y0);
    // The spouse 50.5 mm lower.
    EXPECT_EQ(text(near(w, {20, 234.5f})), QStringLiteral("ŻÓŁKIEWSKA"));
    EXPECT_EQ(text(near(w, {20, 268.5f})), QStringLiteral("ZGIERZ"));
    EXPECT_EQ(near(w, {61, 242.75f}).value(0).text, QStringLiteral("3"));   // 30.11.1972
    // Filing, not a correction.
    EXPECT_EQ(near(w, {75, 158}).value(0).text, QStringLiteral("X"));
    EXPECT_TRUE(near(w, {115, 158}).isEmpty());
}

TEST_F(Pit37DrukTest, IndividualReturnPrintsNoSpouseData)
{
    load(0);
    const auto w = print({1}).value(0);
    PdfShot(files[0], QStringLiteral("overprint/pit37_indyw_1"));
    EXPECT_EQ(near(w, {20.5f, 111}).value(0).text, QStringLiteral("X"));   // first square of box 6
    EXPECT_TRUE(near(w, {51.5f, 111}).isEmpty());
    for (const auto& word : w) {
        EXPECT_LT(word.y0, Snap(230)) << word.text.toStdString();   // nothing of boxes 25..38
        EXPECT_FALSE(word.x0 > 90 && word.y0 < 25) << word.text.toStdString();   // no spouse NIP
    }
    EXPECT_EQ(text(near(w, {20, 184})), QStringLiteral("KOWALSKI"));
}

TEST_F(Pit37DrukTest, NipPushedAboveTheSheetIsLeftOut)
{
    load(1);
    TTable* k = dm->Korekta;
    ASSERT_TRUE(k->locate({QStringLiteral("Pit"), QStringLiteral("Pole")}, {QStringLiteral("PIT-37"), 1}));
    k->edit();
    k->setValue(QStringLiteral("KorY"), -17);
    k->post();
    const auto w = print({1}).value(0);
    for (const auto& word : w) EXPECT_FALSE(word.x0 < 80 && word.y0 < 20) << word.text.toStdString();
    EXPECT_EQ(near(w, {95, 16}, true).size(), 1);   // the spouse's NIP stays
}

TEST_F(Pit37DrukTest, AmountsOfPageTwo)
{
    load(1);
    type(39, "44490.00"_zl);
    type(40, "1335.00"_zl);
    type(43, "5123.40"_zl);
    type(44, Amount());          // an entered 0: printed
    type(66, "1200.50"_zl);
    auto w = print({2}).value(0);
    PdfShot(files[0], QStringLiteral("overprint/pit37_joint_2"));

    EXPECT_EQ(valueAt(w, {86, 50}), QStringLiteral("44 490,00"));
    EXPECT_NEAR(near(w, {86, 50}, true).value(0).x1, PxToMm(2031, kDpi), kTol);   // ends at pixel 2031
    EXPECT_EQ(valueAt(w, {114, 50}), QStringLiteral("1 335,00"));
    EXPECT_EQ(valueAt(w, {142, 50}), QStringLiteral("43 155,00"));   // 41 = 39 - 40
    EXPECT_EQ(valueAt(w, {198, 50}), QStringLiteral("5 123"));       // whole złoty
    EXPECT_EQ(valueAt(w, {86, 58.5f}), QStringLiteral("0,00"));      // an entered 0
    EXPECT_EQ(valueAt(w, {86, 67}), QString());                       // box 47 blank
    EXPECT_EQ(valueAt(w, {86, 118}), QStringLiteral("1 200,50"));    // spouse, joint filing

    // A correction of box 40 moves that box alone.
    TTable* k = dm->Korekta;
    ASSERT_TRUE(k->locate({QStringLiteral("Pit"), QStringLiteral("Pole")}, {QStringLiteral("PIT-37"), 40}));
    k->edit();
    k->setValue(QStringLiteral("KorX"), 2);
    k->setValue(QStringLiteral("KorY"), -1);
    k->post();
    w = print({2}).value(0);
    EXPECT_EQ(valueAt(w, {114, 50}), QString());
    EXPECT_EQ(valueAt(w, {116, 49}), QStringLiteral("1 335,00"));
    EXPECT_EQ(valueAt(w, {86, 50}), QStringLiteral("44 490,00"));
    EXPECT_EQ(valueAt(w, {142, 50}), QStringLiteral("43 155,00"));
}

TEST_F(Pit37DrukTest, PageThreeTextsSquaresAndLinesAsTyped)
{
    load(1);
    pit.SetBoxText(124, QStringLiteral("fundacja ćma"));
    pit.SetBoxText(125, QStringLiteral("0000012345"));
    pit.SetBoxText(127, QStringLiteral("tel. 42 123"));
    pit.SetSquare(129, 0, true);
    pit.SetPit135(2, true);
    pit.SetPit136(3, true);
    pit.SetBoxLines(137, {QStringLiteral("nip 526-000-12-46"), QStringLiteral("anna żółkiewska"), QStringLiteral("us zgierz")});
    pit.SetBoxText(140, QStringLiteral("adam nowak"));
    const auto w = print({3}).value(0);
    PdfShot(files[0], QStringLiteral("overprint/pit37_joint_3"));

    EXPECT_EQ(text(near(w, {20, 143.5f})), QStringLiteral("FUNDACJA"));
    EXPECT_EQ(text(near(w, {20, 152})), QStringLiteral("0000012345"));
    EXPECT_EQ(text(near(w, {184.5f, 183})), QStringLiteral("X"));
    EXPECT_EQ(text(near(w, {126.5f, 214.5f})), QStringLiteral("X"));
    EXPECT_TRUE(near(w, {104, 214.5f}).isEmpty());
    EXPECT_EQ(text(near(w, {184, 214.5f})), QStringLiteral("X"));
    EXPECT_TRUE(near(w, {147.5f, 214.5f}).isEmpty());
    EXPECT_EQ(text(near(w, {122, 250})), QStringLiteral("ADAM"));
    // Box 137: three lines one under the other, as typed.
    const auto l1 = PdfFind(w, QStringLiteral("żółkiewska"));
    ASSERT_EQ(l1.size(), 1);
    EXPECT_EQ(text(near(w, {20, 223})), QStringLiteral("nip"));
    const auto l3 = PdfFind(w, QStringLiteral("zgierz"));
    ASSERT_EQ(l3.size(), 1);
    EXPECT_NEAR(l3[0].y0 - l1[0].y0, l1[0].y0 - Snap(223), 0.1);
    EXPECT_NEAR(PdfFind(w, QStringLiteral("us"))[0].x0, Snap(20), kTol);
}

TEST_F(Pit37DrukTest, OverprintCommandPrintsTheChosenPagesAndCopies)
{
    const int id = load(0);
    RunSettings().askOnErrors = false;   // the question before paper is tested on its own
    TDrukFrm dialog;
    const QString file = out.filePath(QStringLiteral("nadruk.pdf"));
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(file);
    auto answer = [&](bool print) {
        QTimer::singleShot(0, [&dialog, print] {
            dialog.pageBox(1)->setChecked(true);
            dialog.pageBox(2)->setChecked(false);
            dialog.pageBox(3)->setChecked(true);
            dialog.copiesEdit()->setValue(3);
            dialog.sortBox()->setChecked(true);
            dialog.findChild<QPushButton*>(print ? QStringLiteral("Drukuj") : QStringLiteral("Anuluj"))->click();
        });
    };

    answer(false);
    EXPECT_FALSE(NadrukForm(dialog, *FindForm(fkPit37), pit, {id}));
    EXPECT_FALSE(QFile::exists(file));

    answer(true);
    ASSERT_TRUE(NadrukForm(dialog, *FindForm(fkPit37), pit, {id}));
    const QString s1 = QStringLiteral("PIT-37 - Strona 1"), s3 = QStringLiteral("PIT-37 - Strona 3");
    QStringList titles;
    for (int n = 1; n <= 7; ++n) {
        const QString f = n == 1 ? file : out.filePath(QStringLiteral("nadruk-%1.pdf").arg(n));
        if (QFile::exists(f)) titles << PdfTitle(f);
    }
    EXPECT_EQ(titles, QStringList({s1, s3, s1, s3, s1, s3}));
    EXPECT_EQ(text(PdfWords(file)).left(8), QStringLiteral("1 2 3 4 "));   // the NIP cells lead page 1
    // Where the files went is said; the next print starts from the chosen file again (not
    // from the numbered name of the last job).
    QStringList files{file};
    for (int n = 2; n <= 6; ++n) files << out.filePath(QStringLiteral("nadruk-%1.pdf").arg(n));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Info);
    EXPECT_EQ(messages->texts()[0], PdfWrittenMessage(files));
    EXPECT_TRUE(messages->texts()[0].contains(out.filePath(QStringLiteral("nadruk-6.pdf"))));
    EXPECT_EQ(dialog.printer()->outputFileName(), file);
    messages->clear();

    // A job that cannot start is reported, not passed over.
    dialog.printer()->setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    answer(true);
    EXPECT_FALSE(NadrukForm(dialog, *FindForm(fkPit37), pit, {id}));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->texts().value(0).startsWith(QStringLiteral("Nie można rozpocząć wydruku")));
}
