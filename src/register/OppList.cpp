/*
 * Imports a list of organisations from a CSV file into the Opp table and stores the list's state
 * date with it. LoadOppListFile reads the file, and ReadOppList parses and checks each line,
 * stopping at the first error. ReplaceOppList then swaps the table's contents and the date in one
 * transaction. OppListState reads that date back and falls back to the file's modification date.
 */
#include "register/OppList.h"

#include "core/FDM.h"
#include "core/Schema.h"
#include "core/Windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

constexpr int kKrsDigits = 10;

// The fields of one line split at `sep`. A field in double quotes may hold the separator;
// "" inside quotes is one quote. False when a quote is left open.
bool splitFields(const QString& line, QChar sep, QStringList* out)
{
    out->clear();
    QString field;
    bool quoted = false;
    // "a;b";c gives a;b and c, and "x""y" gives x"y; a quote in the middle of a field also opens
    // quoting.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') field += c;
            else if (i + 1 < line.size() && line[i + 1] == u'"') field += c, ++i;
            else quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == sep) {
            *out << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    *out << field.trimmed();
    return !quoted;
}

// The first column whose title matches.
int findColumn(const QStringList& header, const std::function<bool(const QString&)>& match)
{
    for (int i = 0; i < header.size(); ++i)
        if (match(header[i].toLower())) return i;
    return -1;
}

// The text cut to the width of its column in OPP.
QString fit(const QString& text, const QString& column)
{
    const TTableDef* d = FindTableDef(QStringLiteral("Opp"));
    const int i = d ? d->fieldIndex(column) : -1;
    const int width = i >= 0 ? d->fields[i].size : 0;
    // Without a table definition or a width, the text stays whole; a cut text is trimmed, so a cut
    // never leaves trailing blanks.
    return width > 0 && text.size() > width ? text.left(width).trimmed() : text;
}

QString lineError(int line, const QString& what) { return QStringLiteral("Wiersz %1: %2").arg(line).arg(what); }

[[noreturn]] void failed(QSqlDatabase& db, const QSqlError& e)
{
    db.rollback();
    // Rolling back before throwing leaves the old list in place; [[noreturn]] lets callers skip a
    // return after the call.
    throw DbError(QStringLiteral("Nie udało się zapisać listy organizacji: ") + e.text());
}

}  // namespace

TOppList ReadOppList(const QByteArray& bytes)
{
    TOppList out;
    QString text = DecodeUtf8OrWindows1250(bytes);
    // Dropping carriage returns lets files with CRLF line ends split on \n alone.
    text.remove(u'\r');
    const QStringList lines = text.split(u'\n');

    int headerAt = 0;
    while (headerAt < lines.size() && lines[headerAt].trimmed().isEmpty()) ++headerAt;
    if (headerAt == lines.size()) {
        out.error = QStringLiteral("Plik nie zawiera listy organizacji.");
        return out;
    }
    // A semicolon anywhere in the header makes it the separator for the whole file; otherwise the
    // comma is used.
    const QChar sep = lines[headerAt].contains(u';') ? u';' : u',';
    QStringList header;
    if (!splitFields(lines[headerAt], sep, &header)) {
        out.error = lineError(headerAt + 1, QStringLiteral("niezamknięty cudzysłów."));
        return out;
    }
    const int krs = findColumn(header, [](const QString& h) { return h.contains(QLatin1String("krs")); });
    const int nazwa = findColumn(header, [](const QString& h) { return h.startsWith(QLatin1String("nazwa")); });
    const int wojew = findColumn(header, [](const QString& h) { return h.startsWith(QLatin1String("wojew")); });
    const int miasto = findColumn(header, [](const QString& h) {
        return h.startsWith(QLatin1String("miejscow")) || h.startsWith(QLatin1String("miasto"));
    });
    // The KRS and name columns are required; the voivodeship and town columns may be missing and
    // then stay -1.
    if (krs < 0 || nazwa < 0) {
        out.error = lineError(headerAt + 1, krs < 0 ? QStringLiteral("wiersz nagłówka nie ma kolumny z numerem KRS.")
                                                    : QStringLiteral("wiersz nagłówka nie ma kolumny z nazwą organizacji."));
        return out;
    }
    // The highest column index fixes the minimum field count: krs 0, nazwa 1, miasto 3 and no
    // wojew give 4. The -1 of a missing column never raises it.
    const int need = std::max({krs, nazwa, wojew, miasto}) + 1;

    QHash<QString, int> seen;   // KRS number -> line
    QStringList f;
    for (int i = headerAt + 1; i < lines.size(); ++i) {
        const int line = i + 1;
        if (lines[i].trimmed().isEmpty()) continue;
        if (!splitFields(lines[i], sep, &f)) {
            out.error = lineError(line, QStringLiteral("niezamknięty cudzysłów."));
            return out;
        }
        if (f.size() < need) {
            out.error = lineError(line, QStringLiteral("za mało pól (%1 zamiast %2).").arg(f.size()).arg(need));
            return out;
        }
        const QString number = f[krs];
        bool digits = !number.isEmpty() && number.size() <= kKrsDigits;
        for (const QChar c : number) digits = digits && c.isDigit() && c.unicode() < 0x80;
        if (!digits) {
            out.error = lineError(line, QStringLiteral("nieprawidłowy numer KRS „%1”.").arg(number));
            return out;
        }
        TOrganizacja o;
        // Numbers of 1 to 10 ASCII digits are padded to ten: "1234" becomes "0000001234", so
        // "1234" and "001234" count as the same KRS.
        o.KRS = number.rightJustified(kKrsDigits, u'0');
        o.Nazwa = fit(f[nazwa], QStringLiteral("Nazwa"));
        if (o.Nazwa.isEmpty()) {
            out.error = lineError(line, QStringLiteral("brak nazwy organizacji."));
            return out;
        }
        // value gives 0 for an unseen number, and data lines are numbered from 2, so 0 can only
        // mean unseen.
        if (const int first = seen.value(o.KRS)) {
            out.error = lineError(line, QStringLiteral("numer KRS %1 jest już w wierszu %2.").arg(o.KRS).arg(first));
            return out;
        }
        seen.insert(o.KRS, line);
        if (wojew >= 0) o.Wojew = fit(f[wojew], QStringLiteral("Wojew"));
        if (miasto >= 0) o.Miasto = fit(f[miasto], QStringLiteral("Miasto"));
        out.rows << o;
    }
    // A file with a header followed only by blank lines is refused as well.
    if (out.rows.isEmpty()) out.error = QStringLiteral("Plik nie zawiera żadnej organizacji, tylko wiersz nagłówka.");
    return out;
}

void ReplaceOppList(const QVector<TOrganizacja>& rows, const QDate& state)
{
    TTable* t = DM()->Opp;
    t->ensureOpen();
    const QString path = QFileInfo(t->filePath()).absoluteFilePath();
    DM()->requireSameFile(path);
    QSqlDatabase db = t->database();
    // Every failure from here rolls back through failed, so the table keeps its old rows unless
    // all inserts and the date commit together.
    if (!db.transaction()) failed(db, db.lastError());
    QSqlQuery q(db);
    // Deleting every row first makes the import a full replacement, not a merge.
    if (!q.exec(QStringLiteral("DELETE FROM \"%1\"").arg(t->sqlName()))) failed(db, q.lastError());
    if (!q.prepare(QStringLiteral("INSERT INTO \"%1\" (\"KRS\", \"Nazwa\", \"Wojew\", \"Miasto\") VALUES (?, ?, ?, ?)")
                       .arg(t->sqlName())))
        failed(db, q.lastError());
    for (const TOrganizacja& o : rows) {
        q.bindValue(0, o.KRS);
        q.bindValue(1, o.Nazwa);
        q.bindValue(2, o.Wojew);
        q.bindValue(3, o.Miasto);
        if (!q.exec()) failed(db, q.lastError());
    }
    // The date goes into the file with the rows: the header's user version holds it as
    // yyyymmdd, so that it travels with the file into backups and back.
    const int stamp = state.isValid() ? state.year() * 10000 + state.month() * 100 + state.day() : 0;
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(stamp))) failed(db, q.lastError());
    if (!db.commit()) failed(db, db.lastError());
    DM()->fileWritten(path);
}

// error must point to a string; count may be null.
bool LoadOppListFile(const QString& path, const QDate& state, QString* error, int* count)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Nie można odczytać pliku %1.").arg(shown);
        return false;
    }
    // An unreadable or unparsable file leaves the table untouched, since ReplaceOppList runs only
    // after a parse without errors.
    const TOppList list = ReadOppList(file.readAll());
    if (!list.error.isEmpty()) {
        *error = QStringLiteral("Lista organizacji nie została wczytana: plik %1 jest niepoprawny.\n").arg(shown) + list.error;
        return false;
    }
    try {
        ReplaceOppList(list.rows, state);
    } catch (const DbError& e) {
        *error = e.message();
        return false;
    }
    if (count) *count = int(list.rows.size());
    return true;
}

QDate OppListState()
{
    TTable* t = DM()->Opp;
    t->ensureOpen();
    QSqlQuery q(t->database());
    // An empty table gives a null date, whatever the header holds.
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\")").arg(t->sqlName())) || !q.next() ||
        !q.value(0).toBool())
        return {};
    int stamp = 0;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) stamp = q.value(0).toInt();
    // A stamp of 0 gives an invalid date, so the file's modification date is used instead.
    const QDate kept(stamp / 10000, stamp / 100 % 100, stamp % 100);
    return kept.isValid() ? kept : QFileInfo(t->filePath()).lastModified().date();
}
