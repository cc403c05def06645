/*
 * Installs the toolkit's Polish translations and keeps one remembered folder for PDF dialogs.
 * PdfFolder picks the folder a dialog starts in, and each saved file, chosen folder or PDF printer
 * writes its folder back through WritePdfFolder, so the next dialog starts there.
 */
#include "widgets/PolishUi.h"

#include "core/Config.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QTranslator>

bool InstallPolishTranslations(QApplication& app)
{
    // The translator is parented to the application so it lives as long as the app; when the load
    // fails it is deleted at once.
    auto* t = new QTranslator(&app);
    if (!t->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QApplication::installTranslator(t);
    return true;
}

QString PdfFolder()
{
    const QString last = ReadPdfFolder();
    // A remembered folder that was deleted or renamed since falls through to the documents folder,
    // and then to home.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

QString AskPdfFileName(QWidget* parent, const QString& caption, const QString& fileName)
{
    // A form's symbol in the name ("PIT/O") must not turn into a folder.
    QString name = fileName;
    name.replace(u'/', u'-').replace(u'\\', u'-');
    QString path = QFileDialog::getSaveFileName(parent, caption, QDir(PdfFolder()).filePath(name),
                                                QStringLiteral("Pliki PDF (*.pdf)"));
    if (path.isEmpty()) return path;
    // The comparison ignores case, so "Zeznanie.PDF" is kept, while "PIT-O" becomes "PIT-O.pdf".
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) path += QStringLiteral(".pdf");
    WritePdfFolder(QFileInfo(path).absolutePath());
    return path;
}

QString AskPdfFolder(QWidget* parent, const QString& caption)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, caption, PdfFolder(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) WritePdfFolder(folder);
    return folder;
}

void RememberPdfFolder(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    WritePdfFolder(QFileInfo(printer.outputFileName()).absolutePath());
}
