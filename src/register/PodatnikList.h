#pragma once
// The taxpayer list of the main window: a read-only table model over `Podatnik` in the
// table's own order (surname, then first name). Rows are read in blocks as the view asks
// for them, so that a register of thousands of taxpayers opens at once.

#include <QAbstractTableModel>
#include <QHash>
#include <QVector>

class TTable;

class TPodatnikList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPodatnikList(TTable* podatnik, QObject* parent = nullptr);

    // Columns: Lp, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal.
    static const QStringList& Columns();
    static const QStringList& Titles();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Forgets what was read and tells the views (after rows were added, changed or removed).
    void reload();
    // Row of the table's current record; -1 when there is none.
    int currentRow() const;
    // Makes the row the table's current record.
    void setCurrentRow(int row);

    // Rows read per block.
    static constexpr int BlockSize = 128;

private:
    const QVector<QVariant>* rowAt(int row) const;

    TTable* t_;
    mutable int count_ = -1;
    mutable QHash<int, QVector<QVector<QVariant>>> blocks_;
};
