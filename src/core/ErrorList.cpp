/*
 * Implements a two-column table model over an in-memory list of TBlad rows (box number and
 * message), with a current-row marker kept beside it. clear and add wrap their changes in the
 * model's reset and insert notifications, so attached views follow them.
 */
#include "core/ErrorList.h"

void TBledyTbl::clear()
{
    beginResetModel();
    rows_.clear();
    // An emptied list has no current row.
    current_ = -1;
    endResetModel();
}

void TBledyTbl::add(const TBlad& row)
{
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.push_back(row);
    endInsertRows();
    // Each add sets the current row to 0, the first row, not to the row just appended.
    current_ = 0;
}

int TBledyTbl::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int TBledyTbl::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TBledyTbl::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row past the end gives an empty value.
    if (!index.isValid() || index.row() >= rows_.size()) return QVariant();
    const TBlad& b = rows_[index.row()];
    if (role == Qt::DisplayRole) {
        // A box number of 0 or less shows as an empty cell.
        if (index.column() == 0) return b.NrPola > 0 ? QVariant(b.NrPola) : QVariant();
        return b.Opis;
    }
    if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant TBledyTbl::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    return section == 0 ? QStringLiteral("Pozycja") : QStringLiteral("Opis");
}
