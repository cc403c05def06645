#pragma once
// Defaults for a new taxpayer, kept in the single `Domysl` row next to the accounting
// office's data.

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class TTable;

class TDomysl {
public:
    QString Kraj, Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta;
    int UrzadId = 0;

    void Load();   // every field from the `Domysl` row; empty when there is no row
    // Writes the fields except the country into the `Domysl` row, creating the row when
    // absent; throws DbError (the edit cancelled).
    void Save();
};

// Writes the single `Domysl` row (the defaults and the accounting office share it),
// creating it when absent: `fill` sets the columns. A failed post cancels the edit and
// throws DbError.
void WriteDomyslRow(const std::function<void(TTable*)>& fill);

// Entries of an office drop-down: (shown name, UrzadId), first the entry for no office
// (`blank`, id 0), then every office with a name that is not blank, in name order.
QVector<QPair<QString, int>> TaxOfficeEntries(const QString& blank);
