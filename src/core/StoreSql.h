#pragma once
// Statement helpers shared by the table, the query and the data module (not for callers
// outside the data store).

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A forward-only statement prepared on `db` with the positional arguments bound;
// throws DbError when it does not prepare.
QSqlQuery PreparedQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& args);
// Runs a prepared statement; throws DbError when it fails.
void RunQuery(QSqlQuery& q);
// "name" in double quotes, for table and column names in statements.
inline QString QuotedName(const QString& name) { return u'"' + name + u'"'; }
// The file `fileName` in `folder` ("" = the working folder).
QString FilePathIn(const QString& folder, const QString& fileName);
