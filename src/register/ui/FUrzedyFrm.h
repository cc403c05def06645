#pragma once
// The tax office editor, in new or edit mode (edit: the current row of `Urzedy`).

#include <QDialog>

class QLineEdit;
class QPushButton;

class TUrzedyFrm : public QDialog {
    Q_OBJECT
public:
    TUrzedyFrm(bool isNew, QWidget* parent = nullptr);

    QLineEdit *Nazwa, *NazwaA, *NazwaB, *Konto;
    QPushButton *Zapisz, *Anuluj;

    // Saves as "&Zapisz" does; gives whether the row was written (the dialog then accepts).
    bool Save();

private:
    bool isNew_;
    int editedId_ = 0;
};
