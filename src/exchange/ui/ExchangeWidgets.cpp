/*
 * Small widgets and builders shared by the exchange dialogs: a line edit that takes a dropped
 * file's path, a dialog base that cannot be closed while busy, and a checkable list that reports
 * check changes through one checksChanged signal. The rest are helpers for browse buttons, dialog
 * buttons and the status line.
 */
#include "exchange/ui/ExchangeWidgets.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace {

QString droppedFile(const QMimeData* m)
{
    if (!m || !m->hasUrls()) return QString();
    // The first URL that names a local file wins and other URLs are skipped; a drop with no local
    // file gets the line edit's ordinary handling.
    for (const QUrl& u : m->urls())
        if (u.isLocalFile()) return QDir::toNativeSeparators(u.toLocalFile());
    return QString();
}

}  // namespace

TFileBox::TFileBox(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(true); }

void TFileBox::dragEnterEvent(QDragEnterEvent* e)
{
    // Accepting here is what lets dropEvent receive a file; other drags, such as dragged text,
    // keep the line edit's own handling.
    if (!droppedFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
    else QLineEdit::dragEnterEvent(e);
}

void TFileBox::dropEvent(QDropEvent* e)
{
    const QString f = droppedFile(e->mimeData());
    if (f.isEmpty()) {
        QLineEdit::dropEvent(e);
        return;
    }
    setText(f);
    e->acceptProposedAction();
}

void TBusyDialog::reject()
{
    // Escape and any button wired to reject come through here, so they do nothing while running_
    // is set.
    if (!running_) QDialog::reject();
}

void TBusyDialog::closeEvent(QCloseEvent* e)
{
    // The window's own close button is refused the same way.
    if (running_) e->ignore();
    else QDialog::closeEvent(e);
}

TCheckList::TCheckList(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    // A change to a single line's check reaches listeners as checksChanged.
    connect(this, &QListWidget::itemChanged, this, &TCheckList::checksChanged);
}

void TCheckList::addLine(const QString& text, const QVariant& value)
{
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, value);
    // Blocked while the line is added, so adding does not look like a check change.
    const QSignalBlocker quiet(this);
    addItem(item);
}

void TCheckList::setAllChecked(bool checked)
{
    {
        const QSignalBlocker quiet(this);
        for (int i = 0; i < count(); ++i)
            if (item(i)->flags() & Qt::ItemIsEnabled) item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    viewport()->update();
    // One signal for the whole change instead of one per line.
    Q_EMIT checksChanged();
}

int TCheckList::checkedCount() const
{
    int n = 0;
    // Counts every checked line, enabled or not.
    for (int i = 0; i < count(); ++i) n += item(i)->checkState() == Qt::Checked ? 1 : 0;
    return n;
}

QVariantList TCheckList::checkedValues() const
{
    QVariantList out;
    // Values come in list order, as they were given to addLine.
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked) out << item(i)->data(Qt::UserRole);
    return out;
}

QString CheckedCountText(int count) { return QStringLiteral(" Zaznaczono: ") + QString::number(count); }

QToolButton* NewBrowseButton(const QString& name, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Przeglądanie"));
    return b;
}

QHBoxLayout* BoxWithBrowseButton(QWidget* box, QToolButton* button)
{
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
}

QPushButton* NewDialogButton(const QString& text, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    // Not auto-default, so Enter keeps going to the dialog's default button.
    b->setAutoDefault(false);
    return b;
}

QStatusBar* NewStatusLine()
{
    auto* s = new QStatusBar;
    s->setSizeGripEnabled(false);
    return s;
}
