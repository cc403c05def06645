#pragma once
// Figures of the 2008 PIT-37 (those of its attachments are in attachments/StalePitO.h).
// The tax scale itself (thresholds, rates, reduction) is ScaleTax in forms/Rok2008.h.

#include "core/Amount.h"

namespace StalePit37 {

// Joint filers and single parents are taxed on half the income, and the tax is doubled.
constexpr int kDzielnikWspolny = 2;

// Highest number of residence certificates (box 134).
constexpr int kMaxCertyfikat = 2;

}  // namespace StalePit37

namespace StalePit37Koszty {

// Employee costs of earning revenue for the year (boxes 40 and 67): local standard, local
// raised (several employers), commuting standard, commuting raised.
constexpr Amount kMiejscowe = "1335.00"_zl;
constexpr Amount kMiejscowePodwyzszone = "2002.05"_zl;
constexpr Amount kDojezdzajace = "1668.72"_zl;
constexpr Amount kDojezdzajacePodwyzszone = "2502.56"_zl;

}  // namespace StalePit37Koszty
