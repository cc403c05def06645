#pragma once
// The editor window of each form kind the program can edit.

#include "forms/FormValues.h"

#include <QDialog>

#include <memory>

// Whether the program has an editor for the form kind.
bool HasEditor(int kind);
// A fresh editor of the form for the target (nullptr when the program has none); shown
// modally by the caller, it loads its model when first shown.
std::unique_ptr<QDialog> MakeEditor(int kind, const TFormTarget& target, QWidget* parent);
