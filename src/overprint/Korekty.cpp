/*
 * Builds the correction rows of every form described by sheets and inserts the ones table Korekta
 * lacks. SheetCorrectionRows walks each form's sheets and turns every Box, Smart and Square item
 * that has a box number into a row keyed by number. The first row seen for a number is kept.
 * AddMissingCorrectionRows compares those rows with the stored (Pit, Pole) pairs and inserts the
 * rest with zero shifts in one TSave, then refreshes the table.
 */
#include "overprint/Korekty.h"

#include "core/FDM.h"
#include "core/Globals.h"
#include "declarations/Formy.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace {

// Column widths of table Korekta.
constexpr int kOpisLen = 5;
constexpr int kHintLen = 65;

// A square's printed caption without its leading number ("7. podatnik" -> "podatnik").
QString withoutNumber(const QString& caption)
{
    // simplified() collapses the whitespace, so a single space follows the leading number. For "7.
    // podatnik" the scan stops at index 2 and returns "podatnik". A caption that is all digits and
    // dots, or one that does not start with a digit, comes back whole.
    QString c = caption.simplified();
    int i = 0;
    while (i < c.size() && (c[i].isDigit() || c[i] == u'.')) ++i;
    return i > 0 && i < c.size() && c[i] == u' ' ? c.mid(i + 1) : c;
}

// An empty text becomes "Poz. n" (n 23 gives "Poz. 23"), and the result is cut to the Hint column
// width.
QString hintOf(const QString& text, int n)
{
    QString h = text.simplified();
    if (h.isEmpty()) h = QStringLiteral("Poz. %1").arg(n);
    return h.left(kHintLen);
}

}  // namespace

std::vector<TCorrectionRow> SheetCorrectionRows()
{
    std::vector<TCorrectionRow> rows;
    for (const TFormEntry& f : Forms()) {
        if (!f.sheets) continue;
        const QString symbol = FormSymbol(f.kind);
        std::map<int, TCorrectionRow> byNumber;   // first description of a number wins
        for (const TSheet& s : f.sheets()) {
            for (const TSheetItem& it : s.items) {
                // Items without a positive box number get no correction row.
                if (it.box <= 0) continue;
                if (it.kind == TSheetKind::Box || it.kind == TSheetKind::Smart) {
                    // A heading box ("<+b>6. Wybór ... <-b>(...)") is named without its tags.
                    QString title = it.text;
                    if (it.kind == TSheetKind::Smart)
                        title = withoutNumber(title.remove(QRegularExpression(QStringLiteral("<[+-][bui]>"))));
                    byNumber.try_emplace(it.box, TCorrectionRow{symbol, it.box, QString::number(it.box),
                                                                hintOf(title, it.box)});
                } else if (it.kind == TSheetKind::Square) {
                    // A square with its own entry number is keyed by that entry. Any other square
                    // falls on its box's number, so it only gets a row if nothing earlier claimed
                    // that number.
                    const int n = it.entry > 0 ? it.entry : it.box;
                    // Box 6, square 1 gives "6/1". The result is cut to 5 characters, so "123/45"
                    // would be stored as "123/4".
                    const QString opis = it.entry > 0 && it.square > 0
                                             ? QStringLiteral("%1/%2").arg(it.box).arg(it.square)
                                             : QString::number(it.box);
                    QString hint = withoutNumber(it.text);
                    // For a numbered square the hint gets its box's text in front, giving "<box
                    // text>: <square caption>".
                    if (const TSheetItem* box = s.find(it.box); box && it.entry > 0 && !box->text.isEmpty())
                        hint = box->text.simplified() + QStringLiteral(": ") + hint;
                    byNumber.try_emplace(n, TCorrectionRow{symbol, n, opis.left(kOpisLen), hintOf(hint, n)});
                }
            }
        }
        // std::map yields the numbers in ascending order, so rows follow Forms() order and then
        // number order.
        for (auto& [n, r] : byNumber) rows.push_back(std::move(r));
    }
    return rows;
}

int AddMissingCorrectionRows(TDM* dm)
{
    TTable* t = dm->Korekta;
    t->ensureOpen();
    QSet<QString> have;
    for (const auto& r : t->select(QString(), {}, {QStringLiteral("Pit"), QStringLiteral("Pole")}))
        have.insert(r[0].toString() + u'\x1f' + QString::number(r[1].toInt()));
    std::vector<TCorrectionRow> missing;
    for (TCorrectionRow& r : SheetCorrectionRows())
        if (!have.contains(r.pit + u'\x1f' + QString::number(r.pole))) missing.push_back(std::move(r));
    // When nothing is missing, no save is opened and the table is not refreshed.
    if (missing.empty()) return 0;
    // The inserts are committed together. An exception from exec skips commit, which by the
    // header's contract leaves nothing added.
    TSave save(dm);
    for (const TCorrectionRow& r : missing)
        t->exec(QStringLiteral("INSERT INTO \"%1\" (\"Pit\", \"Pole\", \"Opis\", \"Hint\", \"KorX\", \"KorY\") "
                               "VALUES (?, ?, ?, ?, 0, 0)")
                    .arg(t->sqlName()),
                {r.pit, r.pole, r.opis, r.hint});
    save.commit();
    // Refresh so the table's cursor sees the inserted rows.
    t->refresh();
    return int(missing.size());
}
