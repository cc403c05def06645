/*
 * Draws the program's icon and builds the about box. AppIcon paints one sheet at four sizes by
 * scaling a 16-unit grid. The dialog shows the application's window icon when one is set and this
 * drawing otherwise, next to the title, product, maker and the data folder that is open. The
 * product label is filled in each time the box is shown.
 */
#include "register/ui/About.h"

#include "core/DataFolder.h"
#include "core/FDM.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

QIcon AppIcon()
{
    QIcon icon;
    // Each pixmap is added under its own size, and QIcon picks the closest one for each use.
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // u scales the 16-unit coordinates: at 48 pixels u is 3, so the corner at (11, 1) lands at
        // (33, 3).
        const qreal u = size / 16.0;
        // The sheet with a folded corner.
        QPainterPath sheet;
        sheet.moveTo(2 * u, 1 * u);
        sheet.lineTo(11 * u, 1 * u);
        sheet.lineTo(14 * u, 4 * u);
        sheet.lineTo(14 * u, 15 * u);
        sheet.lineTo(2 * u, 15 * u);
        sheet.closeSubpath();
        // The pen is at least one pixel wide, so the outline stays visible at 16 pixels, where u *
        // 0.6 is only 0.6.
        p.setPen(QPen(QColor(30, 60, 120), std::max(1.0, u * 0.6)));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        // A red band across the top and lines of boxes below it.
        p.fillRect(QRectF(3 * u, 3 * u, 7.5 * u, 2.5 * u), QColor(200, 30, 40));
        p.setPen(QPen(QColor(30, 60, 120), std::max(1.0, u * 0.5)));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(4 * u, (8 + 2.5 * i) * u), QPointF(12 * u, (8 + 2.5 * i) * u));
        // The painter draws into pm, so it is ended before the pixmap goes into the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie..."));

    auto* icon = new QLabel;
    // A window icon set elsewhere takes precedence over the drawn one.
    const QIcon appIcon = QApplication::windowIcon().isNull() ? AppIcon() : QApplication::windowIcon();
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
    // An empty result means that no data folder is open.
    const QString folder = OpenDataFolder(DM());
    DataFolder = new QLabel(folder.isEmpty() ? QStringLiteral("Nie otwarto folderu danych.")
                                             : QStringLiteral("Folder danych:\n") + folder);
    DataFolder->setObjectName(QStringLiteral("FolderDanych"));
    DataFolder->setWordWrap(true);
    // The path can be selected with the mouse and copied.
    DataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(ProductName);
    texts->addWidget(maker);
    texts->addSpacing(8);
    texts->addWidget(DataFolder);
    auto* h = new QHBoxLayout;
    h->addWidget(icon);
    h->addSpacing(12);
    // Stretch factor 1 gives the texts all the width beyond the icon.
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
    // The product text is set again on every show rather than once in the constructor.
    ProductName->setText(QStringLiteral("PIT-36,37/2008\n"));
    QDialog::showEvent(e);
}
