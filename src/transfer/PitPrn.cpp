/*
 * Draws text on a printer page at millimetre positions, through a QPainter it owns while a
 * document is open. BeginDoc must come before Text. EndDoc may be called any number of times, and
 * the destructor calls it too.
 */
#include "transfer/PitPrn.h"

#include "overprint/FPrn.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <cmath>

TPitPrn::TPitPrn(QPrinter* printer) : printer_(printer) {}

TPitPrn::~TPitPrn() { EndDoc(); }

void TPitPrn::BeginDoc()
{
    if (open_) return;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_)) {
        // The failed painter is dropped and open_ stays false, so a later BeginDoc can try again.
        painter_.reset();
        throw TPrintError(PrintStartFailedMessage(*printer_));
    }
    open_ = true;
    dpiX_ = printer_->logicalDpiX();
    dpiY_ = printer_->logicalDpiY();
    const QPoint off = PrintingOffset(*printer_);
    offX_ = off.x();
    offY_ = off.y();
}

void TPitPrn::EndDoc()
{
    if (!open_) return;
    open_ = false;
    painter_->end();
    painter_.reset();
}

// At 600 dpi, 10 mm gives 6000 / 25.4 = 236.2, which is truncated to 236.
int TPitPrn::MmToX(float mm) const { return int(std::trunc(float(dpiX_) * mm / 25.4f)); }
int TPitPrn::MmToY(float mm) const { return int(std::trunc(float(dpiY_) * mm / 25.4f)); }

QPointF TPitPrn::ToDevice(double xMm, double yMm) const
{
    return QPointF(double(dpiX_) * xMm / 25.4 - offX_, double(dpiY_) * yMm / 25.4 - offY_);
}

void TPitPrn::Text(float yMm, float xMm, const QString& text)
{
    if (!open_ || yMm < 0 || xMm < 0 || text.isEmpty()) return;
    const int x = MmToX(xMm) - offX_;
    const int y = MmToY(yMm) - offY_;
    // drawText takes the baseline, so the ascent is added to put the text's top at y.
    painter_->drawText(QPoint(x, y + painter_->fontMetrics().ascent()), text);
}

void TPrnExt::Cells(const QString& text, float yMm, float xMm)
{
    for (int k = 0; k < text.size(); ++k) Text(yMm, xMm + float(k) * 4.98f, text.mid(k, 1));
}
