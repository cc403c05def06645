#pragma once
// "Eksport danych wybranych podatników": the chosen taxpayers go into an exchange file.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class TCheckList;

class TEksportFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEksportFrm(QWidget* parent = nullptr);

    TCheckList* ListaZazn;   // one line per taxpayer, its id as the line's value
    QPushButton *ZaznaczBtn, *OdznaczBtn, *EksportBtn, *CloseBtn;
    QLineEdit* EdNazwaPliku;
    QToolButton* PrzegladajBtn;
    QStatusBar* StatusBar;

    void ZaznaczBtnClick();
    void OdznaczBtnClick();
    // Writes the checked taxpayers into the named file; gives whether the file was written.
    bool EksportBtnClick();

private:
    void fillList();
    void showCount();
    void browse();
};
