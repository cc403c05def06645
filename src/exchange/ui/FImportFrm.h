#pragma once
// "Import danych podatników": adds the taxpayers of an exchange file who are not in the register.

#include "exchange/ui/ExchangeWidgets.h"

class QLineEdit;
class QPushButton;
class QToolButton;

class TImportFrm : public TBusyDialog {
    Q_OBJECT
public:
    explicit TImportFrm(QWidget* parent = nullptr);

    QLineEdit* EdNazwaPliku;
    QToolButton* PrzegladajBtn;
    QPushButton *CzytajBtn, *CloseBtn;

    // Reads the named file; gives the number of taxpayers added (-1 when nothing was read).
    int CzytajBtnClick();
private:
    void browse();
    void setImporting(bool on);
};
