#pragma once
// The main window: the taxpayer register and every command of the program.
//
// Every command is a named QAction. A command runs a handler registered with setCommand;
// a command without a handler stays disabled, so menu items and buttons of functions that
// other modules bring are present but do nothing until those modules register them:
//   menu "System":  Wczytaj2007, WczytajKadmo, DaneBiura, KopiaBezp, Odtwarzanie, SprawdzDane, Eksport,
//                   Import, FolderDanych, Zakoncz
//   menu "Opcje":   ParametryDomyslne, OpcjeNadruku, KorektaWsp
//   menu bar:       Urzedy, OProgramie
//   tool bar:       Dodaj, Popraw, Usun, Zamknij, Przelew, Notatki, Kopiuj; pop-up KopiujDane
//   form buttons:   for each TaxpayerForms() row the edit command "Edycja<stem>" and the
//                   output commands named in the row (NadrukPITB, PodgladPITB, WydrukPITB ...)
// A registered command is enabled where the register's rules allow it. While no data folder
// is open only the commands that need no tables are (closing, the print options, the
// data folder choice, the about box).

#include "register/PodatnikRules.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTableView;
class QTextBrowser;
class QToolButton;
class TPodatnikList;
class TWyborZal;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    using TCommand = std::function<void()>;
    using TAvailable = std::function<bool()>;
    // Gives the command its handler (an empty one removes it) and re-applies the rules.
    // `available`, when given, narrows the register's rule further: a module that handles the
    // command only for some taxpayers (the PIT-37 editor for `Glowny` "PIT-37") says so here,
    // and the command stays disabled for the others. It is asked whenever the rules are applied.
    void setCommand(const QString& name, TCommand handler, TAvailable available = {});
    QAction* command(const QString& name) const;
    bool hasCommand(const QString& name) const { return handlers_.contains(name); }
    // Name of the edit command of a form row ("EdycjaPITB").
    static QString EditCommandName(TaxpayerForm slot);
    // The whole return's preview, print and PDF commands, enabled with the main declaration's.
    static const QStringList& WholeReturnCommands();

    void RefreshListButtons();
    // "System" -> "Sprawdź dane": checks every table file and reports each one.
    void CheckData();
    void RefreshTaxpayerActions();
    const TTaxpayerActions& TaxpayerActions() const { return actions_; }

    // The commands of the register itself.
    void DeleteTaxpayer();
    void CopyTaxpayer();
    // Surname type-ahead and NIP search.
    void SearchSurname(const QString& text);
    void SearchNip();

    // The attachment of a repeatable form (PIT/B, PIT/O, PIT/ZG) the person's editor or
    // printout should use: 1 when there are fewer than two, else the chooser's answer
    // (0: cancelled, the command ends).
    int ChooseAttachment(int formKind, int person);

    // Reads the register anew (after a command changed `Podatnik` behind the list).
    void ReloadList();
    // Runs a command that may take the tables away (a restore closes them before it replaces
    // the files): when `Podatnik` is closed afterwards, the tables of the same folder are
    // opened again and the list goes back to the taxpayer that was current.
    void ReopenTablesAfter(const TCommand& command);

    // The size that shows every column of the list beside the form buttons (the first start
    // takes it, within the screen).
    QSize NaturalSize();

    QTableView* List() const { return list_; }
    TPodatnikList* ListModel() const { return model_; }
    QLineEdit* SurnameBox() const { return surname_; }
    QLineEdit* NipBox() const { return nip_; }
    QTextBrowser* NotesPane() const { return notes_; }
    QAbstractButton* FormButton(TaxpayerForm slot, int column) const;   // 0 edit, 1 overprint, 2 preview
    QCheckBox* SimplifiedBox() const { return simplified_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QAction* makeCommand(const QString& name, const QString& text, const QString& hint = QString());
    void setRule(QAction* a, bool allowed);
    void runCommand(const QString& name);
    void buildMenus();
    void buildToolBar();
    QWidget* buildFormGroups();
    QWidget* buildSearchBar();
    void firstActivation();
    // Size and place of the first start, before any placement is stored.
    void placeOnFirstStart();
    void currentRowChanged();
    void showCurrentRow();
    void showNotes();
    void dataFolderChanged();
    void showDataFolder();

    bool activatedOnce_ = false;
    bool syncing_ = false;
    bool rowShown_ = true;   // the selection, notes and commands follow the current row
    bool written_ = false;   // the current row moves because a row was written
    bool picked_ = false;    // the current row is being moved by the user in the list
    QHash<QString, QAction*> commands_;
    QHash<QString, TCommand> handlers_;
    QHash<QString, TAvailable> available_;
    TTaxpayerActions actions_;

    struct FormRow {
        QPushButton* edit = nullptr;
        QToolButton* overprint = nullptr;
        QToolButton* preview = nullptr;
    };
    FormRow rows_[TaxpayerFormCount];

    TPodatnikList* model_ = nullptr;
    QTableView* list_ = nullptr;
    QTextBrowser* notes_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLineEdit* surname_ = nullptr;
    QLineEdit* nip_ = nullptr;
    QCheckBox* simplified_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QMenu* listMenu_ = nullptr;
    TWyborZal* chooser_ = nullptr;
};
