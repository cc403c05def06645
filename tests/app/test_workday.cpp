// A working day of an accountant, through the real main window on a data folder made by the
// installation step: the register, the editors and the printing meeting each other. Keyboard
// first; the mouse where a user would click. Every modal window is answered by a script.

#include "app/FormCommands.h"

#include "overprint/ui/FDruk.h"
#include "register/ui/FMain.h"
#include "editors/FOppFrm.h"
#include "declarations/FPit37.h"
#include "editors/FPit37Frm.h"
#include "editors/FPitDFrm.h"
#include "attachments/FPitO.h"
#include "editors/FPitOFrm.h"
#include "register/ui/FPodatnikFrm.h"
#include "printout/ui/FPodglad.h"
#include "register/ui/FWyborZal.h"
#include "ModalScript.h"
#include "PdfText.h"
#include "register/PodatnikList.h"
#include "TestEnv.h"
#include "Typing.h"
#include "widgets/GSkEditCalc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

const char* kOffice = "DRUGI URZĄD SKARBOWY W RADOMIU";

// The widget with the focus now.
QWidget* focused() { return QApplication::focusWidget(); }

// Presses Tab until the focus is in `target` (or a child of it); false when it never gets there.
bool tabTo(QWidget* target, int limit = 60)
{
    for (int i = 0; i < limit; ++i) {
        QWidget* f = focused();
        if (f && (f == target || target->isAncestorOf(f))) return true;
        QTest::keyClick(f ? f : target->window(), Qt::Key_Tab);
    }
    return false;
}

// Tabs to each box in turn and types its text into it.
void tabAndType(std::initializer_list<std::pair<QWidget*, const char*>> boxes)
{
    for (const auto& [box, text] : boxes) {
        ASSERT_TRUE(tabTo(box)) << text;
        TypeText(focused(), U(text));
    }
}

// Alt+key on the window that has the focus. A button pressed so clicks a moment later (it
// shows itself pressed first): wait for that.
void alt(Qt::Key key)
{
    QWidget* f = focused();
    QTest::keyClick(f ? f : QApplication::activeWindow(), key, Qt::AltModifier);
    QTest::qWait(150);
}

// Clears the line edit with the focus and types the text.
void retype(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
    }
    TypeText(w, text);
}

// Back in a window after one of its dialogs closed (a window manager activates it again;
// offscreen nothing does).
void backTo(QWidget* window)
{
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}

// A click on an enabled button.
void click(QAbstractButton* b)
{
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Picks item `index` of the drop-down menu that the next popup is (a button's menu), by keys.
void answerPopup(int index, int tries = 300)
{
    QTimer::singleShot(10, [index, tries] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (int i = 0; i <= index; ++i) QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        } else if (tries > 0) {
            answerPopup(index, tries - 1);
        } else {
            ADD_FAILURE() << "no menu dropped down";
        }
    });
}

// An editor window opened by the main window, driven as a user drives it.
struct Editor {
    TDeklFrm* f;

    // Clicks the box (its page brought forward), types, and leaves it with Tab.
    void type(int box, const QString& text)
    {
        QWidget* w = f->boxControl(box);
        ASSERT_NE(w, nullptr) << box;
        f->PageControl->setCurrentIndex(f->pageOfBox(box));
        // Scrolled to, as a user scrolls the page to the box.
        if (auto* scroll = qobject_cast<QScrollArea*>(f->PageControl->currentWidget())) scroll->ensureWidgetVisible(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        ASSERT_TRUE(w->hasFocus()) << box;
        retype(w, text);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // Tabs to a button with a drop-down menu, opens it with Space and picks item `index`.
    void dropDown(QPushButton* b, int index)
    {
        ASSERT_TRUE(tabTo(b)) << b->objectName().toStdString();
        answerPopup(index);
        QTest::keyClick(b, Qt::Key_Space);
        backTo(f);
    }
    QString shown(int box) const
    {
        if (QLabel* l = f->boxLabel(box)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(f->boxControl(box))) return e->text();
        return {};
    }
    // Each box shows its text ("" for a box left empty).
    void expectShown(std::initializer_list<std::pair<int, const char*>> boxes) const
    {
        for (const auto& [box, text] : boxes) EXPECT_EQ(shown(box), U(text)) << box;
    }
    template <class T>
    T* child(const char* name) const
    {
        return f->findChild<T*>(QString::fromLatin1(name));
    }
    // The verification page: its rows as (box, text).
    QVector<QPair<int, QString>> errors()
    {
        alt(Qt::Key_W);
        EXPECT_EQ(f->PageControl->currentWidget(), f->TabWeryf);
        QVector<QPair<int, QString>> r;
        for (const TBlad& e : DM()->BledyTbl->rows()) r.push_back({e.NrPola, e.Opis});
        return r;
    }
    // Double-clicks the first row of the verification page about `box`.
    void jumpTo(int box)
    {
        const auto rows = errors();
        int row = -1;
        for (int i = 0; i < rows.size() && row < 0; ++i)
            if (rows[i].first == box) row = i;
        ASSERT_GE(row, 0) << "no row for box " << box;
        QTableView* g = f->BledyGrid;
        const QRect r = g->visualRect(g->model()->index(row, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

class WorkDay : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The list of organisations as an office fills it in (none is shipped).
        TTable* opp = dm->Opp;
        opp->ensureOpen();
        opp->append();
        opp->setValue(QStringLiteral("KRS"), QStringLiteral("0000012345"));
        opp->setValue(QStringLiteral("Nazwa"), U("Fundacja Pomocy Dzieciom"));
        opp->setValue(QStringLiteral("Wojew"), U("mazowieckie"));
        opp->setValue(QStringLiteral("Miasto"), U("Radom"));
        opp->post();
        openMain();
    }
    void TearDown() override
    {
        form.reset();
        DataFolderTest::TearDown();
    }

    // As the program starts: the main window with its form commands, shown and active.
    void openMain()
    {
        form = std::make_unique<TMainForm>();
        InstallFormCommands(*form);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // As the program ends and starts again: window, then tables closed and opened.
    void restart()
    {
        form.reset();
        dm.reset();
        dm = std::make_unique<TDM>(false);
        ASSERT_TRUE(dm->OpenTables(data->path()));
        openMain();
    }

    // Runs what opens modal windows with the script answering them; every step must run.
    void run(ModalScript& script, const std::function<void()>& action)
    {
        script.start();
        action();
        // A button pressed by its Alt key clicks a moment later: wait for its windows.
        (void)QTest::qWaitFor([&] { return script.pending() == 0 && !QApplication::activeModalWidget(); }, 20000);
        script.stop();
        EXPECT_EQ(script.pending(), 0) << "windows opened: " << script.opened.join(u' ').toStdString();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
    }
    QAbstractButton* toolButton(const char* command)
    {
        return form->findChild<QAbstractButton*>(QString::fromLatin1(command) + QStringLiteral("Btn"));
    }
    QString currentSurname() const { return dm->Podatnik->asString(QStringLiteral("Nazwisko")); }
    int currentId() const { return dm->Podatnik->asInt(QStringLiteral("PodatId")); }

    // "&Popraw" (or "&Dodaj") with the taxpayer editor answered by `step`.
    void taxpayerEditor(Qt::Key key, const std::function<void(TPodatnikFrm*)>& step)
    {
        ModalScript script;
        script.then([step](QWidget* w) {
            auto* f = qobject_cast<TPodatnikFrm*>(w);
            ASSERT_NE(f, nullptr);
            step(f);
            if (f->isVisible()) f->reject();
        });
        run(script, [&] { alt(key); });
        EXPECT_EQ(script.opened.value(0), QStringLiteral("TPodatnikFrm"));
    }
    // Chooses the filing method in the open taxpayer editor with the arrow keys.
    static void chooseFilingMethod(TPodatnikFrm* f, int code)
    {
        alt(Qt::Key_P);
        // Tab enters the group on the checked item.
        ASSERT_TRUE(tabTo(f->SposobBox));
        EXPECT_EQ(focused(), f->Sposob->checkedButton());
        while (f->Sposob->checkedId() < code) QTest::keyClick(focused(), Qt::Key_Down);
        while (f->Sposob->checkedId() > code) QTest::keyClick(focused(), Qt::Key_Up);
        EXPECT_EQ(f->Sposob->checkedId(), code);
    }

    // The PIT-37 editor from the main window's button (Alt+7), answered by `step`; `more`
    // answers the windows the step opens.
    void pit37(const std::function<void(Editor&)>& step, std::vector<ModalScript::Step> more = {})
    {
        ModalScript script;
        script.then([step](QWidget* w) {
            auto* f = qobject_cast<TPit37Frm*>(w);
            ASSERT_NE(f, nullptr);
            Editor e{f};
            step(e);
            if (f->isVisible()) f->reject();
        });
        for (auto& s : more) script.then(std::move(s));
        run(script, [] { alt(Qt::Key_7); });
        EXPECT_EQ(script.opened.value(0), QStringLiteral("TPit37Frm"));
    }

    // The complete printout through the preview's "Zapisz PDF", read back.
    QVector<TPdfPage> previewPdf(const QString& name)
    {
        const QString file = pdfDir.filePath(name);
        ModalScript script;
        int pages = 0;
        script.then([&pages](QWidget* w) {
            auto* p = qobject_cast<TPodgladFrm*>(w);
            ASSERT_NE(p, nullptr);
            pages = p->PageCount();
            QAction* save = p->findChild<QAction*>(QStringLiteral("ZapiszPdf"));
            ASSERT_NE(save, nullptr);
            save->trigger();
            p->reject();
        });
        script.then([file](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            retype(name, file);
            QTest::keyClick(name, Qt::Key_Return);
        });
        // A return that still has errors is saved anyway, as the question before paper allows.
        EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'\n').toStdString();
        messages->answerNext(Answer::Yes);
        run(script, [this] { click(form->FormButton(tfMain, 2)); });
        if (messages->count() == 0) (void)Confirm(QString());   // takes the answer nobody asked for
        EXPECT_TRUE(messages->records().last().text.isEmpty() ||
                    messages->records().last().text.startsWith(U("Formularz PIT-37 zawiera błędy")))
            << messages->texts().join(u'\n').toStdString();
        messages->clear();
        EXPECT_EQ(pages, 3);
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        if (!QFile::exists(file)) return {};
        QFile::remove(QStringLiteral("/tmp/shots/walk/") + name);
        QFile::copy(file, QStringLiteral("/tmp/shots/walk/") + name);
        return PdfPages(file);
    }
    static QString pageText(const QVector<TPdfPage>& pages, int page)
    {
        QStringList t;
        if (page >= 1 && page <= pages.size())
            for (const TPdfWord& w : pages[page - 1].words) t << w.text;
        return t.join(u' ');
    }

    std::unique_ptr<TMainForm> form;
    QTemporaryDir pdfDir;
};

}  // namespace

TEST_F(WorkDay, MarriedCoupleFromTheRegisterToThePrintout)
{
    // 1. An empty register: only "&Dodaj" and the menus work.
    EXPECT_EQ(form->ListModel()->rowCount(), 0);
    for (const char* c : {"Popraw", "Usun", "Kopiuj", "Notatki"}) EXPECT_FALSE(form->command(QString::fromLatin1(c))->isEnabled()) << c;
    EXPECT_FALSE(form->FormButton(tfMain, 0)->isEnabled());

    // 2. The couple through the taxpayer editor, by keyboard.
    taxpayerEditor(Qt::Key_D, [](TPodatnikFrm* f) {
        EXPECT_EQ(focused(), f->P.NIP);
        QTest::keyClicks(f->P.NIP, QStringLiteral("5261048830"));
        tabAndType({{f->P.Nazwisko, "KOWALSKI"}, {f->P.Imie, "JAN"}});
        ASSERT_TRUE(tabTo(f->P.Pesel));
        QTest::keyClicks(focused(), QStringLiteral("75031212351"));
        ASSERT_TRUE(tabTo(f->P.DataUrBtn));
        QTest::keyClick(focused(), Qt::Key_Space);   // birth date from the PESEL
        EXPECT_EQ(f->P.DataUr->text(), QStringLiteral("12-03-1975"));
        EXPECT_EQ(f->P.Kraj->text(), U("Polska"));   // the default country
        tabAndType({{f->P.Wojew, "mazowieckie"}, {f->P.Powiat, "Radom"}, {f->P.Gmina, "Radom"},
                    {f->P.Ulica, "Żeromskiego"}, {f->P.Posesja, "12"}, {f->P.Miasto, "Radom"},
                    {f->P.KodPoczt, "26600"}});
        ASSERT_TRUE(tabTo(f->P.Poczta));
        EXPECT_EQ(f->P.KodPoczt->text(), QStringLiteral("26-600"));
        TypeText(focused(), U("Radom"));
        // The office: picked from the drop-down as with the mouse.
        ASSERT_TRUE(tabTo(f->Urzad));
        const int office = f->Urzad->findText(U(kOffice));
        ASSERT_GT(office, 0);
        f->Urzad->setCurrentIndex(office);

        // The main form and its attachments.
        ASSERT_TRUE(tabTo(f->Glowny->checkedButton()));
        while (f->Glowny->checkedId() < 2) QTest::keyClick(focused(), Qt::Key_Right);
        EXPECT_EQ(f->Glowny->checkedId(), 2);
        // The filing method after the main form (passing PIT-36L on the way resets it).
        chooseFilingMethod(f, 1);
        ASSERT_TRUE(tabTo(f->Flag(fkPitD, 0)));
        QTest::keyClick(focused(), Qt::Key_Space);
        EXPECT_TRUE(f->Flag(fkPitD, 0)->isChecked());
        ASSERT_TRUE(tabTo(f->Count(fkPitO, 0)));
        QTest::keyClicks(focused(), QStringLiteral("2"));

        // The spouse.
        alt(Qt::Key_M);
        EXPECT_EQ(f->Pages->currentIndex(), 1);
        tabAndType({{f->M.Nazwisko, "KOWALSKA"}, {f->M.Imie, "ANNA"}});
        ASSERT_TRUE(tabTo(f->M.NIP));
        QTest::keyClicks(focused(), QStringLiteral("7732104487"));
        ASSERT_TRUE(tabTo(f->M.Pesel));
        QTest::keyClicks(focused(), QStringLiteral("78110543263"));
        ASSERT_TRUE(tabTo(f->M.DataUrBtn));
        QTest::keyClick(focused(), Qt::Key_Space);
        alt(Qt::Key_U);   // the spouse lives at the same address
        EXPECT_EQ(f->M.Ulica->text(), U("Żeromskiego"));
        alt(Qt::Key_Z);
    });
    ASSERT_EQ(form->ListModel()->rowCount(), 1);
    EXPECT_EQ(form->ListModel()->index(0, 1).data().toString(), U("KOWALSKI"));
    EXPECT_EQ(form->ListModel()->index(0, 4).data().toString(), U("526-104-88-30"));
    const int id = currentId();
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("Sposob")), 1);
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("MDataUr")), QStringLiteral("1978-11-05"));
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), U("PIT-3&7"));
    for (TaxpayerForm t : {tfMain, tfPitO, tfPitD}) EXPECT_TRUE(form->FormButton(t, 0)->isEnabled()) << t;
    EXPECT_FALSE(form->FormButton(tfMain, 1)->isEnabled());   // nothing to print yet
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    // 3. The return: incomes of both, costs from the costs menus, contributions, the 1%.
    pit37(
        [](Editor& e) {
            EXPECT_EQ(e.f->windowTitle(), U("PIT-37 - Jan KOWALSKI [wspólnie z małżonkiem]"));
            auto* f = static_cast<TPit37Frm*>(e.f);
            EXPECT_EQ(f->FUrzad->currentText(), U(kOffice));
            e.type(39, QStringLiteral("60000"));
            e.dropDown(f->RxSpeedButton1, 0);   // "Pracownik miejscowy - koszty standardowe"
            EXPECT_EQ(e.shown(40), U("1 335,00"));
            EXPECT_EQ(e.shown(41), U("58 665,00"));
            e.type(43, QStringLiteral("5000"));
            e.type(66, QStringLiteral("40000"));
            e.dropDown(f->KosztyMalBtn, 2);   // "Pracownik dojeżdżający - koszty standardowe"
            EXPECT_EQ(e.shown(67), U("1 668,72"));
            // The spouse's advance (box 70) is left out: the verification will find it.
            e.type(93, QStringLiteral("8000"));
            e.type(94, QStringLiteral("5000"));
            e.type(110, QStringLiteral("4000"));
            e.type(111, QStringLiteral("2500"));
            click(f->OppBtn);   // the organisation picker: answered below
            backTo(f);
            EXPECT_EQ(qobject_cast<QLineEdit*>(e.child<QWidget>("FNazwaOPP"))->text(), U("Fundacja Pomocy Dzieciom"));
            EXPECT_EQ(qobject_cast<QLineEdit*>(e.child<QWidget>("FNumerOPP"))->text(), U("0000012345"));
            EXPECT_EQ(focused(), e.f->boxControl(126));
            click(f->WstawPozytekBtn);
            EXPECT_FALSE(e.shown(126).isEmpty());
            EXPECT_TRUE(e.f->amountEdit(126)->IsEmpty() == false);
            alt(Qt::Key_Z);
        },
        {[](QWidget* w) {
            auto* p = qobject_cast<TOppFrm*>(w);
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(p->rowCount(), 1);
            alt(Qt::Key_W);
        }});
    EXPECT_TRUE(form->FormButton(tfMain, 1)->isEnabled());
    EXPECT_TRUE(form->FormButton(tfMain, 2)->isEnabled());
    TPit37 saved;
    ASSERT_TRUE(saved.Load(id));
    EXPECT_EQ(saved.GetPole(39), *Amount::parse(QStringLiteral("60000")));
    EXPECT_EQ(saved.GetPole(67), *Amount::parse(QStringLiteral("1668.72")));
    const Amount onePercent = saved.GetPole(126);
    EXPECT_FALSE(onePercent.isZero());

    // 4. PIT/O through the attachment chooser: the first of the two.
    {
        ModalScript script;
        script.then([](QWidget* w) {
            auto* c = qobject_cast<TWyborZal*>(w);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->List->count(), 2);
            QTest::keyClick(c->List, Qt::Key_Return);
        });
        script.then([](QWidget* w) {
            auto* f = qobject_cast<TPitOFrm*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->model().NrZal, 1);
            Editor e{f};
            e.type(13, QStringLiteral("500"));
            e.type(14, QStringLiteral("300"));
            e.type(21, QStringLiteral("760"));
            e.type(22, QStringLiteral("700"));
            auto* children = e.child<QSpinBox>("F34");
            ASSERT_NE(children, nullptr);
            f->PageControl->setCurrentIndex(f->pageOfBox(35));
            children->setFocus(Qt::MouseFocusReason);
            children->selectAll();
            QTest::keyClicks(children, QStringLiteral("1"));
            QTest::keyClick(children, Qt::Key_Tab);
            e.type(35, QStringLiteral("1173,70"));
            e.expectShown({{28, "1 260,00"}, {29, "1 000,00"}, {42, "1 173,70"}});
            alt(Qt::Key_Z);
        });
        run(script, [] { alt(Qt::Key_O); });
        EXPECT_EQ(script.opened, (QStringList{QStringLiteral("TWyborZal"), QStringLiteral("TPitOFrm")}));
    }

    // 5. PIT/D: its button has no Alt key, so the mouse.
    {
        ModalScript script;
        script.then([](QWidget* w) {
            auto* f = qobject_cast<TPitDFrm*>(w);
            ASSERT_NE(f, nullptr);
            Editor e{f};
            EXPECT_EQ(e.shown(5), U("Jan"));   // first names completed: capital first letter
            EXPECT_EQ(e.shown(19), U("Anna"));
            e.type(32, QStringLiteral("2000"));
            e.type(39, U("budowa domu"));
            e.type(40, QStringLiteral("5000"));
            e.type(49, QStringLiteral("3000"));
            e.expectShown({{34, "2 000,00"}, {44, "5 000,00"}, {53, "3 000,00"}});
            alt(Qt::Key_Z);
        });
        run(script, [this] { click(form->FormButton(tfPitD, 0)); });
        EXPECT_EQ(script.opened, QStringList{QStringLiteral("TPitDFrm")});
    }

    // 6. PIT-37 again: the attachments' boxes, the verification and its jump to a box.
    pit37([&](Editor& e) {
        e.expectShown({{99, "1 260,00"}, {100, "1 000,00"}, {101, "2 000,00"}, {102, "5 000,00"}, {114, "1 173,70"},
                       {117, "3 000,00"}, {130, "2"}, {131, "1"}, {66, "40 000,00"}});
        EXPECT_EQ(e.f->amountEdit(126)->Value(), onePercent);

        const auto rows = e.errors();
        EXPECT_EQ(e.f->BladPan->text(), QStringLiteral(" Liczba błędów i ostrzeżeń: ") + QString::number(rows.size()));
        e.jumpTo(70);
        EXPECT_EQ(e.f->PageControl->currentIndex(), e.f->pageOfBox(70));
        EXPECT_EQ(focused(), e.f->boxControl(70));
        retype(focused(), QStringLiteral("3000"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        // The 1% was asked for before the attachments lowered the tax: asked again.
        click(static_cast<TPit37Frm*>(e.f)->WstawPozytekBtn);
        EXPECT_TRUE(e.errors().isEmpty()) << e.f->BladPan->text().toStdString();
        alt(Qt::Key_Z);
    });
    ASSERT_TRUE(saved.Load(id));
    EXPECT_EQ(saved.GetPole(70), *Amount::parse(QStringLiteral("3000")));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    // 7. The complete printout: preview, saved as PDF from the preview.
    const QVector<TPdfPage> complete = previewPdf(QStringLiteral("pit37.pdf"));
    ASSERT_EQ(complete.size(), 3);
    EXPECT_TRUE(pageText(complete, 1).contains(U("KOWALSKI"))) << pageText(complete, 1).toStdString();
    EXPECT_TRUE(pageText(complete, 1).contains(U("KOWALSKA")));
    EXPECT_TRUE(pageText(complete, 1).contains(U(kOffice)));
    EXPECT_TRUE(pageText(complete, 2).contains(U("60 000,00"))) << pageText(complete, 2).toStdString();
    EXPECT_TRUE(pageText(complete, 2).contains(U("40 000,00")));
    EXPECT_TRUE(pageText(complete, 2).contains(U("5 000,00")));   // PIT/D's housing expenses
    EXPECT_TRUE(pageText(complete, 3).contains(U("Fundacja")) || pageText(complete, 3).contains(U("FUNDACJA")))
        << pageText(complete, 3).toStdString();

    // 8. The overprint, into PDF files chosen in the printer dialog.
    {
        const QString file = pdfDir.filePath(QStringLiteral("nadruk.pdf"));
        ModalScript script;
        script.then([](QWidget* w) {
            auto* d = qobject_cast<TDrukFrm*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Nadruk - PIT-37"));
            alt(Qt::Key_D);   // "&Drukarka": answered below
            backTo(d);
            alt(Qt::Key_W);   // "Zaznacz &wszystkie"
            for (int p = 1; p <= 3; ++p) EXPECT_TRUE(d->pageBox(p)->isChecked()) << p;
            alt(Qt::Key_R);   // "D&rukuj"
        });
        script.then([file](QWidget* w) {
            auto* d = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(d, nullptr);
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            ASSERT_GE(pdf, 0);
            printers->setCurrentIndex(pdf);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            retype(name, file);
            d->accept();
        });
        run(script, [this] { click(form->FormButton(tfMain, 1)); });
        EXPECT_EQ(script.opened, (QStringList{QStringLiteral("TDrukFrm"), QStringLiteral("QPrintDialog")}));
        QStringList titles, page1;
        const QStringList files{file, pdfDir.filePath(QStringLiteral("nadruk-2.pdf")), pdfDir.filePath(QStringLiteral("nadruk-3.pdf"))};
        // Where the files went is said.
        EXPECT_EQ(messages->texts(), QStringList{PdfWrittenMessage(files)});
        messages->clear();
        for (const QString& f : files) {
            EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
            titles << PdfTitle(f);
        }
        EXPECT_EQ(titles, (QStringList{QStringLiteral("PIT-37 - Strona 1"), QStringLiteral("PIT-37 - Strona 2"),
                                       QStringLiteral("PIT-37 - Strona 3")}));
        QFile::copy(file, QStringLiteral("/tmp/shots/walk/nadruk.pdf"));
        QStringList words;
        for (const TPdfWord& w : PdfWords(pdfDir.filePath(QStringLiteral("nadruk-2.pdf")))) words << w.text;
        const QString page2 = words.join(u' ');
        for (const char* v : {"60 000,00", "40 000,00", "1 668,72", "1 260,00", "1 000,00", "2 000,00"})
            EXPECT_TRUE(page2.contains(U(v))) << v << " in " << page2.toStdString();
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    // 9. A copy of the taxpayer, a second taxpayer, search by surname and by NIP.
    click(qobject_cast<QAbstractButton*>(toolButton("Kopiuj")));
    ASSERT_EQ(form->ListModel()->rowCount(), 2);
    const int copyId = currentId();
    EXPECT_NE(copyId, id);
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-36"));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("MNazwisko")), U("KOWALSKA"));
    taxpayerEditor(Qt::Key_D, [](TPodatnikFrm* f) {
        QTest::keyClicks(f->P.NIP, QStringLiteral("9512345675"));
        ASSERT_TRUE(tabTo(f->P.Nazwisko));
        TypeText(focused(), U("NOWAK"));
        ASSERT_TRUE(tabTo(f->P.Imie));
        TypeText(focused(), U("EWA"));
        alt(Qt::Key_Z);
    });
    ASSERT_EQ(form->ListModel()->rowCount(), 3);
    EXPECT_EQ(currentSurname(), U("NOWAK"));
    alt(Qt::Key_N);
    EXPECT_EQ(focused(), form->SurnameBox());
    TypeText(focused(), U("kow"));
    EXPECT_EQ(currentId(), id);   // the first KOWALSKI in the list: the original
    EXPECT_EQ(form->List()->currentIndex().row(), 0);
    alt(Qt::Key_I);
    EXPECT_EQ(focused(), form->NipBox());
    QTest::keyClicks(focused(), QStringLiteral("951"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(currentSurname(), U("NOWAK"));
    EXPECT_EQ(form->List()->currentIndex().row(), 2);

    // 10. The copy goes: the list's row picked by keyboard, then "&Usuń".
    form->List()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->List(), Qt::Key_Up);
    EXPECT_EQ(currentId(), copyId);
    messages->answerNext(true);
    alt(Qt::Key_U);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].text, U("Usunąć podatnika Jan KOWALSKI\n\rz wykazu?"));
    messages->clear();
    ASSERT_EQ(form->ListModel()->rowCount(), 2);
    EXPECT_EQ(form->ListModel()->index(0, 1).data().toString(), U("KOWALSKI"));
    EXPECT_EQ(form->ListModel()->index(1, 1).data().toString(), U("NOWAK"));

    // 11. The end of the day and the next morning: nothing typed is lost.
    restart();
    ASSERT_EQ(form->ListModel()->rowCount(), 2);
    form->List()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->List(), Qt::Key_Home);
    EXPECT_EQ(currentId(), id);
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), U("PIT-3&7"));
    pit37([&](Editor& e) {
        e.expectShown({{39, "60 000,00"}, {40, "1 335,00"}, {43, "5 000"}, {66, "40 000,00"}, {67, "1 668,72"},
                       {70, "3 000"}, {93, "8 000,00"}, {94, "5 000,00"}, {99, "1 260,00"}, {100, "1 000,00"},
                       {101, "2 000,00"}, {102, "5 000,00"}, {110, "4 000,00"}, {111, "2 500,00"}, {114, "1 173,70"},
                       {117, "3 000,00"}, {130, "2"}, {131, "1"}});
        EXPECT_EQ(qobject_cast<QLineEdit*>(e.child<QWidget>("FNumerOPP"))->text(), U("0000012345"));
        EXPECT_EQ(static_cast<TPit37Frm*>(e.f)->FUrzad->currentText(), U(kOffice));
        EXPECT_EQ(e.shown(27), QStringLiteral("05-11-1978"));
        EXPECT_TRUE(e.errors().isEmpty());
        e.f->reject();
    });
    TPitO pitO;
    ASSERT_TRUE(pitO.Load(id, 1));
    EXPECT_EQ(pitO.GetPole(35), *Amount::parse(QStringLiteral("1173.70")));
    EXPECT_EQ(pitO.LiczbaDzieci(), 1);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    // 12. The couple decides to file individually for a while: the spouse leaves the return
    // and its printouts, the return is saved so.
    taxpayerEditor(Qt::Key_P, [](TPodatnikFrm* f) {
        chooseFilingMethod(f, 0);
        alt(Qt::Key_Z);
    });
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("Sposob")), 0);
    pit37([&](Editor& e) {
        EXPECT_EQ(e.f->windowTitle(), U("PIT-37 - Jan KOWALSKI [indywidualnie]"));
        for (int box : {66, 67, 70, 94, 111}) EXPECT_TRUE(e.f->boxControl(box)->isHidden()) << box;
        // Box 121 holds the taxpayer's advance alone.
        e.expectShown({{39, "60 000,00"}, {100, ""}, {121, "5 000"}});
        alt(Qt::Key_Z);
    });
    const QVector<TPdfPage> alone = previewPdf(QStringLiteral("pit37_indywidualnie.pdf"));
    ASSERT_EQ(alone.size(), 3);
    EXPECT_TRUE(pageText(alone, 2).contains(U("60 000,00")));
    for (const char* spouse : {"40 000,00", "1 668,72", "38 331,28"})
        EXPECT_FALSE(pageText(alone, 2).contains(U(spouse))) << spouse;
    EXPECT_FALSE(pageText(alone, 1).contains(U("KOWALSKA"))) << pageText(alone, 1).toStdString();

    // 13. Back to joint filing: every amount of the spouse is there again.
    taxpayerEditor(Qt::Key_P, [](TPodatnikFrm* f) {
        EXPECT_EQ(f->M.Imie->text(), U("Anna"));
        chooseFilingMethod(f, 1);
        alt(Qt::Key_Z);
    });
    pit37([&](Editor& e) {
        e.expectShown({{66, "40 000,00"}, {67, "1 668,72"}, {70, "3 000"}, {94, "5 000,00"}, {100, "1 000,00"},
                       {111, "2 500,00"}, {121, "8 000"}});
        e.f->reject();
    });
    const QVector<TPdfPage> together = previewPdf(QStringLiteral("pit37_wspolnie.pdf"));
    ASSERT_EQ(together.size(), 3);
    for (const char* spouse : {"40 000,00", "1 668,72", "38 331,28"})
        EXPECT_TRUE(pageText(together, 2).contains(U(spouse))) << spouse;
    EXPECT_TRUE(pageText(together, 1).contains(U("KOWALSKA")));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}
