#pragma once
// Type-ahead completion of names and address parts from what the register already holds,
// and the completion of coarser address parts when the user leaves a finer one.

#include "register/Podzial.h"

#include <QString>

enum class CompletionSource { Imiona, Wojewodztwa, Kraje, Powiaty, Gminy, Ulice, Miasta, Poczty };

// The first entry of the source (in its alphabetical order) that starts with `text`, ignoring
// letter case, spelled as CompletedSpelling gives it; empty when none does or `text` is empty.
// Reads what is stored now.
QString FindCompletion(CompletionSource source, const QString& text);
// How a completed box is written, as a whole, whatever letter case was typed: first names
// with a capital first letter (the list keeps them in capitals: "MAŁGORZATA" ->
// "Małgorzata", "ANNA-MARIA" -> "Anna-Maria"); every other entry as its list spells it.
QString CompletedSpelling(CompletionSource source, const QString& entry);

// The address box being left.
enum class AddressPart { Powiat, Gmina, Miasto, KodPoczt };

// Completes `address` (the seven address texts as shown) when the box left is not blank
// and the coarser parts it would fill are all empty. Leaving the postal code first rewrites
// it in the "99-999" form. Gives whether any text changed.
bool CompleteAddress(TPodzial& address, AddressPart left);
