#pragma once
// The bank form for paying the tax (cash payment or transfer order to the tax office, two
// identical parts on one A4 sheet): what the dialog holds, how it is prefilled from the
// register, the office and the main declaration, the checks before printing, and the data
// printed into the form's character cells.

#include "core/Amount.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The fields of the order, in the dialog's order.
enum class PrzelewPole {
    NazwaAUS,
    NazwaBUS,
    KontoUS,
    Kwota,
    Operacja,
    KontoNad,
    Nadawca1,
    Nadawca2,
    Nip,
    Typ,
    Okres,
    Symbol,
    Identyf,
};

// The most that can be typed: the twelve amount cells hold "999999999,99".
inline constexpr Amount kPrzelewMaxKwota = "999999999.99"_zl;

// The identifier types, "N - NIP" first; the printed type is the first character.
const QStringList& PrzelewTypy();
// The symbols offered: "PIT36", "PIT36L", "PIT37", "PIT38".
const QStringList& PrzelewSymbole();
// Labels of the payer-account field for each operation.
QString KontoNadLabel(bool wplata);
// Longest text that can be typed into a field (0 for the choices).
int PrzelewMaxLength(PrzelewPole pole);

// What the dialog shows and the user may change.
struct TPrzelewDane {
    QString caption;             // "Przelew/Wpłata - " + surname + " " + first name
    QString nazwaAUS, nazwaBUS;  // the office's name and address lines
    QString kontoUS;             // the office's account
    Amount kwota;
    bool wplata = true;          // "Wpłata" (cash payment), else "Przelew"
    QString kontoNad;            // amount in words (Wpłata) or the payer's account (Przelew)
    QString nadawca1, nadawca2;  // payer's name, payer's address
    QString nip;
    int typ = 0;                 // index in PrzelewTypy()
    QString okres;
    QString symbol;
    QString identyf;
    QString kontoPodatnika;      // the taxpayer's own account, for "Przelew"

    // Switches the operation and fills the payer-account field for it.
    void SetOperacja(bool toWplata);
    // A new amount; with "Wpłata" the words follow it.
    void SetKwota(Amount value);
};

// The dialog's starting values for the taxpayer: the office, the amount to pay of the main
// declaration (through its model), the payer's lines. False (with the model's warning) when
// the taxpayer is missing.
bool PrzelewPrefill(int podatId, TPrzelewDane& out);

// "Warszawa, Długa 5/12": the flat only when it is not blank.
QString PrzelewAdres(const QString& miasto, const QString& ulica, const QString& posesja, const QString& lokal);
// The amount to pay of the main declaration named in the register ("PIT-36" ... "PIT-38"),
// loaded through the form's model; 0 for any other name.
Amount KwotaDoZaplaty(const QString& glowny, int podatId);
// "PIT-37" -> "PIT37".
QString SymbolFormularza(const QString& glowny);

// One finding of the checks before printing: the message, the field to put the focus on,
// and whether printing stops there.
struct TPrzelewUwaga {
    PrzelewPole pole;
    QString text;
    bool stops = true;
};
// The checks in their order, up to and including the first that stops printing.
QVector<TPrzelewUwaga> PrzelewChecks(const TPrzelewDane& d);

// The amount cells: the amount with two decimals, digits and separators only, padded with
// "-" to twelve characters ("1500,00-----").
QString PrzelewKwotaText(Amount value);

// What is printed, one order.
class TPrzelew {
public:
    TPrzelew() = default;
    // From the dialog: account and identifier stripped, type as its letter, amount to grosze.
    explicit TPrzelew(const TPrzelewDane& d);

    QString NazwaA, NazwaB;
    void SetKontoUS(const QString& text);   // blanks removed
    QString KontoUS() const { return kontoUS_; }
    void SetKwota(Amount value);            // a negative amount is ignored
    Amount Kwota() const { return kwota_; }
    QString KontoNad;                       // payer account or amount in words, as typed
    QString Nadawca1, Nadawca2;
    bool Wplata = true;
    void SetNip(const QString& text);       // blanks and dashes removed
    QString Nip() const { return nip_; }
    QString Typ;                            // "N", "R", "P", "1" or "2"
    QString Symbol, Okres, Identyf;

    // The payer-account cells: blanks and dashes removed, two leading blanks kept.
    QString KontoNadText() const;

private:
    QString kontoUS_;
    Amount kwota_;
    QString nip_;
};

// ---- The layout of one part of the form ----------------------------------------------------

// One printed item: its text, drawn cell by cell (4.98 mm apart), at (x, y) mm from the part's
// origin; the operation marks use a larger font.
struct TPrzelewItem {
    PrzelewPole pole;
    QString text;    // upper case
    float x, y;
    int cells;       // cells the form has for it
    int pointSize;   // 10, or 14 for the operation mark
};
inline constexpr float kPrzelewCell = 4.98f;            // mm between two character cells
inline constexpr float kPrzelewOriginX = 65.0f;         // the part's origin from the sheet's corner
inline constexpr float kPrzelewOriginY = 87.0f;
inline constexpr float kPrzelewSecondPart = 106.5f;     // the second part, that much lower
inline constexpr int kPrzelewPointSize = 10;
inline constexpr int kPrzelewMarkPointSize = 14;

// The items of one part in print order (empty texts included: the form's cells stay drawn).
QVector<TPrzelewItem> PrzelewItems(const TPrzelew& p);
// The squares of the two operations on the form; the chosen one gets the "X".
struct TPrzelewMark {
    QString label;
    float x, y;
};
QVector<TPrzelewMark> PrzelewMarks();
// The cells of a field on the form (the choices have one).
int PrzelewCells(PrzelewPole pole);
// The text of a field as it will be printed (stripped as printing strips it, not yet in
// upper case), to tell whether it fits its cells.
QString PrzelewPrintedText(PrzelewPole pole, const QString& typed);
// The label of a field as the dialog shows it ("&Okres"), and without the accelerator mark.
QString PrzelewCaption(PrzelewPole pole, bool wplata);
QString PrzelewLabel(PrzelewPole pole, bool wplata);
