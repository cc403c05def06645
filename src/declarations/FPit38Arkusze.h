#pragma once
// The two printed pages of the 2008 PIT-38 (version 5): frames, texts and the cell of every
// box, in millimetres from the sheet's corner; the purpose squares print as entries 68 and 69.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Pit38Arkusze();
