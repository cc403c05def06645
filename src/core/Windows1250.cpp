/*
 * Converts between Windows-1250 bytes and QString, and tells UTF-8 from Windows-1250 in file
 * contents. Bytes below 0x80 map to themselves both ways; the upper half goes through the kHigh
 * table, which encoding reads backwards through a map built once. DecodeUtf8OrWindows1250 asks
 * IsValidUtf8 first and falls back to the code page only when the bytes are not well-formed UTF-8.
 */
#include "core/Windows1250.h"

#include <QHash>

namespace {

// Code points of the bytes 0x80..0xFF; 0 where the code page defines no character.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Built on first use from every non-zero entry, so the undefined slots never become encoding
// targets.
const QHash<char16_t, char>& encoding()
{
    static const QHash<char16_t, char> map = [] {
        QHash<char16_t, char> m;
        for (int i = 0; i < 128; ++i)
            if (kHigh[i]) m.insert(kHigh[i], char(0x80 + i));
        return m;
    }();
    return map;
}

}  // namespace

QByteArray ToWindows1250(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    // Each UTF-16 unit is looked up on its own, so a character above U+FFFF gives two '?'.
    // Characters in U+0080..U+00FF that the table lacks also give '?'.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) out += char(u);
        else out += encoding().value(u, '?');
    }
    return out;
}

QString FromWindows1250(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += QChar(b);
        else out += QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(0xFFFD));
    }
    return out;
}

// The round trip is exact only when nothing was replaced; a text that itself holds U+FFFD also
// fails, since that encodes to '?'.
bool FitsWindows1250(QStringView text)
{
    // What the code page lacks comes back as '?' or U+FFFD.
    return FromWindows1250(ToWindows1250(text)) == text;
}

bool IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        char32_t cp;
        // Lead bytes C2..DF, E0..EF and F0..F4 open 2, 3 and 4-byte sequences; starting the 2-byte
        // range at C2 already excludes its overlong forms.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;   // a continuation byte first, 0xC0/0xC1 (always overlong), or above 0xF4
        }
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Example: E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 gives 0xD800
        // and is rejected as a surrogate; F4 90 80 80 gives 0x110000, above the limit.
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;   // overlong
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        if (cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

QString DecodeUtf8OrWindows1250(QByteArrayView bytes)
{
    if (IsValidUtf8(bytes)) {
        // The mark is itself valid UTF-8, so it is stripped only on this branch.
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    }
    return FromWindows1250(bytes);
}
