#include "PodatnikList.h"

#include "FDM.h"

#include <QSqlError>
#include <QSqlQuery>

TPodatnikList::TPodatnikList(TTable* podatnik, QObject* parent) : QAbstractTableModel(parent), t_(podatnik)
{
    connect(t_, &TTable::dataChanged, this, &TPodatnikList::reload);
}

const QStringList& TPodatnikList::Columns()
{
    static const QStringList l{QStringLiteral("Lp"),  QStringLiteral("Nazwisko"), QStringLiteral("Imie"),
                               QStringLiteral("Miasto"), QStringLiteral("NIP"), QStringLiteral("Ulica"),
                               QStringLiteral("Posesja"), QStringLiteral("Lokal")};
    return l;
}

const QStringList& TPodatnikList::Titles()
{
    static const QStringList l{QStringLiteral("Lp"),  QStringLiteral("Nazwisko"), QStringLiteral("Imię"),
                               QStringLiteral("Miejscowość"), QStringLiteral("NIP"), QStringLiteral("Ulica"),
                               QStringLiteral("Posesja"), QStringLiteral("Lokal")};
    return l;
}

int TPodatnikList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !t_->isOpen()) return 0;
    if (count_ < 0) count_ = t_->recordCount();
    return count_;
}

int TPodatnikList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(Columns().size());
}

const QVector<QVariant>* TPodatnikList::rowAt(int row) const
{
    if (row < 0 || row >= rowCount() || !t_->isOpen()) return nullptr;
    const int block = row / BlockSize;
    auto it = blocks_.find(block);
    if (it == blocks_.end()) {
        // Same order as the table component (its order, then rowid), so row n here is
        // record n + 1 there.
        QStringList cols;
        for (int c = 1; c < Columns().size(); ++c) cols << u'"' + Columns()[c] + u'"';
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

QVariant TPodatnikList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
    if (index.column() == 0) return role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
    const QVector<QVariant>* r = rowAt(index.row());
    if (!r) return QVariant();
    const QVariant v = r->value(index.column() - 1);
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

QVariant TPodatnikList::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return Titles().value(section);
    return QAbstractTableModel::headerData(section, o, role);
}

void TPodatnikList::reload()
{
    beginResetModel();
    count_ = -1;
    blocks_.clear();
    endResetModel();
}

int TPodatnikList::currentRow() const
{
    if (!t_->isOpen()) return -1;
    return t_->recNo() - 1;
}

void TPodatnikList::setCurrentRow(int row)
{
    if (t_->isOpen() && row >= 0) t_->moveTo(row + 1);
}
