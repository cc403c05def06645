#pragma once
// Pieces the sheets of the main declarations share: the rows of a computation part in the
// declarations' columns, the first page's upper part, the 1% request, the closing part.

#include "forms/Sheet.h"
#include "forms/SheetParts.h"

#include <initializer_list>

namespace ArkuszeDeklaracji {

using SheetParts::L;
constexpr double kRowH = 8.5;   // one row of a computation part

using SheetParts::TRow;
// The rows from y, the amount columns (35 mm each) ending at `right`; gives the y below them.
double Rows(TSheet& s, double y, double right, std::initializer_list<TRow> list);
// The heads "Podatnik" / "Małżonek" of the two amount columns ending at `right`.
double PairHead(TSheet& s, double y, double right);

// The first page's upper part of a return the taxpayer files alone (PIT-36L, PIT-38): the NIP
// (1), the office-only boxes 2 and 3, the title with the year (4), who files, part A with the
// office (5) and the purpose squares of box 6 (overprint entries `purposeEntry` and the next),
// part B with the taxpayer (7 .. 20). Gives the y below it.
struct TTitle {
    const char* symbol;    // "PIT-38"
    double symbolWidth;    // of the symbol in 22 pt bold, in millimetres
    const char* filers;    // "Formularz przeznaczony jest dla ..."
};
double TaxpayerFirstPage(TSheet& s, const TTitle& title, int purposeEntry);

// The first page of a return a couple may file jointly (PIT-36, PIT-37): the NIPs of the
// taxpayer (1) and the spouse (2), the office-only boxes 3 and 4, the title with the year (5),
// who files, the filing method (box 6, squares with overprint entries modeEntry .. + 3), the
// art. 29 ust. 4 squares (7, 8), part A with the office (9) and the purpose (10, entries
// purposeEntry and the next), part B with the taxpayer (11 .. 24) and the spouse (25 .. 38).
// The caller adds the footer.
void CoupleFirstPage(TSheet& s, const TTitle& title, int modeEntry, int purposeEntry);

// The 1% request from y under its part heading `head`: the limit against the tax due (box
// `taxDue`), the organisation's name, its KRS number and the amount (boxes first .. first + 2).
// Gives the y below it.
double OnePercent(TSheet& s, double y, const char* head, int first, int taxDue);
// The detailed purpose of the 1% (box n) beside the consent to pass the data on (square box
// n + 1), from y. Gives the y below them.
double PurposeAndConsent(TSheet& s, double y, int n);
// The taxpayer's signature (box n) and the proxy (n + 1) under `signHead`, the office's notes
// under `notesHead`, and the notice on the amount to pay (box payBox) of height noticeH.
void Closing(TSheet& s, double y, const char* signHead, const char* notesHead, int n, int payBox, double noticeH);

// The notice under a return: what not paying the amount of box `payBox` brings about.
TSheetItem Notice(double x, double y, double w, double h, int payBox, quint16 opts = sfNone);

}  // namespace ArkuszeDeklaracji
