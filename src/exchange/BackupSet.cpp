/*
 * Names the files of a backup set, and writes and reads its directory, a run of fixed-size records
 * each holding a file name and a size. The list of packed files comes from the table definitions,
 * with one entry per distinct file. Decoding checks a directory against that list, so it is
 * accepted only when it names each listed file exactly once with a non-negative size.
 */
#include "exchange/BackupSet.h"

#include "core/Schema.h"
#include "core/Windows1250.h"

#include <QSet>
#include <QtEndian>

namespace {

const QString kStem = QStringLiteral("ZV_2008");

// Pads to at least three digits: 7 gives "007" and 1234 stays "1234", so BackupDirectoryName(1) is
// "ZV_2008#.001".
QString number3(int n) { return QStringLiteral("%1").arg(n, 3, 10, QChar(u'0')); }

}  // namespace

QString BackupDirectoryName(int number) { return kStem + QStringLiteral("#.") + number3(number); }
QString BackupDataName(int number) { return kStem + u'.' + number3(number); }

const QStringList& BackupFileList()
{
    // One file per table; a second component over the same file adds nothing.
    static const QStringList list = [] {
        QStringList l;
        for (const TTableDef& d : AllTableDefs())
            if (!l.contains(d.fileName, Qt::CaseInsensitive)) l << d.fileName;
        return l;
    }();
    return list;
}

QString BackupTableOf(const QString& fileName)
{
    // When several definitions share a file, the first one in AllTableDefs gives the table; an
    // unknown file gives empty.
    for (const TTableDef& d : AllTableDefs())
        if (d.fileName.compare(fileName, Qt::CaseInsensitive) == 0) return d.sqlName;
    return QString();
}

QByteArray EncodeBackupRecord(const TBackupRecord& record)
{
    // Byte 0 holds the name length and the Windows-1250 name starts at byte 1; the size is a
    // little-endian 32-bit value at offset 24, and all other bytes stay zero.
    QByteArray r(kBackupRecordSize, '\0');
    // The name is cut after encoding, so the length byte never exceeds kBackupNameMax.
    const QByteArray name = ToWindows1250(record.name).left(kBackupNameMax);
    r[0] = char(name.size());
    for (int i = 0; i < name.size(); ++i) r[1 + i] = name[i];
    qToLittleEndian<qint32>(qint32(record.size), r.data() + 24);
    return r;
}

bool DecodeBackupDirectory(const QByteArray& bytes, QVector<TBackupRecord>& records, QString& error)
{
    // `records` is cleared first and set only at the end, so any failure leaves it empty, with
    // `error` holding the reason.
    records.clear();
    QVector<TBackupRecord> read;
    if (bytes.isEmpty()) {
        error = QStringLiteral("katalog jest pusty");
        return false;
    }
    if (bytes.size() % kBackupRecordSize != 0) {
        error = QStringLiteral("długość katalogu (%1 B) nie jest wielokrotnością %2 B")
                    .arg(bytes.size())
                    .arg(kBackupRecordSize);
        return false;
    }
    QSet<QString> seen;
    for (qsizetype at = 0; at < bytes.size(); at += kBackupRecordSize) {
        const int no = int(at / kBackupRecordSize) + 1;
        const int length = static_cast<unsigned char>(bytes[at]);
        if (length > kBackupNameMax) {
            error = QStringLiteral("rekord %1: długość nazwy %2 przekracza %3").arg(no).arg(length).arg(kBackupNameMax);
            return false;
        }
        const QString name = FromWindows1250(QByteArrayView(bytes.constData() + at + 1, length));
        const qint32 size = qFromLittleEndian<qint32>(bytes.constData() + at + 24);
        if (name.contains(u'/') || name.contains(u'\\') || name.contains(u':')) {
            error = QStringLiteral("rekord %1: nazwa „%2” zawiera ścieżkę").arg(no).arg(name);
            return false;
        }
        QString canonical;
        // A name that differs only in case is stored with the list's spelling, so the duplicate
        // check sees both spellings as one file.
        for (const QString& f : BackupFileList())
            if (f.compare(name, Qt::CaseInsensitive) == 0) canonical = f;
        if (canonical.isEmpty()) {
            error = QStringLiteral("rekord %1: nieznany plik „%2”").arg(no).arg(name);
            return false;
        }
        if (size < 0) {
            error = QStringLiteral("rekord %1: ujemny rozmiar pliku %2").arg(no).arg(canonical);
            return false;
        }
        if (seen.contains(canonical)) {
            error = QStringLiteral("rekord %1: plik %2 występuje drugi raz").arg(no).arg(canonical);
            return false;
        }
        seen.insert(canonical);
        read.push_back({canonical, size});
    }
    // Every listed file must appear; together with the duplicate check, this means exactly one
    // record per file.
    for (const QString& f : BackupFileList())
        if (!seen.contains(f)) {
            error = QStringLiteral("brak pliku %1").arg(f);
            return false;
        }
    records = read;
    return true;
}

qint64 BackupDataSize(const QVector<TBackupRecord>& records)
{
    // The sum is kept in 64 bits, so several sizes near the 32-bit limit do not overflow it.
    qint64 sum = 0;
    for (const TBackupRecord& r : records) sum += r.size;
    return sum;
}
