/*
 * Builds the bank transfer order dialog: a grid of labelled lines, each a TCellEdit with the
 * typing limit of its field, plus an amount calculator, the Wpłata/Przelew radio pair and two
 * combo boxes. Prepare fetches the prefill and Show loads it with filling_ set, so the radio
 * toggles it causes do not reach operationChanged. Dane reads the controls back over the stored
 * dane_, so the data the controls lack is carried over. Print runs PrzelewChecks and then
 * RunOverprint, printing the order once per job; Preview hands the same data to TPrzelewPodglad.
 * markOverflow turns a line red whenever its printed text needs more cells than the form has.
 */
#include "transfer/ui/FPrzelewFrm.h"

#include "overprint/ui/FDruk.h"
#include "overprint/FPrn.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "transfer/PrzelewDruk.h"
#include "transfer/ui/PrzelewPodglad.h"
#include "widgets/GSkEditCalc.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Nothing above the largest amount the form's cells hold can be typed.
class TKwotaValidator : public QValidator {
public:
    using QValidator::QValidator;
    // More than 9 digits before the first ',' or '.' is rejected at once, whatever else is typed:
    // "1 234 567 890" counts 10 digits and is Invalid. A text that parses above kPrzelewMaxKwota
    // is also Invalid. A text that does not parse is only Intermediate, so the user can keep
    // typing it.
    State validate(QString& input, int&) const override
    {
        int digits = 0;
        for (QChar c : input) {
            if (c == u',' || c == u'.') break;
            if (c.isDigit()) ++digits;
        }
        if (digits > 9) return Invalid;
        const TAmountParse r = ParseAmountText(input);
        if (r.ok && r.value > kPrzelewMaxKwota) return Invalid;
        return r.ok ? Acceptable : Intermediate;
    }
};

// Room for about `chars` capital letters.
int widthFor(const QWidget* w, int chars)
{
    // The 12 pixels are added to the advance of `chars` letters 'N'.
    return w->fontMetrics().horizontalAdvance(QString(chars, u'N')) + 12;
}

}  // namespace

// ---- TCellEdit ------------------------------------------------------------------------------

TCellEdit::TCellEdit(int typingLimit, QWidget* parent) : QLineEdit(parent), limit_(typingLimit)
{
    // setFilled can raise the maximum above the limit. Each edit then lowers it to the longer of
    // the limit and the current text, so it never grows again. With limit 27 and 34 prefilled
    // characters, deleting 3 leaves a maximum of 31.
    setMaxLength(limit_);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (maxLength() > limit_) setMaxLength(std::max(limit_, int(t.size())));
    });
}

void TCellEdit::setFilled(const QString& text)
{
    // The maximum is raised before setText because QLineEdit truncates text to maxLength. The
    // cursor goes back to 0 so the start of a long text is what shows.
    setMaxLength(std::max(limit_, int(text.size())));
    setText(text);
    setCursorPosition(0);
}

// ---- TPrzelewFrm ----------------------------------------------------------------------------

TCellEdit* TPrzelewFrm::addLine(PrzelewPole pole, const char* name)
{
    // The width covers at most 27 cells. textChanged also fires for text the program sets, so
    // prefilled lines are checked for overflow too.
    auto* e = new TCellEdit(PrzelewMaxLength(pole), this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(widthFor(e, std::min(PrzelewCells(pole), 27)));
    connect(e, &QLineEdit::textChanged, this, [this, e, pole] { markOverflow(e, pole); });
    return e;
}

TPrzelewFrm::TPrzelewFrm(TDrukFrm& druk, QWidget* parent) : QDialog(parent), druk_(druk)
{
    setObjectName(QStringLiteral("PrzelewFrm"));
    setWindowTitle(FormTitles().value(fkPrzelew));

    nazwaA_ = addLine(PrzelewPole::NazwaAUS, "EdNazwaAUS");
    nazwaB_ = addLine(PrzelewPole::NazwaBUS, "EdNazwaBUS");
    kontoUS_ = addLine(PrzelewPole::KontoUS, "EdKontoUS");

    kwota_ = new TGSkEditCalc(this);
    kwota_->setObjectName(QStringLiteral("EdKwota"));
    kwota_->setDisplayFormat(QStringLiteral("#,##0.00"));
    // The amount is held between zero and kPrzelewMaxKwota by the edit's limits, and the validator
    // refuses larger values while typing. Leaving the edit runs kwotaLeft.
    kwota_->setLowLimit(Amount());
    kwota_->setHighLimit(kPrzelewMaxKwota);
    kwota_->setValidator(new TKwotaValidator(kwota_));
    kwota_->setFixedWidth(widthFor(kwota_, 11));
    connect(kwota_, &TGSkEditCalc::exited, this, &TPrzelewFrm::kwotaLeft);

    operacja_ = new QWidget(this);
    operacja_->setObjectName(QStringLiteral("EdOperacja"));
    wplata_ = new QRadioButton(QStringLiteral("Wpłata"), operacja_);
    wplata_->setObjectName(QStringLiteral("Wplata"));
    przelew_ = new QRadioButton(QStringLiteral("Przelew"), operacja_);
    przelew_->setObjectName(QStringLiteral("Przelew"));
    auto* group = new QButtonGroup(operacja_);
    group->addButton(wplata_);
    group->addButton(przelew_);
    // Wpłata is checked before `toggled` is connected below, so this initial check does not run
    // operationChanged.
    wplata_->setChecked(true);
    auto* ol = new QHBoxLayout(operacja_);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(wplata_);
    ol->addWidget(przelew_);
    ol->addStretch(1);
    // Only wplata_ is connected. In the exclusive group it toggles whichever button the user
    // picks, so this one connection covers both choices.
    connect(wplata_, &QRadioButton::toggled, this, &TPrzelewFrm::operationChanged);

    kontoNad_ = addLine(PrzelewPole::KontoNad, "EdKontoNad");
    nadawca1_ = addLine(PrzelewPole::Nadawca1, "EdNadawca1");
    nadawca2_ = addLine(PrzelewPole::Nadawca2, "EdNadawca2");
    nip_ = addLine(PrzelewPole::Nip, "EdNIP");
    nip_->setMinimumWidth(0);
    // The NIP gets a fixed width of about 11 letters in place of the minimum width set by addLine.
    nip_->setFixedWidth(widthFor(nip_, 11));

    typ_ = new QComboBox(this);
    typ_->setObjectName(QStringLiteral("EdTyp"));
    typ_->addItems(PrzelewTypy());

    okres_ = addLine(PrzelewPole::Okres, "EdOkres");
    okres_->setMinimumWidth(0);
    okres_->setFixedWidth(widthFor(okres_, 6));

    symbol_ = new QComboBox(this);
    symbol_->setObjectName(QStringLiteral("EdSymbol"));
    // NoInsert keeps typed symbols out of the list. This field is not a TCellEdit: it gets a plain
    // typing limit and no overflow marking.
    symbol_->setEditable(true);
    symbol_->setInsertPolicy(QComboBox::NoInsert);
    symbol_->addItems(PrzelewSymbole());
    symbol_->lineEdit()->setMaxLength(PrzelewMaxLength(PrzelewPole::Symbol));

    identyf_ = addLine(PrzelewPole::Identyf, "EdIdentyf");

    // Labels; the accelerators lead to their fields.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    int row = 0;
    // The label is named after its field plus "Lbl" and is the field's buddy. An extra widget
    // shares column 1 with the field in a stretched row. The label is returned so the caller can
    // change its buddy or keep it.
    auto addRow = [&](PrzelewPole pole, QWidget* w, QWidget* extra = nullptr) {
        auto* l = new QLabel(PrzelewCaption(pole, true), this);
        l->setObjectName(w->objectName() + QStringLiteral("Lbl"));
        l->setBuddy(w);
        grid->addWidget(l, row, 0);
        if (extra) {
            auto* h = new QHBoxLayout;
            h->addWidget(w);
            h->addWidget(extra);
            h->addStretch(1);
            grid->addLayout(h, row, 1);
        } else {
            grid->addWidget(w, row, 1);
        }
        ++row;
        return l;
    };
    addRow(PrzelewPole::NazwaAUS, nazwaA_);
    addRow(PrzelewPole::NazwaBUS, nazwaB_);
    addRow(PrzelewPole::KontoUS, kontoUS_);
    addRow(PrzelewPole::Kwota, kwota_);
    // The container widget holds no focus of its own, so the accelerator is pointed at the Wpłata
    // button.
    addRow(PrzelewPole::Operacja, operacja_)->setBuddy(wplata_);
    kontoNadLabel_ = addRow(PrzelewPole::KontoNad, kontoNad_);
    addRow(PrzelewPole::Nadawca1, nadawca1_);
    addRow(PrzelewPole::Nadawca2, nadawca2_);
    {
        auto* typLabel = new QLabel(PrzelewCaption(PrzelewPole::Typ, true), this);
        typLabel->setObjectName(QStringLiteral("EdTypLbl"));
        typLabel->setBuddy(typ_);
        auto* h = new QWidget(this);
        auto* hl = new QHBoxLayout(h);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->addWidget(typLabel);
        hl->addWidget(typ_);
        hl->addStretch(1);
        // The type label and combo are the extra widget of the NIP row, so the type has no row of
        // its own.
        addRow(PrzelewPole::Nip, nip_, h);
    }
    addRow(PrzelewPole::Okres, okres_);
    addRow(PrzelewPole::Symbol, symbol_);
    addRow(PrzelewPole::Identyf, identyf_);
    grid->setColumnStretch(1, 1);

    auto* info = new QGroupBox(QStringLiteral("Informacja"), this);
    info->setObjectName(QStringLiteral("Informacja"));
    auto* infoText = new QLabel(QStringLiteral("Wydruk przelewu odbywa się na formularzu PODATKI (formatu A4) Typ: F-120"), info);
    infoText->setObjectName(QStringLiteral("InformacjaTekst"));
    infoText->setWordWrap(true);
    auto* il = new QVBoxLayout(info);
    il->addWidget(infoText);

    auto* preview = new QPushButton(QStringLiteral("&Podgląd"), this);
    preview->setObjectName(QStringLiteral("Podglad"));
    preview->setAutoDefault(false);
    preview->setToolTip(QStringLiteral("Przelew na konturze formularza, z zapisem do pliku PDF"));
    auto* print = new QPushButton(QStringLiteral("&Drukuj"), this);
    print->setObjectName(QStringLiteral("Drukuj"));
    print->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("Anuluj"));
    cancel->setAutoDefault(false);
    connect(preview, &QPushButton::clicked, this, &TPrzelewFrm::Preview);
    connect(print, &QPushButton::clicked, this, &TPrzelewFrm::Print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(info);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog's size follows its layout and cannot be changed by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down the form's order, the type after the NIP.
    QWidget* order[] = {nazwaA_, nazwaB_, kontoUS_, kwota_, wplata_, przelew_, kontoNad_, nadawca1_, nadawca2_,
                        nip_, typ_, okres_, symbol_, identyf_, print, cancel, preview};
    // Each widget is chained to the one before it, so the preview button comes last, after Anuluj.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

QWidget* TPrzelewFrm::field(PrzelewPole pole) const
{
    switch (pole) {
    case PrzelewPole::NazwaAUS: return nazwaA_;
    case PrzelewPole::NazwaBUS: return nazwaB_;
    case PrzelewPole::KontoUS: return kontoUS_;
    case PrzelewPole::Kwota: return kwota_;
    // For the operation, the field is whichever radio button is checked. A value outside the
    // switch gives nullptr, and Print then moves no focus.
    case PrzelewPole::Operacja: return wplata_->isChecked() ? wplata_ : przelew_;
    case PrzelewPole::KontoNad: return kontoNad_;
    case PrzelewPole::Nadawca1: return nadawca1_;
    case PrzelewPole::Nadawca2: return nadawca2_;
    case PrzelewPole::Nip: return nip_;
    case PrzelewPole::Typ: return typ_;
    case PrzelewPole::Okres: return okres_;
    case PrzelewPole::Symbol: return symbol_;
    case PrzelewPole::Identyf: return identyf_;
    }
    return nullptr;
}

bool TPrzelewFrm::Prepare(int podatId)
{
    TPrzelewDane d;
    // When the prefill fails the window is left unfilled and the caller does not show it.
    if (!PrzelewPrefill(podatId, d)) return false;
    Show(d);
    return true;
}

void TPrzelewFrm::Show(const TPrzelewDane& d)
{
    // filling_ stays set until every control is filled, so the setChecked below does not run
    // operationChanged. That is why the payer-account label is set here explicitly.
    filling_ = true;
    dane_ = d;
    // An empty caption falls back to the form's title.
    setWindowTitle(d.caption.isEmpty() ? FormTitles().value(fkPrzelew) : d.caption);
    nazwaA_->setFilled(d.nazwaAUS);
    nazwaB_->setFilled(d.nazwaBUS);
    kontoUS_->setFilled(d.kontoUS);
    kwota_->setValue(d.kwota);
    (d.wplata ? wplata_ : przelew_)->setChecked(true);
    kontoNadLabel_->setText(KontoNadLabel(d.wplata));
    kontoNad_->setFilled(d.kontoNad);
    nadawca1_->setFilled(d.nadawca1);
    nadawca2_->setFilled(d.nadawca2);
    nip_->setFilled(d.nip);
    // The type index is clamped into the list: with 5 types, a stored 7 selects index 4.
    typ_->setCurrentIndex(std::clamp(d.typ, 0, int(PrzelewTypy().size()) - 1));
    okres_->setFilled(d.okres);
    symbol_->setEditText(d.symbol);
    identyf_->setFilled(d.identyf);
    filling_ = false;
}

TPrzelewDane TPrzelewFrm::Dane() const
{
    // Starting from dane_ keeps what no control shows. The amount is rounded to 2 decimals.
    TPrzelewDane d = dane_;
    d.nazwaAUS = nazwaA_->text();
    d.nazwaBUS = nazwaB_->text();
    d.kontoUS = kontoUS_->text();
    d.kwota = RoundAmount(2, kwota_->Value());
    d.wplata = wplata_->isChecked();
    d.kontoNad = kontoNad_->text();
    d.nadawca1 = nadawca1_->text();
    d.nadawca2 = nadawca2_->text();
    d.nip = nip_->text();
    d.typ = typ_->currentIndex();
    d.okres = okres_->text();
    d.symbol = symbol_->currentText();
    d.identyf = identyf_->text();
    return d;
}

void TPrzelewFrm::operationChanged()
{
    // Changes made by Show are ignored. A change by the user rebuilds the data from the controls
    // and lets SetOperacja settle the operation. Only the payer account and its label are
    // refreshed from the result.
    if (filling_) return;
    TPrzelewDane d = Dane();
    d.SetOperacja(wplata_->isChecked());
    kontoNadLabel_->setText(KontoNadLabel(d.wplata));
    kontoNad_->setFilled(d.kontoNad);
}

void TPrzelewFrm::kwotaLeft()
{
    // Only for a deposit: SetKwota is given the current amount, and the payer account it leaves in
    // the data replaces the field.
    if (!wplata_->isChecked()) return;
    TPrzelewDane d = Dane();
    d.SetKwota(d.kwota);
    kontoNad_->setFilled(d.kontoNad);
}

void TPrzelewFrm::markOverflow(TCellEdit* edit, PrzelewPole pole)
{
    // Red with the reason as its hint, as every field that fails a check.
    const bool over = PrzelewPrintedText(pole, edit->text()).size() > PrzelewCells(pole);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, over ? QColor(Qt::red) : palette().color(QPalette::Text));
    edit->setPalette(p);
    edit->setToolTip(over ? QStringLiteral("Na formularzu mieści się %1 znaków.").arg(PrzelewCells(pole)) : QString());
}

bool TPrzelewFrm::Print()
{
    const TPrzelewDane d = Dane();
    // Warnings are shown in order and each one moves the focus to its field. The first one marked
    // `stops` ends printing; the others only warn.
    for (const TPrzelewUwaga& u : PrzelewChecks(d)) {
        ShowWarning(u.text);
        if (QWidget* w = field(u.pole)) w->setFocus(Qt::OtherFocusReason);
        if (u.stops) return false;
    }
    const TPrzelew p(d);
    const QString title = FormTitles().value(fkPrzelew);
    // One page; each copy is its own job.
    const bool printed = RunOverprint(druk_, fkPrzelew, [&p, &title](TOverprintOutput& output, int) {
        PrintPrzelew(output.nextJob(title), p);
    });
    // A false result leaves the dialog open, and Print returns false.
    if (!printed) return false;
    accept();
    return true;
}

void TPrzelewFrm::Preview()
{
    // The preview is modal and built from what the controls hold now. It is titled with the
    // dialog's current title.
    TPrzelewPodglad preview(TPrzelew(Dane()), windowTitle(), this);
    preview.exec();
}

void PrzelewCommand(TDrukFrm& druk, int podatId, QWidget* parent)
{
    TPrzelewFrm f(druk, parent);
    // The dialog lives on the stack and is shown only when the prefill succeeded.
    if (!f.Prepare(podatId)) return;
    f.exec();
}
