#pragma once
// The accounting office's data: its NIP, name and address and the representative's data.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TBiuroFrm : public QDialog {
    Q_OBJECT
public:
    explicit TBiuroFrm(QWidget* parent = nullptr);

    QLineEdit *NIP, *Nazwa, *AdresKor;
    QLineEdit *Kraj, *Wojew, *Powiat, *Gmina, *Ulica, *Posesja, *Lokal, *Miasto, *KodPoczt, *Poczta;
    QLineEdit *RepNIP, *RepNazwisko, *RepImie, *RepAdresKor;
    QPushButton *Zapisz, *Anuluj;

    // Colours both NIP boxes by their validity.
    void CheckNip();
    // Saves as "&Zapisz" does; gives whether the row was written (the dialog then accepts).
    bool Save();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
