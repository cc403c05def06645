#pragma once
// A taxpayer's whole return: every form the register says the taxpayer files, in the order
// they go to the office, loaded, checked and printed as one document; and the whole returns of
// many taxpayers into one PDF file each.

#include "forms/PrzedDrukiem.h"
#include "print/PdfOutline.h"
#include "printout/Wydruki.h"

#include <functional>
#include <memory>
#include <vector>

struct TZeznanieCzesc {
    const TFormEntry* form = nullptr;
    TFormTarget target;
    QString title;                        // "PIT/B nr 2 – małżonek"
    std::unique_ptr<TFormModel> model;    // the pages read it while they live
    QVector<TBlad> errors;                // what its checks found
    int firstPage = 0;                    // 0-based page of the document where it starts
};

class TCaleZeznanie {
public:
    // Loads, checks and fills every filed form of the taxpayer; false when there is nothing
    // to print (no such taxpayer, the main declaration not filled in).
    bool Load(int podatId);

    const std::vector<TZeznanieCzesc>& parts() const { return parts_; }
    const TArkuszPages& pages() const { return pages_; }
    // The pages, for a window that shows them; this object must outlive them (they read the
    // models).
    TArkuszPages takePages() { return std::move(pages_); }
    // Forms the taxpayer files that the program cannot print yet.
    const QStringList& skipped() const { return skipped_; }
    int errorCount() const;
    QVector<TFormWithErrors> withErrors() const;
    QVector<TPdfBookmark> bookmarks() const;

    // The document into a PDF file with one bookmark per form. The file appears whole or not
    // at all: it is written beside its place and moved there when complete.
    bool SavePdf(const QString& path) const;

private:
    std::vector<TZeznanieCzesc> parts_;   // before the pages: destroyed after them
    TArkuszPages pages_;
    QStringList skipped_;
};

// A taxpayer's names from the register; empty for an unknown taxpayer.
struct TTaxpayerName {
    QString surname, firstName;
    QString full() const { return (surname + u' ' + firstName).trimmed(); }   // "Nowak Jan"
};
TTaxpayerName TaxpayerName(int podatId);

// A file name for a taxpayer's return that every file system takes: surname, first name and
// the taxpayer's id, Polish letters spelled without their marks ("Zolc_Lukasz_12.pdf").
QString ReturnFileName(const QString& surname, const QString& firstName, int podatId);

// The outcome of writing many returns.
struct TBatchResult {
    int written = 0;
    QStringList withErrors;   // "Nowak Jan (PIT-37: 2)"
    QStringList skipped;      // "Nowak Jan" — nothing to print
    QStringList failed;       // files that could not be written
    bool cancelled = false;
};

// One PDF per taxpayer of `ids` into `folder`. `progress(done, total, name)` is called before
// each taxpayer; returning false stops (what is written stays; nothing half-written does).
TBatchResult SaveReturnsPdf(const QVector<int>& ids, const QString& folder,
                            const std::function<bool(int done, int total, const QString& name)>& progress = {});
