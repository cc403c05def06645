// The attachments' overprint pages read back from the PDF: the squares that carry an entry
// of their own, whole-złoty boxes, what stays off the paper.

#include "attachments/FPitM.h"
#include "declarations/Formy.h"
#include "overprint/FPrn.h"
#include "overprint/Korekty.h"
#include "overprint/Nadruki.h"

#include "FormModelTest.h"
#include "PdfText.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int kDpi = 600;

class AttachmentDrukTest : public FormModelTest {
protected:
    QVector<TPdfWord> print(int kind, const TFormValues& m, int page)
    {
        const QString file = out.filePath(QStringLiteral("page%1.pdf").arg(page));
        {
            TOverprintOutput output(file, kDpi);
            PrintFormPage(output, *FindForm(kind), m, page);
        }
        return PdfWords(file);
    }

    // The words starting (or, for amounts, ending) within half a millimetre of the entry's point.
    static QString at(const QVector<TPdfWord>& words, TWsp p, bool rightEdge = false)
    {
        QStringList t;
        for (const TPdfWord& w : words)
            if (std::abs((rightEdge ? w.x1 : w.x0) - p.X) < 0.5 && std::abs(w.y0 - p.Y) < 0.5) t << w.text;
        return t.join(u' ');
    }

    QTemporaryDir out;
};

}  // namespace

// Box 29's squares print at their own entries 32 and 33, only the one set; advances in whole
// złoty; a box with nothing to print leaves its place empty.
TEST_F(AttachmentDrukTest, PitMSquaresAndWholeZlotyBoxes)
{
    const int id = addTaxpayer(QStringLiteral("nowak"), QStringLiteral("ewa"), {{"Glowny", "PIT-36"}});
    TPitM m;
    ASSERT_TRUE(m.Load(id, 0));
    typeAll(m, {{20, "501.00"_zl}, {24, "37"_zl}});
    const TWspTable& wsp = FormWsp(fkPitM);
    ASSERT_GE(wsp.count(), 33);
    for (int square : {1, 2}) {
        m.SetP29(square, true);
        const QVector<TPdfWord> w = print(fkPitM, m, 1);
        EXPECT_EQ(at(w, wsp.at(32)), square == 1 ? QStringLiteral("X") : QString()) << square;
        EXPECT_EQ(at(w, wsp.at(33)), square == 2 ? QStringLiteral("X") : QString()) << square;
        EXPECT_EQ(at(w, wsp.at(24), true), QStringLiteral("37"));
        EXPECT_EQ(at(w, wsp.at(28), true), QStringLiteral("37"));
        EXPECT_EQ(at(w, wsp.at(30), true), square == 1 ? QStringLiteral("250,50") : QStringLiteral("501,00"));
        EXPECT_EQ(at(w, wsp.at(21), true), QString());
    }
}

// Every box and numbered square of the PIT/M sheet gets its correction row, a square named by
// its box and square.
TEST_F(AttachmentDrukTest, PitMCorrectionRows)
{
    AddMissingCorrectionRows(dm.get());
    const QString pitM = QStringLiteral("PIT/M");
    const auto opis = [&](int pole) {
        return dm->Korekta->lookup({QStringLiteral("Pit"), QStringLiteral("Pole")}, {pitM, pole}, QStringLiteral("Opis"))
            .toString();
    };
    EXPECT_EQ(opis(32), QStringLiteral("29/1"));
    EXPECT_EQ(opis(33), QStringLiteral("29/2"));
    for (int box : {1, 2, 3, 6, 7, 28, 30, 31}) EXPECT_EQ(opis(box), QString::number(box)) << box;
}
