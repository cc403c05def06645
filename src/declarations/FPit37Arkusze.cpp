/*
 * Builds the three printed pages of PIT-37 as sheet items placed in millimetres. Page 1 comes from
 * the shared couple first-page helper. Page 2 holds the income tables of the taxpayer and the
 * spouse and the deductions from income. Page 3 holds the tax, the 1% request, supplementary
 * information, attachments and signatures. Pages 2 and 3 use their own right edges, R2 and R3. The
 * spouse's income table reuses the taxpayer's layout, with every box number shifted by
 * kSpouseShift and sfSpouse added to its items. Pit37Arkusze builds the pages on the first call
 * and returns the same vector afterwards.
 */
#include "declarations/FPit37Arkusze.h"

#include "declarations/ArkuszeDeklaracji.h"

namespace {

using namespace SheetItems;

using namespace ArkuszeDeklaracji;

// ---- page 1: identification ---------------------------------------------------------------------

TSheet page1()
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    // All identification items come from the shared helper; this page adds only its footer.
    CoupleFirstPage(s,
                    {"PIT-37", 28,
                     "Formularz przeznaczony jest dla podatników, którzy w roku podatkowym uzyskali dochody (ponieśli "
                     "straty) wyłącznie za pośrednictwem płatnika i nie prowadzili pozarolniczej działalności "
                     "gospodarczej ani działów specjalnych produkcji rolnej, nie uzyskali przychodów, od których są "
                     "obowiązani samodzielnie wpłacać zaliczki na podatek dochodowy, w tym również dla podatników, "
                     "którzy korzystają z preferencyjnego opodatkowania dochodów jako osoby samotnie wychowujące "
                     "dzieci lub wspólnie z małżonkiem."},
                    141, 145);
    s.items.push_back(Footer(162.5, 284, 1));
    return s;
}

// ---- page 2: income and deductions --------------------------------------------------------------

constexpr double R2 = 199.5;   // right edge of page 2
// The amount columns start at x 59.5 and are 28 mm wide, so the five of them end at 59.5 + 140 =
// 199.5, which is R2.
constexpr double kColX = 59.5, kColW = 28;

// The label and taxpayer box numbers of one income row; incomeTable adds the shift for the spouse.
struct TIncomeRow {
    const char* source;
    int boxes[5];   // revenue, costs, income, loss, advance (taxpayer); 0: a cell the form leaves empty
};
// The pension row has no costs or loss, so those entries are 0 and print as shaded frames.
const TIncomeRow kIncome[] = {
    {"Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, zasiłki pieniężne "
     "z ubezpieczenia społecznego wypłacone przez zakład pracy",
     {39, 40, 41, 42, 43}},
    {"Emerytury – renty krajowe oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy", {44, 0, 45, 0, 46}},
    {"Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło)",
     {47, 48, 49, 50, 51}},
    {"Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy", {52, 53, 54, 55, 56}},
    {"Inne źródła", {57, 58, 59, 60, 61}},
};
// The total row has no loss total, so column d is a shaded frame.
const int kTotal[5] = {62, 63, 64, 0, 65};
constexpr int kSpouseShift = 27;   // the spouse's boxes follow the taxpayer's: 39 -> 66 ... 65 -> 92

// The income table of one person from y (heading, column heads, five rows, the total).
double incomeTable(TSheet& s, double y, const char* heading, int shift)
{
    auto& t = s.items;
    // A non-zero shift marks the spouse's table, and o is added to every item's flags below, so
    // all of them carry sfSpouse.
    const quint16 o = shift ? sfSpouse : sfNone;
    t.push_back(Head(L, y, R2 - L, 4, heading, 7, o));
    y += 4;
    const char* heads[] = {"Przychód\nzł, gr", "Koszty uzyskania przychodów\nzł, gr", "Dochód\n(b – c)\nzł, gr",
                           "Strata\n(c – b)\nzł, gr", "Zaliczka pobrana przez płatnika\nzł"};
    constexpr quint16 head = SheetParts::kColumnHead;
    t.push_back(Text(L, y, kColX - L, 10, "Źródła przychodów", 6.5, head | sfBold | o));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 10, heads[k], 5.5, head | o));
    y += 10;
    // The letter row labels the description column "a" and the five amount columns "b" to "f",
    // hence letters[k + 1].
    const char* letters[] = {"a", "b", "c", "d", "e", "f"};
    t.push_back(Text(L, y, kColX - L, 3, letters[0], 5.5, head | o));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kColX + k * kColW, y, kColW, 3, letters[k + 1], 5.5, head | o));
    y += 3;
    // Draws the five cells of the row at the current y, which the lambda captures by reference: a
    // numbered box shifted for the person, or a shaded frame where the entry is 0.
    auto cells = [&](const int* boxes) {
        for (int k = 0; k < 5; ++k) {
            const double x = kColX + k * kColW;
            if (boxes[k]) t.push_back(Box(boxes[k] + shift, x, y, kColW, kRowH, "", TCell::Amount, o));
            else t.push_back(Frame(x, y, kColW, kRowH, sfShade | o));
        }
    };
    int row = 1;
    for (const TIncomeRow& r : kIncome) {
        t.push_back(Text(L, y, 4, kRowH, QByteArray::number(row++).append('.').constData(), 6.5,
                         sfFramed | sfCentre | sfMiddle | o));
        t.push_back(Text(L + 4, y, kColX - L - 4, kRowH, r.source, 5, sfFramed | sfMiddle | o));
        cells(r.boxes);
        y += kRowH;
    }
    // Row 6 is the total, labelled by hand because it is not part of kIncome.
    t.push_back(Text(L, y, 4, kRowH, "6.", 6.5, sfFramed | sfCentre | sfMiddle | o));
    t.push_back(Text(L + 4, y, kColX - L - 4, kRowH, "RAZEM (suma kwot z wierszy od 1 do 5)", 6,
                     sfFramed | sfMiddle | sfBold | o));
    // kTotal is shifted like the rows, giving 89, 90, 91 and 92 for the spouse; the 0 stays a
    // shaded frame because the test is made before the shift.
    cells(kTotal);
    return y + kRowH;
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    // Section C's heading is at 24.5, and the taxpayer's table starts directly below it at 29.5.
    s.items.push_back(Head(L, 24.5, R2 - L, 5, "C. DOCHODY (STRATY) PODATNIKA I MAŁŻONKA UZYSKANE ZA POŚREDNICTWEM PŁATNIKA"));
    double y = incomeTable(s, 29.5, "C.1. DOCHODY (STRATY) PODATNIKA", 0);
    // The spouse's table starts where the taxpayer's table ended.
    y = incomeTable(s, y, "C.2. DOCHODY (STRATY) MAŁŻONKA", kSpouseShift);
    s.items.push_back(Head(L, y, R2 - L, 5, "D. ODLICZENIA OD DOCHODU"));
    // The y returned after the two-column heading is where the deduction rows start; rows that
    // list two box numbers name the taxpayer's box and then the spouse's.
    y = PairHead(s, y + 5, R2);
    y = Rows(s, y, R2,
             {{"Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy, "
               "nieprzekraczające kwoty z poz. 64 (podatnik) i poz. 91 (małżonek)",
               93, 94},
              {"w tym: składki zapłacone w innym państwie, o których mowa w art. 26 ust. 1 pkt 2a ustawy", 95, 96},
              {"Dochód po odliczeniu składek: podatnika (od kwoty z poz. 64 odjąć kwotę z poz. 93), małżonka "
               "(od kwoty z poz. 91 odjąć kwotę z poz. 94)",
               97, 98},
              {"Odliczenia od dochodu wykazane w części B załącznika PIT/O, nieprzekraczające kwoty z poz. 97 "
               "(podatnik) i poz. 98 (małżonek)",
               99, 100},
              {"Ulga odsetkowa wykazana w części B.1 załącznika PIT/D, nieprzekraczająca sumy kwot z poz. 97 i 98 "
               "pomniejszonej o sumę kwot z poz. 99 i 100",
               101},
              {"Wydatki mieszkaniowe wykazane w części B.3 załącznika PIT/D", 102},
              {"w tym: kwota odliczana od dochodu w zeznaniu", 103},
              {"kwota do odliczenia w latach następnych (od kwoty z poz. 102 odjąć kwotę z poz. 103)", 104},
              {"Dochód po odliczeniach (od sumy kwot z poz. 97 i 98 odjąć sumę kwot z poz. 99, 100, 101 i 103)",
               105}});
    // The heading sits 1.5 mm below the rows and the rows start 7.5 mm below, leaving 1 mm under
    // the 5 mm heading.
    s.items.push_back(Head(L, y + 1.5, R2 - L, 5, "E. OBLICZENIE PODATKU"));
    Rows(s, y + 7.5, R2,
         {{"Podstawa obliczenia podatku: kwota z poz. 105, a w przypadku zaznaczenia w poz. 6 kwadratu nr 2, 3 lub 4 "
           "– 1/2 kwoty z poz. 105 (po zaokrągleniu do pełnych złotych)",
           106},
          {"Podatek od podstawy obliczenia, obliczony zgodnie z art. 27 ust. 1 ustawy; w przypadku zaznaczenia "
           "w poz. 6 kwadratu nr 2, 3 lub 4 – dwukrotność tego podatku",
           107},
          {"Kwoty zwiększające podatek (doliczenia do podatku)", 108}});
    // Page 2's footer sits 1 mm further left than the other pages' footers.
    s.items.push_back(Footer(161.5, 285, 2));
    return s;
}

// ---- page 3: tax, 1%, attachments, signatures ---------------------------------------------------

constexpr double R3 = 200.5;   // right edge of page 3

TSheet page3()
{
    TSheet s{3, QStringLiteral("Strona &3"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 8, R3 - L, 5, "E. OBLICZENIE PODATKU (cd.)"));
    // Box 109 heads page 3 because section E continues from page 2.
    double y = Rows(s, 13, R3, {{"Podatek po doliczeniach (suma kwot z poz. 107 i 108)", 109}});
    t.push_back(Head(L, y, R3 - L, 4.5, "F. ODLICZENIA OD PODATKU"));
    y = PairHead(s, y + 4.5, R3);
    y = Rows(s, y, R3,
             {{"Składki na ubezpieczenie zdrowotne, o których mowa w art. 27b ustawy, w wysokości nieprzekraczającej "
               "kwoty z poz. 109",
               110, 111},
              {"w tym: składki zapłacone w innym państwie, o których mowa w art. 27b ust. 1 pkt 2 ustawy", 112, 113},
              {"Odliczenia od podatku wykazane w części C załącznika PIT/O", 114, 115},
              {"Podatek po odliczeniach (od kwoty z poz. 109 odjąć sumę kwot z poz. 110 do 115)", 116},
              {"Ulgi mieszkaniowe wykazane w części C.2 załącznika PIT/D", 117},
              {"w tym: kwota odliczana od podatku w zeznaniu, nieprzekraczająca kwoty z poz. 116", 118},
              {"kwota do odliczenia w latach następnych (od kwoty z poz. 117 odjąć kwotę z poz. 118)", 119}});
    t.push_back(Head(L, y + 1, R3 - L, 5, "G. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    y = Rows(s, y + 8, R3,
             {{"Podatek należny (od kwoty z poz. 116 odjąć kwotę z poz. 118) (po zaokrągleniu do pełnych złotych)",
               120},
              {"Suma zaliczek pobranych przez płatników (suma kwot z poz. 65 i 92)", 121},
              {"Różnica między podatkiem należnym a sumą zaliczek pobranych przez płatników (od kwoty z poz. 120 "
               "odjąć kwotę z poz. 121)    DO ZAPŁATY",
               122},
              {"Różnica między sumą zaliczek pobranych przez płatników a podatkiem należnym (od kwoty z poz. 121 "
               "odjąć kwotę z poz. 120)    NADPŁATA",
               123}});

    // From section H on, positions are fixed rather than carried in y, so these items keep their
    // places whatever height the rows above reach.
    t.push_back(Head(L, 131.5, R3 - L, 5,
                     "H. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)"));
    t.push_back(Text(L, 136.5, R3 - L, 3.5,
                     "Wnioskowana kwota nie może przekroczyć 1% kwoty z poz. 120, po zaokrągleniu do pełnych "
                     "dziesiątek groszy w dół.",
                     6, sfFramed | sfMiddle));
    // The name box spans the full width, and the KRS number and the amount share the next line.
    t.push_back(Box(124, L, 140, R3 - L, 8.5, "Nazwa OPP", TCell::Text));
    t.push_back(Box(125, L, 148.5, 100, 8.5, "Numer KRS", TCell::Text));
    t.push_back(Box(126, 114, 148.5, R3 - 114, 8.5, "Wnioskowana kwota", TCell::Amount));

    t.push_back(Head(L, 163.5, R3 - L, 5, "I. INFORMACJE UZUPEŁNIAJĄCE"));
    t.push_back(Box(127, L, 168.5, R3 - L, 8.5,
                    "Informacje uzupełniające, np. numer telefonu, adres poczty elektronicznej", TCell::Text));
    t.push_back(Box(128, L, 177, 156, 8.5, "Cel szczegółowy 1%", TCell::Text));
    // Box 129 has no value cell and only frames its single square.
    t.push_back(Box(129, 170, 177, R3 - 170, 11.5, "Zgoda na podanie danych OPP", TCell::None));
    t.push_back(Square(129, 0, 183.9, 183.2, 4, 4, ""));

    t.push_back(Head(L, 189.5, R3 - L, 5, "J. INFORMACJA O ZAŁĄCZNIKACH I ZAŁĄCZNIKU PIT/D"));
    // Shaded frames fill the unused spaces: one at the left edge, and one from 79 to 88 after the
    // four 15 mm counts that run from x 19.
    t.push_back(Frame(L, 200, 5, 19.5, sfShade));
    const char* counts[] = {"Liczba PIT/O", "Liczba PIT/D", "Liczba PIT-2K", "Liczba NIP-3"};
    for (int k = 0; k < 4; ++k) t.push_back(Box(130 + k, 19 + 15 * k, 200, 15, 19.5, counts[k], TCell::Number));
    t.push_back(Frame(79, 200, 9, 19.5, sfShade));
    // The certificates count sits between x 88 and 100, directly before the PIT/D squares of box
    // 135.
    t.push_back(Box(134, 88, 200, 12, 19.5, "Certyfikaty", TCell::Number));
    t.push_back(Box(135, 100, 200, 43, 19.5, "PIT/D dołączono do zeznania:", TCell::None));
    t.push_back(Square(135, 1, 103.4, 214.7, 22, 4, "1. podatnika", 147));
    t.push_back(Square(135, 2, 125.9, 214.7, 17, 4, "2. małżonka", 148));
    t.push_back(Box(136, 143, 200, R3 - 143, 19.5, "Rodzaj zeznania, do którego dołączono załącznik PIT/D:",
                    TCell::None));
    t.push_back(Square(136, 1, 146.9, 214.7, 18, 4, "1. PIT-28", 149));
    t.push_back(Square(136, 2, 165.4, 214.7, 18, 4, "2. PIT-36", 150));
    t.push_back(Square(136, 3, 183.4, 214.7, 17, 4, "3. PIT-37", 151));
    // Memo 137 is 20 mm high and flagged sfAsTyped; Verify requires it when square 2 of box 135 is
    // ticked.
    t.push_back(Box(137, L, 219.5, R3 - L, 20,
                    "Identyfikator podatkowy NIP, imię i nazwisko małżonka oraz urząd skarbowy, w którym złożono "
                    "zeznanie wraz z załącznikiem PIT/D",
                    TCell::Memo, sfAsTyped));

    t.push_back(Head(L, 240, R3 - L, 5, "K. PODPIS PODATNIKA I MAŁŻONKA LUB PEŁNOMOCNIKA"));
    // The signature areas have no value cell and are flagged sfNoEditor.
    t.push_back(Box(138, L, 245, 51, 11, "Podpis podatnika", TCell::None, sfNoEditor));
    t.push_back(Box(139, 65, 245, 51, 11, "Podpis małżonka", TCell::None, sfNoEditor));
    t.push_back(Box(140, 116, 245, R3 - 116, 10, "Imię i nazwisko pełnomocnika", TCell::Text));
    t.push_back(Head(L, 256.5, R3 - L, 4.5, "L. ADNOTACJE URZĘDU SKARBOWEGO"));
    // Number 0 does not match any form box; the office's area is shaded and flagged sfNoNumber.
    t.push_back(Box(0, L, 261, R3 - L, 8, "Uwagi urzędu skarbowego", TCell::None, sfShade | sfNoNumber));
    t.push_back(Notice(L, 270, R3 - L, 13, 122, sfNoEditor));
    // Page 3's footer has a fixed position, like the rest of the lower half of the page.
    t.push_back(Footer(162.5, 284, 3));
    return s;
}

}  // namespace

// Built once on the first call; later calls return the same three pages.
const std::vector<TSheet>& Pit37Arkusze()
{
    static const std::vector<TSheet> sheets{page1(), page2(), page3()};
    return sheets;
}
