// The register of an accounting office at 1 000, 10 000 and 50 000 taxpayers: the searches of
// the main window, the taxpayer editor, address completion, adding taxpayers with the main
// window open, the write path against raw SQLite, and returns typed one after another.

#include "BenchEnv.h"
#include "register/Completion.h"
#include "register/ui/FMain.h"
#include "Typing.h"
#include "declarations/FPit37.h"
#include "register/ui/FPodatnikFrm.h"
#include "register/PodatnikRecord.h"
#include "core/PolishText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

// A NIP in the mask's form, different for every taxpayer.
QString nip(int i)
{
    const QString d = QStringLiteral("%1").arg(1000000000LL + qint64(i) * 7919 % 8999999999LL, 10, 10, QLatin1Char('0'));
    return d.mid(0, 3) + u'-' + d.mid(3, 3) + u'-' + d.mid(6, 2) + u'-' + d.mid(8, 2);
}

// A data folder holding n taxpayers, written in one transaction (set-up, not measured).
struct Register : TBenchFiles {
    explicit Register(int n) : count(n)
    {
        const QStringList names{QStringLiteral("Jan"), QStringLiteral("Anna"), QStringLiteral("Piotr"),
                                QStringLiteral("Małgorzata"), QStringLiteral("Krzysztof"), QStringLiteral("Ewa")};
        const QString conn = QStringLiteral("office-fill");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(data.path() + QStringLiteral("/Podatnik.db"));
            db.open();
            RegisterPolishSql(db);
            QSqlQuery q(db);
            q.exec(QStringLiteral("BEGIN"));
            if (!q.prepare(QStringLiteral(
                    "INSERT INTO Podatnik (Nazwisko, Imie, NIP, Kraj, Wojew, Powiat, Gmina, Miasto, Ulica, Posesja,"
                    " KodPoczt, Poczta, Glowny, Sposob) VALUES (?, ?, ?, 'Polska', ?, ?, ?, ?, ?, ?, ?, ?, 'PIT-37', 0)")))
                qFatal("cannot fill the register: %s", qPrintable(q.lastError().text()));
            for (int i = 0; i < n; ++i) {
                const int town = i % 409;
                q.bindValue(0, BenchSurname(i));
                q.bindValue(1, names[i % names.size()]);
                q.bindValue(2, nip(i));
                q.bindValue(3, QStringLiteral("Województwo %1").arg(town % 16));
                q.bindValue(4, QStringLiteral("Powiat %1").arg(town % 97));
                q.bindValue(5, QStringLiteral("Gmina %1").arg(town));
                q.bindValue(6, QStringLiteral("Miasto %1").arg(town));
                q.bindValue(7, QStringLiteral("Ulica %1").arg(i % 1201));
                q.bindValue(8, QString::number(i % 200 + 1));
                q.bindValue(9, QStringLiteral("%1-%2").arg(10 + town % 90).arg(100 + town, 3, 10, QLatin1Char('0')));
                q.bindValue(10, QStringLiteral("Poczta %1").arg(town));
                if (!q.exec()) qFatal("cannot fill the register: %s", qPrintable(q.lastError().text()));
            }
            q.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(conn);
    }
    int count;
};

// One register per size for the whole run.
Register& reg(int n)
{
    static std::map<int, std::unique_ptr<Register>> all;
    auto& r = all[n];
    if (!r) r = std::make_unique<Register>(n);
    return *r;
}

// One keystroke of the surname search; the word is typed from its start again and again.
void SurnameKeystroke(benchmark::State& state, const QString& word, bool found)
{
    Register& r = reg(int(state.range(0)));
    TDM dm(false);
    dm.OpenTables(r.data.path());
    TMainForm form;
    form.show();
    QApplication::processEvents();
    QLineEdit* box = form.SurnameBox();
    typeAgainAndAgain(state, box, word);
    const QString at = dm.Podatnik->asString(QStringLiteral("Nazwisko"));
    if (found && !StartsWithTextPL(at, box->text()))
        state.SkipWithError(("typing \"" + box->text() + "\" stopped at " + at).toStdString().c_str());
}

void SurnameSearchLate(benchmark::State& state) { SurnameKeystroke(state, QStringLiteral("żak1"), true); }
BENCHMARK(SurnameSearchLate)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void SurnameSearchNoMatch(benchmark::State& state) { SurnameKeystroke(state, QStringLiteral("żółw"), false); }
BENCHMARK(SurnameSearchNoMatch)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The NIP search with the first six digits typed (many taxpayers share them at 50 000) and with
// a whole NIP.
void NipSearch(benchmark::State& state)
{
    Register& r = reg(int(state.range(0)));
    TDM dm(false);
    dm.OpenTables(r.data.path());
    int i = 0;
    for (auto _ : state) {
        const QString whole = nip((i * 37) % r.count);
        const QString typed = (i % 2) ? whole : whole.left(7);
        benchmark::DoNotOptimize(dm.Podatnik->locate(QStringLiteral("NIP"), typed, TTable::PartialKey));
        ++i;
    }
}
BENCHMARK(NipSearch)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// "Popraw": the editor built over the current taxpayer and shown.
void TaxpayerEditorOpen(benchmark::State& state)
{
    Register& r = reg(int(state.range(0)));
    TDM dm(false);
    dm.OpenTables(r.data.path());
    dm.Podatnik->moveTo(r.count / 2);
    for (auto _ : state) {
        TPodatnikFrm frm(false);
        frm.show();
        QApplication::processEvents();
        state.PauseTiming();
        frm.close();
        state.ResumeTiming();
    }
}
BENCHMARK(TaxpayerEditorOpen)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One keystroke of address completion (street, then locality), growing words and a word
// that matches nothing.
void AddressCompletionKeystroke(benchmark::State& state)
{
    Register& r = reg(int(state.range(0)));
    TDM dm(false);
    dm.OpenTables(r.data.path());
    const QStringList words{QStringLiteral("ulica 11"), QStringLiteral("miasto 40"), QStringLiteral("zzz")};
    const CompletionSource sources[] = {CompletionSource::Ulice, CompletionSource::Miasta, CompletionSource::Ulice};
    FindCompletion(CompletionSource::Ulice, QStringLiteral("u"));   // the first look-up reads the addresses
    FindCompletion(CompletionSource::Miasta, QStringLiteral("m"));
    int w = 0, len = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindCompletion(sources[w], words[w].left(len)));
        if (++len > words[w].size()) {
            len = 1;
            w = (w + 1) % words.size();
        }
    }
}
BENCHMARK(AddressCompletionKeystroke)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The first look-up of an address part after the folder was opened: the register's address
// parts are read into memory, once; every later look-up and keystroke follows the writes.
void AddressFirstLookUp(benchmark::State& state)
{
    Register& r = reg(int(state.range(0)));
    TDM dm(false);
    dm.OpenTables(r.data.path());
    for (auto _ : state) {
        dm.Adresy()->clear();
        benchmark::DoNotOptimize(FindCompletion(CompletionSource::Ulice, QStringLiteral("u")));
    }
}
BENCHMARK(AddressFirstLookUp)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

TPodatnikData newTaxpayer(int i)
{
    TPodatnikData d;
    d.p.Nazwisko = BenchSurname(i + 7);
    d.p.Imie = QStringLiteral("Jan");
    d.p.Miasto = QStringLiteral("Miasto %1").arg(i % 409);
    d.p.Ulica = QStringLiteral("Ulica %1").arg(i % 1201);
    d.Glowny = QStringLiteral("PIT-37");
    return d;
}

// One taxpayer added as the editor adds it, with the main window open on the register.
void AddTaxpayerWithWindowOpen(benchmark::State& state)
{
    Register& r = reg(int(state.range(0)));
    // A copy of the register, so that the other benchmarks see it unchanged.
    TBenchFiles copy;
    for (const QString& f : QDir(r.data.path()).entryList(QDir::Files)) {
        QFile::remove(copy.data.path() + u'/' + f);
        QFile::copy(r.data.path() + u'/' + f, copy.data.path() + u'/' + f);
    }
    TDM dm(false);
    dm.OpenTables(copy.data.path());
    TMainForm form;
    form.show();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        WritePodatnik(dm.Podatnik, newTaxpayer(i++), true);
        QApplication::processEvents();
    }
}
BENCHMARK(AddTaxpayerWithWindowOpen)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// 8 000 taxpayers added one after another into an empty register, with the main window open
// and redrawn after every hundred (as a bulk path adds them: the window is not drawn per row).
void Add8000TaxpayersWithWindowOpen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchFolder f;
        auto form = std::make_unique<TMainForm>();
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < 8000; ++i) {
            WritePodatnik(f.dm.Podatnik, newTaxpayer(i), true);
            if (i % 100 == 99) QApplication::processEvents();
        }
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Add8000TaxpayersWithWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10 000 single-row commits into Podatnik: through the data store, and through the SQLite
// library with one statement prepared once and the store's journal settings, side by side.
void WritePathStore(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchFolder f;
        state.ResumeTiming();
        TTable* t = f.dm.Podatnik;
        for (int i = 0; i < 10000; ++i) {
            t->append();
            t->setValue(QStringLiteral("Nazwisko"), BenchSurname(i));
            t->setValue(QStringLiteral("Imie"), QStringLiteral("Jan"));
            t->setValue(QStringLiteral("Miasto"), QStringLiteral("Miasto %1").arg(i % 409));
            t->setValue(QStringLiteral("Glowny"), QStringLiteral("PIT-37"));
            t->post();
        }
    }
}
BENCHMARK(WritePathStore)->Unit(benchmark::kMillisecond)->Iterations(1);

void WritePathRawSqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchFiles f;
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(f.data.path() + QStringLiteral("/Podatnik.db")).constData(), &db);
        // The program's collation and upper-case function, which the file's indexes use.
        RegisterPolishSqlite(db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Podatnik (Nazwisko, Imie, Miasto, Glowny) VALUES (?, ?, ?, 'PIT-37')", -1,
                           &st, nullptr);
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            const QByteArray s = BenchSurname(i).toUtf8();
            const QByteArray m = QStringLiteral("Miasto %1").arg(i % 409).toUtf8();
            sqlite3_bind_text(st, 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, "Jan", 3, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, m.constData(), int(m.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        state.PauseTiming();
        sqlite3_finalize(st);
        sqlite3_close(db);
        state.ResumeTiming();
    }
}
BENCHMARK(WritePathRawSqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

// Returns typed one after another through the models, as a clerk enters an office's returns:
// a taxpayer added, the PIT-37 loaded, sixteen boxes typed, saved. The time per return at each
// size of the register (the returns before it included).
void ReturnsTypedOneAfterAnother(benchmark::State& state)
{
    const int n = int(state.range(0));
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TBenchFolder f;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < n; ++i) {
            WritePodatnik(f.dm.Podatnik, newTaxpayer(i), true);
            const int id = f.dm.Podatnik->asInt(QStringLiteral("PodatId"));
            TPit37 m;
            m.Load(id);
            typeReturn(m, i);
            m.Save();
        }
        ms = double(clock.nsecsElapsed()) / 1e6;
        if (f.sink.count() > 0) state.SkipWithError("unexpected message box");
    }
    state.counters["us_per_return"] = ms * 1000 / n;
}
BENCHMARK(ReturnsTypedOneAfterAnother)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One PIT-37 save (register row and form row) of a taxpayer of the register.
void Pit37Save(benchmark::State& state)
{
    TBenchFolder f;
    const int id = f.addJointPit37Taxpayer();
    TPit37 m;
    m.Load(id);
    int i = 0;
    for (auto _ : state) {
        typeReturn(m, i++);
        m.Save();
    }
}
BENCHMARK(Pit37Save)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
