#pragma once
// A text file in the Windows INI form ("[section]" lines, each followed by "key=value" lines),
// read and written as the Windows programs that share these files do: section and key names
// ignore letter case, blanks around names and values are dropped, a value in a pair of
// quotes loses them, lines starting with ';' are comments, the first of two equal keys wins.
// Unlike QSettings it keeps sections and keys in the order they were written, writes
// Windows-1250 and reads either Windows-1250 or UTF-8.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class TIniFile {
public:
    // The sections of a text. Never fails: what is not a section or a key line is skipped.
    static TIniFile Parse(QStringView text);
    // The sections of a file (Windows-1250 or UTF-8, detected). False when the file cannot
    // be read; `error` then says why.
    static bool Load(const QString& path, TIniFile& out, QString* error = nullptr);

    bool hasSection(const QString& section) const;
    // The value; `def` when the section or the key is absent.
    QString value(const QString& section, const QString& key, const QString& def = QString()) const;
    // Section names in file order (as first written).
    QStringList sections() const;
    // Key names of a section in file order.
    QStringList keys(const QString& section) const;
    // Number of keys of a section (0 when absent).
    int keyCount(const QString& section) const;

    // Sets a value: a new section goes to the end of the file, a new key to the end of its
    // section, an existing key keeps its place. Line breaks in the value become blanks, so a
    // value can never start a line of its own.
    void setValue(const QString& section, const QString& key, const QString& value);

    // The file's text with Windows line ends.
    QString text() const;
    // The file's bytes: Windows-1250, or UTF-8 when some character has no Windows-1250 byte
    // (a file that keeps every letter is worth more than one the oldest readers fully read).
    QByteArray encoded() const;
    // Writes the file through a temporary file beside `path` that replaces it only when
    // complete: a failure leaves an existing file as it was. False on failure.
    bool Save(const QString& path, QString* error = nullptr) const;

private:
    struct Section {
        QString name;
        QVector<std::pair<QString, QString>> entries;
        QHash<QString, int> index;   // upper-cased key -> entry
    };
    Section* find(const QString& section);
    const Section* find(const QString& section) const;

    QVector<Section> sections_;
    QHash<QString, int> index_;   // upper-cased section name -> section
};
