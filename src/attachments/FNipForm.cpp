/*
 * Shared engine of the NIP forms. Each subclass supplies a TLayout built by MakeLayout from its
 * table definition, and every box value lives in values_, a QVariant vector indexed by the field's
 * position in that sorted layout. Register boxes (NIP, PESEL, names, birth date, home address) are
 * read from and written to the Podatnik table, using the spouse columns when rodz_ is "M"; all
 * other boxes go to the form's own table row keyed by PodatId and Rodz. Every public setter except
 * SetCount recomputes the red notes through the virtual updateNotes. Verify steps append errors to
 * the data module after verifyFirstBoxes has cleared them. Save refuses a form whose taxpayer was
 * never loaded or cannot be located.
 */
#include "attachments/FNipForm.h"

#include "register/FBiuro.h"
#include "core/FDM.h"
#include "forms/Identyfikacja.h"
#include "core/Messages.h"
#include "register/NumWeryf.h"
#include "core/PolishText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Packs a box and a square into one sort and lookup key: box 78, square 3 gives 7803. Square
// numbers must stay below 100 for keys to stay distinct.
int key(int box, int square) { return box * 100 + square; }

// Boxes the taxpayer register holds, with the register field each shows.
struct TRegisterBox {
    int box;
    TIdPole field;
};
// The 15 boxes whose values come from the taxpayer register instead of the form's table.
const TRegisterBox kRegisterBoxes[] = {
    {1, idNip},      {8, idPesel},  {9, idNazwisko}, {10, idImie},       {14, idDataUr},
    {27, idKraj},    {28, idWojew}, {29, idPowiat},  {30, idGmina},      {31, idUlica},
    {32, idPosesja}, {33, idLokal}, {34, idMiasto},  {35, idKodPoczt},   {36, idPoczta},
};

bool isRegisterBox(int box)
{
    return std::any_of(std::begin(kRegisterBoxes), std::end(kRegisterBoxes),
                       [box](const TRegisterBox& r) { return r.box == box; });
}

// Logical columns become flags (squares), SmallInt and Integer become counts, both memo types
// become memos, and any other type is treated as text.
TNipBoxKind kindOf(FieldType t)
{
    switch (t) {
    case FieldType::Date: return TNipBoxKind::Date;
    case FieldType::Logical: return TNipBoxKind::Flag;
    case FieldType::SmallInt:
    case FieldType::Integer: return TNipBoxKind::Count;
    case FieldType::Memo:
    case FieldType::FormattedMemo: return TNipBoxKind::Memo;
    default: return TNipBoxKind::Text;
    }
}

// Messages of the required address parts, by offset from the country box.
struct TAddressPart {
    int offset;
    const char* message;
};
// Offset 6 has no entry, so that part is never required; for the home address it is box 33, shown
// as idLokal. Offset 8 is skipped by verifyAddress when no postal code is asked for.
const TAddressPart kAddressParts[] = {
    {0, "Nazwa kraju nie podana"},   {1, "Nazwa województwa nie podana"}, {2, "Nazwa powiatu nie podana"},
    {3, "Nazwa gminy nie podana"},   {4, "Nazwa ulicy nie podana"},       {5, "Numer domu nie podany"},
    {7, "Nazwa miejscowości nie podana"}, {8, "Kod pocztowy nie podany"},
};

}  // namespace

TNipForm::TLayout TNipForm::MakeLayout(const QString& table)
{
    TLayout l;
    l.table = table;
    const TTableDef* def = FindTableDef(table);
    Q_ASSERT(def);
    // Column names of the form F<box> or F<box>_<square>, e.g. "F78_3" for box 78, square 3, or
    // "F58" for box 58 with square 0.
    static const QRegularExpression boxColumn(QStringLiteral("^F(\\d+)(?:_(\\d+))?$"));
    for (const TFieldDef& f : def->fields) {
        const auto m = boxColumn.match(f.name);
        if (!m.hasMatch()) continue;   // PodatId, Rodz
        TNipField nf;
        nf.box = m.captured(1).toInt();
        if (isRegisterBox(nf.box)) continue;   // the register keeps these
        nf.square = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        nf.kind = kindOf(f.type);
        nf.column = f.name;
        // Only text columns get a size; a size of 0 means MaxLength reports no limit and storeText
        // does not truncate.
        nf.size = f.type == FieldType::Text ? f.size : 0;
        l.fields << nf;
    }
    const TTableDef* reg = FindTableDef(QStringLiteral("Podatnik"));
    Q_ASSERT(reg);
    for (const TRegisterBox& r : kRegisterBoxes) {
        // Type and size come from the taxpayer's column, even though loading and saving use the
        // spouse's column when rodz_ is "M".
        const TFieldDef& f = reg->fields[reg->fieldIndex(TIdentyfikacja::Column(stPodatnik, r.field))];
        TNipField nf;
        nf.box = r.box;
        nf.kind = kindOf(f.type);
        nf.column = f.name;
        nf.size = f.type == FieldType::Text ? f.size : 0;
        nf.inRegister = true;
        l.fields << nf;
    }
    // Sorting by key keeps the fields in box then square order. The index then maps each key to
    // its position, and position returns -1 for a key not in the layout.
    std::sort(l.fields.begin(), l.fields.end(), [](const TNipField& a, const TNipField& b) {
        return key(a.box, a.square) < key(b.box, b.square);
    });
    for (int i = 0; i < l.fields.size(); ++i) l.index.insert(key(l.fields[i].box, l.fields[i].square), i);
    return l;
}

TTable* TNipForm::table() const { return DM()->table(layout().table); }

QString TNipForm::FormSymbol() const { return ::FormSymbol(FormKind()); }

QString TNipForm::Caption() const
{
    // Symbol, then first name (box 10) and surname (box 9), each trimmed.
    return FormSymbol() + QStringLiteral(" - ") + Text(10).trimmed() + u' ' + Text(9).trimmed();
}

int TNipForm::position(int box, int square) const { return layout().index.value(key(box, square), -1); }

const TNipField* TNipForm::Field(int box, int square) const
{
    const int i = position(box, square);
    return i < 0 ? nullptr : &layout().fields[i];
}

int TNipForm::MaxLength(int box) const
{
    const TNipField* f = Field(box);
    return f ? f->size : 0;
}

// Checks that the box exists and has the requested kind, with Text and Memo accepted for each
// other. A missing or mismatched box shows a warning naming the operation and yields null, so
// getters return empty values and setters do nothing.
const TNipField* TNipForm::field(int box, int square, TNipBoxKind kind, const char* operation) const
{
    const TNipField* f = Field(box, square);
    const bool textual = kind == TNipBoxKind::Text || kind == TNipBoxKind::Memo;
    const bool fits = f && (f->kind == kind ||
                            (textual && (f->kind == TNipBoxKind::Text || f->kind == TNipBoxKind::Memo)));
    if (!fits) {
        ShowWarning(UndefinedBoxMessage(QLatin1String(operation), box));
        return nullptr;
    }
    return f;
}

// ---- The form-values interface -----------------------------------------------------------------

bool TNipForm::LoadFor(const TFormTarget& target)
{
    return Load(target.podatId, RodzCode(target.person));
}

bool TNipForm::KnowsBox(int box) const
{
    // True for any square of the box, while Field(box) looks only at square 0.
    return std::any_of(Fields().begin(), Fields().end(), [box](const TNipField& f) { return f.box == box; });
}

// The first field of the box decides the type. A box made only of squares has Flag fields, so it
// reports Squares; an unknown box reports Text.
BoxType TNipForm::TypeOf(int box) const
{
    for (const TNipField& f : Fields()) {
        if (f.box != box) continue;
        switch (f.kind) {
        case TNipBoxKind::Text: return BoxType::Text;
        case TNipBoxKind::Memo: return BoxType::Memo;
        case TNipBoxKind::Date: return BoxType::Date;
        case TNipBoxKind::Flag: return BoxType::Squares;
        case TNipBoxKind::Count: return BoxType::Count;
        }
    }
    return BoxType::Text;
}

Amount TNipForm::GetPole(int box) const
{
    const TNipField* f = Field(box);
    // Only count boxes give an amount, in whole złoty; every other kind gives an empty Amount.
    return f && f->kind == TNipBoxKind::Count ? Amount::zloty(Count(box)) : Amount();
}

bool TNipForm::GetDruk(int box) const
{
    const TNipField* f = Field(box);
    // True only for count boxes holding more than zero.
    return f && f->kind == TNipBoxKind::Count && Count(box) > 0;
}

bool TNipForm::IsWhole(int box) const
{
    const TNipField* f = Field(box);
    return f && f->kind == TNipBoxKind::Count;
}

QString TNipForm::BoxText(int box) const
{
    const TNipField* f = Field(box);
    return f && (f->kind == TNipBoxKind::Text || f->kind == TNipBoxKind::Memo) ? Text(box) : QString();
}

QDate TNipForm::BoxDate(int box) const
{
    const TNipField* f = Field(box);
    return f && f->kind == TNipBoxKind::Date ? Date(box) : QDate();
}

// ---- Values -----------------------------------------------------------------------------------

QString TNipForm::Text(int box) const
{
    const TNipField* f = field(box, 0, TNipBoxKind::Text, "Text");
    // QVector::value returns a null QVariant for an out-of-range index, so an empty slot reads as
    // an empty string.
    return f ? values_.value(position(box, 0)).toString() : QString();
}

QDate TNipForm::Date(int box) const
{
    const TNipField* f = field(box, 0, TNipBoxKind::Date, "Date");
    return f ? values_.value(position(box, 0)).toDate() : QDate();
}

bool TNipForm::Square(int box, int square) const
{
    const TNipField* f = field(box, square, TNipBoxKind::Flag, "Square");
    return f && values_.value(position(box, square)).toBool();
}

int TNipForm::Count(int box) const
{
    const TNipField* f = field(box, 0, TNipBoxKind::Count, "Count");
    return f ? values_.value(position(box, 0)).toInt() : 0;
}

bool TNipForm::IsNull(int box, int square) const
{
    // An unknown box or square counts as null too.
    const int i = position(box, square);
    return i < 0 || values_.value(i).isNull();
}

bool TNipForm::anySquare(int box) const
{
    for (const TNipField& f : Fields())
        if (f.box == box && f.square > 0 && values_.value(position(f.box, f.square)).toBool()) return true;
    return false;
}

void TNipForm::storeText(int box, const QString& text)
{
    const TNipField* f = field(box, 0, TNipBoxKind::Text, "SetText");
    if (!f) return;
    // A longer text could not be posted; the editor limits the entry to the same length.
    const QString t = f->size > 0 ? text.left(f->size) : text;
    // Empty text is stored as null, so Save writes NULL rather than an empty string.
    values_[position(box, 0)] = t.isEmpty() ? QVariant() : QVariant(t);
}

void TNipForm::SetText(int box, const QString& text)
{
    storeText(box, text);
    updateNotes();
}

void TNipForm::SetNip(int box, const QString& nip) { SetText(box, nip); }
void TNipForm::SetPesel(const QString& pesel) { SetText(8, pesel); }
void TNipForm::SetDataUr(const QDate& date) { SetDate(14, date); }

void TNipForm::SetDate(int box, const QDate& date)
{
    if (!field(box, 0, TNipBoxKind::Date, "SetDate")) return;
    // An invalid date is stored as null.
    values_[position(box, 0)] = date.isValid() ? QVariant(date) : QVariant();
    updateNotes();
}

void TNipForm::SetSquare(int box, int square, bool on)
{
    if (!field(box, square, TNipBoxKind::Flag, "SetSquare")) return;
    // The new state is stored first. Only turning a square on touches its group: for group 78 {1,
    // 2, 3, 4}, SetSquare(78, 2, true) clears whichever of 1, 3 and 4 was ticked. Turning a square
    // off leaves the others alone.
    values_[position(box, square)] = on;
    if (on) {
        for (const TNipExclusiveGroup& g : layout().exclusive) {
            if (g.box != box || !g.squares.contains(square)) continue;
            for (int s : g.squares) {
                QVariant& v = values_[position(box, s)];
                if (s != square && v.toBool()) v = false;
            }
        }
    }
    updateNotes();
}

void TNipForm::SetCount(int box, int count)
{
    if (!field(box, 0, TNipBoxKind::Count, "SetCount")) return;
    // Values outside 0..32767, the SmallInt range, are ignored without a warning.
    if (count < 0 || count > 32767) return;
    values_[position(box, 0)] = count;
}

const TFieldNote& TNipForm::Note(int box) const
{
    // Boxes without a note get a reference to one shared empty note, which stays valid for the
    // caller.
    static const TFieldNote none;
    const auto it = notes_.find(box);
    return it == notes_.end() ? none : *it;
}

// notes_[box] creates the entry on first use; updateNotes later only clears entries and never
// removes them.
void TNipForm::setNote(int box, const QString& text) { SetFieldNote(notes_[box], ncRed, text); }

// ---- Notes ------------------------------------------------------------------------------------

bool TNipForm::IsValidTenDigitNip(const QString& text)
{
    // A blank number passes, so an empty box gets no note; whether it is required is left to
    // Verify.
    if (IsBlankNumber(text)) return true;
    const QString d = DigitsOnly(text);
    // Needs exactly ten digits, no leading "000" and a valid NIP checksum.
    return d.size() == 10 && !d.startsWith(QLatin1String("000")) && NipChecksumOk(d);
}

bool TNipForm::sexContradictsPesel() const
{
    const bool male = PeselIsMale(Text(8));
    // The PESEL's sex is compared with box 16: square 2 ticked with a non-male PESEL, or square 1
    // ticked with a male PESEL, is a contradiction.
    return (!male && Square(16, 2)) || (male && Square(16, 1));
}

void TNipForm::updateNotes()
{
    // Notes are a function of the values, so recomputing all of them after any change keeps
    // them right also when a value they depend on (a bank's country, the sex) changes.
    for (auto it = notes_.begin(); it != notes_.end(); ++it) ClearFieldNote(*it);
    const TLayout& l = layout();

    if (!IsValidNip(Text(1))) setNote(1, QStringLiteral("Nieprawidłowy NIP"));
    for (int box : l.tenDigitNips)
        if (!IsValidTenDigitNip(Text(box))) setNote(box, QStringLiteral("Nieprawidłowy NIP"));

    if (l.regonBox && !IsValidRegon(Text(l.regonBox))) setNote(l.regonBox, QStringLiteral("Nieprawidłowy REGON"));

    for (const TAccount& a : accounts()) {
        // The account is checked as Polish when noteAlways is set, when its country box is blank,
        // or when that box names Poland.
        const bool polish = a.noteAlways || Text(a.countryBox).trimmed().isEmpty() || IsPoland(Text(a.countryBox));
        if (polish && !IsValidAccount(Text(a.box)))
            setNote(a.box, QStringLiteral("Nieprawidłowy numer rachunku bankowego"));
    }

    const QString pesel = Text(8);
    const QDate born = Date(14);
    if (!IsValidPesel(pesel)) {
        setNote(8, QStringLiteral("Nieprawidłowy PESEL"));
    } else if (!IsBlankNumber(pesel)) {
        // A PESEL and birth-date mismatch puts the same note on both 8 and 14. The date and sex
        // comparisons run only for a non-blank PESEL that passed validation.
        if (born.isValid() && !PeselMatchesDate(pesel, born)) {
            setNote(8, QStringLiteral("Niezgodność PESEL - data urodzenia"));
            setNote(14, QStringLiteral("Niezgodność PESEL - data urodzenia"));
        }
        if (sexContradictsPesel()) setNote(8, QStringLiteral("Niezgodność PESEL - płeć"));
    }
}

// ---- Clear, Load, Save ------------------------------------------------------------------------

void TNipForm::Clear()
{
    podatId_ = 0;
    rodz_.clear();
    // A fresh vector of nulls, one per layout field. Notes are cleared but kept as entries.
    values_ = QVector<QVariant>(Fields().size());
    for (auto it = notes_.begin(); it != notes_.end(); ++it) ClearFieldNote(*it);
}

bool TNipForm::locateTaxpayer(int podatId) const
{
    TTable* p = DM()->Podatnik;
    p->ensureOpen();
    // When the table's current record (non-zero bookmark) already holds this PodatId, no search is
    // made. A podatId of 0 or less is never located.
    if (p->bookmark() != 0 && p->asInt(QStringLiteral("PodatId")) == podatId) return true;
    return podatId > 0 && p->locate(QStringLiteral("PodatId"), podatId);
}

QString TNipForm::registerColumn(const TNipField& f) const
{
    const auto r = std::find_if(std::begin(kRegisterBoxes), std::end(kRegisterBoxes),
                                [&f](const TRegisterBox& x) { return x.box == f.box; });
    // Rodz "M" reads and writes the spouse's register columns; anything else uses the taxpayer's
    // columns.
    return TIdentyfikacja::Column(rodz_ == QLatin1String("M") ? stMalzonek : stPodatnik, r->field);
}

void TNipForm::readRegister(TTable* podatnik)
{
    for (const TNipField& f : Fields()) {
        if (!f.inRegister) continue;
        const QString col = registerColumn(f);
        QVariant& v = values_[position(f.box, f.square)];
        if (f.kind == TNipBoxKind::Date) {
            const QDate d = podatnik->asDate(col);
            v = d.isValid() ? QVariant(d) : QVariant();
        } else {
            const QString s = podatnik->asString(col);
            v = s.isEmpty() ? QVariant() : QVariant(s);
        }
    }
}

bool TNipForm::Load(int podatId, const QString& rodz)
{
    Clear();
    // Only "P" and "M" are accepted. On any failure the form stays cleared and podatId_ stays 0,
    // so a later Save refuses it.
    if (rodz != QLatin1String("P") && rodz != QLatin1String("M")) return false;
    if (!locateTaxpayer(podatId)) return false;
    podatId_ = podatId;
    rodz_ = rodz;
    // Register boxes are filled first, so a form with no stored row still shows the taxpayer's
    // identity.
    readRegister(DM()->Podatnik);

    TTable* t = table();
    t->ensureOpen();
    if (t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {podatId, rodz})) {
        for (const TNipField& f : Fields()) {
            if (f.inRegister) continue;
            const QVariant stored = t->value(f.column);
            QVariant& v = values_[position(f.box, f.square)];
            // Empty stored text is turned into null, so loaded values match what storeText
            // produces.
            if (stored.isNull()) v = QVariant();
            else if (f.kind == TNipBoxKind::Text || f.kind == TNipBoxKind::Memo)
                v = stored.toString().isEmpty() ? QVariant() : QVariant(stored.toString());
            else v = stored;
        }
        updateNotes();
    } else {
        updateNotes();
        // Defaults are applied only for a form with no stored row; they go through the setters,
        // which recompute the notes again.
        applyDefaults();
    }
    return true;
}

bool TNipForm::Save()
{
    if (podatId_ <= 0 || !locateTaxpayer(podatId_)) {
        ShowWarning(MissingTaxpayerMessage(podatId_));
        return false;
    }
    // Register boxes: one post per changed column, so a change reaches every form showing it.
    TTable* p = DM()->Podatnik;
    for (const TNipField& f : Fields()) {
        if (!f.inRegister) continue;
        const QString col = registerColumn(f);
        const QVariant& v = values_[position(f.box, f.square)];
        // A date column is compared as a date and any other as a string; an unchanged value is not
        // posted.
        const bool changed = f.kind == TNipBoxKind::Date ? p->asDate(col) != v.toDate()
                                                         : p->asString(col) != v.toString();
        if (!changed) continue;
        p->edit();
        if (v.isNull()) p->setNull(col);
        else p->setValue(col, v);
        p->post();
    }

    TTable* t = table();
    t->ensureOpen();
    // An existing row is edited in place; otherwise a new row is appended and its key columns are
    // set.
    if (t->locate({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {podatId_, rodz_})) {
        t->edit();
    } else {
        t->append();
        t->setValue(QStringLiteral("PodatId"), podatId_);
        t->setValue(QStringLiteral("Rodz"), rodz_);
    }
    for (const TNipField& f : Fields()) {
        if (f.inRegister) continue;
        const QVariant& v = values_[position(f.box, f.square)];
        if (v.isNull()) t->setNull(f.column);
        else t->setValue(f.column, v);
    }
    // Box 8 is a register box, so MakeLayout skipped any F8 column; a form with storesPesel writes
    // the PESEL into F8 here explicitly.
    if (layout().storesPesel) t->setValue(QStringLiteral("F8"), Text(8));
    t->post();
    return true;
}

// ---- Editor aids ------------------------------------------------------------------------------

void TNipForm::WstawReprezentanta(const TBiuro& biuro)
{
    // The representative's four boxes are consecutive from representativeBox: 125-128 on NIP-1 and
    // 61-64 on NIP-3.
    const int b = layout().representativeBox;
    SetText(b, biuro.RepImie);
    SetText(b + 1, biuro.RepNazwisko);
    SetNip(b + 2, biuro.RepNipDigits());
    SetText(b + 3, biuro.RepAdresKor);
}

void TNipForm::WstawDate() { SetDate(layout().fillingDateBox, QDate::currentDate()); }

QString TNipForm::EnterDefault(int box) const
{
    // Suggested entries for an empty box: an identity document for 18, a citizenship for 20, and
    // Poland for any country box of the layout.
    if (box == 18) return QStringLiteral("Dowód osobisty");
    if (box == 20) return QStringLiteral("Polskie");
    if (layout().countryBoxes.contains(box)) return QStringLiteral("Polska");
    return {};
}

int TNipForm::PageOfBox(int box) const
{
    // Returns 0 for a box not in the layout or past the last page's last box.
    const bool present = std::any_of(Fields().begin(), Fields().end(), [box](const TNipField& f) { return f.box == box; });
    if (!present) return 0;
    const QVector<int>& last = layout().lastBoxOfPage;
    for (int i = 0; i < last.size(); ++i)
        if (box <= last[i]) return i + 1;
    return 0;
}

// ---- Verify steps -----------------------------------------------------------------------------

void TNipForm::err(int box, const QString& message) const { DM()->AddError(TBlad{box, message}); }

void TNipForm::verifyFirstBoxes(const QString& missingNip, const QString& invalidNip) const
{
    // Clears the previous run's errors, so every Verify must call this step first.
    DM()->ClearErrors();
    // A blank NIP is an error only when square 4/2 is ticked; a filled NIP must always be valid.
    if (Square(4, 2) && IsBlankNumber(Text(1))) err(1, missingNip);
    else if (!IsBlankNumber(Text(1)) && !IsValidNip(Text(1))) err(1, invalidNip);

    if (!anySquare(4)) err(4, QStringLiteral("Przeznaczenie formularza nie podane"));
    if (isEmpty(5)) err(5, QStringLiteral("Naczelnik urzędu skarbowego nie podany"));
    if (Square(4, 1) && anySquare(6))
        err(6, QStringLiteral("Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego"));
    if (!Square(6, 2) && hasText(7))
        err(7, QStringLiteral("Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2"));
    // The two offices are compared as exact strings, without trimming.
    if (!isEmpty(5) && Text(7) == Text(5))
        err(7, QStringLiteral("Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam"));

    const QString pesel = Text(8);
    if (IsBlankNumber(pesel)) {
        err(8, QStringLiteral("PESEL nie podany"));
    } else if (!IsValidPesel(pesel)) {
        err(8, QStringLiteral("Nieprawidłowy PESEL"));
    } else {
        if (Date(14).isValid() && !PeselMatchesDate(pesel, Date(14)))
            err(8, QStringLiteral("Niezgodność PESEL - data urodzenia"));
        if (sexContradictsPesel()) err(8, QStringLiteral("Niezgodność PESEL - płeć"));
    }
}

void TNipForm::verifyAddress(int first, bool postalCode) const
{
    for (const TAddressPart& p : kAddressParts) {
        if (p.offset == 8 && !postalCode) continue;
        if (isEmpty(first + p.offset)) err(first + p.offset, QString::fromUtf8(p.message));
    }
}

void TNipForm::verifyPersonAndHome() const
{
    if (noDate(14)) err(14, QStringLiteral("Data urodzenia nie podana"));
    if (isEmpty(15)) err(15, QStringLiteral("Miejsce urodzenia nie podane"));
    if (!anySquare(16)) err(16, QStringLiteral("Płeć nie podana"));
    if (Square(16, 1) && isEmpty(17)) err(17, QStringLiteral("Nazwisko rodowe nie podane"));
    if (isEmpty(18)) err(18, QStringLiteral("Rodzaj dokumentu stwierdzającego tożsamość nie podany"));
    if (isEmpty(19)) err(19, QStringLiteral("Seria i numer dokumentu stwierdzającego tożsamość nie podany"));
    if (isEmpty(20)) err(20, QStringLiteral("Obywatelstwo nie podane"));
    // Identification numbers obtained abroad: two pairs of country and number.
    for (int country : {22, 24}) {
        if (isEmpty(country) && isEmpty(country + 1)) continue;
        if (isEmpty(country)) err(country, QStringLiteral("Nazwa kraju nie podana"));
        if (PolishUpper(Text(country).trimmed()) == QLatin1String("POLSKA"))
            err(country, QStringLiteral("Należy podać inny kraj"));
        if (isEmpty(country + 1)) err(country + 1, QStringLiteral("Numer nie podany"));
    }
    if (noDate(26)) err(26, QStringLiteral("Data zamieszkania nie podana"));
    verifyAddress(27, true);
}

void TNipForm::verifyRegisteredAddress(bool exceptUpdate) const
{
    if (!Square(38)) return;
    // With exceptUpdate, a missing date 39 is excused when squares 4/2 and 6/1 are both ticked.
    // The address 40-49 is still checked in full whenever square 38 is ticked.
    const bool excused = exceptUpdate && Square(4, 2) && Square(6, 1);
    if (noDate(39) && !excused) err(39, QStringLiteral("Data zameldowania nie podana"));
    verifyAddress(40, true);
}

bool TNipForm::accountHasData(int first) const
{
    // For first = 53 this looks at text in 53-56 or square 57.
    return hasText(first) || hasText(first + 1) || hasText(first + 2) || hasText(first + 3) || Square(first + 4);
}

void TNipForm::verifyAccount(int first) const
{
    if (isEmpty(first + 1)) err(first + 1, QStringLiteral("Nazwa banku nie podana"));
    if (isEmpty(first + 2)) err(first + 2, QStringLiteral("Posiadacz rachunku nie podany"));
    if (isEmpty(first + 3)) err(first + 3, QStringLiteral("Numer rachunku nie podany"));
    // Listed whatever the bank's country: the form asks for a Polish account.
    if (!IsValidAccount(Text(first + 3))) err(first + 3, QStringLiteral("Nieprawidłowy numer rachunku"));
}

void TNipForm::verifyPersonalAccount() const
{
    // The personal account block 53-57 is checked only when any part of it is filled.
    if (accountHasData(53)) verifyAccount(53);
}
