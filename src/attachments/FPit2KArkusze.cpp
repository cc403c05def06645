/*
 * Builds the two PIT-2K sheets once and hands out the same vector on every call. Page 1 is filled
 * in order: the notice and NIP cells, the title and legal-basis labels, then sections A and B with
 * boxes 3..26 at fixed positions. Sections C to E follow, where each row block or frame returns or
 * advances a running y, so that every later head sits just under the block before it. Page 2
 * carries only the printed explanations, stacked at a fixed pitch, and the page marker.
 */
#include "attachments/FPit2KArkusze.h"

#include "forms/SheetParts.h"

#include <initializer_list>

namespace {

using namespace SheetItems;

using SheetParts::L;
using SheetParts::R;
constexpr double kRowH = 8.5;

// Rows of a title and one box in the right column.
double rows(TSheet& s, double y, std::initializer_list<SheetParts::TRow> list)
{
    // Every row block on this sheet gets the same layout: a right-hand box 45 wide and labels at
    // size 6.5. SheetParts::Rows gives the y under the last row, and the callers place the next
    // item from it.
    SheetParts::TRowsLayout l;
    l.boxW = 45;
    l.size = 6.5;
    return SheetParts::Rows(s, y, l, list);
}

TSheet page1()
{
    // The page number comes first, then the caption. The item list starts empty and is filled
    // below.
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    auto& t = s.items;
    // Plain assignment is safe here only because the list is still empty. Every later addition
    // appends with insert or push_back, so that nothing placed earlier is lost. The
    // document-number cell uses box 0 and is shaded, with no editor and no number.
    t = {
        SheetParts::Notice(),
        Box(1, L, 11, 75, 10, "Identyfikator podatkowy NIP podatnika", TCell::Nip),
        Box(2, 89, 11, 65, 10, "Identyfikator podatkowy NIP małżonka", TCell::Nip),
        Box(0, 154, 11, R - 154, 10, "Nr dokumentu", TCell::None, sfShade | sfNoEditor | sfNoNumber),
    };
    SheetParts::Title(s, 22, 20,
                      {"PIT-2K", 33, "(3)",
                       "OŚWIADCZENIE PODATNIKA O ZAMIARZE KORZYSTANIA Z ODLICZENIA ODSETEK OD KREDYTU (POŻYCZKI) "
                       "ZACIĄGNIĘTEGO NA CELE MIESZKANIOWE"});
    SheetParts::Labelled(
        s, 43, 61,
        {{"Podstawa prawna:",
          "Art. 26b ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. "
          "Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”.",
          2},
         {"Składający:",
          "Podatnik, który zamierza korzystać z odliczenia odsetek od kredytu (pożyczki) zaciągniętego na cele "
          "mieszkaniowe. Oświadczenie składa się wraz z zeznaniem za rok, w którym poniesiono pierwsze wydatki.",
          2}});
    // Appended after the title and label items. Rows in B.1 and B.2 are 8.5 high and step 87.5,
    // 96, 104.5, 113 and 126.5 .. 152. Section C's head at 161.5 is 5 high, so the loan rows below
    // start at 166.5.
    t.insert(t.end(), {
        // A. Office.
        Head(L, 62, R - L, 5, "A. MIEJSCE SKŁADANIA OŚWIADCZENIA"),
        Box(3, L, 67, R - L, 10, "Urząd skarbowy, do którego adresowane jest oświadczenie", TCell::Text),
        // B. Taxpayer and spouse.
        Head(L, 78, R - L, 5, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"),
        Head(L, 83, R - L, 4.5, "B.1. DANE PODATNIKA", 7),
        Box(4, L, 87.5, 120, 8.5, "Nazwisko, pierwsze imię", TCell::Text),
        Box(5, 134, 87.5, R - 134, 8.5, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date),
        Box(6, L, 96, 39, 8.5, "Kraj", TCell::Text),
        Box(7, 53, 96, 91, 8.5, "Województwo", TCell::Text),
        Box(8, 144, 96, R - 144, 8.5, "Powiat", TCell::Text),
        Box(9, L, 104.5, 48, 8.5, "Gmina", TCell::Text),
        Box(10, 62, 104.5, 94, 8.5, "Ulica", TCell::Text),
        Box(11, 156, 104.5, 20, 8.5, "Nr domu", TCell::Text),
        Box(12, 176, 104.5, R - 176, 8.5, "Nr lokalu", TCell::Text),
        Box(13, L, 113, 79, 8.5, "Miejscowość", TCell::Text),
        Box(14, 93, 113, 30, 8.5, "Kod pocztowy", TCell::Text, sfAsTyped),
        Box(15, 123, 113, R - 123, 8.5, "Poczta", TCell::Text),
        Head(L, 122, R - L, 4.5, "B.2. DANE MAŁŻONKA", 7),
        Box(16, L, 126.5, 120, 8.5, "Nazwisko, pierwsze imię", TCell::Text),
        Box(17, 134, 126.5, R - 134, 8.5, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date),
        Box(18, L, 135, 60, 8.5, "Województwo", TCell::Text),
        Box(19, 74, 135, 63, 8.5, "Powiat", TCell::Text),
        Box(20, 137, 135, R - 137, 8.5, "Gmina", TCell::Text),
        Box(21, L, 143.5, 142, 8.5, "Ulica", TCell::Text),
        Box(22, 156, 143.5, 20, 8.5, "Nr domu", TCell::Text),
        Box(23, 176, 143.5, R - 176, 8.5, "Nr lokalu", TCell::Text),
        Box(24, L, 152, 79, 8.5, "Miejscowość", TCell::Text),
        Box(25, 93, 152, 30, 8.5, "Kod pocztowy", TCell::Text, sfAsTyped),
        Box(26, 123, 152, R - 123, 8.5, "Poczta", TCell::Text),
        // C. The loan and the investment.
        Head(L, 161.5, R - L, 5, "C. INFORMACJE O KREDYCIE (POŻYCZCE) I INWESTYCJI"),
    });
    // Each entry gives a label, a box, 0 for no second box, and a cell type. Row 28 has no type
    // and takes the layout's default.
    double y = rows(s, 166.5,
                    {{"Rok zaciągnięcia kredytu (pożyczki)", 27, 0, TCell::Year},
                     {"Kwota kredytu (pożyczki)  zł, gr", 28},
                     {"Rok rozpoczęcia budowy (inwestycji)", 29, 0, TCell::Year},
                     {"Rok zakończenia budowy (inwestycji)", 30, 0, TCell::Year}});
    // Box 31 is a 21-high frame holding four squares, two per line, at y+5 and y+12. Square n of
    // box 31 prints number 34+n (1 → 35 … 4 → 38), in the order of the kinds inBudowa..inNadbud.
    t.push_back(Box(31, L, y, R - L, 21, "Rodzaj inwestycji (zaznaczyć właściwy kwadrat):", TCell::None));
    t.push_back(Square(31, 1, L + 4, y + 5, 88, 4, "1. budowa budynku mieszkalnego", 35));
    t.push_back(Square(31, 2, 105, y + 5, R - 106, 4, "2. wkład na lokal w spółdzielni mieszkaniowej", 36));
    t.push_back(Square(31, 3, L + 4, y + 12, 88, 7, "3. zakup nowo wybudowanego budynku lub lokalu mieszkalnego", 37));
    t.push_back(Square(31, 4, 105, y + 12, R - 106, 7,
                       "4. nadbudowa, rozbudowa lub przebudowa budynku (pomieszczenia) na cele mieszkalne", 38));
    // Moves y past the frame of box 31. Section D's head then sits 1 below it, and its rows start
    // at y+6, under the 5-high head.
    y += 21;
    t.push_back(Head(L, y + 1, R - L, 5, "D. WYDATKI NA INWESTYCJĘ"));
    y = rows(s, y + 6,
             {{"Wydatki poniesione na inwestycję  zł, gr", 32},
              {"w tym: wydatki udokumentowane fakturami VAT  zł, gr", 33}});
    // Section E follows the same pattern: a head at y+1, and the cells at y+6 under it.
    t.push_back(Head(L, y + 1, R - L, 5, "E. PODPIS PODATNIKA"));
    t.push_back(Box(34, L, y + 6, 70, 10, "Data wypełnienia oświadczenia (dzień - miesiąc - rok)", TCell::Date));
    // Box 0 with no editor and no number is the signature space. It is drawn but is not one of the
    // model's boxes.
    t.push_back(Box(0, 84, y + 6, R - 84, 10, "Podpis podatnika", TCell::None, sfNoEditor | sfNoNumber));
    // Page marker near the foot of the sheet, right-aligned, bold, and not editable.
    t.push_back(Text(160, 284, 40.5, 5, "PIT-2K(3)   1/2", 7, sfBold | sfRight | sfNoEditor));
    return s;
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, R - L, 5, "OBJAŚNIENIA"));
    // Seven texts, counting the shared caution at the end.
    const char* notes[] = {
        "1. Oświadczenie składa podatnik, który zamierza korzystać z odliczenia od dochodu odsetek od kredytu "
        "(pożyczki) zaciągniętego na cele mieszkaniowe, w urzędzie skarbowym właściwym według miejsca zamieszkania.",
        "2. W poz. 27 należy wpisać rok zaciągnięcia kredytu (pożyczki), a w poz. 28 jego kwotę wynikającą z umowy.",
        "3. W poz. 29 i 30 należy wpisać rok rozpoczęcia i rok zakończenia budowy (inwestycji); poz. 30 pozostaje "
        "pusta, jeżeli budowa nie została zakończona.",
        "4. W poz. 31 należy zaznaczyć jeden kwadrat odpowiadający rodzajowi inwestycji.",
        "5. W poz. 32 należy wykazać łączną kwotę wydatków poniesionych na inwestycję, a w poz. 33 kwotę tych "
        "wydatków udokumentowaną fakturami VAT; kwota z poz. 33 nie może być większa od kwoty z poz. 32.",
        "6. Limit odliczeń wynosi 19 % wydatków udokumentowanych fakturami VAT.",
        SheetParts::kCaution,
    };
    // Each note gets a 9-high frame at a pitch of 11. Starting from 17, the tops fall at 17, 28,
    // 39, 50, 61, 72, 83, so the seventh note ends at 92.
    double y = 17;
    for (const char* n : notes) {
        t.push_back(Text(L, y, R - L, 9, n, 7.5));
        y += 11;
    }
    t.push_back(Text(160, 284, 40.5, 5, "PIT-2K(3)   2/2", 7, sfBold | sfRight | sfNoEditor));
    return s;
}

}  // namespace

const std::vector<TSheet>& Pit2KArkusze()
{
    // A function-local static, built on the first call only. Later calls return the same vector,
    // which lives until the program ends.
    static const std::vector<TSheet> sheets{page1(), page2()};
    return sheets;
}
