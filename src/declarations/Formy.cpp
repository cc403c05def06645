/*
 * Holds one registry entry per form kind that the program files. Each entry gives the table name,
 * the page count, the version text, whether the form is per person, whether it is numbered, a
 * factory for its model and its printed sheets. The list is built once as a static. FindForm
 * searches it by kind, and Forms exposes all of it as a span.
 */
#include "declarations/Formy.h"

#include "attachments/FNip1.h"
#include "attachments/FNip1Arkusze.h"
#include "attachments/FNip3.h"
#include "attachments/FNip3Arkusze.h"
#include "attachments/FPit2K.h"
#include "attachments/FPit2KArkusze.h"
#include "attachments/FPitB.h"
#include "attachments/FPitBArkusze.h"
#include "attachments/FPitD.h"
#include "attachments/FPitDArkusze.h"
#include "attachments/FPitM.h"
#include "attachments/FPitMArkusze.h"
#include "attachments/FPitO.h"
#include "attachments/FPitOArkusze.h"
#include "attachments/FPitZ.h"
#include "attachments/FPitZArkusze.h"
#include "attachments/FPitZG.h"
#include "attachments/FPitZGArkusze.h"
#include "core/Globals.h"
#include "declarations/FPit36.h"
#include "declarations/FPit36Arkusze.h"
#include "declarations/FPit36L.h"
#include "declarations/FPit36LArkusze.h"
#include "declarations/FPit37.h"
#include "declarations/FPit37Arkusze.h"
#include "declarations/FPit38.h"
#include "declarations/FPit38Arkusze.h"

namespace {

// A capture-free function template, so that make<TPit38> and the others can be stored as a plain
// function pointer in each entry.
template <class T>
std::unique_ptr<TFormModel> make()
{
    return std::make_unique<T>();
}

// Copies the arguments field by field. Fields that take no argument, such as overprintPages, keep
// their defaults unless a caller sets them afterwards.
TFormEntry entry(int kind, const char* table, int pages, const char* version, bool perPerson, bool numbered,
                 std::unique_ptr<TFormModel> (*factory)(), const std::vector<TSheet>& (*sheets)() = nullptr)
{
    TFormEntry e;
    e.kind = kind;
    e.table = table;
    e.pages = pages;
    e.version = version;
    e.perPerson = perPerson;
    e.numbered = numbered;
    e.make = factory;
    e.sheets = sheets;
    return e;
}

// PIT-2K: its second page is printed text only, the overprint has one page.
TFormEntry pit2K()
{
    // The entry lists two pages for the printout, but only one page for the overprint.
    TFormEntry e = entry(fkPit2K, "Pit2K", 2, nullptr, false, false, make<TPit2K>, Pit2KArkusze);
    e.overprintPages = 1;
    return e;
}

const std::vector<TFormEntry>& entries()
{
    // The static is built on the first call. The pointers that FindForm returns and the span that
    // Forms returns refer into it, and they stay valid until the program ends.
    static const std::vector<TFormEntry> list{
        entry(fkPit36, "Pit36", 6, "14", false, false, make<TPit36>, Pit36Arkusze),
        entry(fkPit36L, "Pit36L", 3, "5", false, false, make<TPit36L>, Pit36LArkusze),
        entry(fkPit37, "Pit37", 3, "14", false, false, make<TPit37>, Pit37Arkusze),
        entry(fkPit38, "Pit38", 2, "5", false, false, make<TPit38>, Pit38Arkusze),
        entry(fkPitB, "PitB", 2, nullptr, true, true, make<TPitB>, PitBArkusze),
        entry(fkPitD, "PitD", 2, nullptr, false, false, make<TPitD>, PitDArkusze),
        pit2K(),
        entry(fkPitM, "PitM", 1, "4", true, false, make<TPitM>, PitMArkusze),
        entry(fkPitO, "PitO", 3, nullptr, false, true, make<TPitO>, PitOArkusze),
        entry(fkPitZ, "PitZ", 2, nullptr, true, false, make<TPitZ>, PitZArkusze),
        entry(fkPitZG, "PitZG", 1, nullptr, true, true, make<TPitZG>, PitZGArkusze),
        entry(fkNip1, "Nip1", 4, "5", true, false, make<TNip1>, Nip1Arkusze),
        entry(fkNip3, "Nip3", 2, "4", true, false, make<TNip3>, Nip3Arkusze),
    };
    return list;
}

}  // namespace

const TFormEntry* FindForm(int kind)
{
    // A linear scan that returns the first entry with a matching kind; a kind that is not listed
    // gives nullptr.
    for (const TFormEntry& e : entries())
        if (e.kind == kind) return &e;
    return nullptr;
}

// The static vector converts to a read-only span of its entries.
std::span<const TFormEntry> Forms() { return entries(); }
