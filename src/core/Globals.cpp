/*
 * Shared helpers: fixed-point amount rounding and formatting with grouped digits, form symbol and
 * title tables indexed by form kind, filing-method texts, message and control-name builders, and
 * small string and colour utilities. The rounding and formatting helpers work on the raw
 * ten-thousandths of Amount, so no floating point enters a rounding.
 */
#include "core/Globals.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>

namespace {

// Cuts toward zero to a multiple of `unit` ten-thousandths.
Amount cutTo(Amount v, qint64 unit)
{
    // Integer division truncates toward zero, so raw 12999 with unit 1000 gives 12000 and raw
    // -12999 gives -12000.
    return Amount::fromRaw(v.raw() / unit * unit);
}

// Digits with a space every three from the right.
QString grouped(quint64 whole)
{
    QString s = QString::number(whole);
    // For "1234567" inserts at 4 then 1, giving "1 234 567"; the loop stops before position 0, so
    // there is no leading space.
    for (qsizetype i = s.size() - 3; i > 0; i -= 3) s.insert(i, u' ');
    return s;
}

// Rounds |raw| half away from zero to a multiple of `unit` and gives it with its sign.
QString formatRounded(Amount a, qint64 unit, int decimals)
{
    const bool neg = a.raw() < 0;
    // Takes the magnitude without negating the smallest qint64 directly, which would overflow.
    const quint64 abs = neg ? quint64(-(a.raw() + 1)) + 1 : quint64(a.raw());
    // Example for FormatAmount: raw -12345 gives abs 12345, r = (12345+50)/100 = 123, perZloty
    // 100, so the result is "-1,23".
    const quint64 r = (abs + quint64(unit) / 2) / quint64(unit);  // in units
    const quint64 perZloty = quint64(Amount::Scale / unit);
    QString s = grouped(r / perZloty);
    if (decimals > 0) s += u',' + QString::number(r % perZloty).rightJustified(decimals, u'0');
    // No minus sign when the value rounds to zero: raw -40 gives r = 0 and "0,00".
    return (neg && r != 0 ? QStringLiteral("-") : QString()) + s;
}

}  // namespace

const QStringList& FormSymbols()
{
    static const QStringList l{
        QStringLiteral("PIT-36"), QStringLiteral("PIT-36L"), QStringLiteral("PIT-37"), QStringLiteral("PIT-38"),
        QStringLiteral("PIT/B"),  QStringLiteral("PIT/D"),   QStringLiteral("PIT-2K"), QStringLiteral("PIT/M"),
        QStringLiteral("PIT/O"),  QStringLiteral("PIT/X"),   QStringLiteral("PIT/Z"),  QStringLiteral("PIT/ZG"),
        QStringLiteral("NIP-1"),  QStringLiteral("NIP-3"),   QStringLiteral("SSE-R"),  QStringLiteral("Przelew")};
    return l;
}

// Only PIT-36 and PIT-37 have their own number; every other main form gives 28.
int AttachmentMainKind(const QString& glowny)
{
    if (glowny == QLatin1String("PIT-36")) return 36;
    if (glowny == QLatin1String("PIT-37")) return 37;
    return 28;
}

QString FormSymbol(int formKind)
{
    // value() gives an empty string for a kind outside the list instead of failing.
    return FormSymbols().value(formKind);
}

const QStringList& FormTitles()
{
    static const QStringList l = [] {
        QStringList t = FormSymbols();
        // Titles equal the symbols except at the transfer entry, which gets a longer caption.
        t[fkPrzelew] = QStringLiteral("Przelew/Wpłata");
        return t;
    }();
    return l;
}

const QStringList& RodzCodes()
{
    static const QStringList l{QStringLiteral("P"), QStringLiteral("M")};
    return l;
}

// Index 0 or 1; any other person gives an empty code.
QString RodzCode(int person) { return RodzCodes().value(person); }

// Adds half a unit then cuts toward zero: mode 0 to whole złoty (12.49 → 12, 12.50 → 13), mode 1
// to tenths, mode 2 to hundredths; any other mode returns the value unchanged.
Amount RoundAmount(int mode, Amount value)
{
    switch (mode) {
    case 0: return cutTo(value + "0.50"_zl, Amount::Scale);
    case 1: return cutTo(value + "0.05"_zl, 1000);
    case 2: return cutTo(value + "0.005"_zl, 100);
    default: return value;
    }
}

// Drops everything below a tenth without rounding: 7.99 becomes 7.90.
Amount TruncToTenGrosz(Amount value) { return cutTo(value, 1000); }

Amount MaxAmount(Amount a, Amount b) { return a > b ? a : b; }

QString FormatAmount(Amount a) { return formatRounded(a, 100, 2); }
QString FormatWholeAmount(Amount a) { return formatRounded(a, Amount::Scale, 0); }

QString DigitCode(QChar digit)
{
    static const char* const codes[] = {"ZER", "JED", "DWA", "TRZ", "CZT", "PIĘ", "SZE", "SIE", "OSI", "DZI"};
    if (digit < u'0' || digit > u'9') return QString();
    return QString::fromUtf8(codes[digit.unicode() - u'0']);
}

QString AmountInWordsCode(Amount a)
{
    // The sign is dropped; each whole digit gives its code followed by '*', and the hundredths
    // follow unpadded, so raw 10500 ends in "5/100".
    const qint64 raw = a.raw() < 0 ? -a.raw() : a.raw();
    QString out;
    for (QChar c : QString::number(raw / Amount::Scale)) out += DigitCode(c) + u'*';
    out += QString::number((raw % Amount::Scale) / 100) + QStringLiteral("/100");
    return out;
}

QString FilingMethodText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("indywidualnie");
    case 1:
    case 2: return QStringLiteral("wspólnie z małżonkiem");
    case 3: return QStringLiteral("wspólnie z dzieckiem");
    default: return QString();
    }
}

QString FilingMethodSquare(int code)
{
    switch (code) {
    case 0: return QStringLiteral("1. indywidualnie");
    case 1: return QStringLiteral("2. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy");
    case 2: return QStringLiteral("3. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2a ustawy");
    case 3: return QStringLiteral("4. w sposób przewidziany dla osób samotnie wychowujących dzieci");
    default: return QString();
    }
}

// Numbers 1 to 3 pass through; anything else falls back to 0, the individual method.
int FilingMethodCode(int number) { return (number >= 1 && number <= 3) ? number : 0; }

QString DeclarationCaption(const QString& formSymbol, const QString& surname, const QString& firstName,
                           int filingMethodCode)
{
    // Only the first name is trimmed.
    return formSymbol + QStringLiteral(" - ") + firstName.trimmed() + u' ' + surname + QStringLiteral(" [") +
           FilingMethodText(filingMethodCode) + u']';
}

QString UndefinedBoxMessage(const QString& operation, int box)
{
    return QStringLiteral("Procedura: ") + operation.trimmed() + QStringLiteral(" - pole: ") + QString::number(box) +
           QStringLiteral(" nieokreślone.");
}

QString MissingTaxpayerMessage(int podatId)
{
    return QStringLiteral("Brak podatnika [PodatId = [") + QString::number(podatId) + QStringLiteral("].");
}

QString BoxControlName(int n) { return u'F' + QString::number(n); }
QString BoxLabelName(int n) { return u'F' + QString::number(n) + QStringLiteral("Lbl"); }
QString BoxButtonName(int n) { return u'F' + QString::number(n) + QStringLiteral("Btn"); }
QString BoxTagName(int n) { return u'b' + QString::number(n); }

QColor EditColour(bool editable)
{
    // Without a GUI application a default palette is used, so the call does not need a running GUI
    // application.
    const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
    return pal.color(editable ? QPalette::Base : QPalette::Button);
}

QString WithTrailingSeparator(const QString& path)
{
    const QChar sep = QDir::separator();
    // Either the native separator or '/' counts as already present.
    if (path.endsWith(sep) || path.endsWith(u'/')) return path;
    return path + sep;
}

QString RemoveSpaces(const QString& text)
{
    QString s = text;
    s.remove(u' ');
    return s;
}

QString RemoveHyphens(const QString& text)
{
    QString s = text;
    s.remove(u'-');
    return s;
}

void ClearFieldNote(TFieldNote& note)
{
    note.colour = ncNone;
    note.text.clear();
    note.shown = false;
}

void SetFieldNote(TFieldNote& note, int colour, const QString& text)
{
    note.colour = colour;
    note.text = text;
    note.shown = true;
}

QColor NoteQColor(int colour)
{
    // The int holds red in the lowest byte, then green, then blue; 0x0000FF gives pure red.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
