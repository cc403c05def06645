/*
 * Builds the six pages of the PIT-36 form as lists of placed items (heads, texts, frames, boxes,
 * squares and footers), one function per page. Each section helper pushes its items onto a TSheet
 * and returns the y just below what it drew, so sections stack down the page from a running y;
 * footers sit at a fixed position instead. Box numbers tie each cell to a field of TPit36, so a
 * renumbering here must match that class and StalePit36. Items of the spouse's column carry
 * sfSpouse. Pit36Arkusze builds all pages once and hands every caller the same vector.
 */
#include "declarations/FPit36Arkusze.h"

#include "declarations/ArkuszeDeklaracji.h"
#include "declarations/StalePit36.h"

namespace {

using namespace SheetItems;
using namespace ArkuszeDeklaracji;

using SheetParts::R;
// Short alias for the column-head flags, combined below with sfBold or sfSpouse where a head needs
// them.
constexpr quint16 kHead = SheetParts::kColumnHead;

// ---- page 1: identification ---------------------------------------------------------------------

TSheet page1()
{
    // Page number, then the title; the ampersand follows Qt's mnemonic markup, so the digit after
    // it is the shortcut key.
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    // The form's name, 28 and its description travel in one brace-initialised record; 329 and 333
    // are passed through as given.
    CoupleFirstPage(s,
                    {"PIT-36", 28,
                     "Formularz przeznaczony jest dla podatników podatku dochodowego od osób fizycznych, którzy "
                     "w roku podatkowym prowadzili pozarolniczą działalność gospodarczą lub działy specjalne produkcji "
                     "rolnej opodatkowane według skali podatkowej, uzyskali przychody, od których są obowiązani "
                     "samodzielnie wpłacać zaliczki na podatek dochodowy, uzyskali dochody z zagranicy, dochody "
                     "małoletnich dzieci lub utracili prawo do odliczeń albo zwolnień, w tym również dla podatników, "
                     "którzy korzystają z preferencyjnego opodatkowania dochodów jako osoby samotnie wychowujące "
                     "dzieci lub wspólnie z małżonkiem."},
                    329, 333);
    // Every page puts its footer at the same x 162.5 and y 284, independent of where the last
    // section ended.
    s.items.push_back(Footer(162.5, 284, 1));
    return s;
}

// ---- page 2: supplementary information, income of the taxpayer and the spouse -------------------

constexpr double kSquareCol = 20;              // the taxpayer's and the spouse's square columns
// The two square columns sit flush right: with kSquareCol 20 the taxpayer's spans R−40..R−20 and
// the spouse's R−20..R, and the row texts fill L..kSquareX.
constexpr double kSquareX = R - 2 * kSquareCol;

// Section C: the four squares of each person and the year of the earlier exemption.
double additionalInformation(TSheet& s, double y)
{
    auto& t = s.items;
    t.push_back(Head(L, y, R - L, 5, "C. INFORMACJE DODATKOWE"));
    // Each head is 5 high, so the next line starts 5 below it.
    y += 5;
    t.push_back(Text(L, y, kSquareX - L, 4, "(zaznaczyć właściwe kwadraty; małżonek – tylko w przypadku wspólnego "
                                             "opodatkowania)", 5.5, sfFramed | sfShade | sfMiddle));
    t.push_back(Text(kSquareX, y, kSquareCol, 4, "Podatnik", 5.5, kHead | sfBold));
    t.push_back(Text(R - kSquareCol, y, kSquareCol, 4, "Małżonek", 5.5, kHead | sfBold | sfSpouse));
    y += 4;
    // rows[k] is the text of box 39 + k, so this order must follow boxes 39..42.
    const char* rows[] = {
        "Podatnik (małżonek) uzyskał w roku podatkowym dochody wyłącznie z emerytury lub renty z zagranicy",
        "Podatnik (małżonek) był obowiązany do sporządzenia dokumentacji, o której mowa w art. 25a ust. 1 ustawy",
        "Podatnik (małżonek) korzysta w roku podatkowym ze zwolnienia, o którym mowa w art. 44 ust. 7a ustawy",
        "Podatnik (małżonek) korzystał w jednym z pięciu poprzednich lat ze zwolnienia, o którym mowa w art. 44 "
        "ust. 7a ustawy, i dokonuje doliczenia, o którym mowa w art. 44 ust. 7f ustawy",
    };
    // Squares are 4 high and placed at y + 1.25, which centres them in a 6.5 row: (6.5 − 4) / 2 =
    // 1.25.
    constexpr double kRow = 6.5;
    for (int k = 0; k < 4; ++k) {
        const int box = 39 + k;
        t.push_back(Text(L, y, kSquareX - L, kRow, rows[k], 6, sfFramed | sfMiddle));
        t.push_back(Frame(kSquareX, y, kSquareCol, kRow));
        t.push_back(Frame(R - kSquareCol, y, kSquareCol, kRow, sfSpouse));
        // Each square sits 5 to the right of its column's left edge and is labelled with its box
        // number, e.g. "40.".
        t.push_back(Square(box, 0, kSquareX + 5, y + 1.25, 13, 4, QStringLiteral("%1.").arg(box)));
        // Same mapping as TPit36::SpouseSquare: box 41 becomes kKwadratyMalzonka + 2 with label
        // "41a.". If the two drift apart, the spouse's squares edit boxes the declaration does not
        // read as section C.
        t.push_back(Square(box - 39 + StalePit36::kKwadratyMalzonka, 0, R - kSquareCol + 5, y + 1.25, 13, 4,
                           QStringLiteral("%1a.").arg(box), 0, sfSpouse));
        y += kRow;
    }
    // The label runs 106.5 wide from L, while the year boxes use fixed x 120.5 and 160.5 rather
    // than positions derived from R.
    t.push_back(Text(L, y, 106.5, 9, "Rok, w którym korzystano ze zwolnienia, o którym mowa w art. 44 ust. 7a ustawy "
                                     "(wypełnić w przypadku zaznaczenia kwadratu w poz. 42)",
                     6, sfFramed | sfMiddle));
    // Year cells; TPit36::SetRok keeps 0 or a year after 2000, and box 44 counts only under joint
    // filing.
    t.push_back(Box(43, 120.5, y, 40, 9, "Podatnik", TCell::Year));
    t.push_back(Box(44, 160.5, y, 40, 9, "Małżonek", TCell::Year, sfSpouse));
    // Returns the bottom of the 9-high year row.
    return y + 9;
}

constexpr double kIncomeX = 59.5;                 // the income table's first amount column
// Five equal amount columns share the width from 59.5 to R.
constexpr double kIncomeW = (R - kIncomeX) / 5;   // each amount column
// Added to every nonzero taxpayer box of kIncome: row 1's 45..49 become 88..92, and the total's
// 84..87 become 127..130, just before box 131 of section D.3.
constexpr int kSpouseShift = 43;                  // the spouse's boxes follow the taxpayer's: 45 -> 88

// One line of the income table, with row height h defaulting to kRowH.
struct TIncomeRow {
    const char* number;
    const char* source;
    int boxes[5];   // revenue, costs, income, loss, advance (taxpayer); 0: a cell the form leaves empty
    double h = kRowH;
};
// Print order of the table. A row with an empty number is a sub-row drawn in the advance column
// only. The total is recognised by boxes[3] == 0 and boxes[4] == 87, so changing its boxes would
// lose its bold text.
const TIncomeRow kIncome[] = {
    {"1.",
     "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, zasiłki pieniężne "
     "z ubezpieczenia społecznego wypłacone przez zakład pracy",
     {45, 46, 47, 48, 49}, 10},
    {"2.", "Emerytury – renty krajowe oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy", {50, 0, 51, 0, 52}},
    {"3.", "Pozarolnicza działalność gospodarcza", {53, 54, 55, 56, 57}, 7},
    {"", "w tym: zaliczki należne za okres korzystania ze zwolnienia, o którym mowa w art. 44 ust. 7a ustawy",
     {0, 0, 0, 0, 58}, 6.5},
    {"4.", "Działy specjalne produkcji rolnej", {59, 60, 61, 62, 63}, 7},
    {"5.", "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło)",
     {64, 65, 66, 67, 68}, 9},
    {"6.", "Najem lub dzierżawa", {69, 70, 71, 72, 73}, 7},
    {"7.", "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy", {74, 75, 76, 77, 78}},
    {"8.", "Inne źródła, w tym emerytury – renty z zagranicy", {79, 80, 81, 82, 83}},
    {"9.", "RAZEM (suma kwot z wierszy od 1 do 8)", {84, 85, 86, 0, 87}},
};

// The income table of one person from y (heading, column heads, the rows, the total).
double incomeTable(TSheet& s, double y, const char* heading, int shift)
{
    auto& t = s.items;
    // Only the spouse's table (shift nonzero) is flagged; the taxpayer's passes 0.
    const quint16 o = shift ? sfSpouse : sfNone;
    t.push_back(Head(L, y, R - L, 4, heading, 7, o));
    y += 4;
    // Heads of the amount columns b..f; column e is the advance, the only one a sub-row fills.
    const char* heads[] = {"Przychód\nzł, gr", "Koszty uzyskania przychodów\nzł, gr", "Dochód\n(b – c)\nzł, gr",
                           "Strata\n(c – b)\nzł, gr", "Zaliczka\nzł"};
    t.push_back(Text(L, y, kIncomeX - L, 9, "Źródła przychodów", 6.5, kHead | sfBold | o));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kIncomeX + k * kIncomeW, y, kIncomeW, 9, heads[k], 5.5, kHead | o));
    y += 9;
    // letters[0] labels the source column a, and letters[1..5] the five amount columns.
    const char* letters[] = {"a", "b", "c", "d", "e", "f"};
    t.push_back(Text(L, y, kIncomeX - L, 3, letters[0], 5.5, kHead | o));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kIncomeX + k * kIncomeW, y, kIncomeW, 3, letters[k + 1], 5.5, kHead | o));
    y += 3;
    for (const TIncomeRow& r : kIncome) {
        const bool part = r.number[0] == 0;   // a part of the row above: the advance column only
        const bool total = r.boxes[3] == 0 && r.boxes[4] == 87;
        t.push_back(Text(L, y, 4, r.h, r.number, 6.5, sfFramed | sfCentre | sfMiddle | o));
        // A sub-row's text spreads over the first four amount columns, so its one box lines up
        // under the advance column.
        const double textRight = part ? kIncomeX + 4 * kIncomeW : kIncomeX;
        t.push_back(Text(L + 4, y, textRight - L - 4, r.h, r.source, total ? 6 : 5,
                         quint16(sfFramed | sfMiddle | o | (total ? sfBold : sfNone))));
        // Sub-rows start at k = 4 and draw no cells under their text; every other row draws all
        // five.
        for (int k = part ? 4 : 0; k < 5; ++k) {
            const double x = kIncomeX + k * kIncomeW;
            // A zero in kIncome gives a shaded frame, and the shift is added only to real boxes,
            // so row 2's empty costs cell stays empty for the spouse too.
            if (r.boxes[k]) t.push_back(Box(r.boxes[k] + shift, x, y, kIncomeW, r.h, "", TCell::Amount, o));
            else t.push_back(Frame(x, y, kIncomeW, r.h, sfShade | o));
        }
        // Table height is 4 + 9 + 3 plus the sum of the row heights.
        y += r.h;
    }
    return y;
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    // Section C starts at y 8 and returns its bottom for section D.
    double y = additionalInformation(s, 8);
    // Sections follow the pattern used throughout: head 1.5 below the previous bottom, 5 high,
    // content from y + 6.5.
    s.items.push_back(Head(L, y + 1.5, R - L, 5, "D. DOCHODY (STRATY) ZE ŹRÓDEŁ PRZYCHODÓW"));
    y = incomeTable(s, y + 6.5, "D.1. DOCHODY (STRATY) PODATNIKA", 0);
    // The return is dropped because nothing but the fixed footer follows the spouse's table on
    // this page.
    incomeTable(s, y + 1.5, "D.2. DOCHODY (STRATY) MAŁŻONKA", kSpouseShift);
    s.items.push_back(Footer(162.5, 284, 2));
    return s;
}

// ---- page 3: children's income, deductions from income, lost deductions, the base ---------------

TSheet page3()
{
    TSheet s{3, QStringLiteral("Strona &3"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 8, R - L, 5, "D.3. DOCHODY MAŁOLETNICH DZIECI"));
    // PairHead returns the y below the pair of column heads that the following two-box rows line
    // up under.
    double y = PairHead(s, 13, R);
    // Each entry gives the row text, then the taxpayer's and spouse's boxes, or a single box where
    // the form has one.
    y = Rows(s, y, R,
             {{"Dochody małoletnich dzieci przypadające na podatnika i małżonka, wykazane w załączniku PIT/M", 131,
               132},
              {"Zaliczki pobrane od dochodów małoletnich dzieci przypadające na podatnika i małżonka, wykazane "
               "w załączniku PIT/M",
               133, 134}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "E. ODLICZENIA OD DOCHODU"));
    y = PairHead(s, y + 6.5, R);
    y = Rows(s, y, R,
             {{"Dochody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 63a ustawy, nieprzekraczające sumy "
               "kwot z wiersza 9 kolumny d i poz. 131 (132)",
               135, 136}});
    // The losses of earlier years, with their sources written beside them.
    t.push_back(Text(L, y, 40, kRowH, "Straty z lat ubiegłych, wymienić źródła:", 6, sfFramed | sfMiddle));
    // The sources box spans L + 40 to R − 70, leaving two 35-wide amount columns at R − 70 and R −
    // 35.
    t.push_back(Box(StalePit36::kStraty, L + 40, y, R - 70 - L - 40, kRowH, "Źródła strat", TCell::Text, sfNoNumber));
    t.push_back(Box(137, R - 70, y, 35, kRowH, "", TCell::Amount));
    t.push_back(Box(138, R - 35, y, 35, kRowH, "", TCell::Amount, sfSpouse));
    // Advance by the same kRowH the hand-built cells used, so the following Rows continue below
    // them.
    y += kRowH;
    y = Rows(s, y, R,
             {{"Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy", 139, 140},
              {"w tym: składki zapłacone w innym państwie, o których mowa w art. 26 ust. 1 pkt 2a ustawy", 141, 142},
              {"Dochód po odliczeniach: od sumy kwot z wiersza 9 kolumny d i poz. 131 (132) odjąć sumę kwot z poz. "
               "135, 137 i 139 (136, 138 i 140)",
               143, 144},
              {"Odliczenia od dochodu wykazane w części B załącznika PIT/O, nieprzekraczające kwoty z poz. 143 "
               "(podatnik) i poz. 144 (małżonek)",
               145, 146},
              {"Ulga odsetkowa wykazana w części B.1 załącznika PIT/D", 147},
              {"Dodatkowe zmniejszenie dochodu na podstawie rozporządzenia z 1995 r.", 148, 149},
              {"Wydatki mieszkaniowe wykazane w części B.3 załącznika PIT/D", 150},
              {"w tym: kwota odliczana od dochodu w zeznaniu", 151},
              {"kwota do odliczenia w latach następnych (od kwoty z poz. 150 odjąć kwotę z poz. 151)", 152},
              {"Dochody zwolnione od podatku na podstawie ustawy o specjalnych strefach ekonomicznych", 153, 154}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "F. UTRATA PRAWA DO ODLICZEŃ LUB ZWOLNIENIA"));
    y = PairHead(s, y + 6.5, R);
    y = Rows(s, y, R,
             {{"Kwoty odliczeń (zwolnień), do których podatnik utracił prawo, w tym z pozarolniczej działalności "
               "gospodarczej i z działów specjalnych produkcji rolnej",
               155, 156},
              {"Kwoty zwiększające podstawę obliczenia podatku", 157, 158},
              {"Kwoty zmniejszające stratę z pozarolniczej działalności gospodarczej", 159, 160},
              {"Kwoty zmniejszające stratę z działów specjalnych produkcji rolnej", 161, 162},
              {"Strata z pozarolniczej działalności gospodarczej po zmniejszeniu", 163, 164},
              {"Strata z działów specjalnych produkcji rolnej po zmniejszeniu", 165, 166}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "G. OBLICZENIE PODATKU"));
    // Box 167 is a single-box row, so section G opens without PairHead and the pair heads come
    // after it for 168/169.
    y = Rows(s, y + 6.5, R,
             {{"Dochód do opodatkowania: od sumy kwot z poz. 143 i 144 odjąć sumę kwot z poz. 145 do 149, 151, 153 "
               "i 154, a następnie dodać sumę kwot z poz. 157 i 158",
               167}});
    y = PairHead(s, y, R);
    // The return is dropped; the page ends with the fixed footer.
    Rows(s, y, R,
         {{"Dochody z zagranicy podlegające zwolnieniu od podatku z zastrzeżeniem progresji, wykazane w załączniku "
           "PIT/ZG",
           168, 169},
          {"Podstawa obliczenia podatku: kwota z poz. 167, a w przypadku zaznaczenia w poz. 6 kwadratu nr 2, 3 lub 4 "
           "– 1/2 kwoty z poz. 167 (po zaokrągleniu do pełnych złotych)",
           170}});
    t.push_back(Footer(162.5, 284, 3));
    return s;
}

// ---- page 4: the tax, deductions from tax, the balance, flat-rate taxes -------------------------

TSheet page4()
{
    TSheet s{4, QStringLiteral("Strona &4"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 8, R - L, 5, "G. OBLICZENIE PODATKU (cd.)"));
    // Page 4 continues section G with a 5-high head at 8, so rows start at 13.
    double y = Rows(s, 13, R,
                    {{"Podatek od podstawy obliczenia, obliczony zgodnie z art. 27 ust. 1–8 ustawy; w przypadku "
                      "zaznaczenia w poz. 6 kwadratu nr 2, 3 lub 4 – dwukrotność tego podatku",
                      171},
                     {"Kwoty zwiększające podatek (doliczenia do podatku)", 172}});
    // Pair heads are redrawn only where two-box rows follow single ones (173/174 after 171 and
    // 172).
    y = PairHead(s, y, R);
    y = Rows(s, y, R,
             {{"Podatek zapłacony za granicą, o którym mowa w art. 27 ust. 9 i 9a ustawy, wykazany w załączniku "
               "PIT/ZG",
               173, 174},
              {"Podatek (od sumy kwot z poz. 171 i 172 odjąć sumę kwot z poz. 173 i 174)", 175}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "H. ODLICZENIA OD PODATKU"));
    y = PairHead(s, y + 6.5, R);
    y = Rows(s, y, R,
             {{"Składki na ubezpieczenie zdrowotne, o których mowa w art. 27b ustawy, nieprzekraczające kwoty "
               "z poz. 175",
               176, 177},
              {"w tym: składki zapłacone w innym państwie, o których mowa w art. 27b ust. 1 pkt 2 ustawy", 178, 179},
              {"Odliczenia od podatku wykazane w części C załącznika PIT/O", 180, 181},
              {"Ulgi mieszkaniowe wykazane w części C.2 załącznika PIT/D", 182},
              {"w tym: kwota odliczana od podatku w zeznaniu", 183},
              {"kwota do odliczenia w latach następnych (od kwoty z poz. 182 odjąć kwotę z poz. 183)", 184},
              {"Podatek po odliczeniach (od kwoty z poz. 175 odjąć sumę kwot z poz. 176, 177, 180, 181 i 183)",
               185}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "I. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    y = PairHead(s, y + 6.5, R);
    y = Rows(s, y, R,
             {{"Zryczałtowany podatek od dochodu z wartości remanentu likwidacyjnego", 186, 187},
              {"Podatek należny (suma kwot z poz. 185, 186 i 187) (po zaokrągleniu do pełnych złotych)", 188},
              {"Suma należnych zaliczek (suma kwot z wiersza 9 kolumny f części D.1 i D.2 oraz z poz. 133 i 134)", 189},
              {"Różnica między podatkiem należnym a sumą należnych zaliczek (od kwoty z poz. 188 odjąć kwotę "
               "z poz. 189)",
               190},
              {"Różnica między sumą należnych zaliczek a podatkiem należnym (od kwoty z poz. 189 odjąć kwotę "
               "z poz. 188)",
               191},
              {"Suma zaliczek wpłaconych przez podatnika i pobranych przez płatników", 192}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "J. PODATKI ZRYCZAŁTOWANE ROZLICZANE W ZEZNANIU"));
    y = PairHead(s, y + 6.5, R);
    y = Rows(s, y, R,
             {{"Podatek od dochodu z odpłatnego zbycia nieruchomości i praw nabytych w latach 2007–2008, o którym "
               "mowa w art. 30e ustawy",
               193, 194},
              {"Zryczałtowany podatek od przychodów (dochodów), o których mowa w art. 29, 30 i 30a ustawy, "
               "niepobrany przez płatnika",
               195, 196},
              {"Zryczałtowany podatek od dochodów uzyskanych za granicą, o których mowa w art. 30a ust. 1 pkt 1–5 "
               "ustawy",
               197, 198},
              {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy, nieprzekraczający kwoty "
               "z poz. 197 (198)",
               199, 200},
              {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 10 ustawy", 201, 202},
              {"Różnica między kwotą z poz. 197 (198) a sumą kwot z poz. 199 i 201 (200 i 202) (po zaokrągleniu "
               "do pełnych złotych)",
               203, 204},
              {"Różnica między sumą kwot z poz. 199 i 201 (200 i 202) a kwotą z poz. 197 (198) (po zaokrągleniu "
               "do pełnych złotych)",
               205, 206}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "K. KWOTA DO ZAPŁATY / NADPŁATA"));
    // Last section of the page, so its bottom is not needed.
    Rows(s, y + 6.5, R,
         {{"KWOTA DO ZAPŁATY (od sumy kwot z poz. 188, 193 do 196, 203 i 204 odjąć sumę kwot z poz. 192, 205 "
           "i 206)",
           207},
          {"NADPŁATA (od sumy kwot z poz. 192, 205 i 206 odjąć sumę kwot z poz. 188, 193 do 196, 203 i 204)", 208}});
    t.push_back(Footer(162.5, 284, 4));
    return s;
}

// ---- pages 5 and 6: the months; 1%, attachments, PIT/D, signatures -----------------------------

constexpr double kMonthLabel = 36;                    // the person's column
// Twelve equal month columns after the 36-wide label column.
constexpr double kMonthW = (R - kMonthLabel) / 12;    // each month
constexpr double kMonthRow = 9;

// The heads of the twelve months (the last month of a quarter names it too).
double monthHeads(TSheet& s, double y)
{
    // The months ending a quarter also name it, matching the page 5 note that quarterly advances
    // go in those columns.
    static const char* const months[] = {"Styczeń",     "Luty",     "Marzec\nI kwartał",    "Kwiecień",
                                         "Maj",         "Czerwiec\nII kwartał", "Lipiec", "Sierpień",
                                         "Wrzesień\nIII kwartał", "Październik", "Listopad", "Grudzień\nIV kwartał"};
    s.items.push_back(Text(L, y, kMonthLabel - L, 6.5, "Miesiąc (kwartał)", 5.5, kHead | sfBold));
    for (int m = 0; m < 12; ++m) s.items.push_back(Text(kMonthLabel + m * kMonthW, y, kMonthW, 6.5, months[m], 5, kHead));
    return y + 6.5;
}

// One person's row of a monthly schedule: twelve boxes from `first`, in whole złoty.
double monthRow(TSheet& s, double y, int first, bool spouse)
{
    const quint16 o = spouse ? sfSpouse : sfNone;
    s.items.push_back(Text(L, y, kMonthLabel - L, kMonthRow, spouse ? "Małżonek" : "Podatnik", 6.5,
                           quint16(sfFramed | sfMiddle | sfBold | o)));
    // Boxes first .. first + 11, one per month starting with January.
    for (int m = 0; m < 12; ++m) s.items.push_back(Box(first + m, kMonthLabel + m * kMonthW, y, kMonthW, kMonthRow, "", TCell::Amount, o));
    return y + kMonthRow;
}

// A monthly schedule: its heading, the months and the rows of the boxes given (taxpayer's, spouse's).
struct TMonthRow {
    int first;
    bool spouse;
};
// size, 0 when not given, is passed unchanged to Head; the N.1 and N.2 schedules pass 7.
double months(TSheet& s, double y, const char* heading, std::initializer_list<TMonthRow> rows, double size = 0)
{
    s.items.push_back(Head(L, y, R - L, 5, heading, size));
    // The month heads start right under the 5-high title and are 6.5 high.
    y = monthHeads(s, y + 5);
    for (const TMonthRow& r : rows) y = monthRow(s, y, r.first, r.spouse);
    return y;
}

constexpr const char* kAdvances44 = "N.1. ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY";

TSheet page5()
{
    TSheet s{5, QStringLiteral("Strona &5"), {}};
    auto& t = s.items;
    t.push_back(Text(L, 8, R - L, 7,
                     "Kwoty wykazuje się w pełnych złotych. Podatnicy wpłacający zaliczki kwartalnie wykazują je "
                     "w kolumnach miesięcy kończących kwartał (marzec, czerwiec, wrzesień, grudzień).",
                     6.5, sfFramed | sfMiddle));
    // Section L: taxpayer boxes 209..220, spouse 221..232; M follows with 233..244 and 245..256.
    double y = months(s, 17,
                      "L. ZRYCZAŁTOWANY PODATEK, O KTÓRYM MOWA W ART. 44 UST. 1B USTAWY, W POSZCZEGÓLNYCH MIESIĄCACH",
                      {{209, false}, {221, true}});
    y = months(s, y + 2, "M. ODSETKI, O KTÓRYCH MOWA W ART. 22E USTAWY, W POSZCZEGÓLNYCH MIESIĄCACH",
               {{233, false}, {245, true}});
    // Section N's own head comes first; its N.1 sub-head then starts 5 lower at y + 7.
    t.push_back(Head(L, y + 2, R - L, 5, "N. NALEŻNE ZALICZKI NA PODATEK W POSZCZEGÓLNYCH MIESIĄCACH (KWARTAŁACH)"));
    // Only the taxpayer's N.1 row (257..268) fits here; the spouse's row 269..280 continues on
    // page 6.
    months(s, y + 7, kAdvances44, {{257, false}}, 7);
    t.push_back(Footer(162.5, 284, 5));
    return s;
}

TSheet page6()
{
    TSheet s{6, QStringLiteral("Strona &6"), {}};
    auto& t = s.items;
    // The spouse's N.1 row; N.2 then takes 281..292 and 293..304, so the numbering runs on to 305
    // in section O.
    double y = months(s, 8, "N.1. ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY (cd.)", {{269, true}}, 7);
    y = months(s, y + 2, "N.2. ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1A I 7 USTAWY", {{281, false}, {293, true}}, 7);

    // O. 1% for an organisation of public benefit.
    y = OnePercent(s, y, "O. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)",
                   305, 188);

    // P. Supplementary information.
    t.push_back(Head(L, y + 1.5, R - L, 5, "P. INFORMACJE UZUPEŁNIAJĄCE"));
    y += 6.5;
    // Box 308 is a free-text memo 12 high; sfAsTyped is set on it as on box 325.
    t.push_back(Box(308, L, y, R - L, 12, "Informacje uzupełniające, np. numer telefonu, adres poczty elektronicznej",
                    TCell::Memo, sfAsTyped));
    // Starts at box 309; the header's list names 309 a text and 310 the consent square.
    y = PurposeAndConsent(s, y + 12, 309);

    // R. Attachments, statements, certificates and reports.
    t.push_back(Head(L, y + 1.5, R - L, 5, "R. INFORMACJA O ZAŁĄCZNIKACH"));
    y += 6.5;
    // counts[k] labels box 311 + k, so this order must follow boxes 311..322; "NIP-1 i NIP-3" is
    // box 319.
    const char* counts[] = {"Liczba PIT/B",  "Liczba PIT/D",          "Liczba PIT-2K",          "Liczba PIT/M",
                            "Liczba PIT/O",  "Liczba PIT/ZG",         "Liczba PIT/Z",           "Liczba SSE-R",
                            "Liczba NIP-1 i NIP-3", "Sprawozdania finansowe", "Certyfikaty rezydencji", "Sprawozdania o cenach"};
    // Six equal columns in two rows 11 high.
    constexpr double kCountW = (R - L) / 6, kCountH = 11;
    for (int k = 0; k < 12; ++k) {
        const int box = 311 + k;
        // k % 6 picks the column and k / 6 the row: k 8 (box 319) lands in the third column of the
        // second row. Box 319 is text because it holds two numbers, as TPit36::BoxText describes.
        t.push_back(Box(box, L + (k % 6) * kCountW, y + (k / 6) * kCountH, kCountW, kCountH, counts[k],
                        box == 319 ? TCell::Text : TCell::Number));
    }
    y += 2 * kCountH;

    // S. PIT/D filed with another return.
    t.push_back(Head(L, y + 1.5, R - L, 5, "S. INFORMACJA O ZAŁĄCZNIKU PIT/D"));
    y += 6.5;
    // Box 323 is only a labelled frame; its squares 1 and 2 follow, matching the 1..2 range of
    // TPit36::GetPit323.
    t.push_back(Box(323, L, y, 70, 11, "PIT/D dołączono do zeznania:", TCell::None));
    t.push_back(Square(323, 1, 20, y + 5.5, 25, 4, "1. podatnika", 339));
    t.push_back(Square(323, 2, 47, y + 5.5, 25, 4, "2. małżonka", 340));
    // Same for box 324 with squares 1..3, the range of TPit36::GetPit324.
    t.push_back(Box(324, 84, y, R - 84, 11, "Rodzaj zeznania, do którego dołączono załącznik PIT/D:", TCell::None));
    t.push_back(Square(324, 1, 90, y + 5.5, 25, 4, "1. PIT-28", 341));
    t.push_back(Square(324, 2, 125, y + 5.5, 25, 4, "2. PIT-36", 342));
    t.push_back(Square(324, 3, 160, y + 5.5, 25, 4, "3. PIT-37", 343));
    y += 11;
    // The spouse's and office details of a PIT/D filed elsewhere, as a 16-high memo.
    t.push_back(Box(325, L, y, R - L, 16,
                    "Identyfikator podatkowy NIP, imię i nazwisko małżonka oraz urząd skarbowy, w którym złożono "
                    "zeznanie wraz z załącznikiem PIT/D",
                    TCell::Memo, sfAsTyped));
    y += 16;

    // T. Signatures, U. the office's notes.
    t.push_back(Head(L, y + 1.5, R - L, 5, "T. PODPIS PODATNIKA I MAŁŻONKA LUB PEŁNOMOCNIKA"));
    y += 6.5;
    // Signature boxes have no cell type and are flagged sfNoEditor, like the office's section
    // below.
    t.push_back(Box(326, L, y, 51, 11, "Podpis podatnika", TCell::None, sfNoEditor));
    t.push_back(Box(327, 65, y, 51, 11, "Podpis małżonka", TCell::None, sfNoEditor));
    t.push_back(Box(328, 116, y, R - 116, 11, "Imię i nazwisko pełnomocnika", TCell::Text));
    y += 11;
    t.push_back(Head(L, y + 1.5, R - L, 4.5, "U. ADNOTACJE URZĘDU SKARBOWEGO", 0, sfNoEditor));
    y += 6;
    // Box 0 marks a cell that is no field of the declaration; it is drawn shaded without a number.
    t.push_back(Box(0, L, y, R - L, 8, "Uwagi urzędu skarbowego", TCell::None, sfShade | sfNoNumber | sfNoEditor));
    // 207 is the box of the amount to pay from section K.
    t.push_back(Notice(L, y + 9, R - L, 13, 207, sfNoEditor));
    t.push_back(Footer(162.5, 284, 6));
    return s;
}

}  // namespace

// Returns the pages in page order, 1 to 6.
const std::vector<TSheet>& Pit36Arkusze()
{
    // A function-local static is built once on first call, with thread-safe initialisation in
    // C++11, so the returned reference stays valid for the rest of the program.
    static const std::vector<TSheet> sheets{page1(), page2(), page3(), page4(), page5(), page6()};
    return sheets;
}
