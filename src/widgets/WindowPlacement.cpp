#include "widgets/WindowPlacement.h"

#include "core/FWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The strip of a window that must show on a screen for the window to be moved by its title
// bar: the bar's height, and enough of its width to take hold of.
constexpr int kTitleBar = 30;
constexpr int kGrip = 100;

bool titleBarOn(const QRect& p, const QRect& screen)
{
    if (p.top() < screen.top() || p.top() + kTitleBar - 1 > screen.bottom()) return false;
    const int overlap = std::min(p.right(), screen.right()) - std::max(p.left(), screen.left()) + 1;
    return overlap >= std::min(kGrip, p.width());
}

int area(const QRect& r) { return r.isValid() ? r.width() * r.height() : 0; }

}  // namespace

QRect PlacementOnScreen(const QRect& placement, const QList<QRect>& screens)
{
    if (screens.isEmpty()) return placement;
    const QRect* holding = nullptr;
    for (const QRect& s : screens)
        if (titleBarOn(placement, s)) {
            holding = &s;
            break;
        }
    // A window larger than the screen that holds its title bar would hide its lower edge.
    if (holding && placement.width() <= holding->width() && placement.height() <= holding->height()) return placement;
    QRect target = holding ? *holding : screens.first();
    if (!holding)
        for (const QRect& s : screens)
            if (area(s.intersected(placement)) > area(target.intersected(placement))) target = s;
    const int w = std::min(placement.width(), target.width());
    const int h = std::min(placement.height(), target.height());
    const int x = std::clamp(placement.left(), target.left(), target.right() - w + 1);
    const int y = std::clamp(placement.top(), target.top(), target.bottom() - h + 1);
    return QRect(x, y, w, h);
}

QList<QRect> ScreenAreas()
{
    QList<QRect> out;
    if (QScreen* primary = QGuiApplication::primaryScreen()) out << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) out << s->availableGeometry();
    return out;
}

void ApplyPlacement(QWidget* w, const QRect& placement)
{
    const QRect p = PlacementOnScreen(placement, ScreenAreas());
    w->resize(p.size());
    w->move(p.topLeft());
}

bool LoadWindowPlacement(QWidget* w)
{
    TWindow win;
    win.setWindowName(w->objectName());
    // A stored zero size would hide the window.
    if (!win.LoadPlacement() || win.Width() <= 0 || win.Height() <= 0) return false;
    ApplyPlacement(w, QRect(win.Left(), win.Top(), win.Width(), win.Height()));
    return true;
}

void SaveWindowPlacement(QWidget* w)
{
    TWindow win;
    win.setWindowName(w->objectName());
    win.setLeft(w->pos().x());
    win.setTop(w->pos().y());
    win.setWidth(w->width());
    win.setHeight(w->height());
    win.SavePlacement();
}
