/*
 * Builds the overprint dialog and runs a form's overprint through it. Prepare adapts the six page
 * boxes to the form's page count. Print copies the widget state into pages_, copies_ and sort_,
 * which Pages, Copies and Sort read after exec returns. RunOverprint shows the dialog and hands
 * the stored choice to PrintOverprint with a TOverprintOutput on the dialog's printer. NadrukForm
 * first loads the model and checks MayGoToPaper.
 */
#include "overprint/ui/FDruk.h"

#include "forms/PrzedDrukiem.h"
#include "overprint/ui/MarginesyFrm.h"
#include "overprint/Nadruki.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "widgets/PolishUi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The dialog owns one high-resolution printer for its whole life, so a printer or PDF file chosen
// once stays chosen.
TDrukFrm::TDrukFrm(QWidget* parent) : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("DrukFrm"));
    setWindowTitle(QStringLiteral("Nadruk"));

    auto* printerGroup = new QGroupBox(QStringLiteral("Aktualna drukarka"), this);
    printerName_ = new QLabel(printerGroup);
    printerName_->setObjectName(QStringLiteral("NazwaDrukarki"));
    auto* choose = new QPushButton(QStringLiteral("&Drukarka"), printerGroup);
    choose->setObjectName(QStringLiteral("Drukarka"));
    auto* pl = new QHBoxLayout(printerGroup);
    pl->addWidget(printerName_, 1);
    pl->addWidget(choose);
    connect(choose, &QPushButton::clicked, this, &TDrukFrm::ChoosePrinter);

    auto* copiesGroup = new QGroupBox(QStringLiteral("Kopie"), this);
    auto* copiesLabel = new QLabel(QStringLiteral("&Liczba kopii"), copiesGroup);
    copiesEdit_ = new QSpinBox(copiesGroup);
    copiesEdit_->setObjectName(QStringLiteral("LiczbaKopii"));
    copiesEdit_->setRange(1, 99);
    copiesLabel->setBuddy(copiesEdit_);
    sortBox_ = new QCheckBox(QStringLiteral("&Sortuj"), copiesGroup);
    sortBox_->setObjectName(QStringLiteral("Sortuj"));
    auto* cl = new QHBoxLayout(copiesGroup);
    cl->addWidget(copiesLabel);
    cl->addWidget(copiesEdit_);
    cl->addSpacing(12);
    cl->addWidget(sortBox_);
    cl->addStretch(1);
    // Sorting only matters with more than one copy; updateSort enables the box from the copy
    // count.
    connect(copiesEdit_, &QSpinBox::valueChanged, this, &TDrukFrm::updateSort);

    auto* pagesGroup = new QGroupBox(QStringLiteral("Strony do wydruku"), this);
    auto* grid = new QGridLayout(pagesGroup);
    // All six boxes always exist and are laid out as three rows by two columns: i % 3 is the row
    // and i / 3 the column, so page 5 (i 4) sits in row 1, column 1. Prepare hides those the form
    // lacks.
    for (int i = 0; i < 6; ++i) {
        pageBoxes_[i] = new QCheckBox(QStringLiteral("Strona &%1").arg(i + 1), pagesGroup);
        pageBoxes_[i]->setObjectName(QStringLiteral("Strona%1").arg(i + 1));
        grid->addWidget(pageBoxes_[i], i % 3, i / 3);
    }
    selectAll_ = new QPushButton(QStringLiteral("Zaznacz &wszystkie"), pagesGroup);
    selectAll_->setObjectName(QStringLiteral("ZaznaczWszystkie"));
    grid->addWidget(selectAll_, 3, 0, 1, 2);
    connect(selectAll_, &QPushButton::clicked, this, &TDrukFrm::SelectAll);

    margins_ = new QPushButton(QStringLiteral("&Marginesy"), this);
    margins_->setObjectName(QStringLiteral("Marginesy"));
    auto* print = new QPushButton(QStringLiteral("D&rukuj"), this);
    print->setObjectName(QStringLiteral("Drukuj"));
    print->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("Anuluj"));
    connect(margins_, &QPushButton::clicked, this, &TDrukFrm::OpenMargins);
    connect(print, &QPushButton::clicked, this, &TDrukFrm::Print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bl = new QHBoxLayout;
    bl->addWidget(margins_);
    bl->addStretch(1);
    bl->addWidget(print);
    bl->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addWidget(copiesGroup);
    layout->addWidget(pagesGroup);
    layout->addLayout(bl);
    // A fixed size lets the dialog shrink when Prepare hides page boxes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showPrinter();
    updateSort();
}

TDrukFrm::~TDrukFrm() = default;

QString TDrukFrm::NoPageMessage() { return QStringLiteral("Nie zaznaczono żadnej strony do wydruku."); }

void TDrukFrm::showPrinter()
{
    // When the printer writes a PDF, the label names the target file after "plik PDF: ".
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    printerName_->setText(pdf ? QStringLiteral("plik PDF: ") + PrintTarget(*printer_) : PrintTarget(*printer_));
}

void TDrukFrm::Prepare(int formKind)
{
    formKind_ = formKind;
    pageCount_ = OverprintPageCount(formKind);
    setWindowTitle(QStringLiteral("Nadruk - ") + FormTitles().value(formKind));
    showPrinter();
    // Every box is re-enabled because a previous one-page form left box 1 disabled. The checked
    // states carry over from the previous use.
    for (int i = 0; i < 6; ++i) {
        pageBoxes_[i]->setVisible(i < pageCount_);
        pageBoxes_[i]->setEnabled(true);
    }
    if (pageCount_ == 1) {
        // A one-page form has nothing to choose.
        pageBoxes_[0]->setChecked(true);
        pageBoxes_[0]->setEnabled(false);
    }
    // The "select all" button only shows with two or more pages.
    selectAll_->setVisible(pageCount_ >= 2);
    updateSort();
}

int TDrukFrm::Execute(int formKind)
{
    Prepare(formKind);
    return exec();
}

// Reads pages_, the state stored by the last accepted Print, not the boxes; with pages 1 and 3
// stored it gives {1, 3}.
QVector<int> TDrukFrm::Pages() const
{
    QVector<int> r;
    for (int i = 0; i < 6; ++i)
        if (pages_[i]) r << i + 1;
    return r;
}

void TDrukFrm::SelectAll()
{
    // Only boxes of the form's pages are ticked; hidden ones keep their state.
    for (int i = 0; i < pageCount_; ++i) pageBoxes_[i]->setChecked(true);
}

void TDrukFrm::updateSort() { sortBox_->setEnabled(copiesEdit_->value() > 1); }

void TDrukFrm::ChoosePrinter()
{
    QPrintDialog dialog(printer_.get(), this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The PDF folder is remembered only on OK, but the label is refreshed either way.
    if (dialog.exec() == QDialog::Accepted) RememberPdfFolder(*printer_);
    showPrinter();
}

TMarginesyFrm* TDrukFrm::marginesyFrm()
{
    // Created once and parented to this dialog, so Qt deletes it with the dialog.
    if (!marginesy_) marginesy_ = new TMarginesyFrm(this);
    return marginesy_;
}

void TDrukFrm::OpenMargins() { marginesyFrm()->Execute(formKind_); }

void TDrukFrm::Print()
{
    // Copies and sorting are stored before the page check, so they are already updated when the
    // dialog stays open with no page ticked.
    sort_ = sortBox_->isChecked();
    copies_ = copiesEdit_->value();
    // The pages the form does not have are hidden, never printed.
    bool any = false;
    for (int i = 0; i < pageCount_; ++i) any = any || pageBoxes_[i]->isChecked();
    if (!any) {
        ShowWarning(NoPageMessage());
        return;
    }
    // Hidden boxes left ticked by a longer form are stored as not chosen.
    for (int i = 0; i < 6; ++i) pages_[i] = i < pageCount_ && pageBoxes_[i]->isChecked();
    accept();
}

bool RunOverprint(TDrukFrm& dialog, int formKind, const TOverprintPageProc& printPage)
{
    if (dialog.Execute(formKind) != QDialog::Accepted) return false;
    const QVector<int> pages = dialog.Pages();
    // Nothing to print counts as not printed.
    if (pages.isEmpty()) return false;
    QStringList files;
    try {
        TOverprintOutput output(dialog.printer());
        PrintOverprint(output, pages, dialog.Copies(), dialog.Sort(), printPage);
        // The file names are read after all pages are printed and before the output object is
        // destroyed.
        files = output.files();
    } catch (const TPrintError& e) {
        ShowError(e.message());
        return false;
    }
    // Files are not seen coming out of a printer: say where they are.
    if (!files.isEmpty()) ShowInfo(PdfWrittenMessage(files));
    return true;
}

bool NadrukForm(TDrukFrm& dialog, const TFormEntry& form, TFormModel& model, const TFormTarget& target)
{
    if (!model.LoadFor(target)) return false;
    if (!MayGoToPaper(model, target, FormTitle(form, target))) return false;
    // The lambda holds form and model by reference, which is valid because RunOverprint prints
    // before it returns.
    return RunOverprint(dialog, form.kind,
                        [&](TOverprintOutput& o, int page) { PrintFormPage(o, form, model, page); });
}
