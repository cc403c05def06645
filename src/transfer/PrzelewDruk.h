#pragma once
// Printing the bank transfer order: each field character by character into the form's cells,
// once in the upper part and once in the lower part of the sheet. The overprint puts only the
// values on the pre-printed form; the preview and its PDF draw the form's outline under them.

#include "transfer/FPrzelew.h"

#include <QFont>

class QPainter;
class QPrinter;
class TPitPrn;
class TPrnExt;

// "Arial" (its metric twin where it is not installed) at the size.
QFont PrzelewFont(int pointSize);

// The order's margins from the "Przelew" row of the margins (0 where none is stored), mm.
struct TPrzelewMargins {
    int lewy = 0;
    int gorny = 0;
};
TPrzelewMargins PrzelewMargins();

// Both parts of the order onto an open document, from the origin moved by the margins.
void PrintPrzelewParts(TPrnExt& prn, const TPrzelew& p, const TPrzelewMargins& m);
// The form under the values: both parts with their labels and cells, where the pre-printed
// form has them (the margins move the values, not the form), and a heading for the reader.
void DrawPrzelewOutline(TPitPrn& prn, const TPrzelewMargins& m);

// One order as one print job: the document is begun on the printer, the order printed and
// the document ended, also when drawing fails. Throws TPrintError when the job cannot start.
void PrintPrzelew(QPrinter* printer, const TPrzelew& p, bool outline = false);
