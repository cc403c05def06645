/*
 * Loads and saves a new taxpayer's default address and tax office from the single Domysl row.
 * Writes go through WriteDomyslRow, which the accounting office's data uses as well.
 * TaxOfficeEntries builds the office drop-down from the Urzedy table.
 */
#include "register/FDomysl.h"

#include "core/FDM.h"

namespace {

template <typename Fn>
void forEachText(TDomysl& d, Fn fn)
{
    // Kraj is left out of the map: Load reads it separately and Save never writes it.
    const std::pair<QString*, const char*> map[] = {{&d.Wojew, "Wojew"},   {&d.Powiat, "Powiat"},
                                                    {&d.Gmina, "Gmina"},   {&d.Miasto, "Miasto"},
                                                    {&d.KodPoczt, "KodPoczt"}, {&d.Poczta, "Poczta"}};
    for (const auto& [field, column] : map) fn(*field, QString::fromLatin1(column));
}

}  // namespace

void TDomysl::Load()
{
    TTable* t = DM()->Domysl;
    t->ensureOpen();
    t->first();
    // With no row, every text loads empty and UrzadId loads as 0.
    const bool any = !t->isEmpty();
    Kraj = any ? t->asString(QStringLiteral("Kraj")) : QString();
    forEachText(*this, [t, any](QString& f, const QString& col) { f = any ? t->asString(col) : QString(); });
    UrzadId = any ? t->asInt(QStringLiteral("UrzadId")) : 0;
}

void WriteDomyslRow(const std::function<void(TTable*)>& fill)
{
    TTable* t = DM()->Domysl;
    t->ensureOpen();
    t->first();
    // The code appends when the table is empty and otherwise edits the first row, so the table
    // keeps one row.
    if (t->isEmpty()) t->append();
    else t->edit();
    try {
        fill(t);
        t->post();
    } catch (...) {
        // Cancelling before rethrowing keeps the table from staying in edit mode after a failed
        // fill or post.
        t->cancel();
        throw;
    }
}

void TDomysl::Save()
{
    WriteDomyslRow([this](TTable* t) {
        forEachText(*this, [t](QString& f, const QString& col) { t->setValue(col, f); });
        t->setValue(QStringLiteral("UrzadId"), UrzadId);
    });
}

QVector<QPair<QString, int>> TaxOfficeEntries(const QString& blank)
{
    QVector<QPair<QString, int>> out{{blank, 0}};
    TTable* t = DM()->Urzedy;
    t->ensureOpen();
    const auto rows = t->select(QString(), {}, {QStringLiteral("Nazwa"), QStringLiteral("UrzadId")});
    for (const auto& r : rows) {
        const QString name = r[0].toString();
        // Offices with blank names are skipped, so id 0 stays with the blank entry only.
        if (!name.trimmed().isEmpty()) out.push_back({name, r[1].toInt()});
    }
    return out;
}
