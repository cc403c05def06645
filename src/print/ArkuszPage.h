#pragma once
// A page of the complete printout drawn from the form's sheet and filled from its model, by the
// rules every form shares: identification texts in upper case (postal codes and free texts as
// typed), digits on their combs, squares from the model's flags, amounts with PrintZero :=
// GetDruk and the value only when printable, the spouse's part empty outside joint filing.

#include "forms/FormRegistry.h"
#include "print/PrevPage.h"

#include <QList>
#include <QPrinter>

#include <functional>
#include <memory>
#include <vector>

struct TRunSettings;

class TArkuszPage : public TPrevPage {
    Q_OBJECT
public:
    // The components of the sheet; `types` answers which kind of value an Auto cell holds.
    TArkuszPage(const TFormEntry& form, const TSheet& sheet, const TFormValues& types, QObject* parent = nullptr);

    // Shading and data font of the settings, then every cell from the model.
    void Fill(const TFormValues& m, const TRunSettings& settings);

    const TSheet& sheet() const { return sheet_; }

private:
    const TSheet& sheet_;
    const TFormValues& types_;
};

using TArkuszPages = std::vector<std::unique_ptr<TArkuszPage>>;
// What a form prints beyond its cells, called with each filled page.
using TWydrukHook = std::function<void(TArkuszPage& page, const TFormValues& m)>;
// Every printed page of the form, filled from the model (the print settings of the program).
TArkuszPages FormPages(const TFormEntry& form, const TFormValues& m, const TWydrukHook& hook = {});
QList<const TQRPage*> PageList(const TArkuszPages& pages);

// The duplex setting (0 off; otherwise the system's code: 1 simplex, 2 long edge, 3 short edge).
QPrinter::DuplexMode DuplexModeOf(int setting);
// Prints the pages as one job with the duplex setting applied.
bool PrintComposite(QPrinter& printer, const QList<const TQRPage*>& pages);
// The pages into a PDF file.
bool SavePagesPdf(const TArkuszPages& pages, const QString& path);
