#include "register/ui/About.h"
#include "register/ui/DataFolderFrm.h"
#include "exchange/ui/BackupCommands.h"
#include "exchange/ui/ExchangeCommands.h"
#include "core/FDM.h"
#include "register/ui/FMain.h"
#include "app/FormCommands.h"
#include "widgets/PolishUi.h"
#include "widgets/QtMessageSink.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvik 2008"));
    QApplication::setOrganizationName(QStringLiteral("Marvon"));
    QApplication::setWindowIcon(AppIcon());
    // Ties the windows to the menu entry the program was started from.
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvik"));
    InstallPolishTranslations(app);

    QtMessageSink sink;
    SetMessageSink(&sink);

    TDM dm(false);
    if (!OpenDataFolderAtStart(&dm)) return 0;   // the user chose to end
    TMainForm main;  // reads the ini file; writes it when destroyed
    InstallFormCommands(main);
    InstallBackupCommands(main);
    InstallExchangeCommands(main);
    main.show();
    return app.exec();
}
