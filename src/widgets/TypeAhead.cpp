#include "widgets/TypeAhead.h"

#include "core/FDM.h"

#include <QEvent>
#include <QLineEdit>

TTypeAhead* TTypeAhead::Attach(QLineEdit* box, CompletionSource source)
{
    return new TTypeAhead(box, source);
}

TTypeAhead::TTypeAhead(QLineEdit* box, CompletionSource source) : QObject(box), box_(box), source_(source)
{
    caret_ = box->text().size();
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, &TTypeAhead::edited);
}

bool TTypeAhead::eventFilter(QObject* o, QEvent* e)
{
    if (o == box_ && e->type() == QEvent::FocusIn) caret_ = box_->text().size();
    return QObject::eventFilter(o, e);
}

void TTypeAhead::edited(const QString& text)
{
    if (busy_) return;
    const int pos = box_->cursorPosition();
    if (pos > caret_ && text.size() >= pos) {
        QString found;
        try {
            found = FindCompletion(source_, text);
        } catch (const DbError&) {
            // No completion from this source; typing still works.
        }
        // The whole text takes the entry's spelling, also when nothing is left to add: the
        // letters typed over the completed rest must not keep the case they were typed in.
        if (found.size() >= text.size() && found != text) {
            busy_ = true;
            box_->setText(found);
            // Caret back where it was, the completed rest selected.
            box_->setCursorPosition(found.size());
            box_->cursorBackward(true, int(found.size()) - pos);
            busy_ = false;
        }
    }
    caret_ = pos;
}
