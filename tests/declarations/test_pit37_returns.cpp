// Complete PIT-37 returns from a file of cases worked out by hand: each return is typed
// through the models (PIT/O and PIT/D saved first, as the user would), saved, loaded
// afresh, and its boxes compared with the expected ones.

#include "declarations/FPit37.h"
#include "attachments/FPitD.h"
#include "attachments/FPitO.h"
#include "CaseFile.h"
#include "FormTestHelpers.h"
#include "TestEnv.h"


namespace {

using Boxes = QVector<std::pair<int, Amount>>;

struct ReturnCase {
    QString id;
    int method = 0;
    Boxes pit37, pito, pitd, expected;
};

Boxes parseBoxes(const QString& text)
{
    Boxes out;
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(u'=');
        const auto a = kv.size() == 2 ? Amount::parse(kv[1]) : std::nullopt;
        if (!a) throw std::runtime_error("bad item " + item.toStdString());
        out.push_back({kv[0].toInt(), *a});
    }
    return out;
}

struct CaseFile {
    std::vector<ReturnCase> cases;
    QString error;   // the file or a line of it could not be read
};

// Read before any test runs (the cases name the tests), so nothing may throw here: a file or
// a line that cannot be read leaves no cases and an error for HasTheCases to report.
CaseFile readCases()
{
    const QString path = QStringLiteral(ZORVIK_TEST_DATA_DIR "/declarations/data/pit37_returns.csv");
    const CaseLines file = ReadCaseLines(path);
    if (!file.error.isEmpty()) return {{}, file.error};
    CaseFile out;
    const int expectedBoxes[] = {106, 107, 109, 116, 120, 122, 123};
    try {
        for (qsizetype i = 1; i < file.lines.size(); ++i) {   // the first line is the header
            const QStringList c = file.lines[i].split(u';');
            if (c.size() != 13) throw std::runtime_error("bad line " + file.lines[i].toStdString());
            ReturnCase r;
            r.id = c[0];
            r.method = c[1].toInt();
            r.pit37 = parseBoxes(c[2]);
            r.pito = parseBoxes(c[3]);
            r.pitd = parseBoxes(c[4]);
            for (int k = 0; k < 7; ++k) {
                const auto a = Amount::parse(c[5 + k]);
                if (!a) throw std::runtime_error("bad amount " + c[5 + k].toStdString());
                r.expected.push_back({expectedBoxes[k], *a});
            }
            r.expected += parseBoxes(c[12]);
            out.cases.push_back(r);
        }
    } catch (const std::exception& e) {
        return {{}, path + QStringLiteral(": ") + QString::fromStdString(e.what())};
    }
    return out;
}

const CaseFile& Cases()
{
    static const CaseFile file = readCases();
    return file;
}

// Keeps the test listing readable: a case prints as its id.
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.id.toStdString(); }

class Pit37Returns : public DataFolderTest, public ::testing::WithParamInterface<ReturnCase> {};

void typeInto(TFormularz& m, const Boxes& boxes)
{
    for (auto [box, a] : boxes) TypeBox(m, box, a);
}

TEST_P(Pit37Returns, BoxesAsWorkedOutByHand)
{
    const ReturnCase& c = GetParam();
    const int id = addTaxpayer(c.id, QStringLiteral("Jan"),
                               {{QStringLiteral("Sposob"), c.method},
                                {QStringLiteral("PitO"), c.pito.isEmpty() ? 0 : 1},
                                {QStringLiteral("PitDPod"), !c.pitd.isEmpty()}});
    if (!c.pito.isEmpty()) {
        TPitO o;
        ASSERT_TRUE(o.Load(id, 1));
        for (auto [box, a] : c.pito) {
            if (box == 34) o.SetLiczbaDzieci(int(a.wholeZloty()));
            else typeInto(o, Boxes{{box, a}});
        }
        ASSERT_TRUE(o.Save());
    }
    if (!c.pitd.isEmpty()) {
        TPitD d;
        ASSERT_TRUE(d.Load(id, 37));
        typeInto(d, c.pitd);
        ASSERT_TRUE(d.Save());
    }
    {
        TPit37 m;
        ASSERT_TRUE(m.Load(id));
        typeInto(m, c.pit37);
        ASSERT_TRUE(m.Save());
    }
    TPit37 m;
    ASSERT_TRUE(m.Load(id));
    for (auto [box, a] : c.expected)
        EXPECT_EQ(m.GetPole(box).toString(), a.toString()) << "box " << box;
    // Whatever the case: no derived box below 0, and never both to pay and overpaid.
    for (const TBoxDef& d : m.Boxes()) EXPECT_FALSE(m.GetPole(d.box).isNegative()) << "box " << d.box;
    EXPECT_FALSE(m.GetPole(122).isPositive() && m.GetPole(123).isPositive());
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(HandWorked, Pit37Returns, ::testing::ValuesIn(Cases().cases),
                         [](const ::testing::TestParamInfo<ReturnCase>& i) {
                             QString n = i.param.id;
                             n.replace(u'-', u'_').replace(u'.', u'_');
                             return n.toStdString();
                         });

TEST(Pit37ReturnsFile, HasTheCases)
{
    ASSERT_TRUE(Cases().error.isEmpty()) << Cases().error.toStdString();
    EXPECT_GE(Cases().cases.size(), 30u);
}

TEST(CaseFiles, AFileThatCannotBeOpenedIsAnErrorNamingIt)
{
    const CaseLines missing = ReadCaseLines(QStringLiteral(ZORVIK_TEST_DATA_DIR "/declarations/data/brak_returns.csv"));
    EXPECT_TRUE(missing.lines.isEmpty());
    EXPECT_TRUE(missing.error.contains(QStringLiteral("brak_returns.csv"))) << missing.error.toStdString();
}

}  // namespace
