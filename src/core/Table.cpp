#include "core/Table.h"

#include "core/FDM.h"
#include "core/StoreSql.h"
#include "core/TableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace {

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
    if (i == s.size()) return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (!s[k].isSurrogate()) out += s[k];
        else if (s[k].isHighSurrogate() && k + 1 < s.size() && s[k + 1].isLowSurrogate()) {
            out += s[k];
            out += s[++k];
        }
    }
    return out;
}

}  // namespace

TTable::TTable(TDM* dm, const TTableDef& def, QObject* parent) : QObject(parent), dm_(dm), def_(def)
{
    order_ = def_.orderBy;
    QStringList cols;
    for (const TFieldDef& f : def_.fields) cols << QuotedName(f.name);
    selectRowSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(u','), QuotedName(def_.sqlName));
    absPath_ = QFileInfo(filePath()).absoluteFilePath();
}

TTable::~TTable() = default;

QString TTable::filePath() const { return FilePathIn(folder_, def_.fileName); }

void TTable::setFolder(const QString& folder)
{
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
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=%1")
                    .arg(u'\'' + def_.sqlName + u'\'')))
        throw SqlFailure(q.lastError());
    if (!q.next() || q.value(0).toInt() != 1)
        throw DbError(QStringLiteral("Plik nie zawiera tabeli %1.").arg(def_.sqlName), QDir::toNativeSeparators(path),
                      StoreFault::Damaged);
    db_ = db;
    state_ = State::Browse;
    idsValid_ = false;
    curId_ = 0;
    try {
        first();   // reads the table through: a damaged one fails here
    } catch (...) {
        close();
        throw;
    }
    Q_EMIT dataChanged();
}

void TTable::close()
{
    if (!isOpen()) return;
    state_ = State::Inactive;
    db_ = QSqlDatabase();
    ids_.clear();
    pos_.clear();
    idsValid_ = false;
    curId_ = 0;
    row_.clear();
    buf_.clear();
    eof_ = bof_ = true;
    Q_EMIT dataChanged();
}

void TTable::ensureOpen()
{
    if (!isOpen()) open();
}

void TTable::requireOpen() const
{
    if (!isOpen()) throw DbError(QStringLiteral("Tabela %1 nie jest otwarta").arg(def_.component));
}

void TTable::setOrder(const QString& orderBy)
{
    order_ = orderBy.isEmpty() ? def_.orderBy : orderBy;
    idsValid_ = false;
}

void TTable::setFilter(const QString& condition, const QVariantList& args)
{
    filterSql_ = condition;
    filterArgs_ = args;
    idsValid_ = false;
}

void TTable::setFiltered(bool on)
{
    if (filtered_ == on) return;
    filtered_ = on;
    idsValid_ = false;
    if (isOpen()) {
        first();
        Q_EMIT dataChanged();
    }
}

QString TTable::selectIdsSql() const
{
    QString sql = QStringLiteral("SELECT rowid FROM %1").arg(QuotedName(def_.sqlName));
    if (filtered_ && !filterSql_.isEmpty()) sql += QStringLiteral(" WHERE (%1)").arg(filterSql_);
    sql += QStringLiteral(" ORDER BY ");
    if (!order_.isEmpty()) sql += order_ + QStringLiteral(", ");
    sql += QStringLiteral("rowid");
    return sql;
}

void TTable::syncWithFile() const
{
    const quint64 g = dm_->generation(absPath_);
    if (g != generation_) {
        generation_ = g;
        idsValid_ = false;
        row_.clear();
    }
}

void TTable::ensureIds() const
{
    requireOpen();
    syncWithFile();
    if (idsValid_) return;
    QSqlQuery q = PreparedQuery(db_, selectIdsSql(), filtered_ ? filterArgs_ : QVariantList());
    RunQuery(q);
    ids_.clear();
    pos_.clear();
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        pos_.insert(id, int(ids_.size()));
        ids_.push_back(id);
    }
    idsValid_ = true;
    if (curId_ != 0 && !pos_.contains(curId_)) {
        curId_ = ids_.isEmpty() ? 0 : ids_.first();
        row_.clear();
    }
}

void TTable::loadCurrent() const
{
    row_.clear();
    if (curId_ == 0 || !isOpen()) return;
    QSqlQuery q = PreparedQuery(db_, selectRowSql_, {curId_});
    RunQuery(q);
    if (!q.next()) return;
    row_.resize(def_.fields.size());
    for (int i = 0; i < def_.fields.size(); ++i) row_[i] = fromStored(def_.fields[i], q.value(i));
}

int TTable::recordCount() const
{
    ensureIds();
    return int(ids_.size());
}

void TTable::setCurrentIndex(int idx)
{
    const qint64 before = curId_;
    curId_ = (idx >= 0 && idx < ids_.size()) ? ids_[idx] : 0;
    loadCurrent();
    if (before != curId_) Q_EMIT currentChanged();
}

void TTable::first()
{
    ensureIds();
    setCurrentIndex(0);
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
    if (curId_ == 0) return 0;
    const auto it = pos_.constFind(curId_);
    return it == pos_.constEnd() ? 0 : it.value() + 1;
}

bool TTable::moveTo(int n)
{
    ensureIds();
    if (n < 1 || n > ids_.size()) return false;
    setCurrentIndex(n - 1);
    eof_ = bof_ = false;
    return true;
}

bool TTable::gotoBookmark(qint64 id)
{
    ensureIds();
    if (!pos_.contains(id)) return false;
    setCurrentIndex(pos_.value(id));
    eof_ = bof_ = false;
    return true;
}

void TTable::refresh()
{
    requireOpen();
    idsValid_ = false;
    ensureIds();
    loadCurrent();
    Q_EMIT dataChanged();
}

bool TTable::locate(const QString& field, const QVariant& value, int options)
{
    return locate(QStringList{field}, QVariantList{value}, options);
}

QString TTable::keyConditions(const QStringList& fields, const QVariantList& values, int options,
                              QVariantList& args) const
{
    QStringList conds;
    for (int i = 0; i < fields.size(); ++i) {
        const TFieldDef& f = def_.fields[indexOf(fields[i])];
        const QVariant v = toStored(f, i < values.size() ? values[i] : QVariant());
        const QString col = QuotedName(f.name);
        if (v.isNull()) {
            conds << col + QStringLiteral(" IS NULL");
            continue;
        }
        const bool ci = (options & CaseInsensitive) && isTextType(f.type);
        const bool partial = (options & PartialKey) && isTextType(f.type);
        QString lhs = ci ? QStringLiteral("PLUPPER(%1)").arg(col) : col;
        const QString rhs = ci ? QStringLiteral("PLUPPER(?)") : QStringLiteral("?");
        if (partial) {
            lhs = QStringLiteral("substr(%1, 1, %2)").arg(lhs).arg(v.toString().size());
        }
        conds << lhs + QStringLiteral(" = ") + rhs;
        args << v;
    }
    return conds.join(QStringLiteral(" AND "));
}

bool TTable::locate(const QStringList& fields, const QVariantList& values, int options)
{
    ensureIds();
    QVariantList args;
    const QString conds = keyConditions(fields, values, options, args);
    QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(QuotedName(def_.sqlName), conds);
    if (filtered_ && !filterSql_.isEmpty()) {
        sql += QStringLiteral(" AND (%1)").arg(filterSql_);
        args += filterArgs_;
    }
    sql += QStringLiteral(" ORDER BY ") + (order_.isEmpty() ? QString() : order_ + QStringLiteral(", ")) +
           QStringLiteral("rowid LIMIT 1");
    QSqlQuery q = PreparedQuery(db_, sql, args);
    RunQuery(q);
    if (!q.next()) return false;
    const qint64 id = q.value(0).toLongLong();
    if (!pos_.contains(id)) return false;
    setCurrentIndex(pos_.value(id));
    eof_ = bof_ = false;
    return true;
}

QVariant TTable::lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& field,
                        int options)
{
    ensureOpen();
    QVariantList args;
    const QString conds = keyConditions(keyFields, keyValues, options, args);
    const TFieldDef& rf = def_.fields[indexOf(field)];
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(QuotedName(rf.name), QuotedName(def_.sqlName));
    if (!conds.isEmpty()) sql += QStringLiteral(" WHERE ") + conds;
    sql += QStringLiteral(" ORDER BY ") + (order_.isEmpty() ? QString() : order_ + QStringLiteral(", ")) +
           QStringLiteral("rowid LIMIT 1");
    QSqlQuery q = PreparedQuery(db_, sql, args);
    RunQuery(q);
    if (!q.next()) return QVariant();
    return fromStored(rf, q.value(0));
}

QVector<QVector<QVariant>> TTable::select(const QString& condition, const QVariantList& args,
                                          const QStringList& fields)
{
    ensureOpen();
    QVector<const TFieldDef*> defs;
    QStringList cols;
    for (const QString& f : fields) {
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

bool TTable::isLp(const QString& name) const
{
    return def_.calculatedLp && name.compare(QLatin1String("Lp"), Qt::CaseInsensitive) == 0;
}

int TTable::indexOf(const QString& field) const
{
    const int i = def_.fieldIndex(field);
    if (i < 0) throw DbError(QStringLiteral("Tabela %1 nie ma pola %2").arg(def_.component, field));
    return i;
}

QVariant TTable::value(const QString& field) const
{
    if (isLp(field)) {
        const int n = recNo();
        return n > 0 ? QVariant(QString::number(n)) : QVariant();
    }
    const int i = indexOf(field);
    if (state_ == State::Edit || state_ == State::Insert) return buf_.value(i);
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
    if (v.canConvert<Amount>() && v.userType() == qMetaTypeId<Amount>()) return v.value<Amount>();
    return Amount::fromDouble(v.toDouble());
}

QVariant TTable::fromStored(const TFieldDef& f, const QVariant& v) const
{
    if (v.isNull()) return QVariant();
    switch (f.type) {
    case FieldType::Money: return QVariant::fromValue(Amount::fromDouble(v.toDouble()));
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
    if (v.isNull() || !v.isValid()) return QVariant();
    switch (f.type) {
    case FieldType::Money: {
        if (v.userType() == qMetaTypeId<Amount>()) return QVariant(v.value<Amount>().toDouble());
        if (v.userType() == QMetaType::QString) {
            const auto a = Amount::parse(v.toString());
            return a ? QVariant(a->toDouble()) : QVariant();
        }
        return QVariant(v.toDouble());
    }
    case FieldType::Logical: return QVariant(v.toBool() ? 1 : 0);
    case FieldType::Date: {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc: return QVariant(v.toLongLong());
    default: {
        const QString s = withoutLoneSurrogates(v.toString());
        return s.isEmpty() ? QVariant() : QVariant(s);  // an empty text is a null column
    }
    }
}

void TTable::edit()
{
    requireOpen();
    if (state_ == State::Edit || state_ == State::Insert) return;
    if (curId_ == 0) throw DbError(QStringLiteral("Tabela %1 nie ma bieżącego rekordu").arg(def_.component));
    syncWithFile();
    if (row_.isEmpty()) loadCurrent();
    buf_ = row_;
    buf_.resize(def_.fields.size());
    modified_ = QBitArray(int(def_.fields.size()));
    state_ = State::Edit;
}

void TTable::append()
{
    requireOpen();
    if (state_ == State::Edit || state_ == State::Insert) cancel();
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
    if (f.type == FieldType::AutoInc)
        throw DbError(QStringLiteral("Pole %1 tabeli %2 jest tylko do odczytu").arg(f.name, def_.component));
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
        if (!modified_.testBit(i)) continue;
        const TFieldDef& f = def_.fields[i];
        const QVariant& v = buf_[i];
        if (v.isNull()) continue;
        if (f.type == FieldType::Text && f.size > 0 && characterCount(v.toString()) > f.size)
            throw DbError(QStringLiteral("Tekst w polu %1 jest za długi: %2 znaków, dopuszczalne %3.")
                              .arg(f.name)
                              .arg(characterCount(v.toString()))
                              .arg(f.size));
        if (f.type == FieldType::SmallInt && (v.toLongLong() < -32768 || v.toLongLong() > 32767))
            throw DbError(QStringLiteral("Wartość %1 w polu %2 jest poza zakresem.").arg(v.toString(), f.name));
    }
}

void TTable::post()
{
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
    QStringList cols, marks;
    QVariantList args;
    for (int i = 0; i < def_.fields.size(); ++i) {
        if (!modified_.testBit(i)) continue;
        cols << QuotedName(def_.fields[i].name);
        args << toStored(def_.fields[i], buf_[i]);
    }
    qint64 id = curId_;
    if (state_ == State::Insert) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedName(def_.sqlName));
        } else {
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QuotedName(def_.sqlName), cols.join(u','), marks.join(u','));
        }
        const QSqlQuery q = dm_->runWrite(db_, absPath_, {sql, args, {}});
        id = q.lastInsertId().toLongLong();
    } else if (!cols.isEmpty()) {
        QStringList sets;
        for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
        args << curId_;
        dm_->runWrite(db_, absPath_,
                      {QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuotedName(def_.sqlName), sets.join(u',')),
                       args, {}});
    }
    // Outside a save each statement above ran in autocommit mode: the row is on disk now.
    state_ = State::Browse;
    buf_.clear();
    dm_->bumpGeneration(absPath_);
    syncWithFile();   // the order is read again when next needed
    const qint64 before = curId_;
    curId_ = id;
    loadCurrent();
    eof_ = bof_ = false;
    Q_EMIT dataChanged();
    if (before != curId_) Q_EMIT currentChanged();
}

void TTable::cancel()
{
    if (state_ != State::Edit && state_ != State::Insert) return;
    state_ = State::Browse;
    buf_.clear();
}

void TTable::remove()
{
    requireOpen();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (curId_ == 0) return;
    const int idx = recNo() - 1;
    dm_->runWrite(db_, absPath_, {QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedName(def_.sqlName)), {curId_}, {}});
    dm_->bumpGeneration(absPath_);
    syncWithFile();
    ensureIds();
    setCurrentIndex(std::min(idx, int(ids_.size()) - 1));
    eof_ = ids_.isEmpty();
    Q_EMIT dataChanged();
}

int TTable::exec(const QString& sql, const QVariantList& args)
{
    ensureOpen();
    const QSqlQuery q = dm_->runWrite(db_, absPath_, {sql, args, {}});
    dm_->bumpGeneration(absPath_);
    Q_EMIT dataChanged();
    return q.numRowsAffected();
}

TBookmarkGuard::~TBookmarkGuard()
{
    if (!t_ || !t_->isOpen() || id_ == 0) return;
    try {
        if (t_->state() == TTable::State::Edit || t_->state() == TTable::State::Insert) t_->cancel();
        t_->gotoBookmark(id_);
    } catch (...) {
    }
}
