#pragma once
// A read-only table model over a table component in the component's own order. Rows are
// read by their ids, a block at a time, as a view asks for them, so that thousands of rows
// open at once; a row written is shown by that row alone.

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
    void rowWritten(qint64 id, int before, int after);
    const QVector<QVariant>* rowAt(int row) const;

    TTable* t_;
    QStringList columns_, titles_;
    QStringList stored_;   // the columns read from the file (all but "Lp")
    void ensureIds() const;
    mutable bool loaded_ = false;
    // The table's row ids in its order as this model shows them: changed only between the
    // begin and end of an insertion, removal or move, as views expect.
    mutable QVector<qint64> ids_;
    mutable QHash<qint64, QVector<QVariant>> rows_;   // by row id
};
