#include "core/DbError.h"

#include "core/Messages.h"
#include "core/StoreSql.h"

#include <QDir>
#include <QSqlError>

DbError::DbError(const QString& message) : std::runtime_error(message.toUtf8().toStdString()) {}

bool WrittenOrReported(const QString& failure, const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const DbError& e) {
        ShowError(failure.isEmpty() ? e.message() : failure + u'\n' + e.message());
        return false;
    }
}

QSqlQuery PreparedQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& args)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw DbError(QStringLiteral("Błąd bazy danych: %1").arg(q.lastError().text()));
    for (const QVariant& a : args) q.addBindValue(a);
    return q;
}

void RunQuery(QSqlQuery& q)
{
    if (!q.exec()) throw DbError(QStringLiteral("Błąd bazy danych: %1").arg(q.lastError().text()));
}

QString FilePathIn(const QString& folder, const QString& fileName)
{
    return folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
}
