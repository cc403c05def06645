#include "print/PrintJob.h"

#include <QPageLayout>
#include <QPrinter>

TPrintError::TPrintError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString PrintTarget(const QPrinter& printer)
{
    const QString where = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
    return where.isEmpty() ? QStringLiteral("brak drukarki") : where;
}

QString PrintStartFailedMessage(const QPrinter& printer)
{
    return QStringLiteral("Nie można rozpocząć wydruku: %1").arg(PrintTarget(printer));
}

QString PdfWrittenMessage(const QStringList& files)
{
    return (files.size() == 1 ? QStringLiteral("Wydruk zapisano w pliku:\n") : QStringLiteral("Wydruk zapisano w plikach:\n")) +
           files.join(u'\n');
}

QPoint PrintingOffset(const QPrinter& printer)
{
    // In full-page mode the paint rectangle is the whole sheet, so the offset is 0;
    // otherwise the painter's origin is the corner of the printable area.
    return printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
}
