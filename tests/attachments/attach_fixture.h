#pragma once
// Shared ground of the one-person attachment tests (PIT/B, PIT/M, PIT/Z, PIT/ZG, PIT-2K):
// a data folder with taxpayers, typing as the editor types (FormModelTest), the error list as
// plain rows.

#include "FormModelTest.h"

#include <string>
#include <utility>
#include <vector>

namespace attachtest {

using ErrorRows = std::vector<std::pair<int, std::string>>;

inline ErrorRows errorRows()
{
    ErrorRows rows;
    for (const TBlad& b : DM()->BledyTbl->rows()) rows.emplace_back(b.NrPola, b.Opis.toStdString());
    return rows;
}

inline const QString kNip = QStringLiteral("123-456-32-18");     // valid
inline const QString kPesel = QStringLiteral("70030501231");     // born 5 March 1970
inline const QDate kBorn = QDate(1970, 3, 5);

class AttachTest : public FormModelTest {
protected:
    // A taxpayer and spouse with complete identification.
    int addCouple(const QString& glowny, const QVariantMap& more = {})
    {
        QVariantMap m{{QStringLiteral("Glowny"), glowny},
                      {QStringLiteral("NIP"), kNip},
                      {QStringLiteral("DataUr"), kBorn},
                      {QStringLiteral("Pesel"), kPesel},
                      {QStringLiteral("MNazwisko"), QStringLiteral("Nowak")},
                      {QStringLiteral("MImie"), QStringLiteral("Anna")}};
        for (auto it = more.begin(); it != more.end(); ++it) m[it.key()] = it.value();
        return addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Jan"), m);
    }
};

}  // namespace attachtest
