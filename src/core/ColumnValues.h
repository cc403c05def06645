#pragma once
// The values some text columns of one table hold, kept in memory and following every row
// written through the data module, for type-ahead and the look-ups of the address boxes.
// Keeping them here instead of in an index of each column saves every post of a row the
// writing of those index pages.

#include "core/Table.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

class TDM;

class TColumnValues {
public:
    // `table` is the component whose file and columns are followed (any component on the
    // same table may write).
    TColumnValues(TDM* dm, TTable* table, QStringList columns);

    // The first value of `column`, in code-point order, whose upper case begins with the
    // upper case of `text`; empty when none does or `text` is empty.
    QString firstStartingWith(const QString& column, const QString& text);
    // The distinct combinations of the `wanted` columns among the rows whose `column` holds
    // exactly `value`, in no particular order. An empty value matches nothing.
    QVector<QStringList> combinationsWhere(const QString& column, const QString& value, const QStringList& wanted);

    // From the data module: a row of `origin`'s table was written, the file's generation
    // moving from `before` to `after`; `row` holds the row's values as `origin` lists its
    // fields (nullptr for a deletion).
    void rowWritten(const TTable* origin, qint64 id, TTable::RowWrite kind, const QVector<QVariant>* row,
                    quint64 before, quint64 after);
    // The folder was closed or changed: everything is read again at the next look-up.
    void clear();

private:
    struct CodePointLess {
        bool operator()(const QString& a, const QString& b) const;
    };
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // One column's values: each distinct text has a slot.
    struct Column {
        std::unordered_map<std::string, int, BytesHash, std::equal_to<>> slotOf;   // UTF-8 text -> slot
        QVector<QString> text;   // slot -> text
        QVector<int> rows;       // slot -> how many rows hold it
        std::set<QString, CodePointLess> held;   // the texts some row holds, in code-point order
        int slot(std::string_view utf8);   // the text's slot, made when new; -1 for an empty text
    };

    void ensureCurrent();
    void readAll();
    int columnIndex(const QString& column) const;
    // A row's slots, one per column, counted in.
    void add(qint64 id, const int* slots);
    void remove(qint64 id);

    TDM* dm_;
    TTable* table_;
    QStringList columns_;
    bool loaded_ = false;
    QString path_;            // the file read
    quint64 generation_ = 0;  // its write generation then
    QVector<Column> cols_;
    QHash<qint64, int> rowAt_;   // row id -> its first cell
    QVector<int> cells_;         // a slot per column for every row (-1: empty)
    QVector<int> freeCells_;     // first cells of rows removed, for reuse
};
