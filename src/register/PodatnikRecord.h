#pragma once
// One row of `Podatnik` as the taxpayer editor shows it, and the rules by which the
// editor reads and writes it: counts shown only where the main form allows them,
// attachments saved only where the main form (and for the spouse joint filing) allows them.

#include <QDate>
#include <QHash>
#include <QString>

class TTable;

struct TOsobaRej {
    QString NIP, Nazwisko, Imie;
    QDate DataUr;
    QString Pesel;
    QString Kraj, Wojew, Powiat, Gmina, Ulica, Posesja, Lokal, Miasto, KodPoczt, Poczta;
    QString Konto;   // digits only
    bool operator==(const TOsobaRej&) const = default;
};

struct TPodatnikData {
    TOsobaRej p, m;              // taxpayer, spouse
    QString Glowny = QStringLiteral("PIT-36");
    int Sposob = 0;
    int UrzadId = 0;
    // Attachment flags (0/1) and counts by (FormKind, person): key kind * 2 + person.
    QHash<int, int> att;

    bool operator==(const TPodatnikData&) const = default;

    int attachment(int formKind, int person) const { return att.value(formKind * 2 + person); }
    void setAttachment(int formKind, int person, int v) { att[formKind * 2 + person] = v; }
};

// The current row of the table.
TPodatnikData ReadPodatnik(TTable* podatnik);
// A new taxpayer: the address and office defaults of `Domysl`.
TPodatnikData NewPodatnik();
// The first missing required name, as the warning says it; empty when none is missing.
QString MissingNameMessage(const TPodatnikData& d);
// Inserts a row (`isNew`) or rewrites the current one. On failure the edit is cancelled,
// the row stays as it was, and DbError is thrown.
void WritePodatnik(TTable* podatnik, const TPodatnikData& d, bool isNew);
