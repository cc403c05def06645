/*
 * Supports the register imports with two helpers. One is a cache from tax office name to id that
 * adds offices it does not find. The other is a guard that keeps the taxpayer table's signals
 * blocked while it lives and refreshes the table once when it ends.
 */
#include "exchange/TaxpayerImport.h"

#include "core/FDM.h"
#include "core/PolishText.h"

#include <QDate>

TOfficeFinder::TOfficeFinder()
{
    TTable* u = DM()->Urzedy;
    u->ensureOpen();
    for (const QVector<QVariant>& row :
         u->select(QString(), {}, {QStringLiteral("UrzadId"), QStringLiteral("Nazwa")})) {
        const QString k = key(row[1].toString());
        // Blank names are left out, and when several names are equal after trimming and
        // upper-casing, the first row read keeps its id.
        if (!k.isEmpty() && !ids_.contains(k)) ids_.insert(k, row[0].toInt());
    }
}

QString TOfficeFinder::key(const QString& name) { return PolishUpper(name.trimmed()); }

int TOfficeFinder::Find(const QString& name) const { return ids_.value(key(name), 0); }

int TOfficeFinder::FindOrAdd(const QString& name, const QString& nazwaA, const QString& nazwaB,
                             const QString& konto)
{
    const QString k = key(name);
    if (k.isEmpty()) return 0;
    if (const int id = ids_.value(k, 0)) return id;
    TTable* u = DM()->Urzedy;
    u->append();
    u->setValue(QStringLiteral("Nazwa"), name);
    u->setValue(QStringLiteral("NazwaA"), nazwaA);
    u->setValue(QStringLiteral("NazwaB"), nazwaB);
    u->setValue(QStringLiteral("Konto"), konto);
    u->post();
    // The id is read after post, so it is the one the table gave the new row; caching it lets the
    // next client of the same office reuse it.
    const int id = u->asInt(QStringLiteral("UrzadId"));
    ids_.insert(k, id);
    return id;
}

TQuietRegister::TQuietRegister() : table_(DM()->Podatnik), blocker_(DM()->Podatnik) {}

TQuietRegister::~TQuietRegister()
{
    // Unblocked before the refresh so that the list hears it; a failed refresh is swallowed
    // because this runs in a destructor.
    blocker_.unblock();
    if (table_->isOpen()) {
        try {
            table_->refresh();
        } catch (const DbError&) {
            // The list then shows what it read before; nothing is lost in the file.
        }
    }
}

QVariant DateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
