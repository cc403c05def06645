/*
 * Asks which data folder to work on and opens it. TDataFolderFrm only records a Choice from its
 * buttons and closes. ChooseDataFolder loops: each round it shows a new dialog, runs the folder
 * picker, checks or installs the folder and calls SwitchDataFolder, until a folder opens or the
 * user gives up. OpenDataFolderAtStart tries the configured folder first and shows the choice only
 * when that fails, passing the reason on as the dialog's message.
 */
#include "register/ui/DataFolderFrm.h"

#include "core/Config.h"
#include "core/DataFolder.h"
#include "core/FDM.h"
#include "core/Install.h"
#include "core/Messages.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString shown(const QString& folder)
{
    // cleanPath removes doubled separators and "." parts, and the separators are shown in the
    // platform's own style.
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// Where the pickers start: beside the folder that is or was meant to be open, else home.
QString startFolder(const TDM* dm)
{
    // When no folder is open, the configured path is used, so a folder that failed to open still
    // decides where the picker starts.
    QDir d(dm->folder().isEmpty() ? ReadDataPath() : dm->folder());
    // cdUp moves to the parent: "C:/Dane/Pit" starts the picker in "C:/Dane" when that exists. An
    // empty path or a missing parent falls back to home.
    if (!d.path().isEmpty() && d.cdUp() && d.exists()) return d.absolutePath();
    return QDir::homePath();
}

QString pickFolder(QWidget* parent, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

}  // namespace

TDataFolderFrm::TDataFolderFrm(Mode mode, const QString& message, const QString& openFolder, bool canContinue,
                               QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DataFolderFrm"));
    setWindowTitle(QStringLiteral("Folder danych"));

    QStringList text;
    // Messages break lines with '\r', which a QLabel does not wrap on, so each one becomes '\n'.
    if (!message.isEmpty()) text << QString(message).replace(u'\r', u'\n');
    if (!openFolder.isEmpty()) text << QStringLiteral("Otwarty folder danych:\n") + shown(openFolder);
    text << (mode == Mode::AtStart
                 ? QStringLiteral("Wskaż inny folder danych albo utwórz nowy.")
                 : QStringLiteral("Możesz otworzyć inny folder danych albo utworzyć nowy; "
                                  "otwarte tabele zostaną zamknięte."));
    auto* label = new QLabel(text.join(QStringLiteral("\n\n")));
    label->setObjectName(QStringLiteral("Opis"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(420);

    auto* icon = new QLabel;
    // The warning icon appears only when a reason is given.
    const QStyle::StandardPixmap sp =
        message.isEmpty() ? QStyle::SP_DirOpenIcon : QStyle::SP_MessageBoxWarning;
    icon->setPixmap(style()->standardIcon(sp).pixmap(40, 40));
    icon->setAlignment(Qt::AlignTop);

    // Each link stores its button in buttons_ under its Choice, which is how button() finds it.
    // Auto-default is off, so Enter does not press a link on its own.
    auto link = [this](Choice c, const QString& name, const QString& title, const QString& description) {
        auto* b = new QCommandLinkButton(title, description);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QAbstractButton::clicked, this, [this, c] { choose(c); });
        buttons_[int(c)] = b;
        return b;
    };
    auto* choices = new QVBoxLayout;
    choices->addWidget(link(Choice::OpenExisting, QStringLiteral("IstniejacyBtn"),
                            QStringLiteral("&Otwórz istniejący folder danych…"),
                            QStringLiteral("Folder z danymi programu, np. wspólny folder biura.")));
    choices->addWidget(link(Choice::CreateNew, QStringLiteral("NowyBtn"), QStringLiteral("&Utwórz nowy folder danych…"),
                            QStringLiteral("Pusty wykaz podatników z urzędami skarbowymi i imionami.")));
    // Without canContinue the Continue slot of buttons_ stays null, so button(Choice::Continue)
    // returns nullptr.
    if (canContinue)
        choices->addWidget(link(Choice::Continue, QStringLiteral("DalejBtn"),
                                QStringLiteral("&Pracuj dalej z tym folderem"),
                                QStringLiteral("Tabele, które się otworzyły, pozostaną w użyciu.")));

    auto* giveUp = new QPushButton(mode == Mode::AtStart ? QStringLiteral("&Zakończ") : QStringLiteral("&Anuluj"));
    giveUp->setObjectName(QStringLiteral("RezygnujBtn"));
    giveUp->setAutoDefault(false);
    connect(giveUp, &QAbstractButton::clicked, this, [this] { choose(Choice::GiveUp); });
    buttons_[int(Choice::GiveUp)] = giveUp;

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(8);
    auto* right = new QVBoxLayout;
    right->addWidget(label);
    right->addSpacing(6);
    right->addLayout(choices);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(giveUp);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(bottom);
    buttons_[int(Choice::OpenExisting)]->setFocus();
}

QAbstractButton* TDataFolderFrm::button(Choice c) const { return buttons_[int(c)]; }

void TDataFolderFrm::choose(Choice c)
{
    choice_ = c;
    // GiveUp rejects and every other choice accepts; ChooseDataFolder reads choice_ after exec
    // returns.
    if (c == Choice::GiveUp) reject();
    else accept();
}

bool ChooseDataFolder(TDM* dm, TDataFolderFrm::Mode mode, const QString& messageIn, QWidget* parent)
{
    QString message = messageIn;
    // A new dialog each round shows the latest message and whichever folder is open now.
    for (;;) {
        const bool open = dm->Podatnik->isOpen();
        // Continue is offered only at start and only when the Podatnik table did open.
        TDataFolderFrm f(mode, message, OpenDataFolder(dm), mode == TDataFolderFrm::Mode::AtStart && open, parent);
        f.exec();
        QString folder;
        switch (f.choice()) {
        case TDataFolderFrm::Choice::GiveUp:
            // At start, giving up always ends the program. From the menu it returns true only when
            // a folder is still open.
            return mode == TDataFolderFrm::Mode::Switch && open;
        case TDataFolderFrm::Choice::Continue:
            return true;
        case TDataFolderFrm::Choice::OpenExisting:
            folder = pickFolder(parent, QStringLiteral("Otwórz folder danych"), startFolder(dm));
            // A cancelled picker returns an empty path, and the dialog is shown again with the
            // same message.
            if (folder.isEmpty()) continue;
            if (!IsDataFolder(folder)) {
                ShowWarning(QStringLiteral("W folderze ") + shown(folder) +
                            QStringLiteral(" nie ma danych programu (brak pliku Podatnik.db).\r"
                                           "Wskaż folder danych albo utwórz nowy."));
                continue;
            }
            break;
        case TDataFolderFrm::Choice::CreateNew: {
            const QString chosen = pickFolder(parent, QStringLiteral("Gdzie utworzyć nowy folder danych"), QDir::homePath());
            if (chosen.isEmpty()) continue;
            folder = NewDataFolderIn(chosen);
            // created false means the folder already held data; it is opened unchanged after the
            // notice below.
            const TInstallResult r = InstallDataFolder(folder, std::nullopt);
            if (!r.ok) {
                ShowError(r.message);
                continue;
            }
            if (!r.created)
                ShowInfo(QStringLiteral("W folderze ") + shown(folder) +
                         QStringLiteral(" są już dane programu; zostaną otwarte bez zmian."));
            break;
        }
        }
        // When the switch fails, the next round shows a message naming the folder that would not
        // open.
        if (SwitchDataFolder(dm, folder)) return true;
        message = QStringLiteral("Nie udało się otworzyć folderu danych:\r") + shown(folder);
    }
}

bool OpenDataFolderAtStart(TDM* dm)
{
    QString message;
    // No result, or a successful one, goes on to opening the tables; a failed creation passes its
    // own message to the choice.
    if (const auto made = CreateFirstDataFolder(); made && !made->ok) {
        message = made->message;
    } else if (!dm->OpenTables()) {
        // The message names the configured path, which is the folder OpenTables tried.
        message = QStringLiteral("Nie udało się otworzyć folderu danych:\r") + shown(ReadDataPath());
    } else {
        return true;
    }
    return ChooseDataFolder(dm, TDataFolderFrm::Mode::AtStart, message);
}
