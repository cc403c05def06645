#pragma once
// PIT/D: housing reliefs under acquired rights, filed by both spouses together (one row of
// PitD.db per taxpayer), with both persons' identification and home address.

#include "forms/Formularz.h"

class TPitD : public TFormularz {
public:
    TPitD();

    void Clear() override;
    // kind: 36 or 37 for the main declaration it goes with, 28 otherwise.
    // false (warning) when the taxpayer is missing.
    bool Load(int podatId, int kind);
    // For the taxpayer's main declaration as the register names it.
    bool LoadFor(const TFormTarget& t) override;
    bool Save();
    void Calculate() override;
    void Verify() const override;

    // Box 39 is the text of the kind of expense, not an amount: its amount or its printing
    // asked for is a wrong box number.
    Amount GetPole(int box) const override;
    bool GetDruk(int box) const override;

    int Kind() const { return kind_; }
    QString Caption() const;

    TIdentyfikacja& Id() { return *id_; }
    const TIdentyfikacja& Id() const { return *id_; }
    // Any field of the spouse's section A is filled.
    bool SpouseDataPresent() const { return id_->osoba(stMalzonek).anyFilled(); }

    // One amount a main declaration takes: the whole and the spouses' split of it.
    struct TUdzial {
        Amount whole, taxpayer, spouse;
        // A joint return takes the couple's whole amount. A return filed apart takes the
        // taxpayer's share once the amount is split (either share given, even 0 % / 100 %),
        // the whole only when it is not split.
        Amount Taken(bool joint) const;
    };
    // What the main declarations take: interest relief (34 split 37/38), housing expenses
    // (44 split 47/48), relief from tax (53 split 56/57).
    struct TSumy {
        TUdzial interest, expenses, tax;
    };
    TSumy Sumy() const;
    // The amounts of the taxpayer's PIT/D loaded for that main form; false when no row.
    static bool ReadTotals(int podatId, int kind, TSumy* out);

protected:
    bool AcceptField(int box, Amount& value) override;
    bool DrukCustom(int box) const override;

private:
    TUdzial udzial(int whole, int taxpayer) const
    {
        return {GetPole(whole), GetPole(taxpayer), GetPole(taxpayer + 1)};
    }
    void splitNote(int a, int total, const QString& secondLine);
    void verifySplit(int a, int total) const;
    bool partB2HasData() const;
    bool partB3HasData() const;
    bool partCHasData() const;

    int kind_ = 37;
};
