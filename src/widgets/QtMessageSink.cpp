/*
 * Shows the program's messages as modal message boxes over the active window, with Polish button
 * texts. show maps a message kind to an icon and buttons, and returns true only when a
 * confirmation gets Yes. A YesNoCancel message is handed to ask, which returns the three-way
 * answer. Both go through prepare for the caption and the line breaks.
 */
#include "widgets/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Messages keep the carriage returns of the original texts; show them as line breaks.
void prepare(QMessageBox& box, const QString& caption, const QString& text)
{
    QString shown = text;
    // CRLF is replaced first, so "a\r\nb" gives one break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setWindowTitle(caption);
    box.setText(shown);
}

}  // namespace

bool QtMessageSink::show(MessageKind kind, const QString& caption, const QString& text)
{
    // Through show, a YesNoCancel question turns both No and Cancel into false.
    if (kind == MessageKind::YesNoCancel) return ask(caption, text) == Answer::Yes;
    QMessageBox box(QApplication::activeWindow());
    prepare(box, caption, text);
    switch (kind) {
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Info: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Confirm:
    case MessageKind::YesNoCancel: box.setIcon(QMessageBox::Question); break;
    case MessageKind::ConfirmDanger: box.setIcon(QMessageBox::Critical); break;
    }
    if (kind == MessageKind::Confirm || kind == MessageKind::ConfirmDanger) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
        return box.exec() == QMessageBox::Yes;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return false;
}

Answer QtMessageSink::ask(const QString& caption, const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    prepare(box, caption, text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape gives Cancel, and the default branch below also maps any other result to Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Anuluj"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}
