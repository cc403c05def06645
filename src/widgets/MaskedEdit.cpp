#include "widgets/MaskedEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QVector>

namespace {

// Positions of a box's mask that are literals (kept as they are) rather than input.
QVector<bool> literalPositions(const QString& inputMask)
{
    static const QString input = QStringLiteral("AaNnXx9D0d#HhBb");
    const QString mask = inputMask.section(u';', 0, 0);
    QVector<bool> out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\\') {
            out << true;
            ++i;
        } else if (c != u'<' && c != u'>' && c != u'!') {
            out << !input.contains(c);
        }
    }
    return out;
}

// The input position that follows the last typed (non-blank, non-literal) character; 0 when
// nothing was typed. A literal is skipped: the box moves a caret put back onto a literal
// further back, before the last typed character.
int typedEnd(const QLineEdit* box)
{
    const QVector<bool> literal = literalPositions(box->inputMask());
    const QString shown = box->displayText();
    const QString mask = box->inputMask();
    const QString blankPart = mask.section(u';', 1);
    const QChar blank = blankPart.isEmpty() ? QChar(u' ') : blankPart[0];
    int end = 0;
    for (int i = 0; i < shown.size() && i < literal.size(); ++i)
        if (!literal[i] && shown[i] != blank) end = i + 1;
    while (end < literal.size() && literal[end]) ++end;
    return end;
}

class CaretKeeper : public QObject {
public:
    explicit CaretKeeper(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The press has placed the caret by the time the release comes; a drag that
        // selected text is left alone.
        if (o == box_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonRelease) &&
            !box_->hasSelectedText() && !box_->inputMask().isEmpty()) {
            const int end = typedEnd(box_);
            if (box_->cursorPosition() > end) box_->setCursorPosition(end);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QLineEdit* box_;
};

}  // namespace

void KeepCaretInTypedPart(QLineEdit* box) { new CaretKeeper(box); }

QString NipInputMask() { return QStringLiteral("000-000-00-00;_"); }

void SetNipMask(QLineEdit* box)
{
    box->setInputMask(NipInputMask());
    KeepCaretInTypedPart(box);
}
