#pragma once
// The bank transfer order window: every field of the order prefilled for the taxpayer, to be
// checked and changed; "&Drukuj" checks the fields, asks for the printer and copies and prints
// the order onto the pre-printed form; "&Podgląd" shows it drawn on the form's outline.

#include "transfer/FPrzelew.h"

#include <QDialog>
#include <QLineEdit>

class QComboBox;
class QLabel;
class QRadioButton;
class TDrukFrm;
class TGSkEditCalc;

// A line of the order. What the program puts in is kept whole, even beyond what may be typed
// (an account written with blanks, a long address), so that nothing is cut unseen; typing can
// then only shorten it.
class TCellEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCellEdit(int typingLimit, QWidget* parent = nullptr);
    void setFilled(const QString& text);
    int typingLimit() const { return limit_; }

private:
    int limit_;
};

class TPrzelewFrm : public QDialog {
    Q_OBJECT
public:
    // `druk` is the print dialog of the run (printer, copies, margins).
    explicit TPrzelewFrm(TDrukFrm& druk, QWidget* parent = nullptr);

    // Prefills the window for the taxpayer; false (with a warning) when there is none.
    bool Prepare(int podatId);
    // Shows the data; reads what the window holds.
    void Show(const TPrzelewDane& d);
    TPrzelewDane Dane() const;

    // "&Drukuj": the checks (a failed one shows its warning, puts the focus on its field and
    // stops), then the print dialog; each copy is its own job. The window closes after
    // printing and stays open when the print dialog is cancelled or the job fails.
    bool Print();
    // "&Podgląd": the order on the form's outline, from what the window holds now.
    void Preview();

    // The control of a field ("EdNazwaAUS" ...) and the label of the payer-account field.
    QWidget* field(PrzelewPole pole) const;
    QLabel* kontoNadLabel() const { return kontoNadLabel_; }
    TGSkEditCalc* kwotaEdit() const { return kwota_; }
    QRadioButton* wplataButton() const { return wplata_; }
    QRadioButton* przelewButton() const { return przelew_; }

private:
    void operationChanged();
    void kwotaLeft();
    void markOverflow(TCellEdit* edit, PrzelewPole pole);
    TCellEdit* addLine(PrzelewPole pole, const char* name);

    TDrukFrm& druk_;
    TPrzelewDane dane_;   // what is not in a control: caption, the taxpayer's account
    bool filling_ = false;
    TCellEdit* nazwaA_;
    TCellEdit* nazwaB_;
    TCellEdit* kontoUS_;
    TGSkEditCalc* kwota_;
    QRadioButton* wplata_;
    QRadioButton* przelew_;
    QLabel* kontoNadLabel_;
    TCellEdit* kontoNad_;
    TCellEdit* nadawca1_;
    TCellEdit* nadawca2_;
    TCellEdit* nip_;
    QComboBox* typ_;
    TCellEdit* okres_;
    QComboBox* symbol_;
    TCellEdit* identyf_;
    QWidget* operacja_;
};

// The main window's "P&rzelew" for the taxpayer.
void PrzelewCommand(TDrukFrm& druk, int podatId, QWidget* parent);
