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
