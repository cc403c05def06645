/*
 * Lays out the single page of PIT/M and returns it from a vector built once. The header, the
 * taxpayer's boxes 3 to 6 and the part B heading sit at fixed heights. The part B income table is
 * generated from kIncome and kTotal, and its bottom y places the box 29 squares, part C with boxes
 * 30 and 31, and the explanations below it. Box numbers in the table follow TPitM's boxes: for
 * example, box 8 (income) sits under box 7 (revenue) in the pensions row.
 */
#include "attachments/FPitMArkusze.h"
#include "attachments/ZalacznikArkusze.h"

namespace {

using namespace SheetItems;

using SheetParts::L;
using SheetParts::R;
// Column k starts at 60.5 + 28k, so the fifth column spans 172.5 to 200.5.
constexpr double kColX = 60.5, kColW = 28;   // the five amount columns of the income table
constexpr double kRowH = 9;

struct TIncomeRow {
    const char* source;
    int boxes[5];   // revenue, costs, income, loss, advance; 0: a cell the form leaves empty
};
// The pensions row has no costs or loss cell, and TPitM simply copies box 7 into box 8 for its
// income.
const TIncomeRow kIncome[] = {
    {"Emerytury – renty krajowe oraz zagraniczne", {7, 0, 8, 0, 9}},
    {"Najem lub dzierżawa", {10, 11, 12, 13, 14}},
    {"Prawa majątkowe", {15, 16, 17, 18, 19}},
    {"Inne źródła", {20, 21, 22, 23, 24}},
};
// The total row has no loss total, so column d is shaded there as well.
const int kTotal[5] = {25, 26, 27, 0, 28};

// Part B: the children's income by source, from y; gives the y under the table.
double incomeTable(TSheet& s, double y)
{
    auto& t = s.items;
    // All column heads share this flag set, and the source column's head adds bold.
    constexpr quint16 head = SheetParts::kColumnHead;
    const char* heads[] = {"Przychód\nzł, gr", "Koszty uzyskania przychodów\nzł, gr", "Dochód\n(b – c)\nzł, gr",
                           "Strata\n(c – b)\nzł, gr", "Zaliczka należna\nzł"};
    t.push_back(Text(L, y, kColX - L, 10, "Źródła przychodów", 6.5, head | sfBold));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 10, heads[k], 5.5, head));
    // The head row is 10 mm tall and the letter row is 3 mm, so the first income row begins 13 mm
    // below the given y.
    y += 10;
    // Letter a labels the source column and b to f label the five amount columns. The "(b – c)"
    // and "(c – b)" in the heads refer to these letters.
    const char* letters[] = {"a", "b", "c", "d", "e", "f"};
    t.push_back(Text(L, y, kColX - L, 3, letters[0], 5.5, head));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 3, letters[k + 1], 5.5, head));
    y += 3;
    // The lambda captures y by reference, so each call puts its cells on the row y has reached at
    // that moment.
    auto cells = [&](const int* boxes) {
        for (int k = 0; k < 5; ++k) {
            const double x = kColX + k * kColW;
            // A box number of 0 gives a shaded frame instead of an editable cell.
            if (boxes[k]) t.push_back(Box(boxes[k], x, y, kColW, kRowH, "", TCell::Amount));
            else t.push_back(Frame(x, y, kColW, kRowH, sfShade));
        }
    };
    int row = 1;
    for (const TIncomeRow& r : kIncome) {
        // A 5 mm cell holds the row number, 1 to 4, and the source name fills the rest of the
        // width up to the first amount column.
        t.push_back(Text(L, y, 5, kRowH, QByteArray::number(row++).append('.').constData(), 6.5,
                         sfFramed | sfCentre | sfMiddle));
        t.push_back(Text(L + 5, y, kColX - L - 5, kRowH, r.source, 6.5, sfFramed | sfMiddle));
        cells(r.boxes);
        y += kRowH;
    }
    t.push_back(Text(L, y, 5, kRowH, "5.", 6.5, sfFramed | sfCentre | sfMiddle));
    t.push_back(Text(L + 5, y, kColX - L - 5, kRowH, "RAZEM (suma kwot z wierszy od 1 do 4)", 6.5,
                     sfFramed | sfMiddle | sfBold));
    cells(kTotal);
    // The result is the y under the total row. From 106 this is 106 + 13 + 5 × 9 = 164.
    return y + kRowH;
}

TSheet page1()
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    ZalacznikArkusze::Head(
        s, {{"PIT/M", 28, "(4)",
             "INFORMACJA O DOCHODACH MAŁOLETNICH DZIECI,\nPODLEGAJĄCYCH ŁĄCZNEMU OPODATKOWANIU Z DOCHODAMI RODZICÓW",
             9.5, "W ROKU", 2},
            "Podatnik, do którego dochodów dolicza się, na podstawie art. 7 ust. 1 ustawy, dochody małoletnich "
            "dzieci. Każde z rodziców składa odrębny załącznik.",
            2, "Zeznania PIT-36.", 74, true});
    t.insert(t.end(), {
        // A. The taxpayer.
        Head(L, 75, R - L, 5, "A. DANE IDENTYFIKACYJNE PODATNIKA"),
        Box(3, L, 80, 91, 8.5, "Nazwisko", TCell::Text),
        Box(4, 105, 80, R - 105, 8.5, "Pierwsze imię", TCell::Text),
        Frame(L, 88.5, 41, 8.25, sfShade),
        Box(5, 55, 88.5, 79, 8.25, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date),
        Box(6, 134, 88.5, R - 134, 8.25, "Numer PESEL", TCell::Pesel),
        // B. The children's income.
        Head(L, 98, R - L, 8,
             "B. DOCHODY MAŁOLETNICH DZIECI, PODLEGAJĄCE ŁĄCZNEMU OPODATKOWANIU Z DOCHODAMI RODZICÓW,\n"
             "LUB STRATY ZE ŹRÓDEŁ PRZYCHODÓW"),
    });
    // With the table ending at 164, the box 29 frame occupies 164 to 174.
    double y = incomeTable(s, 106);
    // Box 29: the squares are pseudo-boxes 32 and 33 of the overprint.
    t.push_back(Box(29, L, y, R - L, 10,
                    "Prawo do pobierania pożytków ze źródeł przychodów małoletnich dzieci przysługuje "
                    "(zaznaczyć właściwy kwadrat):",
                    TCell::None));
    // Squares 1 and 2 are the ones TPitM::SetP29 sets, and TPitM::Clear selects square 1.
    t.push_back(Square(29, 1, 60.4, y + 4.7, 45, 4, "1. obojgu rodzicom", 32));
    t.push_back(Square(29, 2, 115.4, y + 4.7, 60, 4, "2. tylko jednemu z rodziców", 33));
    // This adds the 10 mm frame plus a 1.5 mm gap.
    y += 11.5;
    // C. What the taxpayer adds to his or her own income and advances.
    t.push_back(Head(L, y, R - L, 5, "C. DOCHÓD I ZALICZKA PODLEGAJĄCE DOLICZENIU DO DOCHODU I ZALICZEK PODATNIKA"));
    y += 5;
    // The amount column for boxes 30 and 31 is the rightmost 35 mm; the shaded strip spans the
    // text width above it.
    constexpr double w = 35;
    t.push_back(Frame(L, y, R - w - L, 3.5, sfShade));
    t.push_back(Text(R - w, y, w, 3.5, "zł, gr", 5.5, SheetParts::kColumnHead | sfBold));
    y += 3.5;
    const struct {
        const char* text;
        int box;
    } rows[] = {
        {"Dochód podlegający doliczeniu do dochodu podatnika: w przypadku zaznaczenia w poz. 29 kwadratu nr 1 – "
         "1/2 kwoty z poz. 27, kwadratu nr 2 – kwota z poz. 27",
         30},
        {"Zaliczka podlegająca doliczeniu do zaliczek podatnika: w przypadku zaznaczenia w poz. 29 kwadratu nr 1 – "
         "1/2 kwoty z poz. 28, kwadratu nr 2 – kwota z poz. 28",
         31},
    };
    // Each part C row is one text cell and one amount cell, both kRowH tall.
    for (const auto& r : rows) {
        t.push_back(Text(L, y, R - w - L, kRowH, r.text, 6.5, sfFramed | sfMiddle));
        t.push_back(Box(r.box, R - w, y, w, kRowH, "", TCell::Amount));
        y += kRowH;
    }
    // A 3 mm gap sets part D apart from part C.
    y += 3;
    t.push_back(Head(L, y, R - L, 5, "D. OBJAŚNIENIA", 0, sfNoEditor));
    t.push_back(Text(L, y + 6, R - L, 30,
                     "1. Dochody małoletnich dzieci, z wyjątkiem dochodów z ich pracy, stypendiów oraz dochodów "
                     "z przedmiotów oddanych im do swobodnego użytku, dolicza się do dochodów rodziców, którym "
                     "przysługuje prawo do pobierania pożytków ze źródeł przychodów dzieci.\n"
                     "2. Jeżeli prawo do pobierania pożytków przysługuje obojgu rodzicom, każde z nich dolicza do "
                     "swojego dochodu połowę dochodów dzieci i połowę należnych od nich zaliczek; jeżeli przysługuje "
                     "tylko jednemu z rodziców, dolicza on dochody dzieci i zaliczki w całości.\n"
                     "3. Kwoty z poz. 30 i 31 przenosi się do odpowiednich pozycji zeznania PIT-36.",
                     6.5, sfNoEditor));
    t.push_back(Footer(162.5, 284, 1));
    return s;
}

}  // namespace

const std::vector<TSheet>& PitMArkusze()
{
    // The function-local static is built on the first call and shared after that.
    static const std::vector<TSheet> sheets{page1()};
    return sheets;
}
