#pragma once
// Removable media for backup sets: one medium at a time in a drive, swapped by the user
// when the program asks. Where the platform has drive letters, a destination on drive A:
// or B: is such a drive; a medium of a given capacity in a folder stands for one elsewhere.

#include <QString>

#include <functional>

// "A:" or "B:" for a folder on one of those drives ("a:\", "B:\kopie"), where the platform
// has drive letters; empty otherwise.
QString FloppyDriveOf(const QString& folder);
// The drive letter part of a folder, upper-cased ("a:\x" gives "A:"), on any platform.
QString DriveLetterOf(const QString& folder);
bool PlatformHasDriveLetters();

// Makes a drive current; gives 0 or the system error.
using TMakeDriveCurrent = std::function<int(const QString& drive)>;
TMakeDriveCurrent PlatformMakeDriveCurrent();

// Asks while the drive cannot be made current: error 21 "Brak gotowości stacji", 162
// "Dyskietka niesformatowana", any other "Brak możliwości uaktywnienia stacji"; Yes tries
// again. Gives whether the drive became current.
bool CheckDrive(const QString& drive, const TMakeDriveCurrent& makeCurrent, bool restoring = false);

class TBackupMedium {
public:
    // The medium in a drive of the platform ("A:"): free space as its file system reports.
    explicit TBackupMedium(const QString& drive);
    // A medium of `capacity` bytes seen in `folder`: free is what the files there leave.
    TBackupMedium(const QString& drive, const QString& folder, qint64 capacity, TMakeDriveCurrent makeCurrent);

    const QString& drive() const { return drive_; }
    QString filePath(const QString& name) const;
    qint64 freeSpace() const;
    bool check(bool restoring) const { return CheckDrive(drive_, makeCurrent_, restoring); }

private:
    QString drive_;
    QString folder_;
    qint64 capacity_ = 0;   // 0: as the file system reports
    TMakeDriveCurrent makeCurrent_;
};
