/*
 * Edits one person's rehabilitation expenses as the amounts P1..P18 and three kind texts. The
 * constructor loads them into rehab_, builds a grid of twelve monthly rows, three capped rows and
 * three free-kind rows, and fills each edit from the loaded values. Leaving an amount box writes
 * its rounded value back into rehab_ and calls recompute, which redraws the deductible parts and
 * the total from rehab_. ZapiszBtnClick rereads every box and kind text before saving, and closes
 * the dialog only when the save succeeded.
 */
#include "editors/FOdlRehabFrm.h"

#include "widgets/BoxWidgets.h"
#include "core/FDM.h"
#include "core/Globals.h"
#include "widgets/GSkEditCalc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Month names in calendar order; the month index is also the amount index, so January is P1 and
// December P12.
const char* const kMonths[12] = {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec",
                                 "lipiec", "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
// Texts of the three capped items, shown against P13..P15 (indices 12 to 14).
const char* const kLimited[3] = {
    "opłacenie przewodników osób niewidomych zaliczonych do I lub II grupy inwalidztwa oraz osób z "
    "niepełnosprawnością narządu ruchu zaliczonych do I grupy inwalidztwa",
    "utrzymanie psa asystującego",
    "używanie samochodu osobowego na potrzeby związane z koniecznym przewozem na zabiegi rehabilitacyjne",
};

}  // namespace

TOdlRehabFrm::TOdlRehabFrm(int podatId, const QString& rodz, QWidget* parent)
    : QDialog(parent), podatId_(podatId), rodz_(rodz)
{
    setObjectName(QStringLiteral("TOdlRehabFrm"));
    setWindowTitle(QStringLiteral("Wydatki na cele rehabilitacyjne - ")
                   + (rodz == QLatin1String("M") ? QStringLiteral("małżonek") : QStringLiteral("podatnik")));
    // Loading comes before the grid is built because the kind edits and the fill loop below read
    // rehab_.
    rehab_.Load(podatId, rodz);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int row = 0;
    // Each helper captures row by reference and advances it, so the rows appear in the order in
    // which the helpers are called.
    auto head = [&](const QString& text) {
        auto* l = new QLabel(QStringLiteral("<b>") + text + QStringLiteral("</b>"), this);
        grid->addWidget(l, row++, 0, 1, 3);
    };
    // Creates the edit for amount index i, names it P(i+1) and registers it in Kwota. On exit the
    // value is rounded to two decimals, stored in rehab_.P[i] and the labels recomputed, so the
    // deductible parts follow each box as it is left.
    auto amount = [&](int i) {
        auto* e = new TGSkEditCalc(this);
        e->setObjectName(QStringLiteral("P%1").arg(i + 1));
        e->setDisplayFormat(QStringLiteral("#,##0.00"));
        e->setCheckOptions({coCheckOnExit});
        e->setMinimumWidth(120);
        Kwota[i] = e;
        connect(e, &TGSkEditCalc::exited, this, [this, i] {
            rehab_.P[i] = RoundAmount(2, Kwota[i]->ValueReal());
            recompute();
        });
        return e;
    };
    // Right-aligned label for the deductible part of amount i; only indices 0 to 14 get one.
    auto part = [&](int i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Odlicz%1").arg(i + 1));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        Odlicz[i] = l;
        return l;
    };
    head(QStringLiteral("Leki (kwota przekraczająca 100 zł w miesiącu)"));
    for (int m = 0; m < 12; ++m) {
        auto* l = new QLabel(QString::fromUtf8(kMonths[m]), this);
        auto* e = amount(m);
        l->setBuddy(e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        grid->addWidget(part(m), row++, 2);
    }
    head(QStringLiteral("Wydatki w kwocie nieprzekraczającej 2 280 zł"));
    for (int k = 0; k < 3; ++k) {
        auto* l = new QLabel(QString::fromUtf8(kLimited[k]), this);
        l->setWordWrap(true);
        l->setMaximumWidth(420);
        grid->addWidget(l, row, 0);
        grid->addWidget(amount(12 + k), row, 1);
        grid->addWidget(part(12 + k), row++, 2);
    }
    head(QStringLiteral("Inne wydatki (w pełnej wysokości) - rodzaj"));
    for (int k = 0; k < 3; ++k) {
        Ed[k] = new QLineEdit(this);
        Ed[k]->setObjectName(QStringLiteral("Ed%1").arg(k + 1));
        Ed[k]->setMaxLength(50);
        Ed[k]->setText(rehab_.Ed[k]);
        grid->addWidget(Ed[k], row, 0);
        grid->addWidget(amount(15 + k), row++, 1);
        // The free items have no deductible-part label, and recompute reads only indices 0 to 14,
        // so these null entries are never dereferenced there.
        Odlicz[15 + k] = nullptr;
    }
    SumaLbl = new QLabel(this);
    SumaLbl->setObjectName(QStringLiteral("SumaLbl"));
    SumaLbl->setAlignment(Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("<b>Razem kwota odliczenia</b>"), this), row, 0);
    grid->addWidget(SumaLbl, row++, 1, 1, 2);

    // A zero amount shows as an empty box rather than as 0,00; any other amount is shown as
    // loaded.
    for (int i = 0; i < TOdlRehab::kAmounts; ++i) {
        if (rehab_.P[i].isZero()) Kwota[i]->setIsEmpty(true);
        else Kwota[i]->setValue(rehab_.P[i]);
    }

    QHBoxLayout* buttons = SaveCancelRow(this, ZapiszBtn, AnulujBtn, QStringLiteral("&Zapisz"), QStringLiteral("&Anuluj"));
    ZapiszBtn->setAutoDefault(false);
    AnulujBtn->setAutoDefault(false);
    connect(ZapiszBtn, &QPushButton::clicked, this, &TOdlRehabFrm::ZapiszBtnClick);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addLayout(buttons);
    // Must run after every Odlicz label and SumaLbl exist, since it writes to all of them.
    recompute();
}

void TOdlRehabFrm::recompute()
{
    // A label stays blank unless its amount is positive; otherwise it shows Deductible for the
    // item numbered from 1, e.g. index 0 asks for item 1.
    for (int i = 0; i < 15; ++i)
        Odlicz[i]->setText(rehab_.P[i].isPositive() ? FormatAmount(rehab_.Deductible(i + 1)) : QString());
    SumaLbl->setText(FormatDisplayAmount(rehab_.Total(), QString()));
}

void TOdlRehabFrm::ZapiszBtnClick()
{
    // What is typed in the current box counts even when Alt+Z did not move the focus.
    for (int i = 0; i < TOdlRehab::kAmounts; ++i) rehab_.P[i] = RoundAmount(2, Kwota[i]->ValueReal());
    // The kind texts are read only here, not while typing.
    for (int k = 0; k < 3; ++k) rehab_.Ed[k] = Ed[k]->text();
    // When WrittenOrReported returns false, the dialog stays open and keeps what was typed.
    if (!WrittenOrReported(QStringLiteral("Nie udało się zapisać wydatków na cele rehabilitacyjne."),
                           [this] { rehab_.Save(podatId_, rodz_); }))
        return;
    // Redraws the labels for values taken straight from the boxes above, which may differ from
    // what the last exit handler stored.
    recompute();
    accept();
}
