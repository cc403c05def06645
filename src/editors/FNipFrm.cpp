/*
 * Editors for the NIP-1 and NIP-3 forms over a TNipForm model. TNipFrm builds its pages from the
 * form's sheets plus extra buttons, then answers the base form's hooks. These hooks cover text,
 * date and memo boxes (handled by the field kind the model reports), square clicks (parsed from
 * control names), Enter defaults, database column names and completion lists. The "»" buttons load
 * the accounting office's data into the model and call changed, which redraws every control and
 * focuses a box. TNip3Frm and TNip1Frm pass in their own model and sheets and add the office
 * buttons of their form.
 */
#include "editors/FNipFrm.h"

#include "attachments/FNip1Arkusze.h"
#include "attachments/FNip3Arkusze.h"
#include "core/Globals.h"
#include "declarations/Formy.h"
#include "register/FBiuro.h"
#include "register/NumWeryf.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// An invalid date, including a null one, shows as empty text.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

QDate parseDate(const QString& text)
{
    // Text with no digits gives a null date. Otherwise the text is parsed as dd-MM-yyyy, and an
    // impossible date comes back invalid.
    if (DigitsOnly(text).isEmpty()) return {};
    return QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
}

// The first box (country) of each address of the forms; the parts follow in register order.
constexpr int kAddresses[] = {27, 40, 82, 100, 111};

}  // namespace

TNipFrm::TNipFrm(const QString& windowName, TNipForm& model, int podatId, const QString& rodz, QWidget* parent)
    : TDeklFrm(windowName, parent), nip_(model), podatId_(podatId), rodz_(rodz)
{
}

void TNipFrm::buildFrom(const std::vector<TSheet>& sheets, const QVector<TDodatek>& extras,
                        std::initializer_list<int> tenDigitNips)
{
    QVector<TOpisStrony> pages;
    // Each sheet becomes a page described against the model. The pages must be built before the
    // NIP boxes and the buttons can be found by name.
    for (const TSheet& sheet : sheets) pages.push_back(TOpisStrony::FromSheet(sheet, nip_, nullptr, extras));
    build(&nip_, nullptr, pages, false);

    // The ten-digit NIP boxes take ten digits, without dashes.
    for (int box : tenDigitNips)
        if (auto* e = qobject_cast<QLineEdit*>(boxControl(box))) e->setInputMask(QStringLiteral("0000000000;_"));
    WstawDateBtn = button(QStringLiteral("WstawDateBtn"), QStringLiteral("Wstaw bieżącą datę"),
                          [this] { WstawDateBtnClick(); });
    WstawReprezentantaBtn = button(QStringLiteral("WstawReprezentantaBtn"),
                                   QStringLiteral("Wprowadź dane osoby reprezentującej z danych biura"),
                                   [this] { WstawReprezentantaClick(); });
}

QPushButton* TNipFrm::button(const QString& name, const QString& hint, const std::function<void()>& click)
{
    auto* b = qobject_cast<QPushButton*>(named(name));
    // Returns null without connecting anything when no control has that name, so an extras list
    // without a given button still builds.
    if (!b) return nullptr;
    b->setToolTip(hint);
    connect(b, &QPushButton::clicked, this, click);
    return b;
}

void TNipFrm::changed(int focusBox)
{
    // Both the texts and the squares are refreshed from the model, because an office insert may
    // set either kind of box.
    refreshTexts();
    refreshSquares();
    if (QWidget* w = boxControl(focusBox)) w->setFocus();
}

void TNipFrm::WstawDateBtnClick()
{
    nip_.WstawDate();
    // Focuses the box that holds WstawDateBtn in each extras list: 129 on NIP-1 and 65 otherwise.
    changed(nip_.FormKind() == fkNip1 ? 129 : 65);
}

void TNipFrm::WstawReprezentantaClick()
{
    TBiuro biuro;
    biuro.Load();
    nip_.WstawReprezentanta(biuro);
    // Focuses the box that holds the representative button: 125 on NIP-1 and 61 otherwise.
    changed(nip_.FormKind() == fkNip1 ? 125 : 61);
}

// ---- model ---------------------------------------------------------------------------------------

bool TNipFrm::loadModel() { return nip_.Load(podatId_, rodz_); }
bool TNipFrm::saveModel() { return nip_.Save(); }
QString TNipFrm::caption() const { return nip_.Caption(); }

std::optional<std::pair<QString, QString>> TNipFrm::requiredNames() const
{
    // The names are the register's: a form must not empty them there.
    return std::pair{nip_.Text(9), nip_.Text(10)};
}

QString TNipFrm::otherText(const TPoz& p) const
{
    // A box with no field in the model, or with another kind, shows empty text. Memo line breaks
    // are stored as \r\n and shown as \n.
    const TNipField* f = p.box > 0 ? nip_.Field(p.box) : nullptr;
    if (!f) return {};
    switch (f->kind) {
    case TNipBoxKind::Date: return dateText(nip_.Date(p.box));
    case TNipBoxKind::Memo: return nip_.Text(p.box).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    case TNipBoxKind::Text: return nip_.Text(p.box);
    default: return {};
    }
}

void TNipFrm::otherTextExit(const TPoz& p, const QString& text)
{
    // The reverse of otherText. Box 14's date goes through SetDataUr and box 8's text through
    // SetPesel; all other boxes go through the generic setters.
    const TNipField* f = p.box > 0 ? nip_.Field(p.box) : nullptr;
    if (!f) return;
    switch (f->kind) {
    case TNipBoxKind::Date:
        if (p.box == 14) nip_.SetDataUr(parseDate(text));
        else nip_.SetDate(p.box, parseDate(text));
        break;
    case TNipBoxKind::Memo: {
        QString t = text;
        nip_.SetText(p.box, t.replace(u'\n', QStringLiteral("\r\n")));
        break;
    }
    case TNipBoxKind::Text:
        if (p.box == 8) nip_.SetPesel(text);
        else nip_.SetText(p.box, text);   // the setter keeps the notes of NIPs, REGON and accounts
        break;
    default: break;
    }
}

const TFieldNote* TNipFrm::otherNote(const TPoz& p) const
{
    // The birth date's note stays in the model: the PESEL shows the disagreement.
    if (p.box <= 0 || p.box == 14) return nullptr;
    // Boxes numbered zero or less get no note.
    return &nip_.Note(p.box);
}

void TNipFrm::checkClicked(const QString& name, bool checked)
{
    // "F12" gives box 12 with square 0, because an absent second group converts to 0. "F12_3"
    // gives box 12 with square 3. Names that do not match are ignored.
    static const QRegularExpression square(QStringLiteral("^F(\\d+)(?:_(\\d+))?$"));
    const auto m = square.match(name);
    if (!m.hasMatch()) return;
    nip_.SetSquare(m.captured(1).toInt(), m.captured(2).toInt(), checked);
}

bool TNipFrm::enterPressed(QWidget* control)
{
    const TPoz* p = pozOf(control);
    auto* e = qobject_cast<QLineEdit*>(control);
    // Only an empty, writable line edit that belongs to a box can take a default. Returning false
    // leaves the key to the base form.
    if (!p || !e || e->isReadOnly() || !e->text().isEmpty()) return false;
    const QString fill = nip_.EnterDefault(p->box);
    if (fill.isEmpty()) return false;
    putText(e, fill);
    return true;
}

QString TNipFrm::textColumn(const TPoz& p) const
{
    const TNipField* f = p.box > 0 ? nip_.Field(p.box) : nullptr;
    if (!f) return {};
    // A register field maps to Podatnik.<column>, with M before the column for the spouse: column
    // X becomes "Podatnik.MX". Any other field uses the form's table from FindForm, or empty text
    // when the form has no table.
    if (f->inRegister) return QStringLiteral("Podatnik.") + (rodz_ == QLatin1String("M") ? QStringLiteral("M") : QString()) + f->column;
    const TFormEntry* e = FindForm(nip_.FormKind());
    return e && e->table ? QLatin1String(e->table) + u'.' + f->column : QString();
}

std::optional<CompletionSource> TNipFrm::completionSource(const TPoz& p) const
{
    if (p.ctl != TCtl::Text) return {};
    // Only text boxes get completion, and boxes 10 to 13 use Imiona.
    if (p.box == 10 || p.box == 11 || p.box == 12 || p.box == 13) return CompletionSource::Imiona;
    // An address starting at box f covers f to f+9 and is used only if the model has field f. For
    // example, box 89 is offset 7 from 82, which gives Miasta. Offsets 5, 6 and 8 have no source.
    for (int first : kAddresses) {
        if (!nip_.Field(first) || p.box < first || p.box > first + 9) continue;
        switch (p.box - first) {
        case 0: return CompletionSource::Kraje;
        case 1: return CompletionSource::Wojewodztwa;
        case 2: return CompletionSource::Powiaty;
        case 3: return CompletionSource::Gminy;
        case 4: return CompletionSource::Ulice;
        case 7: return CompletionSource::Miasta;
        case 9: return CompletionSource::Poczty;
        default: return {};
        }
    }
    return {};
}

// ---- NIP-3 ---------------------------------------------------------------------------------------

namespace {

QVector<TDodatek> nip3Extras()
{
    using D = TDodatek;
    const QString insert = QStringLiteral("\u00BB");
    // NIP-3's buttons sit in boxes 61, 65 and 67, the same boxes that changed() focuses after each
    // insert.
    return {
        {61, D::Przycisk, TCtl::Button, QStringLiteral("WstawReprezentantaBtn"), insert, 22},
        {65, D::Przycisk, TCtl::Button, QStringLiteral("WstawDateBtn"), insert, 22},
        {67, D::Przycisk, TCtl::Button, QStringLiteral("WstawPodmiotBtn"), insert, 22},
    };
}

}  // namespace

TNip3Frm::TNip3Frm(int podatId, const QString& rodz, QWidget* parent)
    : TNipFrm(QStringLiteral("TNip3Frm"), model_, podatId, rodz, parent)
{
    // NIP-3's ten-digit NIP boxes are 63 and 67. WstawPodmiotBtn is looked up only after buildFrom
    // has built the pages.
    buildFrom(Nip3Arkusze(), nip3Extras(), {63, 67});
    WstawPodmiotBtn = button(QStringLiteral("WstawPodmiotBtn"), QStringLiteral("Wprowadź NIP i nazwę biura podatkowego"),
                             [this] { WstawPodmiotClick(); });
}

void TNip3Frm::WstawPodmiotClick()
{
    TBiuro biuro;
    biuro.Load();
    model_.WstawPodmiot(biuro);
    // Focuses box 67, the box that holds WstawPodmiotBtn.
    changed(67);
}

// ---- NIP-1 ---------------------------------------------------------------------------------------

namespace {

QVector<TDodatek> nip1Extras()
{
    using D = TDodatek;
    const QString insert = QStringLiteral("\u00BB");
    // Besides the buttons, NIP-1 adds the labels F122Lbl and F123Lbl.
    return {
        {80, D::Przycisk, TCtl::Button, QStringLiteral("WstawBiuroBtn"), insert, 22},
        {82, D::Przycisk, TCtl::Button, QStringLiteral("WstawAdresBiuraBtn"), insert, 22},
        {122, D::Kontrolka, TCtl::Label, QStringLiteral("F122Lbl"), {}},
        {123, D::Kontrolka, TCtl::Label, QStringLiteral("F123Lbl"), {}},
        {125, D::Przycisk, TCtl::Button, QStringLiteral("WstawReprezentantaBtn"), insert, 22},
        {129, D::Przycisk, TCtl::Button, QStringLiteral("WstawDateBtn"), insert, 22},
    };
}

}  // namespace

TNip1Frm::TNip1Frm(int podatId, const QString& rodz, QWidget* parent)
    : TNipFrm(QStringLiteral("TNip1Frm"), model_, podatId, rodz, parent)
{
    // NIP-1's ten-digit NIP boxes are 80 and 127.
    buildFrom(Nip1Arkusze(), nip1Extras(), {80, 127});
    WstawBiuroBtn = button(QStringLiteral("WstawBiuroBtn"), QStringLiteral("Wprowadź NIP i nazwę biura podatkowego"),
                           [this] { WstawBiuroClick(); });
    WstawAdresBiuraBtn = button(QStringLiteral("WstawAdresBiuraBtn"),
                                QStringLiteral("Wprowadź adres biura podatkowego jako miejsce przechowywania dokumentacji"),
                                [this] { WstawAdresBiuraClick(); });
}

void TNip1Frm::WstawBiuroClick()
{
    TBiuro biuro;
    biuro.Load();
    model_.WstawBiuro(biuro);
    // Focuses box 80, the box that holds WstawBiuroBtn.
    changed(80);
}

void TNip1Frm::WstawAdresBiuraClick()
{
    TBiuro biuro;
    biuro.Load();
    model_.WstawAdresBiura(biuro);
    // Focuses box 82, the first box of the address that was filled.
    changed(82);
}
