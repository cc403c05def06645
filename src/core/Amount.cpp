/*
 * Fixed-point money: an Amount holds an integer count of 1/Scale units. Parsing, multiplication
 * and the divisions widen to 128 bits and round half to even, so the intermediate product cannot
 * overflow 64 bits. Division by zero gives zero.
 */
#include "core/Amount.h"

#include <cmath>

namespace {

// n / d rounded to the nearest integer, ties to even; d > 0.
__int128 divRoundHalfEven(__int128 n, __int128 d)
{
    // dividedBy may pass a negative divisor; flipping both signs keeps the quotient and lets the
    // rounding below assume d > 0.
    if (d < 0) { n = -n; d = -d; }
    __int128 q = n / d;
    __int128 r = n % d;          // same sign as n
    if (r == 0) return q;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const int dir = n < 0 ? -1 : 1;
    // Steps away from zero when the remainder is over half, and on an exact half only when q is
    // odd: 5/2 stays 2, 7/2 becomes 4, -5/2 stays -2.
    if (twice > d || (twice == d && (q % 2 != 0)))
        q += dir;
    return q;
}

}  // namespace

Amount Amount::fromDouble(double d)
{
    // NaN and infinities become zero.
    if (!std::isfinite(d)) return Amount();
    return Amount(static_cast<qint64>(std::llround(d * double(Scale))));
}

std::optional<Amount> Amount::parse(QStringView text)
{
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        // Ordinary, no-break and narrow no-break spaces are dropped, so grouped text such as "1
        // 234,50" parses.
        if (c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F)) continue;
        t.append(c);
    }
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') { neg = t[0] == u'-'; ++i; }
    __int128 whole = 0;
    int intDigits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++intDigits) {
        whole = whole * 10 + (t[i].unicode() - u'0');
        // Capped at 2^62 / Scale whole units, so whole * Scale stays within qint64.
        if (whole > (__int128(1) << 62) / Scale) return std::nullopt;
    }
    __int128 frac = 0, fracScale = 1;
    int fracDigits = 0;
    if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
        ++i;
        for (; i < t.size() && t[i].isDigit(); ++i, ++fracDigits) {
            // Digits past the 18th are consumed but ignored, keeping frac and fracScale small
            // enough for 128 bits.
            if (fracDigits < 18) { frac = frac * 10 + (t[i].unicode() - u'0'); fracScale *= 10; }
        }
    }
    // A leftover character, or a bare sign or separator, makes the text invalid.
    if (i != t.size() || (intDigits == 0 && fracDigits == 0)) return std::nullopt;
    const __int128 scaledFrac = divRoundHalfEven(frac * Scale, fracScale);
    __int128 v = whole * Scale + scaledFrac;
    return Amount(static_cast<qint64>(neg ? -v : v));
}

QString Amount::toString() const
{
    const bool neg = v_ < 0;
    // Takes the magnitude without overflow, even for the smallest qint64.
    const quint64 a = neg ? quint64(-(v_ + 1)) + 1 : quint64(v_);
    QString frac = QString::number(a % Scale).rightJustified(4, u'0');
    while (frac.size() > 2 && frac.endsWith(u'0')) frac.chop(1);
    return (neg ? QStringLiteral("-") : QString()) + QString::number(a / Scale) + u'.' + frac;
}

Amount Amount::operator*(Amount o) const
{
    return Amount(static_cast<qint64>(divRoundHalfEven(__int128(v_) * o.v_, Scale)));
}

Amount Amount::operator/(Amount o) const
{
    // A zero divisor gives zero; dividedBy does the same.
    if (o.v_ == 0) return Amount();
    return Amount(static_cast<qint64>(divRoundHalfEven(__int128(v_) * Scale, o.v_)));
}

Amount Amount::dividedBy(qint64 n) const
{
    if (n == 0) return Amount();
    return Amount(static_cast<qint64>(divRoundHalfEven(__int128(v_), n)));
}
