#pragma once
// Letter case and order of Polish text. SQLite's own upper(), LIKE and NOCASE
// only know ASCII, so every connection gets the POLISH collation and the
// PLUPPER() function from here.

#include <QString>
#include <QStringView>

#include <functional>

class QSqlDatabase;
struct sqlite3;

// Upper case with Polish letters ("śląskie" -> "ŚLĄSKIE"), letter by letter.
QString PolishUpper(QStringView s);
// Case-insensitive equality ("Śląskie" == "ŚLĄSKIE").
bool SameTextPL(QStringView a, QStringView b);
// Whether `s` starts with `prefix`, ignoring letter case.
bool StartsWithTextPL(QStringView s, QStringView prefix);
// Dictionary order of the Polish alphabet, letter case ignored first
// (A Ą B C Ć ... Z Ź Ż); texts equal but for case are then ordered by code point.
int PolishCompare(QStringView a, QStringView b);
// Code-point order, as SQLite compares texts without a collation (their UTF-8 bytes).
int CompareCodePoints(QStringView a, QStringView b);

// Type-ahead over texts kept in code-point order: the first text whose upper case begins with
// `upperKey` (already PolishUpper'ed). `firstFrom(prefix)` gives the first stored text that
// begins with `prefix` exactly, or an empty text. The texts beginning with one spelling of
// the key lie together, and the groups of the spellings are ordered as the spellings are;
// the spellings are tried letter by letter in ascending order, following only beginnings
// that occur, so the first complete spelling found holds the first text: a few look-ups per
// letter.
QString FirstInAnyLetterCase(const QString& upperKey, const std::function<QString(const QString& prefix)>& firstFrom);

// Registers the POLISH collation and PLUPPER() on an open SQLite connection.
void RegisterPolishSql(QSqlDatabase& db);
void RegisterPolishSqlite(sqlite3* db);
