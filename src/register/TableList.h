#pragma once
// A read-only table model over a table component in the component's own order. Rows are
// read in blocks as a view asks for them, so that thousands of rows open at once.

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

class TTable;

class TTableList : public QAbstractTableModel {
    Q_OBJECT
public:
    // `columns` are the table's columns; "Lp" is the 1-based row number.
    TTableList(TTable* table, QStringList columns, QStringList titles, QObject* parent = nullptr);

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

    static constexpr int BlockSize = 128;

private:
    const QVector<QVariant>* rowAt(int row) const;

    TTable* t_;
    QStringList columns_, titles_;
    QStringList stored_;   // the columns read from the file (all but "Lp")
    mutable int count_ = -1;
    mutable QHash<int, QVector<QVector<QVariant>>> blocks_;
};
