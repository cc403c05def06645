/*
 * Checks the program's table files and words the Polish messages about them.
 * CheckTableFileBeforeOpening inspects a file from the outside, by its size and SQLite header,
 * before any connection is made. CheckDataFiles runs that check for each distinct file of the data
 * module's tables, then opens a private read-only connection for the database's integrity check
 * and a look for the expected table. CheckReport turns the resulting TFileCheck list into one
 * text, closed by RestoreHint when any file failed.
 */
#include "core/TableFile.h"

#include "core/FDM.h"
#include "core/PolishText.h"
#include "core/StoreSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>

namespace {

DbError reasonError(StoreFault fault, const QString& detail = QString())
{
    return DbError(StoreFaultText(fault), detail, fault);
}

quint32 be32(const QByteArray& b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }

}  // namespace

// The checks run from the cheapest outward and the writability test comes last, so a ReadOnly
// fault means every earlier check passed; CheckDataFiles relies on that.
void CheckTableFileBeforeOpening(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        throw DbError(QStringLiteral("Brak pliku."), QDir::toNativeSeparators(path), StoreFault::CannotOpen);
    if (!fi.isFile()) throw reasonError(StoreFault::NotDatabase, QDir::toNativeSeparators(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw reasonError(StoreFault::NoPermission, f.errorString());
    const QByteArray head = f.read(100);
    const qint64 size = f.size();
    f.close();
    // An empty file is reported as damaged rather than as not a database, although the header test
    // below would also reject it.
    if (size == 0) throw DbError(QStringLiteral("Plik jest pusty."), QString(), StoreFault::Damaged);
    if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        throw reasonError(StoreFault::NotDatabase);
    // The header's page count is valid when written with the change counter it names.
    quint32 pageSize = qFromBigEndian<quint16>(head.constData() + 16);
    // The header's 16-bit page size field cannot hold 65536, so the SQLite format stores that size
    // as 1.
    if (pageSize == 1) pageSize = 65536;
    const quint32 pages = be32(head, 28);
    // Offset 24 is the change counter and offset 92 the counter the page count at 28 was written
    // with; when they differ the count may be stale and is ignored. Example: 10 pages of 4096 B
    // expect 40960 B, so a 32768 B file throws with the detail "32768 B z 40960 B". The qint64
    // product cannot overflow.
    if (pages > 0 && be32(head, 92) == be32(head, 24) && size < qint64(pages) * pageSize)
        throw DbError(StoreFaultText(StoreFault::Damaged) + QStringLiteral(" Plik jest niepełny (ucięty)."),
                      QStringLiteral("%1 B z %2 B").arg(size).arg(qint64(pages) * pageSize), StoreFault::Damaged);
    if (!fi.isWritable() || !QFileInfo(fi.absolutePath()).isWritable()) throw reasonError(StoreFault::ReadOnly);
}

QString RestoreHint()
{
    return QStringLiteral("Dane można odtworzyć z kopii bezpieczeństwa: System → Odtwarzanie danych.");
}

QString OpenFailureText(const QString& fileName, const QString& folder, const DbError& reason)
{
    // File, folder and the reason's message each go on their own line, split by carriage returns.
    return QStringLiteral("Nie udało się otworzyć pliku: ") + fileName + u'\r' + QStringLiteral("w folderze: ") + folder +
           u'\r' + reason.message();
}

QVector<TFileCheck> CheckDataFiles(TDM* dm)
{
    QVector<TFileCheck> out;
    QStringList seen;
    for (TTable* t : dm->tables()) {
        // Several tables may share a file; each file is checked once, under the first table that
        // names it.
        if (seen.contains(t->fileName())) continue;
        seen << t->fileName();
        TFileCheck c;
        c.fileName = t->fileName();
        const QString path = QFileInfo(FilePathIn(dm->folder(), t->fileName())).absoluteFilePath();
        try {
            CheckTableFileBeforeOpening(path);
        } catch (const DbError& e) {
            // Read-only is no damage: the check reads the file.
            if (e.fault() != StoreFault::ReadOnly) {
                c.text = e.text();
                out << c;
                continue;
            }
        }
        // A connection of its own, reading only: what the data module holds is not touched.
        const QString name = QStringLiteral("zorvik-check:") + path;
        {
            // The inner braces end db and q before removeDatabase below, because Qt expects no
            // live handles on a connection it removes.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            if (!db.open()) {
                c.text = SqlFailure(db.lastError()).text();
            } else {
                // The collations are registered before the integrity check, since checking an
                // index built with an unregistered collation fails.
                RegisterPolishSql(db);
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) {
                    c.text = SqlFailure(q.lastError()).text();
                } else {
                    QStringList problems;
                    while (q.next()) problems << q.value(0).toString();
                    // The check passes only when its whole output is the single row "ok"; any
                    // other rows describe problems.
                    c.ok = problems == QStringList{QStringLiteral("ok")};
                    if (!c.ok) c.text = StoreFaultText(StoreFault::Damaged);
                }
                if (c.ok) {
                    q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='%1'")
                               .arg(t->sqlName()));
                    // The table must appear exactly once in the schema; a query that returns no
                    // row also fails.
                    if (!q.next() || q.value(0).toInt() != 1) {
                        c.ok = false;
                        c.text = QStringLiteral("Plik nie zawiera tabeli %1.").arg(t->sqlName());
                    }
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        if (c.ok) c.text = QStringLiteral("w porządku");
        out << c;
    }
    return out;
}

QString CheckReport(const QVector<TFileCheck>& checks)
{
    QStringList lines;
    int bad = 0;
    for (const TFileCheck& c : checks) {
        lines << c.fileName + QStringLiteral(": ") + c.text;
        if (!c.ok) ++bad;
    }
    // Example: three files with one bad give the count line, the three file lines and then the
    // restore hint, all joined by carriage returns.
    const QString head = bad == 0 ? QStringLiteral("Wszystkie pliki danych są w porządku.")
                                  : QStringLiteral("Liczba uszkodzonych plików danych: %1.").arg(bad);
    QString text = head + u'\r' + lines.join(u'\r');
    if (bad > 0) text += u'\r' + RestoreHint();
    return text;
}
