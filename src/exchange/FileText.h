#pragma once
// Text files shared with Windows programs that may come in either of two forms: the
// Windows-1250 code page (core/Windows1250.h) or UTF-8.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Whether every character of the text has a Windows-1250 byte.
bool FitsWindows1250(QStringView text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short).
bool IsValidUtf8(QByteArrayView bytes);
// The text of a file written either in UTF-8 or in Windows-1250: valid UTF-8 is read as
// UTF-8 (a leading byte-order mark dropped), anything else as Windows-1250. Pure ASCII
// reads the same either way.
QString DecodeFileText(QByteArrayView bytes);
