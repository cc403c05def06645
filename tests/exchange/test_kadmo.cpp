// Clients of the accounting-office program: the list of a folder and the import.

#include "TestEnv.h"
#include "core/FDM.h"
#include "core/Windows1250.h"
#include "exchange/Kadmo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Each test gets its own temporary folder in which client entries are built; the data module `dm`
// and `addTaxpayer` come from DataFolderTest.
class Kadmo : public DataFolderTest {
protected:
    // Writes a client's "Danest.dta" (Windows-1250) into folder/entry and gives its path.
    QString client(const QString& entry, const QString& surname, const QString& firstName, const QString& more = QString(),
                   const QString& fileName = QStringLiteral("Danest.dta"))
    {
        // mkpath also succeeds when the folder is already there, which the listing test relies on
        // when it writes into Inne.obs after creating it.
        QDir(folder.path()).mkpath(entry);
        const QString path = QDir(folder.path()).filePath(entry + u'/' + fileName);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The "[ogolne]" section holds its own Nazwisko before "[wariant-1]", so a reader that
        // took the first Nazwisko in the file would give "Zła sekcja". The surname is padded with
        // spaces to check that values are trimmed. `more` is appended as it stands, so each of its
        // lines must end in "\r\n" itself.
        f.write(ToWindows1250(QStringLiteral("[ogolne]\r\nNazwisko=Zła sekcja\r\n[wariant-1]\r\nNazwisko= %1 \r\nimie1=%2\r\n%3")
                             .arg(surname, firstName, more)));
        return path;
    }
    QTemporaryDir folder;
};

}  // namespace

TEST_F(Kadmo, TheListHoldsEveryClientEntryWithItsDataFile)
{
    // The NIP is written with spaces around it; the listed line shows it trimmed, giving "Wróbel
    // Łucja 123-456-32-18".
    const QString a = client(QStringLiteral("Dane01.obs"), U("Wróbel"), U("Łucja"), QStringLiteral("NIP_f= 123-456-32-18 \r\n"));
    // The entry and file names are in capitals here, yet this entry is still listed with its path
    // as written, so both names are matched without regard to case.
    const QString b = client(QStringLiteral("DANE02.OBS"), QStringLiteral("Kos"), QStringLiteral("Jan"), QString(),
                             QStringLiteral("DANEST.DTA"));
    QDir(folder.path()).mkpath(QStringLiteral("Dane03.obs"));            // no data file
    QDir(folder.path()).mkpath(QStringLiteral("Inne.obs"));              // not a client entry
    client(QStringLiteral("Inne.obs"), QStringLiteral("Obcy"), QStringLiteral("Ktoś"));
    QFile plain(QDir(folder.path()).filePath(QStringLiteral("Dane04.obs")));   // a file, not a folder
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    QDir(folder.path()).mkpath(QStringLiteral("Dane05.obs"));            // no client section
    QFile other(QDir(folder.path()).filePath(QStringLiteral("Dane05.obs/Danest.dta")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[wariant-2]\r\nNazwisko=Obcy\r\n");
    other.close();

    // The folder is passed with spaces around it, which the listing trims. Of the six entries only
    // Dane01.obs and DANE02.OBS qualify: Dane03 has no data file, Inne.obs is not a Dane entry,
    // Dane04 is a plain file and Dane05 has no "[wariant-1]" section.
    const QVector<TKadmoEntry> list = ListKadmoClients(QStringLiteral("  ") + folder.path() + QStringLiteral("  "));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].line, U("Wróbel Łucja 123-456-32-18"));
    EXPECT_EQ(list[0].path, a);
    // Surname, first name and NIP are joined with single spaces, so a client without a NIP keeps a
    // trailing space.
    EXPECT_EQ(list[1].line, QStringLiteral("Kos Jan "));
    EXPECT_EQ(list[1].path, b);
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ListKadmoClients(folder.filePath(QStringLiteral("brak"))).isEmpty());
    // A data file without the client section adds nothing to the register and counts zero.
    EXPECT_EQ(ImportKadmoClients({other.fileName()}), 0);
    EXPECT_EQ(dm->Podatnik->recordCount(), 0);
}

TEST_F(Kadmo, BirthDates)
{
    struct Case {
        const char* text;
        QDate date;
    };
    // Only a two-digit day and month with a four-digit year, separated by dots or dashes, convert.
    // A one-digit day, a day that does not exist in its month, a trailing space, letters and an
    // empty string all give a null QDate.
    const Case cases[] = {
        {"05.11.1960", QDate(1960, 11, 5)}, {"05-11-1960", QDate(1960, 11, 5)}, {"5.11.1960", QDate()},
        {"31.04.1960", QDate()},            {"05.11.1960 ", QDate()},           {"ab.cd.efgh", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) EXPECT_EQ(KadmoBirthDate(QString::fromLatin1(c.text)), c.date) << c.text;
}

TEST_F(Kadmo, ImportAddsNewClientsAsPit36WithTheirOffice)
{
    // The register already holds this name in capitals; Dane3 has it in mixed case and is skipped,
    // so the name match ignores case. Its office "Urząd Pominięty" is then never added (checked at
    // the end).
    addTaxpayer(U("ŻAK"), U("ŁUKASZ"));
    const int offices = dm->Urzedy->recordCount();
    const QString full = client(
        QStringLiteral("Dane1.obs"), U("Wróbel"), U("Łucja"),
        U("NIP_f=123-456-32-18\r\ndataUr=05.11.1960\r\nwoj_f=mazowieckie\r\npowiat_f=warszawski\r\ngmina_f=Warszawa\r\n"
          "ulica_f=Świętokrzyska\r\nnrDomu_f=12\r\nnrLok_f=4\r\nmiejsc_f=Warszawa\r\nkodPoczt_f=00-001\r\n"
          "poczta_f=Warszawa\r\nUS_f= Urząd Skarbowy Warszawa-Śródmieście \r\n"));
    // "5.11.1960" has a one-digit day, so this client is imported without a birth date. Its office
    // is the same name as in the full entry, but in capitals.
    const QString shortDate = client(QStringLiteral("Dane2.obs"), QStringLiteral("Kos"), QStringLiteral("Jan"),
                                     U("dataUr=5.11.1960\r\nUS_f=URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE\r\n"));
    const QString present = client(QStringLiteral("Dane3.obs"), U("Żak"), U("Łukasz"), U("US_f=Urząd Pominięty\r\n"));
    const QString gone = QDir(folder.path()).filePath(QStringLiteral("Dane4.obs/Danest.dta"));

    // Of the five paths, `gone` has no file, `present` is already registered and the second `full`
    // was added earlier in the same call, so only `full` and `shortDate` are counted: 2.
    EXPECT_EQ(ImportKadmoClients({gone, full, shortDate, present, full}), 2);
    EXPECT_EQ(dm->Urzedy->recordCount(), offices + 1);   // added once, found again in capitals
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("Nazwa"), U("Urząd Skarbowy Warszawa-Śródmieście")));
    const int office = dm->Urzedy->asInt(QStringLiteral("UrzadId"));

    TTable* t = dm->Podatnik;
    ASSERT_TRUE(t->locate(QStringLiteral("Nazwisko"), U("Wróbel")));
    EXPECT_EQ(t->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-36"));
    EXPECT_EQ(t->asString(QStringLiteral("Imie")), U("Łucja"));
    EXPECT_EQ(t->asString(QStringLiteral("NIP")), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(t->asDate(QStringLiteral("DataUr")), QDate(1960, 11, 5));
    EXPECT_EQ(t->asString(QStringLiteral("Ulica")), U("Świętokrzyska"));
    EXPECT_EQ(t->asString(QStringLiteral("Posesja")), QStringLiteral("12"));
    EXPECT_EQ(t->asString(QStringLiteral("Lokal")), QStringLiteral("4"));
    EXPECT_EQ(t->asString(QStringLiteral("KodPoczt")), QStringLiteral("00-001"));
    EXPECT_EQ(t->asInt(QStringLiteral("UrzadId")), office);
    // Fields the data file does not carry are left null, not filled with defaults.
    EXPECT_TRUE(t->isNull(QStringLiteral("Kraj")));
    EXPECT_TRUE(t->isNull(QStringLiteral("Sposob")));
    ASSERT_TRUE(t->locate(QStringLiteral("Nazwisko"), QStringLiteral("Kos")));
    EXPECT_TRUE(t->isNull(QStringLiteral("DataUr")));
    EXPECT_EQ(t->asInt(QStringLiteral("UrzadId")), office);
    // Three rows: the taxpayer added at the start plus the two imported.
    EXPECT_EQ(t->recordCount(), 3);
    EXPECT_FALSE(dm->Urzedy->locate(QStringLiteral("Nazwa"), U("Urząd Pominięty")));
}

TEST_F(Kadmo, TheFolderLastUsedIsRemembered)
{
#ifndef Q_OS_WIN
    // Before anything is written the remembered folder is empty, and a folder that is written is
    // read back unchanged.
    EXPECT_EQ(ReadKadmoFolder(), QString());
    WriteKadmoFolder(QStringLiteral("/srv/kadmo"));
    EXPECT_EQ(ReadKadmoFolder(), QStringLiteral("/srv/kadmo"));
#endif
}
