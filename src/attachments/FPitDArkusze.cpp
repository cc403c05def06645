/*
 * Builds the two printed pages of PIT/D once and hands out the same vector on every call. Page 1
 * holds the attachment header, part A with both persons' identification and section B.1 on
 * interest relief. Page 2 holds B.2 and B.3 on housing expenses, part C on housing savings relief
 * from tax, and part D with the signatures. Part A and the start of B.1 sit at fixed heights. From
 * the B.1 rows on, each helper returns the y under what it placed, and the next element starts
 * there.
 */
#include "attachments/FPitDArkusze.h"

#include "attachments/ZalacznikArkusze.h"

namespace {

using namespace SheetItems;
using SheetParts::TRow;

using SheetParts::L;
using SheetParts::R;

// The spouse's column belongs to the attachment whatever the filing method.
SheetParts::TRowsLayout rowsLayout()
{
    SheetParts::TRowsLayout l;
    l.left = L;
    l.right = R;
    l.size = 6.5;
    l.spouseOpts = sfNone;
    return l;
}

// Every row table uses the same layout, so all the amount tables on both pages share margins and
// type size.
double rows(TSheet& s, double y, std::initializer_list<TRow> list) { return SheetParts::Rows(s, y, rowsLayout(), list); }

// A split between the spouses: its heading, the column heads and the rows.
double split(TSheet& s, double y, const char* heading, std::initializer_list<TRow> list)
{
    // The heading is 4.5 mm tall, which is why the column heads are placed 4.5 below y.
    s.items.push_back(Head(L, y, R - L, 4.5, heading, 7));
    y = SheetParts::PairHead(s, y + 4.5, rowsLayout());
    return rows(s, y, list);
}

// ---- page 1: identification, interest relief ------------------------------------------------------

TSheet page1()
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    // The header layout is shared with the other attachments through ZalacznikArkusze::Head, and
    // part A's heading starts at 71 below it.
    ZalacznikArkusze::Head(
        s, {{"PIT/D", 28, "", "INFORMACJA O WYSOKOŚCI ODLICZEŃ\nZ TYTUŁU WYDATKÓW MIESZKANIOWYCH", 10.5,
             "ZA ROK", 3},
            "Podatnicy korzystający z odliczeń z tytułu wydatków mieszkaniowych na zasadach praw nabytych. "
            "Małżonkowie składają jeden wspólny załącznik.",
            1, "Zeznania PIT-28, PIT-36 lub PIT-37.", 70, false, 2});
    t.insert(t.end(), {
        // A. Both spouses.
        Head(L, 71, R - L, 5, "A. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"),
        Head(L, 76, R - L, 4.5, "A.1. DANE PODATNIKA", 7),
    });
    SheetParts::Person(s, 80.5, 4, sfNone);
    t.push_back(Head(L, 123, R - L, 4.5, "A.2. DANE MAŁŻONKA", 7));
    SheetParts::Person(s, 127.5, 18, sfNone);
    // B.1 The interest relief.
    t.push_back(Head(L, 171, R - L, 5, "B. ODLICZENIA OD DOCHODU (PRZYCHODU)"));
    t.push_back(Head(L, 176, R - L, 4.5, "B.1. ODSETKI OD KREDYTU (POŻYCZKI) MIESZKANIOWEGO", 7));
    // Box 34 is box 32 less box 33, as the label says; the result is shown, not computed here.
    double y = rows(s, 180.5,
                    {{"Kwota odsetek od kredytu (pożyczki) mieszkaniowego podlegająca odliczeniu w roku podatkowym", 32},
                     {"Kwota odliczona od przychodu w zeznaniu PIT-28", 33},
                     {"Kwota odliczona od dochodu w zeznaniu PIT-36 lub PIT-37 (od kwoty z poz. 32 odjąć kwotę z poz. 33)",
                      34}});
    // Each split row shows the taxpayer's box and then the spouse's. For example, box 34 is
    // divided into boxes 37 and 38, the pair that TPitD::Sumy reads for interest relief.
    y = split(s, y, "B.1.1. PODZIAŁ KWOT ODLICZEŃ MIĘDZY MAŁŻONKÓW",
              {{"Kwota z poz. 33", 35, 36}, {"Kwota z poz. 34", 37, 38}});
    t.push_back(Text(L, y + 1.5, R - L, 7,
                     "Podziału kwot z poz. 33 i 34 (oraz z poz. 43, 44, 52 i 53) dokonują małżonkowie, którzy nie "
                     "składają wspólnego zeznania; suma kwot przypadających na podatnika i małżonka jest równa kwocie "
                     "dzielonej.",
                     6, sfNoEditor));
    return s;
}

// ---- page 2: housing expenses, the housing savings bank ------------------------------------------

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, R - L, 5, "B.2. WYDATKI MIESZKANIOWE ODLICZANE OD DOCHODU (PRZYCHODU)", 7));
    // The memo for box 39 is 17 mm tall and starts at 15, so the B.2 rows begin at 15 + 17 = 32.
    t.push_back(Box(39, L, 15, R - L, 17, "Rodzaj wydatku", TCell::Memo, sfAsTyped));
    double y = rows(s, 32,
                    {{"Kwota wydatków mieszkaniowych poniesionych w roku podatkowym", 40},
                     {"Kwota odliczeń niepokrytych dochodem (przychodem) w latach ubiegłych", 41}});
    t.push_back(Head(L, y, R - L, 4.5, "B.3. KWOTY ODLICZANE W ROKU PODATKOWYM", 7));
    // B.3 rows start 4.5 mm below y, under the heading just placed at y.
    y = rows(s, y + 4.5,
             {{"Kwota do odliczenia (suma kwot z poz. 40 i 41)", 42},
              {"Kwota odliczona od przychodu w zeznaniu PIT-28", 43},
              {"Kwota odliczona od dochodu w zeznaniu PIT-36 lub PIT-37 (od kwoty z poz. 42 odjąć kwotę z poz. 43)", 44}});
    y = split(s, y, "B.3.1. PODZIAŁ KWOT ODLICZEŃ MIĘDZY MAŁŻONKÓW",
              {{"Kwota z poz. 43", 45, 46}, {"Kwota z poz. 44", 47, 48}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "C. ODLICZENIA OD PODATKU"));
    t.push_back(Head(L, y + 6.5, R - L, 4.5,
                     "C.1. WYDATKI NA SYSTEMATYCZNE GROMADZENIE OSZCZĘDNOŚCI NA RACHUNKU W KASIE MIESZKANIOWEJ", 7));
    // C.1 rows start 11 mm below y: a 1.5 gap, the 5 mm part C heading, then the 4.5 mm C.1
    // heading.
    y = rows(s, y + 11,
             {{"Kwota odliczenia: 30% wydatków poniesionych w roku podatkowym, nie więcej niż 11 340 zł", 49},
              {"Kwota odliczeń niepokrytych podatkiem w latach ubiegłych", 50}});
    t.push_back(Head(L, y, R - L, 4.5, "C.2. KWOTY ODLICZANE W ROKU PODATKOWYM", 7));
    y = rows(s, y + 4.5,
             {{"Kwota do odliczenia (suma kwot z poz. 49 i 50)", 51},
              {"Kwota odliczona od podatku w zeznaniu PIT-28", 52},
              {"Kwota odliczona od podatku w zeznaniu PIT-36 lub PIT-37 (od kwoty z poz. 51 odjąć kwotę z poz. 52)", 53}});
    y = split(s, y, "C.2.1. PODZIAŁ KWOT ODLICZEŃ MIĘDZY MAŁŻONKÓW",
              {{"Kwota z poz. 52", 54, 55}, {"Kwota z poz. 53", 56, 57}});

    t.push_back(Head(L, y + 1.5, R - L, 5, "D. PODPIS PODATNIKA I MAŁŻONKA", 0, sfNoEditor));
    // The signature cells are numbered 0 and take no amount. The taxpayer's cell is 93 mm wide
    // from L, and the spouse's runs from 107 to R.
    t.push_back(Box(0, L, y + 6.5, 93, 12, "Podpis podatnika", TCell::None, sfNoEditor | sfNoNumber));
    t.push_back(Box(0, 107, y + 6.5, R - 107, 12, "Podpis małżonka", TCell::None, sfNoEditor | sfNoNumber));
    // The caution starts 20.5 below y: 6.5 to the top of the signature cells, plus their 12 mm
    // height, plus a 2 mm gap.
    t.push_back(Text(L, y + 20.5, R - L, 10, SheetParts::kCaution, 6, sfNoEditor));
    return s;
}

}  // namespace

const std::vector<TSheet>& PitDArkusze()
{
    // The function-local static is built on the first call, and every later call returns that same
    // vector.
    static const std::vector<TSheet> sheets{page1(), page2()};
    return sheets;
}
