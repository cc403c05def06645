// The PIT-37 editor driven as a user drives it: typing into boxes, leaving them, reading
// what the labels show, saving and opening again.

#include "editors/FPit37Frm.h"

#include "EditorTest.h"

#include "register/ui/EditorFrm.h"
#include "register/FBiuro.h"
#include "editors/FKwotyFrm.h"
#include "editors/FOppFrm.h"
#include "attachments/FPitO.h"
#include "register/ui/FUrzedyFrm.h"
#include "register/ui/FUrzedyTbl.h"
#include "core/Globals.h"
#include "widgets/KrataWidget.h"
#include "register/NumWeryf.h"
#include "TestEnv.h"
#include "widgets/GSkEditCalc.h"
#include "widgets/MaskedEdit.h"

#include <QAbstractSpinBox>
#include <QSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

class Pit37FrmTest : public EditorTest<TPit37Frm> {};

TEST_F(Pit37FrmTest, TypingRevenueRecomputesIncomeTotalsAndTaxAtOnce)
{
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}));
    EXPECT_EQ(label(41), QString());   // nothing typed: income not shown
    typeBox(39, QStringLiteral("50000"));
    EXPECT_EQ(label(41), U("50 000,00"));
    EXPECT_EQ(label(62), U("50 000,00"));
    EXPECT_EQ(label(64), U("50 000,00"));
    // 7 866,25 + 30% of (50 000 - 44 490) = 9 519,25, due in whole zloty.
    EXPECT_EQ(label(120), U("9 519"));
    // Costs from the menu act as if typed and left.
    auto* costs = qobject_cast<QPushButton*>(named("RxSpeedButton1"));
    costs->menu()->actions().at(0)->trigger();
    EXPECT_EQ(edit(40)->text(), U("1 335,00"));
    EXPECT_EQ(label(41), U("48 665,00"));
    EXPECT_EQ(frm->focusWidget(), edit(40));
}

// Advances are whole zloty on the form: the amount the box shows is the amount the return
// computes with, so the printed totals add up.
TEST_F(Pit37FrmTest, AdvancesAreTakenInWholeZlotyAsShown)
{
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}));
    typeBox(39, QStringLiteral("50000"));   // tax due 9 519
    struct Case { const char* typed; const char* shown; const char* held; const char* toPay; };
    const Case cases[] = {
        {"1800,50", "1 801", "1801", "7 718"},
        {"1800,49", "1 800", "1800", "7 719"},
        {"2 100", "2 100", "2100", "7 419"},
    };
    for (const Case& c : cases) {
        typeBox(43, U(c.typed));
        EXPECT_EQ(edit(43)->text(), U(c.shown)) << c.typed;
        EXPECT_EQ(frm->model().GetPole(43), A(c.held)) << c.typed;
        EXPECT_EQ(label(65), U(c.shown)) << c.typed;
        EXPECT_EQ(label(122), U(c.toPay)) << c.typed;
    }
}

TEST_F(Pit37FrmTest, BlankStaysBlankAndTypedZeroStaysZeroThroughSaveAndReopen)
{
    const int id = jointTaxpayer();
    open(id);
    typeBox(40, QStringLiteral("0"));
    typeBox(93, QStringLiteral("0"));
    EXPECT_EQ(edit(40)->text(), U("0,00"));
    EXPECT_TRUE(edit(39)->IsEmpty());
    // A refresh after another box changed keeps both.
    typeBox(47, QStringLiteral("100"));
    EXPECT_TRUE(edit(39)->IsEmpty());
    EXPECT_EQ(edit(40)->text(), U("0,00"));

    frm->PostBtnClick();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();

    open(id);
    EXPECT_TRUE(edit(39)->IsEmpty());
    EXPECT_EQ(edit(40)->text(), U("0,00"));
    EXPECT_EQ(edit(93)->text(), U("0,00"));
    EXPECT_EQ(edit(47)->text(), U("100,00"));
    EXPECT_TRUE(frm->model().GetEmpty(39));
    EXPECT_FALSE(frm->model().GetEmpty(40));
}

// Closing by the close box or by Esc with a changed box asks whether to save it: "Tak" saves
// and closes, "Nie" discards and closes, "Anuluj" keeps the window with what was typed. The
// box may still have the focus: what is typed there counts. Nothing changed, nothing asked.
TEST_F(Pit37FrmTest, ClosingWithChangesAsksWhetherToSave)
{
    const int id = jointTaxpayer();
    // Box 39 as stored, "-" for none.
    auto stored = [&] {
        const QVariant v = dm->Pit37->lookup({QStringLiteral("PodatId")}, {id}, QStringLiteral("P39"));
        return v.isNull() ? QStringLiteral("-") : FormatAmount(v.value<Amount>());
    };
    auto amount = [](const char* s) { return s ? FormatAmount(A(s)) : QStringLiteral("-"); };
    struct Case { bool esc; bool leaveBox; const char* typed; Answer answer; bool closed; const char* stored; };
    const Case cases[] = {
        {false, true, "1000", Answer::Cancel, false, nullptr},
        {true, false, "1000", Answer::Cancel, false, nullptr},
        {true, true, "1000", Answer::No, true, nullptr},
        {false, false, "1000", Answer::Yes, true, "1000"},
        {true, false, "2000", Answer::Yes, true, "2000"},
        {false, true, "3000", Answer::No, true, "2000"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.esc ? "Esc " : "close ") + c.typed;
        open(id);
        typeInto(edit(39), QString::fromLatin1(c.typed));
        if (c.leaveBox) leave();
        messages->clear();
        messages->answerNext(c.answer);
        if (c.esc) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else frm->close();
        ASSERT_EQ(messages->count(), 1) << what;
        EXPECT_EQ(messages->records()[0].kind, MessageKind::YesNoCancel) << what;
        EXPECT_EQ(messages->records()[0].text, U("Zapisać wprowadzone zmiany?")) << what;
        EXPECT_EQ(!frm->isVisible(), c.closed) << what;
        if (!c.closed) {
            EXPECT_EQ(edit(39)->ValueReal(), A(c.typed)) << what;
        }
        EXPECT_EQ(stored(), amount(c.stored)) << what;
    }

    // Unchanged, or changed and changed back: closes without a question.
    for (const char* typed : {"", "2000"}) {
        open(id);
        if (*typed) typeBox(39, QString::fromLatin1(typed));
        messages->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(frm->isVisible()) << typed;
        EXPECT_EQ(messages->count(), 0) << typed;
    }
    // "&Anuluj" discards without asking.
    open(id);
    typeBox(39, QStringLiteral("5000"));
    messages->clear();
    QTest::mouseClick(frm->CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(stored(), amount("2000"));
}

TEST_F(Pit37FrmTest, PurposeSquaresAreNeverBothClear)
{
    open(jointTaxpayer());
    auto* filing = qobject_cast<QCheckBox*>(named("F10_1"));
    auto* correction = qobject_cast<QCheckBox*>(named("F10_2"));
    EXPECT_TRUE(filing->isChecked());
    EXPECT_FALSE(correction->isChecked());
    struct Step { QCheckBox* click; bool filing, correction; };
    const Step steps[] = {{filing, false, true}, {filing, true, false}, {correction, false, true}, {correction, true, false}};
    for (const Step& s : steps) {
        QTest::mouseClick(s.click, Qt::LeftButton, {}, QPoint(6, s.click->height() / 2));
        EXPECT_EQ(filing->isChecked(), s.filing);
        EXPECT_EQ(correction->isChecked(), s.correction);
        EXPECT_EQ(frm->model().GetCel(1), s.filing);
        EXPECT_EQ(frm->model().GetCel(2), s.correction);
    }
}

TEST_F(Pit37FrmTest, VoivodeshipCompletesWhileTypingAndNeverWhileDeleting)
{
    open(jointTaxpayer());
    auto* w = qobject_cast<QLineEdit*>(named("FWojew"));
    enter(w);
    QTest::keyClicks(w, QStringLiteral("wa"));
    EXPECT_EQ(w->text(), U("Warmińsko-Mazurskie"));
    EXPECT_EQ(w->selectedText(), U("rmińsko-Mazurskie"));   // typing on overwrites the tail
    QTest::keyClick(w, Qt::Key_Backspace);                     // the selected tail goes
    EXPECT_EQ(w->text(), U("Wa"));
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_EQ(w->text(), U("W"));
    QTest::keyClicks(w, QStringLiteral("i"));
    EXPECT_EQ(w->text(), U("Wielkopolskie"));
    leave();
    EXPECT_EQ(frm->model().Text(16), U("Wielkopolskie"));
}

// First names complete from the list of first names, address parts from what the register
// holds (here another taxpayer's town and street), for the taxpayer and the spouse alike.
TEST_F(Pit37FrmTest, NamesAndAddressPartsCompleteFromTheirLists)
{
    addTaxpayer(U("Inny"), U("Jan"), {{"Miasto", U("Radom")}, {"Ulica", U("Piotrkowska")}});
    open(jointTaxpayer());
    struct Case { const char* control; const char* typed; const char* completed; };
    const Case cases[] = {{"FImie", "zbi", "Zbigniew"}, {"FMImie", "kry", "Kryspin"},
                          {"FMiasto", "ra", "Radom"},    {"FMUlica", "pio", "Piotrkowska"}};
    for (const Case& c : cases) {
        auto* e = qobject_cast<QLineEdit*>(named(c.control));
        enter(e);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), U(c.completed)) << c.control;
        EXPECT_EQ(e->selectedText(), U(c.completed).mid(int(strlen(c.typed)))) << c.control;
    }
}

TEST_F(Pit37FrmTest, ErrorRowOfComputedBoxDoesNothingOfTypedBoxFocusesIt)
{
    open(jointTaxpayer());
    typeBox(39, QStringLiteral("50000"));
    enter(edit(93));
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    ASSERT_GT(DM()->ErrorCount(), 0);
    EXPECT_EQ(frm->BladPan->text(), DM()->ErrorSummary());
    DM()->AddError({41, QStringLiteral("wiersz pola obliczanego")});

    auto rowOf = [](int box) {
        for (int i = 0; i < DM()->BledyTbl->count(); ++i)
            if (DM()->BledyTbl->at(i).NrPola == box) return i;
        return -1;
    };
    auto dclick = [this](int row) {
        const QModelIndex i = frm->BledyGrid->model()->index(row, 1);
        frm->BledyGrid->scrollTo(i);
        QApplication::processEvents();
        const QRect r = frm->BledyGrid->visualRect(i);
        // A double click as the platform delivers it: press, release, then the double-click press.
        QTest::mouseClick(frm->BledyGrid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(frm->BledyGrid->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    };
    ASSERT_GE(rowOf(41), 0);
    ASSERT_GE(rowOf(40), 0);   // row 1 with revenue but no costs
    dclick(rowOf(41));
    EXPECT_EQ(frm->PageControl->currentWidget(), frm->TabWeryf);
    dclick(rowOf(40));
    EXPECT_EQ(frm->PageControl->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), edit(40));
    // From the keyboard: Enter on a row does what the double click does.
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    DM()->AddError({93, QStringLiteral("wiersz pola wpisywanego")});
    frm->BledyGrid->setFocus();
    frm->BledyGrid->setCurrentIndex(frm->BledyGrid->model()->index(rowOf(93), 1));
    QTest::keyClick(frm->BledyGrid, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit(93));
}

TEST_F(Pit37FrmTest, PeselFillsAnEmptyBirthDateOnly)
{
    open(jointTaxpayer());
    auto* date = qobject_cast<QLineEdit*>(named("FDataUr"));
    typeInto(named("FPesel"), QStringLiteral("44051401359"));
    leave();
    EXPECT_EQ(date->text(), QStringLiteral("14-05-1944"));

    auto* mdate = qobject_cast<QLineEdit*>(named("FMDataUr"));
    typeInto(mdate, QStringLiteral("01021950"));
    leave();
    EXPECT_EQ(mdate->text(), QStringLiteral("01-02-1950"));
    typeInto(named("FMPesel"), QStringLiteral("02070803628"));
    leave();
    EXPECT_EQ(mdate->text(), QStringLiteral("01-02-1950"));
    // ... and the mismatch shows as the PESEL's note.
    EXPECT_FALSE(named("FMPesel")->toolTip().isEmpty());
}

// The NIP boxes of a form have the register's NIP mask; a NIP typed in part is kept as typed.
TEST_F(Pit37FrmTest, NipBoxesHaveTheRegistersMask)
{
    open(jointTaxpayer());
    for (const char* name : {"FNip", "FMNip"}) {
        auto* e = qobject_cast<QLineEdit*>(named(name));
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->inputMask(), NipInputMask()) << name;
    }
    auto* nip = qobject_cast<QLineEdit*>(named("FMNip"));
    nip->clear();
    typeInto(nip, QStringLiteral("526"));
    EXPECT_TRUE(nip->hasAcceptableInput());
    leave();
    EXPECT_EQ(nip->displayText(), QStringLiteral("526-___-__-__"));
}

// A birth date that is no date (a day the month lacks, digits missing) is not dropped in
// silence: the window says so and keeps the date it had.
TEST_F(Pit37FrmTest, ImpossibleBirthDateIsReportedAndTheOldDateKept)
{
    open(jointTaxpayer());
    auto* date = qobject_cast<QLineEdit*>(named("FDataUr"));
    typeInto(date, QStringLiteral("01021950"));
    leave();
    ASSERT_EQ(frm->model().Id().osoba(stPodatnik).DataUr, QDate(1950, 2, 1));
    for (const char* typed : {"31021980", "150519"}) {
        messages->clear();
        typeInto(date, QString::fromLatin1(typed));
        leave();
        ASSERT_EQ(messages->texts().size(), 1) << typed;
        EXPECT_TRUE(messages->texts().first().startsWith(U("Nieprawidłowa data"))) << typed;
        EXPECT_EQ(frm->model().Id().osoba(stPodatnik).DataUr, QDate(1950, 2, 1)) << typed;
        EXPECT_EQ(date->text(), QStringLiteral("01-02-1950")) << typed;
    }
    messages->clear();
    typeInto(date, QString());   // emptied on purpose: no date, no complaint
    leave();
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_FALSE(frm->model().Id().osoba(stPodatnik).DataUr.isValid());
}

TEST_F(Pit37FrmTest, SpouseControlsOnlyInJointFiling)
{
    struct Case { int sposob; bool shown; };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{3, false}}) {
        open(addTaxpayer(U("Wiśniewski"), U("Piotr"), {{"Sposob", c.sposob}, {"Glowny", "PIT-37"}}));
        for (const char* n : {"F66", "F67", "F67Btn", "KosztyMalBtn", "WstawBtn", "FMNazwisko", "FMNip", "F94", "F8"})
            EXPECT_EQ(!named(n)->isHidden(), c.shown) << n << " sposob " << c.sposob;
        EXPECT_FALSE(named("F39")->isHidden());
        auto* frame = frm->findChild<TKrataWidget*>(BoxTagName(66));
        EXPECT_EQ(frame->krata()->Brush().color(), EditColour(c.shown)) << c.sposob;
    }
}

TEST_F(Pit37FrmTest, MalformedAmountShowsTheMessageAndKeepsTheFocus)
{
    open(jointTaxpayer());
    typeInto(edit(44), QStringLiteral("12a3"));
    leave();
    QApplication::processEvents();
    ASSERT_EQ(messages->texts(), QStringList{TGSkEditCalc::InvalidContentMessage()});
    EXPECT_EQ(QApplication::focusWidget(), edit(44));
    EXPECT_EQ(edit(44)->text(), QStringLiteral("12a3"));   // kept for correcting
    EXPECT_EQ(frm->model().GetPole(44), A("123"));         // what could be read went on

    // Saved by shortcut while still in the box: refused the same way, nothing saved.
    messages->clear();
    frm->PostBtnClick();
    EXPECT_EQ(messages->texts(), QStringList{TGSkEditCalc::InvalidContentMessage()});
    EXPECT_TRUE(frm->isVisible());
    EXPECT_NE(frm->result(), QDialog::Accepted);
}

// Alt+Z saves without moving the focus: what is typed in the control still holding it is
// saved too, whatever kind of control it is.
TEST_F(Pit37FrmTest, SavingByShortcutTakesWhatIsTypedInTheCurrentControl)
{
    const int id = jointTaxpayer();
    struct Case { const char* control; const char* typed; };
    const Case cases[] = {{"F39", "1234"}, {"FCertyfikat", "2"}, {"FNazwaOPP", "Fundacja"}, {"F137", "NIP 1"}};
    for (const Case& c : cases) {
        open(id);
        QWidget* w = named(c.control);
        enter(w);
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) {
            QTest::keyClick(sp, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(sp, QString::fromLatin1(c.typed));
        } else {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frm->result() == QDialog::Accepted; }, 2000)) << c.control;
        open(id);
        EXPECT_EQ(frm->model().GetPole(39), A("1234")) << c.control;
        EXPECT_EQ(frm->model().Certyfikat(), QString::fromLatin1(c.control) == QLatin1String("F39") ? 0 : 2) << c.control;
    }
    EXPECT_EQ(frm->model().NazwaOPP, QStringLiteral("Fundacja"));
    EXPECT_EQ(frm->model().BoxLines(137), QStringList{QStringLiteral("NIP 1")});
}

// Box 134 holds 0 to 2 residence certificates: a larger count cannot be typed or stepped to.
TEST_F(Pit37FrmTest, ResidenceCertificatesStopAtTwo)
{
    open(jointTaxpayer());
    auto* sp = qobject_cast<QSpinBox*>(named("FCertyfikat"));
    ASSERT_NE(sp, nullptr);
    enter(sp);
    QTest::keyClick(sp, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(sp, QStringLiteral("5"));
    leave();
    EXPECT_EQ(frm->model().Certyfikat(), 0);
    EXPECT_EQ(sp->value(), 0);
    enter(sp);
    for (int i = 0; i < 4; ++i) QTest::keyClick(sp, Qt::Key_Up);
    leave();
    EXPECT_EQ(sp->value(), 2);
    EXPECT_EQ(frm->model().Certyfikat(), 2);
}

// A text box takes no more than its stored column holds (a pasted longer text is cut there),
// as the taxpayer record does for the same fields.
TEST_F(Pit37FrmTest, TextBoxesTakeNoMoreThanTheirColumnsHold)
{
    open(jointTaxpayer());
    checkTextLimits({{"FNazwisko", 50}, {"FImie", 30}, {"FPosesja", 10}, {"FMPoczta", 30}, {"FNazwaOPP", 100},
                     {"FNumerOPP", 20}, {"F127", 100}, {"F128", 80}, {"FPelnomocnik", 80}});
    EXPECT_EQ(frm->model().NazwaOPP.size(), 100);
    EXPECT_EQ(frm->model().Pelnomocnik.size(), 80);
}

// The income table reads as on the form: columns a to f and the total row "RAZEM", for
// the taxpayer and again for the spouse.
TEST_F(Pit37FrmTest, IncomeTableHasTheColumnsAndTotalRowOfTheForm)
{
    open(jointTaxpayer());
    QStringList texts;
    for (QLabel* l : frm->pageContent(1)->findChildren<QLabel*>()) texts << l->text();
    for (const char* t : {"Źródła przychodów", "Przychód\nzł, gr", "Koszty uzyskania przychodów\nzł, gr",
                          "Dochód\n(b – c)\nzł, gr", "Strata\n(c – b)\nzł, gr", "Zaliczka pobrana przez płatnika\nzł", "a",
                          "f", "RAZEM (suma kwot z wierszy od 1 do 5)"})
        EXPECT_EQ(texts.count(U(t)), 2) << t;
}

// The parts of the form follow each other with the letters of the paper form and of the
// complete printout: A .. L, part E going on over the top of page 3.
TEST_F(Pit37FrmTest, PartsAreLetteredAsOnTheForm)
{
    open(jointTaxpayer());
    static const QRegularExpression part(QStringLiteral("^([A-L])\\. [A-ZĄĆĘŁŃÓŚŹŻ]"));
    QString letters;
    for (int i = 0; i < frm->formPageCount(); ++i) {
        QList<QPair<int, QString>> heads;
        for (TKrataWidget* k : frm->pageContent(i)->findChildren<TKrataWidget*>())
            if (const auto m = part.match(k->krata()->Caption()); m.hasMatch()) heads.append({k->y(), m.captured(1)});
        std::sort(heads.begin(), heads.end());
        for (const auto& h : heads) letters += h.second;
    }
    EXPECT_EQ(letters, QStringLiteral("ABCDEEFGHIJKL"));
}

TEST_F(Pit37FrmTest, SavingNeedsSurnameAndFirstName)
{
    const int id = jointTaxpayer();
    open(id);
    typeInto(named("FImie"), QString());
    leave();
    frm->PostBtnClick();
    EXPECT_EQ(messages->texts(), QStringList{U("Imię musi być podane.")});
    EXPECT_TRUE(frm->isVisible());
    messages->clear();
    typeInto(named("FNazwisko"), QStringLiteral("  "));
    frm->PostBtnClick();   // by shortcut: the focus is still in the surname
    EXPECT_EQ(messages->texts(), QStringList{U("Nazwisko musi być podane.")});
    EXPECT_TRUE(frm->isVisible());
}

TEST_F(Pit37FrmTest, TypedValuesSurviveEveryDialogOfTheWindow)
{
    const int id = jointTaxpayer();
    DM()->Opp->ensureOpen();
    DM()->Opp->append();
    DM()->Opp->setValue(QStringLiteral("KRS"), QStringLiteral("0000012345"));
    DM()->Opp->setValue(QStringLiteral("Nazwa"), U("Fundacja Pomocy Zwierzętom"));
    DM()->Opp->setValue(QStringLiteral("Miasto"), U("Olsztyn"));
    DM()->Opp->post();
    open(id);
    typeBox(39, QStringLiteral("1000"));
    typeInto(named("FUlica"), U("Polna"));
    leave();
    auto typedStays = [this](const char* after) {
        EXPECT_EQ(edit(39)->text(), U("1 000,00")) << after;
        EXPECT_EQ(frm->model().GetPole(39), A("1000")) << after;
        EXPECT_EQ(qobject_cast<QLineEdit*>(named("FUlica"))->text(), U("Polna")) << after;
        EXPECT_EQ(frm->model().Text(19), U("Polna")) << after;
    };

    // Notes: written to the register by their editor, then only the notes view is read again.
    answerModal<TEditorFrm>([id](TEditorFrm* notes) {
        EXPECT_EQ(DM()->Podatnik->asInt(QStringLiteral("PodatId")), id);
        notes->Editor->setPlainText(U("zadzwonić w marcu"));
        notes->Save();
        notes->accept();
    });
    frm->Panel1->click();
    // The window has the focus again once its dialog is gone.
    QApplication::setActiveWindow(frm.get());
    EXPECT_EQ(frm->NotatkiView->toPlainText(), U("zadzwonić w marcu"));
    typedStays("notes");

    // Office list: a new office appears in the list, the chosen office stays chosen.
    frm->FUrzad->setCurrentIndex(2);
    frm->FUrzad->setFocus();
    leave();
    const QString chosen = frm->FUrzad->currentText();
    answerModal<TUrzedyTbl>([](TUrzedyTbl* list) {
        answerModal<TUrzedyFrm>([](TUrzedyFrm* office) {
            office->Nazwa->setText(U("AAA URZĄD SKARBOWY TESTOWY"));
            office->Save();
        });
        list->Add();
        list->reject();
    });
    frm->UrzadBtn->click();
    EXPECT_EQ(frm->FUrzad->currentText(), chosen);
    EXPECT_GE(frm->FUrzad->findText(U("AAA URZĄD SKARBOWY TESTOWY")), 0);
    typedStays("office list");

    // Organisation picker, answered by a timer.
    answerModal<TOppFrm>([](TOppFrm* picker) { picker->WybierzBtnClick(); });
    frm->OppBtn->click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(named("FNazwaOPP"))->text(), U("Fundacja Pomocy Zwierzętom"));
    EXPECT_EQ(frm->model().NumerOPP, QStringLiteral("0000012345"));
    typedStays("organisation picker");

    // Itemised list behind box 40, opened from the keyboard: its total lands in the box.
    enter(edit(40));
    answerModal<TKwotyFrm>([](TKwotyFrm* list) {
        list->list().insert(U("dojazdy"), A("250.50"));
        list->list().insert(U("narzędzia"), A("100"));
        list->ZapiszBtn->click();
    });
    QTest::keyClick(edit(40), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(edit(40)->text(), U("350,50"));
    EXPECT_EQ(frm->model().GetPole(40), A("350.50"));
    EXPECT_EQ(label(41), U("649,50"));
    typedStays("itemised list");

    // Another window taking the activation and giving it back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(frm.get());
    QApplication::processEvents();
    typedStays("activation");

    frm->PostBtnClick();
    open(id);
    typedStays("save and reopen");
    EXPECT_EQ(frm->model().NazwaOPP, U("Fundacja Pomocy Zwierzętom"));
    EXPECT_EQ(frm->FUrzad->currentText(), chosen);
}

// An office stored with blanks around its name (the office editor keeps what was typed) is
// the one the window shows, and passing through the list and saving keep it.
TEST_F(Pit37FrmTest, OfficeWithBlanksAroundItsNameShownAndKept)
{
    TTable* u = DM()->Urzedy;
    u->ensureOpen();
    u->append();
    u->setValue(QStringLiteral("Nazwa"), U(" Urząd Skarbowy Warszawa-Bielany "));
    u->post();
    const int office = u->asInt(QStringLiteral("UrzadId"));
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}, {"UrzadId", office}});
    open(id);
    EXPECT_EQ(frm->FUrzad->currentData().toInt(), office);
    EXPECT_EQ(frm->FUrzad->currentText(), U(" Urząd Skarbowy Warszawa-Bielany "));
    if (const QString dir = qEnvironmentVariable("ZORVIK_SHOTS"); !dir.isEmpty())
        frm->grab().save(dir + QStringLiteral("/pit37_office_with_blanks.png"));
    enter(frm->FUrzad);
    leave();
    frm->PostBtnClick();
    ASSERT_TRUE(DM()->Podatnik->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(DM()->Podatnik->asInt(QStringLiteral("UrzadId")), office);
    open(id);
    EXPECT_EQ(frm->FUrzad->currentData().toInt(), office);
    typeBox(39, QStringLiteral("1000"));   // leaving any box keeps the office shown
    EXPECT_EQ(frm->FUrzad->currentData().toInt(), office);
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(Pit37FrmTest, TabOrderFollowsTheForm)
{
    open(jointTaxpayer());
    struct Chain { int from; QStringList next; };
    const Chain chains[] = {
        {39, {"F40", "RxSpeedButton1", "F43", "F44", "F46", "F47"}},
        {11, {"FImie", "FDataUr", "FPesel", "FKraj", "FWojew"}},
        {93, {"F94", "F95", "F96", "F101"}},
    };
    for (const Chain& c : chains) {
        enter(frm->boxControl(c.from));
        for (const QString& n : c.next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), n) << "from " << c.from;
        }
    }
}

TEST_F(Pit37FrmTest, OnePercentAndProxyButtonsFillTheirBoxes)
{
    TBiuro biuro;
    biuro.Load();
    biuro.RepImie = QStringLiteral(" Adam ");
    biuro.RepNazwisko = QStringLiteral(" Nowicki  ");
    biuro.Save();
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}));
    typeBox(39, QStringLiteral("50000"));
    ASSERT_EQ(label(120), U("9 519"));
    frm->WstawPozytekBtn->click();   // 1% of 9 519 is 95,19: cut down to whole tens of grosze
    EXPECT_EQ(edit(126)->text(), U("95,10"));
    EXPECT_EQ(frm->model().GetPole(126), A("95.10"));
    frm->PelnomocnikBtn->click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(named("FPelnomocnik"))->text(), U("Adam Nowicki"));
    EXPECT_EQ(frm->model().Pelnomocnik, U("Adam Nowicki"));
    EXPECT_EQ(QApplication::focusWidget(), named("FPelnomocnik"));
}

// Squares of one box exclude each other but may all be clear.
TEST_F(Pit37FrmTest, PitDPlacementSquaresExcludeEachOther)
{
    open(jointTaxpayer());
    struct Case { const char* click; const char* checked; };
    const Case cases[] = {{"F135_1", "F135_1"}, {"F135_2", "F135_2"}, {"F135_2", ""},
                          {"F136_1", "F136_1"}, {"F136_3", "F136_3"}, {"F136_2", "F136_2"}, {"F136_2", ""}};
    for (const Case& c : cases) {
        qobject_cast<QCheckBox*>(named(c.click))->click();
        const QString box = QString::fromLatin1(c.click).section(u'_', 0, 0);
        const bool is135 = box == QLatin1String("F135");
        for (int k = 1; k <= (is135 ? 2 : 3); ++k) {
            const QString n = box + u'_' + QString::number(k);
            const bool on = n == QLatin1String(c.checked);
            EXPECT_EQ(frm->findChild<QCheckBox*>(n)->isChecked(), on) << "after " << c.click << ": " << n.toStdString();
            EXPECT_EQ(is135 ? frm->model().GetPit135(k) : frm->model().GetPit136(k), on) << n.toStdString();
        }
    }
}

// A deduction above its limit shows the limit when left and the typed amount when entered;
// the limit follows the boxes it comes from.
TEST_F(Pit37FrmTest, CappedDeductionShowsItsLimitAndKeepsTheTypedAmount)
{
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}));
    EXPECT_FALSE(edit(101)->isReadOnly());   // filing alone without PIT/D: typed
    typeBox(39, QStringLiteral("10000"));
    typeBox(93, QStringLiteral("12000"));
    EXPECT_EQ(edit(93)->text(), U("10 000,00"));
    EXPECT_EQ(edit(93)->background(), TEditBackground::Normal);
    EXPECT_EQ(frm->model().GetPole(93), A("10000"));
    enter(edit(93));
    EXPECT_EQ(edit(93)->text(), U("12 000,00"));
    leave();
    typeBox(39, QStringLiteral("5000"));
    EXPECT_EQ(edit(93)->text(), U("5 000,00"));
    typeBox(39, QStringLiteral("20000"));
    EXPECT_EQ(edit(93)->text(), U("12 000,00"));
    EXPECT_EQ(frm->model().GetPole(93), A("12000"));
}

// The tax mode is chosen in the taxpayer's set of forms: a click on its squares or their
// frame says so; the art. 29 squares beside it are ordinary squares.
TEST_F(Pit37FrmTest, ModeSquaresExplainWhereTheModeIsChanged)
{
    open(jointTaxpayer());
    frm->PageControl->setCurrentIndex(0);
    QApplication::processEvents();
    // Clicks at a point of the page reach whatever the window system would deliver them to.
    const auto clickAt = [&](QWidget* w, QPoint offset) {
        QWidget* page = w->parentWidget();
        const QPoint p = w->geometry().topLeft() + offset;
        QWidget* target = page->childAt(p);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(page, p));
    };
    for (const char* n : {"F6_1", "F6_2", "b6"}) {
        messages->clear();
        clickAt(named(n), {6, 8});
        EXPECT_EQ(messages->texts(), QStringList{TPit37Frm::ModeChangeMessage()}) << n;
    }
    messages->clear();
    QWidget* f7 = named("F7");
    clickAt(f7, {f7->width() + 20, 6});   // the frame of box 7 beside its squares
    clickAt(f7, {6, f7->height() / 2});
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_TRUE(frm->model().Square(7));
}

// Frames of boxes that take input are white, squares included; computed boxes and the
// tax mode (set elsewhere) are grey.
TEST_F(Pit37FrmTest, FramesOfBoxesTakingInputAreWhite)
{
    open(jointTaxpayer());
    // Squares 7 and 8 lie in a frame without a number, as on the paper form.
    const std::pair<int, bool> frames[] = {{6, false},   {9, true},    {10, true},  {39, true}, {41, false},
                                           {129, true}, {130, false}, {135, true}, {136, true}, {137, true}};
    for (const auto& [box, input] : frames) {
        auto* f = frm->findChild<TKrataWidget*>(BoxTagName(box));
        ASSERT_NE(f, nullptr) << box;
        EXPECT_EQ(f->krata()->Brush().color(), EditColour(input)) << box;
    }

    // Boxes fed by PIT/D are typed only by those filing alone: here they look computed.
    for (int box : {101, 102, 117}) {
        EXPECT_TRUE(edit(box)->isReadOnly()) << box;
        EXPECT_EQ(edit(box)->palette().color(QPalette::Base), EditColour(false)) << box;
        EXPECT_EQ(frm->findChild<TKrataWidget*>(BoxTagName(box))->krata()->Brush().color(), EditColour(false)) << box;
    }
}

// Part J counts the attachments filed with the return; a count of none stays blank.
TEST_F(Pit37FrmTest, AttachmentCountsShowInTheirLabels)
{
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}, {"PitO", 2}}));
    const std::pair<const char*, const char*> shown[] = {
        {"LiczPitOLbl", "2"}, {"LiczPitDLbl", ""}, {"LiczPitKLbl", ""}, {"LiczNIPLbl", ""}};
    for (const auto& [name, text] : shown) {
        auto* l = qobject_cast<QLabel*>(named(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text(), QString::fromLatin1(text)) << name;
    }
}

// A deduction from PIT/O cut down to the income shows in the mark colour, and a click on it
// tells why.
TEST_F(Pit37FrmTest, LimitedPitODeductionExplainsItselfOnClick)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}, {"PitO", 1}});
    {
        TPitO o;
        ASSERT_TRUE(o.Load(id, 1));
        o.SetEmpty(17, false);
        o.SetField(17, A("5000"));
        ASSERT_TRUE(o.Save());
    }
    open(id);
    typeBox(39, QStringLiteral("3000"));
    QLabel* l = frm->boxLabel(99);
    EXPECT_EQ(l->text(), U("3 000,00"));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), NoteQColor(ncGreen));
    frm->PageControl->setCurrentIndex(1);
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{U("Kwota z PIT/O (5 000,00 zł) została ograniczona\ndo kwoty z poz.97")});

    messages->clear();
    typeBox(39, QStringLiteral("6000"));   // enough income: no mark, a click says nothing
    EXPECT_EQ(l->text(), U("5 000,00"));
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList());
}

TEST_F(Pit37FrmTest, KeyboardReachesEveryControlWithUniqueAltKeys)
{
    open(jointTaxpayer());
    checkKeyboard();
}

// A filled joint return: every value fits its box and every control lies on its page. With
// ZORVIK_SHOTS set, each page is saved there as a picture (whole page and window at 1280x800).
TEST_F(Pit37FrmTest, JointReturnFitsItsPages)
{
    const int id = addTaxpayer(
        U("Grzegorzewski-Brzęczyszczykiewicz"), U("Krzysztof"),
        {{"Sposob", 1}, {"Glowny", "PIT-37"}, {"NIP", "526-000-12-46"}, {"Pesel", "44051401359"},
         {"Kraj", "Polska"}, {"Wojew", U("Warmińsko-Mazurskie")}, {"Powiat", "olsztyński"}, {"Gmina", "Olsztyn"},
         {"Ulica", U("Księcia Józefa Poniatowskiego")}, {"Posesja", "12a"}, {"Lokal", "4"}, {"Miasto", "Olsztyn"},
         {"KodPoczt", "10-001"}, {"Poczta", "Olsztyn"}, {"MNazwisko", U("Grzegorzewska-Brzęczyszczykiewicz")},
         {"MImie", U("Małgorzata")}, {"MPesel", "02070803628"}, {"MKraj", "Polska"}, {"MMiasto", "Olsztyn"}});
    open(id);
    frm->resize(1280, 800);
    const std::pair<int, const char*> typed[] = {
        {39, "123456.78"}, {40, "1335"},  {43, "15000"}, {44, "23456.10"}, {46, "2100"}, {47, "9999.99"},
        {48, "2000"},      {51, "1800"},  {66, "98765.43"}, {67, "2002.05"}, {70, "9000"}, {74, "5000"},
        {75, "1000"},      {93, "16000"}, {94, "12000"}, {110, "9000"}, {111, "7000"}, {126, "250"}};
    for (const auto& [box, text] : typed) typeBox(box, QString::fromLatin1(text));
    typeInto(named("FNazwaOPP"), U("Fundacja Pomocy Dzieciom Niepełnosprawnym „Promyk Słońca”"));
    typeInto(named("FNumerOPP"), QStringLiteral("0000123456"));
    leave();

    checkPagesFit("pit37");
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    if (const QString dir = qEnvironmentVariable("ZORVIK_SHOTS"); !dir.isEmpty())
        frm->grab().save(dir + QStringLiteral("/pit37_weryfikacja.png"));
}

TEST_F(Pit37FrmTest, ClickingIntoAnEmptyMaskedBoxTypesFromItsStart)
{
    open(addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}}));
    struct Case { int box; const char* first; const char* second; const char* shown; };
    const Case cases[] = {
        {1, "123", "4563218", "123-456-32-18"},
        {13, "1405", "1944", "14-05-1944"},
        {14, "4405", "1401359", "44051401359"},
    };
    for (const Case& c : cases) {
        auto* box = qobject_cast<QLineEdit*>(frm->boxControl(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        enter(box);
        const QPoint middle(box->width() / 2, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, middle);
        QTest::keyClicks(box, QString::fromLatin1(c.first));
        // Clicking past what was typed carries on after it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, middle.y()));
        QTest::keyClicks(box, QString::fromLatin1(c.second));
        EXPECT_EQ(box->displayText(), QString::fromLatin1(c.shown)) << c.box;
    }
}

// A save the data folder refuses keeps the window open with what was typed; saving again once
// the file takes rows stores it.
TEST_F(Pit37FrmTest, RefusedSaveKeepsTheWindowAndWhatWasTyped)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Sposob", 0}, {"Glowny", "PIT-37"}});
    open(id);
    typeBox(39, QStringLiteral("50000"));
    refuseWrites(dm->Pit37);
    checkRefusedSave(dm->Pit37, 39, U("50 000,00"));
    EXPECT_TRUE(dm->Pit37->isEmpty());

    allowWrites(dm->Pit37);
    QTest::mouseClick(frm->PostBtn, Qt::LeftButton);
    ASSERT_EQ(frm->result(), QDialog::Accepted);
    open(id);
    EXPECT_EQ(edit(39)->text(), U("50 000,00"));
}
