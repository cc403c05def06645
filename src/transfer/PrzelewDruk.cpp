/*
 * Prints one payment order twice on the sheet, once per part, and can first draw the form's
 * outline for the preview. Data and outline take their positions from the same PrzelewItems and
 * PrzelewMarks layout. The outline uses exact device points from ToDevice, while the data goes
 * cell by cell through TPrnExt's truncated positions. Only the data is shifted by the stored
 * margins; the outline stays at the form's own origin, so the preview shows how far the margins
 * move the data off the form.
 */
#include "transfer/PrzelewDruk.h"

#include "core/FDM.h"
#include "overprint/FPrn.h"
#include "core/Globals.h"
#include "transfer/PitPrn.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

// The outline's lines and labels: the colour of the printed form, lighter than the data.
const QColor kOutline(176, 48, 48);

// A cell begins a little left of where its character is printed and reaches just below the
// character's foot; the frame of the part lies around all cells.
constexpr double kCellLeft = 1.5, kCellTop = 0.6, kCellHeight = 5.0;
// Frame offsets are from the part's origin; with kFrameTop at -8.5 the frame reaches above the
// first row to enclose the title line at -7.6.
constexpr double kFrameLeft = -3.0, kFrameTop = -8.5, kFrameWidth = 144.0, kFrameHeight = 106.0;
constexpr double kMarkSquare = 4.6, kMarkLeft = 0.65, kMarkTop = -0.3;

// Labels of the form's rows, as the pre-printed form words them.
QString outlineLabel(PrzelewPole pole)
{
    switch (pole) {
    case PrzelewPole::NazwaAUS: return QStringLiteral("nazwa i adres organu podatkowego");
    case PrzelewPole::NazwaBUS: return QStringLiteral("nazwa i adres organu podatkowego cd.");
    case PrzelewPole::KontoUS: return QStringLiteral("nr rachunku bankowego organu podatkowego");
    case PrzelewPole::Kwota: return QStringLiteral("kwota");
    case PrzelewPole::KontoNad: return QStringLiteral("nr rachunku zobowiązanego (przelew) / kwota słownie (wpłata)");
    case PrzelewPole::Nadawca1: return QStringLiteral("nazwa i adres zobowiązanego");
    case PrzelewPole::Nadawca2: return QStringLiteral("nazwa i adres zobowiązanego cd.");
    case PrzelewPole::Nip: return QStringLiteral("identyfikator zobowiązanego");
    case PrzelewPole::Typ: return QStringLiteral("typ");
    case PrzelewPole::Okres: return QStringLiteral("okres");
    case PrzelewPole::Symbol: return QStringLiteral("symbol formularza");
    case PrzelewPole::Identyf: return QStringLiteral("identyfikacja zobowiązania");
    default: return QString();
    }
}

// Drawing in millimetres from the sheet's corner onto the document of a printing object.
class TOutlinePainter {
public:
    explicit TOutlinePainter(TPitPrn& prn) : prn_(prn), p_(*prn.painter()) {}

    void pen(double widthMm, Qt::PenStyle style = Qt::SolidLine)
    {
        // The width is given in millimetres and converted to device units, so lines keep their
        // thickness at any printer resolution.
        QPen pen(kOutline, prn_.MmToDevice(widthMm));
        pen.setStyle(style);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    void rect(double x, double y, double w, double h)
    {
        p_.drawRect(QRectF(prn_.ToDevice(x, y), prn_.ToDevice(x + w, y + h)));
    }
    void line(double x1, double y1, double x2, double y2)
    {
        p_.drawLine(prn_.ToDevice(x1, y1), prn_.ToDevice(x2, y2));
    }
    // Text with its top-left corner at (x, y); `align` right puts its end there, centre its middle.
    void text(double x, double y, const QString& s, double pointSize, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft, const QColor& colour = kOutline)
    {
        QFont f = PrzelewFont(10);
        f.setPointSizeF(pointSize);
        f.setBold(bold);
        p_.setFont(f);
        p_.setPen(colour);
        // Metrics are taken on the painter's device, so the width used for alignment is in the
        // same units as the device points.
        const QFontMetricsF fm(f, p_.device());
        QPointF at = prn_.ToDevice(x, y);
        const double w = fm.horizontalAdvance(s);
        // Right alignment moves the start left by the whole width; centring moves it by half.
        if (align & Qt::AlignRight) at.rx() -= w;
        else if (align & Qt::AlignHCenter) at.rx() -= w / 2;
        p_.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
    }

private:
    TPitPrn& prn_;
    QPainter& p_;
};

void drawPart(TOutlinePainter& o, double ox, double oy)
{
    o.pen(0.35);
    o.rect(ox + kFrameLeft, oy + kFrameTop, kFrameWidth, kFrameHeight);
    o.text(ox - 1.0, oy - 7.6, QStringLiteral("polecenie przelewu / wpłata gotówkowa"), 7, true);
    o.text(ox + 139.0, oy - 7.9, QStringLiteral("PODATKI"), 10, true, Qt::AlignRight);

    // An empty TPrzelew yields the same positions and cell counts that the data is printed with,
    // so the outline matches the printed cells.
    for (const TPrzelewItem& it : PrzelewItems(TPrzelew())) {
        // The operation has no cell row; its squares are drawn from PrzelewMarks below.
        if (it.pole == PrzelewPole::Operacja) continue;
        const double x = ox + it.x - kCellLeft, y = oy + it.y - kCellTop;
        o.text(x, y - 2.8, outlineLabel(it.pole), 5.5);
        o.pen(0.15);
        o.rect(x, y, it.cells * double(kPrzelewCell), kCellHeight);
        // Dividers go only between cells, starting at k = 1, since the rectangle gives the outer
        // edges; a 12-cell amount gets 11.
        for (int k = 1; k < it.cells; ++k) {
            const double cx = x + k * double(kPrzelewCell);
            o.line(cx, y + kCellHeight * 0.55, cx, y + kCellHeight);   // short dividers, as on bank forms
        }
    }

    // The operation squares, "przelew" left of its square and "wpłata" right of its own.
    const auto marks = PrzelewMarks();
    for (int i = 0; i < marks.size(); ++i) {
        const TPrzelewMark& m = marks[i];
        const double x = ox + m.x - kMarkLeft, y = oy + m.y - kMarkTop;
        o.pen(0.2);
        o.rect(x, y, kMarkSquare, kMarkSquare);
        const QString label = m.label.toLower();
        // The first mark's label ends 0.6 mm left of its square; the second's label starts 0.6 mm
        // right of its square.
        if (i == 0) o.text(x - 0.6, y + 1.4, label, 6, false, Qt::AlignRight);
        else o.text(x + kMarkSquare + 0.6, y + 1.4, label, 6);
    }
    // The currency, printed on the form.
    const double cy = oy + 27.5 - kCellTop;
    // The currency box uses the amount row's y of 27.5, so it lines up with the amount cells.
    o.text(ox + 62.0, cy - 2.8, QStringLiteral("waluta"), 5.5);
    o.pen(0.15);
    o.rect(ox + 62.0, cy, 13.0, kCellHeight);
    o.text(ox + 68.5, cy + 0.9, QStringLiteral("PLN"), 9, true, Qt::AlignHCenter);

    // Signature and fee.
    o.pen(0.15);
    o.rect(ox - 1.5, oy + 77.0, 92.0, 19.0);
    o.text(ox - 0.8, oy + 77.6, QStringLiteral("pieczęć, data i podpis(y) zobowiązanego"), 5.5);
    o.rect(ox + 92.5, oy + 77.0, 45.0, 19.0);
    o.text(ox + 93.2, oy + 77.6, QStringLiteral("opłata"), 5.5);
}

}  // namespace

QFont PrzelewFont(int pointSize)
{
    QFont f;
    // The form's cells are measured for Arial; Liberation Sans has its metrics.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    f.setWeight(QFont::Normal);
    return f;
}

TPrzelewMargins PrzelewMargins()
{
    // Read on each call, so changed margins take effect at the next print or preview.
    return {DM()->LeftMargin(fkPrzelew, 1), DM()->TopMargin(fkPrzelew, 1)};
}

void PrintPrzelewParts(TPrnExt& prn, const TPrzelew& p, const TPrzelewMargins& m)
{
    QPainter* painter = prn.painter();
    painter->setPen(Qt::black);
    // The stored margins plus the part's origin give the corner that each item's offset is added
    // to.
    const float x0 = float(m.lewy) + kPrzelewOriginX;
    const float y0 = float(m.gorny) + kPrzelewOriginY;
    const QVector<TPrzelewItem> items = PrzelewItems(p);
    for (int part = 0; part < 2; ++part) {
        // The second part gets the same items, 106.5 mm below the first.
        const float dy = float(part) * kPrzelewSecondPart;
        for (const TPrzelewItem& it : items) {
            // Set for each item because the Operacja mark uses 14 points and the rest use 10.
            painter->setFont(PrzelewFont(it.pointSize));
            prn.Cells(it.text, y0 + it.y + dy, x0 + it.x);
        }
        // Back to 10 points after each part, since the mark, printed last, left the font at 14.
        painter->setFont(PrzelewFont(kPrzelewPointSize));
    }
}

void DrawPrzelewOutline(TPitPrn& prn, const TPrzelewMargins& m)
{
    QPainter* painter = prn.painter();
    // Saved and restored around the outline, so its pen, font and antialiasing do not carry into
    // the data printed afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    TOutlinePainter o(prn);
    // The outline parts start at the bare origin, without the margins the data gets.
    for (int part = 0; part < 2; ++part)
        drawPart(o, kPrzelewOriginX, kPrzelewOriginY + part * double(kPrzelewSecondPart));

    const QColor ink(Qt::black);
    o.text(15, 14, FormTitles().value(fkPrzelew) + QStringLiteral(" - podgląd"), 14, true, Qt::AlignLeft, ink);
    o.text(15, 24, QStringLiteral("Wydruk przelewu odbywa się na formularzu PODATKI (formatu A4) Typ: F-120"), 10,
           false, Qt::AlignLeft, ink);
    o.text(15, 30, QStringLiteral("Kontur formularza jest tylko w podglądzie; na formularz drukowane są same dane."), 10,
           false, Qt::AlignLeft, ink);
    QString margins = QStringLiteral("Marginesy przelewu: lewy %1 mm, górny %2 mm").arg(m.lewy).arg(m.gorny);
    // A nonzero margin is reported as a shift of the data relative to the form.
    if (m.lewy != 0 || m.gorny != 0) margins += QStringLiteral(" (dane przesunięte względem formularza)");
    o.text(15, 36, margins, 10, false, Qt::AlignLeft, ink);
    painter->restore();
}

void PrintPrzelew(QPrinter* printer, const TPrzelew& p, bool outline)
{
    TPrnExt prn(printer);
    prn.BeginDoc();   // ended by the object, also when drawing throws
    const TPrzelewMargins m = PrzelewMargins();
    if (outline) DrawPrzelewOutline(prn, m);
    prn.painter()->setFont(PrzelewFont(kPrzelewPointSize));
    PrintPrzelewParts(prn, p, m);
    // Ends the job here; the destructor's later call then does nothing.
    prn.EndDoc();
}
