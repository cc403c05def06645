#pragma once
// What windows and paper read of any form, box by box: the complete printout fills its sheets
// from it, the overprint prints from it, the editor shows it. The form models answer it from
// their box tables; a form without a box answers "no value".

#include "core/Amount.h"

#include <QDate>
#include <QString>

// What a box holds. Amounts are the form's money boxes; the others are the texts, dates,
// squares and counts of the paper form.
enum class BoxType : quint8 {
    Amount,
    Text,      // one line
    Memo,      // several lines (stored joined by CR LF)
    Date,
    Squares,   // one square (column as named) or several (columns "<column>_1" .. "_n")
    Count,     // a whole number, kept as whole złoty so that it prints and counts like an amount
};

// Which form, for whom: the taxpayer, the person ("P" the taxpayer, "M" the spouse) and the
// number of the attachment among the person's attachments of its kind.
struct TFormTarget {
    int podatId = 0;
    int person = 0;   // 0 the taxpayer, 1 the spouse
    int nrZal = 1;
};

class TFormValues {
public:
    virtual ~TFormValues() = default;

    virtual int FormKind() const = 0;
    // The spouse's part counts and prints (joint filing).
    virtual bool SpouseActive() const = 0;
    // Whether the form has box n (of any type).
    virtual bool KnowsBox(int box) const = 0;
    virtual BoxType TypeOf(int box) const = 0;

    virtual Amount GetPole(int box) const = 0;
    virtual bool GetDruk(int box) const = 0;
    virtual bool IsWhole(int box) const = 0;
    virtual QString BoxText(int box) const = 0;
    virtual QDate BoxDate(int box) const = 0;
    // Square `square` of box n (0: a box that is one square).
    virtual bool Square(int box, int square) const = 0;
    virtual int Count(int box) const = 0;
};

// A form model that can be loaded for a target and checked: what printing needs of a form.
class TFormModel : public TFormValues {
public:
    // Fills the model; false when there is nothing to load (no taxpayer: a warning was shown).
    virtual bool LoadFor(const TFormTarget& target) = 0;
    // Empties the error list and adds a row per failed check.
    virtual void Verify() const = 0;
};
