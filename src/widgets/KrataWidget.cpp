/*
 * Hosts one TKrataBase in a widget. The constructor picks a captioned frame or a column grid and
 * hooks onChanged to update(), so any property change repaints. paintEvent paints it over the
 * whole widget rectangle. AddBoxFrame builds a captioned frame for one numbered box.
 */
#include "widgets/KrataWidget.h"

#include "core/Globals.h"

#include <QMouseEvent>
#include <QPainter>

TKrataWidget::TKrataWidget(QWidget* parent, int columns) : QWidget(parent)
{
    // A count of 0 or below also gives a frame.
    if (columns <= 1) grid_ = std::make_unique<TKrata>();
    else grid_ = std::make_unique<TKrataGrid>(columns);
    // The widget owns grid_, so the captured this outlives every call of the callback.
    grid_->onChanged = [this] { update(); };
    grid_->setFont(font());
    resize(TKrataBase::DefaultSize());
}

void TKrataWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    grid_->paint(p, rect());
}

void TKrataWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) Q_EMIT clicked();
    QWidget::mousePressEvent(e);
}

TKrataWidget* AddBoxFrame(QWidget* page, int box, const QString& title, const QRect& geometry, bool editable)
{
    auto* w = new TKrataWidget(page);
    w->setObjectName(BoxTagName(box));
    w->setGeometry(geometry);
    TKrata* k = w->krata();
    k->setCaption(QString::number(box) + QStringLiteral(". ") + title);
    k->setBrush(EditColour(editable));
    w->lower();
    return w;
}
