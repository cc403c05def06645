/*
 * Builds the two printed pages of the PIT-38 as lists of heads, texts, frames and amount cells,
 * with positions in millimetres from the sheet's corner. Each page function starts an empty sheet
 * and appends items to it, while a running y moves down past each part. Shared helpers draw the
 * recurring parts: the first-page identification, numbered rows, the 1% section, the purpose and
 * consent, and the closing. Pit38Arkusze builds the pages once and hands out the same list on
 * every later call.
 */
#include "declarations/FPit38Arkusze.h"

#include "declarations/ArkuszeDeklaracji.h"

namespace {

using namespace SheetItems;
using namespace ArkuszeDeklaracji;

using SheetParts::R;
// Column-head style, used for the column titles and the a/b/c letters, and combined with sfBold
// for the first column title.
constexpr quint16 kHead = SheetParts::kColumnHead;

// ---- page 1: identification, revenue, the tax of art. 30b -----------------------------------------

TSheet page1()
{
    // The sheet starts with no items, and everything below appends to s.items through t.
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    TaxpayerFirstPage(s,
                      {"PIT-38", 28,
                       "Formularz przeznaczony jest dla podatników, którzy w roku podatkowym uzyskali dochody "
                       "(ponieśli stratę) z tytułów, o których mowa w art. 30b ustawy."},
                      68);

    // C. Revenue and costs in three rows, then the income or the loss.
    constexpr double kDesc = 110, kColW = (R - kDesc) / 2;
    // The revenue part starts at 162; the head moves y to 169, the column titles to 175, and the
    // letters to 178, where the first income row begins.
    double y = 162;
    t.push_back(Head(L, y, R - L, 7, "C. DOCHODY / STRATY Z TYTUŁÓW, O KTÓRYCH MOWA W ART. 30b USTAWY"));
    y += 7;
    t.push_back(Text(L, y, kDesc - L, 6, "Źródła przychodów", 6.5, kHead | sfBold));
    t.push_back(Text(kDesc, y, kColW, 6, "Przychód\nzł, gr", 5.5, kHead));
    t.push_back(Text(kDesc + kColW, y, kColW, 6, "Koszty uzyskania przychodów\nzł, gr", 5.5, kHead));
    y += 6;
    // The first letter labels the description column, and the other two label the revenue and
    // costs columns.
    const char* letters[] = {"a", "b", "c"};
    t.push_back(Text(L, y, kDesc - L, 3, letters[0], 5.5, kHead));
    for (int k = 0; k < 2; ++k) t.push_back(Text(kDesc + k * kColW, y, kColW, 3, letters[k + 1], 5.5, kHead));
    y += 3;
    struct TIncomeRow {
        const char* text;
        int revenue, costs;
    };
    const TIncomeRow income[] = {
        {"Przychody wykazane w części E informacji PIT-8C", 21, 22},
        {"Inne przychody", 23, 24},
        {"Razem (suma kwot z wierszy 1 i 2)", 25, 26},
    };
    int row = 1;
    // Row numbers run 1., 2., 3. The row whose revenue box is 25 is the totals row, so only its
    // description is bold.
    for (const TIncomeRow& r : income) {
        t.push_back(Text(L, y, 4, kRowH, QByteArray::number(row++).append('.').constData(), 6.5,
                         sfFramed | sfCentre | sfMiddle));
        t.push_back(Text(L + 4, y, kDesc - L - 4, kRowH, r.text, 6, sfFramed | sfMiddle | (r.revenue == 25 ? sfBold : 0)));
        t.push_back(Box(r.revenue, kDesc, y, kColW, kRowH, "", TCell::Amount));
        t.push_back(Box(r.costs, kDesc + kColW, y, kColW, kRowH, "", TCell::Amount));
        y += kRowH;
    }
    // The income and the loss share one row, so 27 sits in the revenue column and 28 in the costs
    // column.
    t.push_back(Text(L, y, kDesc - L, kRowH,
                     "Dochód (gdy kwota z poz. 25 jest wyższa od kwoty z poz. 26) / strata (gdy kwota z poz. 26 "
                     "jest wyższa od kwoty z poz. 25)",
                     6, sfFramed | sfMiddle));
    t.push_back(Box(27, kDesc, y, kColW, kRowH, "Dochód", TCell::Amount));
    t.push_back(Box(28, kDesc + kColW, y, kColW, kRowH, "Strata", TCell::Amount));
    y += kRowH;

    // D. The tax of art. 30b.
    t.push_back(Head(L, y + 1, R - L, 5, "D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    // The head is drawn at y + 1 with height 5, so the rows start at y + 6. The y that Rows
    // returns is not needed here, because the page ends after this part.
    Rows(s, y + 6, R,
         {{"Straty z lat ubiegłych", 29},
          {"Podstawa obliczenia podatku (od kwoty z poz. 27 odjąć kwotę z poz. 29) (po zaokrągleniu do pełnych "
           "złotych)",
           30},
          {"Stawka podatku (%)", 31},
          {"Podatek od dochodów, o których mowa w art. 30b ustawy (kwota z poz. 30 pomnożona przez stawkę z poz. 31)",
           32},
          {"Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b ustawy (przeliczony na złote)", 33},
          {"Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5c ustawy (przeliczony na złote)", 34}});
    // Both pages call Footer at the same point, and the third argument matches the sheet's number.
    t.push_back(Footer(162.5, 284, 1));
    return s;
}

// ---- page 2: flat-rate taxes, the balance, the months, 1%, attachments ----------------------------

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 8, R - L, 5, "D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO (cd.)"));
    // Each following head is placed at the y that Rows returns, so the parts stack with no fixed
    // positions.
    double y = Rows(s, 13, R,
                    {{"Podatek należny (od kwoty z poz. 32 odjąć sumę kwot z poz. 33 i 34) (po zaokrągleniu do pełnych "
                      "złotych)",
                      35},
                     {"Różnica między sumą kwot z poz. 33 i 34 a kwotą z poz. 32 (po zaokrągleniu do pełnych złotych)",
                      36}});
    t.push_back(Head(L, y + 1, R - L, 5, "E. PODATEK DO ZAPŁATY OD INNYCH DOCHODÓW"));
    y = Rows(s, y + 6, R,
             {{"Podatek od dochodu z odpłatnego zbycia nieruchomości i praw nabytych w latach 2007–2008, o którym "
               "mowa w art. 30e ustawy",
               37},
              {"Zryczałtowany podatek od przychodów (dochodów), o których mowa w art. 29, 30 i 30a ustawy, "
               "niepobrany przez płatnika",
               38},
              {"Zryczałtowany podatek od dochodów uzyskanych za granicą, o których mowa w art. 30a ust. 1 pkt 1–5 "
               "ustawy",
               39},
              {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy, nieprzekraczający kwoty "
               "z poz. 39",
               40},
              {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 10 ustawy", 41},
              {"Różnica między kwotą z poz. 39 a sumą kwot z poz. 40 i 41", 42},
              {"Różnica między sumą kwot z poz. 40 i 41 a kwotą z poz. 39", 43}});
    t.push_back(Head(L, y + 1, R - L, 5, "F. KWOTA DO ZAPŁATY / NADPŁATA"));
    y = Rows(s, y + 6, R,
             {{"KWOTA DO ZAPŁATY (od sumy kwot z poz. 35, 37, 38 i 42 odjąć sumę kwot z poz. 36 i 43)", 44},
              {"NADPŁATA (od sumy kwot z poz. 36 i 43 odjąć sumę kwot z poz. 35, 37, 38 i 42)", 45}});

    // G. The monthly flat-rate tax: two rows of six months.
    t.push_back(Head(L, y + 1, R - L, 5,
                     "G. INFORMACJA O WYSOKOŚCI ZRYCZAŁTOWANEGO PODATKU, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY", 7));
    y += 6;
    const char* months[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",      "Czerwiec",
                            "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    constexpr double kMonthW = (R - L) / 6;
    // Six months fit in a row, so m % 6 picks the column and m / 6 picks the row. For example, m =
    // 7 (Sierpień) is box 53, in column 1 of the second row.
    for (int m = 0; m < 12; ++m)
        t.push_back(Box(46 + m, L + (m % 6) * kMonthW, y + (m / 6) * kRowH, kMonthW, kRowH, months[m], TCell::Amount));
    y += 2 * kRowH;

    // H. 1% for an organisation of public benefit.
    y = OnePercent(s, y, "H. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)", 58,
                   35);

    // I. Supplementary information.
    t.push_back(Head(L, y + 1.5, R - L, 5, "I. INFORMACJE UZUPEŁNIAJĄCE"));
    y += 6.5;
    // The memo is 14 mm high, and y moves down by the same 14 so that part I's next items start
    // right below it.
    t.push_back(Box(61, L, y, R - L, 14, "Informacje uzupełniające, np. numer telefonu, adres poczty elektronicznej",
                    TCell::Memo, sfAsTyped));
    y += 14;
    y = PurposeAndConsent(s, y, 62);

    // J. Attachments.
    t.push_back(Head(L, y + 1.5, R - L, 5, "J. INFORMACJA O ZAŁĄCZNIKACH"));
    y += 6.5;
    // Box 65 ends at 59 + 45 = 104, which is where the shaded frame begins, so the frame fills the
    // rest of the row up to R.
    t.push_back(Box(64, L, y, 45, 11, "Liczba formularzy NIP-3", TCell::Amount));
    t.push_back(Box(65, 59, y, 45, 11, "Liczba załączników PIT/ZG", TCell::Amount));
    t.push_back(Frame(104, y, R - 104, 11, sfShade));
    y += 11;

    // K. Signature, L. the office's notes.
    Closing(s, y, "K. PODPIS PODATNIKA LUB PEŁNOMOCNIKA", "L. ADNOTACJE URZĘDU SKARBOWEGO", 66, 44, 13);
    t.push_back(Footer(162.5, 284, 2));
    return s;
}

}  // namespace

// The function-local static is built on the first call only; its initialisation is thread-safe
// under C++11, and the reference stays valid until the program ends.
const std::vector<TSheet>& Pit38Arkusze()
{
    static const std::vector<TSheet> sheets{page1(), page2()};
    return sheets;
}
