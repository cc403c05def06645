#pragma once
// Figures of the 2008 PIT-36L (flat-rate business income).

#include "core/Amount.h"

namespace StalePit36L {

// Flat rate of art. 30c ust. 1.
constexpr Amount kStawka = "0.19"_zl;

// Counts of financial statements and transfer-pricing reports (boxes 115, 116): 0 to this.
constexpr int kMaxLiczba = 99;

// The sources of the losses of box 34: a text the form prints beside them, kept as a box of
// its own above the last numbered one.
constexpr int kStraty = 121;

// PIT/ZG: the foreign-income record of part C.2 and its tax paid abroad.
constexpr int kPoleZagranicy = 30;
constexpr const char* kKolumnaPodatkuZagranicy = "P31";

}  // namespace StalePit36L
