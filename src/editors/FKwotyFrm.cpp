/*
 * Shows and edits the itemised rows behind one box. TKwotyModel presents the dialog's TKwotyList
 * as a two-column grid, and it is reset as a whole after every change. TKwotyFrm is a single
 * dialog reused for the whole run. prepare opens the list for a key; Add, Edit and Delete change
 * rows through the list and TEditKwota; afterChange then resets the grid, selects a row and
 * refreshes the status text and buttons. ItemiseAmount runs the shared dialog for a box editor
 * and, when the user accepts, puts the list's result into that box.
 */
#include "editors/FKwotyFrm.h"

#include "core/FDM.h"
#include "editors/FEditKwotaFrm.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "widgets/RowGrid.h"
#include "widgets/GSkEditCalc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// ---- Grid model ----------------------------------------------------------------------------

int TKwotyModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_->count(); }
int TKwotyModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TKwotyModel::data(const QModelIndex& index, int role) const
{
    // Rows at or past the list's count return no data.
    if (!index.isValid() || index.row() >= list_->count()) return {};
    const TKwota& r = list_->rows().at(index.row());
    // Column 0 shows the description, and column 1 shows the amount through FormatAmount, aligned
    // right.
    if (role == Qt::DisplayRole) return index.column() == 0 ? QVariant(r.opis) : QVariant(FormatAmount(r.kwota));
    if (role == Qt::TextAlignmentRole && index.column() == 1) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TKwotyModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("Opis") : QStringLiteral("Kwota");
}

// ---- Dialog --------------------------------------------------------------------------------

TKwotyFrm::TKwotyFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KwotyFrm"));
    resize(560, 360);
    PozycjaOpisLbl = new QLabel(this);
    PozycjaOpisLbl->setObjectName(QStringLiteral("PozycjaOpisLbl"));
    PozycjaOpisLbl->setWordWrap(true);

    model_ = new TKwotyModel(&list_, this);
    Grid = NewRowGrid(QStringLiteral("Grid"), model_, this);
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Grid->horizontalHeader()->resizeSection(1, 130);
    connect(Grid, &QTableView::doubleClicked, this, [this] { PoprawBtnClick(); });

    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::StyledPanel);
    StatusBar->setFrameShadow(QFrame::Sunken);

    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    DodajBtn = button("DodajBtn", "&Dodaj");
    PoprawBtn = button("PoprawBtn", "&Popraw");
    UsunBtn = button("UsunBtn", "&Usuń");
    ZapiszBtn = button("ZapiszBtn", "&Zapisz");
    AnulujBtn = button("AnulujBtn", "&Anuluj");
    connect(DodajBtn, &QPushButton::clicked, this, &TKwotyFrm::DodajBtnClick);
    connect(PoprawBtn, &QPushButton::clicked, this, &TKwotyFrm::PoprawBtnClick);
    connect(UsunBtn, &QPushButton::clicked, this, &TKwotyFrm::UsunBtnClick);
    connect(ZapiszBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {DodajBtn, PoprawBtn, UsunBtn}) side->addWidget(b);
    side->addStretch();
    side->addWidget(ZapiszBtn);
    side->addWidget(AnulujBtn);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Grid, 1);
    middle->addLayout(side);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PozycjaOpisLbl);
    main->addLayout(middle, 1);
    main->addWidget(StatusBar);
}

// The QPointer becomes null if the dialog is deleted, and a new one is then created. Otherwise
// every call returns the same parentless dialog.
TKwotyFrm* TKwotyFrm::Instance()
{
    static QPointer<TKwotyFrm> instance;
    if (!instance) instance = new TKwotyFrm;
    return instance;
}

bool TKwotyFrm::prepare(const TKwotyKey& key)
{
    // When the list cannot be opened, the model is still reset so the grid reads the list's counts
    // again.
    if (!list_.open(key)) {
        model_->reset();
        return false;
    }
    setWindowTitle(list_.caption());
    PozycjaOpisLbl->setText(list_.description());
    // Selects the first row, or none when the list is empty.
    afterChange(list_.count() > 0 ? 0 : -1);
    Grid->setFocus();
    return true;
}

int TKwotyFrm::Execute(int podatId, int formKind, int person, int box, int nrZal)
{
    // A failed prepare returns Rejected, the same value as a cancel.
    if (!prepare({podatId, formKind, person, box, nrZal})) return QDialog::Rejected;
    return exec();
}

int TKwotyFrm::currentRow() const
{
    const QModelIndex i = Grid->currentIndex();
    // Returns -1 when the grid has no current cell.
    return i.isValid() ? i.row() : -1;
}

void TKwotyFrm::selectRow(int row)
{
    // Any row out of range, including -1, clears the current index instead of selecting a row.
    if (row < 0 || row >= list_.count()) {
        Grid->setCurrentIndex(QModelIndex());
        return;
    }
    Grid->selectRow(row);
    Grid->setCurrentIndex(model_->index(row, 0));
}

QString TKwotyFrm::statusText() const { return StatusBar->text(); }

void TKwotyFrm::afterChange(int row)
{
    // The model is reset first, so selectRow checks against the new row count. Edit and Delete are
    // enabled only when the list has rows.
    model_->reset();
    selectRow(row);
    StatusBar->setText(list_.statusText());
    const bool any = list_.count() > 0;
    PoprawBtn->setEnabled(any);
    UsunBtn->setEnabled(any);
}

void TKwotyFrm::DodajBtnClick()
{
    TEditKwota dlg(&list_, this);
    dlg.startInsert();
    // The current row is remembered before exec so that a cancel restores it. After an accept, the
    // written row is found again by its order number through indexOf.
    const int keep = currentRow();
    if (dlg.exec() == QDialog::Accepted) afterChange(list_.indexOf(dlg.postedPorz()));
    else afterChange(keep);
}

void TKwotyFrm::PoprawBtnClick()
{
    const int row = currentRow();
    if (row < 0) return;
    TEditKwota dlg(&list_, this);
    // If the row's order number no longer finds a record, the list is reloaded and the selection
    // clamped. For example, row 5 in a list that reloads to 3 rows becomes min(5, 2) = 2, and an
    // empty list gives -1, which clears the selection.
    if (!dlg.startEdit(list_.rows().at(row).porz)) {
        list_.reload();
        afterChange(std::min(row, list_.count() - 1));
        return;
    }
    if (dlg.exec() == QDialog::Accepted) afterChange(list_.indexOf(dlg.postedPorz()));
    else afterChange(row);
}

void TKwotyFrm::UsunBtnClick()
{
    const int row = currentRow();
    if (row < 0) return;
    if (!Confirm(QStringLiteral("Usunąć bieżącą pozycję z wykazu?"))) return;
    int next = row;
    try {
        // removeAt returns the row to select next. On a DbError the message is shown, the list is
        // reloaded, and the old row index is kept for the selection.
        next = list_.removeAt(row);
    } catch (const DbError& e) {
        ShowError(e.message());
        list_.reload();
    }
    afterChange(next);
}

bool ItemiseAmount(TGSkEditCalc* box, const TKwotyKey& key)
{
    TKwotyFrm* dlg = TKwotyFrm::Instance();
    // Uses the shared dialog. Only on an accept does the box get the list's result, marked as not
    // blank, and its exit handling then carries the value on as if it had been typed.
    if (dlg->Execute(key.podatId, key.formKind, key.person, key.box, key.nrZal) != QDialog::Accepted) return false;
    box->setValue(dlg->Result());
    box->setIsEmpty(false);
    box->runExitHandling();
    return true;
}
