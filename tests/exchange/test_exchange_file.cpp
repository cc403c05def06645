// Export and import of taxpayers through the exchange file, on real data folders.

#include "TestEnv.h"
#include "core/FDM.h"
#include "core/Windows1250.h"
#include "exchange/ExchangeFile.h"
#include "exchange/IniFile.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Exercises export to and import from the exchange file against a real data folder.
// BuildExchangeFile turns taxpayer ids into a TIniFile with a ZESTAW header holding LICZNIK and
// one ZESTAWn section per taxpayer. ImportExchangeFile reads such a file back into the Podatnik
// table and reports added, total and declared counts. The fixture remembers the first tax office
// so tests can compare office names and ids. importBytes writes raw bytes to disk and loads them
// through TIniFile::Load, so encoding detection is exercised too.
QString U(const char* s) { return QString::fromUtf8(s); }

class ExchangeFile : public DataFolderTest {
protected:
    // The base setup must run first so that dm and its tables exist. The office table is then
    // opened and moved to its first row, whose name and id later tests expect URZAD to export as
    // and import to.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        dm->Urzedy->ensureOpen();
        dm->Urzedy->first();
        officeName = dm->Urzedy->asString(QStringLiteral("Nazwa"));
        officeId = dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    }

    // A couple with every column the file carries.
    int addCouple(const QString& nip, const QString& surname, const QString& firstName)
    {
        // Fills every column the exchange keys map to, several with Polish letters, so export and
        // round-trip tests see each key written. The spouse's surname is the taxpayer's own, and
        // the id returned is whatever addTaxpayer gives back.
        return addTaxpayer(surname, firstName,
                           {{QStringLiteral("NIP"), nip},
                            {QStringLiteral("DataUr"), QDate(1961, 3, 7)},
                            {QStringLiteral("Pesel"), QStringLiteral("61030712345")},
                            {QStringLiteral("Kraj"), QStringLiteral("Polska")},
                            {QStringLiteral("Wojew"), U("łódzkie")},
                            {QStringLiteral("Powiat"), U("Łódź")},
                            {QStringLiteral("Gmina"), U("Łódź-Bałuty")},
                            {QStringLiteral("Ulica"), U("Żeromskiego")},
                            {QStringLiteral("Posesja"), QStringLiteral("12a")},
                            {QStringLiteral("Lokal"), QStringLiteral("3")},
                            {QStringLiteral("Miasto"), U("Łódź")},
                            {QStringLiteral("KodPoczt"), QStringLiteral("90-001")},
                            {QStringLiteral("Poczta"), U("Łódź")},
                            {QStringLiteral("UrzadId"), officeId},
                            {QStringLiteral("Sposob"), 1},
                            {QStringLiteral("Glowny"), QStringLiteral("PIT-36")},
                            {QStringLiteral("MNIP"), QStringLiteral("222-333-44-55")},
                            {QStringLiteral("MNazwisko"), surname},
                            {QStringLiteral("MImie"), U("Małgorzata")},
                            {QStringLiteral("MDataUr"), QDate(1963, 12, 31)},
                            {QStringLiteral("MWojew"), U("łódzkie")},
                            {QStringLiteral("MMiasto"), U("Łódź")}});
    }

    // Imports the text as a file of the given bytes.
    TImportResult importBytes(const QByteArray& bytes)
    {
        // The bytes go to disk unchanged, so TIniFile::Load has to detect the encoding itself.
        // Each call overwrites the same file. EXPECT is used instead of ASSERT because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        const QString path = dir.filePath(QStringLiteral("wczytaj.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        TIniFile ini;
        EXPECT_TRUE(TIniFile::Load(path, ini));
        return ImportExchangeFile(ini);
    }
    // Encodes through ToWindows1250 before writing, so Polish letters reach the reader as single
    // Windows-1250 bytes.
    TImportResult importText(const QString& text) { return importBytes(ToWindows1250(text)); }

    int count() { return dm->Podatnik->recordCount(); }
    // The row of the taxpayer with this surname (the first one).
    void go(const QString& surname) { ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), surname)); }
    // Reads a column of the current Podatnik row, so go must have positioned the table first.
    QString col(const char* c) { return dm->Podatnik->asString(QString::fromLatin1(c)); }

    // Created for each test, and removed together with its files when the fixture is destroyed.
    QTemporaryDir dir;
    QString officeName;
    int officeId = 0;
};

}  // namespace

// Exports two full couples around a taxpayer with only a NIP, a blank street and a padded house
// number. It then checks the section names, the count, the global key order and the values in each
// section.
TEST_F(ExchangeFile, ExportWritesOneSectionPerTaxpayerWithKeysInTableOrder)
{
    const int a = addCouple(QStringLiteral("111-222-33-44"), U("Żak"), U("Łukasz"));
    const int b = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"),
                              {{QStringLiteral("NIP"), QStringLiteral("555-666-77-88")},
                               {QStringLiteral("Ulica"), QStringLiteral("   ")},   // blanks only: no key
                               {QStringLiteral("Posesja"), QStringLiteral(" 7 ")}});
    const int c = addCouple(QStringLiteral("999-888-77-66"), QStringLiteral("Abacki"), QStringLiteral("Adam"));

    // Sections follow the order in which the ids are given, not the surnames, so Abacki lands in
    // ZESTAW3.
    const TIniFile f = BuildExchangeFile({a, b, c});
    EXPECT_EQ(f.sections(), QStringList({QStringLiteral("ZESTAW"), QStringLiteral("ZESTAW1"), QStringLiteral("ZESTAW2"),
                                         QStringLiteral("ZESTAW3")}));
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW"), QStringLiteral("LICZNIK")), QStringLiteral("3"));

    // The file's key names, in their order.
    QStringList names;
    // ExchangeKeys is the one table that both export and import walk, so pinning its whole order
    // here catches any reordering.
    for (const TExchangeKey& k : ExchangeKeys()) names << k.key;
    EXPECT_EQ(names.join(u' ').toStdString(),
              "POD_NIP POD_NAZWISKO POD_IMIE_1 POD_DATA_UR POD_PESEL POD_KRAJ POD_WOJEW POD_POWIAT POD_GMINA "
              "POD_ULICA POD_POSESJA POD_LOKAL POD_MIASTO POD_KOD_POCZT POD_POCZTA URZAD MAL_NIP MAL_NAZWISKO "
              "MAL_IMIE_1 MAL_DATA_UR MAL_PESEL MAL_KRAJ MAL_WOJEW MAL_POWIAT MAL_GMINA MAL_ULICA MAL_POSESJA "
              "MAL_LOKAL MAL_MIASTO MAL_KOD_POCZT MAL_POCZTA");
    // A section's keys keep that order.
    const QStringList first = f.keys(QStringLiteral("ZESTAW1"));
    EXPECT_EQ(first.first(), QStringLiteral("POD_NIP"));
    // URZAD sits directly after POD_POCZTA, between the taxpayer's keys and the spouse's MAL_
    // keys.
    EXPECT_EQ(first.indexOf(QStringLiteral("URZAD")), first.indexOf(QStringLiteral("POD_POCZTA")) + 1);
    // Each key's index in ExchangeKeys must rise along the section, so a section is the table's
    // order with absent keys skipped. pos gives -1 for an unknown key, which fails the check
    // anywhere past the first key.
    for (int i = 1; i < first.size(); ++i) {
        auto pos = [](const QString& key) {
            for (int k = 0; k < ExchangeKeys().size(); ++k)
                if (ExchangeKeys()[k].key == key) return k;
            return -1;
        };
        EXPECT_LT(pos(first[i - 1]), pos(first[i])) << first[i].toStdString();
    }
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW1"), QStringLiteral("POD_NAZWISKO")), U("Żak"));
    // Dates are written as dd.MM.yyyy, so 7 March 1961 becomes 07.03.1961.
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW1"), QStringLiteral("POD_DATA_UR")), QStringLiteral("07.03.1961"));
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW1"), QStringLiteral("MAL_DATA_UR")), QStringLiteral("31.12.1963"));
    // URZAD carries the office's name, not its id.
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW1"), QStringLiteral("URZAD")), officeName);
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW1"), QStringLiteral("POD_PESEL")), QStringLiteral("61030712345"));

    // The second has no spouse, no date, no office and a street of blanks.
    const QStringList second = f.keys(QStringLiteral("ZESTAW2"));
    // Null values and the three-blank street are left out, so of the taxpayer's keys only these
    // four remain.
    EXPECT_EQ(second, QStringList({QStringLiteral("POD_NIP"), QStringLiteral("POD_NAZWISKO"), QStringLiteral("POD_IMIE_1"),
                                   QStringLiteral("POD_POSESJA")}));
    // A value is written as stored, blanks included.
    EXPECT_TRUE(f.text().contains(QStringLiteral("POD_POSESJA= 7 \r\n")));
    EXPECT_EQ(f.value(QStringLiteral("ZESTAW3"), QStringLiteral("POD_NAZWISKO")), QStringLiteral("Abacki"));
}

// Importing the file just built, back into the register it came from, finds both NIPs already
// present. Nothing is added, yet total still counts both sections.
TEST_F(ExchangeFile, ReimportIntoTheSameRegisterAddsNobodyAndSaysWhy)
{
    const int a = addCouple(QStringLiteral("111-222-33-44"), U("Żak"), U("Łukasz"));
    const int b = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("555-666-77-88")}});
    const TIniFile f = BuildExchangeFile({a, b});
    const TImportResult r = ImportExchangeFile(f);
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.total, 2);
    EXPECT_EQ(count(), 2);
    const QString msg = ImportSummaryText(r);
    EXPECT_TRUE(msg.startsWith(U("Zakończono wczytywanie.\n\nLiczba wczytanych pozycji: 0\nLiczba wszystkich pozycji: 2")));
    EXPECT_TRUE(msg.endsWith(U("\n\nUwaga! Zostali wczytani tylko podatnicy, którzy nie występują w kartotece, \n"
                               "tzn. dla których nie powtarza się NIP.")));
    // When every position is added, the warning paragraph about skipped taxpayers is dropped.
    EXPECT_FALSE(ImportSummaryText({2, 2, 2}).contains(QStringLiteral("Uwaga")));
}

// Uses a hand-written file with only some keys. The new row is filed with PIT-37 as its main form
// and Sposob 0.
TEST_F(ExchangeFile, ImportTakesTheTaxpayersColumnsAndFilesThemAsPit37)
{
    const TImportResult r = importText(
        U("[ZESTAW]\nLICZNIK=1\n[ZESTAW1]\nPOD_NIP=123-456-32-18\nPOD_NAZWISKO=Źdźbło\nPOD_IMIE_1=Ewa\n"
          "POD_DATA_UR=05.11.1960\nPOD_PESEL=60110512345\nPOD_KRAJ=Polska\nPOD_WOJEW=śląskie\n"
          "POD_MIASTO=Gliwice\nPOD_KOD_POCZT=44-100\nMAL_NAZWISKO=Źdźbło\nMAL_IMIE_1=Piotr\n"
          "MAL_DATA_UR=1959-02-28\nMAL_PESEL=59022812345\nMAL_KRAJ=Polska\n"));
    EXPECT_EQ(r.added, 1);
    go(U("Źdźbło"));
    EXPECT_EQ(col("Glowny"), QStringLiteral("PIT-37"));
    EXPECT_EQ(dm->Podatnik->value(QStringLiteral("Sposob")), QVariant(0));
    EXPECT_EQ(col("NIP"), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(col("Wojew"), U("śląskie"));
    EXPECT_EQ(dm->Podatnik->asDate(QStringLiteral("DataUr")), QDate(1960, 11, 5));
    // The spouse's date is in yyyy-MM-dd form, which the reader accepts as well.
    EXPECT_EQ(dm->Podatnik->asDate(QStringLiteral("MDataUr")), QDate(1959, 2, 28));
    EXPECT_EQ(col("MImie"), QStringLiteral("Piotr"));
    // PESEL and country travel but are not taken in.
    for (const char* c : {"Pesel", "Kraj", "MPesel", "MKraj"}) EXPECT_TRUE(dm->Podatnik->isNull(QString::fromLatin1(c))) << c;
    // With no URZAD key the office id reads as 0, not the first office.
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("UrzadId")), 0);
}

TEST_F(ExchangeFile, MissingOrMalformedDatesStayEmpty)
{
    const TImportResult r = importText(
        QStringLiteral("[ZESTAW]\nLICZNIK=3\n"
                       "[ZESTAW1]\nPOD_NIP=1\nPOD_NAZWISKO=Bezdaty\n"
                       "[ZESTAW2]\nPOD_NIP=2\nPOD_NAZWISKO=Zladata\nPOD_DATA_UR=31.02.1960\nMAL_DATA_UR=wczoraj\n"
                       "[ZESTAW3]\nPOD_NIP=3\nPOD_NAZWISKO=Krotka\nPOD_DATA_UR=5.1.1960\n"));
    // All three rows are added. An impossible 31 February or a word leaves the date null rather
    // than refusing the row, and 5.1.1960 still parses without leading zeros.
    EXPECT_EQ(r.added, 3);
    for (const char* s : {"Bezdaty", "Zladata"}) {
        go(QString::fromLatin1(s));
        EXPECT_TRUE(dm->Podatnik->isNull(QStringLiteral("DataUr"))) << s;
        EXPECT_TRUE(dm->Podatnik->isNull(QStringLiteral("MDataUr"))) << s;
    }
    go(QStringLiteral("Krotka"));
    EXPECT_EQ(dm->Podatnik->asDate(QStringLiteral("DataUr")), QDate(1960, 1, 5));
}

// Two shapes are accepted, both after trimming: d.M.yyyy with optional leading zeros, and
// yyyy-MM-dd with two-digit month and day. Impossible dates such as 29.02.2001, two-digit years
// and slashes give a null QDate.
TEST_F(ExchangeFile, DateTexts)
{
    struct Case {
        const char* text;
        QDate date;
    };
    const Case cases[] = {
        {"05.11.1960", QDate(1960, 11, 5)}, {"5.11.1960", QDate(1960, 11, 5)}, {" 1960-11-05 ", QDate(1960, 11, 5)},
        {"29.02.2000", QDate(2000, 2, 29)}, {"29.02.2001", QDate()},           {"1960-11-5", QDate()},
        {"05.11.60", QDate()},              {"05/11/1960", QDate()},           {"", QDate()},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseExchangeDate(QString::fromLatin1(c.text)), c.date) << c.text;
    EXPECT_EQ(ExchangeDateText(QDate(2008, 1, 2)), QStringLiteral("02.01.2008"));
    // A null date exports as an empty string, which lets export leave the key out.
    EXPECT_EQ(ExchangeDateText(QDate()), QString());
}

TEST_F(ExchangeFile, DuplicatesByNipAndWithoutNipByNames)
{
    addTaxpayer(QStringLiteral("Obecny"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("111-111-11-11")}});
    addTaxpayer(U("Bez-NIP-u"), U("Łucja"));
    const TImportResult r = importText(
        U("[ZESTAW]\nLICZNIK=7\n"
          "[ZESTAW1]\nPOD_NIP=111-111-11-11\nPOD_NAZWISKO=Ktoś Inny\n"            // NIP in the register
          "[ZESTAW2]\nPOD_NIP=222-222-22-22\nPOD_NAZWISKO=Nowy\n"                 // new
          "[ZESTAW3]\nPOD_NIP=222-222-22-22\nPOD_NAZWISKO=Drugi Raz\n"            // same NIP again
          "[ZESTAW4]\nPOD_NAZWISKO=BEZ-NIP-U\nPOD_IMIE_1=ŁUCJA\n"                 // same names, no NIP
          "[ZESTAW5]\nPOD_NAZWISKO=Obecny\nPOD_IMIE_1=Jan\n"                      // names of one who has a NIP
          "[ZESTAW6]\nPOD_NIP=   \nPOD_NAZWISKO=Pusty\nPOD_IMIE_1=Adam\n"         // blank NIP: new
          "[ZESTAW7]\nPOD_NAZWISKO=pusty\nPOD_IMIE_1=adam\n"));                   // ... and now present
    // Three of seven are added. ZESTAW2 has a new NIP. ZESTAW5 is compared by names only against
    // taxpayers without a NIP, so Obecny, who has one, is added again. ZESTAW6 has a blank NIP and
    // counts as having none. ZESTAW1 and ZESTAW3 hit an existing NIP, the latter one added earlier
    // in this same import. ZESTAW4 and ZESTAW7 match names ignoring letter case, Polish letters
    // included.
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.total, 7);
    EXPECT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("Nowy")));
    EXPECT_FALSE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("Drugi Raz")));
    EXPECT_FALSE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), U("BEZ-NIP-U")));
    // Two rows named Obecny: the original and the one from ZESTAW5.
    EXPECT_EQ(dm->Podatnik->select(QStringLiteral("Nazwisko = 'Obecny'"), {}, {QStringLiteral("PodatId")}).size(), 2);
    EXPECT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("Pusty")));
    // locate compares case-sensitively here, so finding no 'pusty' shows that ZESTAW7 was not
    // added under its own spelling.
    EXPECT_FALSE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("pusty")));
}

TEST_F(ExchangeFile, OfficesAreFoundIgnoringLetterCaseOrAddedEvenForASkippedTaxpayer)
{
    addTaxpayer(QStringLiteral("Obecny"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("111-111-11-11")}});
    const int offices = dm->Urzedy->recordCount();
    const TImportResult r = importText(
        QStringLiteral("[ZESTAW]\nLICZNIK=3\n"
                       "[ZESTAW1]\nPOD_NIP=1\nPOD_NAZWISKO=A\nURZAD=%1\n"
                       "[ZESTAW2]\nPOD_NIP=111-111-11-11\nPOD_NAZWISKO=Obecny\nURZAD=%2\n"
                       "[ZESTAW3]\nPOD_NIP=3\nPOD_NAZWISKO=C\nURZAD=%3\n")
            .arg(officeName.toLower(), U("Urząd Skarbowy w Nibylandii"), U("URZĄD SKARBOWY W NIBYLANDII")));
    // ZESTAW1's lowercased name matches the fixture's office. ZESTAW2 is skipped for its NIP, yet
    // its unknown office is still created, and ZESTAW3 then finds that office written in capitals,
    // so exactly one office is added.
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(dm->Urzedy->recordCount(), offices + 1);
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("Nazwa"), U("Urząd Skarbowy w Nibylandii")));
    const int added = dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    go(QStringLiteral("A"));
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("UrzadId")), officeId);
    go(QStringLiteral("C"));
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("UrzadId")), added);
}

// The same text is imported as Windows-1250, as UTF-8, and as UTF-8 with a byte order mark. Each
// copy has its own NIP so none is taken for a duplicate, and all three must yield the same
// letters.
TEST_F(ExchangeFile, Windows1250AndUtf8FilesBothImport)
{
    const QString text = U("[ZESTAW]\r\nLICZNIK=1\r\n[ZESTAW1]\r\nPOD_NIP=%1\r\nPOD_NAZWISKO=Gęślą-Jaźń\r\n"
                           "POD_IMIE_1=Żaneta\r\nPOD_ULICA=Świętokrzyska\r\nURZAD=Urząd Skarbowy Łódź-Górna\r\n");
    EXPECT_EQ(importBytes(ToWindows1250(text.arg(1))).added, 1);
    EXPECT_EQ(importBytes(text.arg(2).toUtf8()).added, 1);
    // The three leading bytes are the UTF-8 byte order mark.
    EXPECT_EQ(importBytes("\xEF\xBB\xBF" + text.arg(3).toUtf8()).added, 1);
    const auto rows = dm->Podatnik->select(QStringLiteral("NIP IN ('1','2','3')"), {},
                                           {QStringLiteral("Nazwisko"), QStringLiteral("Imie"), QStringLiteral("Ulica")});
    ASSERT_EQ(rows.size(), 3);
    for (const auto& row : rows) {
        EXPECT_EQ(row[0].toString(), U("Gęślą-Jaźń"));
        EXPECT_EQ(row[1].toString(), U("Żaneta"));
        EXPECT_EQ(row[2].toString(), U("Świętokrzyska"));
    }
    // The office named in the files is added to the office table as well.
    EXPECT_TRUE(dm->Urzedy->locate(QStringLiteral("Nazwa"), U("Urząd Skarbowy Łódź-Górna")));
}

TEST_F(ExchangeFile, ACountLargerThanTheFileStopsAtTheLastSectionPresent)
{
    QElapsedTimer timer;
    timer.start();
    // Only sections named ZESTAW plus a plain positive number are read, so ZESTAW03 and ZESTAW-5
    // are ignored. The keyless ZESTAW2 is not counted either. That leaves ZESTAW1 and ZESTAW3, for
    // a total of 2, while declared keeps the file's own number.
    const TImportResult r = importText(QStringLiteral("[ZESTAW]\nLICZNIK=999999999\n"
                                                      "[ZESTAW1]\nPOD_NIP=1\nPOD_NAZWISKO=Jeden\n"
                                                      "[ZESTAW2]\n"                                // no data
                                                      "[ZESTAW3]\nPOD_NIP=3\nPOD_NAZWISKO=Trzy\n"  // after a gap
                                                      "[ZESTAW03]\nPOD_NIP=4\nPOD_NAZWISKO=Zero\n"
                                                      "[ZESTAW-5]\nPOD_NIP=5\nPOD_NAZWISKO=Minus\n"));
    // The two-second limit fails any loop that walks every index up to the declared count.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.total, 2);
    EXPECT_EQ(r.declared, 999999999);
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(ImportSummaryText(r).contains(QStringLiteral("Plik zapowiada 999999999 pozycji, a zawiera 2")));

    // A smaller count reads only its sections; no count, or no number, reads nothing.
    EXPECT_EQ(importText(QStringLiteral("[ZESTAW]\nLICZNIK=1\n[ZESTAW1]\nPOD_NIP=6\n[ZESTAW2]\nPOD_NIP=7\n")).added, 1);
    // A missing header, a count that is not a number, a negative count and an empty file each give
    // a total of zero and add nothing.
    for (const char* text : {"[ZESTAW1]\nPOD_NIP=8\n", "[ZESTAW]\nLICZNIK=dwa\n[ZESTAW1]\nPOD_NIP=8\n",
                             "[ZESTAW]\nLICZNIK=-1\n[ZESTAW1]\nPOD_NIP=8\n", ""}) {
        const TImportResult none = importText(QString::fromLatin1(text));
        EXPECT_EQ(none.total, 0) << text;
        EXPECT_EQ(none.added, 0) << text;
    }
    // Jeden, Trzy, and the one section read under LICZNIK=1.
    EXPECT_EQ(count(), 3);
}

TEST_F(ExchangeFile, ARefusedRowEndsTheImportAndKeepsTheRowsBefore)
{
    try {
        // A 51-letter surname is refused by the table with a DbError that names the section and
        // the column.
        importText(QStringLiteral("[ZESTAW]\nLICZNIK=3\n[ZESTAW1]\nPOD_NIP=1\nPOD_NAZWISKO=Dobry\n"
                                  "[ZESTAW2]\nPOD_NIP=2\nPOD_NAZWISKO=%1\n[ZESTAW3]\nPOD_NIP=3\nPOD_NAZWISKO=Po\n")
                       .arg(QString(51, u'x')));
        // Reached only if the import returns instead of throwing.
        FAIL() << "a surname of 51 letters was stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("[ZESTAW2]"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nazwisko"))) << e.message().toStdString();
    }
    // The import is not rolled back: Dobry stays, and Po, after the refused row, is never reached.
    EXPECT_EQ(count(), 1);
    go(QStringLiteral("Dobry"));
    // The table must be back in browse state, not left in the middle of an insert.
    EXPECT_EQ(dm->Podatnik->state(), TTable::State::Browse);
}

TEST_F(ExchangeFile, ARoundTripOfAThousandTaxpayersLosesNothing)
{
    QVector<int> ids;
    const QStringList surnames{U("Łęcki"), U("Żółkiewski"), U("Ćwik"), U("Śliwa"), U("Źrebiec"), U("Ąbacki")};
    for (int i = 0; i < 1000; ++i) {
        // NIPs run from 1000-22-33-44 to 1999-22-33-44, so each is distinct and none is skipped on
        // reimport. Surnames cycle through six initial letters plus the index.
        const int id = addCouple(QStringLiteral("%1-22-33-44").arg(1000 + i), surnames[i % surnames.size()] + QString::number(i),
                                 U("Jędrzej"));
        // Every third row, 334 in all (i = 0, 3, … 999), loses its spouse and its birth date.
        if (i % 3 == 0) {   // some without a spouse, some without a date
            dm->Podatnik->edit();
            for (const char* c : {"MNIP", "MNazwisko", "MImie", "MDataUr", "MWojew", "MMiasto", "DataUr"})
                dm->Podatnik->setNull(QString::fromLatin1(c));
            dm->Podatnik->post();
        }
        ids << id;
    }
    const QString path = dir.filePath(QStringLiteral("Podatnik.txt"));
    ASSERT_TRUE(BuildExchangeFile(ids).Save(path));

    QStringList columns;
    // The compared columns are the mapped ones the import takes in, so PESEL and country are left
    // out. UrzadId is added, since URZAD carries it by name and the import maps it back.
    for (const TExchangeKey& k : ExchangeKeys())
        if (!k.column.isEmpty() && k.imported) columns << k.column;
    columns << QStringLiteral("UrzadId");
    const auto before = dm->Podatnik->select(QString(), {}, columns);

    // Into the same register, emptied.
    dm->Podatnik->exec(QStringLiteral("DELETE FROM Podatnik"));
    dm->Podatnik->refresh();
    TIniFile f;
    ASSERT_TRUE(TIniFile::Load(path, f));
    const TImportResult r = ImportExchangeFile(f);
    EXPECT_EQ(r.added, 1000);
    const auto after = dm->Podatnik->select(QString(), {}, columns);
    ASSERT_EQ(after.size(), before.size());
    // Row i after the import must equal row i before in every compared column. ASSERT stops at the
    // first difference and names its row.
    for (int i = 0; i < after.size(); ++i) ASSERT_EQ(after[i], before[i]) << "row " << i;
}
