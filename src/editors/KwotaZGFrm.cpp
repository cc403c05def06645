/*
 * A dialog showing an own amount, an amount carried from PIT/ZG, and their sum. Callers use either
 * the shared instance from Instance() or one of their own. Execute fills the dialog through
 * prepare and runs it, and Result then returns the own amount from the edit. The sum label is
 * refreshed in prepare and whenever the amount edit is left.
 */
#include "editors/KwotaZGFrm.h"

#include "widgets/BoxWidgets.h"
#include "core/Globals.h"
#include "widgets/GSkEditCalc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TKwotaZG::TKwotaZG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KwotaZG"));
    KwotaEdit = new TGSkEditCalc(this);
    KwotaEdit->setObjectName(QStringLiteral("KwotaEdit"));
    KwotaEdit->setCheckOptions({});
    KwotaEdit->setDisplayFormat(QStringLiteral("#,##0.00"));
    PitZGLbl = new QLabel(this);
    PitZGLbl->setObjectName(QStringLiteral("PitZGLbl"));
    SumaLbl = new QLabel(this);
    SumaLbl->setObjectName(QStringLiteral("SumaLbl"));
    for (QLabel* l : {PitZGLbl, SumaLbl}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(121);
    }
    connect(KwotaEdit, &TGSkEditCalc::exited, this, &TKwotaZG::refreshSum);

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Kwota"), frame), 0, 0);
    grid->addWidget(KwotaEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Z PIT/ZG"), frame), 1, 0);
    grid->addWidget(PitZGLbl, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Razem"), frame), 2, 0);
    grid->addWidget(SumaLbl, 2, 1);

    QHBoxLayout* buttons = SaveCancelRow(this, ZapiszBtn, AnulujBtn);
    // Zapisz only accepts. The caller reads Result() after exec, and nothing is stored here.
    connect(ZapiszBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);
}

TKwotaZG* TKwotaZG::Instance()
{
    // The QPointer becomes null when the dialog is deleted, so the next call makes a fresh one;
    // the dialog has no parent.
    static QPointer<TKwotaZG> instance;
    if (!instance) instance = new TKwotaZG;
    return instance;
}

void TKwotaZG::prepare(Amount pitZG, Amount own)
{
    pitZG_ = pitZG;
    KwotaEdit->setValue(own);
    // Marked non-empty so the loaded own amount counts as entered, even when it is 0.
    KwotaEdit->setIsEmpty(false);
    PitZGLbl->setText(FormatAmount(pitZG));
    // For example, a PIT/ZG amount of 250.50 with own 100.00 shows 250.50 and a sum of 350.50.
    refreshSum();
    KwotaEdit->setFocus();
}

int TKwotaZG::Execute(Amount pitZG, Amount own)
{
    prepare(pitZG, own);
    // Returns exec()'s result, which is QDialog::Accepted after Zapisz.
    return exec();
}

// Not rounded here: it is the edit's value as it stands, also after a cancel.
Amount TKwotaZG::Result() const { return KwotaEdit->Value(); }

void TKwotaZG::refreshSum() { SumaLbl->setText(FormatAmount(KwotaEdit->Value() + pitZG_)); }
