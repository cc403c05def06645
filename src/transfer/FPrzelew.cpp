/*
 * Builds the tax payment order from the register and checks it before it is printed into the
 * form's cells. PrzelewPrefill gathers the taxpayer, the office and the amount into a TPrzelewDane
 * that the dialog edits. PrzelewChecks tests that data, the TPrzelew constructor normalises it,
 * and PrzelewItems lays it out from kPola. Through def(), kPola also gives every other function
 * its labels, lengths and cell counts. The amount-in-words field follows the amount only under
 * Wpłata, and SetOperacja and SetKwota keep the two in step.
 */
#include "transfer/FPrzelew.h"

#include "core/FDM.h"
#include "declarations/FPit36.h"
#include "declarations/FPit36L.h"
#include "declarations/FPit37.h"
#include "declarations/FPit38.h"
#include "register/FUrzad.h"
#include "forms/Formularz.h"
#include "core/Globals.h"
#include "register/NumWeryf.h"
#include "register/PodatnikRecord.h"
#include "core/PolishText.h"

#include <memory>

namespace {

constexpr int kRokPodatkowy = 2008;

// Per field: the label (with its accelerator), the most that can be typed, the cells on the
// form and where the first cell is, from the part's origin in millimetres.
struct TPoleDef {
    PrzelewPole pole;
    const char* label;
    int maxLength;
    int cells;
    // x and y are offsets added to the part's corner; Operacja has 0 because its mark takes the
    // kZnak positions instead.
    float x, y;
};

// Print order of the form; the operation marks come last, as they change the font.
constexpr TPoleDef kPola[] = {
    {PrzelewPole::NazwaAUS, "&Nazwa i adres organu podatkowego", 27, 27, 4.5f, 2.5f},
    {PrzelewPole::NazwaBUS, "Na&zwa i adres organu podatkowego cd.", 27, 27, 4.5f, 11.0f},
    {PrzelewPole::KontoUS, "N&r rachunku bankowego organu podatkowego", 34, 27, 4.5f, 19.0f},
    {PrzelewPole::Kwota, "&Kwota wpłaty/przelewu", 12, 12, 79.0f, 27.5f},
    {PrzelewPole::KontoNad, nullptr, 27, 27, 4.5f, 36.0f},
    {PrzelewPole::Nadawca1, "Nazwa i adres zobowiązanego", 27, 27, 4.5f, 45.0f},
    {PrzelewPole::Nadawca2, "Nazwa i adres zobowiązanego cd.", 27, 27, 4.5f, 53.0f},
    {PrzelewPole::Nip, "NIP zobowiązanego", 14, 14, 4.5f, 61.5f},
    {PrzelewPole::Typ, "Typ &identyfikatora", 0, 1, 79.0f, 61.5f},
    {PrzelewPole::Okres, "&Okres", 7, 7, 99.0f, 61.5f},
    {PrzelewPole::Symbol, "&Symbol formularza lub płatności", 6, 6, 4.5f, 70.0f},
    {PrzelewPole::Identyf, "Identyfikacja zobowiązania", 21, 21, 34.0f, 70.0f},
    {PrzelewPole::Operacja, "Rodzaj operacji", 0, 1, 0, 0},
};

// The two marks: "Przelew" and "Wpłata", a little apart on the amount's row.
constexpr float kZnakPrzelewX = 43.0f, kZnakPrzelewY = 27.5f;
// PrzelewItems puts the X on one of these pairs, and PrzelewMarks gives the same pairs to the
// outline, so the squares and the X line up.
constexpr float kZnakWplataX = 48.5f, kZnakWplataY = 27.7f;

// Linear search of kPola; a field not in the table gets the first entry, NazwaAUS's.
const TPoleDef& def(PrzelewPole pole)
{
    for (const TPoleDef& d : kPola)
        if (d.pole == pole) return d;
    return kPola[0];
}

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

QString stripped(const QString& s) { return RemoveHyphens(RemoveSpaces(s)); }

// A NIP with its dashes, or ten digits written without them.
bool nipOk(const QString& nip)
{
    if (IsValidNip(nip)) return true;
    const QString d = stripped(nip.trimmed());
    if (d.size() != 10) return false;
    // A NIP typed without dashes is regrouped 3-3-2-2, for example "1234567890" becomes
    // "123-456-78-90", and only that form is checked again.
    return IsValidNip(d.left(3) + u'-' + d.mid(3, 3) + u'-' + d.mid(6, 2) + u'-' + d.mid(8, 2));
}

// The main declaration's model and the box of its amount to pay.
struct TDoZaplaty {
    // Null when the register's main form has no model here; KwotaDoZaplaty then returns a default
    // amount.
    std::unique_ptr<TDeklaracja> model;
    int box = 0;
};

TDoZaplaty deklaracja(const QString& glowny)
{
    if (glowny == FormSymbol(fkPit36)) return {std::make_unique<TPit36>(), 207};
    if (glowny == FormSymbol(fkPit36L)) return {std::make_unique<TPit36L>(), 67};
    if (glowny == FormSymbol(fkPit37)) return {std::make_unique<TPit37>(), 122};
    if (glowny == FormSymbol(fkPit38)) return {std::make_unique<TPit38>(), 44};
    return {};
}

}  // namespace

const QStringList& PrzelewTypy()
{
    static const QStringList l{QStringLiteral("N - NIP"), QStringLiteral("R - REGON"), QStringLiteral("P - PESEL"),
                               QStringLiteral("1 - Dowód osobisty"), QStringLiteral("2 - Paszport")};
    return l;
}

const QStringList& PrzelewSymbole()
{
    static const QStringList l{QStringLiteral("PIT36"), QStringLiteral("PIT36L"), QStringLiteral("PIT37"),
                               QStringLiteral("PIT38")};
    return l;
}

QString KontoNadLabel(bool wplata)
{
    return wplata ? QStringLiteral("K&wota słownie") : QStringLiteral("Numer rachunku banko&wego zobowiązanego");
}

int PrzelewMaxLength(PrzelewPole pole) { return def(pole).maxLength; }
// For the choices, cells and typed length differ: Typ and Operacja allow 0 typed characters but
// take one cell. KontoUS allows 34 typed characters into 27 cells, because its blanks are removed
// before printing.
int PrzelewCells(PrzelewPole pole) { return def(pole).cells; }

QString PrzelewCaption(PrzelewPole pole, bool wplata)
{
    const char* l = def(pole).label;
    // KontoNad is the only field with a null label, so its caption depends on the operation.
    return l ? QString::fromUtf8(l) : KontoNadLabel(wplata);
}

QString PrzelewLabel(PrzelewPole pole, bool wplata) { return PrzelewCaption(pole, wplata).remove(u'&'); }

// ---- The dialog's data ----------------------------------------------------------------------

void TPrzelewDane::SetOperacja(bool toWplata)
{
    wplata = toWplata;
    // Switching to Przelew puts the taxpayer's own account back, discarding what was typed;
    // switching to Wpłata rebuilds the words from the current amount.
    kontoNad = wplata ? AmountInWordsCode(kwota) : kontoPodatnika;
}

void TPrzelewDane::SetKwota(Amount value)
{
    kwota = value;
    // Under Przelew the field holds an account, which an amount change must not overwrite.
    if (wplata) kontoNad = AmountInWordsCode(kwota);
}

QString PrzelewAdres(const QString& miasto, const QString& ulica, const QString& posesja, const QString& lokal)
{
    QString s = miasto + QStringLiteral(", ") + ulica + u' ' + posesja;
    // A lokal of only blanks adds neither the slash nor the blanks.
    if (!lokal.trimmed().isEmpty()) s += u'/' + lokal;
    return s;
}

QString SymbolFormularza(const QString& glowny) { return QString(glowny).remove(u'-'); }

Amount KwotaDoZaplaty(const QString& glowny, int podatId)
{
    TDoZaplaty d = deklaracja(glowny);
    // An unknown form and a failed Load both give a default Amount, so the prefill still succeeds,
    // only without an amount.
    if (!d.model || !d.model->Load(podatId)) return Amount();
    return d.model->GetPole(d.box);
}

bool PrzelewPrefill(int podatId, TPrzelewDane& out)
{
    if (!TFormularz::LocateTaxpayerOrWarn(podatId)) return false;
    const TPodatnikData r = ReadPodatnik(DM()->Podatnik);
    const TOsobaRej& o = r.p;

    // Built in a local and copied to out only at the end, so a false return leaves out as it was.
    TPrzelewDane d;
    d.caption = QStringLiteral("Przelew/Wpłata - ") + o.Nazwisko + u' ' + o.Imie;
    TUrzad urzad;
    urzad.Load(r.UrzadId);
    d.nazwaAUS = urzad.NazwaA;
    d.nazwaBUS = urzad.NazwaB;
    d.kontoUS = urzad.Konto;
    // A new order starts as Wpłata, so the field gets the amount in words; kontoPodatnika is kept
    // for a later switch to Przelew.
    d.wplata = true;
    d.kwota = KwotaDoZaplaty(r.Glowny, podatId);
    d.kontoNad = AmountInWordsCode(d.kwota);
    d.nadawca1 = o.Nazwisko + u' ' + o.Imie;
    d.nadawca2 = PrzelewAdres(o.Miasto, o.Ulica, o.Posesja, o.Lokal);
    d.kontoPodatnika = o.Konto;
    d.nip = o.NIP;
    d.typ = 0;
    // 2008 % 100 is 8; padded to two digits with '0' and followed by "R", it gives "08R".
    d.okres = QStringLiteral("%1R").arg(kRokPodatkowy % 100, 2, 10, QLatin1Char('0'));
    d.symbol = SymbolFormularza(r.Glowny);
    out = d;
    return true;
}

// ---- Checks ---------------------------------------------------------------------------------

QVector<TPrzelewUwaga> PrzelewChecks(const TPrzelewDane& d)
{
    QVector<TPrzelewUwaga> out;
    // Appends a stopping finding and returns the list, so a missing required field ends the checks
    // there, with any earlier warning kept.
    auto stop = [&out](PrzelewPole pole, const QString& text) {
        out.push_back({pole, text, true});
        return out;
    };
    if (blank(d.nazwaAUS)) return stop(PrzelewPole::NazwaAUS, QStringLiteral("Nazwa i adres organu podatkowego muszą być podane."));
    if (blank(d.kontoUS))
        return stop(PrzelewPole::KontoUS, QStringLiteral("Numer rachunku bankowego organu podatkowego\rmusi być podany."));
    if (!d.kwota.isPositive()) return stop(PrzelewPole::Kwota, QStringLiteral("Kwota wpłaty/przelewu musi być podana."));
    if (blank(d.kontoNad))
        return stop(PrzelewPole::KontoNad, d.wplata ? QStringLiteral("Kwota słownie musi być podana.")
                                                    : QStringLiteral("Numer rachunku bankowego zobowiązanego musi być podany."));
    if (blank(d.nadawca1)) return stop(PrzelewPole::Nadawca1, QStringLiteral("Nazwa i adres zobowiązanego muszą być podane."));
    if (blank(d.nip)) return stop(PrzelewPole::Nip, QStringLiteral("NIP zobowiązanego musi być podany."));
    // A wrong NIP is only a warning: the payment may still be ordered.
    if (d.typ == 0 && !nipOk(d.nip))
        out.push_back({PrzelewPole::Nip, QStringLiteral("NIP zobowiązanego jest nieprawidłowy."), false});
    if (blank(d.okres)) return stop(PrzelewPole::Okres, QStringLiteral("Okres musi być podany."));
    if (blank(d.symbol)) return stop(PrzelewPole::Symbol, QStringLiteral("Symbol formularza lub płatności musi być podany."));

    // A text longer than its cells would run past the form's row (or be cut): the user shortens it.
    const std::pair<PrzelewPole, const QString*> texts[] = {
        {PrzelewPole::NazwaAUS, &d.nazwaAUS}, {PrzelewPole::NazwaBUS, &d.nazwaBUS}, {PrzelewPole::KontoUS, &d.kontoUS},
        {PrzelewPole::KontoNad, &d.kontoNad}, {PrzelewPole::Nadawca1, &d.nadawca1}, {PrzelewPole::Nadawca2, &d.nadawca2},
        {PrzelewPole::Nip, &d.nip},           {PrzelewPole::Okres, &d.okres},       {PrzelewPole::Symbol, &d.symbol},
        {PrzelewPole::Identyf, &d.identyf}};
    // Lengths are measured after the same stripping that printing does. For example, a 26-digit
    // account typed in groups with spaces still fits KontoUS's 27 cells. The first field that is
    // too long stops the checks.
    for (const auto& [pole, text] : texts) {
        if (PrzelewPrintedText(pole, *text).size() <= PrzelewCells(pole)) continue;
        return stop(pole, QStringLiteral("Tekst w polu \u201E%1\u201D jest za długi: na formularzu mieści się %2 znaków.")
                              .arg(PrzelewLabel(pole, d.wplata))
                              .arg(PrzelewCells(pole)));
    }
    return out;
}

// ---- What is printed ------------------------------------------------------------------------

QString PrzelewKwotaText(Amount value)
{
    QString s;
    // Only digits and the two separators are kept from FormatAmount's text, so no other character
    // it produces takes a cell.
    for (QChar c : FormatAmount(value))
        if (c.isDigit() || c == u',' || c == u'.') s += c;
    while (s.size() < 12) s += u'-';
    return s;
}

QString PrzelewPrintedText(PrzelewPole pole, const QString& typed)
{
    QString s;
    switch (pole) {
    case PrzelewPole::KontoUS: s = RemoveSpaces(typed); break;
    case PrzelewPole::Nip: s = stripped(typed); break;
    case PrzelewPole::KontoNad:
        // Two leading blanks move the text by two cells, as the form's account row wants.
        s = (typed.startsWith(QLatin1String("  ")) ? QStringLiteral("  ") : QString()) + stripped(typed);
        break;
    default: s = typed; break;
    }
    // Blanks after the text print nothing.
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

TPrzelew::TPrzelew(const TPrzelewDane& d)
{
    NazwaA = d.nazwaAUS;
    NazwaB = d.nazwaBUS;
    SetKontoUS(d.kontoUS);
    // Rounded to two decimals first; a negative result is then ignored by SetKwota, leaving the
    // default amount.
    SetKwota(RoundAmount(2, d.kwota));
    KontoNad = d.kontoNad;
    Nadawca1 = d.nadawca1;
    Nadawca2 = d.nadawca2;
    Wplata = d.wplata;
    SetNip(d.nip);
    // QStringList::value gives an empty string for an index out of range, so Typ then prints
    // nothing.
    Typ = PrzelewTypy().value(d.typ).left(1);
    Symbol = d.symbol;
    Okres = d.okres;
    Identyf = d.identyf;
}

void TPrzelew::SetKontoUS(const QString& text) { kontoUS_ = RemoveSpaces(text); }

void TPrzelew::SetKwota(Amount value)
{
    if (!value.isNegative()) kwota_ = value;
}

void TPrzelew::SetNip(const QString& text) { nip_ = stripped(text); }

QString TPrzelew::KontoNadText() const { return PrzelewPrintedText(PrzelewPole::KontoNad, KontoNad); }

QVector<TPrzelewItem> PrzelewItems(const TPrzelew& p)
{
    auto item = [](PrzelewPole pole, const QString& text) {
        const TPoleDef& d = def(pole);
        return TPrzelewItem{pole, PolishUpper(text), d.x, d.y, d.cells, kPrzelewPointSize};
    };
    // Same order as kPola without Operacja, which is appended last because its font differs.
    QVector<TPrzelewItem> v{
        item(PrzelewPole::NazwaAUS, p.NazwaA),
        item(PrzelewPole::NazwaBUS, p.NazwaB),
        item(PrzelewPole::KontoUS, p.KontoUS()),
        item(PrzelewPole::Kwota, PrzelewKwotaText(p.Kwota())),
        item(PrzelewPole::KontoNad, p.KontoNadText()),
        item(PrzelewPole::Nadawca1, p.Nadawca1),
        item(PrzelewPole::Nadawca2, p.Nadawca2),
        item(PrzelewPole::Nip, p.Nip()),
        item(PrzelewPole::Typ, p.Typ),
        item(PrzelewPole::Okres, p.Okres),
        item(PrzelewPole::Symbol, p.Symbol),
        item(PrzelewPole::Identyf, p.Identyf),
    };
    // Only the chosen operation is marked.
    const bool w = p.Wplata;
    v.push_back({PrzelewPole::Operacja, QStringLiteral("X"), w ? kZnakWplataX : kZnakPrzelewX,
                 w ? kZnakWplataY : kZnakPrzelewY, 1, kPrzelewMarkPointSize});
    return v;
}

QVector<TPrzelewMark> PrzelewMarks()
{
    return {{QStringLiteral("Przelew"), kZnakPrzelewX, kZnakPrzelewY}, {QStringLiteral("Wpłata"), kZnakWplataX, kZnakWplataY}};
}
