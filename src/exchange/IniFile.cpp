/*
 * Keeps an INI file in memory as a vector of sections in file order. Each section is a vector of
 * key/value pairs, and hashes map upper-cased names to vector positions for lookup that ignores
 * letter case. Parse and Load fill it from text; value, keys and sections read it; setValue adds
 * or overwrites; text, encoded and Save turn it back into bytes. Both hashes hold indices rather
 * than pointers, so they stay correct when a vector grows, and each insert pushes onto a vector
 * and records its index together.
 */
#include "exchange/IniFile.h"

#include "core/Windows1250.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Blanks around a name are ignored and letters are compared upper-cased, so " Zestaw1 " and
// "ZESTAW1" name one section.
QString nameKey(QStringView name) { return name.trimmed().toString().toUpper(); }

// A value as the Windows INI service gives it back: trimmed, one pair of quotes removed.
QString cleanValue(QStringView v)
{
    v = v.trimmed();
    // Quotes are removed only when both ends carry the same kind: "a b" in double quotes gives a
    // b, while a value with only an opening quote stays as it is. Blanks inside the quotes are
    // kept.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v.toString();
}

QString oneLine(const QString& s)
{
    // The string comes back unchanged when there is nothing to replace.
    if (!s.contains(u'\r') && !s.contains(u'\n')) return s;
    QString out = s;
    out.replace(u'\r', u' ').replace(u'\n', u' ');
    return out;
}

}  // namespace

TIniFile TIniFile::Parse(QStringView text)
{
    TIniFile f;
    Section* current = nullptr;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        const QStringView line = text.sliced(pos, end - pos).trimmed();
        pos = end;
        if (pos < text.size() && text[pos] == u'\r') ++pos;
        if (pos < text.size() && text[pos] == u'\n') ++pos;

        if (line.isEmpty() || line.front() == u';') continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            // A header without ']' takes the rest of the line as its name.
            const QStringView name = (close < 0 ? line.sliced(1) : line.sliced(1, close - 1)).trimmed();
            const QString key = nameKey(name);
            auto it = f.index_.constFind(key);
            // A header seen again reopens the earlier section, so its keys join that section and
            // the first spelling of the name stays.
            if (it == f.index_.constEnd()) {
                f.sections_.push_back(Section{name.toString(), {}, {}});
                it = f.index_.insert(key, int(f.sections_.size()) - 1);
            }
            // current is set only after any push_back, since growth can move the sections and an
            // older pointer would point at freed memory.
            current = &f.sections_[*it];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Key lines before the first section, lines without '=', and lines starting with '=' are
        // skipped.
        if (!current || eq <= 0) continue;
        const QStringView name = line.first(eq).trimmed();
        if (name.isEmpty()) continue;
        const QString key = nameKey(name);
        if (current->index.contains(key)) continue;   // the first one counts
        current->index.insert(key, int(current->entries.size()));
        current->entries.push_back({name.toString(), cleanValue(line.sliced(eq + 1))});
    }
    return f;
}

bool TIniFile::Load(const QString& path, TIniFile& out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return false;
    }
    // out is replaced only after a complete read, so a failed Load leaves it as it was.
    out = Parse(DecodeUtf8OrWindows1250(bytes));
    return true;
}

TIniFile::Section* TIniFile::find(const QString& section)
{
    const auto it = index_.constFind(nameKey(section));
    return it == index_.constEnd() ? nullptr : &sections_[*it];
}

const TIniFile::Section* TIniFile::find(const QString& section) const
{
    const auto it = index_.constFind(nameKey(section));
    return it == index_.constEnd() ? nullptr : &sections_[*it];
}

bool TIniFile::hasSection(const QString& section) const { return find(section) != nullptr; }

QString TIniFile::value(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = find(section);
    if (!s) return def;
    const auto it = s->index.constFind(nameKey(key));
    return it == s->index.constEnd() ? def : s->entries[*it].second;
}

QStringList TIniFile::sections() const
{
    QStringList out;
    for (const Section& s : sections_) out << s.name;
    return out;
}

QStringList TIniFile::keys(const QString& section) const
{
    QStringList out;
    if (const Section* s = find(section))
        for (const auto& e : s->entries) out << e.first;
    return out;
}

int TIniFile::keyCount(const QString& section) const
{
    const Section* s = find(section);
    return s ? int(s->entries.size()) : 0;
}

void TIniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    Section* s = find(section);
    if (!s) {
        sections_.push_back(Section{section, {}, {}});
        index_.insert(nameKey(section), int(sections_.size()) - 1);
        // The new section is the last element, so back() is the one just pushed.
        s = &sections_.back();
    }
    const QString k = nameKey(key);
    const auto it = s->index.constFind(k);
    if (it != s->index.constEnd()) {
        // Overwriting keeps the entry's position and the key's first spelling.
        s->entries[*it].second = oneLine(value);
        return;
    }
    s->index.insert(k, int(s->entries.size()));
    s->entries.push_back({key, oneLine(value)});
}

QString TIniFile::text() const
{
    QString out;
    for (const Section& s : sections_) {
        // Each line ends with CR LF, and no blank line separates sections.
        out += u'[' + s.name + QStringLiteral("]\r\n");
        for (const auto& e : s.entries) out += e.first + u'=' + e.second + QStringLiteral("\r\n");
    }
    return out;
}

QByteArray TIniFile::encoded() const
{
    const QString t = text();
    // The whole file uses one encoding, so a single character outside the code page turns all of
    // it into UTF-8.
    return FitsWindows1250(t) ? ToWindows1250(t) : t.toUtf8();
}

bool TIniFile::Save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    // With the fallback off, QSaveFile fails instead of writing straight into the target when it
    // cannot make a temporary file beside it.
    file.setDirectWriteFallback(false);
    const QByteArray bytes = encoded();
    // A short write also counts as failure. Only commit replaces the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
