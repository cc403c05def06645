/*
 * Takes a data folder's lock once per process: the first Take for an absolute folder locks the
 * lock file through the operating system, later Takes only raise a count in a process-wide table,
 * and the last TFolderLock destroyed releases and removes the file. The winner writes its pid,
 * user and host into the file, and a refused caller parses them back as the holder. On Unix the
 * lock is an fcntl write lock; on Windows it is a handle that denies others write access.
 */
#include "core/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
using Handle = HANDLE;
const Handle kNoHandle = INVALID_HANDLE_VALUE;
#else
using Handle = int;
const Handle kNoHandle = -1;
#endif

// Locks held by this process, by folder: the operating system's locks belong to the
// process, so a second data module on the same folder shares the first one's lock.
struct Held {
    Handle handle = kNoHandle;
    // Number of live TFolderLock objects on the folder; the file is released only when it falls to
    // 0.
    int count = 0;
};
QHash<QString, Held>& held()
{
    static QHash<QString, Held> h;
    return h;
}

QString userName()
{
#ifdef Q_OS_UNIX
    // The account name from the password database comes first; the environment variables are the
    // fallback.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
#endif
    QString u = qEnvironmentVariable("USERNAME");
    if (u.isEmpty()) u = qEnvironmentVariable("USER");
    return u;
}

// Lines are pid, user, host as OwnText writes them; missing lines leave the defaults, and a pid
// that is not a number reads as 0.
TLockHolder parse(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    TLockHolder h;
    if (lines.size() > 0) h.pid = lines[0].trimmed().toLongLong();
    if (lines.size() > 1) h.user = QString::fromUtf8(lines[1].trimmed());
    if (lines.size() > 2) h.host = QString::fromUtf8(lines[2].trimmed());
    return h;
}

#ifdef Q_OS_UNIX
// Reads from offset 0 with pread so the descriptor's position does not matter; stops at end of
// file, on error, or once past 4096 bytes.
QByteArray readAll(int fd)
{
    QByteArray out;
    char buf[512];
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, at);
        if (n <= 0) break;
        out.append(buf, n);
        at += n;
        if (out.size() > 4096) break;
    }
    return out;
}

enum class Got { Taken, Refused, NoFile };

Got lockFile(const QByteArray& path, Handle& handle, TLockHolder* holder)
{
    // Retried when the locked file turns out to have been replaced; five replacements in a row end
    // as Refused.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // The file cannot be created or opened (for instance in a read-only folder): Take then
        // holds the folder without a file.
        if (fd < 0) return Got::NoFile;
        struct flock fl = {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        // F_SETLK does not wait: with l_len 0 it asks for the whole file and fails at once if
        // another process holds it.
        if (::fcntl(fd, F_SETLK, &fl) != 0) {
            if (holder) *holder = parse(readAll(fd));
            ::close(fd);
            return Got::Refused;
        }
        // The holder before us may have removed the file meanwhile: a lock on a file no
        // longer in the folder keeps nobody out.
        struct stat a, b;
        if (::fstat(fd, &a) == 0 && ::stat(path.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
            const QByteArray text = TFolderLock::OwnText();
            // The lock is kept even if the text cannot be written; the text only names the holder.
            if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), text.size(), 0) == ssize_t(text.size()))
                ::fsync(fd);
            handle = fd;
            return Got::Taken;
        }
        ::close(fd);
    }
    return Got::Refused;
}

void unlockFile(const QByteArray& path, Handle handle)
{
    // Removed while still locked, so that nobody locks a file that is going away.
    ::unlink(path.constData());
    ::close(handle);
}
#endif

#ifdef Q_OS_WIN
enum class Got { Taken, Refused, NoFile };

Got lockFile(const QByteArray&, const QString& path, Handle& handle, TLockHolder* holder)
{
    const std::wstring p = QDir::toNativeSeparators(path).toStdWString();
    // Nobody else may write the file while it is open: the handle is the lock, and it
    // closes with the process.
    HANDLE h = ::CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Only a sharing violation means another program holds the file; any other failure is
        // treated like a folder without a lock file.
        if (::GetLastError() != ERROR_SHARING_VIOLATION) return Got::NoFile;
        if (holder) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) *holder = parse(f.read(4096));
        }
        return Got::Refused;
    }
    const QByteArray text = TFolderLock::OwnText();
    DWORD written = 0;
    ::SetFilePointer(h, 0, nullptr, FILE_BEGIN);
    ::SetEndOfFile(h);
    ::WriteFile(h, text.constData(), DWORD(text.size()), &written, nullptr);
    ::FlushFileBuffers(h);
    handle = h;
    return Got::Taken;
}

void unlockFile(const QString& path, Handle handle)
{
    ::CloseHandle(handle);
    QFile::remove(path);
}
#endif

QString keyOf(const QString& folder)
{
    // Empty means the working folder; the cleaned absolute path makes "data" and "./data/" the
    // same key.
    return QDir::cleanPath(QDir(folder.isEmpty() ? QStringLiteral(".") : folder).absolutePath());
}

QString lockPath(const QString& key) { return QDir(key).filePath(TFolderLock::FileName()); }

}  // namespace

QString TFolderLock::KeyOf(const QString& folder) { return keyOf(folder); }

QString TFolderLock::FileName() { return QStringLiteral("Zorvik2008.lck"); }

QByteArray TFolderLock::OwnText()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + userName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

std::unique_ptr<TFolderLock> TFolderLock::Take(const QString& folder, TLockHolder* holder)
{
    const QString key = keyOf(folder);
    Held& h = held()[key];
    if (h.count == 0) {
        const QString path = lockPath(key);
#ifdef Q_OS_WIN
        const Got got = lockFile(QByteArray(), path, h.handle, holder);
#else
        const Got got = lockFile(QFile::encodeName(path), h.handle, holder);
#endif
        if (got == Got::Refused) {
            // operator[] created the entry; removing it lets a later Take try the file again.
            held().remove(key);
            return nullptr;
        }
        // Held without a lock file; the count still rises so nested Takes match their destructors.
        if (got == Got::NoFile) h.handle = kNoHandle;
    }
    ++h.count;
    return std::unique_ptr<TFolderLock>(new TFolderLock(key));
}

TFolderLock::~TFolderLock()
{
    auto it = held().find(key_);
    // Only the last lock of the folder releases the file.
    if (it == held().end() || --it->count > 0) return;
    if (it->handle != kNoHandle) {
#ifdef Q_OS_WIN
        unlockFile(lockPath(key_), it->handle);
#else
        unlockFile(QFile::encodeName(lockPath(key_)), it->handle);
#endif
    }
    held().erase(it);
}

QString FolderInUseMessage(const QString& folder, const TLockHolder& holder)
{
    const QString unknown = QStringLiteral("nieznany");
    return QStringLiteral("Folder danych %1 jest używany przez inny program (użytkownik %2, komputer %3).")
        .arg(QDir::toNativeSeparators(keyOf(folder)), holder.user.isEmpty() ? unknown : holder.user,
             holder.host.isEmpty() ? unknown : holder.host);
}
