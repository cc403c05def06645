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

TEST(Windows1250, WhatTheCodePageCannotHoldIsFound)
{
    EXPECT_TRUE(FitsWindows1250(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")));
    EXPECT_TRUE(FitsWindows1250(u"Kowalski 12/3 ?"));
    EXPECT_FALSE(FitsWindows1250(u"Nuñez"));
    EXPECT_FALSE(FitsWindows1250(QString::fromUtf8("a😀b")));
    EXPECT_FALSE(FitsWindows1250(u"\uFFFD"));
}

TEST(Windows1250, WellFormedUtf8Only)
{
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain ASCII", true},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", true},   // Łódź
        {"\xF0\x9F\x98\x80", true},               // four bytes
        {"\xC0\x80", false},                      // overlong NUL
        {"\xE0\x80\xAF", false},                  // overlong slash
        {"\xED\xA0\x80", false},                  // surrogate
        {"\xF4\x90\x80\x80", false},              // above U+10FFFF
        {"\xC5", false},                          // cut short
        {"\x81\x41", false},                      // continuation first
        {"\xA3\xF3\x64\x9F", false},              // Łódź in Windows-1250
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(QByteArrayView(c.bytes)), c.valid) << c.bytes;
}

// A file in either encoding: valid UTF-8 is taken as UTF-8 (without its byte-order mark),
// anything else as Windows-1250.
TEST(Windows1250, Utf8OrWindows1250)
{
    const QString text = QStringLiteral("Łódź;Świdnica");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8", text.toUtf8(), text},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text},
        {"Windows-1250", ToWindows1250(text), text},
        {"ASCII", QByteArray("KRS;Nazwa"), QStringLiteral("KRS;Nazwa")},
        // Overlong and cut-short sequences are not UTF-8: their bytes are Windows-1250 letters.
        {"overlong", QByteArray("\xC0\x80"), QStringLiteral("Ŕ€")},
        {"cut short", QByteArray("A\xC5"), QStringLiteral("AĹ")},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8OrWindows1250(c.bytes), c.text) << c.what;
}
