/*
 * Builds and outputs the three-page PIT-37 printout. Pit37Pages creates each page, lets it fill
 * itself from the model through ReportBeforePrint and keeps the pages in print order. PageList
 * turns those owned pages into a list of borrowed pointers, which PrintComposite and the PDF path
 * consume. FillAmounts is the amount rule shared by pages 2 and 3.
 */
#include "printout/FPit37Prev.h"

#include "core/Config.h"
#include "declarations/FPit37.h"
#include "printout/FPit37_1Prev.h"
#include "printout/FPit37_2Prev.h"
#include "printout/FPit37_3Prev.h"

#include <QRegularExpression>

// Only the page number differs between pages; every other field of the footer item is the same on
// all three.
TPrevItem Pit37Footer(int page)
{
    return {TPrev::Footer, 158, 270, 38, 6, QStringLiteral("Stopka"), QStringLiteral("14"), 10, pfNone, page, fmPit37};
}

void FillAmounts(TPrevPage& page, const TFormularz& m)
{
    // Compiled once and anchored at both ends, so "F105" gives box 105, while names such as "F6_1"
    // or "FNipPod" never match and are skipped.
    static const QRegularExpression boxName(QStringLiteral("^F(\\d+)$"));
    for (TQRCustomPit* c : page.components()) {
        auto* b = qobject_cast<TQRCurrBox*>(c);
        if (!b) continue;
        const QRegularExpressionMatch match = boxName.match(b->objectName());
        if (!match.hasMatch()) continue;
        const int box = match.captured(1).toInt();
        // Boxes the model does not define are not touched, so they keep whatever the page already
        // held.
        if (!m.BoxDef(box)) continue;
        const bool druk = m.GetDruk(box);
        page.SetAmount(b->objectName(), druk ? m.GetPole(box) : Amount(), druk, m.IsWhole(box));
    }
}

TPrevPages Pit37Pages(const TPit37& m)
{
    TPrevPages pages;
    // Pages are pushed in form order 1, 2, 3, and this vector order is the order they are printed
    // in.
    auto p1 = std::make_unique<TPit37_1Prev>();
    p1->ReportBeforePrint(m);
    pages.push_back(std::move(p1));
    auto p2 = std::make_unique<TPit37_2Prev>();
    p2->ReportBeforePrint(m);
    pages.push_back(std::move(p2));
    auto p3 = std::make_unique<TPit37_3Prev>();
    p3->ReportBeforePrint(m);
    pages.push_back(std::move(p3));
    return pages;
}

QList<const TQRPage*> PageList(const TPrevPages& pages)
{
    QList<const TQRPage*> out;
    // The list only borrows the pointers, so the TPrevPages it came from must stay alive for as
    // long as the list is used.
    for (const auto& p : pages) out << p.get();
    return out;
}

QPrinter::DuplexMode DuplexModeOf(int setting)
{
    switch (setting) {
    case 2: return QPrinter::DuplexLongSide;
    case 3: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexNone;   // 0 off, 1 simplex, anything unknown one-sided
    }
}

bool PrintComposite(QPrinter& printer, const QList<const TQRPage*>& pages)
{
    // Full-page mode puts the page origin at the paper corner instead of at the printable area.
    printer.setFullPage(true);
    printer.setDuplex(DuplexModeOf(RunSettings().duplex));
    return PrintPages(printer, pages);
}

bool SavePit37Pdf(const TPit37& m, const QString& path)
{
    // The pages are held in a local so the pointers from PageList stay valid while PrintPagesToPdf
    // runs.
    const TPrevPages pages = Pit37Pages(m);
    return PrintPagesToPdf(path, PageList(pages));
}
