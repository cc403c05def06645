/*
 * Shows the order drawn with the form's outline in a QPrintPreviewWidget, on its own
 * high-resolution A4 printer that the member unique_ptr owns. Each paintRequested renders the
 * order through PrintPrzelew with the outline on. A TPrintError leaves the page empty instead of
 * escaping the slot. The zoom buttons act on the widget directly. Saving a PDF renders the same
 * picture again onto a fresh PDF printer set up the same way.
 */
#include "transfer/ui/PrzelewPodglad.h"

#include "overprint/FPrn.h"
#include "core/Messages.h"
#include "transfer/PrzelewDruk.h"

#include <QFileDialog>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A4, full page: the order's positions are measured from the sheet's corner.
void setUp(QPrinter& printer, const QString& title)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // With a full page, coordinates start at the paper's corner rather than the printable area, so
    // the outline lands where the form's positions are measured.
    printer.setFullPage(true);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Zorvik 2008"));
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, only the button made default (Zamknij) takes Enter.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TPrzelewPodglad::TPrzelewPodglad(const TPrzelew& p, const QString& title, QWidget* parent)
    : QDialog(parent), przelew_(p), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PrzelewPodglad"));
    setWindowTitle(QStringLiteral("Podgląd - ") + title);
    setUp(*printer_, title);

    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(QStringLiteral("Podglad"));
    // The preview widget can ask for a repaint more than once, and each request draws the whole
    // order again.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        try {
            PrintPrzelew(printer, przelew_, true);
        } catch (const TPrintError&) {
            // Nothing to show; the preview stays empty.
        }
    });

    auto* smaller = button(QStringLiteral("Po&mniejsz"), "Pomniejsz", this);
    auto* larger = button(QStringLiteral("Po&większ"), "Powieksz", this);
    auto* fit = button(QStringLiteral("&Cała strona"), "CalaStrona", this);
    auto* pdf = button(QStringLiteral("Zapisz &PDF"), "ZapiszPdf", this);
    pdf->setToolTip(QStringLiteral("Zapisz podgląd w pliku PDF"));
    auto* close = button(QStringLiteral("&Zamknij"), "Zamknij", this);
    close->setDefault(true);
    connect(smaller, &QPushButton::clicked, view_, [this] { view_->zoomOut(); });
    connect(larger, &QPushButton::clicked, view_, [this] { view_->zoomIn(); });
    connect(fit, &QPushButton::clicked, view_, &QPrintPreviewWidget::fitInView);
    connect(pdf, &QPushButton::clicked, this, &TPrzelewPodglad::askAndSavePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bar = new QHBoxLayout;
    bar->addWidget(smaller);
    bar->addWidget(larger);
    bar->addWidget(fit);
    bar->addStretch(1);
    bar->addWidget(pdf);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(bar);

    resize(900, 1000);
    // Fitting to the width happens after the initial resize, so the page fills the dialog's width.
    view_->fitToWidth();
}

TPrzelewPodglad::~TPrzelewPodglad() = default;

bool TPrzelewPodglad::SavePdf(const QString& path) const
{
    // A separate printer leaves the preview's printer untouched. Its document name is the dialog's
    // title, "Podgląd - " included.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    setUp(pdf, windowTitle());
    try {
        PrintPrzelew(&pdf, przelew_, true);
    } catch (const TPrintError&) {
        // Only a TPrintError makes this false. PrintPrzelew throws it when the job cannot start.
        return false;
    }
    return true;
}

void TPrzelewPodglad::askAndSavePdf()
{
    // "Przelew/Wpłata" holds a slash, which a file name cannot.
    const QString suggested = QString(windowTitle()).replace(u'/', u'-') + QStringLiteral(".pdf");
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz PDF"), suggested,
                                                      QStringLiteral("Pliki PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    if (!SavePdf(path)) ShowError(QStringLiteral("Nie można zapisać pliku ") + path);
}
