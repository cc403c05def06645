/*
 * A thin widget over TEditCalcState: the line edit holds the text, and the state holds the value,
 * limits, options and format and decides what is shown. Typed text is only marked through
 * userText_ and is parsed lazily by readText when a value, a setting or a focus change needs it.
 * refresh writes the formatted text back with updating_ set, so onTextChanged does not treat it as
 * typed. Leaving the box emits exited() first and then re-reads and reformats. With coCheckOnExit,
 * a malformed text keeps the focus in the box and the click that took the focus away is swallowed.
 */
#include "widgets/GSkEditCalc.h"

#include "core/Messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace {

// Eats the mouse click on the widget that was clicked to leave a box holding a malformed
// amount, so that the button's action does not run; removed when the focus is put back.
class TClickSwallower : public QObject {
public:
    // The box is the parent, so the swallower is deleted with the box even if the deferred cleanup
    // never runs.
    TClickSwallower(QWidget* target, QObject* parent) : QObject(parent), target_(target)
    {
        target->installEventFilter(this);
    }
    ~TClickSwallower() override
    {
        // target_ is a QPointer, so the filter is not removed from a clicked widget that was
        // already destroyed.
        if (target_) target_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true drops presses, releases and double-clicks; every other event passes
        // through.
        return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
               || e->type() == QEvent::MouseButtonDblClick;
    }

private:
    QPointer<QWidget> target_;
};

}  // namespace

TGSkEditCalc::TGSkEditCalc(QWidget* parent)
    : QLineEdit(parent), color_(QApplication::palette().color(QPalette::Base))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(121, 21);
    connect(this, &QLineEdit::textChanged, this, &TGSkEditCalc::onTextChanged);
    applyBackground(TEditBackground::Normal);
}

QString TGSkEditCalc::InvalidContentMessage() { return QStringLiteral("Niepoprawna zawartość pola"); }

bool TGSkEditCalc::readText(bool beepOnFailure)
{
    // When nothing was typed since the last read, the earlier outcome stands: success, unless a
    // failed read is still pending.
    if (!userText_) return !state_.parseErrorPending;
    const bool ok = state_.parse(text());
    userText_ = false;   // read once: the value and the pending error now stand for the text
    if (!ok && beepOnFailure) QApplication::beep();
    return ok;
}

Amount TGSkEditCalc::Value()
{
    readText(true);
    return state_.clamped();
}

Amount TGSkEditCalc::ValueReal()
{
    readText(true);
    return state_.value;
}

Amount TGSkEditCalc::ValueDispalyed()
{
    readText(true);
    return state_.displayed(hasFocus());
}

void TGSkEditCalc::setValue(Amount v)
{
    // Any typed but unread text is discarded; refresh replaces it and clears userText_.
    state_.value = v;
    refresh(hasFocus());
}

void TGSkEditCalc::setLowLimit(Amount v)
{
    // The typed text is read before the limit changes. Otherwise refresh would overwrite it with
    // the text of the old value.
    readText(false);
    state_.lowLimit = v;
    refresh(hasFocus());
}

void TGSkEditCalc::setHighLimit(Amount v)
{
    readText(false);
    state_.highLimit = v;
    refresh(hasFocus());
}

void TGSkEditCalc::setCheckOptions(TGSkEditCheckOptions o)
{
    readText(false);
    state_.options = o;
    refresh(hasFocus());
}

void TGSkEditCalc::setColor(const QColor& c)
{
    color_ = c;
    refresh(hasFocus());
}

void TGSkEditCalc::setColorAbove(const QColor& c)
{
    colorAbove_ = c;
    refresh(hasFocus());
}

void TGSkEditCalc::setColorBelow(const QColor& c)
{
    colorBelow_ = c;
    refresh(hasFocus());
}

void TGSkEditCalc::setDisplayFormat(const QString& f)
{
    readText(false);
    state_.displayFormat = f;
    refresh(hasFocus());
}

void TGSkEditCalc::setIsEmpty(bool empty)
{
    if (empty) {
        state_.value = Amount();
        updating_ = true;
        setText(QString());
        updating_ = false;
        // setText ran with updating_ set, so userText_ and the pending error are cleared here
        // instead of by onTextChanged.
        userText_ = false;
        state_.parseErrorPending = false;
        applyBackground(TEditBackground::Normal);
        return;
    }
    // A box that already shows text is left alone.
    if (!IsEmpty()) return;
    const Amount keep = state_.value;
    updating_ = true;
    // A non-blank text is put in first, because display keeps a blank text holding 0 blank, and
    // setValue would otherwise leave the box empty.
    setText(QStringLiteral("0"));
    updating_ = false;
    setValue(keep);
}

void TGSkEditCalc::onTextChanged()
{
    // This runs before the updating_ check, so any change, even one made by refresh, clears the
    // error. The error only stands for text that has not changed since it was read.
    state_.parseErrorPending = false;
    if (updating_) return;
    userText_ = true;
    if (state_.options.testFlag(coCheckOnChange)) readText(false);
}

void TGSkEditCalc::refresh(bool focused)
{
    const TEditDisplay d = state_.display(text(), focused);
    // setText is skipped when the text is unchanged.
    if (d.text != text()) {
        updating_ = true;
        setText(d.text);
        updating_ = false;
    }
    // This is cleared even when the text was not rewritten, since the text and the value now
    // match.
    userText_ = false;
    applyBackground(d.background);
}

void TGSkEditCalc::applyBackground(TEditBackground b)
{
    background_ = b;
    QPalette p = palette();
    p.setColor(QPalette::Base, b == TEditBackground::Above ? colorAbove_
                               : b == TEditBackground::Below ? colorBelow_
                                                             : color_);
    setPalette(p);
}

void TGSkEditCalc::focusInEvent(QFocusEvent* e)
{
    // Window activation or a popup is not a real entry: there is no reformat, no entered() and no
    // selection.
    const bool windowOnly = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    // A pending error keeps the malformed text for correction. Otherwise, focused display shows
    // the real value, not a cropped limit: with a low limit of 10, a value of 5 and cropping on,
    // the box shows 10 while unfocused and 5 on entering.
    if (!windowOnly && !state_.parseErrorPending) {
        readText(false);
        refresh(true);
    }
    QLineEdit::focusInEvent(e);
    if (!windowOnly) {
        Q_EMIT entered();
        selectAll();
    }
}

void TGSkEditCalc::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Losing the window's activation (a message box, another window) is not leaving the box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;

    // Handlers of exited() may delete the box; self turns null if they do, so no member is touched
    // afterwards.
    QPointer<TGSkEditCalc> self(this);
    Q_EMIT exited();
    if (!self) return;
    if (state_.options.testFlag(coCheckOnExit)) {
        if (!readText(false)) {
            // Keep the typed text for correcting it, cancel the click that moved the focus
            // away (e.g. on a save button) and bring the focus back.
            QWidget* clicked = e->reason() == Qt::MouseFocusReason ? QApplication::focusWidget() : nullptr;
            auto* swallower = clicked && clicked != this ? new TClickSwallower(clicked, this) : nullptr;
            ShowError(InvalidContentMessage());
            if (!self) return;
            // When the focus comes back with OtherFocusReason, focusInEvent sees this flag and
            // keeps the typed text.
            state_.parseErrorPending = true;
            // With this as the context object, the lambda does not run if the box is destroyed
            // first.
            QTimer::singleShot(0, this, [this, swallower] {
                delete swallower;
                setFocus(Qt::OtherFocusReason);
                selectAll();
            });
            return;
        }
    } else {
        // Without the exit check, a failed read only beeps, and the refresh below reformats the
        // box from whatever value the parse produced.
        readText(true);
    }
    refresh(false);
}

void TGSkEditCalc::keyPressEvent(QKeyEvent* e)
{
    QPointer<TGSkEditCalc> self(this);
    // Handlers may delete the box, so self is checked before going on.
    Q_EMIT keyDown(e->key(), e->modifiers());
    if (!self) return;
    if (e->key() == Qt::Key_Up && (e->modifiers() & Qt::AltModifier)) {
        e->accept();
        Q_EMIT itemiseRequested();
        return;
    }
    // A single-line box: Enter is left to the window (default button, window handlers).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Ignoring the key lets it propagate to the parent, where the default button or window
        // handlers act on it.
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
