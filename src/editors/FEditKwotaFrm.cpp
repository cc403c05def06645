/*
 * A modal editor for one row of an itemised amount list. startInsert or startEdit must be called
 * before exec, and sets the order number porz_ that later chooses between inserting and updating.
 * Zapisz writes the row to the TKwotyList at once and closes the dialog only when the write went
 * through.
 */
#include "editors/FEditKwotaFrm.h"

#include "widgets/BoxWidgets.h"
#include "core/FDM.h"
#include "forms/Kwoty.h"
#include "widgets/GSkEditCalc.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditKwota::TEditKwota(TKwotyList* list, QWidget* parent) : QDialog(parent), list_(list)
{
    setObjectName(QStringLiteral("EditKwota"));
    setWindowTitle(QString());
    OpisEdit = new QLineEdit(this);
    OpisEdit->setObjectName(QStringLiteral("OpisEdit"));
    // The description is limited to 50 characters.
    OpisEdit->setMaxLength(50);
    OpisEdit->setMinimumWidth(320);
    KwotaEdit = new TGSkEditCalc(this);
    KwotaEdit->setObjectName(QStringLiteral("KwotaEdit"));
    KwotaEdit->setCheckOptions({});
    KwotaEdit->setDisplayFormat(QStringLiteral("#,##0.00"));
    KwotaEdit->setMaximumWidth(140);

    auto* form = new QFormLayout;
    auto* opisLbl = new QLabel(QStringLiteral("&Opis"), this);
    opisLbl->setBuddy(OpisEdit);
    auto* kwotaLbl = new QLabel(QStringLiteral("&Kwota"), this);
    kwotaLbl->setBuddy(KwotaEdit);
    form->addRow(opisLbl, OpisEdit);
    form->addRow(kwotaLbl, KwotaEdit);

    QHBoxLayout* buttons = SaveCancelRow(this, ZapiszBtn, AnulujBtn);
    ZapiszBtn->setDefault(true);
    connect(ZapiszBtn, &QPushButton::clicked, this, &TEditKwota::ZapiszBtnClick);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
}

void TEditKwota::startInsert()
{
    // porz_ 0 marks a new row, so ZapiszBtnClick inserts rather than updates.
    porz_ = 0;
    OpisEdit->clear();
    KwotaEdit->setValue(Amount());
    KwotaEdit->setIsEmpty(false);
}

// Returns false, with the fields unchanged, when no row of that order number is in the list.
bool TEditKwota::startEdit(int porz)
{
    TKwota row;
    if (!list_->find(porz, row)) return false;
    porz_ = porz;
    OpisEdit->setText(row.opis);
    KwotaEdit->setValue(row.kwota);
    KwotaEdit->setIsEmpty(false);
    return true;
}

void TEditKwota::ZapiszBtnClick()
{
    // The dialog is accepted only when WrittenOrReported returns true. Otherwise it stays open
    // with what was typed.
    const bool saved = WrittenOrReported(QString(), [this] {
        const Amount kwota = KwotaEdit->Value();
        // posted_ keeps what insert or update returned.
        posted_ = porz_ == 0 ? list_->insert(OpisEdit->text(), kwota) : list_->update(porz_, OpisEdit->text(), kwota);
    });
    if (saved) accept();
}
