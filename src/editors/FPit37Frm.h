#pragma once
// The PIT-37 editor: three pages as the paper form, the notes and the verification page.

#include "editors/FDeklFrm.h"
#include "declarations/FPit37.h"

#include <QStringList>

class QComboBox;

class TPit37Frm : public TDeklFrm {
    Q_OBJECT
public:
    explicit TPit37Frm(int podatId, QWidget* parent = nullptr);

    TPit37& model() { return model_; }

    QComboBox* FUrzad = nullptr;
    QPushButton* UrzadBtn = nullptr;
    QPushButton* OppBtn = nullptr;
    QPushButton* WstawPozytekBtn = nullptr;
    QPushButton* PelnomocnikBtn = nullptr;
    QPushButton* RxSpeedButton1 = nullptr;   // taxpayer's costs menu
    QPushButton* KosztyMalBtn = nullptr;     // spouse's costs menu
    QPushButton* WstawBtn = nullptr;         // spouse's surname and address from the taxpayer's

    void UrzadBtnClick();
    void OppBtnClick();
    void WstawPozytekBtnClick();
    void PelnomocnikBtnClick();
    void CopySurnameToSpouse();
    void CopyAddressToSpouse();

    // The texts of the mode-frame warning and of the costs menu items.
    static QString ModeChangeMessage();
    static QStringList CostCaptions();

protected:
    bool loadModel() override;
    bool saveModel() override;
    QString caption() const override;
    int podatId() const override { return podatId_; }
    bool spouseShown() const override { return model_.IsJoint(); }
    bool boxEditable(int box) const override;
    TAmountStyle amountStyle(int box) const override;
    bool cappedBox(int box) const override;
    Amount upperLimit(int box) const override;
    bool hasItemButton(int box) const override;
    void itemise(int box) override;
    void afterLoad() override;

private:
    void fillOffices();
    // Shows the office of that id in the list (the blank entry when none).
    void selectOffice(int urzadId);
    QPushButton* costsButton(int box, const QString& name);

    int podatId_;
    TPit37 model_;
};
