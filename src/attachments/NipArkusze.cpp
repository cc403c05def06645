/*
 * Lays out the parts of the NIP identification and update form, with the symbol, version and
 * wording taken from TFirstPage. The parts are the heading (boxes 1..3), the legal basis, part A
 * (4..7), part B (8..25), the addresses (26..49), the contact boxes (50..52) and a bank account
 * (53..57); firstPage stacks the first ones into page 1. Each part takes the y where it starts and
 * returns the y below itself, so callers chain them with small gaps. Squares take consecutive
 * entry numbers: part A uses four and part B fourteen.
 */
#include "attachments/NipArkusze.h"

#include "forms/SheetParts.h"

#include <QByteArray>

namespace NipArkusze {

using namespace SheetItems;

// Boxes 2 and 3 are shaded and kept out of the editor. The returned 44 is the bottom of the 22 mm
// title frame that starts at 22.
double head(TSheet& s, const char* symbol, const char* version, const char* title, const char* subtitle)
{
    auto& t = s.items;
    t.push_back(SheetParts::Notice("SKŁADAJĄCY"));
    t.push_back(Box(1, L, 11, 75, 10, "Identyfikator podatkowy NIP składającego", TCell::Nip));
    t.push_back(Box(2, 89, 11, 62, 10, "Nr dokumentu", TCell::None, sfShade | sfNoEditor));
    t.push_back(Box(3, 151, 11, R - 151, 10, "Status", TCell::None, sfShade | sfNoEditor));
    t.push_back(Frame(L, 22, W, 22, sfShade));
    t.push_back(Text(17, 26, 30, 10, symbol, 22, sfBold));
    t.push_back(Text(45, 31, 12, 5, version, 8));
    t.push_back(Text(60, 24, 138, 9, title, 10.5, sfBold | sfCentre));
    t.push_back(Text(60, 34, 138, 8, subtitle, 7, sfCentre));
    return 44;
}

// The frame is 20 mm high and holds three label-and-text lines at y + 2, y + 9.5 and y + 14.5; the
// call returns y + 20.
double legalBasis(TSheet& s, double y, const char* who, const char* where)
{
    auto& t = s.items;
    t.push_back(Frame(L, y, W, 20));
    t.push_back(Text(16, y + 2, 27, 3.5, "Podstawa prawna:", 6.5, sfBold));
    t.push_back(Text(44, y + 2, 155, 7,
                     "Art. 5 ust. 1 i 2, art. 6 ust. 1, art. 9 ust. 1 i 1a ustawy z dnia 13 października 1995 r. "
                     "o zasadach ewidencji i identyfikacji podatników i płatników (Dz. U. z 2004 r. Nr 269, "
                     "poz. 2681, z późn. zm.), zwanej dalej „ustawą”.",
                     6.5));
    t.push_back(Text(16, y + 9.5, 27, 3.5, "Składający:", 6.5, sfBold));
    t.push_back(Text(44, y + 9.5, 155, 3.5, who, 6.5));
    t.push_back(Text(16, y + 14.5, 27, 3.5, "Miejsce składania:", 6.5, sfBold));
    t.push_back(Text(44, y + 14.5, 155, 3.5, where, 6.5));
    return y + 20;
}

double partA(TSheet& s, double y, const char* heading, int entry)
{
    auto& t = s.items;
    t.push_back(Head(L, y, W, 5, heading));
    y += 5;
    t.push_back(Box(4, L, y, W, 9.5, "Cel złożenia formularza (zaznaczyć właściwy kwadrat):", TCell::None));
    // Both answers belong to box 4, as values 1 and 2, and take entry and entry + 1; box 6 below
    // takes entry + 2 and entry + 3.
    t.push_back(Square(4, 1, 74.4, y + 4.2, 48, 4, "1. zgłoszenie identyfikacyjne", entry));
    t.push_back(Square(4, 2, 129.4, y + 4.2, 48, 4, "2. zgłoszenie aktualizacyjne", entry + 1));
    y += 9.5;
    t.push_back(Box(5, L, y, W, kRowH, "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie"));
    y += kRowH;
    t.push_back(Box(6, L, y, 70, 11, "Zmiana właściwości naczelnika urzędu skarbowego:", TCell::None));
    t.push_back(Square(6, 1, 19.9, y + 6, 20, 4, "1. nie", entry + 2));
    t.push_back(Square(6, 2, 44.9, y + 6, 20, 4, "2. tak", entry + 3));
    t.push_back(Box(7, 84, y, R - 84, 11,
                    "Poprzednio właściwy naczelnik urzędu skarbowego (wypełnić, gdy w poz. 6 zaznaczono kwadrat nr 2)"));
    // Box 7 shares the 11 mm row with box 6, so part A ends at y + 11.
    return y + 11;
}

double partB(TSheet& s, double y, int entry)
{
    auto& t = s.items;
    t.push_back(Head(L, y, W, 5, "B. DANE IDENTYFIKACYJNE"));
    t.push_back(Head(L, y + 5, W, 4.5, "B.1. DANE OSOBOWE", 7));
    y += 9.5;
    // Every B.1 row is kRowH tall, and y moves down one row after each.
    t.push_back(Box(8, L, y, 66.5, kRowH, "Numer PESEL", TCell::Pesel));
    t.push_back(Box(9, 80.5, y, R - 80.5, kRowH, "Nazwisko"));
    y += kRowH;
    t.push_back(Box(10, L, y, 62, kRowH, "Pierwsze imię"));
    t.push_back(Box(11, 76, y, 62, kRowH, "Drugie imię"));
    t.push_back(Box(12, 138, y, R - 138, kRowH, "Imię ojca"));
    y += kRowH;
    t.push_back(Box(13, L, y, 62, kRowH, "Imię matki"));
    t.push_back(Box(14, 76, y, 62, kRowH, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date));
    t.push_back(Box(15, 138, y, R - 138, kRowH, "Miejsce urodzenia"));
    y += kRowH;
    t.push_back(Box(16, L, y, 62, kRowH, "Płeć (zaznaczyć właściwy kwadrat):", TCell::None));
    // The sex squares take entry and entry + 1; the change squares of box 21 go on from entry + 2.
    t.push_back(Square(16, 1, 19.9, y + 4.2, 22, 4, "1. kobieta", entry));
    t.push_back(Square(16, 2, 42.9, y + 4.2, 30, 4, "2. mężczyzna", entry + 1));
    t.push_back(Box(17, 76, y, R - 76, kRowH, "Nazwisko rodowe"));
    y += kRowH;
    t.push_back(Box(18, L, y, 62, kRowH, "Rodzaj dokumentu stwierdzającego tożsamość"));
    t.push_back(Box(19, 76, y, 66, kRowH, "Seria i numer dokumentu", TCell::Pitch11));
    t.push_back(Box(20, 142, y, R - 142, kRowH, "Obywatelstwo (obywatelstwa)"));
    y += kRowH;
    // Box 21: on an update form, the boxes of B.1 that changed (16 has no square of its own).
    t.push_back(Box(21, L, y, W, 11,
                    "W przypadku zgłoszenia aktualizacyjnego należy zaznaczyć numery pozycji z części B.1, "
                    "które uległy zmianie:",
                    TCell::None));
    int k = 0;
    // Twelve boxes, so the squares take entry + 2 to entry + 13 and sit 15 mm apart from x 21; the
    // last one, for box 20, starts at 186. Each square's value is the number of the box it stands
    // for.
    for (int box : {8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20}) {
        // The caption is that box number as text, for example "17".
        const QByteArray caption = QByteArray::number(box);
        t.push_back(Square(21, box, 21 + 15 * k, y + 6, 12, 4, caption.constData(), entry + 2 + k));
        ++k;
    }
    y += 11;
    t.push_back(Head(L, y, W, 4.5, "B.2. NUMER IDENTYFIKACYJNY NADANY W INNYM KRAJU (jeżeli został nadany)", 7));
    y += 4.5;
    t.push_back(Box(22, L, y, 45, kRowH, "Kraj"));
    t.push_back(Box(23, 59, y, 48, kRowH, "Numer"));
    t.push_back(Box(24, 107, y, 45, kRowH, "Kraj"));
    t.push_back(Box(25, 152, y, R - 152, kRowH, "Numer"));
    // Returns the y below the B.2 row.
    return y + kRowH;
}

// Ten boxes, first..first+9, in three rows; the call returns y three rows lower. firstPage starts
// them at 27 (up to 36) and registeredAddress at 40 (up to 49).
double address(TSheet& s, double y, int first)
{
    auto& t = s.items;
    t.push_back(Box(first, L, y, 39, kRowH, "Kraj"));
    t.push_back(Box(first + 1, 53, y, 91, kRowH, "Województwo"));
    t.push_back(Box(first + 2, 144, y, R - 144, kRowH, "Powiat"));
    y += kRowH;
    t.push_back(Box(first + 3, L, y, 48, kRowH, "Gmina"));
    t.push_back(Box(first + 4, 62, y, 94, kRowH, "Ulica"));
    t.push_back(Box(first + 5, 156, y, 20, kRowH, "Nr domu"));
    t.push_back(Box(first + 6, 176, y, R - 176, kRowH, "Nr lokalu"));
    y += kRowH;
    t.push_back(Box(first + 7, L, y, 79, kRowH, "Miejscowość"));
    t.push_back(Box(first + 8, 93, y, 30, kRowH, "Kod pocztowy", TCell::Text, sfAsTyped));
    t.push_back(Box(first + 9, 123, y, R - 123, kRowH, "Poczta"));
    return y + kRowH;
}

TSheet firstPage(const TFirstPage& f)
{
    TSheet s{1, QStringLiteral("Strona &1"), {}};
    double y = head(s, f.symbol, f.version, "ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE", f.subtitle);
    y = legalBasis(s, y + 1, f.who, "Urząd skarbowy według miejsca zamieszkania składającego.");
    y = partA(s, y + 1, "A. MIEJSCE I CEL SKŁADANIA ZGŁOSZENIA", f.entry);
    // Part A took f.entry to f.entry + 3, so part B starts at f.entry + 4.
    y = partB(s, y + 1, f.entry + 4);
    auto& t = s.items;
    t.push_back(Head(L, y + 1, W, 5, "C. ADRESY"));
    t.push_back(Head(L, y + 6, W, 4.5, "C.1. ADRES ZAMIESZKANIA", 7));
    y += 10.5;
    // Box 26 fills the left of the row and the shaded frame covers the rest; the address starts
    // one row lower.
    t.push_back(Box(26, L, y, 66.5, kRowH, "Data, od kiedy adres jest aktualny", TCell::Date));
    t.push_back(Frame(80.5, y, R - 80.5, kRowH, sfShade));
    address(s, y + kRowH, 27);
    // The footer sits at a fixed place, so the y returned by address is not needed.
    t.push_back(Footer(162.5, 284, 1));
    return s;
}

double registeredAddress(TSheet& s, double y)
{
    s.items.push_back(Head(L, y, W, 5, "C.2. ADRES ZAMELDOWANIA NA POBYT STAŁY", 7));
    y += 5;
    // Boxes 37 and 38 are single squares. After date box 39, the address continues the numbering
    // from 40 to 49.
    squareBox(s, 37, L, y, 62, 11, "Brak adresu zameldowania na terytorium RP");
    squareBox(s, 38, 76, y, 58, 11, "Adres do korespondencji");
    s.items.push_back(Box(39, 134, y, R - 134, 11, "Data zameldowania (dzień - miesiąc - rok)", TCell::Date));
    return address(s, y + 11, 40);
}

double contactAndAccount(TSheet& s, double y, const char* contactHeading, const char* accountHeading)
{
    auto& t = s.items;
    t.push_back(Head(L, y, W, 5, contactHeading));
    y += 5;
    t.push_back(Box(50, L, y, 66.5, kRowH, "Telefon"));
    t.push_back(Box(51, 80.5, y, 50, kRowH, "Faks"));
    t.push_back(Box(52, 130.5, y, R - 130.5, kRowH, "E-mail"));
    y += kRowH;
    t.push_back(Head(L, y + 1, W, 5, accountHeading));
    // Account boxes 53..56, with box 57 as the flag square beside the account holder.
    return account(s, y + 6, 53, 57, "Rezygnacja z rachunku");
}

double account(TSheet& s, double y, int first, int flag, const char* flagTitle)
{
    auto& t = s.items;
    t.push_back(Box(first, L, y, 45, kRowH, "Kraj siedziby banku"));
    t.push_back(Box(first + 1, 59, y, R - 59, kRowH, "Pełna nazwa banku"));
    y += kRowH;
    // A zero flag means no square, and the holder box then takes the full width W instead of 124
    // mm.
    if (flag) {
        t.push_back(Box(first + 2, L, y, 124, kRowH, "Posiadacz rachunku"));
        squareBox(s, flag, 138, y, R - 138, kRowH, flagTitle);
    } else {
        t.push_back(Box(first + 2, L, y, W, kRowH, "Posiadacz rachunku"));
    }
    y += kRowH;
    // Written out whole: a comb of eleven cells would cut the account number short.
    t.push_back(Box(first + 3, L, y, W, kRowH, "Pełny numer rachunku"));
    return y + kRowH;
}

void squareBox(TSheet& s, int box, double x, double y, double w, double h, const char* title)
{
    s.items.push_back(Box(box, x, y, w, h, title, TCell::None));
    // The square is the box's only one, with value 0 and no caption. It sits 5.9 mm from the box's
    // left edge and ends 1 mm above its bottom (h - 5 plus its height of 4).
    s.items.push_back(Square(box, 0, x + 5.9, y + h - 5, 4, 4, ""));
}

}  // namespace NipArkusze
