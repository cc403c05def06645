#pragma once
// One printed page of an official form, described once, in millimetres from the sheet's
// top-left corner: the frames, printed texts and shaded areas of the paper form, and for each
// box the cell its value goes into. Everything that shows a page is derived from it:
//
//   - the complete printout draws the sheet and fills the cells from the model;
//   - the overprint prints into the cells only (the value's position follows from the cell,
//     SheetAnchor below; a form may override single positions with fixed coordinates);
//   - the editor window lays its page out from the sheet, scaled to the screen, and puts the
//     box's control into its cell.
//
// A box cell names its box (and square); what kind of value it shows follows from the form's
// box table unless the cell says otherwise (a comb for a NIP, the cells of a PESEL ...).

#include <QRectF>
#include <QString>

#include <initializer_list>
#include <vector>

// Kinds of sheet items.
enum class TSheetKind : quint8 {
    Text,      // printed text of the form (row descriptions, notes, column heads)
    Heading,   // section heading: framed, shaded, bold
    Smart,     // a heading with inline bold parts: "<+b>6. Wybór ... <-b>(zaznaczyć ...)"
    Frame,     // an empty frame (shaded with sfShade): a cell the form leaves empty, a part's border
    Box,       // a box: frame, "number. title", and its value in the lower part
    Square,    // one square of a box (`square` > 0) or a box that is a single square
    Footer,    // form symbol, version and page number
};

// How a box's value is shown, printed and entered.
enum class TCell : quint8 {
    Auto,       // by the form's box table (amount, text, memo, date, count ...)
    Amount,     // money, right-aligned
    Share,      // a share in per cent, right-aligned, two to four decimals
    Text,       // one line of text
    Memo,       // several lines, from the top under the caption
    Nip,        // ten digits on the NIP comb
    Pesel,      // eleven digits
    Date,       // dd mm rrrr cells
    Year,       // four cells
    TwoDigits,  // two cells (an attachment number, a count)
    Number,     // a whole number as text (counts of attachments)
    Cells14,    // fourteen digit cells (REGON, bank sort codes)
    Cells13,    // thirteen cells, right-aligned in each
    Cells5,     // five cells
    Pitch11,    // text spread over eleven cells of 58 mm
    Pitch13,    // text spread over thirteen cells of 69 mm
    None,       // the frame only (its squares or controls are items of their own)
};

// Options of an item.
enum TSheetOpt : quint16 {
    sfNone = 0,
    sfBold = 1,
    sfCentre = 2,
    sfRight = 4,
    sfMiddle = 8,      // vertically centred
    sfShade = 16,      // takes the shading colour of the print settings (office-only fields, titles)
    sfFramed = 32,
    sfSpouse = 64,     // the spouse's part: empty on paper and hidden on screen outside joint filing
    sfAsTyped = 128,   // printed as stored, not in upper case (postal codes, free texts)
    sfNoEditor = 256,  // paper only (the footer, office-only boxes): the editor leaves it out
    sfNoNumber = 512,  // a box whose caption carries no number ("Podatnik" column heads ...)
};

struct TSheetItem {
    TSheetKind kind = TSheetKind::Text;
    double x = 0, y = 0, w = 0, h = 0;   // millimetres from the sheet's top-left corner
    int box = 0;                         // box number (0 for the form's own texts)
    int square = 0;                      // square of a box made of squares
    TCell cell = TCell::Auto;
    QString text;                        // printed text; a box's title; a square's caption
    double size = 0;                     // font size in points; 0 = the kind's default
    quint16 opts = sfNone;
    int n = 0;                           // Footer: the page number
    int entry = 0;                       // a square's own number in the overprint layout and the
                                         // corrections (a pseudo-box above the last box); 0: the box

    QRectF rect() const { return {x, y, w, h}; }
    bool has(TSheetOpt o) const { return (opts & o) != 0; }
};

struct TSheet {
    int page = 1;                        // printed page of the form (1-based)
    QString tab;                         // the editor's tab: "Strona &1"
    std::vector<TSheetItem> items;       // in form order: the editor's tab order follows it

    // The box item of box n (square 0: the box itself), nullptr when the page has none.
    const TSheetItem* find(int box, int square = 0) const;
};

class TFormValues;

// The cell of a box item as the form's box table resolves it (Auto -> amount, text, memo ...).
TCell ResolveCell(const TSheetItem& item, const TFormValues& types);
// A share in per cent as printed and shown: two decimals, up to four when it has them
// ("50,00", "33,3333").
class Amount;
QString FormatShare(const Amount& share);
// The name of a box's value on paper and of its control on screen: "F39", "F6_1".
QString SheetItemName(const TSheetItem& item);

// Where the overprint puts a cell's value, by the engine's rules: the right edge of an amount,
// the top-left of a text, of the first digit cell of a comb, of the cross of a square.
struct TAnchor {
    double x = 0, y = 0;
};
TAnchor SheetAnchor(const TSheetItem& item, TCell cell);

// The sub-rectangle of a box item where a comb (NIP, PESEL, date, year, digits) is drawn:
// the cells start where the overprint's first digit goes.
QRectF CombRect(const TSheetItem& item, TCell cell);

// Cell offsets of the combs, in millimetres from the first cell, shared by the overprint and
// the drawn combs so that both put a digit in the same place.
struct TCombCells {
    const float* offsets;
    int count;
    float cellWidth;   // the width of one digit cell
};
TCombCells CombCells(TCell cell);

// ---- shorthands for sheet tables --------------------------------------------------------------
namespace SheetItems {

inline TSheetItem Text(double x, double y, double w, double h, const char* text, double size = 0, quint16 opts = sfNone)
{
    return {TSheetKind::Text, x, y, w, h, 0, 0, TCell::Auto, QString::fromUtf8(text), size, opts};
}
inline TSheetItem Head(double x, double y, double w, double h, const char* text, double size = 0, quint16 opts = sfNone)
{
    return {TSheetKind::Heading, x, y, w, h, 0, 0, TCell::Auto, QString::fromUtf8(text), size,
            quint16(opts | sfShade | sfMiddle)};
}
inline TSheetItem Smart(double x, double y, double w, double h, int box, const char* text, double size = 0)
{
    return {TSheetKind::Smart, x, y, w, h, box, 0, TCell::None, QString::fromUtf8(text), size, sfNone};
}
inline TSheetItem Frame(double x, double y, double w, double h, quint16 opts = sfNone)
{
    return {TSheetKind::Frame, x, y, w, h, 0, 0, TCell::None, {}, 0, opts};
}
// A box with its number and title; the value's kind from the box table unless `cell` says.
inline TSheetItem Box(int box, double x, double y, double w, double h, const char* title, TCell cell = TCell::Auto,
                      quint16 opts = sfNone)
{
    return {TSheetKind::Box, x, y, w, h, box, 0, cell, QString::fromUtf8(title), 0, opts};
}
// A square of box `box` (square 0: the box is one square) at (x, y), with its printed caption
// right of it within the width w (the square included) and height h; `entry` is the square's
// number in the overprint layout when it has none of its own.
inline TSheetItem Square(int box, int square, double x, double y, double w, double h, const char* caption,
                         int entry = 0, quint16 opts = sfNone, double size = 0)
{
    TSheetItem s{TSheetKind::Square, x, y, w, h, box, square, TCell::None, QString::fromUtf8(caption), size, opts};
    s.entry = entry;
    return s;
}
inline TSheetItem Square(int box, int square, double x, double y, double w, double h, const QString& caption,
                         int entry = 0, quint16 opts = sfNone, double size = 0)
{
    TSheetItem s = Square(box, square, x, y, w, h, "", entry, opts, size);
    s.text = caption;
    return s;
}
inline TSheetItem Footer(double x, double y, int page)
{
    TSheetItem f{TSheetKind::Footer, x, y, 38, 6, 0, 0, TCell::None, {}, 0, sfNoEditor};
    f.n = page;
    return f;
}

}  // namespace SheetItems
