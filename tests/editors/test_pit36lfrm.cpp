// The PIT-36L editor driven as a user drives it: the business row from PIT/B, the deductions
// whose right was lost typed through their dialog, the earlier exemption and its year checked
// on the verification page.

#include "editors/FPit36LFrm.h"

#include "EditorTest.h"

#include "attachments/Zalacznik.h"
#include "core/FDM.h"
#include "editors/FUtrataPrawaFrm.h"

#include <QSpinBox>
#include <QTableView>

namespace {

class Pit36LFrmTest : public EditorTest<TPit36LFrm> {
protected:
    // A taxpayer with one PIT/B: revenue and costs of the business.
    int withPitB(Amount revenue, Amount costs)
    {
        const int id = addTaxpayer(U("Nowak"), U("Jan"), {{"Glowny", "PIT-36L"}, {"PitBPod", 1}});
        addPitB(id, revenue, costs);
        return id;
    }
    static int rowOf(int box)
    {
        for (int i = 0; i < DM()->BledyTbl->count(); ++i)
            if (DM()->BledyTbl->at(i).NrPola == box) return i;
        return -1;
    }
};

}  // namespace

TEST_F(Pit36LFrmTest, BusinessFromPitBAndALostDeductionTypedThroughTheDialog)
{
    const int id = withPitB(A("120000"), A("40000"));
    open(id);
    EXPECT_EQ(frm->windowTitle(), U("PIT-36L - Jan Nowak"));
    QStringList tabs;
    for (int i = 0; i < frm->PageControl->count(); ++i) tabs << frm->PageControl->tabText(i);
    EXPECT_EQ(tabs, (QStringList{U("Strona &1"), U("Strona &2"), U("Strona &3"), U("&Notatki"), U("&Weryfikacja")}));
    EXPECT_EQ(label(24), U("120 000,00"));
    EXPECT_EQ(label(26), U("80 000,00"));
    EXPECT_EQ(label(38), QString());

    // 2 000 lost with no business loss to reduce: all of it raises the base.
    QString title;
    answerModal<TUtrataPrawaFrm>([&](TUtrataPrawaFrm* d) {
        title = d->windowTitle();
        d->GospEdit->setValue(A("2000"));
        d->ZapiszBtn->click();
    });
    frm->UtrataBtn->click();
    EXPECT_EQ(title, U("Podatnik - utrata prawa do odliczeń lub zwolnienia"));
    EXPECT_EQ(label(38), U("2 000,00"));
    EXPECT_EQ(label(39), U("2 000,00"));
    EXPECT_EQ(label(44), U("82 000,00"));
    EXPECT_EQ(label(45), U("82 000"));
    EXPECT_EQ(label(46), U("15 580,00"));
    // The dialog stored its amounts at once, for this taxpayer only.
    TUtrata stored;
    ASSERT_TRUE(stored.Load(id, stPodatnik));
    EXPECT_EQ(stored.Gosp, A("2000"));
    EXPECT_EQ(stored.Rol, Amount());

    // Opened again it shows what is stored; cancelling changes nothing.
    Amount shown;
    answerModal<TUtrataPrawaFrm>([&](TUtrataPrawaFrm* d) {
        shown = d->Gosp();
        d->GospEdit->setValue(A("9999"));
        d->AnulujBtn->click();
    });
    frm->UtrataBtn->click();
    EXPECT_EQ(shown, A("2000"));
    EXPECT_EQ(label(38), U("2 000,00"));

    // The advances due go into the advances paid by the button.
    QApplication::setActiveWindow(frm.get());
    typeBox(28, QStringLiteral("5000"));
    EXPECT_EQ(label(56), U("5 000,00"));
    frm->WstawBtn->click();
    EXPECT_EQ(edit(59)->text(), U("5 000"));
    EXPECT_EQ(frm->model().GetPole(59), A("5000"));
    EXPECT_TRUE(clashingMnemonics().isEmpty()) << clashingMnemonics().join(u'\n').toStdString();
    checkPagesFit("pit36l");
}

// The square of the earlier exemption asks for its year: the row names box 23, and a double
// click on it brings the year's box forward; once the year is there the row is gone.
TEST_F(Pit36LFrmTest, ExemptionSquareAsksForItsYearAndTheRowJumpsThere)
{
    open(withPitB(A("1000"), A("0")));
    auto* square = qobject_cast<QAbstractButton*>(named("F22"));
    ASSERT_NE(square, nullptr);
    enter(square);
    square->click();
    EXPECT_TRUE(frm->model().Square(22));

    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    const int row = rowOf(23);
    ASSERT_GE(row, 0);
    EXPECT_EQ(DM()->BledyTbl->at(row).Opis,
              U("Gdy zaznaczono kwadrat w poz.22 należy podać w poz.23 rok, w którym korzystano ze zwolnienia"));
    EXPECT_LT(rowOf(22), 0);
    frm->errorRowActivated(row);
    EXPECT_EQ(frm->PageControl->currentIndex(), 0);
    auto* year = qobject_cast<QSpinBox*>(frm->boxControl(23));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), year);

    year->setValue(2005);
    leave();
    EXPECT_EQ(frm->model().Rok23(), 2005);
    frm->PageControl->setCurrentWidget(frm->TabWeryf);
    EXPECT_LT(rowOf(22), 0);
    EXPECT_LT(rowOf(23), 0);
}
