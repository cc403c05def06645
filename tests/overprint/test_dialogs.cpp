// The print dialog, the margins, correction and print options dialogs, driven offscreen.

#include "overprint/ui/FDruk.h"
#include "overprint/ui/FKorekta.h"
#include "overprint/ui/MarginesyFrm.h"
#include "overprint/ui/FOpcjeDruku.h"
#include "overprint/Korekty.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QSet>

#include <optional>

namespace {

// Always writes to /tmp/shots/overprint. The layout is activated and the size adjusted first, so a
// dialog that was never shown is grabbed at its final size.
void Shot(QWidget& w, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots/overprint"));
    w.layout()->activate();
    w.adjustSize();
    w.grab().save(QStringLiteral("/tmp/shots/overprint/") + name + QStringLiteral(".png"));
}

// Looks up a push button by object name; a missing one is reported with that name and null is
// returned.
QPushButton* Button(QWidget& w, const char* name)
{
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

struct MarginRow {
    int lewy, gorny;
};

// Stored margin of (form, page), or nothing.
std::optional<MarginRow> StoredMargin(TDM* dm, const QString& form, int page)
{
    // Only the first matching row is read; no row gives nullopt, which the tests also check as a
    // bool.
    const auto rows = dm->Marginesy->select(QStringLiteral("SymbolPit = ? AND Strona = ?"), {form, page},
                                            {QStringLiteral("Lewy"), QStringLiteral("Gorny")});
    if (rows.isEmpty()) return std::nullopt;
    return MarginRow{rows[0][0].toInt(), rows[0][1].toInt()};
}

}  // namespace

// Adds nothing to the data-folder fixture: each test gets its own folder and message recorder.
class DialogTest : public DataFolderTest {};

TEST_F(DialogTest, PrintDialogShowsTheFormsPages)
{
    struct Case {
        int kind;
        const char* caption;
        int pages;
    } cases[] = {
        {fkPit36, "Nadruk - PIT-36", 6}, {fkPit37, "Nadruk - PIT-37", 3}, {fkPit38, "Nadruk - PIT-38", 2},
        {fkNip1, "Nadruk - NIP-1", 4},   {fkPitM, "Nadruk - PIT/M", 1},   {fkPrzelew, "Nadruk - Przelew/Wpłata", 1},
    };
    for (const auto& c : cases) {
        TDrukFrm f;
        f.Prepare(c.kind);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.caption));
        // Every form has six page boxes; only the first `pages` of them are shown.
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(!f.pageBox(p)->isHidden(), p <= c.pages) << c.caption << " page " << p;
        // Select-all is shown only for forms of two or more pages.
        EXPECT_EQ(!f.selectAllButton()->isHidden(), c.pages >= 2) << c.caption;
        // A one-page form keeps its only page checked and disabled, so it cannot be unticked.
        if (c.pages == 1) {
            EXPECT_TRUE(f.pageBox(1)->isChecked()) << c.caption;
            EXPECT_FALSE(f.pageBox(1)->isEnabled()) << c.caption;
        } else {
            EXPECT_TRUE(f.pageBox(1)->isEnabled()) << c.caption;
        }
    }
    TDrukFrm f;
    f.Prepare(fkPit36);
    Shot(f, QStringLiteral("dlg_druk_pit36"));
    f.Prepare(fkPitM);
    Shot(f, QStringLiteral("dlg_druk_pitm"));
}

TEST_F(DialogTest, PrintDialogStoresChoiceOnPrintAndKeepsPagesWithinTheRun)
{
    TDrukFrm f;
    f.Prepare(fkPit37);
    // Sorting is only enabled while more than one copy is asked for.
    EXPECT_FALSE(f.sortBox()->isEnabled());   // one copy: nothing to sort
    f.copiesEdit()->setValue(3);
    EXPECT_TRUE(f.sortBox()->isEnabled());
    f.sortBox()->setChecked(true);
    f.pageBox(1)->setChecked(true);
    f.pageBox(3)->setChecked(true);
    Button(f, "Drukuj")->click();
    // "Drukuj" accepts the dialog and stores the pages, the copies and the sort choice.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Pages(), QVector<int>({1, 3}));
    EXPECT_EQ(f.Copies(), 3);
    EXPECT_TRUE(f.Sort());

    // Opened again: the choice is still there; a cancelled change is not taken.
    f.Prepare(fkPit37);
    // Prepare for the same form brings back the stored page choice.
    EXPECT_TRUE(f.pageBox(1)->isChecked());
    EXPECT_FALSE(f.pageBox(2)->isChecked());
    EXPECT_TRUE(f.pageBox(3)->isChecked());
    Button(f, "ZaznaczWszystkie")->click();
    EXPECT_TRUE(f.pageBox(2)->isChecked());
    f.copiesEdit()->setValue(1);
    EXPECT_FALSE(f.sortBox()->isEnabled());
    Button(f, "Anuluj")->click();
    // "Anuluj" rejects, and the stored pages and copies stay those of the earlier accept.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.Pages(), QVector<int>({1, 3}));
    EXPECT_EQ(f.Copies(), 3);

    // "Zaznacz wszystkie" on PIT-38 checks only its two pages; pages beyond the form never count.
    f.Prepare(fkPit36);
    // Page 5 is ticked on PIT-36 and stays ticked when the dialog is prepared for PIT-38, whose
    // select-all touches only pages 1 and 2; the stored pages leave 5 out.
    f.pageBox(5)->setChecked(true);
    f.Prepare(fkPit38);
    Button(f, "ZaznaczWszystkie")->click();
    Button(f, "Drukuj")->click();
    EXPECT_EQ(f.Pages(), QVector<int>({1, 2}));
    EXPECT_FALSE(f.PageChecked(5));
}

// "Aktualna drukarka" names where the jobs go, also after a printer was chosen in the
// printer dialog; "Drukuj" with no page ticked says so and keeps the dialog open.
TEST_F(DialogTest, PrintDialogNamesThePrinterAndRefusesNoPages)
{
    TDrukFrm f;
    f.Prepare(fkPit37);
    EXPECT_FALSE(f.printerLabel()->text().isEmpty());
    // The printer dialog is accepted as it opens.
    QTimer poll;
    // ChoosePrinter blocks in the print dialog's own loop, so a 10 ms timer accepts the dialog
    // once it becomes the active modal widget.
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    poll.start(10);
    f.ChoosePrinter();
    poll.stop();
    const QString target = PrintTarget(*f.printer());
    EXPECT_TRUE(f.printerLabel()->text().endsWith(target)) << f.printerLabel()->text().toStdString();
    EXPECT_NE(target, QStringLiteral("brak drukarki"));   // the dialog's choice (a printer or a PDF file)

    const QString pdf = QDir(data->path()).filePath(QStringLiteral("nadruk.pdf"));
    // With an output file set, the next Prepare names the PDF file instead of a printer.
    f.printer()->setOutputFileName(pdf);
    f.Prepare(fkPit37);
    EXPECT_EQ(f.printerLabel()->text(), QStringLiteral("plik PDF: ") + pdf);
    Shot(f, QStringLiteral("druk_plik_pdf"));

    f.show();
    for (int p = 1; p <= 3; ++p) f.pageBox(p)->setChecked(false);
    // Page 5 is hidden for PIT-37, so this still leaves no page to print.
    f.pageBox(5)->setChecked(true);   // not a page of PIT-37: hidden, never counts
    Button(f, "Drukuj")->click();
    // One warning, the dialog stays shown and is not accepted; ticking a real page and pressing
    // again then accepts.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages->texts()[0], QStringLiteral("Nie zaznaczono żadnej strony do wydruku."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
    f.pageBox(2)->setChecked(true);
    Button(f, "Drukuj")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Pages(), QVector<int>({2}));
}

TEST_F(DialogTest, PrintDialogOpensTheMarginsOfTheSameForm)
{
    TDrukFrm f;
    f.Prepare(fkPit38);
    QString caption;
    // The zero timer fires inside the margins dialog's modal loop started by the "Marginesy"
    // click; it sets page 2's left margin and saves, which closes that dialog and lets the click
    // return.
    QTimer::singleShot(0, [&] {
        TMarginesyFrm* m = f.marginesyFrm();
        caption = m->windowTitle();
        m->leftEdit(2)->setText(QStringLiteral("-3"));
        Shot(*m, QStringLiteral("dlg_marginesy_pit38"));
        m->findChild<QPushButton*>(QStringLiteral("Zapisz"))->click();
    });
    Button(f, "Marginesy")->click();
    EXPECT_EQ(caption, QStringLiteral("Marginesy - PIT-38"));
    EXPECT_EQ(dm->LeftMargin(fkPit38, 2), -3);
}

TEST_F(DialogTest, MarginsWithoutRowsShowZerosAndSavingAddsOneRowPerPage)
{
    TMarginesyFrm m;
    m.Prepare(fkPit37);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Marginesy - PIT-37"));
    for (int p = 1; p <= 6; ++p) {
        // PIT-37 has three pages, so the edits of pages 4 to 6 are hidden; with no stored rows
        // every edit shows 0.
        EXPECT_EQ(m.leftEdit(p)->isHidden(), p > 3);
        EXPECT_EQ(m.leftEdit(p)->text(), QStringLiteral("0"));
        EXPECT_EQ(m.topEdit(p)->text(), QStringLiteral("0"));
    }
    // Three characters allow a sign and two digits, as in "-12".
    EXPECT_EQ(m.leftEdit(1)->maxLength(), 3);
    m.leftEdit(1)->setText(QStringLiteral("5"));
    m.topEdit(3)->setText(QStringLiteral("-12"));
    m.Save();
    EXPECT_EQ(m.result(), QDialog::Accepted);
    // Saving writes one row per page of the form, pages left at 0 included, and no row for a page
    // the form lacks.
    EXPECT_EQ(dm->Marginesy->recordCount(), 3);
    EXPECT_EQ(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 1)->lewy, 5);
    EXPECT_EQ(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 2)->gorny, 0);
    EXPECT_EQ(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 3)->gorny, -12);
    EXPECT_FALSE(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 4));

    // Shown again: the stored values.
    m.Prepare(fkPit37);
    EXPECT_EQ(m.leftEdit(1)->text(), QStringLiteral("5"));
    EXPECT_EQ(m.topEdit(3)->text(), QStringLiteral("-12"));
}

TEST_F(DialogTest, MarginsPostOnlyWhatChanged)
{
    TMarginesyFrm m;
    m.Prepare(fkPit37);
    m.Save();   // three rows of zeros
    // A row of another page missing: saving adds it among the existing ones.
    dm->Marginesy->exec(QStringLiteral("DELETE FROM Margin WHERE Strona = 3"));
    dm->Marginesy->refresh();

    m.Prepare(fkPit37);
    m.topEdit(2)->setText(QStringLiteral("4"));
    // Each post emits one dataChanged, so the spy counts writes: the changed row of page 2 and the
    // new row of page 3, while the unchanged page 1 is not written.
    QSignalSpy posts(dm->Marginesy, &TTable::dataChanged);
    m.Save();
    EXPECT_EQ(posts.count(), 2);   // the top margin of page 2, the new row of page 3
    EXPECT_EQ(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 2)->gorny, 4);
    EXPECT_EQ(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 2)->lewy, 0);
    EXPECT_TRUE(StoredMargin(dm.get(), QStringLiteral("PIT-37"), 3));

    // Cancel writes nothing.
    m.Prepare(fkPit37);
    m.leftEdit(1)->setText(QStringLiteral("9"));
    posts.clear();
    // Cancel posts nothing, and the typed 9 is not stored.
    m.findChild<QPushButton*>(QStringLiteral("Anuluj"))->click();
    EXPECT_EQ(posts.count(), 0);
    EXPECT_EQ(dm->LeftMargin(fkPit37, 1), 0);
}

// Margins the file refuses: the error is shown, the dialog stays open with what was typed,
// and saving again once the file takes them stores them.
TEST_F(DialogTest, MarginsRefusedByTheFileStayInTheDialog)
{
    {
        // A trigger that aborts every insert into Margin, so saving fails in the database; the
        // query is released at the end of the block.
        QSqlQuery q(dm->Marginesy->database());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TRIGGER NoMargin BEFORE INSERT ON \"Margin\" BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    TMarginesyFrm m;
    m.Prepare(fkPit37);
    m.show();
    m.leftEdit(1)->setText(QStringLiteral("7"));
    m.findChild<QPushButton*>(QStringLiteral("Zapisz"))->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages->records()[0].text.startsWith(QStringLiteral("Nie udało się zapisać marginesów.")));
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.leftEdit(1)->text(), QStringLiteral("7"));
    // After the failure the table is back in Browse rather than left in the middle of an insert.
    EXPECT_EQ(dm->Marginesy->state(), TTable::State::Browse);
    EXPECT_EQ(dm->LeftMargin(fkPit37, 1), 0);

    // Without the trigger the same typed value saves, and the dialog is accepted.
    dm->Marginesy->exec(QStringLiteral("DROP TRIGGER NoMargin"));
    m.findChild<QPushButton*>(QStringLiteral("Zapisz"))->click();
    EXPECT_EQ(m.result(), QDialog::Accepted);
    EXPECT_EQ(dm->LeftMargin(fkPit37, 1), 7);
}

TEST_F(DialogTest, InstalledCorrectionsCoverEveryPit37Entry)
{
    const auto rows = dm->Korekta->select(QStringLiteral("Pit = ?"), {QStringLiteral("PIT-37")},
                                          {QStringLiteral("Pole"), QStringLiteral("Opis"), QStringLiteral("Hint"),
                                           QStringLiteral("KorX"), QStringLiteral("KorY")});
    // PIT-37 has 151 correction rows, each with a description and a hint and both shifts at 0.
    ASSERT_EQ(rows.size(), 151);
    QSet<int> boxes;
    for (const auto& r : rows) {
        boxes.insert(r[0].toInt());
        EXPECT_FALSE(r[1].toString().isEmpty());
        EXPECT_FALSE(r[2].toString().isEmpty());
        // The columns are text 5 and text 65.
        EXPECT_LE(r[1].toString().size(), 5) << r[0].toInt();
        EXPECT_LE(r[2].toString().size(), 65) << r[0].toInt();
        EXPECT_EQ(r[3].toInt(), 0);
        EXPECT_EQ(r[4].toInt(), 0);
    }
    // All 151 box numbers differ, so each box has exactly one row.
    EXPECT_EQ(boxes.size(), 151);
    EXPECT_TRUE(boxes.contains(1) && boxes.contains(151));
    EXPECT_EQ(dm->Korekta->lookup({QStringLiteral("Pit"), QStringLiteral("Pole")}, {QStringLiteral("PIT-37"), 40},
                                  QStringLiteral("Opis")),
              QStringLiteral("40"));
}

// The rows the sheets ask for are the installed ones, and a folder that lacks some (made before
// a form could be overprinted) gets them when the dialog opens, its own shifts untouched.
TEST_F(DialogTest, CorrectionRowsFollowTheSheetsAndKeepTheUsersShifts)
{
    const QString pit37 = QStringLiteral("PIT-37");
    QSet<int> fromSheets;
    // The rows the printed sheets ask for; PIT-37's boxes must equal the installed ones in both
    // directions.
    for (const TCorrectionRow& r : SheetCorrectionRows()) {
        EXPECT_FALSE(r.opis.isEmpty()) << r.pit.toStdString() << ' ' << r.pole;
        EXPECT_LE(r.opis.size(), 5);
        EXPECT_LE(r.hint.size(), 65);
        if (r.pit == pit37) fromSheets.insert(r.pole);
    }
    QSet<int> installed;
    for (const auto& r : dm->Korekta->select(QStringLiteral("Pit = ?"), {pit37}, {QStringLiteral("Pole")}))
        installed.insert(r[0].toInt());
    EXPECT_EQ(fromSheets - installed, QSet<int>());
    EXPECT_EQ(installed - fromSheets, QSet<int>());
    // A fresh folder has PIT-37's rows; those of the other forms on sheets come at the first opening.
    AddMissingCorrectionRows(dm.get());
    // A second call finds nothing to add, so adding missing rows can be repeated without making
    // duplicates.
    EXPECT_EQ(AddMissingCorrectionRows(dm.get()), 0);

    // An older folder: the rows of boxes 40..50 missing, the user's shift of box 39 set.
    dm->Korekta->exec(QStringLiteral("DELETE FROM Korekta WHERE Pit = ? AND Pole BETWEEN 40 AND 50"), {pit37});
    dm->Korekta->exec(QStringLiteral("UPDATE Korekta SET KorX = 3, KorY = -2 WHERE Pit = ? AND Pole = 39"), {pit37});
    const int before = dm->Korekta->recordCount();
    // Showing the dialog adds the 11 missing rows, and its own row count follows the table.
    TKorektaFrm k;
    k.show();
    EXPECT_EQ(dm->Korekta->recordCount(), before + 11);
    EXPECT_EQ(k.rowCount(), before + 11);
    const auto look = [&](int pole, const char* field) {
        return dm->Korekta->lookup({QStringLiteral("Pit"), QStringLiteral("Pole")}, {pit37, pole},
                                   QString::fromLatin1(field));
    };
    EXPECT_EQ(look(45, "Opis").toString(), QStringLiteral("45"));
    // Restored rows get zero shifts, while box 39 keeps its 3 and -2.
    EXPECT_EQ(look(45, "KorX").toInt(), 0);
    EXPECT_EQ(look(39, "KorX").toInt(), 3);
    EXPECT_EQ(look(39, "KorY").toInt(), -2);
    EXPECT_EQ(AddMissingCorrectionRows(dm.get()), 0);
}

TEST_F(DialogTest, CorrectionDialogGoesToABoxAndPostsEdits)
{
    TKorektaFrm k;
    k.show();   // activation reads the table
    EXPECT_EQ(k.windowTitle(), QStringLiteral("Korekta współrzędnych pól na wydruku"));
    EXPECT_EQ(k.rowCount(), dm->Korekta->recordCount());
    EXPECT_EQ(k.navButton(TKorektaFrm::nbFirst)->toolTip(), QStringLiteral("Pierwszy"));
    EXPECT_EQ(k.navButton(TKorektaFrm::nbRefresh)->toolTip(), QStringLiteral("Odśwież"));
    // Fourteen forms in the combo; box numbers go up to 300.
    EXPECT_EQ(k.formCombo()->count(), 14);
    EXPECT_EQ(k.boxEdit()->maximum(), 300);

    k.formCombo()->setCurrentText(QStringLiteral("PIT-37"));
    k.boxEdit()->setValue(40);
    // "IdzDo" moves the table to the row whose Pit and Pole match the combo and the box number.
    Button(k, "IdzDo")->click();
    ASSERT_GE(k.currentRow(), 0);
    EXPECT_EQ(dm->Korekta->asString(QStringLiteral("Pit")), QStringLiteral("PIT-37"));
    EXPECT_EQ(dm->Korekta->asInt(QStringLiteral("Pole")), 40);
    // The panel index is the current row minus the first shown row, and must fall among the
    // visible panels.
    const int panel = k.currentRow() - k.topRow();
    ASSERT_TRUE(panel >= 0 && panel < TKorektaFrm::VisibleRows);
    EXPECT_EQ(k.opisLabel(panel)->text(), QStringLiteral("40"));
    Shot(k, QStringLiteral("dlg_korekta"));

    // Enter in the box number searches and leaves the dialog open.
    k.boxEdit()->setFocus();
    k.boxEdit()->setValue(39);
    // Return in the box number runs the search instead of pressing a default button that would
    // close the dialog.
    QTest::keyClick(k.boxEdit(), Qt::Key_Return);
    EXPECT_TRUE(k.isVisible());
    EXPECT_EQ(dm->Korekta->asInt(QStringLiteral("Pole")), 39);
    // Back to box 40, whose panel index is used for the edits below.
    k.GoTo(QStringLiteral("PIT-37"), 40);

    // A box nobody has: the row stays.
    const int row = k.currentRow();
    // A box with no row returns false and leaves the current row where it was.
    EXPECT_FALSE(k.GoTo(QStringLiteral("PIT-37"), 299));
    EXPECT_EQ(k.currentRow(), row);

    // Typing a shift edits the row; moving on posts it.
    k.korXEdit(panel)->setValue(2);
    k.korYEdit(panel)->setValue(-1);
    // Changing a shift puts the table into Edit; nothing is stored until the row is posted.
    EXPECT_EQ(dm->Korekta->state(), TTable::State::Edit);
    EXPECT_EQ(dm->CorrectionX(fkPit37, 40), 0);   // not posted yet
    // Moving to the next row posts the pending edit first, then moves to box 41.
    k.Navigate(TKorektaFrm::nbNext);
    EXPECT_EQ(dm->CorrectionX(fkPit37, 40), 2);
    EXPECT_EQ(dm->CorrectionY(fkPit37, 40), -1);
    EXPECT_EQ(dm->Korekta->asInt(QStringLiteral("Pole")), 41);
    EXPECT_EQ(dm->CorrectionX(fkPit37, 41), 0);

    // Cancel drops the pending change.
    k.Navigate(TKorektaFrm::nbEdit);
    k.korXEdit(k.currentRow() - k.topRow())->setValue(5);
    // Cancel drops the edit: the table goes back to Browse and the panel shows the stored 0 again.
    k.Navigate(TKorektaFrm::nbCancel);
    EXPECT_EQ(dm->Korekta->state(), TTable::State::Browse);
    EXPECT_EQ(k.korXEdit(k.currentRow() - k.topRow())->value(), 0);
    EXPECT_EQ(dm->CorrectionX(fkPit37, 41), 0);

    // Closing posts a pending edit.
    k.korYEdit(k.currentRow() - k.topRow())->setValue(3);
    // Closing posts the pending edit before the dialog goes.
    Button(k, "Zamknij")->click();
    EXPECT_EQ(dm->CorrectionY(fkPit37, 41), 3);
}

// A shift the file refuses, posted by moving on or by closing: the error is shown, the row
// shows its stored shift again, and closing after that closes.
TEST_F(DialogTest, CorrectionRefusedByTheFileIsReportedAndTheStoredShiftShown)
{
    {
        // A trigger that aborts every update of Korekta, so any posted shift fails.
        QSqlQuery q(dm->Korekta->database());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TRIGGER NoShift BEFORE UPDATE ON \"Korekta\" BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    // The failing post is tried both by moving on and by closing.
    enum How { MoveOn, Close };
    for (How how : {MoveOn, Close}) {
        messages->clear();
        TKorektaFrm k;
        k.show();
        ASSERT_TRUE(k.GoTo(QStringLiteral("PIT-37"), 40));
        const int panel = k.currentRow() - k.topRow();
        k.korXEdit(panel)->setValue(2);
        if (how == MoveOn) k.Navigate(TKorektaFrm::nbNext);
        else k.reject();
        ASSERT_EQ(messages->count(), 1) << how;
        EXPECT_EQ(messages->records()[0].kind, MessageKind::Error) << how;
        EXPECT_TRUE(messages->records()[0].text.startsWith(QStringLiteral("Nie udało się zapisać korekty."))) << how;
        EXPECT_TRUE(k.isVisible()) << how;
        // The table is back in Browse, the stored shift is still 0, and the panel shows it again.
        EXPECT_EQ(dm->Korekta->state(), TTable::State::Browse) << how;
        EXPECT_EQ(dm->CorrectionX(fkPit37, 40), 0) << how;
        ASSERT_TRUE(k.GoTo(QStringLiteral("PIT-37"), 40));
        EXPECT_EQ(k.korXEdit(k.currentRow() - k.topRow())->value(), 0) << how;
        // With no pending edit left, reject closes the dialog.
        k.reject();
        EXPECT_FALSE(k.isVisible()) << how;
    }
}

TEST_F(DialogTest, CorrectionDialogNavigatesAndScrolls)
{
    TKorektaFrm k;
    k.show();
    const int n = k.rowCount();
    // More rows than panels are needed for scrolling to show.
    ASSERT_GT(n, TKorektaFrm::VisibleRows);
    k.Navigate(TKorektaFrm::nbLast);
    EXPECT_EQ(k.currentRow(), n - 1);
    // At the last row the view scrolls so that row fills the bottom panel: top = n - VisibleRows.
    EXPECT_EQ(k.topRow(), n - TKorektaFrm::VisibleRows);
    // Next is disabled at the end, and Prior at the start.
    EXPECT_FALSE(k.navButton(TKorektaFrm::nbNext)->isEnabled());
    k.Navigate(TKorektaFrm::nbPrior);
    EXPECT_EQ(k.currentRow(), n - 2);
    k.Navigate(TKorektaFrm::nbFirst);
    EXPECT_EQ(k.currentRow(), 0);
    EXPECT_EQ(k.topRow(), 0);
    EXPECT_FALSE(k.navButton(TKorektaFrm::nbPrior)->isEnabled());
    // The first row, of whichever form comes first.
    const QString firstPit = dm->Korekta->asString(QStringLiteral("Pit"));
    const int firstPole = dm->Korekta->asInt(QStringLiteral("Pole"));

    // Editing the third shown row makes it the current one.
    k.korXEdit(2)->setValue(1);
    EXPECT_EQ(k.currentRow(), 2);
    k.Navigate(TKorektaFrm::nbPost);
    EXPECT_EQ(dm->Korekta->state(), TTable::State::Browse);
    EXPECT_EQ(dm->Korekta->asInt(QStringLiteral("KorX")), 1);
    EXPECT_EQ(dm->Korekta->asString(QStringLiteral("Opis")), k.opisLabel(2)->text());

    // Refresh shows a change made elsewhere.
    dm->Korekta->exec(QStringLiteral("UPDATE Korekta SET KorY = 7 WHERE Pit = ? AND Pole = ?"), {firstPit, firstPole});
    k.Navigate(TKorektaFrm::nbRefresh);
    EXPECT_EQ(k.korYEdit(0)->value(), 7);
}

TEST_F(DialogTest, PrintOptionsShowAndStoreTheRunSettings)
{
    // RunSettings is shared by the whole program, so the test sets known values here and puts the
    // defaults back at its end.
    RunSettings() = TRunSettings{true, 2, 12, QStringLiteral("Arial"), false};
    TOpcjeDrukuFrm o;
    o.Prepare();
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Opcje nadruku/wydruku"));
    EXPECT_EQ(o.fontNameBox()->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(o.fontSizeEdit()->value(), 12);
    // The font size is limited to 6 to 15.
    EXPECT_EQ(o.fontSizeEdit()->minimum(), 6);
    EXPECT_EQ(o.fontSizeEdit()->maximum(), 15);
    EXPECT_TRUE(o.duplexButton(2)->isChecked());
    EXPECT_TRUE(o.shadingBox()->isChecked());
    // The installed fonts are offered.
    for (const QString& fam : QFontDatabase::families())
        EXPECT_GE(o.fontNameBox()->findText(fam), 0) << fam.toStdString();
    Shot(o, QStringLiteral("dlg_opcje"));

    const QString other = QFontDatabase::families().value(0);
    o.fontNameBox()->setCurrentText(other);
    // The spin box caps 20 at its maximum, so 15 is stored.
    o.fontSizeEdit()->setValue(20);   // kept within 6..15
    o.duplexButton(3)->setChecked(true);
    o.shadingBox()->setChecked(false);
    o.findChild<QPushButton*>(QStringLiteral("Zapisz"))->click();
    EXPECT_EQ(o.result(), QDialog::Accepted);
    EXPECT_EQ(RunSettings().fontName, other);
    EXPECT_EQ(RunSettings().fontSize, 15);
    EXPECT_EQ(RunSettings().duplex, 3);
    EXPECT_FALSE(RunSettings().shading);

    // Cancel leaves the settings; a duplex value out of range shows the first choice.
    RunSettings().duplex = 9;
    o.Prepare();
    EXPECT_TRUE(o.duplexButton(0)->isChecked());
    o.fontSizeEdit()->setValue(6);
    // Cancel writes nothing: the size stays 15 and the stored duplex stays 9, not the 0 shown.
    o.findChild<QPushButton*>(QStringLiteral("Anuluj"))->click();
    EXPECT_EQ(RunSettings().fontSize, 15);
    EXPECT_EQ(RunSettings().duplex, 9);
    // Restores the defaults so that later tests see no changed settings.
    RunSettings() = TRunSettings{};
}
