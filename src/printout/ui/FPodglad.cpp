#include "printout/ui/FPodglad.h"

#include "declarations/FPit37.h"
#include "print/PrintJob.h"
#include "core/Messages.h"
#include "widgets/PolishUi.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

TPodgladFrm::TPodgladFrm(TPrevPages pages, const QString& title, QWidget* parent)
    : QPrintPreviewDialog(parent), pages_(std::move(pages))
{
    setWindowTitle(title);
    printer()->setFullPage(true);
    printer()->setDocName(title);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintOrReport(*p, pages_); });
    view_ = findChild<QPrintPreviewWidget*>();
    if (view_) {
        view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view_->setZoomFactor(1.2);
    }
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* pdf = bar->addAction(QStringLiteral("Zapisz PDF"));
        pdf->setObjectName(QStringLiteral("ZapiszPdf"));
        pdf->setToolTip(QStringLiteral("Zapisz wydruk w pliku PDF"));
        connect(pdf, &QAction::triggered, this, &TPodgladFrm::askAndSavePdf);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

TPodgladFrm::~TPodgladFrm() = default;

bool TPodgladFrm::SavePdf(const QString& path) const { return PrintPagesToPdf(path, PageList(pages_)); }

void TPodgladFrm::askAndSavePdf()
{
    const QString path = AskPdfFileName(this, QStringLiteral("Zapisz PDF"), windowTitle() + QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    if (!SavePdf(path)) ShowError(QStringLiteral("Nie można zapisać pliku ") + path);
}

bool PodgladPit37(int podatId, QWidget* parent)
{
    TPit37 m;
    if (!m.Load(podatId)) return false;
    TPodgladFrm frm(Pit37Pages(m), QStringLiteral("PIT-37"), parent);
    frm.exec();
    return true;
}

bool WydrukPit37(int podatId, QWidget* parent)
{
    TPit37 m;
    if (!m.Load(podatId)) return false;
    const TPrevPages pages = Pit37Pages(m);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("PIT-37"));
    QPrintDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    RememberPdfFolder(printer);
    return PrintOrReport(printer, pages);
}

bool PrintOrReport(QPrinter& printer, const TPrevPages& pages)
{
    if (PrintComposite(printer, PageList(pages))) return true;
    ShowError(PrintStartFailedMessage(printer));
    return false;
}

bool ZapiszPit37Pdf(int podatId, const QString& path)
{
    TPit37 m;
    if (!m.Load(podatId)) return false;
    return SavePit37Pdf(m, path);
}
