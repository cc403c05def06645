// Box descriptions shown above an itemised list, per form, looked up by box number.

#include "forms/Kwoty.h"

#include "core/Globals.h"

#include <iterator>

namespace {

// PIT-37 boxes that take an itemised list. The taxpayer's sources use boxes 39 to 61 and the
// spouse's 66 to 88, each source with a revenue box, usually a costs box, and an advance box.
// Numbers missing between them are boxes without a list, for which BoxDescription returns an empty
// string. The spouse entries repeat the taxpayer's texts with "małżonka" in place of "podatnika".
// After them come the social and health contribution boxes, one for each person, and box 108 for
// amounts added to the tax.
const TPole kPit37[] = {
    {39, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - przychód podatnika"},
    {40, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - koszty uzyskania przychodu podatnika"},
    {43, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - zaliczka pobrana przez płatnika podatnika"},
    {44, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - przychód podatnika"},
    {46, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - zaliczka pobrana przez płatnika podatnika"},
    {47, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - przychód podatnika"},
    {48, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - koszty uzyskania przychodu podatnika"},
    {51, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - zaliczka pobrana przez płatnika podatnika"},
    {52, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - przychód podatnika"},
    {53, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - koszty uzyskania przychodu podatnika"},
    {56, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - zaliczka pobrana przez płatnika podatnika"},
    {57, "Inne źródła - przychód podatnika"},
    {58, "Inne źródła - koszty uzyskania przychodu podatnika"},
    {61, "Inne źródła - zaliczka pobrana przez płatnika podatnika"},
    {66, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - przychód małżonka"},
    {67, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - koszty uzyskania przychodu małżonka"},
    {70, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - zaliczka pobrana przez płatnika małżonka"},
    {71, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - przychód małżonka"},
    {73, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - zaliczka pobrana przez płatnika małżonka"},
    {74, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - przychód małżonka"},
    {75, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - koszty uzyskania przychodu małżonka"},
    {78, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - zaliczka pobrana przez płatnika małżonka"},
    {79, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - przychód małżonka"},
    {80, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - koszty uzyskania przychodu małżonka"},
    {83, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - zaliczka pobrana przez płatnika małżonka"},
    {84, "Inne źródła - przychód małżonka"},
    {85, "Inne źródła - koszty uzyskania przychodu małżonka"},
    {88, "Inne źródła - zaliczka pobrana przez płatnika małżonka"},
    {93, "Składki na ubezpieczenia społeczne - podatnik"},
    {94, "Składki na ubezpieczenia społeczne - małżonek"},
    {108, "Kwoty zwiększające podatek (doliczenia do podatku)"},
    {110, "Składki na ubezpieczenie zdrowotne - podatnik"},
    {111, "Składki na ubezpieczenie zdrowotne - małżonek"},
};

// PIT-36 boxes with an itemised list, laid out like PIT-37: the taxpayer's sources in boxes 45 to
// 83, the spouse's in 88 to 126. Besides the employment, pension, personal activity, rights and
// other sources, it has business activity, special agricultural production and rental. Their
// advance boxes say "zaliczka należna" instead of "zaliczka pobrana przez płatnika". Then come
// past-year losses and the social and health contributions, each split between taxpayer and
// spouse. A box between two listed ones, such as 47, gets no description.
const TPole kPit36[] = {
    {45, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - przychód podatnika"},
    {46, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - koszty uzyskania przychodu podatnika"},
    {49, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - zaliczka pobrana przez płatnika podatnika"},
    {50, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - przychód podatnika"},
    {52, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - zaliczka pobrana przez płatnika podatnika"},
    {57, "Pozarolnicza działalność gospodarcza - zaliczka należna podatnika"},
    {59, "Działy specjalne produkcji rolnej - przychód podatnika"},
    {60, "Działy specjalne produkcji rolnej - koszty uzyskania przychodu podatnika"},
    {63, "Działy specjalne produkcji rolnej - zaliczka należna podatnika"},
    {64, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - przychód podatnika"},
    {65, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - koszty uzyskania przychodu podatnika"},
    {68, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - zaliczka pobrana przez płatnika podatnika"},
    {69, "Najem lub dzierżawa - przychód podatnika"},
    {70, "Najem lub dzierżawa - koszty uzyskania przychodu podatnika"},
    {73, "Najem lub dzierżawa - zaliczka należna podatnika"},
    {74, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - przychód podatnika"},
    {75, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - koszty uzyskania przychodu podatnika"},
    {78, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - zaliczka pobrana przez płatnika podatnika"},
    {79, "Inne źródła, w tym renty i emerytury zagraniczne - przychód podatnika"},
    {80, "Inne źródła, w tym renty i emerytury zagraniczne - koszty uzyskania przychodu podatnika"},
    {83, "Inne źródła, w tym renty i emerytury zagraniczne - zaliczka pobrana przez płatnika podatnika"},
    {88, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - przychód małżonka"},
    {89, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - koszty uzyskania przychodu małżonka"},
    {92, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - zaliczka pobrana przez płatnika małżonka"},
    {93, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - przychód małżonka"},
    {95, "Emerytury - renty krajowe, w tym renty strukturalne, renty socjalne, świadczenia przedemerytalne i zasiłki przedemerytalne oraz inne świadczenia, o których mowa w art. 34 ust. 7 ustawy - zaliczka pobrana przez płatnika małżonka"},
    {100, "Pozarolnicza działalność gospodarcza - zaliczka należna małżonka"},
    {102, "Działy specjalne produkcji rolnej - przychód małżonka"},
    {103, "Działy specjalne produkcji rolnej - koszty uzyskania przychodu małżonka"},
    {106, "Działy specjalne produkcji rolnej - zaliczka należna małżonka"},
    {107, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - przychód małżonka"},
    {108, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - koszty uzyskania przychodu małżonka"},
    {111, "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy zlecenia i o dzieło) - zaliczka pobrana przez płatnika małżonka"},
    {112, "Najem lub dzierżawa - przychód małżonka"},
    {113, "Najem lub dzierżawa - koszty uzyskania przychodu małżonka"},
    {116, "Najem lub dzierżawa - zaliczka należna małżonka"},
    {117, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - przychód małżonka"},
    {118, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - koszty uzyskania przychodu małżonka"},
    {121, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy - zaliczka pobrana przez płatnika małżonka"},
    {122, "Inne źródła, w tym renty i emerytury zagraniczne - przychód małżonka"},
    {123, "Inne źródła, w tym renty i emerytury zagraniczne - koszty uzyskania przychodu małżonka"},
    {126, "Inne źródła, w tym renty i emerytury zagraniczne - zaliczka pobrana przez płatnika małżonka"},
    {137, "Straty z lat ubiegłych - podatnik"},
    {138, "Straty z lat ubiegłych - małżonek"},
    {139, "Składki na ubezpieczenia społeczne - podatnik"},
    {140, "Składki na ubezpieczenia społeczne - małżonek"},
    {176, "Składki na ubezpieczenie zdrowotne - podatnik"},
    {177, "Składki na ubezpieczenie zdrowotne - małżonek"},
};

// PIT-36L boxes with an itemised list. None of the entries names a taxpayer or spouse, so each box
// has one description: business advances, special agricultural production with its revenue, costs
// and advances, social and health contributions, amounts added to the tax and the advances the
// taxpayer paid.
const TPole kPit36L[] = {
    {28, "Pozarolnicza działalność gospodarcza - zaliczki należne"},
    {29, "Działy specjalne produkcji rolnej - przychód"},
    {30, "Działy specjalne produkcji rolnej - koszty uzyskania przychodu"},
    {33, "Działy specjalne produkcji rolnej - zaliczki należne"},
    {35, "Składki na ubezpieczenia społeczne"},
    {47, "Kwoty zwiększające podatek (doliczenia do podatku)"},
    {50, "Składki na ubezpieczenie zdrowotne"},
    {59, "Suma zaliczek wpłaconych przez podatnika"},
};

// The boxes of PIT/D with an itemised list: the housing expenses of the year and the
// savings in a housing savings bank (the list holds the payments, the box takes 30 % of them).
const TPole kPitD[] = {
    {40, "Wydatki mieszkaniowe poniesione w roku podatkowym"},
    {49, "Wydatki poniesione na systematyczne gromadzenie oszczędności na rachunku w kasie mieszkaniowej (odliczenie: 30% wydatków)"},
};

// PIT/B boxes with an itemised list: revenue and costs of two business activities and of three
// partnerships. A partnership's costs box is two numbers after its revenue box, for example 25 and
// 27. The box between them has no entry, so BoxDescription returns an empty string for it.
const TPole kPitB[] = {
    {11, "Działalność 1 - przychód"},
    {12, "Działalność 1 - koszty uzyskania przychodów"},
    {17, "Działalność 2 - przychód"},
    {18, "Działalność 2 - koszty uzyskania przychodów"},
    {25, "Spółka 1 - przychód spółki"},
    {27, "Spółka 1 - koszty uzyskania przychodów spółki"},
    {36, "Spółka 2 - przychód spółki"},
    {38, "Spółka 2 - koszty uzyskania przychodów spółki"},
    {47, "Spółka 3 - przychód spółki"},
    {49, "Spółka 3 - koszty uzyskania przychodów spółki"},
};

// PIT/M boxes with an itemised list: pensions, with revenue and advance only, then rental,
// property rights and other sources, each with revenue, costs and advance. The gap of two numbers
// between a costs box and its advance box, such as 11 and 14, holds boxes without an entry.
const TPole kPitM[] = {
    {7, "Emerytury i renty krajowe oraz zagraniczne - przychód"},
    {9, "Emerytury i renty krajowe oraz zagraniczne - zaliczka należna"},
    {10, "Najem lub dzierżawa - przychód"},
    {11, "Najem lub dzierżawa - koszty uzyskania przychodu"},
    {14, "Najem lub dzierżawa - zaliczka należna"},
    {15, "Prawa majątkowe - przychód"},
    {16, "Prawa majątkowe - koszty uzyskania przychodu"},
    {19, "Prawa majątkowe - zaliczka należna"},
    {20, "Inne źródła - przychód"},
    {21, "Inne źródła - koszty uzyskania przychodu"},
    {24, "Inne źródła - zaliczka należna"},
};

// The boxes of PIT/O with an itemised list, and boxes 17 and 18 whose button opens the
// rehabilitation expenses.
const TPole kPitO[] = {
    {13, "Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy - podatnik"},
    {14, "Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy - małżonek"},
    {15, "Darowizny przekazane na podstawie odrębnych ustaw - podatnik"},
    {16, "Darowizny przekazane na podstawie odrębnych ustaw - małżonek"},
    {17, "Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności życiowych - podatnik"},
    {18, "Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności życiowych - małżonek"},
    {19, "Zwrot nienależnie pobranych świadczeń - podatnik"},
    {20, "Zwrot nienależnie pobranych świadczeń - małżonek"},
    {21, "Wydatki z tytułu użytkowania sieci Internet w lokalu (budynku) będącym miejscem zamieszkania - podatnik"},
    {22, "Wydatki z tytułu użytkowania sieci Internet w lokalu (budynku) będącym miejscem zamieszkania - małżonek"},
    {23, "Wydatki na nabycie nowych technologii - podatnik"},
    {24, "Wydatki na nabycie nowych technologii - małżonek"},
    {26, "Inne odliczenia od dochodu - podatnik"},
    {27, "Inne odliczenia od dochodu - małżonek"},
    {30, "Kwota z tytułu szkolenia uczniów - podatnik"},
    {31, "Kwota z tytułu szkolenia uczniów - małżonek"},
    {32, "Składki na ubezpieczenia społeczne opłacone z tytułu umowy aktywizacyjnej - podatnik"},
    {33, "Składki na ubezpieczenia społeczne opłacone z tytułu umowy aktywizacyjnej - małżonek"},
    {35, "Ulga na dzieci - podatnik"},
    {36, "Ulga na dzieci - małżonek"},
    {37, "Ulga, o której mowa w art. 27g ustawy - podatnik"},
    {38, "Ulga, o której mowa w art. 27g ustawy - małżonek"},
    {40, "Inne ulgi odliczane od podatku - podatnik"},
    {41, "Inne ulgi odliczane od podatku - małżonek"},
    {52, "Kwota darowizny przekazanej na rzecz organizacji (1) - podatnik"},
    {53, "Kwota darowizny przekazanej na rzecz organizacji (1) - małżonek"},
    {62, "Kwota darowizny przekazanej na rzecz organizacji (2) - podatnik"},
    {63, "Kwota darowizny przekazanej na rzecz organizacji (2) - małżonek"},
};

// N is deduced from the array type, so the loop knows the table's length and the tables need no
// end marker.
template <std::size_t N>
QString lookup(const TPole (&table)[N], int box)
{
    // Linear search; if two entries had the same number, the first one in the table would win.
    for (const TPole& p : table)
        if (p.Nr == box) return QString::fromUtf8(p.Opis);
    // A box the table lacks gets an empty string, which the list's description then shows.
    return QString();
}

}  // namespace

// Seven forms have a table here, PIT/B among them. Each case hands its own table to lookup, so
// BoxDescription(fkPit37, 40) gives the costs description of the taxpayer's employment, while
// BoxDescription(fkPit37, 41) is empty because 41 has no entry.
QString BoxDescription(int formKind, int box)
{
    switch (formKind) {
    case fkPit36: return lookup(kPit36, box);
    case fkPit36L: return lookup(kPit36L, box);
    case fkPit37: return lookup(kPit37, box);
    case fkPitB: return lookup(kPitB, box);
    case fkPitD: return lookup(kPitD, box);
    case fkPitM: return lookup(kPitM, box);
    case fkPitO: return lookup(kPitO, box);
    // Any other form kind, including values outside the known ones, gets an empty description
    // without a look-up.
    default: return QString();
    }
}
