#pragma once
// The PIT-36L editor: three pages as the paper form, the notes and the verification page.

#include "declarations/FPit36L.h"
#include "editors/FDeklaracjaFrm.h"

class TPit36LFrm : public TDeklaracjaFrm {
    Q_OBJECT
public:
    explicit TPit36LFrm(int podatId, QWidget* parent = nullptr);

    TPit36L& model() { return model_; }

    QPushButton* WstawBtn = nullptr;    // box 59 := box 56
    QPushButton* UtrataBtn = nullptr;   // the deductions whose right was lost

    void WstawBtnClick();
    // The loss-of-right dialog for the taxpayer; on "&Zapisz" both amounts go to the model.
    void UtrataBtnClick();

protected:
    QString caption() const override;
    TAmountStyle amountStyle(int box) const override;
    bool cappedBox(int box) const override;
    Amount upperLimit(int box) const override;
    bool hasItemButton(int box) const override;
    void itemise(int box) override;

private:
    TPit36L model_;
};
