#pragma once
// The organisation picker: organisations of public benefit (table OPP) with a town filter;
// "&Wybierz" hands the chosen KRS number and name to the caller. The list itself is loaded
// from the ministry's file ("Wczytaj &listę..."); its title gives the date of its state.

#include <QDate>
#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TOppFrm : public QDialog {
    Q_OBJECT
public:
    explicit TOppFrm(QWidget* parent = nullptr);

    QString krs() const { return krs_; }
    QString nazwa() const { return nazwa_; }

    // "Dowolna" switches the filter off; a town shows its organisations from the first.
    void setTown(const QString& town);
    int rowCount() const;
    void selectRow(int row);
    void WybierzBtnClick();

    // Loads the list from the file with the date of its state, then shows it; a file that
    // cannot be loaded is reported and the list stays as it was. Gives whether it loaded.
    bool LoadList(const QString& path, const QDate& state);
    // "Wczytaj &listę...": asks for the file and the date of the list's state.
    void WczytajBtnClick();

    QTableView* Grid;
    QComboBox* EdMiasto;
    QLabel* KrsLbl;
    QLabel* NazwaLbl;
    QLabel* MiastoLbl;
    QPushButton* WczytajBtn;

private:
    void showList();
    void reload(const QString& town);
    void showCurrent();

    QStandardItemModel* model_;
    QString krs_, nazwa_;
};
