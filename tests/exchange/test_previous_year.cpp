// Taxpayers taken over from the previous year's data folder.

#include "TestEnv.h"
#include "core/FDM.h"
#include "core/Schema.h"
#include "exchange/PreviousYear.h"
#include "exchange/TaxpayerImport.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Opens the previous year's Podatnik, Urzedy and PitB tables, in that order, in a second data
// folder through the current data module, so `old[0]`, `old[1]` and `old[2]` are those tables and
// tests can fill them directly.
class PreviousYear : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        for (const char* c : {"Podatnik", "Urzedy", "PitB"}) {
            // Each old table is built from the current table definition of the same name, looked
            // up by name.
            auto t = std::make_unique<TTable>(dm.get(), *FindTableDef(QString::fromLatin1(c)));
            t->setFolder(previous.path());
            t->open();
            old.push_back(std::move(t));
        }
        // The previous year's office list starts empty: every office there is one of ours.
        old[1]->exec(QStringLiteral("DELETE FROM Urzedy"));
    }

    void TearDown() override
    {
        old.clear();   // before the data module that holds their files
        DataFolderTest::TearDown();
    }

    TTable* oldTaxpayers() { return old[0].get(); }
    // Appends one row with the given values to `t` (the old taxpayers by default), posts it and
    // gives the generated key: PodatId for the taxpayer table, UrzadId for any other table. It is
    // used only with `old[0]` and `old[1]`.
    int addOld(const QVariantMap& values, TTable* t = nullptr)
    {
        if (!t) t = oldTaxpayers();
        t->append();
        for (auto it = values.begin(); it != values.end(); ++it) t->setValue(it.key(), it.value());
        t->post();
        return t->asInt(t == oldTaxpayers() ? QStringLiteral("PodatId") : QStringLiteral("UrzadId"));
    }
    // Adds one PIT/B row for taxpayer `id`. P8 is "Usługi" followed by kind and number, e.g.
    // "Usługi P1", so rows can be told apart after import. It also sets a share in P21, a zero in
    // P32 and amounts in P11 and P25.
    void addOldPitB(int id, const char* rodz, int nr, double share)
    {
        TTable* b = old[2].get();
        b->append();
        b->setValue(QStringLiteral("PodatId"), id);
        b->setValue(QStringLiteral("Rodz"), QString::fromLatin1(rodz));
        b->setValue(QStringLiteral("NrZal"), nr);
        b->setValue(QStringLiteral("P8"), QStringLiteral("Usługi %1%2").arg(QString::fromLatin1(rodz)).arg(nr));
        b->setValue(QStringLiteral("P11"), 12000.0);   // revenue of the year: not taken
        b->setValue(QStringLiteral("P20"), QStringLiteral("Spółka cywilna"));
        b->setValue(QStringLiteral("P21"), share);
        b->setValue(QStringLiteral("P32"), 0.0);
        b->setValue(QStringLiteral("P25"), 500.0);     // an amount: not taken
        b->post();
    }
    // Imports every candidate; gives how many were added.
    int importAll(TPreviousYear& p)
    {
        // One finder serves the whole run, so an office added for one taxpayer is found again for
        // the next rather than added twice.
        TOfficeFinder offices;
        int n = 0;
        // Import gives true only when the taxpayer was added, so `n` counts additions, not
        // attempts.
        for (const auto& c : p.Candidates()) n += p.Import(c.podatId, offices) ? 1 : 0;
        return n;
    }

    TempDataFolder previous;
    std::vector<std::unique_ptr<TTable>> old;
};

}  // namespace

TEST_F(PreviousYear, OpeningFailuresNameTheFirstMissingTable)
{
    // The parts of the message are separated by bare "\r", a blank line being "\r\r".
    const QString hint = U("Być może program Zorvik2007 nie jest zainstalowany\rlub jest zainstalowany niepoprawnie.");
    // An empty path and a missing folder both fail on the first table, Podatnik.db.
    EXPECT_EQ(TPreviousYear(QString()).Open(), U("Błąd otwarcia bazy Podatnik.db!\r\r") + hint);
    EXPECT_EQ(TPreviousYear(previous.path() + QStringLiteral("/brak")).Open(), U("Błąd otwarcia bazy Podatnik.db!\r\r") + hint);
    EXPECT_EQ(TPreviousYear(previous.path()).Open(), QString());

    QTemporaryDir broken;
    // Podatnik, Urzedy and Pit36L are copied but PitB is not, so opening fails on PitB.
    for (const char* f : {"Podatnik.db", "Urzedy.db", "Pit36L.db"})
        ASSERT_TRUE(QFile::copy(QDir(previous.path()).filePath(QString::fromLatin1(f)), broken.filePath(QString::fromLatin1(f))));
    EXPECT_EQ(TPreviousYear(broken.path()).Open(), U("Błąd otwarcia bazy PitB.db!\r\r") + hint);
    // The previous year's folder is left as it was found.
    EXPECT_EQ(QDir(broken.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("Pit36L.db"), QStringLiteral("Podatnik.db"), QStringLiteral("Urzedy.db")}));
    // A file in PitB's place that is not a database still fails, and the message names PitB.db as
    // before.
    QFile junk(broken.filePath(QStringLiteral("PitB.DB")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("to nie jest baza danych");
    junk.close();
    EXPECT_EQ(TPreviousYear(broken.path()).Open(), U("Błąd otwarcia bazy PitB.db!\r\r") + hint);
    // With Urzedy gone as well, the message names Urzedy.db, so Urzedy is checked before PitB and
    // only the first failure is reported.
    QFile::remove(broken.filePath(QStringLiteral("Urzedy.db")));
    EXPECT_EQ(TPreviousYear(broken.path()).Open(), U("Błąd otwarcia bazy Urzedy.db!\r\r") + hint);
}

TEST_F(PreviousYear, OffersOnlyTaxpayersNotInTheRegisterComparingExactly)
{
    // The register holds "Nowak Jan". Of the four old rows, the identical one is left out, while
    // "NOWAK Jan" is offered, because the comparison here is exact, case included.
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    addOld({{QStringLiteral("Nazwisko"), QStringLiteral("Nowak")}, {QStringLiteral("Imie"), QStringLiteral("Jan")}});
    addOld({{QStringLiteral("Nazwisko"), QStringLiteral("NOWAK")}, {QStringLiteral("Imie"), QStringLiteral("Jan")}});
    addOld({{QStringLiteral("Nazwisko"), U("Ćwik")}, {QStringLiteral("Imie"), QStringLiteral("Ola")}});
    addOld({{QStringLiteral("Nazwisko"), QStringLiteral("Bez imienia")}});
    TPreviousYear p(previous.path());
    ASSERT_EQ(p.Open(), QString());
    QStringList lines;
    for (const auto& c : p.Candidates()) lines << c.line;
    // A missing first name still leaves the joining space. Ćwik sorts between Bez and NOWAK, which
    // plain code-point order would not give, since "Ć" comes after "N" there.
    EXPECT_EQ(lines, QStringList({QStringLiteral("Bez imienia "), U("Ćwik Ola"), QStringLiteral("NOWAK Jan")}));

    // Taken once: neither a second run nor a second list offers them again.
    EXPECT_EQ(importAll(p), 3);
    EXPECT_TRUE(p.Candidates().isEmpty());
    TOfficeFinder offices;
    // Ids 1 to 4 are the old rows as added above. Each is refused now, including the Nowak row
    // that was never a candidate.
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(p.Import(id, offices)) << id;
    // Four rows: the original Nowak and the three imported.
    EXPECT_EQ(dm->Podatnik->recordCount(), 4);
}

TEST_F(PreviousYear, ANameWithADoubleQuoteIsImportedOnce)
{
    // The double quotes inside both names must not break the check for whether the taxpayer is
    // already registered.
    addOld({{QStringLiteral("Nazwisko"), U("O\"Brien")}, {QStringLiteral("Imie"), U("Seán \"Junior\"")}});
    TPreviousYear p(previous.path());
    ASSERT_EQ(p.Open(), QString());
    ASSERT_EQ(p.Candidates().size(), 1);
    EXPECT_EQ(importAll(p), 1);
    EXPECT_TRUE(p.Candidates().isEmpty());
    EXPECT_EQ(importAll(p), 0);
    // Surname and first name are compared together: the same surname with another first name is
    // new.
    EXPECT_FALSE(IsNewInRegister(U("O\"Brien"), U("Seán \"Junior\"")));
    EXPECT_TRUE(IsNewInRegister(U("O\"Brien"), U("Seán")));
}

TEST_F(PreviousYear, CopiesTheRegisterColumnsAndSetsPolandForAVoivodeship)
{
    // The office row in the old year's Urzedy; addOld gives its UrzadId for the taxpayer below.
    const int office = addOld({{QStringLiteral("Nazwa"), U("Urząd Skarbowy w Nibylandii")},
                               {QStringLiteral("NazwaA"), U("US NIBYLANDIA")},
                               {QStringLiteral("NazwaB"), U("UL. WYSZYŃSKIEGO 1")},
                               {QStringLiteral("Konto"), QStringLiteral("12 1010 1010 0000 0000 0000 0000")}},
                              old[1].get());
    // Kraj holds a foreign spelling while Wojew holds a voivodeship. The import writes "Polska"
    // instead, as checked below. The correspondence fields hold a foreign region and country.
    addOld({{QStringLiteral("Nazwisko"), U("Łąka")},
            {QStringLiteral("Imie"), QStringLiteral("Anna")},
            {QStringLiteral("Glowny"), QStringLiteral("PIT-37")},
            {QStringLiteral("Sposob"), 2},
            {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
            {QStringLiteral("DataUr"), QDate(1970, 1, 31)},
            {QStringLiteral("Pesel"), QStringLiteral("70013112345")},
            {QStringLiteral("Kraj"), QStringLiteral("Polen")},
            {QStringLiteral("Wojew"), QStringLiteral("mazowieckie")},
            {QStringLiteral("Konto"), QStringLiteral("PL 11")},
            {QStringLiteral("UrzadId"), office},
            {QStringLiteral("Pit2K"), true},
            {QStringLiteral("PitO"), 2},
            {QStringLiteral("MNazwisko"), U("Łąka")},
            {QStringLiteral("MWojew"), QStringLiteral("Bayern")},
            {QStringLiteral("MKraj"), QStringLiteral("Niemcy")},
            {QStringLiteral("MKonto"), QStringLiteral("DE 22")}});
    // The same office is already ours, in other letters.
    dm->Urzedy->append();
    // The same office as the old one, but in capitals. The import links the taxpayer to this row
    // instead of adding another, so office names are matched without regard to case.
    dm->Urzedy->setValue(QStringLiteral("Nazwa"), U("URZĄD SKARBOWY W NIBYLANDII"));
    dm->Urzedy->post();
    const int ours = dm->Urzedy->asInt(QStringLiteral("UrzadId"));

    TPreviousYear p(previous.path());
    ASSERT_EQ(p.Open(), QString());
    EXPECT_EQ(importAll(p), 1);
    TTable* t = dm->Podatnik;
    ASSERT_TRUE(t->locate(QStringLiteral("Nazwisko"), U("Łąka")));
    EXPECT_EQ(t->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-37"));
    EXPECT_EQ(t->asInt(QStringLiteral("Sposob")), 2);
    EXPECT_EQ(t->asString(QStringLiteral("NIP")), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(t->asDate(QStringLiteral("DataUr")), QDate(1970, 1, 31));
    EXPECT_EQ(t->asString(QStringLiteral("Pesel")), QStringLiteral("70013112345"));
    EXPECT_EQ(t->asString(QStringLiteral("Konto")), QStringLiteral("PL 11"));
    EXPECT_EQ(t->asString(QStringLiteral("MKonto")), QStringLiteral("DE 22"));
    EXPECT_EQ(t->asString(QStringLiteral("Kraj")), QStringLiteral("Polska"));
    EXPECT_TRUE(t->isNull(QStringLiteral("MKraj")));          // a foreign region
    EXPECT_TRUE(t->isNull(QStringLiteral("MDataUr")));        // never typed: no date
    EXPECT_FALSE(t->asBool(QStringLiteral("Pit2K")));         // form flags stay empty
    EXPECT_EQ(t->asInt(QStringLiteral("PitO")), 0);
    // The taxpayer points at our office, not at the old year's UrzadId.
    EXPECT_EQ(t->asInt(QStringLiteral("UrzadId")), ours);
}

TEST_F(PreviousYear, AnOfficeNotOursIsAddedWithItsTransferLines)
{
    const int office = addOld({{QStringLiteral("Nazwa"), U("Urząd Skarbowy w Nibylandii")},
                               {QStringLiteral("NazwaA"), U("US NIBYLANDIA")},
                               {QStringLiteral("NazwaB"), U("UL. WYSZYŃSKIEGO 1")},
                               {QStringLiteral("Konto"), QStringLiteral("12 1010")}},
                              old[1].get());
    // A and B share one old office. C points at an office id that the old Urzedy does not hold.
    addOld({{QStringLiteral("Nazwisko"), QStringLiteral("A")}, {QStringLiteral("UrzadId"), office}});
    addOld({{QStringLiteral("Nazwisko"), QStringLiteral("B")}, {QStringLiteral("UrzadId"), office}});
    addOld({{QStringLiteral("Nazwisko"), QStringLiteral("C")}, {QStringLiteral("UrzadId"), 999}});
    const int offices = dm->Urzedy->recordCount();
    TPreviousYear p(previous.path());
    ASSERT_EQ(p.Open(), QString());
    EXPECT_EQ(importAll(p), 3);
    // One office added for both A and B, because a single finder serves the whole run.
    EXPECT_EQ(dm->Urzedy->recordCount(), offices + 1);
    ASSERT_TRUE(dm->Urzedy->locate(QStringLiteral("Nazwa"), U("Urząd Skarbowy w Nibylandii")));
    EXPECT_EQ(dm->Urzedy->asString(QStringLiteral("NazwaB")), U("UL. WYSZYŃSKIEGO 1"));
    EXPECT_EQ(dm->Urzedy->asString(QStringLiteral("Konto")), QStringLiteral("12 1010"));
    // The new row carries the old name, NazwaB and Konto but has its own UrzadId, which both A and
    // B now hold.
    const int added = dm->Urzedy->asInt(QStringLiteral("UrzadId"));
    for (const char* s : {"A", "B"}) {
        ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QString::fromLatin1(s)));
        EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("UrzadId")), added);
    }
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("C")));
    // An office that cannot be found in the old year leaves UrzadId at 0.
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("UrzadId")), 0);
}

TEST_F(PreviousYear, PitBDescriptionsComeWithoutAmounts)
{
    struct Case {
        const char* glowny;
        int rows, pod, mal;
    };
    // Taxpayer with two PIT/B, spouse with one.
    const Case cases[] = {{"PIT-36", 3, 2, 1}, {"PIT-36L", 2, 2, 0}, {"PIT-37", 0, 0, 0}};
    // Each taxpayer gets P1 with a 50 share, P2 with a zero share and M1 with 25.5. PIT-36 keeps
    // all three rows; PIT-36L keeps the taxpayer's two and sets PitBMal to 0; PIT-37 keeps none
    // and both counts become 0.
    for (const Case& c : cases) {
        const QString surname = QStringLiteral("Firma ") + QString::fromLatin1(c.glowny);
        const int id = addOld({{QStringLiteral("Nazwisko"), surname},
                               {QStringLiteral("Glowny"), QString::fromLatin1(c.glowny)},
                               {QStringLiteral("PitBPod"), 2},
                               {QStringLiteral("PitBMal"), 1}});
        addOldPitB(id, "P", 1, 50.0);
        addOldPitB(id, "P", 2, 0.0);
        addOldPitB(id, "M", 1, 25.5);
    }
    TPreviousYear p(previous.path());
    ASSERT_EQ(p.Open(), QString());
    EXPECT_EQ(importAll(p), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glowny);
        ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("Nazwisko"), QStringLiteral("Firma ") + QString::fromLatin1(c.glowny)));
        const int id = dm->Podatnik->asInt(QStringLiteral("PodatId"));
        EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("PitBPod")), c.pod);
        EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("PitBMal")), c.mal);
        // The columns come back in this order, so in each row r[0] is Rodz, r[1] NrZal, r[2] P8,
        // r[3] P20, r[4] P21, r[5] P32, r[6] P11 and r[7] P25.
        const auto rows = dm->PitB->select(QStringLiteral("PodatId = ?"), {id},
                                           {QStringLiteral("Rodz"), QStringLiteral("NrZal"), QStringLiteral("P8"),
                                            QStringLiteral("P20"), QStringLiteral("P21"), QStringLiteral("P32"),
                                            QStringLiteral("P11"), QStringLiteral("P25")});
        ASSERT_EQ(rows.size(), c.rows);
        for (const auto& r : rows) {
            EXPECT_EQ(r[2].toString(), QStringLiteral("Usługi ") + r[0].toString() + r[1].toString());
            EXPECT_EQ(r[3].toString(), QStringLiteral("Spółka cywilna"));
            EXPECT_TRUE(r[5].isNull());                       // a zero share is left empty
            EXPECT_TRUE(r[6].isNull() && r[7].isNull());      // no amount of the year
            const QString which = r[0].toString() + r[1].toString();
            // Shares are read back as Amount: 50 and 25.5 survive, while P2's zero share is null.
            if (which == QLatin1String("P1")) EXPECT_EQ(r[4].value<Amount>(), Amount::fromDouble(50.0));
            else if (which == QLatin1String("M1")) EXPECT_EQ(r[4].value<Amount>(), Amount::fromDouble(25.5));
            else EXPECT_TRUE(r[4].isNull()) << which.toStdString();
        }
    }
}
