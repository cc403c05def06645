/*
 * Lays out the two PIT/B sheets once and returns them as a static vector. Each helper takes a
 * starting y and returns the y below what it placed, so the sections stack without fixed positions
 * past the header. Page 1 holds the header, box 3, identification, B.1, B.2 and the identification
 * of C.1. Page 2 continues with C.1's amounts, then C.2, C.3 and part D. Box numbers are offsets
 * from each section's first box, so they match kDzialalnosc and kSpolka in the model.
 */
#include "attachments/FPitBArkusze.h"

#include "attachments/ZalacznikArkusze.h"

namespace {

using namespace SheetItems;
using SheetParts::TRow;

using SheetParts::L;
using SheetParts::R;
constexpr double H = 8.5;     // one row
// Three amount columns end at R: R−3W, R−2W and R−W. The label frame before them runs from L to
// R−105.
constexpr double W = 35;      // an amount column

// An own activity (B.1 from box 8, B.2 from 14): kind and REGON, place, revenue, costs and
// income in one row. Gives the y under it.
double activity(TSheet& s, double y, const char* heading, int first)
{
    auto& t = s.items;
    t.push_back(Head(L, y, R - L, 4.5, heading, 7));
    // An activity is 4.5 + 3 × 8.5 = 30 high. B.1 at 99 ends at 129, and B.2 from there ends at
    // 159.
    y += 4.5;
    t.push_back(Box(first, L, y, 100.5, H, "Rodzaj działalności", TCell::Text));
    t.push_back(Box(first + 1, 114.5, y, R - 114.5, H, "Numer REGON", TCell::Cells14));
    y += H;
    t.push_back(Box(first + 2, L, y, R - L, H, "Miejsce prowadzenia działalności (adres)", TCell::Text));
    y += H;
    t.push_back(Text(L, y, R - 3 * W - L, H, "Przychód, koszty uzyskania przychodów, dochód (strata)", 6.5,
                     sfFramed | sfMiddle));
    t.push_back(Box(first + 3, R - 3 * W, y, W, H, "Przychód", TCell::Amount));
    t.push_back(Box(first + 4, R - 2 * W, y, W, H, "Koszty", TCell::Amount));
    t.push_back(Box(first + 5, R - W, y, W, H, "Dochód / strata", TCell::Amount));
    return y + H;
}

// A partnership's identification from box `first` (name; share +1, NIP +2, REGON +3, place
// +4); `placeLines`: the place takes several lines. Gives the y under it.
double partnership(TSheet& s, double y, const char* heading, int first, bool placeLines)
{
    auto& t = s.items;
    t.push_back(Head(L, y, R - L, 4.5, heading, 7));
    y += 4.5;
    // The name is a 12-high memo cell beside a share column 55 wide.
    t.push_back(Box(first, L, y, R - 55 - L, 12, "Nazwa spółki", TCell::Memo));
    t.push_back(Box(first + 1, R - 55, y, 55, 12, "Udział podatnika w przychodach spółki (%)", TCell::Share));
    y += 12;
    t.push_back(Box(first + 2, L, y, 80, H, "NIP spółki", TCell::Cells13));
    t.push_back(Box(first + 3, 94, y, R - 94, H, "Numer REGON spółki", TCell::Cells14));
    y += H;
    // Only C.1's place is a 12-high memo. This matches the model, which types box 24 as Memo and
    // boxes 35 and 46 as text. C.1 from 165.5 ends at 165.5 + 4.5 + 12 + 8.5 + 12 = 202.5.
    const double h = placeLines ? 12 : H;
    t.push_back(Box(first + 4, L, y, R - L, h, "Miejsce prowadzenia działalności spółki (adres)",
                    placeLines ? TCell::Memo : TCell::Text));
    return y + h;
}

// A partnership's amounts from box `first`: the partnership's revenue, costs and income in the
// left column, the person's parts in the right one.
double partnershipAmounts(TSheet& s, double y, int first)
{
    SheetParts::TRowsLayout l;
    l.size = 6.5;
    l.spouseOpts = sfNone;
    l.heads[0] = "Spółka  zł, gr";
    l.heads[1] = "Podatnik  zł, gr";
    y = SheetParts::PairHead(s, y, l);
    // Each row gives the partnership's box and the person's box beside it. With first = 25 the
    // pairs are (25,26), (27,28) and (29,30).
    return SheetParts::Rows(s, y, l,
                            {{"Przychód (kwota przypadająca na podatnika – proporcjonalnie do udziału)", first, first + 1},
                             {"Koszty uzyskania przychodów", first + 2, first + 3},
                             {"Dochód (strata)", first + 4, first + 5}});
}

TSheet page1()
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    ZalacznikArkusze::Head(
        s, {{"PIT/B", 28, "",
             "INFORMACJA O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)\nZ POZAROLNICZEJ DZIAŁALNOŚCI "
             "GOSPODARCZEJ",
             8.5, "ZA ROK", 2},
            "Podatnicy uzyskujący przychody z pozarolniczej działalności gospodarczej, również prowadzonej w formie "
            "spółki niebędącej osobą prawną. Każdy z małżonków składa odrębny załącznik.",
            2, "Zeznania PIT-36 lub PIT-36L.", 70, true});
    // The person's number of attachments goes in box 3, answered by TPitB::Count.
    t.push_back(Box(3, 145, 37, 45, 9, "Liczba załączników PIT/B", TCell::TwoDigits));
    ZalacznikArkusze::Identification(s, 71, 4, "A. DANE IDENTYFIKACYJNE PODATNIKA");
    t.insert(t.end(), {
        // B. Own activities.
        Head(L, 94, R - L, 5, "B. DZIAŁALNOŚĆ PROWADZONA SAMODZIELNIE"),
    });
    double y = activity(s, 99, "B.1. DZIAŁALNOŚĆ 1", 8);
    y = activity(s, y, "B.2. DZIAŁALNOŚĆ 2", 14);
    // C. Partnerships.
    t.push_back(Head(L, y + 1.5, R - L, 5, "C. DZIAŁALNOŚĆ PROWADZONA W FORMIE SPÓŁKI (SPÓŁEK)"));
    // Page 1 ends with C.1's identification. Its amounts continue on page 2 under a "(cd.)" head.
    partnership(s, y + 6.5, "C.1. SPÓŁKA 1", 20, true);
    return s;
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, R - L, 4.5, "C.1. SPÓŁKA 1 (cd.)", 7));
    // Starts at 14.5, which is the 4.5-high head at 10 plus its height.
    double y = partnershipAmounts(s, 14.5, 25);
    y = partnership(s, y + 1.5, "C.2. SPÓŁKA 2", 31, false);
    y = partnershipAmounts(s, y, 36);
    y = partnership(s, y + 1.5, "C.3. SPÓŁKA 3", 42, false);
    y = partnershipAmounts(s, y, 47);

    t.push_back(Head(L, y + 1.5, R - L, 5,
                     "D. PRZYCHODY, KOSZTY I DOCHÓD (STRATA) ZE WSZYSTKICH ZAŁĄCZNIKÓW PIT/B PODATNIKA"));
    t.push_back(Text(L, y + 6.5, R - L, 4.5,
                     "Część D wypełnia się tylko w ostatnim załączniku PIT/B, sumując kwoty ze wszystkich załączników.",
                     6, sfFramed | sfMiddle));
    SheetParts::TRowsLayout l;
    l.size = 6.5;
    // The rows start at y + 11, under the head at y+1.5 (5 high) and the note at y+6.5 (4.5 high).
    // Each row has a single box.
    SheetParts::Rows(s, y + 11,
                     l,
                     {{"Przychód", 53},
                      {"Koszty uzyskania przychodów", 54},
                      {"Dochód (od kwoty z poz. 53 odjąć kwotę z poz. 54)", 55},
                      {"Strata (od kwoty z poz. 54 odjąć kwotę z poz. 53)", 56}});
    return s;
}

}  // namespace

const std::vector<TSheet>& PitBArkusze()
{
    // Built on the first call only, and the same vector is returned afterwards.
    static const std::vector<TSheet> sheets{page1(), page2()};
    return sheets;
}
