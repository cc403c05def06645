// Defaults, accounting office, notes editor and attachment chooser, driven offscreen.

#include "register/ui/About.h"
#include "widgets/EditHelpers.h"
#include "register/ui/EditorFrm.h"
#include "register/ui/FBiuroFrm.h"
#include "register/ui/FDomyslneFrm.h"
#include "register/ui/FWyborZal.h"
#include "core/Globals.h"
#include "TestEnv.h"
#include "Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

namespace {

class Dialogs : public DataFolderTest {
protected:
    int officeId(int row)
    {
        dm->Urzedy->moveTo(row);
        return dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    }
    // Answers the next modal dialog with accept or reject.
    static void answerModal(bool accept, int row = -1)
    {
        QTimer::singleShot(0, [accept, row] {
            auto* w = qobject_cast<TWyborZal*>(QApplication::activeModalWidget());
            if (!w) return;
            if (row >= 0) w->List->setCurrentRow(row);
            if (accept) w->OK->click();
            else w->Anuluj->click();
        });
    }
};

}  // namespace

TEST_F(Dialogs, DefaultsWithoutARowStartEmptyAndSavingCreatesIt)
{
    dm->Domysl->exec(QStringLiteral("DELETE FROM Domysl"));
    dm->Domysl->refresh();
    TDomyslneFrm f;
    f.show();
    EXPECT_EQ(f.Wojew->currentText(), QStringLiteral("<Brak>"));
    EXPECT_EQ(f.Wojew->count(), 17);
    EXPECT_EQ(f.Urzad->currentIndex(), 0);
    EXPECT_EQ(f.Urzad->itemText(0), QStringLiteral("<Brak> "));

    f.Wojew->setCurrentText(QStringLiteral("Pomorskie"));
    f.Miasto->setText(QStringLiteral("Sopot"));
    f.Urzad->setCurrentIndex(3);
    const int office = f.Urzad->currentData().toInt();
    ASSERT_TRUE(f.Save());
    dm->Domysl->first();
    ASSERT_EQ(dm->Domysl->recordCount(), 1);
    EXPECT_EQ(dm->Domysl->asString(QStringLiteral("Wojew")), QStringLiteral("Pomorskie"));
    EXPECT_EQ(dm->Domysl->asString(QStringLiteral("Miasto")), QStringLiteral("Sopot"));
    EXPECT_EQ(dm->Domysl->asInt(QStringLiteral("UrzadId")), office);

    // Shown again it reads the row back; "<Brak>" saves an empty voivodeship.
    TDomyslneFrm g;
    g.show();
    EXPECT_EQ(g.Wojew->currentText(), QStringLiteral("Pomorskie"));
    EXPECT_EQ(g.Urzad->currentData().toInt(), office);
    g.Wojew->setCurrentIndex(16);
    g.Urzad->setCurrentIndex(0);
    ASSERT_TRUE(g.Save());
    dm->Domysl->first();
    EXPECT_TRUE(dm->Domysl->isNull(QStringLiteral("Wojew")));
    EXPECT_EQ(dm->Domysl->asInt(QStringLiteral("UrzadId")), 0);
    EXPECT_EQ(dm->Domysl->asString(QStringLiteral("Kraj")), QString());   // the country is never touched here
}

TEST_F(Dialogs, DefaultsFindTheOfficeByNameAndTheVoivodeshipExactly)
{
    const int office = officeId(5);
    dm->Domysl->first();
    dm->Domysl->edit();
    dm->Domysl->setValue(QStringLiteral("Wojew"), QStringLiteral("pomorskie"));   // not exactly a list entry
    dm->Domysl->setValue(QStringLiteral("UrzadId"), office);
    dm->Domysl->post();
    TDomyslneFrm f;
    f.show();
    EXPECT_EQ(f.Wojew->currentText(), QStringLiteral("<Brak>"));
    EXPECT_EQ(f.Urzad->currentData().toInt(), office);
}

TEST_F(Dialogs, AccountingOfficeKeepsAnInvalidNipInRed)
{
    TBiuroFrm f;
    f.show();
    f.NIP->setText(QStringLiteral("123-456-32-19"));
    f.RepNIP->setText(QStringLiteral("123-456-32-18"));
    f.CheckNip();
    EXPECT_TRUE(ShownInvalid(f.NIP));
    EXPECT_EQ(f.NIP->toolTip(), QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_EQ(f.RepNIP->toolTip(), QString());
    f.Nazwa->setText(QStringLiteral("Biuro Rachunkowe „Bilans”"));
    TypeText(f.Wojew, QStringLiteral("xy"));
    EXPECT_EQ(f.Wojew->text(), QStringLiteral("xy"));   // a prefix of no voivodeship changes nothing
    ASSERT_TRUE(f.Save());

    TBiuroFrm g;
    EXPECT_EQ(g.NIP->text(), QStringLiteral("123-456-32-19"));
    EXPECT_EQ(g.NIP->toolTip(), QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_EQ(g.Nazwa->text(), QStringLiteral("Biuro Rachunkowe „Bilans”"));
}

TEST_F(Dialogs, NotesEditorSavesAndAsksBeforeLosingChanges)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    auto f = std::make_unique<TEditorFrm>();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Notatki - Kowalski Jan"));
    EXPECT_EQ(f->PositionPanel->text(), QStringLiteral("Wiersz:   1   Kolumna:   1"));
    EXPECT_EQ(f->ModifiedPanel->text(), QString());
    TypeText(f->Editor, QStringLiteral("Zażółć"));
    QTest::keyClick(f->Editor, Qt::Key_Return);
    TypeText(f->Editor, QStringLiteral("ab"));
    EXPECT_EQ(f->PositionPanel->text(), QStringLiteral("Wiersz:   2   Kolumna:   3"));
    EXPECT_EQ(f->ModifiedPanel->text(), QStringLiteral("Zmodyfikowano"));
    EXPECT_FALSE(f->Kopiuj->isEnabled());

    // Closing asks; "No" closes without saving.
    messages->answerNext(false);
    f->close();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Zapisać wprowadzone zmiany?")});
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(dm->Podatnik->isNull(QStringLiteral("Notatki")));

    // "Yes" saves; the main window's pane then shows the text.
    messages->clear();
    f = std::make_unique<TEditorFrm>();
    f->show();
    TypeText(f->Editor, QStringLiteral("Zadzwonić"));
    messages->answerNext(true);
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(dm->Podatnik->asString(QStringLiteral("Notatki")).contains(QStringLiteral("Zadzwonić")));

    // Ctrl+S saves and clears the modified panel.
    f = std::make_unique<TEditorFrm>();
    f->show();
    EXPECT_EQ(f->Editor->toPlainText(), QStringLiteral("Zadzwonić"));
    f->Editor->moveCursor(QTextCursor::End);
    TypeText(f->Editor, QStringLiteral(" jutro"));
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(f->ModifiedPanel->text(), QString());
    messages->clear();
    f->close();
    EXPECT_TRUE(messages->records().isEmpty());
}

TEST_F(Dialogs, NotesEditorToolsShowTheirCaptionsAndAnswerAltKeys)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TEditorFrm f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Editor->setFocus();
    auto button = [&f](QAction* a) -> QToolButton* {
        for (QToolButton* b : f.findChildren<QToolButton*>())
            if (b->defaultAction() == a) return b;
        return nullptr;
    };
    struct Tool { QAction* action; const char* caption; };
    const Tool tools[] = {{f.Zapisz, "&Zapisz"}, {f.Drukuj, "&Drukuj"},   {f.Zamknij, "Zamknij"},
                          {f.Cofnij, "&Cofnij"}, {f.Wytnij, "Wyt&nij"},   {f.Kopiuj, "&Kopiuj"},
                          {f.Wklej, "&Wklej"},   {f.Czcionka, "&Czcionka..."}};
    for (const Tool& t : tools) {
        QToolButton* b = button(t.action);
        ASSERT_NE(b, nullptr) << t.caption;
        EXPECT_EQ(b->text(), QString::fromUtf8(t.caption));
    }

    // A tool's Alt key clicks it (a button clicked by its key runs a moment later).
    auto alt = [&f](Qt::Key key) {
        QTest::keyClick(f.Editor, key, Qt::AltModifier);
        QTest::qWait(200);
    };
    TypeText(f.Editor, QStringLiteral("Zażółć"));
    f.Editor->selectAll();
    alt(Qt::Key_N);
    EXPECT_EQ(f.Editor->toPlainText(), QString());
    alt(Qt::Key_W);
    EXPECT_EQ(f.Editor->toPlainText(), QStringLiteral("Zażółć"));
    alt(Qt::Key_Z);
    EXPECT_EQ(f.ModifiedPanel->text(), QString());
    EXPECT_TRUE(dm->Podatnik->asString(QStringLiteral("Notatki")).contains(QStringLiteral("Zażółć")));
    EXPECT_TRUE(messages->records().isEmpty());
}

TEST_F(Dialogs, NotesEditorComesBackWhereItWasLeft)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const QRect left(60, 70, 700, 500);
    {
        TEditorFrm f;
        f.show();
        f.setGeometry(left);
        f.close();
    }
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marvon"), QStringLiteral("Zorvik 2008"));
    EXPECT_EQ(user.value(QStringLiteral("EditorFrm/Width")).toInt(), left.width());
    TEditorFrm f;
    f.show();
    EXPECT_EQ(f.geometry(), left);
}

TEST_F(Dialogs, NotesEditorStaysOpenWhenTheSaveFails)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    {
        QSqlQuery q(dm->Podatnik->database());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TRIGGER NoUpdate BEFORE UPDATE ON \"Podatnik\" BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    TEditorFrm f;
    f.show();
    TypeText(f.Editor, QStringLiteral("tekst"));
    messages->answerNext(true);
    f.close();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->records()[1].kind, MessageKind::Error);
    EXPECT_EQ(f.Editor->toPlainText(), QStringLiteral("tekst"));
    EXPECT_EQ(dm->Podatnik->state(), TTable::State::Browse);
    // Leave without saving so that the window can go.
    messages->answerNext(false);
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Dialogs, AttachmentChooser)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("PitZGPod"), 3}, {QStringLiteral("PitBMal"), 1}});
    TWyborZal chooser;
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Wybierz załącznik"));
    chooser.Prepare(dm->Podatnik, fkPitZG, 0);
    EXPECT_EQ(chooser.List->count(), 3);
    EXPECT_EQ(chooser.List->item(2)->text(), QStringLiteral("Załącznik 3"));
    EXPECT_EQ(chooser.List->currentRow(), 0);

    answerModal(true, 2);
    EXPECT_EQ(ChooseAttachment(&chooser, dm->Podatnik, fkPitZG, 0), 3);
    answerModal(true);
    EXPECT_EQ(ChooseAttachment(&chooser, dm->Podatnik, fkPitZG, 0), 1);
    answerModal(false, 1);   // cancelled: nothing is opened
    EXPECT_EQ(ChooseAttachment(&chooser, dm->Podatnik, fkPitZG, 0), 0);
    // One attachment needs no choice.
    EXPECT_EQ(ChooseAttachment(&chooser, dm->Podatnik, fkPitB, 1), 1);
}

TEST_F(Dialogs, AboutBoxShowsTheProductLine)
{
    TAboutBox box;
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("O programie..."));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("PIT-36,37/2008\n"));
}

TEST_F(Dialogs, AccountingOfficeNipTakesTypingAtOnce)
{
    TBiuroFrm f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.NIP->setFocus();
    QTest::keyClicks(f.NIP, QStringLiteral("123-456-32-18"));
    EXPECT_EQ(f.NIP->text(), QStringLiteral("123-456-32-18"));
    // A click into the middle of the empty box starts at its left edge.
    QTest::mouseClick(f.RepNIP, Qt::LeftButton, {}, QPoint(f.RepNIP->width() / 2, f.RepNIP->height() / 2));
    QTest::keyClicks(f.RepNIP, QStringLiteral("5260250995"));
    EXPECT_EQ(f.RepNIP->text(), QStringLiteral("5260250995"));
}
