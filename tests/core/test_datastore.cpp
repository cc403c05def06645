// The data module over a real data folder made by the installation step.

#include "core/Globals.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <functional>
#include <QSqlDatabase>
#include <QSqlQuery>

// Fixture over DataFolderTest, which supplies dm, data and messages for a data folder made by the
// installation step.
class DataStore : public DataFolderTest {};

TEST_F(DataStore, EveryTableOpensWithItsColumns)
{
    // All 25 components, including ones sharing a file, open without any message. File names on
    // disk mix .DB and .db. The reference tables come prefilled: 3335 first names, 400 tax offices
    // and one defaults row whose country is Polska.
    EXPECT_EQ(dm->tables().size(), 25);
    for (TTable* t : dm->tables()) EXPECT_TRUE(t->isOpen()) << t->name().toStdString();
    EXPECT_TRUE(QFile::exists(data->path() + QStringLiteral("/PitB.DB")));
    EXPECT_TRUE(QFile::exists(data->path() + QStringLiteral("/Nip3.DB")));
    EXPECT_TRUE(QFile::exists(data->path() + QStringLiteral("/Margin.db")));
    EXPECT_TRUE(dm->TableHasField(dm->PitO, QStringLiteral("d56caly")));
    EXPECT_TRUE(dm->TableHasField(dm->Pit36, QStringLiteral("P304")));
    EXPECT_TRUE(dm->TableHasField(dm->NIP1, QStringLiteral("F124_7")));
    EXPECT_FALSE(dm->TableHasField(dm->Pit37, QStringLiteral("P38")));
    EXPECT_EQ(dm->Imiona->recordCount(), 3335);
    EXPECT_EQ(dm->Urzedy->recordCount(), 400);
    ASSERT_EQ(dm->Domysl->recordCount(), 1);
    EXPECT_EQ(dm->Domysl->asString(QStringLiteral("Kraj")), QStringLiteral("Polska"));
    EXPECT_TRUE(messages->records().isEmpty());
}

// A table file that does not open is named with its reason; every other table opens and
// works, and the queries are pointed at the folder.
TEST_F(DataStore, DamagedFilesAreExplainedAndTheOtherTablesWork)
{
    // file is the name on disk and component is the name the table reports, which can differ in
    // case (OPP.db against Opp). reason is the text the error message must carry.
    struct Case {
        const char* file;
        const char* component;
        std::function<bool(const QString&)> damage;   // false: cannot be made here
        QString reason;
    };
    // Reads the whole file, lets change alter the bytes and writes them back over it. It returns
    // false if either open fails or the write is short.
    const auto rewrite = [](const QString& path, const std::function<void(QByteArray&)>& change) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QByteArray b = f.readAll();
        f.close();
        change(b);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        return f.write(b) == b.size();
    };
    // Reports whether the new permissions really bind. Where they do not, as for root, the case
    // cannot be produced and is skipped.
    const auto chmod = [](const QString& path, QFileDevice::Permissions p, bool readable) {
        QFile::setPermissions(path, p);
        // Permissions do not bind every user (the administrator reads and writes anyway).
        return QFileInfo(path).isReadable() == readable && !QFileInfo(path).isWritable();
    };
    const Case cases[] = {
        {"Pit38.db", "Pit38", [](const QString& p) { return QFile::remove(p); }, QStringLiteral("Brak pliku.")},
        {"PitB.DB", "PitB",
         [&](const QString& p) { return rewrite(p, [](QByteArray& b) { for (char& c : b) c = char(std::rand()); }); },
         QStringLiteral("Plik nie jest plikiem danych programu.")},
        {"Imiona.DB", "Imiona", [&](const QString& p) { return rewrite(p, [](QByteArray& b) { b.truncate(b.size() / 2); }); },
         QStringLiteral("Plik jest uszkodzony. Plik jest niepełny (ucięty).")},
        {"OPP.db", "Opp",
         [&](const QString& p) {
             return rewrite(p, [](QByteArray& b) {
                 // Overwrites up to 8 KiB from the middle with one fixed byte. The file keeps its
                 // length, so the reason is only "damaged", without the truncation sentence.
                 for (qsizetype i = b.size() / 2; i < b.size() / 2 + 8192 && i < b.size(); ++i) b[i] = char(0x5a);
             });
         },
         QStringLiteral("Plik jest uszkodzony.")},
        {"Urzedy.db", "Urzedy", [&](const QString& p) { return chmod(p, {}, false); }, QStringLiteral("Brak uprawnień do pliku.")},
        {"Korekta.db", "Korekta",
         [&](const QString& p) { return chmod(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup, true); },
         QStringLiteral("Plik jest tylko do odczytu.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The old module is destroyed first so that no connection holds the file while a fresh
        // folder is made and damaged.
        dm.reset();
        data = std::make_unique<TempDataFolder>();
        const QString path = data->path() + u'/' + QString::fromLatin1(c.file);
        if (!c.damage(path)) {
            // Undoes the permission change so the folder can be deleted, then skips this case.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            continue;
        }
        messages->clear();
        dm = std::make_unique<TDM>(false);
        EXPECT_FALSE(dm->OpenTables(data->path()));
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->records()[0].caption, QStringLiteral("Uwaga"));
        const QString text = messages->records()[0].text;
        // The message lists the file, then the folder, then the reason, separated by '\r', and
        // ends with the hint about restoring a backup.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Nie udało się otworzyć pliku: ") + QString::fromLatin1(c.file) +
                                    QStringLiteral("\rw folderze: ") + data->path() + u'\r' + c.reason))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(
            "\r\rDane można odtworzyć z kopii bezpieczeństwa: System → Odtwarzanie danych.")));
        // Only the damaged component stays closed; each of the others is open.
        for (TTable* t : dm->tables())
            EXPECT_EQ(t->isOpen(), t->name() != QLatin1String(c.component)) << t->name().toStdString();
        // The register works: a taxpayer is added and found through the queries.
        addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"), {{QStringLiteral("Miasto"), QStringLiteral("Kraków")}});
        // Miasta is reopened so that it reads the city of the taxpayer just added.
        dm->Miasta->open();
        EXPECT_EQ(dm->Miasta->asString(QStringLiteral("Miasto")), QStringLiteral("Kraków"));
        // Restores owner read and write so the folder's cleanup can delete the file.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(DataStore, IdsAreNeverHandedOutAgain)
{
    // b, the highest id, is deleted, and c must still exceed it. Ids are not taken from the
    // largest row left.
    const int a = addTaxpayer(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = addTaxpayer(QStringLiteral("Bąk"), QStringLiteral("Ewa"));
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), b));
    dm->Podatnik->remove();
    const int c = addTaxpayer(QStringLiteral("Cebula"), QStringLiteral("Piotr"));
    EXPECT_GT(c, b);
    EXPECT_GT(b, a);
    // Also after the file was closed and opened again.
    dm->CloseDatabase();
    ASSERT_TRUE(dm->OpenTables(data->path()));
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), c));
    dm->Podatnik->remove();
    EXPECT_GT(addTaxpayer(QStringLiteral("Dudek"), QStringLiteral("Anna")), c);
}

// A null amount stays null and a zero amount stays a non-null zero after closing and reopening.
// Four decimals survive as well. A false boolean is stored, not null, while the untouched P135_1
// stays null.
TEST_F(DataStore, NullAndZeroSurviveARoundTrip)
{
    TTable* t = dm->Pit37;
    t->append();
    t->setValue(QStringLiteral("PodatId"), 7);
    t->setAmount(QStringLiteral("P39"), std::nullopt);
    t->setAmount(QStringLiteral("P40"), Amount());
    t->setAmount(QStringLiteral("P43"), "1234.5678"_zl);
    t->setValue(QStringLiteral("P129"), false);
    t->post();
    dm->CloseDatabase();
    ASSERT_TRUE(dm->OpenTables(data->path()));
    ASSERT_TRUE(dm->Pit37->locate(QStringLiteral("PodatId"), 7));
    EXPECT_FALSE(dm->Pit37->amountOrNull(QStringLiteral("P39")).has_value());
    EXPECT_TRUE(dm->Pit37->isNull(QStringLiteral("P39")));
    ASSERT_TRUE(dm->Pit37->amountOrNull(QStringLiteral("P40")).has_value());
    EXPECT_EQ(*dm->Pit37->amountOrNull(QStringLiteral("P40")), Amount());
    EXPECT_EQ(dm->Pit37->asAmount(QStringLiteral("P43")), "1234.5678"_zl);
    EXPECT_FALSE(dm->Pit37->isNull(QStringLiteral("P129")));
    EXPECT_TRUE(dm->Pit37->isNull(QStringLiteral("P135_1")));
}

TEST_F(DataStore, OverLongTextIsRefusedNotCut)
{
    TTable* t = dm->Podatnik;
    t->append();
    // 51 copies of Ś: the limit counts characters, not bytes, since each Ś takes two bytes in
    // UTF-8.
    t->setValue(QStringLiteral("Nazwisko"), QString(51, u'Ś'));
    try {
        t->post();
        FAIL() << "post accepted a 51-character surname";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nazwisko"))) << e.what();
    }
    // After the refused post, cancel discards the pending row, so no row was added.
    t->cancel();
    EXPECT_EQ(t->recordCount(), 0);
    // Fifty Polish letters fit.
    addTaxpayer(QString(50, u'Ś'), QStringLiteral("Jan"));
    EXPECT_EQ(t->asString(QStringLiteral("Nazwisko")).size(), 50);
}

TEST_F(DataStore, TextLengthsCountCharactersAndLoneSurrogatesAreLeftOut)
{
    // One code point taking two UTF-16 units: the limit of 50 counts code points, so 50 of these
    // fit. A length in UTF-16 units would be 100.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");   // one character, two UTF-16 units
    TTable* t = dm->Podatnik;
    // Fifty emoji fit a surname of fifty characters; fifty-one are refused as 51 characters.
    addTaxpayer(emoji.repeated(50), QStringLiteral("Jan"));
    EXPECT_EQ(t->asString(QStringLiteral("Nazwisko")), emoji.repeated(50));
    t->append();
    t->setValue(QStringLiteral("Nazwisko"), emoji.repeated(51));
    try {
        t->post();
        FAIL() << "post accepted 51 characters";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral(": 51 znaków, dopuszczalne 50."))) << e.what();
    }
    // Half a pair typed on its own goes; the letters beside it stay.
    const struct {
        // Each lone high or low surrogate, wherever it stands, is removed before storing. A
        // complete pair next to it is kept.
        QString typed, stored;
    } cases[] = {
        {QStringLiteral("Ab") + QChar(0xD83D) + QStringLiteral("cd"), QStringLiteral("Abcd")},
        {QChar(0xDE00) + QStringLiteral("Ola"), QStringLiteral("Ola")},
        {QStringLiteral("Ewa") + QChar(0xD83D), QStringLiteral("Ewa")},
        {QStringLiteral("Ewa") + emoji + QChar(0xDE00), QStringLiteral("Ewa") + emoji},
    };
    for (const auto& c : cases) {
        const int id = addTaxpayer(c.typed, QStringLiteral("Jan"));
        EXPECT_EQ(t->lookup({QStringLiteral("PodatId")}, {id}, QStringLiteral("Nazwisko")).toString(), c.stored);
    }
}

// Each successful post reaches the file on its own. The refused fourth row neither undoes the
// three before it nor leaves anything behind.
TEST_F(DataStore, EveryPostIsOnDiskAtOnce)
{
    for (int i = 0; i < 3; ++i) addTaxpayer(QStringLiteral("Nowak%1").arg(i), QStringLiteral("Jan"));
    // A loop that fails on its fourth row keeps the three rows before it.
    TTable* t = dm->Podatnik;
    t->append();
    t->setValue(QStringLiteral("Nazwisko"), QString(60, u'x'));
    EXPECT_THROW(t->post(), DbError);
    t->cancel();
    // Another connection (another process would see the same) reads them from the file.
    {
        // A separately named connection, so it does not take the default connection's place.
        // removeDatabase comes after the block, once db and q are destroyed, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outside"));
        db.setDatabaseName(data->path() + QStringLiteral("/Podatnik.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM Podatnik")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outside"));
}

// Polish order ignores case, which puts "adamski" first. Ć follows C, Ł follows L, Ś follows S and
// Ż comes last. Equal surnames order by first name, so Lis Adam precedes Lis Jan. Lp numbers the
// rows in that order, from 1 to 9.
TEST_F(DataStore, RegisterIsInPolishSurnameOrderWithRowNumbers)
{
    for (const char* s : {"Żak", "Ścibor", "adamski", "Szulc", "Łukasik", "Lis", "Ćwik", "Cebula"})
        addTaxpayer(QString::fromUtf8(s), QStringLiteral("Jan"));
    addTaxpayer(QStringLiteral("Lis"), QStringLiteral("Adam"));
    QStringList order, lp;
    TTable* t = dm->Podatnik;
    for (t->first(); !t->eof(); t->next()) {
        order << t->asString(QStringLiteral("Nazwisko")) + u' ' + t->asString(QStringLiteral("Imie"));
        lp << t->asString(QStringLiteral("Lp"));
    }
    EXPECT_EQ(order, (QStringList{"adamski Jan", "Cebula Jan", "Ćwik Jan", "Lis Adam", "Lis Jan", "Łukasik Jan",
                                  "Szulc Jan", "Ścibor Jan", "Żak Jan"}));
    EXPECT_EQ(lp.first(), QStringLiteral("1"));
    EXPECT_EQ(lp.last(), QStringLiteral("9"));
}

TEST_F(DataStore, LocateIgnoringCaseWithPolishLetters)
{
    addTaxpayer(QStringLiteral("Ślązak"), QStringLiteral("Łukasz"));
    addTaxpayer(QStringLiteral("Śliwa"), QStringLiteral("Ewa"));
    addTaxpayer(QStringLiteral("Sikora"), QStringLiteral("Ewa"));
    TTable* t = dm->Podatnik;
    // Ślązak comes before Śliwa because ą sorts before i, so the first partial match for "śl" is
    // Ślązak.
    ASSERT_TRUE(t->locate(QStringLiteral("Nazwisko"), QStringLiteral("śl"), TTable::CaseInsensitive | TTable::PartialKey));
    EXPECT_EQ(t->asString(QStringLiteral("Nazwisko")), QStringLiteral("Ślązak"));
    // A failed locate leaves the current row where it was.
    EXPECT_FALSE(t->locate(QStringLiteral("Nazwisko"), QStringLiteral("zz"), TTable::PartialKey));
    EXPECT_EQ(t->asString(QStringLiteral("Nazwisko")), QStringLiteral("Ślązak"));  // stays put
    EXPECT_TRUE(dm->TaxpayerExists(QStringLiteral("ŚLĄZAK"), QStringLiteral("łukasz")));
    EXPECT_FALSE(dm->TaxpayerExists(QStringLiteral("Ślązak"), QStringLiteral("Ewa")));

    // A look-up matches its key by the same options as locate, without moving the row.
    struct Case { const char* key; int options; const char* found; };
    // Without CaseInsensitive the case must match, so "śli" finds nothing. Without PartialKey the
    // whole surname must match, so "Śl" finds nothing. A miss returns an empty value.
    const Case cases[] = {
        {"śl", TTable::CaseInsensitive | TTable::PartialKey, "Łukasz"},
        {"Śli", TTable::PartialKey, "Ewa"},
        {"śli", TTable::PartialKey, ""},
        {"Śl", TTable::NoOption, ""},
        {"ŚLIWA", TTable::CaseInsensitive, "Ewa"},
        {"Sikora", TTable::NoOption, "Ewa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t->lookup({QStringLiteral("Nazwisko")}, {QString::fromUtf8(c.key)}, QStringLiteral("Imie"), c.options)
                      .toString(),
                  QString::fromUtf8(c.found))
            << c.key << " options " << c.options;
    }
    EXPECT_EQ(t->asString(QStringLiteral("Nazwisko")), QStringLiteral("Ślązak"));
}

// Matching trims spaces and ignores case, including Polish capitals. An empty or unknown name
// counts as neither female nor male.
TEST_F(DataStore, NameSexLookUps)
{
    struct Case { const char* name; bool female; bool male; };
    const Case cases[] = {
        {"anna", true, false}, {" Jan ", false, true}, {"Łucja", true, false}, {"", false, false},
        {"Xyzzy", false, false}, {"ŁUKASZ", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm->IsFemaleName(QString::fromUtf8(c.name)), c.female) << c.name;
        EXPECT_EQ(dm->IsMaleName(QString::fromUtf8(c.name)), c.male) << c.name;
    }
}

TEST_F(DataStore, TaxOfficeNameOfNoneAndOfADeletedOffice)
{
    // Id 0 means no office and gives an empty name. An id whose row was deleted also gives an
    // empty name, not an error.
    EXPECT_TRUE(dm->TaxOfficeName(0).isEmpty());
    EXPECT_EQ(dm->TaxOfficeName(1), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("UrzadId"), 1));
    dm->Urzedy->remove();
    EXPECT_TRUE(dm->TaxOfficeName(1).isEmpty());
}

// Margins are looked up per form symbol and page, and corrections per form and box. Any pair
// without a row gives 0.
TEST_F(DataStore, MarginsAndCorrectionsDefaultToZero)
{
    EXPECT_EQ(dm->LeftMargin(fkPit37, 1), 0);
    EXPECT_EQ(dm->CorrectionX(fkPit37, 40), 0);
    TTable* m = dm->Marginesy;
    m->append();
    m->setValue(QStringLiteral("SymbolPit"), QStringLiteral("PIT-37"));
    m->setValue(QStringLiteral("Strona"), 2);
    m->setValue(QStringLiteral("Lewy"), 3);
    m->setValue(QStringLiteral("Gorny"), -2);
    m->post();
    EXPECT_EQ(dm->LeftMargin(fkPit37, 2), 3);
    EXPECT_EQ(dm->TopMargin(fkPit37, 2), -2);
    EXPECT_EQ(dm->LeftMargin(fkPit37, 1), 0);
    EXPECT_EQ(dm->LeftMargin(fkPit36, 2), 0);
    // PIT-37 comes with its rows from the installation; PIT-38 has none yet.
    EXPECT_EQ(dm->CorrectionX(fkPit38, 40), 0);
    TTable* k = dm->Korekta;
    k->append();
    k->setValue(QStringLiteral("Pit"), QStringLiteral("PIT-38"));
    k->setValue(QStringLiteral("Pole"), 40);
    k->setValue(QStringLiteral("KorX"), 2);
    k->setValue(QStringLiteral("KorY"), -1);
    k->post();
    EXPECT_EQ(dm->CorrectionX(fkPit38, 40), 2);
    EXPECT_EQ(dm->CorrectionY(fkPit38, 40), -1);
    EXPECT_EQ(dm->CorrectionY(fkPit38, 41), 0);
    EXPECT_EQ(dm->CorrectionX(fkPit37, 40), 0);
}

TEST_F(DataStore, ForeignSumsOverAttachmentsLeaveTheCurrentRow)
{
    TTable* z = dm->Zagranica;
    struct Row { const char* rodz; int nr; int pole; const char *income, *costs; };
    // Rodz "P" is person 0 and "M" is person 1. The box 14 row must not enter box 11 sums.
    const Row rows[] = {{"P", 1, 11, "100.10", "10"}, {"P", 2, 11, "200.20", "20"}, {"P", 3, 11, "999", "9"},
                        {"M", 1, 11, "50", "5"},      {"P", 1, 14, "7", "1"}};
    for (const Row& r : rows) {
        z->append();
        z->setValue(QStringLiteral("PodatId"), 5);
        z->setValue(QStringLiteral("Rodz"), QString::fromLatin1(r.rodz));
        z->setValue(QStringLiteral("NrZal"), r.nr);
        z->setValue(QStringLiteral("Pole"), r.pole);
        z->setAmount(QStringLiteral("Przychod"), Amount::parse(QString::fromLatin1(r.income)));
        z->setAmount(QStringLiteral("Koszty"), Amount::parse(QString::fromLatin1(r.costs)));
        z->post();
    }
    ASSERT_TRUE(z->moveTo(2));
    const qint64 before = z->bookmark();
    // Count 2 takes attachments 1 and 2: 100.10 + 200.20 = 300.30. Count 3 for costs takes 10 + 20
    // + 9 = 39.
    EXPECT_EQ(dm->SumForeignIncome(5, 0, 2, 11), "300.30"_zl);
    EXPECT_EQ(dm->SumForeignCosts(5, 0, 3, 11), "39"_zl);
    EXPECT_EQ(dm->SumForeignIncome(5, 1, 1, 11), "50"_zl);
    // A count of 0 or an id without rows gives 0.
    EXPECT_EQ(dm->SumForeignIncome(5, 0, 0, 11), Amount());
    EXPECT_EQ(dm->SumForeignIncome(6, 0, 3, 11), Amount());
    EXPECT_EQ(z->bookmark(), before);
}

TEST_F(DataStore, AddressCompletionQueriesTakeParameters)
{
    // Two taxpayers share one postcode, and the query returns one row for it, not one per
    // taxpayer.
    addTaxpayer(QStringLiteral("A"), QStringLiteral("B"),
                {{"Kraj", "Polska"}, {"Wojew", "Śląskie"}, {"Powiat", "bielski"}, {"KodPoczt", "43-300"}});
    addTaxpayer(QStringLiteral("C"), QStringLiteral("D"),
                {{"Kraj", "Polska"}, {"Wojew", "Śląskie"}, {"Powiat", "bielski"}, {"KodPoczt", "43-300"}});
    TQuery* q = dm->pKodPoczt;
    q->setParam(QStringLiteral("KodPoczt"), QStringLiteral("43-300"));
    q->open();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->asString(QStringLiteral("Wojew")), QStringLiteral("Śląskie"));
    q->setParam(QStringLiteral("KodPoczt"), QStringLiteral("00-001"));
    q->open();
    EXPECT_EQ(q->recordCount(), 0);
    dm->Kraje->open();
    EXPECT_EQ(dm->Kraje->recordCount(), 2);
}

TEST_F(DataStore, ErrorListKeepsOrderAndSummarises)
{
    // The summary starts with a space, both in the no-errors wording and in the count wording.
    EXPECT_EQ(dm->ErrorSummary(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    dm->AddError({1, QStringLiteral("NIP podatnika nie podany")});
    EXPECT_EQ(dm->BledyTbl->currentRow(), 0);
    dm->AddError({0, QStringLiteral("bez pola")});
    dm->BledyTbl->setCurrentRow(1);
    // Adding an error resets the current row to 0, even after it was moved to 1, while the list
    // keeps the order in which errors were added.
    dm->AddError({14, QStringLiteral("PESEL nie podany")});
    EXPECT_EQ(dm->BledyTbl->currentRow(), 0);
    EXPECT_EQ(dm->ErrorCount(), 3);
    EXPECT_EQ(dm->ErrorSummary(), QStringLiteral(" Liczba błędów i ostrzeżeń: 3"));
    EXPECT_EQ(dm->BledyTbl->at(2).NrPola, 14);
    dm->ClearErrors();
    EXPECT_EQ(dm->ErrorCount(), 0);
}

TEST_F(DataStore, TwoComponentsOverOneFileSeeEachOthersRows)
{
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    // aPodatnik is a second component over Podatnik's file. It sees the edit posted through
    // Podatnik without being reopened.
    TTable* a = dm->aPodatnik;
    ASSERT_TRUE(a->locate(QStringLiteral("PodatId"), id));
    dm->Podatnik->edit();
    dm->Podatnik->setValue(QStringLiteral("Imie"), QStringLiteral("Janusz"));
    dm->Podatnik->post();
    EXPECT_EQ(a->asString(QStringLiteral("Imie")), QStringLiteral("Janusz"));
    EXPECT_EQ(a->recordCount(), 1);
}

TEST_F(DataStore, UniqueKeyRefusesASecondRowForTheSameTaxpayer)
{
    for (int i = 0; i < 2; ++i) {
        dm->Pit37->append();
        dm->Pit37->setValue(QStringLiteral("PodatId"), 3);
        // The second row reuses PodatId 3, and the file's unique key refuses it. cancel then drops
        // the pending row.
        if (i == 0) dm->Pit37->post();
        else EXPECT_THROW(dm->Pit37->post(), DbError);
    }
    dm->Pit37->cancel();
    EXPECT_EQ(dm->Pit37->recordCount(), 1);
}

// A post that fails (refused by the checks or by the file) leaves the table browsing its stored
// rows: the refused values neither show as the current row nor go into the next post of
// another row.
TEST_F(DataStore, FailedPostDropsTheRefusedValues)
{
    {
        QSqlQuery q(dm->Podatnik->database());
        // The trigger makes the file abort any update that sets Imie to Zenon. The second case's
        // post passes the length check and is refused by the file instead.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER NoZenon BEFORE UPDATE ON \"Podatnik\" WHEN NEW.Imie = "
                                          "'Zenon' BEGIN SELECT RAISE(ABORT, 'zablokowane'); END")));
    }
    struct Case { const char* what; QString surname; };
    const Case cases[] = {
        {"refused by the checks", QString(51, u'x')},
        {"refused by the file", QStringLiteral("Nowak")},
    };
    TTable* t = dm->Podatnik;
    for (const Case& c : cases) {
        const int a = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
        const int b = addTaxpayer(QStringLiteral("Kowal"), QStringLiteral("Piotr"));
        ASSERT_TRUE(t->locate(QStringLiteral("PodatId"), a));
        t->edit();
        t->setValue(QStringLiteral("Imie"), QStringLiteral("Zenon"));
        t->setValue(QStringLiteral("Nazwisko"), c.surname);
        // Both refusals leave the table browsing the stored row, with Imie back to Jan.
        EXPECT_THROW(t->post(), DbError) << c.what;
        EXPECT_EQ(t->state(), TTable::State::Browse) << c.what;
        EXPECT_EQ(t->asString(QStringLiteral("Imie")), QStringLiteral("Jan")) << c.what;

        ASSERT_TRUE(t->locate(QStringLiteral("PodatId"), b));
        t->edit();
        t->setValue(QStringLiteral("Notatki"), QStringLiteral("uwaga"));
        // This post of b must carry only b's own fields. If the refused Zenon or surname stayed
        // buffered, b's name would change here.
        t->post();
        EXPECT_EQ(t->asString(QStringLiteral("Imie")), QStringLiteral("Piotr")) << c.what;
        EXPECT_EQ(t->asString(QStringLiteral("Nazwisko")), QStringLiteral("Kowal")) << c.what;
        ASSERT_TRUE(t->locate(QStringLiteral("PodatId"), a));
        EXPECT_EQ(t->asString(QStringLiteral("Imie")), QStringLiteral("Jan")) << c.what;
    }
}

// The data folder changed under the running program: a table file deleted (with its folder) or
// replaced by another file or a folder. The open connection still reads the old file, but
// nothing is written to it as if saved: every kind of write fails and the table keeps browsing.
TEST_F(DataStore, WritesToADeletedOrReplacedFileAreRefused)
{
    enum Change { FolderDeleted, FileOfGarbage, FolderInstead };
    for (Change change : {FolderDeleted, FileOfGarbage, FolderInstead}) {
        // Rebuilds the fixture so that each change starts from a fresh folder and a freshly opened
        // module.
        TearDown();
        SetUp();
        const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
        const QString file = data->path() + QStringLiteral("/Podatnik.db");
        // Removes the database file and its -wal and -shm files, so that no leftover WAL content
        // reaches the open connection.
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(suffix));
        if (change == FolderDeleted) {
            ASSERT_TRUE(QDir(data->path()).removeRecursively());
        } else if (change == FileOfGarbage) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, '\x5a'));
        } else {
            ASSERT_TRUE(QDir().mkdir(file));
        }
        TTable* t = dm->Podatnik;
        t->append();
        t->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Kowal"));
        // Posting a new row, posting an edit, removing a row and running a raw statement must each
        // throw. The row count and Jan stay as read before the change.
        EXPECT_THROW(t->post(), DbError) << change;
        EXPECT_EQ(t->state(), TTable::State::Browse) << change;
        ASSERT_TRUE(t->locate(QStringLiteral("PodatId"), id)) << change;
        t->edit();
        t->setValue(QStringLiteral("Imie"), QStringLiteral("Zenon"));
        EXPECT_THROW(t->post(), DbError) << change;
        EXPECT_THROW(t->remove(), DbError) << change;
        EXPECT_THROW(t->exec(QStringLiteral("DELETE FROM Podatnik")), DbError) << change;
        EXPECT_EQ(t->recordCount(), 1) << change;
        EXPECT_EQ(t->asString(QStringLiteral("Imie")), QStringLiteral("Jan")) << change;
    }
}
