/*
 * Builds the two printed pages of PIT/Z as lists of sheet items. Page 1 holds the heading, the
 * identification and part B, with its income table (boxes 7..18) and the amounts carried to PIT-36
 * (19..23). Page 2 holds part C, with its one-row table (24..27), the add-back rows (28..32) and
 * the amounts carried over (33..36). Each helper takes the y where it starts and returns the y
 * below what it added, so the calls on a page must follow the order of the form. The pages are
 * built once and shared through PitZArkusze.
 */
#include "attachments/FPitZArkusze.h"
#include "attachments/ZalacznikArkusze.h"

#include <initializer_list>

namespace {

using namespace SheetItems;

using SheetParts::L;
using SheetParts::R;
// Height in millimetres of every table row and of its four boxes; tableRow moves y down by exactly
// this.
constexpr double kRowH = 8.5;

// The income table: a row title column and four amount columns (revenue, costs, income, loss).
constexpr double kColX = 88.5, kColW = 28;

// Column heads and letters of the income table from y; gives the y below them.
double tableHead(TSheet& s, double y)
{
    auto& t = s.items;
    constexpr quint16 head = SheetParts::kColumnHead;
    const char* heads[] = {"Przychód\nzł, gr", "Koszty uzyskania przychodów\nzł, gr", "Dochód\n(b – c)\nzł, gr",
                           "Strata\n(c – b)\nzł, gr"};
    // Column a spans the width left of the amount columns. The heads are 10 mm tall and the letter
    // row below them 3 mm, so the call returns y + 13: on page 1, 110.5 gives 123.5.
    t.push_back(Text(L, y, kColX - L, 10, "Wyszczególnienie", 6.5, head | sfBold));
    for (int k = 0; k < 4; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 10, heads[k], 5.5, head));
    y += 10;
    const char* letters[] = {"a", "b", "c", "d", "e"};
    t.push_back(Text(L, y, kColX - L, 3, letters[0], 5.5, head));
    // letters[k + 1] gives b..e to the four amount columns, matching the (b – c) and (c – b)
    // written in the heads.
    for (int k = 0; k < 4; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 3, letters[k + 1], 5.5, head));
    return y + 3;
}

// One row of the income table: its part, its title and four boxes from `first`.
double tableRow(TSheet& s, double y, const char* part, const char* title, int first)
{
    auto& t = s.items;
    t.push_back(Text(L, y, 9, kRowH, part, 6.5, SheetParts::kColumnHead | sfBold));
    // The title stays at the top of its cell: the editor puts its own button under it.
    t.push_back(Text(L + 9, y, kColX - L - 9, kRowH, title, 6, sfFramed));
    // Boxes first..first+3 run left to right as revenue, costs, income and loss; the B.1 row from
    // 7 takes 7, 8, 9 and 10.
    for (int k = 0; k < 4; ++k) t.push_back(Box(first + k, kColX + k * kColW, y, kColW, kRowH, "", TCell::Amount));
    return y + kRowH;
}

// Rows of a title and one box in the right column.
double rows(TSheet& s, double y, std::initializer_list<SheetParts::TRow> list)
{
    // Only the box width and the text size are set; everything else keeps the defaults of
    // TRowsLayout.
    SheetParts::TRowsLayout l;
    l.boxW = 35;
    l.size = 6.5;
    return SheetParts::Rows(s, y, l, list);
}

TSheet page1()
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    ZalacznikArkusze::Head(
        s, {{"PIT/Z", 25, "(3)",
             "INFORMACJA O DOCHODACH (STRATACH) Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ, DO KTÓRYCH STOSUJE SIĘ "
             "PRZEPISY ART. 44 UST. 7a–7f USTAWY",
             9.5, "ZA ROK", 2},
            "Formularz przeznaczony jest dla podatników, którzy korzystają ze zwolnienia, o którym mowa w art. 44 "
            "ust. 7a ustawy, albo korzystali z niego w latach poprzednich i doliczają dochód zgodnie z art. 44 "
            "ust. 7f ustawy.",
            3, "Zeznania PIT-36 albo PIT-36L.", 74});
    ZalacznikArkusze::Identification(s, 75);
    t.insert(t.end(), {
        // B. Business income under the exemption.
        Head(L, 98.5, R - L, 5, "B. DOCHODY (STRATY) Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ"),
        Text(L, 103.5, R - L, 7,
             "Część B wypełniają podatnicy opodatkowani na zasadach określonych w art. 27 ustawy. Części B nie "
             "wypełniają podatnicy, którzy są opodatkowani na zasadach określonych w art. 30c ustawy.",
             6, sfFramed | sfMiddle),
    });
    // The three rows start at 123.5, 132 and 140.5 and leave y at 149 for B.4, whose boxes go on
    // from 19 after B.3's 15..18.
    double y = tableHead(s, 110.5);
    y = tableRow(s, y, "B.1.", "Pozarolnicza działalność gospodarcza ogółem", 7);
    y = tableRow(s, y, "B.2.", "Działalność nieobjęta zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy", 11);
    y = tableRow(s, y, "B.3.", "Działalność objęta zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy", 15);
    t.push_back(Head(L, y + 1.5, R - L, 5, "B.4. KWOTY DO PRZENIESIENIA DO ZEZNANIA PIT-36", 7));
    // The returned y is not needed here, because the footer below sits at a fixed place.
    rows(s, y + 6.5,
         {{"Przychód (kwota z poz. 7)", 19},
          {"Koszty uzyskania przychodów (kwota z poz. 8)", 20},
          {"Dochód z działalności nieobjętej zwolnieniem (kwota z poz. 13)", 21},
          {"Strata (suma kwot z poz. 14 i 18)", 22},
          {"Dochód z działalności objętej zwolnieniem (kwota z poz. 17)", 23}});
    t.push_back(Text(160, 284, 40.5, 5, "PIT/Z(3)   1/2", 7, sfBold | sfRight | sfNoEditor));
    return s;
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, R - L, 5, "C. DOCHÓD PODLEGAJĄCY DOLICZENIU, O KTÓRYM MOWA W ART. 44 UST. 7f USTAWY"));
    t.push_back(Text(L, 15, R - L, 5,
                     "Część C wypełniają podatnicy, którzy w latach poprzednich korzystali ze zwolnienia, o którym mowa "
                     "w art. 44 ust. 7a ustawy.",
                     6, sfFramed | sfMiddle));
    t.push_back(Head(L, 21, R - L, 5, "C.1. DOCHÓD (STRATA) Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ", 7));
    // The C.1 table starts at 26, and its single row from box 24 takes boxes 24..27 and ends at
    // 47.5.
    double y = tableHead(s, 26);
    y = tableRow(s, y, "1.", "Pozarolnicza działalność gospodarcza", 24);
    t.push_back(Head(L, y + 1.5, R - L, 5, "C.2. DOLICZENIE DOCHODU", 7));
    // Box 28 is laid out as a Year cell; the other boxes in these rows are amounts in the 35 mm
    // right column.
    y = rows(s, y + 6.5,
             {{"Rok podatkowy, w którym podatnik korzystał ze zwolnienia, o którym mowa w art. 44 ust. 7a ustawy", 28,
               0, TCell::Year},
              {"20% dochodu zadeklarowanego za rok podatkowy wskazany w poz. 28", 29},
              {"Strata po doliczeniu (od kwoty z poz. 27 odjąć kwotę z poz. 29)", 30},
              {"Dochód do doliczenia (od kwoty z poz. 29 odjąć kwotę z poz. 27)", 31},
              {"Dochód po doliczeniu (suma kwot z poz. 26 i 31)", 32}});
    t.push_back(Head(L, y + 1.5, R - L, 5, "C.3. KWOTY DO PRZENIESIENIA DO ZEZNANIA", 7));
    y = rows(s, y + 6.5,
             {{"Przychód (kwota z poz. 24)", 33},
              {"Koszty uzyskania przychodów (kwota z poz. 25)", 34},
              {"Dochód (kwota z poz. 32)", 35},
              {"Strata (kwota z poz. 30)", 36}});
    // The caution goes 4 mm below the last row. Like the footer, it carries sfNoEditor.
    t.push_back(Text(L, y + 4, R - L, 8, SheetParts::kCaution, 6, sfNoEditor));
    t.push_back(Text(160, 284, 40.5, 5, "PIT/Z(3)   2/2", 7, sfBold | sfRight | sfNoEditor));
    return s;
}

}  // namespace

const std::vector<TSheet>& PitZArkusze()
{
    // A function-local static: both pages are built on the first call, and every later call
    // returns the same vector, so the reference stays valid for the rest of the program.
    static const std::vector<TSheet> sheets{page1(), page2()};
    return sheets;
}
