#include "register/UrzedyEdit.h"

#include "core/FDM.h"
#include "register/NumWeryf.h"

QString CheckOffice(TTable* t, bool isNew, int editedId, const TUrzadEntry& e)
{
    const QString name = e.Nazwa.trimmed();
    if (name.isEmpty()) return QStringLiteral("Nazwa urzędu skarbowego musi być podana.");
    const QString duplicate = QStringLiteral("Urząd skarbowy o podanej nazwie znajduje się już w wykazie.");
    t->ensureOpen();
    const auto same = t->select(QStringLiteral("PLUPPER(\"Nazwa\") = PLUPPER(?)"), {name},
                                {QStringLiteral("UrzadId"), QStringLiteral("Nazwa")});
    if (isNew) {
        if (!same.isEmpty()) return duplicate;
    } else {
        // Only an exact twin of another office stops a rename; a letter-case variant passes.
        // Every variant is looked at, not only the first in name order: two offices of one
        // exact name could not be told apart in the drop-downs, which select by name.
        for (const auto& r : same)
            if (r[0].toInt() != editedId && r[1].toString() == name) return duplicate;
    }
    if (!e.Konto.trimmed().isEmpty() && !IsValidAccount(e.Konto))
        return QStringLiteral("Nieprawidłowy numer konta bankowego.");
    return QString();
}

void WriteOffice(TTable* t, bool isNew, const TUrzadEntry& e)
{
    if (isNew) t->append();
    else t->edit();
    try {
        t->setValue(QStringLiteral("Nazwa"), e.Nazwa);
        t->setValue(QStringLiteral("NazwaA"), e.NazwaA);
        t->setValue(QStringLiteral("NazwaB"), e.NazwaB);
        t->setValue(QStringLiteral("Konto"), e.Konto);
        t->post();
    } catch (...) {
        t->cancel();
        throw;
    }
}

bool OfficeInUse(int urzadId)
{
    TTable* a = DM()->aPodatnik;
    a->ensureOpen();
    return !a->lookup({QStringLiteral("UrzadId")}, {urzadId}, QStringLiteral("PodatId")).isNull();
}

QString OfficeInUseMessage()
{
    return QStringLiteral("Tego urzędu skarbowego nie można usunąć z wykazu,\rjest on przypisany do podatnika.");
}

QString DeleteOfficeQuestion() { return QStringLiteral("Usunąć bieżącą pozycję z wykazu?"); }
