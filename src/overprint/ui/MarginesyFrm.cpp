/*
 * Edits the left and top overprint margins, in whole millimetres, for up to six pages of one form,
 * stored in the Marginesy table under the form's symbol and page number. Execute calls Prepare
 * with the form kind, which records the kind and its page count, hides rows beyond that count and
 * loads the stored margins through DM(). Save runs write through WrittenOrReported and accepts
 * only on success. write reads formKind_ and pages_, so it depends on Prepare having run first; it
 * writes only the rows Prepare made visible.
 */
#include "overprint/ui/MarginesyFrm.h"

#include "core/FDM.h"
#include "overprint/FPrn.h"
#include "core/Globals.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMarginesyFrm::TMarginesyFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MarginesyFrm"));
    auto* group = new QGroupBox(QStringLiteral("Marginesy [mm]"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Lewy"), group), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Górny"), group), 0, 2);
    // Six rows are always built; Prepare hides those that a given form does not use.
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        label_[i] = new QLabel(QStringLiteral("Strona &") + n, group);
        left_[i] = new QLineEdit(group);
        top_[i] = new QLineEdit(group);
        left_[i]->setObjectName(QStringLiteral("Lewy") + n);
        top_[i]->setObjectName(QStringLiteral("Gorny") + n);
        for (QLineEdit* e : {left_[i], top_[i]}) {
            e->setMaxLength(3);   // whole millimetres, negative allowed: "-99" .. "999"
            // The validator also lets intermediate text such as "-" or an empty field stay in the
            // edit, which write later reads as 0.
            e->setValidator(new QIntValidator(-99, 999, e));
            e->setAlignment(Qt::AlignRight);
            e->setFixedWidth(60);
        }
        // The "&n" mnemonic of each row moves focus to that page's left margin.
        label_[i]->setBuddy(left_[i]);
        grid->addWidget(label_[i], i + 1, 0);
        grid->addWidget(left_[i], i + 1, 1);
        grid->addWidget(top_[i], i + 1, 2);
    }
    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(QStringLiteral("&Zapisz"), QDialogButtonBox::AcceptRole);
    auto* cancel = buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    save->setObjectName(QStringLiteral("Zapisz"));
    cancel->setObjectName(QStringLiteral("Anuluj"));
    save->setDefault(true);
    // Save is connected instead of accept, so a failed write can keep the dialog open.
    connect(save, &QPushButton::clicked, this, &TMarginesyFrm::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMarginesyFrm::Prepare(int formKind)
{
    formKind_ = formKind;
    // pages_ limits both the visible rows here and the rows that write stores.
    pages_ = OverprintPageCount(formKind);
    setWindowTitle(QStringLiteral("Marginesy - ") + FormTitles().value(formKind));
    TTable* m = DM()->Marginesy;
    m->ensureOpen();
    for (int i = 0; i < 6; ++i) {
        const bool shown = i < pages_;
        label_[i]->setVisible(shown);
        left_[i]->setVisible(shown);
        top_[i]->setVisible(shown);
        // Hidden rows are reset to 0, so values from a form shown earlier do not stay in them.
        int l = 0, t = 0;
        if (shown) {
            // Row i holds page i + 1, because the stored page numbers start at 1.
            l = DM()->LeftMargin(formKind, i + 1);
            t = DM()->TopMargin(formKind, i + 1);
        }
        left_[i]->setText(QString::number(l));
        top_[i]->setText(QString::number(t));
    }
    // Focus starts on the first page's left margin, the first field of the grid.
    left_[0]->setFocus();
}

int TMarginesyFrm::Execute(int formKind)
{
    Prepare(formKind);
    return exec();
}

void TMarginesyFrm::Save()
{
    // accept runs only when WrittenOrReported returns true for the write; otherwise exec keeps
    // running with the typed values still in place.
    if (WrittenOrReported(QStringLiteral("Nie udało się zapisać marginesów."), [this] { write(); })) accept();
}

void TMarginesyFrm::write()
{
    TTable* m = DM()->Marginesy;
    m->ensureOpen();
    const QString symbol = FormSymbol(formKind_);
    // A row is identified by the form symbol together with the page number.
    const QStringList key{QStringLiteral("SymbolPit"), QStringLiteral("Strona")};
    for (int i = 0; i < pages_; ++i) {
        // toInt of an empty or "-" field gives 0, so such a field is stored as a margin of 0.
        const int l = left_[i]->text().toInt();
        const int t = top_[i]->text().toInt();
        // A row that exists is updated field by field; a missing row is appended with both
        // margins.
        if (m->locate(key, {symbol, i + 1})) {
            // Each changed field is posted on its own, so an unchanged row is not rewritten.
            if (m->asInt(QStringLiteral("Lewy")) != l || m->isNull(QStringLiteral("Lewy"))) {
                m->edit();
                m->setValue(QStringLiteral("Lewy"), l);
                m->post();
            }
            // The isNull test makes a null field be written even when the typed value equals what
            // asInt reports for it.
            if (m->asInt(QStringLiteral("Gorny")) != t || m->isNull(QStringLiteral("Gorny"))) {
                m->edit();
                m->setValue(QStringLiteral("Gorny"), t);
                m->post();
            }
        } else {
            // A new row gets its key and both margins in a single post.
            m->append();
            m->setValue(QStringLiteral("SymbolPit"), symbol);
            m->setValue(QStringLiteral("Strona"), i + 1);
            m->setValue(QStringLiteral("Lewy"), l);
            m->setValue(QStringLiteral("Gorny"), t);
            m->post();
        }
    }
}
