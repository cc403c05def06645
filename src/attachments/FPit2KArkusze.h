#pragma once
// The printed pages of the 2008 PIT-2K: page 1 with the boxes, page 2 the form's explanations
// only (printed text, no boxes).

#include "forms/Sheet.h"

#include <vector>

const std::vector<TSheet>& Pit2KArkusze();
