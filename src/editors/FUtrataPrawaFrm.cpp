/*
 * Builds a dialog with two amount edits, one per kind of lost deduction, and fills them from the
 * person's TUtrata record. "Zapisz" writes the edited amounts back as a new TUtrata. The dialog
 * closes with accept only when WrittenOrReported lets the write through; otherwise it reports the
 * failure and the dialog stays open.
 */
#include "editors/FUtrataPrawaFrm.h"

#include "attachments/Zalacznik.h"
#include "core/DbError.h"
#include "widgets/BoxWidgets.h"
#include "widgets/GSkEditCalc.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TUtrataPrawaFrm::TUtrataPrawaFrm(int podatId, int person, QWidget* parent)
    : QDialog(parent), podatId_(podatId), person_(person)
{
    setObjectName(QStringLiteral("TUtrataPrawaFrm"));
    setWindowTitle(TUtrata::Caption(person));
    // Both edits share one setup: no check options, a two-decimal grouped format and a 140-pixel
    // minimum width.
    auto edit = [this](const char* name) {
        auto* e = new TGSkEditCalc(this);
        e->setObjectName(QLatin1String(name));
        e->setCheckOptions({});
        e->setDisplayFormat(QStringLiteral("#,##0.00"));
        e->setMinimumWidth(140);
        return e;
    };
    GospEdit = edit("GospEdit");
    RolEdit = edit("RolEdit");

    auto* frame = new QGroupBox(QStringLiteral("Utrata prawa do odliczeń lub zwolnienia"), this);
    auto* form = new QFormLayout(frame);
    auto row = [&](const QString& text, TGSkEditCalc* e) {
        auto* l = new QLabel(text, frame);
        // The buddy lets the "&" letter in each caption move focus to its edit.
        l->setBuddy(e);
        form->addRow(l, e);
    };
    row(QStringLiteral("- z pozarolniczej działalności &gospodarczej"), GospEdit);
    row(QStringLiteral("- z działów specjalnych produkcji &rolnej"), RolEdit);

    QHBoxLayout* buttons = SaveCancelRow(this, ZapiszBtn, AnulujBtn, QStringLiteral("&Zapisz"), QStringLiteral("&Anuluj"));
    connect(ZapiszBtn, &QPushButton::clicked, this, &TUtrataPrawaFrm::ZapiszBtnClick);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);

    TUtrata u;
    u.Load(podatId_, person_);
    GospEdit->setValue(u.Gosp);
    RolEdit->setValue(u.Rol);
    // Marked non-empty after filling, so a loaded zero counts as a value rather than a blank.
    for (TGSkEditCalc* e : {GospEdit, RolEdit}) e->setIsEmpty(false);
}

// Rounded to two decimals from the edit's Value(), so these results are the amounts that
// ZapiszBtnClick saves.
Amount TUtrataPrawaFrm::Gosp() { return RoundAmount(2, GospEdit->Value()); }
Amount TUtrataPrawaFrm::Rol() { return RoundAmount(2, RolEdit->Value()); }

QString TUtrataPrawaFrm::SaveFailedMessage() { return QStringLiteral("Nie udało się zapisać kwot utraconych odliczeń."); }

void TUtrataPrawaFrm::ZapiszBtnClick()
{
    TUtrata u;
    // A negative amount is no deduction lost.
    u.Gosp = Gosp().isNegative() ? Amount() : Gosp();
    // For example, -150.00 typed in the business edit is saved as 0, while a positive farming
    // amount is kept as typed.
    u.Rol = Rol().isNegative() ? Amount() : Rol();
    // The save runs inside WrittenOrReported, which shows SaveFailedMessage when the write fails;
    // only a successful write reaches accept.
    if (!WrittenOrReported(SaveFailedMessage(), [&] { u.Save(podatId_, person_); })) return;
    accept();
}
