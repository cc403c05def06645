/*
 * Scans the entry's sheets for the matching page; without sheets, gives nullptr.
 */
#include "forms/FormRegistry.h"

const TSheet* TFormEntry::sheet(int page) const
{
    if (!sheets) return nullptr;
    for (const TSheet& s : sheets())
        if (s.page == page) return &s;
    return nullptr;
}
