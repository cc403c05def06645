// The complete PIT-37 printout read back from the PDF it writes: which texts land inside
// which box (pdftotext -bbox), the filling rules (spouse only under joint filing, printable
// zero against blank box, upper case), the three pages as one job, shading and data font.

#include "core/Config.h"
#include "declarations/FPit37.h"
#include "declarations/FPit37Arkusze.h"
#include "declarations/Formy.h"
#include "printout/Wydruki.h"
#include "printout/ui/FPodglad.h"
#include "FormModelTest.h"
#include "PdfText.h"
#include "SheetText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QLineEdit>
#include <QRectF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class Pit37PrevTest : public FormModelTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        RunSettings() = TRunSettings();
        pdf = dir.filePath(QStringLiteral("pit37.pdf"));
    }

    // A taxpayer with a full identification; the spouse's is stored too.
    int addCouple(int sposob)
    {
        return addTaxpayer(U("Kowalska"), U("Anna"),
                           {{QStringLiteral("Sposob"), sposob},
                            {QStringLiteral("NIP"), QStringLiteral("526-000-12-46")},
                            {QStringLiteral("DataUr"), QDate(1970, 3, 5)},
                            {QStringLiteral("Pesel"), QStringLiteral("70030512345")},
                            {QStringLiteral("Kraj"), U("Polska")},
                            {QStringLiteral("Wojew"), U("łódzkie")},
                            {QStringLiteral("Powiat"), U("łódź")},
                            {QStringLiteral("Gmina"), U("łódź")},
                            {QStringLiteral("Ulica"), U("Piotrkowska")},
                            {QStringLiteral("Posesja"), QStringLiteral("12a")},
                            {QStringLiteral("Miasto"), U("łódź")},
                            {QStringLiteral("KodPoczt"), QStringLiteral("90-001")},
                            {QStringLiteral("Poczta"), U("łódź")},
                            {QStringLiteral("MNIP"), QStringLiteral("725-000-33-11")},
                            {QStringLiteral("MNazwisko"), U("Kowalski")},
                            {QStringLiteral("MImie"), U("Żegota")},
                            {QStringLiteral("MDataUr"), QDate(1968, 11, 30)},
                            {QStringLiteral("MMiasto"), U("Zgierz")}});
    }

    // Writes the printout and reads its words back.
    QVector<TPdfPage> print(const TPit37& m)
    {
        EXPECT_TRUE(SaveFormPdf(*FindForm(fkPit37), m, pdf));
        // With ZORVIK_SHOTS set, the printout is kept there for a look.
        if (const QString shots = qEnvironmentVariable("ZORVIK_SHOTS"); !shots.isEmpty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            QFile::remove(shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
            QFile::copy(pdf, shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
        }
        const QVector<TPdfPage> pages = PdfPages(pdf);
        pageCount = int(pages.size());
        if (pages.isEmpty()) ADD_FAILURE() << "pdftotext gave no pages";
        return pages;
    }

    // An empty page n of the printout: where each component lies.
    TArkuszPage& sheet(int n)
    {
        static const TPit37 types;
        auto& p = pages_[n - 1];
        if (!p) p = std::make_unique<TArkuszPage>(*FindForm(fkPit37), Pit37Arkusze()[n - 1], types);
        return *p;
    }

    QTemporaryDir dir;
    QString pdf;
    int pageCount = 0;
    std::unique_ptr<TArkuszPage> pages_[3];
};

}  // namespace

TEST_F(Pit37PrevTest, JointReturnPrintsBothPeopleInUpperCaseOnThreePages)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addCouple(1)));
    m.Urzad = U("Urząd Skarbowy Łódź-Bałuty");
    m.SetBoxLines(137, {U("Jan Nowak, NIP 111-111-11-11"), U("US Łódź-Widzew")});
    m.Pelnomocnik = U("żaneta ćwik");
    const QVector<TPdfPage> w = print(m);
    EXPECT_EQ(pageCount, 3);

    struct Case { int page; const char* name; const char* text; };
    const Case cases[] = {
        {1, "F1", "526-000-12-46"},
        {1, "F2", "725-000-33-11"},
        {1, "F5", "2008"},
        {1, "F9", "URZĄD SKARBOWY ŁÓDŹ-BAŁUTY"},
        {1, "F11", "KOWALSKA"},
        {1, "F12", "ANNA"},
        {1, "F13", "05031970"},
        {1, "F14", "70030512345"},
        {1, "F16", "ŁÓDZKIE"},
        {1, "F20", "12A"},
        {1, "F22", "ŁÓDŹ"},
        {1, "F23", "90-001"},    // postal code as stored
        {1, "F25", "KOWALSKI"},
        {1, "F26", "ŻEGOTA"},
        {1, "F27", "30111968"},
        {1, "F36", "ZGIERZ"},
        {3, "F137", "Jan Nowak, NIP 111-111-11-11 US Łódź-Widzew"},   // as typed
        {3, "F140", "ŻANETA ĆWIK"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // Combs have no caption: every word inside counts.
        const bool comb = name == u"F1" || name == u"F2" || name == u"F5" || name == u"F13" || name == u"F14" ||
                          name == u"F27";
        const double fromTop = comb ? 0.0 : name == u"F137" ? 0.15 : 0.4;
        QString got = textIn(w, c.page, sheetRect(sheet(c.page), name), fromTop);
        // Comb cells hold one character each; how they group into words does not matter.
        if (comb) got.remove(u' ');
        EXPECT_EQ(got, U(c.text)) << c.name;
    }

    // The footer of each page: symbol, version, page number and count.
    for (int p = 1; p <= 3; ++p) {
        QString footer = textIn(w, p, sheetRect(sheet(p), QStringLiteral("Stopka")), 0.0);
        EXPECT_EQ(footer.remove(u' '), QStringLiteral("PIT-37(14)%1/3").arg(p)) << p;
    }
}

TEST_F(Pit37PrevTest, IndividualFilingPrintsNoSpouseData)
{
    const int id = addCouple(0);
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 39, "1000.00"_zl);
    const QVector<TPdfPage> w = print(m);

    EXPECT_EQ(textIn(w, 1, sheetRect(sheet(1), QStringLiteral("F2")), 0.0), QString());
    EXPECT_EQ(textIn(w, 1, sheetRect(sheet(1), QStringLiteral("F27")), 0.0), QString());   // no birth date
    for (int box = 25; box <= 38; ++box)
        EXPECT_EQ(textIn(w, 1, sheetRect(sheet(1), QStringLiteral("F%1").arg(box))), QString()) << box;
    // The spouse's stored name is nowhere on the sheet.
    for (const TPdfPage& page : w)
        for (const TPdfWord& word : page.words) EXPECT_FALSE(word.text.contains(U("ŻEGOTA")));
    // The spouse's totals are not printed either; the taxpayer's are.
    EXPECT_EQ(textIn(w, 2, sheetRect(sheet(2), QStringLiteral("F89"))), QString());
    EXPECT_EQ(textIn(w, 2, sheetRect(sheet(2), QStringLiteral("F62"))), QStringLiteral("1 000,00"));

    // Filing method: only the first square of box 6 is crossed.
    TArkuszPage& filled = sheet(1);
    filled.Fill(m, RunSettings());
    for (int sq = 1; sq <= 4; ++sq)
        EXPECT_EQ(filled.find<TQRCheckBox>(QStringLiteral("F6_%1").arg(sq))->Checked(), sq == 1) << sq;
}

TEST_F(Pit37PrevTest, PrintableZeroShowsAndBlankBoxStaysEmpty)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"))));
    type(m, 39, "1234.56"_zl);
    type(m, 40, Amount());   // typed 0: printable
    // 43 left blank.
    type(m, 126, Amount());
    const QVector<TPdfPage> w = print(m);

    struct Case { int page; int box; const char* text; };
    const Case cases[] = {
        {2, 39, "1 234,56"},
        {2, 40, "0,00"},        // typed zero
        {2, 43, ""},            // blank
        {2, 41, "1 234,56"},
        {2, 42, ""},            // derived zero that prints only when not 0
        {2, 44, ""},
        {2, 65, "0"},           // whole-złoty box that always prints
        {2, 66, ""},            // spouse column off
        {2, 97, "1 234,56"},
        {2, 99, ""},            // no PIT/O
        {2, 106, "1 235"},      // tax base in whole złoty
        {3, 109, "0,00"},       // tax always printed (below the relief)
        {3, 122, "0"},
        {3, 126, "0,00"},
        {3, 130, ""},           // no attachments counted
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textIn(w, c.page, sheetRect(sheet(c.page), QStringLiteral("F%1").arg(c.box))), U(c.text)) << c.box;
    }
}

// The advance tax is a whole-złoty column, typed or totalled, as on the overprint and in the
// editor; the other columns keep their grosze.
TEST_F(Pit37PrevTest, AdvanceTaxColumnPrintsWholeZloty)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addCouple(1)));
    type(m, 39, "5000.40"_zl);
    type(m, 43, "512.40"_zl);
    type(m, 61, "0.60"_zl);
    type(m, 66, "3000.00"_zl);
    type(m, 70, "300.00"_zl);
    const QVector<TPdfPage> w = print(m);

    struct Case { int page; int box; const char* text; };
    const Case cases[] = {
        {2, 39, "5 000,40"}, {2, 43, "512"}, {2, 61, "1"}, {2, 65, "513"},
        {2, 66, "3 000,00"}, {2, 70, "300"}, {2, 92, "300"}, {3, 121, "813"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textIn(w, c.page, sheetRect(sheet(c.page), QStringLiteral("F%1").arg(c.box))), U(c.text)) << c.box;
    }
}

TEST_F(Pit37PrevTest, ValuesUseTheDataFontAndFormTextsKeepTheirs)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"))));
    type(m, 39, "1234.56"_zl);
    auto heightOf = [&](int fontSize) {
        RunSettings().fontSize = fontSize;
        const QVector<TPdfPage> w = print(m);
        const QRectF r = sheetRect(sheet(2), QStringLiteral("F39"));
        double value = 0, caption = 0;
        for (const TPdfWord& word : w[1].words) {
            if (!r.contains(QPointF((word.x0 + word.x1) / 2, (word.y0 + word.y1) / 2))) continue;
            if (word.text == u"39.") caption = word.y1 - word.y0;
            else value = std::max(value, word.y1 - word.y0);
        }
        return std::pair{value, caption};
    };
    const auto [value10, caption10] = heightOf(10);
    const auto [value14, caption14] = heightOf(14);
    EXPECT_NEAR(value14 / value10, 1.4, 0.1);
    EXPECT_NEAR(caption14, caption10, 0.05);
}

TEST_F(Pit37PrevTest, ShadingFollowsTheSetting)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"))));
    for (bool shading : {true, false}) {
        RunSettings().shading = shading;
        TArkuszPage page(*FindForm(fkPit37), Pit37Arkusze()[0], m);
        page.Fill(m, RunSettings());
        const QImage img = page.render(100);
        // Inside box 3 (for the office), below its caption: shaded; inside box 1: always white.
        const QRectF office = sheetRect(page, QStringLiteral("b3"));
        const QRectF nip = sheetRect(page, QStringLiteral("b1"));
        auto px = [&](const QRectF& r) {
            return img.pixelColor(int((r.left() + 2) / 25.4 * 100), int((r.bottom() - 1.5) / 25.4 * 100));
        };
        EXPECT_EQ(px(office), shading ? QColor(235, 235, 235) : QColor(Qt::white)) << shading;
        EXPECT_EQ(px(nip), QColor(Qt::white)) << shading;
    }
}

TEST_F(Pit37PrevTest, AttachmentCountsAndPitDSquaresOnPageThree)
{
    const int id = addTaxpayer(U("Nowak"), U("Jan"), {{QStringLiteral("PitO"), 2}, {QStringLiteral("Pit2K"), true}});
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    m.SetPit136(3, true);
    const QVector<TPdfPage> w = print(m);
    EXPECT_EQ(textIn(w, 3, sheetRect(sheet(3), QStringLiteral("F130"))), QStringLiteral("2"));
    EXPECT_EQ(textIn(w, 3, sheetRect(sheet(3), QStringLiteral("F131"))), QString());
    EXPECT_EQ(textIn(w, 3, sheetRect(sheet(3), QStringLiteral("F132"))), QStringLiteral("1"));
    TArkuszPage& filled = sheet(3);
    filled.Fill(m, RunSettings());
    EXPECT_TRUE(filled.find<TQRCheckBox>(QStringLiteral("F136_3"))->Checked());
    EXPECT_FALSE(filled.find<TQRCheckBox>(QStringLiteral("F136_1"))->Checked());
}

TEST(Pit37Prev, DuplexSetting)
{
    struct Case { int setting; QPrinter::DuplexMode mode; };
    const Case cases[] = {{0, QPrinter::DuplexNone}, {1, QPrinter::DuplexNone}, {2, QPrinter::DuplexLongSide},
                          {3, QPrinter::DuplexShortSide}, {7, QPrinter::DuplexNone}};
    for (const Case& c : cases) EXPECT_EQ(DuplexModeOf(c.setting), c.mode) << c.setting;
}

TEST_F(Pit37PrevTest, OneJobOnThePrinter)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"))));
    RunSettings().duplex = 2;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const TArkuszPages pages = FormPrintout(*FindForm(fkPit37), m);
    // (A PDF destination has no duplex; the mode itself is checked above.)
    ASSERT_TRUE(PrintComposite(printer, PageList(pages)));
    EXPECT_EQ(PdfPages(pdf).size(), 3);
}

TEST_F(Pit37PrevTest, SavedReturnToPdfAndPreview)
{
    const int id = addCouple(2);
    {
        TPit37 m;
        ASSERT_TRUE(m.Load(id));
        type(m, 66, "2500.00"_zl);
        ASSERT_TRUE(m.Save());
    }
    ASSERT_TRUE(ZapiszFormPdf(*FindForm(fkPit37), {id}, pdf));
    QVector<TPdfPage> w = PdfPages(pdf);
    EXPECT_EQ(w.size(), 3);
    EXPECT_EQ(textIn(w, 2, sheetRect(sheet(2), QStringLiteral("F66"))), QStringLiteral("2 500,00"));
    EXPECT_EQ(textIn(w, 1, sheetRect(sheet(1), QStringLiteral("F26"))), U("ŻEGOTA"));

    // The preview holds the three pages and saves the same printout.
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    TPodgladFrm frm(FormPrintout(*FindForm(fkPit37), m), QStringLiteral("PIT-37"));
    frm.show();
    frm.PreviewWidget()->updatePreview();
    EXPECT_EQ(frm.PreviewWidget()->pageCount(), 3);
    const QString copy = dir.filePath(QStringLiteral("copy.pdf"));
    ASSERT_TRUE(frm.SavePdf(copy));
    w = PdfPages(copy);
    EXPECT_EQ(w.size(), 3);
    EXPECT_EQ(textIn(w, 2, sheetRect(sheet(2), QStringLiteral("F66"))), QStringLiteral("2 500,00"));
    frm.close();

    // A taxpayer that is gone: a warning and no file.
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    EXPECT_FALSE(ZapiszFormPdf(*FindForm(fkPit37), {id + 100}, none));
    EXPECT_FALSE(QFile::exists(none));
    EXPECT_GE(messages->count(), 1);
}

// A print job that cannot start is reported with where it was to go, not dropped in silence.
TEST_F(Pit37PrevTest, PrintThatCannotStartIsReported)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addTaxpayer(U("Nowak"), U("Jan"))));
    const TArkuszPages pages = FormPrintout(*FindForm(fkPit37), m);
    const QString file = dir.filePath(QStringLiteral("plik"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case { QString pdf; QString printer; QString where; };
    const Case cases[] = {
        {file + QStringLiteral("/PIT-37.pdf"), {}, file + QStringLiteral("/PIT-37.pdf")},        // under a file
        {dir.filePath(QStringLiteral("nie/ma/PIT-37.pdf")), {}, dir.filePath(QStringLiteral("nie/ma/PIT-37.pdf"))},
        {{}, QStringLiteral("Drukarka której nie ma"), {}},
    };
    for (const Case& c : cases) {
        messages->clear();
        QPrinter printer(QPrinter::HighResolution);
        if (!c.pdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(c.pdf);
        } else {
            printer.setPrinterName(c.printer);
        }
        EXPECT_FALSE(PrintOrReport(printer, pages)) << c.pdf.toStdString();
        ASSERT_EQ(messages->count(), 1) << c.pdf.toStdString();
        EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
        EXPECT_TRUE(messages->records()[0].text.startsWith(U("Nie można rozpocząć wydruku: ") + c.where))
            << messages->records()[0].text.toStdString();
    }
}

// The preview lays the text out as the paper does: page 1 drawn at the screen's resolution
// and at the printer's holds the same words, broken into the same lines, in the same places
// (within two screen pixels). The digit cells are left out: their cells are whole device
// pixels wide, so on screen a row of them is a little shorter, digits and ticks alike.
TEST_F(Pit37PrevTest, ScreenAndPaperLayTheTextOutAlike)
{
    const int id = addCouple(1);
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    type(m, 39, "48210.55"_zl);
    const TArkuszPages pages = FormPrintout(*FindForm(fkPit37), m);
    const TPrevPage& page = *pages[0];
    QList<QRectF> cells;
    for (const TQRCustomPit* c : page.components())
        if (qobject_cast<const TQRComb*>(c) || qobject_cast<const TQRDate*>(c))
            cells << QRectF(c->Left() + page.MarginLeft / 10.0, c->Top() + page.MarginTop / 10.0, c->Width(), c->Height());
    auto inCells = [&](const TPdfWord& w) {
        const QPointF centre((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
        return std::any_of(cells.begin(), cells.end(), [&](const QRectF& r) { return r.contains(centre); });
    };

    QVector<TPdfWord> words[2];
    const int dpis[2] = {96, 600};
    for (int k = 0; k < 2; ++k) {
        const QString file = dir.filePath(QStringLiteral("page1_%1.pdf").arg(dpis[k]));
        ASSERT_TRUE(PrintPagesToPdf(file, {&page}, dpis[k]));
        for (const TPdfWord& w : PdfWords(file))
            if (!inCells(w)) words[k] << w;
        // With ZORVIK_SHOTS set, both are kept there for a look.
        if (const QString shots = qEnvironmentVariable("ZORVIK_SHOTS"); !shots.isEmpty()) {
            QFile::remove(shots + QStringLiteral("/pit37_1_%1dpi.pdf").arg(dpis[k]));
            QFile::copy(file, shots + QStringLiteral("/pit37_1_%1dpi.pdf").arg(dpis[k]));
        }
    }
    ASSERT_GT(words[1].size(), 300);
    EXPECT_EQ(words[0].size(), words[1].size());
    // Each word on paper has its twin on screen: the same text, the nearest box within 0.6 mm.
    QVector<bool> used(words[0].size());
    int faults = 0;
    for (const TPdfWord& p : words[1]) {
        int best = -1;
        double bestOff = 1e9;
        for (int i = 0; i < words[0].size(); ++i) {
            const TPdfWord& s = words[0][i];
            if (used[i] || s.text != p.text) continue;
            const double off = std::max({std::abs(s.x0 - p.x0), std::abs(s.x1 - p.x1), std::abs(s.y0 - p.y0),
                                         std::abs(s.y1 - p.y1)});
            if (off < bestOff) best = i, bestOff = off;
        }
        if (best >= 0) used[best] = true;
        if (bestOff > 0.6) {
            ADD_FAILURE() << "\"" << p.text.toStdString() << "\" at " << p.x0 << ", " << p.y0 << " mm on paper: "
                          << (best < 0 ? std::string("not on screen")
                                       : "on screen " + std::to_string(bestOff) + " mm away");
            if (++faults == 10) break;
        }
    }
}

// "Zapisz PDF" of the preview: the file dialog starts in the documents folder, then in the
// folder of the last PDF written; a name typed without ".pdf" gets it.
TEST_F(Pit37PrevTest, PdfDialogStartsInDocumentsThenInTheLastFolder)
{
    TPit37 m;
    ASSERT_TRUE(m.Load(addCouple(0)));
    TPodgladFrm frm(FormPrintout(*FindForm(fkPit37), m), QStringLiteral("PIT-37"));
    auto* save = frm.findChild<QAction*>(QStringLiteral("ZapiszPdf"));
    ASSERT_NE(save, nullptr);
    QStringList started;
    // Answers the file dialog as it opens with `file`.
    auto saveAs = [&](const QString& file) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            started << d->directory().absolutePath();
            // Typed into the name box: selectFile alone can be undone by the dialog's own
            // late selection of the suggested name once the folder has been read.
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(file);
            else d->selectFile(file);
            static_cast<QDialog*>(d)->accept();
        });
        poll.start(10);
        save->trigger();
        poll.stop();
    };
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    saveAs(dir.filePath(QStringLiteral("zeznanie")));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], QFileInfo(docs).isDir() ? QDir(docs).absolutePath() : QDir::homePath());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("zeznanie.pdf"))));
    saveAs(dir.filePath(QStringLiteral("drugie.pdf")));
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[1], QDir(dir.path()).absolutePath());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("drugie.pdf"))));
}
