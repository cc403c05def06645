#pragma once
// The error list that every form check fills and every editor shows.

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// One row of the error list: the box number (0 or less: no box) and the message.
struct TBlad {
    int NrPola = 0;
    QString Opis;
};

// The in-memory error list that every form check fills and every editor shows.
class TBledyTbl : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void clear();
    void add(const TBlad& row);             // appends and moves to the first row
    int count() const { return int(rows_.size()); }
    const TBlad& at(int i) const { return rows_.at(i); }
    const QVector<TBlad>& rows() const { return rows_; }
    int currentRow() const { return current_; }   // -1 when empty
    void setCurrentRow(int r) { current_ = r; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QVector<TBlad> rows_;
    int current_ = -1;
};
