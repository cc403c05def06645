// The PIT/B editor driven as a user drives it: a partnership's share and amounts deriving the
// person's parts, a part typed by hand kept, the texts and the count of attachments.

#include "editors/FPitBFrm.h"

#include "EditorTest.h"

#include <QPlainTextEdit>

namespace {

class PitBFrmTest : public EditorTest<TPitBFrm> {
protected:
    int pit36Taxpayer(int attachments)
    {
        return addTaxpayer(U("Kowalski"), U("Jan"), {{"Glowny", "PIT-36"}, {"PitBPod", attachments}});
    }
};

}  // namespace

TEST_F(PitBFrmTest, ShareTypedInTheEditorRecomputesThePart)
{
    const int id = pit36Taxpayer(2);
    open(id, 0, 2);
    EXPECT_EQ(frm->windowTitle(), U("PIT/B [2] - Jan Kowalski"));
    EXPECT_EQ(qobject_cast<QLabel*>(frm->findChild<QWidget*>(QStringLiteral("FLiczbaZal")))->text(), U("2"));

    typeBox(25, QStringLiteral("900"));
    typeBox(27, QStringLiteral("300"));
    typeBox(21, QStringLiteral("33,3333"));
    // The share keeps its four decimals on screen and in the parts.
    EXPECT_EQ(edit(21)->text(), U("33,3333"));
    EXPECT_EQ(edit(26)->text(), U("300,00"));
    EXPECT_EQ(edit(28)->text(), U("100,00"));
    EXPECT_EQ(label(29), U("600,00"));
    EXPECT_EQ(label(30), U("200,00"));

    typeBox(21, QStringLiteral("50"));
    EXPECT_EQ(edit(21)->text(), U("50,00"));
    EXPECT_EQ(edit(26)->text(), U("450,00"));
    EXPECT_EQ(label(30), U("300,00"));

    // A share above 100 is refused: the box shows the share kept.
    typeBox(21, QStringLiteral("100,0001"));
    EXPECT_EQ(edit(21)->text(), U("50,00"));

    // A part typed by hand stays, marked, through a later change of the share.
    typeBox(26, QStringLiteral("400"));
    EXPECT_FALSE(edit(26)->toolTip().isEmpty());
    typeBox(21, QStringLiteral("40"));
    EXPECT_EQ(edit(26)->text(), U("400,00"));
    EXPECT_EQ(edit(28)->text(), U("120,00"));

    typeInto(frm->boxControl(8), U("Usługi informatyczne"));
    leave();
    frm->PostBtnClick();
    ASSERT_EQ(frm->result(), QDialog::Accepted);

    TPitB b;
    ASSERT_TRUE(b.Load(id, 0, 2));
    EXPECT_EQ(b.GetPole(26), A("400"));
    EXPECT_EQ(b.GetPole(21), A("40"));
    EXPECT_EQ(b.Tekst(8), U("Usługi informatyczne"));
}

TEST_F(PitBFrmTest, PagesFitAndKeyboardReachesEveryControl)
{
    open(addTaxpayer(U("Grzegorzewski-Brzęczyszczykiewicz"), U("Krzysztof"),
                     {{"Glowny", "PIT-36"}, {"PitBPod", 1}, {"NIP", "526-000-12-46"}, {"Pesel", "44051401359"}}),
         0, 1);
    frm->resize(1024, 740);
    for (int box : {11, 12, 17, 18, 25, 27, 36, 37, 38, 39, 47, 48, 49, 50})
        typeBox(box, QStringLiteral("1234567.89"));
    typeBox(21, QStringLiteral("33,3333"));
    const std::pair<int, const char*> texts[] = {
        {8, "Usługi informatyczne"}, {9, "123456785"}, {10, "Łódź, ul. Piotrkowska 12"},
        {22, "526-000-12-46"},       {23, "123456785"},
    };
    for (const auto& [box, text] : texts) {
        typeInto(frm->boxControl(box), U(text));
        leave();
    }
    checkPagesFit("pitb");
    checkKeyboard();
}
