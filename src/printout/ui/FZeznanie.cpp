/*
 * Sends one taxpayer's whole return to a preview, a printer or a PDF file, and writes every
 * taxpayer's return into PDF files in one batch. Each single command builds a fresh TCaleZeznanie
 * and loads it through load, which warns and gives false when nothing is filled in. It then passes
 * the pages on to the shared preview window or to PrintOrReport. The batch reads all taxpayer ids
 * and hands them to SaveReturnsPdf with a callback that drives a progress window the user can
 * cancel. It then turns the returned counts and name lists into the summary text.
 */
#include "printout/ui/FZeznanie.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "printout/CaleZeznanie.h"
#include "printout/ui/FPodglad.h"
#include "widgets/PolishUi.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace {

QString nothingToPrint()
{
    return QStringLiteral("Podatnik nie ma wypełnionego zeznania do wydruku.");
}

// Loads the whole return; false (told) when there is nothing to print.
bool load(TCaleZeznanie& z, int podatId)
{
    if (z.Load(podatId)) return true;
    ShowWarning(nothingToPrint());
    return false;
}

QString titleOf(int podatId)
{
    const QString who = TaxpayerName(podatId).full();
    // A taxpayer without a name gets the bare title, so the title never ends with a dangling " -
    // ".
    return who.isEmpty() ? QStringLiteral("Zeznanie") : QStringLiteral("Zeznanie - ") + who;
}

}  // namespace

bool PodgladZeznania(int podatId, QWidget* parent)
{
    TCaleZeznanie z;
    if (!load(z, podatId)) return false;
    TPodgladFrm frm(z.takePages(), titleOf(podatId), parent);
    // Bookmarks reach the PDF only when the file is saved from this preview window.
    frm.setBookmarks(z.bookmarks());
    // z is captured by reference; it stays alive because exec blocks until the window closes.
    frm.setBeforePaper([&z] { return MayGoToPaper(z.withErrors()); });
    frm.exec();
    return true;
}

bool WydrukZeznania(int podatId, QWidget* parent)
{
    TCaleZeznanie z;
    // The check comes before the printer dialog, so refusing it shows no dialog at all.
    if (!load(z, podatId) || !MayGoToPaper(z.withErrors())) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titleOf(podatId));
    QPrintDialog dlg(&printer, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    RememberPdfFolder(printer);
    return PrintOrReport(printer, z.pages());
}

bool ZapiszZeznaniePdf(int podatId, QWidget* parent)
{
    TCaleZeznanie z;
    if (!load(z, podatId) || !MayGoToPaper(z.withErrors())) return false;
    const TTaxpayerName who = TaxpayerName(podatId);
    // Without a taxpayer name, the suggested file name falls back to a fixed one.
    const QString name = who.full().isEmpty() ? QStringLiteral("Zeznanie.pdf")
                                               : ReturnFileName(who.surname, who.firstName, podatId);
    const QString path = AskPdfFileName(parent, QStringLiteral("Zapisz PDF zeznania"), name);
    if (path.isEmpty()) return false;
    if (z.SavePdf(path)) return true;
    ShowError(QStringLiteral("Nie można zapisać pliku ") + QDir::toNativeSeparators(path));
    return false;
}

void ZapiszPdfWszystkich(QWidget* parent)
{
    const QString folder = AskPdfFolder(parent, QStringLiteral("Zapisz PDF wszystkich podatników - folder"));
    if (folder.isEmpty()) return;
    ShowInfo(ZapiszPdfWszystkichDo(folder, parent));
}

QString ZapiszPdfWszystkichDo(const QString& folder, QWidget* parent)
{
    QVector<int> ids;
    TTable* p = DM()->Podatnik;
    p->ensureOpen();
    // Only the first selected column, PodatId, is read from each row.
    for (const auto& r : p->select(QString(), {}, {QStringLiteral("PodatId")})) ids << r[0].toInt();

    QProgressDialog progress(QStringLiteral("Zapisywanie zeznań w plikach PDF…"), QStringLiteral("&Anuluj"), 0,
                             int(ids.size()), parent);
    progress.setWindowTitle(QStringLiteral("Zapisz PDF wszystkich podatników"));
    progress.setWindowModality(Qt::WindowModal);
    // The window appears only if saving lasts longer than 300 ms, so a short batch shows nothing.
    progress.setMinimumDuration(300);
    // The callback reports the files done and names the next one, counting from 1: done 2 of total
    // 5 shows "(3 z 5)". After the last file the label is left as it is. processEvents lets a
    // Cancel click register, and returning false asks the batch to stop.
    const TBatchResult r = SaveReturnsPdf(ids, folder, [&](int done, int total, const QString& name) {
        progress.setValue(done);
        if (done < total) progress.setLabelText(QStringLiteral("Zapisywanie zeznania: %1 (%2 z %3)").arg(name).arg(done + 1).arg(total));
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Hiding the progress window first keeps it from staying up behind the summary.
    progress.reset();

    // Sections are joined with carriage returns, and each list is added only when it holds names.
    QString text = QStringLiteral("Zapisano plików PDF: %1 (folder %2).").arg(r.written).arg(QDir::toNativeSeparators(folder));
    if (r.cancelled) text += QStringLiteral("\rZapisywanie przerwano.");
    if (!r.withErrors.isEmpty())
        text += QStringLiteral("\r\rZeznania z błędami (%1):\r").arg(r.withErrors.size()) + r.withErrors.join(u'\r');
    if (!r.skipped.isEmpty())
        text += QStringLiteral("\r\rPominięto, bez wypełnionego zeznania (%1):\r").arg(r.skipped.size()) +
                r.skipped.join(u'\r');
    if (!r.failed.isEmpty())
        text += QStringLiteral("\r\rNie udało się zapisać (%1):\r").arg(r.failed.size()) + r.failed.join(u'\r');
    return text;
}
