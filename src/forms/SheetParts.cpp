#include "forms/SheetParts.h"

#include <QByteArray>

namespace SheetParts {

using namespace SheetItems;

const char* const kArt45 =
    "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. "
    "Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”.";

TSheetItem Notice(const char* who)
{
    const QByteArray text = QByteArray("POLA JASNE WYPEŁNIA ") + who +
                            ", POLA CIEMNE WYPEŁNIA URZĄD SKARBOWY. WYPEŁNIAĆ DUŻYMI, DRUKOWANYMI LITERAMI, "
                            "CZARNYM LUB NIEBIESKIM KOLOREM.";
    return Text(L, 5.5, R - L, 4.5, text.constData(), 6, sfCentre | sfBold | sfNoEditor);
}

void Title(TSheet& s, double y, double h, const TTitle& t)
{
    const double versionX = 17 + t.symbolWidth;
    const double titleX = versionX + 12;
    auto& items = s.items;
    items.push_back(Frame(L, y, R - L, h, sfShade));
    items.push_back(Text(17, y + 2.5, t.symbolWidth, 10, t.symbol, 22, sfBold));
    items.push_back(Text(versionX, y + 7.5, 10, 5, t.version, 8));
    // With a year box the title keeps to the upper part; without, it has the whole frame.
    const double titleH = t.yearBox ? 12 : h - 4;
    items.push_back(Text(titleX, y + 1.5, R - 2 - titleX, titleH, t.title, t.titleSize, sfBold | sfCentre));
    if (t.yearBox) {
        items.push_back(Text(78, y + 17, 27, 5, t.yearWord, 10.5, sfBold | sfRight));
        items.push_back(Box(t.yearBox, 107, y + 15, 28, 9, "Rok", TCell::Year));
    }
}

double Labelled(TSheet& s, double y, double bottom, std::initializer_list<TLabelled> lines)
{
    auto& items = s.items;
    items.push_back(Frame(L, y, R - L, bottom - y));
    double at = y + 2;
    for (const TLabelled& l : lines) {
        const double h = 3.5 * l.lines;
        items.push_back(Text(16, at, 27, 3.5, l.label, 6.5, sfBold));
        items.push_back(Text(44, at, 155, h, l.text, 6.5));
        at += h + 1;
    }
    return bottom;
}

}  // namespace SheetParts
