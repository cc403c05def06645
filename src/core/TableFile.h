#pragma once
// The state of a table file: why it does not open, and the check of its whole content.

#include "core/DbError.h"

#include <QString>
#include <QVector>

class TDM;

// Throws DbError with the reason in Polish when the file at `path` cannot serve as a table
// file before any connection is made to it: missing, not readable, not writable, not a
// database, or shorter than its own header says (cut off).
void CheckTableFileBeforeOpening(const QString& path);

// The sentence that explains a table file that did not open, with the way out.
QString OpenFailureText(const QString& fileName, const QString& folder, const DbError& reason);
// The closing line of every warning about damaged files.
QString RestoreHint();   // "Dane można odtworzyć z kopii bezpieczeństwa: System → Odtwarzanie danych."

// One table file checked by "Sprawdź dane".
struct TFileCheck {
    QString fileName;
    bool ok = false;
    QString text;   // "w porządku" or the reason in Polish
};

// Checks every table file of the data module's folder with the database's own integrity
// check (the program's collations registered), one file after the other.
QVector<TFileCheck> CheckDataFiles(TDM* dm);
// The report of the check, one line per file.
QString CheckReport(const QVector<TFileCheck>& checks);
