/*
 * Builds the single printed page of PIT/ZG. It holds the heading and identification, the country
 * box 7, and the C.1 table with one row per income source (boxes 9..26) plus a totals row
 * (27..29). Below these come the one-row parts C.2 (30, 31) and C.3 (32, 33). Rows are laid out
 * from the top, each step moving y down by the height it added. The page is built once and shared
 * through PitZGArkusze.
 */
#include "attachments/FPitZGArkusze.h"
#include "attachments/ZalacznikArkusze.h"

namespace {

using namespace SheetItems;

using SheetParts::L;
using SheetParts::R;
constexpr double kRowH = 8.5;
// Part C.1: the source column and three amount columns.
constexpr double kColX = 83, kColW = (R - kColX) / 3;

// A C.1 source row: its title and the first of its three consecutive boxes.
struct TZrodlo {
    const char* title;
    int first;   // income art. 27 ust. 8, income art. 27 ust. 9 and 9a, tax paid abroad
};
const TZrodlo kZrodla[] = {
    {"Ze stosunku pracy", 9},
    {"Z działalności gospodarczej", 12},
    {"Z działalności wykonywanej osobiście", 15},
    {"Z najmu lub dzierżawy", 18},
    {"Z praw autorskich i innych praw, o których mowa w art. 18 ustawy", 21},
    {"Z innych źródeł", 24},
};

// A part for one main declaration: its title on the left, income and tax paid abroad.
double incomeAndTax(TSheet& s, double y, const char* title, int income)
{
    auto& t = s.items;
    constexpr double h = 10;
    // The two boxes sit under the last two C.1 columns, so the title spans everything from L up to
    // them.
    const double x = R - 2 * kColW;
    t.push_back(Text(L, y, x - L, h, title, 6.5, sfFramed | sfMiddle));
    t.push_back(Box(income, x, y, kColW, h, "Dochód", TCell::Amount));
    t.push_back(Box(income + 1, x + kColW, y, kColW, h, "Podatek zapłacony za granicą", TCell::Amount));
    return y + h;
}

TSheet page1()
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    ZalacznikArkusze::Head(
        s, {{"PIT/ZG", 33, "(2)", "INFORMACJA O WYSOKOŚCI DOCHODU Z ZAGRANICY I ZAPŁACONEGO PODATKU", 10, "ZA ROK", 2},
            "Formularz przeznaczony jest dla podatników, którzy uzyskali dochody za granicą. Załącznik składa się "
            "odrębnie dla każdego państwa uzyskania dochodu.",
            2, "Zeznania PIT-36, PIT-36L albo PIT-38.", 70});
    ZalacznikArkusze::Identification(s, 71);
    t.insert(t.end(), {
        // B. Country.
        Head(L, 94, R - L, 5, "B. PAŃSTWO UZYSKANIA DOCHODU"),
        Box(7, L, 99, R - L, 8.5, "Nazwa państwa", TCell::Text),
        // C. Foreign income.
        Head(L, 108.5, R - L, 5, "C. DOCHODY UZYSKANE ZA GRANICĄ I PODATEK ZAPŁACONY ZA GRANICĄ"),
        Head(L, 113.5, R - L, 5,
             "C.1. DOCHODY OPODATKOWANE NA ZASADACH OKREŚLONYCH W ART. 27 USTAWY (DO ZEZNANIA PIT-36)", 7),
    });
    // Column heads of C.1.
    constexpr quint16 head = SheetParts::kColumnHead;
    // The heads are 10 mm and the letter row 3 mm, so the first source row starts at 131.5.
    double y = 118.5;
    t.push_back(Text(L, y, kColX - L, 10, "Źródła przychodów", 6.5, head | sfBold));
    const char* heads[] = {"Dochód, o którym mowa w art. 27 ust. 8 ustawy\nzł, gr",
                           "Dochód, o którym mowa w art. 27 ust. 9 i 9a ustawy\nzł, gr",
                           "Podatek zapłacony za granicą\nzł, gr"};
    for (int k = 0; k < 3; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 10, heads[k], 5.5, head));
    y += 10;
    const char* letters[] = {"a", "b", "c", "d"};
    t.push_back(Text(L, y, kColX - L, 3, letters[0], 5.5, head));
    for (int k = 0; k < 3; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 3, letters[k + 1], 5.5, head));
    y += 3;
    // The number printed in each row's left 5 mm cell. The lambda counts it up, so the six sources
    // get "1." to "6." and the totals row "7.".
    int row = 1;
    // Captures y and row by reference, so each call lays its row below the previous one; bold is
    // added only to the title's flags.
    auto line = [&](const char* title, int first, quint16 bold) {
        t.push_back(Text(L, y, 5, kRowH, QByteArray::number(row++).append('.').constData(), 6.5,
                         sfFramed | sfCentre | sfMiddle));
        t.push_back(Text(L + 5, y, kColX - L - 5, kRowH, title, 6, sfFramed | sfMiddle | bold));
        for (int k = 0; k < 3; ++k)
            t.push_back(Box(first + k, kColX + k * kColW, y, kColW, kRowH, "", TCell::Amount));
        y += kRowH;
    };
    for (const TZrodlo& z : kZrodla) line(z.title, z.first, sfNone);
    // Seven rows of 8.5 from 131.5 leave y at 191, and C.2's head goes 1.5 mm below that.
    line("Razem (suma kwot z wierszy od 1 do 6)", 27, sfBold);

    t.push_back(Head(L, y + 1.5, R - L, 5,
                     "C.2. DOCHODY OPODATKOWANE NA ZASADACH OKREŚLONYCH W ART. 30c USTAWY (DO ZEZNANIA PIT-36L)", 7));
    // Boxes 30 and 31 are marked Custom in kBoxes, so TPitZG prints them only when the main
    // declaration is PIT-36L; 32 and 33 below likewise need PIT-38.
    y = incomeAndTax(s, y + 6.5, "Dochód z pozarolniczej działalności gospodarczej opodatkowany na zasadach "
                                 "określonych w art. 30c ustawy i podatek zapłacony za granicą",
                     30);
    t.push_back(Head(L, y + 1.5, R - L, 5,
                     "C.3. DOCHODY OPODATKOWANE NA ZASADACH OKREŚLONYCH W ART. 30b USTAWY (DO ZEZNANIA PIT-38)", 7));
    y = incomeAndTax(s, y + 6.5, "Dochód z odpłatnego zbycia papierów wartościowych i pochodnych instrumentów "
                                 "finansowych oraz podatek zapłacony za granicą",
                     32);
    t.push_back(Text(L, y + 4, R - L, 8, SheetParts::kCaution, 6, sfNoEditor));
    t.push_back(Text(160, 284, 40.5, 5, "PIT/ZG(2)   1/1", 7, sfBold | sfRight | sfNoEditor));
    return s;
}

}  // namespace

const std::vector<TSheet>& PitZGArkusze()
{
    // Built on the first call and kept for the rest of the program.
    static const std::vector<TSheet> sheets{page1()};
    return sheets;
}
