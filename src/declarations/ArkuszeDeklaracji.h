#pragma once
// Pieces the sheets of the main declarations share: the identification and address rows of a
// person and the rows of a computation part (a description and its amount boxes at the right).

#include "forms/Sheet.h"

#include <initializer_list>

namespace ArkuszeDeklaracji {

constexpr double L = 14;        // left edge of every page's frames
constexpr double kRowH = 8.5;   // one row of a computation part

// The identification and address of one person in five rows from y (42.5 mm): surname, first
// name, date of birth, PESEL, then country .. post office; `first` is the surname's box.
void Person(TSheet& s, double y, int first, quint16 opts);

// A row of a computation part: a description and one box in the right column, or two boxes
// (taxpayer, spouse) in the two right columns.
struct TRow {
    const char* text;
    int box;
    int spouseBox = 0;
};
// The rows from y, the amount columns (35 mm each) ending at `right`; gives the y below them.
double Rows(TSheet& s, double y, double right, std::initializer_list<TRow> list);

}  // namespace ArkuszeDeklaracji
