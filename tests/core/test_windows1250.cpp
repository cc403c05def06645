// The Windows-1250 code page of files shared with Windows programs.

#include "core/Windows1250.h"

#include <gtest/gtest.h>

TEST(Windows1250, PolishLettersBothWays)
{
    const QString text = QStringLiteral("Zażółć gęślą jaźń ŁÓDŹ Ś€");
    const QByteArray bytes("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 \xa3\xd3" "D\x8f \x8c\x80");
    EXPECT_EQ(ToWindows1250(text), bytes);
    EXPECT_EQ(FromWindows1250(bytes), text);
}

TEST(Windows1250, WhatTheCodePageLacks)
{
    EXPECT_EQ(ToWindows1250(QStringLiteral("a✓ß")), QByteArray("a?\xdf"));
    EXPECT_EQ(FromWindows1250(QByteArray("\x81x")), QStringLiteral("\uFFFDx"));
}

TEST(Windows1250, EveryDefinedByteRoundTrips)
{
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QString s = FromWindows1250(one);
        ASSERT_EQ(s.size(), 1);
        if (s[0] == QChar(0xFFFD)) {
            ++undefined;
            continue;
        }
        EXPECT_EQ(ToWindows1250(s), one) << "byte " << b;
    }
    EXPECT_EQ(undefined, 5);   // 0x81, 0x83, 0x88, 0x90, 0x98
}

// A file in either encoding: valid UTF-8 is taken as UTF-8 (without its byte-order mark),
// anything else as Windows-1250.
TEST(Windows1250, Utf8OrWindows1250)
{
    const QString text = QStringLiteral("Łódź;Świdnica");
    EXPECT_EQ(DecodeUtf8OrWindows1250(text.toUtf8()), text);
    EXPECT_EQ(DecodeUtf8OrWindows1250(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), text);
    EXPECT_EQ(DecodeUtf8OrWindows1250(ToWindows1250(text)), text);
    EXPECT_EQ(DecodeUtf8OrWindows1250(QByteArray("KRS;Nazwa")), QStringLiteral("KRS;Nazwa"));
}
