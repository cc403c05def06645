#pragma once
// The choice of a data folder: open an existing one, create a new one, or give up (at
// start: end the program; from the menu: keep the folder that is open). Shown at start
// when the data folder of the settings does not open, and by "System" -> "Folder danych…".

#include <QDialog>

class QAbstractButton;
class TDM;

class TDataFolderFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { AtStart, Switch };
    enum class Choice { GiveUp, OpenExisting, CreateNew, Continue };

    // `message` says why the choice is asked ("" for none); `canContinue` offers to go on
    // with the tables that did open.
    TDataFolderFrm(Mode mode, const QString& message, const QString& openFolder, bool canContinue,
                   QWidget* parent = nullptr);
    Choice choice() const { return choice_; }
    QAbstractButton* button(Choice c) const;

private:
    void choose(Choice c);

    Choice choice_ = Choice::GiveUp;
    QAbstractButton* buttons_[4] = {};
};

// Asks until a data folder opens or the user gives up. The folder opened is recorded in the
// user's own settings. Returns whether the program has a data folder to work on: at start
// false means the user chose to end; from the menu, giving up keeps the folder that is open.
bool ChooseDataFolder(TDM* dm, TDataFolderFrm::Mode mode, const QString& message, QWidget* parent = nullptr);

// Start-up: opens the data folder of the settings (on a user's first start the user's own
// data folder is made first); when it does not open, the choice. false: end the program.
bool OpenDataFolderAtStart(TDM* dm);
