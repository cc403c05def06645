// The PIT-36 editor driven as a user drives it: a joint return with business income from
// PIT/B, the lost deductions of either spouse through their dialog, a PIT/ZG income box, the
// year boxes, the monthly schedules, the boxes PIT/D gives, and the verification page.

#include "editors/FPit36Frm.h"

#include "EditorTest.h"

#include "attachments/Zalacznik.h"
#include "core/FDM.h"
#include "editors/FUtrataPrawaFrm.h"
#include "editors/KwotaZGFrm.h"
#include "widgets/KrataWidget.h"

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

class Pit36FrmTest : public EditorTest<TPit36Frm> {
protected:
    int taxpayer(int sposob, QVariantMap more = {})
    {
        more.insert({{"Sposob", sposob}, {"Glowny", "PIT-36"}, {"MNazwisko", U("Kowalska")}, {"MImie", "Anna"}});
        return addTaxpayer(U("Kowalski"), U("Jan"), more);
    }
    // A foreign-income record of the taxpayer's PIT/ZG for row 1 (employment).
    void foreignPay(int id, Amount revenue, Amount costs)
    {
        TTable* t = dm->Zagranica;
        t->append();
        t->setValue(QStringLiteral("PodatId"), id);
        t->setValue(QStringLiteral("Rodz"), QStringLiteral("P"));
        t->setValue(QStringLiteral("NrZal"), 1);
        t->setValue(QStringLiteral("Pole"), 10);
        t->setAmount(QStringLiteral("Przychod"), revenue);
        t->setAmount(QStringLiteral("Koszty"), costs);
        t->post();
    }
    static int rowOf(int box)
    {
        for (int i = 0; i < DM()->BledyTbl->count(); ++i)
            if (DM()->BledyTbl->at(i).NrPola == box) return i;
        return -1;
    }
    // Every computed box as the window shows it.
    QStringList labels()
    {
        QStringList out;
        for (int box = 1; box <= 344; ++box)
            if (QLabel* l = frm->boxLabel(box)) out << QStringLiteral("%1=%2").arg(box).arg(l->text());
        return out;
    }
};

}  // namespace

TEST_F(Pit36FrmTest, JointReturnWithPitBShowsTheDerivedBoxesAtOnce)
{
    const int id = taxpayer(1, {{"PitBPod", 1}});
    addPitB(id, A("100000"), A("40000"));
    open(id);
    EXPECT_TRUE(frm->windowTitle().startsWith(U("PIT-36 - ")));
    QStringList tabs;
    for (int i = 0; i < frm->PageControl->count(); ++i) tabs << frm->PageControl->tabText(i);
    EXPECT_EQ(tabs, (QStringList{U("Strona &1"), U("Strona &2"), U("Strona &3"), U("Strona &4"), U("Strona &5"),
                                 U("Strona &6"), U("&Notatki"), U("&Weryfikacja")}));
    EXPECT_EQ(label(53), U("100 000,00"));
    EXPECT_EQ(label(55), U("60 000,00"));

    typeBox(45, QStringLiteral("30000"));
    typeBox(88, QStringLiteral("20000"));
    struct Case { int box; const char* text; };
    const Case cases[] = {
        {47, "30 000,00"}, {86, "90 000,00"}, {90, "20 000,00"}, {129, "20 000,00"},
        {143, "90 000,00"}, {144, "20 000,00"}, {167, "110 000,00"}, {170, "55 000"},
    };
    for (const Case& c : cases) EXPECT_EQ(label(c.box), U(c.text)) << c.box;
    EXPECT_EQ(label(171), frm->model().GetTekst(171));
    EXPECT_FALSE(frm->model().GetPole(171).isZero());

    // The advances due go into the advances paid by the button.
    typeBox(49, QStringLiteral("3000"));
    EXPECT_EQ(label(189), U("3 000,00"));
    frm->WstawBtn->click();
    EXPECT_EQ(frm->model().GetPole(192), A("3000"));
    EXPECT_TRUE(clashingMnemonics().isEmpty()) << clashingMnemonics().join(u'\n').toStdString();
    checkPagesFit("pit36");
}

// Each person's lost deductions go through the dialog, stored at once in Utrata; the "..."
// and a click on the box's frame open it alike.
TEST_F(Pit36FrmTest, LostDeductionsOfEitherSpouseThroughTheDialog)
{
    const int id = taxpayer(1);
    open(id);
    struct Case {
        int box, raise;
        const char* title;
        int person;
    };
    const Case cases[] = {
        {155, 157, "Podatnik - utrata prawa do odliczeń lub zwolnienia", stPodatnik},
        {156, 158, "Małżonek - utrata prawa do odliczeń lub zwolnienia", stMalzonek},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QString title;
        answerModal<TUtrataPrawaFrm>([&](TUtrataPrawaFrm* d) {
            title = d->windowTitle();
            d->GospEdit->setValue(A("3000"));
            d->RolEdit->setValue(A("500"));
            d->ZapiszBtn->click();
        });
        (c.box == 155 ? frm->UtrataBtn : frm->UtrataMalBtn)->click();
        EXPECT_EQ(title, U(c.title));
        EXPECT_EQ(label(c.box), U("3 500,00"));
        EXPECT_EQ(label(c.raise), U("3 500,00"));   // no loss to reduce: all of it raises the base
        TUtrata stored;
        ASSERT_TRUE(stored.Load(id, c.person));
        EXPECT_EQ(stored.Gosp, A("3000"));
        EXPECT_EQ(stored.Rol, A("500"));

        // The frame opens it as well, showing what is stored; cancelling changes nothing.
        Amount shown;
        answerModal<TUtrataPrawaFrm>([&](TUtrataPrawaFrm* d) {
            shown = d->Gosp();
            d->GospEdit->setValue(A("9999"));
            d->AnulujBtn->click();
        });
        QApplication::setActiveWindow(frm.get());
        auto* frame = frm->findChild<TKrataWidget*>(BoxTagName(c.box));
        frm->PageControl->setCurrentIndex(2);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(shown, A("3000"));
        EXPECT_EQ(label(c.box), U("3 500,00"));
    }
}

// A box whose source also has PIT/ZG income takes only the own part, in the PIT/ZG amount dialog.
TEST_F(Pit36FrmTest, IncomeBoxWithPitZGOpensThePitZGAmount)
{
    const int id = taxpayer(0, {{"PitZGPod", 1}});
    foreignPay(id, A("1000"), A("100"));
    open(id);
    EXPECT_EQ(edit(45)->text(), U("1 000,00"));
    EXPECT_TRUE(edit(45)->isReadOnly());
    Amount shownPitZG;
    answerModal<TKwotaZG>([&](TKwotaZG* d) {
        shownPitZG = *Amount::parse(d->PitZGLbl->text());
        d->KwotaEdit->setValue(A("500"));
        d->ZapiszBtn->click();
    });
    frm->findChild<QToolButton*>(BoxButtonName(45))->click();
    EXPECT_EQ(shownPitZG, A("1000"));
    EXPECT_EQ(edit(45)->text(), U("1 500,00"));
    EXPECT_EQ(frm->model().Source(45), A("500"));
    EXPECT_EQ(label(47), U("1 400,00"));

    // The frame of the costs box opens it too.
    bool asked = false;
    answerModal<TKwotaZG>([&](TKwotaZG* d) {
        asked = true;
        d->AnulujBtn->click();
    });
    QApplication::setActiveWindow(frm.get());
    frm->PageControl->setCurrentIndex(1);
    QTest::mouseClick(frm->findChild<TKrataWidget*>(BoxTagName(46)), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(asked);
    // A box of a row without PIT/ZG income is typed as usual.
    EXPECT_FALSE(edit(59)->isReadOnly());
}

// Year 43: a year up to 2000 is refused (the box keeps the previous one), 0 clears it. A
// monthly box is stored without moving any computed box.
TEST_F(Pit36FrmTest, YearBoxAndMonthlyBoxes)
{
    open(taxpayer(0));
    typeBox(45, QStringLiteral("50000"));
    auto* year = qobject_cast<QSpinBox*>(frm->boxControl(43));
    ASSERT_NE(year, nullptr);
    struct Case { int typed, kept; };
    const Case cases[] = {{2005, 2005}, {1999, 2005}, {0, 0}};
    for (const Case& c : cases) {
        enter(year);
        year->setValue(c.typed);
        leave();
        EXPECT_EQ(frm->model().Rok(43), c.kept) << c.typed;
        EXPECT_EQ(year->value(), c.kept) << c.typed;
    }

    const QStringList before = labels();
    typeBox(215, QStringLiteral("123"));
    typeBox(290, QStringLiteral("456"));
    EXPECT_EQ(frm->model().GetPole(215), A("123"));
    EXPECT_EQ(frm->model().GetPole(290), A("456"));
    EXPECT_EQ(labels(), before);
}

TEST_F(Pit36FrmTest, FlatRateTaxPaidAbroadSurvivesSaveAndReopen)
{
    const int id = taxpayer(1);
    open(id);
    typeBox(201, QStringLiteral("11"));
    typeBox(202, QStringLiteral("22"));
    frm->PostBtnClick();
    EXPECT_FALSE(frm->isVisible());
    frm.reset();
    open(id);
    EXPECT_EQ(edit(201)->text(), U("11,00"));
    EXPECT_EQ(edit(202)->text(), U("22,00"));
}

TEST_F(Pit36FrmTest, PitDBoxesAreNotTypableWithPitD)
{
    struct Case {
        int sposob;
        bool pitD, typable;
    };
    const Case cases[] = {{0, false, true}, {0, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sposob << " " << c.pitD);
        open(taxpayer(c.sposob, {{"PitDPod", c.pitD}}));
        for (int box : {147, 150, 182}) EXPECT_EQ(!edit(box)->isReadOnly(), c.typable) << box;
        frm.reset();
    }
}

// A housing box typed without PIT/D asks for the PIT/D information; its row on the
// verification page brings the box on the last page forward.
TEST_F(Pit36FrmTest, VerificationRowJumpsToItsBox)
{
    open(taxpayer(0));
    typeBox(182, QStringLiteral("100"));
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    const int row = rowOf(325);
    ASSERT_GE(row, 0);
    frm->errorRowActivated(row);
    EXPECT_EQ(frm->PageControl->currentIndex(), 5);
    EXPECT_EQ(QApplication::focusWidget(), frm->boxControl(325));
}
