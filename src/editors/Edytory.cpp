#include "editors/Edytory.h"

#include "core/FDM.h"
#include "core/Globals.h"
#include "editors/FPit36Frm.h"
#include "editors/FPit36LFrm.h"
#include "editors/FPit2KFrm.h"
#include "editors/FPit37Frm.h"
#include "editors/FPit38Frm.h"
#include "editors/FPitBFrm.h"
#include "editors/FPitDFrm.h"
#include "editors/FPitMFrm.h"
#include "editors/FNipFrm.h"
#include "editors/FPitOFrm.h"
#include "editors/FPitZFrm.h"
#include "editors/FPitZGFrm.h"

namespace {

// The main form a PIT/D goes with, by the taxpayer's register row.
int pitDKind(int podatId)
{
    // Reads the Glowny column of the taxpayer's row, found by PodatId, and maps it to a form kind
    // with AttachmentMainKind. This happens each time a PIT/D editor is built.
    TTable* t = DM()->Podatnik;
    t->ensureOpen();
    return AttachmentMainKind(t->lookup({QStringLiteral("PodatId")}, {podatId}, QStringLiteral("Glowny")).toString());
}

}  // namespace

// Reports which form kinds have an editor dialog, and builds that dialog for a target. Every
// editor gets the taxpayer's id. Depending on the kind, it also gets the person, the person's Rodz
// code, the attachment number, or the main form kind read from the taxpayer register. HasEditor
// and MakeEditor list the same thirteen kinds, so a kind answered true here is never given a null
// editor below.
bool HasEditor(int kind)
{
    // One kind a line, so that a form's editor comes with a line of its own.
    switch (kind) {
    case fkPit36:
    case fkPit36L:
    case fkPit37:
    case fkPit38:
    case fkPit2K:
    case fkPitB:
    case fkPitO:
    case fkPitD:
    case fkPitZ:
    case fkPitZG:
    case fkPitM:
    case fkNip1:
    case fkNip3: return true;
    default: return false;
    }
}

std::unique_ptr<QDialog> MakeEditor(int kind, const TFormTarget& t, QWidget* parent)
{
    // The NIP forms take the person's Rodz code rather than the person itself. PIT/O takes the
    // attachment number but no person, while PIT/ZG and PIT/B take both. Any kind not listed gets
    // nullptr.
    switch (kind) {
    case fkPit36: return std::make_unique<TPit36Frm>(t.podatId, parent);
    case fkPit36L: return std::make_unique<TPit36LFrm>(t.podatId, parent);
    case fkPit37: return std::make_unique<TPit37Frm>(t.podatId, parent);
    case fkPit38: return std::make_unique<TPit38Frm>(t.podatId, parent);
    case fkPit2K: return std::make_unique<TPit2KFrm>(t.podatId, parent);
    case fkPitO: return std::make_unique<TPitOFrm>(t.podatId, t.nrZal, parent);
    // The PIT/D editor is given the kind of main form it goes with, read from the register at this
    // moment.
    case fkPitD: return std::make_unique<TPitDFrm>(t.podatId, pitDKind(t.podatId), parent);
    case fkPitZ: return std::make_unique<TPitZFrm>(t.podatId, t.person, parent);
    case fkPitM: return std::make_unique<TPitMFrm>(t.podatId, t.person, parent);
    case fkNip3: return std::make_unique<TNip3Frm>(t.podatId, RodzCode(t.person), parent);
    case fkPitZG: return std::make_unique<TPitZGFrm>(t.podatId, t.person, t.nrZal, parent);
    case fkNip1: return std::make_unique<TNip1Frm>(t.podatId, RodzCode(t.person), parent);
    case fkPitB: return std::make_unique<TPitBFrm>(t.podatId, t.person, t.nrZal, parent);
    default: return nullptr;
    }
}
