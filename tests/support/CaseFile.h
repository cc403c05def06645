#pragma once
// Files of cases read by table-driven tests. A file that cannot be read is an error that names
// it: a test must fail then, never pass with no cases.

#include <QFile>
#include <QStringList>
#include <QTextStream>

struct CaseLines {
    QStringList lines;   // the file's lines, blank lines and "#" comments left out
    QString error;       // empty when the file was read
};

inline CaseLines ReadCaseLines(const QString& path)
{
    CaseLines out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.error = QStringLiteral("cannot open the file of cases %1: %2").arg(path, f.errorString());
        return out;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) out.lines << line;
    }
    return out;
}
