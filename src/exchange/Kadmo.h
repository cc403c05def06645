#pragma once
// Clients of the accounting-office program Biuro Kadmo. It keeps one folder "Dane*.obs" per
// client; in each, the file "Danest.dta" (INI form, Windows-1250) holds the client's data in
// the section "wariant-1".

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class TIniFile;

struct TKadmoEntry {
    QString line;   // "Nazwisko imie1 NIP_f"
    QString path;   // full name of the client's "Danest.dta"
};

// Every client of the folder (as typed in the folder box) in name order: the entries whose
// "Danest.dta" can be read and holds the client's section.
QVector<TKadmoEntry> ListKadmoClients(const QString& folderText);

// The birth date of "dataUr": exactly ten characters, day in 1-2, month in 4-5, year in 7-10;
// anything else is no date.
QDate KadmoBirthDate(const QString& text);

// Adds to `Podatnik`, as PIT-36 taxpayers, the clients of these files whose surname and
// first name are not in the register (letter case ignored); gives how many were added.
// A file that is gone, cannot be read or lacks the client's section is passed over. A row the data folder refuses ends
// the import with DbError; rows added before it stay.
int ImportKadmoClients(const QStringList& paths);

// The program's folder: on Windows from "Win.ini" [formularze] katalog, else (and when that
// is empty) the folder last used, kept in the user's settings.
QString ReadKadmoFolder();
void WriteKadmoFolder(const QString& folder);
