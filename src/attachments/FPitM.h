#pragma once
// PIT/M: the income of minor children taxed together with a parent's income, per person.
// Box 29 says whether the right to the income belongs to both parents (boxes 30 and 31 take
// half of the totals) or to one.

#include "attachments/Zalacznik.h"

class TPitM : public TZalacznik {
public:
    TPitM();

    void Clear() override;
    void Calculate() override;
    void Verify() const override;

    QString Caption() const;
    // Box 29 is a pair of squares, not an amount: asking for its amount is a wrong box number.
    Amount GetPole(int box) const override;

    // Box 29, exclusive squares: 1 "obojgu rodzicom", 2 "tylko jednemu z rodziców".
    void SetP29(int square, bool flag);
    bool GetP29(int square) const { return Square(29, square); }

protected:
    bool DrukCustom(int box) const override;
    void LoadRow(const TTable* row) override;
    // Other box numbers are ignored by SetField without a word.
    void warnUndefined(const char* op, int box) const override;
};
