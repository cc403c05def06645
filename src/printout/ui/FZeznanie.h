#pragma once
// The main window's commands for a taxpayer's whole return and for every taxpayer's returns
// into PDF files.

class QString;
class QWidget;

// Preview of the whole return, from which it is printed or saved; false when there is nothing
// to show (the reason was told).
bool PodgladZeznania(int podatId, QWidget* parent);
// The whole return as one print job, after the check before paper.
bool WydrukZeznania(int podatId, QWidget* parent);
// The whole return into a PDF file the user names, after the check before paper.
bool ZapiszZeznaniePdf(int podatId, QWidget* parent);

// Asks for a folder, then writes every taxpayer's return there.
void ZapiszPdfWszystkich(QWidget* parent);
// Every taxpayer's return into `folder`, with a progress window that can be cancelled and a
// closing summary; gives the summary's text.
QString ZapiszPdfWszystkichDo(const QString& folder, QWidget* parent);
