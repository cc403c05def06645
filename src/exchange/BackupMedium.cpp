/*
 * Finds the drive letter of a folder, checks whether a drive can be made current (asking the user
 * to retry while it cannot), and measures a medium's free space. TBackupMedium keeps a drive, the
 * folder its files go to, an optional capacity and the function that makes the drive current.
 * check() hands that function to CheckDrive, and freeSpace() either asks the file system or
 * subtracts the folder's files from the capacity.
 */
#include "exchange/BackupMedium.h"

#include "core/Messages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// These two error codes each get their own question in CheckDrive; any other non-zero code gets
// the general question.
constexpr int kNotReady = 21;
constexpr int kUnformatted = 162;

}  // namespace

bool PlatformHasDriveLetters()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QString DriveLetterOf(const QString& folder)
{
    const QString f = folder.trimmed();
    // After trimming, only an ASCII letter followed by a colon counts: " b:\kopie" gives "B:",
    // while "ą:" or "C" give empty.
    if (f.size() < 2 || f[1] != u':' || !f[0].isLetter() || f[0].unicode() > 0x7F) return QString();
    return f.left(1).toUpper() + u':';
}

QString FloppyDriveOf(const QString& folder)
{
    if (!PlatformHasDriveLetters()) return QString();
    const QString d = DriveLetterOf(folder);
    return d == QLatin1String("A:") || d == QLatin1String("B:") ? d : QString();
}

TMakeDriveCurrent PlatformMakeDriveCurrent()
{
    return [](const QString& drive) -> int {
#ifdef Q_OS_WIN
        // Asked only to see whether a medium is there: the working folder is put back.
        const QString before = QDir::currentPath();
        const std::wstring root = QDir::toNativeSeparators(drive + u'/').toStdWString();
        // On failure the system error goes back to CheckDrive, which picks its question from it.
        if (!SetCurrentDirectoryW(root.c_str())) return int(GetLastError());
        QDir::setCurrent(before);
        return 0;
#else
        // Without drive letters, a missing folder counts as the not-ready error, so the user is
        // asked to retry.
        return QFileInfo(drive).isDir() ? 0 : kNotReady;
#endif
    };
}

bool CheckDrive(const QString& drive, const TMakeDriveCurrent& makeCurrent, bool restoring)
{
    // Loops until the drive becomes current or the user answers No; `restoring` only drops the
    // dash from the not-ready question.
    for (;;) {
        const int error = makeCurrent(drive);
        if (error == 0) return true;
        QString question;
        if (error == kNotReady)
            question = QStringLiteral("Brak gotowości stacji: ") + drive +
                       (restoring ? QStringLiteral(" powtórzyć?") : QStringLiteral(" - powtórzyć?"));
        else if (error == kUnformatted)
            question = QStringLiteral("Dyskietka niesformatowana - powtórzyć?");
        else
            question = QStringLiteral("Brak możliwości uaktywnienia stacji: ") + drive + QStringLiteral(" - powtórzyć?");
        if (!Confirm(question)) return false;
    }
}

TBackupMedium::TBackupMedium(const QString& drive)
    : drive_(drive), folder_(drive + u'/'), makeCurrent_(PlatformMakeDriveCurrent())
{
}

TBackupMedium::TBackupMedium(const QString& drive, const QString& folder, qint64 capacity,
                             TMakeDriveCurrent makeCurrent)
    : drive_(drive), folder_(folder), capacity_(capacity), makeCurrent_(std::move(makeCurrent))
{
}

QString TBackupMedium::filePath(const QString& name) const { return QDir(folder_).filePath(name); }

qint64 TBackupMedium::freeSpace() const
{
    // With a capacity of 0 or less, free space is the file system's available bytes, or 0 when the
    // folder is not a valid volume.
    if (capacity_ <= 0) {
        QStorageInfo s(folder_);
        return s.isValid() ? s.bytesAvailable() : 0;
    }
    qint64 used = 0;
    // Only the folder's own files count as used, hidden ones included; capacity 1000 with files of
    // 300 and 500 leaves 200, and more than 1000 used gives 0.
    QDirIterator it(folder_, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        used += it.fileInfo().size();
    }
    return qMax<qint64>(0, capacity_ - used);
}
