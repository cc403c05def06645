#pragma once
// Ground of the form-model tests: typing a box as the editor does, and a fixture on a fresh
// data folder with the texts the error list holds for a box.

#include "forms/Formularz.h"
#include "TestEnv.h"

#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <utility>

// Amounts in failure messages as "1234.50".
inline void PrintTo(const Amount& a, std::ostream* os) { *os << a.toString().toStdString(); }

// Types an amount into a box: the box is no longer blank, and the model takes the value.
inline void TypeBox(TFormularz& m, int box, Amount a)
{
    m.SetEmpty(box, false);
    m.SetField(box, a);
}

class FormModelTest : public DataFolderTest {
protected:
    static void type(TFormularz& m, int box, Amount a) { TypeBox(m, box, a); }
    // Types the (box, amount) pairs in their order.
    static void typeAll(TFormularz& m, std::initializer_list<std::pair<int, Amount>> boxes)
    {
        for (const auto& [box, a] : boxes) TypeBox(m, box, a);
    }
    // The texts of the error list's rows on the box, in their order.
    QStringList errorsOn(int box) const
    {
        QStringList out;
        for (const TBlad& b : dm->BledyTbl->rows())
            if (b.NrPola == box) out << b.Opis;
        return out;
    }
};
