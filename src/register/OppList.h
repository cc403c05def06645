#pragma once
// The list of organisations of public benefit (table OPP) loaded from the file the ministry
// publishes: text with a header row naming the columns (KRS number, name, voivodeship,
// town), fields separated by ";" or ",", in UTF-8 or Windows-1250. The whole table is
// replaced in one transaction, together with the date of the list's state, so that a
// file that cannot be read leaves the list as it was.

#include <QDate>
#include <QString>
#include <QVector>

struct TOrganizacja {
    QString KRS, Nazwa, Wojew, Miasto;
};

struct TOppList {
    QVector<TOrganizacja> rows;
    QString error;   // the fault of a malformed file, naming its line; empty when read
};

// Reads the list from the file's bytes. A field longer than its column is cut to the
// column's width; a KRS number is written with its ten digits.
TOppList ReadOppList(const QByteArray& bytes);

// Replaces every row of OPP with the list and keeps `state` as the date of the list's
// state; throws DbError and leaves the table as it was when the file refuses the rows.
void ReplaceOppList(const QVector<TOrganizacja>& rows, const QDate& state);
// Reads the file and replaces the list; false with the reason in `error` (the table then
// unchanged): a file that cannot be read, a malformed file, a refused write.
bool LoadOppListFile(const QString& path, const QDate& state, QString* error, int* count = nullptr);

// The date of the state of the list in OPP: the date kept with the list, for a list
// stored before dates were kept the day its file was last written; invalid when the table
// is empty.
QDate OppListState();
