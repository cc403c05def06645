/*
 * Holds the register's rules as plain data and functions over the `Podatnik` row. It defines which
 * attachments each main form allows, which column stores each one, and the table of form command
 * rows. The enable state is computed from the current row together with probes of the form tables.
 * FiledForms uses the same rows and flags to list what is sent to the office. Deleting clears a
 * taxpayer's data rows before the register row; copying appends a new row with identity and
 * address only.
 */
#include "register/PodatnikRules.h"

#include "core/FDM.h"

namespace {

const QString kPit36 = QStringLiteral("PIT-36");
const QString kPit36L = QStringLiteral("PIT-36L");
const QString kPit37 = QStringLiteral("PIT-37");
const QString kPit38 = QStringLiteral("PIT-38");

// Gives the overprint, preview and print names in OutputKind order; stem "PITB" gives NadrukPITB,
// PodgladPITB and WydrukPITB.
QStringList actionNames(const char* stem)
{
    const QString s = QString::fromLatin1(stem);
    return {QStringLiteral("Nadruk") + s, QStringLiteral("Podglad") + s, QStringLiteral("Wydruk") + s};
}

// Builds one form row. The button caption is decoded as UTF-8, while the stem, flag and table
// names are decoded as Latin-1.
TTaxpayerFormDef form(TaxpayerForm slot, int kind, int person, const char* button, const char* stem,
                      const char* flag, bool counted, QStringList mainForms, const char* table)
{
    const QString symbol = FormSymbol(kind);
    const QString spouse = QStringLiteral(" - małżonek");
    TTaxpayerFormDef d;
    d.slot = slot;
    d.formKind = kind;
    d.person = person;
    d.button = QString::fromUtf8(button);
    // The spouse's PIT/Z and PIT/ZG actions keep the bare symbol; their menu items do not.
    const bool marked = person == 1 && kind != fkPitZ && kind != fkPitZG;
    d.action = marked ? symbol + spouse : symbol;
    d.menu = person == 1 ? symbol + spouse : symbol;
    d.actionNames = actionNames(stem);
    d.flag = QString::fromLatin1(flag);
    d.counted = counted;
    d.mainForms = std::move(mainForms);
    d.table = QString::fromLatin1(table);
    return d;
}

// Whether the form's table holds a row of the taxpayer (and person, where it has persons).
bool storedRow(TDM* dm, const QString& component, int podatId, int person)
{
    // An unknown component, or one whose file fails to open, counts as having no stored row.
    TTable* t = dm->table(component);
    if (!t) return false;
    try {
        t->ensureOpen();
    } catch (const DbError&) {
        return false;   // a file that did not open: its commands are off already
    }
    // Tables with a Rodz column hold rows for both persons, so the lookup also matches the
    // person's code. In other tables any row of the taxpayer counts.
    if (dm->TableHasField(t, QStringLiteral("Rodz")))
        return !t->lookup({QStringLiteral("PodatId"), QStringLiteral("Rodz")}, {podatId, RodzCode(person)},
                          QStringLiteral("PodatId"))
                    .isNull();
    return !t->lookup({QStringLiteral("PodatId")}, {podatId}, QStringLiteral("PodatId")).isNull();
}

// Whether the register says the person files the form of the row: its flag set (a count from
// one) and the main form one it goes with.
bool filed(const TTaxpayerFormDef& d, const QVariant& flag, const QString& glowny)
{
    // Example: a counted flag of 2 is on and 0 is off. The spouse's PIT/B under PIT-37 is off
    // whatever its count, because its mainForms list only PIT-36.
    const bool on = d.counted ? flag.toInt() >= 1 : flag.toBool();
    return on && (d.mainForms.isEmpty() || d.mainForms.contains(glowny));
}

QString mainTable(const QString& glowny)
{
    // Example: "PIT-36L" loses its dash to become "PIT36L", then "Pit36L", the component of the
    // main declaration's table.
    QString t = glowny;
    return t.remove(u'-').replace(QStringLiteral("PIT"), QStringLiteral("Pit"));
}

}  // namespace

// ---- Attachments of a main form -------------------------------------------------------------

const QStringList& MainFormSymbols()
{
    static const QStringList l{kPit36, kPit36L, kPit37, kPit38};
    return l;
}

bool IsMainFormSymbol(const QString& glowny) { return MainFormSymbols().contains(glowny); }

const QVector<int>& MainFormAttachments(const QString& glowny)
{
    // In the order of each declaration's attachment boxes; the identification forms last.
    static const QVector<int> pit36{fkPitB, fkPitD, fkPit2K, fkPitM, fkPitO, fkPitZG, fkPitZ, fkSseR, fkNip1, fkNip3};
    static const QVector<int> pit36l{fkPitB, fkPitZ, fkPitZG, fkNip1, fkNip3};
    static const QVector<int> pit37{fkPitO, fkPitD, fkPit2K, fkNip3};
    static const QVector<int> pit38{fkPitZG, fkNip3};
    // Returned by reference for an unknown symbol, so it must outlive the call.
    static const QVector<int> none;
    if (glowny == kPit36) return pit36;
    if (glowny == kPit36L) return pit36l;
    if (glowny == kPit37) return pit37;
    if (glowny == kPit38) return pit38;
    return none;
}

bool MainFormAllows(const QString& glowny, int formKind)
{
    return MainFormAttachments(glowny).contains(formKind);
}

bool SpouseMayHave(int formKind) { return formKind != fkPitD && formKind != fkPit2K && formKind != fkPitO; }

bool IsJointFiling(int sposob) { return sposob == 1 || sposob == 2; }

bool FilingMethodChoosable(const QString& glowny) { return glowny == kPit36 || glowny == kPit37; }

const QVector<int>& RecordAttachments()
{
    // Holds the same ten kinds that AttachmentColumn names, in the editor's group order rather
    // than any main form's box order.
    static const QVector<int> l{fkPit2K, fkPitD, fkPitM, fkPitZ, fkSseR, fkNip1, fkNip3, fkPitB, fkPitO, fkPitZG};
    return l;
}

bool IsCountedAttachment(int formKind)
{
    return formKind == fkPitB || formKind == fkPitO || formKind == fkPitZG;
}

QString AttachmentColumn(int formKind, int person)
{
    // Taxpayer columns mostly end in "Pod" and spouse columns in "Mal". PitD, Pit2K and PitO have
    // taxpayer columns only.
    const bool p = person == 0;
    switch (formKind) {
    case fkPitB: return p ? QStringLiteral("PitBPod") : QStringLiteral("PitBMal");
    case fkPitD: return p ? QStringLiteral("PitDPod") : QString();   // the spouse's column is never written
    case fkPit2K: return p ? QStringLiteral("Pit2K") : QString();
    case fkPitM: return p ? QStringLiteral("PitMPod") : QStringLiteral("PitMMal");
    case fkPitO: return p ? QStringLiteral("PitO") : QString();
    case fkPitZ: return p ? QStringLiteral("PitZPod") : QStringLiteral("PitZMal");
    case fkPitZG: return p ? QStringLiteral("PitZGPod") : QStringLiteral("PitZGMal");
    case fkNip1: return p ? QStringLiteral("Nip1Pod") : QStringLiteral("Nip1Mal");
    case fkNip3: return p ? QStringLiteral("Nip3Pod") : QStringLiteral("Nip3Mal");
    case fkSseR: return p ? QStringLiteral("SSERPod") : QStringLiteral("SSERMal");
    default: return QString();
    }
}

// ---- Form commands --------------------------------------------------------------------------

const QVector<TTaxpayerFormDef>& TaxpayerForms()
{
    // Built once on first use. Rows are appended in the order of the TaxpayerForm enumeration.
    static const QVector<TTaxpayerFormDef> l = [] {
        const QStringList b36{kPit36, kPit36L};
        const QStringList only36{kPit36};
        QVector<TTaxpayerFormDef> v;
        // The main row has no flag, table or main-form list. ComputeTaxpayerActions sets its state
        // separately, and every loop over the rows skips it.
        v << form(tfMain, fkPit36, 0, "PIT", "PITGl", "", false, {}, "");
        v << form(tfPitB, fkPitB, 0, "PIT/&B", "PITB", "PitBPod", true, b36, "PitB");
        v << form(tfPitD, fkPitD, 0, "PIT/D", "PITD", "PitDPod", false, {}, "PitD");
        v << form(tfPit2K, fkPit2K, 0, "PIT-2K", "PIT2K", "Pit2K", false, {}, "Pit2K");
        v << form(tfPitM, fkPitM, 0, "PIT/&M", "PITM", "PitMPod", false, only36, "PitM");
        v << form(tfPitO, fkPitO, 0, "PIT/&O", "PITO", "PitO", true, {}, "PitO");
        // For PIT/Z and PIT/ZG the action-name stem is the flag column name itself.
        v << form(tfPitZ, fkPitZ, 0, "PIT/Z", "PitZPod", "PitZPod", false, {}, "PitZ");
        v << form(tfPitZG, fkPitZG, 0, "PIT/ZG", "PitZGPod", "PitZGPod", true, {}, "PitZG");
        v << form(tfNip1, fkNip1, 0, "NIP-&1", "NIP1", "Nip1Pod", false, b36, "NIP1");
        v << form(tfNip3, fkNip3, 0, "NIP-&3", "NIP3", "Nip3Pod", false, {}, "NIP3");
        // Spouse rows share the taxpayer's form table; storedRow tells them apart by Rodz where
        // the table has that column.
        v << form(tfPitBMal, fkPitB, 1, "PIT/B", "PITBMal", "PitBMal", true, only36, "PitB");
        v << form(tfPitMMal, fkPitM, 1, "PIT/M", "PITMMal", "PitMMal", false, only36, "PitM");
        v << form(tfPitZMal, fkPitZ, 1, "PIT/Z", "PitZMal", "PitZMal", false, {}, "PitZ");
        v << form(tfPitZGMal, fkPitZG, 1, "PIT/ZG", "PitZGMal", "PitZGMal", true, {}, "PitZG");
        v << form(tfNip1Mal, fkNip1, 1, "NIP-1", "NIP1Mal", "Nip1Mal", false, only36, "NIP1");
        v << form(tfNip3Mal, fkNip3, 1, "NIP-3", "NIP3Mal", "Nip3Mal", false, {}, "NIP3");
        return v;
    }();
    return l;
}

QString TTaxpayerActions::mainButtonCaption() const
{
    // The & marks the accelerator on the character that tells the four apart.
    if (mainSymbol == kPit36) return QStringLiteral("PIT-3&6");
    if (mainSymbol == kPit36L) return QStringLiteral("PIT-36&L");
    if (mainSymbol == kPit37) return QStringLiteral("PIT-3&7");
    if (mainSymbol == kPit38) return QStringLiteral("PIT-3&8");
    return QStringLiteral("PIT");
}

TTaxpayerActions ComputeTaxpayerActions(TDM* dm, const TTaxpayerActions& previous)
{
    TTable* p = dm->Podatnik;
    // With the register closed nothing can be read, so the previous state is kept whole.
    if (!p->isOpen()) return previous;
    TTaxpayerActions a;
    a.mainSymbol = previous.mainSymbol;
    // An empty register gives id 0, which leaves every command off below, copy included.
    a.podatId = p->recordCount() > 0 ? p->asInt(QStringLiteral("PodatId")) : 0;
    const int id = a.podatId;

    TFormCommandState& main = a.forms[tfMain];
    main.edit = id != 0;
    a.copy = id != 0;
    // For an unrecognised Glowny, main output keeps its previous state while a row is current. A
    // known Glowny has it recomputed from the main table.
    main.output = main.edit && previous.forms[tfMain].output;
    const QString glowny = id != 0 ? p->asString(QStringLiteral("Glowny")) : QString();
    if (main.edit && IsMainFormSymbol(glowny)) {
        a.mainSymbol = glowny;
        // Probes the main declaration's table, e.g. Pit36 for PIT-36, for a row of this taxpayer,
        // opening the table if needed.
        main.output = storedRow(dm, mainTable(glowny), id, 0);
    }

    for (const TTaxpayerFormDef& d : TaxpayerForms()) {
        if (d.slot == tfMain) continue;
        TFormCommandState& s = a.forms[d.slot];
        if (id == 0) continue;
        s.edit = filed(d, p->value(d.flag), glowny);
        // Output needs both the flag and a stored row, so a form enabled for editing but never
        // saved stays unprintable.
        s.output = s.edit && storedRow(dm, d.table, id, d.person);
    }
    return a;
}

QVector<TFiledForm> FiledForms(TDM* dm, int podatId)
{
    QVector<TFiledForm> out;
    TTable* p = dm->Podatnik;
    p->ensureOpen();
    // Glowny sits at position 0 and the flags follow it, so the selected row is indexed by each
    // name's position in this list.
    QStringList columns{QStringLiteral("Glowny")};
    for (const TTaxpayerFormDef& d : TaxpayerForms())
        if (d.slot != tfMain) columns << d.flag;
    const auto rows = p->select(QStringLiteral("PodatId = ?"), {podatId}, columns);
    if (rows.isEmpty()) return out;
    const QVector<QVariant>& row = rows.first();
    const QString glowny = row[0].toString();
    // Without a known main form that has a stored row, nothing is listed, not even attachments.
    if (!IsMainFormSymbol(glowny) || !storedRow(dm, mainTable(glowny), podatId, 0)) return out;
    // The main declaration is given as its position in FormSymbols, for the taxpayer, with number
    // 1.
    out.append({int(FormSymbols().indexOf(glowny)), 0, 1});

    // The taxpayer's before the spouse's; SSE-R has no form the program files.
    for (int kind : MainFormAttachments(glowny)) {
        for (int person = 0; person < 2; ++person) {
            for (int i = 0; i < TaxpayerForms().size(); ++i) {
                const TTaxpayerFormDef& d = TaxpayerForms()[i];
                if (d.slot == tfMain || d.formKind != kind || d.person != person) continue;
                const QVariant flag = row[columns.indexOf(d.flag)];
                if (!filed(d, flag, glowny) || !storedRow(dm, d.table, podatId, person)) continue;
                // Example: a PIT/B count of 3 for the taxpayer appends entries numbered 1, 2 and
                // 3; a plain flag adds one entry.
                const int count = d.counted ? flag.toInt() : 1;
                for (int n = 1; n <= count; ++n) out.append({kind, person, n});
            }
        }
    }
    return out;
}

// ---- Deleting and copying -------------------------------------------------------------------

QString DeleteTaxpayerQuestion(const QString& firstName, const QString& surname)
{
    return QStringLiteral("Usunąć podatnika ") + firstName + u' ' + surname + QStringLiteral("\n\rz wykazu?");
}

QString DeleteTaxpayerFailedMessage() { return QStringLiteral("Nie udało się usunąć podatnika z wykazu."); }

const QStringList& TaxpayerDataTables()
{
    // DeleteTaxpayerStatements issues one DELETE per name here, in this order. A table holding
    // PodatId rows that is not listed keeps them after the taxpayer is deleted.
    static const QStringList l{
        QStringLiteral("Pit36"), QStringLiteral("Pit36L"), QStringLiteral("Pit37"),    QStringLiteral("Pit38"),
        QStringLiteral("PitB"),  QStringLiteral("PitD"),   QStringLiteral("PitM"),     QStringLiteral("PitO"),
        QStringLiteral("PitZ"),  QStringLiteral("Nip1"),   QStringLiteral("Nip3"),     QStringLiteral("Pit2K"),
        QStringLiteral("PitZG"), QStringLiteral("Kwoty"),  QStringLiteral("OdlRehab"), QStringLiteral("Utrata"),
        QStringLiteral("Zagranica")};
    return l;
}

QStringList DeleteTaxpayerStatements(int podatId)
{
    QStringList out;
    for (const QString& t : TaxpayerDataTables())
        out << QStringLiteral("DELETE FROM ") + t + u'\n' + QStringLiteral("WHERE PodatId=") + QString::number(podatId);
    return out;
}

void DeleteCurrentTaxpayer(TDM* dm)
{
    TTable* p = dm->Podatnik;
    const int id = p->asInt(QStringLiteral("PodatId"));
    // With no current taxpayer nothing is deleted.
    if (id == 0) return;
    // Data rows go before the register row. If a statement throws, the register row is not removed
    // and the tables already cleared stay cleared.
    for (const QString& sql : DeleteTaxpayerStatements(id)) {
        dm->WQ->setSql(sql.split(u'\n'));
        dm->WQ->execSql();
    }
    p->remove();
    // The second component on the same file re-reads on its next use.
    if (dm->aPodatnik->isOpen()) dm->aPodatnik->refresh();
}

int CopyCurrentTaxpayer(TDM* dm)
{
    static const QStringList person{
        QStringLiteral("NIP"),    QStringLiteral("Pesel"),    QStringLiteral("Nazwisko"), QStringLiteral("Imie"),
        QStringLiteral("DataUr"), QStringLiteral("Kraj"),     QStringLiteral("Wojew"),    QStringLiteral("Powiat"),
        QStringLiteral("Gmina"),  QStringLiteral("Ulica"),    QStringLiteral("Posesja"),  QStringLiteral("Lokal"),
        QStringLiteral("Miasto"), QStringLiteral("KodPoczt"), QStringLiteral("Poczta"),   QStringLiteral("Konto")};
    TTable* p = dm->Podatnik;
    // With no current row (id 0) nothing is copied and 0 is returned.
    if (p->asInt(QStringLiteral("PodatId")) == 0) return 0;
    // Values are read before append, because the new row becomes current. The spouse's columns are
    // the same names with an "M" prefix.
    QVariantMap values;
    values.insert(QStringLiteral("UrzadId"), p->value(QStringLiteral("UrzadId")));
    for (const QString& c : person) {
        values.insert(c, p->value(c));
        values.insert(u'M' + c, p->value(u'M' + c));
    }
    p->append();
    try {
        // Glowny and Sposob are set to fixed values rather than copied; attachment columns are not
        // set at all.
        p->setValue(QStringLiteral("Glowny"), kPit36);
        p->setValue(QStringLiteral("Sposob"), 0);
        for (auto it = values.cbegin(); it != values.cend(); ++it) p->setValue(it.key(), it.value());
        p->post();
    } catch (...) {
        p->cancel();
        throw;
    }
    if (dm->aPodatnik->isOpen()) dm->aPodatnik->refresh();
    // After post the new row is current, so its id is read from it.
    return p->asInt(QStringLiteral("PodatId"));
}

QString CopyTaxpayerFailedMessage() { return QStringLiteral("Nie udało się utworzyć kopii danych podatnika."); }

// ---- Attachment numbers ---------------------------------------------------------------------

int AttachmentCount(TTable* podatnik, int formKind, int person)
{
    // Flags are not counts, so they give 0 here, as does a kind with no column for the person.
    if (!IsCountedAttachment(formKind)) return 0;
    const QString col = AttachmentColumn(formKind, person);
    return col.isEmpty() ? 0 : podatnik->asInt(col);
}

QStringList AttachmentChoices(int count)
{
    QStringList l;
    // Example: a count of 2 gives "Załącznik 1" and "Załącznik 2"; a count of 0 or less gives an
    // empty list.
    for (int i = 1; i <= count; ++i) l << QStringLiteral("Załącznik ") + QString::number(i);
    return l;
}
