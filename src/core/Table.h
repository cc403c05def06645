#pragma once
// A table component over one table of the data folder.
//
// A TTable works like a table component of a desktop database: it has a current
// row in its order, can locate rows, and edits one row at a time (edit/append,
// setValue, post). Every post is its own committed transaction. Failures are
// thrown as DbError with a Polish message.

#include "core/Amount.h"
#include "core/DbError.h"
#include "core/Schema.h"

#include <QBitArray>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <optional>

class TDM;

class TTable : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum LocateOption { NoOption = 0, CaseInsensitive = 1, PartialKey = 2 };

    TTable(TDM* dm, const TTableDef& def, QObject* parent = nullptr);
    ~TTable() override;

    const TTableDef& def() const { return def_; }
    const QString& name() const { return def_.component; }
    const QString& fileName() const { return def_.fileName; }
    const QString& sqlName() const { return def_.sqlName; }
    QString folder() const { return folder_; }
    QString filePath() const;
    const QString& absolutePath() const { return absPath_; }   // the file, as the data module names it

    // Opening. `setFolder` points the table at a data folder (closing it first).
    void setFolder(const QString& folder);
    void open();   // throws DbError when the file is missing or not a table of this kind
    void close();
    bool isOpen() const { return state_ != State::Inactive; }
    // Opens the table when it is closed.
    void ensureOpen();
    State state() const { return state_; }

    // Order of the rows (an SQL ORDER BY clause); the definition's order by default.
    void setOrder(const QString& orderBy);
    QString order() const { return order_; }
    // Record filter: an SQL condition with positional '?' arguments, active while filtered.
    void setFilter(const QString& condition, const QVariantList& args = {});
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // Navigation in the current order.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recNo() const;           // 1-based position of the current row; 0 when there is none
    bool moveTo(int recNo);      // 1-based
    qint64 bookmark() const { return curId_; }   // row id of the current row, 0 when none
    bool gotoBookmark(qint64 id);
    void refresh();              // re-reads the order and the current row
    // Row id of the row at 0-based `index` in the current order; 0 when there is none.
    qint64 idAt(int index) const;

    // Moves to the first row (in the current order) whose fields equal the values.
    // Null values match null fields. Returns whether a row was found; otherwise the
    // current row stays.
    bool locate(const QStringList& fields, const QVariantList& values, int options = NoOption);
    bool locate(const QString& field, const QVariant& value, int options = NoOption);

    // Current row (or the row being edited).
    bool hasField(const QString& name) const { return def_.fieldIndex(name) >= 0 || isLp(name); }
    QVariant value(const QString& field) const;     // null QVariant for a null column
    bool isNull(const QString& field) const;
    QString asString(const QString& field) const;  // null -> ""
    int asInt(const QString& field) const;          // null -> 0
    bool asBool(const QString& field) const;        // null -> false
    Amount asAmount(const QString& field) const;    // null -> 0
    OptAmount amountOrNull(const QString& field) const;
    QDate asDate(const QString& field) const;       // null -> invalid date

    // Editing.
    void edit();     // current row into edit mode (throws when there is none)
    void append();   // a new empty row in insert mode
    void setValue(const QString& field, const QVariant& v);  // Amount values are accepted as QVariant too
    void setNull(const QString& field);
    void setAmount(const QString& field, const OptAmount& a);
    void post();     // validates, writes and commits; the posted row becomes current.
                     // On failure the edit is cancelled (the stored row stays) and DbError thrown.
    void cancel();
    void remove();   // deletes the current row; the next row becomes current

    // Runs a statement on this table's file (e.g. a DELETE by key); returns rows affected.
    int exec(const QString& sql, const QVariantList& args = {});
    // Value of `field` in the first row (in the current order) whose key fields equal the
    // values, without moving the current row; a null QVariant when there is none.
    QVariant lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& field,
                    int options = NoOption);
    // Every row matching an SQL condition, in the current order, without moving the current
    // row; values converted as value() converts them (Amount, bool, QDate ...).
    QVector<QVector<QVariant>> select(const QString& condition, const QVariantList& args,
                                      const QStringList& fields);
    // The first value of the text column `field`, in the column's own order, whose upper case
    // begins with the upper case of `text` (type-ahead); empty when none does.
    QString firstStartingWith(const QString& field, const QString& text);

    QSqlDatabase database() const { return db_; }

    // How one row was written, as the data module tells every component on the file.
    enum class RowWrite { Inserted, Updated, Deleted };

Q_SIGNALS:
    void dataChanged();     // rows were added, changed or removed, or the table reopened
    void currentChanged();  // the current row moved
    // One row (`id`) was added (before < 0), removed (after < 0), or changed and is now at
    // `after`: 0-based positions in the current order. dataChanged() follows.
    void rowWritten(qint64 id, int before, int after);
    // Any row may differ: the table was opened, closed or read again, its order or filter
    // changed, or a statement ran over its file. dataChanged() follows.
    void rowsReset();

private:
    friend class TDM;
    // What one write did to a component's rows: read again (reset), or row `id` moved from
    // position `from` to `to` (-1: not among the rows).
    struct WriteNote {
        bool reset = false;
        qint64 id = 0;
        int from = -1, to = -1;
        bool currentMoved = false;   // the current row was the one removed
    };
    // A row of this table's file was written through any component (`own`: through this
    // one); the file's write generation went from `before` to `after`. Keeps the order up to
    // date by that row when it was up to date before. Signals nothing: announce() does.
    // `row`, when given, holds the values written, as `origin` lists its fields.
    WriteNote applyRowWrite(qint64 id, RowWrite kind, const QStringList& columns, quint64 before, quint64 after,
                            bool own, const TTable* origin = nullptr, const QVector<QVariant>* row = nullptr);
    // The signals of a write, once the current row is where it stays.
    void announce(const WriteNote& note, bool currentMoved);
    // The file changed in a way no row-by-row account exists for: everything is read again.
    void fileChanged();
    void resetRows();
    int positionOf(qint64 id) const;   // 0-based position in ids_; -1 when absent
    int insertPosition(qint64 id) const;
    bool comesBefore(qint64 a, qint64 b) const;   // in the current order
    bool orderTermsKnown() const;
    const QVector<QVariant>& orderKey(qint64 id) const;
    // Reads and keeps the order's values of the rows `ids` (at most 64) in one statement.
    void readOrderKeys(const QVector<qint64>& ids) const;
    bool passesFilter(qint64 id) const;
    bool orderUses(const QStringList& columns) const;
    QString searchOrder(const QString& field, int options) const;

    bool isLp(const QString& name) const;
    int indexOf(const QString& field) const;  // throws for an unknown field
    void ensureIds() const;
    void loadCurrent() const;
    void syncWithFile() const;
    void setCurrentIndex(int idx);
    QString selectIdsSql() const;
    QVariant toStored(const TFieldDef& f, const QVariant& v) const;
    // The WHERE conditions matching key fields to values under the locate options; the
    // values to bind are appended to args.
    QString keyConditions(const QStringList& fields, const QVariantList& values, int options,
                          QVariantList& args) const;
    QVariant fromStored(const TFieldDef& f, const QVariant& v) const;
    void validate() const;
    void writeRow();    // the body of post()
    void requireOpen() const;
    QSqlQuery& statement(std::optional<QSqlQuery>& slot, const QString& sql) const;
    void dropStatements();
    // Rows another program or connection committed since the rows were read: the row-by-row
    // account knows only this program's writes, so the file is read again first.
    void noticeOtherWriters() const;

    TDM* dm_;
    const TTableDef& def_;
    QString folder_;
    QString absPath_;   // absolute path of the file, the key of its write generation
    QSqlDatabase db_;
    State state_ = State::Inactive;
    QString order_;
    QString filterSql_;
    QVariantList filterArgs_;
    bool filtered_ = false;

    QString selectRowSql_;
    mutable QVector<qint64> ids_;       // row ids in the current order
    mutable bool idsValid_ = false;
    mutable quint64 generation_ = 0;   // write generation of the file when ids_/row_ were read
    mutable qint64 curId_ = 0;
    mutable int curIdx_ = -1;           // position of curId_ in ids_ when known, else -1
    mutable qint64 versionRead_ = -1;   // data version of the connection when ids_ was read
    // The column names the order and the active filter mention (lower case), read from their
    // text when first needed: a write of other columns leaves the row where it is.
    mutable std::optional<QSet<QString>> orderWords_;
    // The order's terms when each is a column, compared here: quoted column names and
    // whether each sorts in the POLISH collation. Empty columns: an order left to SQLite.
    struct OrderTerms {
        QStringList columns;
        QVector<bool> polish;
    };
    mutable std::optional<OrderTerms> orderTerms_;
    mutable QHash<qint64, QVector<QVariant>> orderKeys_;   // the order's values of rows compared
    mutable QHash<QString, int> fieldAt_;   // the field of each name asked for, as it was spelt
    // Statements prepared once while the table is open.
    mutable std::optional<QSqlQuery> selectRow_, comesBefore_, passesFilter_, orderKey_, orderKeysAtOnce_;
    QHash<QByteArray, QSqlQuery> inserts_, updates_;   // by the set of columns written
    bool eof_ = true, bof_ = true;
    mutable QVector<QVariant> row_;
    QVector<QVariant> buf_;     // edit buffer
    QBitArray modified_;
};

// Keeps a table's current row and puts it back when leaving the scope, also on failure.
class TBookmarkGuard {
public:
    explicit TBookmarkGuard(TTable* t) : t_(t), id_(t && t->isOpen() ? t->bookmark() : 0) {}
    ~TBookmarkGuard();
    TBookmarkGuard(const TBookmarkGuard&) = delete;
    TBookmarkGuard& operator=(const TBookmarkGuard&) = delete;

private:
    TTable* t_;
    qint64 id_;
};
