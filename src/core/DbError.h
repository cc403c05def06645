#pragma once
// Failures of the data store, thrown with a Polish message.

#include <QString>

#include <functional>
#include <stdexcept>

class QSqlError;

// What went wrong with a table file, as the user is told it.
enum class StoreFault {
    Other,
    DiskFull,       // no room left on the disk
    ReadOnly,       // the file (or its folder) may not be written
    Locked,         // another program holds the file
    Damaged,        // the file is a damaged database
    NotDatabase,    // the file is not a database at all
    NoPermission,   // the user may not read the file
    CannotOpen,     // the file could not be opened
    IoError,        // the disk failed to read or write
    Duplicate,      // a second row with the key of an existing one
    TooBig,
    NoMemory,
};

// The Polish sentence for a fault ("Brak miejsca na dysku." …); empty for Other.
QString StoreFaultText(StoreFault fault);
// The fault of an SQLite result code (primary or extended).
StoreFault StoreFaultOfSqliteCode(int code);

class DbError : public std::runtime_error {
public:
    // `message` is what the user reads; `detail` the technical text behind it (the
    // storage engine's own words), shown only as a detail line.
    explicit DbError(const QString& message, const QString& detail = QString(), StoreFault fault = StoreFault::Other);
    // The message with the detail line when there is one.
    QString message() const { return QString::fromUtf8(what()); }
    QString text() const { return text_; }
    QString detail() const { return detail_; }
    StoreFault fault() const { return fault_; }

private:
    QString text_;
    QString detail_;
    StoreFault fault_;
};

// The DbError of a failed statement or connection: the Polish sentence of its result code
// (after `context`, when given), the engine's own text as the detail.
DbError SqlFailure(const QSqlError& e, const QString& context = QString());

// Runs `write` as one save: its writes are stored all together or not at all, and a
// DbError it throws is shown in an error box, under `failure` when one is given, and gives
// false. The window that saves keeps what was typed and stays open.
bool WrittenOrReported(const QString& failure, const std::function<void()>& write);
