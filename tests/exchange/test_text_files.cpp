// The INI reader/writer of files shared with Windows programs.

#include "core/Windows1250.h"
#include "exchange/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kPolish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
// The expected Windows-1250 form of kPolish, one byte per letter in the same order.
const QByteArray kPolish1250("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");

// Converted to std::string so that a failed comparison prints readable text.
std::string show(const QString& s) { return s.toStdString(); }

}  // namespace

TEST(IniFile, ReadsAsTheWindowsServiceDoes)
{
    // The input exercises several rules at once. A line before any section is dropped. ";" starts
    // a comment. Section names are trimmed inside and outside the brackets, and keys and values
    // are trimmed. A bare "\r" or "\n" also ends a line. A line without "=" or with an empty key
    // is ignored. Only the first "=" splits. An unclosed "[Drugi" still opens a section.
    const TIniFile f = TIniFile::Parse(
        u"POZA=sekcją\r\n"
        u"; komentarz\r\n"
        u"  [ Zestaw ]  \r\n"
        u"  Licznik  =  3  \r\n"
        u"licznik=4\r\n"
        u"Nazwa=\"  w cudzysłowie  \"\r"
        u"Pusty=\n"
        u"bez znaku równości\n"
        u"=bez klucza\n"
        u"Znak=a=b\n"
        u"[zestaw]\n"
        u"Dalej=tak\n"
        u"[Drugi\n"
        u"X=1");
    // Section names are matched without regard to case, so "[zestaw]" reopens Zestaw instead of
    // making a second section.
    EXPECT_EQ(f.sections(), QStringList({QStringLiteral("Zestaw"), QStringLiteral("Drugi")}));
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW"), QStringLiteral("LICZNIK")), QStringLiteral("3"));   // first wins
    // Surrounding quotes are removed and the spaces inside them are kept.
    EXPECT_EQ(f.value(QStringLiteral("zestaw"), QStringLiteral("nazwa")), QStringLiteral("  w cudzysłowie  "));
    // A key present with an empty value gives the empty string, not the default.
    EXPECT_EQ(f.value(QStringLiteral("Zestaw"), QStringLiteral("Pusty"), QStringLiteral("x")), QString());
    EXPECT_EQ(f.value(QStringLiteral("Zestaw"), QStringLiteral("Znak")), QStringLiteral("a=b"));
    EXPECT_EQ(f.value(QStringLiteral("Zestaw"), QStringLiteral("Dalej")), QStringLiteral("tak"));   // section reopened
    EXPECT_EQ(f.value(QStringLiteral("Drugi"), QStringLiteral("X")), QStringLiteral("1"));
    EXPECT_EQ(f.value(QStringLiteral("Brak"), QStringLiteral("X"), QStringLiteral("d")), QStringLiteral("d"));
    // Keys come in first-seen order with their first spelling; the repeated "licznik" adds none.
    EXPECT_EQ(f.keys(QStringLiteral("Zestaw")),
              QStringList({QStringLiteral("Licznik"), QStringLiteral("Nazwa"), QStringLiteral("Pusty"),
                           QStringLiteral("Znak"), QStringLiteral("Dalej")}));
}

TEST(IniFile, KeepsTheOrderOfWritingAndCannotBeBrokenByAValue)
{
    TIniFile f;
    f.setValue(QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral("1"));
    f.setValue(QStringLiteral("A"), QStringLiteral("Y"), QStringLiteral("2"));
    f.setValue(QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("3"));
    // A key matched without regard to case gets the new value in place, keeping the first spelling
    // "B" and "Z" and its position.
    f.setValue(QStringLiteral("b"), QStringLiteral("z"), QStringLiteral("4"));   // keeps its place
    f.setValue(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("a\r\n[B]\r\nZ=zły"));
    // Each CR and LF in a value becomes a space, so "a\r\n[B]..." is written as "a  [B]..." on one
    // line and cannot open a section.
    EXPECT_EQ(show(f.text()), show(QStringLiteral("[B]\r\nZ=4\r\nA=3\r\n[A]\r\nY=2\r\nX=a  [B]  Z=zły\r\n")));
    const TIniFile back = TIniFile::Parse(f.text());
    // Parsed back, Z is still 4: the "Z=zły" inside X's value stayed part of that value.
    EXPECT_EQ(back.value(QStringLiteral("B"), QStringLiteral("Z")), QStringLiteral("4"));
}

TEST(IniFile, WritesWindows1250UnlessALetterWouldBeLost)
{
    TIniFile f;
    f.setValue(QStringLiteral("S"), QStringLiteral("K"), kPolish);
    // Text that fits Windows-1250 is written in it, with "\r\n" line ends.
    EXPECT_EQ(f.encoded(), QByteArray("[S]\r\nK=") + kPolish1250 + "\r\n");
    f.setValue(QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("Nuñez"));
    // "ñ" has no Windows-1250 byte, so the whole file switches to UTF-8.
    EXPECT_EQ(f.encoded(), f.text().toUtf8());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plik.txt"));
    ASSERT_TRUE(f.Save(path));
    TIniFile back;
    // The saved file is the UTF-8 form, since "Nuñez" is in it; Load gives both values back
    // intact.
    ASSERT_TRUE(TIniFile::Load(path, back));
    EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("K")), kPolish);
    EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("L")), QStringLiteral("Nuñez"));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plik.txt")});
}

TEST(IniFile, FailuresAreReported)
{
    QTemporaryDir dir;
    TIniFile f;
    QString error;
    // Saving into a subfolder that does not exist fails and fills the error text.
    EXPECT_FALSE(f.Save(dir.filePath(QStringLiteral("brak/plik.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
    TIniFile g;
    EXPECT_FALSE(TIniFile::Load(dir.filePath(QStringLiteral("brak.txt")), g));
    EXPECT_FALSE(TIniFile::Load(dir.path(), g));   // a folder is not a file
}
