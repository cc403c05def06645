/*
 * Builds the dialog shared by backup and restore and shows the course of a copy in it. Pressing
 * Start calls the subclass's run() unless a run is under way. That run reports back through busy,
 * status, showBar and progress. Each of these lets pending paint events through with paintNow,
 * because the copying holds the event loop. The folder box starts from the saved backup folder.
 */
#include "exchange/ui/BackupDialog.h"

#include "core/Config.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The bar counts in steps of this many parts of the whole, so that sizes beyond an int fit.
constexpr int kBarSteps = 1000;
}

TBackupDialog::TBackupDialog(const TTexts& texts, const QString& dataFolder, QWidget* parent)
    : TBusyDialog(parent), dataFolder_(dataFolder)
{
    setWindowTitle(texts.caption);

    Folder = new QLineEdit(ReadBackupFolder());
    Folder->setObjectName(QStringLiteral("Folder"));
    Folder->setMinimumWidth(360);
    auto* label = new QLabel(texts.folderLabel);
    label->setBuddy(Folder);
    Browse = NewBrowseButton(QStringLiteral("Browse"));
    connect(Browse, &QToolButton::clicked, this, &TBackupDialog::browse);

    Progress = new QProgressBar;
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, kBarSteps);
    Progress->setTextVisible(false);
    // Keeps its room while hidden, so the window does not jump when copying starts.
    QSizePolicy keep = Progress->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Progress->setSizePolicy(keep);
    Progress->hide();

    Status = new QLabel;
    Status->setObjectName(QStringLiteral("Status"));
    Status->setMinimumWidth(360);
    Status->setTextFormat(Qt::PlainText);

    Start = new QPushButton(QStringLiteral("&Start"));
    Start->setObjectName(QStringLiteral("Start"));
    Start->setDefault(true);
    Close = NewDialogButton(texts.closeText, QStringLiteral("Zamknij"));
    connect(Start, &QPushButton::clicked, this, [this] {
        if (!Running()) run();
    });
    connect(Close, &QPushButton::clicked, this, &TBackupDialog::reject);

    QHBoxLayout* folderRow = BoxWithBrowseButton(Folder, Browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Start);
    buttons->addWidget(Close);
    auto* v = new QVBoxLayout(this);
    v->addWidget(label);
    v->addLayout(folderRow);
    v->addSpacing(6);
    v->addWidget(Progress);
    v->addLayout(buttons);
    QStatusBar* line = NewStatusLine();
    line->addWidget(Status, 1);
    v->addWidget(line);
    // Until a run reports, the status line shows the subclass's prefix followed by the data
    // folder.
    Status->setText(texts.statusPrefix + dataFolder);
    setTabOrder(Folder, Browse);
    setTabOrder(Browse, Start);
    setTabOrder(Start, Close);
}

void TBackupDialog::browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Wybierz folder"), Folder->text());
    if (!chosen.isEmpty()) Folder->setText(QDir::toNativeSeparators(chosen));
}

void TBackupDialog::busy(bool running)
{
    // Close is disabled as well, and setRunning makes TBusyDialog refuse Escape and the window's
    // close button for the same span.
    setRunning(running);
    for (QWidget* w : {static_cast<QWidget*>(Start), static_cast<QWidget*>(Close), static_cast<QWidget*>(Browse),
                       static_cast<QWidget*>(Folder)})
        w->setEnabled(!running);
    paintNow();
}

void TBackupDialog::status(const QString& text)
{
    // A long path keeps its both ends in view; the whole text is in the hint.
    const int width = Status->isVisible() ? Status->contentsRect().width() - 4 : Status->minimumWidth();
    Status->setText(Status->fontMetrics().elidedText(text, Qt::ElideMiddle, width));
    Status->setToolTip(text);
    paintNow();
}

void TBackupDialog::showBar(bool shown)
{
    Progress->setValue(0);
    Progress->setVisible(shown);
    paintNow();
}

void TBackupDialog::progress(qint64 done, qint64 total)
{
    // Counts in thousandths of the total: 1.5 GB done of 6 GB gives 250. done is capped at total
    // so the bar never passes 1000, and a zero total gives 0; the product is taken in 64 bits.
    const int step = total > 0 ? int(qMin(done, total) * kBarSteps / total) : 0;
    // An unchanged step returns early, so a run that reports every block repaints at most about a
    // thousand times.
    if (step == Progress->value()) return;
    Progress->setValue(step);
    paintNow();
}

void TBackupDialog::paintNow()
{
    // User input stays queued, so clicks made during a run reach the buttons only after it ends;
    // painting and other events go through now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
