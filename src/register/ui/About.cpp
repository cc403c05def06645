#include "About.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie..."));

    auto* icon = new QLabel;
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(QStringLiteral("Zorvik 2008"));
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    ProductName = new QLabel;
    ProductName->setObjectName(QStringLiteral("ProductName"));
    auto* maker = new QLabel(QStringLiteral("Rozliczenie roczne podatku dochodowego\nod osób fizycznych za rok 2008\n\n"
                                            "Marvon"));
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(ProductName);
    texts->addWidget(maker);
    auto* h = new QHBoxLayout;
    h->addWidget(icon);
    h->addSpacing(12);
    h->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(h);
    v->addLayout(buttons);
}

void TAboutBox::showEvent(QShowEvent* e)
{
    ProductName->setText(QStringLiteral("PIT-36,37/2008\n"));
    QDialog::showEvent(e);
}
