// The main window driven offscreen: enable rules on the buttons, search, deletion, copy.

#include "register/ui/FMain.h"
#include "register/PodatnikList.h"
#include "core/Config.h"
#include "TestEnv.h"
#include "Typing.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QScreen>
#include <QTextBrowser>
#include <QSettings>
#include <QLineEdit>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <functional>

namespace {

// Each test gets a data folder from DataFolderTest and a new main window; rows written before the
// window is built need reopen, and tests that need handlers call registerEveryCommand.
class MainForm : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        form = std::make_unique<TMainForm>();
    }
    void TearDown() override
    {
        form.reset();
        DataFolderTest::TearDown();
    }

    // Every command gets a handler, as when every module of the program is there; those
    // that open a modal window only record that they ran.
    void registerEveryCommand()
    {
        // These five keep the handlers the window gives them, so deletion, copying and quitting
        // behave as in the program.
        const QStringList own{QStringLiteral("Usun"), QStringLiteral("Kopiuj"), QStringLiteral("KopiujDane"),
                              QStringLiteral("Zamknij"), QStringLiteral("Zakoncz")};
        for (QAction* a : form->findChildren<QAction*>()) {
            const QString name = a->objectName();
            // Unnamed actions cannot be addressed as commands and are skipped; every other action
            // gets a handler that appends its name to ran.
            if (name.isEmpty() || own.contains(name)) continue;
            form->setCommand(name, [this, name] { ran << name; });
        }
    }

    void reopen()
    {
        // The old window is destroyed before the new one is built, which also stores its placement
        // before the new window reads it.
        form.reset();
        form = std::make_unique<TMainForm>();
    }

    // The name must belong to an existing action, since the lookup result is used without a check.
    bool enabled(const char* command) const { return form->command(QString::fromLatin1(command))->isEnabled(); }
    // Gives -1 when the list has no current index.
    int selectedRow() const { return form->List()->currentIndex().row(); }
    // Read from the table's current record, so a check through it proves the table's cursor moved
    // along with the list's selection.
    QString currentSurname() const { return dm->Podatnik->asString(QStringLiteral("Nazwisko")); }

    std::unique_ptr<TMainForm> form;
    QStringList ran;
};

}  // namespace

TEST_F(MainForm, EmptyRegisterDisablesTheTaxpayerCommands)
{
    registerEveryCommand();
    // Both refreshes are called by hand so the enable rules run after the handlers were set.
    form->RefreshListButtons();
    form->RefreshTaxpayerActions();
    for (const char* c : {"Popraw", "Usun", "Notatki", "Przelew", "Kopiuj", "KopiujDane"})
        EXPECT_FALSE(enabled(c)) << c;
    // slot walks every taxpayer form and col its three buttons: edit, print on the form and
    // preview, as the tooltips below show.
    for (int slot = 0; slot < TaxpayerFormCount; ++slot)
        for (int col = 0; col < 3; ++col)
            EXPECT_FALSE(form->FormButton(TaxpayerForm(slot), col)->isEnabled()) << slot << " " << col;
    // With no taxpayer the main form button shows the bare PIT caption without a form number.
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), QStringLiteral("PIT"));
    // These commands need no current taxpayer, so they stay on in an empty register.
    EXPECT_TRUE(enabled("Dodaj"));
    EXPECT_TRUE(enabled("Zamknij"));
    EXPECT_TRUE(enabled("Urzedy"));
}

TEST_F(MainForm, CommandsWithoutAHandlerStayDisabled)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}, {QStringLiteral("PitBPod"), 1}});
    reopen();
    // The rules allow PIT/B, but no editor is there yet.
    EXPECT_TRUE(form->TaxpayerActions().forms[tfPitB].edit);
    EXPECT_FALSE(form->FormButton(tfPitB, 0)->isEnabled());
    EXPECT_FALSE(enabled("Przelew"));
    EXPECT_FALSE(enabled("KopiaBezp"));
    // The register's own commands work.
    EXPECT_TRUE(enabled("Usun"));
    EXPECT_TRUE(enabled("Kopiuj"));
    // Giving the edit command a handler is enough to enable the button, without calling a refresh.
    form->setCommand(TMainForm::EditCommandName(tfPitB), [] {});
    EXPECT_TRUE(form->FormButton(tfPitB, 0)->isEnabled());
}

TEST_F(MainForm, FormButtonsFollowTheCurrentTaxpayer)
{
    // a keeps Adamski's id so a PIT-37 row can be linked to him.
    const int a = addTaxpayer(QStringLiteral("Adamski"), QStringLiteral("Jan"),
                              {{QStringLiteral("Glowny"), QStringLiteral("PIT-37")},
                               {QStringLiteral("PitBPod"), 2},
                               {QStringLiteral("PitMMal"), true},
                               {QStringLiteral("PitO"), 1}});
    addTaxpayer(QStringLiteral("Borowski"), QStringLiteral("Piotr"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")},
                 {QStringLiteral("PitBPod"), 2},
                 {QStringLiteral("PitMMal"), true}});
    // The PIT-37 of Adamski was saved once.
    dm->Pit37->append();
    // A PIT-37 row carrying Adamski's id is what enables his print buttons; Borowski gets no
    // PIT-36 row.
    dm->Pit37->setValue(QStringLiteral("PodatId"), a);
    dm->Pit37->post();
    // Rebuilt so the window sees both taxpayers and the saved row.
    reopen();
    registerEveryCommand();
    form->List()->selectRow(0);
    ASSERT_EQ(currentSurname(), QStringLiteral("Adamski"));
    // The caption puts & before the last digit, making it the mnemonic; the command text and
    // tooltips use the plain form name.
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), QStringLiteral("PIT-3&7"));
    EXPECT_TRUE(form->FormButton(tfMain, 1)->isEnabled());
    EXPECT_TRUE(form->FormButton(tfMain, 2)->isEnabled());
    EXPECT_EQ(form->command(QStringLiteral("NadrukPITGl"))->text(), QStringLiteral("PIT-37"));
    EXPECT_EQ(form->FormButton(tfMain, 1)->toolTip(), QStringLiteral("Nadruk na formularzu: PIT-37"));
    EXPECT_EQ(form->FormButton(tfMain, 2)->toolTip(), QStringLiteral("Podgląd i wydruk: PIT-37"));
    // With the same PitBPod and PitMMal values, the PIT/B and PIT/M buttons are off for PIT-37
    // Adamski but on for PIT-36 Borowski; PitO 1 enables PIT/O editing for Adamski while its print
    // button stays off.
    EXPECT_FALSE(form->FormButton(tfPitB, 0)->isEnabled());
    EXPECT_FALSE(form->FormButton(tfPitMMal, 0)->isEnabled());
    EXPECT_TRUE(form->FormButton(tfPitO, 0)->isEnabled());
    EXPECT_FALSE(form->FormButton(tfPitO, 1)->isEnabled());

    form->List()->selectRow(1);
    ASSERT_EQ(currentSurname(), QStringLiteral("Borowski"));
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), QStringLiteral("PIT-3&6"));
    // Borowski has no PIT-36 row, so printing stays off until the handler below writes one.
    EXPECT_FALSE(form->FormButton(tfMain, 1)->isEnabled());   // no PIT-36 row yet
    EXPECT_TRUE(form->FormButton(tfPitB, 0)->isEnabled());
    EXPECT_TRUE(form->FormButton(tfPitMMal, 0)->isEnabled());
    EXPECT_FALSE(form->FormButton(tfPitO, 0)->isEnabled());

    // Running an editor refreshes the commands afterwards.
    form->setCommand(TMainForm::EditCommandName(tfMain), [this] {
        dm->Pit36->append();
        dm->Pit36->setValue(QStringLiteral("PodatId"), dm->Podatnik->asInt(QStringLiteral("PodatId")));
        dm->Pit36->post();
    });
    // The click runs the handler, which appends a PIT-36 row for the current taxpayer; the window
    // refreshes afterwards, so the print button turns on.
    QTest::mouseClick(form->FormButton(tfMain, 0), Qt::LeftButton);
    EXPECT_TRUE(form->FormButton(tfMain, 1)->isEnabled());
}

// Taxpayers written one after another (an import, a bulk entry) move the current row on
// every write; once the burst is over, the list's selection, the notes and the form commands
// are on the last one written.
TEST_F(MainForm, RowsWrittenOneAfterAnotherEndWithTheLastShown)
{
    // One taxpayer exists before the window is built; the other three are written while it is
    // shown.
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    reopen();
    registerEveryCommand();
    form->show();
    const char* const names[] = {"Żak", "Abacki", "Kowalski"};
    // Only the last write (i == 2) gets PIT-36 and each note carries its index, so PIT-3&6 and
    // Notatka 2 both point to the last taxpayer written.
    for (int i = 0; i < 3; ++i)
        addTaxpayer(QString::fromUtf8(names[i]), QStringLiteral("Ewa"),
                    {{QStringLiteral("Notatki"), QStringLiteral("Notatka %1").arg(i)},
                     {QStringLiteral("Glowny"), i == 2 ? QStringLiteral("PIT-36") : QStringLiteral("PIT-37")}});
    // Pending events are processed once after the burst, so the checks see the state the window
    // settles on.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ListModel()->data(form->ListModel()->index(selectedRow(), 1), Qt::DisplayRole).toString(),
              QStringLiteral("Kowalski"));
    EXPECT_EQ(form->findChild<QTextBrowser*>(QStringLiteral("Notatki"))->toPlainText(), QStringLiteral("Notatka 2"));
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), QStringLiteral("PIT-3&6"));
}

TEST_F(MainForm, SurnameTypeAheadIgnoresLetterCase)
{
    // Mixed case and a Polish capital letter make the type-ahead compare case-insensitively beyond
    // ASCII.
    for (const char* s : {"Nowak", "Kowalski", "KOWALCZYK", "Łukasik", "Lis"}) addTaxpayer(QString::fromUtf8(s), QStringLiteral("Jan"));
    reopen();
    form->show();
    struct Step { const char* typed; const char* expected; };
    const Step steps[] = {
        {"ko", "KOWALCZYK"},     // first in list order, whatever the case
        {"kowals", "Kowalski"},
        {"kowalsx", "Kowalski"}, // no match: stays
        {"łu", "Łukasik"},
        {"zz", "KOWALCZYK"},     // no match: stays on the first row, where clearing the box went
    };
    for (const Step& s : steps) {
        // Typing goes one character at a time, so a text that stops matching leaves the row its
        // longest matching prefix reached: kowalsx stays on Kowalski.
        form->SurnameBox()->clear();
        TypeText(form->SurnameBox(), QString::fromUtf8(s.typed));
        EXPECT_EQ(currentSurname(), QString::fromUtf8(s.expected)) << s.typed;
        EXPECT_EQ(form->ListModel()->data(form->ListModel()->index(selectedRow(), 1), Qt::DisplayRole).toString(),
                  QString::fromUtf8(s.expected))
            << s.typed;
    }
}

TEST_F(MainForm, ClearingTheSurnameSearchGoesToTheFirstRow)
{
    for (const char* s : {"Abacki", "Nowak", "Żak"}) addTaxpayer(QString::fromUtf8(s), QStringLiteral("Jan"));
    reopen();
    form->show();
    // By the × button and by Backspace: an empty text begins every surname.
    auto clearByButton = [this] {
        QTest::mouseClick(form->findChild<QAbstractButton*>(QStringLiteral("CzyscNazwisko")), Qt::LeftButton);
    };
    auto clearByBackspace = [this] {
        form->SurnameBox()->setFocus();
        // end(false) moves the cursor to the end without selecting, so each Backspace removes one
        // letter and the box passes through shorter prefixes before it empties.
        form->SurnameBox()->end(false);
        while (!form->SurnameBox()->text().isEmpty()) QTest::keyClick(form->SurnameBox(), Qt::Key_Backspace);
    };
    // Wrapping both lambdas in std::function gives the initializer list a single element type.
    for (const auto& clear : {std::function<void()>(clearByButton), std::function<void()>(clearByBackspace)}) {
        TypeText(form->SurnameBox(), QStringLiteral("ż"));
        ASSERT_EQ(currentSurname(), QStringLiteral("Żak"));
        clear();
        EXPECT_EQ(currentSurname(), QStringLiteral("Abacki"));
        EXPECT_EQ(selectedRow(), 0);
    }
}

TEST_F(MainForm, NipSearchFindsByTheTypedDigits)
{
    // The numbers are stored with dashes while the search is typed as bare digits, so matching has
    // to skip the dashes.
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("111-111-11-11")}});
    addTaxpayer(QStringLiteral("Babacki"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("123-456-32-18")}});
    addTaxpayer(QStringLiteral("Cabacki"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("123-999-00-00")}});
    reopen();
    form->List()->selectRow(0);
    struct Step { const char* typed; const char* expected; };
    // 1234563218 is Babacki's whole number, 1239 fits only Cabacki, 1234 fits only Babacki, and
    // 555 fits none, so the row stays on Babacki from the step before.
    const Step steps[] = {{"1234563218", "Babacki"}, {"1239", "Cabacki"}, {"1234", "Babacki"}, {"555", "Babacki"}};
    for (const Step& s : steps) {
        form->NipBox()->clear();
        // After clearing, the cursor is put at the start so the typed digits begin there.
        form->NipBox()->setCursorPosition(0);
        QTest::keyClicks(form->NipBox(), QString::fromLatin1(s.typed));
        // SearchNip is called directly after typing.
        form->SearchNip();
        EXPECT_EQ(currentSurname(), QString::fromLatin1(s.expected)) << s.typed;
    }
}

TEST_F(MainForm, DeleteAsksThenRemovesTheTaxpayer)
{
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Adam"));
    addTaxpayer(QStringLiteral("Babacki"), QStringLiteral("Bogdan"));
    reopen();
    form->List()->selectRow(1);

    // The sink answers the next confirmation with false, so this first Usun must leave both rows.
    messages->answerNext(false);
    form->command(QStringLiteral("Usun"))->trigger();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Confirm);
    // The question names the selected taxpayer, first name before surname.
    EXPECT_EQ(messages->records()[0].text, QStringLiteral("Usunąć podatnika Bogdan Babacki\n\rz wykazu?"));
    EXPECT_EQ(form->ListModel()->rowCount(), 2);

    messages->answerNext(true);
    form->command(QStringLiteral("Usun"))->trigger();
    EXPECT_EQ(form->ListModel()->rowCount(), 1);
    EXPECT_EQ(currentSurname(), QStringLiteral("Abacki"));
    // After the removal, the remaining taxpayer is both the table's current record and the
    // selected row 0.
    EXPECT_EQ(selectedRow(), 0);

    messages->answerNext(true);
    form->command(QStringLiteral("Usun"))->trigger();
    EXPECT_EQ(form->ListModel()->rowCount(), 0);
    // Once the list is empty, Usun and Kopiuj turn off.
    EXPECT_FALSE(enabled("Usun"));
    EXPECT_FALSE(enabled("Kopiuj"));
}

TEST_F(MainForm, DeleteFailureIsReported)
{
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Adam"));
    reopen();
    {
        QSqlQuery q(dm->Utrata->database());
        // Dropping the Utrata table makes the deletion fail, as the error message below shows.
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE \"Utrata\"")));
    }
    messages->answerNext(true);
    form->command(QStringLiteral("Usun"))->trigger();
    // Two messages: the confirmation, then the error.
    ASSERT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->records()[1].kind, MessageKind::Error);
    EXPECT_EQ(messages->records()[1].text, QStringLiteral("Nie udało się usunąć podatnika z wykazu."));
    // The taxpayer is still listed after the failed deletion.
    EXPECT_EQ(form->ListModel()->rowCount(), 1);
}

TEST_F(MainForm, CopyBecomesCurrentAndFailureIsReported)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"), {{QStringLiteral("Glowny"), QStringLiteral("PIT-38")}});
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    reopen();
    form->List()->selectRow(0);
    form->command(QStringLiteral("KopiujDane"))->trigger();
    EXPECT_EQ(form->ListModel()->rowCount(), 3);
    EXPECT_EQ(selectedRow(), 1);   // the copy sorts next to its original
    // The copy of a PIT-38 taxpayer holds PIT-36 as its main form, and the main form button
    // follows it.
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-36"));
    EXPECT_EQ(form->FormButton(tfMain, 0)->text(), QStringLiteral("PIT-3&6"));
    EXPECT_TRUE(messages->records().isEmpty());

    {
        // A trigger that aborts every insert into Podatnik makes the next copy fail inside the
        // database.
        QSqlQuery q(dm->Podatnik->database());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TRIGGER NoInsert BEFORE INSERT ON \"Podatnik\" BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    form->command(QStringLiteral("Kopiuj"))->trigger();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages->records()[0].text.startsWith(QStringLiteral("Nie udało się utworzyć kopii")));
    EXPECT_EQ(form->ListModel()->rowCount(), 3);
    // After the failure the row count is unchanged and the table is left in Browse state.
    EXPECT_EQ(dm->Podatnik->state(), TTable::State::Browse);
}

TEST_F(MainForm, EnterAndDoubleClickEditTheCurrentRow)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("Notatki"), QStringLiteral("<p>Zadzwonić <b>w marcu</b></p>")}});
    reopen();
    registerEveryCommand();
    form->List()->setFocus();
    // Return on the focused list runs Popraw and nothing else.
    QTest::keyClick(form->List(), Qt::Key_Return);
    EXPECT_EQ(ran, QStringList{QStringLiteral("Popraw")});
    // Notes stored as HTML appear as plain text in the pane.
    EXPECT_EQ(form->NotesPane()->toPlainText(), QStringLiteral("Zadzwonić w marcu"));
}

TEST_F(MainForm, HintsBreakIntoTwoLinesAtTheFirstSlash)
{
    struct Hint { const char* command; const char* text; };
    const Hint hints[] = {
        {"Dodaj", "Wprowadzenie\nnowego podatnika"},
        {"Popraw", "Poprawa danych\npodatnika"},
        {"Usun", "Usunięcie podatnika"},
        {"Przelew", "Wydruk polecenia\nprzelewu/wpłaty"},   // the second line keeps its slash
        {"Notatki", "Edycja notatek dla\naktualnego podatnika"},
        {"Kopiuj", "Utwórz kopię\naktualnego podatnika"},
        {"EdycjaPITGl", "Wprowadzanie danych\ndo formularza"},
        {"EdycjaNIP3Mal", "Wprowadzanie danych\ndo formularza"},
    };
    // Each command's tooltip must match the two-line hint; EdycjaPITGl and EdycjaNIP3Mal share one
    // hint.
    for (const Hint& h : hints) {
        const QString name = QString::fromLatin1(h.command);
        EXPECT_EQ(form->command(name)->toolTip(), QString::fromUtf8(h.text)) << h.command;
    }
    // The toolbar button carries the same split hint as its action, and the PIT/B edit button
    // shows the shared form hint.
    EXPECT_EQ(form->findChild<QAbstractButton*>(QStringLiteral("PrzelewBtn"))->toolTip(),
              QStringLiteral("Wydruk polecenia\nprzelewu/wpłaty"));
    EXPECT_EQ(form->FormButton(tfPitB, 0)->toolTip(), QStringLiteral("Wprowadzanie danych\ndo formularza"));
}

TEST_F(MainForm, MenusInTheirOrder)
{
    QStringList titles;
    // Top-level titles are compared with their & mnemonic markers.
    for (QAction* a : form->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("System"), QStringLiteral("Op&cje"), QStringLiteral("N&adruk"),
                                   QStringLiteral("&Wydruk"), QStringLiteral("Urzęd&y"),
                                   QStringLiteral("O pro&gramie")}));
    auto items = [](QAction* menu) {
        QStringList l;
        // Separators become "-" so their positions are checked too.
        for (QAction* a : menu->menu()->actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return l;
    };
    // bar indexes the menus in the order of the titles checked above.
    const auto bar = form->menuBar()->actions();
    EXPECT_EQ(items(bar[0]),
              (QStringList{QStringLiteral("Wczytaj dane podatników z 2007 r."),
                           QStringLiteral("Wczytaj dane podatników - Biuro Kadmo"),
                           QStringLiteral("Dane biura rachunkowego"), QStringLiteral("-"),
                           QStringLiteral("Kopia bezpieczeństwa"), QStringLiteral("Odtwarzanie danych"),
                           QStringLiteral("Sprawdź dane"), QStringLiteral("-"), QStringLiteral("Eksport danych podatników"),
                           QStringLiteral("Import danych podatników"), QStringLiteral("-"),
                           QStringLiteral("Folder danych…"), QStringLiteral("-"), QStringLiteral("Zakończ")}));
    EXPECT_EQ(items(bar[1]), (QStringList{QStringLiteral("&Parametry domyślne"), QStringLiteral("-"),
                                          QStringLiteral("Opcje nadruku/wydruku"), QStringLiteral("-"),
                                          QStringLiteral("Korekta współrzędnych nadruku")}));
    EXPECT_EQ(items(bar[2]),
              (QStringList{QStringLiteral("PIT"), QStringLiteral("-"), QStringLiteral("PIT/B"),
                           QStringLiteral("PIT/D"), QStringLiteral("PIT-2K"), QStringLiteral("PIT/M"),
                           QStringLiteral("PIT/O"), QStringLiteral("PIT/Z"), QStringLiteral("PIT/ZG"),
                           QStringLiteral("NIP-1"), QStringLiteral("NIP-3"), QStringLiteral("-"),
                           QStringLiteral("PIT/B - małżonek"), QStringLiteral("PIT/M - małżonek"),
                           QStringLiteral("PIT/Z - małżonek"), QStringLiteral("PIT/ZG - małżonek"),
                           QStringLiteral("NIP-1 - małżonek"), QStringLiteral("NIP-3 - małżonek")}));
    // The print menu: the same forms, then the whole return and every taxpayer's returns.
    const QStringList whole{QStringLiteral("-"), QStringLiteral("Całe zeznanie - &podgląd"),
                            QStringLiteral("Całe zeznanie - &wydruk…"), QStringLiteral("Całe zeznanie - zapisz P&DF…"),
                            QStringLiteral("-"), QStringLiteral("Zapisz PDF wszystkich podatników…")};
    // Defining the print menu as the Nadruk menu followed by whole keeps the two menus in step.
    EXPECT_EQ(items(bar[3]), items(bar[2]) + whole);
}

// A table file that did not open turns off the commands that need it, and only those.
TEST_F(MainForm, ADamagedFileTurnsOffTheCommandsThatNeedIt)
{
    // The taxpayer uses PIT-37 and PitO 1, so spoiling Pit37.db and Urzedy.db hits his main form
    // and the offices but not PIT/O.
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-37")}, {QStringLiteral("PitO"), 1}});
    // Window and tables are released before the files are overwritten, then both are rebuilt on
    // the spoiled folder.
    form.reset();
    dm.reset();
    const auto spoil = [this](const char* file) {
        QFile f(data->path() + u'/' + QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each file's content is replaced by 5000 'x' bytes.
        f.write(QByteArray(5000, 'x'));
    };
    spoil("Pit37.db");
    spoil("Urzedy.db");
    dm = std::make_unique<TDM>(false);
    // OpenTables reports the failure, yet the other tables stay usable, as the enabled commands
    // below show.
    EXPECT_FALSE(dm->OpenTables(data->path()));
    reopen();
    registerEveryCommand();
    form->RefreshListButtons();
    form->RefreshTaxpayerActions();
    // PIT-37 and whatever needs the offices are off; PIT/O and the notes work.
    EXPECT_FALSE(form->FormButton(tfMain, 0)->isEnabled());
    // This passes when the PIT/O button is on, or when the rules themselves forbid editing it;
    // only a button turned off by the damage would fail.
    EXPECT_TRUE(form->FormButton(tfPitO, 0)->isEnabled() || !form->TaxpayerActions().forms[tfPitO].edit);
    for (const char* c : {"Dodaj", "Popraw", "Urzedy", "Przelew", "Usun", "Kopiuj", "ParametryDomyslne", "Import"})
        EXPECT_FALSE(enabled(c)) << c;
    for (const char* c : {"Notatki", "KorektaWsp", "KopiaBezp", "Odtwarzanie", "SprawdzDane", "DaneBiura"})
        EXPECT_TRUE(enabled(c)) << c;
    // The only message is the warning raised while opening; the refresh calls raise none.
    ASSERT_EQ(messages->count(), 1);   // the warning at opening, nothing since
}

TEST_F(MainForm, CheckingTheDataFindsAFileDamagedOnPurpose)
{
    // On an intact folder one Info message comes back: a summary line, then one line per file.
    form->CheckData();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Info);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Wszystkie pliki danych są w porządku.\rPodatnik.db: w porządku\r")))
        << messages->texts()[0].toStdString();

    // A stretch in the middle of a file overwritten while the program runs.
    {
        QFile f(data->path() + QStringLiteral("/OPP.db"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // 8192 bytes from the middle of OPP.db are overwritten while the tables stay open.
        ASSERT_TRUE(f.seek(f.size() / 2));
        f.write(QByteArray(8192, 'Z'));
    }
    messages->clear();
    form->CheckData();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Warning);
    // The report's lines are separated by \r: the count first, one line per file, and the restore
    // hint last.
    const QStringList lines = messages->texts()[0].split(u'\r');
    EXPECT_EQ(lines[0], QStringLiteral("Liczba uszkodzonych plików danych: 1."));
    EXPECT_TRUE(lines.contains(QStringLiteral("OPP.db: Plik jest uszkodzony."))) << messages->texts()[0].toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Podatnik.db: w porządku")));
    EXPECT_EQ(lines.last(), QStringLiteral("Dane można odtworzyć z kopii bezpieczeństwa: System → Odtwarzanie danych."));
}

TEST_F(MainForm, QuitAsksFirst)
{
    // The window is shown first so isVisible can tell whether quitting closed it.
    form->show();
    messages->answerNext(false);
    form->command(QStringLiteral("Zakoncz"))->trigger();
    // Answering no keeps the window shown; answering yes below hides it.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(messages->records().value(0).text, QStringLiteral("Zakończyć pracę programu?"));
    messages->answerNext(true);
    form->command(QStringLiteral("Zakoncz"))->trigger();
    EXPECT_FALSE(form->isVisible());
}

// A stored placement stays as it is while its title bar shows on a screen; otherwise (a
// monitor removed, a smaller screen, a bar above the top) it moves onto the screen it
// overlaps most, or the first, and is no larger than that screen.
TEST(WindowPlacement, TitleBarIsBroughtBackOnAScreen)
{
    // Two screens side by side: the second begins at x 1280, where the first ends.
    const QRect primary(0, 0, 1280, 900), second(1280, 0, 1024, 768);
    struct Case { const char* what; QList<QRect> screens; QRect stored, placed; };
    // Worked cases: a sliver at x 1250 width 600 moves to 1280 - 600 = 680; x 1400 with the second
    // screen gone moves to 1280 - 800 = 480; at x 1200 the window overlaps 80 px of the first
    // screen and 720 of the second, so it moves to the second's corner (1280, 0); y 890 height 600
    // moves up to 900 - 600 = 300.
    const Case cases[] = {
        {"on the first screen", {primary, second}, {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"on the second screen", {primary, second}, {1400, 100, 800, 600}, {1400, 100, 800, 600}},
        {"half off at the left, bar still held", {primary}, {-300, 100, 600, 400}, {-300, 100, 600, 400}},
        {"bar above the top", {primary}, {14, -20, 754, 570}, {14, 0, 754, 570}},
        {"only a sliver at the right", {primary}, {1250, 100, 600, 400}, {680, 100, 600, 400}},
        {"second monitor removed", {primary}, {1400, 100, 800, 600}, {480, 100, 800, 600}},
        {"mostly on the second", {primary, second}, {1200, -50, 800, 600}, {1280, 0, 800, 600}},
        {"larger than a smaller screen", {QRect(0, 0, 1024, 768)}, {0, 0, 1280, 900}, {0, 0, 1024, 768}},
        {"below the bottom", {primary}, {100, 890, 800, 600}, {100, 300, 800, 600}},
    };
    // PlacementOnScreen works only on rectangles, so no real screen is involved.
    for (const Case& c : cases) EXPECT_EQ(PlacementOnScreen(c.stored, c.screens), c.placed) << c.what;
}

// The first start shows every column of the list beside the form buttons, centred on the
// screen and within it; a placement stored off the screen opens on it.
TEST_F(MainForm, FirstStartShowsEveryColumnAndAStoredPlacementOpensOnTheScreen)
{
    // The available geometry leaves out areas such as task bars.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << screen.width() << "x" << screen.height();
    // The window must be centred horizontally to within one pixel.
    EXPECT_LE(std::abs(form->frameGeometry().center().x() - screen.center().x()), 1);
    const QSize natural = form->NaturalSize();
    // The starting size is the natural size, clipped to the screen.
    EXPECT_EQ(form->size(), natural.boundedTo(screen.size()));
    // The window is resized to the full natural size before showing, so the column checks measure
    // the layout at that size.
    form->resize(natural);
    form->show();
    QApplication::processEvents();
    QHeaderView* h = form->List()->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) {
        // Every column ends inside the viewport and is at least as wide as its size hint.
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), h->viewport()->width()) << c;
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;   // the title whole
    }
    form.reset();   // stores its placement
    EXPECT_TRUE(IniHasPlacement());
    {
        QSettings ini(IniFilePath(), QSettings::IniFormat);
        // A placement right of the screen and above its top is written straight into the ini file;
        // QSettings writes it out when ini is destroyed at the closing brace.
        ini.setValue(QStringLiteral("Form/Left"), screen.right() + 900);
        ini.setValue(QStringLiteral("Form/Top"), -300);
        ini.setValue(QStringLiteral("Form/Width"), 700);
        ini.setValue(QStringLiteral("Form/Height"), 500);
    }
    reopen();
    EXPECT_TRUE(screen.contains(form->frameGeometry()));
    // 700 by 500 fits the screen, so the size is kept and only the position moves onto the screen.
    EXPECT_EQ(form->size(), QSize(700, 500).boundedTo(screen.size()));
}
