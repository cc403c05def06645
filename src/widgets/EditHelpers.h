#pragma once
// Small helpers of the register's dialogs.

#include "widgets/MaskedEdit.h"
#include "widgets/WindowPlacement.h"

#include <QString>

class QButtonGroup;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A valid value in black without a hint; an invalid one in red with the hint.
void ShowValidity(QLineEdit* box, bool valid, const QString& hint);
bool ShownInvalid(const QLineEdit* box);
// Hints are written with a slash between their two lines.
QString HintText(const QString& text);
// The row of "&Zapisz" (the default button) and "&Anuluj" (rejects the dialog) at the right
// edge; the caller connects "&Zapisz" to its save.
QHBoxLayout* SaveCancelRow(QDialog* dialog, QPushButton** save, QPushButton** cancel);
// Tab enters the group of radio buttons on its checked button, not on its first (the others
// are reached with the arrow keys, which check them).
void TabEntersOnChecked(QButtonGroup* group);
