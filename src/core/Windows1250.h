#pragma once
// Windows-1250, the code page of the Polish texts in files we share with Windows programs
// (backup directories, exchange files, lists we load). Inside the program every text is UTF-8.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Characters the code page lacks become '?'.
QByteArray ToWindows1250(QStringView text);
// The five bytes the code page leaves undefined become U+FFFD.
QString FromWindows1250(QByteArrayView bytes);
// Whether every character of the text has a Windows-1250 byte.
bool FitsWindows1250(QStringView text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short).
bool IsValidUtf8(QByteArrayView bytes);
// Text of a file that may be in either: UTF-8 (a leading byte-order mark dropped) when the
// bytes are valid UTF-8, Windows-1250 otherwise. Plain ASCII reads the same either way.
QString DecodeUtf8OrWindows1250(QByteArrayView bytes);
