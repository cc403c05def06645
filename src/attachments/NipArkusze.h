#pragma once
// What the printed pages of NIP-1 and NIP-3 have in common: the head of the first page, the
// identification part B.1 and the three-row address blocks, at the positions both sheets use.

#include "forms/SheetParts.h"

namespace NipArkusze {

using SheetParts::L;
using SheetParts::R;
constexpr double W = R - L;
constexpr double kRowH = 9;   // a row of text boxes

// The first page both forms share: head and title, legal basis, part A (purpose squares at
// `entry`, office-change squares at `entry` + 2), part B (sex squares at `entry` + 4, the
// changed-box squares from `entry` + 6), the home address of part C.1 and the footer.
struct TFirstPage {
    const char* symbol;
    const char* version;
    const char* subtitle;
    const char* who;
    int entry;
};
TSheet firstPage(const TFirstPage& f);

// The warning line, boxes 1-3 and the title frame of page 1; gives the y below the title.
double head(TSheet& s, const char* symbol, const char* version, const char* title, const char* subtitle);

// The legal basis, who files and where, in a frame from y; gives the y below it.
double legalBasis(TSheet& s, double y, const char* who, const char* where);

// Box 4 (purpose, squares 1 and 2 at `entry` and `entry` + 1), box 5 (the office), box 6
// (the office changed, squares at `entry` + 2, + 3) and box 7 (the previous office), part A
// from y; gives the y below it.
double partA(TSheet& s, double y, const char* heading, int entry);

// Part B.1 (boxes 8-21, the sex squares at `entry`, the changed-box squares from `entry` + 2)
// and B.2 (boxes 22-25) from y; gives the y below it.
double partB(TSheet& s, double y, int entry);

// The ten parts of an address from box `first` (country) in three rows from y; gives the y
// below them.
double address(TSheet& s, double y, int first);

// Part C.2 (boxes 37-49, the registered address) from y; gives the y below it.
double registeredAddress(TSheet& s, double y);

// Contact data (50-52) and the personal account (53-57) from y; gives the y below them.
double contactAndAccount(TSheet& s, double y, const char* contactHeading, const char* accountHeading);

// A bank account from its country box: country, bank, holder, then the number across the
// sheet; `flag` is the box of its square (0: none) titled `flagTitle`. Gives the y below it.
double account(TSheet& s, double y, int first, int flag, const char* flagTitle);

// A square of box n with its caption inside a frame carrying the box's number.
void squareBox(TSheet& s, int box, double x, double y, double w, double h, const char* title);

}  // namespace NipArkusze
