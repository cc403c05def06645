#pragma once
// Reading a complete printout back by its components: where a component lies on the sheet and
// which words of the PDF stand inside it.

#include "PdfText.h"
#include "print/QRPage.h"
#include "print/QRPit.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

// The component's rectangle on the sheet, in millimetres (page margins included).
inline QRectF sheetRect(const TQRPage& page, const QString& name)
{
    const TQRCustomPit* c = page.component(name);
    if (!c) return {};
    return QRectF(c->Left() + page.MarginLeft / 10.0, c->Top() + page.MarginTop / 10.0, c->Width(), c->Height());
}

// The words whose centre lies in the lower part of the rectangle (below a box's caption),
// joined by blanks in reading order.
inline QString textIn(const QVector<TPdfPage>& pages, int page, const QRectF& r, double fromTop = 0.4)
{
    QStringList out;
    if (page > pages.size()) return QStringLiteral("(no page %1)").arg(page);
    const double top = r.top() + r.height() * fromTop;
    for (const TPdfWord& w : pages[page - 1].words) {
        const QPointF centre((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
        if (r.contains(centre) && centre.y() >= top) out << w.text;
    }
    return out.join(u' ');
}
