#include "editors/FPitOFrm.h"

#include "attachments/FPitOArkusze.h"
#include "forms/Rok2008.h"

#include "core/FDM.h"
#include "editors/FOdlRehabFrm.h"
#include "core/Globals.h"
#include "attachments/StalePitO.h"
#include "widgets/GSkEditCalc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

namespace {

// The window's own controls, attached to the boxes of the sheets: the year and the attachment
// number as labels, "»" in the child relief boxes.
QVector<TDodatek> extras()
{
    using D = TDodatek;
    return {
        {3, D::Kontrolka, TCtl::Label, QStringLiteral("FRok"), {}},
        {4, D::Kontrolka, TCtl::Label, QStringLiteral("FNrZal"), {}},
        {35, D::Przycisk, TCtl::Button, QStringLiteral("Wstaw35Btn"), QStringLiteral("\u00BB"), 26, {-48, 1}},
        {36, D::Przycisk, TCtl::Button, QStringLiteral("Wstaw36Btn"), QStringLiteral("\u00BB"), 26, {-48, 1}},
    };
}

// Boxes with an itemised list; 17 and 18 open the rehabilitation expenses instead.
constexpr int kItemised[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 30, 31,
                             32, 33, 35, 36, 37, 38, 40, 41, 52, 53, 62, 63};

// The child and field of a part E box; false for any other box.
bool childOf(int box, int* n, int* field)
{
    for (int c = 1; c <= StalePitO::kDzieci; ++c) {
        const int f = box - TPitO::DzieckoBox(c, 0);
        if (f >= 0 && f < TPitO::kPolDziecka) {
            *n = c;
            *field = f;
            return true;
        }
    }
    return false;
}

// The columns of PitO.db of a child's texts, by field.
const char* childColumn(int field)
{
    switch (field) {
    case TPitO::pdPesel: return "Pesel";
    case TPitO::pdImie: return "Imie";
    case TPitO::pdNazwisko: return "Nazwisko";
    default: return nullptr;
    }
}

// Items of a page whose middle lies between the top of `from` and the bottom of `to`.
void groupRows(TOpisStrony& page, int top, int bottom, int group)
{
    for (TPoz& p : page.items)
        if (p.r.center().y() >= top && p.r.center().y() <= bottom) p.group = group;
}

const TPoz* itemOfBox(const TOpisStrony& page, int box)
{
    for (const TPoz& p : page.items)
        if (p.box == box && p.frame) return &p;
    return nullptr;
}

const TPoz* section(const TOpisStrony& page, const char* prefix)
{
    for (const TPoz& p : page.items)
        if (p.name == QLatin1String("section") && p.title.startsWith(QLatin1String(prefix))) return &p;
    return nullptr;
}

// Parts B and C (attachment 1 only) and their rows PIT-28 filers leave out (B.6, C.3); the
// spouse's months of part E are enabled under joint filing rather than hidden.
void markParts(QVector<TOpisStrony>& pages)
{
    const int end = 1 << 20;
    if (const TPoz* b = section(pages[0], "B. ")) groupRows(pages[0], b->r.top(), end, TPitOFrm::ptAttachment1);
    if (const TPoz* c = section(pages[1], "C. "); c && section(pages[1], "D. "))
        groupRows(pages[1], c->r.top(), section(pages[1], "D. ")->r.top() - 1, TPitOFrm::ptAttachment1);
    for (auto [page, box] : {std::pair{0, 23}, std::pair{1, 35}})
        if (const TPoz* row = itemOfBox(pages[page], box))
            groupRows(pages[page], row->r.top(), row->r.bottom(), TPitOFrm::ptNotPit28);
    for (TPoz& p : pages[2].items) {
        int n = 0, f = 0;
        if (p.spouse && childOf(p.box, &n, &f)) {
            p.spouse = false;
            p.group = TPitOFrm::ptSpouseMonths;
        }
    }
}

}  // namespace

TPitOFrm::TPitOFrm(int podatId, int nrZal, QWidget* parent)
    : TDeklFrm(QStringLiteral("TPitOFrm"), parent), podatId_(podatId), nrZal_(nrZal)
{
    QVector<TOpisStrony> pages;
    for (const TSheet& sheet : PitOArkusze()) pages.push_back(TOpisStrony::FromSheet(sheet, model_, &model_.Id(), extras()));
    markParts(pages);
    build(&model_, &model_.Id(), pages);
    if (auto* rok = qobject_cast<QLabel*>(named(QStringLiteral("FRok")))) rok->setText(QString::number(kRokPodatkowy));
    for (int box : {35, 36}) {
        auto* b = qobject_cast<QPushButton*>(named(QStringLiteral("Wstaw%1Btn").arg(box)));
        b->setToolTip(QStringLiteral("Wstaw kwotę ulgi na dzieci (liczba dzieci × %1 zł)")
                          .arg(FormatAmount(StalePitO::kUlgaNaDziecko)));
        connect(b, &QPushButton::clicked, this, [this, box] { fillChildRelief(box); });
    }
}

void TPitOFrm::fillChildRelief(int box)
{
    putAmount(box, model_.ChildReliefFill(box));
    if (QWidget* w = boxControl(box)) w->setFocus();
}

void TPitOFrm::afterLoad()
{
    if (auto* l = qobject_cast<QLabel*>(named(QStringLiteral("FNrZal")))) l->setText(QString::number(model_.NrZal));
}

void TPitOFrm::extraVisibility()
{
    const bool first = model_.NrZal == 1;
    const bool notPit28 = model_.MainKind() != 28;
    showItems([](const TPoz& p) { return p.group == ptAttachment1; }, first);
    showItems([](const TPoz& p) { return p.group == ptNotPit28; }, first && notPit28);
    // The children's rows only for PIT-36 and PIT-37; the spouse's months only in joint mode.
    if (PageControl->count() > 2) PageControl->setTabVisible(2, notPit28);
    for (int n = 1; n <= StalePitO::kDzieci; ++n)
        for (int sq = 1; sq <= 13; ++sq)
            if (QWidget* w = named(QStringLiteral("F%1_%2").arg(TPitO::DzieckoBox(n, TPitO::pdMalzonek)).arg(sq)))
                w->setEnabled(model_.JointMode());
}

QString TPitOFrm::otherText(const TPoz& p) const
{
    int n = 0, f = 0;
    if (childOf(p.box, &n, &f) && f == TPitO::pdDataUr) {
        const QDate d = model_.Dziecko(n).DataUr;
        return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    }
    return TDeklFrm::otherText(p);
}

void TPitOFrm::otherTextExit(const TPoz& p, const QString& t)
{
    int n = 0, f = 0;
    if (childOf(p.box, &n, &f) && f == TPitO::pdDataUr)
        model_.SetBoxDate(p.box, QDate::fromString(t, QStringLiteral("dd-MM-yyyy")));
    else
        TDeklFrm::otherTextExit(p, t);
}

QString TPitOFrm::textColumn(const TPoz& p) const
{
    // The donees' texts are P44 .. P61, a child's D<n>Pesel, D<n>Imie, D<n>Nazwisko.
    if (p.box >= 44 && p.box <= 61) return QStringLiteral("PitO.P") + QString::number(p.box);
    int n = 0, f = 0;
    if (childOf(p.box, &n, &f) && childColumn(f))
        return QStringLiteral("PitO.D%1").arg(n) + QLatin1String(childColumn(f));
    return TDeklFrm::textColumn(p);
}

const TFieldNote* TPitOFrm::otherNote(const TPoz& p) const
{
    int n = 0, f = 0;
    if (childOf(p.box, &n, &f) && f == TPitO::pdPesel) return &model_.Dziecko(n).PeselNote;
    return nullptr;
}

bool TPitOFrm::hasItemButton(int box) const
{
    return std::find(std::begin(kItemised), std::end(kItemised), box) != std::end(kItemised);
}

void TPitOFrm::itemise(int box)
{
    const TBoxDef* d = model_.BoxDef(box);
    const int spouse = d && (d->flags & bfSpouse) ? 1 : 0;
    if (box == 17 || box == 18) {
        TOdlRehabFrm rehab(podatId_, RodzCode(spouse), this);
        if (rehab.exec() == QDialog::Accepted) putAmount(box, rehab.Total());
        return;
    }
    itemiseList(box, fkPitO, spouse, model_.NrZal);
}

bool TPitOFrm::enterPressed(QWidget* control)
{
    // Enter in a blank child relief box fills it in as its "»" does.
    for (int box : {35, 36}) {
        auto* e = qobject_cast<TGSkEditCalc*>(control);
        if (control != boxControl(box) || !e || !e->IsEmpty() || e->isReadOnly() || model_.LiczbaDzieci() == 0) continue;
        fillChildRelief(box);
        return true;
    }
    // Enter in an empty country of a donee means Poland.
    for (int box : {45, 55}) {
        if (control != boxControl(box)) continue;
        auto* e = qobject_cast<QLineEdit*>(control);
        if (!e || !e->text().trimmed().isEmpty()) return false;
        putText(e, QStringLiteral("Polska"));
        return true;
    }
    return false;
}

std::optional<CompletionSource> TPitOFrm::completionSource(const TPoz& p) const
{
    switch (p.box) {
    case 45: case 55: return CompletionSource::Kraje;
    case 46: case 56: return CompletionSource::Miasta;
    case 47: case 57: return CompletionSource::Ulice;
    case 51: case 61: return CompletionSource::Poczty;
    default: return TDeklFrm::completionSource(p);
    }
}
