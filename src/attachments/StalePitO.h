#pragma once
// Figures of the 2008 attachments PIT/O and PIT/D.

#include "core/Amount.h"

namespace StalePitO {

// Internet use at home (boxes 21, 22): the most a person may deduct.
constexpr Amount kLimitInternet = "760.00"_zl;
// Child relief (boxes 35, 36): the most per child for the year.
constexpr Amount kUlgaNaDziecko = "1173.70"_zl;
// Rehabilitation: medicines count above this amount a month; the guide, guide dog and
// car items count up to the limit each.
constexpr Amount kLekiProgMiesieczny = "100.00"_zl;
constexpr Amount kLimitRehabilitacji = "2280.00"_zl;
// Number of children that box 34 accepts.
constexpr int kMaxDzieci = 99;
// Children listed in part E.
constexpr int kDzieci = 5;

}  // namespace StalePitO

namespace StalePitD {

// Housing savings bank (box 49): the most that may be deducted.
constexpr Amount kLimitKasaMieszkaniowa = "11340.00"_zl;
// Split of a total between spouses: sub-grosz differences are not reported.
constexpr Amount kTolerancjaPodzialu = "0.001"_zl;

}  // namespace StalePitD
