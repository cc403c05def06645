#pragma once
// What the imports into the register share: tax offices found by name or added, and the
// register's list held still while rows are added.

#include <QHash>
#include <QSignalBlocker>
#include <QString>
#include <QVariant>

class TTable;

// The tax offices of `Urzedy` by name, letter case and surrounding blanks ignored, read once
// and kept up to date with the offices it adds.
class TOfficeFinder {
public:
    TOfficeFinder();
    // The office of that name; 0 when there is none.
    int Find(const QString& name) const;
    // The office of that name, added (with its name as given and the other texts) when there
    // is none; 0 for a blank name. A failed post is thrown as DbError.
    int FindOrAdd(const QString& name, const QString& nazwaA = QString(), const QString& nazwaB = QString(),
                  const QString& konto = QString());

private:
    static QString key(const QString& name);
    QHash<QString, int> ids_;
};

// Keeps the register's list from re-reading itself after every added row; the list reads
// the register once when the import ends, also when it ends by an error.
class TQuietRegister {
public:
    TQuietRegister();
    ~TQuietRegister();
    TQuietRegister(const TQuietRegister&) = delete;
    TQuietRegister& operator=(const TQuietRegister&) = delete;

private:
    TTable* table_;
    QSignalBlocker blocker_;
};

// A date column's value: the date, or null for a missing or impossible date (a taxpayer is
// never given a birth date that nobody typed).
QVariant DateOrNull(const QDate& d);
