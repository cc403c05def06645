#pragma once
// The two printed pages of the 2008 PIT/Z: frames, texts and the cell of every box, in
// millimetres from the sheet's corner. The complete printout draws them, the overprint prints
// into their cells and the editor lays its pages out from them.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& PitZArkusze();
