#pragma once
// Preview ("Podgląd"), print ("Wydruk") and PDF of the complete printout.
//
// The preview shows every page of the form in one window, from which the user prints the
// whole job or saves it as a PDF file; the print dialog of the system also offers a PDF
// file as the destination.

#include "forms/FormRegistry.h"
#include "print/PdfOutline.h"
#include "printout/Wydruki.h"

#include <QPrintPreviewDialog>

#include <functional>

class QPrintPreviewWidget;

class TPodgladFrm : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // Takes the filled pages; they are freed with the window.
    TPodgladFrm(TArkuszPages pages, const QString& title, QWidget* parent = nullptr);
    ~TPodgladFrm() override;

    int PageCount() const { return int(pages_.size()); }
    QPrintPreviewWidget* PreviewWidget() const { return view_; }
    // Writes the pages into a PDF file (with the bookmarks, when set); false when the file
    // could not be written.
    bool SavePdf(const QString& path) const;
    void setBookmarks(QVector<TPdfBookmark> marks) { marks_ = std::move(marks); }
    // Asked before the pages go to a printer or a PDF file from this window (the check of a
    // form with errors); false prints nothing.
    void setBeforePaper(std::function<bool()> check) { beforePaper_ = std::move(check); }

private:
    void askAndSavePdf();

    TArkuszPages pages_;
    QVector<TPdfBookmark> marks_;
    std::function<bool()> beforePaper_;
    QPrintPreviewWidget* view_ = nullptr;
};

// The main window's commands for a form: each loads the form's model for the target afresh
// and does nothing more (the model's warning shown) when there is nothing to load.
bool PodgladForm(const TFormEntry& form, const TFormTarget& target, QWidget* parent);
bool WydrukForm(const TFormEntry& form, const TFormTarget& target, QWidget* parent);
bool ZapiszFormPdf(const TFormEntry& form, const TFormTarget& target, const QString& path);
// Prints the pages as one job; a job that cannot start (no printer, a PDF file that cannot be
// written) is reported and gives false.
bool PrintOrReport(QPrinter& printer, const TArkuszPages& pages);
