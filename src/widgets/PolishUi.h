#pragma once
// Polish in the toolkit's own windows (print and page-setup dialogs, file dialogs, the
// buttons of message boxes), and the file dialog of every PDF the program writes.

class QApplication;
class QPrinter;
class QString;
class QWidget;

// Loads the toolkit's Polish translations; false when they are not installed (the dialogs
// then stay in English).
bool InstallPolishTranslations(QApplication& app);

// Asks where to write a PDF file, suggesting `fileName` (a slash in it becomes a dash); the dialog starts in the folder of
// the last PDF written, at first in the user's documents folder. Empty when cancelled; the
// chosen file gets the ".pdf" ending when it has none.
QString AskPdfFileName(QWidget* parent, const QString& caption, const QString& fileName);
// Asks for a folder to write PDF files into, starting in the folder of the last PDF written;
// empty when cancelled.
QString AskPdfFolder(QWidget* parent, const QString& caption);
// A printer set by its dialog to print into a PDF file: its folder becomes the folder the
// next PDF dialog starts in.
void RememberPdfFolder(const QPrinter& printer);
// The folder PDF dialogs start in now.
QString PdfFolder();
