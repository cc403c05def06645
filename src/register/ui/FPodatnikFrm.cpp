/*
 * Edits one register record: the taxpayer's and the spouse's data on two tabs, the main form, the
 * filing method, the tax office and the attachment flags and counts. The constructor fills the
 * boxes from a new or stored record, then turns the rules on and takes a snapshot through state();
 * Modified compares against that snapshot, and reject uses it to decide whether to ask about
 * saving. ApplyFormRules runs whenever a Glowny or Sposob button is switched on, and it shows,
 * hides, enables or clears the attachment boxes. Leaving an address box completes the address from
 * the register, and leaving a NIP, PESEL or account box re-marks every number. Save checks the
 * names and dates, writes through WritePodatnik, and closes the dialog only when the write
 * succeeds.
 */
#include "register/ui/FPodatnikFrm.h"

#include "register/Completion.h"
#include "widgets/EditHelpers.h"
#include "core/FDM.h"
#include "register/FDomysl.h"
#include "register/ui/FUrzedyTbl.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "register/NumWeryf.h"
#include "register/PodatnikRules.h"
#include "widgets/TypeAhead.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Eleven required digit positions with '_' as the blank character, so an untouched box shows
// underscores.
const QString kPeselMask = QStringLiteral("99999999999;_");
// Two digits and six groups of four, 26 digits in all. digits() strips the group spaces when the
// number is read or stored.
const QString kKontoMask = QStringLiteral("99 9999 9999 9999 9999 9999 9999;_");
// The literals match kDateFormat, so a fully typed box parses back with QDate::fromString, and a
// partly typed one gives an invalid date.
const QString kDateMask = QStringLiteral("99-99-9999;_");
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");

// A zero maxLength or width leaves Qt's default for that property.
QLineEdit* box(const QString& name, int maxLength, int width = 0)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    if (width > 0) e->setMinimumWidth(width);
    return e;
}

// The width is fixed to the advance of the sample text plus 16 pixels of frame, so the box shows
// its whole mask and nothing more.
QLineEdit* masked(const QString& name, const QString& mask, const QString& sample)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setInputMask(mask);
    KeepCaretInTypedPart(e);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(sample) + 16);
    return e;
}

// The masked boxes keep what was typed with their literals; blanks become spaces and an
// untouched box is empty.
QString maskedText(const QLineEdit* e)
{
    if (IsBlankNumber(e->text())) return QString();
    return e->displayText().replace(u'_', u' ');
}

// Keeps only the digit characters. For example, "12 3456" gives "123456". Account numbers are
// stored this way, and setText on the masked box spreads the digits back into the mask's
// positions.
QString digits(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

// The "»" button sits beside a box and fills it from another field.
QToolButton* arrowButton(const QString& name, const QString& hint)
{
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setText(QStringLiteral("»"));
    b->setToolTip(HintText(hint));
    return b;
}

}  // namespace

TPodatnikFrm::TPodatnikFrm(bool isNew, QWidget* parent) : QDialog(parent), isNew_(isNew)
{
    setObjectName(QStringLiteral("PodatnikFrm"));
    setWindowTitle(QStringLiteral("Dane podatnika i małżonka"));

    // The office list shows the latest rows. (The boxes complete from the register as it is
    // at each keystroke.)
    TDM* dm = DM();
    // Closing before opening forces the office table to be read again, not reused as it stood.
    dm->Urzedy->close();
    dm->Urzedy->open();

    Pages = new QTabWidget;
    Pages->addTab(buildPersonPage(P, false), QStringLiteral("&Podatnik"));
    Pages->addTab(buildPersonPage(M, true), QStringLiteral("&Małżonek"));

    // "Składany formularz"
    auto* glownyBox = new QGroupBox(QStringLiteral("Składany formularz"));
    auto* gl = new QHBoxLayout(glownyBox);
    Glowny = new QButtonGroup(this);
    // Each button's id is its index in MainFormSymbols(). fill, Data and ApplyFormRules map
    // between the id and the symbol through that list.
    for (int i = 0; i < MainFormSymbols().size(); ++i) {
        auto* r = new QRadioButton(MainFormSymbols()[i]);
        r->setObjectName(QStringLiteral("Glowny%1").arg(i));
        Glowny->addButton(r, i);
        gl->addWidget(r);
    }

    // SaveCancelRow connects Anuluj itself; that connection is dropped just below and replaced.
    QHBoxLayout* buttons = SaveCancelRow(this, &Zapisz, &Anuluj);
    connect(Zapisz, &QPushButton::clicked, this, &TPodatnikFrm::Save);
    // "&Anuluj" discards what was typed without asking.
    disconnect(Anuluj, &QPushButton::clicked, this, nullptr);
    // Calling QDialog::reject directly skips this class's reject override, so no save question is
    // asked.
    connect(Anuluj, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    auto* right = new QVBoxLayout;
    right->addWidget(glownyBox);
    right->addWidget(buildAttachments());
    right->addStretch(1);
    right->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->addWidget(Pages, 1);
    top->addLayout(right);

    // idToggled also fires for the button being switched off, so only the "on" half is acted on.
    // rulesOn_ stays false while fill sets the buttons, so the rules never run on a half-filled
    // dialog; the constructor runs them once after filling.
    connect(Glowny, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && rulesOn_) ApplyFormRules();
    });
    // Sposob already exists here because the taxpayer's page, built above, creates it.
    connect(Sposob, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && rulesOn_) ApplyFormRules();
    });

    TabEntersOnChecked(Glowny);
    TabEntersOnChecked(Sposob);
    fill(isNew ? NewPodatnik() : ReadPodatnik(dm->Podatnik));
    rulesOn_ = true;
    ApplyFormRules();
    P.NIP->setFocus();
    // The snapshot is taken after the rules run, because they may clear flags or reset the method.
    // Taken earlier, a stored record that breaks the rules would count as modified as soon as the
    // dialog opened.
    opened_ = state();
}

// ---- Building -------------------------------------------------------------------------------

QWidget* TPodatnikFrm::buildPersonPage(Person& b, bool spouse)
{
    // The "M" prefix keeps the object names of the spouse's boxes apart from the taxpayer's.
    const QString pre = spouse ? QStringLiteral("M") : QString();
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    b.NIP = masked(pre + QStringLiteral("NIP"), NipInputMask(), QStringLiteral("999-999-99-99"));
    b.Nazwisko = box(pre + QStringLiteral("Nazwisko"), 50, 220);
    b.Imie = box(pre + QStringLiteral("Imie"), 30, 160);
    b.DataUr = masked(pre + QStringLiteral("DataUr"), kDateMask, QStringLiteral("99-99-9999"));
    b.Pesel = masked(pre + QStringLiteral("Pesel"), kPeselMask, QStringLiteral("99999999999"));
    b.DataUrBtn = arrowButton(pre + QStringLiteral("DataUrBtn"),
                              spouse ? QStringLiteral("Wprowadź datę urodzenia/na podstawie PESEL małżonka")
                                     : QStringLiteral("Wprowadź datę urodzenia/na podstawie PESEL podatnika"));
    // b is the P or M member, so the reference captured here lives as long as the dialog.
    connect(b.DataUrBtn, &QToolButton::clicked, this, [this, &b] { birthDateFromPesel(b); });

    auto* ident = new QGridLayout;
    auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    auto withButton = [](QWidget* w, QToolButton* btn) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w);
        h->addWidget(btn);
        h->addStretch(1);
        return h;
    };
    // The two pages order their fields differently: the taxpayer's starts with NIP, the spouse's
    // starts with the surname and has a button that copies the taxpayer's surname.
    if (!spouse) {
        ident->addWidget(label(QStringLiteral("NIP"), b.NIP), 0, 0);
        ident->addWidget(b.NIP, 0, 1, Qt::AlignLeft);
        ident->addWidget(label(QStringLiteral("Nazwisko"), b.Nazwisko), 1, 0);
        ident->addWidget(b.Nazwisko, 1, 1);
        ident->addWidget(label(QStringLiteral("Imię"), b.Imie), 2, 0);
        ident->addWidget(b.Imie, 2, 1);
        ident->addWidget(label(QStringLiteral("Data urodzenia"), b.DataUr), 0, 2);
        ident->addLayout(withButton(b.DataUr, b.DataUrBtn), 0, 3);
        ident->addWidget(label(QStringLiteral("PESEL"), b.Pesel), 1, 2);
        ident->addWidget(b.Pesel, 1, 3, Qt::AlignLeft);
    } else {
        MNazwiskoBtn = arrowButton(QStringLiteral("MNazwiskoBtn"),
                                   QStringLiteral("Wprowadź nazwisko małżonka takie samo/jak nazwisko podatnika"));
        // Only the surname is copied; the first name and the numbers stay as typed.
        connect(MNazwiskoBtn, &QToolButton::clicked, this, [this] { M.Nazwisko->setText(P.Nazwisko->text()); });
        ident->addWidget(label(QStringLiteral("Nazwisko"), b.Nazwisko), 0, 0);
        auto* nh = new QHBoxLayout;
        nh->setSpacing(2);
        nh->addWidget(b.Nazwisko, 1);
        nh->addWidget(MNazwiskoBtn);
        ident->addLayout(nh, 0, 1);
        ident->addWidget(label(QStringLiteral("Imię"), b.Imie), 1, 0);
        ident->addWidget(b.Imie, 1, 1);
        ident->addWidget(label(QStringLiteral("NIP"), b.NIP), 0, 2);
        ident->addWidget(b.NIP, 0, 3, Qt::AlignLeft);
        ident->addWidget(label(QStringLiteral("PESEL"), b.Pesel), 1, 2);
        ident->addWidget(b.Pesel, 1, 3, Qt::AlignLeft);
        ident->addWidget(label(QStringLiteral("Data urodzenia"), b.DataUr), 2, 2);
        ident->addLayout(withButton(b.DataUr, b.DataUrBtn), 2, 3);
    }
    ident->setColumnStretch(1, 1);
    v->addLayout(ident);

    // Address
    auto* addr = new QGroupBox(QStringLiteral("Adres zamieszkania"));
    auto* ag = new QGridLayout(addr);
    b.Kraj = box(pre + QStringLiteral("Kraj"), 30);
    b.Wojew = box(pre + QStringLiteral("Wojew"), 30);
    b.Powiat = box(pre + QStringLiteral("Powiat"), 30);
    b.Gmina = box(pre + QStringLiteral("Gmina"), 30);
    b.Ulica = box(pre + QStringLiteral("Ulica"), 30);
    b.Posesja = box(pre + QStringLiteral("Posesja"), 10);
    b.Lokal = box(pre + QStringLiteral("Lokal"), 10);
    b.Miasto = box(pre + QStringLiteral("Miasto"), 30);
    b.KodPoczt = box(pre + QStringLiteral("KodPoczt"), 10);
    b.Poczta = box(pre + QStringLiteral("Poczta"), 30);
    // House number, flat number and postal code are short, so their boxes are capped at 90 pixels.
    for (QLineEdit* e : {b.Posesja, b.Lokal, b.KodPoczt}) e->setMaximumWidth(90);
    ag->addWidget(label(QStringLiteral("Kraj"), b.Kraj), 0, 0);
    ag->addWidget(b.Kraj, 0, 1);
    ag->addWidget(label(QStringLiteral("Województwo"), b.Wojew), 0, 2);
    ag->addWidget(b.Wojew, 0, 3, 1, 3);
    ag->addWidget(label(QStringLiteral("Powiat"), b.Powiat), 1, 0);
    ag->addWidget(b.Powiat, 1, 1);
    ag->addWidget(label(QStringLiteral("Gmina"), b.Gmina), 1, 2);
    ag->addWidget(b.Gmina, 1, 3, 1, 3);
    ag->addWidget(label(QStringLiteral("Ulica"), b.Ulica), 2, 0);
    ag->addWidget(b.Ulica, 2, 1);
    ag->addWidget(label(QStringLiteral("Nr domu"), b.Posesja), 2, 2);
    ag->addWidget(b.Posesja, 2, 3);
    ag->addWidget(label(QStringLiteral("Nr lokalu"), b.Lokal), 2, 4);
    ag->addWidget(b.Lokal, 2, 5);
    ag->addWidget(label(QStringLiteral("Miejscowość"), b.Miasto), 3, 0);
    ag->addWidget(b.Miasto, 3, 1);
    ag->addWidget(label(QStringLiteral("Kod pocztowy"), b.KodPoczt), 3, 2);
    ag->addWidget(b.KodPoczt, 3, 3);
    ag->addWidget(label(QStringLiteral("Poczta"), b.Poczta), 4, 0);
    ag->addWidget(b.Poczta, 4, 1);
    ag->setColumnStretch(1, 2);
    ag->setColumnStretch(3, 1);
    if (spouse) {
        AdresBtn = new QPushButton(QStringLiteral("&Ustaw adres małżonka taki sam jak podatnika"));
        AdresBtn->setObjectName(QStringLiteral("AdresBtn"));
        // Without auto-default, pressing Enter in a box of this page does not copy the address.
        AdresBtn->setAutoDefault(false);
        connect(AdresBtn, &QPushButton::clicked, this, &TPodatnikFrm::copyAddress);
        ag->addWidget(AdresBtn, 5, 0, 1, 6, Qt::AlignLeft);
    }
    v->addWidget(addr);

    TTypeAhead::Attach(b.Imie, CompletionSource::Imiona);
    TTypeAhead::Attach(b.Kraj, CompletionSource::Kraje);
    TTypeAhead::Attach(b.Wojew, CompletionSource::Wojewodztwa);
    TTypeAhead::Attach(b.Powiat, CompletionSource::Powiaty);
    TTypeAhead::Attach(b.Gmina, CompletionSource::Gminy);
    TTypeAhead::Attach(b.Ulica, CompletionSource::Ulice);
    TTypeAhead::Attach(b.Miasto, CompletionSource::Miasta);
    TTypeAhead::Attach(b.Poczta, CompletionSource::Poczty);
    // Focus leaving the four address boxes triggers address completion, and focus leaving NIP or
    // PESEL re-checks the numbers, both through eventFilter. The account box gets the same filter
    // where it is built below.
    for (QLineEdit* e : {b.Powiat, b.Gmina, b.Miasto, b.KodPoczt, b.NIP, b.Pesel}) e->installEventFilter(this);

    if (!spouse) {
        // The filing method exists only on the taxpayer's page. Its ids 0 to 3 are the stored
        // Sposob value.
        SposobBox = new QGroupBox(QStringLiteral("Wybór sposobu opodatkowania "));
        SposobBox->setObjectName(QStringLiteral("SposobBox"));
        auto* sv = new QVBoxLayout(SposobBox);
        sv->setSpacing(2);
        Sposob = new QButtonGroup(this);
        // The squares as the form prints them.
        for (int i = 0; i < 4; ++i) {
            auto* r = new QRadioButton(FilingMethodSquare(i));
            r->setObjectName(QStringLiteral("Sposob%1").arg(i));
            Sposob->addButton(r, i);
            sv->addWidget(r);
        }
        v->addWidget(SposobBox);

        auto* office = new QGroupBox(QStringLiteral("Urząd skarbowy "));
        auto* oh = new QHBoxLayout(office);
        Urzad = new QComboBox;
        Urzad->setObjectName(QStringLiteral("Urzad"));
        Urzad->setMinimumContentsLength(30);
        Urzad->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        UrzadBtn = new QToolButton;
        UrzadBtn->setObjectName(QStringLiteral("UrzadBtn"));
        UrzadBtn->setText(QStringLiteral("..."));
        UrzadBtn->setToolTip(QStringLiteral("Urzędy skarbowe"));
        // openOffices remembers the selected office, so it can be selected again after the office
        // table is edited.
        connect(UrzadBtn, &QToolButton::clicked, this, &TPodatnikFrm::openOffices);
        oh->addWidget(Urzad, 1);
        oh->addWidget(UrzadBtn);
        v->addWidget(office);
    }

    auto* account = new QGroupBox(spouse ? QStringLiteral("Numer rachunku bankowego")
                                         : QStringLiteral("Numer rachunku bankowego "));
    auto* kh = new QHBoxLayout(account);
    // The account box also reaches CheckNumbers through eventFilter when focus leaves it.
    b.Konto = masked(pre + QStringLiteral("Konto"), kKontoMask, QStringLiteral("99 9999 9999 9999 9999 9999 9999"));
    b.Konto->installEventFilter(this);
    kh->addWidget(b.Konto);
    kh->addStretch(1);
    v->addWidget(account);
    v->addStretch(1);
    return page;
}

QWidget* TPodatnikFrm::buildAttachments()
{
    // Seven single attachments get a check box and three repeatable ones get a count, in one grid
    // with a column for each person and a row for each kind. Each box is filed under key(kind,
    // person); ApplyFormRules reads a key back as kind = key / 2 and person = key % 2.
    auto* g = new QGroupBox(QStringLiteral("Załączniki"));
    auto* grid = new QGridLayout(g);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Podatnik")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Małżonek")), 0, 1);
    int r = 1;
    for (const int kind : {fkPit2K, fkPitD, fkPitM, fkPitZ, fkSseR, fkNip1, fkNip3}) {
        for (int person = 0; person < 2; ++person) {
            // A kind the spouse may not have gets no spouse box, so Flag, Count and CountLabel
            // return null for that pair.
            if (person == 1 && !SpouseMayHave(kind)) continue;
            auto* c = new QCheckBox(FormSymbol(kind));
            // The object name is the form symbol without '/' and '-', followed by "Pod" for the
            // taxpayer or "Mal" for the spouse.
            c->setObjectName(FormSymbol(kind).remove(u'/').remove(u'-') + (person ? QStringLiteral("Mal") : QStringLiteral("Pod")));
            flags_.insert(key(kind, person), c);
            grid->addWidget(c, r, person);
        }
        // The row advances once per kind, so both people's boxes for a form share a row.
        ++r;
    }
    // NIP-1 and NIP-3 of one person exclude each other.
    for (int person = 0; person < 2; ++person) {
        QCheckBox* n1 = Flag(fkNip1, person);
        QCheckBox* n3 = Flag(fkNip3, person);
        // Checking one box clears the other, but clearing one never checks the other, so both may
        // be off.
        connect(n1, &QCheckBox::toggled, n3, [n3](bool on) { if (on) n3->setChecked(false); });
        connect(n3, &QCheckBox::toggled, n1, [n1](bool on) { if (on) n1->setChecked(false); });
    }
    for (const int kind : {fkPitB, fkPitO, fkPitZG}) {
        for (int person = 0; person < 2; ++person) {
            if (person == 1 && !SpouseMayHave(kind)) continue;
            auto* l = new QLabel(QStringLiteral("Liczba załącz. ") + FormSymbol(kind));
            auto* s = new QSpinBox;
            s->setObjectName(QStringLiteral("Liczba") + FormSymbol(kind).remove(u'/') +
                             (person ? QStringLiteral("Mal") : QStringLiteral("Pod")));
            // At most 99 copies of a repeatable attachment; 0 means none.
            s->setRange(0, 99);
            l->setBuddy(s);
            counts_.insert(key(kind, person), s);
            countLabels_.insert(key(kind, person), l);
            auto* h = new QHBoxLayout;
            h->setSpacing(4);
            h->addWidget(l);
            h->addWidget(s);
            h->addStretch(1);
            grid->addLayout(h, r, person);
        }
        ++r;
    }
    return g;
}

// QHash::value returns nullptr for a kind and person pair that has no box.
QCheckBox* TPodatnikFrm::Flag(int formKind, int person) const { return flags_.value(key(formKind, person)); }
QSpinBox* TPodatnikFrm::Count(int formKind, int person) const { return counts_.value(key(formKind, person)); }
QLabel* TPodatnikFrm::CountLabel(int formKind, int person) const { return countLabels_.value(key(formKind, person)); }

// ---- Filling and reading --------------------------------------------------------------------

void TPodatnikFrm::fill(const TPodatnikData& d)
{
    // An invalid stored date leaves the date box empty. The account is reduced to digits so that
    // the mask can place them.
    auto put = [](Person& b, const TOsobaRej& o) {
        b.NIP->setText(o.NIP);
        b.Nazwisko->setText(o.Nazwisko);
        b.Imie->setText(o.Imie);
        b.DataUr->setText(o.DataUr.isValid() ? o.DataUr.toString(kDateFormat) : QString());
        b.Pesel->setText(o.Pesel);
        b.Kraj->setText(o.Kraj);
        b.Wojew->setText(o.Wojew);
        b.Powiat->setText(o.Powiat);
        b.Gmina->setText(o.Gmina);
        b.Ulica->setText(o.Ulica);
        b.Posesja->setText(o.Posesja);
        b.Lokal->setText(o.Lokal);
        b.Miasto->setText(o.Miasto);
        b.KodPoczt->setText(o.KodPoczt);
        b.Poczta->setText(o.Poczta);
        b.Konto->setText(digits(o.Konto));
    };
    put(P, d.p);
    put(M, d.m);
    // A main-form symbol that is not in the list selects the first button.
    const int g = MainFormSymbols().indexOf(d.Glowny);
    Glowny->button(g >= 0 ? g : 0)->setChecked(true);
    // A stored method outside 0 to 3 selects square 0.
    Sposob->button(d.Sposob >= 0 && d.Sposob <= 3 ? d.Sposob : 0)->setChecked(true);
    // The flags and counts share the att hash under different kinds. A missing key reads as 0,
    // which clears the flag or zeroes the count, and the spin box clamps any stored value to
    // 0..99.
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it) it.value()->setChecked(d.att.value(it.key()) != 0);
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it) it.value()->setValue(d.att.value(it.key()));
    fillOffices(d.UrzadId);
}

void TPodatnikFrm::fillOffices(int selectId)
{
    // The combo is rebuilt from the whole office list. An id below 1, or one not found in the
    // list, selects the first entry.
    Urzad->clear();
    for (const auto& [name, id] : TaxOfficeEntries(QString())) Urzad->addItem(name, id);
    const int i = selectId >= 1 ? Urzad->findData(selectId) : -1;
    Urzad->setCurrentIndex(i >= 0 ? i : 0);
}

TPodatnikData TPodatnikFrm::Data() const
{
    // NIP keeps its mask literals through maskedText, the account keeps only digits, and PESEL is
    // the plain text. A partly typed date becomes an invalid QDate, which Save refuses beforehand.
    auto get = [](const Person& b) {
        TOsobaRej o;
        o.NIP = maskedText(b.NIP);
        o.Nazwisko = b.Nazwisko->text();
        o.Imie = b.Imie->text();
        o.DataUr = QDate::fromString(b.DataUr->text(), kDateFormat);
        o.Pesel = b.Pesel->text();
        o.Kraj = b.Kraj->text();
        o.Wojew = b.Wojew->text();
        o.Powiat = b.Powiat->text();
        o.Gmina = b.Gmina->text();
        o.Ulica = b.Ulica->text();
        o.Posesja = b.Posesja->text();
        o.Lokal = b.Lokal->text();
        o.Miasto = b.Miasto->text();
        o.KodPoczt = b.KodPoczt->text();
        o.Poczta = b.Poczta->text();
        o.Konto = digits(b.Konto->text());
        return o;
    };
    TPodatnikData d;
    d.p = get(P);
    d.m = get(M);
    // With no button checked, checkedId is -1 and is read as 0, the first symbol.
    d.Glowny = MainFormSymbols().value(std::max(0, Glowny->checkedId()));
    d.Sposob = std::max(0, Sposob->checkedId());
    // An empty combo gives no data, which toInt turns into 0.
    d.UrzadId = Urzad->currentData().toInt();
    // Flags are stored as 1 or 0 and counts as their value, one entry per box that exists.
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it) d.att[it.key()] = it.value()->isChecked() ? 1 : 0;
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it) d.att[it.key()] = it.value()->value();
    return d;
}

// ---- Rules ----------------------------------------------------------------------------------

void TPodatnikFrm::ApplyFormRules()
{
    // When the main form lets no method be chosen, the method box is disabled and forced to square
    // 0. The spouse's attachments show only for a joint filing.
    const QString glowny = MainFormSymbols().value(std::max(0, Glowny->checkedId()));
    const bool choosable = FilingMethodChoosable(glowny);
    SposobBox->setEnabled(choosable);
    // Once rulesOn_ is set, checking this button re-enters ApplyFormRules through the Sposob
    // connection, and the nested run sees the same main form and method.
    if (!choosable) Sposob->button(0)->setChecked(true);
    const bool joint = IsJointFiling(Sposob->checkedId());
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it) {
        const int kind = it.key() / 2, person = it.key() % 2;
        const bool allowed = MainFormAllows(glowny, kind);
        // The taxpayer's flags a form disallows are disabled and cleared. The spouse's are only
        // hidden and keep their checked state, which Data still stores. Hidden counts also keep
        // their values.
        if (person == 0) {
            it.value()->setEnabled(allowed);
            if (!allowed) it.value()->setChecked(false);
        } else {
            it.value()->setVisible(allowed && joint);
        }
    }
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it) {
        const int kind = it.key() / 2, person = it.key() % 2;
        const bool shown = MainFormAllows(glowny, kind) && (person == 0 || joint);
        it.value()->setVisible(shown);
        countLabels_.value(it.key())->setVisible(shown);
    }
}

// Marks all six number boxes of both people each time, whichever box lost focus.
void TPodatnikFrm::CheckNumbers()
{
    for (Person* b : {&P, &M}) {
        ShowValidity(b->NIP, IsValidNip(maskedText(b->NIP)), QStringLiteral("Nieprawidłowy NIP"));
        ShowValidity(b->Pesel, IsValidPesel(b->Pesel->text()), QStringLiteral("Nieprawidłowy PESEL"));
        ShowValidity(b->Konto, IsValidAccount(digits(b->Konto->text())),
                     QStringLiteral("Nieprawidłowy numer rachunku bankowego"));
    }
}

// ---- Buttons --------------------------------------------------------------------------------

void TPodatnikFrm::birthDateFromPesel(Person& b)
{
    // A blank or invalid PESEL leaves the date as it is. A valid PESEL whose encoded day does not
    // exist clears the date and warns.
    const QString pesel = b.Pesel->text();
    if (IsBlankNumber(pesel) || !IsValidPesel(pesel)) return;
    const QDate d = PeselBirthDate(pesel);
    if (!d.isValid()) {
        b.DataUr->clear();
        ShowWarning(InvalidPeselDateMessage());
        return;
    }
    b.DataUr->setText(d.toString(kDateFormat));
}

// Copies the ten address boxes only; the names, numbers and account stay as typed.
void TPodatnikFrm::copyAddress()
{
    M.Kraj->setText(P.Kraj->text());
    M.Wojew->setText(P.Wojew->text());
    M.Powiat->setText(P.Powiat->text());
    M.Gmina->setText(P.Gmina->text());
    M.Ulica->setText(P.Ulica->text());
    M.Posesja->setText(P.Posesja->text());
    M.Lokal->setText(P.Lokal->text());
    M.Miasto->setText(P.Miasto->text());
    M.KodPoczt->setText(P.KodPoczt->text());
    M.Poczta->setText(P.Poczta->text());
}

void TPodatnikFrm::openOffices()
{
    // The id is read before the office table opens, so the same office is selected again in the
    // rebuilt list. The list is rebuilt only when Execute returns true.
    const int id = Urzad->currentData().toInt();
    if (TUrzedyTbl::Execute(this)) fillOffices(id);
}

void TPodatnikFrm::leaveAddressBox(Person& b, QLineEdit* left)
{
    // Only seven parts of the address take part; street, house and flat numbers are left alone.
    // Any box other than Gmina, Miasto or KodPoczt counts as Powiat. When CompleteAddress returns
    // false or throws DbError, the boxes keep what was typed; otherwise all seven are written
    // back.
    TPodzial a;
    a.Kraj = b.Kraj->text();
    a.Wojew = b.Wojew->text();
    a.Powiat = b.Powiat->text();
    a.Gmina = b.Gmina->text();
    a.Miasto = b.Miasto->text();
    a.KodPoczt = b.KodPoczt->text();
    a.Poczta = b.Poczta->text();
    AddressPart part = AddressPart::Powiat;
    if (left == b.Gmina) part = AddressPart::Gmina;
    else if (left == b.Miasto) part = AddressPart::Miasto;
    else if (left == b.KodPoczt) part = AddressPart::KodPoczt;
    try {
        if (!CompleteAddress(a, part)) return;
    } catch (const DbError& e) {
        ShowError(e.message());
        return;
    }
    b.Kraj->setText(a.Kraj);
    b.Wojew->setText(a.Wojew);
    b.Powiat->setText(a.Powiat);
    b.Gmina->setText(a.Gmina);
    b.Miasto->setText(a.Miasto);
    b.KodPoczt->setText(a.KodPoczt);
    b.Poczta->setText(a.Poczta);
}

bool TPodatnikFrm::Save()
{
    const TPodatnikData d = Data();
    // A non-empty message names what is missing, and the dialog stays open.
    const QString missing = MissingNameMessage(d);
    if (!missing.isEmpty()) {
        ShowWarning(missing);
        return false;
    }
    // A date typed only in part, or a day its month lacks, would be stored as no date at all.
    for (Person* b : {&P, &M}) {
        // A blank date box is allowed; any other text must parse to a real date. For example,
        // "31-02-2020" fails to parse.
        if (IsBlankNumber(b->DataUr->text()) || QDate::fromString(b->DataUr->text(), kDateFormat).isValid()) continue;
        // Switches to the tab that holds the bad date so the focused box is visible.
        Pages->setCurrentIndex(b == &P ? 0 : 1);
        b->DataUr->setFocus();
        ShowWarning(b == &P ? QStringLiteral("Nieprawidłowa data urodzenia podatnika.")
                            : QStringLiteral("Nieprawidłowa data urodzenia małżonka."));
        return false;
    }
    // Nothing typed is lost: on failure the dialog stays open.
    if (!WrittenOrReported(QStringLiteral("Nie udało się zapisać danych podatnika."),
                           [&] { WritePodatnik(DM()->Podatnik, d, isNew_); }))
        return false;
    accept();
    return true;
}

QPair<TPodatnikData, QStringList> TPodatnikFrm::state() const
{
    // The raw date texts are compared as well, because Data turns any incomplete date into the
    // same invalid QDate. Without them, typing part of a date would not count as a change.
    return {Data(), {P.DataUr->text(), M.DataUr->text()}};
}

bool TPodatnikFrm::Modified() const { return state() != opened_; }

// ---- Events ---------------------------------------------------------------------------------

void TPodatnikFrm::reject()
{
    // The question is asked only while the dialog is shown and differs from its snapshot.
    // Answering Yes saves, and a failed save leaves the dialog open.
    if (isVisible() && Modified()) {
        switch (AskYesNoCancel(SaveChangesQuestion())) {
        case Answer::Cancel: return;
        case Answer::Yes: Save(); return;   // closes only when saved
        case Answer::No: break;
        }
    }
    QDialog::reject();
}

void TPodatnikFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The first show marks stored numbers that are wrong, before the user touches any box.
    if (!checkedOnce_) {
        checkedOnce_ = true;
        CheckNumbers();
    }
}

bool TPodatnikFrm::eventFilter(QObject* o, QEvent* e)
{
    // Only focus loss is acted on, and the event still goes on to the base class, so the box loses
    // focus as usual.
    if (e->type() == QEvent::FocusOut) {
        for (Person* b : {&P, &M}) {
            if (o == b->Powiat || o == b->Gmina || o == b->Miasto || o == b->KodPoczt)
                leaveAddressBox(*b, static_cast<QLineEdit*>(o));
            else if (o == b->NIP || o == b->Pesel || o == b->Konto)
                CheckNumbers();
        }
    }
    return QDialog::eventFilter(o, e);
}
