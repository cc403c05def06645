/*
 * Parses and formats amounts for the calculator edit under a display format such as "#,##0.00",
 * with up to three ';' sections: positive, negative and zero. ParseAmountText trims and strips the
 * text and tries a plain number first. It then tries the zero section, and only then salvages
 * digits, reporting that salvage as not ok. FormatDisplayAmount picks the zero, negative or
 * positive section. TEditCalcState combines both with its limits to decide the value, its text and
 * the background shown.
 */
#include "widgets/EditCalcRules.h"

#include "core/Globals.h"

#include <QStringList>
#include <QVector>

namespace {

// Output always uses a comma. On input a '.' is accepted too.
constexpr QChar kDecimal = u',';

bool isSpaceSeparator(QChar c)
{
    // Plain, no-break and narrow no-break spaces, all removed as digit-group separators.
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isSign(QChar c) { return c == u'+' || c == u'-'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A plain number: optional sign, digits, optional one decimal separator and digits.
std::optional<Amount> convert(const QString& s)
{
    // A sign is allowed only first. "-12,5" passes; "1,2,3" (two separators) and "-" (no digits)
    // give nullopt.
    if (s.isEmpty()) return std::nullopt;
    qsizetype i = isSign(s[0]) ? 1 : 0;
    int digits = 0, seps = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) ++digits;
        else if (s[i] == kDecimal || s[i] == u'.') ++seps;
        else return std::nullopt;
    }
    if (digits == 0 || seps > 1) return std::nullopt;
    return Amount::parse(s);
}

// Splits a format into its sections at ';' outside quotes.
QStringList formatSections(const QString& fmt)
{
    // Quotes stay in the section text, and a ';' inside them does not split it. For example
    // `0;"a;b"` gives `0` and `"a;b"`, and "0;" gives a second, empty section.
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : fmt) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// The number part of one section and the literal text around it.
struct SectionFormat {
    QString prefix, suffix;
    bool hasNumber = false;
    bool grouping = false;
    int minInt = 0;        // '0' placeholders before the point
    int minDecimals = 0;   // '0' placeholders after the point
    int maxDecimals = 0;   // '0' and '#' after the point
};

// Quote characters are dropped. The number spans the first to the last number character, and
// literals inside that span move to the suffix. "#,##0.00 zł" gives grouping on, minInt 1,
// minDecimals and maxDecimals 2, and suffix " zł". "0.#0" gives minDecimals 2, because a '0'
// raises it to the count so far.
SectionFormat parseSection(const QString& sec)
{
    // Characters with a flag telling whether they are literal (quoted or not a number character).
    struct Token { QChar c; bool literal; };
    QVector<Token> tokens;
    QChar quote;
    for (QChar c : sec) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else tokens.push_back({c, true});
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            const bool number = c == u'0' || c == u'#' || c == u'.' || c == u',';
            tokens.push_back({c, !number});
        }
    }
    SectionFormat f;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (!tokens[i].literal) { if (first < 0) first = i; last = i; }
    if (first < 0) {
        for (const Token& t : tokens) f.prefix += t.c;
        return f;
    }
    f.hasNumber = true;
    for (qsizetype i = 0; i < first; ++i) f.prefix += tokens[i].c;
    bool afterPoint = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = tokens[i].c;
        if (tokens[i].literal) f.suffix += c;   // text inside the number goes after it
        else if (c == u'.') afterPoint = true;
        else if (c == u',') f.grouping = f.grouping || !afterPoint;
        else if (afterPoint) { ++f.maxDecimals; if (c == u'0') f.minDecimals = f.maxDecimals; }
        else if (c == u'0') ++f.minInt;
    }
    // splitRounded works in ten-thousandths, so no more than 4 decimals can be shown.
    f.maxDecimals = qMin(f.maxDecimals, 4);
    f.minDecimals = qMin(f.minDecimals, 4);
    for (qsizetype i = last + 1; i < tokens.size(); ++i) f.suffix += tokens[i].c;
    return f;
}

QString groupDigits(QString digits)
{
    // "1234567" becomes "1234 567" and then "1 234 567".
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u' ');
    return digits;
}

// |value| rounded half away from zero to `decimals` (0..4): whole part and decimal digits.
void splitRounded(Amount value, int decimals, quint64& whole, QString& frac)
{
    // Computing -(raw + 1) + 1 in unsigned form keeps the most negative raw value from
    // overflowing.
    const bool neg = value.raw() < 0;
    const quint64 abs = neg ? quint64(-(value.raw() + 1)) + 1 : quint64(value.raw());
    quint64 unit = 1;
    for (int i = decimals; i < 4; ++i) unit *= 10;
    // Rounding is done on the absolute value, so half goes away from zero. Raw 12345 (1.2345) at 2
    // decimals: (12345 + 50) / 100 = 123, so whole 1 and frac "23". Raw 12350 gives 124.
    const quint64 r = (abs + unit / 2) / unit;
    quint64 perZloty = 1;
    for (int i = 0; i < decimals; ++i) perZloty *= 10;
    whole = r / perZloty;
    frac = decimals > 0 ? QString::number(r % perZloty).rightJustified(decimals, u'0') : QString();
}

QString formatNumber(Amount absValue, const SectionFormat& f)
{
    quint64 whole = 0;
    QString frac;
    splitRounded(absValue, f.maxDecimals, whole, frac);
    while (frac.size() > f.minDecimals && frac.endsWith(u'0')) frac.chop(1);
    // With no '0' before the point, a zero whole part is left out: "#.##" shows 0.5 as ",5". An
    // output with nothing in it becomes "0".
    QString intPart = whole == 0 && f.minInt == 0 ? QString() : QString::number(whole);
    intPart = intPart.rightJustified(f.minInt, u'0');
    if (f.grouping) intPart = groupDigits(intPart);
    QString out = intPart;
    if (!frac.isEmpty()) out += kDecimal + frac;
    if (out.isEmpty()) out = QStringLiteral("0");
    return out;
}

bool roundsToZero(Amount value, int decimals)
{
    quint64 whole = 0;
    QString frac;
    splitRounded(value, decimals, whole, frac);
    return whole == 0 && frac.count(u'0') == frac.size();
}

}  // namespace

TAmountParse ParseAmountText(const QString& text, const QString& displayFormat)
{
    // A blank text counts as a valid zero.
    if (text.trimmed().isEmpty()) return {Amount(), true};

    QString s = text;
    while (!s.isEmpty() && !isSign(s.front()) && !isDigit(s.front())) s.remove(0, 1);
    while (!s.isEmpty() && !isDigit(s.back())) s.chop(1);
    s.removeIf(isSpaceSeparator);

    if (auto v = convert(s)) return {*v, true};

    const QStringList sections = formatSections(displayFormat);
    // The zero section read back (also when trimming above ate it, e.g. a "-").
    if (sections.size() >= 3 && !sections.at(2).trimmed().isEmpty()
        && (s.compare(sections.at(2), Qt::CaseInsensitive) == 0
            || text.trimmed().compare(sections.at(2).trimmed(), Qt::CaseInsensitive) == 0))
        return {Amount(), true};

    // Keep what can be part of a number; a '.' counts as the decimal separator only
    // when no comma is left.
    s.removeIf([](QChar c) { return !isSign(c) && !isDigit(c) && c != kDecimal && c != u'.'; });
    // "1.234,5" becomes "1234,5", and "1.234.567" with no comma becomes "1234567". A salvaged
    // value is returned with ok false. One that still fails to convert gives zero.
    if (s.contains(kDecimal)) s.remove(u'.');
    if (s.count(u'.') > 1) s.remove(u'.');
    return {convert(s).value_or(Amount()), false};
}

QString FormatDisplayAmount(Amount value, const QString& displayFormat)
{
    // With no format, FormatAmount is used with " zł" appended.
    if (displayFormat.isEmpty()) return FormatAmount(value) + QStringLiteral(" zł");

    const QStringList sections = formatSections(displayFormat);
    const SectionFormat positive = parseSection(sections.at(0));
    const bool negative = value.isNegative();

    // The zero section is chosen when the value rounds to zero at the positive section's decimals,
    // even when the value is negative.
    if (sections.size() >= 3 && roundsToZero(value, positive.maxDecimals)) {
        const SectionFormat zero = parseSection(sections.at(2));
        if (!zero.hasNumber) return zero.prefix;
        return zero.prefix + formatNumber(Amount(), zero) + zero.suffix;
    }
    // The negative section is given the absolute value, so any minus sign must come from its
    // literal text.
    if (negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        const SectionFormat neg = parseSection(sections.at(1));
        if (!neg.hasNumber) return neg.prefix;
        return neg.prefix + formatNumber(-value, neg) + neg.suffix;
    }
    if (!positive.hasNumber) return positive.prefix;
    const QString number = formatNumber(negative ? -value : value, positive);
    // Without a negative section a minus goes before the prefix, except when the value rounds to
    // zero: -0.004 under "#,##0.00" shows "0,00".
    const bool showMinus = negative && !roundsToZero(value, positive.maxDecimals);
    return (showMinus ? QStringLiteral("-") : QString()) + positive.prefix + number + positive.suffix;
}

bool TEditCalcState::parse(const QString& text)
{
    const TAmountParse r = ParseAmountText(text, displayFormat);
    // The value is stored even when parsing fails; it is the salvaged number. The failure is kept
    // as parseErrorPending.
    value = r.value;
    parseErrorPending = !r.ok;
    return r.ok;
}

Amount TEditCalcState::clamped() const
{
    // When a value is both above and below its limits, it becomes the high limit.
    if (aboveLimit()) return highLimit;
    if (belowLimit()) return lowLimit;
    return value;
}

Amount TEditCalcState::displayed(bool focused) const
{
    // While focused, or without coCropBeyondLimit, the value is returned unclamped.
    if (focused || !options.testFlag(coCropBeyondLimit)) return value;
    return clamped();
}

TEditDisplay TEditCalcState::display(const QString& currentText, bool focused) const
{
    // An empty box holding zero stays empty rather than showing a formatted zero.
    if (currentText.isEmpty() && value.isZero()) return {QString(), TEditBackground::Normal};
    if (focused) return {FormatDisplayAmount(value, displayFormat), TEditBackground::Normal};
    const bool crop = options.testFlag(coCropBeyondLimit);
    // Unfocused and past a limit: with cropping the limit is shown on a normal background; without
    // it the value is shown on the Above or Below background.
    if (aboveLimit())
        return crop ? TEditDisplay{FormatDisplayAmount(highLimit, displayFormat), TEditBackground::Normal}
                    : TEditDisplay{FormatDisplayAmount(value, displayFormat), TEditBackground::Above};
    if (belowLimit())
        return crop ? TEditDisplay{FormatDisplayAmount(lowLimit, displayFormat), TEditBackground::Normal}
                    : TEditDisplay{FormatDisplayAmount(value, displayFormat), TEditBackground::Below};
    return {FormatDisplayAmount(value, displayFormat), TEditBackground::Normal};
}
