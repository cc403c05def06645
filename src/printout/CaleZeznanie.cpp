/*
 * Builds a taxpayer's whole return from the register's filed forms. Load makes one part per form,
 * loads and checks its model, and appends its pages, noting where each part starts so bookmarks
 * point at it. Forms with no maker or sheets go to the skipped list. SavePdf writes the pages to a
 * ".part" file beside the target and renames it into place. SaveReturnsPdf repeats this per
 * taxpayer, naming files from the register's names.
 */
#include "printout/CaleZeznanie.h"

#include "core/FDM.h"
#include "core/Globals.h"
#include "declarations/Formy.h"
#include "register/PodatnikRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool TCaleZeznanie::Load(int podatId)
{
    // Clearing all three lists lets Load run again on the same object without mixing taxpayers.
    parts_.clear();
    pages_.clear();
    skipped_.clear();
    for (const TFiledForm& f : FiledForms(DM(), podatId)) {
        const TFormEntry* e = FindForm(f.formKind);
        if (!e) continue;
        TZeznanieCzesc part;
        part.form = e;
        part.target = {podatId, f.person, f.nrZal};
        part.title = FormTitle(*e, part.target);
        if (!e->make || !e->sheets) {
            skipped_ << part.title;
            continue;
        }
        part.model = e->make();
        // A model that fails to load leaves neither a skipped entry nor pages.
        if (!part.model->LoadFor(part.target)) continue;
        part.errors = FormErrors(*part.model);
        // The part starts after the pages already added, so after a 4-page first part the second
        // starts at index 4.
        part.firstPage = int(pages_.size());
        for (auto& p : FormPrintout(*e, *part.model)) pages_.push_back(std::move(p));
        parts_.push_back(std::move(part));
    }
    return !pages_.empty();
}

int TCaleZeznanie::errorCount() const
{
    int n = 0;
    for (const TZeznanieCzesc& p : parts_) n += int(p.errors.size());
    return n;
}

QVector<TFormWithErrors> TCaleZeznanie::withErrors() const
{
    QVector<TFormWithErrors> out;
    for (const TZeznanieCzesc& p : parts_)
        if (!p.errors.isEmpty()) out.append({p.form->kind, p.target, p.title, int(p.errors.size())});
    return out;
}

QVector<TPdfBookmark> TCaleZeznanie::bookmarks() const
{
    QVector<TPdfBookmark> out;
    for (const TZeznanieCzesc& p : parts_) out.append({p.title, p.firstPage});
    return out;
}

bool TCaleZeznanie::SavePdf(const QString& path) const
{
    const QString part = path + QStringLiteral(".part");
    // A leftover ".part" is removed first, and each failure path removes it again.
    QFile::remove(part);
    if (!SavePagesPdf(pages_, part) || !AddPdfOutline(part, bookmarks())) {
        QFile::remove(part);
        return false;
    }
    // The old file is removed before the rename, and a failed removal keeps it untouched.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        QFile::remove(part);
        return false;
    }
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

TTaxpayerName TaxpayerName(int podatId)
{
    TTable* p = DM()->Podatnik;
    p->ensureOpen();
    const auto row = p->select(QStringLiteral("PodatId = ?"), {podatId}, {QStringLiteral("Nazwisko"), QStringLiteral("Imie")});
    if (row.isEmpty()) return {};
    return {row.first()[0].toString(), row.first()[1].toString()};
}

QString ReturnFileName(const QString& surname, const QString& firstName, int podatId)
{
    auto plain = [](const QString& s) {
        QString out;
        // Decomposition splits "ó" into "o" plus a non-spacing mark, which is dropped. "ł" has no
        // decomposition, so it is mapped by hand.
        for (QChar c : s.normalized(QString::NormalizationForm_D)) {
            if (c == u'ł') c = u'l';
            else if (c == u'Ł') c = u'L';
            if (c.category() == QChar::Mark_NonSpacing) continue;
            // Any other character becomes one underscore, never leading or doubled, so "O'Brien"
            // gives "O_Brien".
            if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-')) out += c;
            else if (!out.isEmpty() && !out.endsWith(u'_')) out += u'_';
        }
        while (out.endsWith(u'_')) out.chop(1);
        return out.left(60);
    };
    QStringList parts;
    for (const QString& s : {plain(surname), plain(firstName)})
        if (!s.isEmpty()) parts << s;
    parts << QString::number(podatId);
    return parts.join(u'_') + QStringLiteral(".pdf");
}

TBatchResult SaveReturnsPdf(const QVector<int>& ids, const QString& folder,
                            const std::function<bool(int, int, const QString&)>& progress)
{
    TBatchResult r;
    const QDir dir(folder);
    for (int i = 0; i < ids.size(); ++i) {
        const TTaxpayerName who = TaxpayerName(ids[i]);
        const QString name = who.full();
        // Progress is reported before each taxpayer loads. After a full run it is called once more
        // with done equal to total and an empty name.
        if (progress && !progress(i, int(ids.size()), name)) {
            r.cancelled = true;
            break;
        }
        TCaleZeznanie z;
        if (!z.Load(ids[i])) {
            r.skipped << name;
            continue;
        }
        const QString path = dir.filePath(ReturnFileName(who.surname, who.firstName, ids[i]));
        if (!z.SavePdf(path)) {
            r.failed << QDir::toNativeSeparators(path);
            continue;
        }
        ++r.written;
        if (const auto bad = z.withErrors(); !bad.isEmpty()) {
            QStringList forms;
            for (const TFormWithErrors& f : bad) forms << QStringLiteral("%1: %2").arg(f.title).arg(f.errors);
            r.withErrors << name + QStringLiteral(" (") + forms.join(QStringLiteral(", ")) + u')';
        }
    }
    if (progress && !r.cancelled) progress(int(ids.size()), int(ids.size()), QString());
    return r;
}
