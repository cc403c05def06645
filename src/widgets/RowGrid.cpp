/*
 * Creates a read-only table view on the model that selects one whole row at a time, named so it
 * can be looked up, with no row numbers.
 */
#include "widgets/RowGrid.h"

#include <QHeaderView>
#include <QTableView>

QTableView* NewRowGrid(const QString& name, QAbstractItemModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}
