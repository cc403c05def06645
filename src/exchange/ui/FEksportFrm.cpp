/*
 * Builds the export dialog: a checked list of every taxpayer in the register, buttons that check
 * or clear all lines, and a file box that starts with the remembered file name. The list's
 * checksChanged signal keeps the count on the status line current. Exporting gathers the checked
 * ids, asks before an existing file is replaced, and builds and saves the exchange file. Only a
 * successful save stores the file name, and the import dialog also offers that stored name.
 */
#include "exchange/ui/FEksportFrm.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/Messages.h"
#include "exchange/ExchangeFile.h"
#include "exchange/IniFile.h"
#include "exchange/ui/ExchangeWidgets.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TEksportFrm::TEksportFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EksportFrm"));
    setWindowTitle(QStringLiteral("Eksport danych wybranych podatników"));

    ListaZazn = new TCheckList;
    ListaZazn->setObjectName(QStringLiteral("ListaZazn"));
    ListaZazn->setMinimumSize(420, 300);
    auto* listBox = new QGroupBox(QStringLiteral("Lista podatników"));
    (new QVBoxLayout(listBox))->addWidget(ListaZazn);

    ZaznaczBtn = NewDialogButton(QStringLiteral("Zaznacz wszystkich"), QStringLiteral("ZaznaczBtn"));
    OdznaczBtn = NewDialogButton(QStringLiteral("Usuń zaznaczenie wszystkich"), QStringLiteral("OdznaczBtn"));
    EksportBtn = NewDialogButton(QStringLiteral("&Eksportuj dane zaznaczonych podatników"), QStringLiteral("EksportBtn"));
    CloseBtn = NewDialogButton(QStringLiteral("&Zamknij"), QStringLiteral("CloseBtn"));
    // Close is the default button, so Enter presses Close rather than Export.
    CloseBtn->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ZaznaczBtn, OdznaczBtn}) buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(EksportBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);

    EdNazwaPliku = new TFileBox;
    EdNazwaPliku->setObjectName(QStringLiteral("EdNazwaPliku"));
    PrzegladajBtn = NewBrowseButton(QStringLiteral("PrzegladajBtn"));
    auto* fileLabel = new QLabel(QStringLiteral("&Nazwa pliku, w którym zostaną zapisane dane podatników"));
    fileLabel->setBuddy(EdNazwaPliku);
    StatusBar = NewStatusLine();

    auto* top = new QHBoxLayout;
    top->addWidget(listBox, 1);
    top->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top, 1);
    v->addWidget(fileLabel);
    v->addLayout(BoxWithBrowseButton(EdNazwaPliku, PrzegladajBtn));
    v->addWidget(StatusBar);
    v->setSizeConstraint(QLayout::SetFixedSize);   // a fixed dialog

    connect(ZaznaczBtn, &QPushButton::clicked, this, &TEksportFrm::ZaznaczBtnClick);
    connect(OdznaczBtn, &QPushButton::clicked, this, &TEksportFrm::OdznaczBtnClick);
    connect(EksportBtn, &QPushButton::clicked, this, &TEksportFrm::EksportBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrzegladajBtn, &QToolButton::clicked, this, &TEksportFrm::browse);
    connect(ListaZazn, &TCheckList::checksChanged, this, &TEksportFrm::showCount);

    // The last stored file name is offered first; when none is stored, the box gets the default
    // exchange file name.
    const QString last = ReadExchangeFile();
    EdNazwaPliku->setText(last.isEmpty() ? DefaultExchangeFile() : last);
    // fillList has to run before showCount and setCurrentRow, because both read the filled list.
    fillList();
    showCount();
    ListaZazn->setFocus();
    // A row is made current only when there is one; an empty register or a failed query leaves no
    // current row.
    if (ListaZazn->count() > 0) ListaZazn->setCurrentRow(0);
}

void TEksportFrm::fillList()
{
    // This is the data module's shared query. It is closed again once the lines are read.
    TQuery* q = DM()->WQ;
    // Lines are sorted by surname, then by first name, both under Polish collation, with the id
    // last so that namesakes keep a fixed order.
    q->setSql({QStringLiteral("SELECT PodatId, Nazwisko, Imie"), QStringLiteral("FROM Podatnik"),
               QStringLiteral("ORDER BY Nazwisko COLLATE POLISH, Imie COLLATE POLISH, PodatId")});
    try {
        q->open();
    } catch (const DbError& e) {
        ShowError(e.message());
        // When the query fails, its error is shown and the list stays empty, but the dialog still
        // opens.
        return;
    }
    // Each line shows "Nazwisko Imie" with one space between the names and carries PodatId as its
    // value, which EksportBtnClick reads back with toInt.
    for (q->first(); !q->eof(); q->next())
        ListaZazn->addLine(q->asString(QStringLiteral("Nazwisko")) + u' ' + q->asString(QStringLiteral("Imie")),
                           q->value(QStringLiteral("PodatId")));
    q->close();
}

void TEksportFrm::showCount() { StatusBar->showMessage(CheckedCountText(ListaZazn->checkedCount())); }

void TEksportFrm::ZaznaczBtnClick() { ListaZazn->setAllChecked(true); }
void TEksportFrm::OdznaczBtnClick() { ListaZazn->setAllChecked(false); }

void TEksportFrm::browse()
{
    const QString f = QFileDialog::getSaveFileName(this, QStringLiteral("Przeglądanie"), EdNazwaPliku->text(),
                                                   QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*)"),
                                                   nullptr, QFileDialog::DontConfirmOverwrite);
    // Cancelling returns an empty name and leaves the box unchanged; a chosen name is shown with
    // the platform's separators.
    if (!f.isEmpty()) EdNazwaPliku->setText(QDir::toNativeSeparators(f));
}

bool TEksportFrm::EksportBtnClick()
{
    QVector<int> ids;
    // The ids keep the list's top-to-bottom order.
    for (const QVariant& v : ListaZazn->checkedValues()) ids << v.toInt();
    if (ids.isEmpty()) {
        ShowWarning(QStringLiteral("Nie zaznaczono żadnego podatnika."));
        return false;
    }
    const QString target = EdNazwaPliku->text();
    const QFileInfo info(target);
    // Only an existing target needs the user's consent; a new name goes straight to writing.
    if (info.exists()) {
        if (!Confirm(QStringLiteral("Plik ") + info.fileName() + QStringLiteral(" już istnieje.\nZastąpić istniejący plik?")))
            return false;
        // The file is replaced only once the new one is complete; one that may not be
        // replaced is refused here, before anything is written.
        if (info.isDir() || !info.isWritable()) {
            ShowWarning(QStringLiteral("Nie udało się usunąć pliku ") + info.fileName());
            return false;
        }
    }
    // written stays false when Save reports failure. A database error while the file is built is
    // caught on its own and shown as that error.
    bool written = false;
    try {
        written = BuildExchangeFile(ids).Save(target);
    } catch (const DbError& e) {
        ShowError(e.message());
        return false;
    }
    if (!written) {
        ShowWarning(QStringLiteral(" Wystąpił błąd podczas zapisu."));
        return false;
    }
    StatusBar->showMessage(QStringLiteral("Dane zostały zapisane"));
    // The name is stored only after a successful save, so a failed export keeps the name stored
    // before.
    WriteExchangeFile(target);
    return true;
}
