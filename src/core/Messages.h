#pragma once
// The five message boxes through which the whole program talks to the user.
// They go to one replaceable sink: the windowed program installs one that shows
// QMessageBox; tests install a RecordingSink with scripted answers.

#include <QString>
#include <QStringList>
#include <QVector>

enum class MessageKind { Warning, Error, Info, Confirm, ConfirmDanger, YesNoCancel };

// The answer to a question with "Tak", "Nie" and "Anuluj".
enum class Answer { Yes, No, Cancel };

struct MessageRecord {
    MessageKind kind;
    QString caption;
    QString text;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the box; for the two confirmations returns true on "Yes".
    virtual bool show(MessageKind kind, const QString& caption, const QString& text) = 0;
    // Asks with "Tak", "Nie" and "Anuluj"; closing the box without an answer is Cancel.
    // A sink that only knows two answers gives Yes or No.
    virtual Answer ask(const QString& caption, const QString& text)
    {
        return show(MessageKind::YesNoCancel, caption, text) ? Answer::Yes : Answer::No;
    }
};

// Installs the sink (not owned); nullptr restores the default, which writes the
// message to stderr and answers "No".
void SetMessageSink(MessageSink* sink);
MessageSink* CurrentMessageSink();

// Caption of each kind: "Uwaga", "Błąd", "Informacja", "Potwierdzenie" (the questions).
QString MessageCaption(MessageKind kind);

void ShowWarning(const QString& message);
void ShowError(const QString& message);
void ShowInfo(const QString& message);
bool Confirm(const QString& message);
bool ConfirmDanger(const QString& message);
Answer AskYesNoCancel(const QString& message);
// "Zapisać wprowadzone zmiany?": asked by a window closed with unsaved changes.
QString SaveChangesQuestion();

// Records every box; questions take the next scripted answer (default: `defaultAnswer`).
// Installs itself on construction and restores the previous sink on destruction.
class RecordingSink : public MessageSink {
public:
    explicit RecordingSink(bool defaultAnswer = false);
    ~RecordingSink() override;
    bool show(MessageKind kind, const QString& caption, const QString& text) override;
    Answer ask(const QString& caption, const QString& text) override;

    void answerNext(bool yes) { answers_.push_back(yes ? Answer::Yes : Answer::No); }
    void answerNext(Answer a) { answers_.push_back(a); }
    const QVector<MessageRecord>& records() const { return records_; }
    QStringList texts() const;
    int count() const { return int(records_.size()); }
    void clear() { records_.clear(); }

private:
    MessageSink* previous_;
    bool defaultAnswer_;
    Answer next();

    QVector<Answer> answers_;
    QVector<MessageRecord> records_;
};
