#include "forms/Sheet.h"

#include "core/Amount.h"
#include "core/Globals.h"
#include "forms/FormValues.h"

#include <algorithm>
#include <array>

namespace {

// Cell offsets of the boxes made of single-character cells, in millimetres from the first.
constexpr std::array<float, 10> kNipCells{0, 5, 11, 18, 23, 29, 36, 41, 48, 53};
constexpr std::array<float, 8> kDateCells{0, 5, 12, 18, 25, 30, 35, 41};
constexpr std::array<float, 4> kYearCells{0, 5.25f, 10.5f, 15.75f};
constexpr std::array<float, 2> kTwoDigitCells{0, 5};
constexpr std::array<float, 11> kPeselCells{0, 5, 11, 16, 21, 26, 32, 37, 42, 48, 53};
constexpr std::array<float, 14> kCells14{0, 5, 11, 16, 21, 26, 32, 37, 42, 48, 53, 58, 63, 69};
constexpr std::array<float, 13> kCells13{0, 5, 10, 16, 21, 26, 32, 37, 42, 48, 53, 58, 63};
constexpr std::array<float, 5> kCells5{0, 5, 14, 19, 28};
constexpr std::array<float, 11> kPitch11{0, 58.f / 11, 2 * 58.f / 11, 3 * 58.f / 11, 4 * 58.f / 11, 5 * 58.f / 11,
                                         6 * 58.f / 11, 7 * 58.f / 11, 8 * 58.f / 11, 9 * 58.f / 11, 10 * 58.f / 11};
constexpr std::array<float, 13> kPitch13{0,            69.f / 13,     2 * 69.f / 13, 3 * 69.f / 13, 4 * 69.f / 13,
                                         5 * 69.f / 13, 6 * 69.f / 13, 7 * 69.f / 13, 8 * 69.f / 13, 9 * 69.f / 13,
                                         10 * 69.f / 13, 11 * 69.f / 13, 12 * 69.f / 13};

template <std::size_t N>
TCombCells comb(const std::array<float, N>& a, float w)
{
    return {a.data(), int(N), w};
}

// Values sit in the lower part of a box, under its caption: the top of the text this far
// above the box's bottom edge.
constexpr double kValueFromBottom = 5.0;
// Where a value starts from the box's left edge (a text, the first digit of a comb; for the
// NIP comb, whose digits stand right-aligned in their cells, where the first digit ends), and
// the right inset of an amount.
constexpr double kValueInset = 6.0;
constexpr double kAmountInset = 1.5;
// The cross of a square: the top-left of the "X" inside the square.
constexpr double kCrossDx = 0.6, kCrossDy = -0.2;
// A memo's first line, under the caption.
constexpr double kMemoTop = 3.5;

// Combs whose digits the overprint puts right-aligned at the cell offsets (their first cell
// ends at the anchor), and left-aligned (their first cell starts at it).
bool rightAligned(TCell c) { return c == TCell::Nip || c == TCell::Cells13; }

}  // namespace

TCombCells CombCells(TCell cell)
{
    switch (cell) {
    case TCell::Nip: return comb(kNipCells, 4.5f);
    case TCell::Pesel: return comb(kPeselCells, 5.0f);
    case TCell::Date: return comb(kDateCells, 5.0f);
    case TCell::Year: return comb(kYearCells, 5.25f);
    case TCell::TwoDigits: return comb(kTwoDigitCells, 5.0f);
    case TCell::Cells14: return comb(kCells14, 5.0f);
    case TCell::Cells13: return comb(kCells13, 4.5f);
    case TCell::Cells5: return comb(kCells5, 5.0f);
    case TCell::Pitch11: return comb(kPitch11, 58.f / 11);
    case TCell::Pitch13: return comb(kPitch13, 69.f / 13);
    default: return {nullptr, 0, 0};
    }
}

const TSheetItem* TSheet::find(int box, int square) const
{
    for (const TSheetItem& i : items)
        if (i.box == box && i.square == square && (i.kind == TSheetKind::Box || i.kind == TSheetKind::Square))
            return &i;
    return nullptr;
}

TAnchor SheetAnchor(const TSheetItem& item, TCell cell)
{
    const double bottom = item.y + item.h;
    if (item.kind == TSheetKind::Square) return {item.x + kCrossDx, item.y + kCrossDy};
    switch (cell) {
    case TCell::Amount:
    case TCell::Share: return {item.x + item.w - kAmountInset, bottom - kValueFromBottom};
    case TCell::Memo: return {item.x + kValueInset, item.y + kMemoTop};
    case TCell::Text:
    case TCell::Number:
    case TCell::Auto:
    case TCell::None:
    default: return {item.x + kValueInset, bottom - kValueFromBottom};
    }
}

QRectF CombRect(const TSheetItem& item, TCell cell)
{
    const TCombCells c = CombCells(cell);
    if (c.count == 0) return {};
    const TAnchor a = SheetAnchor(item, cell);
    const double left = rightAligned(cell) ? a.x - c.cellWidth : a.x;
    const double width = c.offsets[c.count - 1] + c.cellWidth;
    const double top = a.y - 0.3;
    const double height = std::min(5.0, item.y + item.h - top - 0.3);
    return {left - 0.3, top, width + 0.3, height};
}

TCell ResolveCell(const TSheetItem& it, const TFormValues& types)
{
    if (it.kind == TSheetKind::Square) return TCell::None;
    if (it.cell != TCell::Auto) return it.cell;
    if (!types.KnowsBox(it.box)) return TCell::Text;
    switch (types.TypeOf(it.box)) {
    case BoxType::Amount: return TCell::Amount;
    case BoxType::Memo: return TCell::Memo;
    case BoxType::Date: return TCell::Date;
    case BoxType::Count: return TCell::Number;
    case BoxType::Squares: return TCell::None;
    case BoxType::Text: break;
    }
    return TCell::Text;
}

QString FormatShare(const Amount& share)
{
    // The grosze part as money; the third and fourth decimals only when not zero.
    const qint64 extra = share.raw() % 100;
    QString text = FormatAmount(Amount::fromRaw(share.raw() - extra));
    if (extra != 0) {
        text += QStringLiteral("%1").arg(extra < 0 ? -extra : extra, 2, 10, QLatin1Char('0'));
        if (text.endsWith(u'0')) text.chop(1);
    }
    return text;
}

QString SheetItemName(const TSheetItem& item)
{
    if (item.kind == TSheetKind::Square && item.square > 0) return QStringLiteral("F%1_%2").arg(item.box).arg(item.square);
    return QStringLiteral("F%1").arg(item.box);
}
