/*
 * Wraps one table of a SQLite file as a cursor over its rows, with browse, edit and insert states.
 * The ordered, optionally filtered list of rowids is read once into ids_ and kept. The current row
 * is held by its rowid and read on demand. Edits go into a buffer that post() writes as one INSERT
 * or UPDATE. Writes go through the TDM, which keeps a generation number per file and returns a
 * note of how the row moved; applyRowWrite moves that one id in ids_, placing it by binary search
 * over cached order keys, while a component whose generation is behind drops its list and reads it
 * again on next use.
 */
#include "core/Table.h"

#include "core/FDM.h"
#include "core/PolishText.h"
#include "core/StoreSql.h"
#include "core/TableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

#include <algorithm>
#include <functional>

namespace {

// SQLite's count of commits by other connections to the file of `db`.
qint64 dataVersion(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA data_version")) && q.next() ? q.value(0).toLongLong() : -1;
}

// The three field types handled as text: only these take the case-insensitive and prefix options
// of keyConditions, and only these answer firstStartingWith.
bool isTextType(FieldType t)
{
    return t == FieldType::Text || t == FieldType::Memo || t == FieldType::FormattedMemo;
}

// Characters as the user counts them: a letter outside the basic plane (an emoji) is one.
qsizetype characterCount(const QString& s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n)
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
    return n;
}

// Half of a surrogate pair on its own is no character: stored as UTF-8 it would turn into
// a replacement mark or take a neighbour with it. It is left out.
QString withoutLoneSurrogates(const QString& s)
{
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        if (!s[i].isSurrogate()) continue;
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        break;
    }
    // The first pass only looks for a lone half; text without one reaches the end and is returned
    // as it came, with no new string built.
    if (i == s.size()) return s;
    QString out;
    out.reserve(s.size());
    // The second pass keeps each non-surrogate unit and each complete pair, and drops each half
    // that stands alone: "low, x" gives "x", and a high half at the very end is dropped.
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (!s[k].isSurrogate()) out += s[k];
        else if (s[k].isHighSurrogate() && k + 1 < s.size() && s[k + 1].isLowSurrogate()) {
            out += s[k];
            out += s[++k];
        }
    }
    return out;
}

// Above every character a text column holds, in the binary order of the column and in the
// POLISH collation: the upper end of the range of texts that begin with a given prefix.
const QString& binaryCeiling()
{
    static const QString s = QString::fromUcs4(U"\U0010FFFF", 1);
    return s;
}
const QString& polishCeiling()
{
    static const QString s(1, QChar(0xFFFF));
    return s;
}


// Spells the bits as a text of '0' and '1', one character per field, so that each distinct set of
// modified columns gets its own key in writeRow's statement caches; three fields with the second
// modified give "010".
QString bytesKey(const QBitArray& bits)
{
    QString k(bits.size(), u'0');
    for (qsizetype i = 0; i < bits.size(); ++i)
        if (bits.testBit(i)) k[i] = u'1';
    return k;
}

}  // namespace

// The column list and the single-row SELECT are built once from the definition. The absolute path
// is the key passed to the TDM for generations and writes.
TTable::TTable(TDM* dm, const TTableDef& def, QObject* parent) : QObject(parent), dm_(dm), def_(def)
{
    order_ = def_.orderBy;
    QStringList cols;
    for (const TFieldDef& f : def_.fields) cols << QuotedName(f.name);
    // Fields are selected in definition order, so column i of the result is def_.fields[i] in
    // loadCurrent.
    selectRowSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(u','), QuotedName(def_.sqlName));
    absPath_ = QFileInfo(filePath()).absoluteFilePath();
}

TTable::~TTable() = default;

QString TTable::filePath() const { return FilePathIn(folder_, def_.fileName); }

void TTable::setFolder(const QString& folder)
{
    // A table open on the old folder is closed first, since its connection and ids belong to the
    // old file; it is not reopened here.
    if (isOpen()) close();
    folder_ = folder;
    absPath_ = QFileInfo(filePath()).absoluteFilePath();
}

void TTable::open()
{
    if (isOpen()) return;
    const QString path = filePath();
    CheckTableFileBeforeOpening(path);
    QSqlDatabase db = dm_->connectionFor(def_, folder_);
    QSqlQuery q(db);
    // The file must hold exactly one table of the expected name; this is checked before any member
    // changes, so a wrong file fails with the component still closed.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=%1")
                    .arg(u'\'' + def_.sqlName + u'\'')))
        throw SqlFailure(q.lastError());
    if (!q.next() || q.value(0).toInt() != 1)
        throw DbError(QStringLiteral("Plik nie zawiera tabeli %1.").arg(def_.sqlName), QDir::toNativeSeparators(path),
                      StoreFault::Damaged);
    q.finish();
    db_ = db;
    state_ = State::Browse;
    idsValid_ = false;
    // The generation is taken now, so syncWithFile reacts only to writes made after opening.
    generation_ = dm_->generation(absPath_);
    curId_ = 0;
    curIdx_ = -1;
    try {
        first();   // reads the table through: a damaged one fails here
    } catch (...) {
        // close resets every member set above, so a failed open leaves the component closed.
        close();
        throw;
    }
    Q_EMIT rowsReset();
    Q_EMIT dataChanged();
}

void TTable::close()
{
    if (!isOpen()) return;
    state_ = State::Inactive;
    versionRead_ = -1;
    // Prepared statements are dropped before the connection handle is released, since each was
    // prepared on db_.
    dropStatements();
    db_ = QSqlDatabase();
    ids_.clear();
    idsValid_ = false;
    curId_ = 0;
    curIdx_ = -1;
    row_.clear();
    buf_.clear();
    // Both ends are set, so navigation state on a closed table reads as empty.
    eof_ = bof_ = true;
    Q_EMIT rowsReset();
    Q_EMIT dataChanged();
}

void TTable::dropStatements()
{
    // Empties every cached prepared statement; statement() and writeRow prepare them again on next
    // use.
    selectRow_.reset();
    comesBefore_.reset();
    orderKey_.reset();
    orderKeysAtOnce_.reset();
    passesFilter_.reset();
    inserts_.clear();
    updates_.clear();
}

// Prepares sql in the slot on first use and returns the same query afterwards. The slot keeps its
// SQL, so a caller whose SQL changes must reset the slot, as setOrder and setFilter do.
QSqlQuery& TTable::statement(std::optional<QSqlQuery>& slot, const QString& sql) const
{
    if (!slot) {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        // A failed prepare leaves the slot empty, so the next call tries again.
        if (!q.prepare(sql)) throw SqlFailure(q.lastError());
        slot.emplace(std::move(q));
    }
    return *slot;
}

void TTable::ensureOpen()
{
    // Opens on demand; lookup, select, firstStartingWith and exec use this, while navigation and
    // editing go through requireOpen, which throws instead.
    if (!isOpen()) open();
}

void TTable::requireOpen() const
{
    if (!isOpen()) throw DbError(QStringLiteral("Tabela %1 nie jest otwarta").arg(def_.component));
}

void TTable::noticeOtherWriters() const
{
    if (idsValid_ && versionRead_ >= 0 && versionRead_ != dataVersion(db_)) dm_->fileWritten(absPath_);
}

void TTable::setOrder(const QString& orderBy)
{
    // An empty order falls back to the definition's order, not to plain rowid order.
    order_ = orderBy.isEmpty() ? def_.orderBy : orderBy;
    // Every cached piece built from order_ is dropped: the statements holding it in their SQL, the
    // parsed terms and the word set of orderUses. The kept order keys are cleared when ensureIds
    // reads the ids again.
    comesBefore_.reset();
    orderKey_.reset();
    orderKeysAtOnce_.reset();
    orderTerms_.reset();
    orderWords_.reset();
    resetRows();
}

void TTable::setFilter(const QString& condition, const QVariantList& args)
{
    // The condition takes effect on the rows only while filtering is on; otherwise the ids stay
    // valid and it waits for setFiltered.
    filterSql_ = condition;
    filterArgs_ = args;
    passesFilter_.reset();
    // orderWords_ includes filterSql_ when filtered, so it is rebuilt.
    orderWords_.reset();
    if (filtered_) resetRows();
}

void TTable::setFiltered(bool on)
{
    // Unlike setFilter, switching filtering on or off moves to the first row and announces it at
    // once when open.
    if (filtered_ == on) return;
    filtered_ = on;
    idsValid_ = false;
    orderWords_.reset();
    if (isOpen()) {
        first();
        Q_EMIT rowsReset();
        Q_EMIT dataChanged();
    }
}

void TTable::resetRows()
{
    // rowsReset is emitted only when a valid list is dropped, so several resets before the next
    // read emit once.
    const bool was = idsValid_;
    idsValid_ = false;
    curIdx_ = -1;
    if (was && isOpen()) Q_EMIT rowsReset();
}

QString TTable::selectIdsSql() const
{
    // rowid always ends the ORDER BY, so rows with equal keys have a fixed place; comesBefore and
    // insertPosition break ties the same way (a < b). Example: order "Name COLLATE POLISH" with
    // filtering on gives SELECT rowid FROM <table> WHERE (cond) ORDER BY Name COLLATE POLISH,
    // rowid.
    QString sql = QStringLiteral("SELECT rowid FROM %1").arg(QuotedName(def_.sqlName));
    if (filtered_ && !filterSql_.isEmpty()) sql += QStringLiteral(" WHERE (%1)").arg(filterSql_);
    sql += QStringLiteral(" ORDER BY ");
    if (!order_.isEmpty()) sql += order_ + QStringLiteral(", ");
    sql += QStringLiteral("rowid");
    return sql;
}

void TTable::syncWithFile() const
{
    // A write no row-by-row account was given for (or given while this component was behind).
    const quint64 g = dm_->generation(absPath_);
    // Comparing generations makes any number of unaccounted writes cost one re-read. The method is
    // const but changes mutable members, so reads through value() still notice writes made
    // elsewhere.
    if (g != generation_) {
        generation_ = g;
        idsValid_ = false;
        curIdx_ = -1;
        row_.clear();
    }
}

void TTable::ensureIds() const
{
    requireOpen();
    syncWithFile();
    if (idsValid_) return;
    // Filter arguments are bound only when filtering is on, matching the WHERE clause selectIdsSql
    // adds.
    QSqlQuery q = PreparedQuery(db_, selectIdsSql(), filtered_ ? filterArgs_ : QVariantList());
    RunQuery(q);
    ids_.clear();
    while (q.next()) ids_.push_back(q.value(0).toLongLong());
    q.finish();
    idsValid_ = true;
    // Order keys cached by rowid are dropped with the list, since they may no longer match the
    // file.
    orderKeys_.clear();
    // The data version is taken after the read, as the baseline noticeOtherWriters compares with.
    versionRead_ = dataVersion(db_);
    curIdx_ = -1;
    // The current row is kept by id across a re-read, and positionOf restores curIdx_ when the id
    // is still there; if it is gone or filtered out the first row becomes current, and with no
    // rows there is none (id 0).
    if (curId_ != 0 && positionOf(curId_) < 0) {
        curId_ = ids_.isEmpty() ? 0 : ids_.first();
        curIdx_ = ids_.isEmpty() ? -1 : 0;
        row_.clear();
    }
}

int TTable::positionOf(qint64 id) const
{
    // rowid 0 means no current row throughout, so it never has a position.
    if (id == 0) return -1;
    // curIdx_ is a cached hint for curId_, trusted only while it still points at that id, since
    // applyRowWrite shifts positions on inserts and deletes.
    if (id == curId_ && curIdx_ >= 0 && curIdx_ < ids_.size() && ids_[curIdx_] == id) return curIdx_;
    // A scan of a contiguous array of ids: some microseconds for tens of thousands of rows.
    const auto it = std::find(ids_.cbegin(), ids_.cend(), id);
    const int i = it == ids_.cend() ? -1 : int(it - ids_.cbegin());
    // Looking up the current id refreshes the hint, to -1 when absent.
    if (id == curId_) curIdx_ = i;
    return i;
}

qint64 TTable::idAt(int index) const
{
    ensureIds();
    // An index out of range gives 0, the no-row id.
    return index >= 0 && index < ids_.size() ? ids_[index] : 0;
}

void TTable::loadCurrent() const
{
    // An empty row_ means not loaded; value() and edit() load it on demand. A current id whose row
    // no longer exists leaves row_ empty.
    row_.clear();
    if (curId_ == 0 || !isOpen()) return;
    QSqlQuery& q = statement(selectRow_, selectRowSql_);
    q.bindValue(0, curId_);
    RunQuery(q);
    if (q.next()) {
        row_.resize(def_.fields.size());
        for (int i = 0; i < def_.fields.size(); ++i) row_[i] = fromStored(def_.fields[i], q.value(i));
    }
    q.finish();
}

int TTable::recordCount() const
{
    ensureIds();
    return int(ids_.size());
}

void TTable::setCurrentIndex(int idx)
{
    const qint64 before = curId_;
    // Does not call ensureIds: callers already have, and an index outside ids_ means no current
    // row.
    const bool valid = idx >= 0 && idx < ids_.size();
    curId_ = valid ? ids_[idx] : 0;
    curIdx_ = valid ? idx : -1;
    loadCurrent();
    // currentChanged fires only on a change of id, not when the same row is read again.
    if (before != curId_) Q_EMIT currentChanged();
}

void TTable::first()
{
    ensureIds();
    setCurrentIndex(0);
    // bof_ is set even on an empty table and eof_ only when it is empty: after first() on three
    // rows bof is true and eof false.
    bof_ = true;
    eof_ = ids_.isEmpty();
}

void TTable::last()
{
    ensureIds();
    setCurrentIndex(int(ids_.size()) - 1);
    eof_ = true;
    bof_ = ids_.isEmpty();
}

void TTable::next()
{
    ensureIds();
    const int i = recNo() - 1;
    // At the last row, or with no current row, next only sets eof_ and stays put; at recNo 3 of 3,
    // i is 2 and i + 1 = 3 is not below 3.
    if (i < 0 || i + 1 >= ids_.size()) {
        eof_ = true;
        return;
    }
    setCurrentIndex(i + 1);
    bof_ = false;
    eof_ = false;
}

void TTable::prior()
{
    ensureIds();
    const int i = recNo() - 1;
    // At the first row, or with no current row (recNo 0, so i = -1), prior only sets bof_.
    if (i <= 0) {
        bof_ = true;
        return;
    }
    setCurrentIndex(i - 1);
    bof_ = false;
    eof_ = false;
}

int TTable::recNo() const
{
    ensureIds();
    // One-based; 0 when there is no current row or it is not in the list.
    return positionOf(curId_) + 1;
}

bool TTable::moveTo(int n)
{
    ensureIds();
    // n is one-based like recNo; out of range leaves the position unchanged and returns false.
    if (n < 1 || n > ids_.size()) return false;
    setCurrentIndex(n - 1);
    eof_ = bof_ = false;
    return true;
}

bool TTable::gotoBookmark(qint64 id)
{
    // A bookmark is a rowid; it is found only while the row is still in the ordered, filtered
    // list.
    ensureIds();
    const int i = positionOf(id);
    if (i < 0) return false;
    setCurrentIndex(i);
    eof_ = bof_ = false;
    return true;
}

void TTable::refresh()
{
    requireOpen();
    // The list is dropped even without a new generation, so commits by other connections are seen.
    idsValid_ = false;
    ensureIds();
    // The current row is read again even when its id survived, since ensureIds leaves row_ as it
    // was in that case.
    loadCurrent();
    Q_EMIT rowsReset();
    Q_EMIT dataChanged();
}

bool TTable::locate(const QString& field, const QVariant& value, int options)
{
    return locate(QStringList{field}, QVariantList{value}, options);
}

// Builds one condition per field, joined by AND, and appends its parameters to args in the order
// of the ? marks. Values go through toStored first, so they compare with stored forms: an empty
// text becomes null and is tested with IS NULL, a date becomes its ISO text.
QString TTable::keyConditions(const QStringList& fields, const QVariantList& values, int options,
                              QVariantList& args) const
{
    QStringList conds;
    for (int i = 0; i < fields.size(); ++i) {
        // indexOf throws for an unknown field name; a missing value counts as null.
        const TFieldDef& f = def_.fields[indexOf(fields[i])];
        const QVariant v = toStored(f, i < values.size() ? values[i] : QVariant());
        const QString col = QuotedName(f.name);
        if (v.isNull()) {
            conds << col + QStringLiteral(" IS NULL");
            continue;
        }
        // The case and prefix options apply only to text fields and are ignored for other types.
        const bool ci = (options & CaseInsensitive) && isTextType(f.type);
        const bool partial = (options & PartialKey) && isTextType(f.type);
        // Letter case is ignored by comparing upper-case forms; in the POLISH collation, which
        // equals only identical texts, so that an index on the upper-case form serves.
        const QString lhs = ci ? QStringLiteral("PLUPPER(%1) COLLATE POLISH").arg(col) : col;
        const QString key = ci ? PolishUpper(v.toString()) : v.toString();
        if (!partial) {
            conds << lhs + QStringLiteral(" = ?");
            args << (ci ? QVariant(key) : v);
            continue;
        }
        // The texts that begin with the key lie between the key and the key followed by the
        // highest character: an index range. The exact test of the beginning stays.
        const QString& ceiling = ci ? polishCeiling() : binaryCeiling();
        const QString plain = ci ? QStringLiteral("PLUPPER(%1)").arg(col) : col;
        // Example, case-insensitive prefix "ab": PLUPPER(col) COLLATE POLISH >= 'AB' AND
        // PLUPPER(col) COLLATE POLISH < 'AB' plus U+FFFF AND substr(PLUPPER(col), 1, 2) = 'AB'.
        // The length counts code points (toUcs4), as SQLite's substr counts characters of a text,
        // so an emoji counts as one.
        conds << QStringLiteral("%1 >= ? AND %1 < ? AND substr(%2, 1, %3) = ?")
                     .arg(lhs, plain)
                     .arg(key.toUcs4().size());
        args << key << key + ceiling << key;
    }
    return conds.join(QStringLiteral(" AND "));
}

QString TTable::searchOrder(const QString& field, int options) const
{
    // A search ignoring letter case on the column the order starts with walks the index of
    // the column's upper-case form, whose order is the same (the POLISH collation ranks a
    // text as its upper-case form, and equal upper-case forms by the order itself).
    QString tail = order_.isEmpty() ? QStringLiteral("rowid") : order_ + QStringLiteral(", rowid");
    // With a case-sensitive search, or no order, the search follows the component's order as it
    // is.
    if (!(options & CaseInsensitive) || order_.isEmpty()) return tail;
    const QString firstTerm = order_.section(u',', 0, 0).simplified();
    static const QRegularExpression re(QStringLiteral("^\"?(\\w+)\"? COLLATE POLISH$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(firstTerm);
    // Only a first term of the exact form column COLLATE POLISH that names the searched field gets
    // the leading upper-case term; with several key fields, field is empty and never matches.
    if (!m.hasMatch() || m.captured(1).compare(field, Qt::CaseInsensitive) != 0) return tail;
    // Example: order "Name COLLATE POLISH, Town" and a case-insensitive search on Name give ORDER
    // BY PLUPPER(Name) COLLATE POLISH, Name COLLATE POLISH, Town, rowid.
    return QStringLiteral("PLUPPER(%1) COLLATE POLISH, ").arg(QuotedName(m.captured(1))) + tail;
}

bool TTable::locate(const QStringList& fields, const QVariantList& values, int options)
{
    ensureIds();
    QVariantList args;
    const QString conds = keyConditions(fields, values, options, args);
    QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(QuotedName(def_.sqlName), conds);
    if (filtered_ && !filterSql_.isEmpty()) {
        // The filter's arguments follow the key arguments, since its condition comes after the key
        // conditions in the SQL.
        sql += QStringLiteral(" AND (%1)").arg(filterSql_);
        args += filterArgs_;
    }
    sql += QStringLiteral(" ORDER BY ") + searchOrder(fields.size() == 1 ? fields.first() : QString(), options) +
           QStringLiteral(" LIMIT 1");
    QSqlQuery q = PreparedQuery(db_, sql, args);
    RunQuery(q);
    if (!q.next()) return false;
    const qint64 id = q.value(0).toLongLong();
    const int i = positionOf(id);
    // A row SQLite returns that is not in ids_ counts as not found, and the position stays
    // unchanged.
    if (i < 0) return false;
    setCurrentIndex(i);
    eof_ = bof_ = false;
    return true;
}

QVariant TTable::lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& field,
                        int options)
{
    // Unlike locate, lookup ignores the filter and leaves the current row alone; it returns the
    // first match's field in caller form, or an invalid QVariant when nothing matches.
    ensureOpen();
    QVariantList args;
    const QString conds = keyConditions(keyFields, keyValues, options, args);
    const TFieldDef& rf = def_.fields[indexOf(field)];
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(QuotedName(rf.name), QuotedName(def_.sqlName));
    // With no key fields there is no WHERE, and the first row in order answers.
    if (!conds.isEmpty()) sql += QStringLiteral(" WHERE ") + conds;
    sql += QStringLiteral(" ORDER BY ") + searchOrder(keyFields.size() == 1 ? keyFields.first() : QString(), options) +
           QStringLiteral(" LIMIT 1");
    QSqlQuery q = PreparedQuery(db_, sql, args);
    RunQuery(q);
    if (!q.next()) return QVariant();
    return fromStored(rf, q.value(0));
}

QVector<QVector<QVariant>> TTable::select(const QString& condition, const QVariantList& args,
                                          const QStringList& fields)
{
    // Returns the listed fields of every row matching condition, in the component's order;
    // condition and args go into the SQL as given, and the component's filter is not applied.
    ensureOpen();
    QVector<const TFieldDef*> defs;
    QStringList cols;
    for (const QString& f : fields) {
        // Pointers into def_.fields stay valid for the call, since the definition is not changed
        // here.
        defs << &def_.fields[indexOf(f)];
        cols << QuotedName(defs.back()->name);
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(u','), QuotedName(def_.sqlName));
    if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
    sql += QStringLiteral(" ORDER BY ") + (order_.isEmpty() ? QString() : order_ + QStringLiteral(", ")) +
           QStringLiteral("rowid");
    QSqlQuery q = PreparedQuery(db_, sql, args);
    RunQuery(q);
    QVector<QVector<QVariant>> out;
    while (q.next()) {
        QVector<QVariant> r(defs.size());
        for (int i = 0; i < defs.size(); ++i) r[i] = fromStored(*defs[i], q.value(i));
        out.push_back(r);
    }
    return out;
}

QString TTable::firstStartingWith(const QString& field, const QString& text)
{
    ensureOpen();
    const TFieldDef& f = def_.fields[indexOf(field)];
    // The probe gives, for a prefix, the smallest value in binary order that begins with it, the
    // range running from prefix to prefix plus U+10FFFF; FirstInAnyLetterCase is given the
    // upper-case key and that probe.
    const QString key = PolishUpper(text);
    // An empty key or a non-text field answers with an empty string without touching the file.
    if (key.isEmpty() || !isTextType(f.type)) return QString();
    // Each probe is one index look-up of the column.
    const QString col = QuotedName(f.name);
    QSqlQuery probe = PreparedQuery(
        db_, QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? AND %1 < ? ORDER BY %1 LIMIT 1").arg(col, QuotedName(def_.sqlName)),
        {});
    return FirstInAnyLetterCase(key, [&](const QString& prefix) {
        probe.bindValue(0, prefix);
        probe.bindValue(1, prefix + binaryCeiling());
        RunQuery(probe);
        const QString v = probe.next() ? probe.value(0).toString() : QString();
        // finish lets the same prepared probe be bound and run again for the next prefix.
        probe.finish();
        return v;
    });
}

bool TTable::isLp(const QString& name) const
{
    // When the definition has calculatedLp, a field named Lp in any letter case is no column but
    // the row's one-based place, answered by value().
    return def_.calculatedLp && name.compare(QLatin1String("Lp"), Qt::CaseInsensitive) == 0;
}

int TTable::indexOf(const QString& field) const
{
    // Every value read or set names its field: the names are looked up once.
    const auto it = fieldAt_.constFind(field);
    if (it != fieldAt_.constEnd()) return *it;
    const int i = def_.fieldIndex(field);
    if (i < 0) throw DbError(QStringLiteral("Tabela %1 nie ma pola %2").arg(def_.component, field));
    // Only names that were found are cached; an unknown name throws on every call.
    fieldAt_.insert(field, i);
    return i;
}

QVariant TTable::value(const QString& field) const
{
    // Lp is answered in every state, as text, or as null with no current row.
    if (isLp(field)) {
        const int n = recNo();
        return n > 0 ? QVariant(QString::number(n)) : QVariant();
    }
    const int i = indexOf(field);
    // In Edit or Insert the buffer answers, so callers see what they set before post.
    if (state_ == State::Edit || state_ == State::Insert) return buf_.value(i);
    // In browse mode a write the component was not told of first clears row_, which is then read
    // again.
    syncWithFile();
    if (row_.isEmpty() && curId_ != 0) loadCurrent();
    return row_.value(i);
}

bool TTable::isNull(const QString& field) const { return value(field).isNull(); }
QString TTable::asString(const QString& field) const { return value(field).toString(); }
int TTable::asInt(const QString& field) const { return value(field).toInt(); }
bool TTable::asBool(const QString& field) const { return value(field).toBool(); }
QDate TTable::asDate(const QString& field) const { return value(field).toDate(); }

Amount TTable::asAmount(const QString& field) const
{
    return amountOrNull(field).value_or(Amount());
}

OptAmount TTable::amountOrNull(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull()) return std::nullopt;
    // A value already holding an Amount is returned as it is; any other non-null value, such as an
    // integer, goes through double.
    if (v.canConvert<Amount>() && v.userType() == qMetaTypeId<Amount>()) return v.value<Amount>();
    return Amount::fromDouble(v.toDouble());
}

QVariant TTable::fromStored(const TFieldDef& f, const QVariant& v) const
{
    // Null stays null for every type. Dates are kept as ISO text, and a text that is no valid ISO
    // date reads as null rather than failing.
    if (v.isNull()) return QVariant();
    switch (f.type) {
    // Money is stored as a double and rebuilt with Amount::fromDouble.
    case FieldType::Money: return QVariant::fromValue(Amount::fromDouble(v.toDouble()));
    // Any nonzero integer reads as true.
    case FieldType::Logical: return QVariant(v.toLongLong() != 0);
    case FieldType::Date: {
        const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::SmallInt:
    case FieldType::Integer: return QVariant(v.toInt());
    case FieldType::AutoInc: return QVariant(v.toInt());
    default: return QVariant(v.toString());
    }
}

QVariant TTable::toStored(const TFieldDef& f, const QVariant& v) const
{
    // The reverse of fromStored, giving what is bound to SQLite. setValue runs values through
    // both, so the buffer holds what a read after post would give.
    if (v.isNull() || !v.isValid()) return QVariant();
    switch (f.type) {
    case FieldType::Money: {
        if (v.userType() == qMetaTypeId<Amount>()) return QVariant(v.value<Amount>().toDouble());
        // A money text that Amount::parse rejects is stored as null rather than raising an error.
        if (v.userType() == QMetaType::QString) {
            const auto a = Amount::parse(v.toString());
            return a ? QVariant(a->toDouble()) : QVariant();
        }
        return QVariant(v.toDouble());
    }
    case FieldType::Logical: return QVariant(v.toBool() ? 1 : 0);
    case FieldType::Date: {
        const QDate d = v.toDate();
        // An invalid date, including a text that could not be converted, becomes null.
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc: return QVariant(v.toLongLong());
    default: {
        // Every other type is stored as text with lone surrogate halves removed.
        const QString s = withoutLoneSurrogates(v.toString());
        return s.isEmpty() ? QVariant() : QVariant(s);  // an empty text is a null column
    }
    }
}

void TTable::edit()
{
    requireOpen();
    // A second edit, or edit during an insert, keeps the buffer as it is.
    if (state_ == State::Edit || state_ == State::Insert) return;
    if (curId_ == 0) throw DbError(QStringLiteral("Tabela %1 nie ma bieżącego rekordu").arg(def_.component));
    syncWithFile();
    // The buffer starts as the current row, padded to one slot per field in case the row could not
    // be read.
    if (row_.isEmpty()) loadCurrent();
    buf_ = row_;
    buf_.resize(def_.fields.size());
    // All modified bits start clear: only fields set afterwards go into the UPDATE.
    modified_ = QBitArray(int(def_.fields.size()));
    state_ = State::Edit;
}

void TTable::append()
{
    requireOpen();
    // Pending edits are dropped, not posted.
    if (state_ == State::Edit || state_ == State::Insert) cancel();
    // The insert buffer starts all null; fields never set are left out of the INSERT and take the
    // column defaults.
    buf_ = QVector<QVariant>(def_.fields.size());
    modified_ = QBitArray(int(def_.fields.size()));
    state_ = State::Insert;
}

void TTable::setValue(const QString& field, const QVariant& v)
{
    if (state_ != State::Edit && state_ != State::Insert)
        throw DbError(QStringLiteral("Tabela %1 nie jest w trybie edycji").arg(def_.component));
    const int i = indexOf(field);
    const TFieldDef& f = def_.fields[i];
    // AutoInc columns get their value from SQLite on insert and cannot be set.
    if (f.type == FieldType::AutoInc)
        throw DbError(QStringLiteral("Pole %1 tabeli %2 jest tylko do odczytu").arg(f.name, def_.component));
    // The value is normalised through the stored form at once, so an empty text becomes null and
    // validate sees the form that will be written.
    buf_[i] = fromStored(f, toStored(f, v));
    modified_.setBit(i);
}

void TTable::setNull(const QString& field) { setValue(field, QVariant()); }

void TTable::setAmount(const QString& field, const OptAmount& a)
{
    setValue(field, a ? QVariant::fromValue(*a) : QVariant());
}

void TTable::validate() const
{
    for (int i = 0; i < def_.fields.size(); ++i) {
        // Only fields set since edit or append are checked; untouched stored values are not.
        if (!modified_.testBit(i)) continue;
        const TFieldDef& f = def_.fields[i];
        const QVariant& v = buf_[i];
        if (v.isNull()) continue;
        // The limit counts characters as characterCount does, so a field of size 10 takes 10 emoji
        // although each is two UTF-16 units.
        if (f.type == FieldType::Text && f.size > 0 && characterCount(v.toString()) > f.size)
            throw DbError(QStringLiteral("Tekst w polu %1 jest za długi: %2 znaków, dopuszczalne %3.")
                              .arg(f.name)
                              .arg(characterCount(v.toString()))
                              .arg(f.size));
        // SmallInt values must fit a signed 16-bit integer.
        if (f.type == FieldType::SmallInt && (v.toLongLong() < -32768 || v.toLongLong() > 32767))
            throw DbError(QStringLiteral("Wartość %1 w polu %2 jest poza zakresem.").arg(v.toString(), f.name));
    }
}

void TTable::post()
{
    // Outside Edit or Insert there is nothing to write, and post returns quietly.
    if (state_ != State::Edit && state_ != State::Insert) return;
    try {
        writeRow();
    } catch (...) {
        // A row that could not be written is dropped from the table component: left in
        // edit mode, its values would show as the current row and go into the next post,
        // whatever row that post is for.
        cancel();
        throw;
    }
}

void TTable::writeRow()
{
    validate();
    // A commit by another connection since the ids were read is reported before this write's own
    // notice.
    noticeOtherWriters();
    // The modified set picks the cached statement: fields 0 and 2 of three give "101", shared by
    // every later post of the same columns.
    const QString key = bytesKey(modified_);
    QStringList columns;
    for (int i = 0; i < def_.fields.size(); ++i)
        if (modified_.testBit(i)) columns << def_.fields[i].name;
    const bool inserting = state_ == State::Insert;
    qint64 id = curId_;
    // An UPDATE with no field set writes nothing and only leaves edit mode; an insert always runs,
    // with DEFAULT VALUES when no field was set.
    if (inserting || !columns.isEmpty()) {
        // One statement per table and set of columns, prepared at its first use.
        QHash<QByteArray, QSqlQuery>& cache = inserting ? inserts_ : updates_;
        auto it = cache.find(key.toLatin1());
        if (it == cache.end()) {
            QStringList quotedCols, marks, sets;
            for (const QString& c : columns) {
                quotedCols << QuotedName(c);
                marks << QStringLiteral("?");
                sets << QuotedName(c) + QStringLiteral(" = ?");
            }
            QString sql;
            if (inserting && columns.isEmpty())
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedName(def_.sqlName));
            else if (inserting)
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QuotedName(def_.sqlName), quotedCols.join(u','), marks.join(u','));
            else
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuotedName(def_.sqlName), sets.join(u','));
            QSqlQuery q(db_);
            q.setForwardOnly(true);
            if (!q.prepare(sql)) throw SqlFailure(q.lastError());
            // The statement stays cached per set of columns, separately for inserts and updates,
            // until dropStatements.
            it = cache.insert(key.toLatin1(), q);
        }
        QSqlQuery& q = *it;
        QVariantList args;
        for (int i = 0; i < def_.fields.size(); ++i)
            if (modified_.testBit(i)) args << toStored(def_.fields[i], buf_[i]);
        if (!inserting) args << curId_;
        dm_->runPrepared(db_, q, absPath_, args);
        // lastInsertId gives the new rowid, which becomes the current row and fills any AutoInc
        // field.
        if (inserting) id = q.lastInsertId().toLongLong();
        q.finish();
    }
    // Outside a save the statement ran in autocommit mode: the row is stored.
    // What was posted is what the row holds now; only an assigned id needs setting.
    QVector<QVariant> stored = buf_;
    if (inserting)
        for (int i = 0; i < def_.fields.size(); ++i)
            if (def_.fields[i].type == FieldType::AutoInc) stored[i] = QVariant(int(id));
    state_ = State::Browse;
    buf_.clear();
    const bool wrote = inserting || !columns.isEmpty();
    WriteNote note;
    // The note gives this component's result of the write: to is read as the row's new place in
    // ids_, and reset as the list having been dropped.
    if (wrote) note = dm_->rowWritten(this, id, inserting ? RowWrite::Inserted : RowWrite::Updated, columns, &stored);
    const qint64 before = curId_;
    curId_ = id;
    if (wrote) curIdx_ = note.reset ? -1 : note.to;
    row_ = stored;
    eof_ = bof_ = false;
    if (wrote && idsValid_ && curIdx_ < 0) {
        // The row written is not in this component's rows (its filter leaves it out): the
        // first row becomes current, as when the rows are read again.
        curId_ = ids_.isEmpty() ? 0 : ids_.first();
        curIdx_ = ids_.isEmpty() ? -1 : 0;
        row_.clear();
        eof_ = bof_ = ids_.isEmpty();
    }
    // Signals go out last, once position and row are settled.
    announce(note, before != curId_);
}

void TTable::cancel()
{
    // Only leaves edit mode; the modified bits stay until the next edit or append resets them.
    if (state_ != State::Edit && state_ != State::Insert) return;
    state_ = State::Browse;
    buf_.clear();
}

void TTable::remove()
{
    requireOpen();
    // Deleting during an insert only drops the unsaved row.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (curId_ == 0) return;
    noticeOtherWriters();
    ensureIds();
    const qint64 id = curId_;
    // The place is taken before the delete, to pick the row that moves into it afterwards.
    const int idx = positionOf(id);
    dm_->runWrite(db_, absPath_, {QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedName(def_.sqlName)), {id}, {}});
    // Every other component on the file whose current row this was moves to the row now at
    // the same place; so does this one.
    const WriteNote note = dm_->rowWritten(this, id, RowWrite::Deleted, {});
    // If the notice dropped the list, the current id is cleared so that the branch below picks the
    // row at the old place after the re-read.
    if (note.reset) curId_ = 0;
    ensureIds();
    if (curId_ == id || curId_ == 0) {
        // Example: deleting index 4 of 5 rows leaves 4; at = min(4, 3) = 3, the new last row. With
        // the list now empty, at is -1 and there is no current row.
        const int at = std::min(idx, int(ids_.size()) - 1);
        curId_ = at >= 0 ? ids_[at] : 0;
        curIdx_ = at;
        row_.clear();
    }
    eof_ = ids_.isEmpty();
    announce(note, curId_ != id);
}

int TTable::exec(const QString& sql, const QVariantList& args)
{
    ensureOpen();
    const QSqlQuery q = dm_->runWrite(db_, absPath_, {sql, args, {}});
    // The row count is read before fileWritten reports the write, which carries no row account, to
    // the TDM.
    const int n = q.numRowsAffected();
    dm_->fileWritten(absPath_);
    return n;
}

// ---- Keeping the order up to date by the row written ---------------------------------------

namespace {


bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    // Bool counts as a number, as SQLite stores it as an integer.
    case QMetaType::Bool: return true;
    default: return false;
    }
}

// Two stored values as SQLite orders them: null, then numbers, then texts.
int compareStored(const QVariant& x, const QVariant& y, bool polish)
{
    // Null ranks below everything else, and two nulls are equal.
    if (x.isNull() || y.isNull()) return x.isNull() == y.isNull() ? 0 : (x.isNull() ? -1 : 1);
    const bool nx = isNumber(x), ny = isNumber(y);
    if (nx != ny) return nx ? -1 : 1;
    if (nx) {
        // Two integers compare exactly as 64-bit values; a double on either side compares both as
        // doubles, so 3 and 3.0 are equal.
        if (x.typeId() != QMetaType::Double && y.typeId() != QMetaType::Double) {
            const qint64 a = x.toLongLong(), b = y.toLongLong();
            return a == b ? 0 : (a < b ? -1 : 1);
        }
        const double a = x.toDouble(), b = y.toDouble();
        return a == b ? 0 : (a < b ? -1 : 1);
    }
    // Without POLISH, texts compare by code point, the order BINARY gives over UTF-8 bytes.
    return polish ? PolishCompare(x.toString(), y.toString()) : CompareCodePoints(x.toString(), y.toString());
}

}  // namespace

bool TTable::orderTermsKnown() const
{
    // The parse is cached in orderTerms_ until setOrder. An empty column list means either no
    // order at all (known: rowid alone decides) or an order that did not parse (unknown).
    if (orderTerms_) return !orderTerms_->columns.isEmpty() || order_.isEmpty();
    // Terms of the form `column [COLLATE POLISH|BINARY] [ASC]` are compared here; any other
    // order is left to SQLite, two rows at a time.
    static const QRegularExpression term(QStringLiteral("^\"?(\\w+)\"?(?:\\s+COLLATE\\s+(POLISH|BINARY))?(?:\\s+ASC)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    OrderTerms t;
    // Example: "Name COLLATE POLISH, Town" gives columns Name and Town with polish true and false.
    // A DESC term or an expression does not match and sends comparisons to SQLite.
    const QStringList terms = order_.isEmpty() ? QStringList() : order_.split(u',');
    for (const QString& s : terms) {
        const auto m = term.match(s.trimmed());
        if (!m.hasMatch() || def_.fieldIndex(m.captured(1)) < 0) {
            // One term that does not parse makes the whole order unknown, since comparing only the
            // other terms would not give SQLite's order.
            t = OrderTerms();
            break;
        }
        t.columns << QuotedName(def_.fields[def_.fieldIndex(m.captured(1))].name);
        t.polish << (m.captured(2).compare(QLatin1String("POLISH"), Qt::CaseInsensitive) == 0);
    }
    orderTerms_ = t;
    return !t.columns.isEmpty() || order_.isEmpty();
}

namespace {
constexpr int kKeysAtOnce = 64;   // the order's values read in one statement
}

const QVector<QVariant>& TTable::orderKey(qint64 id) const
{
    auto it = orderKeys_.constFind(id);
    if (it != orderKeys_.constEnd()) return *it;
    readOrderKeys({id});
    it = orderKeys_.constFind(id);
    // A row no longer in the file compares with null values.
    return it != orderKeys_.constEnd() ? *it : *orderKeys_.insert(id, QVector<QVariant>(orderTerms_->columns.size()));
}

bool TTable::comesBefore(qint64 a, qint64 b) const
{
    if (orderTermsKnown()) {
        // The keys of the rows the search of a place compares with are mostly the same rows
        // from one write to the next: they are read once and kept.
        const QVector<QVariant> x = orderKey(a);
        const QVector<QVariant>& y = orderKey(b);
        for (int i = 0; i < x.size(); ++i)
            if (const int c = compareStored(x[i], y[i], orderTerms_->polish[i])) return c < 0;
        // Equal keys fall back to rowid, like the rowid that ends every ORDER BY here; with no
        // order, x is empty and rowid alone decides.
        return a < b;
    }
    // Otherwise SQLite orders the two rows by the full order text and returns the first; when a is
    // no longer in the file the answer is false.
    if (!comesBefore_)
        statement(comesBefore_, QStringLiteral("SELECT rowid FROM %1 WHERE rowid IN (?, ?) ORDER BY %2, rowid LIMIT 1")
                                    .arg(QuotedName(def_.sqlName), order_));
    QSqlQuery& q = *comesBefore_;
    q.bindValue(0, a);
    q.bindValue(1, b);
    RunQuery(q);
    const qint64 first = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return first == a;
}

bool TTable::passesFilter(qint64 id) const
{
    // With no filter in force every row passes.
    if (!filtered_ || filterSql_.isEmpty()) return true;
    QSqlQuery& q = statement(passesFilter_, QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND (%2)")
                                                .arg(QuotedName(def_.sqlName), filterSql_));
    q.bindValue(0, id);
    // The rowid takes the first mark and the filter's arguments the marks after it, in order.
    for (int i = 0; i < filterArgs_.size(); ++i) q.bindValue(i + 1, filterArgs_[i]);
    RunQuery(q);
    const bool yes = q.next();
    q.finish();
    return yes;
}

void TTable::readOrderKeys(const QVector<qint64>& ids) const
{
    // Sets larger than the 64 marks of the statement are not read.
    if (ids.isEmpty() || ids.size() > kKeysAtOnce) return;
    // One row by a statement of its own: binding sixty-four values costs more than the read.
    const int marks = ids.size() == 1 ? 1 : kKeysAtOnce;
    std::optional<QSqlQuery>& slot = marks == 1 ? orderKey_ : orderKeysAtOnce_;
    if (!slot) {
        QStringList cols = orderTerms_->columns;
        // With no order columns rowid fills the column list so the SQL stays valid; the keys read
        // then hold no values.
        if (cols.isEmpty()) cols << QStringLiteral("rowid");
        QStringList list;
        for (int i = 0; i < marks; ++i) list << QStringLiteral("?");
        statement(slot, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                            .arg(cols.join(u','), QuotedName(def_.sqlName), list.join(u',')));
    }
    QSqlQuery& q = *slot;
    // With fewer ids than marks the last id fills the rest: ids 7 and 9 bind 7, 9, 9, 9 and so on,
    // and IN ignores the repeats.
    for (int i = 0; i < marks; ++i) q.bindValue(i, ids[std::min(i, int(ids.size()) - 1)]);
    RunQuery(q);
    // A rowid missing from the file returns no row and stays uncached here; orderKey then stores a
    // null key for it.
    while (q.next()) {
        QVector<QVariant> key(orderTerms_->columns.size());
        for (int i = 0; i < key.size(); ++i) key[i] = q.value(i + 1);
        orderKeys_.insert(q.value(0).toLongLong(), key);
    }
    q.finish();
}

int TTable::insertPosition(qint64 id) const
{
    // Rows are mostly added at the end of the order (ids and keys that grow): one comparison.
    if (ids_.isEmpty() || comesBefore(ids_.last(), id)) return int(ids_.size());
    int lo = 0, hi = int(ids_.size()) - 1;   // ids_[hi] comes after id
    const bool keyed = orderTermsKnown();
    // Binary search for the first row that does not come before id: with rows in order A, B, C and
    // id between B and C, lo ends at 2.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // A row compared with whose key is not kept yet: the keys of its neighbours are read
        // with it, for the next steps and the next rows written near it.
        if (keyed && !orderKeys_.contains(ids_[mid])) {
            QVector<qint64> missing;
            // Up to 32 rows on each side of mid, 64 at most, fit one readOrderKeys call.
            for (int i = std::max(mid - kKeysAtOnce / 2, 0); i < std::min(mid + kKeysAtOnce / 2, int(ids_.size())); ++i)
                if (!orderKeys_.contains(ids_[i])) missing << ids_[i];
            readOrderKeys(missing);
        }
        if (comesBefore(ids_[mid], id)) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

bool TTable::orderUses(const QStringList& columns) const
{
    if (!orderWords_) {
        static const QRegularExpression word(QStringLiteral("\\w+"));
        QSet<QString> words;
        const QString clauses = order_ + u' ' + (filtered_ ? filterSql_ : QString());
        // Collects the lower-cased words of the order and, when filtered, of the filter; a written
        // column named among them may change the row's place or its passing the filter.
        for (auto it = word.globalMatch(clauses); it.hasNext();) words.insert(it.next().captured().toLower());
        orderWords_ = words;
    }
    for (const QString& c : columns)
        if (orderWords_->contains(c.toLower())) return true;
    return false;
}

// Brings this component's list in line with one row write. before and after are the file's
// generations around the write: a component at before applies the change by moving one id, any
// other drops its list.
TTable::WriteNote TTable::applyRowWrite(qint64 id, RowWrite kind, const QStringList& columns, quint64 before,
                                        quint64 after, bool own, const TTable* origin, const QVector<QVariant>* row)
{
    WriteNote note;
    note.id = id;
    if (!isOpen()) return note;
    if (generation_ != before || !idsValid_) {
        // Behind already, or the order was never read: it is read when next needed.
        generation_ = after;
        // reset is reported only when a list was actually dropped, so announce emits rowsReset
        // once.
        note.reset = idsValid_;
        idsValid_ = false;
        curIdx_ = -1;
        row_.clear();
        return note;
    }
    generation_ = after;
    // The row's cached key is stale whatever the kind of write.
    orderKeys_.remove(id);
    if (row && origin && kind != RowWrite::Deleted && orderTermsKnown()) {
        // The order's values of the row written are what was written: no reading back.
        QVector<QVariant> key(orderTerms_->columns.size());
        bool whole = true;
        for (int i = 0; i < key.size() && whole; ++i) {
            // The writing component may differ from this one, so order columns are found by name
            // in its definition.
            const int f = origin->def().fieldIndex(orderTerms_->columns[i]);
            if (f >= 0 && f < row->size()) key[i] = origin->toStored(origin->def().fields[f], (*row)[f]);
            else whole = false;
        }
        if (whole) orderKeys_.insert(id, key);
    }
    // When another component wrote the current row it is read again on demand; the writer already
    // holds its values.
    if (id == curId_ && !own) row_.clear();
    const int old = kind == RowWrite::Inserted ? -1 : positionOf(id);
    int now = old;
    // An update keeps its place when none of its columns is named in the order or filter;
    // otherwise it is removed and placed again. Example: with order by Name, an update of Town
    // leaves the row at its index.
    if (kind == RowWrite::Deleted || (kind == RowWrite::Updated && (old < 0 || orderUses(columns)))) {
        if (old >= 0) {
            ids_.remove(old);
            // Removing an earlier row shifts the current index down by one; removing the current
            // row clears it until placed again.
            if (curIdx_ > old) --curIdx_;
            else if (curIdx_ == old) curIdx_ = -1;
        }
        now = -1;
    }
    if (kind == RowWrite::Inserted || (kind == RowWrite::Updated && now < 0)) {
        // A row the filter leaves out is not inserted, and note.to stays -1.
        if (passesFilter(id)) {
            now = insertPosition(id);
            ids_.insert(now, id);
            // Example: current at 5, row inserted at 3: the current index moves to 6.
            if (curIdx_ >= now) ++curIdx_;
        }
    }
    note.from = old;
    note.to = now;
    // The writer places its own current row itself, as remove does.
    if (kind == RowWrite::Deleted && id == curId_ && !own) {
        // The row at the same place becomes current.
        const int at = std::min(old, int(ids_.size()) - 1);
        curId_ = at >= 0 ? ids_[at] : 0;
        curIdx_ = at;
        row_.clear();
        eof_ = ids_.isEmpty();
        note.currentMoved = true;
    }
    return note;
}

void TTable::announce(const WriteNote& note, bool currentMoved)
{
    // A dropped list gives rowsReset; otherwise rowWritten carries the old and new places, -1
    // standing for none.
    if (note.reset) Q_EMIT rowsReset();
    else if (note.from >= 0 || note.to >= 0) Q_EMIT rowWritten(note.id, note.from, note.to);
    Q_EMIT dataChanged();
    if (currentMoved || note.currentMoved) Q_EMIT currentChanged();
}

void TTable::fileChanged()
{
    if (!isOpen()) return;
    // Adopts the current generation so the next syncWithFile does not drop the list a second time.
    generation_ = dm_->generation(absPath_);
    const bool had = idsValid_;
    idsValid_ = false;
    curIdx_ = -1;
    row_.clear();
    if (had) Q_EMIT rowsReset();
    Q_EMIT dataChanged();
}

TBookmarkGuard::~TBookmarkGuard()
{
    // Returns to the row of the kept id, dropping any pending edit first. Errors are swallowed
    // since an exception leaving a destructor would end the program; if the row is gone the
    // position stays where it is.
    if (!t_ || !t_->isOpen() || id_ == 0) return;
    try {
        if (t_->state() == TTable::State::Edit || t_->state() == TTable::State::Insert) t_->cancel();
        t_->gotoBookmark(id_);
    } catch (...) {
    }
}
