#pragma once
// Parts that the sheets of several forms print alike: the notice at the top of page one, the
// title frame with the form's symbol and version, the frame of labelled lines under it
// ("Podstawa prawna:", "Składający:" ...), a person's identification and home address, rows
// of a description with the box (or the taxpayer's and the spouse's boxes) at the right.

#include "forms/Sheet.h"

#include <initializer_list>

namespace SheetParts {

constexpr double L = 14;      // left edge of the frames
constexpr double R = 200.5;   // right edge of the frames
// A shaded column head: framed, the text centred both ways.
constexpr quint16 kColumnHead = sfFramed | sfShade | sfCentre | sfMiddle;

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
// The caution at the end of the income-tax attachments.
extern const char* const kCaution;

// The identification and address of one person in five rows from y (42.5 mm), the frames from
// L to R; `first` is the surname box, the next thirteen follow (first name, birth date, PESEL,
// country, voivodeship, district, municipality, street, house, flat, town, postal code, post
// office). Gives the y under the rows.
double Person(TSheet& s, double y, int first, quint16 opts);

// A row of a part: its description and one box in the right column, or two boxes (the
// taxpayer's, the spouse's) in the two right columns.
struct TRow {
    const char* text;
    int box;
    int spouseBox = 0;
    TCell cell = TCell::Amount;   // of the box (a year, a date ...) in a one-box row
};
struct TRowsLayout {
    double left = L, right = R;
    double rowH = 8.5;
    double boxW = 35;                // width of one amount column
    double size = 6;                 // the descriptions' font size
    quint16 spouseOpts = sfSpouse;   // options of the spouse's boxes
    const char* heads[2] = {"Podatnik  zł, gr", "Małżonek  zł, gr"};   // of the two columns
};
// The rows from y; gives the y under them.
double Rows(TSheet& s, double y, const TRowsLayout& l, std::initializer_list<TRow> rows);
// The heads of the two right columns ("Podatnik" / "Małżonek"); gives the y under them.
double PairHead(TSheet& s, double y, const TRowsLayout& l);

}  // namespace SheetParts
