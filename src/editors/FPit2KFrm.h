#pragma once
// The PIT-2K statement in one dialog: the identification of the taxpayer and the spouse as the
// register holds it, the loan, the years of the construction, the kind of investment and the
// expenses. "&Zapisz" checks the years and the expenses first and saves only when both agree.

#include "attachments/FPit2K.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class TGSkEditCalc;

class TPit2KFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPit2KFrm(int podatId, QWidget* parent = nullptr);

    TPit2K& model() { return model_; }
    // "&Zapisz": the controls into the model, the checks, the save; closes when saved.
    void PostBtnClick();

    QLabel* PodatnikLbl;
    QLabel* MalzonekLbl;
    QSpinBox* RokKred;
    TGSkEditCalc* KwKred;
    QSpinBox* RokBud;
    QSpinBox* RokZak;
    QCheckBox* Inwestycja[TPit2K::inCount];
    TGSkEditCalc* KwWydat;
    TGSkEditCalc* KwFakt;
    QDateEdit* DataDekl;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

protected:
    void done(int r) override;

private:
    void refresh();
    void takeControls();

    TPit2K model_;
};
