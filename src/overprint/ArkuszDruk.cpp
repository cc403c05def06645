/*
 * Turns a form's sheet descriptions into overprint output. SheetWsp walks every item of every
 * sheet and builds the coordinate table, and PrintSheetPage walks the items of one sheet and
 * prints each value through the TOverprintPage primitive that fits its cell kind. Both map an item
 * to its table entry through entryOf, so a table from SheetWsp must be passed as `wsp` for the
 * entries to match. A hook runs last, after the case mode is reset to upper.
 */
#include "overprint/ArkuszDruk.h"

#include "forms/Rok2008.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

// Lines of a memo: stored joined by CR LF, older rows by a bare LF.
const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));

// A square with a positive entry of its own uses that entry, and anything else uses its box
// number; for example, a square of box 6 with entry 141 maps to 141, and box 9 maps to 9.
int entryOf(const TSheetItem& it) { return it.kind == TSheetKind::Square && it.entry > 0 ? it.entry : it.box; }

qint64 wholeOf(const TFormValues& m, int box)
{
    // A count box is first made into an Amount so both kinds share one division, and integer
    // division drops the fraction toward zero.
    const Amount a = m.TypeOf(box) == BoxType::Count ? Amount::zloty(m.Count(box)) : m.GetPole(box);
    return a.raw() / Amount::Scale;
}

}  // namespace

TWspTable SheetWsp(const TFormEntry& form, const TFormValues& types, const TWspTable* overrides)
{
    QVector<TWsp> e;
    // A form without sheets gives an empty table, in which no box is printed.
    if (!form.sheets) return TWspTable(e);
    for (const TSheet& s : form.sheets()) {
        for (const TSheetItem& it : s.items) {
            if (it.box <= 0 || (it.kind != TSheetKind::Box && it.kind != TSheetKind::Square)) continue;
            const TCell cell = it.kind == TSheetKind::Box ? ResolveCell(it, types) : TCell::None;
            if (it.kind == TSheetKind::Box && cell == TCell::None) continue;   // a frame of squares
            const int n = entryOf(it);
            // Growing fills the new slots with (0, 0), and those stay unprinted until an item sets
            // them.
            if (n > e.size()) e.resize(n);
            const TAnchor a = SheetAnchor(it, cell);
            // When two items share an entry, the later one overwrites the earlier.
            e[n - 1] = TWsp{float(a.x), float(a.y)};
        }
    }
    if (overrides) {
        // Overrides are applied after the sheets, so they win, and they may lengthen the table;
        // their (0, 0) entries leave the sheet's position in place.
        if (overrides->count() > e.size()) e.resize(overrides->count());
        for (int n = 1; n <= overrides->count(); ++n)
            if (overrides->isPrinted(n)) e[n - 1] = overrides->at(n);
    }
    return TWspTable(e);
}

void PrintSheetPage(TOverprintOutput& output, const TFormEntry& form, const TWspTable& wsp, const TFormValues& m,
                    int page, const TDrukHook& hook)
{
    const TSheet* sheet = form.sheet(page);
    // The job is opened before the sheet check, so a page without a sheet still yields an empty
    // job.
    TOverprintPage p(output, form.kind, page, wsp);
    if (!sheet) return;
    TPrn& prn = p.prn();
    prn.SetUpper();
    const bool spouse = m.SpouseActive();
    for (const TSheetItem& it : sheet->items) {
        if (it.box <= 0 || (it.kind != TSheetKind::Box && it.kind != TSheetKind::Square)) continue;
        if (it.has(sfSpouse) && !spouse) continue;
        const int box = it.box;
        const int n = entryOf(it);
        if (it.kind == TSheetKind::Square) {
            // A square is crossed at its entry, which may differ from its box number.
            if (m.Square(box, it.square)) p.Cross(n);
            continue;
        }
        const TCell cell = ResolveCell(it, m);
        const bool known = m.KnowsBox(box);
        // An unknown box is skipped, except a year cell, which falls back to the tax year below.
        if (!known && cell != TCell::Year) continue;
        // Free texts print as typed; everything else in upper case.
        prn.SetCaseMode(it.has(sfAsTyped) ? TPrn::AsStored : TPrn::Upper);
        switch (cell) {
        case TCell::Amount:
            // Amounts, shares and numbers are gated by GetDruk, while texts print whenever they
            // are non-empty.
            if (m.GetDruk(box)) p.Amount(box, m.GetPole(box), m.IsWhole(box));
            break;
        case TCell::Share:
            if (m.GetDruk(box)) p.Right(box, FormatShare(m.GetPole(box)));
            break;
        case TCell::Number:
            if (m.GetDruk(box)) p.Text(box, QString::number(wholeOf(m, box)));
            break;
        case TCell::Text: p.Text(box, m.BoxText(box)); break;
        case TCell::Memo: {
            const QString t = m.BoxText(box);
            // Splitting an empty string would give one empty line, so an empty memo passes an
            // empty list and Lines draws nothing.
            p.Lines(box, t.isEmpty() ? QStringList() : t.split(kLineBreak));
            break;
        }
        case TCell::Nip:
            // A correction that pushes the NIP above the sheet would clip it: leave it out.
            if (p.At(box).y() >= 0) p.Nip(box, m.BoxText(box));
            break;
        case TCell::Pesel: p.Pesel(box, m.BoxText(box)); break;
        case TCell::Date: p.Date(box, m.BoxDate(box)); break;
        case TCell::Year: p.Year(box, known ? m.Count(box) : kRokPodatkowy); break;
        case TCell::TwoDigits:
            // An empty count leaves its cells empty, as on the complete printout.
            if (const qint64 n = wholeOf(m, box); n > 0) p.TwoDigits(box, int(n));
            break;
        case TCell::Cells14: p.Cells14(box, m.BoxText(box)); break;
        case TCell::Cells13: p.Cells13(box, m.BoxText(box)); break;
        case TCell::Cells5: p.Cells5(box, m.BoxText(box)); break;
        case TCell::Pitch11: p.Pitch11(box, m.BoxText(box)); break;
        case TCell::Pitch13: p.Pitch13(box, m.BoxText(box)); break;
        case TCell::Auto:
        case TCell::None: break;
        }
    }
    // The last item may have left as-typed mode on, so this reset makes the hook start in upper
    // case.
    prn.SetUpper();
    if (hook) hook(p, m);
}
