#pragma once
// The revenue and costs behind one foreign-income box of a PIT/ZG (Zagranica.db): the user
// types both and sees the income (revenue - costs, may be negative) whenever an amount is
// left. "Zapisz" stores the record at once; the PIT/ZG editor then passes both to its model.

#include "attachments/Zalacznik.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TGSkEditCalc;

class TZagranicaFrm : public QDialog {
    Q_OBJECT
public:
    // person: 0 the taxpayer, 1 the spouse; box: one of the foreign-income boxes.
    TZagranicaFrm(int podatId, int person, int nrZal, int box, QWidget* parent = nullptr);

    // The record after "Zapisz" (blank amounts as 0).
    Amount Przychod() const { return zagranica_.Przychod.value_or(Amount()); }
    Amount Koszty() const { return zagranica_.Koszty.value_or(Amount()); }
    void ZapiszBtnClick();

    TGSkEditCalc* PrzychodEdit;
    TGSkEditCalc* KosztyEdit;
    QLabel* DochodLbl;
    QPushButton* ZapiszBtn;
    QPushButton* AnulujBtn;

private:
    void recompute();

    int podatId_, person_, nrZal_, box_;
    TZagranica zagranica_;
};
