#pragma once
// The two printed pages of NIP-3 (version 4): frames, texts and the cell of every box, in
// millimetres from the sheet's corner, so that the overprint, the complete printout and the
// editor agree. Squares without a box number of their own carry their overprint entries:
// 69, 70 (box 4), 71, 72 (box 6), 73, 74 (box 16), 75-86 (box 21).

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Nip3Arkusze();
