// The transfer order window, driven offscreen with a real data folder, the print dialog of the
// run and PDF output read back.

#include "print/PrintJob.h"
#include "transfer/ui/FPrzelewFrm.h"
#include "transfer/ui/PrzelewPodglad.h"

#include "overprint/ui/FDruk.h"
#include "declarations/FPit37.h"
#include "FormModelTest.h"
#include "core/Globals.h"
#include "ModalScript.h"
#include "PdfText.h"
#include "widgets/GSkEditCalc.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The expected texts carry Polish letters, so literals are read as UTF-8 rather than Latin-1.
QString U(const char* s) { return QString::fromUtf8(s); }

// The folder is created first because saving the image does not create it; adjustSize makes the
// grab use the widget's preferred size.
void Shot(QWidget& w, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots/transfer"));
    w.adjustSize();
    w.grab().save(QStringLiteral("/tmp/shots/transfer/") + name + QStringLiteral(".png"));
}

// Gives null for fields that are not line edits, such as the Typ and Symbol combo boxes, so
// callers must know the field's kind.
QLineEdit* Line(TPrzelewFrm& f, PrzelewPole p) { return qobject_cast<QLineEdit*>(f.field(p)); }

// Lets line edits and combo boxes be compared by their visible text; any other widget yields an
// empty string, which matches only an expected empty text.
QString Text(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return QString();
}

// With its blanks the account is 32 characters, more than the 27 the payer field takes by typing,
// which the operation test relies on.
const QString kKontoPodatnika = QStringLiteral("61 1090 1014 0000 0712 1981 2874");

class PrzelewFrmTest : public FormModelTest {
protected:
    // The tax office row is added before the taxpayer because the taxpayer refers to its UrzadId;
    // the PIT-37 is saved before Prepare so the window's prefill finds 1 500,00 to pay.
    void SetUp() override
    {
        FormModelTest::SetUp();
        TTable* u = dm->Urzedy;
        u->ensureOpen();
        u->append();
        u->setValue(QStringLiteral("Nazwa"), U("Urząd Skarbowy Łódź-Bałuty"));
        u->setValue(QStringLiteral("NazwaA"), U("Urząd Skarbowy Łódź-Bałuty"));
        u->setValue(QStringLiteral("NazwaB"), U("ul. Wieczysta 6, Łódź"));
        u->setValue(QStringLiteral("Konto"), QStringLiteral("13 1010 1371 0023 3522 2300 0000"));
        u->post();
        // Read after post, so it is the id the table gave the new row.
        const int urzad = u->asInt(QStringLiteral("UrzadId"));

        // The flat is given as blanks only, so the prefilled address must leave out the "/" part.
        id = addTaxpayer(U("Kowalski"), U("Jan"),
                         {{QStringLiteral("Glowny"), QStringLiteral("PIT-37")},
                          {QStringLiteral("UrzadId"), urzad},
                          {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
                          {QStringLiteral("Miasto"), U("Łódź")},
                          {QStringLiteral("Ulica"), QStringLiteral("Piotrkowska")},
                          {QStringLiteral("Posesja"), QStringLiteral("12")},
                          {QStringLiteral("Lokal"), QStringLiteral("   ")},
                          {QStringLiteral("Konto"), kKontoPodatnika}});
        // Tax due 9 519, advances 8 019: 1 500,00 to pay.
        TPit37 pit;
        ASSERT_TRUE(pit.Load(id));
        typeAll(pit, {{39, "50000.40"_zl}, {43, "8019"_zl}});
        ASSERT_EQ(pit.GetPole(122), "1500"_zl);
        ASSERT_TRUE(pit.Save());

        // Redirecting the print dialog's printer to a PDF in the temporary folder makes a
        // confirmed print write files that the tests read back.
        druk = std::make_unique<TDrukFrm>();
        druk->printer()->setOutputFormat(QPrinter::PdfFormat);
        druk->printer()->setOutputFileName(out.filePath(QStringLiteral("przelew.pdf")));
        // The window keeps the print dialog it is given, so the dialog must be created first and
        // must outlive it.
        frm = std::make_unique<TPrzelewFrm>(*druk);
        // Prepare fills every field from the data folder; the checks test calls it again before
        // each case to undo the previous spoiling.
        ASSERT_TRUE(frm->Prepare(id));
    }
    // The window is destroyed before the print dialog it refers to, and both before the base class
    // tears down the data folder.
    void TearDown() override
    {
        frm.reset();
        druk.reset();
        FormModelTest::TearDown();
    }

    // Shown and active, so that leaving a field is leaving it.
    void activate()
    {
        frm->show();
        QApplication::setActiveWindow(frm.get());
        // An ASSERT in a void helper only returns from the helper, so a window that never becomes
        // active still lets the test go on and fail later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }
    QWidget* field(PrzelewPole p) const { return frm->field(p); }
    QLineEdit* line(PrzelewPole p) const { return qobject_cast<QLineEdit*>(field(p)); }
    // Looked up by object name; a missing button gives null, and clicking it would crash the test.
    QPushButton* button(const char* name) const { return frm->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Clicks "&Drukuj"; the print dialog, if it opens, gets `answer`.
    void print(std::function<void(TDrukFrm*)> answer = {})
    {
        // The script must be started before the click, because the print dialog runs modally
        // inside the click and would otherwise block the test.
        ModalScript script;
        if (answer) script.then([answer](QWidget* w) { answer(qobject_cast<TDrukFrm*>(w)); });
        script.start();
        button("Drukuj")->click();
        script.stop();
        // Records the windows the script saw open; it stays empty when a check stops printing
        // before the dialog.
        opened = script.opened;
    }
    // Checks the dialog's title, sets the copy count and clicks the dialog's own print button; a
    // null dialog only returns from this helper.
    static void confirm(TDrukFrm* d, int copies = 1)
    {
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), U("Nadruk - Przelew/Wpłata"));
        d->copiesEdit()->setValue(copies);
        d->findChild<QPushButton*>(QStringLiteral("Drukuj"))->click();
    }

    // Declared before the print dialog and the window, so the folder holding the PDFs is removed
    // after both of them are gone.
    QTemporaryDir out;
    int id = 0;
    std::unique_ptr<TDrukFrm> druk;
    std::unique_ptr<TPrzelewFrm> frm;
    QStringList opened;
};

}  // namespace

TEST_F(PrzelewFrmTest, PrefilledForTheTaxpayer)
{
    EXPECT_EQ(frm->windowTitle(), U("Przelew/Wpłata - Kowalski Jan"));
    const struct {
        PrzelewPole pole;
        const char* text;
    } expected[] = {
        {PrzelewPole::NazwaAUS, "Urząd Skarbowy Łódź-Bałuty"},
        {PrzelewPole::NazwaBUS, "ul. Wieczysta 6, Łódź"},
        {PrzelewPole::KontoUS, "13 1010 1371 0023 3522 2300 0000"},
        {PrzelewPole::KontoNad, "JED*PIĘ*ZER*ZER*0/100"},
        {PrzelewPole::Nadawca1, "Kowalski Jan"},
        {PrzelewPole::Nadawca2, "Łódź, Piotrkowska 12"},   // the flat of blanks adds no "/"
        {PrzelewPole::Nip, "123-456-32-18"},
        {PrzelewPole::Typ, "N - NIP"},
        {PrzelewPole::Okres, "08R"},
        {PrzelewPole::Symbol, "PIT37"},
        {PrzelewPole::Identyf, ""},
    };
    // Comparing through Text lets the Typ combo box be checked by its shown item, "N - NIP".
    for (const auto& e : expected) EXPECT_EQ(Text(field(e.pole)), U(e.text)) << int(e.pole);
    // What may be typed into each line.
    const std::pair<PrzelewPole, int> limits[] = {
        {PrzelewPole::NazwaAUS, 27}, {PrzelewPole::NazwaBUS, 27}, {PrzelewPole::KontoUS, 34}, {PrzelewPole::KontoNad, 27},
        {PrzelewPole::Nadawca1, 27}, {PrzelewPole::Nadawca2, 27}, {PrzelewPole::Nip, 14},     {PrzelewPole::Okres, 7},
        {PrzelewPole::Identyf, 21}};
    // These are limits on typing only; the program can still fill a field with a longer text,
    // which the checks test uses for the address.
    for (const auto& [pole, limit] : limits)
        EXPECT_EQ(qobject_cast<TCellEdit*>(field(pole))->typingLimit(), limit) << int(pole);
    // The symbol combo's editor is limited by maxLength instead; six characters are exactly enough
    // for "PIT36L".
    EXPECT_EQ(qobject_cast<QComboBox*>(field(PrzelewPole::Symbol))->lineEdit()->maxLength(), 6);
    EXPECT_EQ(frm->kwotaEdit()->Value(), "1500"_zl);
    // The amount shows a blank between thousands and a decimal comma, while Value keeps the exact
    // amount.
    EXPECT_EQ(frm->kwotaEdit()->text(), U("1 500,00"));
    EXPECT_TRUE(frm->wplataButton()->isChecked());
    EXPECT_EQ(frm->kontoNadLabel()->text(), U("K&wota słownie"));
    EXPECT_EQ(frm->kontoNadLabel()->buddy(), field(PrzelewPole::KontoNad));
    auto* info = frm->findChild<QLabel*>(QStringLiteral("InformacjaTekst"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), U("Wydruk przelewu odbywa się na formularzu PODATKI (formatu A4) Typ: F-120"));
    const QStringList types{U("N - NIP"), U("R - REGON"), U("P - PESEL"), U("1 - Dowód osobisty"), U("2 - Paszport")};
    auto* typ = qobject_cast<QComboBox*>(field(PrzelewPole::Typ));
    ASSERT_EQ(typ->count(), types.size());
    for (int i = 0; i < types.size(); ++i) EXPECT_EQ(typ->itemText(i), types[i]);
    frm->show();
    Shot(*frm, QStringLiteral("przelew_okno"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PrzelewFrmTest, OperationRelabelsAndRefillsThePayerField)
{
    activate();
    // Choosing a transfer relabels the payer field and fills it with the taxpayer's account
    // instead of the amount in words.
    frm->przelewButton()->click();
    EXPECT_EQ(frm->kontoNadLabel()->text(), U("Numer rachunku banko&wego zobowiązanego"));
    // The account with its blanks is longer than 27 characters: kept whole, printed without blanks.
    EXPECT_EQ(line(PrzelewPole::KontoNad)->text(), kKontoPodatnika);

    // Leaving the amount under a transfer leaves the account alone.
    auto* kwota = frm->kwotaEdit();
    kwota->setFocus();
    kwota->selectAll();
    // selectAll first, so the typed text replaces the amount; moving focus away is what counts as
    // leaving the field, which needs the active window.
    QTest::keyClicks(kwota, QStringLiteral("2,05"));
    field(PrzelewPole::Nadawca1)->setFocus();
    EXPECT_EQ(line(PrzelewPole::KontoNad)->text(), kKontoPodatnika);

    frm->wplataButton()->click();
    EXPECT_EQ(frm->kontoNadLabel()->text(), U("K&wota słownie"));
    // Going back to a cash payment rewrites the amount in words from the 2,05 typed while the
    // transfer was chosen.
    EXPECT_EQ(line(PrzelewPole::KontoNad)->text(), U("DWA*5/100"));

    // Leaving the amount under a cash payment writes it in words.
    kwota->setFocus();
    kwota->selectAll();
    QTest::keyClicks(kwota, QStringLiteral("1203,05"));
    field(PrzelewPole::Nadawca1)->setFocus();
    EXPECT_EQ(line(PrzelewPole::KontoNad)->text(), U("JED*DWA*ZER*TRZ*5/100"));

    // Nothing above 999 999 999,99 can be typed.
    kwota->setFocus();
    kwota->selectAll();
    // Of eleven digits typed only nine are kept, so the integer part never exceeds 999 999 999.
    QTest::keyClicks(kwota, QStringLiteral("12345678901"));
    EXPECT_EQ(kwota->text(), QStringLiteral("123456789"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PrzelewFrmTest, EachCheckStopsWithItsMessageAndFocus)
{
    frm->show();
    const struct {
        PrzelewPole pole;
        std::function<void(TPrzelewFrm&)> spoil;
        const char* message;
    } cases[] = {
        {PrzelewPole::NazwaAUS, [](TPrzelewFrm& f) { Line(f, PrzelewPole::NazwaAUS)->setText(QStringLiteral("  ")); },
         "Nazwa i adres organu podatkowego muszą być podane."},
        {PrzelewPole::KontoUS, [](TPrzelewFrm& f) { Line(f, PrzelewPole::KontoUS)->clear(); },
         "Numer rachunku bankowego organu podatkowego\rmusi być podany."},
        {PrzelewPole::Kwota, [](TPrzelewFrm& f) { f.kwotaEdit()->setValue(Amount()); },
         "Kwota wpłaty/przelewu musi być podana."},
        {PrzelewPole::KontoNad, [](TPrzelewFrm& f) { Line(f, PrzelewPole::KontoNad)->clear(); },
         "Kwota słownie musi być podana."},
        {PrzelewPole::KontoNad,
         [](TPrzelewFrm& f) {
             // Under a transfer the same emptied field gives the account's message instead of the
             // amount-in-words one.
             f.przelewButton()->click();
             Line(f, PrzelewPole::KontoNad)->clear();
         },
         "Numer rachunku bankowego zobowiązanego musi być podany."},
        {PrzelewPole::Nadawca1, [](TPrzelewFrm& f) { Line(f, PrzelewPole::Nadawca1)->clear(); },
         "Nazwa i adres zobowiązanego muszą być podane."},
        {PrzelewPole::Nip, [](TPrzelewFrm& f) { Line(f, PrzelewPole::Nip)->clear(); }, "NIP zobowiązanego musi być podany."},
        {PrzelewPole::Okres, [](TPrzelewFrm& f) { Line(f, PrzelewPole::Okres)->clear(); }, "Okres musi być podany."},
        {PrzelewPole::Symbol,
         [](TPrzelewFrm& f) { qobject_cast<QComboBox*>(f.field(PrzelewPole::Symbol))->setEditText(QString()); },
         "Symbol formularza lub płatności musi być podany."},
        {PrzelewPole::Nadawca2,
         [](TPrzelewFrm& f) {
             // Only the program can put in more than may be typed: as a long address from the register.
             qobject_cast<TCellEdit*>(f.field(PrzelewPole::Nadawca2))->setFilled(U("Piotrków Trybunalski, Słowackiego 123/45"));
         },
         "Tekst w polu \u201ENazwa i adres zobowiązanego cd.\u201D jest za długi: na formularzu mieści się 27 znaków."},
    };
    // Each case starts from a freshly prepared window and spoils exactly one field.
    for (const auto& c : cases) {
        ASSERT_TRUE(frm->Prepare(id));
        c.spoil(*frm);
        // Messages are cleared after the spoiling, so only what printing reports is compared.
        messages->clear();
        // Focus is first put on a field no case spoils, so landing on the spoiled field proves the
        // check moved it there.
        field(PrzelewPole::Identyf)->setFocus();
        print();
        EXPECT_EQ(messages->texts(), QStringList{U(c.message)});
        EXPECT_EQ(frm->focusWidget(), field(c.pole)) << c.message;
        EXPECT_TRUE(opened.isEmpty()) << c.message;   // the print dialog did not open
        EXPECT_NE(frm->result(), QDialog::Accepted);
    }
    // No case may have reached the printer, so the output file never appears.
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("przelew.pdf"))));
}

TEST_F(PrzelewFrmTest, WrongNipWarnsAndPrintsOnceTheDialogIsConfirmed)
{
    frm->show();
    // Only the last digit differs from the valid NIP, which makes a wrong check digit; this warns
    // but does not stop printing.
    line(PrzelewPole::Nip)->setText(QStringLiteral("123-456-32-19"));

    // Cancelled in the print dialog: the window stays, nothing printed.
    print([](TDrukFrm* d) { d->reject(); });
    // The warning is given before the print dialog opens, and cancelling the dialog puts the focus
    // back on the NIP.
    EXPECT_EQ(messages->texts(), QStringList{U("NIP zobowiązanego jest nieprawidłowy.")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("TDrukFrm")});
    EXPECT_EQ(frm->focusWidget(), field(PrzelewPole::Nip));
    EXPECT_NE(frm->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("przelew.pdf"))));

    // Confirmed with two copies: two jobs, then the window closes.
    messages->clear();
    // Two copies give two jobs; the second file is named with a "-2" suffix, and both names are
    // reported in one message.
    print([](TDrukFrm* d) { confirm(d, 2); });
    EXPECT_EQ(messages->texts(), (QStringList{U("NIP zobowiązanego jest nieprawidłowy."),
                                              PdfWrittenMessage({out.filePath(QStringLiteral("przelew.pdf")),
                                                                 out.filePath(QStringLiteral("przelew-2.pdf"))})}));
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    for (const char* f : {"przelew.pdf", "przelew-2.pdf"}) {
        const QString file = out.filePath(QString::fromLatin1(f));
        ASSERT_TRUE(QFile::exists(file)) << f;
        EXPECT_EQ(PdfTitle(file), U("Przelew/Wpłata"));
        const auto words = PdfWords(file);
        EXPECT_EQ(PdfFind(words, QStringLiteral("9")).size(), 2) << f;   // the wrong check digit, on both parts
        EXPECT_TRUE(PdfFind(words, QStringLiteral("PODATKI")).isEmpty()) << f;   // values only
    }
    // Exactly two copies: no third file is written.
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("przelew-3.pdf"))));
}

TEST_F(PrzelewFrmTest, FailedJobIsReportedAndTheWindowStays)
{
    frm->show();
    // Set after setup, so the dialog's confirmed job fails to start on the missing folder.
    druk->printer()->setOutputFileName(QStringLiteral("/nonexistent-folder/p.pdf"));
    print([](TDrukFrm* d) { confirm(d); });
    // Exactly one message, the failure report, and the window is not accepted.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->texts().value(0).startsWith(U("Nie można rozpocząć wydruku")));
    EXPECT_NE(frm->result(), QDialog::Accepted);
}

TEST_F(PrzelewFrmTest, PreviewDrawsTheOrderOnTheFormAndSavesPdf)
{
    // The identifier with a blank, and the transfer chosen, so the preview shows the transfer's
    // mark.
    line(PrzelewPole::Identyf)->setText(QStringLiteral("zeznanie roczne"));
    frm->przelewButton()->click();
    // Built from the window's current data, with "Podgląd - " put before the window's title.
    TPrzelewPodglad preview(TPrzelew(frm->Dane()), frm->windowTitle(), frm.get());
    EXPECT_EQ(preview.windowTitle(), U("Podgląd - Przelew/Wpłata - Kowalski Jan"));
    preview.show();
    // Rendering is forced here so that the page count reflects the drawn order.
    preview.PreviewWidget()->updatePreview();
    EXPECT_EQ(preview.PreviewWidget()->pageCount(), 1);
    QDir().mkpath(QStringLiteral("/tmp/shots/transfer"));
    preview.grab().save(QStringLiteral("/tmp/shots/transfer/przelew_podglad.png"));

    const QString file = out.filePath(QStringLiteral("podglad.pdf"));
    // SavePdf reports success as a bool; a folder that does not exist gives false, as the last
    // check shows.
    ASSERT_TRUE(preview.SavePdf(file));
    const auto words = PdfWords(file);
    EXPECT_EQ(PdfFind(words, QStringLiteral("PODATKI")).size(), 3);   // the heading and both parts
    EXPECT_EQ(PdfFind(words, QStringLiteral("ZEZNANIE")).size(), 0);   // cell by cell, not as a word
    EXPECT_EQ(PdfFind(words, QStringLiteral("X")).size(), 2);            // the transfer's mark, both parts
    PdfShot(file, QStringLiteral("transfer/przelew_podglad_pdf"), 80);
    EXPECT_FALSE(preview.SavePdf(QStringLiteral("/nonexistent-folder/p.pdf")));
}
