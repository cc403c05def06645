#pragma once
// Window placements (TWindow) kept under a window's object name.

class QWidget;

// Applies the stored placement when there is one with a size; gives whether it did.
bool LoadWindowPlacement(QWidget* w);
// Stores the window's placement.
void SaveWindowPlacement(QWidget* w);
