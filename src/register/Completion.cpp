#include "register/Completion.h"

#include "core/FDM.h"
#include "register/NumWeryf.h"
#include "core/PolishText.h"

namespace {

TQuery* pickList(CompletionSource s)
{
    TDM* dm = DM();
    switch (s) {
    case CompletionSource::Kraje: return dm->Kraje;
    case CompletionSource::Powiaty: return dm->Powiaty;
    case CompletionSource::Gminy: return dm->Gminy;
    case CompletionSource::Ulice: return dm->Ulice;
    case CompletionSource::Miasta: return dm->Miasta;
    case CompletionSource::Poczty: return dm->Poczty;
    default: return nullptr;
    }
}

bool allEmpty(std::initializer_list<const QString*> l)
{
    for (const QString* s : l)
        if (!s->isEmpty()) return false;
    return true;
}

}  // namespace

void ReopenPickLists()
{
    for (CompletionSource s : {CompletionSource::Kraje, CompletionSource::Powiaty, CompletionSource::Gminy,
                               CompletionSource::Ulice, CompletionSource::Miasta, CompletionSource::Poczty}) {
        TQuery* q = pickList(s);
        q->close();
        q->open();
    }
}

namespace {

QString findEntry(CompletionSource source, const QString& text)
{
    if (source == CompletionSource::Wojewodztwa) {
        for (const QString& v : VoivodeshipNames())
            if (StartsWithTextPL(v, text)) return v;
        return QString();
    }
    if (source == CompletionSource::Imiona) {
        TTable* t = DM()->Imiona;
        t->ensureOpen();
        const auto rows = t->select(QStringLiteral("substr(PLUPPER(\"Imie\"), 1, ?) = PLUPPER(?)"),
                                    {int(text.size()), text}, {QStringLiteral("Imie")});
        return rows.isEmpty() ? QString() : rows.first().first().toString();
    }
    TQuery* q = pickList(source);
    if (!q->isOpen()) q->open();
    for (int r = 0; r < q->recordCount(); ++r) {
        const QString v = q->valueAt(r, 0).toString();
        if (!v.isEmpty() && StartsWithTextPL(v, text)) return v;
    }
    return QString();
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
