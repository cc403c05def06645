#pragma once
// The two printed pages of the 2008 PIT/D: frames, texts and the cell of every box, in
// millimetres from the sheet's corner; the complete printout and the overprint are laid out
// from them. The spouses file one PIT/D together: the spouse's part is always on the sheet.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& PitDArkusze();
