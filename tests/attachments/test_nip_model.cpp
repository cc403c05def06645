// NIP-1 and NIP-3 models: the box tables, exclusive squares, live notes, Load and Save
// with the taxpayer register, the defaults of a new NIP-3 and the editor aids.

#include "nip_fixture.h"

#include "register/FBiuro.h"
#include "register/NumWeryf.h"

#include <QSet>

#include <memory>

using namespace niptest;

namespace {

// Returns a TNip1 for fkNip1 and a TNip3 for any other kind, so the table-driven tests run the
// same checks on either form through the TNipForm base.
std::unique_ptr<TNipForm> makeForm(int kind)
{
    if (kind == fkNip1) return std::make_unique<TNip1>();
    return std::make_unique<TNip3>();
}

// Collects the distinct box numbers of the field table. A box with several squares, such as box 4
// with squares 1 and 2, counts once, so the set can be compared with plain ranges.
QSet<int> boxesOf(const TNipForm& f)
{
    QSet<int> s;
    for (const TNipField& x : f.Fields()) s.insert(x.box);
    return s;
}

// Inclusive at both ends, so range(4, 129) holds 126 numbers. When from is greater than to, the
// set is empty.
QSet<int> range(int from, int to)
{
    QSet<int> s;
    for (int b = from; b <= to; ++b) s.insert(b);
    return s;
}

}  // namespace

// Tests of the form models themselves; the register is touched only through the messages log of
// DataFolderTest.
class NipModel : public DataFolderTest {};

TEST_F(NipModel, EveryBoxOfTheFormIsInTheTable)
{
    TNip1 n1;
    TNip3 n3;
    // NIP-1 has box 1 and every box from 4 to 129. NIP-3 has 1, 4 to 65, 67 and 68, so it lacks
    // boxes 2, 3 and 66, which the undefined-box test relies on.
    EXPECT_EQ(boxesOf(n1), QSet<int>{1} + range(4, 129));
    EXPECT_EQ(boxesOf(n3), (QSet<int>{1, 67, 68} + range(4, 65)));

    // One expected table entry. It is looked up by box and square, with square 0 for a box without
    // squares, and gives the kind, the column name, a size (0 in every row here whose kind is not
    // Text) and whether the value is taken from the taxpayer register.
    struct Case {
        int kind, box, square;
        TNipBoxKind type;
        const char* column;
        int size;
        bool inRegister;
    };
    // The rows show the column naming. Register boxes carry register column names such as NIP,
    // DataUr, Pesel and Poczta; other boxes are F plus the box, and squares are F plus box_square,
    // so box 124 square 7 is F124_7. Box 11 is 50 long on NIP-1 and 30 on NIP-3, so sizes differ
    // between forms.
    const Case cases[] = {
        {fkNip1, 1, 0, TNipBoxKind::Text, "NIP", 13, true},
        {fkNip1, 14, 0, TNipBoxKind::Date, "DataUr", 0, true},
        {fkNip1, 36, 0, TNipBoxKind::Text, "Poczta", 30, true},
        {fkNip1, 4, 2, TNipBoxKind::Flag, "F4_2", 0, false},
        {fkNip1, 21, 17, TNipBoxKind::Flag, "F21_17", 0, false},
        {fkNip1, 37, 0, TNipBoxKind::Flag, "F37", 0, false},
        {fkNip1, 60, 0, TNipBoxKind::Memo, "F60", 0, false},
        {fkNip1, 94, 0, TNipBoxKind::Date, "F94", 0, false},
        {fkNip1, 122, 0, TNipBoxKind::Count, "F122", 0, false},
        {fkNip1, 124, 7, TNipBoxKind::Flag, "F124_7", 0, false},
        {fkNip1, 11, 0, TNipBoxKind::Text, "F11", 50, false},
        {fkNip3, 11, 0, TNipBoxKind::Text, "F11", 30, false},
        {fkNip3, 8, 0, TNipBoxKind::Text, "Pesel", 11, true},
        {fkNip3, 65, 0, TNipBoxKind::Date, "F65", 0, false},
        {fkNip3, 67, 0, TNipBoxKind::Text, "F67", 10, false},
    };
    for (const Case& c : cases) {
        auto f = makeForm(c.kind);
        // Lookup by both box and square; the ASSERT ends this case before a null result could be
        // dereferenced.
        const TNipField* x = f->Field(c.box, c.square);
        ASSERT_NE(x, nullptr) << c.kind << ' ' << c.box << '_' << c.square;
        EXPECT_EQ(x->kind, c.type) << c.column;
        EXPECT_EQ(x->column, QLatin1String(c.column));
        EXPECT_EQ(x->size, c.size) << c.column;
        EXPECT_EQ(x->inRegister, c.inRegister) << c.column;
    }
    // Box 21 has no square for box 16; NIP-1 keeps no copy of the register's boxes.
    EXPECT_EQ(n1.Field(21, 16), nullptr);
    // Square 15 of box 21 exists while 16 does not, so the gap lies between defined squares.
    EXPECT_EQ(n1.Field(21, 15)->column, QStringLiteral("F21_15"));
    // Boxes 8, 14, 27 and 36 are each marked inRegister on NIP-1, so their values live only in the
    // taxpayer row.
    for (int box : {8, 14, 27, 36}) EXPECT_TRUE(n1.Field(box)->inRegister) << box;
}

TEST_F(NipModel, ExclusiveSquares)
{
    // One SetSquare call; on false unticks the square.
    struct Step { int square; bool on; };
    // expected lists squares 1 to n after the steps. The empty list of the box 21 row checks no
    // square in the loop; its independent squares are checked after it.
    struct Case {
        int kind, box;
        std::vector<Step> steps;
        std::vector<bool> expected;   // squares 1..n after the steps
    };
    // Box 62 ticked 1, 3, then 2 ends false, true, true: ticking 2 cleared 1 but left 3, so 3 is
    // outside the exclusive group. Box 124 ticked 1, 7, 3 keeps all three, while box 78 ticked 1,
    // 3, 4 keeps only 4.
    const Case cases[] = {
        {fkNip1, 4, {{1, true}, {2, true}}, {false, true}},
        {fkNip1, 4, {{2, true}, {2, false}}, {false, false}},   // unticking leaves none
        {fkNip1, 16, {{2, true}, {1, true}}, {true, false}},
        {fkNip1, 62, {{1, true}, {3, true}, {2, true}}, {false, true, true}},   // 3 stands apart
        {fkNip1, 62, {{3, true}, {3, false}, {1, true}}, {true, false, false}},
        {fkNip1, 78, {{1, true}, {3, true}, {4, true}}, {false, false, false, true}},
        {fkNip1, 79, {{1, true}, {2, true}}, {false, true}},
        {fkNip1, 110, {{2, true}, {1, true}}, {true, false}},
        {fkNip1, 124, {{1, true}, {7, true}, {3, true}}, {true, false, true, false, false, false, true}},
        {fkNip1, 21, {{8, true}, {9, true}}, {}},
        {fkNip3, 4, {{1, true}, {2, true}}, {false, true}},
        {fkNip3, 6, {{2, true}, {1, true}}, {true, false}},
        {fkNip3, 16, {{1, true}, {2, true}}, {false, true}},
    };
    for (const Case& c : cases) {
        auto f = makeForm(c.kind);
        // Each case starts from a fresh model and runs its steps in order, so no case depends on
        // another.
        for (const Step& s : c.steps) f->SetSquare(c.box, s.square, s.on);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(f->Square(c.box, int(i) + 1), c.expected[i]) << c.kind << " box " << c.box << " square " << i + 1;
    }
    // Independent flags of box 21 stay ticked together.
    TNip1 f;
    // Squares 8 and 20 of box 21 are ticked one after the other. Both stay ticked, unlike box 4,
    // where a second tick clears the first.
    f.SetSquare(21, 8, true);
    f.SetSquare(21, 20, true);
    EXPECT_TRUE(f.Square(21, 8));
    EXPECT_TRUE(f.Square(21, 20));
}

TEST_F(NipModel, IdentifierNotes)
{
    const QString bad = QStringLiteral("Nieprawidłowy NIP");
    const QString badAccount = QStringLiteral("Nieprawidłowy numer rachunku bankowego");
    struct Set { int box; QString value; };
    struct Case {
        const char* name;
        int kind;
        std::vector<Set> values;
        int box;
        QString note;   // empty: no note
    };
    // Only the note of the listed box is checked, after every value is typed in order. Accounts in
    // 56, 66 and 71 get the note only when their country box (53, 63, 68) is empty or Polska in
    // any letter case. Boxes 67 and 76 are noted with no country set. A country typed after the
    // number drops the note, so the note is recomputed on either change.
    const Case cases[] = {
        {"valid NIP in mask form", fkNip1, {{1, kNip}}, 1, {}},
        {"untouched NIP mask", fkNip1, {{1, "   -   -  -  "}}, 1, {}},
        {"NIP check digit", fkNip1, {{1, "123-456-32-19"}}, 1, bad},
        {"ten-digit NIP valid", fkNip1, {{80, kNipDigits}}, 80, {}},
        {"ten-digit NIP of spaces is blank", fkNip1, {{80, "          "}}, 80, {}},
        {"ten-digit NIP beginning with 000", fkNip1, {{80, "0000000000"}}, 80, bad},
        {"ten-digit NIP too short", fkNip1, {{127, "123456321"}}, 127, bad},
        {"ten-digit NIP check digit", fkNip1, {{127, "1234563219"}}, 127, bad},
        {"REGON valid", fkNip1, {{59, "123456785"}}, 59, {}},
        {"REGON check digit", fkNip1, {{59, "123456786"}}, 59, QStringLiteral("Nieprawidłowy REGON")},
        {"account, no country", fkNip1, {{56, kBadAccount}}, 56, badAccount},
        {"account, Poland", fkNip1, {{53, "polska"}, {56, kBadAccount}}, 56, badAccount},
        {"account abroad is not noted", fkNip1, {{53, "Niemcy"}, {56, kBadAccount}}, 56, {}},
        {"refund account abroad", fkNip1, {{63, "Niemcy"}, {66, kBadAccount}}, 66, {}},
        {"business account, Poland", fkNip1, {{68, "Polska"}, {71, kBadAccount}}, 71, badAccount},
        {"second business account", fkNip1, {{76, "1234"}}, 76, badAccount},
        {"previous refund account always", fkNip1, {{67, kBadAccount}}, 67, badAccount},
        {"valid account", fkNip1, {{56, kAccount}}, 56, {}},
        {"country changed after the number", fkNip1, {{56, kBadAccount}, {53, "Niemcy"}}, 56, {}},
        {"NIP-3 account noted whatever the country", fkNip3, {{53, "Niemcy"}, {56, kBadAccount}}, 56, badAccount},
        {"NIP-3 representative's NIP", fkNip3, {{63, "0001234567"}}, 63, bad},
        {"NIP-3 entity's NIP", fkNip3, {{67, "1234563219"}}, 67, bad},
        {"NIP-3 entity's NIP valid", fkNip3, {{67, kNipDigits}}, 67, {}},
        // The taxpayer's masked NIP and the representative's digits are compared by digits.
        {"NIP-3 same NIP in 1 and 63: on 1", fkNip3, {{1, kNip}, {63, kNipDigits}}, 1,
         QStringLiteral("NIP w poz.1 i 63 jest taki sam")},
        {"NIP-3 same NIP in 1 and 63: on 63", fkNip3, {{63, kNipDigits}, {1, kNip}}, 63,
         QStringLiteral("NIP w poz.1 i 63 jest taki sam")},
        {"NIP-3 same NIP, then 63 changed", fkNip3, {{1, kNip}, {63, kNipDigits}, {63, "5260250995"}}, 1, {}},
        {"NIP-3 both blank are not the same", fkNip3, {{1, "   -   -  -  "}, {63, "          "}}, 63, {}},
        {"NIP-3 box 67 not compared", fkNip3, {{1, kNip}, {67, kNipDigits}}, 67, {}},
    };
    for (const Case& c : cases) {
        auto f = makeForm(c.kind);
        for (const Set& s : c.values) f->SetText(s.box, s.value);
        // Note returns the note of one box: empty text means no note, otherwise the colour is red
        // and shown is true.
        const TFieldNote& n = f->Note(c.box);
        EXPECT_EQ(n.text, c.note) << c.name;
        EXPECT_EQ(n.colour, c.note.isEmpty() ? int(ncNone) : int(ncRed)) << c.name;
        EXPECT_EQ(n.shown, !c.note.isEmpty()) << c.name;
        // SetText keeps a bad NIP or account exactly as typed; the problem appears only in the
        // note.
        EXPECT_EQ(f->Text(c.values.back().box), c.values.back().value) << c.name << ": kept as typed";
    }
    // No case may write to the messages log: a bad identifier produces only notes.
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(NipModel, PeselBirthDateAndSexNotes)
{
    const QString invalid = QStringLiteral("Nieprawidłowy PESEL");
    const QString date = QStringLiteral("Niezgodność PESEL - data urodzenia");
    const QString sex = QStringLiteral("Niezgodność PESEL - płeć");
    struct Case {
        const char* name;
        QString pesel;
        QDate born;
        // Square 1 is the female square and 2 the male one: a male PESEL with square 1 gives the
        // sex note.
        int square;   // ticked square of box 16, 0 none
        QString note8, note14;
    };
    // Box 8 carries the sex note, or the date note when only the date differs. Box 14 carries only
    // the date note, so with both wrong, 8 shows sex and 14 shows date. A PESEL failing its own
    // rule shows only the invalid note on 8 and is not compared with date or sex. A blank one
    // gives no note.
    const Case cases[] = {
        {"all agree", kMalePesel, kMaleBorn, 2, {}, {}},
        {"no birth date, no sex", kMalePesel, {}, 0, {}, {}},
        {"other date", kMalePesel, QDate(1970, 3, 6), 2, date, date},
        {"male PESEL, kobieta", kMalePesel, kMaleBorn, 1, sex, {}},
        {"other date and sex: box 14 keeps the date note", kMalePesel, QDate(1971, 3, 5), 1, sex, date},
        {"female PESEL, mężczyzna", kFemalePesel, QDate(1985, 3, 12), 2, sex, {}},
        {"female PESEL, kobieta", kFemalePesel, QDate(1985, 3, 12), 1, {}, {}},
        {"space in the PESEL: no date or sex check", QStringLiteral("700305 1231"), QDate(1999, 1, 1), 1, invalid, {}},
        {"check digit", QStringLiteral("70030501232"), kMaleBorn, 2, invalid, {}},
        {"blank PESEL", QStringLiteral("           "), kMaleBorn, 1, {}, {}},
        // 31 April: passes the PESEL rule but matches no date.
        {"day its month lacks, date given", QStringLiteral("89043101233"), QDate(1989, 4, 30), 2, date, date},
        {"day its month lacks, no date", QStringLiteral("89043101233"), {}, 2, {}, {}},
    };
    // Both forms share boxes 1 to 57 through TNipForm, so each case runs on each.
    for (int kind : {int(fkNip1), int(fkNip3)}) {
        for (const Case& c : cases) {
            // Set in every order the editor could: the notes must not depend on it.
            for (int order = 0; order < 3; ++order) {
                auto f = makeForm(kind);
                auto setPesel = [&] { f->SetPesel(c.pesel); };
                auto setDate = [&] { f->SetDataUr(c.born); };
                // A square of 0 leaves box 16 with nothing ticked.
                auto setSex = [&] { if (c.square) f->SetSquare(16, c.square, true); };
                if (order == 0) { setPesel(); setDate(); setSex(); }
                if (order == 1) { setSex(); setDate(); setPesel(); }
                if (order == 2) { setDate(); setSex(); setPesel(); }
                EXPECT_EQ(f->Note(8).text, c.note8) << kind << ' ' << c.name << " order " << order;
                EXPECT_EQ(f->Note(14).text, c.note14) << kind << ' ' << c.name << " order " << order;
                // The model never derives the birth date from the PESEL.
                EXPECT_EQ(f->Date(14), c.born) << c.name;
            }
        }
    }
    // Unticking the square clears the sex note at once.
    TNip3 f;
    f.SetPesel(kMalePesel);
    f.SetSquare(16, 1, true);
    EXPECT_EQ(f.Note(8).text, sex);
    // With no square of box 16 ticked, there is no sex to compare, so the note goes at once.
    f.SetSquare(16, 1, false);
    EXPECT_TRUE(f.Note(8).text.isEmpty());
}

TEST_F(NipModel, UndefinedBoxesWarnAndChangeNothing)
{
    TNip3 f;
    // Box 66 is outside NIP-3's table, as the first test shows.
    f.SetText(66, QStringLiteral("x"));    // NIP-3 has no box 66
    // Box 4 is a Flag box, so a text setter refuses it.
    f.SetText(4, QStringLiteral("x"));     // a box of squares is not a text
    // Box 16 has squares 1 and 2 only, and box 122 exists on NIP-1 only; the reads return false
    // and 0.
    EXPECT_FALSE(f.Square(16, 3));
    EXPECT_EQ(f.Count(122), 0);
    // Each refused call adds exactly one message, naming the method and box, in call order.
    EXPECT_EQ(messages->texts(),
              (QStringList{UndefinedBoxMessage(QStringLiteral("SetText"), 66),
                           UndefinedBoxMessage(QStringLiteral("SetText"), 4),
                           UndefinedBoxMessage(QStringLiteral("Square"), 16),
                           UndefinedBoxMessage(QStringLiteral("Count"), 122)}));
}

// ---- Load and Save --------------------------------------------------------------------------

class NipStore : public DataFolderTest {
protected:
    // Fills both the taxpayer's columns and the spouse's M-prefixed ones, so loading 'P' shows Jan
    // Kowalski and 'M' shows Anna Kowalska. The spouse has no NIP column set.
    int taxpayer()
    {
        return addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                           {{"NIP", kNip}, {"Pesel", kMalePesel}, {"DataUr", kMaleBorn},
                            {"Kraj", "Polska"}, {"Wojew", "Mazowieckie"}, {"Miasto", "Warszawa"},
                            {"KodPoczt", "00-950"}, {"MNazwisko", "Kowalska"}, {"MImie", "Anna"},
                            {"MPesel", kFemalePesel}, {"MDataUr", QDate(1985, 3, 12)},
                            {"MWojew", "pomorskie"}, {"MMiasto", "Gdańsk"}});
    }
    // Reads column col from the row of table t matched by both PodatId and Rodz, i.e. one form row
    // per taxpayer and person letter.
    QVariant column(TTable* t, int id, const QString& rodz, const QString& col)
    {
        return t->lookup({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {id, rodz}, col);
    }
};

// Gives every box of the form's table a value of its kind, leaving every third one null,
// saves, loads into a fresh model and compares box by box.
template <class Form>
void roundTrip(int id, const QString& rodz)
{
    Form f;
    // Loading first ties the model to this taxpayer and letter; Save later writes to that pair.
    ASSERT_TRUE(f.Load(id, rodz));
    int i = 0;
    for (const TNipField& x : f.Fields()) {
        // Register boxes are skipped without counting, since Save writes them to the taxpayer row.
        // i counts only form-table fields, so i = 2, 5, 8 and so on, every third one, stays
        // untouched and must come back null.
        if (x.inRegister || (i++ % 3) == 2) continue;
        switch (x.kind) {
        case TNipBoxKind::Text:
        case TNipBoxKind::Memo: {
            // Polish letters check that the column keeps them; Memo adds a line break that must
            // also survive.
            QString v = QStringLiteral("ąż %1 wartość pola").arg(x.box);
            if (x.kind == TNipBoxKind::Memo) v += QStringLiteral("\ndruga linia");
            f.SetText(x.box, v);
            break;
        }
        // Each date box gets its own date, 1 January 2008 plus the box number: box 94 gets 4 April
        // 2008, as 2008 is a leap year.
        case TNipBoxKind::Date: f.SetDate(x.box, QDate(2008, 1, 1).addDays(x.box)); break;
        // Ticks follow the parity of box plus square, so both states are stored: 124_1 is false
        // and 124_2 is true.
        case TNipBoxKind::Flag: f.SetSquare(x.box, x.square, (x.box + x.square) % 2 == 0); break;
        // Box 122 gets 0 so that a zero count is stored; other count boxes get their box number.
        case TNipBoxKind::Count: f.SetCount(x.box, x.box == 122 ? 0 : x.box); break;
        }
    }
    ASSERT_TRUE(f.Save());

    // A second model reads only what reached the table, so nothing held in f can pass the
    // comparison.
    Form g;
    ASSERT_TRUE(g.Load(id, rodz));
    int nulls = 0;
    // f's fields include the register boxes, which were loaded and not changed, so they must also
    // match.
    for (const TNipField& x : f.Fields()) {
        const QString what = rodz + u' ' + x.column;
        // A box left null must reload null, and a set box must not.
        EXPECT_EQ(g.IsNull(x.box, x.square), f.IsNull(x.box, x.square)) << what.toStdString();
        nulls += f.IsNull(x.box, x.square);
        switch (x.kind) {
        case TNipBoxKind::Text:
        case TNipBoxKind::Memo: EXPECT_EQ(g.Text(x.box), f.Text(x.box)) << what.toStdString(); break;
        case TNipBoxKind::Date: EXPECT_EQ(g.Date(x.box), f.Date(x.box)) << what.toStdString(); break;
        case TNipBoxKind::Flag:
            EXPECT_EQ(g.Square(x.box, x.square), f.Square(x.box, x.square)) << what.toStdString();
            break;
        case TNipBoxKind::Count: EXPECT_EQ(g.Count(x.box), f.Count(x.box)) << what.toStdString(); break;
        }
    }
    // Makes sure the comparison covered nulls: with every third form-table box skipped, well over
    // ten should be null.
    EXPECT_GT(nulls, 10);
}

TEST_F(NipStore, RoundTripOfEveryBoxKeepsNulls)
{
    const int id = taxpayer();
    roundTrip<TNip1>(id, QStringLiteral("P"));
    roundTrip<TNip1>(id, QStringLiteral("M"));
    roundTrip<TNip3>(id, QStringLiteral("P"));
    // One NIP-1 row each for P and M and one NIP-3 row for P: the form tables hold one row per
    // taxpayer and letter.
    EXPECT_EQ(dm->NIP1->recordCount(), 2);
    EXPECT_EQ(dm->NIP3->recordCount(), 1);
    // A count of 0 and an unticked square are values, not nulls.
    {
        TNip1 f;
        ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
        f.SetCount(122, 0);
        f.SetCount(123, 7);
        // A negative count is refused, so 7 stays, as the check after Save confirms.
        f.SetCount(123, -1);   // refused
        // Unticking writes false into F124_1 rather than leaving it null.
        f.SetSquare(124, 1, false);
        ASSERT_TRUE(f.Save());
        EXPECT_EQ(f.Count(123), 7);
    }
    EXPECT_EQ(column(dm->NIP1, id, QStringLiteral("P"), QStringLiteral("F122")), QVariant(0));
    EXPECT_EQ(column(dm->NIP1, id, QStringLiteral("P"), QStringLiteral("F124_1")), QVariant(false));
    // NIP-1 keeps no copy of the register's boxes; NIP-3 writes the PESEL into F8.
    EXPECT_TRUE(column(dm->NIP1, id, QStringLiteral("P"), QStringLiteral("F8")).isNull());
    // Box 27 is a register box too, so NIP-1's F27 stays null.
    EXPECT_TRUE(column(dm->NIP1, id, QStringLiteral("P"), QStringLiteral("F27")).isNull());
    // Unlike NIP-1, NIP-3 also stores the PESEL in its own F8 column.
    EXPECT_EQ(column(dm->NIP3, id, QStringLiteral("P"), QStringLiteral("F8")), QVariant(kMalePesel));
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'\n').toStdString();
}

TEST_F(NipStore, LoadTakesThePersonsRegisterColumns)
{
    const int id = taxpayer();
    struct Case { const char* rodz; int box; QString text; };
    // 'M' reads the M-prefixed columns: MNazwisko into box 9, MPesel into 8 and MMiasto into 34.
    // The spouse has no NIP, so box 1 is empty.
    const Case cases[] = {
        {"P", 1, kNip}, {"P", 9, "Kowalski"}, {"P", 10, "Jan"}, {"P", 8, kMalePesel}, {"P", 28, "Mazowieckie"},
        {"M", 1, ""},   {"M", 9, "Kowalska"}, {"M", 10, "Anna"}, {"M", 8, kFemalePesel}, {"M", 34, "Gdańsk"},
    };
    for (const Case& c : cases) {
        TNip1 f;
        ASSERT_TRUE(f.Load(id, QLatin1String(c.rodz)));
        EXPECT_EQ(f.Text(c.box), c.text) << c.rodz << ' ' << c.box;
        // Box 14 comes from DataUr for 'P' and MDataUr for 'M'.
        EXPECT_EQ(f.Date(14), *c.rodz == 'P' ? kMaleBorn : QDate(1985, 3, 12));
        // The caption is the form name, a dash, then the first name and surname of the loaded
        // person.
        EXPECT_EQ(f.Caption(), *c.rodz == 'P' ? QStringLiteral("NIP-1 - Jan Kowalski") : QStringLiteral("NIP-1 - Anna Kowalska"));
    }
}

TEST_F(NipStore, NotesMatchTheLoadedValues)
{
    // The NIP fails its check digit, and the birth date is one day off the female PESEL.
    const int id = addTaxpayer(QStringLiteral("Nowak"), QStringLiteral("Ewa"),
                               {{"NIP", "123-456-32-19"}, {"Pesel", kFemalePesel}, {"DataUr", QDate(1985, 3, 13)}});
    {
        TNip1 f;
        ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
        // The male square against a female PESEL makes the sex note.
        f.SetSquare(16, 2, true);
        f.SetText(59, QStringLiteral("123456786"));
        // The country is set before the bad account, so box 56 has no note, and the reload must
        // not add one.
        f.SetText(53, QStringLiteral("Niemcy"));
        f.SetText(56, kBadAccount);
        ASSERT_TRUE(f.Save());
    }
    TNip1 f;
    // After reload, the notes match the stored values: the NIP, sex, date and REGON notes
    // reappear, and box 56 stays clear.
    ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
    EXPECT_EQ(f.Note(1).text, QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_EQ(f.Note(8).text, QStringLiteral("Niezgodność PESEL - płeć"));
    EXPECT_EQ(f.Note(14).text, QStringLiteral("Niezgodność PESEL - data urodzenia"));
    EXPECT_EQ(f.Note(59).text, QStringLiteral("Nieprawidłowy REGON"));
    EXPECT_TRUE(f.Note(56).text.isEmpty());
    // Clear resets every note.
    f.Clear();
    // After Clear, each of these boxes has colour ncNone.
    for (int box : {1, 8, 14, 59}) EXPECT_EQ(f.Note(box).colour, int(ncNone)) << box;
}

TEST_F(NipStore, SaveWritesChangedRegisterBoxesBackForThatPersonOnly)
{
    const int id = taxpayer();
    {
        TNip3 f;
        ASSERT_TRUE(f.Load(id, QStringLiteral("M")));
        // On 'M', box 9 maps to MNazwisko and box 31 to MUlica.
        f.SetText(9, QStringLiteral("Kowalska-Nowak"));
        f.SetText(31, QStringLiteral("Długa"));
        // An invalid date writes null into MDataUr.
        f.SetDataUr(QDate());
        ASSERT_TRUE(f.Save());
    }
    TTable* p = dm->Podatnik;
    ASSERT_TRUE(p->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(p->asString(QStringLiteral("MNazwisko")), QStringLiteral("Kowalska-Nowak"));
    EXPECT_EQ(p->asString(QStringLiteral("MUlica")), QStringLiteral("Długa"));
    EXPECT_TRUE(p->isNull(QStringLiteral("MDataUr")));
    // The taxpayer's own Nazwisko, Ulica and DataUr stay as they were: Save writes only the loaded
    // person's columns.
    EXPECT_EQ(p->asString(QStringLiteral("Nazwisko")), QStringLiteral("Kowalski"));
    EXPECT_TRUE(p->isNull(QStringLiteral("Ulica")));
    EXPECT_EQ(p->asDate(QStringLiteral("DataUr")), kMaleBorn);
    EXPECT_EQ(dm->NIP3->recordCount(), 1);
    // The NIP-3 row for the spouse carries Rodz 'M'.
    EXPECT_EQ(column(dm->NIP3, id, QStringLiteral("M"), QStringLiteral("Rodz")), QVariant(QStringLiteral("M")));

    // A model dropped without Save changes nothing.
    {
        TNip3 f;
        ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
        // The model is destroyed without Save, so neither the register nor NIP3 may change.
        f.SetText(9, QStringLiteral("Zmieniony"));
    }
    ASSERT_TRUE(p->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(p->asString(QStringLiteral("Nazwisko")), QStringLiteral("Kowalski"));
    EXPECT_EQ(dm->NIP3->recordCount(), 1);
}

TEST_F(NipStore, LoadSeeksTheTaxpayerAndFailsQuietly)
{
    const int first = taxpayer();
    const int second = addTaxpayer(QStringLiteral("Zieliński"), QStringLiteral("Piotr"));
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), first));
    TNip1 f;
    ASSERT_TRUE(f.Load(second, QStringLiteral("P")));
    EXPECT_EQ(f.Text(9), QStringLiteral("Zieliński"));
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("PodatId")), second);

    struct Case { int id; const char* rodz; };
    // Each case must fail: an unknown id, id 0, a letter that is neither P nor M, and an empty
    // letter. Each failed Load returns false, leaves PodatId 0, drops earlier text, and logs
    // nothing.
    for (const Case& c : {Case{second + 100, "P"}, Case{0, "P"}, Case{first, "X"}, Case{first, ""}}) {
        TNip1 g;
        g.SetText(5, QStringLiteral("stale"));
        EXPECT_FALSE(g.Load(c.id, QLatin1String(c.rodz))) << c.id << c.rodz;
        EXPECT_EQ(g.PodatId(), 0);
        EXPECT_TRUE(g.Text(5).isEmpty());
        EXPECT_TRUE(g.Text(9).isEmpty());
    }
    EXPECT_EQ(messages->count(), 0);
}

TEST_F(NipStore, SaveWithoutTaxpayerWritesNothing)
{
    // With no Load, PodatId is 0, so Save fails and logs MissingTaxpayerMessage(0).
    TNip3 f;   // never loaded
    f.SetText(5, QStringLiteral("US"));
    EXPECT_FALSE(f.Save());
    const int id = taxpayer();
    TNip1 g;
    ASSERT_TRUE(g.Load(id, QStringLiteral("P")));
    // After Load, the cursor is on this taxpayer, so remove deletes that row while the model still
    // holds its id.
    dm->Podatnik->remove();   // the taxpayer goes while the form is open
    EXPECT_FALSE(g.Save());
    EXPECT_EQ(dm->NIP1->recordCount(), 0);
    EXPECT_EQ(dm->NIP3->recordCount(), 0);
    // One message per failed Save, in order, and neither Save writes a form row.
    EXPECT_EQ(messages->texts(), (QStringList{MissingTaxpayerMessage(0), MissingTaxpayerMessage(id)}));
}

TEST_F(NipStore, TextsLongerThanTheirColumnAreCutSoSaveSucceeds)
{
    const int id = taxpayer();
    TNip3 f;
    ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
    // Box 5 is cut to its column of 100 at once, when it is set.
    f.SetText(5, QString(150, u'u'));
    // Box 10 of 'P' is the register column Imie of 30. MaxLength reports 30, and Save stores
    // exactly 30 characters.
    f.SetText(10, QString(40, u'i'));   // register column of 30
    EXPECT_EQ(f.Text(5).size(), 100);
    EXPECT_EQ(f.MaxLength(10), 30);
    ASSERT_TRUE(f.Save());
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), id));
    EXPECT_EQ(dm->Podatnik->asString(QStringLiteral("Imie")), QString(30, u'i'));
}

TEST_F(NipStore, NewNip3Defaults)
{
    struct Case {
        const char* first;
        const char* wojew;
        int square;   // expected sex square, 0 none
        const char* kraj;
    };
    // For these names, Anna ticks square 1, Jan ticks 2, and others tick none. Box 27 is Polska
    // when the register's Wojew is mazowieckie or Śląskie, whatever the case; otherwise it takes
    // the register's Kraj, Niemcy. Square 4_2 and today's date in 65 are set in every case.
    const Case cases[] = {
        {"Anna", "mazowieckie", 1, "Polska"},
        {"Jan", "Śląskie", 2, "Polska"},
        {"Zzyzx", "Bawaria", 0, "Niemcy"},
        {"", "", 0, "Niemcy"},
    };
    for (const Case& c : cases) {
        const int id = addTaxpayer(QStringLiteral("Test"), QString::fromUtf8(c.first),
                                   {{"Wojew", QString::fromUtf8(c.wojew)}, {"Kraj", "Niemcy"}});
        TNip3 f;
        ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
        EXPECT_TRUE(f.Square(4, 2)) << c.first;
        EXPECT_FALSE(f.Square(4, 1)) << c.first;
        EXPECT_EQ(f.Square(16, 1), c.square == 1) << c.first;
        EXPECT_EQ(f.Square(16, 2), c.square == 2) << c.first;
        EXPECT_EQ(f.Text(27), QString::fromUtf8(c.kraj)) << c.first;
        EXPECT_EQ(f.Date(65), QDate::currentDate()) << c.first;
    }

    // A stored row is taken as it is; NIP-1 has no defaults.
    const int id = addTaxpayer(QStringLiteral("Test"), QStringLiteral("Anna"), {{"Wojew", "Opolskie"}});
    {
        TNip3 f;
        ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
        f.SetSquare(4, 1, true);
        f.SetSquare(16, 1, false);
        f.SetDate(65, QDate());
        ASSERT_TRUE(f.Save());
    }
    TNip3 f;
    // A stored NIP-3 row is loaded as it is, with no defaults reapplied over the saved 4_1, the
    // unticked 16_1 or the null box 65.
    ASSERT_TRUE(f.Load(id, QStringLiteral("P")));
    EXPECT_TRUE(f.Square(4, 1));
    EXPECT_FALSE(f.Square(16, 1));
    EXPECT_FALSE(f.Date(65).isValid());
    // NIP-1 sets no default, even with no row of its own for this taxpayer.
    TNip1 g;
    ASSERT_TRUE(g.Load(id, QStringLiteral("P")));
    EXPECT_FALSE(g.Square(4, 2));
    EXPECT_FALSE(g.Square(16, 1));
    EXPECT_FALSE(g.Date(129).isValid());
}

// ---- Editor aids ----------------------------------------------------------------------------

TEST_F(NipModel, OfficeDataGoesIntoTheBoxesAsDigits)
{
    TBiuro b;
    b.NIP = kNip;
    b.Nazwa = QStringLiteral("Biuro Rachunkowe Saldo");
    b.Kraj = QStringLiteral("Polska");
    b.Wojew = QStringLiteral("Mazowieckie");
    b.Poczta = QStringLiteral("Warszawa");
    b.RepNIP = QStringLiteral("526-025-09-95");
    b.RepImie = QStringLiteral("Adam");
    b.RepNazwisko = QStringLiteral("Nowak");
    b.RepAdresKor = QStringLiteral("ul. Prosta 1, Warszawa");

    TNip1 n1;
    // The aids fill the office boxes, its address, the representative and today's date into boxes
    // 80 to 129.
    n1.WstawBiuro(b);
    n1.WstawAdresBiura(b);
    n1.WstawReprezentanta(b);
    n1.WstawDate();
    // The mask-form NIP goes into box 80 as ten digits, and as a valid number it gets no note.
    EXPECT_EQ(n1.Text(80), kNipDigits);
    EXPECT_TRUE(n1.Note(80).text.isEmpty());
    EXPECT_EQ(n1.Text(81), b.Nazwa);
    EXPECT_EQ(n1.Text(82), QStringLiteral("Polska"));
    EXPECT_EQ(n1.Text(83), QStringLiteral("Mazowieckie"));
    EXPECT_EQ(n1.Text(91), QStringLiteral("Warszawa"));
    EXPECT_EQ(n1.Text(125), QStringLiteral("Adam"));
    EXPECT_EQ(n1.Text(126), QStringLiteral("Nowak"));
    // The representative's masked NIP is also stored as digits.
    EXPECT_EQ(n1.Text(127), QStringLiteral("5260250995"));
    EXPECT_EQ(n1.Text(128), b.RepAdresKor);
    EXPECT_EQ(n1.Date(129), QDate::currentDate());

    TNip3 n3;
    // On NIP-3, the office becomes the entity in boxes 67 and 68, and the representative goes to
    // 61 to 64.
    n3.WstawPodmiot(b);
    n3.WstawReprezentanta(b);
    n3.WstawDate();
    EXPECT_EQ(n3.Text(67), kNipDigits);
    EXPECT_EQ(n3.Text(68), b.Nazwa);
    EXPECT_EQ(n3.Text(61), QStringLiteral("Adam"));
    EXPECT_EQ(n3.Text(63), QStringLiteral("5260250995"));
    EXPECT_EQ(n3.Text(64), b.RepAdresKor);
    EXPECT_EQ(n3.Date(65), QDate::currentDate());
}

TEST_F(NipModel, PagesAndEnterDefaults)
{
    struct Case { int kind, box, page; const char* enter; };
    // Page 0 marks a box outside the form: NIP-1 has no 2 or 130, and NIP-3 no 66 or 82. NIP-1
    // turns pages at boxes 37, 68 and 110, while NIP-3 keeps 37 to 68 on page 2. EnterDefault is
    // empty except for boxes 18, 20 and the country boxes.
    const Case cases[] = {
        {fkNip1, 1, 1, ""},          {fkNip1, 18, 1, "Dowód osobisty"}, {fkNip1, 20, 1, "Polskie"},
        {fkNip1, 27, 1, "Polska"},   {fkNip1, 37, 2, ""},               {fkNip1, 40, 2, "Polska"},
        {fkNip1, 67, 2, ""},         {fkNip1, 68, 3, ""},               {fkNip1, 82, 3, "Polska"},
        {fkNip1, 100, 3, "Polska"},  {fkNip1, 110, 4, ""},              {fkNip1, 111, 4, "Polska"},
        {fkNip1, 129, 4, ""},        {fkNip1, 130, 0, ""},              {fkNip1, 2, 0, ""},
        {fkNip3, 36, 1, ""},         {fkNip3, 37, 2, ""},               {fkNip3, 40, 2, "Polska"},
        {fkNip3, 68, 2, ""},         {fkNip3, 66, 0, ""},               {fkNip3, 82, 0, ""},
    };
    for (const Case& c : cases) {
        auto f = makeForm(c.kind);
        EXPECT_EQ(f->PageOfBox(c.box), c.page) << c.kind << ' ' << c.box;
        EXPECT_EQ(f->EnterDefault(c.box), QString::fromUtf8(c.enter)) << c.kind << ' ' << c.box;
    }
    EXPECT_EQ(TNip1().FormKind(), 12);
    EXPECT_EQ(TNip3().FormKind(), 13);
}
