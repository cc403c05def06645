#pragma once
// Pieces the exchange dialogs share: a dialog that stays open while its command runs, a file
// box that takes a file dropped on it, a list of taxpayers with check marks, the status line
// that counts them, and the buttons.

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QStatusBar;
class QToolButton;

// A file-name box that takes the name of a file dropped on it.
class TFileBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TFileBox(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// A list whose lines carry check marks and a value each (a taxpayer's id, a file's path).
class TCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckList(QWidget* parent = nullptr);
    void addLine(const QString& text, const QVariant& value);
    void setAllChecked(bool checked);
    int checkedCount() const;
    // Values of the checked lines, from the top.
    QVariantList checkedValues() const;

Q_SIGNALS:
    // A line's check mark was changed (by the user or by code).
    void checksChanged();
};

// A dialog that cannot be closed (close box, Esc) while its command runs.
class TBusyDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    bool Running() const { return running_; }

public Q_SLOTS:
    void reject() override;

protected:
    void setRunning(bool on) { running_ = on; }
    void closeEvent(QCloseEvent* e) override;

private:
    bool running_ = false;
};

// " Zaznaczono: " + the number of checked lines.
QString CheckedCountText(int count);

// A "..." button beside a box.
QToolButton* NewBrowseButton(const QString& name, QWidget* parent = nullptr);
// A box with its "..." button in one row.
QHBoxLayout* BoxWithBrowseButton(QWidget* box, QToolButton* button);
// A dialog button that Enter does not press unless it is the default one.
QPushButton* NewDialogButton(const QString& text, const QString& name);
// A one-panel status line at the foot of a dialog.
QStatusBar* NewStatusLine();
