/*
 * Registers the four exchange commands on the main window, each running its dialog modally. After
 * an import the list, its buttons and the taxpayer actions are reloaded.
 */
#include "exchange/ui/ExchangeCommands.h"

#include "exchange/ui/FEksportFrm.h"
#include "exchange/ui/FImportFrm.h"
#include "exchange/ui/FWczytaj2006.h"
#include "exchange/ui/FWczytajKadmo.h"
#include "register/ui/FMain.h"

void InstallExchangeCommands(TMainForm& main)
{
    TMainForm* m = &main;
    // After an import the register has new taxpayers: the list and its commands follow.
    auto refreshed = [m] {
        m->ReloadList();
        m->RefreshListButtons();
        m->RefreshTaxpayerActions();
    };
    main.setCommand(QStringLiteral("Eksport"), [m] {
        TEksportFrm f(m);
        f.exec();
    });
    main.setCommand(QStringLiteral("Import"), [m, refreshed] {
        TImportFrm f(m);
        f.exec();
        refreshed();
    });
    main.setCommand(QStringLiteral("Wczytaj2007"), [m, refreshed] {
        // Here the refresh waits on Execute's result; the file import and the Kadmo import refresh
        // whenever their dialog closes.
        if (TWczytaj2006Frm::Execute(m)) refreshed();
    });
    main.setCommand(QStringLiteral("WczytajKadmo"), [m, refreshed] {
        TKadmoFrm f(m);
        f.exec();
        refreshed();
    });
}
