#pragma once
// The defaults for a new taxpayer: address parts and tax office.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TDomyslneFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDomyslneFrm(QWidget* parent = nullptr);

    QComboBox* Wojew;
    QLineEdit *Powiat, *Gmina, *Miasto, *KodPoczt, *Poczta;
    QComboBox* Urzad;
    QPushButton *Zapisz, *Anuluj;

    // Reads `Domysl` into the boxes (each time the dialog is shown).
    void Fill();
    // Saves as "&Zapisz" does; gives whether the row was written (the dialog then accepts).
    bool Save();

protected:
    void showEvent(QShowEvent* e) override;
};
