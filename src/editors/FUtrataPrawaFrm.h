#pragma once
// Deductions or exemptions whose right the taxpayer or the spouse lost: the business part and
// the part of the special branches of agricultural production. "&Zapisz" writes them to the
// person's record at once (the declaration then takes both); "&Anuluj" leaves the record alone.
// Used by the PIT-36 and PIT-36L editors.

#include "core/Amount.h"

#include <QDialog>

class QPushButton;
class TGSkEditCalc;

class TUtrataPrawaFrm : public QDialog {
    Q_OBJECT
public:
    // `person`: stPodatnik or stMalzonek.
    TUtrataPrawaFrm(int podatId, int person, QWidget* parent = nullptr);

    // The amounts as they stand in the edits.
    Amount Gosp();
    Amount Rol();

    // Writes the record and closes with OK; a failed write is reported and the dialog stays.
    void ZapiszBtnClick();
    static QString SaveFailedMessage();

    TGSkEditCalc* GospEdit = nullptr;
    TGSkEditCalc* RolEdit = nullptr;
    QPushButton* ZapiszBtn = nullptr;
    QPushButton* AnulujBtn = nullptr;

private:
    int podatId_;
    int person_;
};
