/*
 * Lays out declaration sheets as lists of TSheetItem appended to a TSheet. Each builder takes a
 * vertical position, appends its boxes, squares, heads and texts, and most return the y below what
 * they drew, so callers chain them down the page. Box numbers and entries are passed in (first, n,
 * purposeEntry, modeEntry), so one builder serves forms whose numbering differs. The two
 * first-page builders place their items at fixed coordinates.
 */
#include "declarations/ArkuszeDeklaracji.h"

#include "core/Globals.h"

#include "forms/SheetParts.h"

namespace ArkuszeDeklaracji {

using namespace SheetItems;

namespace {
using SheetParts::R;
}

// Fixes the layout's left edge at L and its row height at kRowH, so only the right edge varies
// between callers; the y after the rows comes from SheetParts::Rows.
double Rows(TSheet& s, double y, double right, std::initializer_list<TRow> list)
{
    SheetParts::TRowsLayout l;
    l.left = L;
    l.right = right;
    l.rowH = kRowH;
    return SheetParts::Rows(s, y, l, list);
}

// Unlike Rows, sets no row height, so the layout's own default applies.
double PairHead(TSheet& s, double y, double right)
{
    SheetParts::TRowsLayout l;
    l.left = L;
    l.right = right;
    return SheetParts::PairHead(s, y, l);
}

// Builds the first page of the single-taxpayer form: boxes 1 to 3 at the top, box 5 for the office
// and box 6 for the purpose, then section B, whose Person block starts numbering at 7.
double TaxpayerFirstPage(TSheet& s, const TTitle& title, int purposeEntry)
{
    s.items.insert(
        s.items.end(),
        {
            SheetParts::Notice(),
            Box(1, L, 11, 75, 10, "Identyfikator podatkowy NIP podatnika", TCell::Nip),
            Box(2, 89, 11, 62, 10, "Nr dokumentu", TCell::None, sfShade | sfNoEditor),
            Box(3, 151, 11, R - 151, 10, "Status", TCell::None, sfShade | sfNoEditor),
        });
    SheetParts::Title(s, 22, 25,
                      {title.symbol, title.symbolWidth, "(5)",
                       "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU\n(PONIESIONEJ STRATY)", 10.5, "W ROKU", 4});
    // Legal basis, who files, when and where.
    SheetParts::Labelled(s, 48, 78,
                         {{"Podstawa prawna:", SheetParts::kArt45, 2},
                          {"Składający:", title.filers, 2},
                          {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
                          {"Miejsce składania:", "Urząd skarbowy, o którym mowa w art. 45 ust. 1 ustawy."}});
    // The two purpose squares take purposeEntry and purposeEntry + 1, e.g. 40 and 41 for an entry
    // of 40.
    s.items.insert(
        s.items.end(),
        {
            // A. Office and purpose.
            Head(L, 79, R - L, 5, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"),
            Box(5, L, 84, R - L, 14, "Urząd skarbowy, do którego adresowane jest zeznanie", TCell::Text),
            Box(6, L, 98, R - L, 9.5, "Cel złożenia formularza (zaznaczyć właściwy kwadrat):", TCell::None),
            Square(6, 1, 74.4, 101.2, 38, 4, "1. złożenie zeznania", purposeEntry),
            Square(6, 2, 114.4, 101.2, 38, 4, "2. korekta zeznania", purposeEntry + 1),
            // B. The taxpayer.
            Head(L, 108.5, R - L, 5, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"),
            Text(L, 113.5, R - L, 4.5, "Dane identyfikacyjne i adres zamieszkania podatnika", 6,
                 sfShade | sfFramed | sfMiddle),
        });
    SheetParts::Person(s, 118, 7, sfNone);
    // A constant, not a height reported by Person: moving or resizing anything above means
    // updating it by hand.
    return 160.5;
}

// The joint form adds the spouse: every spouse item carries sfSpouse, the spouse's NIP is box 2,
// and section B.2's Person block numbers from 25.
void CoupleFirstPage(TSheet& s, const TTitle& title, int modeEntry, int purposeEntry)
{
    auto& t = s.items;
    t.insert(t.end(), {
        SheetParts::Notice(),
        Box(1, L, 11, 75, 10, "Identyfikator podatkowy NIP podatnika", TCell::Nip),
        Box(2, 89, 11, 62, 10, "Identyfikator podatkowy NIP małżonka", TCell::Nip, sfSpouse),
        Box(3, 151, 11, 27, 10, "Nr dokumentu", TCell::None, sfShade | sfNoEditor),
        Box(4, 178, 11, 22.5, 10, "Status", TCell::None, sfShade | sfNoEditor),
    });
    SheetParts::Title(s, 22, 25,
                      {title.symbol, title.symbolWidth, "(14)", "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU\n(PONIESIONEJ STRATY)", 10.5,
                       "W ROKU", 5});
    // Legal basis, who files, when and where.
    SheetParts::Labelled(
        s, 48, 103,
        {{"Podstawa prawna:", SheetParts::kArt45, 2},
         {"Składający:", title.filers, 5},
         {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
         {"Miejsce składania:", "Urząd skarbowy, o którym mowa w art. 45 ust. 1 ustawy."}});
    // The four filing-method squares take modeEntry to modeEntry + 3 and their wording from
    // FilingMethodSquare(0) to (3), so the sheet matches the taxpayer editor.
    t.insert(t.end(), {
        // Box 6: filing method, from the taxpayer's set of forms.
        Frame(L, 104, 186.5, 13),
        Smart(15.5, 104.7, 150, 3.5, 6, "<+b>6. Wybór sposobu opodatkowania <-b>(zaznaczyć właściwe kwadraty):"),
        // The squares' wording is the one the taxpayer editor shows.
        Square(6, 1, 19.9, 111.2, 30, 4, FilingMethodSquare(0), modeEntry),
        Square(6, 2, 50.9, 111.2, 54, 5.5, FilingMethodSquare(1), modeEntry + 1, sfNone, 5.5),
        Square(6, 3, 105.9, 111.2, 51, 5.5, FilingMethodSquare(2), modeEntry + 2, sfNone, 5.5),
        Square(6, 4, 157.9, 111.2, 42, 5.5, FilingMethodSquare(3), modeEntry + 3, sfNone, 5.5),
        // Boxes 7 and 8: art. 29 ust. 4.
        Frame(L, 117, 186.5, 17),
        Square(7, 0, 19.9, 120.7, 32, 4, "7. podatnik"),
        Square(8, 0, 19.9, 125.7, 32, 4, "8. małżonek", 0, sfSpouse),
        Text(56, 119, 142, 10,
             "Wniosek o zastosowanie art. 29 ust. 4 ustawy (zaznaczyć właściwe kwadraty; małżonek – tylko "
             "w przypadku wspólnego opodatkowania)",
             6.5, sfMiddle),
        // A. Office and purpose.
        Head(L, 135.5, 186.5, 5, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"),
        Box(9, L, 141, 186.5, 14, "Urząd skarbowy, do którego adresowane jest zeznanie", TCell::Text),
        Box(10, L, 155, 186.5, 9.5, "Cel złożenia formularza (zaznaczyć właściwy kwadrat):", TCell::None),
        Square(10, 1, 74.4, 158.2, 38, 4, "1. złożenie zeznania", purposeEntry),
        Square(10, 2, 114.4, 158.2, 38, 4, "2. korekta zeznania", purposeEntry + 1),
        // B. Taxpayer and spouse.
        Head(L, 166, 186.5, 5, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"),
        Head(L, 171, 186.5, 5, "B.1. DANE PODATNIKA", 7),
        Text(L, 176, 186.5, 4.5, "Dane identyfikacyjne i adres zamieszkania", 6, sfShade | sfFramed | sfMiddle),
    });
    // The taxpayer's Person block starts at 11 and the spouse's at 25; the second start has to
    // stay past every number the first one uses.
    SheetParts::Person(s, 180.5, 11, sfNone);
    t.push_back(Head(L, 223.5, 186.5, 4, "B.2. DANE MAŁŻONKA", 7, sfSpouse));
    t.push_back(Text(L, 227.5, 186.5, 3.5, "Dane identyfikacyjne i adres zamieszkania", 6,
                     sfShade | sfFramed | sfMiddle | sfSpouse));
    SheetParts::Person(s, 231, 25, sfSpouse);
    t.push_back(Text(L, 274.5, 186.5, 7,
                     "Dane małżonka wypełnia się wyłącznie w przypadku wyboru sposobu opodatkowania określonego "
                     "w poz. 6 w kwadracie nr 2 lub 3. Poz. 2 oraz część B.2 pozostają puste w przypadku zaznaczenia "
                     "kwadratu nr 1 lub 4.",
                     6));
}

// Example: payBox 52 puts "kwoty z poz. 52" into the warning, set in type 5.5; callers pass the
// box of the amount due that the warning names.
TSheetItem Notice(double x, double y, double w, double h, int payBox, quint16 opts)
{
    const QByteArray text =
        "Pouczenie: W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. " + QByteArray::number(payBox) +
        " lub wpłacenia jej w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu "
        "wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym "
        "w administracji (Dz. U. z 2005 r. Nr 229, poz. 1954, z późn. zm.). Za podanie nieprawdy lub zatajenie prawdy "
        "i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym "
        "skarbowym.";
    return Text(x, y, w, h, text.constData(), 5.5, opts);
}

// Example at y = 100: head at 101.5, limit text at 106.5, name box at 110, KRS and amount boxes at
// 110 + kRowH, and the returned y is 110 + 2 × kRowH. The limit sentence names box taxDue; the
// boxes are numbered first to first + 2.
double OnePercent(TSheet& s, double y, const char* head, int first, int taxDue)
{
    auto& t = s.items;
    t.push_back(Head(L, y + 1.5, R - L, 5, head));
    y += 6.5;
    const QByteArray limit = "Wnioskowana kwota nie może przekroczyć 1% kwoty z poz. " + QByteArray::number(taxDue) +
                             ", po zaokrągleniu do pełnych dziesiątek groszy w dół.";
    t.push_back(Text(L, y, R - L, 3.5, limit.constData(), 6, sfFramed | sfMiddle));
    y += 3.5;
    t.push_back(Box(first, L, y, R - L, kRowH, "Nazwa OPP", TCell::Text));
    y += kRowH;
    t.push_back(Box(first + 1, L, y, 100, kRowH, "Numer KRS", TCell::Text));
    t.push_back(Box(first + 2, 114, y, R - 114, kRowH, "Wnioskowana kwota", TCell::Amount));
    return y + kRowH;
}

// Box n is 151 wide from L; box n + 1 holds only an unlabelled square sharing its number, and the
// function returns y + 11.5.
double PurposeAndConsent(TSheet& s, double y, int n)
{
    s.items.push_back(Box(n, L, y, 151, 11.5, "Cel szczegółowy 1%", TCell::Text));
    s.items.push_back(Box(n + 1, 165, y, R - 165, 11.5, "Zgoda na podanie danych OPP", TCell::None));
    s.items.push_back(Square(n + 1, 0, 183.9, y + 6.2, 4, 4, ""));
    return y + 11.5;
}

// Draws the signature section and then the office notes, returning nothing, so it ends a page's
// chain. The notes box has number 0 and sfNoNumber; the notice sits 9 below the notes box's top, 1
// past its 8 height, and takes the caller's noticeH.
void Closing(TSheet& s, double y, const char* signHead, const char* notesHead, int n, int payBox, double noticeH)
{
    auto& t = s.items;
    t.push_back(Head(L, y + 1.5, R - L, 5, signHead));
    y += 6.5;
    t.push_back(Box(n, L, y, 70, 11, "Podpis podatnika", TCell::None, sfNoEditor));
    t.push_back(Box(n + 1, 84, y, R - 84, 11, "Imię i nazwisko pełnomocnika", TCell::Text));
    y += 11;
    t.push_back(Head(L, y + 1.5, R - L, 4.5, notesHead, 0, sfNoEditor));
    y += 6;
    t.push_back(Box(0, L, y, R - L, 8, "Uwagi urzędu skarbowego", TCell::None, sfShade | sfNoNumber | sfNoEditor));
    t.push_back(Notice(L, y + 9, R - L, noticeH, payBox, sfNoEditor));
}

}  // namespace ArkuszeDeklaracji
