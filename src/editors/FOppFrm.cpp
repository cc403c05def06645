/*
 * Lets the user pick a public-benefit organisation from the Opp table, optionally filtered by
 * town, and import a new list from a file. The constructor builds the town combo, the four-column
 * model behind Grid and three detail labels, then calls showList. showList fills the combo from
 * the MiastaOPP query and shows every row. Changing the town calls reload, which replaces the
 * model's rows and selects the first, and moving the current row updates the labels through
 * showCurrent. WybierzBtnClick copies the current row's KRS and name into krs_ and nazwa_ for the
 * caller and accepts. WczytajBtnClick and LoadList import a file and then redraw everything
 * through showList.
 */
#include "editors/FOppFrm.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "register/OppList.h"
#include "widgets/RowGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {
// Combo entry meaning no town filter; setTown turns it into an empty town, which reload reads as
// "all rows".
const QString kAny = QStringLiteral("Dowolna");
// Column order of both the query and the model: KRS 0, Nazwa 1, Wojew 2, Miasto 3. showCurrent and
// WybierzBtnClick read items by these indices.
const QStringList kFields = {QStringLiteral("KRS"), QStringLiteral("Nazwa"), QStringLiteral("Wojew"), QStringLiteral("Miasto")};

// The date of the list's state as the user gives it, `suggested` at first.
std::optional<QDate> askState(QWidget* parent, const QDate& suggested)
{
    // Modal dialog with one date field. It gives the date only when accepted with "Wczytaj", and
    // nullopt on "Anuluj" or when closed.
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Lista organizacji pożytku publicznego"));
    auto* date = new QDateEdit(suggested, &d);
    date->setObjectName(QStringLiteral("StanNa"));
    date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    date->setCalendarPopup(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Stan listy na dzień:"), date);
    auto* buttons = new QDialogButtonBox(&d);
    buttons->addButton(QStringLiteral("&Wczytaj"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* lay = new QVBoxLayout(&d);
    lay->addLayout(form);
    lay->addWidget(buttons);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return date->date();
}

}  // namespace

TOppFrm::TOppFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TOppFrm"));

    EdMiasto = new QComboBox(this);
    EdMiasto->setObjectName(QStringLiteral("EdMiasto"));
    EdMiasto->setMaxVisibleItems(24);
    auto* townLbl = new QLabel(QStringLiteral("&Miejscowość:"), this);
    townLbl->setBuddy(EdMiasto);
    WczytajBtn = new QPushButton(QStringLiteral("Wczytaj &listę..."), this);
    WczytajBtn->setObjectName(QStringLiteral("WczytajBtn"));
    WczytajBtn->setAutoDefault(false);
    WczytajBtn->setToolTip(QStringLiteral("Wczytaj listę organizacji z pliku opublikowanego przez Ministerstwo Finansów"));
    connect(WczytajBtn, &QPushButton::clicked, this, &TOppFrm::WczytajBtnClick);

    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels(kFields);
    Grid = NewRowGrid(QStringLiteral("Grid"), model_, this);
    // Widths are in average characters, each capped at 60, plus 8 pixels; e.g. Nazwa's 120 becomes
    // 60 * cw + 8, and KRS's 15 becomes 15 * cw + 8.
    const int widths[] = {15, 120, 30, 50};
    const int cw = fontMetrics().averageCharWidth();
    for (int c = 0; c < 4; ++c) Grid->setColumnWidth(c, std::min(widths[c], 60) * cw + 8);

    KrsLbl = new QLabel(this);
    NazwaLbl = new QLabel(this);
    MiastoLbl = new QLabel(this);
    KrsLbl->setObjectName(QStringLiteral("KrsLbl"));
    NazwaLbl->setObjectName(QStringLiteral("NazwaLbl"));
    MiastoLbl->setObjectName(QStringLiteral("MiastoLbl"));
    NazwaLbl->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("&Wybierz"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("WybierzBtn"));
    auto* cancel = buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("AnulujBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TOppFrm::WybierzBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click picks the row just as "Wybierz" does, since WybierzBtnClick uses the current
    // index.
    connect(Grid, &QTableView::doubleClicked, this, &TOppFrm::WybierzBtnClick);
    // A change of the combo text drives the filter. showList blocks this signal while refilling
    // the combo, so the refill does not reload the table once for each added town.
    connect(EdMiasto, &QComboBox::currentTextChanged, this, &TOppFrm::setTown);

    auto* top = new QHBoxLayout;
    top->addWidget(townLbl);
    top->addWidget(EdMiasto, 1);
    top->addSpacing(12);
    top->addWidget(WczytajBtn);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(Grid, 1);
    lay->addWidget(KrsLbl);
    lay->addWidget(NazwaLbl);
    lay->addWidget(MiastoLbl);
    lay->addWidget(buttons);
    resize(900, 560);
    showList();
}

void TOppFrm::showList()
{
    // An invalid date from OppListState means the title says that no list has been loaded.
    const QDate state = OppListState();
    setWindowTitle(QStringLiteral("ORGANIZACJE POŻYTKU PUBLICZNEGO (") +
                   (state.isValid() ? QStringLiteral("stan na ") + state.toString(QStringLiteral("dd-MM-yyyy"))
                                    : QStringLiteral("lista nie została wczytana")) +
                   u')');
    {
        // The blocker lasts only for this block; the table is reloaded explicitly once it ends.
        const QSignalBlocker block(EdMiasto);
        EdMiasto->clear();
        EdMiasto->addItem(kAny);
        TQuery* q = DM()->MiastaOPP;
        q->close();
        // A database error while reading the towns is swallowed, leaving "Dowolna" and whatever
        // towns were added before the error.
        try {
            q->open();
            for (q->first(); !q->eof(); q->next()) EdMiasto->addItem(q->asString(QStringLiteral("Miasto")));
        } catch (const DbError&) {
        }
    }
    // Always shows the unfiltered list, matching the combo, which now stands on "Dowolna".
    reload(QString());
    // An empty list: loading it is what there is to do here.
    if (!state.isValid()) WczytajBtn->setFocus();
}

void TOppFrm::reload(const QString& town)
{
    TTable* t = DM()->Opp;
    // An empty town selects every row; otherwise only the rows whose Miasto equals the town,
    // passed as a bound parameter.
    const auto rows = town.isEmpty() ? t->select(QStringLiteral("1=1"), {}, kFields)
                                     : t->select(QStringLiteral("Miasto = ?"), {town}, kFields);
    model_->removeRows(0, model_->rowCount());
    for (const auto& r : rows) {
        QList<QStandardItem*> items;
        for (const QVariant& v : r) items << new QStandardItem(v.toString());
        model_->appendRow(items);
    }
    // UniqueConnection stops repeated reloads from connecting showCurrent again each time.
    if (Grid->selectionModel())
        connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TOppFrm::showCurrent,
                Qt::UniqueConnection);
    // On an empty result no row is selected, but selectRow still calls showCurrent, so the labels
    // fall back to their prefixes.
    selectRow(0);
}

void TOppFrm::setTown(const QString& town) { reload(town == kAny ? QString() : town); }

int TOppFrm::rowCount() const { return model_->rowCount(); }

void TOppFrm::selectRow(int row)
{
    // An out-of-range row leaves the selection as it is; the labels are refreshed either way.
    if (row >= 0 && row < model_->rowCount()) Grid->selectRow(row);
    showCurrent();
}

void TOppFrm::showCurrent()
{
    // -1 when there is no current row; each label then shows only its prefix.
    const int r = Grid->currentIndex().isValid() ? Grid->currentIndex().row() : -1;
    auto text = [&](int c) { return r < 0 ? QString() : model_->item(r, c)->text(); };
    KrsLbl->setText(QStringLiteral("KRS: ") + text(0));
    NazwaLbl->setText(QStringLiteral("Nazwa: ") + text(1));
    // Column 3 is Miasto; Wojew (column 2) is shown only in the grid.
    MiastoLbl->setText(QStringLiteral("Miejscowość: ") + text(3));
}

void TOppFrm::WybierzBtnClick()
{
    const int r = Grid->currentIndex().isValid() ? Grid->currentIndex().row() : -1;
    // Without a current row nothing is chosen and the dialog stays open.
    if (r < 0) return;
    krs_ = model_->item(r, 0)->text();
    nazwa_ = model_->item(r, 1)->text();
    accept();
}

bool TOppFrm::LoadList(const QString& path, const QDate& state)
{
    QString error;
    int count = 0;
    // On failure LoadOppListFile's error text is shown, and the list, the combo and the title are
    // left as they were.
    if (!LoadOppListFile(path, state, &error, &count)) {
        ShowError(error);
        return false;
    }
    // Redraws before the message, so the title and rows already show the new state while it is
    // displayed.
    showList();
    ShowInfo(QStringLiteral("Wczytano listę organizacji pożytku publicznego: %1 (stan na %2).")
                 .arg(count)
                 .arg(state.toString(QStringLiteral("dd-MM-yyyy"))));
    return true;
}

void TOppFrm::WczytajBtnClick()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Lista organizacji pożytku publicznego"),
                                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                      QStringLiteral("Listy organizacji (*.csv *.txt);;Wszystkie pliki (*)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    // The state of the list: the day of the file, unless the user knows better.
    const std::optional<QDate> state = askState(this, QFileInfo(path).lastModified().date());
    // Nothing is loaded when the date dialog is cancelled; LoadList's result is not used here.
    if (state) LoadList(path, *state);
}
