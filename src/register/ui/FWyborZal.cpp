/*
 * Lets the user pick one of a person's attachments of one form kind from a list built by
 * AttachmentChoices. ChooseAttachment skips the list when there is nothing to choose.
 */
#include "register/ui/FWyborZal.h"

#include "register/PodatnikRules.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TWyborZal::TWyborZal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WyborZal"));
    setWindowTitle(QStringLiteral("Wybierz załącznik"));
    List = new QListWidget;
    List->setObjectName(QStringLiteral("ListaZal"));
    OK = new QPushButton(QStringLiteral("&OK"));
    OK->setDefault(true);
    Anuluj = new QPushButton(QStringLiteral("&Anuluj"));
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(List, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Anuluj);
    auto* v = new QVBoxLayout(this);
    v->addWidget(List);
    v->addLayout(buttons);
    resize(260, 240);
}

void TWyborZal::Prepare(TTable* podatnik, int formKind, int person)
{
    List->clear();
    List->addItems(AttachmentChoices(AttachmentCount(podatnik, formKind, person)));
    List->setCurrentRow(List->count() > 0 ? 0 : -1);
    // Resetting the result means an earlier OK on a reused chooser does not count when this run is
    // closed.
    setResult(QDialog::Rejected);
}

int TWyborZal::Result() const
{
    // Rows count from 0 and attachments from 1, so the third item, row 2, gives 3.
    return result() == QDialog::Accepted && List->currentRow() >= 0 ? List->currentRow() + 1 : 0;
}

int TWyborZal::Choose(TTable* podatnik, int formKind, int person)
{
    Prepare(podatnik, formKind, person);
    exec();
    return Result();
}

int ChooseAttachment(TWyborZal* chooser, TTable* podatnik, int formKind, int person)
{
    // With a count of 0 or 1 the answer is 1 and no dialog appears.
    if (AttachmentCount(podatnik, formKind, person) < 2) return 1;
    return chooser->Choose(podatnik, formKind, person);
}
