/*
 * Keeps an in-memory index of the distinct texts of each followed column. Each column maps UTF-8
 * text to a slot, counts the rows holding each slot and keeps the held texts in a code-point
 * ordered set. ensureCurrent reads the whole table through the sqlite3 handle when nothing is
 * loaded or the file or its generation changed. rowWritten then patches the index one row at a
 * time while its before generation matches, and otherwise marks it for a full reread. Each row is
 * a run of one slot per column in cells_, found through rowAt_, and freed runs are reused.
 */
#include "core/ColumnValues.h"

#include "core/FDM.h"
#include "core/PolishText.h"
#include "core/StoreSql.h"

#include <QSet>
#include <QSqlDriver>

#include <sqlite3.h>

bool TColumnValues::CodePointLess::operator()(const QString& a, const QString& b) const
{
    return CompareCodePoints(a, b) < 0;
}

int TColumnValues::Column::slot(std::string_view utf8)
{
    // Empty texts get no slot and mark the cell with -1. Slots are never removed before clear;
    // only their row counts fall to zero.
    if (utf8.empty()) return -1;
    const auto it = slotOf.find(utf8);
    if (it != slotOf.end()) return it->second;
    const int s = int(text.size());
    slotOf.emplace(std::string(utf8), s);
    text << QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    rows << 0;
    return s;
}

TColumnValues::TColumnValues(TDM* dm, TTable* table, QStringList columns)
    : dm_(dm), table_(table), columns_(std::move(columns))
{
}

void TColumnValues::clear()
{
    loaded_ = false;
    cols_.clear();
    rowAt_.clear();
    cells_.clear();
    freeCells_.clear();
}

int TColumnValues::columnIndex(const QString& column) const
{
    const int i = int(columns_.indexOf(column));
    if (i < 0) throw DbError(QStringLiteral("Tabela %1 nie ma pola %2").arg(table_->name(), column));
    return i;
}

void TColumnValues::add(qint64 id, const int* slots)
{
    const int n = int(columns_.size());
    int at;
    // A freed run has exactly columns_.size() cells, so the new row fits it as it is.
    if (!freeCells_.isEmpty()) {
        at = freeCells_.takeLast();
    } else {
        at = int(cells_.size());
        cells_.resize(at + n);
    }
    for (int c = 0; c < n; ++c) {
        cells_[at + c] = slots[c];
        if (slots[c] < 0) continue;
        Column& col = cols_[c];
        // held is updated here only once loaded; during readAll loaded_ is false, and
        // ensureCurrent builds held in one pass at the end.
        if (col.rows[slots[c]]++ == 0 && loaded_) col.held.insert(col.text[slots[c]]);
    }
    rowAt_.insert(id, at);
}

void TColumnValues::remove(qint64 id)
{
    const auto row = rowAt_.constFind(id);
    // An id that was never counted is ignored.
    if (row == rowAt_.constEnd()) return;
    const int at = *row;
    for (int c = 0; c < columns_.size(); ++c) {
        const int s = cells_[at + c];
        if (s < 0) continue;
        Column& col = cols_[c];
        // A text leaves held when its last row goes, but it keeps its slot.
        if (--col.rows[s] == 0) col.held.erase(col.text[s]);
    }
    rowAt_.erase(row);
    freeCells_ << at;
}

void TColumnValues::readAll()
{
    // Straight through the library: the texts are compared as the file holds them (UTF-8),
    // and only each distinct one becomes a QString.
    const QVariant handle = table_->database().driver()->handle();
    // The handle must be a sqlite3*; any other driver or a closed database raises DbError.
    sqlite3* db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.data())
                                                                                    : nullptr;
    if (!db) throw DbError(QStringLiteral("Tabela %1 nie jest otwarta").arg(table_->name()));
    QStringList quoted;
    for (const QString& c : columns_) quoted << QuotedName(c);
    const QByteArray sql =
        QStringLiteral("SELECT rowid, %1 FROM %2").arg(quoted.join(u','), QuotedName(table_->sqlName())).toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        const DbError e(QStringLiteral("Nie można odczytać tabeli %1").arg(table_->name()),
                        QString::fromUtf8(sqlite3_errmsg(db)));
        // Both error paths finalize the statement before throwing.
        sqlite3_finalize(st);
        throw e;
    }
    const int n = int(columns_.size());
    QVector<int> slots(n);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            // A NULL column gives a null pointer and an empty cell; the byte count is read after
            // the text, as sqlite3 requires for a matching UTF-8 length.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c + 1));
            slots[c] = t ? cols_[c].slot(std::string_view(t, size_t(sqlite3_column_bytes(st, c + 1)))) : -1;
        }
        add(sqlite3_column_int64(st, 0), slots.constData());
    }
    if (rc != SQLITE_DONE) {
        const DbError e(QStringLiteral("Nie można odczytać tabeli %1").arg(table_->name()),
                        QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(st);
        throw e;
    }
    sqlite3_finalize(st);
}

void TColumnValues::ensureCurrent()
{
    table_->ensureOpen();
    const QString& path = table_->absolutePath();
    // The cache is reused only while the same file is open and its generation has not moved since
    // the read.
    if (loaded_ && path == path_ && generation_ == dm_->generation(path)) return;
    clear();
    path_ = path;
    generation_ = dm_->generation(path);
    cols_.resize(columns_.size());
    // A failed read leaves everything cleared and not loaded, so the next look-up tries again.
    try {
        readAll();
    } catch (...) {
        clear();
        throw;
    }
    // The texts held are put in order once every row is counted.
    for (Column& col : cols_)
        for (int s = 0; s < col.text.size(); ++s)
            if (col.rows[s] > 0) col.held.insert(col.text[s]);
    loaded_ = true;
}

void TColumnValues::rowWritten(const TTable* origin, qint64 id, TTable::RowWrite kind, const QVector<QVariant>* row,
                               quint64 before, quint64 after)
{
    // Not loaded, another file, or a write missed in between (generation differs from before):
    // patching would be wrong, so the index is only marked stale.
    if (!loaded_ || origin->absolutePath() != path_ || generation_ != before) {
        loaded_ = false;   // read again when next looked at
        return;
    }
    QVector<int> slots(columns_.size());
    if (kind != TTable::RowWrite::Deleted) {
        for (int c = 0; c < columns_.size(); ++c) {
            const int f = origin->def().fieldIndex(columns_[c]);
            // A row lacking one of the followed fields also forces a reread.
            if (!row || f < 0 || f >= row->size()) {
                loaded_ = false;
                return;
            }
            // Each value is turned into UTF-8 text to find or make its slot, as readAll does from
            // the file.
            slots[c] = cols_[c].slot((*row)[f].toString().toUtf8().toStdString());
        }
    }
    generation_ = after;
    // An update removes the old counts and adds the new; an insert skips removing and a deletion
    // skips adding. Changing row 7 from "KRAKÓW" to "KRAKOW" lowers the first text's count and
    // raises the second's.
    if (kind != TTable::RowWrite::Inserted) remove(id);
    if (kind != TTable::RowWrite::Deleted) add(id, slots.constData());
}

QString TColumnValues::firstStartingWith(const QString& column, const QString& text)
{
    // An empty key returns before the table is read at all.
    const QString key = PolishUpper(text);
    if (key.isEmpty()) return QString();
    const int c = columnIndex(column);
    ensureCurrent();
    const auto& held = cols_[c].held;
    return FirstInAnyLetterCase(key, [&](const QString& prefix) {
        // lower_bound gives the smallest held text not below the prefix in code-point order, which
        // is the first one starting with it if any does.
        const auto it = held.lower_bound(prefix);
        return it != held.end() && it->startsWith(prefix) ? *it : QString();
    });
}

QVector<QStringList> TColumnValues::combinationsWhere(const QString& column, const QString& value,
                                                      const QStringList& wanted)
{
    // Unknown column names throw before anything is read.
    const int c = columnIndex(column);
    QVector<int> w;
    for (const QString& name : wanted) w << columnIndex(name);
    ensureCurrent();
    QVector<QStringList> out;
    const QByteArray utf8 = value.toUtf8();
    const auto found = cols_[c].slotOf.find(std::string_view(utf8.constData(), size_t(utf8.size())));
    // An empty value, a text never seen, or one that no row still holds yields no combinations.
    if (value.isEmpty() || found == cols_[c].slotOf.end() || cols_[c].rows[found->second] == 0) return out;
    const int s = found->second;
    QSet<QVector<int>> seen;
    for (const int at : std::as_const(rowAt_)) {
        if (cells_[at + c] != s) continue;
        QVector<int> combination;
        for (const int i : w) combination << cells_[at + i];
        // Rows are deduplicated by their slots, so rows with identical wanted texts add one entry;
        // empty cells become empty strings.
        if (seen.contains(combination)) continue;
        seen.insert(combination);
        QStringList texts;
        for (int k = 0; k < w.size(); ++k) texts << (combination[k] < 0 ? QString() : cols_[w[k]].text[combination[k]]);
        out << texts;
    }
    return out;
}
