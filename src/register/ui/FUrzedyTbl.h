#pragma once
// The list of tax offices with their transfer-form data; adds, edits and deletes offices.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class TTableList;

class TUrzedyTbl : public QDialog {
    Q_OBJECT
public:
    explicit TUrzedyTbl(QWidget* parent = nullptr);

    // Shows the list modally; gives whether the list may have changed.
    static bool Execute(QWidget* parent);
    bool Changed() const { return changed_; }

    QTableView* List;
    QLabel *NazwaA, *NazwaB, *Konto;
    QPushButton *Dodaj, *Popraw, *Usun, *Zamknij;

    // The buttons' work; `Add` and `Edit` open the editor modally.
    void Add();
    void Edit();
    void Delete();

private:
    void showCurrent();
    void selectCurrent();

    TTableList* model_;
    bool changed_ = false;
    bool syncing_ = false;
};
