#include "print/PdfOutline.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

namespace {

// The value of `/Key n` in a dictionary's text, -1 when it is not there.
int number(const QByteArray& dict, const char* key)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of object `n` from "n 0 obj" to "endobj", found by the cross-reference table.
QByteArray objectText(const QByteArray& pdf, int n)
{
    const QByteArray head = QByteArray::number(n) + " 0 obj";
    qsizetype at = -1;
    for (qsizetype from = 0; (from = pdf.indexOf(head, from)) >= 0; from += head.size()) {
        if (from == 0 || pdf[from - 1] == '\n' || pdf[from - 1] == '\r') at = from;   // the last one wins
    }
    if (at < 0) return {};
    const qsizetype end = pdf.indexOf("endobj", at);
    return end < 0 ? QByteArray() : pdf.mid(at, end - at);
}

// A text string of the document: UTF-16 with its byte order mark, in hex.
QByteArray pdfText(const QString& s)
{
    QByteArray hex = "<FEFF";
    for (QChar c : s) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

}  // namespace

bool AddPdfOutline(const QString& path, const QVector<TPdfBookmark>& marks)
{
    if (marks.isEmpty()) return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray pdf = f.readAll();
    f.close();
    if (!pdf.startsWith("%PDF-")) return false;

    // The trailer of the last update: size, root, info and where its cross-references are.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) return false;
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    const int size = number(trailer, "Size");
    const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    const QRegularExpression infoRe(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    const auto root = rootRe.match(QString::fromLatin1(trailer));
    const auto info = infoRe.match(QString::fromLatin1(trailer));
    const qlonglong prevXref = pdf.mid(startAt + 9, 24).trimmed().split('\n').first().trimmed().toLongLong();
    if (size <= 0 || !root.hasMatch() || prevXref <= 0) return false;
    const int rootNo = root.captured(1).toInt();

    // The pages in order, from the page tree's kids (the program writes one level).
    const QByteArray catalog = objectText(pdf, rootNo);
    const QRegularExpression pagesRe(QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R"));
    const auto pagesRef = pagesRe.match(QString::fromLatin1(catalog));
    if (!pagesRef.hasMatch()) return false;
    const int pagesNo = pagesRef.captured(1).toInt();
    const QByteArray pages = objectText(pdf, pagesNo);
    const qsizetype kidsAt = pages.indexOf("/Kids");
    const qsizetype open = pages.indexOf('[', kidsAt), close = pages.indexOf(']', open);
    if (kidsAt < 0 || open < 0 || close < 0) return false;
    QVector<int> pageNos;
    const QRegularExpression refRe(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = refRe.globalMatch(QString::fromLatin1(pages.mid(open, close - open))); it.hasNext();)
        pageNos.append(it.next().captured(1).toInt());
    for (const TPdfBookmark& m : marks)
        if (m.page < 0 || m.page >= pageNos.size()) return false;

    // The update: the outline root, one entry per mark, and the catalog pointing at them.
    QByteArray upd;
    QVector<qlonglong> offsets;   // of objects size .. size + marks, then of the catalog
    const qlonglong base = pdf.size();
    if (!pdf.endsWith('\n')) upd += '\n';
    const int outlineNo = size;
    auto obj = [&](int n, const QByteArray& body) {
        offsets.append(base + upd.size());
        upd += QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n";
    };
    const int count = int(marks.size());
    obj(outlineNo, "<<\n/Type /Outlines\n/First " + QByteArray::number(outlineNo + 1) + " 0 R\n/Last " +
                       QByteArray::number(outlineNo + count) + " 0 R\n/Count " + QByteArray::number(count) + "\n>>");
    for (int i = 0; i < count; ++i) {
        const int n = outlineNo + 1 + i;
        QByteArray body = "<<\n/Title " + pdfText(marks[i].title) + "\n/Parent " + QByteArray::number(outlineNo) +
                          " 0 R\n";
        if (i > 0) body += "/Prev " + QByteArray::number(n - 1) + " 0 R\n";
        if (i + 1 < count) body += "/Next " + QByteArray::number(n + 1) + " 0 R\n";
        body += "/Dest [" + QByteArray::number(pageNos[marks[i].page]) + " 0 R /Fit]\n>>";
        obj(n, body);
    }
    obj(rootNo, "<<\n/Type /Catalog\n/Pages " + QByteArray::number(pagesNo) + " 0 R\n/Outlines " +
                    QByteArray::number(outlineNo) + " 0 R\n/PageMode /UseOutlines\n>>");

    const qlonglong xrefAt = base + upd.size();
    auto entry = [](qlonglong off) { return QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n"; };
    upd += "xref\n0 1\n0000000000 65535 f \n";
    upd += QByteArray::number(rootNo) + " 1\n" + entry(offsets.last());
    upd += QByteArray::number(outlineNo) + ' ' + QByteArray::number(count + 1) + '\n';
    for (int i = 0; i <= count; ++i) upd += entry(offsets[i]);
    upd += "trailer\n<<\n/Size " + QByteArray::number(size + count + 1) + "\n/Root " + QByteArray::number(rootNo) +
           " 0 R\n";
    if (info.hasMatch()) upd += "/Info " + info.captured(1).toLatin1() + " 0 R\n";
    upd += "/Prev " + QByteArray::number(prevXref) + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";

    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool ok = f.write(upd) == upd.size();
    f.close();
    if (!ok) f.resize(pdf.size());   // leave the file as it was
    return ok;
}
