#pragma once
// "Wczytanie danych podatników": chosen taxpayers of the previous year's register come over,
// with their spouses, offices and the descriptions of their PIT/B attachments.

#include "exchange/ui/ExchangeWidgets.h"

#include <memory>

class QProgressBar;
class QPushButton;
class TCheckList;
class TPreviousYear;

class TWczytaj2006Frm : public TBusyDialog {
    Q_OBJECT
public:
    explicit TWczytaj2006Frm(QWidget* parent = nullptr);
    ~TWczytaj2006Frm() override;

    // Opens the previous year's folder of the settings and shows the dialog when there is
    // somebody to take over; gives whether it was shown.
    static bool Execute(QWidget* parent);
    // Opens the tables of `folder` and fills the list; false (with the warning shown) when
    // the tables do not open or nobody is left to take over.
    bool Open(const QString& folder);

    TCheckList* EdLista;   // one line per taxpayer, his previous year's id as the line's value
    QPushButton *StartBtn, *ZaznaczBtn, *CloseBtn;
    QProgressBar* ProgressBar;

    void ZaznaczBtnClick();
    // Takes over the checked taxpayers; gives how many were added (-1 when none was checked).
    int StartBtnClick();

private:
    std::unique_ptr<TPreviousYear> source_;
};
