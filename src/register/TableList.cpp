/*
 * Presents the rows of a TTable to Qt views as a read-only model. Row ids are read once, lazily,
 * by ensureIds into ids_ in the table's order. Cell values are read by rowAt with one SQL query
 * per block of BlockSize ids and cached in rows_ by id. The table's rowsReset signal drops
 * everything through reload, while rowWritten patches a single row by insertion, removal or move,
 * and falls back to reload when the counts or positions do not match. The "Lp" column is computed
 * from the row number and never read from the database.
 */
#include "register/TableList.h"

#include "core/FDM.h"

#include <QSqlQuery>

TTableList::TTableList(TTable* table, QStringList columns, QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), t_(table), columns_(std::move(columns)), titles_(std::move(titles))
{
    // stored_ keeps the order of columns_ without "Lp". rowAt builds its SELECT from it, so index
    // c of a cached row is stored_[c], which data finds by indexOf.
    for (const QString& c : columns_)
        if (c != QLatin1String("Lp")) stored_ << c;
    connect(t_, &TTable::rowsReset, this, &TTableList::reload);
    connect(t_, &TTable::rowWritten, this, &TTableList::rowWritten);
}

// This is const because views call rowCount on a const model, hence the mutable members. While the
// table is closed it stays unloaded, so a later call tries again.
void TTableList::ensureIds() const
{
    if (loaded_ || !t_->isOpen()) return;
    ids_.resize(t_->recordCount());
    for (int i = 0; i < ids_.size(); ++i) ids_[i] = t_->idAt(i);
    loaded_ = true;
}

int TTableList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !t_->isOpen()) return 0;
    ensureIds();
    return int(ids_.size());
}

int TTableList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

const QVector<QVariant>* TTableList::rowAt(int row) const
{
    // rowCount() also loads the ids when needed, so ids_[row] is valid once this check passes.
    if (row < 0 || row >= rowCount() || !t_->isOpen()) return nullptr;
    const qint64 id = ids_[row];
    auto it = rows_.constFind(id);
    if (it == rows_.constEnd()) {
        // The rows of its block not read yet, by id: no walk through the rows before it, and
        // after a write just the row written.
        if (rows_.size() > 16 * BlockSize) rows_.clear();
        // The start of the row's block: row 300 with BlockSize 128 gives from = 256, so rows 256
        // to 383 are asked for, or fewer at the end.
        const int from = row - row % BlockSize;
        QStringList ids;
        for (int r = from; r < std::min(from + BlockSize, rowCount()); ++r)
            if (!rows_.contains(ids_[r])) ids << QString::number(ids_[r]);
        QStringList cols;
        for (const QString& c : stored_) cols << u'"' + c + u'"';
        QSqlQuery q(t_->database());
        q.setForwardOnly(true);
        // rowid is column 0, so the stored values start at index 1. When the query fails nothing
        // is cached and the lookup below returns nullptr.
        if (q.exec(QStringLiteral("SELECT rowid, %1 FROM \"%2\" WHERE rowid IN (%3)")
                       .arg(cols.join(u','), t_->sqlName(), ids.join(u',')))) {
            while (q.next()) {
                QVector<QVariant> r(cols.size());
                for (int c = 0; c < cols.size(); ++c) r[c] = q.value(c + 1);
                rows_.insert(q.value(0).toLongLong(), r);
            }
        }
        it = rows_.constFind(id);
        // An id the query did not return, for instance a row deleted meanwhile, leaves an empty
        // cell.
        if (it == rows_.constEnd()) return nullptr;
    }
    return &*it;
}

QVariant TTableList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const QString& col = columns_.value(index.column());
    const bool lp = col == QLatin1String("Lp");
    if (role == Qt::TextAlignmentRole && lp) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
    // Lp shows row + 1 and has no tooltip.
    if (lp) return role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
    const QVector<QVariant>* r = rowAt(index.row());
    if (!r) return QVariant();
    // An unknown column gives indexOf -1, and value() then returns an empty QVariant, so the cell
    // stays empty.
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
    // loaded_ is false between the begin and end of the reset, so the next rowCount reads the ids
    // again.
    beginResetModel();
    loaded_ = false;
    ids_.clear();
    rows_.clear();
    endResetModel();
}

// before and after are the row's positions before and after the write, negative when it is absent.
// before < 0 means an insertion, after < 0 a removal, and both set means a change or a move. The
// cached values go first, so the next read is fresh.
void TTableList::rowWritten(qint64 id, int before, int after)
{
    rows_.remove(id);
    if (!loaded_) return;   // nothing shown yet
    // With 10 ids and an insertion (before -1) 11 are expected; if the table holds 12, a change
    // was missed.
    const qsizetype expected = ids_.size() + (before < 0 ? 1 : 0) - (after < 0 ? 1 : 0);
    if (!t_->isOpen() || expected != t_->recordCount() || (before >= 0 && ids_.value(before) != id) ||
        (after >= 0 && t_->idAt(after) != id)) {
        // Rows this model was not told of (signals held back during a bulk change).
        reload();
        return;
    }
    if (before < 0) {
        beginInsertRows({}, after, after);
        ids_.insert(after, id);
        endInsertRows();
    } else if (after < 0) {
        beginRemoveRows({}, before, before);
        ids_.remove(before);
        endRemoveRows();
    } else {
        // The destination is counted in the list before the move, so moving row 2 down to 5 passes
        // 6. beginMoveRows refuses moves that change nothing.
        if (before != after && beginMoveRows({}, before, before, {}, after > before ? after + 1 : after)) {
            ids_.move(before, after);
            endMoveRows();
        }
        Q_EMIT dataChanged(index(after, 0), index(after, columnCount() - 1));
    }
}

int TTableList::currentRow() const
{
    if (!t_->isOpen()) return -1;
    // recNo is 1-based, so record 1 is row 0.
    return t_->recNo() - 1;
}

void TTableList::setCurrentRow(int row)
{
    if (t_->isOpen() && row >= 0) t_->moveTo(row + 1);
}
