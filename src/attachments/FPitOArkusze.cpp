/*
 * Builds the three printed pages of PIT/O as lists of sheet items (frames, fixed texts and
 * numbered boxes) placed in millimetres. Each page function places its items from top to bottom,
 * passing a y coordinate through helpers that append items and return the y below what they added.
 * The row helpers put the taxpayer's amount at a box number and the spouse's at the next number,
 * flagged sfSpouse. Page 3 repeats one child block per child, numbering its cells with
 * TPitO::DzieckoBox so they match the model. PitOArkusze builds the pages on its first call and
 * returns the same vector after that.
 */
#include "attachments/FPitOArkusze.h"

#include "attachments/FPitO.h"
#include "attachments/StalePitO.h"
#include "attachments/ZalacznikArkusze.h"
#include "forms/SheetParts.h"

#include <initializer_list>

namespace {

using namespace SheetItems;

using SheetParts::L;
using SheetParts::R;
constexpr double kRowH = 8.5;
constexpr double kNrW = 7;                    // the row numbers left of the descriptions
constexpr double kColW = 35;                  // the taxpayer's and the spouse's amount columns
// Both amount columns sit flush against the right margin R, the taxpayer's first; every
// description cell ends at kPX.
constexpr double kPX = R - 2 * kColW;         // the taxpayer's column
constexpr double kMX = R - kColW;             // the spouse's column

// The framed bold row number in the left strip, kNrW wide, centred both ways within height h.
TSheetItem number(double y, double h, const char* text)
{
    return Text(L, y, kNrW, h, text, 6.5, sfFramed | sfCentre | sfMiddle | sfBold);
}

// The heads of the two amount columns from y; gives the y below them.
double columnHeads(TSheet& s, double y)
{
    constexpr quint16 head = SheetParts::kColumnHead | sfBold;
    // A shaded strip over the number and description area, so the head band spans the full width.
    s.items.push_back(Frame(L, y, kPX - L, 7, sfShade));
    s.items.push_back(Text(kPX, y, kColW, 7, "Podatnik\nzł, gr", 6.5, head));
    s.items.push_back(Text(kMX, y, kColW, 7, "Małżonek\nzł, gr", 6.5, head | sfSpouse));
    return y + 7;
}

// A row of a part: its number, its description and the taxpayer's box with the spouse's
// (the next number) beside it.
struct TRow {
    const char* nr;
    const char* text;
    int box;
    // Most rows use the default height; row 3 of part B passes 10 for its three-line description.
    double h = kRowH;
};
// Appends four items per row and advances y by the row's height. Only the taxpayer's box is
// listed; the spouse's is r.box + 1, so {"1.", ..., 13} gives boxes 13 and 14.
double rows(TSheet& s, double y, std::initializer_list<TRow> list)
{
    for (const TRow& r : list) {
        s.items.push_back(number(y, r.h, r.nr));
        s.items.push_back(Text(L + kNrW, y, kPX - L - kNrW, r.h, r.text, 6.5, sfFramed | sfMiddle));
        s.items.push_back(Box(r.box, kPX, y, kColW, r.h, "", TCell::Amount));
        s.items.push_back(Box(r.box + 1, kMX, y, kColW, r.h, "", TCell::Amount, sfSpouse));
        y += r.h;
    }
    return y;
}

// "Other reliefs": the kind (a memo, box `kind`) and the two amounts from kind + 1.
double otherRow(TSheet& s, double y, const char* nr, int kind)
{
    // Double height, because the kind of relief is a memo typed into the description cell.
    constexpr double h = 2 * kRowH;
    s.items.push_back(number(y, h, nr));
    // The memo replaces the fixed description; with kind 25 the amounts are boxes 26 and 27, which
    // is why the total on page 1 starts at 28.
    s.items.push_back(Box(kind, L + kNrW, y, kPX - L - kNrW, h, "Inne odliczenia – rodzaj odliczenia", TCell::Memo));
    s.items.push_back(Box(kind + 1, kPX, y, kColW, h, "", TCell::Amount));
    s.items.push_back(Box(kind + 2, kMX, y, kColW, h, "", TCell::Amount, sfSpouse));
    return y + h;
}

// The total of a part (boxes `box` and box + 1) and the note under it on where the totals go;
// gives the y below the note.
double totalRow(TSheet& s, double y, const char* nr, const char* text, int box, const char* note, double noteH)
{
    s.items.push_back(number(y, kRowH, nr));
    s.items.push_back(Text(L + kNrW, y, kPX - L - kNrW, kRowH, text, 6.5, sfFramed | sfMiddle | sfBold));
    s.items.push_back(Box(box, kPX, y, kColW, kRowH, "", TCell::Amount));
    s.items.push_back(Box(box + 1, kMX, y, kColW, kRowH, "", TCell::Amount, sfSpouse));
    y += kRowH;
    // The note is full width, 1.5 mm below the total row, and has no editor.
    s.items.push_back(Text(L, y + 1.5, R - L, noteH, note, 6, sfNoEditor));
    return y + 1.5 + noteH;
}

TSheetItem pageNumber(int page)
{
    // Builds the footer text at run time from the page number, so it is set on the item after
    // Text() creates it with an empty text.
    const QByteArray t = "PIT/O(14)   " + QByteArray::number(page) + "/3";
    TSheetItem f = Text(160, 284, 40.5, 5, "", 7, sfBold | sfRight | sfNoEditor);
    f.text = QString::fromLatin1(t);
    return f;
}

TSheet page1()
{
    // Page number, tab caption and an empty item list that the code below fills.
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    t.push_back(SheetParts::Notice());
    t.push_back(Box(1, L, 11, 75, 10, "Identyfikator podatkowy NIP podatnika", TCell::Nip));
    t.push_back(Box(2, 89, 11, 75, 10, "Identyfikator podatkowy NIP małżonka", TCell::Nip, sfSpouse));
    // The attachment number takes two digits.
    t.push_back(Box(4, 164, 11, R - 164, 10, "Nr załącznika", TCell::TwoDigits));
    SheetParts::Title(s, 22, 25, {"PIT/O", 25, "(14)", "INFORMACJA O ODLICZENIACH OD DOCHODU I OD PODATKU", 11, "ZA ROK", 3});
    SheetParts::Labelled(s, 48, 70,
                         {{"Podstawa prawna:", SheetParts::kArt45, 2},
                          {"Składający:",
                           "Podatnik, który w zeznaniu odlicza od dochodu lub od podatku kwoty na podstawie przepisów "
                           "ustawy. Małżonkowie opodatkowani łącznie składają jeden wspólny załącznik.",
                           2},
                          {"Załącznik do:", "Zeznania PIT-36 albo PIT-37.", 1}});
    // Part A.1 starts at y = 71 with its first box 5, and A.2 continues below it from box 9. Both
    // return the y below what they placed.
    double y = ZalacznikArkusze::Identification(s, 71, 5, "A.1. DANE IDENTYFIKACYJNE PODATNIKA");
    y = ZalacznikArkusze::Identification(s, y, 9, "A.2. DANE IDENTYFIKACYJNE MAŁŻONKA", sfSpouse);
    // B. Deductions from income.
    t.push_back(Head(L, y + 1.5, R - L, 5, "B. ODLICZENIA OD DOCHODU"));
    // The head is 5 mm tall at y + 1.5, so the column heads start 6.5 below the previous y.
    y = columnHeads(s, y + 6.5);
    y = rows(s, y,
             {{"1.", "Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy", 13},
              {"2.", "Darowizny, o których mowa w odrębnych ustawach", 15},
              {"3.",
               "Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności życiowych, "
               "poniesione przez podatnika będącego osobą niepełnosprawną lub podatnika, na którego utrzymaniu "
               "pozostaje osoba niepełnosprawna",
               17, 10},
              {"4.", "Zwrot nienależnie pobranych świadczeń, uprzednio zaliczonych do dochodu", 19},
              {"5.", "Wydatki z tytułu użytkowania sieci Internet w lokalu (budynku) będącym miejscem zamieszkania", 21},
              {"6.", "Wydatki na nabycie nowych technologii", 23}});
    y = otherRow(s, y, "7.", 25);
    // The return value is not needed, because the page number below has a fixed position.
    totalRow(s, y, "8.", "Razem (suma kwot z wierszy od 1 do 7)", 28,
             "Kwoty z poz. 28 i 29 przenosi się do zeznania PIT-36 (poz. 139 i 140) albo PIT-37 (poz. 93 i 94). "
             "Odliczeń w części B dokonuje się tylko w załączniku nr 1.",
             7);
    t.push_back(pageNumber(1));
    return s;
}

// A donee of part D from y: name, address and the amounts from box `first`; gives the y below.
double donee(TSheet& s, double y, const char* head, int first)
{
    auto& t = s.items;
    // The donee's boxes run from first to first + 9: texts first..first+7 and amounts first+8 and
    // first+9. D.1 therefore uses 44..53, D.2 uses 54..63, and part E starts at 64.
    t.push_back(Head(L, y, R - L, 4.5, head, 7));
    y += 4.5;
    t.push_back(Box(first, L, y, R - L, kRowH, "Nazwa pełna", TCell::Text));
    y += kRowH;
    t.push_back(Box(first + 1, L, y, 50, kRowH, "Kraj", TCell::Text));
    t.push_back(Box(first + 2, L + 50, y, 60, kRowH, "Miejscowość", TCell::Text));
    t.push_back(Box(first + 3, L + 110, y, R - L - 110, kRowH, "Ulica", TCell::Text));
    y += kRowH;
    t.push_back(Box(first + 4, L, y, 27, kRowH, "Nr domu", TCell::Text));
    t.push_back(Box(first + 5, L + 27, y, 27, kRowH, "Nr lokalu", TCell::Text));
    // sfAsTyped is passed only for the postal code.
    t.push_back(Box(first + 6, L + 54, y, 30, kRowH, "Kod pocztowy", TCell::Text, sfAsTyped));
    t.push_back(Box(first + 7, L + 84, y, R - L - 84, kRowH, "Poczta", TCell::Text));
    y += kRowH;
    t.push_back(Text(L, y, kPX - L, kRowH, "Kwota przekazanej darowizny", 6.5, sfFramed | sfMiddle | sfBold));
    t.push_back(Box(first + 8, kPX, y, kColW, kRowH, "podatnik", TCell::Amount));
    t.push_back(Box(first + 9, kMX, y, kColW, kRowH, "małżonek", TCell::Amount, sfSpouse));
    return y + kRowH;
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    // C. Deductions from tax.
    t.push_back(Head(L, 10, R - L, 5, "C. ODLICZENIA OD PODATKU"));
    // The head sits at 10 and is 5 mm tall.
    double y = columnHeads(s, 15);
    y = rows(s, y,
             {{"1.", "Kwota wynikająca z decyzji o zwrocie kosztów szkolenia uczniów (art. 27a ustawy)", 30},
              {"2.",
               "Składki na ubezpieczenia społeczne opłacone za osobę zatrudnioną na podstawie umowy aktywizacyjnej",
               32}});
    // The child relief with the number of children.
    constexpr double h = 10;
    // Box 34 takes the 34 mm just left of the taxpayer's column, so this row's description ends at
    // countX instead of kPX.
    constexpr double countX = kPX - 34;
    t.push_back(number(y, h, "3."));
    t.push_back(Text(L + kNrW, y, countX - L - kNrW, h,
                     "Ulga na dzieci (art. 27f ustawy) – kwota odliczenia; liczbę dzieci wpisuje się w poz. 34, "
                     "dane dzieci w części E",
                     6.5, sfFramed | sfMiddle));
    t.push_back(Box(34, countX, y, kPX - countX, h, "Liczba dzieci", TCell::TwoDigits));
    t.push_back(Box(35, kPX, y, kColW, h, "", TCell::Amount));
    t.push_back(Box(36, kMX, y, kColW, h, "", TCell::Amount, sfSpouse));
    // Row 4 starts below the 10 mm child row and gives boxes 37 and 38.
    y = rows(s, y + h, {{"4.", "Ulga, o której mowa w art. 27g ustawy", 37}});
    y = otherRow(s, y, "5.", 39);
    // The extra 1.5 mm separates the note from part D's head.
    y = totalRow(s, y, "6.", "Razem (suma kwot z wierszy od 1 do 5)", 42,
                 "Kwoty z poz. 42 i 43 przenosi się do zeznania PIT-36 (poz. 180 i 181) albo PIT-37 (poz. 114 i 115).",
                 4) +
        1.5;
    // D. Donations for public benefit.
    t.push_back(Head(L, y, R - L, 5, "D. INFORMACJA O DAROWIZNACH PRZEKAZANYCH NA CELE POŻYTKU PUBLICZNEGO"));
    // The 6 mm explanation sits under the 5 mm head, so D.1 starts at y + 11.
    t.push_back(Text(L, y + 5, R - L, 6,
                     "Należy podać dane organizacji, na rzecz których przekazano darowizny odliczane w części B, oraz "
                     "kwoty tych darowizn.",
                     6, sfFramed | sfMiddle));
    y = donee(s, y + 11, "D.1. DANE OBDAROWANEGO", 44);
    y = donee(s, y + 1.5, "D.2. DANE OBDAROWANEGO", 54);
    t.push_back(pageNumber(2));
    return s;
}

// The month heads are printed in Roman numerals, January first.
const char* const kMiesiace[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Part E's squares: "whole year" at kCalyX, the months from kMonthX, kMonthPitch apart.
constexpr double kBirthW = 55;
// The month frame starts right after the birth date cell, which begins at L + 9 and is kBirthW
// wide.
constexpr double kMonthsFrameX = L + 9 + kBirthW;
constexpr double kCalyX = kMonthsFrameX + 16;
constexpr double kMonthX = kCalyX + 24;
// The twelve months share the width left between kMonthX and the right margin.
constexpr double kMonthPitch = (R - kMonthX) / 12;

// One column of a child's months: its box carries "whole year" as square 1 and the months as
// squares 2..13; each square is its own overprint entry.
void months(TSheet& s, double y, int box, const char* who, quint16 opts)
{
    // The frame carries the column's own box number with no cell type. It gets sfNoNumber on top
    // of the caller's options.
    s.items.push_back(Box(box, kMonthsFrameX, y, R - kMonthsFrameX, kRowH, who, TCell::None, quint16(opts | sfNoNumber)));
    // Square s has overprint entry box + s - 1. For child 1's taxpayer column (box 68), "whole
    // year" is entry 68, January (square 2) is 69 and December (square 13) is 80.
    s.items.push_back(Square(box, 1, kCalyX, y + 3.5, 22, 4, "cały rok albo", box, opts));
    for (int m = 0; m < 12; ++m)
        s.items.push_back(Square(box, m + 2, kMonthX + m * kMonthPitch + (kMonthPitch - 3.5) / 2, y + 3.5, 4, 4, "",
                                 box + m + 1, opts));
}

TSheet page3()
{
    TSheet s{3, QStringLiteral("Strona &3"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, R - L, 8,
                     "E. INFORMACJA O DZIECIACH, W ZWIĄZKU Z WYCHOWANIEM KTÓRYCH PODATNIK (MAŁŻONEK) KORZYSTA\n"
                     "Z ODLICZENIA OD PODATKU (ULGA NA DZIECI)"));
    t.push_back(Text(L, 18, R - L, 7,
                     "Dla każdego dziecka zaznacza się kwadrat „cały rok” albo kwadraty miesięcy, w których podatnikowi "
                     "(małżonkowi) przysługiwało prawo do odliczenia. Kolumnę małżonka wypełnia się w przypadku "
                     "łącznego opodatkowania dochodów.",
                     6, sfFramed | sfMiddle));
    double y = 25;
    // The months' numbers over their squares.
    t.push_back(Frame(L, y, kMonthX - L, 4, sfShade));
    t.push_back(Text(kMonthsFrameX, y, kMonthX - kMonthsFrameX, 4, "miesiące:", 6, sfBold | sfRight | sfMiddle));
    for (int m = 0; m < 12; ++m)
        t.push_back(Text(kMonthX + m * kMonthPitch, y, kMonthPitch, 4, kMiesiace[m], 6,
                         SheetParts::kColumnHead | sfBold));
    y += 4;
    // Each child uses 30 box numbers from DzieckoBox(n, 0): child 1 takes 64..93 and child 2
    // starts at 94.
    for (int n = 1; n <= StalePitO::kDzieci; ++n) {
        const QByteArray nr = "E." + QByteArray::number(n) + ".";
        auto box = [n](int field) { return TPitO::DzieckoBox(n, field); };
        // The "E.n." label spans all three rows of the child's block.
        t.push_back(Text(L, y, 9, 3 * kRowH, nr.constData(), 7, SheetParts::kColumnHead | sfBold));
        t.push_back(Box(box(TPitO::pdPesel), L + 9, y, 67, kRowH, "Numer PESEL", TCell::Pesel, sfNoNumber));
        t.push_back(Box(box(TPitO::pdImie), L + 76, y, 50, kRowH, "Imię", TCell::Text, sfNoNumber));
        t.push_back(Box(box(TPitO::pdNazwisko), L + 126, y, R - L - 126, kRowH, "Nazwisko", TCell::Text, sfNoNumber));
        // The birth date is two rows high, beside the taxpayer's and the spouse's month rows.
        t.push_back(Box(box(TPitO::pdDataUr), L + 9, y + kRowH, kBirthW, 2 * kRowH,
                        "Data urodzenia (dzień - miesiąc - rok)", TCell::Date, sfNoNumber));
        months(s, y + kRowH, box(TPitO::pdPodatnik), "podatnik", sfNone);
        months(s, y + 2 * kRowH, box(TPitO::pdMalzonek), "małżonek", sfSpouse);
        // Each block is 3 × 8.5 + 1.5 = 27 mm, so five children starting at y = 29 end at 164.
        y += 3 * kRowH + 1.5;
    }
    t.push_back(Text(L, y + 3, R - L, 8, SheetParts::kCaution, 6.5, sfNoEditor));
    t.push_back(pageNumber(3));
    return s;
}

}  // namespace

const std::vector<TSheet>& PitOArkusze()
{
    // Built once, at the first call; later calls return the same sheets.
    static const std::vector<TSheet> sheets{page1(), page2(), page3()};
    return sheets;
}
