#include "register/Podzial.h"

#include "core/FDM.h"

namespace {

// One address part: where TPodzial keeps it and the register's column of it.
struct Part {
    QString TPodzial::*member;
    const char* column;
};
constexpr Part kKraj{&TPodzial::Kraj, "Kraj"}, kWojew{&TPodzial::Wojew, "Wojew"}, kPowiat{&TPodzial::Powiat, "Powiat"},
    kGmina{&TPodzial::Gmina, "Gmina"}, kMiasto{&TPodzial::Miasto, "Miasto"}, kKodPoczt{&TPodzial::KodPoczt, "KodPoczt"},
    kPoczta{&TPodzial::Poczta, "Poczta"};

// Puts `value` in `part` alone, then the `coarser` parts the register holds beside the trimmed
// value, when they are one combination.
void fill(TPodzial& d, const Part& part, const QString& value, std::initializer_list<Part> coarser)
{
    d.Clear();
    d.*(part.member) = value;
    if (value.trimmed().isEmpty()) return;
    QStringList wanted;
    for (const Part& p : coarser) wanted << QLatin1String(p.column);
    const QVector<QStringList> found =
        DM()->Adresy()->combinationsWhere(QLatin1String(part.column), value.trimmed(), wanted);
    if (found.size() != 1) return;
    int i = 0;
    for (const Part& p : coarser) d.*(p.member) = found.first()[i++];
}

}  // namespace

void TPodzial::Clear()
{
    Kraj.clear();
    Wojew.clear();
    Powiat.clear();
    Gmina.clear();
    Miasto.clear();
    KodPoczt.clear();
    Poczta.clear();
}

void TPodzial::FillFromWojew(const QString& wojew) { fill(*this, kWojew, wojew, {kKraj}); }

void TPodzial::FillFromPowiat(const QString& powiat) { fill(*this, kPowiat, powiat, {kKraj, kWojew}); }

void TPodzial::FillFromGmina(const QString& gmina) { fill(*this, kGmina, gmina, {kKraj, kWojew, kPowiat}); }

void TPodzial::FillFromMiasto(const QString& miasto)
{
    fill(*this, kMiasto, miasto, {kKraj, kWojew, kPowiat, kGmina});
}

void TPodzial::FillFromKodPoczt(const QString& kod)
{
    fill(*this, kKodPoczt, kod, {kKraj, kWojew, kPowiat, kGmina, kMiasto, kPoczta});
}
