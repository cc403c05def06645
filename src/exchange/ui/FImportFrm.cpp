/*
 * Builds the import dialog around a file box filled with the remembered exchange file name.
 * Reading first checks that the name is a file and loads it as an ini file. The import then runs
 * in busy state: the dialog cannot be closed, its buttons are disabled and a wait cursor shows
 * until the import ends. The summary is shown after every import that ends without a database
 * error, and the file name is stored only when somebody was added.
 */
#include "exchange/ui/FImportFrm.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/Messages.h"
#include "exchange/ExchangeFile.h"
#include "exchange/IniFile.h"
#include "exchange/ui/ExchangeWidgets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TImportFrm::TImportFrm(QWidget* parent) : TBusyDialog(parent)
{
    setObjectName(QStringLiteral("ImportFrm"));
    setWindowTitle(QStringLiteral("Import danych podatników"));

    EdNazwaPliku = new TFileBox;
    EdNazwaPliku->setObjectName(QStringLiteral("EdNazwaPliku"));
    EdNazwaPliku->setMinimumWidth(380);
    PrzegladajBtn = NewBrowseButton(QStringLiteral("PrzegladajBtn"));
    auto* label = new QLabel(QStringLiteral("&Nazwa pliku do wczytania"));
    label->setBuddy(EdNazwaPliku);
    CzytajBtn = NewDialogButton(QStringLiteral("&Wczytaj"), QStringLiteral("CzytajBtn"));
    CloseBtn = NewDialogButton(QStringLiteral("&Zamknij"), QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CzytajBtn);
    buttons->addWidget(CloseBtn);

    auto* v = new QVBoxLayout(this);
    v->addWidget(label);
    v->addLayout(BoxWithBrowseButton(EdNazwaPliku, PrzegladajBtn));
    v->addSpacing(8);
    v->addLayout(buttons);
    v->setSizeConstraint(QLayout::SetFixedSize);

    connect(CzytajBtn, &QPushButton::clicked, this, &TImportFrm::CzytajBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrzegladajBtn, &QToolButton::clicked, this, &TImportFrm::browse);

    const QString last = ReadExchangeFile();
    EdNazwaPliku->setText(last.isEmpty() ? DefaultExchangeFile() : last);
}

void TImportFrm::browse()
{
    const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Przeglądanie"), EdNazwaPliku->text(),
                                                   QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*)"));
    if (!f.isEmpty()) EdNazwaPliku->setText(QDir::toNativeSeparators(f));
}

// Each call with true must be matched by one with false, because the override cursor is stacked.
// CzytajBtnClick lifts it on both the error path and the normal path.
void TImportFrm::setImporting(bool on)
{
    setRunning(on);
    CzytajBtn->setEnabled(!on);
    CloseBtn->setEnabled(!on);
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

int TImportFrm::CzytajBtnClick()
{
    const QString name = EdNazwaPliku->text();
    // isFile turns away an empty box, a missing name and a folder alike.
    if (!QFileInfo(name).isFile()) {
        ShowWarning(QStringLiteral("Brak pliku: ") + name + u'.');
        return -1;
    }
    TIniFile file;
    QString error;
    // Load gives its reason in error, and the warning adds that reason on a new line.
    if (!TIniFile::Load(name, file, &error)) {
        ShowWarning(QStringLiteral("Nie udało się odczytać pliku: ") + name + u'.' + u'\n' + error);
        return -1;
    }
    setImporting(true);
    TImportResult r;
    bool ended = true;
    try {
        // The window is repainted now and then; it takes no input until the end.
        r = ImportExchangeFile(file, [](int, int) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    } catch (const DbError& e) {
        // ended marks a database failure. Busy state is lifted before the error box, so the box
        // appears with a normal cursor and enabled buttons.
        ended = false;
        setImporting(false);
        ShowError(e.message());
    }
    if (!ended) return -1;
    setImporting(false);
    ShowWarning(ImportSummaryText(r));
    if (r.added > 0) WriteExchangeFile(name);
    // 0 means the file was read but nobody new was added, which differs from the -1 of a file that
    // was not read.
    return r.added;
}
