#pragma once
// Window placements (TWindow) kept under a window's object name. A placement is the
// window's outer top-left corner (title bar included) and the size of its inside.

#include <QList>
#include <QRect>

class QWidget;

// Applies the stored placement when there is one with a size; gives whether it did.
bool LoadWindowPlacement(QWidget* w);
// Stores the window's placement.
void SaveWindowPlacement(QWidget* w);

// Places a top-level window at `placement` (outer corner, inside size), moved onto the
// screens as PlacementOnScreen says.
void ApplyPlacement(QWidget* w, const QRect& placement);
// A placement whose title bar lies on none of the screens (a monitor removed, a smaller
// screen) moved onto the screen it overlaps most (else the first), and a placement larger
// than the screen holding its title bar, made no larger than that screen and moved onto it;
// any other placement unchanged. `screens` are the screens' usable areas, the primary first.
QRect PlacementOnScreen(const QRect& placement, const QList<QRect>& screens);
// The usable areas of the screens, the primary first.
QList<QRect> ScreenAreas();
