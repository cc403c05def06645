// The PIT/M editor driven as a user drives it: itemised income of the children, the squares
// of box 29, whole-złoty advances, and what PIT-36 takes from the saved attachment.

#include "editors/FPitMFrm.h"

#include "declarations/FPit36.h"
#include "editors/FKwotyFrm.h"
#include "EditorTest.h"

#include <QCheckBox>

namespace {

class PitMFrmTest : public EditorTest<TPitMFrm> {
protected:
    int pit36Couple()
    {
        return addTaxpayer(U("Kowalski"), U("Jan"),
                           {{"Sposob", 1}, {"Glowny", "PIT-36"}, {"PitMPod", true}, {"PitMMal", true},
                            {"MNazwisko", U("Kowalska")}, {"MImie", "Anna"}});
    }
    QCheckBox* square(int k) { return frm->findChild<QCheckBox*>(QStringLiteral("F29_%1").arg(k)); }
};

}  // namespace

// Rent of two children typed as a list, costs, an advance, box 29 switched to
// one parent: the window recomputes at once, and PIT-36 takes the parent's part once saved.
TEST_F(PitMFrmTest, ItemisedIncomeFlowsIntoPit36)
{
    const int id = pit36Couple();
    open(id, 0);
    EXPECT_EQ(frm->windowTitle(), U("PIT/M - Jan Kowalski"));
    ASSERT_TRUE(square(1)->isChecked());

    typeBox(11, QStringLiteral("200"));
    typeBox(14, QStringLiteral("81"));
    EXPECT_EQ(edit(14)->text(), U("81"));   // the advance column is in whole złoty
    enter(edit(10));
    answerModal<TKwotyFrm>([](TKwotyFrm* list) {
        list->list().insert(U("Ola - mieszkanie"), A("600"));
        list->list().insert(U("Piotr - garaż"), A("400.50"));
        list->ZapiszBtn->click();
    });
    QTest::keyClick(edit(10), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(edit(10)->text(), U("1 000,50"));
    EXPECT_EQ(label(12), U("800,50"));
    EXPECT_EQ(label(27), U("800,50"));
    EXPECT_EQ(label(30), U("400,25"));
    EXPECT_EQ(label(31), U("40,50"));

    enter(square(2));
    QTest::keyClick(square(2), Qt::Key_Space);
    EXPECT_FALSE(square(1)->isChecked());
    EXPECT_EQ(label(30), U("800,50"));
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    TPit36 pit;
    ASSERT_TRUE(pit.Load(id));
    EXPECT_EQ(pit.GetPole(131), A("800.50"));
    EXPECT_EQ(pit.GetPole(133), A("81.00"));
    EXPECT_EQ(pit.GetPole(132), Amount());   // the spouse has no PIT/M yet

    open(id, 0);
    EXPECT_TRUE(square(2)->isChecked());
    EXPECT_FALSE(square(1)->isChecked());
    EXPECT_EQ(edit(10)->text(), U("1 000,50"));
    EXPECT_TRUE(edit(15)->IsEmpty());
}

// The spouse's attachment shows and saves the spouse's identification and row.
TEST_F(PitMFrmTest, SpouseAttachmentIsTheSpouses)
{
    const int id = pit36Couple();
    open(id, 1);
    EXPECT_EQ(frm->windowTitle(), U("PIT/M - Anna Kowalska"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(frm->boxControl(3))->text(), U("Kowalska"));
    typeBox(20, QStringLiteral("300"));
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    TPit36 pit;
    ASSERT_TRUE(pit.Load(id));
    EXPECT_EQ(pit.GetPole(131), Amount());
    EXPECT_EQ(pit.GetPole(132), A("150.00"));
}

TEST_F(PitMFrmTest, PageFitsAndKeyboardReachesEveryControl)
{
    open(addTaxpayer(U("Grzegorzewski-Brzęczyszczykiewicz"), U("Krzysztof"),
                     {{"Glowny", "PIT-36"}, {"PitMPod", true}, {"NIP", "526-000-12-46"}, {"Pesel", "44051401359"}}),
         0);
    frm->resize(1024, 740);
    for (int box : {7, 9, 10, 11, 14, 15, 16, 19, 20, 21, 24}) typeBox(box, QStringLiteral("1234567.89"));
    checkPagesFit("pitm");
    checkKeyboard();
}
