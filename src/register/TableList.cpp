#include "register/TableList.h"

#include "core/FDM.h"

#include <QSqlQuery>

TTableList::TTableList(TTable* table, QStringList columns, QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), t_(table), columns_(std::move(columns)), titles_(std::move(titles))
{
    for (const QString& c : columns_)
        if (c != QLatin1String("Lp")) stored_ << c;
    connect(t_, &TTable::dataChanged, this, &TTableList::reload);
}

int TTableList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !t_->isOpen()) return 0;
    if (count_ < 0) count_ = t_->recordCount();
    return count_;
}

int TTableList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

const QVector<QVariant>* TTableList::rowAt(int row) const
{
    if (row < 0 || row >= rowCount() || !t_->isOpen()) return nullptr;
    const int block = row / BlockSize;
    auto it = blocks_.find(block);
    if (it == blocks_.end()) {
        // Same order as the table component (its order, then rowid), so row n here is
        // record n + 1 there.
        QStringList cols;
        for (const QString& c : stored_) cols << u'"' + c + u'"';
        const QString sql = QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY %3rowid LIMIT %4 OFFSET %5")
                                .arg(cols.join(u','), t_->sqlName(),
                                     t_->order().isEmpty() ? QString() : t_->order() + QStringLiteral(", "))
                                .arg(BlockSize)
                                .arg(block * BlockSize);
        QSqlQuery q(t_->database());
        q.setForwardOnly(true);
        QVector<QVector<QVariant>> rows;
        if (q.exec(sql)) {
            while (q.next()) {
                QVector<QVariant> r(cols.size());
                for (int c = 0; c < cols.size(); ++c) r[c] = q.value(c);
                rows.push_back(r);
            }
        }
        it = blocks_.insert(block, rows);
    }
    const int i = row % BlockSize;
    return i < it->size() ? &(*it)[i] : nullptr;
}

QVariant TTableList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const QString& col = columns_.value(index.column());
    const bool lp = col == QLatin1String("Lp");
    if (role == Qt::TextAlignmentRole && lp) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
    if (lp) return role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
    const QVector<QVariant>* r = rowAt(index.row());
    if (!r) return QVariant();
    const QVariant v = r->value(int(stored_.indexOf(col)));
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

QVariant TTableList::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return titles_.value(section);
    return QAbstractTableModel::headerData(section, o, role);
}

void TTableList::reload()
{
    beginResetModel();
    count_ = -1;
    blocks_.clear();
    endResetModel();
}

int TTableList::currentRow() const
{
    if (!t_->isOpen()) return -1;
    return t_->recNo() - 1;
}

void TTableList::setCurrentRow(int row)
{
    if (t_->isOpen() && row >= 0) t_->moveTo(row + 1);
}
