/*
 * Builds the three printed pages of the PIT-36L declaration as lists of sheet items: headings,
 * texts, framed squares and numbered boxes, each placed in millimetres between the left edge L and
 * the right edge R. Each page function starts an empty TSheet with its page number and caption,
 * appends items in reading order and ends with a footer at a fixed position. Where a section's
 * height depends on its rows, y is carried down the page, and Rows returns the position below what
 * it placed so the next heading follows it. Pit36LArkusze builds the pages on its first call and
 * returns the same vector on every later call.
 */
#include "declarations/FPit36LArkusze.h"

#include "declarations/ArkuszeDeklaracji.h"
#include "declarations/StalePit36L.h"

namespace {

using namespace SheetItems;
using namespace ArkuszeDeklaracji;

using SheetParts::R;
// Style bits shared by every column-head text on this page; the description column's head adds
// sfBold to them.
constexpr quint16 kHead = SheetParts::kColumnHead;

// ---- page 1: identification, income, deductions from income ---------------------------------------

TSheet page1()
{
    // The page's item list starts empty and is filled through t; the shared first-page helper
    // appends the identification part from the form name, the purpose text and the numbers given
    // with them.
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    TaxpayerFirstPage(s,
                      {"PIT-36L", 35,
                       "Formularz przeznaczony jest dla podatników osiągających dochody z pozarolniczej działalności "
                       "gospodarczej lub działów specjalnych produkcji rolnej, opodatkowane na zasadach określonych "
                       "w art. 30c ustawy."},
                      119);

    // C. Additional information: the documentation of art. 25a, the earlier exemption.
    t.push_back(Head(L, 162, R - L, 5, "C. INFORMACJE DODATKOWE"));
    // Box 21 has no value cell (TCell::None) and only frames the area; the square numbered 21,
    // index 0, sits inside it, about 1.7 mm below its top.
    t.push_back(Box(21, L, 167, R - L, 8, "", TCell::None));
    t.push_back(Square(21, 0, 19.9, 168.7, R - 20, 5.5,
                       "Podatnik był obowiązany do sporządzenia dokumentacji, o której mowa w art. 25a ust. 1 ustawy",
                       0, sfNone, 6.5));
    // Box 22 spans 136 mm from L, and box 23 on the same row starts at x 150 and runs to R.
    t.push_back(Box(22, L, 175, 136, 10, "", TCell::None));
    t.push_back(Square(22, 0, 19.9, 176.7, 130, 8,
                       "Podatnik korzystał w jednym z pięciu poprzednich lat ze zwolnienia, o którym mowa w art. 44 "
                       "ust. 7a ustawy, i dokonuje doliczenia, o którym mowa w art. 44 ust. 7f ustawy",
                       0, sfNone, 6));
    // TCell::Year makes box 23 a year entry, belonging to the exemption that square 22 asks about.
    t.push_back(Box(23, 150, 175, R - 150, 10, "Rok, w którym korzystano ze zwolnienia", TCell::Year));

    // D. Income: business and special agricultural production.
    constexpr double kDesc = 62, kColW = (R - kDesc) / 5;
    // The description column ends at x 62 and the rest of the width up to R is split into five
    // equal amount columns; column k starts at kDesc + k * kColW, so the fifth column (k = 4) ends
    // exactly at R.
    double y = 186;
    t.push_back(Head(L, y, R - L, 5, "D. DOCHODY (STRATY) ZE ŹRÓDEŁ PRZYCHODÓW"));
    y += 5;
    // Captions of columns b to f in order; the letter row below labels the description column "a"
    // and these five "b" to "f", which is why letters has six entries and the loop reads letters[k
    // + 1].
    const char* heads[] = {"Przychód\nzł, gr", "Koszty uzyskania przychodów\nzł, gr", "Dochód\n(b – c)\nzł, gr",
                           "Strata\n(c – b)\nzł, gr", "Suma należnych zaliczek\nzł"};
    t.push_back(Text(L, y, kDesc - L, 8, "Źródła przychodów", 6.5, kHead | sfBold));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kDesc + k * kColW, y, kColW, 8, heads[k], 5.5, kHead));
    y += 8;
    const char* letters[] = {"a", "b", "c", "d", "e", "f"};
    t.push_back(Text(L, y, kDesc - L, 3, letters[0], 5.5, kHead));
    for (int k = 0; k < 5; ++k) t.push_back(Text(kDesc + k * kColW, y, kColW, 3, letters[k + 1], 5.5, kHead));
    y += 3;
    // One income row: its label and the number of its first amount box; the five boxes are
    // numbered consecutively from there, so business gets 24 to 28 and special agricultural
    // production 29 to 33.
    struct TIncomeRow {
        const char* source;
        int first;   // revenue; costs, income, loss and advances follow
    };
    const TIncomeRow income[] = {{"Pozarolnicza działalność gospodarcza", 24},
                                 {"Działy specjalne produkcji rolnej", 29}};
    // Row numbers print as "1.", "2." in a 4 mm framed cell to the left of the label.
    int row = 1;
    for (const TIncomeRow& r : income) {
        // The temporary QByteArray lives until the end of the full expression, so constData stays
        // valid for the whole call to Text.
        t.push_back(Text(L, y, 4, kRowH, QByteArray::number(row++).append('.').constData(), 6.5,
                         sfFramed | sfCentre | sfMiddle));
        t.push_back(Text(L + 4, y, kDesc - L - 4, kRowH, r.source, 6, sfFramed | sfMiddle));
        // Box k of a row gets number first + k; for example k = 2 in the second row gives 31, the
        // income column that the label of box 35 refers to.
        for (int k = 0; k < 5; ++k) t.push_back(Box(r.first + k, kDesc + k * kColW, y, kColW, kRowH, "", TCell::Amount));
        y += kRowH;
    }

    // E. Deductions from income; the sources of the losses are written beside them.
    t.push_back(Head(L, y + 1, R - L, 5, "E. ODLICZENIA OD DOCHODU"));
    y += 6;
    t.push_back(Text(L, y, 48, kRowH, "Straty z lat ubiegłych, wymienić źródła:", 6, sfFramed | sfMiddle));
    // The box for the sources of the losses takes its number from StalePit36L::kStraty and fills
    // the space from x 62 up to the 35 mm amount box 34 at the right edge.
    t.push_back(Box(StalePit36L::kStraty, 62, y, R - 35 - 62, kRowH, "Źródła strat", TCell::Text, sfNoNumber));
    t.push_back(Box(34, R - 35, y, 35, kRowH, "", TCell::Amount));
    y += kRowH;
    // The y that Rows returns is not used here because the footer has a fixed position.
    Rows(s, y, R,
         {{"Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy, "
           "nieprzekraczające sumy kwot z poz. 26 i 31 pomniejszonej o kwotę z poz. 34",
           35},
          {"w tym: składki zapłacone w innym państwie, o których mowa w art. 26 ust. 1 pkt 2a ustawy", 36},
          {"Dochód po odliczeniach (od sumy kwot z poz. 26 i 31 odjąć sumę kwot z poz. 34 i 35)", 37}});
    // Fixed footer of page 1; pages 2 and 3 put theirs 1 mm lower, at 285.
    t.push_back(Footer(162.5, 284, 1));
    return s;
}

// ---- page 2: lost deductions, the tax ---------------------------------------------------------------

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    // Page 2 opens with its heading at y 8, and the rows start at 13, directly under the 5 mm
    // heading.
    t.push_back(Head(L, 8, R - L, 5, "F. UTRATA PRAWA DO ODLICZEŃ LUB ZWOLNIENIA"));
    // The y returned below the last row places section G's heading 1 mm lower and its rows 6 mm
    // lower; section H follows the same pattern.
    double y = Rows(
        s, 13, R,
        {{"Kwoty odliczeń (zwolnień), do których podatnik utracił prawo, w tym z pozarolniczej działalności "
          "gospodarczej i z działów specjalnych produkcji rolnej",
          38},
         {"Kwoty zwiększające podstawę obliczenia podatku", 39},
         {"Kwoty zmniejszające stratę z pozarolniczej działalności gospodarczej", 40},
         {"Kwoty zmniejszające stratę z działów specjalnych produkcji rolnej", 41},
         {"Strata z pozarolniczej działalności gospodarczej po zmniejszeniu (od kwoty z poz. 27 odjąć kwotę z poz. 40)",
          42},
         {"Strata z działów specjalnych produkcji rolnej po zmniejszeniu (od kwoty z poz. 32 odjąć kwotę z poz. 41)",
          43}});
    t.push_back(Head(L, y + 1, R - L, 5, "G. OBLICZENIE PODATKU"));
    y = Rows(s, y + 6, R,
             {{"Dochód do opodatkowania (suma kwot z poz. 37 i 39)", 44},
              {"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)", 45},
              {"Podatek od podstawy obliczenia (19% kwoty z poz. 45), zgodnie z art. 30c ust. 1 ustawy", 46},
              {"Kwoty zwiększające podatek (doliczenia do podatku)", 47},
              {"Podatek zapłacony za granicą, o którym mowa w art. 30c ust. 4 i 5 ustawy", 48},
              {"Podatek (od sumy kwot z poz. 46 i 47 odjąć kwotę z poz. 48)", 49},
              {"Składki na ubezpieczenie zdrowotne, o których mowa w art. 27b ustawy, nieprzekraczające kwoty "
               "z poz. 49 pomniejszonej o kwotę z poz. 52",
               50},
              {"w tym: składki zapłacone w innym państwie, o których mowa w art. 27b ust. 1 pkt 2 ustawy", 51},
              {"Ulga, o której mowa w art. 27g ustawy", 52},
              {"Podatek po odliczeniach (od kwoty z poz. 49 odjąć sumę kwot z poz. 50 i 52)", 53},
              {"Zryczałtowany podatek od dochodu z wartości remanentu likwidacyjnego", 54},
              {"Podatek należny (suma kwot z poz. 53 i 54) (po zaokrągleniu do pełnych złotych)", 55},
              {"Suma należnych zaliczek (suma kwot z poz. 28 i 33)", 56},
              {"Różnica między podatkiem należnym a sumą należnych zaliczek (od kwoty z poz. 55 odjąć kwotę "
               "z poz. 56)",
               57},
              {"Różnica między sumą należnych zaliczek a podatkiem należnym (od kwoty z poz. 56 odjąć kwotę "
               "z poz. 55)",
               58},
              {"Suma zaliczek wpłaconych przez podatnika", 59}});
    // Section H is split across pages: boxes 60 to 64 are here and 65 and 66 head page 3 under a
    // continued heading.
    t.push_back(Head(L, y + 1, R - L, 5, "H. PODATKI ZRYCZAŁTOWANE ROZLICZANE W ZEZNANIU"));
    Rows(s, y + 6, R,
         {{"Podatek od dochodu z odpłatnego zbycia nieruchomości i praw nabytych w latach 2007–2008, o którym mowa "
           "w art. 30e ustawy",
           60},
          {"Zryczałtowany podatek od przychodów (dochodów), o których mowa w art. 29, 30 i 30a ustawy, niepobrany "
           "przez płatnika",
           61},
          {"Zryczałtowany podatek od dochodów uzyskanych za granicą, o których mowa w art. 30a ust. 1 pkt 1–5 ustawy",
           62},
          {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy, nieprzekraczający kwoty z poz. 62",
           63},
          {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 10 ustawy", 64}});
    t.push_back(Footer(162.5, 285, 2));
    return s;
}

// ---- page 3: the balance, the months, 1%, attachments, signature ----------------------------------

TSheet page3()
{
    TSheet s{3, QStringLiteral("Strona &3"), {}};
    auto& t = s.items;
    // Continued heading of section H; its two remaining rows start at 13 as on page 2.
    t.push_back(Head(L, 8, R - L, 5, "H. PODATKI ZRYCZAŁTOWANE ROZLICZANE W ZEZNANIU (cd.)"));
    double y = Rows(s, 13, R,
                    {{"Różnica między kwotą z poz. 62 a sumą kwot z poz. 63 i 64 (po zaokrągleniu do pełnych złotych)",
                      65},
                     {"Różnica między sumą kwot z poz. 63 i 64 a kwotą z poz. 62 (po zaokrągleniu do pełnych złotych)",
                      66}});
    t.push_back(Head(L, y + 1, R - L, 5, "I. KWOTA DO ZAPŁATY / NADPŁATA"));
    y = Rows(s, y + 6, R,
             {{"KWOTA DO ZAPŁATY (od sumy kwot z poz. 55, 60, 61 i 65 odjąć sumę kwot z poz. 59 i 66)", 67},
              {"NADPŁATA (od sumy kwot z poz. 59 i 66 odjąć sumę kwot z poz. 55, 60, 61 i 65)", 68}});

    // J. The months: flat-rate tax, interest of art. 22e, advances due.
    t.push_back(Head(L, y + 1, R - L, 5, "J. INFORMACJE O ZRYCZAŁTOWANYM PODATKU, ODSETKACH I ZALICZKACH W MIESIĄCACH",
                     7));
    // y moves 6 mm, the 1 mm gap before the heading plus its 5 mm height.
    y += 6;
    // The month column ends at x 40, the three amount columns share the rest up to R equally, and
    // each month row is 6 mm high.
    constexpr double kMonth = 40, kColW = (R - kMonth) / 3, kMonthH = 6;
    const char* heads[] = {"Zryczałtowany podatek, o którym mowa w art. 44 ust. 1b ustawy\nzł",
                           "Odsetki, o których mowa w art. 22e ustawy\nzł", "Należne zaliczki\nzł"};
    t.push_back(Text(L, y, kMonth - L, 7, "Miesiąc", 6.5, kHead | sfBold));
    for (int k = 0; k < 3; ++k) t.push_back(Text(kMonth + k * kColW, y, kColW, 7, heads[k], 5.5, kHead));
    y += 7;
    // Twelve labels in calendar order; the last month of each quarter carries the quarter's name.
    const char* months[] = {"Styczeń", "Luty",     "Marzec (I kwartał)",   "Kwiecień", "Maj",      "Czerwiec (II kwartał)",
                            "Lipiec",  "Sierpień", "Wrzesień (III kwartał)", "Październik", "Listopad", "Grudzień (IV kwartał)"};
    for (int m = 0; m < 12; ++m) {
        t.push_back(Text(L, y, kMonth - L, kMonthH, months[m], 6, sfFramed | sfMiddle));
        // Boxes are numbered by column and then by month: column k, month m gets 69 + 12k + m, so
        // January's flat-rate tax is 69, January's interest is 81 and December's advances are 69 +
        // 24 + 11 = 104.
        for (int k = 0; k < 3; ++k)
            t.push_back(Box(69 + 12 * k + m, kMonth + k * kColW, y, kColW, kMonthH, "", TCell::Amount));
        y += kMonthH;
    }

    // K. 1% for an organisation of public benefit.
    y = OnePercent(s, y, "K. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)",
                   105, 55);

    // L. Supplementary information.
    t.push_back(Head(L, y + 1.5, R - L, 5, "L. INFORMACJE UZUPEŁNIAJĄCE"));
    // y moves 6.5 mm, the 1.5 mm gap before the heading plus its 5 mm height.
    y += 6.5;
    t.push_back(Box(108, L, y, R - L, kRowH, "Informacje uzupełniające, np. numer telefonu, adres poczty elektronicznej",
                    TCell::Text));
    y += kRowH;
    // The purpose and consent part continues from below box 108, and its returned y places section
    // M.
    y = PurposeAndConsent(s, y, 109);

    // M. Attachments, statements and reports.
    t.push_back(Head(L, y + 1.5, R - L, 5, "M. INFORMACJA O ZAŁĄCZNIKACH"));
    y += 6.5;
    const char* counts[] = {"Liczba PIT/B", "Liczba PIT/Z", "Liczba PIT/ZG", "Liczba NIP-1 i NIP-3",
                            "Sprawozdania finansowe", "Sprawozdania o cenach"};
    // The six attachment counts share the full width equally and are numbered 111 to 116 from left
    // to right.
    constexpr double kCountW = (R - L) / 6;
    for (int k = 0; k < 6; ++k) t.push_back(Box(111 + k, L + k * kCountW, y, kCountW, 11, counts[k], TCell::Number));
    y += 11;

    // N. Signature, O. the office's notes.
    Closing(s, y, "N. PODPIS PODATNIKA LUB PEŁNOMOCNIKA", "O. ADNOTACJE URZĘDU SKARBOWEGO", 117, 67, 10);
    // Page 3's footer has a fixed position, whatever height the sections above it reach.
    t.push_back(Footer(162.5, 285, 3));
    return s;
}

}  // namespace

// The function-local static is built once, on the first call; every later call returns the same
// three pages without rebuilding them.
const std::vector<TSheet>& Pit36LArkusze()
{
    static const std::vector<TSheet> sheets{page1(), page2(), page3()};
    return sheets;
}
