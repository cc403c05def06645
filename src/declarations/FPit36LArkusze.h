#pragma once
// The three printed pages of the 2008 PIT-36L (version 5): frames, texts and the cell of every
// box, in millimetres from the sheet's corner; the purpose squares print as entries 119 and
// 120, the sources of the losses as entry 121.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Pit36LArkusze();
