/*
 * Keeps one form's box values in parallel vectors indexed by each box's position in the box table,
 * with idx_ turning a box number into that position. Accessors look the box up, check its kind and
 * type, and then read or write val_ (amounts and counts), src_ (kept-apart sources), blank_ (blank
 * flags) or other_ (texts, dates and square masks). Setters that change a value call the form's
 * Calculate unless suspendCalc_ is set, so bulk fills should hold it back with TSuspendCalc and
 * calculate once afterwards. Box numbers missing from the table fall through to the identification
 * part in id_, when the form has one.
 */
#include "forms/Formularz.h"

#include "core/FDM.h"
#include "core/Messages.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// Shared empty note returned by reference when no note exists, so the reference callers get
// outlives the call.
const TFieldNote kNoNote;
}

// A found row is only put into edit mode and its key columns stay as they are. values must hold at
// least as many entries as keys, because the append loop indexes both by the same position.
void EditOrAppendRow(TTable* t, const QStringList& keys, const QVariantList& values)
{
    t->ensureOpen();
    if (t->locate(keys, values)) {
        t->edit();
        return;
    }
    t->append();
    for (int i = 0; i < keys.size(); ++i) t->setValue(keys[i], values[i]);
}

TFormularz::TFormularz(std::span<const TBoxDef> boxes, int formKind) : boxes_(boxes), formKind_(formKind)
{
    // Box numbers may be sparse. With boxes 1 and 5, idx_ gets six slots, idx_[1] = 0 and idx_[5]
    // = 1, and the rest hold -1, which index() reads as a box not on this form.
    int maxBox = 0;
    for (const TBoxDef& d : boxes_) maxBox = std::max(maxBox, d.box);
    idx_.assign(maxBox + 1, -1);
    for (int i = 0; i < int(boxes_.size()); ++i) {
        // Only debug builds stop on a duplicate; otherwise the later entry takes the slot.
        Q_ASSERT_X(idx_[boxes_[i].box] < 0, "TFormularz", "box listed twice");
        idx_[boxes_[i].box] = i;
    }
    val_.assign(boxes_.size(), Amount());
    src_.assign(boxes_.size(), Amount());
    // Every box starts blank with zero amounts, so a fresh form saves nulls for its typed amounts.
    blank_.assign(boxes_.size(), 1);
    other_.assign(boxes_.size(), QVariant());
}

TFormularz::~TFormularz() = default;

// Resets every box to zero, blank and empty, drops the form's notes and clears the identification
// part too; Calculate is not called here.
void TFormularz::Clear()
{
    std::fill(val_.begin(), val_.end(), Amount());
    std::fill(src_.begin(), src_.end(), Amount());
    std::fill(blank_.begin(), blank_.end(), 1);
    std::fill(other_.begin(), other_.end(), QVariant());
    notes_.clear();
    if (id_) id_->Clear();
}

const TBoxDef* TFormularz::BoxDef(int box) const
{
    const int i = index(box);
    return i < 0 ? nullptr : &boxes_[i];
}

bool TFormularz::IsTyped(int box) const
{
    const TBoxDef* d = BoxDef(box);
    return d && d->kind == BoxKind::Typed;
}

bool TFormularz::IsWhole(int box) const
{
    const TBoxDef* d = BoxDef(box);
    return d && d->show == BoxShow::Whole;
}

void TFormularz::warnUndefined(const char* op, int box) const
{
    ShowWarning(UndefinedBoxMessage(QLatin1String(op), box));
}

Amount TFormularz::GetPole(int box) const
{
    // Reads the stored value whatever the box's kind or spouse flag; Calculate uses p instead, so
    // spouse boxes count 0 while the spouse column is off.
    const int i = index(box);
    if (i < 0) {
        warnUndefined(GetPoleName(), box);
        return Amount();
    }
    return val_[i];
}

void TFormularz::SetField(int box, Amount value)
{
    const int i = index(box);
    if (i < 0 || boxes_[i].kind != BoxKind::Typed || boxes_[i].type != BoxType::Amount) {
        warnUndefined("SetField", box);
        return;
    }
    const bool apart = boxes_[i].flags & bfKeptApart;
    // The comparison uses the slot the value would go to (src_ for a kept-apart box, val_
    // otherwise). A negative amount or a retyped equal one is dropped before AcceptField runs and
    // before any recalculation.
    if (value.isNegative() || value == (apart ? src_[i] : val_[i])) return;
    // AcceptField takes the value by reference, so what gets stored is whatever it leaves there.
    if (!AcceptField(box, value)) return;
    if (apart) src_[i] = value;
    else val_[i] = value;
    if (!suspendCalc_) Calculate();
}

bool TFormularz::GetEmpty(int box) const
{
    const int i = index(box);
    return i < 0 || boxes_[i].kind != BoxKind::Typed || blank_[i];
}

void TFormularz::SetEmpty(int box, bool empty)
{
    const int i = index(box);
    if (i >= 0 && boxes_[i].kind == BoxKind::Typed) blank_[i] = empty;
}

bool TFormularz::GetDruk(int box) const
{
    const int i = index(box);
    if (i < 0) {
        warnUndefined("GetDruk", box);
        return false;
    }
    const TBoxDef& d = boxes_[i];
    // Inactive boxes never print. Text, memo, date and square boxes print by their content and
    // ignore the TDruk rule, while amounts and counts go on to the rule below.
    if (!BoxActive(d)) return false;
    switch (d.type) {
    case BoxType::Text:
    case BoxType::Memo: return !BoxText(box).trimmed().isEmpty();
    case BoxType::Date: return BoxDate(box).isValid();
    case BoxType::Squares: return other_[i].toInt() != 0;
    case BoxType::Amount:
    case BoxType::Count: break;
    }
    const Amount a = val_[i];
    // Only a typed box with its blank flag off counts as filled. Under Filled, a typed box holding
    // 0 still prints once a value was entered, but a derived box holding 0 does not.
    const bool filled = d.kind == BoxKind::Typed && !blank_[i];
    switch (d.druk) {
    case TDruk::Always: return true;
    case TDruk::NonZero: return !a.isZero();
    case TDruk::Filled: return !a.isZero() || filled;
    case TDruk::Positive: return a.isPositive();
    case TDruk::PositiveOrFilled: return a.isPositive() || filled;
    case TDruk::Custom: return DrukCustom(box);
    }
    return false;
}

QString TFormularz::GetTekst(int box) const
{
    const TBoxDef* d = BoxDef(box);
    // Derived and attachment boxes are never blank, so they show their amount even when it is 0.
    if (!d || (d->kind == BoxKind::Typed && GetEmpty(box))) return QString();
    const Amount a = GetPole(box);
    return d->show == BoxShow::Whole ? FormatWholeAmount(a) : FormatAmount(a);
}

Amount TFormularz::Source(int box) const
{
    const int i = index(box);
    return i < 0 ? Amount() : src_[i];
}

const TFieldNote& TFormularz::Note(int box) const
{
    auto it = notes_.constFind(box);
    if (it != notes_.cend()) return *it;
    // The form's own notes win over identification notes for the same box number.
    return id_ ? id_->Note(box) : kNoNote;
}

bool TFormularz::AcceptField(int, Amount&) { return true; }
bool TFormularz::DrukCustom(int) const { return false; }
bool TFormularz::LoadsBox(int) const { return true; }
bool TFormularz::SavesBox(int) const { return true; }

QString TFormularz::SquareColumn(const TBoxDef& d, int square)
{
    const QString col = QLatin1String(d.column);
    // For example, column "P10" with squares = 3 gives "P10_2" for square 2; with 0 or 1 squares
    // the column itself is used.
    return d.squares > 1 ? col + u'_' + QString::number(square) : col;
}

void TFormularz::LoadBoxes(const TTable* t)
{
    for (int i = 0; i < int(boxes_.size()); ++i) {
        const TBoxDef& d = boxes_[i];
        // Only typed boxes with a column that LoadsBox accepts are read; derived boxes keep their
        // values until Calculate.
        if (d.kind != BoxKind::Typed || !d.column || !LoadsBox(d.box)) continue;
        const QString col = QLatin1String(d.column);
        switch (d.type) {
        case BoxType::Text:
        case BoxType::Memo: other_[i] = t->asString(col); continue;
        case BoxType::Date: other_[i] = t->asDate(col); continue;
        case BoxType::Squares: {
            int mask = 0;
            for (int sq = 1; sq <= std::max<int>(1, d.squares); ++sq)
                if (t->asBool(SquareColumn(d, sq))) mask |= 1 << (sq - 1);
            other_[i] = mask;
            continue;
        }
        case BoxType::Count: {
            const int n = t->asInt(col);
            // A count below 0, or above a non-zero max, keeps the box's previous value, but the
            // blank flag still follows the column's null state.
            if (n >= 0 && (d.max == 0 || n <= d.max)) val_[i] = Amount::zloty(n);
            blank_[i] = t->isNull(col);
            continue;
        }
        case BoxType::Amount: break;
        }
        const OptAmount a = t->amountOrNull(col);
        // A null column marks the box blank and loads 0.
        blank_[i] = !a.has_value();
        const Amount v = a.value_or(Amount());
        if (v.isNegative()) continue;   // never let a negative amount in
        // A kept-apart box loads into its source; the shown value is left for Calculate.
        if (d.flags & bfKeptApart) src_[i] = v;
        else val_[i] = v;
    }
}

void TFormularz::SaveBoxes(TTable* t) const
{
    for (int i = 0; i < int(boxes_.size()); ++i) {
        const TBoxDef& d = boxes_[i];
        // Mirrors LoadBoxes over the same typed boxes, filtered by SavesBox; it writes into the
        // table's current row and does not call edit or post itself.
        if (d.kind != BoxKind::Typed || !d.column || !SavesBox(d.box)) continue;
        const QString col = QLatin1String(d.column);
        switch (d.type) {
        case BoxType::Text:
        case BoxType::Memo: t->setValue(col, other_[i].toString()); continue;
        case BoxType::Date:
            // A missing or invalid date is stored as null.
            if (other_[i].toDate().isValid()) t->setValue(col, other_[i].toDate());
            else t->setNull(col);
            continue;
        case BoxType::Squares:
            for (int sq = 1; sq <= std::max<int>(1, d.squares); ++sq)
                t->setValue(SquareColumn(d, sq), (other_[i].toInt() >> (sq - 1) & 1) != 0);
            continue;
        // A count is held as whole złoty: Amount::zloty(3) divided by Amount::Scale gives back 3.
        case BoxType::Count: t->setValue(col, int(val_[i].raw() / Amount::Scale)); continue;
        case BoxType::Amount: break;
        }
        // A blank amount box is stored as null whatever value it holds.
        if (blank_[i]) t->setNull(col);
        else t->setAmount(col, (d.flags & bfKeptApart) ? src_[i] : val_[i]);
    }
}

Amount TFormularz::p(int box) const
{
    const int i = index(box);
    Q_ASSERT_X(i >= 0, "TFormularz::p", "box not in the table");
    // Release builds read an unknown box as 0, where debug builds stop on the assertion.
    if (i < 0 || ((boxes_[i].flags & bfSpouse) && !SpouseActive())) return Amount();
    return val_[i];
}

Amount TFormularz::src(int box) const
{
    const int i = index(box);
    Q_ASSERT_X(i >= 0, "TFormularz::src", "box not in the table");
    if (i < 0 || ((boxes_[i].flags & bfSpouse) && !SpouseActive())) return Amount();
    return src_[i];
}

void TFormularz::set(int box, Amount value)
{
    const int i = index(box);
    Q_ASSERT_X(i >= 0, "TFormularz::set", "box not in the table");
    // Writes val_ directly, without AcceptField, the blank flag or recalculation; going through
    // SetField from Calculate would call Calculate again.
    if (i >= 0) val_[i] = value;
}

void TFormularz::setSource(int box, Amount value)
{
    const int i = index(box);
    Q_ASSERT_X(i >= 0, "TFormularz::setSource", "box not in the table");
    if (i >= 0) src_[i] = value;
}

void TFormularz::AddError(int box, const QString& text) { DM()->AddError(TBlad{box, text}); }

void TFormularz::VerifyRows(std::initializer_list<std::initializer_list<int>> rows) const
{
    for (const auto& row : rows) {
        bool any = false;
        for (int b : row) any = any || !GetPole(b).isZero();
        // A row whose boxes are all zero is skipped. For example, in row {20, 21} with 21 holding
        // 5 and 20 blank, box 20 gets the warning.
        if (!any) continue;
        for (int b : row)
            if (GetEmpty(b)) AddError(b, QStringLiteral("Należy sprawdzić, czy pozycja nie powinna być wypełniona"));
    }
}

QString TFormularz::MoneyText(Amount a) { return FormatAmount(a) + QStringLiteral(" zł"); }

bool TFormularz::LocateTaxpayer(int podatId)
{
    TTable* pod = DM()->Podatnik;
    pod->ensureOpen();
    const QString key = QStringLiteral("PodatId");
    // The locate is skipped when the current row already holds podatId. Success is judged by
    // re-reading the current row rather than by locate's result, so a failed locate gives false.
    if (pod->bookmark() == 0 || pod->asInt(key) != podatId) pod->locate(key, podatId);
    return pod->bookmark() != 0 && pod->asInt(key) == podatId;
}

bool TFormularz::LocateTaxpayerOrWarn(int podatId)
{
    if (LocateTaxpayer(podatId)) return true;
    ShowWarning(MissingTaxpayerMessage(podatId));
    return false;
}

void TFormularz::clearBoxNotes() { notes_.clear(); }

void TFormularz::setLimitNote(int box, const QString& what, Amount source, const QString& secondLine)
{
    // Writes into the form's own notes through boxNote, which creates the entry when it is
    // missing.
    SetFieldNote(boxNote(box), ncGreen,
                 what + QStringLiteral(" (") + MoneyText(source) + QStringLiteral(") została ograniczona\r") +
                     secondLine);
}

// ---- boxes that are not amounts --------------------------------------------------------------

bool TFormularz::isIdBox(int box) const
{
    int side = 0, field = 0;
    // side and field are needed only by find's signature.
    return id_ && id_->find(box, &side, &field);
}

bool TFormularz::KnowsBox(int box) const { return BoxDef(box) || isIdBox(box); }

const char* TFormularz::StoredColumn(int box) const
{
    const TBoxDef* d = BoxDef(box);
    return d && d->kind == BoxKind::Typed ? d->column : nullptr;
}

BoxType TFormularz::TypeOf(int box) const
{
    const TBoxDef* d = BoxDef(box);
    return d ? d->type : BoxType::Text;   // identification boxes are texts
}

QString TFormularz::BoxText(int box) const
{
    const int i = index(box);
    // A table box of another type gives an empty string; the identification part is asked only for
    // box numbers missing from the table.
    if (i >= 0 && (boxes_[i].type == BoxType::Text || boxes_[i].type == BoxType::Memo)) return other_[i].toString();
    if (i < 0 && isIdBox(box)) return id_->Text(box);
    return {};
}

void TFormularz::SetBoxText(int box, const QString& text)
{
    const int i = index(box);
    if (i >= 0 && (boxes_[i].type == BoxType::Text || boxes_[i].type == BoxType::Memo)) {
        other_[i] = text;
        return;
    }
    if (i < 0 && isIdBox(box)) id_->SetText(box, text);
}

QStringList TFormularz::BoxLines(int box) const
{
    // The pattern is static, so it is built once. CRLF comes before CR so that a Windows line end
    // splits once, and empty text yields no lines rather than one empty line.
    static const QRegularExpression eol(QStringLiteral("\r\n|\r|\n"));
    const QString text = BoxText(box);
    return text.isEmpty() ? QStringList() : text.split(eol);
}

// Joined with CRLF, which BoxLines splits again.
void TFormularz::SetBoxLines(int box, const QStringList& lines) { SetBoxText(box, lines.join(QStringLiteral("\r\n"))); }

QDate TFormularz::BoxDate(int box) const
{
    const int i = index(box);
    if (i >= 0 && boxes_[i].type == BoxType::Date) return other_[i].toDate();
    int side = 0, field = 0;
    // The birth date is the only identification field that is a date; other identification boxes
    // give an invalid date.
    if (i < 0 && id_ && id_->find(box, &side, &field) && field == idDataUr) return id_->osoba(side).DataUr;
    return {};
}

void TFormularz::SetBoxDate(int box, const QDate& date)
{
    const int i = index(box);
    if (i >= 0 && boxes_[i].type == BoxType::Date) {
        other_[i] = date;
        // A date change recalculates, unlike a text change.
        if (!suspendCalc_) Calculate();
        return;
    }
    if (i < 0 && isIdBox(box)) id_->SetDataUr(box, date);
}

bool TFormularz::Square(int box, int square) const
{
    const int i = index(box);
    // An inactive box reads as all clear, and square 0 is treated as square 1.
    if (i < 0 || boxes_[i].type != BoxType::Squares || !BoxActive(boxes_[i])) return false;
    const int sq = std::max(1, square);
    return (other_[i].toInt() >> (sq - 1) & 1) != 0;
}

void TFormularz::SetSquare(int box, int square, bool on)
{
    const int i = index(box);
    if (i < 0 || boxes_[i].type != BoxType::Squares) return;
    const TBoxDef& d = boxes_[i];
    const int count = std::max<int>(1, d.squares);
    const int sq = std::max(1, square);
    // Squares beyond the box's count are ignored.
    if (sq > count) return;
    int mask = other_[i].toInt();
    const int bit = 1 << (sq - 1);
    // Free toggles one bit, and AtMostOne replaces the mask with the single bit when it is set on.
    // OneOfTwo set on keeps only that bit, and set off turns on the other one: turning square 1
    // off gives 1 ^ 3 = 2, which is square 2.
    switch (d.rule) {
    case SquareRule::Free: mask = on ? mask | bit : mask & ~bit; break;
    case SquareRule::AtMostOne: mask = on ? bit : mask & ~bit; break;
    case SquareRule::OneOfTwo: mask = on ? bit : (bit ^ 3); break;
    }
    other_[i] = mask;
    if (!suspendCalc_) Calculate();
}

int TFormularz::Count(int box) const
{
    const int i = index(box);
    return i >= 0 && boxes_[i].type == BoxType::Count ? int(val_[i].raw() / Amount::Scale) : 0;
}

void TFormularz::SetCount(int box, int count)
{
    const int i = index(box);
    if (i < 0 || boxes_[i].type != BoxType::Count) return;
    // A max of 0 means no upper limit; a refused count changes nothing, the blank flag included.
    if (count < 0 || (boxes_[i].max > 0 && count > boxes_[i].max)) return;
    val_[i] = Amount::zloty(count);
    // An accepted count marks the box as entered.
    blank_[i] = 0;
    if (!suspendCalc_) Calculate();
}
