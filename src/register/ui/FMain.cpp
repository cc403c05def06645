/*
 * Main window of the taxpayer register: a list of the Podatnik table through TPodatnikList with
 * the current taxpayer's notes below it, a search bar, and a side panel of edit, overprint and
 * preview buttons for the taxpayer's and the spouse's forms. Every command is a named QAction in
 * commands_, run through runCommand with a handler from handlers_ and an optional check from
 * available_. setRule stores a rule flag on the action and enables it only when that flag, a
 * handler, the tables it needs and its check all agree. The flags syncing_, picked_, written_ and
 * rowShown_ keep the list's selection, the table's current row, the notes and the commands in
 * step. Window placement and the hidden simplified option are read in the constructor and written
 * in the destructor.
 */
#include "register/ui/FMain.h"

#include "register/ui/About.h"
#include "core/Config.h"
#include "core/DataFolder.h"
#include "register/ui/DataFolderFrm.h"
#include "widgets/EditHelpers.h"
#include "register/ui/EditorFrm.h"
#include "register/ui/FBiuroFrm.h"
#include "core/FDM.h"
#include "core/TableFile.h"

#include <algorithm>
#include "register/ui/FDomyslneFrm.h"
#include "register/ui/FPodatnikFrm.h"
#include "register/ui/FUrzedyTbl.h"
#include "register/ui/FWyborZal.h"
#include "core/Messages.h"
#include "register/PodatnikList.h"
#include "widgets/RowGrid.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Name of the action property that holds the rule last given to setRule, so enabling can be
// recomputed later from it when handlers or tables change.
const char* kRuleProperty = "zorvikRule";

// A button that shows and runs an action; the button keeps its own text when `text` is given
// and then names the action's form in its hint after `hintPrefix`.
void bindButton(QAbstractButton* b, QAction* a, const QString& text = QString(), const QString& hintPrefix = QString())
{
    // Runs once now and again on each change of the action. Example: a button given "Nadruk" keeps
    // that text and gets the hint "Nadruk na formularzu: " followed by the action's text.
    auto sync = [b, a, text, hintPrefix] {
        b->setText(text.isEmpty() ? a->text() : text);
        b->setEnabled(a->isEnabled());
        b->setToolTip(text.isEmpty() ? a->toolTip() : hintPrefix + a->text());
    };
    sync();
    QObject::connect(a, &QAction::changed, b, sync);
    // A click triggers the action, so it runs through runCommand and the action's own enabled
    // check.
    QObject::connect(b, &QAbstractButton::clicked, a, &QAction::trigger);
}

// Only Podatnik is checked; a command's other tables are checked by tablesReady.
bool tablesOpen()
{
    return DM() && DM()->Podatnik->isOpen();
}

bool anyTableOpen()
{
    // No data module means nothing is open.
    if (!DM()) return false;
    const auto& t = DM()->tables();
    return std::any_of(t.begin(), t.end(), [](const TTable* x) { return x->isOpen(); });
}

// The commands that work without a data folder; every other one needs the tables.
bool worksWithoutTables(const QString& command)
{
    static const QStringList names{QStringLiteral("Zamknij"), QStringLiteral("Zakoncz"), QStringLiteral("FolderDanych"),
                                   QStringLiteral("OpcjeNadruku"), QStringLiteral("OProgramie")};
    // A folder whose register did not open can still be checked and restored from a backup.
    static const QStringList folderNames{QStringLiteral("SprawdzDane"), QStringLiteral("Odtwarzanie")};
    // Example: SprawdzDane stays available after a folder whose register failed to open, as long
    // as at least one of its tables did open; with no table open it is off.
    return names.contains(command) || (folderNames.contains(command) && anyTableOpen());
}

// The tables a command works on, by component. A command whose table did not open stays
// off rather than failing later with a wrong cause.
QStringList tablesNeeded(const QString& command)
{
    // The tables the entry dialog and the imports of taxpayer data work on.
    const QStringList entry{QStringLiteral("Podatnik"), QStringLiteral("aPodatnik"), QStringLiteral("Urzedy"),
                            QStringLiteral("Domysl"), QStringLiteral("Imiona")};
    if (command == QLatin1String("Usun") || command == QLatin1String("Kopiuj") || command == QLatin1String("KopiujDane")) {
        // Every table with rows of a taxpayer: deleting or copying half a taxpayer is worse
        // than not at all.
        QStringList all;
        // A table counts when its definition has a PodatId field, so tables added to the data
        // module are picked up without changing this list.
        for (const TTable* t : DM()->tables())
            if (t->def().fieldIndex(QStringLiteral("PodatId")) >= 0) all << t->name();
        return all;
    }
    // Commands with a fixed set of tables; the form commands are worked out from TaxpayerForms
    // below.
    static const QHash<QString, QStringList> fixed{
        {QStringLiteral("Dodaj"), entry},
        {QStringLiteral("Popraw"), entry},
        {QStringLiteral("Import"), entry},
        {QStringLiteral("Wczytaj2007"), entry},
        {QStringLiteral("WczytajKadmo"), entry},
        {QStringLiteral("Eksport"), {QStringLiteral("Podatnik"), QStringLiteral("Urzedy")}},
        {QStringLiteral("Notatki"), {QStringLiteral("Podatnik")}},
        {QStringLiteral("Przelew"), {QStringLiteral("Podatnik"), QStringLiteral("Urzedy")}},
        {QStringLiteral("Urzedy"), {QStringLiteral("Urzedy")}},
        {QStringLiteral("DaneBiura"), {QStringLiteral("Domysl")}},
        {QStringLiteral("ParametryDomyslne"), {QStringLiteral("Domysl"), QStringLiteral("Urzedy")}},
        {QStringLiteral("KorektaWsp"), {QStringLiteral("Korekta")}},
        {QStringLiteral("PdfWszystkich"), {QStringLiteral("Podatnik"), QStringLiteral("Urzedy")}},
    };
    // The whole return reads every form of the taxpayer.
    if (TMainForm::WholeReturnCommands().contains(command)) {
        // Each form's table is added once, however many forms share it.
        QStringList t{QStringLiteral("Podatnik"), QStringLiteral("KwotyTbl"), QStringLiteral("Urzedy")};
        for (const TTaxpayerFormDef& d : TaxpayerForms())
            if (!d.table.isEmpty() && !t.contains(d.table)) t << d.table;
        return t;
    }
    // Looked up only after the whole-return check, so those three names always get the full list.
    if (const auto it = fixed.constFind(command); it != fixed.constEnd()) return *it;
    for (const TTaxpayerFormDef& d : TaxpayerForms()) {
        // Matches a form's edit command or any of its output commands; a name that matches no form
        // falls through to the empty list.
        if (command != TMainForm::EditCommandName(d.slot) && !d.actionNames.contains(command)) continue;
        QStringList t{QStringLiteral("Podatnik"), QStringLiteral("KwotyTbl")};
        // Output commands also need the print margins and coordinate corrections; the edit command
        // does not.
        if (d.slot == tfMain) t << QStringLiteral("Urzedy");   // the declarations name the office
        if (!d.table.isEmpty()) t << d.table;
        if (d.actionNames.contains(command)) t << QStringLiteral("Marginesy") << QStringLiteral("Korekta");
        return t;
    }
    // A command with no listed tables is never held back by tablesReady.
    return {};
}

bool tablesReady(const QString& command)
{
    for (const QString& name : tablesNeeded(command)) {
        const TTable* t = DM()->table(name);
        // A name that the data module has no table for is skipped; only a known table that is
        // closed blocks the command.
        if (t && !t->isOpen()) return false;
    }
    return true;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zorvik 2008 Rozliczenie roczne"));

    // Menus and toolbar come first: they create the actions, and the list's context menu below
    // needs KopiujDane from buildToolBar.
    buildMenus();
    buildToolBar();

    // The model reads DM()->Podatnik here, so the data module must exist before the window is
    // built.
    model_ = new TPodatnikList(DM()->Podatnik, this);
    list_ = NewRowGrid(QStringLiteral("PodatnikGrid"), model_);
    list_->setAlternatingRowColors(true);
    list_->setWordWrap(false);
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->horizontalHeader()->setStretchLastSection(true);
    // Widths for the first eight columns; the last column stretches to the list's width.
    const int widths[] = {44, 140, 100, 120, 104, 124, 56, 40};
    for (int c = 0; c < int(std::size(widths)); ++c) list_->setColumnWidth(c, widths[c]);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->installEventFilter(this);
    listMenu_ = new QMenu(this);
    listMenu_->addAction(command(QStringLiteral("KopiujDane")));
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { listMenu_->popup(list_->viewport()->mapToGlobal(p)); });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { runCommand(QStringLiteral("Popraw")); });
    // A row the user picks moves the table's current row; picked_ marks it so currentRowChanged
    // refreshes everything at once.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                // Ignored while showCurrentRow moves the selection itself, which would otherwise
                // move the table again and loop.
                if (syncing_ || !cur.isValid()) return;
                picked_ = true;
                model_->setCurrentRow(cur.row());
                picked_ = false;
            });
    // After a reload the selection is lost, so the table's current row is selected again.
    connect(model_, &QAbstractItemModel::modelReset, this, &TMainForm::showCurrentRow);
    // Marks that the next current-row change comes from a write; currentRowChanged consumes the
    // flag.
    connect(DM()->Podatnik, &TTable::rowWritten, this, [this] { written_ = true; });
    connect(DM()->Podatnik, &TTable::currentChanged, this, &TMainForm::currentRowChanged);
    connect(DM(), &TDM::folderChanged, this, &TMainForm::dataFolderChanged);

    // Shows the current taxpayer's notes read-only; links are not followed and it takes focus only
    // by click, so Tab moves between the list and the search boxes.
    notes_ = new QTextBrowser;
    notes_->setObjectName(QStringLiteral("Notatki"));
    notes_->setReadOnly(true);
    notes_->setOpenLinks(false);
    notes_->setFocusPolicy(Qt::ClickFocus);

    // The list gets four parts of the height to the notes' one, and neither pane can be collapsed
    // to nothing.
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->addWidget(list_);
    splitter_->addWidget(notes_);
    splitter_->setStretchFactor(0, 4);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(splitter_, 1);
    left->addWidget(buildSearchBar());

    auto* central = new QWidget;
    auto* h = new QHBoxLayout(central);
    h->setContentsMargins(4, 4, 4, 4);
    h->addLayout(left, 1);
    h->addWidget(buildFormGroups());
    setCentralWidget(central);

    // Kept and saved as read; never shown.
    simplified_ = new QCheckBox(QStringLiteral("Formularz uproszczony"), central);
    simplified_->setObjectName(QStringLiteral("Uproszczony"));
    simplified_->hide();

    // Which data folder is open, so that a user whose list is suddenly empty sees why.
    folderLabel_ = new QLabel;
    folderLabel_->setObjectName(QStringLiteral("FolderDanych"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(folderLabel_, 1);

    // Reads the settings file once; its rectangle is used only when the file holds a placement,
    // otherwise the window is sized and centred.
    const QRect g = ReadIniFile();   // the print settings too
    if (IniHasPlacement()) ApplyPlacement(this, g);
    else placeOnFirstStart();
    simplified_->setChecked(RunSettings().simplified);

    // The register's own commands.
    setCommand(QStringLiteral("Zamknij"), [this] { close(); });
    setCommand(QStringLiteral("Zakoncz"), [this] {
        if (Confirm(QStringLiteral("Zakończyć pracę programu?"))) close();
    });
    setCommand(QStringLiteral("Usun"), [this] { DeleteTaxpayer(); });
    setCommand(QStringLiteral("Kopiuj"), [this] { CopyTaxpayer(); });
    setCommand(QStringLiteral("KopiujDane"), [this] { CopyTaxpayer(); });
    // A new taxpayer may be the first row, so the list buttons and the form commands are refreshed
    // after the dialog.
    setCommand(QStringLiteral("Dodaj"), [this] {
        TPodatnikFrm f(true, this);
        f.exec();
        RefreshListButtons();
        RefreshTaxpayerActions();
    });
    // The notes and form commands after editing are refreshed by runCommand, which does so for
    // Popraw.
    setCommand(QStringLiteral("Popraw"), [this] {
        TPodatnikFrm f(false, this);
        f.exec();
    });
    setCommand(QStringLiteral("Urzedy"), [this] { TUrzedyTbl::Execute(this); });
    setCommand(QStringLiteral("Notatki"), [this] {
        TEditorFrm f(this);
        f.exec();
    });
    setCommand(QStringLiteral("DaneBiura"), [this] {
        TBiuroFrm f(this);
        f.exec();
    });
    setCommand(QStringLiteral("ParametryDomyslne"), [this] {
        TDomyslneFrm f(this);
        f.exec();
    });
    setCommand(QStringLiteral("OProgramie"), [this] {
        TAboutBox f(this);
        f.exec();
    });
    setCommand(QStringLiteral("SprawdzDane"), [this] { CheckData(); });
    setCommand(QStringLiteral("FolderDanych"),
               [this] { ChooseDataFolder(DM(), TDataFolderFrm::Mode::Switch, QString(), this); });
    // Parent-owned chooser, reused by every ChooseAttachment call.
    chooser_ = new TWyborZal(this);

    setTabOrder(list_, surname_);
    setTabOrder(surname_, nip_);

    // Sets the first rules, selection, notes and folder line before the window is shown.
    RefreshListButtons();
    RefreshTaxpayerActions();
    showCurrentRow();
    showNotes();
    showDataFolder();
}

TMainForm::~TMainForm()
{
    // Writes the hidden option back into the run settings before the settings file is written with
    // the window's position and size.
    RunSettings().simplified = simplified_->isChecked();
    WriteIniFile(QRect(pos(), size()));
}

QSize TMainForm::NaturalSize()
{
    // Wide enough for every column of the list beside the form buttons, high enough for a
    // good part of the register.
    int columns = list_->verticalHeader()->sizeHint().width() + 2 * list_->frameWidth() +
                  list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each column counts at its set width or its header's hint, whichever is wider.
    for (int c = 0; c < model_->columnCount(); ++c)
        columns += std::max(list_->columnWidth(c), list_->horizontalHeader()->sectionSizeHint(c));
    // The window's least width with the column of the list and the search bar widened to
    // hold every column.
    const QLayout* left = centralWidget()->layout()->itemAt(0)->layout();
    const int leftLeast = left ? left->minimumSize().width() : 0;
    const QSize least = minimumSizeHint();
    // Only the width the left column lacks is added to the window's least width. Example: columns
    // 900, left minimum 300, least width 600 give a width of 1200; the height is at least 640.
    return QSize(least.width() + std::max(0, columns - leftLeast), std::max(least.height(), 640));
}

void TMainForm::placeOnFirstStart()
{
    // No larger than the screen, in its middle.
    QSize size = NaturalSize();
    const QList<QRect> screens = ScreenAreas();
    // With no screen areas reported a 1024 by 768 area at the origin is assumed.
    const QRect screen = screens.isEmpty() ? QRect(0, 0, 1024, 768) : screens.first();
    size = size.boundedTo(screen.size());
    resize(size);
    // Example: a 1200 by 640 window on a 1920 by 1080 screen at the origin is moved to 360, 220.
    move(screen.left() + (screen.width() - size.width()) / 2, screen.top() + (screen.height() - size.height()) / 2);
}

// ---- Commands -------------------------------------------------------------------------------

QAction* TMainForm::makeCommand(const QString& name, const QString& text, const QString& hintText)
{
    // Owned by the window and named after the command, so command() and setRule find it by name.
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!hintText.isEmpty()) a->setToolTip(HintText(hintText));
    // Each action starts with its rule allowed but disabled; setRule decides whether it turns on.
    a->setProperty(kRuleProperty, true);
    a->setEnabled(false);
    // The signal goes through runCommand, so a handler set later with setCommand is the one that
    // runs.
    connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
    commands_.insert(name, a);
    return a;
}

// Gives a null pointer for a name that was never made.
QAction* TMainForm::command(const QString& name) const { return commands_.value(name); }

QString TMainForm::EditCommandName(TaxpayerForm slot)
{
    // The edit command's name is "Edycja" plus the form's first action name minus its first six
    // characters; e.g. a first action name ending, after six characters, in "PIT37" gives
    // "EdycjaPIT37".
    return QStringLiteral("Edycja") + TaxpayerForms()[slot].actionNames[0].mid(6);
}

const QStringList& TMainForm::WholeReturnCommands()
{
    static const QStringList l{QStringLiteral("PodgladZeznania"), QStringLiteral("WydrukZeznania"),
                               QStringLiteral("PdfZeznania")};
    return l;
}

void TMainForm::setCommand(const QString& name, TCommand handler, TAvailable available)
{
    // An availability check is kept only together with a handler; an empty handler removes both.
    if (handler && available) available_.insert(name, std::move(available));
    else available_.remove(name);
    if (handler) handlers_.insert(name, std::move(handler));
    else handlers_.remove(name);
    // The action is re-enabled under its stored rule, so a handler set after the menus are built
    // turns its command on at once.
    if (QAction* a = command(name)) setRule(a, a->property(kRuleProperty).toBool());
}

void TMainForm::setRule(QAction* a, bool allowed)
{
    a->setProperty(kRuleProperty, allowed);
    const QString name = a->objectName();
    const TAvailable available = available_.value(name);
    // Example: with no data folder open, Notatki is off whatever its rule, while Zamknij only
    // needs its rule and its handler.
    a->setEnabled(allowed && handlers_.contains(name) &&
                  ((tablesOpen() && tablesReady(name)) || worksWithoutTables(name)) && (!available || available()));
}

void TMainForm::runCommand(const QString& name)
{
    QAction* a = command(name);
    // Checked again because shortcuts, double clicks and Enter also reach this method, not only
    // enabled actions.
    if (!a || !a->isEnabled()) return;
    const TCommand handler = handlers_.value(name);
    if (!handler) return;
    // A database error is shown to the user and does not escape into the event loop.
    try {
        handler();
    } catch (const DbError& e) {
        ShowError(e.message());
    }
    // Editors and dialogs may have changed the register or a form's rows.
    if (name.startsWith(QLatin1String("Edycja")) || name == QLatin1String("Popraw") ||
        name == QLatin1String("Notatki")) {
        showNotes();
        RefreshTaxpayerActions();
    }
}

void TMainForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* system = bar->addMenu(QStringLiteral("System"));
    system->addAction(makeCommand(QStringLiteral("Wczytaj2007"), QStringLiteral("Wczytaj dane podatników z 2007 r.")));
    system->addAction(
        makeCommand(QStringLiteral("WczytajKadmo"), QStringLiteral("Wczytaj dane podatników - Biuro Kadmo")));
    system->addAction(makeCommand(QStringLiteral("DaneBiura"), QStringLiteral("Dane biura rachunkowego")));
    system->addSeparator();
    system->addAction(makeCommand(QStringLiteral("KopiaBezp"), QStringLiteral("Kopia bezpieczeństwa")));
    system->addAction(makeCommand(QStringLiteral("Odtwarzanie"), QStringLiteral("Odtwarzanie danych")));
    system->addAction(makeCommand(QStringLiteral("SprawdzDane"), QStringLiteral("Sprawdź dane")));
    system->addSeparator();
    system->addAction(makeCommand(QStringLiteral("Eksport"), QStringLiteral("Eksport danych podatników")));
    system->addAction(makeCommand(QStringLiteral("Import"), QStringLiteral("Import danych podatników")));
    system->addSeparator();
    system->addAction(makeCommand(QStringLiteral("FolderDanych"), QStringLiteral("Folder danych…")));
    system->addSeparator();
    system->addAction(makeCommand(QStringLiteral("Zakoncz"), QStringLiteral("Zakończ")));

    QMenu* options = bar->addMenu(QStringLiteral("Op&cje"));
    options->addAction(makeCommand(QStringLiteral("ParametryDomyslne"), QStringLiteral("&Parametry domyślne")));
    options->addSeparator();
    options->addAction(makeCommand(QStringLiteral("OpcjeNadruku"), QStringLiteral("Opcje nadruku/wydruku")));
    options->addSeparator();
    options->addAction(
        makeCommand(QStringLiteral("KorektaWsp"), QStringLiteral("Korekta współrzędnych nadruku")));

    // The form commands: edit, overprint, preview, print for every row.
    for (const TTaxpayerFormDef& d : TaxpayerForms()) {
        // Each form gets an edit command and one output command per output kind, all made before
        // any of them is put in a menu.
        makeCommand(EditCommandName(d.slot), d.button, QStringLiteral("Wprowadzanie danych/do formularza"));
        for (int k = 0; k < OutputKindCount; ++k) makeCommand(d.actionNames[k], d.menu);
    }
    QMenu* overprint = bar->addMenu(QStringLiteral("N&adruk"));
    QMenu* print = bar->addMenu(QStringLiteral("&Wydruk"));
    for (const TTaxpayerFormDef& d : TaxpayerForms()) {
        // The two PIT/B forms begin their own section in both menus.
        if (d.slot == tfPitB || d.slot == tfPitBMal) {
            overprint->addSeparator();
            print->addSeparator();
        }
        overprint->addAction(command(d.actionNames[okOverprint]));
        print->addAction(command(d.actionNames[okPrint]));
    }
    // The whole return: the main declaration with every attachment and identification form.
    print->addSeparator();
    // Each row gives a command name, its menu text and its shortcut.
    const char* whole[][3] = {{"PodgladZeznania", "Całe zeznanie - &podgląd", "Ctrl+Shift+P"},
                              {"WydrukZeznania", "Całe zeznanie - &wydruk…", "Ctrl+P"},
                              {"PdfZeznania", "Całe zeznanie - zapisz P&DF…", "Ctrl+Shift+D"}};
    for (const auto& w : whole) {
        QAction* a = makeCommand(QString::fromLatin1(w[0]), QString::fromUtf8(w[1]));
        a->setShortcut(QKeySequence(QString::fromLatin1(w[2])));
        print->addAction(a);
    }
    print->addSeparator();
    // Allowed from the start; setRule still keeps it off until the tables it needs are open.
    QAction* all = makeCommand(QStringLiteral("PdfWszystkich"), QStringLiteral("Zapisz PDF wszystkich podatników…"));
    setRule(all, true);
    print->addAction(all);

    QAction* offices = makeCommand(QStringLiteral("Urzedy"), QStringLiteral("Urzęd&y"));
    bar->addAction(offices);
    // Alt+G: Alt+O belongs to the PIT/O button, used every day.
    QAction* about = makeCommand(QStringLiteral("OProgramie"), QStringLiteral("O pro&gramie"));
    bar->addAction(about);
    // Both sit directly on the menu bar and are always allowed.
    for (QAction* a : {offices, about}) setRule(a, true);
    // Recomputes every action made so far under its stored rule, now that the menus exist.
    for (QAction* a : std::as_const(commands_)) setRule(a, a->property(kRuleProperty).toBool());
}

void TMainForm::buildToolBar()
{
    QToolBar* tb = addToolBar(QStringLiteral("Narzędzia"));
    tb->setObjectName(QStringLiteral("ToolBar"));
    tb->setMovable(false);
    // Makes the command and a text-only tool button bound to it, so the button follows the
    // action's text, state and hint.
    auto add = [this, tb](const char* name, const char* text, const char* hintText) {
        QAction* a = makeCommand(QString::fromLatin1(name), QString::fromUtf8(text),
                                 hintText ? QString::fromUtf8(hintText) : QString());
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name) + QStringLiteral("Btn"));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        b->setMinimumWidth(64);
        bindButton(b, a);
        tb->addWidget(b);
        return a;
    };
    add("Dodaj", "&Dodaj", "Wprowadzenie/nowego podatnika");
    add("Popraw", "&Popraw", "Poprawa danych/podatnika");
    add("Usun", "&Usuń", "Usunięcie podatnika");
    add("Zamknij", "&Zamknij", nullptr);
    tb->addSeparator();
    add("Przelew", "P&rzelew", "Wydruk polecenia/przelewu/wpłaty");
    add("Notatki", "No&tatki", "Edycja notatek dla/aktualnego podatnika");
    add("Kopiuj", "Kopiuj", "Utwórz kopię/aktualnego podatnika");
    // Made without a button; it is reached from the list's context menu.
    makeCommand(QStringLiteral("KopiujDane"), QStringLiteral("Kopiuj dane podatnika"));
    // Always allowed; enabled as soon as the handler is there.
    setRule(command(QStringLiteral("Dodaj")), true);
    setRule(command(QStringLiteral("Zamknij")), true);
    // Commands of the System and Options menus, allowed from the start.
    for (const char* n : {"Wczytaj2007", "WczytajKadmo", "DaneBiura", "KopiaBezp", "Odtwarzanie", "SprawdzDane", "Eksport",
                          "Import", "FolderDanych", "Zakoncz", "ParametryDomyslne", "OpcjeNadruku", "KorektaWsp"})
        setRule(command(QString::fromLatin1(n)), true);
    // Form commands stay off until RefreshTaxpayerActions works out which forms the current
    // taxpayer can use.
    for (const TTaxpayerFormDef& d : TaxpayerForms()) {
        setRule(command(EditCommandName(d.slot)), false);
        for (const QString& n : d.actionNames) setRule(command(n), false);
    }
}

QWidget* TMainForm::buildFormGroups()
{
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    const QStringList heads{QStringLiteral("Edycja\nformularza"), QStringLiteral("Nadruk na\nformularzu"),
                            QStringLiteral("Podgląd\ni wydruk")};
    // Person 0 is the taxpayer and 1 the spouse; each form goes into the box of its `person`.
    for (int person = 0; person < 2; ++person) {
        auto* box = new QGroupBox(person == 0 ? QStringLiteral("Podatnik") : QStringLiteral("Małżonek"));
        box->setObjectName(person == 0 ? QStringLiteral("PodatnikBox") : QStringLiteral("MalzonekBox"));
        auto* g = new QGridLayout(box);
        g->setContentsMargins(6, 4, 6, 6);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(2);
        for (int c = 0; c < 3; ++c) {
            auto* l = new QLabel(heads[c]);
            l->setAlignment(Qt::AlignCenter);
            QFont f = l->font();
            // The column heads are set at 90% of the label font so the two-line heads fit above
            // the buttons.
            f.setPointSizeF(f.pointSizeF() * 0.9);
            l->setFont(f);
            g->addWidget(l, 0, c);
        }
        int r = 1;
        for (const TTaxpayerFormDef& d : TaxpayerForms()) {
            if (d.person != person) continue;
            // rows_ keeps the three buttons of each form by slot for FormButton.
            FormRow& row = rows_[d.slot];
            row.edit = new QPushButton;
            row.edit->setObjectName(EditCommandName(d.slot) + QStringLiteral("Btn"));
            row.edit->setMinimumWidth(76);
            row.edit->setAutoDefault(false);
            bindButton(row.edit, command(EditCommandName(d.slot)));

            QAction* over = command(d.actionNames[okOverprint]);
            row.overprint = new QToolButton;
            row.overprint->setObjectName(d.actionNames[okOverprint] + QStringLiteral("Btn"));
            row.overprint->setMinimumWidth(70);
            bindButton(row.overprint, over, QStringLiteral("Nadruk"), QStringLiteral("Nadruk na formularzu: "));

            QAction* prev = command(d.actionNames[okPreview]);
            QAction* prn = command(d.actionNames[okPrint]);
            row.preview = new QToolButton;
            row.preview->setObjectName(d.actionNames[okPreview] + QStringLiteral("Btn"));
            row.preview->setMinimumWidth(84);
            // The main part of the button runs preview; its arrow opens a menu of preview and
            // print.
            row.preview->setPopupMode(QToolButton::MenuButtonPopup);
            auto* menu = new QMenu(row.preview);
            QAction* mPrev = menu->addAction(QStringLiteral("Podgląd"), prev, &QAction::trigger);
            QAction* mPrn = menu->addAction(QStringLiteral("Wydruk"), prn, &QAction::trigger);
            // The menu items follow their actions' enabled state, set now and updated on each
            // change.
            connect(prev, &QAction::changed, mPrev, [prev, mPrev] { mPrev->setEnabled(prev->isEnabled()); });
            connect(prn, &QAction::changed, mPrn, [prn, mPrn] { mPrn->setEnabled(prn->isEnabled()); });
            mPrev->setEnabled(prev->isEnabled());
            mPrn->setEnabled(prn->isEnabled());
            row.preview->setMenu(menu);
            bindButton(row.preview, prev, QStringLiteral("Podgląd"), QStringLiteral("Podgląd i wydruk: "));

            g->addWidget(row.edit, r, 0);
            g->addWidget(row.overprint, r, 1);
            g->addWidget(row.preview, r, 2);
            ++r;
        }
        v->addWidget(box);
    }
    v->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(panel);
    // Fixed to the panel's width plus 16 pixels, since the horizontal scroll bar is off; the panel
    // only scrolls vertically.
    scroll->setMinimumWidth(panel->sizeHint().width() + 16);
    scroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return scroll;
}

QWidget* TMainForm::buildSearchBar()
{
    auto* bar = new QWidget;
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 4, 0, 0);
    auto* l1 = new QLabel(QStringLiteral("&Nazwisko"));
    surname_ = new QLineEdit;
    surname_->setObjectName(QStringLiteral("SzukajNazwisko"));
    surname_->setMaxLength(50);
    l1->setBuddy(surname_);
    auto* clear1 = new QToolButton;
    clear1->setObjectName(QStringLiteral("CzyscNazwisko"));
    clear1->setText(QStringLiteral("×"));
    clear1->setToolTip(QStringLiteral("Wyczyść"));
    // The clear buttons take no focus, so clicking one leaves the cursor in its box.
    clear1->setFocusPolicy(Qt::NoFocus);
    connect(clear1, &QToolButton::clicked, surname_, &QLineEdit::clear);
    // The surname search runs on every change of the text; the NIP search runs only by the button
    // or Enter.
    connect(surname_, &QLineEdit::textChanged, this, &TMainForm::SearchSurname);

    auto* l2 = new QLabel(QStringLiteral("N&IP"));
    nip_ = new QLineEdit;
    nip_->setObjectName(QStringLiteral("SzukajNIP"));
    SetNipMask(nip_);
    nip_->setFixedWidth(nip_->fontMetrics().horizontalAdvance(QStringLiteral("999-999-99-99")) + 20);
    l2->setBuddy(nip_);
    auto* clear2 = new QToolButton;
    clear2->setObjectName(QStringLiteral("CzyscNIP"));
    clear2->setText(QStringLiteral("×"));
    clear2->setToolTip(QStringLiteral("Wyczyść"));
    clear2->setFocusPolicy(Qt::NoFocus);
    connect(clear2, &QToolButton::clicked, nip_, &QLineEdit::clear);
    auto* find = new QToolButton;
    find->setObjectName(QStringLiteral("SzukajNIPBtn"));
    find->setText(QStringLiteral("Szukaj"));
    find->setToolTip(QStringLiteral("Szukaj podatnika o tym numerze NIP"));
    // The surname box comes before the NIP box in the tab order set in the constructor.
    connect(find, &QToolButton::clicked, this, &TMainForm::SearchNip);
    // Enter searches as the button does.
    nip_->installEventFilter(this);

    h->addWidget(l1);
    h->addWidget(surname_, 1);
    h->addWidget(clear1);
    h->addSpacing(12);
    h->addWidget(l2);
    h->addWidget(nip_);
    h->addWidget(clear2);
    h->addWidget(find);
    return bar;
}

QAbstractButton* TMainForm::FormButton(TaxpayerForm slot, int column) const
{
    const FormRow& r = rows_[slot];
    switch (column) {
    case 0: return r.edit;
    case 1: return r.overprint;
    // Any column other than 0 and 1 gives the preview button.
    default: return r.preview;
    }
}

// ---- Rules ----------------------------------------------------------------------------------

void TMainForm::RefreshListButtons()
{
    // These commands need a current taxpayer: they are allowed only when Podatnik is open and has
    // rows.
    const bool any = tablesOpen() && DM()->Podatnik->recordCount() > 0;
    for (const char* n : {"Popraw", "Usun", "Notatki", "Przelew"}) setRule(command(QString::fromLatin1(n)), any);
    setRule(command(EditCommandName(tfMain)), any);
}

void TMainForm::RefreshTaxpayerActions()
{
    // With Podatnik closed the form rules are left as they were.
    if (!tablesOpen()) return;
    try {
        // The previous state is passed in; if the computation fails, actions_ keeps its old value
        // and the rules below are applied from it.
        actions_ = ComputeTaxpayerActions(DM(), actions_);
    } catch (const DbError& e) {
        // A form table that cannot be opened leaves its commands as they were.
        ShowError(e.message());
    }
    setRule(command(QStringLiteral("Kopiuj")), actions_.copy);
    setRule(command(QStringLiteral("KopiujDane")), actions_.copy);
    for (const TTaxpayerFormDef& d : TaxpayerForms()) {
        const TFormCommandState& s = actions_.forms[d.slot];
        QAction* edit = command(EditCommandName(d.slot));
        // The main form's edit button takes a caption from actions_, and its output commands take
        // its symbol, with "PIT" when the symbol is empty.
        if (d.slot == tfMain) {
            edit->setText(actions_.mainButtonCaption());
            const QString caption = actions_.mainSymbol.isEmpty() ? QStringLiteral("PIT") : actions_.mainSymbol;
            for (const QString& n : d.actionNames) command(n)->setText(caption);
        }
        setRule(edit, s.edit);
        for (const QString& n : d.actionNames) setRule(command(n), s.output);
    }
    // The whole-return commands follow the main form's output rule.
    for (const QString& n : WholeReturnCommands()) setRule(command(n), actions_.forms[tfMain].output);
}

// ---- Register commands ----------------------------------------------------------------------

void TMainForm::DeleteTaxpayer()
{
    // Does nothing with no tables or no taxpayers.
    if (!tablesOpen()) return;
    TTable* p = DM()->Podatnik;
    if (p->recordCount() == 0) return;
    // The user confirms with the taxpayer's first name and surname shown.
    if (!Confirm(DeleteTaxpayerQuestion(p->asString(QStringLiteral("Imie")), p->asString(QStringLiteral("Nazwisko")))))
        return;
    try {
        TSave save(DM());   // all the taxpayer's rows go, or none
        DeleteCurrentTaxpayer(DM());
        save.commit();
    } catch (const DbError&) {
        ShowError(DeleteTaxpayerFailedMessage());
    }
    // Reloads and refreshes after success or failure alike, so the list shows what is actually
    // stored.
    ReloadList();
    RefreshListButtons();
    RefreshTaxpayerActions();
}

void TMainForm::CopyTaxpayer()
{
    if (!tablesOpen()) return;
    // The copy is made without asking, and the whole copy is committed or none of it.
    try {
        TSave save(DM());
        CopyCurrentTaxpayer(DM());
        save.commit();
    } catch (const DbError& e) {
        // The failure message is followed by the database's own message on a new line.
        ShowError(CopyTaxpayerFailedMessage() + u'\n' + e.message());
    }
    ReloadList();
    RefreshListButtons();
    RefreshTaxpayerActions();
}

void TMainForm::CheckData()
{
    const QVector<TFileCheck> checks = CheckDataFiles(DM());
    const QString report = CheckReport(checks);
    // An information box when every file passed, a warning when any did not; an empty result
    // counts as passed.
    if (std::all_of(checks.begin(), checks.end(), [](const TFileCheck& c) { return c.ok; })) ShowInfo(report);
    else ShowWarning(report);
}

void TMainForm::SearchSurname(const QString& text)
{
    if (!tablesOpen()) return;
    // An empty text begins every surname: the first row (after × or the last Backspace).
    if (text.isEmpty()) {
        DM()->Podatnik->first();
        return;
    }
    // Locates the first row whose surname begins with the text, ignoring case.
    DM()->Podatnik->locate(QStringLiteral("Nazwisko"), text, TTable::CaseInsensitive | TTable::PartialKey);
}

void TMainForm::SearchNip()
{
    if (!tablesOpen()) return;
    // The box as shown, blanks as spaces; the unfilled end is left out so that the first
    // digits alone find a taxpayer.
    QString text = nip_->displayText().replace(u'_', u' ');
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'-')) text.chop(1);
    // A box with no digits typed starts no search.
    if (text.isEmpty()) return;
    // A partial key, so the digits typed so far find the first matching NIP; the match respects
    // case.
    DM()->Podatnik->locate(QStringLiteral("NIP"), text, TTable::PartialKey);
}

int TMainForm::ChooseAttachment(int formKind, int person)
{
    // Uses the single chooser made in the constructor and the register's current row.
    return ::ChooseAttachment(chooser_, DM()->Podatnik, formKind, person);
}

void TMainForm::ReloadList()
{
    // The list is refilled from the table.
    model_->reload();
}

void TMainForm::ReopenTablesAfter(const TCommand& command)
{
    TDM* dm = DM();
    const QString folder = dm->folder();
    // The current taxpayer's id is remembered, or 0 with no open rows.
    const int id = tablesOpen() && dm->Podatnik->recordCount() > 0 ? dm->Podatnik->asInt(QStringLiteral("PodatId")) : 0;
    command();
    // If the register is still open the command changed nothing that needs reopening.
    if (dm->Podatnik->isOpen()) return;
    // A null folder reopens the tables from the default place; otherwise the same folder is
    // reopened.
    if (folder.isNull()) dm->OpenTables();
    else dm->OpenTables(folder);
    // The files just put in place are checked through.
    CheckData();
    ReloadList();
    // Returns to the remembered taxpayer, when there was one and the tables did reopen.
    if (id > 0 && tablesOpen()) dm->Podatnik->locate(QStringLiteral("PodatId"), id);
    showCurrentRow();
    showNotes();
    RefreshListButtons();
    RefreshTaxpayerActions();
}

// ---- Current row ----------------------------------------------------------------------------

void TMainForm::currentRowChanged()
{
    // A row the user picks or a search finds shows at once. Many rows written one after
    // another (a bulk entry, an import) move the current row on every write: the first shows
    // at once, and the list's selection, the notes and the commands follow the last once the
    // burst is over.
    const bool written = written_;
    // Consumed on each change, so only the change right after a write counts as written.
    written_ = false;
    if (picked_) {
        showCurrentRow();
        showNotes();
        RefreshTaxpayerActions();
        return;
    }
    // Changes not caused by a write always move the selection; written ones do so only when no
    // deferred refresh is pending.
    if (!written || rowShown_) showCurrentRow();
    // A deferred refresh is already queued; this change will be covered by it.
    if (!rowShown_) return;
    rowShown_ = false;
    // Runs once control returns to the event loop, after the burst of writes, and refreshes the
    // selection, notes and commands for the row then current.
    QTimer::singleShot(0, this, [this] {
        rowShown_ = true;
        written_ = false;
        showCurrentRow();
        showNotes();
        RefreshTaxpayerActions();
    });
}

void TMainForm::showCurrentRow()
{
    // Re-entry is refused, and syncing_ also makes the list's own current-row handler ignore the
    // selection set here.
    if (syncing_) return;
    syncing_ = true;
    const int row = model_->currentRow();
    // An out-of-range row, such as -1 in an empty register, leaves the selection as it is.
    if (row >= 0 && row < model_->rowCount()) {
        // Column 1 is selected so that scrollTo does not jump to the narrow first column.
        const QModelIndex idx = model_->index(row, 1);
        list_->selectionModel()->setCurrentIndex(
            idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->scrollTo(idx);
    }
    syncing_ = false;
}

void TMainForm::showNotes()
{
    // Empty when no register is open or it has no rows, so the pane is cleared.
    QString text;
    if (tablesOpen() && DM()->Podatnik->recordCount() > 0) text = DM()->Podatnik->asString(QStringLiteral("Notatki"));
    // Text that looks like HTML is shown formatted; anything else is shown as plain text.
    if (Qt::mightBeRichText(text)) notes_->setHtml(text);
    else notes_->setPlainText(text);
}

// ---- Data folder ----------------------------------------------------------------------------

void TMainForm::dataFolderChanged()
{
    // Every rule depends on whether the tables are open; the form rules on the new rows.
    for (QAction* a : std::as_const(commands_)) setRule(a, a->property(kRuleProperty).toBool());
    RefreshListButtons();
    RefreshTaxpayerActions();
    showCurrentRow();
    showNotes();
    showDataFolder();
}

void TMainForm::showDataFolder()
{
    // An empty folder name means no folder is open, and the line says where to open one.
    const QString folder = OpenDataFolder(DM());
    folderLabel_->setText(folder.isEmpty()
                              ? QStringLiteral("Nie otwarto folderu danych (System → Folder danych…)")
                              : QStringLiteral("Folder danych: ") + folder);
}

// ---- Events ---------------------------------------------------------------------------------

bool TMainForm::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the list edits the current taxpayer; Enter in the NIP box searches.
    if ((o == list_ || o == nip_) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == nip_) SearchNip();
            else runCommand(QStringLiteral("Popraw"));
            // The key is consumed, so Enter does not also reach the default button or the widget
            // itself.
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

bool TMainForm::event(QEvent* e)
{
    // Only the first activation runs firstActivation; every event still goes on to the base class.
    if (e->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        firstActivation();
    }
    return QMainWindow::event(e);
}

void TMainForm::firstActivation()
{
    // Opens aPodatnik when a folder is set and it is not open yet; a failure is ignored and leaves
    // the commands that need it off, as the refresh below works out.
    if (TDM* dm = DM(); dm && !dm->aPodatnik->isOpen() && !dm->folder().isNull()) {
        try {
            dm->aPodatnik->ensureOpen();
        } catch (const DbError&) {
        }
    }
    RefreshListButtons();
    RefreshTaxpayerActions();
}
