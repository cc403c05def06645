#pragma once
// What every printing path shares: the error of a job that cannot start, its message, and
// where the printer's painter origin lies on the sheet.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <stdexcept>

class QPrinter;

// A print job could not be started (no printer, file not writable ...).
class TPrintError : public std::runtime_error {
public:
    explicit TPrintError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Where a printer's jobs go: the PDF file, else the printer's name, else "brak drukarki".
QString PrintTarget(const QPrinter& printer);
// "Nie można rozpocząć wydruku: " and PrintTarget.
QString PrintStartFailedMessage(const QPrinter& printer);
// "Wydruk zapisano w pliku:" or "... w plikach:" and the files, one a line.
QString PdfWrittenMessage(const QStringList& files);

// Printer's unprintable offset in device pixels: where the painter's origin lies from
// the physical corner of the sheet (none in full-page mode).
QPoint PrintingOffset(const QPrinter& printer);
