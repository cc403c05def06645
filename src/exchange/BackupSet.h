#pragma once
// The backup set: a directory file of 28-byte records (one per packed file) and the packed
// files' contents one after the other, cut into numbered volumes where a medium is full.
//
//   "ZV_2008#.000", "ZV_2008.000"   working copies, in the data folder only while a backup
//                                    or restore runs
//   "ZV_2008#.001"                   the directory of a set
//   "ZV_2008.001", ".002" ...        the data, volume by volume
//
// A record: byte 0 the name's length (0..20), bytes 1..20 the name in Windows-1250 padded
// with zeros, bytes 21..23 zero, bytes 24..27 the file's size, 32-bit signed little-endian.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

inline constexpr int kBackupRecordSize = 28;
inline constexpr int kBackupNameMax = 20;

// "ZV_2008#.001" for 1; number 0 names the working copy.
QString BackupDirectoryName(int number);
// "ZV_2008.001" for 1; number 0 names the working copy.
QString BackupDataName(int number);

// Every file that holds the tables of a data folder, in packing order.
const QStringList& BackupFileList();
// The table inside a packed file ("Kwoty" for "Kwoty.db"); empty for a name not on the list.
QString BackupTableOf(const QString& fileName);

struct TBackupRecord {
    QString name;
    qint64 size = 0;
};

QByteArray EncodeBackupRecord(const TBackupRecord& record);

// Reads a directory and checks it against the file list. A directory is sound when every
// record names a file of the list by a name of at most 20 characters without a folder part,
// no file comes twice, every listed file is there and no size is negative; the names are
// given back as the list spells them. A damaged one gives the reason in `error`.
bool DecodeBackupDirectory(const QByteArray& bytes, QVector<TBackupRecord>& records, QString& error);

// Sum of the sizes: the length of the data the directory describes.
qint64 BackupDataSize(const QVector<TBackupRecord>& records);
