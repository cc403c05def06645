/*
 * Edits, as rich text, the notes of the Podatnik table's current record. The constructor loads the
 * Notatki field as HTML or as plain text and builds the actions, the toolbars and the status bar.
 * It then wires the editor's signals so that check marks, enabled states and the status line
 * follow the cursor and the document. Formatting goes through mergeFormat, and saving goes through
 * Save, which writes HTML into the current record. Every way of closing passes through done, which
 * asks about unsaved changes. EditNotes first moves the table to the taxpayer, because the dialog
 * works on whatever record is current.
 */
#include "register/ui/EditorFrm.h"

#include "widgets/EditHelpers.h"
#include "core/FDM.h"
#include "core/Messages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Lines of text aligned to one side, drawn rather than taken from a font: not every font
// has arrow glyphs.
QIcon alignmentIcon(Qt::Alignment side)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    const int lengths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int len = lengths[i];
        // Left lines start at 2 and right lines end at 14. Centred lines sit around 8: length 12
        // spans 2 to 14, and length 6 spans 5 to 11.
        const int x = side == Qt::AlignLeft ? 2 : side == Qt::AlignRight ? 14 - len : 8 - len / 2;
        // The four lines are at y = 3, 6, 9 and 12.
        const int y = 3 + i * 3;
        p.drawLine(x, y, x + len, y);
    }
    return QIcon(pm);
}

}  // namespace

TEditorFrm::TEditorFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditorFrm"));
    TTable* p = DM()->Podatnik;
    // trimmed() removes the leading and trailing blanks the joined text has when a name part is
    // empty.
    setWindowTitle((QStringLiteral("Notatki - ") + p->asString(QStringLiteral("Nazwisko")) + u' ' +
                    p->asString(QStringLiteral("Imie")))
                       .trimmed());
    resize(640, 460);

    Editor = new QTextEdit;
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    const QString text = p->asString(QStringLiteral("Notatki"));
    // mightBeRichText guesses from tag-like text. Save writes HTML, and notes without tags are
    // loaded as plain text.
    if (Qt::mightBeRichText(text)) Editor->setHtml(text);
    else Editor->setPlainText(text);
    // Loading the text counts as a change, so the flag is cleared, and closing untouched notes
    // then asks nothing.
    Editor->document()->setModified(false);

    // Each action is added to the dialog, so its shortcut works anywhere in the dialog.
    auto act = [this](const QString& text, const QKeySequence& key = {}) {
        auto* a = new QAction(text, this);
        if (!key.isEmpty()) a->setShortcut(key);
        addAction(a);
        return a;
    };
    Zapisz = act(QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Drukuj = act(QStringLiteral("&Drukuj"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Zamknij = act(QStringLiteral("Zamknij"), QKeySequence(Qt::ALT | Qt::Key_X));
    Cofnij = act(QStringLiteral("&Cofnij"));
    Wytnij = act(QStringLiteral("Wyt&nij"));
    Kopiuj = act(QStringLiteral("&Kopiuj"));
    Wklej = act(QStringLiteral("&Wklej"));
    Czcionka = act(QStringLiteral("&Czcionka..."));
    Pogrubienie = act(QStringLiteral("Pogrubienie"), QKeySequence(Qt::CTRL | Qt::Key_B));
    Kursywa = act(QStringLiteral("Kursywa"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Podkreslenie = act(QStringLiteral("Podkreślenie"), QKeySequence(Qt::CTRL | Qt::Key_U));
    DoLewej = act(QStringLiteral("Do lewej"));
    Srodek = act(QStringLiteral("Do środka"));
    DoPrawej = act(QStringLiteral("Do prawej"));
    Wypunktowanie = act(QStringLiteral("Wypunktowanie"));
    // The tool buttons show the captions whole: "&Zapisz" answers Alt+Z, "&Czcionka..." keeps
    // its dots (a tool button would otherwise drop both).
    for (QAction* a : {Zapisz, Drukuj, Zamknij, Cofnij, Wytnij, Kopiuj, Wklej, Czcionka}) a->setIconText(a->text());
    // These actions are checkable so that updateFormat can show the format at the cursor.
    for (QAction* a : {Pogrubienie, Kursywa, Podkreslenie, DoLewej, Srodek, DoPrawej, Wypunktowanie})
        a->setCheckable(true);
    // A QActionGroup is exclusive by default, so only one alignment is checked at a time.
    auto* align = new QActionGroup(this);
    for (QAction* a : {DoLewej, Srodek, DoPrawej}) align->addAction(a);
    QFont bold = Pogrubienie->font();
    bold.setBold(true);
    Pogrubienie->setFont(bold);
    Pogrubienie->setIconText(QStringLiteral("B"));
    Kursywa->setIconText(QStringLiteral("I"));
    Podkreslenie->setIconText(QStringLiteral("U"));
    DoLewej->setIcon(alignmentIcon(Qt::AlignLeft));
    Srodek->setIcon(alignmentIcon(Qt::AlignHCenter));
    DoPrawej->setIcon(alignmentIcon(Qt::AlignRight));
    Wypunktowanie->setIconText(QStringLiteral("•"));

    connect(Zapisz, &QAction::triggered, this, &TEditorFrm::Save);
    connect(Drukuj, &QAction::triggered, this, &TEditorFrm::print);
    connect(Zamknij, &QAction::triggered, this, &QDialog::close);
    connect(Cofnij, &QAction::triggered, Editor, &QTextEdit::undo);
    connect(Wytnij, &QAction::triggered, Editor, &QTextEdit::cut);
    connect(Kopiuj, &QAction::triggered, Editor, &QTextEdit::copy);
    connect(Wklej, &QAction::triggered, Editor, &QTextEdit::paste);
    connect(Czcionka, &QAction::triggered, this, &TEditorFrm::chooseFont);
    connect(Pogrubienie, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    connect(Kursywa, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    connect(Podkreslenie, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    // AlignAbsolute keeps left and right from being swapped in right-to-left text.
    connect(DoLewej, &QAction::triggered, this, [this] { Editor->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); });
    connect(Srodek, &QAction::triggered, this, [this] { Editor->setAlignment(Qt::AlignHCenter); });
    connect(DoPrawej, &QAction::triggered, this, [this] { Editor->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); });
    // Switching the bullets off takes the block out of its list and resets the indent, so the
    // paragraph returns to the margin.
    connect(Wypunktowanie, &QAction::triggered, this, [this](bool on) {
        QTextCursor c = Editor->textCursor();
        if (on) {
            c.createList(QTextListFormat::ListDisc);
        } else if (QTextList* l = c.currentList()) {
            l->remove(c.block());
            QTextBlockFormat bf = c.blockFormat();
            bf.setIndent(0);
            c.setBlockFormat(bf);
        }
    });

    FontName = new QFontComboBox;
    FontName->setObjectName(QStringLiteral("FontName"));
    FontSize = new QComboBox;
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setEditable(true);
    // The list offers the standard sizes, and because it is editable other sizes can be typed in.
    for (int s : QFontDatabase::standardSizes()) FontSize->addItem(QString::number(s));
    connect(FontName, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        mergeFormat(f);
    });
    connect(FontSize, &QComboBox::textActivated, this, [this](const QString& size) {
        const double pt = size.toDouble();
        if (pt <= 0) return;
        QTextCharFormat f;
        f.setFontPointSize(pt);
        mergeFormat(f);
    });

    auto* tools = new QToolBar;
    for (QAction* a : {Zapisz, Drukuj, Zamknij}) tools->addAction(a);
    tools->addSeparator();
    for (QAction* a : {Cofnij, Wytnij, Kopiuj, Wklej, Czcionka}) tools->addAction(a);
    auto* format = new QToolBar;
    format->addWidget(FontName);
    format->addWidget(FontSize);
    format->addSeparator();
    for (QAction* a : {Pogrubienie, Kursywa, Podkreslenie}) format->addAction(a);
    format->addSeparator();
    for (QAction* a : {DoLewej, Srodek, DoPrawej, Wypunktowanie}) format->addAction(a);

    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    PositionPanel = new QLabel;
    // The width fits a four-digit line and column, so the panel does not change width as the
    // numbers grow.
    PositionPanel->setMinimumWidth(PositionPanel->fontMetrics().horizontalAdvance(QStringLiteral("Wiersz: 9999   Kolumna: 9999")) + 8);
    ModifiedPanel = new QLabel;
    status->addWidget(PositionPanel);
    status->addWidget(ModifiedPanel, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(tools);
    v->addWidget(format);
    v->addWidget(Editor, 1);
    v->addWidget(status);

    // These start disabled because the editor emits undoAvailable and copyAvailable only when that
    // state changes.
    Cofnij->setEnabled(false);
    Wytnij->setEnabled(false);
    Kopiuj->setEnabled(false);
    connect(Editor, &QTextEdit::undoAvailable, Cofnij, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, Wytnij, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, Kopiuj, &QAction::setEnabled);
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TEditorFrm::updateStatus);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TEditorFrm::updateFormat);
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &TEditorFrm::updateStatus);
    // Paste follows the clipboard's contents, not only the editor's state.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Wklej->setEnabled(Editor->canPaste()); });
    Wklej->setEnabled(Editor->canPaste());

    LoadWindowPlacement(this);
    // The first update shows the starting state before any signal arrives.
    updateStatus();
    updateFormat();
}

bool TEditorFrm::Modified() const { return Editor->document()->isModified(); }

void TEditorFrm::updateStatus()
{
    const QTextCursor c = Editor->textCursor();
    // blockNumber counts paragraphs from 0, so a paragraph that wraps over several screen lines is
    // a single "Wiersz".
    PositionPanel->setText(QString::asprintf("Wiersz: %3d   Kolumna: %3d", c.blockNumber() + 1, c.positionInBlock() + 1));
    ModifiedPanel->setText(Modified() ? QStringLiteral("Zmodyfikowano") : QString());
}

void TEditorFrm::updateFormat()
{
    const QTextCharFormat f = Editor->currentCharFormat();
    // Any weight at or above Bold counts as bold, so heavier weights check the button too.
    Pogrubienie->setChecked(f.fontWeight() >= QFont::Bold);
    Kursywa->setChecked(f.fontItalic());
    Podkreslenie->setChecked(f.fontUnderline());
    const QFont font = f.font();
    FontName->setCurrentFont(font);
    // pointSizeF is -1 when the format sets no size, and then the editor's own font size is shown.
    FontSize->setEditText(QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : Editor->font().pointSizeF()));
    // Centre is checked when AlignHCenter is set, right when AlignRight is set, and left
    // otherwise, which includes justified text.
    const Qt::Alignment a = Editor->alignment();
    (a.testFlag(Qt::AlignHCenter) ? Srodek : a.testFlag(Qt::AlignRight) ? DoPrawej : DoLewej)->setChecked(true);
    Wypunktowanie->setChecked(Editor->textCursor().currentList() != nullptr);
}

void TEditorFrm::mergeFormat(const QTextCharFormat& f)
{
    QTextCursor c = Editor->textCursor();
    // Without a selection the format applies to the word under the cursor. mergeCurrentCharFormat
    // also sets the format for the text typed next.
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    Editor->mergeCurrentCharFormat(f);
}

void TEditorFrm::chooseFont()
{
    bool ok = false;
    // The dialog starts from the font at the cursor; cancelling leaves ok false and changes
    // nothing.
    const QFont font = QFontDialog::getFont(&ok, Editor->currentFont(), this, QStringLiteral("Czcionka"));
    if (!ok) return;
    QTextCharFormat f;
    f.setFont(font);
    mergeFormat(f);
}

void TEditorFrm::print()
{
    QPrinter printer;
    QPrintDialog dlg(&printer, this);
    // Nothing is printed when the print dialog is cancelled.
    if (dlg.exec() != QDialog::Accepted) return;
    printer.setDocName(QStringLiteral("Test"));
    Editor->document()->print(&printer);
}

bool TEditorFrm::Save()
{
    TTable* p = DM()->Podatnik;
    try {
        p->edit();
        // An empty document stores an empty string rather than an HTML skeleton.
        p->setValue(QStringLiteral("Notatki"), Editor->document()->isEmpty() ? QString() : Editor->toHtml());
        p->post();
    } catch (const DbError& e) {
        p->cancel();
        ShowError(QStringLiteral("Nie udało się zapisać notatek.\n") + e.message());
        return false;
    }
    Editor->document()->setModified(false);
    // Saved() reports this to EditNotes even when later changes are discarded on close.
    saved_ = true;
    updateStatus();
    return true;
}

bool TEditorFrm::mayClose()
{
    if (!Modified()) return true;
    // Cancel keeps the dialog open and No closes it without saving. Yes saves, and the dialog
    // stays open if saving fails.
    switch (AskYesNoCancel(SaveChangesQuestion())) {
    case Answer::Cancel: return false;
    case Answer::No: return true;
    case Answer::Yes: break;
    }
    return Save();
}

void TEditorFrm::done(int r)
{
    // Esc, "Zamknij" and the close box all come here (QDialog::closeEvent rejects).
    if (isVisible() && !mayClose()) return;
    // The placement is saved only once the close goes ahead.
    SaveWindowPlacement(this);
    // Once the close is decided the document counts as unmodified, so a later check does not ask
    // again.
    Editor->document()->setModified(false);
    QDialog::done(r);
}

bool EditNotes(QWidget* parent, int podatId)
{
    // locate makes the taxpayer the table's current record. When the record is not found, no
    // editor opens.
    if (!DM()->Podatnik->locate(QStringLiteral("PodatId"), podatId)) return false;
    TEditorFrm f(parent);
    f.exec();
    // The result is whether any save succeeded while the dialog was open.
    return f.Saved();
}
