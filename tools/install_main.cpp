// zorvik-install [DATA_FOLDER]
// Creates the data folder with every table and the reference data, and records it as
// the program's data folder: machine-wide when run by an administrator (every user of the
// computer then works on it unless they chose their own), else in the user's own settings.
// An existing data folder is never overwritten.

#include "core/Install.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zorvik 2008"));
    QCoreApplication::setOrganizationName(QStringLiteral("Marvon"));
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() > 2 || (args.size() == 2 && args[1].startsWith(u'-'))) {
        out << "Użycie: zorvik-install [FOLDER_DANYCH]\n"
            << "Domyślny folder danych: " << DefaultDataFolder() << "\n"
            << "Uruchomione przez administratora zapisuje folder danych w ustawieniach wspólnych dla komputera,\n"
            << "przez zwykłego użytkownika - w jego własnych ustawieniach.\n";
        return args.size() == 2 && (args[1] == QLatin1String("-h") || args[1] == QLatin1String("--help")) ? 0 : 2;
    }
    const SettingsScope scope = InstallScope();
    const TInstallResult r = InstallDataFolder(args.size() == 2 ? args[1] : QString(), scope);
    out << r.message << "\n";
    if (r.ok)
        out << (scope == SettingsScope::Machine ? "Folder danych zapisano w ustawieniach wspólnych dla komputera.\n"
                                                : "Folder danych zapisano w ustawieniach użytkownika.\n");
    return r.ok ? 0 : 1;
}
