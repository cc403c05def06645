// The printing object of the transfer form, on a real PDF.

#include "transfer/PitPrn.h"

#include "overprint/FPrn.h"
#include "PdfText.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Used both for the printer and for the expected positions; at 600 dpi one millimetre is 600 /
// 25.4 ≈ 23.62 device pixels.
constexpr int kDpi = 600;

// The 6/8 mm margins only move the painter's origin when fullPage is false; the first test expects
// the same positions in both modes.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file, bool fullPage)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(file);
    p->setResolution(kDpi);
    p->setPageMargins(QMarginsF(6, 8, 6, 8), QPageLayout::Millimeter);
    p->setFullPage(fullPage);
    return p;
}

}  // namespace

TEST(PitPrn, TruncatesAndPlacesFromTheSheetCorner)
{
    QTemporaryDir out;
    // Both page modes must give identical output, since positions are measured from the sheet
    // corner and not from the printable area.
    for (bool fullPage : {true, false}) {
        const QString file = out.filePath(fullPage ? QStringLiteral("full.pdf") : QStringLiteral("margins.pdf"));
        auto printer = PdfPrinter(file, fullPage);
        {
            TPrnExt prn(printer.get());
            prn.EndDoc();   // nothing open: nothing happens
            prn.BeginDoc();
            EXPECT_TRUE(prn.IsOpen());
            EXPECT_EQ(prn.MmToX(86.0f), 2031);    // 2031.496 cut
            EXPECT_EQ(prn.MmToX(86.99f), 2054);   // 2054.93 cut, not rounded up
            EXPECT_EQ(prn.MmToY(25.4f), 600);
            prn.Text(20, 30, QStringLiteral("Odbiorca"));
            // A negative coordinate on either axis prints nothing; the check after the object ends
            // finds no such word.
            prn.Text(-1, 30, QStringLiteral("ujemne"));
            prn.Text(20, -0.5f, QStringLiteral("ujemne"));
            prn.Cross(40, 50);
            prn.Cells(QStringLiteral("1234"), 60, 10);
        }   // the document ends with the object
        const auto words = PdfWords(file);
        EXPECT_TRUE(PdfFind(words, QStringLiteral("ujemne")).isEmpty());
        const auto who = PdfFind(words, QStringLiteral("Odbiorca"));
        ASSERT_EQ(who.size(), 1) << fullPage;
        // The expected x comes from the second coordinate: 30 mm is 708.66 px, truncated to 708
        // and turned back into millimetres.
        EXPECT_NEAR(who[0].x0, PxToMm(708, kDpi), 0.12) << fullPage;   // trunc(708.66)
        ASSERT_EQ(PdfFind(words, QStringLiteral("X")).size(), 1);
        for (int k = 0; k < 4; ++k) {
            const auto c = PdfFind(words, QString::number(k + 1));
            ASSERT_EQ(c.size(), 1) << k;
            // Cell k starts 4.98 mm after the one before: for k = 3, 24.94 mm gives 589.13 px,
            // truncated to 589.
            EXPECT_NEAR(c[0].x0, PxToMm(int(std::trunc(kDpi * (10 + k * 4.98f) / 25.4f)), kDpi), 0.12) << k;
        }
    }
}

// An output file in a missing folder makes BeginDoc throw TPrintError and leaves the object
// closed.
TEST(PitPrn, PrinterThatCannotStartIsReported)
{
    auto printer = PdfPrinter(QStringLiteral("/nonexistent-folder/p.pdf"), true);
    TPitPrn prn(printer.get());
    EXPECT_THROW(prn.BeginDoc(), TPrintError);
    EXPECT_FALSE(prn.IsOpen());
}
