#include "register/Completion.h"

#include "core/FDM.h"
#include "register/NumWeryf.h"
#include "core/PolishText.h"

namespace {

// The column of the register that a source completes from.
QString registerColumn(CompletionSource s)
{
    switch (s) {
    case CompletionSource::Kraje: return QStringLiteral("Kraj");
    case CompletionSource::Powiaty: return QStringLiteral("Powiat");
    case CompletionSource::Gminy: return QStringLiteral("Gmina");
    case CompletionSource::Ulice: return QStringLiteral("Ulica");
    case CompletionSource::Miasta: return QStringLiteral("Miasto");
    case CompletionSource::Poczty: return QStringLiteral("Poczta");
    default: return QString();
    }
}

bool allEmpty(std::initializer_list<const QString*> l)
{
    for (const QString* s : l)
        if (!s->isEmpty()) return false;
    return true;
}

QString findEntry(CompletionSource source, const QString& text)
{
    if (source == CompletionSource::Wojewodztwa) {
        for (const QString& v : VoivodeshipNames())
            if (StartsWithTextPL(v, text)) return v;
        return QString();
    }
    // What was saved a moment ago completes at once: the names through the index of their
    // list, the address parts from the register's values the data module keeps; a keystroke
    // costs a few look-ups either way.
    try {
        if (source == CompletionSource::Imiona) return DM()->Imiona->firstStartingWith(QStringLiteral("Imie"), text);
        return DM()->Adresy()->firstStartingWith(registerColumn(source), text);
    } catch (const DbError&) {
        return QString();   // no completion from a table that is not there; typing goes on
    }
}

}  // namespace

QString FindCompletion(CompletionSource source, const QString& text)
{
    if (text.isEmpty()) return QString();
    return CompletedSpelling(source, findEntry(source, text));
}

QString CompletedSpelling(CompletionSource source, const QString& entry)
{
    if (source != CompletionSource::Imiona) return entry;
    // A capital at the start of each part of a double name.
    QString out = entry.toLower();
    for (qsizetype i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == u'-' || out[i - 1] == u' ') out[i] = out[i].toUpper();
    return out;
}

bool CompleteAddress(TPodzial& a, AddressPart left)
{
    const TPodzial before = a;
    TPodzial found;
    switch (left) {
    case AddressPart::Powiat:
        if (a.Powiat.trimmed().isEmpty() || !allEmpty({&a.Kraj, &a.Wojew})) return false;
        found.FillFromPowiat(a.Powiat);
        a.Kraj = found.Kraj;
        a.Wojew = found.Wojew;
        break;
    case AddressPart::Gmina:
        if (a.Gmina.trimmed().isEmpty() || !allEmpty({&a.Kraj, &a.Wojew, &a.Powiat})) return false;
        found.FillFromGmina(a.Gmina);
        a.Kraj = found.Kraj;
        a.Wojew = found.Wojew;
        a.Powiat = found.Powiat;
        break;
    case AddressPart::Miasto:
        if (a.Miasto.trimmed().isEmpty() || !allEmpty({&a.Kraj, &a.Wojew, &a.Powiat, &a.Gmina})) return false;
        found.FillFromMiasto(a.Miasto);
        a.Kraj = found.Kraj;
        a.Wojew = found.Wojew;
        a.Powiat = found.Powiat;
        a.Gmina = found.Gmina;
        break;
    case AddressPart::KodPoczt:
        a.KodPoczt = FormatKodPoczt(a.KodPoczt);
        if (!a.KodPoczt.trimmed().isEmpty() &&
            allEmpty({&a.Kraj, &a.Wojew, &a.Powiat, &a.Gmina, &a.Miasto, &a.Poczta})) {
            found.FillFromKodPoczt(a.KodPoczt);
            a.Kraj = found.Kraj;
            a.Wojew = found.Wojew;
            a.Powiat = found.Powiat;
            a.Gmina = found.Gmina;
            a.Miasto = found.Miasto;
            a.Poczta = found.Poczta;
        }
        break;
    }
    return a.Kraj != before.Kraj || a.Wojew != before.Wojew || a.Powiat != before.Powiat ||
           a.Gmina != before.Gmina || a.Miasto != before.Miasto || a.KodPoczt != before.KodPoczt ||
           a.Poczta != before.Poczta;
}
