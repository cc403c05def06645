#pragma once
// A fixed SQL statement of the data module.

#include "core/DbError.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TDM;

// A fixed SQL statement kept by the data module. Its table names are resolved to
// the table files of the data folder; the statement runs on the file of the first
// table it names. A select reads its whole result at open.
class TQuery {
public:
    TQuery(TDM* dm, const QString& name, const QStringList& lines = {});

    const QString& name() const { return name_; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }
    QString sql() const { return lines_.join(u'\n'); }
    void setParam(const QString& name, const QVariant& value);
    void setFolder(const QString& folder);

    void open();      // runs a select; throws DbError
    void close();
    bool isOpen() const { return open_; }
    int execSql();    // runs a statement that returns no rows; gives rows affected

    int recordCount() const { return int(rows_.size()); }
    void first() { cur_ = 0; }
    void next() { if (cur_ < rows_.size()) ++cur_; }
    bool eof() const { return cur_ >= rows_.size(); }
    QVariant value(const QString& column) const;
    QString asString(const QString& column) const { return value(column).toString(); }
    QVariant valueAt(int row, int column) const;
    const QStringList& columns() const { return columns_; }

private:
    QSqlDatabase connection() const;

    TDM* dm_;
    QString name_;
    QStringList lines_;
    QVariantMap params_;
    QString folder_;
    bool open_ = false;
    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    qsizetype cur_ = 0;
};
