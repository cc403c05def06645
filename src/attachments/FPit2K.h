#pragma once
// PIT-2K: the statement of a taxpayer who starts using the housing-loan interest relief.
// One row per taxpayer; the identification of the taxpayer and the spouse is shown from the
// register and never written back. Its printed page numbers the boxes: 1, 2 the NIPs, 3 the
// office, 4 and 16 the names, 5 and 17 the birth dates, 6..15 and 18..26 the addresses,
// 27..34 the loan and the investment (squares 35..38 the kinds of box 31).

#include "forms/Formularz.h"

#include <QDate>
#include <QString>

class TPit2K : public TFormModel {
public:
    TPit2K() { Clear(); }

    // Kinds of investment, exclusive.
    enum TInwestycja { inBudowa, inWklad, inZakup, inNadbud, inCount };

    void Clear();
    // false (with a warning) when the taxpayer is missing; the model is then cleared.
    bool Load(int podatId);
    // false (with a warning, nothing written) when the taxpayer is missing.
    bool Save();
    // The checks before saving: the first failing one is shown as a warning and gives false.
    bool CheckForSave() const;

    int FormKind() const override { return fkPit2K; }
    QString Caption() const;
    static QString AmountHint();

    int PodatId = 0;
    TOsoba Osoba[2];   // taxpayer, spouse

    int RokKred = 0;   // year the loan was taken
    // Amounts: nullopt while blank (stored as null), so that 0 stays 0.
    OptAmount KwKred;  // loan amount
    int RokBud = 0;    // year construction started
    int RokZak = 0;    // year construction ended
    OptAmount KwWydat; // expenses incurred
    OptAmount KwFakt;  // of which documented by VAT invoices
    QDate DataDekl;    // date of filling in
    QString Urzad;     // the taxpayer's tax office (name), from the register

    // Setting a kind clears the others; clearing one changes nothing else.
    void SetInwestycja(int kind, bool flag);
    bool GetInwestycja(int kind) const { return kind >= 0 && kind < inCount && inwestycja_[kind]; }

    // What the printed page reads, by box number.
    bool LoadFor(const TFormTarget& t) override { return Load(t.podatId); }
    void Verify() const override;   // the form has no checks: an empty error list
    bool SpouseActive() const override { return true; }
    bool KnowsBox(int box) const override;
    BoxType TypeOf(int box) const override;
    Amount GetPole(int box) const override;
    bool GetDruk(int box) const override;
    bool IsWhole(int) const override { return false; }
    QString BoxText(int box) const override;
    QDate BoxDate(int box) const override;
    bool Square(int box, int square) const override;
    int Count(int box) const override;

private:
    const OptAmount* amountOf(int box) const;

    bool inwestycja_[inCount] = {};
};
