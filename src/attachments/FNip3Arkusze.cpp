/*
 * Builds the two NIP-3 sheets from the shared NipArkusze helpers and keeps them in one
 * function-static vector built on first call. Page 1 comes whole from firstPage. Page 2 places
 * sections C to J by moving a running y coordinate down the sheet, so each row's height shifts
 * everything under it.
 */
#include "attachments/FNip3Arkusze.h"

#include "attachments/NipArkusze.h"

namespace {

using namespace SheetItems;
using namespace NipArkusze;

TSheet page1()
{
    // The trailing 69 is the first of the square overprint entries that the header lists for this
    // page.
    return firstPage({"NIP-3", "(4)", "osoby fizycznej będącej podatnikiem lub płatnikiem, nieprowadzącej działalności gospodarczej",
                      "Osoba fizyczna, która nie prowadzi działalności gospodarczej lub zakończyła jej prowadzenie.", 69});
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    double y = registeredAddress(s, 10);
    y = contactAndAccount(s, y + 1, "D. DANE KONTAKTOWE", "E. RACHUNEK OSOBISTY");

    t.push_back(Head(L, y + 1, W, 5, "F. INFORMACJA O ZAKOŃCZENIU DZIAŁALNOŚCI GOSPODARCZEJ"));
    y += 6;
    t.push_back(Box(58, L, y, 66.5, 11, "Data zakończenia działalności (dzień - miesiąc - rok)", TCell::Date));
    // Box 59 is a single square in a framed box beside the closing date 58.
    squareBox(s, 59, 80.5, y, R - 80.5, 11, "Dołączono dokument potwierdzający zakończenie działalności");
    y += 11;

    t.push_back(Head(L, y + 1, W, 5, "G. INFORMACJA O ZAŁĄCZNIKACH"));
    y += 6;
    squareBox(s, 60, L, y, W, 11, "Pełnomocnictwo lub postanowienie sądu o ustanowieniu kuratora");
    y += 11;

    t.push_back(Head(L, y + 1, W, 5, "H. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO"));
    y += 6;
    t.push_back(Box(61, L, y, 55, kRowH, "Imię"));
    t.push_back(Box(62, 69, y, 55.5, kRowH, "Nazwisko"));
    t.push_back(Box(63, 124.5, y, R - 124.5, kRowH, "Identyfikator podatkowy NIP", TCell::Pitch13));
    y += kRowH;
    t.push_back(Box(64, L, y, W, kRowH, "Adres do korespondencji osoby reprezentującej"));
    y += kRowH;
    t.push_back(Box(65, L, y, 66.5, 13, "Data wypełnienia (dzień - miesiąc - rok)", TCell::Date));
    // Unlike NIP-1, the signature frame keeps its box number 66, but sfNoEditor still gives it no
    // editor cell.
    t.push_back(Box(66, 80.5, y, R - 80.5, 13, "Podpis (i pieczątka)", TCell::None, sfNoEditor));
    y += 13;

    t.push_back(Head(L, y + 1, W, 5, "I. ADNOTACJE PODMIOTU PRZEKAZUJĄCEGO ZGŁOSZENIE"));
    y += 6;
    // Boxes 67 and 68 are the ones WstawPodmiot fills from the office data. This row is 15 high
    // rather than kRowH.
    t.push_back(Box(67, L, y, 80, 15, "Identyfikator podatkowy NIP podmiotu", TCell::Pitch13));
    t.push_back(Box(68, 94, y, R - 94, 15, "Pieczęć, pełna nazwa albo imię i nazwisko"));
    y += 15;

    t.push_back(Head(L, y + 1, W, 5, "J. ADNOTACJE URZĘDU SKARBOWEGO", 0, sfNoEditor));
    t.push_back(Box(0, L, y + 6, W, 16, "Uwagi urzędu skarbowego", TCell::None, sfShade | sfNoNumber | sfNoEditor));
    // The instruction sits at a fixed y of 272, independent of the running y.
    t.push_back(Text(L, 272, W, 8,
                     "Pouczenie: Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana "
                     "w Kodeksie karnym skarbowym.",
                     6, sfNoEditor));
    t.push_back(Footer(162.5, 284, 2));
    return s;
}

}  // namespace

const std::vector<TSheet>& Nip3Arkusze()
{
    // Built once on first call; index 0 is page 1 and index 1 is page 2.
    static const std::vector<TSheet> sheets{page1(), page2()};
    return sheets;
}
