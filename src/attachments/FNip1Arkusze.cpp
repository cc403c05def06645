/*
 * Builds the four NIP-1 sheets from the shared NipArkusze helpers and the SheetItems constructors,
 * and returns them from one function-static vector built on first call. Each page function moves a
 * running y coordinate down the sheet. A heading is drawn at y + 1 and five high, so y += 6 puts
 * the next row just under it. Each row then advances y by its height, so changing a row's height
 * shifts everything below it on that page. The block helpers (registeredAddress,
 * contactAndAccount, account, address) return the y where their block ends. Each square takes its
 * own overprint entry as the argument after its label.
 */
#include "attachments/FNip1Arkusze.h"

#include "attachments/NipArkusze.h"

namespace {

using namespace SheetItems;
using namespace NipArkusze;

TSheet page1()
{
    // The trailing 130 is the first of the square overprint entries that the header lists for this
    // page.
    return firstPage({"NIP-1", "(5)", "osoby fizycznej prowadzącej działalność gospodarczą lub będącej płatnikiem",
                      "Osoba fizyczna prowadząca działalność gospodarczą lub będąca płatnikiem.", 130});
}

TSheet page2()
{
    TSheet s{2, QStringLiteral("Strona &2"), {}};
    auto& t = s.items;
    // Section C starts at y = 10. The returned y is where it ends, and the contact and
    // personal-account sections follow it 1 below.
    double y = registeredAddress(s, 10);
    y = contactAndAccount(s, y + 1, "D. DANE KONTAKTOWE", "E. RACHUNEK OSOBISTY");

    t.push_back(Head(L, y + 1, W, 5, "F. INFORMACJE O DZIAŁALNOŚCI GOSPODARCZEJ"));
    y += 6;
    // The date box takes 66.5 from L; the REGON box then runs from 80.5 to the right margin R.
    t.push_back(Box(58, L, y, 66.5, 11, "Data rozpoczęcia działalności (dzień - miesiąc - rok)", TCell::Date));
    t.push_back(Box(59, 80.5, y, R - 80.5, 11, "Numer identyfikacyjny REGON", TCell::Cells14));
    y += 11;
    t.push_back(Box(60, L, y, W, 16, "Rodzaj przeważającej działalności", TCell::Memo, sfAsTyped));
    y += 16;
    t.push_back(Box(61, L, y, 45, 11, "Kod PKD", TCell::Cells5));
    // The frame of box 62 has no entry cell (TCell::None). Its three squares, drawn 6 below the
    // row's top, carry entries 148-150 and are what the editor and overprint fill.
    t.push_back(Box(62, 59, y, R - 59, 11, "Status szczególny (zaznaczyć właściwe kwadraty):", TCell::None));
    t.push_back(Square(62, 1, 61.9, y + 6, 46, 4, "1. prowadzi zakład pracy chronionej", 148, sfNone, 5.5));
    t.push_back(Square(62, 2, 108.9, y + 6, 50, 4, "2. nie prowadzi zakładu pracy chronionej", 149, sfNone, 5.5));
    t.push_back(Square(62, 3, 159.9, y + 6, 40, 4, "3. małe przedsiębiorstwo zagraniczne", 150, sfNone, 5.5));
    y += 11;

    t.push_back(Head(L, y + 1, W, 5, "G. RACHUNEK DO ZWROTU PODATKU"));
    // Passing 0 as the closing-square box gives the refund account no closing square, unlike the
    // firm accounts 68 and 73 on page 3.
    y = account(s, y + 6, 63, 0, "");
    // Box 67 takes the y where the account block ended. It is the page's last row, so y is not
    // advanced after it.
    t.push_back(Box(67, L, y, W, kRowH, "Numer rachunku podanego poprzednio do zwrotu podatku"));
    t.push_back(Footer(162.5, 284, 2));
    return s;
}

TSheet page3()
{
    TSheet s{3, QStringLiteral("Strona &3"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, W, 5, "H. RACHUNKI FIRMOWE"));
    // The first firm account, 68-71 with closing square 72, starts just below the heading. The
    // second, 73-76 with square 77, starts 1 below the first.
    double y = account(s, 15, 68, 72, "Likwidacja rachunku");
    y = account(s, y + 1, 73, 77, "Likwidacja rachunku");

    t.push_back(Head(L, y + 1, W, 5, "I. EWIDENCJA RACHUNKOWA"));
    y += 6;
    t.push_back(Box(78, L, y, W, 11, "Rodzaj prowadzonej ewidencji (zaznaczyć właściwy kwadrat):", TCell::None));
    const char* kinds[] = {"1. księgi rachunkowe", "2. podatkowa księga przychodów i rozchodów", "3. inne ewidencje",
                           "4. nie jest prowadzona"};
    const double kx[] = {19.9, 57.9, 127.9, 163.9};
    // The four squares sit at the kx offsets and get entries 151 + k, i.e. 151-154. Square 2 is 68
    // wide for its longer label; the others are 35.
    for (int k = 0; k < 4; ++k) t.push_back(Square(78, k + 1, kx[k], y + 6, k == 1 ? 68 : 35, 4, kinds[k], 151 + k));
    y += 11;
    t.push_back(Box(79, L, y, W, 11, "Ewidencja jest prowadzona (zaznaczyć właściwy kwadrat):", TCell::None));
    t.push_back(Square(79, 1, 19.9, y + 6, 90, 4, "1. w biurze rachunkowym lub przez inny podmiot", 155));
    t.push_back(Square(79, 2, 112.9, y + 6, 60, 4, "2. we własnym zakresie", 156));
    y += 11;
    t.push_back(Box(80, L, y, 80, kRowH, "Identyfikator podatkowy NIP biura", TCell::Pitch13));
    t.push_back(Box(81, 94, y, R - 94, kRowH, "Nazwa pełna biura"));
    y += kRowH;
    // This subheading is 4 high, so the address block starts at y + 4.
    t.push_back(Text(L, y, W, 4, "Adres miejsca przechowywania dokumentacji rachunkowej", 6,
                     sfFramed | sfShade | sfMiddle | sfBold));
    // The address block fills boxes 82-91, the same range WstawAdresBiura writes.
    y = address(s, y + 4, 82);

    t.push_back(Head(L, y + 1, W, 5, "J. REJESTR DZIAŁALNOŚCI"));
    y += 6;
    t.push_back(Box(92, L, y, 93, kRowH, "Organ prowadzący rejestr"));
    t.push_back(Box(93, 107, y, R - 107, kRowH, "Nazwa rejestru"));
    y += kRowH;
    t.push_back(Box(94, L, y, 66.5, kRowH, "Data wpisu lub zmiany", TCell::Date));
    t.push_back(Box(95, 80.5, y, R - 80.5, kRowH, "Numer w rejestrze", TCell::Pitch11));
    y += kRowH;
    t.push_back(Box(96, L, y, W, kRowH, "Nazwa pełna (firma)"));
    y += kRowH;
    t.push_back(Box(97, L, y, W, kRowH, "Nazwa skrócona"));
    y += kRowH;

    t.push_back(Head(L, y + 1, W, 5, "K. MIEJSCE WYKONYWANIA DZIAŁALNOŚCI"));
    y += 6;
    squareBox(s, 98, L, y, 93, kRowH, "Adres do korespondencji");
    t.push_back(Box(99, 107, y, R - 107, kRowH, "Adres aktualny od (dzień - miesiąc - rok)", TCell::Date));
    y += kRowH;
    t.push_back(Text(L, y, W, 4, "Główne miejsce wykonywania działalności", 6, sfFramed | sfShade | sfMiddle | sfBold));
    // The returned y is dropped because the page ends with this 100-109 address and the footer.
    address(s, y + 4, 100);
    t.push_back(Footer(162.5, 284, 3));
    return s;
}

TSheet page4()
{
    TSheet s{4, QStringLiteral("Strona &4"), {}};
    auto& t = s.items;
    t.push_back(Head(L, 10, W, 5, "K. MIEJSCE WYKONYWANIA DZIAŁALNOŚCI (cd.)"));
    double y = 15;
    // Box 110 has no entry cell of its own; its two squares carry entries 157 and 158.
    t.push_back(Box(110, L, y, W, 11, "Przyczyna podania adresu (zaznaczyć właściwy kwadrat):", TCell::None));
    t.push_back(Square(110, 1, 19.9, y + 6, 80, 4, "1. działalność jest wykonywana pod tym adresem", 157));
    t.push_back(Square(110, 2, 107.9, y + 6, 80, 4, "2. zakończono wykonywanie działalności pod tym adresem", 158));
    y += 11;
    t.push_back(Text(L, y, W, 4, "Miejsce wykonywania działalności", 6, sfFramed | sfShade | sfMiddle | sfBold));
    y = address(s, y + 4, 111);
    t.push_back(Box(121, L, y, W, kRowH, "Opis nietypowego miejsca wykonywania działalności"));
    y += kRowH;

    t.push_back(Head(L, y + 1, W, 5, "L. INFORMACJA O ZAŁĄCZNIKACH"));
    y += 6;
    t.push_back(Box(122, L, y, 93, kRowH, "Liczba dołączonych załączników NIP-B", TCell::Number));
    t.push_back(Box(123, 107, y, R - 107, kRowH, "Liczba dołączonych załączników NIP-C", TCell::Number));
    y += kRowH;
    t.push_back(Box(124, L, y, W, 26, "Dołączone dokumenty (zaznaczyć właściwe kwadraty):", TCell::None));
    const char* docs[] = {"1. pełnomocnictwo",
                          "2. postanowienie sądu o ustanowieniu kuratora",
                          "3. wpis do ewidencji działalności gospodarczej",
                          "4. zaświadczenie o numerze identyfikacyjnym REGON",
                          "5. dokument potwierdzający tytuł prawny do lokalu",
                          "6. umowa lub zaświadczenie banku o rachunku do zwrotu podatku",
                          "7. inne"};
    // Seven documents in two columns: k 0-3 at x 19.9 and k 4-6 at x 107.9, with rows 5 apart by k
    // % 4. For example, k = 5 lands in the right column at y + 10 with entry 164.
    for (int k = 0; k < 7; ++k) {
        const double x = k < 4 ? 19.9 : 107.9;
        const double sy = y + 5 + (k % 4) * 5;
        t.push_back(Square(124, k + 1, x, sy, 88, 4, docs[k], 159 + k));
    }
    y += 26;

    t.push_back(Head(L, y + 1, W, 5, "M. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO"));
    y += 6;
    t.push_back(Box(125, L, y, 55, kRowH, "Imię"));
    t.push_back(Box(126, 69, y, 55.5, kRowH, "Nazwisko"));
    t.push_back(Box(127, 124.5, y, R - 124.5, kRowH, "Identyfikator podatkowy NIP", TCell::Pitch13));
    y += kRowH;
    t.push_back(Box(128, L, y, W, kRowH, "Adres do korespondencji osoby reprezentującej"));
    y += kRowH;
    t.push_back(Box(129, L, y, 66.5, 13, "Data wypełnienia (dzień - miesiąc - rok)", TCell::Date));
    // The signature frame is printed with number 0, no printed number and no editor cell, so it
    // takes no value.
    t.push_back(Box(0, 80.5, y, R - 80.5, 13, "Podpis (i pieczątka)", TCell::None, sfNoNumber | sfNoEditor));
    y += 13;

    // The tax office's section is printed but kept out of the editor by sfNoEditor.
    t.push_back(Head(L, y + 1, W, 5, "N. ADNOTACJE URZĘDU SKARBOWEGO", 0, sfNoEditor));
    t.push_back(Box(0, L, y + 6, W, 16, "Uwagi urzędu skarbowego", TCell::None, sfShade | sfNoNumber | sfNoEditor));
    // The instruction is placed at a fixed y of 272 rather than the running y, so it stays above
    // the footer however long the page grows.
    t.push_back(Text(L, 272, W, 8,
                     "Pouczenie: Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana "
                     "w Kodeksie karnym skarbowym.",
                     6, sfNoEditor));
    t.push_back(Footer(162.5, 284, 4));
    return s;
}

}  // namespace

const std::vector<TSheet>& Nip1Arkusze()
{
    // Built once on first call; the pages are stored in order, so index i holds page i + 1.
    static const std::vector<TSheet> sheets{page1(), page2(), page3(), page4()};
    return sheets;
}
