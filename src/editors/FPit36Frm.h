#pragma once
// The PIT-36 editor: six pages as the paper form, the notes and the verification page.

#include "declarations/FPit36.h"
#include "editors/FDeklaracjaFrm.h"

class TPit36Frm : public TDeklaracjaFrm {
    Q_OBJECT
public:
    explicit TPit36Frm(int podatId, QWidget* parent = nullptr);

    TPit36& model() { return model_; }

    QPushButton* RxSpeedButton1 = nullptr;   // taxpayer's costs menu
    QPushButton* KosztyMalBtn = nullptr;     // spouse's costs menu
    QPushButton* WstawBtn = nullptr;         // box 192 := box 189
    QPushButton* UtrataBtn = nullptr;        // the taxpayer's lost deductions (box 155)
    QPushButton* UtrataMalBtn = nullptr;     // the spouse's (box 156)

    void WstawBtnClick();
    // The loss-of-right dialog of the person of box 155 or 156; on "&Zapisz" both amounts go
    // to the model.
    void UtrataClick(int box);

protected:
    QString caption() const override;
    bool spouseShown() const override { return model_.IsJoint(); }
    bool boxEditable(int box) const override;
    TAmountStyle amountStyle(int box) const override;
    bool cappedBox(int box) const override;
    Amount upperLimit(int box) const override;
    QString labelText(int box) const override;
    void spinExit(const TPoz& p, int value) override;
    bool hasItemButton(int box) const override;
    void itemise(int box) override;
    void afterLoad() override;

private:
    TPit36 model_;
};
