/*
 * Runs a form-editing dialog built from page descriptions. A TOpisStrony is a list of positioned
 * TPoz items, made either by chained calls (section, box, personRows, pairRow…) or from a printed
 * sheet by FromSheet, and build turns each description into a tab. For every item, buildPage
 * creates a frame, a control, or both, and records it in items_ and in the lookup maps keyed by
 * widget, box and name. On first show, ensureLoaded loads the model once, fills every control from
 * it and takes a snapshot for Modified. Leaving a control writes its value back to the model and
 * refreshes what the model computes, and saving commits the focused box first.
 */
#include "editors/FDeklFrm.h"

#include "core/FDM.h"
#include "declarations/Formy.h"
#include "editors/FKwotyFrm.h"
#include "register/ui/EditorFrm.h"
#include "forms/Formularz.h"
#include "core/Globals.h"
#include "forms/Identyfikacja.h"
#include "widgets/KrataWidget.h"
#include "widgets/MaskedEdit.h"
#include "core/Messages.h"
#include "register/NumWeryf.h"
#include "core/PolishText.h"
#include "widgets/WindowPlacement.h"
#include "widgets/RowGrid.h"
#include "widgets/TypeAhead.h"
#include "core/Schema.h"
#include "widgets/GSkEditCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The memo's edit starts one pixel below this strip, and the itemise button is as tall as it.
constexpr int kCaptionHeight = 14;   // the frame's number and title above its control

// The control kinds that take typing or clicks. Label, Info, Button, None and Auto are not input,
// so they get no input colour, no box-derived name and no entry in controls_.
bool isInput(TCtl c)
{
    switch (c) {
    case TCtl::Amount: case TCtl::Text: case TCtl::Nip: case TCtl::Pesel: case TCtl::Date:
    case TCtl::Combo: case TCtl::Check: case TCtl::Memo: case TCtl::Spin:
        return true;
    default:
        return false;
    }
}

// Focus lost only because another window or a popup became active. eventFilter does not treat this
// as leaving the control, so no value is written back.
bool windowOnly(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

// Turns a stored ISO date into the mask's text, e.g. "2020-03-05" gives "05-03-2020". An empty or
// unreadable value gives an empty string, which leaves the masked edit blank.
QString dateText(const QString& iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// A mask with no digits typed is no date and gives a null QDate. Otherwise the text must be a real
// day, so "31-02-2020" gives an invalid date, which controlExit rejects.
QDate parseDate(const QString& text)
{
    if (DigitsOnly(text).isEmpty()) return {};
    return QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
}

// A masked edit reads "--" when nothing was typed: that is a blank number.
QString maskedText(const QLineEdit* e)
{
    return DigitsOnly(e->text()).isEmpty() ? QString() : e->text().trimmed();
}

// Characters a text column ("Table.Column") holds; 0 when unknown or not a text column.
int ColumnWidth(const QString& tableColumn)
{
    // For "Podatnik.Nazwisko" the dot splits table from column. The dot must come after at least
    // one character, so a text with no dot or with a leading dot gives 0, as does any non-text
    // field.
    const qsizetype dot = tableColumn.indexOf(u'.');
    const TTableDef* t = dot > 0 ? FindTableDef(tableColumn.left(dot)) : nullptr;
    const int i = t ? t->fieldIndex(tableColumn.mid(dot + 1)) : -1;
    return i >= 0 && t->fields[i].type == FieldType::Text ? t->fields[i].size : 0;
}

QString InvalidDateMessage(const QString& typed)
{
    return QStringLiteral("Nieprawidłowa data: ") + typed;
}

}  // namespace

// ---- page descriptions ------------------------------------------------------------------------

TOpisStrony& TOpisStrony::section(int y, const QString& text, int h)
{
    // A full-width Info item named "section". buildPage recognises that name and draws the text as
    // a bold grey caption on the frame, with no label of its own.
    TPoz p;
    p.title = text;
    p.r = QRect(0, y, width, h);
    p.ctl = TCtl::Info;
    p.name = QStringLiteral("section");
    items.push_back(p);
    // QRect::bottom() is top + height - 1, so the +1 makes the page reach the item's last pixel
    // row.
    height = std::max(height, p.r.bottom() + 1);
    return *this;
}

// The basic adder that the other builders call. It keeps the box number, caption, rectangle,
// control kind and name, leaves every other TPoz field at its default, and returns the page for
// chaining.
TOpisStrony& TOpisStrony::box(int n, const QString& title, QRect r, TCtl ctl, const QString& name)
{
    TPoz p;
    p.box = n;
    p.title = title;
    p.r = r;
    p.ctl = ctl;
    p.name = name;
    items.push_back(p);
    height = std::max(height, r.bottom() + 1);
    return *this;
}

// A box with no control of its own. buildPage colours it as input only when squares or buttons of
// the same box number lie on it.
TOpisStrony& TOpisStrony::frame(int n, const QString& title, QRect r) { return box(n, title, r, TCtl::None); }

// Like box, but unframed: the control takes the whole rectangle and gets no numbered caption.
TOpisStrony& TOpisStrony::control(TCtl ctl, const QString& name, const QString& text, QRect r, int n)
{
    box(n, text, r, ctl, name);
    items.back().frame = false;
    return *this;
}

// A text with no box number. framed decides whether buildPage draws a frame around it and insets
// the label 4 by 2 pixels inside it.
TOpisStrony& TOpisStrony::info(const QString& text, QRect r, bool framed)
{
    TPoz p;
    p.title = text;
    p.r = r;
    p.ctl = TCtl::Info;
    p.frame = framed;
    items.push_back(p);
    height = std::max(height, r.bottom() + 1);
    return *this;
}

// Tags the items from index from up to, but not including, index to with group g. A negative to
// runs to the end, so a caller can pass the item count taken before adding a block.
TOpisStrony& TOpisStrony::group(int from, int g, int to)
{
    for (int i = from; i < (to < 0 ? items.size() : to); ++i) items[i].group = g;
    return *this;
}

namespace {
// The three columns of a taxpayer/spouse row: the title at 0..559, the taxpayer at 565..864 and
// the spouse at 870..1179. The right edge matches the one personRows uses.
constexpr int kPairTitleW = 560, kPX = 565, kPW = 300, kMX = 870, kMW = 310;
// The control names of the 14 identification fields, row 0 for the taxpayer and row 1 for the
// spouse. They are indexed by a field's offset from the first, in the order personRows lays the
// fields out.
const char* const kIdNames[2][14] = {
    {"FNazwisko", "FImie", "FDataUr", "FPesel", "FKraj", "FWojew", "FPowiat", "FGmina", "FUlica", "FPosesja", "FLokal",
     "FMiasto", "FKodPoczt", "FPoczta"},
    {"FMNazwisko", "FMImie", "FMDataUr", "FMPesel", "FMKraj", "FMWojew", "FMPowiat", "FMGmina", "FMUlica", "FMPosesja",
     "FMLokal", "FMMiasto", "FMKodPoczt", "FMPoczta"},
};
}  // namespace

// An empty title cell, then the headers over the two value columns.
TOpisStrony& TOpisStrony::pairHead(int y)
{
    info({}, {0, y, kPairTitleW, 22});
    info(QStringLiteral("Podatnik"), {kPX, y, kPW, 22});
    return info(QStringLiteral("Małżonek"), {kMX, y, kMW, 22});
}

// A box number m of zero or less means the spouse has no box on this row, and a blank info keeps
// the spouse cell drawn.
TOpisStrony& TOpisStrony::pairRow(int y, const QString& title, int p, int m)
{
    info(title, {0, y, kPairTitleW, kRowH});
    box(p, {}, {kPX, y, kPW, kRowH});
    if (m > 0) return box(m, {}, {kMX, y, kMW, kRowH});
    return info({}, {kMX, y, kMW, kRowH});
}

TOpisStrony& TOpisStrony::singleRow(int y, const QString& title, int n)
{
    info(title, {0, y, kPairTitleW, kRowH});
    return box(n, {}, {kPX, y, kPW, kRowH});
}

// NIP boxes 1 and 2 are always named FNip and FMNip. The form title takes the width left of the
// number box: with width 1180 and numberWidth 200 the title is 975 wide and the number box starts
// at x 980.
TOpisStrony& TOpisStrony::head(const QString& formTitle, const QString& numberTitle, int numberWidth,
                               const QString& numberName)
{
    box(1, QStringLiteral("Identyfikator podatkowy NIP podatnika"), {0, 0, 300, kRowH}, TCtl::Auto, QStringLiteral("FNip"));
    box(2, QStringLiteral("Identyfikator podatkowy NIP małżonka"), {305, 0, 300, kRowH}, TCtl::Auto, QStringLiteral("FMNip"));
    const int titleWidth = width - numberWidth - 5;
    info(formTitle, {0, 46, titleWidth, 34});
    return box(0, numberTitle, {titleWidth + 5, 46, numberWidth, 34}, TCtl::Label, numberName);
}

// Lays out boxes first..first+13 in four rows, each H+4 below the one before, and returns y + 4H +
// 18, the top of whatever comes next. side picks the row of kIdNames, so it must be 0 or 1.
int TOpisStrony::personRows(int y, int first, int side)
{
    const int from = int(items.size());
    const int H = kRowH;
    box(first, QStringLiteral("Nazwisko"), {0, y, 380, H});
    box(first + 1, QStringLiteral("Pierwsze imię"), {385, y, 280, H});
    box(first + 2, QStringLiteral("Data urodzenia (dzień - miesiąc - rok)"), {670, y, 250, H});
    box(first + 3, QStringLiteral("Numer PESEL"), {925, y, 255, H});
    y += H + 4;
    box(first + 4, QStringLiteral("Kraj"), {0, y, 250, H});
    box(first + 5, QStringLiteral("Województwo"), {255, y, 300, H});
    box(first + 6, QStringLiteral("Powiat"), {560, y, 300, H});
    box(first + 7, QStringLiteral("Gmina"), {865, y, 315, H});
    y += H + 4;
    box(first + 8, QStringLiteral("Ulica"), {0, y, 560, H});
    box(first + 9, QStringLiteral("Nr domu"), {565, y, 150, H});
    box(first + 10, QStringLiteral("Nr lokalu"), {720, y, 150, H});
    y += H + 4;
    box(first + 11, QStringLiteral("Miejscowość"), {0, y, 560, H});
    box(first + 12, QStringLiteral("Kod pocztowy"), {565, y, 150, H});
    box(first + 13, QStringLiteral("Poczta"), {720, y, 460, H});
    // Only the items added by this call get names, found by each box's offset from first.
    for (int i = from; i < items.size(); ++i) items[i].name = QString::fromLatin1(kIdNames[side][items[i].box - first]);
    return y + H + 6;
}

namespace {

// The control of an identification field: "FNazwisko", "FMNazwisko", "FNip", "FMNip" ...
QString idControlName(int side, int field)
{
    // NIP names come from head. Every other field is looked up by field - idNazwisko, so the
    // identification fields must follow kIdNames' order starting at idNazwisko.
    if (field == idNip) return side == stMalzonek ? QStringLiteral("FMNip") : QStringLiteral("FNip");
    return QString::fromLatin1(kIdNames[side][field - idNazwisko]);
}

// Amounts, shares and texts become Auto, so that buildPage chooses from the model's box
// definitions. Years and numbers become labels, and FromSheet turns a typed count into a spin box.
// A cell kind not listed becomes a plain text edit.
TCtl ctlOfCell(TCell c)
{
    switch (c) {
    case TCell::Amount:
    case TCell::Share: return TCtl::Auto;
    case TCell::Text: return TCtl::Auto;
    case TCell::Memo: return TCtl::Memo;
    case TCell::Nip: return TCtl::Nip;
    case TCell::Pesel: return TCtl::Pesel;
    case TCell::Date: return TCtl::Date;
    case TCell::Year: return TCtl::Label;
    case TCell::Number: return TCtl::Label;
    case TCell::TwoDigits: return TCtl::Spin;
    case TCell::None: return TCtl::None;
    default: return TCtl::Text;
    }
}

}  // namespace

// Builds a page from a printed sheet in three passes. The first finds the extent of every item
// shown in the editor. The second shifts each item so that this extent starts at 0, scales
// millimetres to pixels and turns it into page items. The third applies the editor's own controls
// and buttons.
TOpisStrony TOpisStrony::FromSheet(const TSheet& sheet, const TFormValues& types, const TIdentyfikacja* id,
                                   const QVector<TDodatek>& extras)
{
    // The page shows the part of the sheet the form fills: from its left edge to its right edge.
    double left = 1e9, right = 0, top = 1e9;
    for (const TSheetItem& it : sheet.items) {
        if (it.has(sfNoEditor)) continue;
        left = std::min(left, it.x);
        right = std::max(right, it.x + it.w);
        top = std::min(top, it.y);
    }
    // When no item is shown, right stays 0. Resetting left and top keeps rect from subtracting
    // 1e9.
    if (right <= 0) left = top = 0;
    const double s = kSkala;
    auto px = [s](double mm) { return int(std::lround(mm * s)); };
    // Each edge is rounded on its own and the size is taken between the rounded edges. Edges at
    // 10.4 and 20.4 pixels become 10 and 20, and a neighbour starting at 20.4 also starts at 20,
    // so boxes neither gap nor overlap.
    auto rect = [&](double x, double y, double w, double h) {
        const int x0 = px(x - left), y0 = px(y - top);
        return QRect(x0, y0, px(x - left + w) - x0, px(y - top + h) - y0);
    };
    // A printed point at the sheet's scale, in pixels.
    auto fontPx = [s](double pt, double def) { return (pt > 0 ? pt : def) * 25.4 / 72.0 * s; };

    // A box made of squares is printed as a frame with the box's caption inside it (a text
    // with its number); on screen the two make one frame of the box, which its squares lie on.
    auto captionIn = [&](const TSheetItem& frame) -> const TSheetItem* {
        for (const TSheetItem& c : sheet.items)
            if (c.kind == TSheetKind::Smart && c.box > 0 && frame.rect().contains(c.rect())) return &c;
        return nullptr;
    };
    // Captions already folded into their frame's title, skipped when the loop reaches them.
    QSet<const TSheetItem*> merged;

    TOpisStrony page(sheet.tab, px(right - left));
    for (const TSheetItem& it : sheet.items) {
        if (it.has(sfNoEditor) || merged.contains(&it)) continue;
        const QRect r = rect(it.x, it.y, it.w, it.h);
        // The first item this sheet item adds; sfSpouse tags everything from here on.
        const int from = int(page.items.size());
        if (const TSheetItem* c = it.kind == TSheetKind::Frame ? captionIn(it) : nullptr) {
            QString title = c->text;
            title.remove(QStringLiteral("<+b>")).remove(QStringLiteral("<-b>"));
            // The frame's caption repeats its number, which buildPage prints itself: "12.
            // Przychód" becomes "Przychód".
            title.remove(QRegularExpression(QStringLiteral("^\\d+\\.\\s*")));
            page.frame(c->box, title, r);
            merged.insert(c);
            continue;
        }
        switch (it.kind) {
        case TSheetKind::Text:
        case TSheetKind::Smart: {
            QString text = it.text;
            text.remove(QStringLiteral("<+b>")).remove(QStringLiteral("<-b>"));
            // A text gets a frame when the sheet frames or shades it.
            page.info(text, r, it.has(sfFramed) || it.has(sfShade));
            TPoz& p = page.items.back();
            p.fontPx = fontPx(it.size, 6.5);
            p.bold = it.has(sfBold);
            // Centre takes precedence over right, and text is top-aligned unless the sheet asks
            // for the middle.
            p.align = (it.has(sfCentre) ? Qt::AlignHCenter : it.has(sfRight) ? Qt::AlignRight : Qt::AlignLeft) |
                      (it.has(sfMiddle) ? Qt::AlignVCenter : Qt::AlignTop);
            break;
        }
        case TSheetKind::Heading:
            // section spans the full page width, so its rectangle is then replaced by the sheet's
            // own.
            page.section(r.top(), it.text, r.height());
            page.items.back().r = r;
            page.items.back().fontPx = fontPx(it.size, 7.5);
            break;
        // A frame with no caption inside it: an empty framed info.
        case TSheetKind::Frame: page.info({}, r, true); break;
        case TSheetKind::Footer: break;
        case TSheetKind::Square: {
            const QString name = SheetItemName(it);
            const double fpx = fontPx(it.size, 6.5);
            QFont f = QApplication::font();
            f.setPixelSize(std::max(9, int(std::lround(fpx))));
            constexpr int kSquare = 22;   // the check box's own square and its spacing
            // A caption the paper prints over several lines: the square alone, its caption
            // wrapped beside it (clicking the caption ticks the square as its text would).
            const bool apart = QFontMetrics(f).horizontalAdvance(it.text) + kSquare > r.width();
            // When the caption is set apart, the check box shrinks to its own square, at most 20
            // pixels high.
            page.control(TCtl::Check, name, it.text, apart ? QRect(r.left(), r.top(), kSquare, std::min(r.height(), 20)) : r,
                         it.box);
            TPoz& p = page.items.back();
            p.square = it.square;
            p.fontPx = fpx;
            p.captionApart = apart;
            if (apart) {
                // The screen's least font is larger than the paper's: a line more of room.
                page.info(it.text, QRect(r.left() + kSquare, r.top(), r.width() - kSquare, r.height() + 8), false);
                TPoz& c = page.items.back();
                c.name = name + QStringLiteral("Opis");
                c.fontPx = fpx * 0.85;   // the screen's font runs wider than the paper's
                c.align = Qt::AlignLeft | Qt::AlignTop;
            }
            break;
        }
        case TSheetKind::Box: {
            const TCell cell = ResolveCell(it, types);
            TCtl ctl = ctlOfCell(cell);
            // A count typed on the form is a spin box; a computed one shows as a label.
            if (cell == TCell::Number && types.KnowsBox(it.box) && types.TypeOf(it.box) == BoxType::Count) ctl = TCtl::Spin;
            QString name;
            int side = 0, field = 0;
            // Identification boxes get the standard names that refreshTexts and controlExit route
            // to TIdentyfikacja.
            if (id && id->find(it.box, &side, &field)) {
                name = idControlName(side, field);
                // The field's own edit (NIP, PESEL and date masks), whatever comb the paper has.
                if (ctl != TCtl::None) ctl = TCtl::Auto;
            }
            // A cell with no control becomes a frame, which keeps its number and caption.
            if (ctl == TCtl::None) page.frame(it.box, it.text, r);
            else page.box(it.box, it.text, r, ctl, name);
            // Boxes are numbered unless the sheet says not to. share makes the amount edit show
            // and keep four decimals.
            page.items.back().numbered = !it.has(sfNoNumber);
            page.items.back().share = cell == TCell::Share;
            break;
        }
        }
        // All items this sheet item produced, caption labels included, are tagged as the spouse's.
        if (it.has(sfSpouse))
            for (int i = from; i < page.items.size(); ++i) page.items[i].spouse = true;
    }
    page.height = std::max(page.height, px(0));

    // The editor's own controls: those replacing a box's control take its place; buttons go
    // into the box's cell and right behind the box in the tab order.
    for (const TDodatek& d : extras) {
        int at = -1;
        for (int i = 0; i < page.items.size(); ++i)
            if (page.items[i].box == d.box && page.items[i].ctl != TCtl::Check && page.items[i].frame) at = i;
        if (at < 0) continue;
        TPoz& owner = page.items[at];
        if (d.rodzaj == TDodatek::Kontrolka) {
            owner.ctl = d.ctl;
            if (!d.name.isEmpty()) owner.name = d.name;
            continue;
        }
        TPoz b;
        b.box = 0;
        b.title = d.text;
        b.ctl = d.ctl;
        b.name = d.name;
        b.frame = false;
        b.spouse = owner.spouse;
        const QPoint tr = owner.r.topRight() + d.offset;
        // Right-aligned to the owner's top-right plus the offset. With the corner at x 500, offset
        // (-2, 1) and width 60, the button spans x 439..498, 14 pixels high.
        b.r = QRect(tr.x() - d.w + 1, tr.y(), d.w, 14);
        // Inserted right after its owner, so it comes next in items and, through the stable sort
        // in buildPage, next in the tab order among equal tab values.
        page.items.insert(at + 1, b);
    }
    return page;
}

// Tags every item from index from to the end as the spouse's.
TOpisStrony& TOpisStrony::spouse(int from)
{
    for (int i = from; i < items.size(); ++i) items[i].spouse = true;
    return *this;
}

// ---- window -----------------------------------------------------------------------------------

TDeklFrm::TDeklFrm(const QString& windowName, QWidget* parent) : QDialog(parent)
{
    // The object name is the key for the saved placement; 1240 by 760 is used when none is saved.
    setObjectName(windowName);
    if (!LoadWindowPlacement(this)) resize(1240, 760);
}

TDeklFrm::~TDeklFrm() = default;

// Must run once, before the dialog is shown. form_ is set only when the model is a TFormularz, and
// many later paths do nothing without it. The tabs come in order: the pages, then the optional
// notes, then verification.
void TDeklFrm::build(TFormModel* model, TIdentyfikacja* id, const QVector<TOpisStrony>& pages, bool notesPage)
{
    model_ = model;
    form_ = dynamic_cast<TFormularz*>(model);
    id_ = id;

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    auto* topLay = new QHBoxLayout(top);
    topLay->setContentsMargins(6, 4, 6, 4);
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), top);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), top);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Neither button takes Enter, which eventFilter hands to enterPressed in the focused control.
    PostBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    topLay->addWidget(PostBtn);
    topLay->addWidget(CancelBtn);
    topLay->addStretch();
    connect(PostBtn, &QPushButton::clicked, this, &TDeklFrm::PostBtnClick);
    // "&Anuluj" discards what was typed without asking.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    for (int i = 0; i < pages.size(); ++i) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("Tab%1").arg(i + 1));
        scroll->setFrameShape(QFrame::NoFrame);
        // The page index given here becomes pageOf_'s value, and it matches the tab index because
        // the pages are the first tabs added.
        scroll->setWidget(buildPage(pages[i], i));
        scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        PageControl->addTab(scroll, pages[i].title);
    }

    if (notesPage) {
        TabNotatki = new QWidget;
        TabNotatki->setObjectName(QStringLiteral("TabNotatki"));
        auto* lay = new QVBoxLayout(TabNotatki);
        Panel1 = new QPushButton(QStringLiteral("&Edycja"), TabNotatki);
        Panel1->setObjectName(QStringLiteral("Panel1"));
        NotatkiView = new QTextBrowser(TabNotatki);
        NotatkiView->setObjectName(QStringLiteral("NotatkiView"));
        lay->addWidget(Panel1, 0, Qt::AlignLeft);
        lay->addWidget(NotatkiView);
        connect(Panel1, &QPushButton::clicked, this, [this] {
            // The notes live in the register: only the notes view is read again.
            if (EditNotes(this, podatId())) refreshNotes();
        });
        PageControl->addTab(TabNotatki, QStringLiteral("&Notatki"));
    }

    TabWeryf = new QWidget;
    TabWeryf->setObjectName(QStringLiteral("TabWeryf"));
    auto* wl = new QVBoxLayout(TabWeryf);
    BladPan = new QLabel(TabWeryf);
    BladPan->setObjectName(QStringLiteral("BladPan"));
    BladPan->setFrameShape(QFrame::Panel);
    BladPan->setFrameShadow(QFrame::Raised);
    // Lists the rows of DM()->BledyTbl, the errors that verification produced.
    BledyGrid = NewRowGrid(QStringLiteral("BledyGrid"), DM()->BledyTbl, TabWeryf);
    BledyGrid->setColumnWidth(0, 60);
    BledyGrid->horizontalHeader()->setStretchLastSection(true);
    connect(BledyGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { errorRowActivated(i.row()); });
    // Enter on a row jumps as a double click does, so the list works from the keyboard.
    connect(BledyGrid, &QTableView::activated, this, [this](const QModelIndex& i) { errorRowActivated(i.row()); });
    wl->addWidget(BladPan);
    wl->addWidget(BledyGrid);
    PageControl->addTab(TabWeryf, QStringLiteral("&Weryfikacja"));
    // Opening the verification tab runs the model's verification again.
    connect(PageControl, &QTabWidget::currentChanged, this, &TDeklFrm::onPageChanged);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(top);
    lay->addWidget(PageControl);
}

// Creates a fixed-size page with a 6-pixel margin on every side. Each item is copied, shifted by
// the margin, has Auto resolved, is appended to items_, and gets a frame, a control, or both. The
// page's tab order follows p.tab.
QWidget* TDeklFrm::buildPage(const TOpisStrony& s, int index)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Strona%1").arg(index + 1));
    page->setAutoFillBackground(true);
    page->setFixedSize(s.width + 12, s.height + 12);
    pages_.push_back(page);

    QVector<QPair<int, QWidget*>> order;   // tab order of the page
    // frames_ holds the frames of every page; only those from here on belong to this page.
    const qsizetype firstFrame = frames_.size();
    // A frame holding squares or buttons of its box takes input through them.
    QSet<int> inputInside;
    // A framed box whose squares or buttons are unframed items with the same box number still
    // counts as taking input.
    for (const TPoz& poz : s.items)
        if (poz.box > 0 && !poz.frame && isInput(poz.ctl)) inputInside.insert(poz.box);
    for (const TPoz& poz : s.items) {
        TPoz p = poz;
        p.r.translate(6, 6);
        // Auto is resolved in order: identification fields first, then TFormularz box definitions
        // (typed or computed amounts and counts), then the model's box type. A box the model does
        // not know gets no control.
        if (p.ctl == TCtl::Auto) {
            int side = 0, field = 0;
            const TBoxDef* d = form_ ? form_->BoxDef(p.box) : nullptr;
            if (id_ && id_->find(p.box, &side, &field))
                p.ctl = field == idNip ? TCtl::Nip : field == idPesel ? TCtl::Pesel : field == idDataUr ? TCtl::Date : TCtl::Text;
            else if (d && d->type == BoxType::Amount)
                p.ctl = d->kind == BoxKind::Typed ? TCtl::Amount : TCtl::Label;
            else if (d && d->type == BoxType::Count)
                p.ctl = d->kind == BoxKind::Typed ? TCtl::Spin : TCtl::Label;
            else if (model_->KnowsBox(p.box))
                p.ctl = model_->TypeOf(p.box) == BoxType::Memo ? TCtl::Memo
                        : model_->TypeOf(p.box) == BoxType::Date ? TCtl::Date
                        : model_->TypeOf(p.box) == BoxType::Squares ? TCtl::None
                        : model_->TypeOf(p.box) == BoxType::Count ? TCtl::Label
                                                                   : TCtl::Text;
            else
                p.ctl = TCtl::None;
        }
        // An index into items_ across all pages. itemOf_ and frameOfItem_ refer to items through
        // it.
        const int itemIndex = int(items_.size());
        items_.push_back(p);

        const bool spouseItem = isSpouseItem(p);
        // A frame is drawn for numbered boxes, for captioned items and for infos.
        if (p.frame && (p.box > 0 || !p.title.isEmpty() || p.ctl == TCtl::Info)) {
            const bool editable = isInput(p.ctl) || p.ctl == TCtl::None;
            auto* fw = new TKrataWidget(page);
            fw->setGeometry(p.r);
            if (p.box > 0) fw->setObjectName(BoxTagName(p.box));
            QString cap;
            // Box 12 titled "Przychód" gets "12. Przychód". Squares, buttons and infos show only
            // the number, since their text appears elsewhere.
            if (p.box > 0 && p.numbered) cap = QString::number(p.box) + u'.';
            if (p.ctl != TCtl::Check && p.ctl != TCtl::Button && p.ctl != TCtl::Info && !p.title.isEmpty())
                cap += (cap.isEmpty() ? QString() : QStringLiteral(" ")) + p.title;
            QFont f = font();
            f.setPointSizeF(f.pointSizeF() * 0.8);
            fw->krata()->setFont(f);
            fw->krata()->setCaption(cap);
            // Input colour only when the frame has an input control or holds input items of its
            // box.
            const bool inputFrame = editable && (p.ctl != TCtl::None || inputInside.contains(p.box));
            fw->krata()->setBrush(EditColour(inputFrame));
            if (p.name == QLatin1String("section")) {
                QFont b = font();
                b.setBold(true);
                fw->krata()->setFont(b);
                fw->krata()->setCaption(p.title);
                fw->krata()->setMargTop(2);
                fw->krata()->setBrush(QColor(200, 200, 200));
            }
            frames_.push_back({fw, spouseItem});
            frameOfItem_.insert(itemIndex, fw);
            frameEditable_.insert(fw, inputFrame);
            // A section is drawn by its frame alone; no label is created.
            if (p.ctl == TCtl::Info && p.name == QLatin1String("section")) continue;
        }

        // Returns null for None and for any unhandled kind, leaving just the frame.
        QWidget* w = makeControl(p, page);
        if (!w) continue;
        QRect g = p.r;
        // Inside a frame, a memo fills the space below the caption with 3-pixel margins. Any other
        // control is a 22-pixel strip ending 2 pixels above the frame's bottom: a frame at y 100
        // that is 40 high puts it at y 115..136.
        if (p.frame && p.ctl != TCtl::Info) {
            if (p.ctl == TCtl::Memo) g = p.r.adjusted(3, kCaptionHeight + 1, -3, -3);
            else g = QRect(p.r.left() + 3, p.r.bottom() - 24, p.r.width() - 6, 22);
        } else if (p.frame && p.ctl == TCtl::Info) {
            g = p.r.adjusted(4, 2, -4, -2);
        }
        w->setGeometry(g);
        // Raised above the frames it lies on.
        w->raise();
        itemOf_.insert(w, itemIndex);
        pageOf_.insert(w, index);
        if (!p.name.isEmpty()) named_.insert(p.name, w);
        // Only focusable, enabled widgets join the tab order; labels take no focus.
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled()) order.push_back({p.tab, w});
    }
    // The sort is stable: items with equal tab values keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
    // The frames lie under every control, among themselves in the sheet's order: a part's or
    // title's frame comes before the boxes inside it, so those stay visible on top of it.
    for (qsizetype i = frames_.size(); i-- > firstFrame;) frames_[i].first->lower();
    return page;
}

// Creates the widget for one item and connects its signals. A box's input control is registered in
// controls_ (the first one made wins) and a box's label in labels_. The widget is named from the
// form, or else after the box.
QWidget* TDeklFrm::makeControl(const TPoz& p, QWidget* parent)
{
    QWidget* w = nullptr;
    QString name = p.name;
    switch (p.ctl) {
    case TCtl::Amount: {
        // The edit names itself; a share shows up to four decimals.
        auto* e = AddAmountEdit(parent, p.box, {}, amountStyle(p.box));
        if (p.share) e->setDisplayFormat(QStringLiteral("#,##0.00##"));
        if (name.isEmpty()) name = e->objectName();
        const int box = p.box;
        connect(e, &TGSkEditCalc::exited, this, [this, box] { amountExit(box); });
        // The filter handles Enter on this edit; its leaving is reported by exited, not by the
        // focus-out path.
        e->installEventFilter(this);
        controls_.insert(p.box, e);
        w = e;
        // The button sits at the right end of the frame's caption strip and is 17 by 14. It is
        // mapped to the same item, the one buildPage has just appended.
        if (hasItemButton(p.box)) {
            // The "..." button beside the box and Alt+Up in the box open its itemised list.
            QToolButton* b = AddItemiseButton(parent, p.box, {p.r.right() - 18, p.r.top() + 1, 17, kCaptionHeight});
            b->setToolTip(QStringLiteral("Wykaz kwot (Alt+\u2191)"));
            connect(b, &QToolButton::clicked, this, [this, box] { itemise(box); });
            connect(e, &TGSkEditCalc::itemiseRequested, this, [this, box] { itemise(box); });
            named_.insert(b->objectName(), b);
            itemOf_.insert(b, int(items_.size()) - 1);
        }
        break;
    }
    case TCtl::Label: {
        QLabel* l = p.box > 0 ? AddAmountLabel(parent, p.box, {}) : new QLabel(parent);
        if (name.isEmpty()) name = l->objectName();
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setContentsMargins(0, 0, 4, 0);
        // The filter shows a label's note as a warning when the label is clicked.
        l->installEventFilter(this);
        if (p.box > 0) labels_.insert(p.box, l);
        w = l;
        break;
    }
    case TCtl::Text:
    case TCtl::Nip:
    case TCtl::Pesel:
    case TCtl::Date: {
        auto* e = new QLineEdit(parent);
        if (p.ctl == TCtl::Nip) e->setInputMask(NipInputMask());
        if (p.ctl == TCtl::Pesel) e->setInputMask(QStringLiteral("00000000000;_"));
        if (p.ctl == TCtl::Date) e->setInputMask(QStringLiteral("00-00-0000;_"));
        // A masked edit keeps the caret inside what can be typed. An unmasked edit is limited to
        // its database column's width, when that width is known.
        if (!e->inputMask().isEmpty()) KeepCaretInTypedPart(e);
        else if (const int n = ColumnWidth(textColumn(p)); n > 0) e->setMaxLength(n);
        if (name.isEmpty()) name = BoxControlName(p.box);
        e->installEventFilter(this);
        // Type-ahead lists are attached only to identification text fields.
        if (const std::optional<CompletionSource> source = completionSource(p)) TTypeAhead::Attach(e, *source);
        w = e;
        break;
    }
    case TCtl::Combo: {
        auto* c = new QComboBox(parent);
        c->installEventFilter(this);
        w = c;
        break;
    }
    case TCtl::Check: {
        // When the caption is set apart, the box carries no text of its own; its title is used as
        // its accessible name and tooltip.
        auto* c = new QCheckBox(p.captionApart ? QString() : p.title, parent);
        if (p.captionApart) {
            c->setAccessibleName(p.title);
            c->setToolTip(p.title);
        }
        if (p.fontPx > 0) {
            QFont f = font();
            f.setPixelSize(std::max(9, int(std::lround(p.fontPx))));
            c->setFont(f);
        }
        const QString n = name;
        // clicked fires only on user action. The square goes to the model, then every square is
        // read back from the model, since the model's state of any square is what shows.
        connect(c, &QCheckBox::clicked, this, [this, n](bool on) {
            checkClicked(n, on);
            refreshSquares();
            refreshAmounts();   // a square may change what the model computes or shows
        });
        w = c;
        break;
    }
    case TCtl::Memo: {
        auto* m = new QPlainTextEdit(parent);
        // Tab moves to the next control instead of typing a tab character.
        m->setTabChangesFocus(true);
        m->installEventFilter(this);
        w = m;
        break;
    }
    case TCtl::Spin: {
        auto* s = new QSpinBox(parent);
        s->setRange(0, 99);
        s->setAlignment(Qt::AlignRight);
        // Leaving the spin box writes its count through spinLeft.
        connect(s, &QSpinBox::editingFinished, this, [this, s] {
            if (const TPoz* q = pozOf(s)) spinLeft(s, *q);
        });
        w = s;
        break;
    }
    case TCtl::Button: {
        auto* b = new QPushButton(p.title, parent);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case TCtl::Info: {
        auto* l = new QLabel(p.title, parent);
        l->setWordWrap(true);
        l->setAlignment(p.align);
        QFont f = font();
        // A printed text of the paper form keeps its size at the page's scale.
        if (p.fontPx > 0) f.setPixelSize(std::max(9, int(std::lround(p.fontPx))));
        else f.setPointSizeF(f.pointSizeF() * 0.85);
        f.setBold(p.bold);
        l->setFont(f);
        // Only a set-apart square caption gets the filter, so that clicking it ticks the square.
        if (name.endsWith(QLatin1String("Opis"))) l->installEventFilter(this);   // a square's caption
        w = l;
        break;
    }
    default:
        return nullptr;
    }
    // The control editing a box is named after it ("F137") unless the form names it.
    if (name.isEmpty() && p.box > 0 && p.frame && isInput(p.ctl)) name = BoxControlName(p.box);
    if (!name.isEmpty()) w->setObjectName(name);
    // The amount edit is already registered above, so this adds the box's first other input
    // control.
    if (p.box > 0 && isInput(p.ctl) && !controls_.contains(p.box)) controls_.insert(p.box, w);
    return w;
}

// An item belongs to the spouse when it is tagged, when it is a spouse identification field, or
// when its box definition carries bfSpouse.
bool TDeklFrm::isSpouseItem(const TPoz& p) const
{
    if (p.spouse) return true;
    int side = 0, field = 0;
    if (id_ && p.box > 0 && id_->find(p.box, &side, &field) && side == stMalzonek) return true;
    const TBoxDef* d = p.box > 0 && form_ ? form_->BoxDef(p.box) : nullptr;
    return d && (d->flags & bfSpouse);
}

const TPoz* TDeklFrm::pozOf(const QWidget* w) const
{
    auto it = itemOf_.find(const_cast<QWidget*>(w));
    // The pointer points into items_. It stays valid only while no further page is being built.
    return it == itemOf_.end() ? nullptr : &items_[*it];
}

TGSkEditCalc* TDeklFrm::amountEdit(int box) const { return qobject_cast<TGSkEditCalc*>(controls_.value(box)); }
QLabel* TDeklFrm::boxLabel(int box) const { return labels_.value(box); }

// Returns -1 for a box with neither a control nor a label.
int TDeklFrm::pageOfBox(int box) const
{
    if (QWidget* w = controls_.value(box)) return pageOf_.value(w, -1);
    if (QWidget* l = labels_.value(box)) return pageOf_.value(l, -1);
    return -1;
}

// ---- loading and refreshing --------------------------------------------------------------------

void TDeklFrm::showEvent(QShowEvent* e)
{
    // The model is loaded before the first paint.
    ensureLoaded();
    QDialog::showEvent(e);
}

// Runs once. The model is loaded, the names list opened and afterLoad run before the controls are
// filled. The snapshot comes last, so values set while loading do not count as changes.
void TDeklFrm::ensureLoaded()
{
    if (loaded_) return;
    loaded_ = true;
    loadModel();
    setWindowTitle(caption());
    // Completion reads the register as it is at each keystroke; only the names list is opened.
    DM()->Imiona->ensureOpen();
    afterLoad();
    refreshAll();
    refreshNotes();
    loadedState_ = savedState();
}

void TDeklFrm::refreshAll()
{
    refreshTexts();
    refreshSquares();
    refreshAmounts();
    for (const TPoz& p : items_)
        if (p.ctl == TCtl::Spin)
            if (auto* s = qobject_cast<QSpinBox*>(named_.value(p.name, controls_.value(p.box)))) s->setValue(spinValue(p));
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        // Only line edits, amount edits included, can be made read-only. A read-only box is also
        // drawn in the computed colour, with an uncoloured frame.
        const bool ro = !boxEditable(it.key());
        auto* e = qobject_cast<QLineEdit*>(it.value());
        if (!e) continue;
        e->setReadOnly(ro);
        if (ro) {
            // A box that cannot be typed now looks like a computed one.
            if (auto* a = qobject_cast<TGSkEditCalc*>(e)) a->setColor(EditColour(false));
            setFrameInput(it.key(), false);
        }
    }
    applySpouseVisibility();
}

void TDeklFrm::applyNote(QWidget* w, int colour, const QString& text, bool shown)
{
    // Every refresh passes every box through here: a palette set anew repolishes the widget,
    // so only a change is applied.
    QPalette pal = w->palette();
    // A note is shown as the text colour, both Text for edits and WindowText for labels. A hidden
    // note or the colour ncNone restores the application's text colour.
    const QColor c = shown && colour != ncNone ? NoteQColor(colour) : QApplication::palette().color(QPalette::Text);
    if (pal.color(QPalette::Text) != c || pal.color(QPalette::WindowText) != c) {
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
        w->setPalette(pal);
    }
    QString hint = shown ? text : QString();
    // A note of "a\r\nb" becomes "a\n\nb" in the tooltip.
    hint.replace(u'\r', u'\n');
    if (w->toolTip() != hint) w->setToolTip(hint);
}

// keepText is left showing what was typed, though its limit and note are still applied. A box that
// is flagged empty and holds zero shows blank; any other box shows its value.
void TDeklFrm::refreshAmounts(QWidget* keepText)
{
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        auto* e = qobject_cast<TGSkEditCalc*>(it.value());
        const int n = it.key();
        if (!e || !form_ || !form_->BoxDef(n)) continue;
        // Capped boxes get their limit again on each refresh.
        if (cappedBox(n)) e->setHighLimit(upperLimit(n));
        if (e != keepText) {
            // A blank box may still hold an attachment's part (PIT/ZG income): that shows.
            if (form_->GetEmpty(n) && form_->GetPole(n).isZero()) {
                e->setIsEmpty(true);
            } else {
                // Capped boxes show the amount as typed; the edit crops it to the limit.
                e->setValue(cappedBox(n) ? form_->Source(n) : form_->GetPole(n));
                if (e->IsEmpty()) e->setIsEmpty(false);
            }
        }
        const TFieldNote& note = form_->Note(n);
        applyNote(e, note.colour, note.text, note.shown);
    }
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        const int n = it.key();
        QLabel* l = it.value();
        // With a TFormularz, a box it does not define is skipped. Without one, every label is
        // filled from the model.
        if (form_ && !form_->BoxDef(n)) continue;
        l->setText(labelText(n));
        if (!form_) continue;
        const TFieldNote& note = form_->Note(n);
        applyNote(l, note.colour, note.text, note.shown);
    }
}

QString TDeklFrm::labelText(int box) const
{
    // A model that is not a TFormularz shows a box's count, and only when the box is printed.
    if (!form_) return model_->GetDruk(box) ? QString::number(model_->Count(box)) : QString();
    return form_->GetDruk(box) ? form_->GetTekst(box) : QString();
}

// Fills edits, combos and memos from the identification data or the form. A control is written
// only when its text differs, so a refresh leaves an unchanged edit's caret and selection alone.
void TDeklFrm::refreshTexts()
{
    for (int i = 0; i < items_.size(); ++i) {
        const TPoz& p = items_[i];
        QWidget* w = p.name.isEmpty() ? controls_.value(p.box) : named_.value(p.name);
        if (!w) continue;
        int side = 0, field = 0;
        const bool idBox = id_ && p.box > 0 && id_->find(p.box, &side, &field);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<TGSkEditCalc*>(w)) {
            QString t = idBox ? id_->Text(p.box) : otherText(p);
            // The birth date is stored as ISO and shown in the mask's dd-MM-yyyy form.
            if (idBox && field == idDataUr) t = dateText(t);
            if (p.ctl == TCtl::Nip || p.ctl == TCtl::Pesel || p.ctl == TCtl::Date) {
                if (maskedText(e) != t) e->setText(t);
            } else if (e->text() != t) {
                e->setText(t);
            }
            if (idBox) {
                const TFieldNote& n = id_->Note(p.box);
                applyNote(e, n.colour, n.text, n.shown);
            } else if (const TFieldNote* n = otherNote(p)) {
                applyNote(e, n->colour, n->text, n->shown);
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The model keeps a chosen entry trimmed: the entry shown stays while it is the one
            // the model names, blanks around a stored name included.
            const QString t = otherText(p);
            if (c->currentText().trimmed() != t.trimmed()) {
                const int k = c->findText(t);
                // A name that is not in the list selects the first entry.
                c->setCurrentIndex(k < 0 ? 0 : k);
            }
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            const QString t = otherText(p);
            if (m->toPlainText() != t) m->setPlainText(t);
        }
    }
}

void TDeklFrm::refreshSquares()
{
    for (const TPoz& p : items_) {
        if (p.ctl != TCtl::Check) continue;
        if (auto* c = qobject_cast<QCheckBox*>(named_.value(p.name))) {
            // The model's state is set without emitting anything that would write it back.
            const QSignalBlocker b(c);
            c->setChecked(checkState(p.name));
        }
    }
}

// Shows or hides every widget of the spouse's items by spouseShown(), except infos, which stay as
// headings. Spouse frames stay visible but lose the input colour while the spouse is hidden.
void TDeklFrm::applySpouseVisibility()
{
    const bool on = spouseShown();
    for (int i = 0; i < items_.size(); ++i) {
        const TPoz& p = items_[i];
        if (!isSpouseItem(p)) continue;
        for (auto it = itemOf_.begin(); it != itemOf_.end(); ++it)
            if (it.value() == i && p.ctl != TCtl::Info) it.key()->setVisible(on);
    }
    for (auto& [fw, spouseFrame] : frames_) {
        if (!spouseFrame) continue;
        fw->krata()->setBrush(EditColour(on && frameEditable_.value(fw)));
    }
    extraVisibility();
}

// Shows or hides the widgets and frames of the items that which selects. Frames follow on alone,
// while controls also obey the spouse rule.
void TDeklFrm::showItems(const std::function<bool(const TPoz&)>& which, bool on)
{
    // The spouse's controls stay hidden outside joint filing whatever their part.
    const bool spouseOn = spouseShown();
    for (auto it = itemOf_.begin(); it != itemOf_.end(); ++it) {
        const TPoz& p = items_[it.value()];
        if (which(p)) it.key()->setVisible(on && (spouseOn || p.ctl == TCtl::Info || !isSpouseItem(p)));
    }
    for (auto it = frameOfItem_.begin(); it != frameOfItem_.end(); ++it)
        if (which(items_[it.key()])) it.value()->setVisible(on);
}

void TDeklFrm::refreshNotes()
{
    // There is nothing to do without the notes tab.
    if (!NotatkiView) return;
    TTable* t = DM()->Podatnik;
    QString notes;
    try {
        t->ensureOpen();
        // Reads the Notatki column of the taxpayer's row. A database error leaves the view empty.
        notes = t->lookup({QStringLiteral("PodatId")}, {podatId()}, QStringLiteral("Notatki")).toString();
    } catch (const DbError&) {
    }
    if (Qt::mightBeRichText(notes)) NotatkiView->setHtml(notes);
    else NotatkiView->setPlainText(notes);
}

// ---- exits ---------------------------------------------------------------------------------------

void TDeklFrm::copyEmptyStates()
{
    // Copies each typed amount's blank state to the model, before amounts are written and before
    // saving.
    for (auto it = controls_.begin(); it != controls_.end(); ++it)
        if (auto* e = qobject_cast<TGSkEditCalc*>(it.value()); e && form_ && form_->IsTyped(it.key()))
            form_->SetEmpty(it.key(), e->IsEmpty());
}

TAmountStyle TDeklFrm::amountStyle(int box) const
{
    return form_ && form_->IsWhole(box) ? TAmountStyle::Whole : TAmountStyle::Plain;
}

// Writes a left amount edit to the model with 0, 2 or 4 decimals: 12.3456 keeps four decimals in a
// share box and is rounded to two in a plain box.
void TDeklFrm::amountExit(int box)
{
    TGSkEditCalc* e = amountEdit(box);
    // Exits before loading are ignored, so setting up the controls writes nothing.
    if (!e || !loaded_) return;
    copyEmptyStates();
    // A whole-zloty box passes the amount it shows: grosze typed there are rounded away, so
    // that the totals add up as the form prints them. A share keeps its four decimals.
    const TPoz* p = pozOf(e);
    const int decimals = form_->IsWhole(box) ? 0 : p && p->share ? 4 : 2;
    form_->SetField(box, RoundAmount(decimals, e->ValueReal()));
    // A malformed text stays as typed so that the box can report it and keep the focus;
    // the model already has what could be read from it.
    const bool malformed = !ParseAmountText(e->text(), e->DisplayFormat()).ok;
    refreshAmounts(malformed ? e : nullptr);
}

void TDeklFrm::controlExit(QWidget* w)
{
    const TPoz* pp = pozOf(w);
    // Exits before loading, or from an unregistered widget, write nothing.
    if (!pp || !loaded_) return;
    const TPoz p = *pp;
    int side = 0, field = 0;
    const bool idBox = id_ && p.box > 0 && id_->find(p.box, &side, &field);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A read-only edit shows a computed value and is never written back.
        if (e->isReadOnly()) return;
        // Masked fields pass an empty string when no digit was typed.
        const QString t = (p.ctl == TCtl::Nip || p.ctl == TCtl::Pesel || p.ctl == TCtl::Date) ? maskedText(e) : e->text();
        if (p.ctl == TCtl::Date && !t.isEmpty() && !parseDate(t).isValid()) {
            // Not a date (a day its month lacks, digits missing): say so and keep the date
            // stored so far rather than losing it.
            ShowWarning(InvalidDateMessage(t));
            // Putting the stored text back replaces the rejected date in the edit.
            refreshTexts();
            return;
        }
        if (idBox) {
            switch (field) {
            case idDataUr: id_->SetDataUr(p.box, parseDate(t)); break;
            case idNip: id_->SetNip(p.box, t); break;
            case idPesel:
                id_->SetPesel(p.box, t);
                id_->FillDataUrFromPesel(side);   // only an empty date, only from a valid PESEL
                break;
            default: id_->SetText(p.box, t); break;
            }
        } else {
            otherTextExit(p, t);
        }
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        otherTextExit(p, c->currentText());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        otherTextExit(p, m->toPlainText());
    } else if (auto* sp = qobject_cast<QSpinBox*>(w)) {
        // A spin box refreshes for itself, so the common refresh below is skipped.
        spinLeft(sp, p);
        return;
    }
    refreshTexts();
    // Counts, texts and choices may feed the model's computation (a limit by the number of
    // children, a part shown once its kind is described): the amounts and notes follow at once.
    refreshAmounts();
}

void TDeklFrm::spinLeft(QSpinBox* s, const TPoz& p)
{
    // The model may keep another count than the one typed, so the spin box shows the model's
    // count.
    spinExit(p, s->value());
    s->setValue(spinValue(p));
    refreshAmounts();
}

void TDeklFrm::runExit(QWidget* control)
{
    // Amount edits run their own exit handling; any other control goes through controlExit.
    if (auto* e = qobject_cast<TGSkEditCalc*>(control)) {
        e->runExitHandling();
        return;
    }
    controlExit(control);
}

// Fills an amount from code and then handles it as if the user had typed it and left.
void TDeklFrm::putAmount(int box, Amount value)
{
    TGSkEditCalc* e = amountEdit(box);
    if (!e) return;
    e->setValue(value);
    if (e->IsEmpty()) e->setIsEmpty(false);
    e->runExitHandling();
}

// Fills a text from code and writes it to the model through the same path as leaving the control.
void TDeklFrm::putText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) e->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(control)) m->setPlainText(text);
    controlExit(control);
}

// The itemise button and Alt+Up end here, where nothing is done.
void TDeklFrm::itemise(int /*box*/) {}

void TDeklFrm::itemiseList(int box, int formKind, int person, int nrZal)
{
    // The itemised list is keyed by taxpayer, form kind, person, box and attachment number.
    if (TGSkEditCalc* e = amountEdit(box)) ItemiseAmount(e, TKwotyKey{podatId(), formKind, person, box, nrZal});
}

// Returns "Podatnik.<column>" for identification fields and "<table>.<column>" for form boxes. It
// is empty when either is unknown, and then the edit gets no length limit.
QString TDeklFrm::textColumn(const TPoz& p) const
{
    int side = 0, field = 0;
    if (p.box <= 0) return {};
    if (id_ && id_->find(p.box, &side, &field)) return QStringLiteral("Podatnik.") + TIdentyfikacja::Column(side, field);
    const TFormEntry* e = form_ ? FindForm(form_->FormKind()) : nullptr;
    const char* column = form_ ? form_->StoredColumn(p.box) : nullptr;
    if (!e || !e->table || !column) return {};
    return QLatin1String(e->table) + u'.' + QLatin1String(column);
}

// ---- boxes that are not amounts, by the model's box table -----------------------------------------

QString TDeklFrm::otherText(const TPoz& p) const
{
    if (!form_ || p.box <= 0) return {};
    QString t = form_->BoxText(p.box);
    // A memo keeps its lines apart by CR LF; the edit by LF.
    if (p.ctl == TCtl::Memo) t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

void TDeklFrm::otherTextExit(const TPoz& p, const QString& text)
{
    if (!form_ || p.box <= 0) return;
    QString t = text;
    // Edits separate lines with LF; the model gets CR LF back.
    if (p.ctl == TCtl::Memo) t.replace(u'\n', QStringLiteral("\r\n"));
    form_->SetBoxText(p.box, t);
}

bool TDeklFrm::checkState(const QString& name) const
{
    const TPoz* p = nullptr;
    // When several items share the name, the last one decides.
    for (const TPoz& q : items_)
        if (q.ctl == TCtl::Check && q.name == name) p = &q;
    return model_ && p && model_->Square(p->box, p->square);
}

void TDeklFrm::checkClicked(const QString& name, bool on)
{
    // Every square item with this name is set in the model.
    for (const TPoz& q : items_)
        if (q.ctl == TCtl::Check && q.name == name && form_) form_->SetSquare(q.box, q.square, on);
}

// A box-less item or a model that is not a TFormularz counts 0.
int TDeklFrm::spinValue(const TPoz& p) const { return form_ && p.box > 0 ? form_->Count(p.box) : 0; }

void TDeklFrm::spinExit(const TPoz& p, int value)
{
    if (form_ && p.box > 0) form_->SetCount(p.box, value);
}

std::optional<CompletionSource> TDeklFrm::completionSource(const TPoz& p) const
{
    int side = 0, field = 0;
    // Only plain text identification fields get completion.
    if (p.ctl != TCtl::Text || !id_ || !id_->find(p.box, &side, &field)) return {};
    switch (field) {
    case idImie: return CompletionSource::Imiona;
    case idKraj: return CompletionSource::Kraje;
    case idWojew: return CompletionSource::Wojewodztwa;
    case idPowiat: return CompletionSource::Powiaty;
    case idGmina: return CompletionSource::Gminy;
    case idUlica: return CompletionSource::Ulice;
    case idMiasto: return CompletionSource::Miasta;
    case idPoczta: return CompletionSource::Poczty;
    default: return {};
    }
}

// Square captions tick their square on release. Focus-out writes the control back, except for
// amount edits and window-only focus changes. Enter is consumed when enterPressed handles it.
// Pressing a label that has a note shows the note.
bool TDeklFrm::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    // A square's caption set apart ticks its square when clicked, as the square's own text does.
    if (e->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(w) && w->objectName().endsWith(QLatin1String("Opis"))) {
        const QString square = w->objectName().chopped(4);
        // The square is found by name among the page's widgets. A hidden or disabled square, such
        // as the spouse's outside joint filing, is not ticked.
        if (auto* c = w->parentWidget()->findChild<QCheckBox*>(square); c && c->isEnabled() && c->isVisible()) c->click();
        return true;
    }
    switch (e->type()) {
    case QEvent::FocusOut:
        if (!windowOnly(static_cast<QFocusEvent*>(e)) && !qobject_cast<TGSkEditCalc*>(w)) controlExit(w);
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && enterPressed(w)) return true;
        break;
    }
    case QEvent::MouseButtonPress:
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->toolTip().isEmpty()) {
            ShowWarning(l->toolTip());
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void TDeklFrm::setFrameInput(int box, bool input)
{
    // Frames are matched to the box by their object name. A spouse frame is coloured as input only
    // while the spouse is shown.
    for (auto& [fw, spouseFrame] : frames_) {
        if (fw->objectName() != BoxTagName(box)) continue;
        frameEditable_[fw] = input;
        fw->krata()->setBrush(EditColour(input && (!spouseFrame || spouseShown())));
    }
}

void TDeklFrm::showWarningOnClick(QWidget* w, const QString& text)
{
    // Only frame widgets report clicks; any other widget is left as it is.
    if (auto* k = qobject_cast<TKrataWidget*>(w)) connect(k, &TKrataWidget::clicked, this, [text] { ShowWarning(text); });
}

// ---- pages ---------------------------------------------------------------------------------------

void TDeklFrm::onPageChanged(int index)
{
    // Verification runs each time its tab is opened, once the model is loaded.
    if (PageControl->widget(index) != TabWeryf || !loaded_) return;
    model_->Verify();
    BladPan->setText(DM()->ErrorSummary());
    BledyGrid->setColumnWidth(0, 60);
}

void TDeklFrm::errorRowActivated(int row)
{
    TBledyTbl* t = DM()->BledyTbl;
    // Rows outside the table and rows with no box number lead nowhere.
    if (row < 0 || row >= t->count()) return;
    const int box = t->at(row).NrPola;
    if (box <= 0) return;
    QWidget* w = controls_.value(box);   // computed boxes have no control: nothing to do
    // A hidden control, such as the spouse's outside joint filing, is not focused.
    if (!w || w->isHidden()) return;
    // Page widgets were added as the first tabs in order, so the page index is the tab index.
    PageControl->setCurrentIndex(pageOf_.value(w));
    if (auto* scroll = qobject_cast<QScrollArea*>(PageControl->currentWidget())) scroll->ensureWidgetVisible(w);
    w->setFocus(Qt::OtherFocusReason);
}

// ---- saving ----------------------------------------------------------------------------------------

QWidget* TDeklFrm::commitFocused()
{
    // The focus may sit inside a control (the edit of a spin box): take the control.
    QWidget* f = QApplication::focusWidget();
    while (f && f != this && !itemOf_.contains(f)) f = f->parentWidget();
    // Returns null when the focus is outside every registered control.
    if (!f || f == this) return nullptr;
    runExit(f);
    return f;
}

void TDeklFrm::PostBtnClick()
{
    // A shortcut does not move the focus: what is typed in the current box goes in first.
    if (QWidget* f = commitFocused()) {
        // A box that refuses a malformed amount when left refuses it on saving as well.
        auto* e = qobject_cast<TGSkEditCalc*>(f);
        if (e && e->CheckOptions().testFlag(coCheckOnExit) && !ParseAmountText(e->text(), e->DisplayFormat()).ok) {
            ShowError(TGSkEditCalc::InvalidContentMessage());
            e->selectAll();
            return;
        }
    }
    if (const auto names = requiredNames()) {
        if (names->first.trimmed().isEmpty()) {
            ShowWarning(QStringLiteral("Nazwisko musi być podane."));
            return;
        }
        if (names->second.trimmed().isEmpty()) {
            ShowWarning(QStringLiteral("Imię musi być podane."));
            return;
        }
    }
    copyEmptyStates();
    bool saved = false;
    // A failed save is reported with SaveFailedMessage, and the dialog stays open.
    if (!WrittenOrReported(SaveFailedMessage(), [&] { saved = saveModel(); }) || !saved) return;
    accept();
}

std::optional<std::pair<QString, QString>> TDeklFrm::requiredNames() const
{
    // Without identification data no names are required.
    if (!id_) return {};
    const TOsoba& o = id_->osoba(stPodatnik);
    return std::pair{o[idNazwisko], o[idImie]};
}

QString TDeklFrm::SaveFailedMessage() { return QStringLiteral("Nie udało się zapisać formularza."); }

QStringList TDeklFrm::savedState() const
{
    // One string per input item, in items_ order, which is fixed after build. Two snapshots
    // therefore line up position by position.
    QStringList out;
    for (const TPoz& p : items_) {
        QString v;
        int side = 0, field = 0;
        const bool idBox = id_ && p.box > 0 && id_->find(p.box, &side, &field);
        switch (p.ctl) {
        case TCtl::Amount:
            if (!form_ || !form_->IsTyped(p.box)) continue;
            // An empty typed box records "", so clearing a box differs from typing zero.
            v = form_->GetEmpty(p.box) ? QString()
                                       : (cappedBox(p.box) ? form_->Source(p.box) : form_->GetPole(p.box)).toString();
            break;
        case TCtl::Nip:
        case TCtl::Pesel:
        case TCtl::Date:
            // Only the digits: the same number with or without its dashes is no change.
            v = DigitsOnly(idBox ? id_->Text(p.box) : otherText(p));
            break;
        case TCtl::Text:
            v = idBox ? id_->Text(p.box) : otherText(p);
            break;
        case TCtl::Combo:
        case TCtl::Memo:
            v = otherText(p);
            break;
        case TCtl::Check:
            v = checkState(p.name) ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case TCtl::Spin:
            v = QString::number(spinValue(p));
            break;
        default:
            continue;
        }
        out << v;
    }
    return out;
}

// Before loading, nothing counts as changed.
bool TDeklFrm::Modified() const { return loaded_ && savedState() != loadedState_; }

// Escape and closing the window end here. When the form is loaded, shown and changed, the user
// chooses to save, discard or keep editing; otherwise the dialog closes at once.
void TDeklFrm::reject()
{
    if (loaded_ && isVisible()) {
        // What is typed in the current box counts as a change.
        commitFocused();
        if (Modified()) {
            switch (AskYesNoCancel(SaveChangesQuestion())) {
            case Answer::Cancel: return;
            case Answer::Yes: PostBtnClick(); return;   // closes only when saved
            case Answer::No: break;
            }
        }
    }
    QDialog::reject();
}

void TDeklFrm::done(int r)
{
    // The window placement is saved on both accepting and rejecting.
    SaveWindowPlacement(this);
    QDialog::done(r);
}
