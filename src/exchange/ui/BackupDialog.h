#pragma once
// What the backup and the restore dialog share: the folder box with its folder picker, the
// progress bar (hidden until data are copied), the status line and the buttons "&Start" and
// "Zamknij". "&Start" runs the command; while it runs the buttons are off and the window
// cannot be closed, and only painting gets through.

#include "exchange/ui/ExchangeWidgets.h"

#include "exchange/Backup.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TBackupDialog : public TBusyDialog, public TBackupProgress {
    Q_OBJECT
public:
    QLineEdit* Folder = nullptr;
    QToolButton* Browse = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* Status = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Close = nullptr;

    // TBackupProgress
    void busy(bool running) override;
    void status(const QString& text) override;
    void showBar(bool shown) override;
    void progress(qint64 done, qint64 total) override;

protected:
    struct TTexts {
        QString caption, folderLabel, closeText, statusPrefix;
    };
    TBackupDialog(const TTexts& texts, const QString& dataFolder, QWidget* parent);

    // The command of "&Start".
    virtual void run() = 0;
    const QString& dataFolder() const { return dataFolder_; }

private:
    void browse();
    void paintNow();

    QString dataFolder_;
};
