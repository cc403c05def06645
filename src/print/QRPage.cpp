/*
 * Collects a page's components from its QObject children, gives those that print user data the
 * configured font, and draws them in child order onto a painter, shifted by the page's left and
 * top margins. render and PrintPages wrap that drawing for an image or for an A4 job of many
 * pages.
 */
#include "print/QRPage.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

TQRPage::TQRPage(QObject* parent) : QObject(parent), paper_(210, 297) {}

TQRCustomPit* TQRPage::component(const QString& name) const
{
    // A linear scan that returns the first child with the name; any later child with the same name
    // is never found, and an unknown name gives null.
    for (TQRCustomPit* c : components())
        if (c->objectName() == name) return c;
    return nullptr;
}

QList<TQRCustomPit*> TQRPage::components() const
{
    QList<TQRCustomPit*> out;
    // Children keep their creation order, which is the order print draws in; children that are not
    // components are skipped.
    for (QObject* o : children())
        if (auto* c = qobject_cast<TQRCustomPit*>(o)) out << c;
    return out;
}

void TQRPage::setDataFont(const QString& family, int pointSize)
{
    for (TQRCustomPit* c : components()) {
        // Only boxes, combs, dates and memos take the data font; every other kind keeps its own.
        if (!qobject_cast<TQRCustomBox*>(c) && !qobject_cast<TQRComb*>(c) && !qobject_cast<TQRDate*>(c)
            && !qobject_cast<TQRMemo*>(c))
            continue;
        QFont f = c->Font();
        f.setFamily(family);
        // A size of zero or less changes only the family and keeps each component's own size.
        if (pointSize > 0) f.setPointSize(pointSize);
        c->setFont(f);
    }
}

void TQRPage::print(QPainter& painter, QPoint origin) const
{
    const TQRCanvas canvas(painter.device());
    // The margins are in tenths of a millimetre: 150 (15 mm) at 600 dpi moves everything by
    // lround(15 × 600 / 25.4) = 354 pixels past origin.
    const QPoint offset = origin + QPoint(canvas.toPixels(MarginLeft / 10.0), canvas.toPixels(MarginTop / 10.0));
    for (const TQRCustomPit* c : components()) c->print(painter, offset);
}

QImage TQRPage::render(int dpi) const
{
    // Millimetres are turned into rounded pixels: 210 × 297 mm at 150 dpi gives 1240 × 1754.
    const int w = int(paper_.width() / 25.4 * dpi + 0.5), h = int(paper_.height() / 25.4 * dpi + 0.5);
    QImage img(w, h, QImage::Format_RGB32);
    // The image carries its dpi as dots per metre, so the canvas, which reads the logical dpi,
    // measures on the same scale; 150 dpi gives 5906.
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    QPainter p(&img);
    print(p);
    return img;
}

bool PrintPages(QPagedPaintDevice& device, const QList<const TQRPage*>& pages)
{
    // Zero margins put the painter's origin at the sheet's corner, which is what print's default
    // origin of (0, 0) expects.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&device)) return false;
    bool first = true;
    for (const TQRPage* page : pages) {
        // A page is already open once begin succeeds, so newPage comes only between pages; calling
        // it before the first would leave a blank sheet.
        if (!first) device.newPage();
        first = false;
        page->print(p);
    }
    return p.end();
}

bool PrintPagesToPdf(const QString& path, const QList<const TQRPage*>& pages, int resolution)
{
    QPdfWriter pdf(path);
    pdf.setResolution(resolution);
    pdf.setCreator(QStringLiteral("Zorvik 2008"));
    return PrintPages(pdf, pages);
}
