/*
 * Lays out the head shared by attachment sheets and their part A identification by pushing items
 * onto the sheet at fixed page positions. Each function returns the y where the next part starts.
 */
#include "attachments/ZalacznikArkusze.h"

namespace ZalacznikArkusze {

using namespace SheetItems;
using SheetParts::L;
using SheetParts::R;

double Head(TSheet& s, const THead& h)
{
    auto& t = s.items;
    t.push_back(SheetParts::Notice());
    t.push_back(Box(1, L, 11, 75, 10, "Identyfikator podatkowy NIP podatnika", TCell::Nip));
    // x is the left edge of the next box after the taxpayer's NIP; the spouse's NIP, when present,
    // is 62 wide and moves it on.
    double x = 89;
    if (h.spouseNip) {
        t.push_back(Box(h.spouseNip, x, 11, 62, 10, "Identyfikator podatkowy NIP małżonka", TCell::Nip));
        x += 62;
    }
    // With a spouse NIP the document number fills the rest of the row and no Status box is drawn
    // even if status is set. Otherwise it is 62 wide beside a Status box (89 to 151, then Status
    // to R) or 50 wide alone.
    const double docW = h.status ? 62 : 50;
    t.push_back(Box(0, x, 11, h.spouseNip ? R - x : docW, 10, "Nr dokumentu", TCell::None,
                    sfShade | sfNoEditor | sfNoNumber));
    if (h.status && !h.spouseNip)
        t.push_back(Box(0, x + docW, 11, R - x - docW, 10, "Status", TCell::None, sfShade | sfNoEditor | sfNoNumber));
    SheetParts::Title(s, 22, 25, h.title);
    // The labelled frame runs from 48 down to h.bottom, the legal basis taking two lines; its
    // return value is the head's bottom.
    return SheetParts::Labelled(s, 48, h.bottom,
                                {{"Podstawa prawna:", SheetParts::kArt45, 2},
                                 {"Składający:", h.filer, h.filerLines},
                                 {"Załącznik do:", h.attachedTo, 1}});
}

double Identification(TSheet& s, double y, int first, const char* heading, quint16 opts)
{
    auto& t = s.items;
    t.push_back(SheetItems::Head(L, y, R - L, 5, heading, 0, opts));
    t.push_back(Box(first, L, y + 5, 91, 8.5, "Nazwisko", TCell::Text, opts));
    t.push_back(Box(first + 1, 105, y + 5, R - 105, 8.5, "Pierwsze imię", TCell::Text, opts));
    t.push_back(Box(first + 2, L, y + 13.5, 70, 8.5, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date, opts));
    t.push_back(Box(first + 3, 84, y + 13.5, R - 84, 8.5, "Numer PESEL", TCell::Pitch11, opts));
    // Heading 5 plus two rows of 8.5: 5 + 8.5 + 8.5 = 22.
    return y + 22;
}

}  // namespace ZalacznikArkusze
