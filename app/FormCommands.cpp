#include "app/FormCommands.h"

#include "core/FDM.h"
#include "overprint/ui/FDruk.h"
#include "overprint/ui/FKorekta.h"
#include "register/ui/FMain.h"
#include "overprint/ui/FOpcjeDruku.h"
#include "declarations/FPit37.h"
#include "editors/FPit37Frm.h"
#include "editors/FPitDFrm.h"
#include "editors/FPitOFrm.h"
#include "printout/ui/FPodglad.h"
#include "transfer/ui/FPrzelewFrm.h"
#include "core/Globals.h"

#include <QString>

namespace {

TTable* register_() { return DM()->Podatnik; }
int currentId() { return register_()->asInt(QStringLiteral("PodatId")); }
QString currentMainForm() { return register_()->asString(QStringLiteral("Glowny")); }
bool filesPit37() { return register_()->isOpen() && currentMainForm() == FormSymbol(fkPit37); }

}  // namespace

void InstallFormCommands(TMainForm& main)
{
    QWidget* parent = &main;

    // Edit buttons.
    main.setCommand(TMainForm::EditCommandName(tfMain), [parent] {
        TPit37Frm f(currentId(), parent);
        f.exec();
    }, filesPit37);
    main.setCommand(TMainForm::EditCommandName(tfPitO), [&main] {
        const int nr = main.ChooseAttachment(fkPitO, 0);
        if (nr < 1) return;
        TPitOFrm f(currentId(), nr, &main);
        f.exec();
    });
    main.setCommand(TMainForm::EditCommandName(tfPitD), [parent] {
        TPitDFrm f(currentId(), AttachmentMainKind(currentMainForm()), parent);
        f.exec();
    });

    // Output of the main declaration. The overprint dialog lives for the run, so the pages
    // chosen stay chosen from one print to the next.
    const QStringList& out = TaxpayerForms()[tfMain].actionNames;
    auto* druk = new TDrukFrm(parent);
    main.setCommand(out[okOverprint], [druk] {
        TPit37 pit;
        NadrukPit37(*druk, pit, currentId());
    }, filesPit37);
    main.setCommand(out[okPreview], [parent] { PodgladPit37(currentId(), parent); }, filesPit37);
    main.setCommand(out[okPrint], [parent] { WydrukPit37(currentId(), parent); }, filesPit37);

    main.setCommand(QStringLiteral("Przelew"), [druk, parent] { PrzelewCommand(*druk, currentId(), parent); });

    main.setCommand(QStringLiteral("OpcjeNadruku"), [parent] {
        TOpcjeDrukuFrm f(parent);
        f.Execute();
    });
    main.setCommand(QStringLiteral("KorektaWsp"), [parent] {
        TKorektaFrm f(parent);
        f.exec();
    });
}
