/*
 * Builds a fixed-size dialog for the print font, duplex mode, shading and asking before printing a
 * form with errors, and moves those values between its widgets and the run-wide settings object
 * returned by RunSettings(). Execute runs Prepare to copy the settings into the widgets and then
 * shows the dialog modally. Only the Zapisz button reaches Save, which writes every widget back
 * into that same settings object and accepts. Anuluj rejects and leaves the settings untouched.
 * The four duplex radio buttons share one QButtonGroup whose ids equal the stored duplex values 0
 * to 3.
 */
#include "overprint/ui/FOpcjeDruku.h"

#include "core/Config.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Only creates the widgets and wiring; they hold no setting values until Prepare runs.
TOpcjeDrukuFrm::TOpcjeDrukuFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpcjeDrukuFrm"));
    setWindowTitle(QStringLiteral("Opcje nadruku/wydruku"));

    auto* fontGroup = new QGroupBox(QStringLiteral("Czcionka nadruku/wydruku"), this);
    fontName_ = new QComboBox(fontGroup);
    fontName_->setObjectName(QStringLiteral("Nazwa"));
    fontName_->setMinimumWidth(220);
    fontSize_ = new QSpinBox(fontGroup);
    fontSize_->setObjectName(QStringLiteral("Rozmiar"));
    // A stored size outside 6..15 is clamped by the spin box when Prepare sets it, so Save then
    // writes the clamped value; for example, a stored 20 is shown and saved as 15.
    fontSize_->setRange(6, 15);
    auto* nameLabel = new QLabel(QStringLiteral("&Nazwa"), fontGroup);
    nameLabel->setBuddy(fontName_);
    auto* sizeLabel = new QLabel(QStringLiteral("&Rozmiar"), fontGroup);
    sizeLabel->setBuddy(fontSize_);
    auto* fg = new QGridLayout(fontGroup);
    fg->addWidget(nameLabel, 0, 0);
    fg->addWidget(fontName_, 1, 0);
    fg->addWidget(sizeLabel, 0, 1);
    fg->addWidget(fontSize_, 1, 1);

    auto* duplexGroup = new QGroupBox(QStringLiteral("Wydruk dwustronny"), this);
    auto* dl = new QVBoxLayout(duplexGroup);
    // The group is exclusive, so checking one button in Prepare unchecks the others; each button's
    // id is the same index that Save stores.
    auto* buttons = new QButtonGroup(this);
    // The array index is the stored duplex value; DuplexModeOf turns 2 into long-edge and 3 into
    // short-edge printing, and every other value into one-sided printing.
    const char* texts[4] = {"Nie drukuj dwustronnie", "Simplex", "Duplex_Vertical", "Duplex_Horizontal"};
    for (int i = 0; i < 4; ++i) {
        duplex_[i] = new QRadioButton(QString::fromUtf8(texts[i]), duplexGroup);
        duplex_[i]->setObjectName(QStringLiteral("Duplex%1").arg(i));
        buttons->addButton(duplex_[i], i);
        dl->addWidget(duplex_[i]);
    }

    shading_ = new QCheckBox(QStringLiteral("Drukuj cieniowania"), this);
    shading_->setObjectName(QStringLiteral("Cien"));
    askOnErrors_ = new QCheckBox(QStringLiteral("&Pytaj przed drukiem formularza z błędami"), this);
    askOnErrors_->setObjectName(QStringLiteral("PytajOBledy"));

    auto* box = new QDialogButtonBox(this);
    auto* save = box->addButton(QStringLiteral("&Zapisz"), QDialogButtonBox::AcceptRole);
    auto* cancel = box->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    save->setObjectName(QStringLiteral("Zapisz"));
    cancel->setObjectName(QStringLiteral("Anuluj"));
    save->setDefault(true);
    // Save is connected instead of accept, so the settings are written before the dialog closes.
    connect(save, &QPushButton::clicked, this, &TOpcjeDrukuFrm::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontGroup);
    layout->addWidget(duplexGroup);
    layout->addWidget(shading_);
    layout->addWidget(askOnErrors_);
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TOpcjeDrukuFrm::Prepare()
{
    const TRunSettings& s = RunSettings();
    // Prepare can run on every Execute, so the list is emptied first to keep families from being
    // added twice.
    fontName_->clear();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    // A configured font that is not installed (e.g. the default "Arial", which the
    // system substitutes) stays selectable, so that opening and saving keeps it.
    if (!families.contains(s.fontName)) families.prepend(s.fontName);
    fontName_->addItems(families);
    // The configured name is in the list, either installed or prepended above, so this selects an
    // existing item.
    fontName_->setCurrentText(s.fontName);
    fontSize_->setValue(s.fontSize);
    // An out-of-range stored value selects button 0; for example, 7 shows "Nie drukuj
    // dwustronnie", and saving then stores 0.
    duplex_[s.duplex >= 0 && s.duplex <= 3 ? s.duplex : 0]->setChecked(true);
    shading_->setChecked(s.shading);
    askOnErrors_->setChecked(s.askOnErrors);
}

int TOpcjeDrukuFrm::Execute()
{
    // Reloading before exec drops edits left over from a run that was cancelled.
    Prepare();
    return exec();
}

void TOpcjeDrukuFrm::Save()
{
    TRunSettings& s = RunSettings();
    s.fontSize = fontSize_->value();
    s.fontName = fontName_->currentText();
    // Whichever button is checked sets s.duplex; if none were checked, the stored value would stay
    // as it was.
    for (int i = 0; i < 4; ++i)
        if (duplex_[i]->isChecked()) s.duplex = i;
    s.shading = shading_->isChecked();
    s.askOnErrors = askOnErrors_->isChecked();
    // Accepting only after all writes makes exec return Accepted with the settings already
    // updated.
    accept();
}
