#pragma once
// The about box.

#include <QDialog>

class QLabel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QLabel* ProductName;

protected:
    void showEvent(QShowEvent* e) override;
};
