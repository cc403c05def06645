#include "declarations/ArkuszeDeklaracji.h"

namespace ArkuszeDeklaracji {

using namespace SheetItems;

void Person(TSheet& s, double y, int first, quint16 o)
{
    auto& t = s.items;
    const double r1 = y, r2 = y + 8.5, r3 = r2 + 8.25, r4 = r3 + 8.75, r5 = r4 + 8.5;
    t.push_back(Box(first, L, r1, 91, 8.5, "Nazwisko", TCell::Text, o));
    t.push_back(Box(first + 1, 105, r1, 95.5, 8.5, "Pierwsze imię", TCell::Text, o));
    t.push_back(Frame(L, r2, 41, 8.25, sfShade | o));
    t.push_back(Box(first + 2, 55, r2, 79, 8.25, "Data urodzenia (dzień - miesiąc - rok)", TCell::Date, o));
    t.push_back(Box(first + 3, 134, r2, 66.5, 8.25, "Numer PESEL", TCell::Pesel, o));
    t.push_back(Box(first + 4, L, r3, 39, 8.75, "Kraj", TCell::Text, o));
    t.push_back(Box(first + 5, 53, r3, 91, 8.75, "Województwo", TCell::Text, o));
    t.push_back(Box(first + 6, 144, r3, 56.5, 8.75, "Powiat", TCell::Text, o));
    t.push_back(Box(first + 7, L, r4, 48, 8.5, "Gmina", TCell::Text, o));
    t.push_back(Box(first + 8, 62, r4, 94, 8.5, "Ulica", TCell::Text, o));
    t.push_back(Box(first + 9, 156, r4, 20, 8.5, "Nr domu", TCell::Text, o));
    t.push_back(Box(first + 10, 176, r4, 24.5, 8.5, "Nr lokalu", TCell::Text, o));
    t.push_back(Box(first + 11, L, r5, 79, 8.5, "Miejscowość", TCell::Text, o));
    t.push_back(Box(first + 12, 93, r5, 30, 8.5, "Kod pocztowy", TCell::Text, quint16(o | sfAsTyped)));
    t.push_back(Box(first + 13, 123, r5, 77.5, 8.5, "Poczta", TCell::Text, o));
}

double Rows(TSheet& s, double y, double right, std::initializer_list<TRow> list)
{
    constexpr double w = 35;
    for (const TRow& r : list) {
        const double titleRight = right - 2 * w;
        if (r.spouseBox) {
            s.items.push_back(Text(L, y, titleRight - L, kRowH, r.text, 6, sfFramed | sfMiddle));
            s.items.push_back(Box(r.box, titleRight, y, w, kRowH, "", TCell::Amount));
            s.items.push_back(Box(r.spouseBox, right - w, y, w, kRowH, "", TCell::Amount, sfSpouse));
        } else {
            s.items.push_back(Text(L, y, right - w - L, kRowH, r.text, 6, sfFramed | sfMiddle));
            s.items.push_back(Box(r.box, right - w, y, w, kRowH, "", TCell::Amount));
        }
        y += kRowH;
    }
    return y;
}

}  // namespace ArkuszeDeklaracji
