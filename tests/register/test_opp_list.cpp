// Loading the ministry's list of organisations of public benefit into table OPP.

#include "OppFiles.h"
#include "register/OppList.h"
#include "TestEnv.h"
#include "core/Windows1250.h"

#include <QDir>
#include <QFile>

namespace {

class OppListTest : public DataFolderTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(data->path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    int count() { return int(dm->Opp->select(QStringLiteral("1=1"), {}, {QStringLiteral("KRS")}).size()); }
};

QByteArray utf8(const char* s) { return QByteArray(s); }

}  // namespace

// Either encoding, either separator, quotes around a field that holds the separator, the
// columns found by their titles in any order; KRS numbers get their ten digits.
TEST(OppList, ReadsEitherEncodingAndSeparator)
{
    struct Case { const char* what; QByteArray bytes; };
    const QString header = QStringLiteral("Nr KRS;Nazwa;Województwo;Miejscowość\n");
    const QString row = QStringLiteral("12345;Fundacja „Żółw”;łódzkie;Łódź\n");
    const Case cases[] = {
        {"UTF-8 ;", (header + row).toUtf8()},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + (header + row).toUtf8()},
        {"Windows-1250 ;", ToWindows1250(header + row)},
        {"Windows-1250 , quoted",
         ToWindows1250(QStringLiteral("Miejscowość,Nazwa organizacji,KRS,Województwo\r\nŁódź,\"Fundacja „Żółw”\",0000012345,łódzkie\r\n"))},
    };
    for (const Case& c : cases) {
        const TOppList l = ReadOppList(c.bytes);
        ASSERT_TRUE(l.error.isEmpty()) << c.what << ": " << l.error.toStdString();
        ASSERT_EQ(l.rows.size(), 1) << c.what;
        EXPECT_EQ(l.rows[0].KRS, QStringLiteral("0000012345")) << c.what;
        EXPECT_EQ(l.rows[0].Nazwa, QStringLiteral("Fundacja „Żółw”")) << c.what;
        EXPECT_EQ(l.rows[0].Wojew, QStringLiteral("łódzkie")) << c.what;
        EXPECT_EQ(l.rows[0].Miasto, QStringLiteral("Łódź")) << c.what;
    }
    // A name with the separator inside quotes, a quote doubled inside them.
    const TOppList q = ReadOppList(utf8("KRS,Nazwa,Miasto\n7,\"Stowarzyszenie \"\"Razem\"\", Radom\",Radom\n"));
    ASSERT_EQ(q.rows.size(), 1) << q.error.toStdString();
    EXPECT_EQ(q.rows[0].Nazwa, QStringLiteral("Stowarzyszenie \"Razem\", Radom"));
    EXPECT_EQ(q.rows[0].Miasto, QStringLiteral("Radom"));
}

// A malformed file is refused with the line that is wrong.
TEST(OppList, MalformedFileNamesItsLine)
{
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"Nazwa;Miasto\nFundacja;Radom\n", "Wiersz 1: wiersz nagłówka nie ma kolumny z numerem KRS."},
        {"\n\nKRS;Miasto\n1;Radom\n", "Wiersz 3: wiersz nagłówka nie ma kolumny z nazwą organizacji."},
        {"KRS;Nazwa;Miasto\n1;A;Radom\n12a;B;Radom\n", "Wiersz 3: nieprawidłowy numer KRS „12a”."},
        {"KRS;Nazwa;Miasto\n1;A;Radom\n\n2;B\n", "Wiersz 4: za mało pól (2 zamiast 3)."},
        {"KRS;Nazwa;Miasto\n1;A;Radom\n01;B;Radom\n", "Wiersz 3: numer KRS 0000000001 jest już w wierszu 2."},
        {"KRS;Nazwa;Miasto\n1;\"A;Radom\n", "Wiersz 2: niezamknięty cudzysłów."},
        {"KRS;Nazwa;Miasto\n1; ;Radom\n", "Wiersz 2: brak nazwy organizacji."},
        {"KRS;Nazwa;Miasto\n12345678901;A;Radom\n", "Wiersz 2: nieprawidłowy numer KRS „12345678901”."},
        {"KRS;Nazwa;Miasto\n", "Plik nie zawiera żadnej organizacji, tylko wiersz nagłówka."},
        {"", "Plik nie zawiera listy organizacji."},
    };
    for (const Case& c : cases) {
        const TOppList l = ReadOppList(utf8(c.text));
        EXPECT_EQ(l.error, QString::fromUtf8(c.error)) << c.text;
    }
}

// A list of 10 000 organisations replaces the table at once and keeps the date of its state;
// a malformed file afterwards changes nothing and says which line is wrong.
TEST_F(OppListTest, LoadingReplacesTheTableOrChangesNothing)
{
    EXPECT_FALSE(OppListState().isValid());   // nothing loaded yet
    const QString path = write(QStringLiteral("opp.csv"), GeneratedOppList(10000));
    QString error;
    int loaded = 0;
    ASSERT_TRUE(LoadOppListFile(path, QDate(2009, 1, 15), &error, &loaded)) << error.toStdString();
    EXPECT_EQ(loaded, 10000);
    EXPECT_EQ(count(), 10000);
    EXPECT_EQ(OppListState(), QDate(2009, 1, 15));
    const auto lodz = dm->Opp->select(QStringLiteral("Miasto = ?"), {QStringLiteral("Łódź")},
                                      {QStringLiteral("KRS"), QStringLiteral("Nazwa")});
    ASSERT_EQ(lodz.size(), 2000);
    EXPECT_EQ(lodz[0][0].toString(), QStringLiteral("0000000001"));
    EXPECT_EQ(lodz[0][1].toString(), QStringLiteral("Fundacja Pomocy Żakom nr 1"));

    // A smaller list replaces, not adds.
    ASSERT_TRUE(LoadOppListFile(write(QStringLiteral("small.csv"), GeneratedOppList(3)), QDate(2009, 2, 1), &error));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(OppListState(), QDate(2009, 2, 1));

    QByteArray bad = GeneratedOppList(50);
    bad.replace(QByteArray("\r\n41;41;"), QByteArray("\r\n41;4x1;"));
    EXPECT_FALSE(LoadOppListFile(write(QStringLiteral("bad.csv"), bad), QDate(2009, 3, 1), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Wiersz 42: nieprawidłowy numer KRS „4x1”."))) << error.toStdString();
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(OppListState(), QDate(2009, 2, 1));

    EXPECT_FALSE(LoadOppListFile(QDir(data->path()).filePath(QStringLiteral("brak.csv")), QDate(2009, 3, 1), &error));
    EXPECT_EQ(count(), 3);
}
