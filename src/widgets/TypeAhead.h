#pragma once
// Type-ahead completion on a line edit: while the user types forward, the box takes the
// first entry of its source that starts with the text and selects the completed rest, so
// that typing on overwrites it and Backspace removes it.

#include "register/Completion.h"

#include <QObject>

class QLineEdit;

class TTypeAhead : public QObject {
    Q_OBJECT
public:
    // Attaches to the box (the box owns the helper).
    static TTypeAhead* Attach(QLineEdit* box, CompletionSource source);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TTypeAhead(QLineEdit* box, CompletionSource source);
    void edited(const QString& text);

    QLineEdit* box_;
    CompletionSource source_;
    int caret_ = 0;   // caret position after the previous change
    bool busy_ = false;
};
