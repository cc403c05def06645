/*
 * Holds the overprint engine. TPrn turns millimetres into device pixels and draws single strings
 * or per-character cells with a QPainter in a chosen case mode. TOverprintOutput hands out the
 * printer once per job and gives PDF jobs numbered file names. TOverprintPage opens one job and
 * sets the font and page origin, then maps box numbers through a TWspTable and per-box corrections
 * onto TPrn primitives; its painter ends the job when the page object is destroyed. OverprintOrder
 * and PrintOverprint sequence pages over copies.
 */
#include "overprint/FPrn.h"

#include "forms/Sheet.h"

#include "core/Config.h"
#include "declarations/Formy.h"
#include "core/FDM.h"
#include "core/Globals.h"
#include "core/PolishText.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <array>
#include <cmath>

namespace {

// Cell offsets of the boxes made of single-character cells, in millimetres: the sheets' own,
// so that a digit lands in the cell the complete printout draws.
std::span<const float> offsets(TCell cell)
{
    // The span views the cell-offset table that CombCells returns for this kind, sized by its
    // count.
    const TCombCells c = CombCells(cell);
    return {c.offsets, std::size_t(c.count)};
}

int mmToPixels(int dpi, float mm)
{
    // Single precision on purpose: positions must match the calibrated sheets exactly.
    const float px = float(dpi) * mm / 25.4f;
    // At 600 dpi, 20 mm gives 600 * 20 / 25.4 = 472.44, which rounds to 472; a tie such as 2.5
    // rounds to 2.
    return int(std::nearbyint(px));   // default rounding mode: ties to even
}

}  // namespace

// ---- TPrn -----------------------------------------------------------------------------------

TPrn::TPrn(QPainter* painter) : p_(painter) {}

int TPrn::MmToX(float mm) const { return mmToPixels(dpiX_, mm); }
int TPrn::MmToY(float mm) const { return mmToPixels(dpiY_, mm); }

QString TPrn::Converted(const QString& text) const
{
    // SetCaseMode takes any int, so AsStored and any unknown mode both leave the text unchanged.
    switch (case_) {
    case Upper: return PolishUpper(text);
    case Lower: return text.toLower();
    default: return text;
    }
}

void TPrn::draw(int x, int y, const QString& s)
{
    if (s.isEmpty()) return;
    // drawText places the baseline at y, so adding the ascent makes y the top of the text.
    p_->drawText(QPoint(x, y + p_->fontMetrics().ascent()), s);
}

int TPrn::width(const QString& s) const { return p_->fontMetrics().horizontalAdvance(s); }

void TPrn::cells(int x, int y, const QString& text, std::span<const float> offsetsMm)
{
    // Extra characters are dropped and missing ones leave cells empty; a 12-character text on 11
    // offsets prints 11. Characters are drawn without case conversion.
    const qsizetype n = std::min<qsizetype>(text.size(), qsizetype(offsetsMm.size()));
    for (qsizetype k = 0; k < n; ++k) draw(x + MmToX(offsetsMm[k]), y, text.mid(k, 1));
}

void TPrn::PrintText(int x, int y, const QString& text) { draw(x, y, Converted(text)); }

void TPrn::PrintRight(int x, int y, const QString& text)
{
    const QString s = Converted(text);
    // Right alignment subtracts the converted text's advance width.
    draw(x - width(s), y, s);
}

void TPrn::PrintCross(int x, int y) { draw(x, y, QStringLiteral("X")); }

void TPrn::PrintLines(int x, int y, const QStringList& lines)
{
    const int h = p_->fontMetrics().height();   // the text height of "A": the font's line cell
    // Each line is converted on its own, and an empty line draws nothing but still takes its row.
    for (int i = 0; i < lines.size(); ++i) draw(x, y + i * h, Converted(lines[i]));
}

void TPrn::PrintNip(int x, int y, const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits += c;
    if (digits.size() != 10) return;
    for (int k = 0; k < 10; ++k) PrintRight(x + MmToX(offsets(TCell::Nip)[k]), y, digits.mid(k, 1));
}

void TPrn::PrintDate(int x, int y, const QDate& date)
{
    if (!date.isValid()) return;
    // 5 March 1970 becomes "05031970", eight characters for eight cells.
    cells(x, y, date.toString(QStringLiteral("ddMMyyyy")), offsets(TCell::Date));
}

void TPrn::PrintYear(int x, int y, int year)
{
    const QString s = QString::number(year);
    // 2008 passes; numbers of 5 or 12345 fail the length test.
    if (s.size() != 4 || year < 0) return;   // "-200" has four characters but is no year
    cells(x, y, s, offsets(TCell::Year));
}

void TPrn::PrintTwoDigits(int x, int y, int value)
{
    if (value < 0 || value > 99) return;
    // 7 is printed as "07".
    cells(x, y, QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')), offsets(TCell::TwoDigits));
}

void TPrn::PrintPesel(int x, int y, const QString& text) { cells(x, y, text, offsets(TCell::Pesel)); }
void TPrn::PrintCells14(int x, int y, const QString& text) { cells(x, y, text, offsets(TCell::Cells14)); }
void TPrn::PrintCells5(int x, int y, const QString& text) { cells(x, y, text, offsets(TCell::Cells5)); }

void TPrn::PrintCells13(int x, int y, const QString& text)
{
    // Unlike the cells() kinds, each character is right-aligned on its cell and goes through case
    // conversion.
    for (int k = 0; k < 13 && k < text.size(); ++k) PrintRight(x + MmToX(offsets(TCell::Cells13)[k]), y, text.mid(k, 1));
}

void TPrn::PrintPitch13(int x, int y, const QString& text)
{
    // The pitch is fixed at 69/13 mm, so character 1 sits about 5.31 mm right; at most 13
    // characters are drawn, unconverted.
    for (int k = 0; k < 13 && k < text.size(); ++k) draw(x + MmToX(float(k) * 69.0f / 13.0f), y, text.mid(k, 1));
}

void TPrn::PrintPitch11(int x, int y, const QString& text)
{
    const QString s = Converted(text);
    // The pitch is 58/11 mm, about 5.27 mm, the text is converted, and no length limit applies.
    for (int k = 0; k < s.size(); ++k) draw(x + MmToX(float(k) * 58.0f / 11.0f), y, s.mid(k, 1));
}

// ---- Output ---------------------------------------------------------------------------------

TOverprintOutput::TOverprintOutput(QPrinter* printer) : printer_(printer)
{
    // A printer set to print into a PDF file (e.g. from the printer dialog): numbered
    // files, so that the jobs after the first do not overwrite it.
    if (printer->outputFormat() == QPrinter::PdfFormat) pdfFile_ = printer->outputFileName();
}

// An owned printer writes A4 PDF at the given resolution.
TOverprintOutput::TOverprintOutput(const QString& pdfFile, int dpi)
    : own_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdfFile_(pdfFile)
{
    printer_ = own_.get();
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(dpi);
    printer_->setPageSize(QPageSize(QPageSize::A4));
}

TOverprintOutput::~TOverprintOutput()
{
    // The numbered names of the later jobs are not the file the user chose: the next print
    // starts from that file again.
    if (!own_ && isPdf()) printer_->setOutputFileName(pdfFile_);
}

QPrinter* TOverprintOutput::nextJob(const QString& title)
{
    ++jobs_;
    if (isPdf()) {
        QString file = pdfFile_;
        // Job 2 of "/x/pit.pdf" becomes "/x/pit-2.pdf"; completeBaseName keeps inner dots, so
        // "a.b.pdf" gives "a.b-2.pdf".
        if (jobs_ > 1) {
            const QFileInfo fi(pdfFile_);
            file = fi.path() + u'/' + fi.completeBaseName() + u'-' + QString::number(jobs_) + QStringLiteral(".pdf");
        }
        printer_->setOutputFileName(file);
        files_ << file;
    }
    printer_->setDocName(title);
    printer_->setCreator(QStringLiteral("Zorvik 2008"));
    printer_->setPageOrientation(QPageLayout::Portrait);
    // Full-page mode puts the painter's origin at the paper corner, the reference of every
    // measured position.
    printer_->setFullPage(true);
    return printer_;
}

// ---- One page -------------------------------------------------------------------------------

int OverprintPageCount(int formKind)
{
    // A positive overprint page count wins over the form's page count; an unknown kind gets 4 for
    // fkSseR and 1 otherwise.
    if (const TFormEntry* e = FindForm(formKind)) return e->overprintPages > 0 ? e->overprintPages : e->pages;
    return formKind == fkSseR ? 4 : 1;
}

QString OverprintJobTitle(int formKind, int page)
{
    return FormSymbol(formKind) + QStringLiteral(" - Strona ") + QString::number(page);
}

TOverprintPage::TOverprintPage(TOverprintOutput& output, int formKind, int page, const TWspTable& wsp)
    : formKind_(formKind), page_(page), wsp_(wsp)
{
    // nextJob runs before begin, so the file name and title are set before the job opens.
    QPrinter* printer = output.nextJob(OverprintJobTitle(formKind, page));
    const QPoint off = PrintingOffset(*printer);

    painter_ = std::make_unique<QPainter>();
    // If begin fails the constructor throws, so no page object exists and the members made so far
    // are released.
    if (!painter_->begin(printer)) throw TPrintError(PrintStartFailedMessage(*printer));
    prn_ = std::make_unique<TPrn>(painter_.get());
    // Millimetres are converted with the printer's logical resolution.
    prn_->SetDpiX(printer->logicalDpiX());
    prn_->SetDpiY(printer->logicalDpiY());

    QFont font(RunSettings().fontName);
    font.setPointSize(RunSettings().fontSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    painter_->setFont(font);
    painter_->setPen(Qt::black);

    // The margins are converted on their own, and the printing offset is subtracted from them.
    origin_ = QPoint(prn_->MmToX(float(DM()->LeftMargin(formKind, page))) - off.x(),
                     prn_->MmToY(float(DM()->TopMargin(formKind, page))) - off.y());
}

TOverprintPage::~TOverprintPage()
{
    // Ending the painter finishes the job; the check skips a painter that is already inactive.
    if (painter_ && painter_->isActive()) painter_->end();
}

QPoint TOverprintPage::At(int box, TWsp mm) const
{
    // The correction is added in millimetres before conversion; the margin was converted on its own.
    const float kx = float(DM()->CorrectionX(formKind_, box));
    const float ky = float(DM()->CorrectionY(formKind_, box));
    // At 600 dpi, a correction of 1.5 mm on X = 20 mm gives 21.5 mm and 508 px, then the origin is
    // added; adding before converting rounds only once.
    return QPoint(prn_->MmToX(kx + mm.X) + origin_.x(), prn_->MmToY(ky + mm.Y) + origin_.y());
}

QPoint TOverprintPage::At(int box) const { return At(box, wsp_.at(box)); }

bool TOverprintPage::point(int box, QPoint& p) const
{
    // Entries outside the table and (0, 0) entries give false, so the caller draws nothing.
    if (!wsp_.isPrinted(box)) return false;
    p = At(box);
    return true;
}

void TOverprintPage::Text(int box, const QString& text)
{
    QPoint p;
    // Empty text is rejected before the table lookup.
    if (!text.isEmpty() && point(box, p)) prn_->PrintText(p.x(), p.y(), text);
}

void TOverprintPage::Right(int box, const QString& text)
{
    QPoint p;
    if (!text.isEmpty() && point(box, p)) prn_->PrintRight(p.x(), p.y(), text);
}

void TOverprintPage::Amount(int box, ::Amount value, bool wholeZloty)
{
    Right(box, wholeZloty ? FormatWholeAmount(value) : FormatAmount(value));
}

void TOverprintPage::Cross(int box, bool set)
{
    QPoint p;
    if (set && point(box, p)) prn_->PrintCross(p.x(), p.y());
}

void TOverprintPage::Lines(int box, const QStringList& lines)
{
    QPoint p;
    if (!lines.isEmpty() && point(box, p)) prn_->PrintLines(p.x(), p.y(), lines);
}

#define ZV_CELL_ITEM(Name, Arg, Prim)                              \
    void TOverprintPage::Name(int box, Arg v)                      \
    {                                                              \
        QPoint p;                                                  \
        if (point(box, p)) prn_->Prim(p.x(), p.y(), v);            \
    }

// These items skip only unplaced boxes; empty or invalid values are left to the TPrn primitive.
ZV_CELL_ITEM(Nip, const QString&, PrintNip)
ZV_CELL_ITEM(Date, const QDate&, PrintDate)
ZV_CELL_ITEM(Year, int, PrintYear)
ZV_CELL_ITEM(TwoDigits, int, PrintTwoDigits)
ZV_CELL_ITEM(Pesel, const QString&, PrintPesel)
ZV_CELL_ITEM(Cells14, const QString&, PrintCells14)
ZV_CELL_ITEM(Cells13, const QString&, PrintCells13)
ZV_CELL_ITEM(Cells5, const QString&, PrintCells5)
ZV_CELL_ITEM(Pitch13, const QString&, PrintPitch13)
ZV_CELL_ITEM(Pitch11, const QString&, PrintPitch11)

#undef ZV_CELL_ITEM

// ---- Several pages and copies ---------------------------------------------------------------

QVector<int> OverprintOrder(const QVector<int>& pages, int copies, bool collate)
{
    QVector<int> order;
    // Fewer than one copy gives an empty order, so nothing is printed.
    if (copies < 1) return order;
    // For pages {1, 2} and 2 copies, uncollated gives 1, 1, 2, 2 and collated gives 1, 2, 1, 2.
    if (copies == 1 || !collate) {
        for (int p : pages)
            for (int c = 0; c < copies; ++c) order << p;
    } else {
        for (int c = 0; c < copies; ++c) order << pages;
    }
    return order;
}

void PrintOverprint(TOverprintOutput& output, const QVector<int>& pages, int copies, bool collate,
                    const TOverprintPageProc& printPage)
{
    // printPage runs once per entry, and each call is expected to open its own job through
    // `output`.
    for (int page : OverprintOrder(pages, copies, collate)) printPage(output, page);
}
