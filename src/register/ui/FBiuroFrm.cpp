/*
 * Edits the accounting office's single stored record (TBiuro). The constructor builds three groups
 * of line edits and attaches type-ahead completion to the address and first-name boxes. It then
 * loads the stored record and copies each field into its box. The two NIP boxes are re-coloured by
 * CheckNip when the dialog opens and whenever either of them loses focus, through the event filter
 * installed on both. Save copies the boxes back into a fresh TBiuro and writes it; only a
 * successful write accepts the dialog, so a failed one leaves every entry in place for another
 * try.
 */
#include "register/ui/FBiuroFrm.h"

#include "register/Completion.h"
#include "widgets/EditHelpers.h"
#include "register/FBiuro.h"
#include "core/FDM.h"
#include "register/NumWeryf.h"
#include "widgets/TypeAhead.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A plain text box whose object name and length limit come from the caller; the limits set below
// match the field sizes used for each box.
QLineEdit* line(const char* name, int maxLength)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

// A NIP box: thirteen '#' positions with '_' shown for unfilled ones, sized to thirteen digits
// plus 20 pixels for the frame and margins.
QLineEdit* nipBox(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setInputMask(QStringLiteral("#############;_"));
    KeepCaretInTypedPart(e);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("9999999999999")) + 20);
    return e;
}

// Puts a buddy label in column `col` and the widget in `col + 1`, spanning `span` columns.
// Example: the address grid's Wojew row at column 2 with span 3 fills columns 3 to 5.
void addRow(QGridLayout* g, int row, int col, const QString& label, QWidget* w, int span = 1)
{
    auto* l = new QLabel(label);
    l->setBuddy(w);
    g->addWidget(l, row, col);
    g->addWidget(w, row, col + 1, 1, span);
}

}  // namespace

TBiuroFrm::TBiuroFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BiuroFrm"));
    setWindowTitle(QStringLiteral("Dane biura rachunkowego"));

    NIP = nipBox("NIP");
    Nazwa = line("Nazwa", 80);
    AdresKor = line("AdresKor", 80);
    Kraj = line("Kraj", 30);
    Wojew = line("Wojew", 20);
    Powiat = line("Powiat", 30);
    Gmina = line("Gmina", 30);
    Ulica = line("Ulica", 40);
    Posesja = line("Posesja", 10);
    Lokal = line("Lokal", 10);
    Miasto = line("Miasto", 40);
    KodPoczt = line("KodPoczt", 10);
    Poczta = line("Poczta", 30);
    RepNIP = nipBox("RepNIP");
    RepNazwisko = line("RepNazwisko", 50);
    RepImie = line("RepImie", 30);
    RepAdresKor = line("RepAdresKor", 90);
    // The house, flat and postal-code boxes hold short values, so they are kept narrow instead of
    // stretching with the grid.
    for (QLineEdit* e : {Posesja, Lokal, KodPoczt}) e->setMaximumWidth(100);

    auto* basic = new QGroupBox(QStringLiteral("Dane podstawowe"));
    auto* bg = new QGridLayout(basic);
    addRow(bg, 0, 0, QStringLiteral("NIP"), NIP);
    // The expanding spacer in column 2 of row 0 keeps the NIP box at its fixed width, while Nazwa
    // and AdresKor below span columns 1 and 2.
    bg->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 2);
    addRow(bg, 1, 0, QStringLiteral("Nazwa"), Nazwa, 2);
    addRow(bg, 2, 0, QStringLiteral("Adres do korespondencji"), AdresKor, 2);

    auto* addr = new QGroupBox(QStringLiteral("Adres biura"));
    auto* ag = new QGridLayout(addr);
    addRow(ag, 0, 0, QStringLiteral("Kraj"), Kraj);
    addRow(ag, 0, 2, QStringLiteral("Województwo"), Wojew, 3);
    addRow(ag, 1, 0, QStringLiteral("Powiat"), Powiat);
    addRow(ag, 1, 2, QStringLiteral("Gmina"), Gmina, 3);
    addRow(ag, 2, 0, QStringLiteral("Ulica"), Ulica);
    addRow(ag, 2, 2, QStringLiteral("Nr domu"), Posesja);
    addRow(ag, 2, 4, QStringLiteral("Nr lokalu"), Lokal);
    addRow(ag, 3, 0, QStringLiteral("Miejscowość"), Miasto);
    addRow(ag, 3, 2, QStringLiteral("Kod pocztowy"), KodPoczt);
    addRow(ag, 4, 0, QStringLiteral("Poczta"), Poczta);
    // Columns 1 and 3 hold the wider boxes, Kraj/Powiat/Ulica and Wojew/Gmina; they share extra
    // width 2:1.
    ag->setColumnStretch(1, 2);
    ag->setColumnStretch(3, 1);

    auto* rep = new QGroupBox(QStringLiteral("Dane osoby reprezentującej składającego formularz"));
    auto* rg = new QGridLayout(rep);
    addRow(rg, 0, 0, QStringLiteral("NIP"), RepNIP);
    rg->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 2);
    addRow(rg, 1, 0, QStringLiteral("Nazwisko"), RepNazwisko, 2);
    addRow(rg, 2, 0, QStringLiteral("Imię"), RepImie, 2);
    addRow(rg, 3, 0, QStringLiteral("Adres do korespondencji"), RepAdresKor, 2);

    auto* info = new QGroupBox(QStringLiteral("Informacja"));
    auto* iv = new QVBoxLayout(info);
    auto* text = new QLabel(QStringLiteral(
        "Dane tutaj zawarte mogą być w łatwy sposób wykorzystane w formularzach, w których wymagane jest podanie\r\n"
        "informacji dotyczących:\r\n- podmiotu prowadzącego dokumentację rachunkową składającego,\r\n"
        "- adresu miejsca przechowywania dokumentacji rachunkowej,\r\n- osoby reprezentującej składającego. "));
    // The text brings its own line breaks.
    text->setWordWrap(false);
    iv->addWidget(text);

    // SaveCancelRow creates both buttons and stores them in Zapisz and Anuluj, which must exist
    // before the connect below.
    QHBoxLayout* buttons = SaveCancelRow(this, &Zapisz, &Anuluj);
    connect(Zapisz, &QPushButton::clicked, this, &TBiuroFrm::Save);

    auto* v = new QVBoxLayout(this);
    v->addWidget(basic);
    v->addWidget(addr);
    v->addWidget(rep);
    v->addWidget(info);
    v->addLayout(buttons);

    TDM* dm = DM();
    // The names table is opened before the type-ahead boxes are attached; RepImie is the one box
    // that draws on the Imiona source.
    dm->Imiona->ensureOpen();
    TTypeAhead::Attach(RepImie, CompletionSource::Imiona);
    TTypeAhead::Attach(Kraj, CompletionSource::Kraje);
    TTypeAhead::Attach(Wojew, CompletionSource::Wojewodztwa);
    TTypeAhead::Attach(Powiat, CompletionSource::Powiaty);
    TTypeAhead::Attach(Gmina, CompletionSource::Gminy);
    TTypeAhead::Attach(Ulica, CompletionSource::Ulice);
    TTypeAhead::Attach(Miasto, CompletionSource::Miasta);
    TTypeAhead::Attach(Poczta, CompletionSource::Poczty);
    // Both NIP boxes report to this dialog's eventFilter, which rechecks them on focus loss.
    NIP->installEventFilter(this);
    RepNIP->installEventFilter(this);

    // Every box is filled from the stored record, so reopening the dialog shows what was last
    // saved.
    TBiuro b;
    b.Load();
    NIP->setText(b.NIP);
    Nazwa->setText(b.Nazwa);
    AdresKor->setText(b.AdresKor);
    Kraj->setText(b.Kraj);
    Wojew->setText(b.Wojew);
    Powiat->setText(b.Powiat);
    Gmina->setText(b.Gmina);
    Ulica->setText(b.Ulica);
    Posesja->setText(b.Posesja);
    Lokal->setText(b.Lokal);
    Miasto->setText(b.Miasto);
    KodPoczt->setText(b.KodPoczt);
    Poczta->setText(b.Poczta);
    RepNIP->setText(b.RepNIP);
    RepNazwisko->setText(b.RepNazwisko);
    RepImie->setText(b.RepImie);
    RepAdresKor->setText(b.RepAdresKor);
    // Colours the loaded NIPs at once, before the user touches either box.
    CheckNip();
}

void TBiuroFrm::CheckNip()
{
    // Both boxes are rechecked together, so leaving either one also refreshes the other's colour.
    for (QLineEdit* e : {NIP, RepNIP}) ShowValidity(e, IsValidNip(e->text()), QStringLiteral("Nieprawidłowy NIP"));
}

bool TBiuroFrm::eventFilter(QObject* o, QEvent* e)
{
    // The event is not consumed: the base filter's result is returned, so the box still handles
    // its focus loss.
    if (e->type() == QEvent::FocusOut && (o == NIP || o == RepNIP)) CheckNip();
    return QDialog::eventFilter(o, e);
}

bool TBiuroFrm::Save()
{
    // Starts from a fresh TBiuro rather than the stored one; every field set here comes from its
    // box.
    TBiuro b;
    b.NIP = NIP->text();
    b.Nazwa = Nazwa->text();
    b.AdresKor = AdresKor->text();
    b.Kraj = Kraj->text();
    b.Wojew = Wojew->text();
    b.Powiat = Powiat->text();
    b.Gmina = Gmina->text();
    b.Ulica = Ulica->text();
    b.Posesja = Posesja->text();
    b.Lokal = Lokal->text();
    b.Miasto = Miasto->text();
    b.KodPoczt = KodPoczt->text();
    b.Poczta = Poczta->text();
    b.RepNIP = RepNIP->text();
    b.RepNazwisko = RepNazwisko->text();
    b.RepImie = RepImie->text();
    b.RepAdresKor = RepAdresKor->text();
    // On a failed write the dialog stays open and Save gives false; accept() runs only after the
    // row was written.
    if (!WrittenOrReported(QString(), [&b] { b.Save(); })) return false;
    accept();
    return true;
}
