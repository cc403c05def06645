// The main window's form commands with the real editors and printouts behind them: which
// commands a taxpayer gets, and that each opens what it should with the right data.

#include "app/FormCommands.h"

#include "register/PodatnikList.h"

#include "register/ui/EditorFrm.h"
#include "overprint/ui/FDruk.h"
#include "overprint/ui/FKorekta.h"
#include "register/ui/FMain.h"
#include "overprint/ui/FOpcjeDruku.h"
#include "declarations/FPit36.h"
#include "declarations/FPit37.h"
#include "editors/FNipFrm.h"
#include "editors/FPit36Frm.h"
#include "editors/FPit37Frm.h"
#include "editors/FPitBFrm.h"
#include "editors/FPitDFrm.h"
#include "editors/FPitMFrm.h"
#include "editors/FPitOFrm.h"
#include "editors/FPitZFrm.h"
#include "printout/ui/FPodglad.h"
#include "transfer/ui/FPrzelewFrm.h"
#include "register/ui/FUrzedyTbl.h"
#include "core/Globals.h"
#include "register/ui/FWyborZal.h"
#include "attachments/FPitO.h"
#include "ModalScript.h"
#include "PdfText.h"
#include "TestEnv.h"
#include "widgets/GSkEditCalc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

namespace {

// Turns UTF-8 literals with Polish letters into QString; QString::fromLatin1 is used where the
// text is plain ASCII.
QString U(const char* s) { return QString::fromUtf8(s); }

// Fixture: a main window with the form commands installed over the data folder that DataFolderTest
// sets up. Each test adds taxpayers, selects one and triggers commands, scripting every modal
// dialog they open.
class FormCommands : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        form = std::make_unique<TMainForm>();
        InstallFormCommands(*form);
    }
    void TearDown() override
    {
        // The steps run in reverse of SetUp: the window goes before the base fixture is torn down.
        form.reset();
        DataFolderTest::TearDown();
    }

    void select(int id)
    {
        // Makes the taxpayer the register's current record, then refreshes the list buttons and
        // the taxpayer commands so that enabled() reflects this taxpayer.
        ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
        form->RefreshListButtons();
        form->RefreshTaxpayerActions();
    }
    bool enabled(const QString& command) const { return form->command(command)->isEnabled(); }
    void run(const QString& command, ModalScript& script)
    {
        // The script is armed before the trigger because the command opens its dialogs modally,
        // and trigger() returns only after they are closed.
        script.start();
        form->command(command)->trigger();
        script.stop();
    }

    // The pages the preview of an output command shows (0: no preview opened).
    int previewPages(const QString& command)
    {
        ModalScript preview;
        int pages = 0;
        // For any dialog other than the preview the cast fails, and the ASSERT ends only this
        // handler, so pages stays 0.
        preview.then([&pages](QWidget* w) {
            auto* p = qobject_cast<TPodgladFrm*>(w);
            ASSERT_NE(p, nullptr);
            pages = p->PageCount();
            // Rejecting closes the modal preview, which lets run() return.
            p->reject();
        });
        run(command, preview);
        return pages;
    }

    // edit gives a form's edit command name, and output gives the name of one of its output
    // commands as listed in TaxpayerForms().
    static QString edit(TaxpayerForm f) { return TMainForm::EditCommandName(f); }
    static QString output(TaxpayerForm f, OutputKind k) { return TaxpayerForms()[f].actionNames[k]; }

    std::unique_ptr<TMainForm> form;
};

// Types an amount into a box of an editor and leaves it, as a user does.
void typeBox(TDeklFrm* f, int box, const char* text)
{
    // The page holding the box is made current so the box can take focus. Moving focus to PostBtn
    // afterwards makes the box lose focus, as when a user leaves it.
    QWidget* w = f->boxControl(box);
    f->PageControl->setCurrentIndex(f->pageOfBox(box));
    w->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w, QString::fromLatin1(text));
    f->PostBtn->setFocus(Qt::TabFocusReason);
    // Lets pending events run before the caller reads or saves the editor.
    QApplication::processEvents();
}

}  // namespace

TEST(AttachmentMainKind, FollowsTheMainDeclaration)
{
    // 37 and 36 follow their declarations; any other main declaration, the empty one included,
    // gives 28.
    EXPECT_EQ(AttachmentMainKind(QStringLiteral("PIT-37")), 37);
    EXPECT_EQ(AttachmentMainKind(QStringLiteral("PIT-36")), 36);
    for (const char* other : {"PIT-36L", "PIT-38", ""}) EXPECT_EQ(AttachmentMainKind(QString::fromLatin1(other)), 28) << other;
}

// A PIT-36 taxpayer: the declaration's editor saves it, its six pages print, and its PIT/O
// and PIT/D open as a PIT-37 taxpayer's do (PIT/D for the PIT-36).
TEST_F(FormCommands, Pit36TaxpayerEditsPrintsAndOpensItsAttachments)
{
    // Glowny sets the main declaration, PitO 1 gives one PIT/O, and PitDPod turns on the PIT/D.
    const int id = addTaxpayer(U("Adamski"), U("Jan"), {{"Glowny", "PIT-36"}, {"PitO", 1}, {"PitDPod", true}});
    select(id);
    ASSERT_TRUE(enabled(edit(tfMain)));
    // Before anything is saved, only the main declaration's edit command is on and none of its
    // outputs.
    for (int k = 0; k < OutputKindCount; ++k) EXPECT_FALSE(enabled(output(tfMain, OutputKind(k)))) << k;

    ModalScript editing;
    editing.then([](QWidget* w) {
        auto* f = qobject_cast<TPit36Frm*>(w);
        ASSERT_NE(f, nullptr);
        typeBox(f, 45, "50000");
        // PostBtnClick saves the editor and lets run() return.
        f->PostBtnClick();
    });
    run(edit(tfMain), editing);
    EXPECT_EQ(editing.opened, QStringList{QStringLiteral("TPit36Frm")});
    TPit36 pit;
    ASSERT_TRUE(pit.Load(id));
    // The typed "50000" is stored as an amount with two decimals.
    EXPECT_EQ(pit.GetPole(45), "50000.00"_zl);
    for (int k = 0; k < OutputKindCount; ++k) EXPECT_TRUE(enabled(output(tfMain, OutputKind(k)))) << k;

    // A saved PIT-36 previews as six pages.
    EXPECT_EQ(previewPages(output(tfMain, okPreview)), 6);

    ModalScript pitD;
    int kind = 0;
    pitD.then([&kind](QWidget* w) {
        auto* f = qobject_cast<TPitDFrm*>(w);
        ASSERT_NE(f, nullptr);
        kind = f->model().Kind();
        f->reject();
    });
    run(edit(tfPitD), pitD);
    // The PIT/D editor takes the kind of the main declaration, here 36, as AttachmentMainKind
    // gives for "PIT-36".
    EXPECT_EQ(kind, 36);

    ModalScript pitO;
    // Any dialog is rejected; the test only checks that the PIT/O editor is the one that opens.
    pitO.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    run(edit(tfPitO), pitO);
    EXPECT_EQ(pitO.opened, QStringList{QStringLiteral("TPitOFrm")});
}

TEST_F(FormCommands, EditingAPit37SavesItAndEnablesItsPrinting)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}});
    select(id);
    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = qobject_cast<TPit37Frm*>(w);
        ASSERT_NE(f, nullptr);
        typeBox(f, 39, "50000");
        // The text is typed after the existing surname, so "Nowak" followed by "owska" gives
        // "Nowakowska".
        typeBox(f, 11, "owska");    // the surname goes back into the register
        f->PostBtnClick();
    });
    run(edit(tfMain), script);
    EXPECT_EQ(script.opened, QStringList{QStringLiteral("TPit37Frm")});
    // Column 1 of the first list row shows the surname written back from the declaration.
    EXPECT_EQ(form->ListModel()->index(0, 1).data().toString(), U("Nowakowska"));

    TPit37 pit;
    ASSERT_TRUE(pit.Load(id));
    EXPECT_EQ(pit.GetPole(39), "50000.00"_zl);
    for (int k = 0; k < OutputKindCount; ++k) EXPECT_TRUE(enabled(output(tfMain, OutputKind(k)))) << k;
    // The main row's form buttons 1 and 2 are also on once the declaration is saved.
    EXPECT_TRUE(form->FormButton(tfMain, 1)->isEnabled());
    EXPECT_TRUE(form->FormButton(tfMain, 2)->isEnabled());
    for (const QString& c : TMainForm::WholeReturnCommands()) EXPECT_TRUE(enabled(c)) << c.toStdString();
}

// The whole return's commands follow the main declaration's; printing it with errors asks,
// and "Nie" opens the declaration on its verification page instead of printing.
TEST_F(FormCommands, WholeReturnWithErrorsOpensTheVerificationPage)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}});
    select(id);
    // With no PIT-37 record yet, every whole-return command is off, while PdfWszystkich is already
    // on.
    for (const QString& c : TMainForm::WholeReturnCommands()) EXPECT_FALSE(enabled(c)) << c.toStdString();
    EXPECT_TRUE(enabled(QStringLiteral("PdfWszystkich")));
    EXPECT_EQ(form->command(QStringLiteral("WydrukZeznania"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    dm->Pit37->ensureOpen();
    // A bare record holding only the taxpayer's id is enough to enable the whole-return commands,
    // and it has errors for the verification page to list.
    dm->Pit37->exec(QStringLiteral("INSERT INTO Pit37 (PodatId) VALUES (?)"), {id});
    select(id);
    ASSERT_TRUE(enabled(QStringLiteral("WydrukZeznania")));

    // answerNext queues the reply the test message sink gives to the next question; No declines
    // printing with errors.
    messages->answerNext(Answer::No);
    QString tab;
    ModalScript script;
    script.then([&tab](QWidget* w) {
        auto* f = qobject_cast<TPit37Frm*>(w);
        ASSERT_NE(f, nullptr);
        tab = f->PageControl->tabText(f->PageControl->currentIndex());
        EXPECT_GT(f->BledyGrid->model()->rowCount(), 0);
        f->reject();
    });
    run(QStringLiteral("WydrukZeznania"), script);
    EXPECT_EQ(script.opened, QStringList{QStringLiteral("TPit37Frm")});
    // The editor opens on its verification tab, with the errors grid filled.
    EXPECT_EQ(tab, QStringLiteral("&Weryfikacja"));
    ASSERT_EQ(messages->count(), 1);
    // Exactly one message was shown: the question about the errors, naming the form.
    EXPECT_TRUE(messages->texts().first().startsWith(U("Formularz PIT-37 zawiera błędy (")));
}

TEST_F(FormCommands, OutputCommandsOpenTheOverprintDialogAndThePreview)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}});
    TPit37 pit;
    ASSERT_TRUE(pit.Load(id));
    // The amount is set through the declaration object rather than the editor, so the return has
    // an amount but no identification.
    pit.SetField(39, "50000.00"_zl);
    ASSERT_TRUE(pit.Save());
    select(id);

    // The return has errors (no identification): printing it anyway.
    messages->answerNext(Answer::Yes);
    ModalScript overprint;
    overprint.then([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), U("Nadruk - PIT-37"));
        qobject_cast<QDialog*>(w)->reject();   // cancelled: nothing goes to the printer
    });
    run(output(tfMain, okOverprint), overprint);
    EXPECT_EQ(overprint.opened, QStringList{QStringLiteral("TDrukFrm")});
    // Only the errors question came up; cancelling the overprint dialog adds no other message.
    EXPECT_EQ(messages->count(), 1);

    // A PIT-37 previews as three pages, against six for a PIT-36.
    EXPECT_EQ(previewPages(output(tfMain, okPreview)), 3);
}

TEST_F(FormCommands, PitOAsksWhichAttachmentAndCancelOpensNothing)
{
    // PitO 2 gives two PIT/O attachments, so the edit command first asks which one.
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}, {"PitO", 2}});
    select(id);
    ASSERT_TRUE(enabled(edit(tfPitO)));

    ModalScript chosen;
    int nrZal = 0;
    chosen.then([](QWidget* w) {
        auto* c = qobject_cast<TWyborZal*>(w);
        ASSERT_NE(c, nullptr);
        // Row 1 is the second attachment, so the editor opens with NrZal 2.
        c->List->setCurrentRow(1);
        c->OK->click();
    });
    chosen.then([&nrZal](QWidget* w) {
        auto* f = qobject_cast<TPitOFrm*>(w);
        ASSERT_NE(f, nullptr);
        nrZal = f->model().NrZal;
        f->reject();
    });
    run(edit(tfPitO), chosen);
    EXPECT_EQ(nrZal, 2);

    ModalScript cancelled;
    // Rejecting the choice opens no editor: TWyborZal is the only dialog recorded.
    cancelled.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    run(edit(tfPitO), cancelled);
    EXPECT_EQ(cancelled.opened, QStringList{QStringLiteral("TWyborZal")});
}

// PIT/Z for the taxpayer and for the spouse: each row opens the person's own editor, and its
// overprint, preview and print follow once that person's PIT/Z is saved.
TEST_F(FormCommands, PitZRowsOfTheTaxpayerAndTheSpouse)
{
    // PitZPod and PitZMal turn on the PIT/Z rows of both persons; MNazwisko and MImie give the
    // spouse the name the spouse's editor shows in its title.
    const int id = addTaxpayer(U("Nowak"), U("Ewa"),
                               {{"Glowny", "PIT-36"}, {"PitZPod", true}, {"PitZMal", true}, {"MNazwisko", U("Nowak")},
                                {"MImie", "Adam"}});
    select(id);
    for (TaxpayerForm f : {tfPitZ, tfPitZMal}) {
        EXPECT_TRUE(enabled(edit(f))) << f;
        for (int k = 0; k < OutputKindCount; ++k) EXPECT_FALSE(enabled(output(f, OutputKind(k)))) << f;
    }
    ModalScript script;
    QString caption;
    script.then([&caption](QWidget* w) {
        auto* f = qobject_cast<TPitZFrm*>(w);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle();
        typeBox(f, 24, "2500");
        f->PostBtnClick();
    });
    run(edit(tfPitZMal), script);
    EXPECT_EQ(caption, U("PIT/Z - Adam Nowak"));
    for (int k = 0; k < OutputKindCount; ++k) {
        EXPECT_TRUE(enabled(output(tfPitZMal, OutputKind(k)))) << k;
        // Only the spouse's outputs turn on; the taxpayer's own PIT/Z is still not saved.
        EXPECT_FALSE(enabled(output(tfPitZ, OutputKind(k)))) << k;
    }
    // A PIT/Z previews as two pages.
    EXPECT_EQ(previewPages(output(tfPitZMal, okPreview)), 2);
}

TEST_F(FormCommands, PitDOpensForTheMainDeclarationOfTheTaxpayer)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}, {"PitDPod", true}});
    select(id);
    ModalScript script;
    int kind = 0;
    script.then([&kind](QWidget* w) {
        auto* f = qobject_cast<TPitDFrm*>(w);
        ASSERT_NE(f, nullptr);
        kind = f->model().Kind();
        f->reject();
    });
    run(edit(tfPitD), script);
    // Under a PIT-37 the PIT/D takes kind 37.
    EXPECT_EQ(kind, 37);
}

TEST_F(FormCommands, EditorDialogsOfTheRegisterKeepWhatWasTyped)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}});
    select(id);
    ModalScript script;
    QString notesShown, box39AfterOffices;
    // The next two handlers serve dialogs that open while this one is still running: the notes
    // editor on Panel1's click, then the office list on UrzadBtn's click.
    script.then([&](QWidget* w) {
        auto* f = qobject_cast<TPit37Frm*>(w);
        ASSERT_NE(f, nullptr);
        typeBox(f, 39, "1234");
        f->Panel1->click();      // the register's notes editor
        notesShown = f->NotatkiView->toPlainText();
        f->UrzadBtn->click();    // the register's office list
        // Box 39 must still hold the typed amount after the office list closes, formatted as "1
        // 234,00".
        box39AfterOffices = f->amountEdit(39)->text();
        f->reject();
    });
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TEditorFrm*>(w);
        ASSERT_NE(e, nullptr);
        e->Editor->setPlainText(U("zadzwonić w marcu"));
        // Saving writes the note into the register, so the declaration's notes view shows it and
        // the main window's notes pane contains it.
        EXPECT_TRUE(e->Save());
        e->accept();
    });
    script.then([](QWidget* w) {
        ASSERT_NE(qobject_cast<TUrzedyTbl*>(w), nullptr);
        qobject_cast<QDialog*>(w)->reject();
    });
    run(edit(tfMain), script);
    EXPECT_EQ(script.opened, (QStringList{QStringLiteral("TPit37Frm"), QStringLiteral("TEditorFrm"),
                                          QStringLiteral("TUrzedyTbl")}));
    EXPECT_EQ(notesShown, U("zadzwonić w marcu"));
    EXPECT_EQ(box39AfterOffices, U("1 234,00"));
    EXPECT_TRUE(form->NotesPane()->toPlainText().contains(U("zadzwonić w marcu")));
}

TEST_F(FormCommands, PrintOptionsAndCorrectionsOpenTheirDialogs)
{
    // Neither command needs a selected taxpayer; each runs with a script without handlers and must
    // record exactly one opened dialog.
    for (const char* c : {"OpcjeNadruku", "KorektaWsp"}) {
        ASSERT_TRUE(enabled(QString::fromLatin1(c))) << c;
        ModalScript script;
        run(QString::fromLatin1(c), script);
        ASSERT_EQ(script.opened.size(), 1) << c;
    }
}

TEST_F(FormCommands, TransferOpensForTheSelectedTaxpayerWithTheAmountToPay)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}});
    TPit37 pit;
    ASSERT_TRUE(pit.Load(id));
    // The box is marked as filled before its value is set.
    pit.SetEmpty(39, false);
    pit.SetField(39, "50000.40"_zl);
    ASSERT_TRUE(pit.Save());
    // A second taxpayer in the register makes the test show that the transfer follows the selected
    // record.
    addTaxpayer(U("Adamska"), U("Ola"));
    select(id);
    ASSERT_TRUE(enabled(QStringLiteral("Przelew")));

    ModalScript script;
    QString caption;
    Amount amount;
    script.then([&](QWidget* w) {
        auto* f = qobject_cast<TPrzelewFrm*>(w);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle();
        amount = f->Dane().kwota;
        f->reject();
    });
    run(QStringLiteral("Przelew"), script);
    EXPECT_EQ(caption, U("Przelew/Wpłata - Nowak Ewa"));
    // The amount to pay is the computed tax, not the 50000.40 of box 39.
    EXPECT_EQ(amount, "9519"_zl);   // box 122: the tax due, no advances
}

// PIT/M for the taxpayer and for the spouse: each button opens the person's attachment, and
// a saved attachment enables the printing of that person's only.
TEST_F(FormCommands, PitMOpensForEachPersonAndPrintsWhatWasSaved)
{
    // PitMPod and PitMMal turn on a PIT/M for each person.
    const int id = addTaxpayer(U("Nowak"), U("Ewa"),
                               {{"Glowny", "PIT-36"}, {"Sposob", 1}, {"PitMPod", true}, {"PitMMal", true},
                                {"MNazwisko", U("Nowak")}, {"MImie", U("Adam")}});
    select(id);
    ASSERT_TRUE(enabled(edit(tfPitM)));
    ASSERT_TRUE(enabled(edit(tfPitMMal)));
    for (TaxpayerForm f : {tfPitM, tfPitMMal}) EXPECT_FALSE(enabled(output(f, okPreview))) << f;

    ModalScript script;
    QString caption;
    int person = -1;
    script.then([&](QWidget* w) {
        auto* f = qobject_cast<TPitMFrm*>(w);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle();
        person = f->model().Osoba;
        typeBox(f, 20, "300");
        f->PostBtnClick();
    });
    run(edit(tfPitMMal), script);
    EXPECT_EQ(caption, U("PIT/M - Adam Nowak"));
    // Osoba is 1 for the spouse's attachment.
    EXPECT_EQ(person, 1);
    for (int k = 0; k < OutputKindCount; ++k) {
        EXPECT_TRUE(enabled(output(tfPitMMal, OutputKind(k)))) << k;
        EXPECT_FALSE(enabled(output(tfPitM, OutputKind(k)))) << k;
    }

    // A PIT/M previews as one page.
    EXPECT_EQ(previewPages(output(tfPitMMal, okPreview)), 1);

    // PIT/M goes with PIT-36 only.
    dm->Podatnik->edit();
    // After switching the main declaration to PIT-37 and refreshing, both PIT/M edit commands must
    // be off.
    dm->Podatnik->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-37"));
    dm->Podatnik->post();
    select(id);
    EXPECT_FALSE(enabled(edit(tfPitM)));
    EXPECT_FALSE(enabled(edit(tfPitMMal)));
}

// NIP-3 is filed per person: each command opens the form of its person, a surname changed on
// the form goes back into the register (and the list), "&Anuluj" changes nothing.
TEST_F(FormCommands, Nip3OfTheTaxpayerAndOfTheSpouseWriteBackTheirOwnRegisterData)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"),
                               {{"Glowny", "PIT-37"}, {"Nip3Pod", true}, {"Nip3Mal", true},
                                {"MNazwisko", U("Nowak")}, {"MImie", U("Piotr")}});
    select(id);
    ASSERT_TRUE(enabled(edit(tfNip3)));
    ASSERT_TRUE(enabled(edit(tfNip3Mal)));
    EXPECT_FALSE(enabled(output(tfNip3, okPreview)));   // nothing saved yet

    // Builds a handler that checks the form belongs to the given person ("P" for the taxpayer's
    // command, "M" for the spouse's), appends "owska" to the surname in box 9, and then saves or
    // cancels.
    auto editSurname = [](const char* person, bool save) {
        return [person, save](QWidget* w) {
            auto* f = qobject_cast<TNip3Frm*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->rodz(), QString::fromLatin1(person));
            typeBox(f, 9, "owska");
            if (save) f->PostBtnClick();
            else f->CancelBtn->click();
        };
    };
    ModalScript cancelled;
    cancelled.then(editSurname("P", false));
    run(edit(tfNip3), cancelled);
    // Cancelling leaves the register's surname as it was and saves no form.
    EXPECT_EQ(form->ListModel()->index(0, 1).data().toString(), U("Nowak"));
    EXPECT_FALSE(enabled(output(tfNip3, okPreview)));

    ModalScript saved;
    saved.then(editSurname("P", true));
    run(edit(tfNip3), saved);
    EXPECT_EQ(saved.opened, QStringList{QStringLiteral("TNip3Frm")});
    EXPECT_EQ(form->ListModel()->index(0, 1).data().toString(), U("Nowakowska"));
    for (int k = 0; k < OutputKindCount; ++k) EXPECT_TRUE(enabled(output(tfNip3, OutputKind(k)))) << k;
    EXPECT_FALSE(enabled(output(tfNip3Mal, okPreview)));   // the spouse's form is not saved yet

    ModalScript spouse;
    spouse.then(editSurname("M", true));
    run(edit(tfNip3Mal), spouse);
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    // The spouse's form writes into MNazwisko; Nazwisko keeps "Nowakowska" from the taxpayer's
    // earlier save, and MImie is untouched.
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("MNazwisko")), U("Nowakowska"));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Nazwisko")), U("Nowakowska"));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("MImie")), U("Piotr"));

    // A NIP-3 previews as two pages.
    EXPECT_EQ(previewPages(output(tfNip3Mal, okPreview)), 2);
}

// Before any output of a form a person may file several times, the person's attachment is
// chosen when there are two or more: a cancelled choice produces nothing, the chosen number is
// the one printed, and a single attachment goes out at once.
TEST_F(FormCommands, NumberedAttachmentIsChosenBeforeEveryOutput)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"), {{"Glowny", "PIT-37"}, {"PitO", 3}});
    const char* surnames[] = {"Pierwsze", "Drugie", "Trzecie"};
    // Each attachment gets its own child surname, so the preview shows which attachment was
    // printed.
    for (int n = 1; n <= 3; ++n) {
        TPitO o;
        ASSERT_TRUE(o.Load(id, n));
        o.Dziecko(1).Nazwisko = U(surnames[n - 1]);
        ASSERT_TRUE(o.Save());
    }
    select(id);
    auto choose = [](int row) {
        return [row](QWidget* w) {
            auto* c = qobject_cast<TWyborZal*>(w);
            ASSERT_NE(c, nullptr);
            // A negative row rejects the choice dialog instead of picking a row.
            if (row < 0) return c->reject();
            c->List->setCurrentRow(row);
            c->OK->click();
        };
    };
    for (OutputKind k : {okOverprint, okPreview, okPrint}) {
        // Failures are tagged with the output kind of this pass of the loop.
        SCOPED_TRACE(k);
        ASSERT_TRUE(enabled(output(tfPitO, k)));
        // The messages are cleared on each pass, so the counts below see only this pass.
        messages->clear();
        ModalScript cancelled;
        cancelled.then(choose(-1));
        run(output(tfPitO, k), cancelled);
        EXPECT_EQ(cancelled.opened, QStringList{QStringLiteral("TWyborZal")});
        // A cancelled choice asks nothing about errors.
        EXPECT_EQ(messages->count(), 0);

        // The second attachment: the preview shows its child, the overprint and the print
        // ask about its errors by its number (the taxpayer has no NIP).
        ModalScript second;
        second.then(choose(1));
        QStringList printed;
        second.then([&printed](QWidget* w) {
            if (auto* p = qobject_cast<TPodgladFrm*>(w)) {
                // The preview is saved as a PDF in a temporary folder and its words are collected;
                // they appear upper-cased, hence "DRUGIE" for "Drugie".
                QTemporaryDir tmp;
                const QString pdf = tmp.filePath(QStringLiteral("pito.pdf"));
                EXPECT_TRUE(p->SavePdf(pdf));
                for (const TPdfPage& page : PdfPages(pdf))
                    for (const TPdfWord& word : page.words) printed << word.text;
            }
            qobject_cast<QDialog*>(w)->reject();
        });
        // Overprint and print ask about errors first, and true answers that question.
        if (k != okPreview) messages->answerNext(true);
        run(output(tfPitO, k), second);
        // Two dialogs on every pass: the choice, then the dialog of that output.
        ASSERT_EQ(second.opened.size(), 2);
        EXPECT_EQ(second.opened[0], QStringLiteral("TWyborZal"));
        if (k == okPreview) {
            EXPECT_TRUE(printed.contains(QStringLiteral("DRUGIE")));
            EXPECT_FALSE(printed.contains(QStringLiteral("PIERWSZE")));
        } else {
            ASSERT_EQ(messages->count(), 1);
            EXPECT_TRUE(messages->texts().first().contains(U("PIT/O nr 2"))) << messages->texts().first().toStdString();
        }
    }

    // One attachment: no question which.
    dm->Podatnik->edit();
    // With PitO back at 1, the preview opens directly, with no choice dialog.
    dm->Podatnik->setValue(QStringLiteral("PitO"), 1);
    dm->Podatnik->post();
    select(id);
    ModalScript single;
    single.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    run(output(tfPitO, okPreview), single);
    EXPECT_EQ(single.opened, QStringList{QStringLiteral("TPodgladFrm")});
}

// A taxpayer with three PIT/B attachments is asked which one: a cancelled choice opens and
// prints nothing, the second one opens attachment 2; the spouse's only attachment opens at once.
TEST_F(FormCommands, PitBAsksWhichAttachmentAndOpensTheSpousesForTheSpouse)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"),
                               {{"Glowny", "PIT-36"}, {"Sposob", 1}, {"PitBPod", 3}, {"PitBMal", 1},
                                {"MNazwisko", U("Nowak")}, {"MImie", U("Adam")}});
    {
        TPitB b;
        // Only the taxpayer's attachment 1 is saved here, with an amount.
        ASSERT_TRUE(b.Load(id, 0, 1));
        b.SetField(11, "1000.00"_zl);
        ASSERT_TRUE(b.Save());
    }
    select(id);
    ASSERT_TRUE(enabled(edit(tfPitB)));
    ASSERT_TRUE(enabled(edit(tfPitBMal)));

    ModalScript chosen;
    int nrZal = 0;
    chosen.then([](QWidget* w) {
        auto* c = qobject_cast<TWyborZal*>(w);
        ASSERT_NE(c, nullptr);
        // One row for each of the taxpayer's three PIT/B attachments (PitBPod 3).
        EXPECT_EQ(c->List->count(), 3);
        c->List->setCurrentRow(1);
        c->OK->click();
    });
    chosen.then([&nrZal](QWidget* w) {
        auto* f = qobject_cast<TPitBFrm*>(w);
        ASSERT_NE(f, nullptr);
        nrZal = f->model().NrZal;
        f->reject();
    });
    run(edit(tfPitB), chosen);
    EXPECT_EQ(nrZal, 2);

    // Cancelling the choice stops the edit command and each output command alike.
    for (const QString& command : {edit(tfPitB), output(tfPitB, okPreview), output(tfPitB, okOverprint)}) {
        ModalScript cancelled;
        cancelled.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        run(command, cancelled);
        EXPECT_EQ(cancelled.opened, QStringList{QStringLiteral("TWyborZal")}) << command.toStdString();
    }

    // Attachment 3 was never saved: choosing it prints nothing.
    ModalScript unsaved;
    unsaved.then([](QWidget* w) {
        auto* c = qobject_cast<TWyborZal*>(w);
        ASSERT_NE(c, nullptr);
        c->List->setCurrentRow(2);
        c->OK->click();
    });
    // This handler would close a second dialog if one opened; the recorded list shows none did.
    unsaved.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    run(output(tfPitB, okPreview), unsaved);
    EXPECT_EQ(unsaved.opened, QStringList{QStringLiteral("TWyborZal")});

    ModalScript spouse;
    int person = -1;
    spouse.then([&person](QWidget* w) {
        auto* f = qobject_cast<TPitBFrm*>(w);
        ASSERT_NE(f, nullptr);
        person = f->model().Osoba;
        f->reject();
    });
    // PitBMal 1 gives the spouse a single attachment, so no choice dialog comes first.
    run(edit(tfPitBMal), spouse);
    EXPECT_EQ(spouse.opened, QStringList{QStringLiteral("TPitBFrm")});
    EXPECT_EQ(person, 1);
}
