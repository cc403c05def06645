/*
 * Restores a backup set from the folder typed into the data folder. The callback passed to
 * RunRestore closes the data module's database first.
 */
#include "exchange/ui/FWczytajKopieFrm.h"

#include "core/FDM.h"

#include <QLineEdit>

TWczytajKopieFrm::TWczytajKopieFrm(const QString& dataFolder, QWidget* parent)
    : TBackupDialog({QStringLiteral("Odtwarzanie z kopii bezpieczeństwa"),
                     QStringLiteral("&Folder źródłowy lub symbol stacji dysków"), QStringLiteral("&Zamknij"),
                     QStringLiteral(" Folder docelowy: ")},
                    dataFolder, parent)
{
    setObjectName(QStringLiteral("WczytajKopieFrm"));
}

void TWczytajKopieFrm::run()
{
    // When no data module exists, there is nothing to close.
    RunRestore(Folder->text(), dataFolder(), [] {
        if (TDM* dm = TDM::instance()) dm->CloseDatabase();
    }, this);
}
