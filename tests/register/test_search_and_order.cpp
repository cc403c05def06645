// The order a table component keeps as rows are written one by one, the searches that read
// through the register's indexes, and type-ahead completion, each against a plain re-reading.

#include "register/Completion.h"
#include "register/PodatnikList.h"
#include "register/Podzial.h"
#include "register/TableList.h"
#include "core/PolishText.h"
#include "TestEnv.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

class TableOrder : public DataFolderTest {
protected:
    // The ids of the table in its order, read afresh from the file.
    QVector<qint64> readOrder(TTable* t)
    {
        QSqlQuery q(t->database());
        QString sql = QStringLiteral("SELECT rowid FROM \"%1\"").arg(t->sqlName());
        if (t->filtered()) sql += QStringLiteral(" WHERE Miasto = 'Kraków'");
        q.exec(sql + QStringLiteral(" ORDER BY ") + t->order() + QStringLiteral(", rowid"));
        QVector<qint64> ids;
        while (q.next()) ids << q.value(0).toLongLong();
        return ids;
    }
    QVector<qint64> kept(TTable* t)
    {
        QVector<qint64> ids;
        for (int i = 0; i < t->recordCount(); ++i) ids << t->idAt(i);
        return ids;
    }
    QString name(TTable* t) { return t->asString(QStringLiteral("Nazwisko")) + u' ' + t->asString(QStringLiteral("Imie")); }
};

}  // namespace

// Random adds, surname and city changes and deletions through one component: it, the second
// component on the file and the main window's list model follow each write and end where a
// fresh reading of the file is, the current row on the row written.
TEST_F(TableOrder, EveryWriteKeepsTheOrderOfEveryComponentOnTheFile)
{
    const QStringList surnames{QStringLiteral("Żak"), QStringLiteral("żak"), QStringLiteral("Ćwik"),
                               QStringLiteral("Cebula"), QStringLiteral("Łoś"), QStringLiteral("Lis"),
                               QStringLiteral("Ąbek"), QStringLiteral("abacki"), QStringLiteral("Śliwa")};
    const QStringList cities{QStringLiteral("Kraków"), QStringLiteral("Łódź")};
    // An empty first name is stored as null, which sorts first.
    const QStringList firstNames{QStringLiteral("Jan"), QStringLiteral("jan"), QString(), QStringLiteral("Ądam"),
                                 QStringLiteral("Zoe")};
    TTable* p = dm->Podatnik;
    TTable* a = dm->aPodatnik;
    TPodatnikList list(p);
    // The model checked for consistent signals (without the row number, which changes for
    // every row below an added one).
    TTableList names(p, {QStringLiteral("Nazwisko"), QStringLiteral("Imie")}, {QString(), QString()});
    QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QRandomGenerator rnd(2008);
    ASSERT_EQ(list.rowCount(), 0);
    a->first();   // both components hold their order from the start
    for (int step = 0; step < 300; ++step) {
        const int op = p->recordCount() < 5 ? 0 : int(rnd.bounded(4));
        const QString s = surnames[rnd.bounded(surnames.size())];
        if (op == 0) {
            addTaxpayer(s, firstNames[rnd.bounded(firstNames.size())], {{QStringLiteral("Miasto"), cities[rnd.bounded(2)]}});
        } else {
            p->moveTo(int(rnd.bounded(p->recordCount())) + 1);
            if (op == 3) {
                p->remove();
            } else {
                p->edit();
                p->setValue(op == 1 ? QStringLiteral("Nazwisko") : QStringLiteral("Miasto"),
                            op == 1 ? s : cities[rnd.bounded(2)]);
                p->post();
            }
        }
        ASSERT_EQ(kept(p), readOrder(p)) << "step " << step;
        ASSERT_EQ(kept(a), readOrder(a)) << "step " << step;
        ASSERT_EQ(list.rowCount(), p->recordCount());
        ASSERT_EQ(names.rowCount(), p->recordCount());
        if (op != 3) {
            ASSERT_EQ(p->recNo(), kept(p).indexOf(p->bookmark()) + 1);
        }
    }
    // The list shows what the file holds, row by row.
    for (int r = 0; r < list.rowCount(); ++r) {
        p->moveTo(r + 1);
        ASSERT_EQ(list.data(list.index(r, 1), Qt::DisplayRole).toString(), p->asString(QStringLiteral("Nazwisko")));
        ASSERT_EQ(list.data(list.index(r, 0), Qt::DisplayRole).toInt(), r + 1);
    }
}

TEST_F(TableOrder, AFilteredComponentHoldsOnlyTheRowsItsFilterAccepts)
{
    TTable* o = dm->Opp;
    dm->setOppCityFilter(QStringLiteral("Kraków"));
    o->setFiltered(true);
    const int before = o->recordCount();
    auto add = [o](const char* krs, const QString& city) {
        o->append();
        o->setValue(QStringLiteral("KRS"), QString::fromLatin1(krs));
        o->setValue(QStringLiteral("Nazwa"), QStringLiteral("Fundacja"));
        o->setValue(QStringLiteral("Miasto"), city);
        o->post();
    };
    add("0000999991", QStringLiteral("Gdańsk"));
    EXPECT_EQ(o->recordCount(), before);
    add("0000999992", QStringLiteral("Kraków"));
    EXPECT_EQ(o->recordCount(), before + 1);
    EXPECT_EQ(kept(o), readOrder(o));
    // A change of city takes the row out.
    ASSERT_TRUE(o->locate(QStringLiteral("KRS"), QStringLiteral("0000999992")));
    o->edit();
    o->setValue(QStringLiteral("Miasto"), QStringLiteral("Gdańsk"));
    o->post();
    EXPECT_EQ(o->recordCount(), before);
    EXPECT_EQ(kept(o), readOrder(o));
}

// The surname search against its plain meaning: the first taxpayer in list order whose
// surname begins with the typed text, letter case ignored; a text that begins no surname
// leaves the current row. Polish letters at both ends of the alphabet, in either case.
TEST_F(TableOrder, SurnameSearchFindsTheFirstInListOrderIgnoringLetterCase)
{
    struct Row { const char* surname; const char* first; };
    const Row rows[] = {{"Ąbek", "Jan"},    {"abacki", "Ewa"},  {"ABACKI", "Adam"}, {"Ćwik", "Jan"},
                        {"cebula", "Ola"},  {"Cebula", "Ala"},  {"Łukasik", "Jan"}, {"lis", "Jan"},
                        {"Śliwa", "Jan"},   {"ślęzak", "Ewa"},  {"Szulc", "Jan"},   {"Źrałek", "Jan"},
                        {"żak", "Ewa"},     {"Żak", "Adam"},    {"ŻAK", "Jan"},     {"Zając", "Jan"},
                        {"Żółkiewski", "Jan"}};
    for (const Row& r : rows) addTaxpayer(QString::fromUtf8(r.surname), QString::fromUtf8(r.first));
    TTable* p = dm->Podatnik;
    // The list order, taken from the component and checked against the collation here.
    QStringList order;
    for (p->first(); !p->eof(); p->next()) order << name(p);
    QStringList sorted = order;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& x, const QString& y) {
        const int c = PolishCompare(x.section(u' ', 0, 0), y.section(u' ', 0, 0));
        return c != 0 ? c < 0 : PolishCompare(x.section(u' ', 1), y.section(u' ', 1)) < 0;
    });
    EXPECT_EQ(order, sorted);

    struct Case { const char* typed; const char* found; };
    const Case cases[] = {
        {"ą", "Ąbek Jan"},        {"a", "ABACKI Adam"},    {"ABA", "ABACKI Adam"}, {"ć", "Ćwik Jan"},
        {"CE", "Cebula Ala"},     {"ł", "Łukasik Jan"},    {"L", "lis Jan"},       {"ŚL", "ślęzak Ewa"},
        {"śli", "Śliwa Jan"},     {"ź", "Źrałek Jan"},     {"z", "Zając Jan"},     {"ż", "ŻAK Jan"},
        {"żak", "ŻAK Jan"},       {"żó", "Żółkiewski Jan"}, {"ŻÓŁKIEWSKI", "Żółkiewski Jan"},
    };
    for (const Case& c : cases) {
        p->first();
        EXPECT_TRUE(p->locate(QStringLiteral("Nazwisko"), QString::fromUtf8(c.typed),
                              TTable::CaseInsensitive | TTable::PartialKey))
            << c.typed;
        EXPECT_EQ(name(p), QString::fromUtf8(c.found)) << c.typed;
    }
    // Every beginning of every surname, against the plain meaning.
    for (const Row& r : rows) {
        const QString s = QString::fromUtf8(r.surname);
        for (int n = 1; n <= s.size(); ++n)
            for (const QString& typed : {s.left(n).toLower(), s.left(n).toUpper()}) {
                const auto it = std::find_if(order.cbegin(), order.cend(), [&](const QString& x) {
                    return PolishUpper(x.section(u' ', 0, 0)).startsWith(PolishUpper(typed));
                });
                ASSERT_TRUE(p->locate(QStringLiteral("Nazwisko"), typed, TTable::CaseInsensitive | TTable::PartialKey));
                ASSERT_EQ(name(p), *it) << typed.toStdString();
            }
    }
    // Nothing begins so: the current row stays.
    ASSERT_TRUE(p->moveTo(5));
    const QString at = name(p);
    for (const char* none : {"żółw", "Ąą", "Źz", "q", "abackix"}) {
        EXPECT_FALSE(p->locate(QStringLiteral("Nazwisko"), QString::fromUtf8(none), TTable::CaseInsensitive | TTable::PartialKey))
            << none;
        EXPECT_EQ(name(p), at);
    }
}

TEST_F(TableOrder, NipSearchTakesTheFirstInListOrderAmongTheTypedDigits)
{
    addTaxpayer(QStringLiteral("Zawada"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("123-456-32-18")}});
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("123-456-77-77")}});
    addTaxpayer(QStringLiteral("Babacki"), QStringLiteral("Jan"), {{QStringLiteral("NIP"), QStringLiteral("999-456-32-18")}});
    TTable* p = dm->Podatnik;
    struct Case { const char* typed; const char* found; };
    const Case cases[] = {{"123-456", "Abacki"}, {"123-456-32", "Zawada"}, {"9", "Babacki"}, {"123-456-32-18", "Zawada"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(p->locate(QStringLiteral("NIP"), QString::fromLatin1(c.typed), TTable::PartialKey)) << c.typed;
        EXPECT_EQ(p->asString(QStringLiteral("Nazwisko")), QString::fromLatin1(c.found)) << c.typed;
    }
    EXPECT_FALSE(p->locate(QStringLiteral("NIP"), QStringLiteral("124"), TTable::PartialKey));
    EXPECT_EQ(p->asString(QStringLiteral("Nazwisko")), QStringLiteral("Zawada"));
}

// Type-ahead gives the first stored entry, in the column's alphabetical order of code
// points, that begins with the typed text in any letter case; the entry as stored.
TEST_F(TableOrder, CompletionGivesTheFirstStoredEntryInAnyLetterCase)
{
    const char* const streets[] = {"ulica Łąkowa", "Ulica Polna", "ŁĄKOWA", "łąkowa", "Łąkowa Boczna", "Żytnia", "żwirowa"};
    for (const char* s : streets) addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), {{QStringLiteral("Ulica"), QString::fromUtf8(s)}});
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Ewa"));   // no street: never offered
    QStringList stored;
    for (const char* s : streets) stored << QString::fromUtf8(s);
    std::sort(stored.begin(), stored.end());   // the column's own order
    auto plain = [&](const QString& typed) {
        for (const QString& s : stored)
            if (PolishUpper(s).startsWith(PolishUpper(typed))) return s;
        return QString();
    };
    struct Case { const char* typed; const char* found; };
    const Case cases[] = {{"ł", "ŁĄKOWA"}, {"łąkowa ", "Łąkowa Boczna"}, {"ULICA P", "Ulica Polna"}, {"u", "Ulica Polna"},
                          {"ulica ł", "ulica Łąkowa"}, {"ż", "Żytnia"}, {"żw", "żwirowa"}, {"x", ""}, {"łąkowax", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindCompletion(CompletionSource::Ulice, QString::fromUtf8(c.typed)), QString::fromUtf8(c.found)) << c.typed;
        EXPECT_EQ(plain(QString::fromUtf8(c.typed)), QString::fromUtf8(c.found)) << c.typed;
    }
    // What was saved a moment ago completes at once.
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Adam"), {{QStringLiteral("Ulica"), QStringLiteral("Xenona")}});
    EXPECT_EQ(FindCompletion(CompletionSource::Ulice, QStringLiteral("x")), QStringLiteral("Xenona"));
    // First names come from the list of names, in its order.
    EXPECT_FALSE(FindCompletion(CompletionSource::Imiona, QStringLiteral("małg")).isEmpty());
    EXPECT_TRUE(FindCompletion(CompletionSource::Imiona, QStringLiteral("małg")).startsWith(QStringLiteral("MAŁG"),
                                                                                            Qt::CaseInsensitive));
}

// The address parts kept for type-ahead and the address look-ups follow every write: adds,
// changes and deletions through either component, a plain statement, a save taken back. After
// each, completion and the coarser parts filled from a town answer as a fresh reading does.
TEST_F(TableOrder, AddressLookUpsAnswerAsTheFileAfterEveryWrite)
{
    const QStringList streets{QStringLiteral("Łąkowa"), QStringLiteral("łąkowa"), QStringLiteral("Polna"),
                              QStringLiteral("Ąbrowa"), QStringLiteral("Ćwiklińska"), QStringLiteral("Źródlana"),
                              QStringLiteral("Żytnia"), QStringLiteral("ŻYTNIA"), QString()};
    const QStringList towns{QStringLiteral("Kraków"), QStringLiteral("Łódź"), QStringLiteral("Śrem"), QStringLiteral("Żary")};
    const QStringList communes{QStringLiteral("Gmina A"), QStringLiteral("Gmina B")};
    const QStringList typed{QStringLiteral("ł"), QStringLiteral("ŁĄK"), QStringLiteral("ż"), QStringLiteral("żY"),
                            QStringLiteral("ą"), QStringLiteral("ć"), QStringLiteral("ź"), QStringLiteral("p"),
                            QStringLiteral("x"), QStringLiteral("łąkowa ")};
    TTable* p = dm->Podatnik;
    TTable* a = dm->aPodatnik;
    auto check = [&](const QString& step) {
        SCOPED_TRACE(step.toStdString());
        QSqlQuery q(p->database());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT Ulica FROM Podatnik WHERE Ulica <> ''")));
        QStringList stored;
        while (q.next()) stored << q.value(0).toString();
        std::sort(stored.begin(), stored.end());
        for (const QString& t : typed) {
            QString plain;
            for (const QString& s : std::as_const(stored))
                if (PolishUpper(s).startsWith(PolishUpper(t))) {
                    plain = s;
                    break;
                }
            EXPECT_EQ(FindCompletion(CompletionSource::Ulice, t), plain) << t.toStdString();
        }
        for (const QString& town : towns) {
            q.prepare(QStringLiteral("SELECT DISTINCT COALESCE(Kraj, ''), COALESCE(Wojew, ''), COALESCE(Powiat, ''),"
                                     " COALESCE(Gmina, '') FROM Podatnik WHERE Miasto = ?"));
            q.addBindValue(town);
            ASSERT_TRUE(q.exec());
            QVector<QStringList> found;
            while (q.next()) found << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
            const QStringList want = found.size() == 1 ? found.first() : QStringList(4, QString());
            TPodzial d;
            d.FillFromMiasto(town + u' ');
            EXPECT_EQ((QStringList{d.Kraj, d.Wojew, d.Powiat, d.Gmina}), want) << town.toStdString();
        }
    };
    auto address = [&](int i) {
        return QVariantMap{{QStringLiteral("Kraj"), QStringLiteral("Polska")},
                           {QStringLiteral("Wojew"), QStringLiteral("Śląskie")},
                           {QStringLiteral("Ulica"), streets[i % streets.size()]},
                           {QStringLiteral("Miasto"), towns[i % towns.size()]},
                           {QStringLiteral("Gmina"), communes[(i / 7) % communes.size()]}};
    };
    check(QStringLiteral("empty register"));
    QRandomGenerator rng(25);
    for (int step = 0; step < 60; ++step) {
        const int r = int(rng.bounded(100));
        TTable* t = rng.bounded(2) ? p : a;
        QString what;
        if (r < 45 || p->recordCount() < 3) {
            what = QStringLiteral("add");
            addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), address(int(rng.bounded(1000))));
        } else if (r < 80) {
            what = QStringLiteral("change");
            ASSERT_TRUE(t->moveTo(int(rng.bounded(t->recordCount())) + 1));
            const QVariantMap m = address(int(rng.bounded(1000)));
            t->edit();
            t->setValue(QStringLiteral("Ulica"), m.value(QStringLiteral("Ulica")));
            if (r % 2) t->setValue(QStringLiteral("Gmina"), m.value(QStringLiteral("Gmina")));
            t->post();
        } else {
            what = QStringLiteral("delete");
            ASSERT_TRUE(t->moveTo(int(rng.bounded(t->recordCount())) + 1));
            t->remove();
        }
        check(QStringLiteral("step %1 (%2 through %3)").arg(step).arg(what, t->name()));
        if (HasFatalFailure()) return;
    }
    p->exec(QStringLiteral("UPDATE Podatnik SET Ulica = 'Xenona', Gmina = 'Gmina C' WHERE rowid = ?"), {p->idAt(0)});
    check(QStringLiteral("a plain statement"));
    EXPECT_FALSE(WrittenOrReported(QString(), [&] {
        addTaxpayer(QStringLiteral("Żak"), QStringLiteral("Ewa"), address(3));
        ASSERT_TRUE(p->moveTo(1));
        p->remove();
        throw DbError(QStringLiteral("przerwane"));
    }));
    check(QStringLiteral("a save taken back"));
}

// A register made when every address part had its own index loses those indexes when it is
// opened (each would cost every post a page); its addresses still complete and fill in.
TEST_F(TableOrder, AnOlderRegisterLosesItsAddressIndexesAndStillCompletes)
{
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"),
                {{QStringLiteral("Kraj"), QStringLiteral("Polska")}, {QStringLiteral("Wojew"), QStringLiteral("Śląskie")},
                 {QStringLiteral("Miasto"), QStringLiteral("Żory")}, {QStringLiteral("Ulica"), QStringLiteral("Ćwiklińska")}});
    auto indexes = [&] {
        QSqlQuery q(dm->Podatnik->database());
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'Podatnik%' ORDER BY name"));
        QStringList names;
        while (q.next()) names << q.value(0).toString();
        return names;
    };
    {
        QSqlQuery q(dm->Podatnik->database());
        for (const char* c : {"Kraj", "Miasto", "Ulica"})
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX Podatnik%1 ON Podatnik (%1)").arg(QLatin1String(c))));
    }
    dm->CloseDatabase();
    ASSERT_TRUE(dm->OpenTables(data->path()));
    EXPECT_EQ(indexes(), (QStringList{QStringLiteral("PodatnikNIP"), QStringLiteral("PodatnikSzukaj"), QStringLiteral("Podatnik_Key")}));
    TPodzial d;
    d.FillFromMiasto(QStringLiteral("Żory"));
    EXPECT_EQ(d.Wojew, QStringLiteral("Śląskie"));
    EXPECT_EQ(FindCompletion(CompletionSource::Ulice, QStringLiteral("ćw")), QStringLiteral("Ćwiklińska"));
}

// Rows another connection (another program on the same folder) committed are read again at
// the next write through the data module, not lost from the order.
TEST_F(TableOrder, RowsWrittenByAnotherConnectionAreReadAtTheNextWrite)
{
    addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    TTable* p = dm->Podatnik;
    ASSERT_EQ(p->recordCount(), 1);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
        other.setDatabaseName(p->filePath());
        ASSERT_TRUE(other.open());
        RegisterPolishSql(other);
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Podatnik (Nazwisko, Imie) VALUES ('Abacki', 'Ewa')")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    addTaxpayer(QStringLiteral("Żak"), QStringLiteral("Jan"));
    EXPECT_EQ(kept(p), readOrder(p));
    EXPECT_EQ(p->recordCount(), 3);
}

// A save that fails halfway takes back every write in it: the components and the list model,
// which followed its writes row by row, end with the rows the files hold (no row the save
// added, none it removed missing) and a current row that exists.
TEST_F(TableOrder, ASaveTakenBackHalfwayLeavesTheComponentsAndTheListAsTheFiles)
{
    struct Case {
        const char* name;
        std::function<void(TDM*, int)> fail;   // the last step of the save, given the taxpayer's id
    };
    const Case cases[] = {
        {"an error after the writes", [](TDM*, int) { throw DbError(QStringLiteral("przerwane")); }},
        {"a text the checks refuse",
         [](TDM* dm, int) {
             dm->Podatnik->edit();
             dm->Podatnik->setValue(QStringLiteral("Nazwisko"), QString(300, u'x'));
             dm->Podatnik->post();
         }},
        {"a row the second file refuses",
         [](TDM* dm, int id) {
             dm->Pit37->append();
             dm->Pit37->setValue(QStringLiteral("PodatId"), id);
             dm->Pit37->post();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm.reset();
        data = std::make_unique<TempDataFolder>();
        dm = std::make_unique<TDM>(false);
        ASSERT_TRUE(dm->OpenTables(data->path()));
        for (const char* s : {"Abacki", "Kowalski", "Nowak"}) addTaxpayer(QString::fromLatin1(s), QStringLiteral("Jan"));
        TTable* p = dm->Podatnik;
        TTable* a = dm->aPodatnik;
        TTableList names(p, {QStringLiteral("Nazwisko")}, {QString()});
        QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_EQ(names.rowCount(), 3);
        a->first();
        const QVector<qint64> stored = readOrder(p);

        EXPECT_FALSE(WrittenOrReported(QString(), [&] {
            p->append();   // a new row, listed between the others
            p->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Babacki"));
            p->post();
            const int id = p->asInt(QStringLiteral("PodatId"));
            dm->Pit37->append();   // a row of a second file
            dm->Pit37->setValue(QStringLiteral("PodatId"), id);
            dm->Pit37->post();
            ASSERT_TRUE(p->locate(QStringLiteral("Nazwisko"), QStringLiteral("Kowalski")));
            p->edit();   // a row moved to the end
            p->setValue(QStringLiteral("Nazwisko"), QStringLiteral("Żmuda"));
            p->post();
            ASSERT_TRUE(p->locate(QStringLiteral("Nazwisko"), QStringLiteral("Abacki")));
            p->remove();   // the first row, current in the second component
            ASSERT_EQ(names.rowCount(), 3);
            c.fail(dm.get(), id);
        }));

        EXPECT_EQ(readOrder(p), stored);
        EXPECT_EQ(kept(p), stored);
        EXPECT_EQ(kept(a), stored);
        EXPECT_EQ(dm->Pit37->recordCount(), 0);
        ASSERT_EQ(names.rowCount(), 3);
        QStringList shown;
        for (int r = 0; r < names.rowCount(); ++r) shown << names.data(names.index(r, 0), Qt::DisplayRole).toString();
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Abacki"), QStringLiteral("Kowalski"), QStringLiteral("Nowak")}));
        for (TTable* t : {p, a}) {
            ASSERT_TRUE(stored.contains(t->bookmark()));
            EXPECT_EQ(t->recNo(), stored.indexOf(t->bookmark()) + 1);
            EXPECT_FALSE(t->asString(QStringLiteral("Nazwisko")).isEmpty());
        }
        // The next writes go on row by row from what is stored.
        addTaxpayer(QStringLiteral("Cebula"), QStringLiteral("Ewa"));
        EXPECT_EQ(kept(p), readOrder(p));
        EXPECT_EQ(kept(a), readOrder(a));
        EXPECT_EQ(names.rowCount(), 4);
        EXPECT_EQ(names.data(names.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Cebula"));
    }
}
