#pragma once
// The PIT-37 editor: three pages as the paper form, the notes and the verification page.

#include "editors/FDeklaracjaFrm.h"
#include "declarations/FPit37.h"

#include <QStringList>

class TPit37Frm : public TDeklaracjaFrm {
    Q_OBJECT
public:
    explicit TPit37Frm(int podatId, QWidget* parent = nullptr);

    TPit37& model() { return model_; }

    QPushButton* RxSpeedButton1 = nullptr;   // taxpayer's costs menu
    QPushButton* KosztyMalBtn = nullptr;     // spouse's costs menu
    QPushButton* WstawBtn = nullptr;         // spouse's surname and address from the taxpayer's

    void CopySurnameToSpouse();
    void CopyAddressToSpouse();

protected:
    QString caption() const override;
    bool spouseShown() const override { return model_.IsJoint(); }
    bool boxEditable(int box) const override;
    TAmountStyle amountStyle(int box) const override;
    bool cappedBox(int box) const override;
    Amount upperLimit(int box) const override;
    bool hasItemButton(int box) const override;
    void itemise(int box) override;
    void afterLoad() override;

private:
    TPit37 model_;
};
