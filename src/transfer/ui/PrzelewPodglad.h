#pragma once
// The transfer order as it will print, drawn on the outline of the form (both parts), for a
// user without the pre-printed form at hand or unsure of the margins; the same picture can be
// saved as a PDF file. Only the screen and the PDF get the outline.

#include "transfer/FPrzelew.h"

#include <QDialog>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;

class TPrzelewPodglad : public QDialog {
    Q_OBJECT
public:
    TPrzelewPodglad(const TPrzelew& p, const QString& title, QWidget* parent = nullptr);
    ~TPrzelewPodglad() override;

    QPrintPreviewWidget* PreviewWidget() const { return view_; }
    // Writes the picture into a PDF file; false when the file cannot be written.
    bool SavePdf(const QString& path) const;

private:
    void askAndSavePdf();

    TPrzelew przelew_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_;
};
