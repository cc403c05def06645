// A taxpayer's whole return: which forms the register says are filed and in what order, one
// document with a bookmark per form, the check before paper, and every taxpayer's return into
// a PDF file of its own.

#include "core/Config.h"
#include "core/Globals.h"
#include "declarations/Formy.h"
#include "forms/PrzedDrukiem.h"
#include "printout/CaleZeznanie.h"
#include "printout/ui/FPodglad.h"
#include "register/PodatnikRules.h"
#include "FormTestHelpers.h"
#include "PdfText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class WholeReturnTest : public FormModelTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        RunSettings() = TRunSettings();
    }

    // A stored row of a form's table for the taxpayer (and person, attachment number).
    void store(const char* table, int id, const char* rodz = nullptr, int nrZal = 0)
    {
        TTable* t = dm->table(QString::fromLatin1(table));
        ASSERT_TRUE(t) << table;
        t->ensureOpen();
        QStringList cols{QStringLiteral("PodatId")};
        QVariantList vals{id};
        if (rodz) cols << QStringLiteral("Rodz"), vals << QString::fromLatin1(rodz);
        if (nrZal) cols << QStringLiteral("NrZal"), vals << nrZal;
        QStringList marks(cols.size(), QStringLiteral("?"));
        t->exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(t->sqlName(), cols.join(u','), marks.join(u',')),
                vals);
    }

    int pit37(const QString& surname, const QString& first, const QVariantMap& more = {})
    {
        QVariantMap m = CompleteIdentity();
        for (auto it = more.begin(); it != more.end(); ++it) m.insert(it.key(), it.value());
        const int id = addTaxpayer(surname, first, m);
        store("Pit37", id);
        return id;
    }

    QTemporaryDir dir;
};

// pdfinfo's page count; -1 when it does not read the file cleanly.
int pdfinfoPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(20000);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    if (p.exitCode() != 0 || err.contains(QLatin1String("rror"))) return -1;
    for (const QString& l : QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// The bookmarks a PDF reader finds in the file, in order, as "title @ page" (pages from 1).
QStringList bookmarks(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"),
                                          QStringLiteral("-q"), path});
    p.waitForFinished(30000);
    QStringList out;
    static const QRegularExpression re(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(2) + QStringLiteral(" @ ") + m.captured(1);
    }
    return out;
}

}  // namespace

// The order of the declaration's attachment boxes, the taxpayer's before the spouse's, every
// numbered attachment, identification forms last; what is flagged but never filled in, or not
// allowed with the main form, stays out.
TEST_F(WholeReturnTest, FiledFormsFollowTheDeclarationsAttachmentBoxes)
{
    const int id = addTaxpayer(U("Adamski"), U("Jan"),
                               {{"Glowny", "PIT-36"}, {"Sposob", 1}, {"PitBPod", 2}, {"PitBMal", 1}, {"PitO", 1},
                                {"PitDPod", true}, {"Nip3Pod", true}, {"PitZPod", true}, {"PitMMal", true}});
    store("Pit36", id);
    store("PitB", id, "P", 1);
    store("PitB", id, "P", 2);
    store("PitB", id, "M", 1);
    store("PitO", id, nullptr, 1);
    store("PitD", id);
    store("Nip3", id, "P");
    store("PitM", id, "M");
    // PIT/Z is flagged but was never filled in.
    const QVector<TFiledForm> got = FiledForms(dm.get(), id);
    const QVector<std::tuple<int, int, int>> want{{fkPit36, 0, 1}, {fkPitB, 0, 1}, {fkPitB, 0, 2}, {fkPitB, 1, 1},
                                                  {fkPitD, 0, 1},  {fkPitM, 1, 1}, {fkPitO, 0, 1}, {fkNip3, 0, 1}};
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(std::make_tuple(got[i].formKind, got[i].person, got[i].nrZal), want[i]) << i;

    // The same register columns under PIT-37: PIT/B and PIT/M do not go with it.
    const int id37 = addTaxpayer(U("Nowak"), U("Ewa"), {{"PitBPod", 1}, {"PitO", 1}, {"Nip3Pod", true}});
    store("Pit37", id37);
    store("PitB", id37, "P", 1);
    store("PitO", id37, nullptr, 1);
    store("Nip3", id37, "P");
    QVector<int> kinds;
    for (const TFiledForm& f : FiledForms(dm.get(), id37)) kinds << f.formKind;
    EXPECT_EQ(kinds, (QVector<int>{fkPit37, fkPitO, fkNip3}));

    // No main declaration filled in: nothing to file.
    EXPECT_TRUE(FiledForms(dm.get(), addTaxpayer(U("Pusty"), U("Jan"), {{"Nip3Pod", true}})).isEmpty());
}

// One document of every printable form in filing order, a bookmark per form at its first page.
TEST_F(WholeReturnTest, OneDocumentWithABookmarkPerForm)
{
    const int id = pit37(U("Żółć"), U("Łucja"), {{"PitO", 2}, {"PitDPod", true}, {"Nip3Pod", true}});
    store("PitO", id, nullptr, 1);
    store("PitO", id, nullptr, 2);
    store("PitD", id);
    store("Nip3", id, "P");

    TCaleZeznanie z;
    ASSERT_TRUE(z.Load(id));
    // Each part starts where the one before it ended.
    int pages = 0;
    QStringList titles;
    for (const TZeznanieCzesc& p : z.parts()) {
        EXPECT_EQ(p.firstPage, pages) << p.title.toStdString();
        pages += int(p.form->sheets().size());
        titles << p.title;
    }
    EXPECT_EQ(pages, int(z.pages().size()));
    // Every filed form is either in the document or named as not printable, in filing order.
    QStringList all = titles + z.skipped();
    std::sort(all.begin(), all.end());
    QStringList expected{QStringLiteral("PIT-37"), QStringLiteral("PIT/O nr 1"), QStringLiteral("PIT/O nr 2"),
                         QStringLiteral("PIT/D"), QStringLiteral("NIP-3")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.first(), QStringLiteral("PIT-37"));

    const QString path = dir.filePath(QStringLiteral("zeznanie.pdf"));
    ASSERT_TRUE(z.SavePdf(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
    EXPECT_EQ(pdfinfoPages(path), int(z.pages().size()));
    QStringList marks;
    for (const TZeznanieCzesc& p : z.parts()) marks << p.title + QStringLiteral(" @ %1").arg(p.firstPage + 1);
    EXPECT_EQ(bookmarks(path), marks);
    EXPECT_EQ(PdfPages(path).size(), qsizetype(z.pages().size()));
}

// A joint PIT-36 with two PIT/B of the taxpayer, one of the spouse, PIT/O, PIT/D and NIP-3:
// every form printed, in the declared order, each form's pages together, one bookmark each.
TEST_F(WholeReturnTest, JointPit36ReturnInTheDeclaredOrder)
{
    QVariantMap m = CompleteIdentity();
    for (auto [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"Glowny", "PIT-36"}, {"Sposob", 2}, {"PitBPod", 2}, {"PitBMal", 1}, {"PitO", 1},
             {"PitDPod", true}, {"Nip3Pod", true}})
        m.insert(QString::fromLatin1(k), v);
    const int id = addTaxpayer(U("Wiśniewski"), U("Łukasz"), m);
    store("Pit36", id);
    store("PitB", id, "P", 1);
    store("PitB", id, "P", 2);
    store("PitB", id, "M", 1);
    store("PitO", id, nullptr, 1);
    store("PitD", id);
    store("Nip3", id, "P");

    TCaleZeznanie z;
    ASSERT_TRUE(z.Load(id));
    EXPECT_EQ(z.skipped().join(u';').toStdString(), "") << "forms that were not printed";
    QStringList titles, marks;
    int pages = 0;
    for (const TZeznanieCzesc& p : z.parts()) {
        EXPECT_EQ(p.firstPage, pages) << p.title.toStdString();
        pages += int(p.form->sheets().size());
        titles << p.title;
        marks << p.title + QStringLiteral(" @ %1").arg(p.firstPage + 1);
    }
    EXPECT_EQ(titles.join(u';'), U("PIT-36;PIT/B nr 1;PIT/B nr 2;PIT/B nr 1 – małżonek;PIT/D;PIT/O nr 1;NIP-3"));
    const QString path = dir.filePath(QStringLiteral("pit36.pdf"));
    ASSERT_TRUE(z.SavePdf(path));
    EXPECT_EQ(pdfinfoPages(path), pages);
    EXPECT_EQ(bookmarks(path), marks);
    // The first page is the declaration's, the last the identification form's.
    const auto text = PdfPages(path);
    ASSERT_EQ(text.size(), qsizetype(pages));
    const auto has = [](const TPdfPage& page, const QString& symbol) {
        return std::any_of(page.words.begin(), page.words.end(),
                           [&](const TPdfWord& w) { return w.text.startsWith(symbol); });
    };
    EXPECT_TRUE(has(text.first(), QStringLiteral("PIT-36")));
    EXPECT_TRUE(has(text.last(), QStringLiteral("NIP-3")));
}

// The outline is an update appended to the file: a second one still reads, the pages stay.
TEST_F(WholeReturnTest, BookmarksAreAddedToAnyPdfTheProgramWrites)
{
    const int id = pit37(U("Kowalski"), U("Jan"));
    TCaleZeznanie z;
    ASSERT_TRUE(z.Load(id));
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    ASSERT_TRUE(SavePagesPdf(z.pages(), path));
    const int pages = pdfinfoPages(path);
    ASSERT_GT(pages, 1);
    ASSERT_TRUE(AddPdfOutline(path, {{U("Zeznanie – część ąę"), 0}, {U("Strona ostatnia"), pages - 1}}));
    EXPECT_EQ(pdfinfoPages(path), pages);
    EXPECT_EQ(bookmarks(path),
              (QStringList{U("Zeznanie – część ąę @ 1"), QStringLiteral("Strona ostatnia @ %1").arg(pages)}));
    // A page the document does not have: the file is left as it was.
    const qint64 size = QFileInfo(path).size();
    EXPECT_FALSE(AddPdfOutline(path, {{U("Za daleko"), pages}}));
    EXPECT_EQ(QFileInfo(path).size(), size);
    // Not a PDF.
    QFile junk(dir.filePath(QStringLiteral("junk.pdf")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a pdf");
    junk.close();
    EXPECT_FALSE(AddPdfOutline(junk.fileName(), {{U("x"), 0}}));
}

// With errors the user is asked; "Nie" opens the verification page and prints nothing,
// "Anuluj" only prints nothing; with the question switched off nothing is asked.
TEST_F(WholeReturnTest, CheckBeforePaper)
{
    const TFormTarget target{7, 0, 1};
    const QVector<TFormWithErrors> bad{{fkPit37, target, QStringLiteral("PIT-37"), 2},
                                       {fkPitO, {7, 0, 1}, QStringLiteral("PIT/O nr 1"), 1}};
    QVector<int> shown;
    SetShowVerification([&](int kind, const TFormTarget& t) {
        EXPECT_EQ(t.podatId, 7);
        shown << kind;
    });
    struct Case {
        bool ask;
        Answer answer;
        bool prints;
        bool opensVerification;
    };
    const Case cases[] = {{true, Answer::Yes, true, false},
                          {true, Answer::No, false, true},
                          {true, Answer::Cancel, false, false},
                          {false, Answer::No, true, false}};
    for (const Case& c : cases) {
        messages->clear();
        shown.clear();
        RunSettings().askOnErrors = c.ask;
        messages->answerNext(c.answer);
        EXPECT_EQ(MayGoToPaper(bad), c.prints);
        EXPECT_EQ(shown, c.opensVerification ? QVector<int>{fkPit37} : QVector<int>{});
        if (c.ask) {
            ASSERT_EQ(messages->count(), 1);
            EXPECT_TRUE(messages->texts().first().startsWith(
                U("Formularze PIT-37, PIT/O nr 1 zawierają błędy (3). Drukować mimo to?")));
        } else {
            EXPECT_EQ(messages->count(), 0);
        }
    }
    // A form without errors goes to paper without a question.
    RunSettings().askOnErrors = true;
    messages->clear();
    EXPECT_TRUE(MayGoToPaper(QVector<TFormWithErrors>{{fkPit37, target, QStringLiteral("PIT-37"), 0}}));
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(ErrorsBeforePaperQuestion({QStringLiteral("PIT-37")}, 1).section(u'\r', 0, 0),
              U("Formularz PIT-37 zawiera błędy (1). Drukować mimo to?"));
    SetShowVerification({});
}

// Printing a PIT-37 with errors: "Nie" prints nothing and no print dialog opens.
TEST_F(WholeReturnTest, PrintingAReturnWithErrorsAsksFirst)
{
    const int id = addTaxpayer(U("Nowak"), U("Ewa"));   // no identification: the checks fail
    store("Pit37", id);
    int dialogs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++dialogs;
            w->close();
        }
    });
    watch.start(50);
    messages->answerNext(Answer::Cancel);
    EXPECT_FALSE(WydrukForm(*FindForm(fkPit37), {id, 0, 1}, nullptr));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(U("Formularz PIT-37 zawiera błędy (")));
    EXPECT_EQ(dialogs, 0);
}

// The preview's own printing and "Zapisz PDF" ask as the commands do; drawing the preview
// does not ask, and a refusal writes nothing.
TEST_F(WholeReturnTest, PreviewAsksBeforeItsOwnPrintAndPdf)
{
    const int id = pit37(U("Kowalski"), U("Jan"));
    TCaleZeznanie z;
    ASSERT_TRUE(z.Load(id));
    TPodgladFrm frm(z.takePages(), QStringLiteral("Podgląd"));
    int asked = 0;
    bool allow = false;
    frm.setBeforePaper([&] {
        ++asked;
        return allow;
    });
    frm.show();
    frm.PreviewWidget()->updatePreview();
    QApplication::processEvents();
    EXPECT_EQ(asked, 0);

    const QString path = dir.filePath(QStringLiteral("druk.pdf"));
    frm.printer()->setOutputFormat(QPrinter::PdfFormat);
    frm.printer()->setOutputFileName(path);
    frm.PreviewWidget()->print();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(path));
    allow = true;
    frm.PreviewWidget()->print();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(QFile::exists(path));

    // Refused, "Zapisz PDF" asks for no file name.
    allow = false;
    auto* pdf = frm.findChild<QAction*>(QStringLiteral("ZapiszPdf"));
    ASSERT_NE(pdf, nullptr);
    pdf->trigger();
    EXPECT_EQ(asked, 3);
}

TEST(ReturnFileNames, SafeOnEveryFileSystem)
{
    struct Case {
        const char* surname;
        const char* first;
        int id;
        const char* file;
    };
    const Case cases[] = {
        {"Żółć", "Łukasz", 12, "Zolc_Lukasz_12.pdf"},
        {"Kowalska-Nowak", "Anna", 3, "Kowalska-Nowak_Anna_3.pdf"},
        {"A/B: C*?", "\"D\" <E>|", 4, "A_B_C_D_E_4.pdf"},
        {"", "", 9, "9.pdf"},
        {"  Ść  ", "", 5, "Sc_5.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReturnFileName(U(c.surname), U(c.first), c.id), U(c.file)) << c.surname;
}

// Every taxpayer's return into its own file; stopping after ten leaves ten whole files and no
// part of the eleventh; taxpayers with nothing to print are counted as skipped.
TEST_F(WholeReturnTest, EveryTaxpayerIntoItsOwnPdf)
{
    QVector<int> ids;
    for (int i = 0; i < 50; ++i) ids << pit37(QStringLiteral("Nowak%1").arg(i, 2, 10, QChar(u'0')), U("Jan"));
    ids << addTaxpayer(U("Bezzeznania"), U("Ewa"));   // never filled in
    const QString all = dir.filePath(QStringLiteral("all"));
    QDir().mkpath(all);
    const TBatchResult r = SaveReturnsPdf(ids, all);
    EXPECT_EQ(r.written, 50);
    EXPECT_EQ(r.skipped, QStringList{U("Bezzeznania Ewa")});
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(QDir(all).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 50);
    EXPECT_GT(pdfinfoPages(QDir(all).filePath(ReturnFileName(QStringLiteral("Nowak07"), U("Jan"), ids[7]))), 0);

    const QString some = dir.filePath(QStringLiteral("some"));
    QDir().mkpath(some);
    const TBatchResult s = SaveReturnsPdf(ids, some, [](int done, int, const QString&) { return done < 10; });
    EXPECT_TRUE(s.cancelled);
    EXPECT_EQ(s.written, 10);
    const QStringList files = QDir(some).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 10);
    for (const QString& f : files) {
        EXPECT_TRUE(f.endsWith(QLatin1String(".pdf"))) << f.toStdString();
        EXPECT_GT(pdfinfoPages(QDir(some).filePath(f)), 0) << f.toStdString();
    }
}
