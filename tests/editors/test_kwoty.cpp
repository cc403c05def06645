// Itemised amounts: the list over Kwoty.db, its total and result, the box descriptions,
// and the dialogs driven as a user drives them (modal dialogs answered by timers).

#include "editors/FEditKwotaFrm.h"
#include "editors/FKwotyFrm.h"
#include "editors/FPit37Frm.h"
#include "editors/FPitDFrm.h"
#include "editors/FPitOFrm.h"
#include "core/Globals.h"
#include "editors/KwotaZGFrm.h"
#include "forms/Kwoty.h"
#include "TestEnv.h"
#include "widgets/GSkEditCalc.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Dereferences the parsed value, so every string given here must parse as an amount.
Amount A(const char* s) { return *Amount::parse(QString::fromUtf8(s)); }
QString U(const char* s) { return QString::fromUtf8(s); }

// Runs `fn` on the first visible modal dialog of type T, as soon as it shows.
template <class T>
void whenShown(std::function<void(T*)> fn)
{
    // The timer has no parent and polls every 5 ms. The click that opens a modal dialog blocks
    // until the dialog closes, so the callback must be armed before that click and run inside the
    // dialog's own event loop.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        // The timer keeps polling until a dialog of the requested type is both modal-active and
        // visible.
        if (!w || !w->isVisible()) return;
        // The timer is stopped before `fn` runs, so it fires only once even if `fn` opens further
        // dialogs. deleteLater then frees it after the slot returns.
        timer->stop();
        timer->deleteLater();
        fn(w);
    });
    timer->start();
}

// With ZORVIK_SHOTS set to a folder, saves a picture of the widget there.
void shot(QWidget* w, const char* name)
{
    const QString dir = qEnvironmentVariable("ZORVIK_SHOTS");
    if (!dir.isEmpty()) w->grab().save(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Clicking the save button posts the item and closes the editor, which ends the modal loop the
// caller is blocked in.
void fillItem(TEditKwota* d, const QString& opis, const QString& kwota)
{
    d->OpisEdit->setText(opis);
    d->KwotaEdit->setText(kwota);
    d->ZapiszBtn->click();
}

}  // namespace

class Kwoty : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        podatId = addTaxpayer(U("Kowalski"), U("Jan"));
    }
    int podatId = 0;
};

TEST_F(Kwoty, ListTotalsItsOwnRowsAndStoresEachAtOnce)
{
    TKwotyList list;
    // This key holds two rows. Each of the three lists below differs from it in at least one key
    // field: the third field, the box, or the form together with the last field.
    ASSERT_TRUE(list.open({podatId, fkPit37, 0, 40, 1}));
    EXPECT_EQ(list.count(), 0);
    list.insert(U("Umowa 1"), A("100.00"));
    list.insert(U("Umowa 2"), A("250.50"));
    // Rows of other keys are not part of the list.
    TKwotyList other;
    ASSERT_TRUE(other.open({podatId, fkPit37, 1, 40, 1}));
    other.insert(U("Małżonek"), A("999"));
    ASSERT_TRUE(other.open({podatId, fkPit37, 0, 39, 1}));
    other.insert(U("Inna pozycja"), A("999"));
    ASSERT_TRUE(other.open({podatId, fkPitO, 0, 40, 2}));
    other.insert(U("Inny załącznik"), A("999"));

    // Reload rereads the table, so the count of 2 shows that rows stored under the other keys stay
    // out of this list.
    list.reload();
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.total(), A("350.50"));
    EXPECT_EQ(list.result(), A("350.50"));
    EXPECT_EQ(list.caption(), U("PIT-37 - [poz. 40]"));
    // The status text uses the Polish number format, with a space as thousands separator, a comma
    // for decimals, and a leading space.
    EXPECT_EQ(list.statusText(), U(" Suma: 350,50 zł"));

    // Stored: a fresh data module on the same folder sees the rows.
    dm.reset();
    dm = std::make_unique<TDM>(false);
    ASSERT_TRUE(dm->OpenTables(data->path()));
    TKwotyList again;
    ASSERT_TRUE(again.open({podatId, fkPit37, 0, 40, 1}));
    ASSERT_EQ(again.count(), 2);
    EXPECT_EQ(again.rows()[0].opis, U("Umowa 1"));
    EXPECT_EQ(again.rows()[1].kwota, A("250.50"));
    // The table holds 5 records: the 2 rows of this list plus the 3 rows inserted under the other
    // keys.
    EXPECT_EQ(dm->KwotyTbl->recordCount(), 5);

    // Editing keeps the row's place; amounts are kept to the grosz; empty texts and 0 are fine.
    const int porz = again.rows()[0].porz;
    // Update returns the row's unchanged porz. The amount is rounded to the grosz, half up: 0.005
    // becomes 0.01.
    EXPECT_EQ(again.update(porz, QString(), A("0.005")), porz);
    EXPECT_EQ(again.rows()[0].opis, QString());
    EXPECT_EQ(again.rows()[0].kwota, A("0.01"));
    // For a porz that no longer exists, update returns 0 and writes nothing.
    EXPECT_EQ(again.update(999999, U("x"), A("1")), 0);   // gone: nothing written
}

TEST_F(Kwoty, PitD49TakesThirtyPercentCappedAndShowsTheDeduction)
{
    struct Case { const char* total; const char* result; };
    // Box 49 yields 30 % of the total, capped. For 10000 the result is 3000. For 50000 it would be
    // 15000, but the cap makes it 11340. For 100.05 it is 30.015, rounded half up to 30.02.
    const Case cases[] = {{"50000.00", "11340.00"}, {"10000.00", "3000.00"}, {"100.05", "30.02"}, {"0", "0"}};
    for (const Case& c : cases) {
        TKwotyList list;
        ASSERT_TRUE(list.open({podatId, fkPitD, 0, 49, 1}));
        while (list.count() > 0) list.removeAt(0);
        // A zero total inserts no row at all, which checks that an empty list gives 0.
        if (!A(c.total).isZero()) list.insert(U("Wpłata"), A(c.total));
        EXPECT_EQ(list.percentage(), 30);
        EXPECT_EQ(list.result(), A(c.result)) << c.total;
    }
    TKwotyList d49;
    ASSERT_TRUE(d49.open({podatId, fkPitD, 0, 49, 1}));
    d49.insert(U("Wpłata"), A("50000"));
    // For this box the status adds the deduction after the sum.
    EXPECT_EQ(d49.statusText(), U(" Suma: 50 000,00 zł    Kwota odliczenia: 11 340,00 zł"));

    TKwotyList pitO;   // PIT/O shows the deduction too, at 100 %
    ASSERT_TRUE(pitO.open({podatId, fkPitO, 1, 14, 1}));
    pitO.insert(U("Darowizna"), A("120"));
    EXPECT_EQ(pitO.statusText(), U(" Suma: 120,00 zł    Kwota odliczenia: 120,00 zł"));

    TKwotyList d48;    // another PIT/D box: the plain total
    ASSERT_TRUE(d48.open({podatId, fkPitD, 0, 48, 1}));
    d48.insert(U("Wydatek"), A("50000"));
    EXPECT_EQ(d48.result(), A("50000"));
    EXPECT_EQ(d48.statusText(), U(" Suma: 50 000,00 zł"));
}

TEST_F(Kwoty, DeletingSelectsTheFollowingRowOrThePreviousAtTheEnd)
{
    TKwotyList list;
    ASSERT_TRUE(list.open({podatId, fkPit37, 0, 39, 1}));
    for (const char* o : {"a", "b", "c", "d"}) list.insert(U(o), A("1"));
    // removeAt returns the row selected afterwards, or -1 when the list is empty. Removing index 3
    // of four rows returns 2. Removing index 1 of three returns 1, now holding "c".
    EXPECT_EQ(list.removeAt(3), 2);            // last of four: the one before
    EXPECT_EQ(list.removeAt(1), 1);            // middle: the one that followed ("c")
    EXPECT_EQ(list.rows()[1].opis, U("c"));
    EXPECT_EQ(list.removeAt(0), 0);
    EXPECT_EQ(list.removeAt(0), -1);           // the list became empty
    EXPECT_EQ(list.count(), 0);
}

TEST_F(Kwoty, ListThatCannotBeOpenedWarnsAndShowsNothing)
{
    // The database is closed before Kwoty.db is deleted, so that opening the list fails.
    dm->CloseDatabase();
    ASSERT_TRUE(QFile::remove(data->path() + QStringLiteral("/Kwoty.db")));
    TKwotyFrm dlg;
    // prepare fails with exactly one warning and leaves the dialog hidden. Execute then returns
    // Rejected without showing the dialog.
    EXPECT_FALSE(dlg.prepare({podatId, fkPit37, 0, 40, 1}));
    EXPECT_EQ(messages->texts(), QStringList{U("Nie udało się otworzyć tabeli Kwoty.db!")});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Execute(podatId, fkPit37, 0, 40, 1), int(QDialog::Rejected));
}

TEST(KwotyOpisy, DescriptionsPerFormAndBox)
{
    struct Case { int form; int box; const char* text; };
    const Case cases[] = {
        {fkPit37, 39, "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
                      "zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy - przychód "
                      "podatnika"},
        {fkPit37, 93, "Składki na ubezpieczenia społeczne - podatnik"},
        {fkPit36L, 59, "Suma zaliczek wpłaconych przez podatnika"},
        {fkPitO, 17, "Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności "
                     "życiowych - podatnik"},
        {fkPit37, 41, ""},     // a computed box
        {fkPitD, 30, ""},      // the spouse's postal code: a text, no list
        {fkPitO, 39, ""},      // the kind of other reliefs: a text, no list
        {fkPit38, 23, ""},     // forms without descriptions
        {fkPitZG, 7, ""},
    };
    // An empty description marks a box without a list: a computed box, a text box, or any box of a
    // form that has no descriptions.
    for (const Case& c : cases) EXPECT_EQ(BoxDescription(c.form, c.box), U(c.text)) << c.form << "/" << c.box;
    for (int box : {39, 40, 43, 44, 46, 47, 48, 51, 52, 53, 56, 57, 58, 61, 66, 67, 70, 71, 73, 74, 75, 78, 79, 80,
                    83, 84, 85, 88, 93, 94, 108, 110, 111})
        EXPECT_FALSE(BoxDescription(fkPit37, box).isEmpty()) << box;
    EXPECT_TRUE(BoxDescription(fkPit37, 67).endsWith(U("koszty uzyskania przychodu małżonka")));
}

// A list's description names what the box means now: each box with a "..." button of the
// PIT-37, PIT/O and PIT/D editors has one, and no other box of these forms has.
TEST_F(Kwoty, DescriptionsBelongToTheBoxesWithAList)
{
    // Each case builds one editor, whose "..." buttons are compared with the boxes that have
    // descriptions.
    struct Case {
        int form;
        std::function<TDeklFrm*()> make;
    };
    const Case cases[] = {
        {fkPit37, [this] { return new TPit37Frm(podatId); }},
        {fkPitO, [this] { return new TPitOFrm(podatId, 1); }},
        {fkPitD, [this] { return new TPitDFrm(podatId, 37); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TDeklFrm> frm(c.make());
        QList<int> withButton, described;
        for (QToolButton* b : frm->findChildren<QToolButton*>())
            if (b->objectName() == BoxButtonName(b->property("box").toInt())) withButton << b->property("box").toInt();
        for (int box = 1; box <= 200; ++box)
            if (!BoxDescription(c.form, box).isEmpty()) described << box;
        // Only the buttons need sorting, since findChildren gives no box order. `described` is
        // already ascending because the box loop counts up from 1.
        std::sort(withButton.begin(), withButton.end());
        EXPECT_FALSE(withButton.isEmpty()) << FormSymbol(c.form).toStdString();
        EXPECT_EQ(withButton, described) << FormSymbol(c.form).toStdString();
    }
    EXPECT_TRUE(BoxDescription(fkPitO, 53).endsWith(U("- małżonek")));
    EXPECT_TRUE(BoxDescription(fkPitD, 49).contains(U("kasie mieszkaniowej")));
}

// ---- Dialogs -------------------------------------------------------------------------------

TEST_F(Kwoty, DialogAddsEditsAndDeletesRowsAndKeepsTheTotal)
{
    TKwotyFrm dlg;
    ASSERT_TRUE(dlg.prepare({podatId, fkPit37, 0, 40, 1}));
    EXPECT_EQ(dlg.windowTitle(), U("PIT-37 - [poz. 40]"));
    EXPECT_TRUE(dlg.PozycjaOpisLbl->text().endsWith(U("koszty uzyskania przychodu podatnika")));
    EXPECT_FALSE(dlg.PoprawBtn->isEnabled());
    EXPECT_FALSE(dlg.UsunBtn->isEnabled());
    dlg.show();

    // The edit takes only digits and the decimal comma from what is typed: "zł 250,50" gives
    // 250.50 and "12a3" gives 123. The total is therefore 100 + 250.50 + 123 = 473.50.
    const char* items[][2] = {{"Umowa 1", "100"}, {"Umowa 2", "zł 250,50"}, {"Umowa 3", "12a3"}};
    for (auto& it : items) {
        // The answer is armed before DodajBtn is clicked, because the click blocks in the modal
        // item editor.
        whenShown<TEditKwota>([&](TEditKwota* d) { fillItem(d, U(it[0]), U(it[1])); });
        dlg.DodajBtn->click();
        EXPECT_EQ(dlg.currentRow(), dlg.list().count() - 1);   // the posted row is selected
    }
    EXPECT_EQ(dlg.statusText(), U(" Suma: 473,50 zł"));
    EXPECT_TRUE(dlg.PoprawBtn->isEnabled());
    // Column 1 of the grid shows the amount in the Polish format.
    EXPECT_EQ(dlg.Grid->model()->index(1, 1).data().toString(), U("250,50"));
    shot(&dlg, "kwoty_frm");

    // Edit the second row; cancel an edit of the first.
    dlg.selectRow(1);
    whenShown<TEditKwota>([&](TEditKwota* d) {
        shot(d, "edit_kwota");
        EXPECT_EQ(d->OpisEdit->text(), U("Umowa 2"));
        EXPECT_EQ(d->KwotaEdit->text(), U("250,50"));
        fillItem(d, U("Umowa 2 poprawiona"), QStringLiteral("200"));
    });
    dlg.PoprawBtn->click();
    EXPECT_EQ(dlg.currentRow(), 1);
    dlg.selectRow(0);
    whenShown<TEditKwota>([&](TEditKwota* d) {
        d->OpisEdit->setText(QStringLiteral("nie zapisane"));
        // Cancelling discards the typed description, so row 0 keeps "Umowa 1".
        d->AnulujBtn->click();
    });
    dlg.PoprawBtn->click();
    EXPECT_EQ(dlg.list().rows()[0].opis, U("Umowa 1"));
    // After the edit the total is 473.50 − 250.50 + 200 = 423.00.
    EXPECT_EQ(dlg.statusText(), U(" Suma: 423,00 zł"));

    // Delete the last row: asked first; "No" keeps it, "Yes" deletes and selects the one before.
    dlg.selectRow(2);
    // The next confirmation is answered No, so this first delete leaves all three rows.
    messages->answerNext(false);
    dlg.UsunBtn->click();
    EXPECT_EQ(dlg.list().count(), 3);
    messages->answerNext(true);
    dlg.UsunBtn->click();
    EXPECT_EQ(messages->texts().last(), U("Usunąć bieżącą pozycję z wykazu?"));
    EXPECT_EQ(dlg.list().count(), 2);
    EXPECT_EQ(dlg.currentRow(), 1);
    // Deleting "Umowa 3" (123) leaves 423.00 − 123 = 300.00. Because it was the last row, the
    // selection moves back to row 1.
    EXPECT_EQ(dlg.statusText(), U(" Suma: 300,00 zł"));
    EXPECT_EQ(dlg.Result(), A("300"));
    dlg.hide();
}

TEST_F(Kwoty, ItemisedTotalLandsInTheBoxAndRunsItsExitHandling)
{
    TKwotyList list;
    ASSERT_TRUE(list.open({podatId, fkPit37, 0, 39, 1}));
    list.insert(U("Pracodawca A"), A("100.00"));
    list.insert(U("Pracodawca B"), A("250.50"));

    TGSkEditCalc box;
    box.setDisplayFormat(QStringLiteral("#,##0.00"));
    box.setCheckOptions({});
    int exits = 0;
    Amount seen;
    QObject::connect(&box, &TGSkEditCalc::exited, [&] {
        ++exits;
        seen = box.Value();
    });

    // Cancelling the list dialog makes ItemiseAmount return false, leave the box empty, and emit
    // no exited signal.
    whenShown<TKwotyFrm>([](TKwotyFrm* d) { d->AnulujBtn->click(); });
    EXPECT_FALSE(ItemiseAmount(&box, {podatId, fkPit37, 0, 39, 1}));
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(exits, 0);

    whenShown<TKwotyFrm>([](TKwotyFrm* d) { d->ZapiszBtn->click(); });
    // Saving writes the list's result into the box, 100.00 + 250.50 = 350.50. It then emits exited
    // once, after the value is set, so the handler already sees 350.50.
    EXPECT_TRUE(ItemiseAmount(&box, {podatId, fkPit37, 0, 39, 1}));
    EXPECT_EQ(box.text(), U("350,50"));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(seen, A("350.50"));

    // An empty list gives 0, shown as 0,00 (not blank).
    box.setIsEmpty(true);
    whenShown<TKwotyFrm>([](TKwotyFrm* d) { d->ZapiszBtn->click(); });
    EXPECT_TRUE(ItemiseAmount(&box, {podatId, fkPit37, 0, 40, 1}));
    EXPECT_EQ(box.text(), U("0,00"));
}

TEST_F(Kwoty, EditOfAGoneRowShowsNothing)
{
    TKwotyList list;
    ASSERT_TRUE(list.open({podatId, fkPit37, 0, 39, 1}));
    const int porz = list.insert(U("x"), A("1"));
    list.removeAt(0);
    TEditKwota d(&list);
    // startEdit refuses a porz whose row is gone, so the editor shows no stale values.
    EXPECT_FALSE(d.startEdit(porz));
}

TEST(KwotaZG, SumOfOwnAndPitZGAmounts)
{
    TKwotaZG dlg;
    // The extra button serves only as a focus target for leaving the edit.
    auto* other = new QPushButton(&dlg);
    // The first amount is shown as the PIT/ZG part and the second fills the own-amount edit, so
    // the sum is 500 + 100 = 600.
    dlg.prepare(A("500"), A("100"));
    EXPECT_EQ(dlg.PitZGLbl->text(), U("500,00"));
    EXPECT_EQ(dlg.SumaLbl->text(), U("600,00"));
    dlg.show();
    // The window must be active for the focus changes below to take effect.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.KwotaEdit->setFocus(Qt::TabFocusReason);
    // Selecting all first means the typed text replaces the 100 already in the edit.
    dlg.KwotaEdit->selectAll();
    QTest::keyClicks(dlg.KwotaEdit, QStringLiteral("1250,5"));
    // Moving focus away from the edit recalculates the sum: 500 + 1250.50 = 1750.50.
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dlg.SumaLbl->text(), U("1 750,50"));
    EXPECT_EQ(dlg.Result(), A("1250.50"));
    shot(&dlg, "kwota_zg");
    dlg.hide();
}
