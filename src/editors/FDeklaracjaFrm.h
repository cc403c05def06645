#pragma once
// What the editors of the main declarations (PIT-36, PIT-36L, PIT-37, PIT-38) share beyond
// TDeklFrm: the office list with its "..." to the register's offices, the 1% organisation
// picker and "»" for 1% of the tax due, the proxy's name from the accounting office's data.
// A form's window adds these controls to its sheets with DeclarationExtras() and wires them
// with wireDeclarationControls() after build().

#include "editors/FDeklFrm.h"

class QComboBox;
class TDeklaracja;

// The boxes of a declaration the shared controls sit in.
struct TDeklaracjaBoxes {
    int year;       // the year of the form (a label "FRok"); 0: none
    int office;     // the office's drop-down list "FUrzad" and "UrzadBtn"
    int oppName;    // "FNazwaOPP" and "OppBtn"
    int oppNumber;  // "FNumerOPP"
    int oppAmount;  // "WstawPozytekBtn" beside it
    int taxDue;     // the tax the 1% is taken from
    int proxy;      // "FPelnomocnik" and "PelnomocnikBtn"
};

class TDeklaracjaFrm : public TDeklFrm {
    Q_OBJECT
public:
    QComboBox* FUrzad = nullptr;
    QPushButton* UrzadBtn = nullptr;
    QPushButton* OppBtn = nullptr;
    QPushButton* WstawPozytekBtn = nullptr;
    QPushButton* PelnomocnikBtn = nullptr;

    void UrzadBtnClick();
    void OppBtnClick();
    void WstawPozytekBtnClick();
    void PelnomocnikBtnClick();

    // The shared controls as extras of the sheets.
    static QVector<TDodatek> DeclarationExtras(const TDeklaracjaBoxes& boxes);

    // The texts of the mode-frame warning and of the costs menu items (forms with a filing
    // method and employment income: PIT-36, PIT-37).
    static QString ModeChangeMessage();
    static QStringList CostCaptions();

protected:
    TDeklaracjaFrm(const QString& windowName, TDeklaracja& model, const TDeklaracjaBoxes& boxes, int podatId,
                   QWidget* parent);

    // Finds the shared controls, connects them and gives them their hints.
    void wireDeclarationControls();

    bool loadModel() override;
    bool saveModel() override;
    int podatId() const override { return podatId_; }
    void afterLoad() override;

    // The filing method (box `box`, four squares) is set in the taxpayer's set of forms, not
    // here: its squares take no input and a click on its frame says so.
    void lockFilingMethod(int box);
    // The menu of the standard employment costs on button `name`, each item putting its
    // amount into box `box`.
    QPushButton* costsButton(int box, const QString& name);

    // The model's taxpayer's trimmed surname and first name, for the caption.
    QString taxpayerName() const;

private:
    void fillOffices();
    // Shows the office of that id in the list (the blank entry when none).
    void selectOffice(int urzadId);

    TDeklaracja& decl_;
    TDeklaracjaBoxes boxes_;
    int podatId_;
};
