/*
 * Checks Polish identification numbers, postal codes, bank accounts and voivodeship names typed
 * into masked boxes. Each validator tests for a blank box first, so a blank box passes. Helpers
 * reduce the text to digits, weighted sums give the check digits, and centuryMonth decodes the
 * PESEL month code for both the validator and the birth-date reader.
 */
#include "register/NumWeryf.h"

#include "core/PolishText.h"

namespace {

bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The caller must already have checked that position i holds an ASCII digit.
int digit(const QString& s, int i) { return s.at(i).unicode() - u'0'; }

int weighted(const QString& digits, const char* weights)
{
    int sum = 0;
    // The length of the weight string sets how many leading digits are summed: nine weights cover
    // the first nine digits.
    for (int i = 0; weights[i]; ++i) sum += digit(digits, i) * (weights[i] - '0');
    return sum;
}

// Century and month of a PESEL month code; false for a code outside the five ranges.
bool centuryMonth(int code, int* century, int* month)
{
    struct R { int from, century; };
    // Each range covers twelve codes: code 23 falls in the range from 21 and gives century 2000
    // and month 3, while code 85 gives 1800 and month 5.
    static const R ranges[] = {{81, 1800}, {1, 1900}, {21, 2000}, {41, 2100}, {61, 2200}};
    for (const R& r : ranges)
        if (code >= r.from && code <= r.from + 11) {
            *century = r.century;
            *month = code - r.from + 1;
            return true;
        }
    return false;
}

}  // namespace

// Only the blank, hyphen and underscore a mask leaves are removed; other characters stay, so later
// checks can reject them.
QString DigitsOnly(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'-' && c != u'_') s += c;
    return s;
}

bool IsBlankNumber(const QString& text) { return DigitsOnly(text).isEmpty(); }

bool NipChecksumOk(const QString& d)
{
    if (d.size() != 10 || !allDigits(d)) return false;
    // Example: "1000000006" sums to 1×6 = 6, and 6 mod 11 = 6 matches the last digit.
    int r = weighted(d, "657234567") % 11;
    if (r == 10) r = 0;
    return r == digit(d, 9);
}

bool IsValidNip(const QString& nip)
{
    const QString t = nip.trimmed();
    if (IsBlankNumber(t)) return true;
    // Only the masked form passes: 13 characters made of ten ASCII digits and three separators. So
    // "123-456-78-90" fits, while a bare ten-digit number is refused.
    if (t.size() != 13) return false;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != u' ' && c != u'-' && c != u'_') return false;
    const QString d = DigitsOnly(t);
    if (d.size() != 10) return false;
    if (d.startsWith(QLatin1String("000"))) return false;
    return NipChecksumOk(d);
}

bool RegonChecksumOk(const QString& d)
{
    if (d.size() != 9 || !allDigits(d)) return false;
    int r = weighted(d, "89234567") % 11;
    if (r == 10) r = 0;
    return r == digit(d, 8);
}

bool IsValidRegon(const QString& regon)
{
    const QString t = regon.trimmed();
    if (IsBlankNumber(t)) return true;
    if (t.size() != 9 && t.size() != 14) return false;
    const QString first = t.left(9);
    // For a 14-character number, only the first nine characters are checked, as a 9-digit REGON.
    return allDigits(first) && RegonChecksumOk(first);
}

bool PeselChecksumOk(const QString& d)
{
    if (d.size() != 11 || !allDigits(d)) return false;
    // The weights 1, 3, 7, 9 repeat over the first ten digits. A sum of 101 leaves 1, so the check
    // digit must be 9; a remainder of 0 needs a check digit of 0.
    const int r = weighted(d, "1379137913") % 10;
    return (r == 0 ? 0 : 10 - r) == digit(d, 10);
}

bool IsValidPesel(const QString& pesel)
{
    if (IsBlankNumber(pesel)) return true;
    if (pesel.size() != 11 || !allDigits(pesel)) return false;
    int century = 0, month = 0;
    if (!centuryMonth(pesel.mid(2, 2).toInt(), &century, &month)) return false;
    const int day = pesel.mid(4, 2).toInt();
    // The day is only kept within 1..31; whether that day exists in the month is left to
    // PeselBirthDate.
    if (day < 1 || day > 31) return false;
    return PeselChecksumOk(pesel);
}

QDate PeselBirthDate(const QString& pesel)
{
    if (pesel.size() != 11 || !allDigits(pesel)) return QDate();
    int century = 0, month = 0;
    if (!centuryMonth(pesel.mid(2, 2).toInt(), &century, &month)) return QDate();
    // The year is the century plus the first two digits: "05" with month code 25 gives 2005, month
    // 5.
    return QDate(century + pesel.left(2).toInt(), month, pesel.mid(4, 2).toInt());  // invalid if no such day
}

bool PeselMatchesDate(const QString& pesel, const QDate& date)
{
    if (!IsValidPesel(pesel)) return false;
    const QDate d = PeselBirthDate(pesel);
    // Both dates must be valid, so an impossible day such as the 31st of a 30-day month never
    // matches.
    return d.isValid() && date.isValid() && d == date;
}

bool PeselIsMale(const QString& pesel)
{
    // Input of the wrong length, or with a non-digit in tenth place, counts as male; otherwise an
    // odd tenth digit means male.
    if (pesel.size() != 11) return true;
    const QChar c = pesel.at(9);
    if (!c.isDigit()) return true;
    return (c.unicode() - u'0') % 2 == 1;
}

bool IsValidAccount(const QString& account)
{
    if (IsBlankNumber(account)) return true;
    const QString d = DigitsOnly(account);
    if (d.size() != 26 || !allDigits(d)) return false;
    // The first two digits move to the end behind the fixed block 2521, and the number is valid
    // when the remainder modulo 97 is 1.
    const QString n = d.mid(2) + QStringLiteral("2521") + d.left(2);
    int rem = 0;
    // The remainder is taken one digit at a time, so the running value stays below 970 and cannot
    // overflow an int.
    for (QChar c : n) rem = (rem * 10 + (c.unicode() - u'0')) % 97;
    return rem == 1;
}

// The name is trimmed and upper-cased before comparing, so " polska" counts.
bool IsPoland(const QString& country) { return PolishUpper(country.trimmed()) == QLatin1String("POLSKA"); }

const QStringList& VoivodeshipNames()
{
    static const QStringList l{
        QStringLiteral("Dolnośląskie"),   QStringLiteral("Kujawsko-Pomorskie"), QStringLiteral("Lubelskie"),
        QStringLiteral("Lubuskie"),       QStringLiteral("Łódzkie"),            QStringLiteral("Małopolskie"),
        QStringLiteral("Mazowieckie"),    QStringLiteral("Opolskie"),           QStringLiteral("Podkarpackie"),
        QStringLiteral("Podlaskie"),      QStringLiteral("Pomorskie"),          QStringLiteral("Śląskie"),
        QStringLiteral("Świętokrzyskie"), QStringLiteral("Warmińsko-Mazurskie"), QStringLiteral("Wielkopolskie"),
        QStringLiteral("Zachodniopomorskie")};
    return l;
}

bool IsVoivodeshipName(const QString& name)
{
    const QString up = PolishUpper(name.trimmed());
    for (const QString& v : VoivodeshipNames())
        if (PolishUpper(v) == up) return true;
    return false;
}

bool IsValidWojew(const QString& name) { return name.trimmed().isEmpty() || IsVoivodeshipName(name); }

bool IsValidKodPoczt(const QString& code)
{
    if (code.trimmed().isEmpty()) return true;
    // Exactly six characters with the hyphen in third place, such as "12-345"; any other length
    // fails.
    if (code.size() != 6 || code.at(2) != u'-') return false;
    for (int i : {0, 1, 3, 4, 5})
        if (code.at(i) < u'0' || code.at(i) > u'9') return false;
    return true;
}

QString FormatKodPoczt(const QString& code)
{
    // Only text of 5 or 6 characters, made of digits and hyphens with exactly five digits, is
    // rewritten: "12345" and "1-2345" both become "12-345". Anything else comes back unchanged.
    if (code.size() != 5 && code.size() != 6) return code;
    QString digits;
    for (QChar c : code) {
        if (c >= u'0' && c <= u'9') digits += c;
        else if (c != u'-') return code;
    }
    if (digits.size() != 5) return code;
    return digits.left(2) + u'-' + digits.mid(2);
}

bool IsBirthDatePlausible(const QDate& date)
{
    const qint64 days = date.daysTo(QDate(2008, 1, 1));
    // The date must lie at least 16 years of 365 days before the fixed reference date; an invalid
    // date gives 0 days and fails.
    return double(days) / 365.0 >= 16.0;
}

QString BirthDateQuestion(const QDate& date)
{
    return QStringLiteral("Data urodzenia [") + date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("] poprawna?");
}

QString InvalidPeselDateMessage() { return QStringLiteral("Nieprawidłowa data urodzenia w numerze PESEL"); }
