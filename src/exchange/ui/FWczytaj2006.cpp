/*
 * Offers the taxpayers of the previous year's register for taking over. Execute builds the dialog,
 * opens the folder stored in the settings through Open, and shows the dialog only when Open finds
 * at least one candidate. source_ holds the opened previous-year tables; it is reset on every
 * failure, and StartBtnClick refuses to run without it. Start walks every line, imports the
 * checked ones while the progress bar advances, and keeps the dialog busy until the walk ends.
 */
#include "exchange/ui/FWczytaj2006.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/Messages.h"
#include "exchange/PreviousYear.h"
#include "exchange/TaxpayerImport.h"
#include "exchange/ui/ExchangeWidgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TWczytaj2006Frm::TWczytaj2006Frm(QWidget* parent) : TBusyDialog(parent)
{
    setObjectName(QStringLiteral("Wczytaj2006Frm"));
    setWindowTitle(QStringLiteral("Wczytanie danych podatników"));
    setMinimumWidth(570);

    EdLista = new TCheckList;
    EdLista->setObjectName(QStringLiteral("EdLista"));
    EdLista->setMinimumHeight(320);

    StartBtn = NewDialogButton(QStringLiteral("&Start"), QStringLiteral("StartBtn"));
    ZaznaczBtn = NewDialogButton(QStringLiteral("Zaznacz &wszystkie"), QStringLiteral("ZaznaczBtn"));
    CloseBtn = NewDialogButton(QStringLiteral("&Zamknij"), QStringLiteral("CloseBtn"));

    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    // A 0..1 range at value 0 shows an empty bar while idle; StartBtnClick puts this back after
    // each run.
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    auto* progress = new QGroupBox(QStringLiteral("Zaawansowanie"));
    (new QVBoxLayout(progress))->addWidget(ProgressBar);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress, 1);
    bottom->addWidget(StartBtn, 0, Qt::AlignBottom);
    bottom->addWidget(ZaznaczBtn, 0, Qt::AlignBottom);
    bottom->addWidget(CloseBtn, 0, Qt::AlignBottom);
    auto* v = new QVBoxLayout(this);
    v->addWidget(EdLista, 1);
    v->addLayout(bottom);

    connect(StartBtn, &QPushButton::clicked, this, &TWczytaj2006Frm::StartBtnClick);
    connect(ZaznaczBtn, &QPushButton::clicked, this, &TWczytaj2006Frm::ZaznaczBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TWczytaj2006Frm::~TWczytaj2006Frm() = default;

bool TWczytaj2006Frm::Execute(QWidget* parent)
{
    TWczytaj2006Frm f(parent);
    if (!f.Open(ReadPreviousYearPath())) return false;
    f.exec();
    return true;
}

bool TWczytaj2006Frm::Open(const QString& folder)
{
    // Creating the source does not open it. Open() returns an empty string on success and
    // otherwise the message to show.
    source_ = std::make_unique<TPreviousYear>(folder);
    const QString failure = source_->Open();
    if (!failure.isEmpty()) {
        source_.reset();
        ShowWarning(failure);
        return false;
    }
    // The list is cleared first, so a repeated Open replaces the lines rather than adding to them.
    EdLista->clear();
    try {
        // Each candidate's text becomes a line, with its previous-year PodatId as the value. A
        // database error while listing discards the source.
        for (const TPreviousYear::TCandidate& c : source_->Candidates()) EdLista->addLine(c.line, c.podatId);
    } catch (const DbError& e) {
        source_.reset();
        ShowError(e.message());
        return false;
    }
    if (EdLista->count() == 0) {
        source_.reset();
        ShowWarning(QStringLiteral("Brak pozycji do wczytania."));
        return false;
    }
    EdLista->setCurrentRow(0);
    EdLista->setFocus();
    return true;
}

void TWczytaj2006Frm::ZaznaczBtnClick() { EdLista->setAllChecked(true); }

int TWczytaj2006Frm::StartBtnClick()
{
    // Running() stops a second start while the loop processes events; without source_ there is
    // nothing to import from.
    if (Running() || !source_) return -1;
    if (EdLista->checkedCount() == 0) {
        ShowWarning(QStringLiteral("Nie zaznaczono podatników do wczytania."));
        return -1;
    }
    setRunning(true);
    for (QPushButton* b : {StartBtn, ZaznaczBtn, CloseBtn}) b->setEnabled(false);
    EdLista->setEnabled(false);
    // The range covers every line, checked or not, because the loop advances one step per line.
    // For example, 40 lines give 1..40, and the bar reaches 40 at the last line even when only 3
    // are checked.
    ProgressBar->setRange(1, EdLista->count());
    ProgressBar->setValue(ProgressBar->minimum() - 1);
    int count = 0;
    QString failure;
    {
        // quiet lives in this inner block, so it ends before the controls are enabled again and
        // before any message box.
        TQuietRegister quiet;
        try {
            // One finder is shared by every Import call of this run.
            TOfficeFinder offices;
            for (int i = 0; i < EdLista->count(); ++i) {
                ProgressBar->setValue(i + 1);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                const QListWidgetItem* line = EdLista->item(i);
                if (line->checkState() != Qt::Checked) continue;
                // The count grows only when Import returns true, so it counts the taxpayers
                // actually taken over, not the checked lines.
                if (source_->Import(line->data(Qt::UserRole).toInt(), offices)) ++count;
            }
        } catch (const DbError& e) {
            // A database error ends the walk. Those taken over before it stay counted, and that
            // count is returned after the error is shown.
            failure = e.message();
        }
    }
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    setRunning(false);
    for (QPushButton* b : {StartBtn, ZaznaczBtn, CloseBtn}) b->setEnabled(true);
    EdLista->setEnabled(true);
    if (!failure.isEmpty()) {
        ShowError(failure);
        return count;
    }
    ShowWarning(QStringLiteral("Liczba wczytanych podatników: ") + QString::number(count));
    return count;
}
