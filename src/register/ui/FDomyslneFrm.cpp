/*
 * Edits the defaults offered for a new taxpayer: voivodeship, district, commune, town, postcode,
 * post office and tax office, stored in a TDomysl record. Fill reads the record into the boxes; it
 * runs once in the constructor and again on every show, so the dialog always reflects the stored
 * state. Both combo boxes carry a "<Brak>" entry for no choice, which Save turns back into an
 * empty voivodeship or an office id of 0. Save loads the record, overwrites only the fields edited
 * here, writes it, and accepts the dialog only when the write went through.
 */
#include "register/ui/FDomyslneFrm.h"

#include "widgets/EditHelpers.h"

#include "core/FDM.h"
#include "register/FDomysl.h"
#include "register/FUrzad.h"
#include "register/NumWeryf.h"
#include "core/PolishText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The voivodeship list's last item; it stands for no voivodeship and is never stored as text.
const QString kBrak = QStringLiteral("<Brak>");
}

TDomyslneFrm::TDomyslneFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DomyslneFrm"));
    setWindowTitle(QStringLiteral("Parametry domyślne"));

    Wojew = new QComboBox;
    Wojew->setObjectName(QStringLiteral("Wojew"));
    Wojew->addItems(VoivodeshipNames());
    // Added after the names, so it is always the last item; Fill relies on that as its fallback.
    Wojew->addItem(kBrak);
    Wojew->setMaxVisibleItems(17);
    auto line = [](const char* name, int maxLength) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    Powiat = line("Powiat", 30);
    Gmina = line("Gmina", 30);
    Miasto = line("Miasto", 40);
    KodPoczt = line("KodPoczt", 10);
    KodPoczt->setMaximumWidth(100);
    Poczta = line("Poczta", 30);

    auto* addr = new QGroupBox(QStringLiteral("Adres zamieszkania"));
    auto* f = new QFormLayout(addr);
    f->addRow(QStringLiteral("&Województwo"), Wojew);
    f->addRow(QStringLiteral("&Powiat"), Powiat);
    f->addRow(QStringLiteral("&Gmina"), Gmina);
    f->addRow(QStringLiteral("&Miejscowość"), Miasto);
    f->addRow(QStringLiteral("K&od pocztowy"), KodPoczt);
    f->addRow(QStringLiteral("Po&czta"), Poczta);

    auto* office = new QGroupBox(QStringLiteral("Urząd skarbowy"));
    auto* oh = new QHBoxLayout(office);
    Urzad = new QComboBox;
    Urzad->setObjectName(QStringLiteral("Urzad"));
    Urzad->setMinimumContentsLength(36);
    Urzad->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    oh->addWidget(Urzad);

    QHBoxLayout* buttons = SaveCancelRow(this, &Zapisz, &Anuluj);
    connect(Zapisz, &QPushButton::clicked, this, &TDomyslneFrm::Save);

    auto* v = new QVBoxLayout(this);
    v->addWidget(addr);
    v->addWidget(office);
    v->addLayout(buttons);
    // Fills the boxes before any show, so their values can be read even if the dialog is never
    // shown.
    Fill();
}

void TDomyslneFrm::showEvent(QShowEvent* e)
{
    // Refills on every show, so a record changed since the last show is displayed as stored.
    Fill();
    QDialog::showEvent(e);
}

void TDomyslneFrm::Fill()
{
    TDomysl d;
    d.Load();
    // Selects "<Brak>" first; it stays selected when the stored voivodeship is empty or matches no
    // item exactly, case included.
    Wojew->setCurrentIndex(Wojew->count() - 1);
    const int w = Wojew->findText(d.Wojew, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (w >= 0 && !d.Wojew.isEmpty()) Wojew->setCurrentIndex(w);
    Powiat->setText(d.Powiat);
    Gmina->setText(d.Gmina);
    Miasto->setText(d.Miasto);
    KodPoczt->setText(d.KodPoczt);
    Poczta->setText(d.Poczta);

    Urzad->clear();
    // The list is rebuilt on each Fill so that offices added since are offered; the "<Brak> "
    // entry given here is taken as index 0 by the checks below and by Save.
    for (const auto& [name, id] : TaxOfficeEntries(QStringLiteral("<Brak> "))) Urzad->addItem(name, id);
    // An id of 0 or less means no office: the "<Brak> " entry is chosen and no office is loaded.
    if (d.UrzadId <= 0) {
        Urzad->setCurrentIndex(0);
        return;
    }
    TUrzad u;
    u.Load(d.UrzadId);
    // Cleared first, so an office whose name matches no entry leaves nothing selected instead of
    // showing "<Brak> ".
    Urzad->setCurrentIndex(-1);
    // Starts at 1 to skip the "<Brak> " entry; the office is matched by name, compared with
    // SameTextPL, and an empty name never matches.
    for (int i = 1; i < Urzad->count(); ++i)
        if (SameTextPL(Urzad->itemText(i), u.Nazwa) && !u.Nazwa.isEmpty()) {
            Urzad->setCurrentIndex(i);
            break;
        }
}

bool TDomyslneFrm::Save()
{
    TDomysl d;
    const bool saved = WrittenOrReported(QString(), [&] {
        // Loads the stored record first, so its fields not shown in this dialog keep their values
        // when it is written back.
        d.Load();
        d.Wojew = Wojew->currentText() == kBrak ? QString() : Wojew->currentText();
        d.Powiat = Powiat->text();
        d.Gmina = Gmina->text();
        d.Miasto = Miasto->text();
        d.KodPoczt = KodPoczt->text();
        d.Poczta = Poczta->text();
        // Index 0 ("<Brak> ") and -1 (nothing selected) both store 0; otherwise the entry's data
        // is taken as the office id.
        d.UrzadId = Urzad->currentIndex() <= 0 ? 0 : Urzad->currentData().toInt();
        d.Save();
    });
    if (!saved) return false;
    accept();
    return true;
}
