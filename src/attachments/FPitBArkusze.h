#pragma once
// The two printed pages of the 2008 PIT/B: frames, texts and the cell of every box, in
// millimetres from the sheet's corner; the complete printout, the overprint and the editor are
// laid out from them.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& PitBArkusze();
