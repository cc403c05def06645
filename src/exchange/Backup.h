#pragma once
// Backup and restore of the data folder.
//
// A backup packs every table file of the data folder into the working copies of a set in
// the data folder and moves them out: to a folder as "ZV_2008#.001" and "ZV_2008.001", or
// volume by volume onto removable media. A restore fetches a set into the working copies,
// unpacks it into a temporary folder inside the data folder, checks every file, and only
// then puts the files in place of the data files; any failure leaves the data as it was.
//
// Every failure is told through the message boxes and gives false.

#include <QString>
#include <QStringList>

#include <functional>

class TBackupMedium;

// What the dialog of a backup or restore shows while it runs. The window lets its own
// painting through from these calls; user input waits until the command ends.
class TBackupProgress {
public:
    virtual ~TBackupProgress() = default;
    virtual void busy(bool /*running*/) {}   // the buttons are off while running
    virtual void status(const QString& /*text*/) {}
    virtual void showBar(bool /*shown*/) {}
    virtual void progress(qint64 /*done*/, qint64 /*total*/) {}
};

// The data folder of the run: where the data module's tables are open, else the folder of
// the settings, else the working folder; absolute, with a trailing separator.
QString BackupDataFolder();

// The packed files of the data folder must all exist. Recent commits kept in a table's
// write-ahead log are first written into the table file, so that the set holds every row.
bool PackBackup(const QString& dataFolder, const QStringList& files, TBackupProgress* p = nullptr);
// Puts the working copies in a folder as "ZV_2008#.001" and "ZV_2008.001", replacing an
// older set there only when the new one is complete.
bool CopyBackupOut(const QString& dataFolder, const QString& destination, TBackupProgress* p = nullptr);
// Writes the directory and then the data volume by volume onto the media in a drive,
// asking for the next medium whenever one is full.
bool CopyBackupOut(const QString& dataFolder, const TBackupMedium& medium, TBackupProgress* p = nullptr);

// Reads and checks the directory of the set, then joins the data volumes 001, 002 ... in
// number order into the working copies in the data folder.
bool FetchBackup(const QString& source, const QString& dataFolder, TBackupProgress* p = nullptr);
// The same from media in a drive, asking for each medium by its number.
bool FetchBackup(const TBackupMedium& medium, const QString& dataFolder, TBackupProgress* p = nullptr);
// Unpacks the working copies and puts the files in place of the data files; `closeTables`
// runs just before the first data file is replaced.
bool UnpackBackup(const QString& dataFolder, const std::function<void()>& closeTables, TBackupProgress* p = nullptr);

// The "&Start" of the backup dialog: checks the folder typed, packs, copies out and
// remembers the folder.
bool RunBackup(const QString& folderText, const QString& dataFolder, TBackupProgress* p = nullptr);
// The "&Start" of the restore dialog: checks the folder, asks before anything is replaced,
// fetches and unpacks.
bool RunRestore(const QString& folderText, const QString& dataFolder, const std::function<void()>& closeTables,
                TBackupProgress* p = nullptr);
