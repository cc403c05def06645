#pragma once
// Text of files shared with Windows programs: the Windows-1250 code page (Central European),
// and the detection of UTF-8 for files that may come in either form.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1250 bytes to text. The five bytes the code page leaves undefined give U+FFFD.
QString FromCp1250(QByteArrayView bytes);
// Text to Windows-1250; a character the code page lacks becomes '?'.
QByteArray ToCp1250(QStringView text);
// Whether every character of the text has a Windows-1250 byte.
bool FitsCp1250(QStringView text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short).
bool IsValidUtf8(QByteArrayView bytes);
// The text of a file written either in UTF-8 or in Windows-1250: valid UTF-8 is read as
// UTF-8 (a leading byte-order mark dropped), anything else as Windows-1250. Pure ASCII
// reads the same either way.
QString DecodeFileText(QByteArrayView bytes);
