#pragma once
// The form registry: one entry per form the program edits and prints. Everything that works on
// "a form" by its kind reads it: the main window's commands, the attachment choice, the print
// dialog's pages, the correction rows, the complete printout and the overprint.
//
// The entries themselves are listed where every model is known (declarations/Formy.h); this
// header holds their shape.

#include "forms/FormValues.h"
#include "forms/Sheet.h"

#include <memory>
#include <vector>

struct TFormEntry {
    int kind = 0;                   // FormKind
    const char* table = nullptr;    // component of the form's table ("Pit37")
    int pages = 0;                  // printed pages of the official form
    int overprintPages = 0;         // pages the overprint prints onto, when fewer (0: all)
    const char* version = nullptr;  // version printed in the footer ("14"); nullptr: no footer
    bool perPerson = false;         // filed for the taxpayer and for the spouse
    bool numbered = false;          // a person may file several, by attachment number
    const std::vector<TSheet>& (*sheets)() = nullptr;   // printed pages, nullptr until described
    std::unique_ptr<TFormModel> (*make)() = nullptr;    // a fresh model of the form

    // The sheet of printed page `page` (1-based), nullptr when there is none.
    const TSheet* sheet(int page) const;
};
