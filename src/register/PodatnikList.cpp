/*
 * Supplies the taxpayer list's layout: `Podatnik` field names and their on-screen captions, which
 * the constructor hands to TTableList.
 */
#include "register/PodatnikList.h"

TPodatnikList::TPodatnikList(TTable* podatnik, QObject* parent) : TTableList(podatnik, Columns(), Titles(), parent) {}

const QStringList& TPodatnikList::Columns()
{
    // Each caption in Titles sits at the same index as its field here, so adding or moving a
    // column means changing both lists.
    static const QStringList l{QStringLiteral("Lp"),  QStringLiteral("Nazwisko"), QStringLiteral("Imie"),
                               QStringLiteral("Miasto"), QStringLiteral("NIP"), QStringLiteral("Ulica"),
                               QStringLiteral("Posesja"), QStringLiteral("Lokal")};
    return l;
}

const QStringList& TPodatnikList::Titles()
{
    static const QStringList l{QStringLiteral("Lp"),  QStringLiteral("Nazwisko"), QStringLiteral("Imię"),
                               QStringLiteral("Miejscowość"), QStringLiteral("NIP"), QStringLiteral("Ulica"),
                               QStringLiteral("Posesja"), QStringLiteral("Lokal")};
    return l;
}
