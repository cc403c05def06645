/*
 * Turns a form's sheet description into printable page components and fills them from the form's
 * value model. The constructor maps each sheet item to a TPrevItem (a text, heading, frame,
 * footer, check square, amount, memo or text box, or a digit comb laid over a text box) and passes
 * the list to Build. Fill applies the print settings and then sets each numbered box and square by
 * its component name. FormPages builds, fills and then hooks each page, in that order, and the
 * print and PDF helpers take those pages. A page keeps references to its sheet and to the model it
 * was given, so both must outlive it.
 */
#include "print/ArkuszPage.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "forms/Rok2008.h"
#include "register/NumWeryf.h"

#include <QRegularExpression>

namespace {

// Lines of a memo: stored joined by CR LF, older rows by a bare LF.
const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));

// Scans fmPit4..fmAZO for the footer form whose symbol matches the form's own symbol; when none
// matches, it falls back to fmPit28.
TQRFormularz footerForm(int kind)
{
    const QString symbol = FormSymbol(kind);
    for (int f = fmPit4; f <= fmAZO; ++f)
        if (FormularzSymbol(TQRFormularz(f)) == symbol) return TQRFormularz(f);
    return fmPit28;
}

QString caption(const TSheetItem& it)
{
    // Unnumbered items and items flagged sfNoNumber keep their text as it is; otherwise the box
    // number is prefixed, so box 12 with text "Kwota" gives "12. Kwota", and with empty text just
    // "12.".
    if (it.box <= 0 || it.has(sfNoNumber)) return it.text;
    return QStringLiteral("%1.").arg(it.box) + (it.text.isEmpty() ? QString() : u' ' + it.text);
}

// A cell counts as a comb when CombCells reports at least one cell for it.
bool isComb(TCell c) { return CombCells(c).count > 0; }

}  // namespace

TArkuszPage::TArkuszPage(const TFormEntry& form, const TSheet& sheet, const TFormValues& types, QObject* parent)
    : TPrevPage(parent), sheet_(sheet), types_(types)
{
    // Sheets are measured from the paper's corner: no page margins.
    TPrevItems items;
    for (const TSheetItem& it : sheet.items) {
        const quint8 shade = it.has(sfShade) ? pfShade : pfNone;
        // Only the bold, alignment and frame flags pass through; sfShade is turned into pfShade
        // separately.
        const quint8 opts = quint8((it.opts & (sfBold | sfCentre | sfRight | sfMiddle | sfFramed)) | shade);
        switch (it.kind) {
        case TSheetKind::Text:
            items.push_back({TPrev::Text, it.x, it.y, it.w, it.h, {}, it.text, it.size, opts});
            break;
        case TSheetKind::Heading:
            // Headings are always shaded, whatever the sheet item says.
            items.push_back({TPrev::Heading, it.x, it.y, it.w, it.h, {}, it.text, it.size, quint8(opts | pfShade)});
            break;
        case TSheetKind::Smart:
            items.push_back({TPrev::Smart, it.x, it.y, it.w, it.h, QStringLiteral("b%1").arg(it.box), it.text, it.size});
            break;
        case TSheetKind::Frame:
            items.push_back({TPrev::Frame, it.x, it.y, it.w, it.h, {}, {}, 0, opts});
            break;
        case TSheetKind::Footer: {
            TPrevItem f{TPrev::Footer, it.x, it.y, it.w, it.h, QStringLiteral("Stopka"),
                        QString::fromLatin1(form.version ? form.version : ""), 10, pfNone, it.n};
            f.form = footerForm(form.kind);
            items.push_back(f);
            break;
        }
        case TSheetKind::Square: {
            // A square becomes a check component plus, when it has text, a label starting 4.5
            // units to its right and 0.4 higher, sized 6.5 by default.
            items.push_back(PCheck(SheetItemName(it), it.x, it.y));
            if (!it.text.isEmpty())
                items.push_back({TPrev::Text, it.x + 4.5, it.y - 0.4, it.w - 4.5, it.h, {}, it.text,
                                 it.size > 0 ? it.size : 6.5, pfNone});
            break;
        }
        case TSheetKind::Box: {
            // types is consulted here to decide which kind an Auto cell holds.
            const TCell cell = ResolveCell(it, types);
            const QString name = SheetItemName(it);
            const QString cap = caption(it);
            switch (cell) {
            case TCell::Amount:
            case TCell::Share: items.push_back(PBox(TPrev::Amount, name, it.x, it.y, it.w, it.h, cap, shade)); break;
            case TCell::Memo: items.push_back(PBox(TPrev::Memo, name, it.x, it.y, it.w, it.h, cap, shade)); break;
            case TCell::Text:
            case TCell::Number: items.push_back(PBox(TPrev::TextBox, name, it.x, it.y, it.w, it.h, cap, shade)); break;
            default: {
                // Other cells get a text box named "b<box>"; comb cells additionally get a comb
                // under the item's own name, so Fill's SetText reaches the comb and not the box.
                items.push_back(PBox(TPrev::TextBox, QStringLiteral("b%1").arg(it.box), it.x, it.y, it.w, it.h, cap, shade));
                if (!isComb(cell)) break;
                const QRectF r = CombRect(it, cell);
                TPrev kind = TPrev::Digits;
                // Cells other than NIP, date and year become plain digit combs with CombCells'
                // count of cells.
                if (cell == TCell::Nip) kind = TPrev::Nip;
                else if (cell == TCell::Date) kind = TPrev::Date;
                else if (cell == TCell::Year) kind = TPrev::Year;
                TPrevItem c{kind, r.x(), r.y(), r.width(), r.height(), name, {}};
                c.n = CombCells(cell).count;
                items.push_back(c);
                break;
            }
            }
            break;
        }
        }
    }
    Build(items);
}

void TArkuszPage::Fill(const TFormValues& m, const TRunSettings& settings)
{
    // Settings are applied before any value is set.
    ApplySettings(settings);
    const bool spouse = m.SpouseActive();
    for (const TSheetItem& it : sheet_.items) {
        // Only numbered boxes and squares carry model values; texts, headings, frames and footers
        // are skipped.
        if (it.box <= 0 || (it.kind != TSheetKind::Box && it.kind != TSheetKind::Square)) continue;
        const QString name = SheetItemName(it);
        // Items flagged for the spouse stay empty or unchecked unless the model reports joint
        // filing.
        const bool hidden = it.has(sfSpouse) && !spouse;
        if (it.kind == TSheetKind::Square) {
            SetChecked(name, !hidden && m.Square(it.box, it.square));
            continue;
        }
        const TCell cell = ResolveCell(it, types_);
        const bool known = m.KnowsBox(it.box);
        // Empty for hidden items or boxes the model does not know; upper-cased via PrintUpper
        // unless the item is flagged sfAsTyped.
        auto text = [&] {
            if (hidden || !known) return QString();
            const QString t = m.BoxText(it.box);
            return it.has(sfAsTyped) ? t : PrintUpper(t);
        };
        // Count boxes are converted with Amount::zloty first; integer division by Scale then drops
        // the fraction, truncating toward zero.
        auto whole = [&]() -> qint64 {
            const Amount a = m.TypeOf(it.box) == BoxType::Count ? Amount::zloty(m.Count(it.box)) : m.GetPole(it.box);
            return a.raw() / Amount::Scale;
        };
        switch (cell) {
        case TCell::Amount: {
            // A value is passed only when it is printable; the same flag decides whether a zero is
            // printed.
            const bool druk = known && !hidden && m.GetDruk(it.box);
            SetAmount(name, druk ? m.GetPole(it.box) : Amount(), druk, known && m.IsWhole(it.box));
            break;
        }
        case TCell::Share: {
            const bool druk = known && !hidden && m.GetDruk(it.box);
            if (auto* b = find<TQRCurrBox>(name)) b->setShare(true);
            SetAmount(name, druk ? m.GetPole(it.box) : Amount(), druk, false);
            break;
        }
        case TCell::Text: SetText(name, text()); break;
        case TCell::Number:
            // A number cell prints the whole-zloty value only when the box is known, visible and
            // printable.
            SetText(name, known && !hidden && m.GetDruk(it.box) ? QString::number(whole()) : QString());
            break;
        case TCell::Memo: {
            // Free text keeps its lines as typed.
            const QString t = hidden || !known ? QString() : m.BoxText(it.box);
            if (auto* b = find<TQRMemoBox>(name)) b->setLines(t.isEmpty() ? QStringList() : t.split(kLineBreak));
            break;
        }
        case TCell::Nip: SetText(name, NipForComb(text())); break;
        case TCell::Date: SetDate(name, hidden || !known ? QDate() : m.BoxDate(it.box)); break;
        case TCell::Year:
            if (auto* y = find<TQRYear>(name)) {
                // A year box the model does not hold is the year of the form.
                const int year = !known ? kRokPodatkowy : hidden ? 0 : m.Count(it.box);
                y->setYear(year);
            }
            break;
        case TCell::TwoDigits: {
            const qint64 n = known && !hidden ? whole() : 0;
            // Only 1..99 prints, padded to two digits, so 7 becomes "07"; 0, negatives and 100 or
            // more leave the cell empty.
            SetText(name, n > 0 && n < 100 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString());
            break;
        }
        case TCell::None: break;
        // Plain digit combs and any other kinds fall back to the text path.
        default: SetText(name, text()); break;
        }
    }
}

TArkuszPages FormPages(const TFormEntry& form, const TFormValues& m, const TWydrukHook& hook)
{
    TArkuszPages pages;
    // sheets is optional; a form without it yields no pages.
    if (!form.sheets) return pages;
    const TRunSettings& settings = RunSettings();
    for (const TSheet& s : form.sheets()) {
        auto p = std::make_unique<TArkuszPage>(form, s, m);
        // The hook runs after Fill, so it sees the filled page and can overwrite cells.
        p->Fill(m, settings);
        if (hook) hook(*p, m);
        pages.push_back(std::move(p));
    }
    return pages;
}

QList<const TQRPage*> PageList(const TArkuszPages& pages)
{
    QList<const TQRPage*> out;
    // The list borrows the pages; the pointers stay valid only while the vector owns them.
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
    // setFullPage makes page coordinates start at the paper corner rather than at the printable
    // area.
    printer.setFullPage(true);
    printer.setDuplex(DuplexModeOf(RunSettings().duplex));
    return PrintPages(printer, pages);
}

bool SavePagesPdf(const TArkuszPages& pages, const QString& path) { return PrintPagesToPdf(path, PageList(pages)); }
