#pragma once
// "Wczytanie danych podatników z programu Biuro Kadmo": chosen clients of the accounting-office
// program come over as PIT-36 taxpayers.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class TCheckList;

class TKadmoFrm : public QDialog {
    Q_OBJECT
public:
    explicit TKadmoFrm(QWidget* parent = nullptr);

    QLineEdit* EdFolder;
    QToolButton* PrzegladajBtn;
    QPushButton* CzytajKadmoBtn;
    TCheckList* ListaZazn;   // one line per client, the path of its data file as the line's value
    QPushButton *ZaznaczBtn, *OdznaczBtn, *ImportBtn, *CloseBtn;
    QStatusBar* StatusBar;

    // "&Utwórz listę podatników": gives the number of clients listed.
    int CzytajKadmoBtnClick();
    void ZaznaczBtnClick();
    void OdznaczBtnClick();
    // "&Importuj zaznaczonych podatników": gives the number added (-1 when none was checked).
    int ImportBtnClick();

private:
    void showCount();
    void browse();
};
