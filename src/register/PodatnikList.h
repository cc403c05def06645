#pragma once
// The taxpayer list of the main window: `Podatnik` in surname-then-first-name order.

#include "register/TableList.h"

class TPodatnikList : public TTableList {
    Q_OBJECT
public:
    explicit TPodatnikList(TTable* podatnik, QObject* parent = nullptr);

    // Columns: Lp, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal.
    static const QStringList& Columns();
    static const QStringList& Titles();
};
