#pragma once
// The six printed pages of the 2008 PIT-36 (version 14): frames, texts and the cell of every
// box, in millimetres from the sheet's corner. The filing-method squares print as entries 329 to
// 332, the purpose squares as 333 and 334, the spouse's squares 39a to 42a as 335 to 338, the
// PIT/D squares of boxes 323 and 324 as 339 to 343 and the sources of the losses as 344.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Pit36Arkusze();
