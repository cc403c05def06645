#pragma once
// The printed pages of the 2008 PIT/O: frames, texts and the cell of every box, in millimetres
// from the sheet's corner. Page 3 holds the five children of part E; their cells carry the
// numbers TPitO::DzieckoBox gives. The complete printout, the overprint and the editor are all
// laid out from these sheets.

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& PitOArkusze();
