#pragma once
// The taxpayer editor: one row of `Podatnik` with the taxpayer's and the spouse's data,
// the main form, the filing method, the office and the attachments. Writes `Podatnik` only.

#include "register/PodatnikRecord.h"

#include <QDialog>
#include <QHash>
#include <QVector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

class TPodatnikFrm : public QDialog {
    Q_OBJECT
public:
    // A new taxpayer (`isNew`) or the current row of `Podatnik`.
    TPodatnikFrm(bool isNew, QWidget* parent = nullptr);

    // The boxes of one person, public for the tests and the editors that follow this one.
    struct Person {
        QLineEdit *NIP = nullptr, *Nazwisko = nullptr, *Imie = nullptr, *DataUr = nullptr, *Pesel = nullptr;
        QLineEdit *Kraj = nullptr, *Wojew = nullptr, *Powiat = nullptr, *Gmina = nullptr, *Ulica = nullptr;
        QLineEdit *Posesja = nullptr, *Lokal = nullptr, *Miasto = nullptr, *KodPoczt = nullptr, *Poczta = nullptr;
        QLineEdit* Konto = nullptr;
        QToolButton* DataUrBtn = nullptr;
    };
    Person P, M;

    QTabWidget* Pages = nullptr;
    QButtonGroup* Glowny = nullptr;   // ids 0..3 in the order of MainFormSymbols()
    QButtonGroup* Sposob = nullptr;   // ids 0..3, the filing method codes
    QGroupBox* SposobBox = nullptr;
    QComboBox* Urzad = nullptr;
    QToolButton* UrzadBtn = nullptr;
    QToolButton* MNazwiskoBtn = nullptr;
    QPushButton* AdresBtn = nullptr;
    QPushButton* Zapisz = nullptr;
    QPushButton* Anuluj = nullptr;

    // The attachment controls by (FormKind, person): a check box or a spin box.
    QCheckBox* Flag(int formKind, int person) const;
    QSpinBox* Count(int formKind, int person) const;
    QLabel* CountLabel(int formKind, int person) const;

    // What the controls hold now, as it would be saved.
    TPodatnikData Data() const;
    // Saves as "&Zapisz" does; gives whether the row was written (the dialog then accepts).
    bool Save();
    // The form rules for the chosen main form and filing method.
    void ApplyFormRules();
    // Colours every NIP, PESEL and account box by its validity.
    void CheckNumbers();
    // Whether what the boxes hold differs from what the editor opened with.
    bool Modified() const;
    // Esc and the close box: with unsaved changes asks whether to save them ("&Anuluj"
    // discards without asking).
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* buildPersonPage(Person& b, bool spouse);
    QWidget* buildAttachments();
    void fill(const TPodatnikData& d);
    void fillOffices(int selectId);
    void openOffices();
    void birthDateFromPesel(Person& b);
    void copyAddress();
    void leaveAddressBox(Person& b, QLineEdit* box);
    int key(int formKind, int person) const { return formKind * 2 + person; }
    // The data and the birth-date texts (a date typed in part is no date yet, but a change).
    QPair<TPodatnikData, QStringList> state() const;

    bool isNew_;
    bool rulesOn_ = false;
    bool checkedOnce_ = false;
    QHash<int, QCheckBox*> flags_;
    QHash<int, QSpinBox*> counts_;
    QHash<int, QLabel*> countLabels_;
    QPair<TPodatnikData, QStringList> opened_;
};
