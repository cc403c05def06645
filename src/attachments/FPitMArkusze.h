#pragma once
// The printed page of the 2008 PIT/M (version 4): frames, texts and the cell of every box, in
// millimetres from the sheet's corner; the complete printout, the overprint and the editor
// are all laid out from it.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& PitMArkusze();
