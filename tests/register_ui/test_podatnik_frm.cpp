// The taxpayer editor driven offscreen: form rules, saving rules, completion, colouring.

#include "register/ui/FPodatnikFrm.h"
#include "register/ui/FMain.h"
#include "register/ui/FUrzedyFrm.h"
#include "register/ui/FUrzedyTbl.h"
#include "core/Globals.h"
#include "TestEnv.h"
#include "Typing.h"
#include "widgets/MaskedEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class PodatnikFrm : public DataFolderTest {
protected:
    std::unique_ptr<TPodatnikFrm> open(bool isNew)
    {
        auto f = std::make_unique<TPodatnikFrm>(isNew);
        f->show();
        return f;
    }
    static void leave(QLineEdit* box)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    static void enter(QLineEdit* box)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
    }
    TTable* row(int id)
    {
        EXPECT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
        return dm->Podatnik;
    }
};

}  // namespace

TEST_F(PodatnikFrm, NewTaxpayerStartsWithTheDefaults)
{
    dm->Urzedy->first();
    dm->Urzedy->next();
    const int office = dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    dm->Domysl->first();
    dm->Domysl->edit();
    dm->Domysl->setValue(QStringLiteral("Wojew"), QStringLiteral("Łódzkie"));
    dm->Domysl->setValue(QStringLiteral("Miasto"), QStringLiteral("Łódź"));
    dm->Domysl->setValue(QStringLiteral("KodPoczt"), QStringLiteral("90-001"));
    dm->Domysl->setValue(QStringLiteral("UrzadId"), office);
    dm->Domysl->post();

    auto f = open(true);
    EXPECT_EQ(f->P.Kraj->text(), QStringLiteral("Polska"));
    EXPECT_EQ(f->P.Wojew->text(), QStringLiteral("Łódzkie"));
    EXPECT_EQ(f->P.Miasto->text(), QStringLiteral("Łódź"));
    EXPECT_EQ(f->P.KodPoczt->text(), QStringLiteral("90-001"));
    EXPECT_EQ(f->M.Miasto->text(), QString());
    EXPECT_EQ(f->Urzad->currentData().toInt(), office);
    EXPECT_EQ(f->Glowny->checkedId(), 0);
    EXPECT_EQ(f->Sposob->checkedId(), 0);
    EXPECT_EQ(f->Urzad->itemText(0), QString());   // the blank entry comes first

    // An office that is no longer in the list selects the blank entry.
    dm->Domysl->edit();
    dm->Domysl->setValue(QStringLiteral("UrzadId"), 32000);
    dm->Domysl->post();
    EXPECT_EQ(open(true)->Urzad->currentIndex(), 0);
}

TEST_F(PodatnikFrm, SwitchingToPit37SavesNothingForTheHiddenAttachments)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                               {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}, {QStringLiteral("PitBPod"), 2},
                                {QStringLiteral("PitMPod"), true}, {QStringLiteral("PitZPod"), true},
                                {QStringLiteral("SSERPod"), true}, {QStringLiteral("Nip1Pod"), true},
                                {QStringLiteral("PitZGPod"), 1}, {QStringLiteral("PitO"), 3},
                                {QStringLiteral("PitDPod"), true}});
    auto f = open(false);
    EXPECT_EQ(f->Count(fkPitB, 0)->value(), 2);
    EXPECT_TRUE(f->Flag(fkPitM, 0)->isChecked());

    f->Glowny->button(2)->click();   // PIT-37
    for (int kind : {fkPitM, fkPitZ, fkSseR, fkNip1}) {
        EXPECT_FALSE(f->Flag(kind, 0)->isEnabled()) << FormSymbol(kind).toStdString();
        EXPECT_FALSE(f->Flag(kind, 0)->isChecked()) << FormSymbol(kind).toStdString();
    }
    EXPECT_TRUE(f->Flag(fkPitD, 0)->isEnabled());
    EXPECT_FALSE(f->Count(fkPitB, 0)->isVisible());
    EXPECT_FALSE(f->CountLabel(fkPitZG, 0)->isVisible());
    EXPECT_TRUE(f->Count(fkPitO, 0)->isVisible());
    EXPECT_EQ(f->Count(fkPitB, 0)->value(), 2);   // hidden but still holding its number

    ASSERT_TRUE(f->Save());
    TTable* p = row(id);
    EXPECT_EQ(p->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-37"));
    EXPECT_EQ(p->asInt(QStringLiteral("PitBPod")), 0);
    EXPECT_EQ(p->asInt(QStringLiteral("PitZGPod")), 0);
    EXPECT_FALSE(p->asBool(QStringLiteral("PitMPod")));
    EXPECT_FALSE(p->asBool(QStringLiteral("Nip1Pod")));
    EXPECT_FALSE(p->asBool(QStringLiteral("SSERPod")));
    EXPECT_EQ(p->asInt(QStringLiteral("PitO")), 3);
    EXPECT_TRUE(p->asBool(QStringLiteral("PitDPod")));
}

TEST_F(PodatnikFrm, CountsShowOnlyWhereTheMainFormAllowsThem)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-38")}, {QStringLiteral("PitBPod"), 2},
                 {QStringLiteral("PitZGPod"), 4}, {QStringLiteral("PitO"), 1}});
    auto f = open(false);
    EXPECT_EQ(f->Count(fkPitB, 0)->value(), 0);
    EXPECT_EQ(f->Count(fkPitO, 0)->value(), 0);
    EXPECT_EQ(f->Count(fkPitZG, 0)->value(), 4);
}

TEST_F(PodatnikFrm, Pit38ResetsAndLocksTheFilingMethod)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}, {QStringLiteral("Sposob"), 1}});
    auto f = open(false);
    EXPECT_EQ(f->Sposob->checkedId(), 1);
    EXPECT_TRUE(f->Flag(fkPitZ, 1)->isVisible());
    f->Glowny->button(3)->click();   // PIT-38
    EXPECT_EQ(f->Sposob->checkedId(), 0);
    EXPECT_FALSE(f->SposobBox->isEnabled());
    EXPECT_FALSE(f->Flag(fkPitZ, 1)->isVisible());
    f->Glowny->button(0)->click();
    EXPECT_TRUE(f->SposobBox->isEnabled());
}

TEST_F(PodatnikFrm, SingleParentKeepsTheSpouseDataButNotTheSpouseForms)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                               {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")}, {QStringLiteral("Sposob"), 1},
                                {QStringLiteral("PitZMal"), true}, {QStringLiteral("PitBMal"), 2},
                                {QStringLiteral("MNazwisko"), QStringLiteral("Kowalska")},
                                {QStringLiteral("MImie"), QStringLiteral("Ewa")}});
    auto f = open(false);
    EXPECT_EQ(f->Count(fkPitB, 1)->value(), 2);
    f->Sposob->button(3)->click();   // "4. w sposób przewidziany dla osób samotnie wychowujących dzieci"
    EXPECT_FALSE(f->Flag(fkPitZ, 1)->isVisible());
    EXPECT_FALSE(f->Count(fkPitB, 1)->isVisible());
    f->M.Miasto->setText(QStringLiteral("Sopot"));
    ASSERT_TRUE(f->Save());
    TTable* p = row(id);
    EXPECT_EQ(p->asInt(QStringLiteral("Sposob")), 3);
    EXPECT_FALSE(p->asBool(QStringLiteral("PitZMal")));
    EXPECT_EQ(p->asInt(QStringLiteral("PitBMal")), 0);
    EXPECT_EQ(p->asString(QStringLiteral("MNazwisko")), QStringLiteral("Kowalska"));
    EXPECT_EQ(p->asString(QStringLiteral("MMiasto")), QStringLiteral("Sopot"));
}

TEST_F(PodatnikFrm, RequiredNames)
{
    struct Case {
        int sposob;
        const char *surname, *first, *spouseSurname, *spouseFirst;
        const char* warning;   // nullptr: saved
    };
    const Case cases[] = {
        {0, "", "Jan", "", "", "Nazwisko podatnika musi być podane."},
        {0, "  ", "Jan", "", "", "Nazwisko podatnika musi być podane."},
        {0, "Kowalski", "", "", "", "Imię podatnika musi być podane."},
        {0, "Kowalski", "Jan", "", "", nullptr},
        {1, "Kowalski", "Jan", "", "Ewa", "Nazwisko małżonka musi być podane."},
        {1, "Kowalski", "Jan", "Kowalska", "", "Imię małżonka musi być podane."},
        {1, "Kowalski", "Jan", "Kowalska", "Ewa", nullptr},
        {2, "Kowalski", "Jan", "", "", nullptr},   // item 3 does not need the spouse's names
        {3, "Kowalski", "Jan", "", "", nullptr},
    };
    for (const Case& c : cases) {
        messages->clear();
        const int before = dm->Podatnik->recordCount();
        auto f = open(true);
        f->Sposob->button(c.sposob)->click();
        f->P.Nazwisko->setText(QString::fromUtf8(c.surname));
        f->P.Imie->setText(QString::fromUtf8(c.first));
        f->M.Nazwisko->setText(QString::fromUtf8(c.spouseSurname));
        f->M.Imie->setText(QString::fromUtf8(c.spouseFirst));
        QTest::mouseClick(f->Zapisz, Qt::LeftButton);
        if (c.warning) {
            ASSERT_EQ(messages->count(), 1) << c.sposob << c.surname << c.first;
            EXPECT_EQ(messages->records()[0].kind, MessageKind::Warning);
            EXPECT_EQ(messages->records()[0].text, QString::fromUtf8(c.warning));
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(dm->Podatnik->recordCount(), before);
        } else {
            EXPECT_EQ(messages->count(), 0) << messages->texts().join(u' ').toStdString();
            EXPECT_EQ(f->result(), QDialog::Accepted);
            EXPECT_EQ(dm->Podatnik->recordCount(), before + 1);
            EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("Sposob")), c.sposob);
        }
    }
}

TEST_F(PodatnikFrm, FailedSaveKeepsTheDialogOpenWithWhatWasTyped)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    {
        QSqlQuery q(dm->Podatnik->database());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TRIGGER NoUpdate BEFORE UPDATE ON \"Podatnik\" BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    auto f = open(false);
    f->P.Nazwisko->setText(QStringLiteral("Nowakowski"));
    EXPECT_FALSE(f->Save());
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages->records()[0].text.startsWith(QStringLiteral("Nie udało się zapisać danych podatnika.")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->P.Nazwisko->text(), QStringLiteral("Nowakowski"));
    EXPECT_EQ(row(id)->asString(QStringLiteral("Nazwisko")), QStringLiteral("Kowalski"));
    EXPECT_EQ(dm->Podatnik->state(), TTable::State::Browse);
}

// Closing by the close box or by Esc with a changed box asks whether to save: "Tak" saves
// and closes, "Nie" discards and closes, "Anuluj" keeps the editor with what was typed.
TEST_F(PodatnikFrm, ClosingWithChangesAsksWhetherToSave)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    struct Case { bool esc; const char* typed; Answer answer; bool closed; const char* stored; };
    const Case cases[] = {
        {false, "Nowak", Answer::Cancel, false, "Kowalski"},
        {true, "Nowak", Answer::Cancel, false, "Kowalski"},
        {true, "Nowak", Answer::No, true, "Kowalski"},
        {false, "Nowak", Answer::Yes, true, "Nowak"},
        {true, "Zieliński", Answer::Yes, true, "Zieliński"},
    };
    for (const Case& c : cases) {
        row(id);
        auto f = open(false);
        f->P.Nazwisko->setText(QString::fromUtf8(c.typed));
        messages->clear();
        messages->answerNext(c.answer);
        if (c.esc) QTest::keyClick(f->P.Nazwisko, Qt::Key_Escape);
        else f->close();
        ASSERT_EQ(messages->count(), 1) << c.typed;
        EXPECT_EQ(messages->records()[0].kind, MessageKind::YesNoCancel);
        EXPECT_EQ(messages->records()[0].text, SaveChangesQuestion());
        EXPECT_EQ(!f->isVisible(), c.closed) << c.typed;
        EXPECT_EQ(f->P.Nazwisko->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(row(id)->asString(QStringLiteral("Nazwisko")), QString::fromUtf8(c.stored)) << c.typed;
    }
    // A partly typed birth date is a change as well.
    row(id);
    auto f = open(false);
    f->P.DataUr->setText(QStringLiteral("12-0"));
    messages->clear();
    f->close();
    EXPECT_EQ(messages->count(), 1);

    // Unchanged (a new taxpayer with the defaults too): closes without a question; "&Anuluj"
    // discards without asking.
    for (bool isNew : {false, true}) {
        row(id);
        auto g = open(isNew);
        messages->clear();
        QTest::keyClick(g->P.Nazwisko, Qt::Key_Escape);
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(messages->count(), 0);
    }
    row(id);
    auto g = open(false);
    g->P.Imie->setText(QStringLiteral("Adam"));
    messages->clear();
    QTest::mouseClick(g->Anuluj, Qt::LeftButton);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(row(id)->asString(QStringLiteral("Imie")), QStringLiteral("Jan"));
}

TEST_F(PodatnikFrm, PostalCodeFormatsAndCompletesFromOneStoredCombination)
{
    const QVariantMap lodz{{QStringLiteral("Kraj"), QStringLiteral("Polska")},
                           {QStringLiteral("Wojew"), QStringLiteral("Łódzkie")},
                           {QStringLiteral("Powiat"), QStringLiteral("Łódź")},
                           {QStringLiteral("Gmina"), QStringLiteral("Łódź")},
                           {QStringLiteral("Miasto"), QStringLiteral("Łódź")},
                           {QStringLiteral("KodPoczt"), QStringLiteral("90-001")},
                           {QStringLiteral("Poczta"), QStringLiteral("Łódź")}};
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Jan"), lodz);
    addTaxpayer(QStringLiteral("Babacki"), QStringLiteral("Jan"), lodz);   // the same combination again
    QVariantMap other = lodz;
    other[QStringLiteral("KodPoczt")] = QStringLiteral("95-100");
    addTaxpayer(QStringLiteral("Cabacki"), QStringLiteral("Jan"), other);
    other[QStringLiteral("Miasto")] = QStringLiteral("Zgierz");
    addTaxpayer(QStringLiteral("Dabacki"), QStringLiteral("Jan"), other);
    // Defaults would fill the country; start from an empty address.
    dm->Domysl->first();
    dm->Domysl->edit();
    dm->Domysl->setValue(QStringLiteral("Kraj"), QVariant());
    dm->Domysl->post();

    struct Case { const char* typed; const char* shown; const char* city; };
    const Case cases[] = {{"90001", "90-001", "Łódź"}, {"95100", "95-100", ""}, {"9000", "9000", ""}};
    for (const Case& c : cases) {
        auto f = open(true);
        for (TPodatnikFrm::Person* b : {&f->P, &f->M}) {
            b->KodPoczt->setText(QString::fromLatin1(c.typed));
            leave(b->KodPoczt);
            EXPECT_EQ(b->KodPoczt->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(b->Miasto->text(), QString::fromUtf8(c.city)) << c.typed;
            EXPECT_EQ(b->Wojew->text(), *c.city ? QStringLiteral("Łódzkie") : QString()) << c.typed;
            EXPECT_EQ(b->Poczta->text(), *c.city ? QStringLiteral("Łódź") : QString()) << c.typed;
        }
    }
    // A filled coarser part stops the completion.
    auto f = open(true);
    f->P.Gmina->setText(QStringLiteral("Łódź"));
    f->P.KodPoczt->setText(QStringLiteral("90001"));
    leave(f->P.KodPoczt);
    EXPECT_EQ(f->P.KodPoczt->text(), QStringLiteral("90-001"));
    EXPECT_EQ(f->P.Miasto->text(), QString());
    // Leaving the locality fills the commune, county, voivodeship and country.
    f->P.Gmina->clear();
    f->P.Miasto->setText(QStringLiteral("Zgierz"));
    leave(f->P.Miasto);
    EXPECT_EQ(f->P.Gmina->text(), QStringLiteral("Łódź"));
    EXPECT_EQ(f->P.Kraj->text(), QStringLiteral("Polska"));
}

TEST_F(PodatnikFrm, OfficeListChangesKeepTheChosenOffice)
{
    auto f = open(true);
    f->Urzad->setCurrentIndex(5);
    const int chosen = f->Urzad->currentData().toInt();
    ASSERT_GT(chosen, 0);
    const QString renamed = QStringLiteral("AAA URZĄD SKARBOWY PRZEMIANOWANY");
    // In the office list the user renames the chosen office, which now sorts first.
    bool listShown = false;
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<TUrzedyTbl*>(QApplication::activeModalWidget());
        if (!list) return;
        listShown = true;
        dm->Urzedy->locate(QStringLiteral("UrzadId"), chosen);
        QTimer::singleShot(0, [&renamed] {
            if (auto* editor = qobject_cast<TUrzedyFrm*>(QApplication::activeModalWidget())) {
                editor->Nazwa->setText(renamed);
                editor->Zapisz->click();
            }
        });
        list->Edit();
        list->accept();
    });
    f->UrzadBtn->click();
    ASSERT_TRUE(listShown);
    EXPECT_EQ(f->Urzad->currentData().toInt(), chosen);
    EXPECT_EQ(f->Urzad->currentText(), renamed);
    EXPECT_EQ(f->Urzad->itemText(1), renamed);   // the drop-down was built again
}

TEST_F(PodatnikFrm, TypeAheadCompletesForwardOnly)
{
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Jan"), {{QStringLiteral("Miasto"), QStringLiteral("Świdnica")}});
    auto f = open(true);
    QLineEdit* city = f->P.Miasto;
    enter(city);
    TypeText(city, QStringLiteral("ś"));
    EXPECT_EQ(city->text(), QStringLiteral("Świdnica"));
    EXPECT_EQ(city->selectedText(), QStringLiteral("widnica"));
    EXPECT_EQ(city->cursorPosition(), 1);
    QTest::keyClick(city, Qt::Key_Backspace);
    EXPECT_EQ(city->text(), QStringLiteral("Ś"));   // the entry's letter case stays
    TypeText(city, QStringLiteral("x"));
    EXPECT_EQ(city->text(), QStringLiteral("Śx"));   // nothing stored starts so

    // Voivodeships come from the fixed list, first names from the name list.
    enter(f->P.Wojew);
    TypeText(f->P.Wojew, QStringLiteral("wi"));
    EXPECT_EQ(f->P.Wojew->text(), QStringLiteral("Wielkopolskie"));
    enter(f->M.Imie);
    TypeText(f->M.Imie, QStringLiteral("małgorz"));
    EXPECT_EQ(f->M.Imie->text(), QStringLiteral("Małgorzata"));
}

// Whatever letter case is typed, a completed box is written as a whole in one spelling: first
// names with a capital first letter (the list holds them in capitals), voivodeships as their
// list spells them; the letters typed over the completed rest never keep their own case.
TEST_F(PodatnikFrm, CompletionWritesTheWholeTextInOneSpelling)
{
    auto f = open(true);
    struct Case { QLineEdit* box; const char* typed; const char* shown; };
    const Case cases[] = {
        {f->P.Imie, "Jan", "Jan"}, {f->P.Imie, "jan", "Jan"}, {f->P.Imie, "JAN", "Jan"},
        {f->M.Imie, "MAŁGORZATA", "Małgorzata"}, {f->M.Imie, "maŁ", "Małgorzata"},
        {f->P.Wojew, "MAZOWIECKIE", "Mazowieckie"}, {f->P.Wojew, "maz", "Mazowieckie"},
        {f->M.Wojew, "śLĄ", "Śląskie"},
    };
    for (const Case& c : cases) {
        c.box->clear();
        enter(c.box);
        TypeText(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown)) << c.typed;
        // What was typed stays typed; only the rest is offered (selected).
        EXPECT_EQ(c.box->selectedText(), QString::fromUtf8(c.shown).mid(QString::fromUtf8(c.typed).size())) << c.typed;
    }
}

TEST_F(PodatnikFrm, Nip1AndNip3ExcludeEachOther)
{
    auto f = open(true);
    f->Sposob->button(1)->click();
    for (int person = 0; person < 2; ++person) {
        QCheckBox* n1 = f->Flag(fkNip1, person);
        QCheckBox* n3 = f->Flag(fkNip3, person);
        n1->click();
        EXPECT_TRUE(n1->isChecked());
        n3->click();
        EXPECT_TRUE(n3->isChecked());
        EXPECT_FALSE(n1->isChecked());
        n1->click();
        EXPECT_FALSE(n3->isChecked());
    }
    EXPECT_TRUE(f->Flag(fkNip1, 0)->isChecked());
    EXPECT_TRUE(f->Flag(fkNip1, 1)->isChecked());
}

TEST_F(PodatnikFrm, NumbersKeepTheirFormAndInvalidOnesShowRed)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                               {{QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
                                {QStringLiteral("Pesel"), QStringLiteral("44051401359")},
                                {QStringLiteral("Konto"), QStringLiteral("61109010140000071219812874")},
                                {QStringLiteral("MNIP"), QStringLiteral("123-456-32-19")}});
    auto f = open(false);
    EXPECT_EQ(f->P.Konto->displayText(), QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_FALSE(f->P.NIP->property("invalid").toBool());
    EXPECT_TRUE(f->M.NIP->property("invalid").toBool());
    EXPECT_EQ(f->M.NIP->toolTip(), QStringLiteral("Nieprawidłowy NIP"));

    f->P.Pesel->setText(QStringLiteral("44051401358"));
    leave(f->P.Pesel);
    EXPECT_EQ(f->P.Pesel->toolTip(), QStringLiteral("Nieprawidłowy PESEL"));
    f->P.Konto->setText(QStringLiteral("11111111111111111111111111"));
    leave(f->P.Konto);
    EXPECT_EQ(f->P.Konto->toolTip(), QStringLiteral("Nieprawidłowy numer rachunku bankowego"));
    f->P.Konto->setText(QStringLiteral("61109010140000071219812874"));
    leave(f->M.NIP);
    EXPECT_EQ(f->P.Konto->toolTip(), QString());

    ASSERT_TRUE(f->Save());   // invalid numbers do not stop saving
    TTable* p = row(id);
    EXPECT_EQ(p->asString(QStringLiteral("NIP")), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(p->asString(QStringLiteral("MNIP")), QStringLiteral("123-456-32-19"));
    EXPECT_EQ(p->asString(QStringLiteral("Pesel")), QStringLiteral("44051401358"));
    EXPECT_EQ(p->asString(QStringLiteral("Konto")), QStringLiteral("61109010140000071219812874"));
    EXPECT_TRUE(p->isNull(QStringLiteral("MPesel")));   // untouched masks store nothing
}

TEST_F(PodatnikFrm, BirthDateFromPesel)
{
    auto f = open(true);
    f->P.Pesel->setText(QStringLiteral("44051401359"));
    f->P.DataUrBtn->click();
    EXPECT_EQ(f->P.DataUr->text(), QStringLiteral("14-05-1944"));
    f->M.Pesel->setText(QStringLiteral("80043112340"));   // 31 April
    f->M.DataUr->setText(QStringLiteral("01-01-1980"));
    f->M.DataUrBtn->click();
    EXPECT_EQ(f->Data().m.DataUr, QDate());
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Nieprawidłowa data urodzenia w numerze PESEL")});
    f->P.Nazwisko->setText(QStringLiteral("Nowak"));
    f->MNazwiskoBtn->click();
    EXPECT_EQ(f->M.Nazwisko->text(), QStringLiteral("Nowak"));
    f->P.Ulica->setText(QStringLiteral("Długa"));
    f->AdresBtn->click();
    EXPECT_EQ(f->M.Ulica->text(), QStringLiteral("Długa"));
}

TEST_F(PodatnikFrm, ClickingIntoAMaskedBoxTypesFromWhereTheTextEnds)
{
    auto f = open(true);
    QApplication::setActiveWindow(f.get());
    struct Case { QLineEdit* box; const char* first; const char* second; const char* shown; };
    const Case cases[] = {
        {f->P.NIP, "123", "4563218", "123-456-32-18"},
        {f->P.Pesel, "4405", "1401359", "44051401359"},
        {f->P.DataUr, "1405", "1944", "14-05-1944"},
        {f->P.Konto, "6110", "9010140000071219812874", "61 1090 1014 0000 0712 1981 2874"},
        {f->M.Pesel, "8004", "0112340", "80040112340"},
    };
    for (const Case& c : cases) {
        f->Pages->setCurrentIndex(c.box->objectName().startsWith(u'M') ? 1 : 0);
        const QPoint middle(c.box->width() / 2, c.box->height() / 2);
        QTest::mouseClick(c.box, Qt::LeftButton, {}, middle);
        QTest::keyClicks(c.box, QString::fromLatin1(c.first));
        // Clicking past what was typed carries on after it.
        QTest::mouseClick(c.box, Qt::LeftButton, {}, QPoint(c.box->width() - 4, middle.y()));
        QTest::keyClicks(c.box, QString::fromLatin1(c.second));
        EXPECT_EQ(c.box->displayText(), QString::fromLatin1(c.shown)) << c.box->objectName().toStdString();
    }
}

// The register's NIP boxes and its search box take a NIP as the forms' editors do: blank or
// typed in part, the box still counts as filled in (Enter and leaving it are not refused).
TEST_F(PodatnikFrm, NipBoxesTakeABlankOrPartNumberAsTheEditorsDo)
{
    auto f = open(true);
    TMainForm main;
    struct Case { const char* typed; const char* shown; };
    const Case cases[] = {{"", "___-___-__-__"}, {"526", "526-___-__-__"}, {"5260001246", "526-000-12-46"}};
    for (QLineEdit* box : {f->P.NIP, f->M.NIP, main.NipBox()}) {
        EXPECT_EQ(box->inputMask(), NipInputMask()) << box->objectName().toStdString();
        for (const Case& c : cases) {
            box->clear();
            box->setCursorPosition(0);
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->displayText(), QString::fromLatin1(c.shown)) << box->objectName().toStdString();
            EXPECT_TRUE(box->hasAcceptableInput()) << box->objectName().toStdString() << " " << c.typed;
        }
    }
}

TEST_F(PodatnikFrm, ABirthDateThatIsNoDateIsNotSavedAsEmpty)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"), {{QStringLiteral("DataUr"), QDate(1970, 3, 1)}});
    struct Case { bool spouse; const char* typed; const char* warning; };
    const Case cases[] = {
        {false, "31-02-1980", "Nieprawidłowa data urodzenia podatnika."},   // no such day
        {false, "12-05-19", "Nieprawidłowa data urodzenia podatnika."},     // year cut short
        {true, "00-00-0000", "Nieprawidłowa data urodzenia małżonka."},
    };
    for (const Case& c : cases) {
        messages->clear();
        auto f = open(false);
        QLineEdit* box = c.spouse ? f->M.DataUr : f->P.DataUr;
        box->setText(QString::fromLatin1(c.typed));
        EXPECT_FALSE(f->Save()) << c.typed;
        EXPECT_EQ(messages->texts(), QStringList{QString::fromUtf8(c.warning)}) << c.typed;
        EXPECT_EQ(f->Pages->currentIndex(), c.spouse ? 1 : 0);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed).remove(u'_')) << "what was typed stays";
        EXPECT_EQ(row(id)->asDate(QStringLiteral("DataUr")), QDate(1970, 3, 1));
    }
    // An empty box and a whole date save.
    auto f = open(false);
    f->P.DataUr->clear();
    f->M.DataUr->setText(QStringLiteral("29-02-1976"));
    ASSERT_TRUE(f->Save());
    EXPECT_TRUE(row(id)->isNull(QStringLiteral("DataUr")));
    EXPECT_EQ(row(id)->asDate(QStringLiteral("MDataUr")), QDate(1976, 2, 29));
}
