/*
 * A dialog for the revenue and costs of one PIT/ZG foreign-income box. The constructor loads the
 * stored TZagranica record for taxpayer, person, attachment and box. It fills two amount edits,
 * blank when an amount is absent, and shows their difference in DochodLbl, recomputed whenever an
 * edit is left. ZapiszBtnClick refuses negative amounts, writes the record, copies it into
 * zagranica_ for Przychod() and Koszty(), and accepts.
 */
#include "editors/FZagranicaFrm.h"

#include "core/DbError.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "widgets/BoxWidgets.h"
#include "widgets/GSkEditCalc.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An absent amount gives a blank edit rather than 0.00, so "no amount" and "zero" stay apart until
// saving.
TGSkEditCalc* amountEdit(QWidget* parent, const char* name, const OptAmount& value)
{
    auto* e = new TGSkEditCalc(parent);
    e->setObjectName(QLatin1String(name));
    e->setCheckOptions({});
    e->setDisplayFormat(QStringLiteral("#,##0.00"));
    if (value) {
        e->setValue(*value);
        e->setIsEmpty(false);
    } else {
        e->setIsEmpty(true);
    }
    return e;
}

}  // namespace

TZagranicaFrm::TZagranicaFrm(int podatId, int person, int nrZal, int box, QWidget* parent)
    : QDialog(parent), podatId_(podatId), person_(person), nrZal_(nrZal), box_(box)
{
    setObjectName(QStringLiteral("TZagranicaFrm"));
    // The title carries the box number; box 13, for example, gives "PIT/ZG poz.13".
    setWindowTitle(QStringLiteral("PIT/ZG poz.") + QString::number(box));
    zagranica_.Load(podatId, person, nrZal, box);

    PrzychodEdit = amountEdit(this, "PrzychodEdit", zagranica_.Przychod);
    KosztyEdit = amountEdit(this, "KosztyEdit", zagranica_.Koszty);
    DochodLbl = new QLabel(this);
    DochodLbl->setObjectName(QStringLiteral("DochodLbl"));
    DochodLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Taken before any layout, so this is the edit's width at creation.
    DochodLbl->setMinimumWidth(PrzychodEdit->width());
    // Leaving either edit refreshes the income; typing alone does not.
    connect(PrzychodEdit, &TGSkEditCalc::exited, this, &TZagranicaFrm::recompute);
    connect(KosztyEdit, &TGSkEditCalc::exited, this, &TZagranicaFrm::recompute);

    auto* form = new QFormLayout;
    auto* p = new QLabel(QStringLiteral("&Przychód"), this);
    p->setBuddy(PrzychodEdit);
    auto* k = new QLabel(QStringLiteral("&Koszty"), this);
    k->setBuddy(KosztyEdit);
    form->addRow(p, PrzychodEdit);
    form->addRow(k, KosztyEdit);
    form->addRow(new QLabel(QStringLiteral("Dochód (przychód - koszty)"), this), DochodLbl);

    QHBoxLayout* buttons = SaveCancelRow(this, ZapiszBtn, AnulujBtn);
    connect(ZapiszBtn, &QPushButton::clicked, this, &TZagranicaFrm::ZapiszBtnClick);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);
    // Shows the income for the loaded amounts before the dialog appears.
    recompute();
}

void TZagranicaFrm::recompute()
{
    // Both amounts are rounded to two decimals before subtracting. For example, revenue 1200.00
    // and costs 1500.00 show -300.00.
    const Amount revenue = RoundAmount(2, PrzychodEdit->ValueReal());
    const Amount costs = RoundAmount(2, KosztyEdit->ValueReal());
    DochodLbl->setText(FormatAmount(revenue - costs));
}

void TZagranicaFrm::ZapiszBtnClick()
{
    // What is typed in the current box counts even when Alt+Z did not move the focus.
    auto value = [](TGSkEditCalc* e) -> OptAmount {
        // A blank edit saves as no amount, which Przychod() and Koszty() later read as 0.
        if (e->IsEmpty()) return std::nullopt;
        return RoundAmount(2, e->ValueReal());
    };
    TZagranica z;
    z.Przychod = value(PrzychodEdit);
    z.Koszty = value(KosztyEdit);
    // Revenue and costs are never negative: the model would not take them.
    for (const OptAmount* a : {&z.Przychod, &z.Koszty})
        if (*a && a->value().isNegative()) {
            ShowWarning(QStringLiteral("Kwota nie może być ujemna."));
            return;
        }
    // When the write fails, the dialog stays open and zagranica_ keeps the loaded record.
    if (!WrittenOrReported(QStringLiteral("Nie udało się zapisać dochodu z zagranicy."),
                           [&] { z.Save(podatId_, person_, nrZal_, box_); }))
        return;
    // Updated only after the write, so Przychod() and Koszty() give what was stored.
    zagranica_ = z;
    recompute();
    accept();
}
