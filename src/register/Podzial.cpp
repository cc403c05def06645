#include "register/Podzial.h"

#include "core/FDM.h"

namespace {

// The coarser parts (`wanted`) the register holds beside the trimmed `value` of `column`,
// when they are one combination; empty when there is none or more than one.
QStringList single(const QString& column, const QString& value, const QStringList& wanted)
{
    const QVector<QStringList> found = DM()->Adresy()->combinationsWhere(column, value.trimmed(), wanted);
    return found.size() == 1 ? found.first() : QStringList();
}

const QString kKraj = QStringLiteral("Kraj");
const QString kWojew = QStringLiteral("Wojew");
const QString kPowiat = QStringLiteral("Powiat");
const QString kGmina = QStringLiteral("Gmina");
const QString kMiasto = QStringLiteral("Miasto");
const QString kPoczta = QStringLiteral("Poczta");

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

void TPodzial::FillFromWojew(const QString& wojew)
{
    Clear();
    Wojew = wojew;
    if (wojew.trimmed().isEmpty()) return;
    const QStringList f = single(kWojew, wojew, {kKraj});
    if (f.isEmpty()) return;
    Kraj = f[0];
}

void TPodzial::FillFromPowiat(const QString& powiat)
{
    Clear();
    Powiat = powiat;
    if (powiat.trimmed().isEmpty()) return;
    const QStringList f = single(kPowiat, powiat, {kKraj, kWojew});
    if (f.isEmpty()) return;
    Kraj = f[0];
    Wojew = f[1];
}

void TPodzial::FillFromGmina(const QString& gmina)
{
    Clear();
    Gmina = gmina;
    if (gmina.trimmed().isEmpty()) return;
    const QStringList f = single(kGmina, gmina, {kKraj, kWojew, kPowiat});
    if (f.isEmpty()) return;
    Kraj = f[0];
    Wojew = f[1];
    Powiat = f[2];
}

void TPodzial::FillFromMiasto(const QString& miasto)
{
    Clear();
    Miasto = miasto;
    if (miasto.trimmed().isEmpty()) return;
    const QStringList f = single(kMiasto, miasto, {kKraj, kWojew, kPowiat, kGmina});
    if (f.isEmpty()) return;
    Kraj = f[0];
    Wojew = f[1];
    Powiat = f[2];
    Gmina = f[3];
}

void TPodzial::FillFromKodPoczt(const QString& kod)
{
    Clear();
    KodPoczt = kod;
    if (kod.trimmed().isEmpty()) return;
    const QStringList f = single(QStringLiteral("KodPoczt"), kod, {kKraj, kWojew, kPowiat, kGmina, kMiasto, kPoczta});
    if (f.isEmpty()) return;
    Kraj = f[0];
    Wojew = f[1];
    Powiat = f[2];
    Gmina = f[3];
    Miasto = f[4];
    Poczta = f[5];
}
