// The PIT/ZG editor on a real data folder: only the part of the main declaration can be
// filled, the foreign-income dialog keeps revenue and costs per box and its income reaches
// the totals and the main declaration, and the page on screen.

#include "editors/FPitZGFrm.h"

#include "EditorTest.h"

#include "declarations/FPit38.h"
#include "editors/FKwotyFrm.h"
#include "editors/FZagranicaFrm.h"
#include "widgets/KrataWidget.h"

namespace {

class PitZGFrmTest : public EditorTest<TPitZGFrm> {
protected:
    int taxpayer(const char* glowny)
    {
        return addTaxpayer(U("Lis"), U("Marek"), {{"Glowny", glowny}, {"PitZGPod", 2}, {"PitZGMal", 1},
                                                  {"MNazwisko", U("Lis")}, {"MImie", U("Ewa")}});
    }
    // Clicks the frame of box n where the box's own control lies (it lets the click through).
    void clickBox(int box)
    {
        QWidget* page = frm->pageContent(0);
        QWidget* w = frm->boxControl(box) ? frm->boxControl(box) : frm->boxLabel(box);
        const QPoint at = w->geometry().center();
        QWidget* under = page->childAt(at);
        ASSERT_EQ(under, frm->findChild<TKrataWidget*>(BoxTagName(box))) << box;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page, at));
        // The window is active again once a dialog it opened is closed.
        QApplication::setActiveWindow(frm.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }
    // Answers the foreign-income dialog of the next click: revenue and costs typed, "Zapisz".
    void answerRecord(const char* revenue, const char* costs, QString* caption, QString* income)
    {
        answerModal<TZagranicaFrm>([=](TZagranicaFrm* z) {
            *caption = z->windowTitle();
            // Leaving an edit needs the dialog to be the active window.
            QApplication::setActiveWindow(z);
            EXPECT_TRUE(QTest::qWaitForWindowActive(z));
            for (auto [e, text] : {std::pair{z->PrzychodEdit, revenue}, {z->KosztyEdit, costs}}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, QString::fromLatin1(text));
                z->ZapiszBtn->setFocus();   // leaving the edit recomputes the income
                QApplication::processEvents();
            }
            *income = z->DochodLbl->text();
            z->ZapiszBtn->click();
        });
    }
};

}  // namespace

// A PIT-38 filer fills part C.3 only: the other parts name the declaration they belong to.
// The record typed for box 32 reaches box 32 and, through the stored records, PIT-38's
// boxes 23 and 24.
TEST_F(PitZGFrmTest, Pit38FilerFillsPartC3AndTheDeclarationTakesIt)
{
    const int id = taxpayer("PIT-38");
    open(id, 0, 2);
    EXPECT_EQ(frm->windowTitle(), U("PIT/ZG [2] - Marek Lis"));
    EXPECT_TRUE(edit(11)->isReadOnly());
    struct Refused { int box; const char* form; };
    for (const Refused& r : {Refused{9, "PIT-36"}, {11, "PIT-36"}, {30, "PIT-36L"}, {31, "PIT-36L"}}) {
        messages->clear();
        clickBox(r.box);
        EXPECT_EQ(messages->texts(),
                  QStringList{U("Pozycja jest dostępna tylko wtedy, gdy załącznik PIT/ZG\njest dołączany do zeznania ") +
                              QLatin1String(r.form) + u'.'})
            << r.box;
    }
    messages->clear();
    QString caption, income;
    answerRecord("12000", "2500,50", &caption, &income);
    clickBox(32);
    EXPECT_EQ(caption, QStringLiteral("PIT/ZG poz.32"));
    EXPECT_EQ(income, U("9 499,50"));
    EXPECT_EQ(label(32), U("9 499,50"));
    typeBox(33, QStringLiteral("1200"));
    typeInto(frm->boxControl(7), U("Niemcy"));
    leave();
    frm->PostBtnClick();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();

    // Opened again, the record shows in the dialog as stored.
    open(id, 0, 2);
    EXPECT_EQ(label(32), U("9 499,50"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm->boxControl(7))->text(), U("Niemcy"));
    answerModal<TZagranicaFrm>([](TZagranicaFrm* z) {
        EXPECT_EQ(z->PrzychodEdit->text(), U("12 000,00"));
        EXPECT_EQ(z->KosztyEdit->text(), U("2 500,50"));
        z->reject();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(named("F32Btn")), Qt::LeftButton);

    TPit38 pit;
    ASSERT_TRUE(pit.Load(id));
    EXPECT_EQ(pit.GetPole(23), A("12000.00"));
    EXPECT_EQ(pit.GetPole(24), A("2500.50"));
}

// Under PIT-36 a record whose costs exceed its revenue lowers the row-7 total; the tax boxes
// are itemised lists of PIT/ZG.
TEST_F(PitZGFrmTest, Pit36FilerRecordsAndItemisedTaxBoxes)
{
    const int id = taxpayer("PIT-36");
    open(id, 1, 1);
    typeBox(12, QStringLiteral("300"));
    QString caption, income;
    answerRecord("100", "150", &caption, &income);
    clickBox(13);
    EXPECT_EQ(income, U("-50,00"));
    EXPECT_EQ(label(13), U("-50,00"));
    EXPECT_EQ(label(27), U("300,00"));
    EXPECT_EQ(label(28), U("-50,00"));
    // A negative revenue is no revenue: the dialog refuses it and stores nothing.
    answerModal<TZagranicaFrm>([this](TZagranicaFrm* z) {
        z->PrzychodEdit->setFocus();
        z->PrzychodEdit->selectAll();
        QTest::keyClicks(z->PrzychodEdit, QStringLiteral("-10"));
        z->ZapiszBtn->click();
        EXPECT_EQ(messages->texts(), QStringList{U("Kwota nie może być ujemna.")});
        EXPECT_TRUE(z->isVisible());
        z->reject();
    });
    clickBox(10);
    EXPECT_EQ(label(10), QString());

    EXPECT_TRUE(frm->findChild<QWidget*>(QStringLiteral("F11Btn")) != nullptr);
    EXPECT_EQ(frm->findChild<QWidget*>(QStringLiteral("F32Btn"))->focusPolicy(), Qt::NoFocus);
    answerModal<TKwotyFrm>([](TKwotyFrm* k) {
        EXPECT_EQ(k->windowTitle(), U("PIT/ZG - [poz. 11]"));
        k->reject();
    });
    QTest::keyClick(edit(11), Qt::Key_Up, Qt::AltModifier);
}

TEST_F(PitZGFrmTest, PageFitsAndTheKeyboardReachesEveryControl)
{
    open(taxpayer("PIT-36"), 0, 1);
    EXPECT_EQ(frm->PageControl->count(), 3);   // "Strona &1", "&Notatki", "&Weryfikacja"
    EXPECT_EQ(frm->PageControl->tabText(0), U("Strona &1"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm->boxControl(7))->maxLength(), 80);
    typeBox(11, QStringLiteral("1234567,89"));
    checkPagesFit("pitzg");
    checkKeyboard();
}
