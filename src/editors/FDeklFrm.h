#pragma once
// The family of form editor windows. A window mirrors the paper form page by page: each page
// is described once (TOpisStrony: frames with box number and title, their positions, what sits
// inside) and the window is built from that description and the model's box table:
//
//   - a typed amount box gets an amount edit "F<n>", a derived or attachment box a label
//     "F<n>Lbl"; identification boxes get text, NIP, PESEL or date edits;
//   - leaving an amount edit copies every edit's blank state into the model, passes the value
//     to SetField and refreshes every amount and label; leaving an identification edit passes
//     the text to the model's setter and refreshes the identification (notes as colour + hint);
//   - the verification page runs Verify and jumps to a box on double click;
//   - "&Zapisz" checks the names, copies the blank states, saves and closes; "&Anuluj" closes.
//
// The model is loaded once, when the window is first shown. The window's own dialogs never
// make it reload: after a dialog that changes stored data only what that dialog changed is
// read again, so nothing typed since opening is lost.
//
// A form's window derives from TDeklFrm, owns its model, describes its pages and answers the
// hooks for what is not an amount or identification box (squares, memos, form texts).

#include "core/Amount.h"
#include "widgets/BoxWidgets.h"
#include "forms/Sheet.h"
#include "register/Completion.h"

#include <QDialog>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTextBrowser;
class TFormularz;
class TFormModel;
class TFormValues;
class TGSkEditCalc;
class TIdentyfikacja;
class TKrataWidget;
struct TFieldNote;

// What sits in a frame.
enum class TCtl : quint8 {
    Auto,     // by the model: typed amount -> amount edit, other amount -> label, identification -> edit
    Amount,   // amount edit
    Label,    // computed value (right-aligned)
    Text,     // one-line text
    Nip,      // NIP in the NIP mask of every window
    Pesel,    // PESEL with the mask 99999999999
    Date,     // date dd-mm-rrrr, may be blank
    Combo,    // drop-down list
    Check,    // square with a caption
    Memo,     // several lines
    Spin,     // whole number
    Button,   // push button (the window connects it)
    Info,     // plain printed text (row titles, column heads)
    None,     // the frame alone
};

// One element of a page: a frame (box number and title) with its control, or a control or a
// printed text alone.
struct TPoz {
    int box = 0;          // box number, 0 for none
    QString title;        // printed title of the frame, or the text of a check box / button / info
    QRect r;              // position on the page
    TCtl ctl = TCtl::Auto;
    QString name;         // the control's name when not BoxControlName(box)
    bool frame = true;    // draw the frame (number + title) around the control
    bool spouse = false;  // spouse part: hidden outside joint filing
    int tab = 0;          // order among a page's controls: 0 = in description order
    int group = 0;        // a part the form shows or hides as a whole (0 = none)
    int square = 0;       // a square of a box made of squares
    double fontPx = 0;    // printed texts: the font's pixel size (0: the window's font)
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool captionApart = false;  // a square whose caption is a wrapped label "<name>Opis" beside it
    bool numbered = true;       // the frame's caption starts with the box number
    bool share = false;         // an amount edit for a share in per cent (up to four decimals)
};

// A control of an editor's own, attached to a box by number: a button inside the box's cell
// (costs menus, "»", the office list) or a control that replaces the one the box table would
// give (the office's drop-down list, a count's spin box, a named label).
struct TDodatek {
    enum Rodzaj : quint8 { Przycisk, Kontrolka };
    int box;
    Rodzaj rodzaj;
    TCtl ctl;
    QString name;
    QString text;
    int w = 22;            // button: width in pixels (its height is the caption's)
    QPoint offset{-2, 1};  // button: its top-right corner from the cell's top-right corner
};

// One page of the paper form.
class TOpisStrony {
public:
    explicit TOpisStrony(const QString& title, int width = 1180) : title(title), width(width) {}

    // A grey bar across the page with a section title ("C. ŹRÓDŁA PRZYCHODÓW").
    TOpisStrony& section(int y, const QString& text, int h = 20);
    // A frame of box n with its title and the control inside.
    TOpisStrony& box(int n, const QString& title, QRect r, TCtl ctl = TCtl::Auto, const QString& name = {});
    // A frame without a control of its own (the squares or buttons inside are added apart).
    TOpisStrony& frame(int n, const QString& title, QRect r);
    // A control without a frame (squares, buttons).
    TOpisStrony& control(TCtl ctl, const QString& name, const QString& text, QRect r, int n = 0);
    // A printed text (row and column titles); in a grey frame when `framed`.
    TOpisStrony& info(const QString& text, QRect r, bool framed = true);
    // Rows of the two-column parts: a title, the taxpayer's box and the spouse's box
    // (0: an empty grey cell); a head row "Podatnik" / "Małżonek"; a title and one box.
    TOpisStrony& pairHead(int y);
    TOpisStrony& pairRow(int y, const QString& title, int p, int m);
    TOpisStrony& singleRow(int y, const QString& title, int n);
    // Identification and home address of one person (surname .. post office from box
    // `first`), the controls named FNazwisko .. FPoczta (FMNazwisko .. for the spouse).
    // Gives the y below the rows.
    int personRows(int y, int first, int side);
    // The head of a form's first page: the two NIP boxes (1, 2), the form's title, and at
    // its right the small box `numberTitle` (the year, the attachment number) of width
    // `numberWidth` whose label is named `numberName`.
    TOpisStrony& head(const QString& formTitle, const QString& numberTitle, int numberWidth, const QString& numberName);
    static constexpr int kRowH = 40;

    // Marks the items added since `from` as the spouse's part.
    TOpisStrony& spouse(int from);
    // Puts the items from `from` up to `to` (exclusive; -1: the last) into part `g`.
    TOpisStrony& group(int from, int g, int to = -1);

    QString title;
    int width;
    int height = 0;
    QVector<TPoz> items;

    // The editor page of a printed sheet: the sheet's frames, texts and cells scaled to the
    // screen (kSkala pixels a millimetre), each box with the control its kind calls for, the
    // spouse's part marked, what is paper only left out, and the editor's own controls added
    // behind the boxes they belong to.
    static TOpisStrony FromSheet(const TSheet& sheet, const TFormValues& types, const TIdentyfikacja* id,
                                 const QVector<TDodatek>& extras = {});
    static constexpr double kSkala = 6.0;
};

class TDeklFrm : public QDialog {
    Q_OBJECT
public:
    ~TDeklFrm() override;

    // Loads the model and fills the window; done once, on the first show (or earlier when a
    // caller needs the window filled without showing it).
    void ensureLoaded();
    bool loaded() const { return loaded_; }

    // The control of box n from the box control table (nullptr when the box has none).
    QWidget* boxControl(int box) const { return controls_.value(box); }
    TGSkEditCalc* amountEdit(int box) const;
    QLabel* boxLabel(int box) const;
    // The page a box's control or label sits on, -1 when none.
    int pageOfBox(int box) const;

    QPushButton* PostBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* TabNotatki = nullptr;
    QWidget* TabWeryf = nullptr;
    QLabel* BladPan = nullptr;
    QTableView* BledyGrid = nullptr;
    QPushButton* Panel1 = nullptr;       // "Edycja": opens the notes editor
    QTextBrowser* NotatkiView = nullptr;

    // The scrolled content of form page i (for screenshots and tests).
    QWidget* pageContent(int i) const { return pages_.value(i); }
    int formPageCount() const { return int(pages_.size()); }

    // The verification page's double click on error row `row`.
    void errorRowActivated(int row);
    // "&Zapisz": saves and closes; a failed save is reported and the window stays open.
    void PostBtnClick();
    // Whether what the window would save differs from what it loaded.
    bool Modified() const;
    // Esc and the close box: with unsaved changes asks whether to save them ("&Anuluj"
    // discards without asking).
    void reject() override;
    static QString SaveFailedMessage();

    // Reads the taxpayer's notes (field Notatki of the register) into the notes page.
    void refreshNotes();

protected:
    TDeklFrm(const QString& windowName, QWidget* parent);

    // Builds the window from the page descriptions; call once from the derived constructor
    // after the model exists. A model without an amount table (a form of texts, dates and
    // squares only) answers the hooks below for its boxes.
    void build(TFormModel* model, TIdentyfikacja* id, const QVector<TOpisStrony>& pages, bool notesPage = true);

    // ---- hooks of a form -----------------------------------------------------------------
    virtual bool loadModel() = 0;
    virtual bool saveModel() = 0;
    virtual QString caption() const = 0;
    virtual int podatId() const = 0;
    // Spouse controls are shown (joint filing; joint mode of an attachment).
    virtual bool spouseShown() const { return true; }
    // Whether box n may be typed now (read-only otherwise).
    virtual bool boxEditable(int /*box*/) const { return true; }
    // How the amount edit of a typed box edits (format, checks) and its limits.
    // Default: whole złoty where the model's box says so, else plain.
    virtual TAmountStyle amountStyle(int box) const;
    // Capped boxes show the amount as typed, cropped by the edit to upperLimit.
    virtual bool cappedBox(int /*box*/) const { return false; }
    virtual Amount upperLimit(int /*box*/) const { return Amount(); }
    // Text of a computed label (default: the model's box text when shown).
    virtual QString labelText(int box) const;
    // Values of controls that are neither amount nor identification boxes.
    // By default the model's box of the control: its text, its square, its count.
    virtual QString otherText(const TPoz& p) const;
    virtual void otherTextExit(const TPoz& p, const QString& text);
    virtual const TFieldNote* otherNote(const TPoz&) const { return nullptr; }
    virtual bool checkState(const QString& name) const;
    virtual void checkClicked(const QString& name, bool checked);
    virtual int spinValue(const TPoz& p) const;
    virtual void spinExit(const TPoz& p, int value);
    // Itemising: whether box n has a "..." button, and what it opens (on OK the window puts
    // the result into the box and runs its exit handling).
    virtual bool hasItemButton(int /*box*/) const { return false; }
    virtual void itemise(int box);
    // Opens the itemised list (form, person 0/1, attachment) of box n; on OK the result goes
    // into the box and its exit handling runs.
    void itemiseList(int box, int formKind, int person, int nrZal);
    // Extra refresh after loading (lists, captions of the form).
    virtual void afterLoad() {}
    // Parts shown or hidden by the form's state, applied after the spouse's part.
    virtual void extraVisibility() {}
    // The surname and first name that must be given before saving (nothing: no such check).
    virtual std::optional<std::pair<QString, QString>> requiredNames() const;
    // Enter pressed in a control; true when the form handled it.
    virtual bool enterPressed(QWidget* /*control*/) { return false; }
    // The stored column of a text control, "Table.Column" ("Pit37.NazwaOPP"): the control
    // takes no more characters than the column holds. Default: the register's column of an
    // identification field; empty for none.
    virtual QString textColumn(const TPoz& p) const;
    // Look-up source of type-ahead completion for a control; none: no completion.
    // Default: first names, country and address parts of the identification.
    virtual std::optional<CompletionSource> completionSource(const TPoz& p) const;

    // ---- what the forms use ----------------------------------------------------------------
    void refreshAll();
    void refreshAmounts(QWidget* keepText = nullptr);
    void refreshTexts();
    void refreshSquares();
    void applySpouseVisibility();
    // Shows or hides the controls and frames of the items chosen.
    void showItems(const std::function<bool(const TPoz&)>& which, bool on);
    // Runs the exit handling of a control as if the user left it.
    void runExit(QWidget* control);
    // Puts an amount into box n and runs its exit handling (menus, buttons, dialogs).
    void putAmount(int box, Amount value);
    // Puts a text into a text control and runs its exit handling.
    void putText(QWidget* control, const QString& text);
    QWidget* named(const QString& name) const { return named_.value(name); }
    const TPoz* pozOf(const QWidget* w) const;
    void showWarningOnClick(QWidget* w, const QString& text);
    // Paints the frame of box n as taking input (window colour) or not (button face).
    void setFrameInput(int box, bool input);
    TFormModel* model_ = nullptr;
    TFormularz* form_ = nullptr;   // the model's amount table, when it has one
    TIdentyfikacja* id_ = nullptr;

    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QWidget* buildPage(const TOpisStrony& s, int index);
    QWidget* makeControl(const TPoz& p, QWidget* parent);
    void amountExit(int box);
    void controlExit(QWidget* w);
    // A count left: the model takes it, the box shows what the model kept, amounts follow.
    void spinLeft(QSpinBox* s, const TPoz& p);
    void copyEmptyStates();
    bool isSpouseItem(const TPoz& p) const;
    void onPageChanged(int index);
    void applyNote(QWidget* w, int colour, const QString& text, bool shown);
    // Runs the exit handling of the control that has the focus (a shortcut or a close does
    // not move the focus); gives it, or nullptr when the focus is outside the boxes.
    QWidget* commitFocused();
    // What the window would save, one text per control.
    QStringList savedState() const;

    bool loaded_ = false;
    QVector<QWidget*> pages_;
    QVector<TPoz> items_;                        // every item of every page
    QHash<QWidget*, int> itemOf_;                // control -> index in items_
    QHash<QWidget*, int> pageOf_;                // control -> page
    QHash<int, QWidget*> controls_;              // the box control table
    QHash<int, QLabel*> labels_;                 // computed boxes
    QHash<QString, QWidget*> named_;
    QVector<QPair<TKrataWidget*, bool>> frames_; // frame, spouse part
    QHash<int, TKrataWidget*> frameOfItem_;
    QHash<TKrataWidget*, bool> frameEditable_;
    QStringList loadedState_;                    // savedState() right after loading
};
