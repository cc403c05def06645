/*
 * Takes clients of the accounting-office program over as taxpayers in two steps.
 * CzytajKadmoBtnClick lists the clients found in the given folder, stores each data file's path as
 * its line's value, and remembers the folder only when something was listed. The check and import
 * buttons are enabled only while the list holds lines. ImportBtnClick passes the checked paths, in
 * list order, to the import and returns how many were added, while checksChanged keeps the status
 * line's count current.
 */
#include "exchange/ui/FWczytajKadmo.h"

#include "core/FDM.h"
#include "core/Messages.h"
#include "exchange/Kadmo.h"
#include "exchange/ui/ExchangeWidgets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TKadmoFrm::TKadmoFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KadmoFrm"));
    setWindowTitle(QStringLiteral("Wczytanie danych podatników z programu Biuro Kadmo"));

    EdFolder = new QLineEdit;
    EdFolder->setObjectName(QStringLiteral("EdFolder"));
    EdFolder->setMinimumWidth(360);
    PrzegladajBtn = NewBrowseButton(QStringLiteral("PrzegladajBtn"));
    auto* label = new QLabel(QStringLiteral("&Folder programu Biuro Kadmo"));
    label->setBuddy(EdFolder);
    CzytajKadmoBtn = NewDialogButton(QStringLiteral("&Utwórz listę podatników"), QStringLiteral("CzytajKadmoBtn"));
    // The list button sits in the folder row, after the browse button.
    QHBoxLayout* folderRow = BoxWithBrowseButton(EdFolder, PrzegladajBtn);
    folderRow->addWidget(CzytajKadmoBtn);

    ListaZazn = new TCheckList;
    ListaZazn->setObjectName(QStringLiteral("ListaZazn"));
    ListaZazn->setMinimumHeight(300);

    ZaznaczBtn = NewDialogButton(QStringLiteral("Zaznacz wszystkich podatników"), QStringLiteral("ZaznaczBtn"));
    OdznaczBtn = NewDialogButton(QStringLiteral("Usuń zaznaczenie wszystkich podatników"), QStringLiteral("OdznaczBtn"));
    ImportBtn = NewDialogButton(QStringLiteral("&Importuj zaznaczonych podatników"), QStringLiteral("ImportBtn"));
    CloseBtn = NewDialogButton(QStringLiteral("&Zamknij"), QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ZaznaczBtn);
    buttons->addWidget(OdznaczBtn);
    buttons->addSpacing(12);
    buttons->addWidget(ImportBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);

    StatusBar = NewStatusLine();

    auto* middle = new QHBoxLayout;
    middle->addWidget(ListaZazn, 1);
    middle->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addWidget(label);
    v->addLayout(folderRow);
    v->addLayout(middle, 1);
    v->addWidget(StatusBar);

    connect(CzytajKadmoBtn, &QPushButton::clicked, this, &TKadmoFrm::CzytajKadmoBtnClick);
    connect(ZaznaczBtn, &QPushButton::clicked, this, &TKadmoFrm::ZaznaczBtnClick);
    connect(OdznaczBtn, &QPushButton::clicked, this, &TKadmoFrm::OdznaczBtnClick);
    connect(ImportBtn, &QPushButton::clicked, this, &TKadmoFrm::ImportBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrzegladajBtn, &QToolButton::clicked, this, &TKadmoFrm::browse);
    connect(ListaZazn, &TCheckList::checksChanged, this, &TKadmoFrm::showCount);
    // Enter in the folder box makes the list, as a click on the button does.
    connect(EdFolder, &QLineEdit::returnPressed, this, &TKadmoFrm::CzytajKadmoBtnClick);

    EdFolder->setText(ReadKadmoFolder());
    // Until a list is made there is nothing to check or import, so these buttons start disabled.
    for (QPushButton* b : {ImportBtn, ZaznaczBtn, OdznaczBtn}) b->setEnabled(false);
}

void TKadmoFrm::browse()
{
    const QString f = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder programu Biuro Kadmo"), EdFolder->text());
    // Cancelling the folder choice returns an empty string and keeps the box as it was.
    if (!f.isEmpty()) EdFolder->setText(QDir::toNativeSeparators(f));
}

void TKadmoFrm::showCount() { StatusBar->showMessage(CheckedCountText(ListaZazn->checkedCount())); }

int TKadmoFrm::CzytajKadmoBtnClick()
{
    // The text is trimmed, so a box of spaces counts as empty and gets the warning without the old
    // list being cleared.
    const QString folder = EdFolder->text().trimmed();
    if (folder.isEmpty()) {
        ShowWarning(QStringLiteral("Folder programu Biuro Kadmo nie podany."));
        return 0;
    }
    // The old list is cleared before reading, so a folder without clients leaves an empty list and
    // disables the buttons.
    ListaZazn->clear();
    for (const TKadmoEntry& e : ListKadmoClients(folder)) ListaZazn->addLine(e.line, e.path);
    const bool any = ListaZazn->count() > 0;
    // A missing folder and a folder without clients get the same warning; only a folder that
    // listed somebody is remembered.
    if (!any) ShowWarning(QStringLiteral("Podany folder nie istnieje lub nie zawiera informacji o podatnikach."));
    else WriteKadmoFolder(folder);
    for (QPushButton* b : {ImportBtn, ZaznaczBtn, OdznaczBtn}) b->setEnabled(any);
    if (any) ListaZazn->setCurrentRow(0);
    // The count is refreshed here so that the status line matches the new list.
    showCount();
    // Returns the number of lines listed, which is also 0 for an empty folder box.
    return int(ListaZazn->count());
}

void TKadmoFrm::ZaznaczBtnClick() { ListaZazn->setAllChecked(true); }
void TKadmoFrm::OdznaczBtnClick() { ListaZazn->setAllChecked(false); }

int TKadmoFrm::ImportBtnClick()
{
    QStringList paths;
    for (const QVariant& v : ListaZazn->checkedValues()) paths << v.toString();
    if (paths.isEmpty()) {
        ShowWarning(QStringLiteral("Nie zaznaczono żadnego podatnika."));
        return -1;
    }
    // The wait cursor is restored on both the error path and the normal path, so each set has its
    // restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int added = 0;
    try {
        added = ImportKadmoClients(paths);
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        ShowError(e.message());
        return -1;
    }
    QApplication::restoreOverrideCursor();
    // No message is shown on success; the number added is only returned.
    return added;
}
