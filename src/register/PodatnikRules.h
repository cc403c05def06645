#pragma once
// Rules of the taxpayer register that the windows only show: which attachments a main
// form allows, which form commands the current taxpayer may use, deleting and copying
// a taxpayer. Kept here, without widgets, so that every window uses one copy.

#include "core/Globals.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class TDM;
class TTable;

// ---- Attachments of a main form -------------------------------------------------------------

// The four main declarations a taxpayer files, in the order of the editor's radio group.
const QStringList& MainFormSymbols();
bool IsMainFormSymbol(const QString& glowny);
// The attachments (FormKinds) the main form (`Glowny`) allows, in the order of its attachment
// boxes, the identification forms last; empty for an unknown main form.
const QVector<int>& MainFormAttachments(const QString& glowny);
// Whether the main form (`Glowny`) allows the attachment (a FormKind) at all.
bool MainFormAllows(const QString& glowny, int formKind);
// PIT/D, PIT-2K and PIT/O exist for the taxpayer only.
bool SpouseMayHave(int formKind);
// Filing methods 1 and 2 are the joint ones.
bool IsJointFiling(int sposob);
// The filing method can be chosen only for PIT-36 and PIT-37.
bool FilingMethodChoosable(const QString& glowny);

// The attachments kept in the taxpayer record, in the order of the editor's group.
const QVector<int>& RecordAttachments();
// Whether the record keeps a count (PIT/B, PIT/O, PIT/ZG) rather than a flag.
bool IsCountedAttachment(int formKind);
// The `Podatnik` column of an attachment for a person; empty when there is none.
QString AttachmentColumn(int formKind, int person);

// ---- Form commands of the main window -------------------------------------------------------

// One row of the main window's form buttons: the main declaration, the taxpayer's forms,
// then the spouse's.
enum TaxpayerForm : int {
    tfMain = 0, tfPitB, tfPitD, tfPit2K, tfPitM, tfPitO, tfPitZ, tfPitZG, tfNip1, tfNip3,
    tfPitBMal, tfPitMMal, tfPitZMal, tfPitZGMal, tfNip1Mal, tfNip3Mal,
    TaxpayerFormCount
};

enum OutputKind : int { okOverprint = 0, okPreview, okPrint, OutputKindCount };

struct TTaxpayerFormDef {
    TaxpayerForm slot;
    int formKind;            // FormKind; fkPit36 stands for the main declaration
    int person;              // 0 taxpayer, 1 spouse
    QString button;          // caption of the edit button
    QString action;          // caption of the three output actions
    QString menu;            // caption in the "Nadruk" and "Wydruk" menus
    QStringList actionNames; // overprint, preview, print
    QString flag;            // `Podatnik` column that enables the edit button
    bool counted;            // the flag is a count (enabled from 1)
    QStringList mainForms;   // `Glowny` values the form needs; empty: any
    QString table;           // component of the form's table in TDM
};

// Every form row, in slot order.
const QVector<TTaxpayerFormDef>& TaxpayerForms();

struct TFormCommandState {
    bool edit = false;
    bool output = false;   // overprint, and with it preview and print
};

// What the current taxpayer may do; computed from the current `Podatnik` row.
struct TTaxpayerActions {
    int podatId = 0;
    // The last of the four main form symbols seen; empty until one was seen.
    QString mainSymbol;
    std::array<TFormCommandState, TaxpayerFormCount> forms{};
    bool copy = false;

    // "PIT" until a main form was seen, then "PIT-3&6", "PIT-36&L", "PIT-3&7", "PIT-3&8".
    QString mainButtonCaption() const;
};

// The enable rules for the current row of dm->Podatnik. `previous` gives what an unknown
// `Glowny` leaves unchanged (captions and the main form's output state). Opens the form
// tables it needs. With `Podatnik` closed gives `previous` unchanged.
TTaxpayerActions ComputeTaxpayerActions(TDM* dm, const TTaxpayerActions& previous = {});

// One form a taxpayer files: its kind, the person (0 the taxpayer, 1 the spouse) and the
// number of the attachment among the person's attachments of the kind.
struct TFiledForm {
    int formKind = 0;
    int person = 0;
    int nrZal = 1;
};

// The forms the register says taxpayer `podatId` files and that have been filled in, in the
// order they go to the office: the main declaration, its attachments in the order of its
// attachment boxes (for each, the taxpayer's then the spouse's, every numbered one), then the
// identification forms. Empty when the main declaration has not been filled in.
QVector<TFiledForm> FiledForms(TDM* dm, int podatId);

// ---- Deleting and copying -------------------------------------------------------------------

// "Usunąć podatnika Jan Kowalski\n\rz wykazu?"
QString DeleteTaxpayerQuestion(const QString& firstName, const QString& surname);
QString DeleteTaxpayerFailedMessage();   // "Nie udało się usunąć podatnika z wykazu."
// The tables cleared of a taxpayer's rows, in order, by their names in SQL.
const QStringList& TaxpayerDataTables();
// The statements that clear a taxpayer's rows, one per table, in order.
QStringList DeleteTaxpayerStatements(int podatId);
// Runs the statements through the scratch query, then deletes the current `Podatnik` row.
// Stops at the first failure and throws DbError; what already ran stays done.
void DeleteCurrentTaxpayer(TDM* dm);

// Adds a copy of the current `Podatnik` row's identification, address and account of both
// persons as a PIT-36 filer, filing method 0, without attachments, forms or notes. The copy
// becomes current; gives its id. Throws DbError (the insert cancelled) on failure.
int CopyCurrentTaxpayer(TDM* dm);
QString CopyTaxpayerFailedMessage();

// ---- Attachment numbers -----------------------------------------------------------------------

// How many attachments of a repeatable form (PIT/B, PIT/O, PIT/ZG) the person of the
// current `Podatnik` row has; 0 for other forms.
int AttachmentCount(TTable* podatnik, int formKind, int person);
// "Załącznik 1" ... "Załącznik n"
QStringList AttachmentChoices(int count);
