// Rules of the taxpayer register: attachments per main form, the enable rules of the form
// commands, deleting and copying a taxpayer, the lazy taxpayer list.

#include "register/PodatnikList.h"
#include "register/PodatnikRules.h"
#include "TestEnv.h"

#include <QSqlQuery>

namespace {

// Adds one row of the taxpayer to a form table, filling whatever key columns it has.
void addFormRow(TDM* dm, const QString& component, int podatId, const QString& rodz = QStringLiteral("P"))
{
    // ASSERT_NE returns from this void helper, so a missing table ends the row there and the
    // calling test is marked failed.
    TTable* t = dm->table(component);
    ASSERT_NE(t, nullptr) << component.toStdString();
    t->append();
    t->setValue(QStringLiteral("PodatId"), podatId);
    // Rodz is "P" by default; the tests pass "M" to store the spouse's row of a table that has the
    // column.
    if (t->hasField(QStringLiteral("Rodz"))) t->setValue(QStringLiteral("Rodz"), rodz);
    // NrZal, Pole and Pit get fixed values only so that every key column a table has is filled
    // before post.
    if (t->hasField(QStringLiteral("NrZal"))) t->setValue(QStringLiteral("NrZal"), 1);
    if (t->hasField(QStringLiteral("Pole"))) t->setValue(QStringLiteral("Pole"), 7);
    if (t->hasField(QStringLiteral("Pit"))) t->setValue(QStringLiteral("Pit"), QStringLiteral("PIT-37"));
    t->post();
}

// Counts the taxpayer's rows in one table, selecting only PodatId since only the number of rows
// matters.
int rowsOf(TDM* dm, const QString& component, int podatId)
{
    TTable* t = dm->table(component);
    return int(t->select(QStringLiteral("PodatId = ?"), {podatId}, {QStringLiteral("PodatId")}).size());
}

// The form tables whose rows belong to a taxpayer; the deletion test stores rows in each and
// expects all of the deleted taxpayer's rows to go.
const QStringList kDataComponents{
    QStringLiteral("Pit36"), QStringLiteral("Pit36L"), QStringLiteral("Pit37"),    QStringLiteral("Pit38"),
    QStringLiteral("PitB"),  QStringLiteral("PitD"),   QStringLiteral("PitM"),     QStringLiteral("PitO"),
    QStringLiteral("PitZ"),  QStringLiteral("NIP1"),   QStringLiteral("NIP3"),     QStringLiteral("Pit2K"),
    QStringLiteral("PitZG"), QStringLiteral("KwotyTbl"), QStringLiteral("OdlRehab"), QStringLiteral("Utrata"),
    QStringLiteral("Zagranica")};

}  // namespace

// An empty main form symbol and "PIT-40" both allow no attachment, NIP-3 included.
TEST(PodatnikRules, AttachmentsAllowedByMainForm)
{
    struct Case { const char* glowny; int kind; bool allowed; };
    const Case cases[] = {
        {"PIT-36", fkPitB, true},  {"PIT-36", fkSseR, true},  {"PIT-36", fkPitM, true},
        {"PIT-36L", fkPitB, true}, {"PIT-36L", fkPitD, false}, {"PIT-36L", fkPitO, false},
        {"PIT-36L", fkNip1, true}, {"PIT-37", fkPitB, false},  {"PIT-37", fkPitD, true},
        {"PIT-37", fkPitO, true},  {"PIT-37", fkPitM, false},  {"PIT-37", fkNip1, false},
        {"PIT-37", fkNip3, true},  {"PIT-38", fkPitZG, true},  {"PIT-38", fkPitZ, false},
        {"PIT-38", fkNip3, true},  {"", fkNip3, false},        {"PIT-40", fkNip3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainFormAllows(QString::fromLatin1(c.glowny), c.kind), c.allowed)
            << c.glowny << " " << FormSymbol(c.kind).toStdString();
    EXPECT_FALSE(SpouseMayHave(fkPitO));
    EXPECT_TRUE(SpouseMayHave(fkPitZG));
    // Filing methods 1 and 2 count as joint and 3 does not.
    EXPECT_TRUE(IsJointFiling(1));
    EXPECT_TRUE(IsJointFiling(2));
    EXPECT_FALSE(IsJointFiling(3));
    EXPECT_FALSE(FilingMethodChoosable(QStringLiteral("PIT-38")));
}

class TaxpayerRules : public DataFolderTest {};

TEST_F(TaxpayerRules, EmptyRegisterDisablesEverything)
{
    // With no taxpayer, podatId is 0, copying is off, every form command is disabled and the
    // caption has no form number.
    const TTaxpayerActions a = ComputeTaxpayerActions(dm.get());
    EXPECT_EQ(a.podatId, 0);
    EXPECT_FALSE(a.copy);
    for (const TFormCommandState& s : a.forms) {
        EXPECT_FALSE(s.edit);
        EXPECT_FALSE(s.output);
    }
    EXPECT_EQ(a.mainButtonCaption(), QStringLiteral("PIT"));
}

TEST_F(TaxpayerRules, EditButtonsFollowFlagsAndMainForm)
{
    struct Case {
        const char* glowny;
        const char* column;
        QVariant value;
        TaxpayerForm slot;
        bool edit;
    };
    const Case cases[] = {
        {"PIT-37", "PitBPod", 2, tfPitB, false},   // PIT/B only with PIT-36 or PIT-36L
        {"PIT-36", "PitBPod", 2, tfPitB, true},
        {"PIT-36L", "PitBPod", 1, tfPitB, true},
        {"PIT-36", "PitBPod", 0, tfPitB, false},
        {"PIT-36L", "PitBMal", 1, tfPitBMal, false},
        {"PIT-36", "PitBMal", 1, tfPitBMal, true},
        {"PIT-37", "PitMMal", true, tfPitMMal, false},
        {"PIT-36", "PitMMal", true, tfPitMMal, true},
        {"PIT-36L", "PitMPod", true, tfPitM, false},
        {"PIT-37", "PitDPod", true, tfPitD, true},
        {"PIT-38", "Pit2K", true, tfPit2K, true},    // only the flag counts here
        {"PIT-37", "PitO", 1, tfPitO, true},
        {"PIT-37", "PitZPod", true, tfPitZ, true},
        {"PIT-38", "PitZGPod", 3, tfPitZG, true},
        {"PIT-38", "PitZGMal", 1, tfPitZGMal, true},
        {"PIT-37", "Nip1Pod", true, tfNip1, false},
        {"PIT-36L", "Nip1Pod", true, tfNip1, true},
        {"PIT-36L", "Nip1Mal", true, tfNip1Mal, false},
        {"PIT-37", "Nip3Mal", true, tfNip3Mal, true},
    };
    // n keeps the surnames distinct, because every case adds another taxpayer to the same
    // register.
    int n = 0;
    for (const Case& c : cases) {
        addTaxpayer(QStringLiteral("Nowak%1").arg(n++), QStringLiteral("Jan"),
                    {{QStringLiteral("Glowny"), QString::fromLatin1(c.glowny)},
                     {QString::fromLatin1(c.column), c.value}});
        // Each computation reads the taxpayer just added, so the test relies on addTaxpayer
        // leaving the new row current.
        const TTaxpayerActions a = ComputeTaxpayerActions(dm.get());
        EXPECT_EQ(a.forms[c.slot].edit, c.edit) << c.glowny << " " << c.column;
        // Output stays off in every case because no form row has been stored for these taxpayers.
        EXPECT_FALSE(a.forms[c.slot].output) << "nothing stored yet: " << c.column;
        // With any taxpayer present, the main form can always be edited and the taxpayer copied.
        EXPECT_TRUE(a.forms[tfMain].edit);
        EXPECT_TRUE(a.copy);
    }
}

TEST_F(TaxpayerRules, OutputNeedsAStoredRowOfThePerson)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                               {{QStringLiteral("Glowny"), QStringLiteral("PIT-36")},
                                {QStringLiteral("PitMPod"), true},
                                {QStringLiteral("PitMMal"), true},
                                {QStringLiteral("PitO"), 1}});
    TTaxpayerActions a = ComputeTaxpayerActions(dm.get());
    // The & before the last digit marks the shortcut letter in a Qt caption.
    EXPECT_EQ(a.mainButtonCaption(), QStringLiteral("PIT-3&6"));
    EXPECT_FALSE(a.forms[tfMain].output);

    // A row with Rodz "M" enables only the spouse's PIT/M output; the taxpayer's own tfPitM stays
    // off.
    addFormRow(dm.get(), QStringLiteral("PitM"), id, QStringLiteral("M"));   // the spouse's PIT/M only
    addFormRow(dm.get(), QStringLiteral("PitO"), id);
    addFormRow(dm.get(), QStringLiteral("Pit36"), id);
    // A stored PIT/Z row without the PitZPod flag gives no output, so output needs both the flag
    // and a row.
    addFormRow(dm.get(), QStringLiteral("PitZ"), id);                        // PitZPod not set
    // Moves the register back to the taxpayer after the appends to other tables, before the
    // actions are recomputed.
    dm->Podatnik->locate(QStringLiteral("PodatId"), id);
    a = ComputeTaxpayerActions(dm.get(), a);
    EXPECT_TRUE(a.forms[tfMain].output);
    EXPECT_FALSE(a.forms[tfPitM].output);
    EXPECT_TRUE(a.forms[tfPitMMal].output);
    EXPECT_TRUE(a.forms[tfPitO].output);
    EXPECT_FALSE(a.forms[tfPitZ].output);
}

TEST_F(TaxpayerRules, UnknownMainFormKeepsTheLastCaption)
{
    // The register keeps surname order, so first() reaches Abacki's PIT-38 and next() reaches
    // Babacki's unknown "XX".
    addTaxpayer(QStringLiteral("Abacki"), QStringLiteral("Jan"), {{QStringLiteral("Glowny"), QStringLiteral("PIT-38")}});
    addTaxpayer(QStringLiteral("Babacki"), QStringLiteral("Jan"), {{QStringLiteral("Glowny"), QStringLiteral("XX")}});
    dm->Podatnik->first();
    TTaxpayerActions a = ComputeTaxpayerActions(dm.get());
    EXPECT_EQ(a.mainSymbol, QStringLiteral("PIT-38"));
    dm->Podatnik->next();
    // Passing the previous actions lets an unknown main form keep the last known symbol, so the
    // caption stays PIT-3&8 and the main form stays editable.
    a = ComputeTaxpayerActions(dm.get(), a);
    EXPECT_EQ(a.mainButtonCaption(), QStringLiteral("PIT-3&8"));
    EXPECT_TRUE(a.forms[tfMain].edit);
}

TEST_F(TaxpayerRules, DeletionRemovesEveryRowAndTheIdIsNeverReused)
{
    const int keep = addTaxpayer(QStringLiteral("Zostaje"), QStringLiteral("Anna"));
    const int gone = addTaxpayer(QStringLiteral("Odchodzi"), QStringLiteral("Jan"));
    for (const QString& c : kDataComponents) {
        addFormRow(dm.get(), c, keep);
        addFormRow(dm.get(), c, gone);
        // Tables with a Rodz column also get a spouse row, so deletion must remove both persons'
        // rows.
        if (dm->table(c)->hasField(QStringLiteral("Rodz"))) addFormRow(dm.get(), c, gone, QStringLiteral("M"));
    }
    ASSERT_TRUE(dm->Podatnik->locate(QStringLiteral("PodatId"), gone));
    // The question breaks the line with "\n\r" in that order.
    EXPECT_EQ(DeleteTaxpayerQuestion(QStringLiteral("Jan"), QStringLiteral("Odchodzi")),
              QStringLiteral("Usunąć podatnika Jan Odchodzi\n\rz wykazu?"));

    DeleteCurrentTaxpayer(dm.get());

    for (const QString& c : kDataComponents) {
        EXPECT_EQ(rowsOf(dm.get(), c, gone), 0) << c.toStdString();
        // The kept taxpayer still has exactly the one row per table it was given.
        EXPECT_EQ(rowsOf(dm.get(), c, keep), 1) << c.toStdString();
    }
    EXPECT_EQ(dm->Podatnik->recordCount(), 1);
    EXPECT_FALSE(dm->aPodatnik->locate(QStringLiteral("PodatId"), gone));
    // After the deletion the register cursor rests on the remaining taxpayer.
    EXPECT_EQ(dm->Podatnik->asInt(QStringLiteral("PodatId")), keep);

    const int next = addTaxpayer(QStringLiteral("Nowy"), QStringLiteral("Piotr"));
    // A new taxpayer gets an id above the deleted one, so the deleted id is not handed out again.
    EXPECT_GT(next, gone);
}

TEST_F(TaxpayerRules, DeletionStopsAtTheFirstFailure)
{
    const int id = addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    addFormRow(dm.get(), QStringLiteral("Pit36"), id);
    addFormRow(dm.get(), QStringLiteral("PitZG"), id);
    // A broken table file in the middle of the order: the earlier statements stay done.
    {
        QSqlQuery q(dm->PitZ->database());
        // Drops the PitZ table through the same database connection, so the delete statement for
        // it fails.
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE \"PitZ\"")));
    }
    dm->Podatnik->locate(QStringLiteral("PodatId"), id);
    // The failure comes out as a DbError. Pit36 rows are already gone, so it is deleted before
    // PitZ. PitZG rows and the taxpayer row stay, so deletion stops at the failing table and does
    // not reach them.
    EXPECT_THROW(DeleteCurrentTaxpayer(dm.get()), DbError);
    EXPECT_EQ(rowsOf(dm.get(), QStringLiteral("Pit36"), id), 0);
    EXPECT_EQ(rowsOf(dm.get(), QStringLiteral("PitZG"), id), 1);
    EXPECT_EQ(dm->Podatnik->recordCount(), 1);
}

TEST_F(TaxpayerRules, CopyStartsAsPit36IndividuallyWithoutAttachments)
{
    const QDate born(1970, 3, 5);
    const int id = addTaxpayer(
        QStringLiteral("Kowalski"), QStringLiteral("Jan"),
        {{QStringLiteral("Glowny"), QStringLiteral("PIT-37")}, {QStringLiteral("Sposob"), 2},
         {QStringLiteral("UrzadId"), 12}, {QStringLiteral("NIP"), QStringLiteral("123-456-32-18")},
         {QStringLiteral("DataUr"), born}, {QStringLiteral("Miasto"), QStringLiteral("Łódź")},
         {QStringLiteral("Konto"), QStringLiteral("12345678901234567890123456")},
         {QStringLiteral("MNazwisko"), QStringLiteral("Kowalska")}, {QStringLiteral("MImie"), QStringLiteral("Ewa")},
         {QStringLiteral("MPoczta"), QStringLiteral("Łódź 1")}, {QStringLiteral("PitO"), 2},
         {QStringLiteral("PitDPod"), true}, {QStringLiteral("Nip3Mal"), true}, {QStringLiteral("PitZGPod"), 1},
         {QStringLiteral("Notatki"), QStringLiteral("<p>notatka</p>")}});
    addFormRow(dm.get(), QStringLiteral("Pit37"), id);

    // The copy gets a higher id and becomes the current register row, so the asserts below read it
    // through p.
    const int copy = CopyCurrentTaxpayer(dm.get());
    ASSERT_GT(copy, id);
    TTable* p = dm->Podatnik;
    EXPECT_EQ(p->asInt(QStringLiteral("PodatId")), copy);
    // The main form is reset to PIT-36 and the filing method to 0. Office, NIP, birth date,
    // address, account and the spouse's data are carried over.
    EXPECT_EQ(p->asString(QStringLiteral("Glowny")), QStringLiteral("PIT-36"));
    EXPECT_EQ(p->asInt(QStringLiteral("Sposob")), 0);
    EXPECT_EQ(p->asInt(QStringLiteral("UrzadId")), 12);
    EXPECT_EQ(p->asString(QStringLiteral("NIP")), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(p->asDate(QStringLiteral("DataUr")), born);
    EXPECT_EQ(p->asString(QStringLiteral("Miasto")), QStringLiteral("Łódź"));
    EXPECT_EQ(p->asString(QStringLiteral("Konto")), QStringLiteral("12345678901234567890123456"));
    EXPECT_EQ(p->asString(QStringLiteral("MNazwisko")), QStringLiteral("Kowalska"));
    EXPECT_EQ(p->asString(QStringLiteral("MPoczta")), QStringLiteral("Łódź 1"));
    for (const int kind : RecordAttachments())
        for (int person = 0; person < 2; ++person) {
            // An empty column name means that form has no count column for that person, so there
            // is nothing to check.
            const QString col = AttachmentColumn(kind, person);
            if (!col.isEmpty()) {
                EXPECT_EQ(p->asInt(col), 0) << col.toStdString();
            }
        }
    EXPECT_TRUE(p->isNull(QStringLiteral("Notatki")));
    // Form rows are not copied: the copy has no PIT-37 row even though the original has one.
    EXPECT_EQ(rowsOf(dm.get(), QStringLiteral("Pit37"), copy), 0);
    EXPECT_EQ(p->recordCount(), 2);
}

TEST_F(TaxpayerRules, AttachmentChooserEntries)
{
    addTaxpayer(QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                {{QStringLiteral("PitBMal"), 3}, {QStringLiteral("PitO"), 2}, {QStringLiteral("PitZGPod"), 1}});
    // Person 1 is the spouse, so the PitBMal count of 3 shows there, while the taxpayer's own
    // PIT/B count is 0.
    EXPECT_EQ(AttachmentCount(dm->Podatnik, fkPitB, 1), 3);
    EXPECT_EQ(AttachmentCount(dm->Podatnik, fkPitB, 0), 0);
    EXPECT_EQ(AttachmentCount(dm->Podatnik, fkPitO, 0), 2);
    EXPECT_EQ(AttachmentCount(dm->Podatnik, fkPitZG, 0), 1);
    EXPECT_EQ(AttachmentCount(dm->Podatnik, fkPitM, 0), 0);
    // AttachmentChoices(n) lists "Załącznik 1" up to "Załącznik n".
    EXPECT_EQ(AttachmentChoices(2), (QStringList{QStringLiteral("Załącznik 1"), QStringLiteral("Załącznik 2")}));
}

TEST_F(TaxpayerRules, ListFollowsTheTableOrderAcrossBlocks)
{
    // Polish order: Ł after L, Ś after S; more rows than one block.
    const QStringList surnames{QStringLiteral("Łukasik"), QStringLiteral("Lis"), QStringLiteral("Śliwa"),
                               QStringLiteral("Sowa"), QStringLiteral("Zając")};
    // Each surname gets 60 rows, so in Polish order rows 0–59 are Lis, 60–119 Łukasik, 120–179
    // Sowa, 180–239 Śliwa and 240–299 Zając.
    for (int i = 0; i < 300; ++i)
        addTaxpayer(surnames[i % surnames.size()], QStringLiteral("Imię%1").arg(i, 3, 10, QChar(u'0')));
    TPodatnikList model(dm->Podatnik);
    ASSERT_EQ(model.rowCount(), 300);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Miejscowość"));
    // The probed rows sit on both sides of the Lis/Łukasik change at 60 and of 127/128, and at the
    // ends.
    for (int row : {0, 59, 60, 127, 128, 200, 299}) {
        // moveTo counts from 1 while model rows count from 0.
        ASSERT_TRUE(dm->Podatnik->moveTo(row + 1));
        EXPECT_EQ(model.data(model.index(row, 1), Qt::DisplayRole).toString(),
                  dm->Podatnik->asString(QStringLiteral("Nazwisko")))
            << row;
        EXPECT_EQ(model.data(model.index(row, 2), Qt::DisplayRole).toString(),
                  dm->Podatnik->asString(QStringLiteral("Imie")))
            << row;
        // Column 0 shows the 1-based position of the row.
        EXPECT_EQ(model.data(model.index(row, 0), Qt::DisplayRole).toInt(), row + 1);
        // The model's current row follows the table cursor moved above.
        EXPECT_EQ(model.currentRow(), row);
    }
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Lis"));
    EXPECT_EQ(model.data(model.index(60, 1), Qt::DisplayRole).toString(), QStringLiteral("Łukasik"));
    EXPECT_EQ(model.data(model.index(180, 1), Qt::DisplayRole).toString(), QStringLiteral("Śliwa"));

    // A new row shows after the table says it changed.
    addTaxpayer(QStringLiteral("Adamski"), QStringLiteral("Adam"));
    // Adamski sorts before Lis, so the new row appears at the top and the count grows to 301.
    EXPECT_EQ(model.rowCount(), 301);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Adamski"));
}
