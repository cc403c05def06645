// The PIT-2K dialog on a real data folder: the identification from the register, the
// exclusive kinds of investment, and both checks before saving.

#include "editors/FPit2KFrm.h"

#include "EditorTest.h"

#include "core/FDM.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>

namespace {

class Pit2KFrmTest : public EditorTest<TPit2KFrm> {
protected:
    int couple()
    {
        return addTaxpayer(U("Nowak"), U("Jan"), {{"Glowny", "PIT-37"}, {"Pit2K", true}, {"NIP", "526-000-12-46"},
                                                  {"MNazwisko", U("Nowak")}, {"MImie", U("Anna")}});
    }
    // Types into a control as a user does, replacing what it shows.
    void typeIn(QWidget* w, const char* text)
    {
        w->setFocus(Qt::MouseFocusReason);
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->selectAll();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
        leave();
    }
    bool stored() { return dm->Pit2K->locate(QStringLiteral("PodatId"), id); }
    int id = 0;
};

}  // namespace

TEST_F(Pit2KFrmTest, ShowsTheRegistersDataAndTheAmountsHint)
{
    id = couple();
    open(id);
    EXPECT_EQ(frm->windowTitle(), U("PIT-2K - Jan Nowak"));
    EXPECT_EQ(frm->PodatnikLbl->text(), U("Nowak Jan, NIP 526-000-12-46"));
    EXPECT_EQ(frm->MalzonekLbl->text(), U("Nowak Anna"));
    EXPECT_EQ(frm->KwFakt->toolTip(), U("Limit odliczeń wynosi 19 % wydatków"));
    EXPECT_EQ(frm->DataDekl->date(), QDate::currentDate());
}

// Invoices above the expenses, or an end before the start: the message, the dialog stays and
// nothing is stored. A construction not finished yet (no end year) is saved.
TEST_F(Pit2KFrmTest, ChecksBeforeSavingAndAnUnfinishedConstruction)
{
    id = couple();
    open(id);
    typeIn(frm->KwWydat, "1000");
    typeIn(frm->KwFakt, "1000,01");
    frm->PostBtnClick();
    EXPECT_EQ(messages->texts(),
              QStringList{U("Kwota wydatków udokumentowana fakturami VAT\njest większa od kwoty łącznych wydatków.")});
    EXPECT_TRUE(frm->isVisible());
    EXPECT_FALSE(stored());

    messages->clear();
    typeIn(frm->KwFakt, "800");
    typeIn(frm->RokBud, "2007");
    typeIn(frm->RokZak, "2006");
    frm->PostBtnClick();
    EXPECT_EQ(messages->texts(), QStringList{U("Rok zakończenia budowy jest\nwcześniejszy od roku rozpoczęcia.")});
    EXPECT_FALSE(stored());

    messages->clear();
    typeIn(frm->RokZak, "0");   // not finished yet: shown blank
    QTest::mouseClick(frm->Inwestycja[TPit2K::inBudowa], Qt::LeftButton);
    QTest::mouseClick(frm->Inwestycja[TPit2K::inZakup], Qt::LeftButton);
    EXPECT_FALSE(frm->Inwestycja[TPit2K::inBudowa]->isChecked());
    EXPECT_TRUE(frm->Inwestycja[TPit2K::inZakup]->isChecked());
    typeIn(frm->RokKred, "2007");
    typeIn(frm->KwKred, "250000");
    frm->PostBtnClick();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(frm->result(), QDialog::Accepted);

    TPit2K m;
    ASSERT_TRUE(m.Load(id));
    EXPECT_EQ(m.RokBud, 2007);
    EXPECT_EQ(m.RokZak, 0);
    EXPECT_EQ(m.RokKred, 2007);
    EXPECT_EQ(m.KwKred, OptAmount(A("250000.00")));
    EXPECT_EQ(m.KwFakt, OptAmount(A("800.00")));
    EXPECT_TRUE(m.GetInwestycja(TPit2K::inZakup));
    EXPECT_FALSE(m.GetInwestycja(TPit2K::inBudowa));

    // Opened again, the dialog shows what was saved, the end year blank.
    open(id);
    EXPECT_EQ(frm->KwKred->text(), U("250 000,00"));
    EXPECT_EQ(frm->RokZak->text().trimmed(), QString());
    EXPECT_EQ(frm->RokBud->value(), 2007);
    EXPECT_TRUE(frm->Inwestycja[TPit2K::inZakup]->isChecked());
}
