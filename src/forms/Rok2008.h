#pragma once
// The 2008 tax rules every form shares: the scale, the 1% designation, the split of a
// deduction between spouses. Figures of one form are in its Stale* header.

#include "core/Amount.h"

// The largest 1% designation for a tax due: 1% of it cut to tens of grosze.
Amount OnePercentLimit(Amount tax);
// Income tax by the 2008 scale, rounded to grosze.
Amount ScaleTax(Amount income);

struct THealthSplit {
    Amount first;   // the taxpayer's part
    Amount second;  // the spouse's part
};
// Divides a deduction between taxpayer and spouse within `limit` (joint filing: codes 1, 2).
THealthSplit SplitHealthDeduction(int filingMethodCode, Amount limit, Amount first, Amount second);

// The tax year of every form of the program.
constexpr int kRokPodatkowy = 2008;
