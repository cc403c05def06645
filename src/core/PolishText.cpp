#include "core/PolishText.h"

#include <QSqlDatabase>
#include <QHash>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>

namespace {

const QString& alphabet()
{
    static const QString a = QStringLiteral("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ");
    return a;
}

// Sort weight of one character: space, digits and punctuation below 'A' first,
// then the letters of the Polish alphabet, then everything else.
int weight(QChar c)
{
    const QChar u = c.toUpper();
    const int i = alphabet().indexOf(u);
    if (i >= 0) return 0x10000 + i;
    if (u.unicode() < u'A') return u.unicode();
    return 0x20000 + u.unicode();
}

int collate(void*, int la, const void* a, int lb, const void* b)
{
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), la);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lb);
    return PolishCompare(sa, sb);
}

void plupper(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* txt = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray up = PolishUpper(QString::fromUtf8(txt, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, up.constData(), int(up.size()), SQLITE_TRANSIENT);
}

// The spellings of one character of an upper-case key: the character itself and every
// character whose upper case it is, in ascending order.
QStringList spellings(const QString& upper)
{
    if (upper.size() != 1) return {upper};   // outside the basic plane: as it is

    static const QHash<char16_t, QVector<QChar>> forms = [] {
        QHash<char16_t, QVector<QChar>> h;
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar c{char16_t(u)};
            if (c.isSurrogate()) continue;
            const QChar up = c.toUpper();
            if (up != c) h[up.unicode()].push_back(c);
        }
        return h;
    }();
    QVector<QChar> chars{upper[0]};
    const auto it = forms.constFind(upper[0].unicode());
    if (it != forms.constEnd()) chars += *it;
    std::sort(chars.begin(), chars.end());
    QStringList out;
    for (const QChar c : chars) out << QString(c);
    return out;
}

}  // namespace

QString PolishUpper(QStringView s)
{
    // Letter by letter, as the collation ranks letters: a text keeps its length, and its
    // upper-case form sorts with it (the search index relies on both). A letter without a
    // one-letter capital stays as it is, as in the Windows-1250 tables ("ß").
    QString out = s.toString();
    for (QChar& c : out) c = c.toUpper();
    return out;
}

bool SameTextPL(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || PolishUpper(a) == PolishUpper(b);
}

bool StartsWithTextPL(QStringView s, QStringView prefix)
{
    return PolishUpper(s).startsWith(PolishUpper(prefix));
}

int PolishCompare(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int wa = weight(a[i]), wb = weight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareCodePoints(QStringView x, QStringView y)
{
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = x[i].unicode(), b = y[i].unicode();
        if (a == b) continue;
        // Surrogates stand for code points above every other UTF-16 unit.
        auto rank = [](char16_t c) { return c >= 0xE000 ? c - 0x800 : (c >= 0xD800 ? c + 0x2000 : c); };
        return rank(a) < rank(b) ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

QString FirstInAnyLetterCase(const QString& key, const std::function<QString(const QString& prefix)>& firstFrom)
{
    if (key.isEmpty()) return QString();
    QStringList letters;   // the key by character (a pair of surrogates stays together)
    for (qsizetype i = 0; i < key.size(); ++i) {
        const int n = key[i].isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate() ? 2 : 1;
        letters << key.mid(i, n);
        i += n - 1;
    }
    QString prefix;
    std::function<QString(int)> search = [&](int depth) -> QString {
        if (depth == letters.size()) return firstFrom(prefix);
        for (const QString& c : spellings(letters[depth])) {
            prefix.append(c);
            if (!firstFrom(prefix).isEmpty()) {
                const QString found = search(depth + 1);
                if (!found.isEmpty()) return found;
            }
            prefix.chop(c.size());
        }
        return QString();
    };
    return search(0);
}

void RegisterPolishSql(QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return;
    RegisterPolishSqlite(*static_cast<sqlite3* const*>(v.data()));
}

void RegisterPolishSqlite(sqlite3* h)
{
    if (!h) return;
    sqlite3_create_collation(h, "POLISH", SQLITE_UTF8, nullptr, collate);
    sqlite3_create_function(h, "PLUPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, plupper, nullptr,
                            nullptr);
}
