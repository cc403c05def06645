// The PIT/O printout read back from its PDF: the children page (digits of the PESEL in their
// cells, names in upper case, the months crossed exactly as marked, the spouse's months only
// under joint filing) and the attachment number on page 1.

#include "attachments/FPitO.h"
#include "core/Config.h"
#include "declarations/Formy.h"
#include "printout/Wydruki.h"
#include "printout/ui/FPodglad.h"
#include "FormModelTest.h"
#include "PdfText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <array>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

constexpr int kDpi = 100;

struct TChild {
    const char* pesel;
    const char* imie;
    const char* nazwisko;
    QDate dataUr;
    std::array<bool, 2> caly;
    std::array<const char*, 2> miesiace;   // "TTNN..." per column; nullptr: none
};

class PitOPrevTest : public FormModelTest {
protected:
    void SetUp() override
    {
        FormModelTest::SetUp();
        RunSettings() = TRunSettings();
        pdf = dir.filePath(QStringLiteral("pito.pdf"));
    }

    // A taxpayer filing PIT-37 (jointly when sposob is 1) with three children on attachment 1.
    void load(TPitO& m, int sposob)
    {
        const int id = addTaxpayer(U("Wiśniewska"), U("Marta"),
                                   {{"Glowny", "PIT-37"}, {"Sposob", sposob}, {"PitO", 1}, {"MNazwisko", U("Wiśniewski")},
                                    {"MImie", U("Tomasz")}});
        ASSERT_TRUE(m.Load(id, 1));
        m.SetLiczbaDzieci(3);
        const TChild children[] = {
            {"03221512344", "zofia", "wiśniewska", QDate(2003, 2, 15), {true, true}, {nullptr, nullptr}},
            {"08230112349", "jan", "wiśniewski", QDate(2008, 3, 1), {false, false}, {"NNTTNNNNNNNN", "NNNNNNNNNNTT"}},
            {"99061012340", "łucja", "żak", QDate(1999, 6, 10), {true, false}, {nullptr, nullptr}},
        };
        int n = 0;
        for (const TChild& c : children) {
            TDziecko& d = m.Dziecko(++n);
            m.SetDzieckoPesel(n, QString::fromLatin1(c.pesel));
            d.Imie = U(c.imie);
            d.Nazwisko = U(c.nazwisko);
            d.DataUr = c.dataUr;
            for (int col = 0; col < 2; ++col) {
                d.Caly[col] = c.caly[col];
                if (c.miesiace[col]) d.Miesiace[col] = TPitO::MonthsFromText(QString::fromLatin1(c.miesiace[col]));
            }
        }
    }

    QVector<TPdfPage> print(const TPitO& m)
    {
        EXPECT_TRUE(SaveFormPdf(*FindForm(fkPitO), m, pdf));
        if (const QString shots = qEnvironmentVariable("ZORVIK_SHOTS"); !shots.isEmpty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            QFile::remove(shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
            QFile::copy(pdf, shots + u'/' + QLatin1String(info->name()) + QLatin1String(".pdf"));
        }
        return PdfPages(pdf);
    }

    // The words in the lower part of a cell of page `page` (under its caption), joined by blanks.
    static QString in(const QVector<TPdfPage>& pages, int page, int box)
    {
        const TSheetItem* it = FindForm(fkPitO)->sheet(page)->find(box);
        if (!it || page > pages.size()) return QStringLiteral("(no box %1)").arg(box);
        QStringList out;
        for (const TPdfWord& w : pages[page - 1].words) {
            const QPointF c((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2);
            if (it->rect().contains(c) && c.y() >= it->y + it->h * 0.4) out << w.text;
        }
        return out.join(u' ');
    }

    // Page 3 rendered in grey: a drawn cross darkens the middle of its square.
    QImage children()
    {
        const QString stem = dir.filePath(QStringLiteral("page3"));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(kDpi),
                                                       QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                                       QStringLiteral("3"), QStringLiteral("-singlefile"), pdf, stem});
        return QImage(stem + QStringLiteral(".pgm"));
    }
    static bool crossed(const QImage& img, const TSheetItem& square)
    {
        const int cx = int((square.x + 1.75) * kDpi / 25.4), cy = int((square.y + 1.75) * kDpi / 25.4);
        int darkest = 255;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) darkest = std::min(darkest, qGray(img.pixel(cx + dx, cy + dy)));
        return darkest < 128;
    }
    // "T"/"N" for "whole year" and the twelve months of a child's column as printed.
    static QString squares(const QImage& img, int child, int column)
    {
        const int box = TPitO::DzieckoBox(child, column == 0 ? TPitO::pdPodatnik : TPitO::pdMalzonek);
        const TSheet* s = FindForm(fkPitO)->sheet(3);
        QString out;
        for (int sq = 1; sq <= 13; ++sq) {
            const TSheetItem* it = s->find(box, sq);
            out += !it ? u'?' : crossed(img, *it) ? u'T' : u'N';
        }
        return out;
    }

    QTemporaryDir dir;
    QString pdf;
};

}  // namespace

TEST_F(PitOPrevTest, ChildrenPageUnderJointFiling)
{
    TPitO m;
    load(m, 1);
    const QVector<TPdfPage> w = print(m);
    ASSERT_EQ(w.size(), 3);

    struct Row {
        const char *pesel, *imie, *nazwisko, *dataUr;
    };
    const Row rows[] = {
        {"03221512344", "ZOFIA", "WIŚNIEWSKA", "15022003"},
        {"08230112349", "JAN", "WIŚNIEWSKI", "01032008"},
        {"99061012340", "ŁUCJA", "ŻAK", "10061999"},
        {"", "", "", ""},
        {"", "", "", ""},
    };
    for (int n = 1; n <= 5; ++n) {
        const Row& r = rows[n - 1];
        auto at = [&](int field) { return in(w, 3, TPitO::DzieckoBox(n, field)); };
        EXPECT_EQ(at(TPitO::pdPesel).remove(u' '), QString::fromLatin1(r.pesel)) << n;
        EXPECT_EQ(at(TPitO::pdImie), U(r.imie)) << n;
        EXPECT_EQ(at(TPitO::pdNazwisko), U(r.nazwisko)) << n;
        EXPECT_EQ(at(TPitO::pdDataUr).remove(u' '), QString::fromLatin1(r.dataUr)) << n;
    }

    const QImage img = children();
    ASSERT_FALSE(img.isNull());
    // Whole year first, then January .. December.
    EXPECT_EQ(squares(img, 1, 0), QStringLiteral("TNNNNNNNNNNNN"));
    EXPECT_EQ(squares(img, 1, 1), QStringLiteral("TNNNNNNNNNNNN"));
    EXPECT_EQ(squares(img, 2, 0), QStringLiteral("NNNTTNNNNNNNN"));   // March and April only
    EXPECT_EQ(squares(img, 2, 1), QStringLiteral("NNNNNNNNNNNTT"));
    EXPECT_EQ(squares(img, 3, 0), QStringLiteral("TNNNNNNNNNNNN"));
    for (int n = 4; n <= 5; ++n)
        for (int col = 0; col < 2; ++col) EXPECT_EQ(squares(img, n, col), QStringLiteral("NNNNNNNNNNNNN")) << n;

    // Page 1: the attachment number and the number of children (page 2) in their cells.
    EXPECT_EQ(in(w, 1, 4).remove(u' '), QStringLiteral("01"));
    EXPECT_EQ(in(w, 2, 34).remove(u' '), QStringLiteral("03"));
}

// Filed alone, the spouse's months stay empty even where they were marked.
TEST_F(PitOPrevTest, NoSpouseMonthsOutsideJointFiling)
{
    TPitO m;
    load(m, 0);
    ASSERT_FALSE(m.JointMode());
    print(m);
    const QImage img = children();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(squares(img, 1, 0), QStringLiteral("TNNNNNNNNNNNN"));
    EXPECT_EQ(squares(img, 1, 1), QStringLiteral("NNNNNNNNNNNNN"));
    EXPECT_EQ(squares(img, 2, 1), QStringLiteral("NNNNNNNNNNNNN"));
}

// "Zapisz PDF" of the preview suggests a file named after the form, its slash made a dash:
// accepted as suggested, the file lands in the folder the dialog opened in.
TEST_F(PitOPrevTest, SuggestedPdfNameKeepsTheSymbolInOneFileName)
{
    TPitO m;
    load(m, 1);
    WritePdfFolder(dir.path());
    TPodgladFrm frm(FormPrintout(*FindForm(fkPitO), m), QStringLiteral("PIT/O"));
    auto* save = frm.findChild<QAction*>(QStringLiteral("ZapiszPdf"));
    ASSERT_NE(save, nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) static_cast<QDialog*>(d)->accept();
    });
    poll.start(10);
    save->trigger();
    poll.stop();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PIT-O.pdf"))));
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'\n').toStdString();
}
