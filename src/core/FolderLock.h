#pragma once
// One program per data folder: the lock file "Zorvik2008.lck" in the folder, held by the
// operating system's file lock for as long as the program keeps the folder open. A program
// that dies loses the lock with it, so a lock file left behind is taken over; the file's
// text (process, user, computer) only names the holder to whoever is refused.

#include <QString>

#include <memory>

// Who holds a data folder.
struct TLockHolder {
    QString user;
    QString host;
    qint64 pid = 0;
};

class TFolderLock {
public:
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Takes the lock of `folder` ("" = the working folder). nullptr when another program
    // holds it; `holder` then names that program as far as its lock file tells. A folder
    // in which no lock file can be made (read-only) is taken without one: nothing can be
    // written there anyway. Locks taken again by this program share one lock.
    static std::unique_ptr<TFolderLock> Take(const QString& folder, TLockHolder* holder = nullptr);

    const QString& folder() const { return key_; }   // the absolute folder
    static QString KeyOf(const QString& folder);     // the absolute folder of `folder`
    static QString FileName();                       // "Zorvik2008.lck"
    // The text of a lock file naming this program.
    static QByteArray OwnText();

private:
    explicit TFolderLock(const QString& key) : key_(key) {}
    QString key_;
};

// "Folder danych … jest używany przez inny program (użytkownik …, komputer …)."
QString FolderInUseMessage(const QString& folder, const TLockHolder& holder);
