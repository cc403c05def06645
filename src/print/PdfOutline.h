#pragma once
// Bookmarks (the outline a PDF reader shows beside the pages) added to a PDF file written by
// the program, one per entry, each leading to its first page.

#include <QString>
#include <QVector>

struct TPdfBookmark {
    QString title;
    int page = 0;   // 0-based page the entry opens
};

// Appends the outline to the file as an update of the document, so every byte written before
// stays as it was. False (the file unchanged) when the file is not a PDF this program wrote or
// cannot be written.
bool AddPdfOutline(const QString& path, const QVector<TPdfBookmark>& marks);
