#pragma once
// The correction rows (table Korekta) of the boxes the overprint prints: one row per box and
// per square that has a number of its own in the overprint layout, keyed by form symbol and
// number, holding the user's shift of that position.

#include <QString>

#include <vector>

class TDM;

struct TCorrectionRow {
    QString pit;    // form symbol ("PIT-38")
    int pole = 0;   // box or square number in the overprint layout
    QString opis;   // the designation shown to the user: "23", or "6/1" for a square of box 6
    QString hint;   // what the box is
};

// The rows every form described by sheets needs, in form and number order.
std::vector<TCorrectionRow> SheetCorrectionRows();

// Adds the rows a data folder lacks (a folder made before a form was described), with no
// shift; rows that exist, and the shifts the user set in them, stay as they are. Returns the
// number of rows added. Throws DbError; then nothing is added.
int AddMissingCorrectionRows(TDM* dm);
