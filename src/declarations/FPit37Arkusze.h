#pragma once
// The three printed pages of the 2008 PIT-37 (version 14): frames, texts and the cell of every
// box, in millimetres from the sheet's corner. The cells are fitted to the measured positions
// of the official sheet, so the overprint, the complete printout and the editor agree.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Pit37Arkusze();
