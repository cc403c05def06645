#include "app/FormCommands.h"

#include "core/FDM.h"
#include "overprint/ui/FDruk.h"
#include "overprint/ui/FKorekta.h"
#include "register/ui/FMain.h"
#include "overprint/ui/FOpcjeDruku.h"
#include "declarations/Formy.h"
#include "editors/Edytory.h"
#include "forms/PrzedDrukiem.h"
#include "printout/ui/FPodglad.h"
#include "printout/ui/FZeznanie.h"
#include "transfer/ui/FPrzelewFrm.h"
#include "core/Globals.h"

#include <QString>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

TTable* register_() { return DM()->Podatnik; }
int currentId() { return register_()->asInt(QStringLiteral("PodatId")); }
QString currentMainForm() { return register_()->asString(QStringLiteral("Glowny")); }

// The form kind of a row of the main window's buttons for the current taxpayer: the main
// declaration by the register's `Glowny`, any other row its own form; -1 for none.
int kindOf(const TTaxpayerFormDef& def)
{
    if (def.slot != tfMain) return def.formKind;
    if (!register_()->isOpen()) return -1;
    const int k = int(FormSymbols().indexOf(currentMainForm()));
    return k >= fkPit36 && k <= fkPit38 ? k : -1;
}

bool printable(int kind)
{
    const TFormEntry* e = FindForm(kind);
    return e && e->sheets && e->make;
}

// The form and person of the row for the current taxpayer, with the attachment chosen when
// the person has several; false when the choice was cancelled.
bool targetOf(TMainForm& main, const TTaxpayerFormDef& def, int kind, TFormTarget* t)
{
    t->podatId = currentId();
    t->person = def.person;
    const TFormEntry* e = FindForm(kind);
    t->nrZal = e && e->numbered ? main.ChooseAttachment(kind, def.person) : 1;
    return t->nrZal >= 1;
}

// Opens the form's editor on its verification page.
void showVerification(TMainForm& main, int kind, const TFormTarget& t)
{
    const std::unique_ptr<QDialog> f = MakeEditor(kind, t, &main);
    if (!f) return;
    if (auto* tabs = f->findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            if (QString(tabs->tabText(i)).remove(u'&') == QLatin1String("Weryfikacja")) tabs->setCurrentIndex(i);
    }
    f->exec();
}

}  // namespace

void InstallFormCommands(TMainForm& main)
{
    QWidget* parent = &main;
    SetShowVerification([&main](int kind, const TFormTarget& t) { showVerification(main, kind, t); });
    // The overprint dialog lives for the run, so the pages chosen stay chosen from one print
    // to the next.
    auto* druk = new TDrukFrm(parent);

    for (const TTaxpayerFormDef& def : TaxpayerForms()) {
        auto available = [def] { return HasEditor(kindOf(def)); };
        main.setCommand(TMainForm::EditCommandName(def.slot), [&main, def] {
            const int kind = kindOf(def);
            TFormTarget t;
            if (!targetOf(main, def, kind, &t)) return;
            if (const std::unique_ptr<QDialog> f = MakeEditor(kind, t, &main)) f->exec();
        }, available);

        auto output = [def] { return printable(kindOf(def)); };
        auto run = [&main, def](const std::function<void(const TFormEntry&, const TFormTarget&)>& what) {
            const int kind = kindOf(def);
            const TFormEntry* e = FindForm(kind);
            TFormTarget t;
            if (!e || !targetOf(main, def, kind, &t)) return;
            what(*e, t);
        };
        main.setCommand(def.actionNames[okOverprint], [run, druk] {
            run([druk](const TFormEntry& e, const TFormTarget& t) {
                const std::unique_ptr<TFormModel> m = e.make();
                NadrukForm(*druk, e, *m, t);
            });
        }, output);
        main.setCommand(def.actionNames[okPreview], [run, parent] {
            run([parent](const TFormEntry& e, const TFormTarget& t) { PodgladForm(e, t, parent); });
        }, output);
        main.setCommand(def.actionNames[okPrint], [run, parent] {
            run([parent](const TFormEntry& e, const TFormTarget& t) { WydrukForm(e, t, parent); });
        }, output);
    }

    main.setCommand(QStringLiteral("PodgladZeznania"), [parent] { PodgladZeznania(currentId(), parent); });
    main.setCommand(QStringLiteral("WydrukZeznania"), [parent] { WydrukZeznania(currentId(), parent); });
    main.setCommand(QStringLiteral("PdfZeznania"), [parent] { ZapiszZeznaniePdf(currentId(), parent); });
    main.setCommand(QStringLiteral("PdfWszystkich"), [parent] { ZapiszPdfWszystkich(parent); });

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
