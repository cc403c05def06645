/*
 * Wires the main window's form commands to the PIT editors and the PIT-37 outputs. Each command
 * reads the taxpayer at the register table's current row when it runs, so the lambdas hold no
 * taxpayer of their own. The PIT-37 editor and outputs also get filesPit37, which is true only
 * while that table is open and its current row's main form is PIT-37.
 */
#include "FormCommands.h"

#include "Edytor.h"
#include "FDM.h"
#include "FDruk.h"
#include "FKorekta.h"
#include "FMain.h"
#include "FOpcjeDruku.h"
#include "FPit37.h"
#include "FPit37Frm.h"
#include "FPitDFrm.h"
#include "FPitOFrm.h"
#include "FPodglad.h"
#include "FUrzedyTbl.h"
#include "Globals.h"

#include <QString>

namespace {

const QString kPit37 = QStringLiteral("PIT-37");

TTable* register_() { return DM()->Podatnik; }
int currentId() { return register_()->asInt(QStringLiteral("PodatId")); }
QString currentMainForm() { return register_()->asString(QStringLiteral("Glowny")); }
bool filesPit37() { return register_()->isOpen() && currentMainForm() == kPit37; }

}  // namespace

int PitDMainForm(const QString& glowny)
{
    // The symbol is compared exactly: "PIT-37" gives 37, "PIT-36" gives 36, and any other text,
    // such as "PIT37" without the dash, gives 28.
    if (glowny == kPit37) return 37;
    if (glowny == QLatin1String("PIT-36")) return 36;
    return 28;
}

void InstallFormCommands(TMainForm& main)
{
    QWidget* parent = &main;

    // The editors' own dialogs that belong to the register.
    TPit37Frm::OfficeList() = [](QWidget* p) { return TUrzedyTbl::Execute(p); };
    TDeklFrm::NotesEditor() = [](QWidget* p, int podatId) {
        TTable* t = register_();
        // The editor works on the table's current row, so the row of podatId is located first;
        // when it is not found, no editor opens and false is returned.
        if (!t->locate(QStringLiteral("PodatId"), podatId)) return false;
        TEditorFrm f(p);
        f.exec();
        return f.Saved();
    };

    // Edit buttons.
    main.setCommand(TMainForm::EditCommandName(tfMain), [parent] {
        TPit37Frm f(currentId(), parent);
        f.exec();
    }, filesPit37);
    main.setCommand(TMainForm::EditCommandName(tfPitO), [&main] {
        const int nr = main.ChooseAttachment(fkPitO, 0);
        // A number below 1 from the attachment choice ends the command without opening an editor.
        if (nr < 1) return;
        TPitOFrm f(currentId(), nr, &main);
        f.exec();
    });
    main.setCommand(TMainForm::EditCommandName(tfPitD), [parent] {
        TPitDFrm f(currentId(), PitDMainForm(currentMainForm()), parent);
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

    main.setCommand(QStringLiteral("OpcjeNadruku"), [parent] {
        TOpcjeDrukuFrm f(parent);
        f.Execute();
    });
    main.setCommand(QStringLiteral("KorektaWsp"), [parent] {
        TKorektaFrm f(parent);
        f.exec();
    });
}
