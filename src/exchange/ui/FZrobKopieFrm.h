#pragma once
// "Kopia bezpieczeństwa": packs the data folder into a backup set in the folder given.

#include "exchange/ui/BackupDialog.h"

class TZrobKopieFrm : public TBackupDialog {
    Q_OBJECT
public:
    explicit TZrobKopieFrm(const QString& dataFolder, QWidget* parent = nullptr);

protected:
    void run() override;
};
