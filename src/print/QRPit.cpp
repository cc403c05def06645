/*
 * Lays report components out in device pixels and paints them. Each component's build turns its
 * millimetre geometry, converted by a TQRCanvas for the painter's device, into a list of TQRItem
 * rectangles, fills, lines and texts, and PaintItems then draws that list. Text is measured and
 * drawn at TQRMetrics::kReferenceDpi and then scaled to the device, so the widths used in layout
 * match the glyphs on paper at any resolution. Widths measured on the reference device are cached
 * per thread, keyed by font and text.
 */
#include "print/QRPit.h"

#include "core/Globals.h"
#include "forms/Sheet.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

// ---- Canvas --------------------------------------------------------------------------------

double TQRCanvas::dotsPerMm() const { return device ? device->logicalDpiX() / 25.4 : 96 / 25.4; }

// Rounds to the nearest pixel: 10 mm at 600 dpi is 10 × 600 / 25.4 = 236.2, which gives 236.
int TQRCanvas::toPixels(double mm) const { return int(std::lround(mm * dotsPerMm())); }

int TQRCanvas::penPixels(int width) const
{
    // Pen widths are given in 96-dpi pixels and scaled to the device, never below one pixel: width
    // 1 at 600 dpi gives lround(6.25) = 6. Zero or less means no line.
    if (width <= 0) return 0;
    const double dpi = device ? device->logicalDpiX() : 96;
    return std::max(1, int(std::lround(width * dpi / 96.0)));
}

// Gives the left edge of a glyph centred between a and b: a cell from 100 to 140 with a 20-pixel
// glyph gives 110. The result is clamped at zero.
int CentreInCell(int a, int b, int charWidth) { return std::max(0, a + (b - a - charWidth) / 2); }

namespace {

// The device of the reference resolution the layout measures on.
const QPaintDevice* referenceDevice()
{
    // Built once: a 1×1 image whose dots per metre give it the reference dpi as its logical
    // resolution, so font metrics taken on it do not depend on the printing device.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(TQRMetrics::kReferenceDpi / 0.0254 + 0.5);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

// A missing device counts as 96 dpi, which is the same fallback TQRCanvas uses.
int dpiX(const QPaintDevice* d) { return d ? d->logicalDpiX() : 96; }
int dpiY(const QPaintDevice* d) { return d ? d->logicalDpiY() : 96; }

}  // namespace

QFont TQRMetrics::Unhinted(const QFont& font)
{
    QFont f = font;
    // Hinting is off so glyph advances scale in proportion to resolution; both measuring and
    // drawing use this unhinted font.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// fm_ measures on the reference device, and scaleX_ and scaleY_ turn its results into this
// device's pixels; a device at half the reference dpi gives scales of 0.5.
TQRMetrics::TQRMetrics(const QFont& font, const QPaintDevice* device)
    : fm_(Unhinted(font), referenceDevice()),
      fontKey_(font.key()),
      scaleX_(dpiX(device) / double(kReferenceDpi)),
      scaleY_(dpiY(device) / double(kReferenceDpi))
{
}

double TQRMetrics::advance(const QString& s) const
{
    // Shaping a text to measure it is the dearest part of laying a page out, and the same
    // texts come again on every page printed (the form's wording, its captions, the words
    // tried while wrapping them): their widths on the reference device are kept.
    thread_local QHash<QString, qreal> widths;
    // The font key is joined to the text by a separator character, so the same text in different
    // fonts keeps separate widths.
    QString key;
    key.reserve(fontKey_.size() + 1 + s.size());
    key += fontKey_;
    key += QChar(0x1f);
    key += s;
    auto it = widths.constFind(key);
    if (it == widths.constEnd()) {
        // Past 200000 entries the whole cache is emptied, and later texts are measured again.
        if (widths.size() > 200000) widths.clear();   // a bound for a long run of varied data
        it = widths.insert(key, fm_.horizontalAdvance(s));
    }
    // The cached width is in reference pixels. Only the device scale is applied on each call, and
    // it is left unrounded so that callers summing advances keep the fractions.
    return *it * scaleX_;
}

int TQRMetrics::horizontalAdvance(const QString& s) const { return int(std::lround(advance(s))); }
// Heights and ascents scale by the vertical dpi ratio, widths by the horizontal one.
int TQRMetrics::height() const { return int(std::lround(fm_.height() * scaleY_)); }
int TQRMetrics::ascent() const { return int(std::lround(fm_.ascent() * scaleY_)); }

// Greedy wrapping: a word joins the line while the line still fits the width. With a space of 5
// and words of 40, "ab cd" (85) fits in 100, and adding "ef" (130) starts a new line. Runs of
// spaces collapse, and each newline starts a new paragraph.
QStringList WrapWords(const QString& text, const TQRMetrics& fm, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            // The first word of a line is always taken, even when it is too wide, so a long word
            // stands alone on its own line and is never broken.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        // Each paragraph ends with its last line even when that line is empty, so blank lines in
        // the text keep their place.
        lines << line;
    }
    return lines;
}

namespace {

// Each helper builds a fresh TQRMetrics; the thread's width cache keeps repeated measuring
// inexpensive.
TQRMetrics metrics(const TQRCanvas& c, const QFont& f) { return TQRMetrics(f, c); }
int textWidth(const TQRCanvas& c, const QFont& f, const QString& s) { return metrics(c, f).horizontalAdvance(s); }
int textHeight(const TQRCanvas& c, const QFont& f) { return metrics(c, f).height(); }

}  // namespace

// ---- Base ----------------------------------------------------------------------------------

QFont TQRCustomPit::DefaultFont(int pointSize)
{
    // The sans-serif style hint lets a system without Arial fall back to another sans-serif face.
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pointSize);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// The pen width of 1 is in 96-dpi pixels and is scaled per device by devicePen.
TQRCustomPit::TQRCustomPit(QObject* parent)
    : QObject(parent), pen_(Qt::black, 1), brush_(Qt::white), font_(DefaultFont(11))
{
}

void TQRCustomPit::setLeft(double mm) { assign(left_, mm); }
void TQRCustomPit::setTop(double mm) { assign(top_, mm); }
void TQRCustomPit::setWidth(double mm) { assign(width_, mm); }
void TQRCustomPit::setHeight(double mm) { assign(height_, mm); }

void TQRCustomPit::setGeometryMm(double left, double top, double width, double height)
{
    // Setting all four at once emits changed only once, and only when some value differs.
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Q_EMIT changed();
}

void TQRCustomPit::setPen(const QPen& p) { assign(pen_, p); }
void TQRCustomPit::setBrush(const QBrush& b) { assign(brush_, b); }
void TQRCustomPit::setFont(const QFont& f) { assign(font_, f); }

TQREdges TQRCustomPit::edges(const TQRCanvas& c) const
{
    TQREdges e;
    // Each edge is rounded from millimetres on its own, so the right edge comes from left + width
    // rather than from a rounded width; two components sharing an edge land on the same pixel.
    e.left = c.toPixels(left_) + c.offset.x();
    e.right = c.toPixels(left_ + width_) + c.offset.x();
    e.top = c.toPixels(top_) + c.offset.y();
    e.bottom = c.toPixels(top_ + height_) + c.offset.y();
    return e;
}

TQRItems TQRCustomPit::layout(const TQRCanvas& c) const
{
    TQRItems out;
    // layout only produces items, so its result can be kept or inspected; print does layout and
    // painting together.
    build(c, edges(c), out);
    return out;
}

void TQRCustomPit::print(QPainter& painter, QPoint offset) const
{
    // The canvas takes the dpi from the painter's device and shifts every edge by the offset.
    PaintItems(painter, layout(TQRCanvas(painter.device(), offset)));
}

QPen TQRCustomPit::devicePen(const TQRCanvas& c) const
{
    QPen p = pen_;
    // A width of zero or less becomes NoPen, so rectangles draw their fill alone and lines vanish.
    p.setWidth(c.penPixels(pen_.width()));
    if (pen_.width() <= 0) p.setStyle(Qt::NoPen);
    return p;
}

TQRItem TQRCustomPit::rectItem(const TQRCanvas& c, const QRect& r) const
{
    TQRItem it;
    it.kind = TQRItem::Rect;
    it.rect = r;
    it.pen = devicePen(c);
    // The component's brush fills the rectangle; the default white brush covers anything drawn
    // earlier beneath it.
    it.brush = brush_;
    return it;
}

TQRItem TQRCustomPit::lineItem(const QPen& pen, int x1, int y1, int x2, int y2)
{
    TQRItem it;
    it.kind = TQRItem::Line;
    it.line = QLine(x1, y1, x2, y2);
    it.pen = pen;
    return it;
}

TQRItem TQRCustomPit::textItem(int x, int y, const QString& text, const QFont& font, const QColor& colour)
{
    TQRItem it;
    it.kind = TQRItem::Text;
    it.pos = QPoint(x, y);
    it.text = text;
    it.font = font;
    // QPainter draws text with the pen, so the colour is carried in a pen.
    it.pen = QPen(colour);
    return it;
}

namespace {

// The rectangle from (left, top) to (right, bottom), outline inside as a desktop canvas draws it.
QRect edgeRect(const TQREdges& e) { return QRect(e.left, e.top, e.width() - 1, e.height() - 1); }

}  // namespace

void PaintItems(QPainter& painter, const TQRItems& items)
{
    // save and restore around the whole list leave the painter's pen, brush and font as the caller
    // had them.
    painter.save();
    for (const TQRItem& it : items) {
        switch (it.kind) {
        case TQRItem::Rect:
            painter.setPen(it.pen);
            painter.setBrush(it.brush);
            painter.drawRect(it.rect);
            break;
        case TQRItem::Fill:
            // A fill draws only the brush, with no outline.
            painter.fillRect(it.rect, it.brush);
            break;
        case TQRItem::Line:
            painter.setPen(it.pen);
            painter.drawLine(it.line);
            break;
        case TQRItem::Text: {
            // Drawn at the reference resolution and scaled down to the device, so that the
            // glyphs take the room the layout measured whatever the device's own metrics.
            const QPaintDevice* d = painter.device();
            const double k = TQRMetrics::kReferenceDpi;
            QFont f = TQRMetrics::Unhinted(it.font);
            // The point size is divided by the same ratio the painter is scaled up by below. A
            // 10-point font takes 10 × k / 72 logical pixels, as on the reference device, and the
            // scale turns that into 10 × dpi / 72 device pixels.
            if (it.font.pointSizeF() > 0) f.setPointSizeF(it.font.pointSizeF() * k / dpiY(d));
            else f.setPixelSize(int(std::lround(it.font.pixelSize() * k / dpiY(d))));
            painter.save();
            painter.translate(it.pos);
            // x and y are scaled separately, so a device whose horizontal and vertical dpi differ
            // still matches the separate X and Y metrics.
            painter.scale(dpiX(d) / k, dpiY(d) / k);
            painter.setFont(f);
            painter.setPen(it.pen);
            // Item positions are top-left corners, but drawText wants a baseline, so the reference
            // ascent is added inside the scaled frame.
            painter.drawText(QPointF(0, QFontMetricsF(TQRMetrics::Unhinted(it.font), referenceDevice()).ascent()), it.text);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

// ---- Combs ---------------------------------------------------------------------------------

void TQRComb::buildComb(const TQRCanvas& c, const TQREdges& e, int n, const QString& chars, TQRItems& out) const
{
    const QPen pen = devicePen(c);
    // The cell width is an integer share, so leftover pixels stay unused at the right: a 65 mm NIP
    // at 600 dpi is 1535 pixels, giving 13 cells of 118 with 1 pixel left.
    const int w = e.width() / n;
    out << lineItem(pen, e.left, e.bottom, e.left + n * w, e.bottom);
    // Ticks rise a third of the height at each of the n + 1 cell borders.
    const int tick = e.height() / 3;
    for (int k = 0; k <= n; ++k) out << lineItem(pen, e.left + k * w, e.bottom, e.left + k * w, e.bottom - tick);
    const QFont f = Font();
    // When the box is shorter than one text line, only the comb is drawn and no characters.
    if (e.height() < textHeight(c, f)) return;
    const TQRMetrics fm = metrics(c, f);
    // Characters beyond n are dropped, and a space leaves its cell empty.
    for (int k = 0; k < n && k < chars.size(); ++k) {
        const QString ch(chars.at(k));
        if (ch == QStringLiteral(" ")) continue;
        const int a = e.left + k * w;
        out << textItem(CentreInCell(a, a + w, fm.horizontalAdvance(ch)), e.top, ch, f, FontColor());
    }
}

TQRMonth::TQRMonth(QObject* parent) : TQRComb(parent) { setWidth(11); }

void TQRMonth::setMonth(int m)
{
    // Months outside 0..99 are ignored and the previous value is kept.
    if (m < 0 || m > 99) return;
    assign(month_, m);
}

QString TQRMonth::digits() const
{
    // Month 0 leaves both cells blank (two spaces) unless printZero_ is set; other values get two
    // digits, so 3 prints as 03.
    if (month_ == 0 && !printZero_) return QStringLiteral("  ");
    return QString::number(month_).rightJustified(2, u'0');
}

void TQRMonth::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildComb(c, e, 2, digits(), out);
}

TQRYear::TQRYear(QObject* parent) : TQRComb(parent) { setWidth(22); }

void TQRYear::setYear(int y)
{
    // Zero clears the year; any other value outside 1901..2099 is ignored, so the four cells
    // always get four digits.
    if (y != 0 && (y < 1901 || y > 2099)) return;
    assign(year_, y);
}

QString TQRYear::digits() const { return year_ == 0 ? QStringLiteral("    ") : QString::number(year_); }

void TQRYear::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildComb(c, e, 4, digits(), out);
}

TQRNIP::TQRNIP(QObject* parent) : TQRComb(parent) { setWidth(65); }

// The NIP string is printed as it is over 13 cells, so its dashes take cells of their own, as in
// 123-456-78-90.
void TQRNIP::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const { buildComb(c, e, 13, nip_, out); }

TQRPlotek::TQRPlotek(QObject* parent) : TQRComb(parent) { setWidth(21); }

void TQRPlotek::setIlosc(int n)
{
    // Counts outside 1..100 are ignored and the previous count is kept.
    if (n < 1 || n > 100) return;
    assign(ilosc_, n);
}

void TQRPlotek::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildComb(c, e, ilosc_, text_, out);
}

TQRDate::TQRDate(QObject* parent) : TQRCustomPit(parent) { setWidth(48); }

void TQRDate::setDate(const QDate& d)
{
    // An invalid date is stored as a null date, which prints the lines with empty cells.
    const QDate v = d.isValid() ? d : QDate();
    assign(date_, v);
}

void TQRDate::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    const QPen pen = devicePen(c);
    // The width is split into 18 units: day and month take 4 each (two cells of 2 units), the year
    // takes 8, and 1-unit gaps separate the groups, as in the underline spans 0..4, 5..9 and
    // 10..18.
    const int w = e.width() / 18;
    const int x = e.left;
    for (auto [a, b] : {std::pair{0, 4}, {5, 9}, {10, 18}}) out << lineItem(pen, x + a * w, e.bottom, x + b * w, e.bottom);
    const int tick = e.height() / 3;
    // Ticks mark every cell border: the day cells span 0..2 and 2..4, the month cells 5..7 and
    // 7..9, and the year has four cells from 10 to 18.
    for (int k : {0, 2, 4, 5, 7, 9, 10, 12, 14, 16, 18})
        out << lineItem(pen, x + k * w, e.bottom, x + k * w, e.bottom - tick);
    if (!date_.isValid()) return;
    const QFont f = Font();
    if (e.height() < textHeight(c, f)) return;
    const TQRMetrics fm = metrics(c, f);
    const QString digits = date_.toString(QStringLiteral("ddMMyyyy"));
    // Each digit's cell starts at these unit offsets and is 2 units wide; with a four-digit year,
    // ddMMyyyy gives exactly the 8 digits.
    const int cells[] = {0, 2, 5, 7, 10, 12, 14, 16};
    for (int k = 0; k < 8; ++k) {
        const QString ch(digits.at(k));
        const int a = x + cells[k] * w;
        out << textItem(CentreInCell(a, a + 2 * w, fm.horizontalAdvance(ch)), e.top, ch, f, FontColor());
    }
}

// ---- Boxes ---------------------------------------------------------------------------------

TQRCustomBox::TQRCustomBox(QObject* parent) : TQRCustomPit(parent), captionFont_(DefaultFont(7))
{
    // The value font is 12 points and the default size is 50 × 9 mm; the caption keeps the 7-point
    // font set above.
    setFont(DefaultFont(12));
    setGeometryMm(0, 0, 50, 9);
}

void TQRCustomBox::buildFrame(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    out << rectItem(c, edgeRect(e));
    if (caption_.isEmpty()) return;
    // The caption starts one gora_ character's width, in the caption font, in from the left edge.
    const int x = e.left + textWidth(c, captionFont_, QString(gora_));
    // The caption's top sits a sixth of its line height plus the frame's pen width below the top
    // edge, clear of the frame line.
    const int y = e.top + textHeight(c, captionFont_) / 6 + c.penPixels(Pen().width());
    out << textItem(x, y, caption_, captionFont_, FontColor());
}

void TQRTextBox::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildFrame(c, e, out);
    if (text_.isEmpty()) return;
    const QFont f = Font();
    const int tw = textWidth(c, f, text_);
    // The value sits one line height plus 2 pixels above the lower edge.
    const int y = e.bottom - textHeight(c, f) - 2;
    int x;
    // Right-aligned text ends two caption-font spaces from the right edge; left-aligned text
    // starts one ZnakOdstepuDol() width in.
    if (alignment_ & Qt::AlignRight) x = e.right - tw - textWidth(c, CaptionFont(), QStringLiteral("  "));
    else if (alignment_ & Qt::AlignHCenter) x = e.left + (e.width() - tw) / 2;
    else x = e.left + textWidth(c, CaptionFont(), QString(ZnakOdstepuDol()));
    out << textItem(x, y, text_, f, FontColor());
}

QString TQRIntBox::valueText() const
{
    // A zero value is blank unless printZero_ is set; otherwise it is a whole amount with an
    // optional zł suffix.
    if (value_.isZero() && !printZero_) return QString();
    return FormatWholeAmount(value_) + (printZL_ ? QStringLiteral(" zł") : QString());
}

void TQRIntBox::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildFrame(c, e, out);
    const QString t = valueText();
    if (t.isEmpty()) return;
    const QFont f = Font();
    // The value is right-aligned with one value-font space before the right edge.
    out << textItem(e.right - textWidth(c, f, t + u' '), e.bottom - textHeight(c, f) - 2, t, f, FontColor());
}

QString TQRCurrBox::ValueText(Amount v, bool intValue, bool printZL, bool printZero)
{
    if (v.isZero() && !printZero) return QString();
    // Without the currency words, intValue chooses whole formatting or formatting with grosze.
    if (!printZL) return intValue ? FormatWholeAmount(v) : FormatAmount(v);
    // Złoty and grosze both taken from the one text rounded to grosze, so they agree.
    const QString text = FormatAmount(v);
    const qsizetype comma = text.indexOf(u',');
    // The złoty part is everything before the comma and the grosze are the last two characters, so
    // a text of 1234,56 becomes 1234 zł, 56 gr.
    return text.left(comma) + QStringLiteral(" zł, ") + text.right(2) + QStringLiteral(" gr");
}

QString TQRCurrBox::valueText() const
{
    // Share boxes format with FormatShare and ignore intValue_ and printZL_.
    if (share_) return value_.isZero() && !printZero_ ? QString() : FormatShare(value_);
    return ValueText(value_, intValue_, printZL_, printZero_);
}

void TQRCurrBox::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildFrame(c, e, out);
    const QString t = valueText();
    if (t.isEmpty()) return;
    const QFont f = Font();
    // The value's right end sits one ZnakOdstepuDol() width, measured in the caption font, from
    // the right edge.
    const int x = e.right - textWidth(c, CaptionFont(), QString(ZnakOdstepuDol())) - textWidth(c, f, t);
    // The value is raised from the bottom by a sixth of the caption font's height.
    const int y = e.bottom - textHeight(c, f) - metrics(c, CaptionFont()).height() / 6;
    out << textItem(x, y, t, f, FontColor());
}

// ---- Cell, label, square -------------------------------------------------------------------

void TQRCell::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    out << rectItem(c, edgeRect(e));
    if (caption_.isEmpty()) return;
    const QFont f = Font();
    const int w = textWidth(c, f, caption_);
    const int h = textHeight(c, f);
    // Centred text is offset by half the spare width; any hor_ other than haLeft or haCenter ends
    // the text on the right edge.
    const int x = hor_ == haLeft ? e.left : hor_ == haCenter ? e.left + (e.width() - w) / 2 : e.right - w;
    // Bottom placement leaves one pixel above the lower edge; a text taller than the cell gets a
    // negative spare and rises above the top when centred.
    const int y = vert_ == vaTop ? e.top : vert_ == vaCenter ? e.top + (e.height() - h) / 2 : e.bottom - h - 1;
    out << textItem(x, y, caption_, f, FontColor());
}

TQRSmartLabel::TQRSmartLabel(QObject* parent) : TQRCustomPit(parent) {}

void TQRSmartLabel::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    TQRItem fill;
    fill.kind = TQRItem::Fill;
    fill.rect = QRect(e.left, e.top, e.width(), e.height());
    // The background is filled first, so the characters that follow land on top of it.
    fill.brush = QBrush(color_);
    out << fill;

    QFont f = Font();
    // Styling starts plain; only the markers in the caption turn bold, underline or italic on.
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    double x = e.left;   // summed unrounded, so that a long text keeps its width
    const QString& s = caption_;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A marker is four characters: <, then + or -, then b, u or i, then >, so <+b> turns bold
        // on and <-b> turns it off. Anything else, such as <+x>, is printed as text.
        if (s[i] == u'<' && i + 3 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-') && s[i + 3] == u'>') {
            const bool on = s[i + 1] == u'+';
            const QChar style = s[i + 2];
            if (style == u'b' || style == u'u' || style == u'i') {
                if (style == u'b') f.setBold(on);
                else if (style == u'u') f.setUnderline(on);
                else f.setItalic(on);
                // Skips the rest of the marker; the loop's own increment then passes the closing
                // >.
                i += 3;
                continue;
            }
        }
        const QString ch(s[i]);
        // Each character is its own text item, so the style can change inside a word; characters
        // are placed by their own advances, with no kerning between them.
        out << textItem(int(std::lround(x)), e.top, ch, f, FontColor());
        // The advance is measured in the current style, so bold characters take their wider room.
        x += metrics(c, f).advance(ch);
    }
}

// The default square is 3 × 3 mm.
TQRCheckBox::TQRCheckBox(QObject* parent) : TQRCustomPit(parent) { setGeometryMm(0, 0, 3, 3); }

void TQRCheckBox::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    out << rectItem(c, edgeRect(e));
    if (!checked_) return;
    const QPen pen = devicePen(c);
    // The cross runs corner to corner inside the outline, which edgeRect draws one pixel short on
    // the right and at the bottom.
    out << lineItem(pen, e.left, e.top, e.right - 1, e.bottom - 1);
    out << lineItem(pen, e.left, e.bottom - 1, e.right - 1, e.top);
}

// ---- Footer --------------------------------------------------------------------------------

namespace {

struct FormInfo {
    const char* symbol;
    int pages;
};

const FormInfo kForms[] = {
    {"PIT-4", 2},   {"PIT-4R", 4},   {"PIT-5", 4},    {"PIT-5L", 3},  {"PIT-5/A", 2},  {"PIT-5/X", 1},
    {"PIT-13", 2},  {"PIT-28", 4},   {"PIT-36", 4},   {"PIT-36L", 4}, {"PIT-37", 3},   {"PIT-38", 2},
    {"PIT/B", 2},   {"PIT/D", 4},    {"PIT-2K", 1},   {"PIT/M", 1},   {"PIT/O", 2},    {"PIT-28/A", 1},
    {"PIT-28/B", 2}, {"NIP-1", 4},   {"NIP-2", 4},    {"NIP-3", 2},   {"NIP-1/A", 2},  {"NIP-2/A", 2},
    {"NIP-B", 2},   {"NIP-C", 2},    {"NIP-D", 2},    {"VAT-7", 2},   {"VAT-R", 2},    {"VAT-R/UE", 1},
    {"VAT-UE", 2},  {"VAT-UE/A", 2}, {"VAT-UE/B", 2}, {"IFT-1/IFT-1R", 2}, {"CIT-2", 2}, {"SSE-R", 4},
    {"VZM-1", 3},   {"VZM-1/A", 2},  {"VZM-1/B", 2},  {"PIT-AZ", 4},  {"AZ-O", 1},
};
// The table is indexed by TQRFormularz, so its order must follow the enum; the assert fails if the
// count differs from fmAZO + 1.
static_assert(sizeof(kForms) / sizeof(kForms[0]) == fmAZO + 1);

}  // namespace

// The table is indexed directly, so f must lie within 0..fmAZO.
QString FormularzSymbol(TQRFormularz f) { return QString::fromUtf8(kForms[f].symbol); }

int FormularzPages(TQRFormularz f, const QString& version)
{
    // Certain versions of these three forms have page counts other than the table's; every other
    // version takes the table's count.
    if (f == fmPit36 && (version == u"12" || version == u"14")) return 6;
    if (f == fmPit36L && (version == u"4" || version == u"5")) return 3;
    if (f == fmPitD && (version == u"19" || version == u"20")) return 2;
    return kForms[f].pages;
}

TQRPitFooter::TQRPitFooter(QObject* parent) : TQRCustomPit(parent) { setGeometryMm(0, 0, 38, 6); }

void TQRPitFooter::setFormularz(TQRFormularz f)
{
    if (f == form_) return;
    form_ = f;
    pages_ = FormularzPages(form_, version_);
    // Changing the form recomputes the page count and clamps the current page to it, so the footer
    // cannot show a page past the count.
    pageNo_ = std::min(pageNo_, pages_);
    Q_EMIT changed();
}

void TQRPitFooter::setPageNo(int n)
{
    if (n < 1) return;
    // Pages below 1 are ignored, and pages above the count are clamped to the last page.
    assign(pageNo_, std::min(n, pages_));
}

void TQRPitFooter::setVersion(const QString& v)
{
    if (v == version_) return;
    version_ = v;
    pages_ = FormularzPages(form_, version_);
    // The same recount as for the form, since the page count can depend on the version.
    pageNo_ = std::min(pageNo_, pages_);
    Q_EMIT changed();
}

void TQRPitFooter::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    out << rectItem(c, edgeRect(e));
    // The footer is split at two thirds: the symbol and version go on the left, the page number
    // and count on the right.
    const int divider = e.left + e.width() * 2 / 3;
    out << lineItem(devicePen(c), divider, e.top, divider, e.bottom);

    QFont bold = Font();
    bold.setBold(true);
    const int H = textHeight(c, bold);
    const QString symbol = Symbol();
    const QString page = QString::number(pageNo_);
    // The symbol is centred as if it were two characters wider, which leaves room after it for the
    // version in smaller type.
    const int symX = e.left + (divider - e.left - textWidth(c, bold, symbol + QStringLiteral("XX"))) / 2;
    const int y = e.top + (e.height() - H) / 2;
    const int pageX = divider + (e.right - divider - textWidth(c, bold, page + u' ')) / 2;
    out << textItem(symX, y, symbol, bold, FontColor());
    out << textItem(pageX, y, page, bold, FontColor());

    QFont small = Font();
    small.setBold(false);
    // The small font is half the size plus one point, by integer division: an 11-point font gives
    // 6.
    small.setPointSize(Font().pointSize() / 2 + 1);
    // The small texts share the bold line's bottom, their tops lowered by the difference in
    // height.
    const int ySmall = y + H - textHeight(c, small);
    // The version follows the symbol and a space, and the page count follows the page number, as
    // in 2 then /3.
    out << textItem(symX + textWidth(c, bold, symbol + u' '), ySmall, u'(' + version_ + u')', small, FontColor());
    out << textItem(pageX + textWidth(c, bold, page + u' '), ySmall, u'/' + QString::number(pages_), small,
                    FontColor());
}

// ---- Printed texts and lines ---------------------------------------------------------------

TQRLabel::TQRLabel(QObject* parent) : TQRCustomPit(parent) { setBrush(Qt::NoBrush); }

QStringList TQRLabel::lines(const TQRCanvas& c) const
{
    // Without word wrap the caption is a single line, newlines included, and may be wider than the
    // label.
    if (!wordWrap_) return {caption_};
    // Wrapping uses the width from edges(c), which is the same width that build receives.
    return WrapWords(caption_, metrics(c, Font()), edges(c).width());
}

void TQRLabel::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    // The constructor sets NoBrush, so a label fills its background only once a brush is set.
    if (Brush().style() != Qt::NoBrush) {
        TQRItem fill;
        fill.kind = TQRItem::Fill;
        fill.rect = QRect(e.left, e.top, e.width(), e.height());
        fill.brush = Brush();
        out << fill;
    }
    const QFont f = Font();
    const TQRMetrics fm = metrics(c, f);
    int y = e.top;
    for (const QString& line : lines(c)) {
        const int w = fm.horizontalAdvance(line);
        const int x = alignment_ & Qt::AlignRight     ? e.right - w
                      : alignment_ & Qt::AlignHCenter ? e.left + (e.width() - w) / 2
                                                      : e.left;
        // Empty lines draw nothing but still move y down by one line height.
        if (!line.isEmpty()) out << textItem(x, y, line, f, FontColor());
        y += fm.height();
    }
}

TQRMemo::TQRMemo(QObject* parent) : TQRCustomPit(parent) { setBrush(Qt::NoBrush); }

void TQRMemo::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    const QFont f = Font();
    const int h = textHeight(c, f);
    int y = e.top;
    for (const QString& line : lines_) {
        // Lines are neither wrapped nor clipped; lines past the bottom are still drawn below the
        // component.
        if (!line.isEmpty()) out << textItem(e.left, y, line, f, FontColor());
        y += h;
    }
}

void TQRShape::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    switch (shape_) {
    case qrsRectangle: out << rectItem(c, edgeRect(e)); break;
    // Lines run through the middle of the rectangle; only the rectangle kind uses the brush.
    case qrsHorLine: out << lineItem(devicePen(c), e.left, (e.top + e.bottom) / 2, e.right, (e.top + e.bottom) / 2); break;
    case qrsVertLine: out << lineItem(devicePen(c), (e.left + e.right) / 2, e.top, (e.left + e.right) / 2, e.bottom); break;
    }
}
