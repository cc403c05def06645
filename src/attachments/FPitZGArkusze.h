#pragma once
// The printed page of the 2008 PIT/ZG: frames, texts and the cell of every box, in
// millimetres from the sheet's corner.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& PitZGArkusze();
