// What every editor laid out from the printed sheets shares, checked over all of them.

#include "declarations/Formy.h"
#include "editors/Edytory.h"
#include "editors/FDeklFrm.h"
#include "core/Globals.h"
#include "widgets/KrataWidget.h"
#include "TestEnv.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using EditorPages = DataFolderTest;

// A frame lying inside a larger one (a box in its part's frame, the year in the title's
// shaded frame) is drawn above it, so its border and caption show.
TEST_F(EditorPages, AFrameInsideAnotherShowsAboveIt)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                               {{"Sposob", 2}, {"Glowny", "PIT-37"}, {"MNazwisko", QStringLiteral("Kowalska")},
                                {"MImie", QStringLiteral("Anna")}});
    int checked = 0;
    for (const TFormEntry& e : Forms()) {
        if (!e.sheets || !HasEditor(e.kind)) continue;
        std::unique_ptr<QDialog> dialog = MakeEditor(e.kind, {id, 0, 1}, nullptr);
        auto* frm = qobject_cast<TDeklFrm*>(dialog.get());
        if (!frm) continue;
        frm->show();
        QApplication::processEvents();
        for (int i = 0; i < frm->formPageCount(); ++i) {
            QWidget* page = frm->pageContent(i);
            // With ZORVIK_SHOTS set, every page is pictured there.
            if (const QString dir = qEnvironmentVariable("ZORVIK_SHOTS"); !dir.isEmpty())
                page->grab().save(QStringLiteral("%1/editor-%2-%3.png").arg(dir).arg(e.kind).arg(i + 1));
            const QObjectList stack = page->children();   // bottom to top
            const QList<TKrataWidget*> frames = page->findChildren<TKrataWidget*>(Qt::FindDirectChildrenOnly);
            for (TKrataWidget* outer : frames) {
                for (TKrataWidget* inner : frames) {
                    if (inner == outer || !outer->geometry().contains(inner->geometry()) ||
                        outer->geometry() == inner->geometry())
                        continue;
                    EXPECT_LT(stack.indexOf(outer), stack.indexOf(inner))
                        << FormSymbol(e.kind).toStdString() << " page " << i + 1 << ": "
                        << inner->objectName().toStdString() << " under " << outer->objectName().toStdString();
                }
            }
        }
        frm->hide();
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
