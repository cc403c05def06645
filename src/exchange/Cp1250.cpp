/*
 * Converts between text and the Windows-1250 code page, and tells UTF-8 files from Windows-1250
 * ones. Decoding looks each byte up in kHigh directly. Encoding goes through a reverse hash built
 * from the same table on first use, so the two directions cannot disagree. DecodeFileText runs
 * IsValidUtf8 over the whole input first and only then picks a decoder.
 */
#include "exchange/Cp1250.h"

#include <QHash>

namespace {

// Code points of the bytes 0x80..0xFF; U+FFFD marks the five undefined bytes.
constexpr char16_t kHigh[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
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

const QHash<char16_t, char>& encodeTable()
{
    // Built once, on the first call. The placeholder entries are left out, so U+FFFD itself has no
    // byte and comes out of ToCp1250 as '?'.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            if (kHigh[i] != 0xFFFD) t.insert(kHigh[i], char(0x80 + i));
        return t;
    }();
    return table;
}

// The byte of one UTF-16 unit; 0 when the code page has none (a surrogate has none either).
char byteOf(char16_t c)
{
    // ASCII maps to itself, so U+0000 also gives 0, the same value that means "no byte". That is
    // why ToCp1250 tests for the zero character before calling this.
    if (c < 0x80) return char(c);
    return encodeTable().value(c, 0);
}

}  // namespace

QString FromCp1250(QByteArrayView bytes)
{
    QString out;
    // One character per byte: every value in kHigh fits in one UTF-16 unit, so the string is sized
    // once and filled in place.
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // A byte of 0x80 or above indexes the table at byte minus 0x80; for example, byte 0xA5
        // reads kHigh[0x25].
        d[i] = QChar(b < 0x80 ? char16_t(b) : kHigh[b - 0x80]);
    }
    return out;
}

QByteArray ToCp1250(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A zero character is kept as a zero byte. It cannot go through byteOf, whose 0 means the
        // code page lacks the character.
        if (c == 0) {
            out += '\0';
            continue;
        }
        const char b = byteOf(c);
        out += b ? b : '?';
        // A character beyond the 16-bit range is one unknown character, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
    }
    return out;
}

bool FitsCp1250(QStringView text)
{
    // The check runs one UTF-16 unit at a time, so any surrogate makes the text not fit.
    for (QChar c : text)
        if (c.unicode() != 0 && byteOf(c.unicode()) == 0) return false;
    return true;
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
        // A lead byte near the end without all of its continuation bytes is a sequence cut short.
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six payload bits; for example, C5 82 gives (0x05 << 6) |
            // 0x02 = U+0142.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;   // overlong
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        // Only an F4 lead can get here: F4 90 80 80 decodes to 0x110000 and is refused.
        if (cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

QString DecodeFileText(QByteArrayView bytes)
{
    if (IsValidUtf8(bytes)) {
        // The mark is removed only once the whole input has passed the check, so bytes that fail
        // elsewhere keep these three as Windows-1250 characters.
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    }
    // This fallback never fails, since every byte has a character.
    return FromCp1250(bytes);
}
