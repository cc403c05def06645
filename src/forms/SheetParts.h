#pragma once
// Parts that the sheets of several forms print alike: the notice at the top of page one, the
// title frame with the form's symbol and version, and the frame of labelled lines under it
// ("Podstawa prawna:", "Składający:" ...).

#include "forms/Sheet.h"

#include <initializer_list>

namespace SheetParts {

constexpr double L = 14;      // left edge of the frames
constexpr double R = 200.5;   // right edge of the frames

// The notice at the top of page one; `who` is the one who fills the light fields
// ("PODATNIK", "SKŁADAJĄCY").
TSheetItem Notice(const char* who = "PODATNIK");

// The shaded title frame from y, h high: the symbol in 22 pt bold (symbolWidth millimetres
// wide), the version after it, the title centred in the rest; with yearBox > 0, the year box
// under the title, after `yearWord` ("ZA ROK", "W ROKU").
struct TTitle {
    const char* symbol;
    double symbolWidth;
    const char* version;     // "(4)"
    const char* title;
    double titleSize = 10;
    const char* yearWord = nullptr;
    int yearBox = 0;
};
void Title(TSheet& s, double y, double h, const TTitle& title);

// A frame from y to bottom holding labelled lines: each line's label at the left, its text
// beside it, `lines` lines high. Gives bottom.
struct TLabelled {
    const char* label;
    const char* text;
    int lines = 1;
};
double Labelled(TSheet& s, double y, double bottom, std::initializer_list<TLabelled> lines);

// The legal basis of the forms filed with the annual return.
extern const char* const kArt45;

}  // namespace SheetParts
