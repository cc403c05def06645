/*
 * Implements the drawing components and page type behind printed previews: a text cell that wraps
 * and aligns words inside an optional fill and frame, a memo box that draws stored lines under its
 * caption, and TPrevPage, which builds named components from TPrevItem descriptors and later sets
 * their values by name. Build remembers every shaded component so that ApplySettings can recolour
 * it and set the data font once the print settings are known. The Set methods look components up
 * by name and skip a name that has no component of the expected type. The PrevRows helpers append
 * labelled amount rows at fixed columns, each returning the y below what it added so calls chain.
 */
#include "print/PrevPage.h"

#include "core/Config.h"
#include "register/NumWeryf.h"
#include "core/PolishText.h"


namespace {

TQRMetrics metricsOn(const TQRCanvas& c, const QFont& f) { return TQRMetrics(f, c); }

QFont fontOf(double size, bool bold)
{
    // The default font supplies the family; size and weight are then overridden.
    QFont f = TQRCustomPit::DefaultFont(11);
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

}  // namespace

// ---- Text cell -------------------------------------------------------------------------------

TQRTextCell::TQRTextCell(QObject* parent) : TQRCustomPit(parent) {}

void TQRTextCell::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    // One pixel narrower and shorter than the edges, so the rectangle drawn on it stays within
    // them.
    const QRect r(e.left, e.top, e.width() - 1, e.height() - 1);
    if (color_.isValid()) {
        TQRItem fill;
        fill.kind = TQRItem::Fill;
        fill.rect = r;
        fill.brush = QBrush(color_);
        out << fill;
    }
    if (framed_) {
        TQRItem frame = rectItem(c, r);
        // The frame's brush is cleared so it does not paint over the fill.
        frame.brush = Qt::NoBrush;
        out << frame;
    }
    if (text_.isEmpty()) return;

    const QFont f = Font();
    const TQRMetrics fm = metricsOn(c, f);
    // Text keeps a small distance from the frame.
    const int pad = c.toPixels(framed_ || color_.isValid() ? 0.8 : 0.0);
    // Wrapping leaves room for the padding on both sides.
    const QStringList lines = WrapWords(text_, fm, e.width() - 2 * pad);
    const int lineH = fm.height();
    const int total = lineH * int(lines.size());
    int y = e.top + pad / 2;
    // Vertical centring splits the spare height; for example, height 40 with two 15-high lines
    // starts at top + 5.
    if (align_ & Qt::AlignVCenter) y = e.top + (e.height() - total) / 2;
    else if (align_ & Qt::AlignBottom) y = e.bottom - total - pad / 2;
    for (const QString& line : lines) {
        const int w = fm.horizontalAdvance(line);
        int x = e.left + pad;
        if (align_ & Qt::AlignHCenter) x = e.left + (e.width() - w) / 2;
        else if (align_ & Qt::AlignRight) x = e.right - pad - w;
        // Empty lines are not drawn but still advance y, so blank lines keep their space.
        if (!line.isEmpty()) out << textItem(x, y, line, f, FontColor());
        y += lineH;
    }
}

// ---- Memo box --------------------------------------------------------------------------------

void TQRMemoBox::build(const TQRCanvas& c, const TQREdges& e, TQRItems& out) const
{
    buildFrame(c, e, out);
    const TQRMetrics cm = metricsOn(c, CaptionFont());
    const QFont f = Font();
    const TQRMetrics fm = metricsOn(c, f);
    // Lines are indented by one ZnakOdstepuDol width and start below the caption line plus a third
    // of its height.
    const int x = e.left + cm.horizontalAdvance(ZnakOdstepuDol());
    int y = e.top + cm.height() + cm.height() / 3;
    for (const QString& line : lines_) {
        // Lines that do not fit into the box are left out rather than drawn over its frame.
        if (y + fm.height() > e.bottom) break;
        if (!line.isEmpty()) out << textItem(x, y, line, f, FontColor());
        y += fm.height();
    }
}

// ---- Page ------------------------------------------------------------------------------------

TPrevPage::TPrevPage(QObject* parent) : TQRPage(parent) {}

TPrevPage::TPrevPage(const TPrevItems& items, const TPrevMargins& margins, QObject* parent) : TQRPage(parent)
{
    // The margins are set before Build creates the components.
    MarginLeft = margins.left;
    MarginTop = margins.top;
    MarginRight = margins.right;
    MarginBottom = margins.bottom;
    Build(items);
}

void TPrevPage::Build(std::span<const TPrevItem> items)
{
    for (const TPrevItem& it : items) {
        const QString& name = it.name;
        const QString& text = it.text;
        const bool shade = it.opts & pfShade;
        TQRCustomPit* made = nullptr;

        // A size of 0 or less takes the default; bold and frame come from the item kind or from
        // the item's flags.
        auto label = [&](double defSize, bool bold, bool framed) {
            auto* l = add<TQRTextCell>(name, it.x, it.y, it.w, it.h);
            l->setFont(fontOf(it.size > 0 ? it.size : defSize, bold || (it.opts & pfBold)));
            l->setText(text);
            l->setFramed(framed || (it.opts & pfFramed));
            // Centre wins over right; vertical middle is used only when pfMiddle is set, otherwise
            // text sits at the top.
            Qt::Alignment a = it.opts & pfCentre ? Qt::AlignHCenter : it.opts & pfRight ? Qt::AlignRight : Qt::AlignLeft;
            a |= it.opts & pfMiddle ? Qt::AlignVCenter : Qt::AlignTop;
            l->setAlignment(a);
            return l;
        };
        auto box = [&](TQRCustomBox* b) {
            b->setCaption(text);
            // Box captions default to size 6.
            b->setCaptionFont(fontOf(it.size > 0 ? it.size : 6, false));
            return b;
        };

        switch (it.kind) {
        case TPrev::Text: made = label(6.5, false, false); break;
        case TPrev::Heading: made = label(7.5, true, true); break;
        case TPrev::Frame: made = label(6.5, false, true); break;
        case TPrev::Smart: {
            auto* s = add<TQRSmartLabel>(name, it.x, it.y, it.w, it.h);
            s->setFont(fontOf(it.size > 0 ? it.size : 7, false));
            s->setCaption(text);
            made = s;
            break;
        }
        case TPrev::TextBox: {
            auto* b = add<TQRTextBox>(name, it.x, it.y, it.w, it.h);
            b->setTextAlignment(it.opts & pfCentre ? Qt::AlignHCenter : it.opts & pfRight ? Qt::AlignRight : Qt::AlignLeft);
            made = box(b);
            break;
        }
        case TPrev::Amount: made = box(add<TQRCurrBox>(name, it.x, it.y, it.w, it.h)); break;
        case TPrev::Memo: made = box(add<TQRMemoBox>(name, it.x, it.y, it.w, it.h)); break;
        case TPrev::Nip: {
            auto* n = add<TQRNIP>(name, it.x, it.y, it.w, it.h);
            // NIP combs start empty until Fill or SetText gives them a number.
            n->setNIP(QString());
            made = n;
            break;
        }
        case TPrev::Date: made = add<TQRDate>(name, it.x, it.y, it.w, it.h); break;
        case TPrev::Year: {
            auto* y = add<TQRYear>(name, it.x, it.y, it.w, it.h);
            // Year 0 stands for an empty year until Fill sets one.
            y->setYear(0);
            made = y;
            break;
        }
        case TPrev::Digits: {
            auto* p = add<TQRPlotek>(name, it.x, it.y, it.w, it.h);
            // it.n holds the number of comb cells, taken from CombCells in ArkuszPage.
            p->setIlosc(it.n);
            made = p;
            break;
        }
        case TPrev::Check: made = add<TQRCheckBox>(name, it.x, it.y, it.w, it.h); break;
        case TPrev::Footer: {
            auto* f = add<TQRPitFooter>(name, it.x, it.y, it.w, it.h);
            f->setFont(fontOf(it.size > 0 ? it.size : 10, false));
            f->setFormularz(it.form);
            f->setVersion(text);
            f->setPageNo(it.n);
            made = f;
            break;
        }
        }
        // Shaded components are remembered so ApplySettings can colour them later.
        if (shade) shaded_ << made;
    }
}

// White, not an unset colour, when shading is off, so that turning shading off repaints grey
// components white.
QColor TPrevPage::ShadeColour(bool shading) { return shading ? QColor(235, 235, 235) : QColor(Qt::white); }

void TPrevPage::ApplySettings(const TRunSettings& settings)
{
    const QColor shade = ShadeColour(settings.shading);
    for (TQRCustomPit* c : shaded_) {
        // Text cells and smart labels take a colour; every other component takes a brush.
        if (auto* l = qobject_cast<TQRTextCell*>(c)) l->setColor(shade);
        else if (auto* s = qobject_cast<TQRSmartLabel*>(c)) s->setColor(shade);
        else c->setBrush(QBrush(shade));
    }
    // A font size of 0 or less falls back to 10.
    setDataFont(settings.fontName, settings.fontSize > 0 ? settings.fontSize : 10);
}

void TPrevPage::SetText(const QString& name, const QString& text)
{
    TQRCustomPit* c = component(name);
    // The first matching component type wins; names with no component, or one of another type, are
    // ignored.
    if (auto* b = qobject_cast<TQRTextBox*>(c)) b->setText(text);
    else if (auto* n = qobject_cast<TQRNIP*>(c)) n->setNIP(text);
    else if (auto* p = qobject_cast<TQRPlotek*>(c)) p->setText(text);
    else if (auto* l = qobject_cast<TQRTextCell*>(c)) l->setText(text);
    else if (auto* m = qobject_cast<TQRMemoBox*>(c)) m->setLines(text.isEmpty() ? QStringList() : text.split(u'\n'));
}

void TPrevPage::SetChecked(const QString& name, bool on)
{
    // A name without a check box is ignored.
    if (auto* c = find<TQRCheckBox>(name)) c->setChecked(on);
}

void TPrevPage::SetDate(const QString& name, const QDate& date)
{
    if (auto* d = find<TQRDate>(name)) d->setDate(date);
}

void TPrevPage::SetAmount(const QString& name, Amount value, bool printZero, bool intValue)
{
    // Zero printing and the integer mode are set before the value.
    if (auto* b = find<TQRCurrBox>(name)) {
        b->setIntValue(intValue);
        b->setPrintZero(printZero);
        b->setValue(value);
    }
}

QString PrintUpper(const QString& s) { return PolishUpper(s); }

QString NipForComb(const QString& nip)
{
    const QString t = nip.trimmed();
    // Ten digits are grouped 3-3-2-2, so "1234567890" becomes "123-456-78-90"; anything else is
    // returned trimmed but otherwise unchanged.
    if (t.size() == 10 && DigitsOnly(t) == t)
        return t.left(3) + u'-' + t.mid(3, 3) + u'-' + t.mid(6, 2) + u'-' + t.mid(8, 2);
    return t;
}

// ---- Amount rows -----------------------------------------------------------------------------

namespace PrevRows {

double SectionHead(TPrevItems& t, double y, const char* text)
{
    // A heading 190 wide at x 6 and 5 high; the next row starts directly below it.
    t.push_back(PHead(6, y, 190, 5, text));
    return y + 5;
}

double TwoColumnHead(TPrevItems& t, double y, double h)
{
    // The columns are label 6..106, taxpayer 106..151 and spouse 151..196.
    t.push_back(PFrame(6, y, 100, h, pfShade));
    t.push_back(PText(106, y, 45, h, "Podatnik\nzł, gr", 6, pfFramed | pfShade | pfCentre | pfMiddle | pfBold));
    t.push_back(PText(151, y, 45, h, "Małżonek\nzł, gr", 6, pfFramed | pfShade | pfCentre | pfMiddle | pfBold));
    return y + h;
}

double TwoColumns(TPrevItems& t, double y, double h, const char* text, int boxP, int boxM)
{
    t.push_back(PText(6, y, 100, h, text, 6.5, pfFramed | pfMiddle));
    t.push_back(PAmount(boxP, 106, y, 45, h));
    t.push_back(PAmount(boxM, 151, y, 45, h));
    return y + h;
}

double OneColumn(TPrevItems& t, double y, double h, const char* text, int box)
{
    // The label spans 145, up to 151, so a single amount lines up with the spouse column.
    t.push_back(PText(6, y, 145, h, text, 6.5, pfFramed | pfMiddle));
    t.push_back(PAmount(box, 151, y, 45, h));
    return y + h;
}

double AmountRows(TPrevItems& t, double y, std::initializer_list<TAmountRow> rows)
{
    // A row with a nonzero spouseBox gets two amount columns; each row starts where the previous
    // one ended, so y 50 with rows of 5 and 8 returns 63.
    for (const TAmountRow& r : rows)
        y = r.spouseBox ? TwoColumns(t, y, r.h, r.text, r.box, r.spouseBox) : OneColumn(t, y, r.h, r.text, r.box);
    return y;
}

}  // namespace PrevRows
