// Random and mutated exchange files and client data files. Whatever the bytes, the readers
// do not crash or hang, and nothing is added from a file without taxpayer sections. A hang
// is caught by the test's time limit; the slowest file is only printed, as a figure to watch.
//
// The runs are bounded here; for a longer run by hand:
//   ZORVIK_FUZZ_RUNS=200000 ZORVIK_FUZZ_SEED=7 ./build/tests/test_exchange --gtest_filter='Fuzz.*'

#include "TestEnv.h"
#include "core/FDM.h"
#include "core/Windows1250.h"
#include "exchange/ExchangeFile.h"
#include "exchange/IniFile.h"
#include "exchange/Kadmo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Feeds random and mutated byte files to two readers and checks invariants after each run.
// TMutator returns either pure noise or a seed file altered one to eight times by byte edits,
// inserted format tokens, repeated pieces and truncations. The exchange test counts the well-named
// ZESTAWn sections itself. It requires added to be at most total, total at most that count, and
// the register to grow by exactly added. The client data test checks the same for a single
// wariant-1 section. A refused value arrives as DbError, after which the table must be in browse
// state.
QString U(const char* s) { return QString::fromUtf8(s); }

// Returns def when the variable is unset, not a number, zero or negative, so a bad setting falls
// back to the built-in value.
int envInt(const char* name, int def)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : def;
}

// Byte-level mutations of a few seed files, with pieces of the format thrown in.
class TMutator {
public:
    // QRandomGenerator is deterministic for a given seed, so a seed value always reproduces the
    // same sequence of files.
    TMutator(quint32 seed, QVector<QByteArray> seeds) : rng_(seed), seeds_(std::move(seeds)) {}

    QByteArray next()
    {
        // One call in ten returns noise of up to 399 bytes. The rest copy a seed and apply one to
        // eight mutations, so seeds must not be empty, because index 0 is used even then.
        const int kind = bounded(10);
        if (kind == 0) return randomBytes(bounded(400));
        QByteArray b = seeds_[bounded(int(seeds_.size()))];
        const int n = 1 + bounded(8);
        for (int i = 0; i < n; ++i) mutate(b);
        return b;
    }

private:
    // The result lies in 0..n-1, and is 0 for n of zero or less, so empty buffers need no separate
    // handling.
    int bounded(int n) { return n <= 0 ? 0 : int(rng_.bounded(quint32(n))); }
    QByteArray randomBytes(int n)
    {
        QByteArray b(n, '\0');
        for (char& c : b) c = char(rng_.bounded(256u));
        return b;
    }
    void mutate(QByteArray& b)
    {
        static const char* const tokens[] = {
            "[", "]", "=", "\r\n", "\n", "\r", ";", "\"", "'", " ", "ZESTAW", "[ZESTAW]", "LICZNIK=",
            "LICZNIK=999999999", "LICZNIK=-1", "LICZNIK=18446744073709551616", "[ZESTAW1]", "[ZESTAW2]",
            "[ZESTAW999999999]", "[zestaw00]", "POD_NIP=", "POD_NAZWISKO=", "POD_IMIE_1=", "POD_DATA_UR=31.02.2001",
            "MAL_DATA_UR=0000-00-00", "URZAD=", "URZAD=  ", "[wariant-1]", "Nazwisko=", "imie1=", "dataUr=99.99.9999",
            "US_f=", "\xEF\xBB\xBF", "\xC5", "\xC5\x81", "\xED\xA0\x80", "\xA3\xF3\x64\x9F", "\x00",
        };
        // pos may equal the size, so inserts can append. Case 0 draws its own index below the size
        // instead.
        const int pos = bounded(int(b.size()) + 1);
        switch (bounded(7)) {
        case 0:
            if (!b.isEmpty()) b[bounded(int(b.size()))] = char(rng_.bounded(256u));
            break;
        case 1: b.insert(pos, char(rng_.bounded(256u))); break;
        case 2: b.remove(pos, bounded(40)); break;
        case 3: {
            const char* t = tokens[bounded(int(std::size(tokens)))];
            // The NUL token is an empty C string, so a single zero byte is inserted in its place.
            b.insert(pos, t[0] ? QByteArray(t) : QByteArray(1, '\0'));
            break;
        }
        case 4: {   // a piece of the file once more
            // Copies up to 199 bytes from a random point, and mid clips the copy at the end of the
            // buffer.
            const int from = bounded(int(b.size()) + 1);
            b.insert(pos, b.mid(from, bounded(200)));
            break;
        }
        case 5: b.truncate(pos); break;
        // Up to 299 copies of one capital letter, aimed at long values and column limits.
        case 6: b.insert(pos, QByteArray(bounded(300), char('A' + bounded(26)))); break;
        }
    }

    QRandomGenerator rng_;
    QVector<QByteArray> seeds_;
};

class Fuzz : public DataFolderTest {
protected:
    // Overwrites any earlier file. The QFile closes when it goes out of scope, before the caller
    // loads the path.
    QString writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    int count() { return dm->Podatnik->recordCount(); }
    // Emptied now and then, so that the files' taxpayers are new to it again.
    void keepRegisterSmall(int run)
    {
        // Fires on run 0 and on every twentieth run after it.
        if (run % 20 == 0) {
            dm->Podatnik->exec(QStringLiteral("DELETE FROM Podatnik"));
            dm->Podatnik->refresh();
        }
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(Fuzz, ExchangeFileReader)
{
    // 300 runs by default. Both the run count and the seed can be raised from the environment.
    const int runs = envInt("ZORVIK_FUZZ_RUNS", 300);
    const quint32 seed = quint32(envInt("ZORVIK_FUZZ_SEED", 2008));

    // Seeds: an exported file of two couples, and one written by hand.
    QVector<int> ids;
    for (int i = 0; i < 2; ++i)
        ids << addTaxpayer(U("Żółć") + QString::number(i), U("Łucja"),
                           {{QStringLiteral("NIP"), QStringLiteral("12-34-56-%1").arg(i)},
                            {QStringLiteral("DataUr"), QDate(1970, 1, 1 + i)},
                            {QStringLiteral("MNazwisko"), U("Gęś")},
                            {QStringLiteral("Miasto"), U("Łódź")}});
    // The exported seed has real keys in table order. The hand-written one skips ZESTAW2, uses a
    // yyyy-MM-dd date, and is fed in both as UTF-8 and as Windows-1250.
    const QByteArray exported = BuildExchangeFile(ids).encoded();
    const QByteArray byHand = QString(U("[ZESTAW]\nLICZNIK=3\n[ZESTAW1]\nPOD_NAZWISKO=Źdźbło\nURZAD=Urząd X\n"
                                        "[ZESTAW3]\nPOD_NIP=9\nMAL_DATA_UR=1960-02-29\n"))
                                  .toUtf8();
    TMutator m(seed, {exported, byHand, ToWindows1250(QString::fromUtf8(byHand))});
    // Matches ZESTAW followed by a positive number without a leading zero, in any letter case. The
    // per-run count of such trimmed names is used as the upper bound for total.
    static const QRegularExpression sectionName(QStringLiteral("^ZESTAW[1-9][0-9]*$"),
                                                QRegularExpression::CaseInsensitiveOption);

    const QString path = dir.filePath(QStringLiteral("Podatnik.txt"));
    qint64 slowest = 0;
    int refused = 0, added = 0;
    for (int run = 0; run < runs; ++run) {
        const QByteArray bytes = m.next();
        writeFile(path, bytes);
        QElapsedTimer timer;
        timer.start();
        TIniFile f;
        ASSERT_TRUE(TIniFile::Load(path, f));
        int sections = 0;
        for (const QString& s : f.sections()) sections += sectionName.match(s.trimmed()).hasMatch() ? 1 : 0;

        // Runs before before is taken, so the growth check starts from the emptied count.
        keepRegisterSmall(run);
        const int before = count();
        try {
            const TImportResult r = ImportExchangeFile(f);
            ASSERT_LE(r.added, r.total) << bytes.toHex().toStdString();
            ASSERT_LE(r.total, sections) << bytes.toHex().toStdString();
            ASSERT_EQ(count(), before + r.added) << bytes.toHex().toStdString();
            added += r.added;
        } catch (const DbError&) {
            ++refused;   // a value too long for its column ends the import; that is a message, not a crash
            ASSERT_EQ(dm->Podatnik->state(), TTable::State::Browse);
        }
        // Without any taxpayer section nothing may be added, whether the import returned or threw.
        if (sections == 0) {
            ASSERT_EQ(count(), before) << bytes.toHex().toStdString();
        }
        slowest = std::max(slowest, timer.elapsed());
    }
    // The mutations reach the import, not only the reader.
    if (runs >= 300) {
        EXPECT_GT(added, 0);
    }
    std::printf("exchange file: %d runs, %d taxpayers added, %d imports refused a value, slowest %lld ms\n", runs,
                added, refused, slowest);
}

TEST_F(Fuzz, ClientDataFileReader)
{
    const int runs = envInt("ZORVIK_FUZZ_RUNS", 300);
    // Offset by one, so the two tests draw different sequences from the same setting.
    const quint32 seed = quint32(envInt("ZORVIK_FUZZ_SEED", 2008)) + 1;
    const QByteArray seedFile =
        ToWindows1250(U("[wariant-1]\r\nNIP_f=123-456-32-18\r\nNazwisko=Wróbel\r\nimie1=Łucja\r\ndataUr=05.11.1960\r\n"
                   "woj_f=mazowieckie\r\nulica_f=Świętokrzyska\r\nUS_f=Urząd Skarbowy Warszawa-Śródmieście\r\n"));
    TMutator m(seed, {seedFile, QByteArray("[wariant-1]\nNazwisko=A\n")});
    // The file is placed at Dane1.obs/Danest.dta under the temporary folder, where
    // ListKadmoClients is expected to find it.
    QDir(dir.path()).mkpath(QStringLiteral("Dane1.obs"));
    const QString path = dir.filePath(QStringLiteral("Dane1.obs/Danest.dta"));
    qint64 slowest = 0;
    int added = 0;
    for (int run = 0; run < runs; ++run) {
        const QByteArray bytes = m.next();
        writeFile(path, bytes);
        QElapsedTimer timer;
        timer.start();
        TIniFile f;
        ASSERT_TRUE(TIniFile::Load(path, f));
        keepRegisterSmall(run);
        const int before = count();
        const QVector<TKadmoEntry> list = ListKadmoClients(dir.path());
        // A client is listed exactly when the parsed file has a wariant-1 section, whatever keys
        // it holds.
        ASSERT_EQ(list.size(), f.hasSection(QStringLiteral("wariant-1")) ? 1 : 0);
        try {
            const int n = ImportKadmoClients({path});
            // One file adds at most one client, and the register grows by exactly the number
            // returned.
            ASSERT_LE(n, 1);
            ASSERT_EQ(count(), before + n);
            added += n;
        } catch (const DbError&) {
            ASSERT_EQ(dm->Podatnik->state(), TTable::State::Browse);
        }
        if (!f.hasSection(QStringLiteral("wariant-1"))) {
            ASSERT_EQ(count(), before) << bytes.toHex().toStdString();
        }
        slowest = std::max(slowest, timer.elapsed());
    }
    std::printf("client data file: %d runs, %d clients added, slowest %lld ms\n", runs, added, slowest);
}
