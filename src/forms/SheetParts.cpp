/*
 * Appends common groups of items to a TSheet: the title frame, labelled lines, a person's fourteen
 * boxes, and amount rows with their column heads. Each builder pushes items in form order, because
 * the editor's tab order follows the vector. Most builders take a starting y and return the y
 * under what they added, so calls can be chained down the page. Rows and PairHead share one
 * TRowsLayout, so heads and boxes line up in the same columns.
 */
#include "forms/SheetParts.h"

#include <QByteArray>

namespace SheetParts {

using namespace SheetItems;

const char* const kArt45 =
    "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. "
    "Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”.";

const char* const kCaution =
    "Pouczenie: Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
    "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

TSheetItem Notice(const char* who)
{
    // The label of who fills the light fields is spliced in as bytes. Text copies it through
    // QString::fromUtf8 before the QByteArray goes away.
    const QByteArray text = QByteArray("POLA JASNE WYPEŁNIA ") + who +
                            ", POLA CIEMNE WYPEŁNIA URZĄD SKARBOWY. WYPEŁNIAĆ DUŻYMI, DRUKOWANYMI LITERAMI, "
                            "CZARNYM LUB NIEBIESKIM KOLOREM.";
    return Text(L, 5.5, R - L, 4.5, text.constData(), 6, sfCentre | sfBold | sfNoEditor);
}

void Title(TSheet& s, double y, double h, const TTitle& t)
{
    // The version follows the symbol, and the title follows 12 mm later. With symbolWidth 30, the
    // version sits at 47 and the title at 59, with a width of R − 2 − 59 = 139.5.
    const double versionX = 17 + t.symbolWidth;
    const double titleX = versionX + 12;
    auto& items = s.items;
    items.push_back(Frame(L, y, R - L, h, sfShade));
    items.push_back(Text(17, y + 2.5, t.symbolWidth, 10, t.symbol, 22, sfBold));
    items.push_back(Text(versionX, y + 7.5, 10, 5, t.version, 8));
    // With a year box the title keeps to the upper part; without, it has the whole frame.
    const double titleH = t.yearBox ? 12 : h - 4;
    items.push_back(Text(titleX, y + 1.5, R - 2 - titleX, titleH, t.title, t.titleSize, sfBold | sfCentre));
    if (t.yearBox) {
        items.push_back(Text(78, y + 17, 27, 5, t.yearWord, 10.5, sfBold | sfRight));
        // The year box runs from y + 15 to y + 24, inside the frame only when h is at least 24.
        items.push_back(Box(t.yearBox, 107, y + 15, 28, 9, "Rok", TCell::Year));
    }
}

double Labelled(TSheet& s, double y, double bottom, std::initializer_list<TLabelled> lines)
{
    auto& items = s.items;
    items.push_back(Frame(L, y, R - L, bottom - y));
    // Lines start 2 mm below the top, and each takes 3.5 mm per line plus a 1 mm gap. A two-line
    // entry moves the next label down 8 mm. The frame stays bottom − y high whatever the lines
    // take.
    double at = y + 2;
    for (const TLabelled& l : lines) {
        const double h = 3.5 * l.lines;
        items.push_back(Text(16, at, 27, 3.5, l.label, 6.5, sfBold));
        items.push_back(Text(44, at, 155, h, l.text, 6.5));
        at += h + 1;
    }
    return bottom;
}

double Person(TSheet& s, double y, int first, quint16 o)
{
    auto& t = s.items;
    // The rows start at y, y + 8.5, y + 16.75, y + 25.5 and y + 34, so the returned y is y + 42.5.
    // The shaded frame left of the birth date has no box number.
    const double r1 = y, r2 = y + 8.5, r3 = r2 + 8.25, r4 = r3 + 8.75, r5 = r4 + 8.5;
    t.push_back(Box(first, L, r1, 91, 8.5, "Nazwisko", TCell::Text, o));
    t.push_back(Box(first + 1, 105, r1, R - 105, 8.5, "Pierwsze imię", TCell::Text, o));
    t.push_back(Frame(L, r2, 55 - L, 8.25, sfShade | o));
    t.push_back(Box(first + 2, 55, r2, 79, 8.25, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date, o));
    t.push_back(Box(first + 3, 134, r2, R - 134, 8.25, "Numer PESEL", TCell::Pesel, o));
    t.push_back(Box(first + 4, L, r3, 53 - L, 8.75, "Kraj", TCell::Text, o));
    t.push_back(Box(first + 5, 53, r3, 91, 8.75, "Województwo", TCell::Text, o));
    t.push_back(Box(first + 6, 144, r3, R - 144, 8.75, "Powiat", TCell::Text, o));
    t.push_back(Box(first + 7, L, r4, 62 - L, 8.5, "Gmina", TCell::Text, o));
    t.push_back(Box(first + 8, 62, r4, 94, 8.5, "Ulica", TCell::Text, o));
    t.push_back(Box(first + 9, 156, r4, 20, 8.5, "Nr domu", TCell::Text, o));
    t.push_back(Box(first + 10, 176, r4, R - 176, 8.5, "Nr lokalu", TCell::Text, o));
    t.push_back(Box(first + 11, L, r5, 93 - L, 8.5, "Miejscowość", TCell::Text, o));
    // Only the postal code adds sfAsTyped to the caller's options.
    t.push_back(Box(first + 12, 93, r5, 30, 8.5, "Kod pocztowy", TCell::Text, quint16(o | sfAsTyped)));
    t.push_back(Box(first + 13, 123, r5, R - 123, 8.5, "Poczta", TCell::Text, o));
    return r5 + 8.5;
}

double Rows(TSheet& s, double y, const TRowsLayout& l, std::initializer_list<TRow> rows)
{
    const double w = l.boxW;
    for (const TRow& r : rows) {
        // A nonzero spouseBox splits the right side into two amount columns. With boxW 35 and R
        // 200.5, the taxpayer's box spans 130.5–165.5 and the spouse's spans 165.5–200.5. Both are
        // always Amount, and only a one-box row uses r.cell.
        if (r.spouseBox) {
            const double titleRight = l.right - 2 * w;
            s.items.push_back(Text(l.left, y, titleRight - l.left, l.rowH, r.text, l.size, sfFramed | sfMiddle));
            s.items.push_back(Box(r.box, titleRight, y, w, l.rowH, "", TCell::Amount));
            s.items.push_back(Box(r.spouseBox, l.right - w, y, w, l.rowH, "", TCell::Amount, l.spouseOpts));
        } else {
            s.items.push_back(Text(l.left, y, l.right - w - l.left, l.rowH, r.text, l.size, sfFramed | sfMiddle));
            s.items.push_back(Box(r.box, l.right - w, y, w, l.rowH, "", r.cell));
        }
        y += l.rowH;
    }
    return y;
}

double PairHead(TSheet& s, double y, const TRowsLayout& l)
{
    constexpr quint16 head = kColumnHead | sfBold;
    const double w = l.boxW;
    s.items.push_back(Frame(l.left, y, l.right - 2 * w - l.left, 3.5, sfShade));
    s.items.push_back(Text(l.right - 2 * w, y, w, 3.5, l.heads[0], 5.5, head));
    // The spouse head takes only the sfSpouse bit of spouseOpts, so it hides with the spouse
    // column while the head's own options stay unchanged.
    s.items.push_back(Text(l.right - w, y, w, 3.5, l.heads[1], 5.5, quint16(head | (l.spouseOpts & sfSpouse))));
    return y + 3.5;
}

}  // namespace SheetParts
