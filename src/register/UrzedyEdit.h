#pragma once
// Rules of the tax office list and its editor.

#include <QString>

class TTable;

struct TUrzadEntry {
    QString Nazwa, NazwaA, NazwaB, Konto;
};

// Why the office editor refuses to save (the warning's text); empty when it may save.
// `editedId` is the UrzadId of the row being edited (edit mode).
QString CheckOffice(TTable* urzedy, bool isNew, int editedId, const TUrzadEntry& e);
// Inserts a row (`isNew`) or rewrites the current one with the texts as typed. On failure
// the change is cancelled and DbError thrown.
void WriteOffice(TTable* urzedy, bool isNew, const TUrzadEntry& e);
// Whether any taxpayer has the office.
bool OfficeInUse(int urzadId);
QString OfficeInUseMessage();
QString DeleteOfficeQuestion();
