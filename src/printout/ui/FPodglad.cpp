/*
 * Shows a set of filled pages in a maximized print preview and sends the same pages to a printer
 * or a PDF file; the free functions load a form's model for its target and then open the preview,
 * the print dialog or a PDF save. The dialog's paintRequested handler draws every page through
 * PrintOrReport and runs the optional before-paper check only when the output is not the preview.
 * The added PDF action writes the pages plus any bookmarks set with setBookmarks, and it runs the
 * same check first.
 */
#include "printout/ui/FPodglad.h"

#include "forms/PrzedDrukiem.h"
#include "core/Globals.h"
#include "print/PrintJob.h"
#include "core/Messages.h"
#include "widgets/PolishUi.h"

#include <QAction>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

TPodgladFrm::TPodgladFrm(TArkuszPages pages, const QString& title, QWidget* parent)
    : QPrintPreviewDialog(parent), pages_(std::move(pages))
{
    setWindowTitle(title);
    // Full-page mode puts the drawing origin at the paper's corner rather than inside the
    // printer's margins, so the pages land where they were laid out.
    printer()->setFullPage(true);
    printer()->setDocName(title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        // The preview itself draws through a picture engine; any other engine is paper or a file.
        const QPaintEngine* engine = p->paintEngine();
        // A missing engine counts as paper, so the check still runs in that case.
        const bool toPaper = !engine || engine->type() != QPaintEngine::Picture;
        // When the check is refused the handler returns before anything is drawn, so the job stays
        // empty.
        if (toPaper && beforePaper_ && !beforePaper_()) return;
        PrintOrReport(*p, pages_);
    });
    // The preview widget and the toolbar are found among the dialog's children by type; either one
    // may be absent, so each is used only when found.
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

bool TPodgladFrm::SavePdf(const QString& path) const
{
    // Because of the && order, the outline is added only after the pages were written; a failed
    // page write skips it and gives false.
    return PrintPagesToPdf(path, PageList(pages_)) && AddPdfOutline(path, marks_);
}

void TPodgladFrm::askAndSavePdf()
{
    if (beforePaper_ && !beforePaper_()) return;
    // Cancelling the file dialog gives an empty path, and the command then ends without a message.
    const QString path = AskPdfFileName(this, QStringLiteral("Zapisz PDF"), windowTitle() + QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    if (!SavePdf(path)) ShowError(QStringLiteral("Nie można zapisać pliku ") + path);
}

namespace {

// The form's model loaded for the target; nullptr when there is nothing to load.
std::unique_ptr<TFormModel> loaded(const TFormEntry& form, const TFormTarget& target)
{
    if (!form.make) return nullptr;
    std::unique_ptr<TFormModel> m = form.make();
    // A model that fails to load is destroyed here, and the caller gets nullptr.
    if (!m->LoadFor(target)) return nullptr;
    return m;
}

QString titleOf(const TFormEntry& form) { return FormSymbol(form.kind); }

}  // namespace

bool PodgladForm(const TFormEntry& form, const TFormTarget& target, QWidget* parent)
{
    const std::unique_ptr<TFormModel> m = loaded(form, target);
    if (!m) return false;
    TPodgladFrm frm(FormPrintout(form, *m), titleOf(form), parent);
    // The check captures m and target by reference; this holds because exec blocks until the
    // window closes, while both are still alive.
    frm.setBeforePaper([&] { return MayGoToPaper(*m, target, FormTitle(form, target)); });
    frm.exec();
    return true;
}

bool WydrukForm(const TFormEntry& form, const TFormTarget& target, QWidget* parent)
{
    const std::unique_ptr<TFormModel> m = loaded(form, target);
    if (!m) return false;
    // The check comes before the print dialog, so a refusal never shows that dialog.
    if (!MayGoToPaper(*m, target, FormTitle(form, target))) return false;
    const TArkuszPages pages = FormPrintout(form, *m);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titleOf(form));
    QPrintDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    RememberPdfFolder(printer);
    return PrintOrReport(printer, pages);
}

bool PrintOrReport(QPrinter& printer, const TArkuszPages& pages)
{
    if (PrintComposite(printer, PageList(pages))) return true;
    ShowError(PrintStartFailedMessage(printer));
    return false;
}

bool ZapiszFormPdf(const TFormEntry& form, const TFormTarget& target, const QString& path)
{
    const std::unique_ptr<TFormModel> m = loaded(form, target);
    if (!m) return false;
    return SaveFormPdf(form, *m, path);
}
