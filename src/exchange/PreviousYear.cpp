#include "exchange/PreviousYear.h"

#include "core/FDM.h"
#include "core/PolishText.h"
#include "core/Globals.h"
#include "core/Schema.h"
#include "exchange/TaxpayerImport.h"
#include "register/NumWeryf.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

int g_connections = 0;

// The previous year's tables, in opening order, with the text of their opening failure.
struct TSourceTable {
    const char* component;
    const char* message;
};
constexpr TSourceTable kSources[] = {
    {"Podatnik", "Błąd otwarcia bazy Podatnik.db!\r\r"},
    {"Urzedy", "Błąd otwarcia bazy Urzedy.db!\r\r"},
    {"Pit36L", "Błąd otwarcia bazy Pit36L.db!\r\r"},
    {"PitB", "Błąd otwarcia bazy PitB.db!\r\r"},
};

// Columns copied from the previous year's register as they are.
const QStringList& copiedColumns()
{
    static const QStringList c = [] {
        QStringList l{QStringLiteral("Sposob"), QStringLiteral("Glowny")};
        for (const QString& p : {QString(), QStringLiteral("M")})
            for (const char* n : {"NIP", "Nazwisko", "Imie", "DataUr", "Pesel", "Wojew", "Powiat", "Gmina", "Ulica",
                                  "Posesja", "Lokal", "Miasto", "KodPoczt", "Poczta", "Konto"})
                l << p + QString::fromLatin1(n);
        return l;
    }();
    return c;
}

// The descriptive columns of a PIT/B attachment: kind, REGON and place of the two own
// activities; name, share, NIP, REGON and place of the three partnerships.
const QStringList kPitBColumns = {
    QStringLiteral("P8"),  QStringLiteral("P9"),  QStringLiteral("P10"), QStringLiteral("P14"), QStringLiteral("P15"),
    QStringLiteral("P16"), QStringLiteral("P20"), QStringLiteral("P21"), QStringLiteral("P22"), QStringLiteral("P23"),
    QStringLiteral("P24"), QStringLiteral("P31"), QStringLiteral("P32"), QStringLiteral("P33"), QStringLiteral("P34"),
    QStringLiteral("P35"), QStringLiteral("P42"), QStringLiteral("P43"), QStringLiteral("P44"), QStringLiteral("P45"),
    QStringLiteral("P46"),
};
const QStringList kShares = {QStringLiteral("P21"), QStringLiteral("P32"), QStringLiteral("P43")};

// The first row of a statement, empty when there is none. Throws DbError when it fails.
QSqlRecord firstRow(const QSqlDatabase& db, const QString& sql, const QVariantList& args)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw SqlFailure(q.lastError());
    for (const QVariant& a : args) q.addBindValue(a);
    if (!q.exec()) throw SqlFailure(q.lastError());
    return q.next() ? q.record() : QSqlRecord();
}

QVariant field(const QSqlRecord& r, const QString& name)
{
    const int i = r.indexOf(name);
    return i < 0 ? QVariant() : r.value(i);
}

QString text(const QSqlRecord& r, const QString& name) { return field(r, name).toString(); }

}  // namespace

bool IsNewInRegister(const QString& surname, const QString& firstName)
{
    // Bound values, not text pasted into the statement: a quote in a name is just a letter.
    // Equality under the POLISH collation is exact (it orders names equal but for letter case
    // by their code points) and lets the look-up use the register's surname index. An empty
    // name is stored as null.
    auto condition = [](const QString& column, const QString& value) {
        return value.isEmpty() ? column + QStringLiteral(" IS NULL")
                               : column + QStringLiteral("=:") + column + QStringLiteral(" COLLATE POLISH");
    };
    TQuery* q = DM()->WQ;
    q->setSql({QStringLiteral("SELECT COUNT(*) Licznik"), QStringLiteral("FROM Podatnik"),
               QStringLiteral("WHERE ") + condition(QStringLiteral("Nazwisko"), surname),
               QStringLiteral("  AND ") + condition(QStringLiteral("Imie"), firstName)});
    if (!surname.isEmpty()) q->setParam(QStringLiteral("Nazwisko"), surname);
    if (!firstName.isEmpty()) q->setParam(QStringLiteral("Imie"), firstName);
    try {
        q->open();
    } catch (const DbError&) {
        return false;
    }
    const bool isNew = q->value(QStringLiteral("Licznik")).toInt() == 0;
    q->close();
    return isNew;
}

TPreviousYear::TPreviousYear(const QString& folder)
    : folder_(folder), prefix_(QStringLiteral("zorvik-previous-year%1:").arg(++g_connections))
{
}

TPreviousYear::~TPreviousYear() { Close(); }

QString TPreviousYear::MissingProgramHint()
{
    return QStringLiteral("Być może program Zorvik") + QStringLiteral("2007") + QStringLiteral(" nie jest zainstalowany\r") +
           QStringLiteral("lub jest zainstalowany niepoprawnie.");
}

QSqlDatabase TPreviousYear::db(const QString& component) const
{
    return QSqlDatabase::database(prefix_ + component, false);
}

bool TPreviousYear::openTable(const QString& component)
{
    const TTableDef* def = FindTableDef(component);
    // Without a configured folder there is nothing to look in: the working folder is not it.
    if (!def || folder_.isEmpty()) return false;
    const QString path = QDir(folder_).filePath(def->fileName);
    if (!QFileInfo(path).isFile()) return false;
    const QString name = prefix_ + component;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        // Nothing is written there. The connection is not opened read-only all the same: a
        // read-only connection to a file with a write-ahead log leaves the log files behind,
        // while the last ordinary connection to close removes them.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        open_ << component;
        if (!d.open()) return false;
        RegisterPolishSql(d);
        QSqlQuery q(d);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='%1'")
                        .arg(def->sqlName)) ||
            !q.next() || q.value(0).toInt() != 1)
            return false;
    }
    return true;
}

QString TPreviousYear::Open()
{
    Close();
    for (const TSourceTable& s : kSources) {
        if (!openTable(QString::fromLatin1(s.component))) {
            Close();
            return QString::fromUtf8(s.message) + MissingProgramHint();
        }
    }
    return QString();
}

void TPreviousYear::Close()
{
    for (const QString& c : std::as_const(open_)) {
        {
            QSqlDatabase d = db(c);
            if (d.isValid()) d.close();
        }
        QSqlDatabase::removeDatabase(prefix_ + c);
    }
    open_.clear();
}

QVector<TPreviousYear::TCandidate> TPreviousYear::Candidates()
{
    QVector<TCandidate> out;
    QSqlQuery q(db(QStringLiteral("Podatnik")));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT PodatId, Nazwisko, Imie FROM Podatnik "
                               "ORDER BY Nazwisko COLLATE POLISH, Imie COLLATE POLISH, rowid")))
        throw SqlFailure(q.lastError());
    while (q.next()) {
        const QString surname = q.value(1).toString();
        const QString firstName = q.value(2).toString();
        if (IsNewInRegister(surname, firstName)) out.push_back({surname + u' ' + firstName, q.value(0).toInt()});
    }
    return out;
}

bool TPreviousYear::Import(int podatId, TOfficeFinder& offices)
{
    const QSqlRecord src =
        firstRow(db(QStringLiteral("Podatnik")), QStringLiteral("SELECT * FROM Podatnik WHERE PodatId = ?"), {podatId});
    if (src.isEmpty()) return false;
    const QString glowny = text(src, QStringLiteral("Glowny"));
    // Asked again: the taxpayer may have come in earlier in this run or in an earlier one.
    if (!IsNewInRegister(text(src, QStringLiteral("Nazwisko")), text(src, QStringLiteral("Imie")))) return false;

    const QSqlRecord office = firstRow(db(QStringLiteral("Urzedy")),
                                       QStringLiteral("SELECT Nazwa, NazwaA, NazwaB, Konto FROM Urzedy WHERE UrzadId = ?"),
                                       {field(src, QStringLiteral("UrzadId"))});
    const int urzadId = offices.FindOrAdd(text(office, QStringLiteral("Nazwa")), text(office, QStringLiteral("NazwaA")),
                                          text(office, QStringLiteral("NazwaB")), text(office, QStringLiteral("Konto")));

    const bool pit36 = glowny == QLatin1String("PIT-36");
    const bool pit36L = glowny == QLatin1String("PIT-36L");
    const int pitBPod = field(src, QStringLiteral("PitBPod")).toInt();
    const int pitBMal = field(src, QStringLiteral("PitBMal")).toInt();

    TTable* t = DM()->Podatnik;
    t->ensureOpen();
    try {
        t->append();
        for (const QString& c : copiedColumns()) {
            QVariant v = field(src, c);
            if (c.endsWith(QLatin1String("DataUr")))
                v = DateOrNull(QDate::fromString(v.toString(), Qt::ISODate));
            t->setValue(c, v);
        }
        for (const QString& p : {QString(), QStringLiteral("M")})
            if (IsVoivodeshipName(text(src, p + QStringLiteral("Wojew"))))
                t->setValue(p + QStringLiteral("Kraj"), QStringLiteral("Polska"));
        t->setValue(QStringLiteral("UrzadId"), urzadId);
        if (pit36 || pit36L) t->setValue(QStringLiteral("PitBPod"), pitBPod);
        if (pit36) t->setValue(QStringLiteral("PitBMal"), pitBMal);
        t->post();
    } catch (...) {
        t->cancel();
        throw;
    }
    const int newId = t->asInt(QStringLiteral("PodatId"));
    if (pit36 || pit36L) copyAttachments(podatId, newId, 0, pitBPod);
    if (pit36) copyAttachments(podatId, newId, 1, pitBMal);
    return true;
}

void TPreviousYear::copyAttachments(int oldId, int newId, int person, int count)
{
    const QString code = RodzCode(person);
    TTable* b = DM()->PitB;
    b->ensureOpen();
    for (int k = 1; k <= count; ++k) {
        const QSqlRecord src = firstRow(db(QStringLiteral("PitB")),
                                        QStringLiteral("SELECT * FROM PitB WHERE PodatId = ? AND Rodz = ? AND NrZal = ?"),
                                        {oldId, code, k});
        if (src.isEmpty()) continue;
        const QStringList key{QStringLiteral("PodatId"), QStringLiteral("Rodz"), QStringLiteral("NrZal")};
        if (!b->lookup(key, {newId, code, k}, QStringLiteral("PodatId")).isNull()) continue;
        try {
            b->append();
            b->setValue(QStringLiteral("PodatId"), newId);
            b->setValue(QStringLiteral("Rodz"), code);
            b->setValue(QStringLiteral("NrZal"), k);
            for (const QString& c : kPitBColumns) {
                QVariant v = field(src, c);
                // A share of nothing is left empty, as a share nobody typed.
                if (kShares.contains(c) && !v.isNull() && v.toDouble() == 0.0) v = QVariant();
                b->setValue(c, v);
            }
            b->post();
        } catch (...) {
            b->cancel();
            throw;
        }
    }
}
