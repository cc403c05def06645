// One description per form: every printed page is one sheet, and the complete printout, the
// overprint and the editor all come from it. For every form that has sheets:
//   - each box's overprint lands inside the box's cell of the complete printout (both rendered
//     to PDF and read back);
//   - the complete printout draws each box where its sheet says (the caption read back);
//   - the sheets are sound: values and combs inside their boxes, no two boxes overlapping,
//     every box of a sheet known to the form's model.

#include "attachments/FNipForm.h"
#include "attachments/FPit2K.h"
#include "declarations/Formy.h"
#include "forms/Formularz.h"
#include "overprint/Nadruki.h"
#include "printout/Wydruki.h"

#include "FormModelTest.h"
#include "PdfText.h"

#include <QDir>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>

#include <map>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QRectF grown(const QRectF& r, double by) { return r.adjusted(-by, -by, by, by); }

// The box and square items of a sheet, by their overprint entry.
std::map<int, const TSheetItem*> cellsByEntry(const TSheet& s, const TFormValues& types)
{
    std::map<int, const TSheetItem*> out;
    for (const TSheetItem& it : s.items) {
        if (it.box <= 0) continue;
        if (it.kind == TSheetKind::Square) out[it.entry > 0 ? it.entry : it.box] = &it;
        else if (it.kind == TSheetKind::Box && ResolveCell(it, types) != TCell::None) out[it.box] = &it;
    }
    return out;
}

class SheetsTest : public FormModelTest {
protected:
    // A married couple filing jointly with a full identification of both.
    int addCouple()
    {
        return addTaxpayer(U("Kowalska"), U("Anna"),
                           {{QStringLiteral("Sposob"), 1},
                            {QStringLiteral("NIP"), QStringLiteral("526-000-12-46")},
                            {QStringLiteral("DataUr"), QDate(1970, 3, 5)},
                            {QStringLiteral("Pesel"), QStringLiteral("70030512345")},
                            {QStringLiteral("Kraj"), U("Polska")},
                            {QStringLiteral("Wojew"), U("łódzkie")},
                            {QStringLiteral("Powiat"), U("łódź")},
                            {QStringLiteral("Gmina"), U("łódź")},
                            {QStringLiteral("Ulica"), U("Piotrkowska")},
                            {QStringLiteral("Posesja"), QStringLiteral("12")},
                            {QStringLiteral("Lokal"), QStringLiteral("3")},
                            {QStringLiteral("Miasto"), U("łódź")},
                            {QStringLiteral("KodPoczt"), QStringLiteral("90-001")},
                            {QStringLiteral("Poczta"), U("łódź")},
                            {QStringLiteral("MNIP"), QStringLiteral("725-000-33-11")},
                            {QStringLiteral("MNazwisko"), U("Kowalski")},
                            {QStringLiteral("MImie"), U("Jan")},
                            {QStringLiteral("MDataUr"), QDate(1968, 11, 30)},
                            {QStringLiteral("MPesel"), QStringLiteral("68113012345")},
                            {QStringLiteral("MMiasto"), U("Zgierz")},
                            {QStringLiteral("PitO"), 1},
                            {QStringLiteral("Pit2K"), true}});
    }

    // Every typed box of the model gets a value: amounts, texts, squares, counts.
    static void fillEveryBox(TFormularz& m)
    {
        int k = 0;
        for (const TBoxDef& d : m.Boxes()) {
            if (d.kind != BoxKind::Typed) continue;
            ++k;
            switch (d.type) {
            case BoxType::Amount: TypeBox(m, d.box, Amount::zloty(100 + 7 * k)); break;
            case BoxType::Text: m.SetBoxText(d.box, QStringLiteral("tekst%1").arg(d.box)); break;
            case BoxType::Memo: m.SetBoxLines(d.box, {QStringLiteral("wiersz%1").arg(d.box)}); break;
            case BoxType::Date: m.SetBoxDate(d.box, QDate(2008, 5, 6)); break;
            case BoxType::Squares: m.SetSquare(d.box, 1, true); break;
            case BoxType::Count: m.SetCount(d.box, 1); break;
            }
        }
        // Blank identification boxes get a short text: a house number's cell holds a few
        // characters only, on the official form too.
        for (int box = 1; box < 400; ++box) {
            if (!m.KnowsBox(box)) continue;
            if (m.TypeOf(box) == BoxType::Text && m.BoxText(box).isEmpty())
                m.SetBoxText(box, QStringLiteral("t%1").arg(box));
            // Boxes a form keeps beside its box table (the children of PIT/O ...).
            if (m.BoxDef(box)) continue;
            switch (m.TypeOf(box)) {
            case BoxType::Memo: m.SetBoxLines(box, {QStringLiteral("wiersz%1").arg(box)}); break;
            case BoxType::Date: m.SetBoxDate(box, QDate(2005, 5, 6)); break;
            case BoxType::Squares:
                for (int sq = 1; sq <= 16; ++sq) m.SetSquare(box, sq, true);
                break;
            default: break;
            }
        }
    }

    // The registration forms: every box of the form's own table, the register's boxes where
    // the register left them empty.
    // PIT-2K keeps its fields apart from a box table.
    static void fillEveryBox(TPit2K& m)
    {
        m.Urzad = U("Urząd Skarbowy Łódź-Bałuty");
        m.RokKred = 2006;
        m.KwKred = Amount::zloty(150000);
        m.RokBud = 2007;
        m.RokZak = 2008;
        m.SetInwestycja(TPit2K::inZakup, true);
        m.KwWydat = Amount::zloty(90000);
        m.KwFakt = Amount::zloty(80000);
        for (TOsoba& o : m.Osoba) {
            for (int f = 0; f < idCount; ++f)
                if (f != idDataUr && o.f[f].isEmpty()) o.f[f] = QStringLiteral("t%1").arg(f);
            if (!o.DataUr.isValid()) o.DataUr = QDate(1971, 2, 3);
        }
    }
    static void fillEveryBox(TNipForm& m)
    {
        for (const TNipField& f : m.Fields()) {
            switch (f.kind) {
            case TNipBoxKind::Text:
                if (!f.inRegister || m.Text(f.box).isEmpty()) m.SetText(f.box, QStringLiteral("t%1").arg(f.box));
                break;
            case TNipBoxKind::Memo: m.SetText(f.box, QStringLiteral("wiersz%1").arg(f.box)); break;
            case TNipBoxKind::Date:
                if (!f.inRegister) m.SetDate(f.box, QDate(2008, 5, 6));
                break;
            case TNipBoxKind::Flag: m.SetSquare(f.box, f.square, true); break;
            case TNipBoxKind::Count: m.SetCount(f.box, 1); break;
            }
        }
    }

    // With ZORVIK_SHOTS set to a folder, the PDFs are kept there to be looked at side by side.
    static QString shotsDir() { return qEnvironmentVariable("ZORVIK_SHOTS"); }

    QTemporaryDir out{shotsDir().isEmpty() ? QDir::tempPath() + QStringLiteral("/sheets-XXXXXX")
                                           : shotsDir() + QStringLiteral("/sheets-XXXXXX")};
};

}  // namespace

TEST_F(SheetsTest, OverprintLandsInsideEachCellOfTheCompletePrintout)
{
    const int id = addCouple();
    int forms = 0;
    for (const TFormEntry& form : Forms()) {
        if (!form.sheets || !form.make) continue;
        std::unique_ptr<TFormModel> model = form.make();
        auto* amounts = dynamic_cast<TFormularz*>(model.get());
        auto* nip = dynamic_cast<TNipForm*>(model.get());
        auto* pit2k = dynamic_cast<TPit2K*>(model.get());
        if (!amounts && !nip && !pit2k) continue;
        TFormModel* m = model.get();
        ++forms;
        const QString symbol = FormSymbol(form.kind);
        if (!shotsDir().isEmpty()) out.setAutoRemove(false);
        // A PIT/B never saved loads empty and says it has nothing to print.
        ASSERT_TRUE(model->LoadFor({id, 0, 1}) || form.kind == fkPitB) << symbol.toStdString();
        if (amounts) fillEveryBox(*amounts);
        else if (nip) fillEveryBox(*nip);
        else fillEveryBox(*pit2k);

        // The complete printout and the overprint of every page, read back.
        const QString printout = out.filePath(QStringLiteral("%1.pdf").arg(form.kind));
        ASSERT_TRUE(SaveFormPdf(form, *m, printout));
        const QVector<TPdfPage> paper = PdfPages(printout);
        ASSERT_EQ(paper.size(), int(form.sheets().size())) << symbol.toStdString();

        for (const TSheet& sheet : form.sheets()) {
            const std::string where = symbol.toStdString() + " page " + std::to_string(sheet.page);
            const QString file = out.filePath(QStringLiteral("%1-%2.pdf").arg(form.kind).arg(sheet.page));
            {
                TOverprintOutput output(file, 600);
                PrintFormPage(output, form, *m, sheet.page);
            }
            const QVector<TPdfWord> printed = PdfWords(file);
            const auto cells = cellsByEntry(sheet, *m);
            const TWspTable& wsp = FormWsp(form.kind);

            // Every overprinted word stands inside the cell of the entry on its line.
            QSet<int> hit;
            for (const TPdfWord& w : printed) {
                const QPointF centre((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
                const TSheetItem* cell = nullptr;
                int entry = 0;
                for (const auto& [n, it] : cells) {
                    if (grown(it->rect(), 0.3).contains(centre) && std::abs(wsp.at(n).Y - w.y0) < 1.5) {
                        cell = it;
                        entry = n;
                    }
                }
                EXPECT_TRUE(cell) << where << ": \"" << w.text.toStdString() << "\" at " << w.x0 << ", " << w.y0
                                  << " lies in no cell";
                if (!cell) continue;
                hit.insert(entry);
                EXPECT_TRUE(grown(cell->rect(), 0.3).contains(QRectF(w.x0, w.y0 + 0.5, w.x1 - w.x0, 0.1)))
                    << where << ": \"" << w.text.toStdString() << "\" leaves the cell of " << entry;
            }
            // Every filled box printed something.
            auto shows = [&](const TSheetItem& it) {
                if (it.has(sfSpouse) && !m->SpouseActive()) return false;
                if (it.kind == TSheetKind::Square) return m->Square(it.box, it.square);
                const TCell cell = ResolveCell(it, *m);
                // A year box the form holds prints a year of four digits only (the form's own
                // year always).
                if (cell == TCell::Year) return !m->KnowsBox(it.box) || m->Count(it.box) >= 1000;
                if (!m->KnowsBox(it.box)) return false;
                if (cell == TCell::Amount || cell == TCell::Share || cell == TCell::Number) return m->GetDruk(it.box);
                if (cell == TCell::Date) return m->BoxDate(it.box).isValid();
                return !m->BoxText(it.box).trimmed().isEmpty();
            };
            for (const auto& [n, it] : cells)
                if (shows(*it)) {
                    EXPECT_TRUE(hit.contains(n)) << where << ": entry " << n << " printed nothing";
                }

            // The complete printout draws each numbered box where the sheet has it: its number
            // stands in the box's top-left corner.
            const QVector<TPdfWord>& words = paper[sheet.page - 1].words;
            for (const TSheetItem& it : sheet.items) {
                if (it.kind != TSheetKind::Box || it.box <= 0 || it.has(sfNoNumber)) continue;
                const QString number = QStringLiteral("%1.").arg(it.box);
                bool found = false;
                for (const TPdfWord& w : words)
                    found = found || (w.text == number && std::abs(w.x0 - it.x) < 2.5 && w.y0 >= it.y - 0.3 &&
                                      w.y0 < it.y + 2.5);
                EXPECT_TRUE(found) << where << ": no \"" << number.toStdString() << "\" in the top-left of its box";
            }
        }
    }
    EXPECT_GE(forms, 1);
}

TEST(Sheets, EveryFormsSheetsAreSound)
{
    for (const TFormEntry& form : Forms()) {
        if (!form.sheets || !form.make) continue;
        const std::unique_ptr<TFormModel> types = form.make();
        const std::string symbol = FormSymbol(form.kind).toStdString();
        EXPECT_EQ(int(form.sheets().size()), form.pages) << symbol;
        for (const TSheet& s : form.sheets()) {
            const std::string where = symbol + " page " + std::to_string(s.page);
            std::vector<const TSheetItem*> boxes;
            for (const TSheetItem& it : s.items) {
                if (it.kind != TSheetKind::Box && it.kind != TSheetKind::Square) continue;
                const std::string what = where + " box " + std::to_string(it.box) + "/" + std::to_string(it.square);
                EXPECT_TRUE(QRectF(0, 0, 210, 297).contains(it.rect())) << what << " off the sheet";
                const TCell cell = ResolveCell(it, *types);
                // Office-only boxes and signatures hold nothing of the form.
                if (it.box > 0 && cell != TCell::None && cell != TCell::Year && !it.has(sfNoEditor)) {
                    EXPECT_TRUE(types->KnowsBox(it.box)) << what << " unknown to the model";
                }
                if (it.kind == TSheetKind::Box) {
                    const TAnchor a = SheetAnchor(it, cell);
                    if (cell != TCell::None) {
                        EXPECT_TRUE(it.rect().contains(QPointF(a.x, a.y))) << what;
                    }
                    if (CombCells(cell).count > 0) {
                        EXPECT_TRUE(grown(it.rect(), 0.01).contains(CombRect(it, cell))) << what << " comb leaves its box";
                    }
                    boxes.push_back(&it);
                }
            }
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(boxes[i]->rect().adjusted(0.05, 0.05, -0.05, -0.05).intersects(
                        boxes[j]->rect().adjusted(0.05, 0.05, -0.05, -0.05)))
                        << where << ": boxes " << boxes[i]->box << " and " << boxes[j]->box << " overlap";
        }
    }
}
