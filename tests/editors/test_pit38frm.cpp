// The PIT-38 editor driven as a user drives it: the rate by Enter, the other revenue with and
// without PIT/ZG amounts, the pages as the paper form.

#include "editors/FPit38Frm.h"

#include "EditorTest.h"

#include "core/FDM.h"
#include "editors/FKwotyFrm.h"
#include "editors/KwotaZGFrm.h"
#include "widgets/KrataWidget.h"

#include <QToolButton>

namespace {

class Pit38FrmTest : public EditorTest<TPit38Frm> {
protected:
    int taxpayer(bool pitZG)
    {
        return addTaxpayer(U("Nowak"), U("Jan"), {{"Glowny", "PIT-38"}, {"PitZGPod", pitZG ? 1 : 0}});
    }
    // A foreign-income record of the taxpayer's PIT/ZG for part C.3 (PIT-38's other revenue).
    void foreignRevenue(int id, Amount revenue, Amount costs)
    {
        TTable* t = dm->Zagranica;
        t->append();
        t->setValue(QStringLiteral("PodatId"), id);
        t->setValue(QStringLiteral("Rodz"), QStringLiteral("P"));
        t->setValue(QStringLiteral("NrZal"), 1);
        t->setValue(QStringLiteral("Pole"), 32);
        t->setAmount(QStringLiteral("Przychod"), revenue);
        t->setAmount(QStringLiteral("Koszty"), costs);
        t->post();
    }
    void pressEnter(int box)
    {
        enter(edit(box));
        QTest::keyClick(edit(box), Qt::Key_Return);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(Pit38FrmTest, CaptionPagesAndTheComputationAsTyped)
{
    open(taxpayer(false));
    EXPECT_EQ(frm->windowTitle(), U("PIT-38 - Jan Nowak"));
    QStringList tabs;
    for (int i = 0; i < frm->PageControl->count(); ++i) tabs << frm->PageControl->tabText(i);
    EXPECT_EQ(tabs, (QStringList{U("Strona &1"), U("Strona &2"), U("&Notatki"), U("&Weryfikacja")}));
    EXPECT_EQ(qobject_cast<QLabel*>(named("FRok"))->text(), U("2008"));

    typeBox(21, QStringLiteral("10000"));
    typeBox(22, QStringLiteral("4000"));
    pressEnter(31);
    EXPECT_EQ(label(27), U("6 000,00"));
    EXPECT_EQ(label(30), U("6 000"));
    EXPECT_EQ(label(32), U("1 140,00"));
    EXPECT_EQ(label(35), U("1 140"));
    EXPECT_EQ(label(44), U("1 140"));
    EXPECT_TRUE(clashingMnemonics().isEmpty()) << clashingMnemonics().join(u'\n').toStdString();
    checkPagesFit("pit38");
}

// Enter in the rate box types the usual 19 % only while the box holds no rate.
TEST_F(Pit38FrmTest, EnterInTheRateBoxTypesTheUsualRateOnlyWhenItIsZero)
{
    struct Case {
        const char* typed;   // nullptr: left blank
        const char* shown;
    };
    const Case cases[] = {{nullptr, "19,00"}, {"0", "19,00"}, {"18", "18,00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "blank");
        open(taxpayer(false));
        typeBox(21, QStringLiteral("1000"));
        if (c.typed) typeBox(31, U(c.typed));
        pressEnter(31);
        EXPECT_EQ(edit(31)->text(), U(c.shown));
        EXPECT_EQ(frm->model().GetPole(31), A(c.shown));
        frm.reset();
    }
}

// With PIT/ZG amounts the other revenue shows the sum, is not typed over (the attachment's
// part would count twice), and its "..." or a click on its frame opens the PIT/ZG amount
// dialog for the own part; without them the "..." opens the itemised list.
TEST_F(Pit38FrmTest, OtherRevenueOpensThePitZGAmountOrTheItemisedList)
{
    const int id = taxpayer(true);
    foreignRevenue(id, A("300"), A("100"));
    open(id);
    EXPECT_EQ(edit(23)->text(), U("300,00"));
    EXPECT_TRUE(edit(23)->isReadOnly());

    Amount shownPitZG;
    answerModal<TKwotaZG>([&](TKwotaZG* d) {
        shownPitZG = *Amount::parse(d->PitZGLbl->text());
        d->KwotaEdit->setValue(A("50"));
        d->ZapiszBtn->click();
    });
    frm->findChild<QToolButton*>(BoxButtonName(23))->click();
    EXPECT_EQ(shownPitZG, A("300"));
    EXPECT_EQ(edit(23)->text(), U("350,00"));
    EXPECT_EQ(frm->model().Source(23), A("50"));

    // The frame of the costs box opens the dialog as well; cancelling changes nothing.
    bool asked = false;
    answerModal<TKwotaZG>([&](TKwotaZG* d) {
        asked = true;
        EXPECT_EQ(d->Result(), Amount());
        d->AnulujBtn->click();
    });
    auto* frame = frm->findChild<TKrataWidget*>(BoxTagName(24));
    frm->PageControl->setCurrentIndex(0);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(asked);
    EXPECT_EQ(edit(24)->text(), U("100,00"));

    frm->PostBtnClick();
    ASSERT_TRUE(dm->Pit38->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Pit38->asAmount(QStringLiteral("P23")), A("50"));   // the own part only
    frm.reset();

    // Without PIT/ZG: the box is typed, its "..." lists the items of the return's box.
    open(taxpayer(false));
    EXPECT_FALSE(edit(23)->isReadOnly());
    QString title;
    answerModal<TKwotyFrm>([&](TKwotyFrm* list) {
        title = list->windowTitle();
        list->AnulujBtn->click();
    });
    frm->findChild<QToolButton*>(BoxButtonName(23))->click();
    EXPECT_EQ(title, U("PIT-38 - [poz. 23]"));
}
