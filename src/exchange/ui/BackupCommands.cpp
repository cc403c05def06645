/*
 * Registers the backup and restore commands on the main window; restore runs its dialog inside
 * ReopenTablesAfter, while backup runs its dialog directly.
 */
#include "exchange/ui/BackupCommands.h"

#include "exchange/ui/FWczytajKopieFrm.h"
#include "exchange/ui/FZrobKopieFrm.h"

#include "register/ui/FMain.h"

void InstallBackupCommands(TMainForm& main)
{
    main.setCommand(QStringLiteral("KopiaBezp"), [&main] {
        TZrobKopieFrm f(BackupDataFolder(), &main);
        f.exec();
    });
    main.setCommand(QStringLiteral("Odtwarzanie"), [&main] {
        main.ReopenTablesAfter([&main] {
            TWczytajKopieFrm f(BackupDataFolder(), &main);
            f.exec();
        });
    });
}
