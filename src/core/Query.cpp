/*
 * A TQuery holds SQL text and named parameters, and picks its table file from the first table the
 * text names. It runs there through the data module. open() reads every row at once, converting
 * Money, Logical and Date columns by the table's field types, and the cursor then walks the copied
 * rows. execSql() writes through TDM::runWrite, so it takes part in any save in progress. Changing
 * the SQL or the folder closes the query first.
 */
#include "core/Query.h"

#include "core/FDM.h"
#include "core/StoreSql.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

TQuery::TQuery(TDM* dm, const QString& name, const QStringList& lines) : dm_(dm), name_(name), lines_(lines) {}

void TQuery::setSql(const QStringList& lines)
{
    // The parameters are cleared with the text, so they must be set again after setSql.
    close();
    lines_ = lines;
    params_.clear();
}

void TQuery::setParam(const QString& name, const QVariant& value)
{
    // ":Rok" and "Rok" store the same key, the name without the colon.
    params_.insert(name.startsWith(u':') ? name.mid(1) : name, value);
}

void TQuery::setFolder(const QString& folder)
{
    close();
    folder_ = folder;
}

void TQuery::close()
{
    open_ = false;
    rows_.clear();
    columns_.clear();
    cur_ = 0;
}

QSqlDatabase TQuery::connection() const
{
    // The first FROM, INTO or UPDATE decides the file: for SELECT a FROM "Urzedy" JOIN … it is the
    // file of Urzedy. An unknown table or a missing file throws, so a query never creates a file.
    static const QRegularExpression re(QStringLiteral("\\b(?:FROM|INTO|UPDATE)\\s+\"?(\\w+)\"?"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql());
    const TTableDef* def = m.hasMatch() ? FindTableDefBySqlName(m.captured(1)) : nullptr;
    if (!def) throw DbError(QStringLiteral("Zapytanie %1 nie wskazuje znanej tabeli").arg(name_));
    const QString path = FilePathIn(folder_, def->fileName);
    if (!QFileInfo(path).isFile()) throw DbError(QStringLiteral("Brak pliku %1").arg(QDir::toNativeSeparators(path)));
    return dm_->connectionFor(*def, folder_);
}

namespace {
QSqlQuery preparedNamed(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw SqlFailure(q.lastError());
    // Each :name in the text is bound; a name that was never set gets an empty QVariant.
    static const QRegularExpression re(QStringLiteral(":(\\w+)"));
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const QString p = it.next().captured(1);
        q.bindValue(u':' + p, params.value(p));
    }
    return q;
}
}  // namespace

void TQuery::open()
{
    // Closing first leaves the query closed when preparing or running throws.
    close();
    QSqlDatabase db = connection();
    QSqlQuery q = preparedNamed(db, sql(), params_);
    RunQuery(q);
    const QSqlRecord rec = q.record();
    QVector<const TFieldDef*> defs;
    // Columns are typed by the FROM table only; a column that table lacks, e.g. one from a join,
    // keeps the driver's value.
    static const QRegularExpression re(QStringLiteral("\\bFROM\\s+\"?(\\w+)\"?"), QRegularExpression::CaseInsensitiveOption);
    const TTableDef* tdef = FindTableDefBySqlName(re.match(sql()).captured(1));
    for (int i = 0; i < rec.count(); ++i) {
        columns_ << rec.fieldName(i);
        const int fi = tdef ? tdef->fieldIndex(rec.fieldName(i)) : -1;
        defs << (fi >= 0 ? &tdef->fields[fi] : nullptr);
    }
    while (q.next()) {
        QVector<QVariant> r(rec.count());
        for (int i = 0; i < rec.count(); ++i) {
            const QVariant v = q.value(i);
            // A NULL stays an invalid QVariant.
            if (v.isNull()) continue;
            const TFieldDef* f = defs[i];
            // Money is read as a double and turned into an Amount, and Logical is true for any
            // nonzero value. A date that is not ISO text gives an invalid QDate.
            if (f && f->type == FieldType::Money) r[i] = QVariant::fromValue(Amount::fromDouble(v.toDouble()));
            else if (f && f->type == FieldType::Logical) r[i] = QVariant(v.toLongLong() != 0);
            else if (f && f->type == FieldType::Date) r[i] = QDate::fromString(v.toString(), Qt::ISODate);
            else r[i] = v;
        }
        rows_.push_back(r);
    }
    open_ = true;
    cur_ = 0;
}

int TQuery::execSql()
{
    close();
    QSqlDatabase db = connection();
    const QSqlQuery q = dm_->runWrite(db, db.databaseName(), {sql(), {}, params_});
    // Tells the data module that this file was written.
    dm_->fileWritten(db.databaseName());
    return q.numRowsAffected();
}

QVariant TQuery::value(const QString& column) const
{
    if (cur_ >= rows_.size()) return QVariant();
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return rows_[cur_][i];
    return QVariant();
}

QVariant TQuery::valueAt(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size()) return QVariant();
    return rows_[row][column];
}
