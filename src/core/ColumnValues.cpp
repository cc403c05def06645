#include "core/ColumnValues.h"

#include "core/FDM.h"
#include "core/PolishText.h"
#include "core/StoreSql.h"

#include <QSqlQuery>

bool TColumnValues::CodePointLess::operator()(const QString& a, const QString& b) const
{
    return CompareCodePoints(a, b) < 0;
}

TColumnValues::TColumnValues(TDM* dm, TTable* table, QStringList columns)
    : dm_(dm), table_(table), columns_(std::move(columns))
{
}

void TColumnValues::clear()
{
    loaded_ = false;
    rows_.clear();
    counts_.clear();
    pool_.clear();
}

int TColumnValues::columnIndex(const QString& column) const
{
    const int i = int(columns_.indexOf(column));
    if (i < 0) throw DbError(QStringLiteral("Tabela %1 nie ma pola %2").arg(table_->name(), column));
    return i;
}

QString TColumnValues::shared(const QString& v)
{
    if (v.isEmpty()) return QString();
    const auto it = pool_.constFind(v);
    if (it != pool_.constEnd()) return *it;
    pool_.insert(v);
    return v;
}

void TColumnValues::add(qint64 id, QVector<QString> values)
{
    for (int c = 0; c < values.size(); ++c) {
        values[c] = shared(values[c]);
        if (!values[c].isEmpty()) ++counts_[c][values[c]];
    }
    rows_.insert(id, std::move(values));
}

void TColumnValues::remove(qint64 id)
{
    const auto it = rows_.constFind(id);
    if (it == rows_.constEnd()) return;
    for (int c = 0; c < it->size(); ++c) {
        const QString& v = (*it)[c];
        if (v.isEmpty()) continue;
        const auto n = counts_[c].find(v);
        if (n != counts_[c].end() && --n->second == 0) counts_[c].erase(n);
    }
    rows_.erase(it);
}

void TColumnValues::ensureCurrent()
{
    table_->ensureOpen();
    const QString& path = table_->absolutePath();
    if (loaded_ && path == path_ && generation_ == dm_->generation(path)) return;
    clear();
    path_ = path;
    generation_ = dm_->generation(path);
    counts_.resize(columns_.size());
    QStringList quoted;
    for (const QString& c : columns_) quoted << QuotedName(c);
    QSqlQuery q = PreparedQuery(table_->database(),
                                QStringLiteral("SELECT rowid, %1 FROM %2").arg(quoted.join(u','), QuotedName(table_->sqlName())), {});
    RunQuery(q);
    QVector<QString> values(columns_.size());
    while (q.next()) {
        for (int c = 0; c < columns_.size(); ++c) values[c] = q.value(c + 1).toString();
        add(q.value(0).toLongLong(), values);
    }
    loaded_ = true;
}

void TColumnValues::rowWritten(const TTable* origin, qint64 id, TTable::RowWrite kind, const QVector<QVariant>* row,
                               quint64 before, quint64 after)
{
    if (!loaded_ || origin->absolutePath() != path_ || generation_ != before) {
        loaded_ = false;   // read again when next looked at
        return;
    }
    generation_ = after;
    if (kind != TTable::RowWrite::Inserted) remove(id);
    if (kind == TTable::RowWrite::Deleted) return;
    if (!row) {
        loaded_ = false;
        return;
    }
    QVector<QString> values(columns_.size());
    for (int c = 0; c < columns_.size(); ++c) {
        const int f = origin->def().fieldIndex(columns_[c]);
        if (f < 0 || f >= row->size()) {
            loaded_ = false;
            return;
        }
        values[c] = (*row)[f].toString();
    }
    add(id, std::move(values));
}

QString TColumnValues::firstStartingWith(const QString& column, const QString& text)
{
    const QString key = PolishUpper(text);
    if (key.isEmpty()) return QString();
    const int c = columnIndex(column);
    ensureCurrent();
    const Counts& values = counts_[c];
    return FirstInAnyLetterCase(key, [&](const QString& prefix) {
        const auto it = values.lower_bound(prefix);
        return it != values.end() && it->first.startsWith(prefix) ? it->first : QString();
    });
}

QVector<QStringList> TColumnValues::combinationsWhere(const QString& column, const QString& value,
                                                      const QStringList& wanted)
{
    const int c = columnIndex(column);
    QVector<int> w;
    for (const QString& name : wanted) w << columnIndex(name);
    ensureCurrent();
    QVector<QStringList> out;
    if (value.isEmpty() || counts_[c].find(value) == counts_[c].end()) return out;
    QSet<QStringList> seen;
    for (const QVector<QString>& r : std::as_const(rows_)) {
        if (r[c] != value) continue;
        QStringList combination;
        for (const int i : w) combination << r[i];
        if (!seen.contains(combination)) {
            seen.insert(combination);
            out << combination;
        }
    }
    return out;
}
