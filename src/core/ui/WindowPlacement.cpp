/*
 * Moves window geometry between a QWidget and a TWindow record keyed by the widget's object name;
 * loading applies a stored placement only when both its sizes are positive.
 */
#include "WindowPlacement.h"

#include "FWindow.h"

#include <QWidget>

bool LoadWindowPlacement(QWidget* w)
{
    TWindow win;
    win.setWindowName(w->objectName());
    // A stored zero size would hide the window.
    if (!win.LoadPlacement() || win.Width() <= 0 || win.Height() <= 0) return false;
    w->setGeometry(win.Left(), win.Top(), win.Width(), win.Height());
    return true;
}

void SaveWindowPlacement(QWidget* w)
{
    TWindow win;
    win.setWindowName(w->objectName());
    const QRect g = w->geometry();
    win.setLeft(g.left());
    win.setTop(g.top());
    win.setWidth(g.width());
    win.setHeight(g.height());
    win.SavePlacement();
}
