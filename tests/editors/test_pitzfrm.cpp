// The PIT/Z editor on a real data folder: the PIT/B totals put in at a click, part B closed
// for a taxpayer taxed under art. 30c, the year of the exemption, and the pages on screen.

#include "editors/FPitZFrm.h"

#include "EditorTest.h"

#include "attachments/FPitB.h"
#include "core/FDM.h"
#include "widgets/KrataWidget.h"

#include <QSpinBox>

namespace {

class PitZFrmTest : public EditorTest<TPitZFrm> {
protected:
    int pit36Couple(const char* glowny = "PIT-36")
    {
        return addTaxpayer(U("Kowalski"), U("Jan"),
                           {{"Sposob", 1}, {"Glowny", glowny}, {"PitZPod", true}, {"PitZMal", true},
                            {"PitBPod", 2}, {"PitBMal", 1}, {"MNazwisko", U("Kowalska")}, {"MImie", "Anna"}});
    }
    // PIT/B of the person, attachment nr: revenue and costs of its first activity.
    void pitB(int id, int person, int nr, Amount revenue, Amount costs)
    {
        TPitB b;
        ASSERT_TRUE(b.Load(id, person, nr));
        for (const auto& [box, a] : {std::pair{11, revenue}, {12, costs}}) {
            b.SetEmpty(box, false);
            b.SetField(box, a);
        }
        ASSERT_TRUE(b.Save());
    }
    QSpinBox* year() { return qobject_cast<QSpinBox*>(named("F28")); }
    void typeYear(const char* text)
    {
        enter(year());
        year()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
        leave();
    }
};

}  // namespace

// Each person's button takes that person's totals over all their PIT/B attachments, as if
// typed: the income follows at once and the boxes are stored on saving.
TEST_F(PitZFrmTest, PitBTotalsGoIntoTheRowOfTheButton)
{
    const int id = pit36Couple();
    pitB(id, 0, 1, A("12000.00"), A("4000.50"));
    pitB(id, 0, 2, A("3000.00"), A("500.00"));
    pitB(id, 1, 1, A("800.00"), A("1000.00"));
    struct Case {
        int person;
        const char* button;
        int first;
        const char* revenue;
        const char* costs;
        int resultBox;
        const char* result;
    };
    const Case cases[] = {
        {0, "WstawPitBBtn", 7, "15 000,00", "4 500,50", 9, "10 499,50"},
        {0, "WstawPitB2Btn", 24, "15 000,00", "4 500,50", 26, "10 499,50"},
        {1, "WstawPitB2Btn", 24, "800,00", "1 000,00", 27, "200,00"},
    };
    for (const Case& c : cases) {
        open(id, c.person);
        EXPECT_EQ(frm->WstawPitBBtn->text(), U("Wstaw przychody i koszty z załącznika PIT/B"));
        QTest::mouseClick(qobject_cast<QPushButton*>(named(c.button)), Qt::LeftButton);
        EXPECT_EQ(edit(c.first)->text(), U(c.revenue)) << c.button;
        EXPECT_EQ(edit(c.first + 1)->text(), U(c.costs)) << c.button;
        EXPECT_EQ(label(c.resultBox), U(c.result)) << c.button;
        frm->PostBtnClick();
        EXPECT_EQ(frm->result(), QDialog::Accepted);
        open(id, c.person);
        EXPECT_EQ(edit(c.first)->text(), U(c.revenue)) << c.button << " after reopening";
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Under PIT-36L (art. 30c) part B is closed: its boxes take nothing, a click on one of them
// or on its PIT/B button explains why, and part C is typed as usual.
TEST_F(PitZFrmTest, PartBExplainsItselfUnderFlatRate)
{
    const int id = pit36Couple("PIT-36L");
    pitB(id, 0, 1, A("1000.00"), A("100.00"));
    open(id, 0);
    EXPECT_TRUE(edit(7)->isReadOnly());
    EXPECT_EQ(edit(7)->focusPolicy(), Qt::NoFocus);
    auto* frame = frm->findChild<TKrataWidget*>(QStringLiteral("b7"));
    ASSERT_NE(frame, nullptr);
    frm->PageControl->setCurrentIndex(0);
    // A click on the box's edit goes through it to the frame.
    QWidget* page = frm->pageContent(0);
    const QPoint at = edit(7)->geometry().center();
    QWidget* under = page->childAt(at);
    EXPECT_EQ(under, frame);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page, at));
    QTest::mouseClick(frm->WstawPitBBtn, Qt::LeftButton);
    ASSERT_EQ(messages->texts().size(), 2);
    for (const QString& t : messages->texts()) EXPECT_EQ(t, TPitZFrm::CzescBMessage());
    EXPECT_TRUE(edit(7)->IsEmpty());

    messages->clear();
    QTest::mouseClick(frm->WstawPitB2Btn, Qt::LeftButton);
    EXPECT_EQ(edit(24)->text(), U("1 000,00"));
    EXPECT_TRUE(messages->texts().isEmpty());
    // Under PIT-36 the same box takes input and says nothing.
    open(pit36Couple(), 0);
    EXPECT_FALSE(edit(7)->isReadOnly());
    QTest::mouseClick(frm->findChild<TKrataWidget*>(QStringLiteral("b7")), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Box 28 takes 0 or a year after 2001; the add-back of C.2 follows it and box 29 at once.
TEST_F(PitZFrmTest, YearOfTheExemptionAndTheAddBack)
{
    const int id = pit36Couple();
    open(id, 0);
    typeBox(24, QStringLiteral("1000"));
    typeBox(25, QStringLiteral("1500"));
    typeBox(29, QStringLiteral("800"));
    EXPECT_EQ(label(27), U("500,00"));
    EXPECT_EQ(label(31), U("300,00"));
    EXPECT_EQ(label(32), U("300,00"));
    EXPECT_EQ(label(36), QString());   // no loss left
    struct Case { const char* typed; int kept; };
    const Case cases[] = {{"2004", 2004}, {"1999", 2004}, {"0", 0}, {"2002", 2002}};
    for (const Case& c : cases) {
        typeYear(c.typed);
        EXPECT_EQ(frm->model().Rok(), c.kept) << c.typed;
        EXPECT_EQ(year()->value(), c.kept) << c.typed;
    }
    frm->PostBtnClick();
    open(id, 0);
    EXPECT_EQ(year()->value(), 2002);
    EXPECT_EQ(label(35), U("300,00"));
}

// Saving writes the person's name into the register: an emptied surname is not saved.
TEST_F(PitZFrmTest, SavingNeedsTheNameItWritesToTheRegister)
{
    const int id = pit36Couple();
    open(id, 1);
    EXPECT_EQ(frm->windowTitle(), U("PIT/Z - Anna Kowalska"));
    typeInto(named("FNazwisko"), QString());
    leave();
    frm->PostBtnClick();
    EXPECT_EQ(messages->texts(), QStringList{U("Nazwisko musi być podane.")});
    EXPECT_TRUE(frm->isVisible());
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("MNazwisko")), U("Kowalska"));
}

TEST_F(PitZFrmTest, PagesFitAndTheKeyboardReachesEveryControl)
{
    open(pit36Couple(), 0);
    EXPECT_EQ(frm->PageControl->tabText(0), U("Strona &1"));
    EXPECT_EQ(frm->PageControl->tabText(1), U("Strona &2"));
    EXPECT_EQ(frm->PageControl->tabText(2), U("&Notatki"));
    EXPECT_EQ(frm->PageControl->tabText(3), U("&Weryfikacja"));
    // The PESEL takes its mask although the paper spreads it over eleven cells.
    EXPECT_EQ(qobject_cast<QLineEdit*>(named("FPesel"))->inputMask(), QStringLiteral("00000000000;_"));
    EXPECT_EQ(qobject_cast<QLabel*>(named("FRok"))->text(), QStringLiteral("2008"));
    typeBox(7, QStringLiteral("1234567,89"));
    checkPagesFit("pitz");
    checkKeyboard();
}
