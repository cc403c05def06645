/*
 * Backs up the data folder into the folder typed in the dialog by handing both folders, and the
 * dialog, to RunBackup.
 */
#include "exchange/ui/FZrobKopieFrm.h"

#include <QLineEdit>

TZrobKopieFrm::TZrobKopieFrm(const QString& dataFolder, QWidget* parent)
    : TBackupDialog({QStringLiteral("Kopia bezpieczeństwa"), QStringLiteral("&Folder docelowy lub symbol stacji dysków"),
                     QStringLiteral("Zamknij"), QStringLiteral(" Folder źródłowy: ")},
                    dataFolder, parent)
{
    setObjectName(QStringLiteral("ZrobKopieFrm"));
}

void TZrobKopieFrm::run() { RunBackup(Folder->text(), dataFolder(), this); }
