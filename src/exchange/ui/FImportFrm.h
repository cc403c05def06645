#pragma once
// "Import danych podatników": adds the taxpayers of an exchange file who are not in the register.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

class TImportFrm : public QDialog {
    Q_OBJECT
public:
    explicit TImportFrm(QWidget* parent = nullptr);

    QLineEdit* EdNazwaPliku;
    QToolButton* PrzegladajBtn;
    QPushButton *CzytajBtn, *CloseBtn;

    // Reads the named file; gives the number of taxpayers added (-1 when nothing was read).
    int CzytajBtnClick();
    // Whether the dialog may close now (not while an import runs).
    bool CanClose() const { return canClose_; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void browse();
    void setImporting(bool on);

    bool canClose_ = true;
};
