#pragma once
// PIT-36L: business income taxed at the flat 19 %; taxpayer only. The business row comes
// from PIT/Z or PIT/B plus PIT/ZG; lost deductions raise the base or reduce the losses.

#include "declarations/Deklaracja.h"

class TPit36L : public TDeklaracja {
public:
    TPit36L();

    void Clear() override;
    void Calculate() override;
    void Verify() const override;
    bool HasOpp() const override;

    bool HasPitB() const { return GetPole(111).isPositive(); }
    bool HasPitZ() const { return GetPole(112).isPositive(); }
    bool HasPitZG() const { return GetPole(113).isPositive(); }

    // The squares 21 (documentation of art. 25a), 22 (earlier exemption) and 110 (consent),
    // the texts 108, 109 and the sources of the losses (StalePit36L::kStraty) are boxes:
    // Square/SetSquare, BoxText/SetBoxText. The year of box 23 (not negative) and the counts
    // of boxes 115, 116 (0 to 99) are counts.
    int Rok23() const { return Count(23); }
    void SetRok23(int year) { SetCount(23, year); }
    int Liczba(int box) const { return box == 115 || box == 116 ? Count(box) : 0; }
    void SetLiczba(int box, int count)
    {
        if (box == 115 || box == 116) SetCount(box, count);
    }

    // Lost deductions (business part, agricultural part): the dialog writes the record itself.
    void SetUtrataGosp(Amount a);
    void SetUtrataRol(Amount a);
    Amount UtrataGosp() const { return utrataGosp_; }
    Amount UtrataRol() const { return utrataRol_; }

protected:
    bool AcceptField(int box, Amount& value) override;
    bool DrukCustom(int box) const override;
    void LoadCounts(const TTable* podatnik) override;
    void LoadAttachments() override;
    void LoadRow(const TTable* row) override;

private:
    Amount utrataGosp_, utrataRol_;
    Amount pitBRevenue_, pitBCosts_;
    Amount foreignIncome_, foreignCosts_, foreignTax_;
};
