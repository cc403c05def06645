/*
 * Small helpers for dialogs: a line edit's validity is shown through its text colour and tooltip
 * and stored in a dynamic property, a hint's first slash becomes a line break, the save/cancel
 * button row is built, and Tab focus in a radio group is steered to the checked button.
 */
#include "widgets/EditHelpers.h"

#include "core/Globals.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QPalette>

void ShowValidity(QLineEdit* box, bool valid, const QString& hint)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, valid ? QColor(Qt::black) : NoteQColor(ncRed));
    box->setPalette(pal);
    box->setToolTip(valid ? QString() : hint);
    // ShownInvalid reads this property back, so callers can ask for the state without keeping a
    // flag of their own.
    box->setProperty("invalid", !valid);
}

bool ShownInvalid(const QLineEdit* box) { return box->property("invalid").toBool(); }

QString HintText(const QString& text)
{
    // Only the first slash breaks the line: "przelewu/wpłaty" is one line of its hint.
    QString t = text;
    const qsizetype i = t.indexOf(u'/');
    // Only the first slash changes: "a/b/c" gives "a", a line break, then "b/c".
    if (i >= 0) t[i] = u'\n';
    return t;
}

QHBoxLayout* SaveCancelRow(QDialog* dialog, QPushButton** save, QPushButton** cancel)
{
    *save = new QPushButton(QStringLiteral("&Zapisz"));
    (*save)->setObjectName(QStringLiteral("Zapisz"));
    (*save)->setDefault(true);
    *cancel = new QPushButton(QStringLiteral("&Anuluj"));
    (*cancel)->setObjectName(QStringLiteral("Anuluj"));
    QObject::connect(*cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(*save);
    row->addWidget(*cancel);
    return row;
}

void TabEntersOnChecked(QButtonGroup* group)
{
    // With no button checked, every button keeps StrongFocus so Tab can still enter the group.
    // Once one is checked, only it takes Tab focus. Example: three buttons with the second checked
    // leaves the first and third on ClickFocus.
    auto apply = [group] {
        const bool any = group->checkedButton() != nullptr;
        for (QAbstractButton* b : group->buttons())
            b->setFocusPolicy(!any || b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // idToggled fires both for the button unchecked and for the one checked, so the policies
    // follow every change; the direct call sets them for the current state.
    QObject::connect(group, &QButtonGroup::idToggled, group, apply);
    apply();
}
