#pragma once
// The program's forms, one registry entry each (forms/FormRegistry.h): what the main window's
// commands, the printouts, the overprint and the corrections know of a form by its kind.

#include "forms/FormRegistry.h"

#include <span>

// The entry of a form kind; nullptr for a kind the program does not file (PIT/X, SSE-R,
// the transfer order).
const TFormEntry* FindForm(int kind);
// Every entry, in the order of the form kinds.
std::span<const TFormEntry> Forms();
