#pragma once
// The head of an attachment's first page, alike on every attachment: the notice, the NIP of
// the taxpayer (box 1) beside the office's document number (and status), the title with the
// year (box 2), the legal basis, who files it and what it is attached to; then part A, the
// taxpayer's identification.

#include "forms/SheetParts.h"

namespace ZalacznikArkusze {

struct THead {
    SheetParts::TTitle title;   // with the year's box 2
    const char* filer;          // "Składający:"
    int filerLines;             // lines of the filer's text
    const char* attachedTo;     // "Załącznik do:", e.g. "Zeznania PIT-36."
    double bottom;              // where the frame of the legal basis ends
    bool status = false;        // the office's "Status" box beside "Nr dokumentu"
    int spouseNip = 0;          // the spouse's NIP box between the taxpayer's and the document number
};
// Adds the head from the top of the page; gives its bottom.
double Head(TSheet& s, const THead& head);

// Part A from y: its heading, then surname (box first), first name, date of birth and PESEL in
// two rows; `opts` go to the heading and the boxes (sfSpouse for the spouse's part). Gives the
// y under it.
double Identification(TSheet& s, double y, int first = 3, const char* heading = "A. DANE IDENTYFIKACYJNE",
                      quint16 opts = sfNone);

}  // namespace ZalacznikArkusze
