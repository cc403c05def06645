/*
 * Every box goes through one global sink pointer, which starts at a stderr writer and is never
 * null because SetMessageSink maps nullptr back to it. The Show and Confirm helpers add the
 * caption of their kind before calling the sink. RecordingSink swaps itself in for its lifetime
 * and scripts the answers.
 */
#include "core/Messages.h"

#include <cstdio>

namespace {

class StderrSink : public MessageSink {
public:
    bool show(MessageKind, const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(caption), qPrintable(text));
        // Always answers "No": every confirmation shown here is refused, and ask() through the
        // base class also gives No.
        return false;
    }
};

StderrSink g_stderrSink;
MessageSink* g_sink = &g_stderrSink;

bool showVia(MessageKind kind, const QString& text)
{
    return g_sink->show(kind, MessageCaption(kind), text);
}

}  // namespace

void SetMessageSink(MessageSink* sink)
{
    g_sink = sink ? sink : &g_stderrSink;
}

MessageSink* CurrentMessageSink()
{
    return g_sink;
}

QString MessageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Uwaga");
    case MessageKind::Error: return QStringLiteral("Błąd");
    case MessageKind::Info: return QStringLiteral("Informacja");
    case MessageKind::Confirm:
    case MessageKind::ConfirmDanger:
    case MessageKind::YesNoCancel: return QStringLiteral("Potwierdzenie");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

void ShowWarning(const QString& message) { showVia(MessageKind::Warning, message); }
void ShowError(const QString& message) { showVia(MessageKind::Error, message); }
void ShowInfo(const QString& message) { showVia(MessageKind::Info, message); }
bool Confirm(const QString& message) { return showVia(MessageKind::Confirm, message); }
bool ConfirmDanger(const QString& message) { return showVia(MessageKind::ConfirmDanger, message); }
// Goes to ask() rather than show(), so a sink can give Cancel as a third answer.
Answer AskYesNoCancel(const QString& message) { return g_sink->ask(MessageCaption(MessageKind::YesNoCancel), message); }
QString SaveChangesQuestion() { return QStringLiteral("Zapisać wprowadzone zmiany?"); }

RecordingSink::RecordingSink(bool defaultAnswer) : previous_(CurrentMessageSink()), defaultAnswer_(defaultAnswer)
{
    SetMessageSink(this);
}

RecordingSink::~RecordingSink()
{
    // Restores the previous sink only while this one is still current; a sink installed after it
    // stays in place.
    if (CurrentMessageSink() == this) SetMessageSink(previous_);
}

bool RecordingSink::show(MessageKind kind, const QString& caption, const QString& text)
{
    records_.push_back({kind, caption, text});
    // Every box is recorded, but only the three question kinds take a scripted answer. A scripted
    // Cancel reaching show() counts as false.
    if (kind != MessageKind::Confirm && kind != MessageKind::ConfirmDanger && kind != MessageKind::YesNoCancel)
        return false;
    return next() == Answer::Yes;
}

Answer RecordingSink::ask(const QString& caption, const QString& text)
{
    records_.push_back({MessageKind::YesNoCancel, caption, text});
    return next();
}

Answer RecordingSink::next()
{
    // Scripted answers are used first in, first out; once none remain, each question gets the
    // constructor's default.
    if (answers_.isEmpty()) return defaultAnswer_ ? Answer::Yes : Answer::No;
    return answers_.takeFirst();
}

QStringList RecordingSink::texts() const
{
    QStringList out;
    for (const auto& r : records_) out << r.text;
    return out;
}
