#pragma once
// "Odtwarzanie z kopii bezpieczeństwa": puts a backup set back in place of the data files.
// The data module's tables are closed before any file is replaced; whoever opened the
// dialog finds them closed afterwards and opens them again.

#include "exchange/ui/BackupDialog.h"

class TWczytajKopieFrm : public TBackupDialog {
    Q_OBJECT
public:
    explicit TWczytajKopieFrm(const QString& dataFolder, QWidget* parent = nullptr);

protected:
    void run() override;
};
