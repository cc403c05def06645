/*
 * Turns data-store failures into DbError exceptions that carry a Polish message for the user, the
 * engine's own detail text and a StoreFault category. SqlFailure maps an SQLite result code
 * through StoreFaultOfSqliteCode and StoreFaultText. PreparedQuery and RunQuery throw that failure
 * whenever prepare or exec fails. WrittenOrReported wraps a write in one TSave and turns a thrown
 * DbError into an error box and a false result.
 */
#include "core/DbError.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "core/StoreSql.h"

#include <QDir>
#include <QSqlError>

namespace {

QString withDetail(const QString& text, const QString& detail)
{
    // A blank or whitespace-only detail adds no empty detail line.
    if (detail.trimmed().isEmpty()) return text;
    return text + QStringLiteral("\nSzczegóły techniczne: ") + detail.trimmed();
}

}  // namespace

// what() holds the message and its detail line encoded as UTF-8, so message() can decode it back,
// while text_ keeps the bare message.
DbError::DbError(const QString& message, const QString& detail, StoreFault fault)
    : std::runtime_error(withDetail(message, detail).toUtf8().toStdString()), text_(message), detail_(detail),
      fault_(fault)
{
}

QString StoreFaultText(StoreFault fault)
{
    switch (fault) {
    case StoreFault::DiskFull: return QStringLiteral("Brak miejsca na dysku.");
    case StoreFault::ReadOnly: return QStringLiteral("Plik jest tylko do odczytu.");
    case StoreFault::Locked: return QStringLiteral("Plik jest zablokowany przez inny program.");
    case StoreFault::Damaged: return QStringLiteral("Plik jest uszkodzony.");
    case StoreFault::NotDatabase: return QStringLiteral("Plik nie jest plikiem danych programu.");
    case StoreFault::NoPermission: return QStringLiteral("Brak uprawnień do pliku.");
    case StoreFault::CannotOpen: return QStringLiteral("Nie można otworzyć pliku.");
    case StoreFault::IoError: return QStringLiteral("Błąd odczytu lub zapisu na dysku.");
    case StoreFault::Duplicate: return QStringLiteral("Taki rekord już istnieje.");
    case StoreFault::TooBig: return QStringLiteral("Wartość jest za duża.");
    case StoreFault::NoMemory: return QStringLiteral("Brak pamięci.");
    case StoreFault::Other: break;
    }
    // Other gives an empty text, which SqlFailure replaces with a general sentence.
    return QString();
}

StoreFault StoreFaultOfSqliteCode(int code)
{
    // For example, the extended code 2067 (19 + 8·256) masks to 19 and maps to Duplicate.
    switch (code & 0xff) {   // the primary code of an extended one
    case 13: return StoreFault::DiskFull;        // SQLITE_FULL
    case 8: return StoreFault::ReadOnly;         // SQLITE_READONLY
    case 5:                                      // SQLITE_BUSY
    case 6: return StoreFault::Locked;           // SQLITE_LOCKED
    case 11: return StoreFault::Damaged;         // SQLITE_CORRUPT
    case 26: return StoreFault::NotDatabase;     // SQLITE_NOTADB
    case 3:                                      // SQLITE_PERM
    case 23: return StoreFault::NoPermission;    // SQLITE_AUTH
    case 14: return StoreFault::CannotOpen;      // SQLITE_CANTOPEN
    case 10: return StoreFault::IoError;         // SQLITE_IOERR
    case 19: return StoreFault::Duplicate;       // SQLITE_CONSTRAINT
    case 18: return StoreFault::TooBig;          // SQLITE_TOOBIG
    case 7: return StoreFault::NoMemory;         // SQLITE_NOMEM
    default: return StoreFault::Other;
    }
}

DbError SqlFailure(const QSqlError& e, const QString& context)
{
    bool ok = false;
    // The native code arrives as text. A missing or non-numeric code gives Other rather than being
    // read as 0.
    const int code = e.nativeErrorCode().toInt(&ok);
    const StoreFault fault = ok ? StoreFaultOfSqliteCode(code) : StoreFault::Other;
    QString text = StoreFaultText(fault);
    if (text.isEmpty()) text = QStringLiteral("Błąd bazy danych.");
    // For example, the context "Zapis:" gives "Zapis: Brak miejsca na dysku.".
    if (!context.isEmpty()) text = context + u' ' + text;
    return DbError(text, e.text(), fault);
}

bool WrittenOrReported(const QString& failure, const std::function<void()>& write)
{
    try {
        // commit runs only when write returns normally. When write throws, save is destroyed
        // without commit as the stack unwinds. Only DbError is caught; any other exception
        // propagates to the caller.
        TSave save(TDM::instance());
        write();
        save.commit();
        return true;
    } catch (const DbError& e) {
        ShowError(failure.isEmpty() ? e.message() : failure + u'\n' + e.message());
        return false;
    }
}

QSqlQuery PreparedQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& args)
{
    QSqlQuery q(db);
    // Forward-only tells the driver that results are read once, in order, so it need not keep
    // earlier rows.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw SqlFailure(q.lastError());
    // The values are bound by position, so sql must use placeholders in the same order as args.
    for (const QVariant& a : args) q.addBindValue(a);
    return q;
}

void RunQuery(QSqlQuery& q)
{
    // The query keeps its bound values, so the caller may exec it, read it and rebind as needed;
    // each failed exec throws.
    if (!q.exec()) throw SqlFailure(q.lastError());
}

QString FilePathIn(const QString& folder, const QString& fileName)
{
    // An empty folder leaves the bare file name, which resolves against the current directory.
    return folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
}
