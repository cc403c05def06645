#pragma once
// Amounts the main declarations take from the foreign-income attachments (PIT/ZG) at Load,
// summed straight from the table over the person's attachments. Each reader answers 0 when
// nothing is stored. (PIT/Z, PIT/M, PIT/B and the lost deductions come from their models.)

#include "core/Amount.h"
#include "forms/Identyfikacja.h"

namespace ZrodlaDeklaracji {

// Boxes of the taxpayer-only forms (PIT-36L, PIT-38): NIP 1, surname 7 ... post office 20.
const TIdLayout& IdLayoutPodatnik();

// One typed column of PIT/ZG summed over the person's attachments 1..count.
Amount SumPitZG(int podatId, int person, int count, const char* column);

// PIT/ZG row 7 of part C.1 summed over the person's attachments 1..count: the income under
// art. 27 ust. 8 (box 27) and the tax paid abroad (box 29).
Amount SumPitZGIncome27(int podatId, int person, int count);
Amount SumPitZGTax29(int podatId, int person, int count);

}  // namespace ZrodlaDeklaracji
