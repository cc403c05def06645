/*
 * Shows every row of `Urzedy` in a grid by name, with the current office's transfer-form lines and
 * account below it, and buttons that add, edit and delete offices. The grid selection and the
 * table's current row follow each other: picking a row moves the table, and a table move or a
 * model reset reselects the row, with syncing_ keeping the two from feeding back. Add and Edit
 * open TUrzedyFrm modally, and Delete refuses offices that are still in use. changed_ tells
 * Execute's caller that the list may differ.
 */
#include "register/ui/FUrzedyTbl.h"

#include "core/FDM.h"
#include "register/ui/FUrzedyFrm.h"
#include "core/Messages.h"
#include "widgets/RowGrid.h"
#include "register/TableList.h"
#include "register/UrzedyEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TUrzedyTbl::TUrzedyTbl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UrzedyTbl"));
    setWindowTitle(QStringLiteral("Urzędy skarbowe"));
    TTable* t = DM()->Urzedy;
    t->ensureOpen();

    model_ = new TTableList(t, {QStringLiteral("Nazwa")}, {QStringLiteral("Nazwa")}, this);
    List = NewRowGrid(QStringLiteral("UrzedyGrid"), model_);
    // Each row is the font's height plus 6 pixels.
    List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().height() + 6);
    List->horizontalHeader()->setStretchLastSection(true);
    List->setMinimumSize(460, 300);
    connect(List->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        // Skipped while selectCurrent moves the selection itself, so setting the grid's row does
        // not write back to the table.
        if (!syncing_ && cur.isValid()) model_->setCurrentRow(cur.row());
    });
    connect(List, &QAbstractItemView::doubleClicked, this, &TUrzedyTbl::Edit);
    connect(model_, &QAbstractItemModel::modelReset, this, &TUrzedyTbl::selectCurrent);
    connect(t, &TTable::currentChanged, this, [this] {
        selectCurrent();
        showCurrent();
    });

    NazwaA = new QLabel;
    NazwaB = new QLabel;
    Konto = new QLabel;
    for (QLabel* l : {NazwaA, NazwaB, Konto}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setFrameShape(QFrame::StyledPanel);
        // Three quarters of the width of 27 letters W; 27 is the line length the editor allows for
        // NazwaA and NazwaB.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(27, u'W')) * 3 / 4);
    }
    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Nazwa")), 0, 0);
    details->addWidget(NazwaA, 0, 1);
    details->addWidget(NazwaB, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Konto")), 2, 0);
    details->addWidget(Konto, 2, 1);
    details->setColumnStretch(1, 1);

    Dodaj = new QPushButton(QStringLiteral("&Dodaj"));
    Popraw = new QPushButton(QStringLiteral("&Popraw"));
    Usun = new QPushButton(QStringLiteral("&Usuń"));
    Zamknij = new QPushButton(QStringLiteral("&Zamknij"));
    // Without auto-default, a focused button does not take Enter.
    for (QPushButton* b : {Dodaj, Popraw, Usun, Zamknij}) b->setAutoDefault(false);
    connect(Dodaj, &QPushButton::clicked, this, &TUrzedyTbl::Add);
    connect(Popraw, &QPushButton::clicked, this, &TUrzedyTbl::Edit);
    connect(Usun, &QPushButton::clicked, this, &TUrzedyTbl::Delete);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Dodaj, Popraw, Usun}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Zamknij);

    auto* left = new QVBoxLayout;
    left->addWidget(List, 1);
    left->addLayout(details);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);

    selectCurrent();
    showCurrent();
}

bool TUrzedyTbl::Execute(QWidget* parent)
{
    TUrzedyTbl dlg(parent);
    dlg.exec();
    return dlg.Changed();
}

void TUrzedyTbl::selectCurrent()
{
    // Guards against re-entry; the currentRowChanged handler above checks the same flag.
    if (syncing_) return;
    syncing_ = true;
    const int row = model_->currentRow();
    // A current row of -1 or past the end, as on an empty table, leaves the selection as it is.
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex idx = model_->index(row, 0);
        List->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        List->scrollTo(idx);
    }
    syncing_ = false;
}

void TUrzedyTbl::showCurrent()
{
    TTable* t = DM()->Urzedy;
    // A closed or empty table blanks the details and disables Popraw and Usun, since they have no
    // row to work on.
    const bool any = t->isOpen() && t->recordCount() > 0;
    NazwaA->setText(any ? t->asString(QStringLiteral("NazwaA")) : QString());
    NazwaB->setText(any ? t->asString(QStringLiteral("NazwaB")) : QString());
    Konto->setText(any ? t->asString(QStringLiteral("Konto")) : QString());
    Popraw->setEnabled(any);
    Usun->setEnabled(any);
}

void TUrzedyTbl::Add()
{
    // Set before the editor runs, so a cancelled add still reports a possible change.
    changed_ = true;
    TUrzedyFrm f(true, this);
    f.exec();
    showCurrent();
}

void TUrzedyTbl::Edit()
{
    if (DM()->Urzedy->recordCount() == 0) return;
    changed_ = true;
    TUrzedyFrm f(false, this);
    f.exec();
    showCurrent();
}

void TUrzedyTbl::Delete()
{
    TTable* t = DM()->Urzedy;
    if (t->recordCount() == 0) return;
    try {
        // When OfficeInUse reports this office's id, nothing is removed and only a warning is
        // shown.
        if (OfficeInUse(t->asInt(QStringLiteral("UrzadId")))) {
            ShowWarning(OfficeInUseMessage());
            return;
        }
        if (!Confirm(DeleteOfficeQuestion())) return;
        changed_ = true;
        t->remove();
    } catch (const DbError& e) {
        // After a failed check or delete, the table is refreshed before the error is shown;
        // showCurrent below redraws the details either way.
        t->refresh();
        ShowError(e.message());
    }
    showCurrent();
}
