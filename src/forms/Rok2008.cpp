/*
 * Computes the 2008 scale tax, the 1% limit and the split of a deduction between spouses from
 * fixed amounts.
 */
#include "forms/Rok2008.h"

#include "core/Globals.h"

namespace {

constexpr Amount kThreshold1 = "44490.00"_zl;
constexpr Amount kThreshold2 = "85528.00"_zl;
constexpr Amount kRate1 = "0.19"_zl;
constexpr Amount kRate2 = "0.30"_zl;
constexpr Amount kRate3 = "0.40"_zl;
constexpr Amount kReduction = "586.85"_zl;
constexpr Amount kBracket2Tax = "7866.25"_zl;
constexpr Amount kBracket3Tax = "20177.65"_zl;

}  // namespace

// For example, a tax of 1234.56 gives 12.3456, which TruncToTenGrosz then cuts.
Amount OnePercentLimit(Amount tax) { return TruncToTenGrosz(tax * "0.01"_zl); }

Amount ScaleTax(Amount income)
{
    Amount tax;
    if (income <= kThreshold1) {
        tax = income * kRate1 - kReduction;
        if (tax.isNegative()) tax = Amount();
    } else if (income <= kThreshold2) {
        // For example, an income of 50000.00 gives 7866.25 + 5510.00 × 0.30 = 9519.25.
        tax = kBracket2Tax + (income - kThreshold1) * kRate2;
    } else {
        tax = kBracket3Tax + (income - kThreshold2) * kRate3;
    }
    return RoundAmount(2, tax);
}

THealthSplit SplitHealthDeduction(int code, Amount z, Amount y, Amount x)
{
    // For example, with z 1000, y 600 and x 700 under code 1, the result is {600, 400}; with z 650
    // it is {0, 650}.
    if (code != 1 && code != 2) return {y < z ? y : z, Amount()};
    if (z >= y + x) return {y, x};
    if (z <= y) return {z, Amount()};
    if (z <= x) return {Amount(), z};
    return {y, z - y};
}
