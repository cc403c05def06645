/*
 * TUrzad reads one office of the Urzedy table by its id, and FindId turns a typed name back into
 * an id.
 */
#include "register/FUrzad.h"

#include "core/FDM.h"

bool TUrzad::Load(int urzadId)
{
    TTable* t = DM()->Urzedy;
    t->ensureOpen();
    const auto rows = t->select(QStringLiteral("UrzadId = ?"), {urzadId},
                                {QStringLiteral("Nazwa"), QStringLiteral("NazwaA"), QStringLiteral("NazwaB"),
                                 QStringLiteral("Konto")});
    // An unknown id clears the texts but leaves UrzadId as it was.
    if (rows.isEmpty()) {
        Nazwa.clear();
        NazwaA.clear();
        NazwaB.clear();
        Konto.clear();
        return false;
    }
    UrzadId = urzadId;
    Nazwa = rows[0][0].toString();
    NazwaA = rows[0][1].toString();
    NazwaB = rows[0][2].toString();
    Konto = rows[0][3].toString();
    return true;
}

int TUrzad::FindId(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return 0;
    TTable* t = DM()->Urzedy;
    t->ensureOpen();
    int sameLetters = 0;
    for (const auto& r : t->select(QString(), {}, {QStringLiteral("UrzadId"), QStringLiteral("Nazwa")})) {
        const QString stored = r[1].toString().trimmed();
        // An exact match after trimming returns at once. The first match that differs only in
        // letter case is kept as a fallback, and 0 is returned when neither kind appears.
        if (stored == wanted) return r[0].toInt();
        if (sameLetters == 0 && stored.compare(wanted, Qt::CaseInsensitive) == 0) sameLetters = r[0].toInt();
    }
    return sameLetters;
}
