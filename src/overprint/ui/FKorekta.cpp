/*
 * Edits the per-box shifts of table Korekta through four panels and a scroll bar over all rows.
 * rows_ is a snapshot taken by reload, and top_ is the row in the first panel. The table's cursor
 * (recNo, 1-based) is the current row. shiftEdited writes a changed shift into the table's edit
 * buffer, and showRows shows that buffer over the snapshot for the current row. updating_ is set
 * while the code itself changes the scroll bar or spin boxes, so their signals are ignored.
 * showEvent adds missing rows and refreshes before the dialog appears.
 */
#include "overprint/ui/FKorekta.h"

#include "core/DbError.h"
#include "core/FDM.h"
#include "overprint/Korekty.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Column names of table Korekta used by reload, showRows and shiftEdited.
const QString kPit = QStringLiteral("Pit");
const QString kPole = QStringLiteral("Pole");
const QString kOpis = QStringLiteral("Opis");
const QString kHint = QStringLiteral("Hint");
const QString kKorX = QStringLiteral("KorX");
const QString kKorY = QStringLiteral("KorY");

}  // namespace

TKorektaFrm::TKorektaFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KorektaFrm"));
    setWindowTitle(QStringLiteral("Korekta współrzędnych pól na wydruku"));

    // Navigator.
    struct NavDef {
        const char* glyph;
        const char* hint;
        const char* name;
    };
    // The entries must stay in NavButton order, because each button's index is cast to NavButton
    // when it is clicked.
    const NavDef defs[NavButtonCount] = {
        {"|◀", "Pierwszy", "Pierwszy"}, {"◀", "Poprzedni", "Poprzedni"}, {"▶", "Następny", "Nastepny"},
        {"▶|", "Ostatni", "Ostatni"},   {"▲", "Popraw", "Popraw"},       {"✔", "Zapisz", "Zapisz"},
        {"✘", "Anuluj", "Anuluj"},      {"↻", "Odśwież", "Odswiez"},
    };
    auto* navBar = new QHBoxLayout;
    navBar->setSpacing(0);
    for (int i = 0; i < NavButtonCount; ++i) {
        nav_[i] = new QToolButton(this);
        nav_[i]->setText(QString::fromUtf8(defs[i].glyph));
        nav_[i]->setToolTip(QString::fromUtf8(defs[i].hint));
        nav_[i]->setObjectName(QString::fromUtf8(defs[i].name));
        nav_[i]->setMinimumWidth(30);
        navBar->addWidget(nav_[i]);
        connect(nav_[i], &QToolButton::clicked, this, [this, i] { Navigate(NavButton(i)); });
    }
    navBar->addStretch(1);

    // Four panels, one per shown row, and the scroll bar over all rows.
    auto* panelBox = new QVBoxLayout;
    panelBox->setSpacing(2);
    for (int p = 0; p < VisibleRows; ++p) {
        Panel& pn = panels_[p];
        pn.frame = new QFrame(this);
        pn.frame->setFrameShape(QFrame::Panel);
        pn.frame->setFrameShadow(QFrame::Raised);
        pn.frame->setAutoFillBackground(true);
        pn.pit = new QLabel(pn.frame);
        pn.opis = new QLabel(pn.frame);
        pn.hint = new QLabel(pn.frame);
        pn.hint->setMinimumWidth(380);
        pn.korX = new QSpinBox(pn.frame);
        pn.korY = new QSpinBox(pn.frame);
        for (QSpinBox* s : {pn.korX, pn.korY}) {
            // Shifts are whole millimetres from -99 to 999. The filter lets a click or focus on a
            // spin box make its row current.
            s->setRange(-99, 999);
            s->installEventFilter(this);
        }
        pn.korX->setObjectName(QStringLiteral("KorX%1").arg(p + 1));
        pn.korY->setObjectName(QStringLiteral("KorY%1").arg(p + 1));
        // The frame filter handles mouse wheel scrolling and clicks that pick the row.
        pn.frame->installEventFilter(this);
        auto* g = new QGridLayout(pn.frame);
        g->setContentsMargins(6, 3, 6, 3);
        QFont bold = pn.pit->font();
        bold.setBold(true);
        pn.pit->setFont(bold);
        pn.opis->setFont(bold);
        g->addWidget(pn.pit, 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Pole"), pn.frame), 0, 1);
        g->addWidget(pn.opis, 0, 2);
        g->addWidget(pn.hint, 0, 3, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Przesunięcie w prawo"), pn.frame), 1, 3);
        g->addWidget(pn.korX, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("[mm]"), pn.frame), 1, 5);
        g->addWidget(new QLabel(QStringLiteral("Przesunięcie w dół"), pn.frame), 2, 3);
        g->addWidget(pn.korY, 2, 4);
        g->addWidget(new QLabel(QStringLiteral("[mm]"), pn.frame), 2, 5);
        g->setColumnStretch(6, 1);
        // valueChanged also fires when showRows sets the values; shiftEdited drops those calls
        // because updating_ is set then.
        connect(pn.korX, &QSpinBox::valueChanged, this, [this, p](int v) { shiftEdited(p, true, v); });
        connect(pn.korY, &QSpinBox::valueChanged, this, [this, p](int v) { shiftEdited(p, false, v); });
        panelBox->addWidget(pn.frame);
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    // Only a user's move of the bar changes top_. The code's own moves in reload and ensureVisible
    // happen with updating_ set.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (updating_) return;
        top_ = v;
        showRows();
    });
    auto* listRow = new QHBoxLayout;
    listRow->addLayout(panelBox, 1);
    listRow->addWidget(scroll_);

    // Search.
    auto* search = new QGroupBox(QStringLiteral("Szukaj"), this);
    formCombo_ = new QComboBox(search);
    formCombo_->setObjectName(QStringLiteral("PitNip"));
    // GoTo compares the chosen text with the Pit column, so an entry only finds rows whose stored
    // symbol is spelled the same.
    formCombo_->addItems({QStringLiteral("PIT-36"), QStringLiteral("PIT-36L"), QStringLiteral("PIT-37"),
                          QStringLiteral("PIT-38"), QStringLiteral("PIT/B"), QStringLiteral("PIT/D"),
                          QStringLiteral("PIT-2K"), QStringLiteral("PIT/M"), QStringLiteral("PIT/O"),
                          QStringLiteral("PIT/X"), QStringLiteral("PIT/Z"), QStringLiteral("PIT/ZG"),
                          QStringLiteral("NIP-1"), QStringLiteral("NIP-3")});
    boxEdit_ = new QSpinBox(search);
    boxEdit_->setObjectName(QStringLiteral("Pole"));
    boxEdit_->setRange(1, 300);
    auto* go = new QPushButton(QStringLiteral("&Idź do"), search);
    go->setObjectName(QStringLiteral("IdzDo"));
    // Without autoDefault, pressing Enter does not fire this button or close the dialog.
    go->setAutoDefault(false);
    connect(go, &QPushButton::clicked, this, [this] { GoTo(formCombo_->currentText(), boxEdit_->value()); });
    // Enter in the box number searches; elsewhere it must not close the dialog.
    goButton_ = go;
    boxEdit_->installEventFilter(this);
    auto* sl = new QGridLayout(search);
    auto* formLabel = new QLabel(QStringLiteral("PIT/NIP"), search);
    formLabel->setBuddy(formCombo_);
    auto* boxLabel = new QLabel(QStringLiteral("Pole"), search);
    boxLabel->setBuddy(boxEdit_);
    sl->addWidget(formLabel, 0, 0);
    sl->addWidget(formCombo_, 1, 0);
    sl->addWidget(boxLabel, 0, 1);
    sl->addWidget(boxEdit_, 1, 1);
    sl->addWidget(go, 1, 2);

    auto* note = new QLabel(QStringLiteral(
        "W pola powyżej należy wpisać wartość przesunięcia w mm.\r\n\r\nAby przesunąć dane pole w kierunku "
        "przeciwnym należy podać wartość przesunięcia w mm ze znakiem minus. "), this);
    note->setObjectName(QStringLiteral("Uwaga"));
    note->setWordWrap(true);

    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    close->setObjectName(QStringLiteral("Zamknij"));
    close->setAutoDefault(false);
    // accept goes through the done override, which posts a pending edit first.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(search);
    bottom->addWidget(note, 1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navBar);
    layout->addLayout(listRow);
    layout->addLayout(bottom);
    layout->addLayout(closeRow);
}

TTable* TKorektaFrm::table() const
{
    // Each access makes sure the table is open, so every method can call this first.
    TTable* t = DM()->Korekta;
    t->ensureOpen();
    return t;
}

// recNo counts from 1; the header gives -1 for an empty table.
int TKorektaFrm::currentRow() const { return table()->recNo() - 1; }

void TKorektaFrm::reload()
{
    rows_.clear();
    // The snapshot holds only what the panels show. Edits in the buffer reach it only through the
    // next reload.
    for (const auto& r : table()->select(QString(), {}, {kPit, kOpis, kHint, kKorX, kKorY}))
        rows_.append(Row{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toInt(), r[4].toInt()});
    updating_ = true;
    // With 10 rows the bar runs from 0 to 6, so the last page shows rows 6 to 9. With four rows or
    // fewer it stays at 0.
    scroll_->setRange(0, std::max(0, int(rows_.size()) - VisibleRows));
    scroll_->setPageStep(VisibleRows);
    updating_ = false;
    // After rows disappear, top_ is clamped into the new range before the current row is brought
    // into view.
    top_ = std::clamp(top_, 0, scroll_->maximum());
    ensureVisible(currentRow());
    showRows();
}

void TKorektaFrm::ensureVisible(int row)
{
    // An empty table (row -1) leaves top_ alone. With top 0 and row 5, top becomes 2, so panels
    // show rows 2 to 5.
    if (row < 0) return;
    if (row < top_) top_ = row;
    if (row >= top_ + VisibleRows) top_ = row - VisibleRows + 1;
    updating_ = true;
    scroll_->setValue(top_);
    updating_ = false;
}

void TKorektaFrm::showRows()
{
    updating_ = true;
    TTable* t = table();
    const int cur = currentRow();
    const bool editing = t->state() == TTable::State::Edit;
    for (int p = 0; p < VisibleRows; ++p) {
        Panel& pn = panels_[p];
        const int r = top_ + p;
        // Panels past the last row are hidden.
        const bool has = r < rows_.size();
        pn.frame->setVisible(has);
        if (!has) continue;
        Row row = rows_[r];
        if (r == cur && editing) {   // the edit buffer, not yet posted
            row.korX = t->asInt(kKorX);
            row.korY = t->asInt(kKorY);
        }
        pn.pit->setText(row.pit);
        pn.opis->setText(row.opis);
        pn.hint->setText(row.hint);
        pn.korX->setValue(row.korX);
        pn.korY->setValue(row.korY);
        // The current row's panel is highlighted and its form symbol drawn in the highlight text
        // colour.
        pn.frame->setBackgroundRole(r == cur ? QPalette::Highlight : QPalette::Window);
        pn.pit->setForegroundRole(r == cur ? QPalette::HighlightedText : QPalette::WindowText);
    }
    for (NavButton b : {nbFirst, nbPrior}) nav_[b]->setEnabled(cur > 0);
    // Next and Last are disabled on the last row and when there is no current row.
    for (NavButton b : {nbNext, nbLast}) nav_[b]->setEnabled(cur >= 0 && cur < rows_.size() - 1);
    nav_[nbEdit]->setEnabled(cur >= 0 && !editing);
    nav_[nbPost]->setEnabled(editing);
    nav_[nbCancel]->setEnabled(editing);
    updating_ = false;
}

bool TKorektaFrm::PostPending()
{
    TTable* t = table();
    // With no edit or insert pending, there is nothing to write and it succeeds.
    if (t->state() != TTable::State::Edit && t->state() != TTable::State::Insert) return true;
    // A refused row keeps its stored values, which the dialog shows again.
    const bool ok = WrittenOrReported(QStringLiteral("Nie udało się zapisać korekty."), [t] { t->post(); });
    // Reload after either outcome, so the panels match what the table now holds.
    reload();
    return ok;
}

void TKorektaFrm::moveTo(int row)
{
    // Out-of-range rows are ignored, so Prior on the first row and Next on the last do nothing.
    if (row < 0 || row >= rows_.size()) return;
    PostPending();
    // The table cursor counts from 1.
    table()->moveTo(row + 1);
    ensureVisible(row);
    showRows();
}

void TKorektaFrm::Navigate(NavButton button)
{
    TTable* t = table();
    switch (button) {
    case nbFirst: moveTo(0); break;
    case nbPrior: moveTo(currentRow() - 1); break;
    case nbNext: moveTo(currentRow() + 1); break;
    case nbLast: moveTo(int(rows_.size()) - 1); break;
    case nbEdit:
        // Edit mode starts only on a real record while browsing. The focus goes to the X shift of
        // the current row's panel when that panel is shown.
        if (t->recNo() > 0 && t->state() == TTable::State::Browse) t->edit();
        if (currentRow() >= top_ && currentRow() < top_ + VisibleRows) panels_[currentRow() - top_].korX->setFocus();
        showRows();
        break;
    case nbPost: PostPending(); showRows(); break;
    case nbCancel:
        // Cancel drops the buffer; showRows then shows the snapshot's stored values again.
        if (t->state() != TTable::State::Browse) t->cancel();
        showRows();
        break;
    case nbRefresh:
        // The table is re-read from storage and the snapshot rebuilt from it.
        PostPending();
        t->refresh();
        reload();
        break;
    default: break;
    }
}

bool TKorektaFrm::GoTo(const QString& formName, int box)
{
    // Compares with the designation text, so box 23 matches "23" but never a square designation
    // like "6/1". The first match in table order wins.
    const QString opis = QString::number(box);
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_[r].pit == formName && rows_[r].opis == opis) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

void TKorektaFrm::shiftEdited(int panel, bool x, int value)
{
    if (updating_) return;
    const int row = top_ + panel;
    if (row >= rows_.size()) return;
    // Typing in a non-current panel moves there first. moveTo posts the previous row and
    // overwrites this spin box with the stored value, so the typed value is put back with
    // updating_ set.
    if (row != currentRow()) {
        moveTo(row);
        // moveTo showed the stored values again; the user's value goes into the new row.
        updating_ = true;
        (x ? panels_[row - top_].korX : panels_[row - top_].korY)->setValue(value);
        updating_ = false;
    }
    TTable* t = table();
    // The value goes into the edit buffer. showRows keeps showing it until it is posted or
    // cancelled.
    if (t->state() == TTable::State::Browse) t->edit();
    t->setValue(x ? kKorX : kKorY, value);
    showRows();
}

bool TKorektaFrm::eventFilter(QObject* o, QEvent* e)
{
    // Clicking or focusing a panel makes its row the current one.
    if (o == boxEdit_ && e->type() == QEvent::KeyPress) {
        // interpretText turns the typed digits into the value before GoTo reads it. Consuming the
        // key keeps Enter from reaching the dialog.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            boxEdit_->interpretText();
            goButton_->click();
            return true;
        }
    }
    if (e->type() == QEvent::Wheel) {
        for (const Panel& pn : panels_)
            if (o == pn.frame) {
                // One wheel notch is 120 units; turning up gives a positive delta and scrolls
                // toward the first row. Deltas under 120 give no step.
                const int steps = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
                scroll_->setValue(scroll_->value() - steps);
                return true;
            }
    }
    // A press or focus on a non-current panel's frame or spin box moves to that row; the event
    // then still goes on to the base handler.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn) {
        for (int p = 0; p < VisibleRows; ++p) {
            const Panel& pn = panels_[p];
            if ((o == pn.frame || o == pn.korX || o == pn.korY) && top_ + p != currentRow()) {
                moveTo(top_ + p);
                break;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TKorektaFrm::showEvent(QShowEvent* e)
{
    // A folder made before a form could be overprinted has no rows for that form yet.
    WrittenOrReported(QStringLiteral("Nie udało się dodać pozycji nowych formularzy do korekty współrzędnych."),
                      [] { AddMissingCorrectionRows(DM()); });
    // Refresh posts any pending edit, re-reads the table and rebuilds the panels.
    Navigate(nbRefresh);
    QDialog::showEvent(e);
}

void TKorektaFrm::done(int r)
{
    // A correction that could not be written: the dialog stays, showing the stored values.
    if (!PostPending()) {
        showRows();
        return;
    }
    // Reached only once nothing is left pending.
    QDialog::done(r);
}
