/*
 * Reads text files that come either as UTF-8 or as Windows-1250; the code-page conversion itself
 * comes from core/Windows1250.h. DecodeFileText checks the bytes as UTF-8 first and falls back to
 * the code page only when that check fails.
 */
#include "exchange/FileText.h"

#include "core/Windows1250.h"

// The round trip gives back the same text only when each character has a byte in the code page.
// For example, "ą" survives the trip, while a character outside the code page comes back changed.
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
        // A lead byte must have all of its continuation bytes before the end of the input.
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;   // overlong
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        if (cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

QString DecodeFileText(QByteArrayView bytes)
{
    if (IsValidUtf8(bytes)) {
        // The byte-order mark is stripped only once the whole input is known to be UTF-8.
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    }
    return FromWindows1250(bytes);
}
