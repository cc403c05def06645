#pragma once
// The about box.

#include <QDialog>

class QIcon;
class QLabel;

// The program's icon, drawn: a form sheet with the year.
QIcon AppIcon();

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QLabel* ProductName;
    QLabel* DataFolder;   // the data folder open in the program

protected:
    void showEvent(QShowEvent* e) override;
};
