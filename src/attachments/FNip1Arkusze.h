#pragma once
// The four printed pages of NIP-1 (version 5): frames, texts and the cell of every box, in
// millimetres from the sheet's corner, so that the overprint, the complete printout and the
// editor agree. Squares without a box number of their own carry their overprint entries:
// 130, 131 (box 4), 132, 133 (box 6), 134, 135 (box 16), 136-147 (box 21), 148-150 (box 62),
// 151-154 (box 78), 155, 156 (box 79), 157, 158 (box 110), 159-165 (box 124).

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Nip1Arkusze();
