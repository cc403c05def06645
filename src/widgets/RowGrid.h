#pragma once
// The read-only lists of the program (register, offices, errors, items, organisations):
// a table view on a model, whole rows selected one at a time, no row numbers.

#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

QTableView* NewRowGrid(const QString& name, QAbstractItemModel* model, QWidget* parent = nullptr);
