#pragma once
// PIT-37: income through payers taxed by the scale, with a taxpayer and a spouse column.

#include "declarations/Deklaracja.h"

#include <QStringList>

class TPit37 : public TDeklaracja {
public:
    TPit37();

    void Calculate() override;
    void Verify() const override;

    // Attachment counts (boxes 130..133) and residence certificates (134).
    bool HasPitO() const { return GetPole(130).isPositive(); }
    bool HasPitD() const { return GetPole(131).isPositive(); }
    // Boxes 101, 102 and 117 may be typed: no PIT/D and the filing is not joint.
    bool MayTypePitDBoxes() const { return !HasPitD() && !IsJoint(); }
    void SetCertyfikat(int count) { SetCount(134, count); }
    int Certyfikat() const { return Count(134); }

    // The upper limit of box 101 in the editor.
    Amount PossibleDeduction101() const;

    // The squares of boxes 7 and 8 (art. 29 ust. 4; the spouse's counts only under joint filing,
    // kept as stored), 129, 135 (1..2, at most one) and 136 (1..3, at most one), the texts 127,
    // 128 and the memo 137 are boxes of the table: Square/SetSquare, BoxText/SetBoxText.
    void SetPit135(int square, bool flag) { SetSquare(135, square, flag); }
    void SetPit136(int square, bool flag) { SetSquare(136, square, flag); }
    bool GetPit135(int square) const { return Square(135, square); }
    bool GetPit136(int square) const { return Square(136, square); }

protected:
    bool AcceptField(int box, Amount& value) override;
    bool DrukCustom(int box) const override;
    bool LoadsBox(int box) const override;
    bool SavesBox(int box) const override;
    void LoadCounts(const TTable* podatnik) override;
    void LoadAttachments() override;
    void LoadRow(const TTable* row) override;
};
