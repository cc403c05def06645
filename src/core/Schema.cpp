/*
 * Builds the fixed catalogue of the data folder's tables from compact column strings and turns
 * each definition into SQLite statements. buildDefs writes one spec string per table, using
 * helpers for repeated groups of columns, and passes it to def, which parses it with
 * ParseFieldList into typed fields. AllTableDefs builds the catalogue once and keeps it in a
 * function-local static. The two Find functions scan that static vector, so the pointers they
 * return stay valid for the rest of the run. CreateStatements and SearchIndexStatements emit DDL
 * that uses IF NOT EXISTS or IF EXISTS throughout, so running it again on an existing file does
 * nothing new.
 */
#include "core/Schema.h"

#include <QRegularExpression>

namespace {

// Needs a non-empty code. The first character picks the type and any digits after it become the
// size: "T80" gives Text with 80, "M200" gives Memo with 200, and "$" gives Money with 0. A
// non-numeric tail gives size 0 through toInt.
FieldType typeOf(const QString& code, int* size)
{
    *size = 0;
    const QChar c = code.at(0);
    if (code.size() > 1) *size = code.mid(1).toInt();
    switch (c.unicode()) {
    case '+': return FieldType::AutoInc;
    case 'I': return FieldType::Integer;
    case 'S': return FieldType::SmallInt;
    case 'L': return FieldType::Logical;
    case '$': return FieldType::Money;
    case 'D': return FieldType::Date;
    case 'T': return FieldType::Text;
    case 'M': return FieldType::Memo;
    case 'F': return FieldType::FormattedMemo;
    }
    // qFatal ends the process, so nothing is returned after the switch. An unknown letter anywhere
    // in a spec stops the program on the first call to AllTableDefs.
    qFatal("unknown field type code %s", qPrintable(code));
}

// "P39-P42" -> P39..P42; "F21_8-F21_15" -> F21_8..F21_15; a plain name stays.
QStringList expand(const QString& item)
{
    // The lazy prefix must reappear after the dash through the backreference. For "F21_8-F21_15"
    // the match settles on prefix "F21_" with bounds 8 and 15, and for "P39-P42" on "P" with 39
    // and 42. "P39a" has no dash and stays a plain name.
    static const QRegularExpression range(QStringLiteral("^(.*?)(\\d+)-(\\1)(\\d+)$"));
    const auto m = range.match(item);
    if (!m.hasMatch()) return {item};
    QStringList out;
    // A start above the end runs no iterations and returns an empty list, so that item adds no
    // columns. QString::number drops leading zeros, so "P01-P03" gives P1, P2 and P3.
    for (int i = m.captured(2).toInt(); i <= m.captured(4).toInt(); ++i)
        out << m.captured(1) + QString::number(i);
    return out;
}

// Every %1 takes the prefix. An empty prefix gives NIP, Nazwisko and so on, while "M" gives MNIP,
// MNazwisko and so on. The string has no trailing ';', so the caller adds the separator.
QString personColumns(const QString& prefix)
{
    return QStringLiteral("%1NIP:T13; %1Nazwisko:T50; %1Imie:T30; %1DataUr:D; %1Pesel:T11;"
                          "%1Kraj,%1Wojew,%1Powiat,%1Gmina,%1Ulica:T30; %1Posesja,%1Lokal:T10;"
                          "%1Miasto:T30; %1KodPoczt:T10; %1Poczta:T30; %1Konto:T50")
        .arg(prefix);
}

// Makes five groups, D1 to D5, each opening with "; " so the result can follow a spec that has no
// trailing separator. For k=1 it yields D1Pesel, D1Nazwisko, D1Imie, D1DataUr, D15Caly, D15,
// D16Caly and D16. Here "D15" is "D1" followed by "5", not a fifteenth group.
QString childColumns()
{
    QString s;
    for (int k = 1; k <= 5; ++k) {
        const QString d = u'D' + QString::number(k);
        s += QStringLiteral("; ") + d + QStringLiteral("Pesel:T11; ") + d + QStringLiteral("Nazwisko,") + d +
             QStringLiteral("Imie:T50; ") + d + QStringLiteral("DataUr:D; ") + d + QStringLiteral("5Caly:L; ") + d +
             QStringLiteral("5:T12; ") + d + QStringLiteral("6Caly:L; ") + d + QStringLiteral("6:T12");
    }
    return s;
}

// When orderBy is empty it becomes the key joined with ", ", so byPerson orders by "PodatId,
// Rodz". An empty key with no orderBy leaves the order empty. An empty index name means
// CreateStatements makes no order index.
TTableDef def(const char* component, const char* file, const char* sqlName, const QString& columns,
              QStringList key, QString orderBy = QString(), QString index = QString())
{
    TTableDef d;
    d.component = QString::fromLatin1(component);
    d.fileName = QString::fromLatin1(file);
    d.sqlName = QString::fromLatin1(sqlName);
    d.fields = ParseFieldList(columns);
    d.key = std::move(key);
    d.orderBy = orderBy.isEmpty() ? d.key.join(QStringLiteral(", ")) : orderBy;
    d.indexName = std::move(index);
    return d;
}

// The vector keeps the order written here. Both Find functions return the first match, so placing
// Podatnik before aPodatnik makes FindTableDefBySqlName("Podatnik") return Podatnik.
QVector<TTableDef> buildDefs()
{
    // personColumns ends without ';', so the ';' literal and the spec's own "; " keep the groups
    // apart. The whole-group trim in ParseFieldList absorbs the missing or extra spaces.
    const QString podatnik =
        QStringLiteral("PodatId:+; Sposob:S; Glowny:T10; PitBPod,PitBMal:S;"
                       " PitDPod,PitDMal,Pit2K,PitMPod,PitMMal:L; PitO:S;"
                       " PitZPod,PitZMal,Nip1Pod,Nip1Mal,Nip3Pod,Nip3Mal:L; UrzadId:S; ") +
        personColumns(QString()) + u';' + personColumns(QStringLiteral("M")) +
        QStringLiteral("; Notatki:F120; SSERPod,SSERMal:L; PitZGPod,PitZGMal:S");
    const QString opp = QStringLiteral("; NazwaOPP:T100; NumerOPP:T20; KwotaOPP:$");
    const QStringList byId{QStringLiteral("PodatId")};
    const QStringList byPerson{QStringLiteral("PodatId"), QStringLiteral("Rodz")};
    const QStringList byAttachment{QStringLiteral("PodatId"), QStringLiteral("Rodz"), QStringLiteral("NrZal")};

    QVector<TTableDef> v;
    TTableDef p = def("Podatnik", "Podatnik.db", "Podatnik", podatnik, byId,
                      QStringLiteral("Nazwisko COLLATE POLISH, Imie COLLATE POLISH"),
                      QStringLiteral("NazwiskoImie"));
    // Podatnik is the only definition here with the calculated Lp column. Its copy aPodatnik turns
    // it off again.
    p.calculatedLp = true;
    // The surname search ignores letter case: its index holds the upper-case form, then the
    // list's own order, so the first taxpayer found is the first in the list. The NIP search
    // reads through an index of its column. The address parts are looked up in what the data
    // module keeps of them, not through indexes: a taxpayer written does not write eight more
    // index pages.
    p.searchIndexes << qMakePair(QStringLiteral("PodatnikSzukaj"),
                                 QStringLiteral("PLUPPER(\"Nazwisko\") COLLATE POLISH, \"Nazwisko\" COLLATE POLISH,"
                                                " \"Imie\" COLLATE POLISH"));
    p.searchIndexes << qMakePair(QStringLiteral("PodatnikNIP"), QStringLiteral("\"NIP\""));
    // Builds the names PodatnikKraj, PodatnikWojew and so on up to PodatnikPoczta.
    // SearchIndexStatements drops these before it creates the two search indexes.
    for (const char* c : {"Kraj", "Wojew", "Powiat", "Gmina", "Miasto", "Ulica", "KodPoczt", "Poczta"})
        p.retiredIndexes << QStringLiteral("Podatnik%1").arg(QLatin1String(c));
    v << p;
    // Copies Podatnik's file, table and fields, then orders by PodatId with no secondary or search
    // indexes and nothing to drop. Its CreateStatements therefore gives only the table and the
    // Podatnik_Key index, which IF NOT EXISTS skips on the shared file.
    TTableDef a = p;
    a.component = QStringLiteral("aPodatnik");
    a.orderBy = QStringLiteral("PodatId");
    a.indexName.clear();
    a.searchIndexes.clear();
    a.retiredIndexes.clear();
    a.calculatedLp = false;
    v << a;

    // The opp fragment starts with "; " and so appends directly. Keying by PodatId alone allows
    // one row per taxpayer in each of these tables.
    v << def("Pit36", "Pit36.db", "Pit36",
             QStringLiteral("PodatId:I; P7,P8,P10_1,P10_2,P39-P42,P39a,P40a,P41a,P42a:L; P43,P44:S;"
                            " P45,P46,P49,P50,P52,P57,P59,P60,P63,P64,P65,P68,P69,P70,P73,P74,P75,"
                            "P78,P79,P80,P83,P88,P89,P92,P93,P95,P100,P102,P103,P106,P107,P108,P111,"
                            "P112,P113,P116,P117,P118,P121,P122,P123,P126,P135,P136:$; Straty:T100;"
                            " P137-P142,P147-P150,P153,P154,P172,P176-P179,P182,P184,P186,P187,"
                            "P192-P202,P209-P304:$; P308:M200; P309:T80; P310:L; P320,P321,P322:S;"
                            " P323_1,P323_2,P324_1,P324_2,P324_3:L; P325:M200") +
                 opp + QStringLiteral("; Pelnomocnik:T80"),
             byId);
    v << def("Pit36L", "Pit36L.db", "Pit36L",
             QStringLiteral("PodatId:I; P6_1,P6_2,P21,P22:L; P23:S; P28,P29,P30,P33:$; Straty:T100;"
                            " P34,P35,P36,P47,P50,P51,P52,P54,P59-P64,P69-P104:$; P108:T100; P109:T80;"
                            " P110:L; P115,P116:S") +
                 opp + QStringLiteral("; Pelnomocnik:T80"),
             byId);
    v << def("Pit37", "Pit37.db", "Pit37",
             QStringLiteral("PodatId:I; P7,P8,P10_1,P10_2:L; P39,P40,P43,P44,P46,P47,P48,P51,P52,P53,"
                            "P56,P57,P58,P61,P66,P67,P70,P71,P73,P74,P75,P78,P79,P80,P83,P84,P85,P88,"
                            "P93-P96,P101,P102,P108,P110-P113,P117:$; P127:T100; P128:T80;"
                            " P129,P135_1,P135_2,P136_1,P136_2,P136_3:L; P137:M240; Certyfikat:S") +
                 opp + QStringLiteral("; Pelnomocnik:T80"),
             byId);
    v << def("Pit38", "Pit38.db", "Pit38",
             QStringLiteral("PodatId:I; P6_1,P6_2:L; P21-P24,P29,P31,P33,P34,P37-P41,P46-P57:$") + opp +
                 QStringLiteral("; P61:M200; P62:T80; P63:L; Pelnomocnik:T80"),
             byId);
    // The key includes NrZal as well as PodatId and Rodz, so one taxpayer may have several rows of
    // each Rodz.
    v << def("PitB", "PitB.DB", "PitB",
             QStringLiteral("PodatId:I; Rodz:T1; NrZal:S; P8:T80; P9:T9; P10:T100; P11,P12:$; P14:T80;"
                            " P15:T9; P16:T100; P17,P18:$; P20:M240; P21:$; P22:T13; P23:T9; P24:M240;"
                            " P25-P28:$; P31:M240; P32:$; P33:T13; P34:T9; P35:T100; P36-P39:$;"
                            " P42:M240; P43:$; P44:T13; P45:T9; P46:T100; P47-P50:$"),
             byAttachment);
    v << def("PitD", "PitD.db", "PitD",
             QStringLiteral("PodatId:I; P32,P33,P35-P38:$; P39:M100; P40,P41,P43,P45-P50,P52,P54-P57:$"),
             byId);
    v << def("Pit2K", "Pit2K.db", "Pit2K",
             QStringLiteral("PodatId:I; RokKred:S; KwKred:$; RokBud,RokZak:S; Budowa,Wklad,Zakup,Nadbud:L;"
                            " KwWydat,KwFakt:$; DataDekl:D"),
             byId);
    v << def("PitM", "PitM.db", "PitM",
             QStringLiteral("PodatId:I; Rodz:T1; P7,P9,P10,P11,P14,P15,P16,P19,P20,P21,P24:$; P29_1,P29_2:L"),
             byPerson);
    // Keyed by PodatId and NrZal, with the five D-groups appended through childColumns.
    v << def("PitO", "PitO.db", "PitO",
             QStringLiteral("PodatId:I; NrZal,Glowny:S; Indyw:L; P13-P24:$; P25:M100; P26,P27,P30-P33:$;"
                            " P34:S; P35-P38:$; P39:M100; P40,P41:$; P44:T100; P45,P46,P47:T30;"
                            " P48,P49,P50:T10; P51:T30; P52,P53:$; P54:T100; P55,P56,P57:T30;"
                            " P58,P59,P60:T10; P61:T30; P62,P63:$") +
                 childColumns(),
             {QStringLiteral("PodatId"), QStringLiteral("NrZal")});
    v << def("PitZ", "PitZ.db", "PitZ",
             QStringLiteral("PodatId:I; Rodz:T1; P7,P8,P11,P12,P15,P16,P19-P25:$; P28:S; P29,P33-P36:$"),
             byPerson);
    v << def("PitZG", "PitZG.db", "PitZG",
             QStringLiteral("PodatId:I; Rodz:T1; NrZal:S; P7:T80;"
                            " P11,P12,P14,P15,P17,P18,P20,P21,P23,P24,P26,P31,P33:$"),
             byAttachment);
    v << def("NIP1", "NIP1.DB", "NIP1",
             QStringLiteral("PodatId:I; Rodz:T1; F4_1,F4_2:L; F5:T100; F6_1,F6_2:L; F7:T100; F8:T11;"
                            " F11,F12,F13:T50; F14:D; F15:T50; F16_1,F16_2:L; F17:T50; F18:T30; F19:T15;"
                            " F20:T80; F21_8-F21_15,F21_17-F21_20:L; F22-F25:T30; F26:D; F27-F30:T30;"
                            " F31:T50; F32,F33:T10; F34:T50; F35:T10; F36:T30; F37,F38:L; F39:D;"
                            " F40-F43:T30; F44:T50; F45,F46:T10; F47:T50; F48:T10; F49,F50,F51:T30;"
                            " F52:M30; F53:T30; F54:T50; F55:T80; F56:T26; F57:L; F58:D; F59:T9;"
                            " F60:M240; F61:T4; F62_1,F62_2,F62_3:L; F63:T30; F64,F65:T80;"
                            " F66,F67,F68:T30; F69,F70:T80; F71:T30; F72:L; F73:T30; F74,F75:T80;"
                            " F76:T30; F77,F78_1,F78_2,F78_3,F78_4,F79_1,F79_2:L; F80:T10; F81:T80;"
                            " F82-F85:T30; F86:T50; F87,F88:T10; F89:T50; F90:T10; F91:T30;"
                            " F92,F93:T80; F94:D; F95:T11; F96,F97:T80; F98:L; F99:D; F100-F104:T50;"
                            " F105,F106:T10; F107:T50; F108:T10; F109:T50; F110_1,F110_2:L;"
                            " F111-F115:T50; F116,F117:T10; F118:T50; F119:T10; F120:T50; F121:T80;"
                            " F122,F123:S; F124_1-F124_7:L; F125,F126:T50; F127:T10; F128:T80; F129:D"),
             byPerson);
    v << def("NIP3", "Nip3.DB", "Nip3",
             QStringLiteral("PodatId:I; Rodz:T1; F4_1,F4_2:L; F5:T100; F6_1,F6_2:L; F7:T100; F8:T11;"
                            " F11,F12,F13:T30; F14:D; F15:T50; F16_1,F16_2:L; F17,F18:T50; F19:T15;"
                            " F20:T80; F21_8-F21_15,F21_17-F21_20:L; F22-F25:T30; F26:D; F37,F38:L;"
                            " F39:D; F40-F44:T30; F45,F46:T10; F47:T30; F48:T10; F49,F50:T30;"
                            " F51,F52:T20; F53:T30; F54,F55:T80; F56:T26; F57:L; F58:D; F59,F60:L;"
                            " F61,F62:T30; F63:T10; F64:T80; F65:D; F67:T10; F68:T80"),
             byPerson);
    // UrzadId becomes the AUTOINCREMENT primary key and also gets the unique key index. The list
    // order is given by NazwaIdx over Nazwa.
    v << def("Urzedy", "Urzedy.db", "Urzedy",
             QStringLiteral("UrzadId:+; Nazwa:T80; NazwaA,NazwaB:T27; Konto:T34"),
             {QStringLiteral("UrzadId")}, QStringLiteral("Nazwa COLLATE POLISH"), QStringLiteral("NazwaIdx"));
    v << def("Imiona", "Imiona.DB", "Imiona", QStringLiteral("Imie:T20; Plec:T1"),
             {QStringLiteral("Imie"), QStringLiteral("Plec")});
    // The empty key and empty order mean no unique or order index is made, only the table.
    v << def("Domysl", "Domysl.db", "Domysl",
             QStringLiteral("Kraj:T30; Wojew:T20; Powiat,Gmina:T30; Miasto:T40; KodPoczt:T10; Poczta:T30;"
                            " UrzadId:S; Biuro_NIP:T13; Biuro_Nazwa,Biuro_AdresKor:T80; Biuro_Kraj:T30;"
                            " Biuro_Wojew:T20; Biuro_Powiat,Biuro_Gmina:T30; Biuro_Ulica:T40;"
                            " Biuro_Posesja,Biuro_Lokal:T10; Biuro_Miasto:T40; Biuro_KodPoczt:T10;"
                            " Biuro_Poczta:T30; Biuro_Rep_NIP:T13; Biuro_Rep_Imie:T30;"
                            " Biuro_Rep_Nazwisko:T50; Biuro_Rep_AdresKor:T90"),
             {});
    v << def("Marginesy", "Margin.db", "Margin", QStringLiteral("SymbolPit:T10; Strona,Lewy,Gorny:S"),
             {QStringLiteral("SymbolPit"), QStringLiteral("Strona")});
    v << def("Korekta", "Korekta.db", "Korekta",
             QStringLiteral("Pit:T10; Pole:S; Opis:T5; Hint:T65; KorX,KorY:S"),
             {QStringLiteral("Pit"), QStringLiteral("Pole")});
    // Porz is this table's only AutoInc column. Together with the five columns before it, it forms
    // the unique key.
    v << def("KwotyTbl", "Kwoty.db", "Kwoty",
             QStringLiteral("PodatId:I; Rodz:T1; Pit:T10; NrZal,Pole:S; Porz:+; Opis:T50; Kwota:$"),
             {QStringLiteral("PodatId"), QStringLiteral("Rodz"), QStringLiteral("Pit"), QStringLiteral("NrZal"),
              QStringLiteral("Pole"), QStringLiteral("Porz")});
    v << def("OdlRehab", "OdlRehab.db", "OdlRehab",
             QStringLiteral("PodatId:I; Rodz:T1; P1-P18:$; Ed1,Ed2,Ed3:T50"), byPerson);
    v << def("Opp", "OPP.db", "OPP", QStringLiteral("KRS:T20; Nazwa:T120; Wojew:T30; Miasto:T50"),
             {QStringLiteral("KRS")});
    v << def("Utrata", "Utrata.db", "Utrata", QStringLiteral("PodatId:I; Rodz:T1; Gosp,Rol:$"), byPerson);
    v << def("Zagranica", "Zagranica.db", "Zagranica",
             QStringLiteral("PodatId:I; Rodz:T1; NrZal,Pole:S; Przychod,Koszty:$"),
             {QStringLiteral("PodatId"), QStringLiteral("Rodz"), QStringLiteral("NrZal"), QStringLiteral("Pole")});
    return v;
}

// Date, Text, Memo and FormattedMemo reach the default branch and are all stored as TEXT. Logical
// is stored as INTEGER.
QString sqlType(FieldType t)
{
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Logical: return QStringLiteral("INTEGER");
    // SQLite allows one primary key per table, so a table can hold at most one '+' column. Each
    // definition above has at most one.
    case FieldType::AutoInc: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::Money: return QStringLiteral("REAL");
    default: return QStringLiteral("TEXT");
    }
}

}  // namespace

// A linear scan that returns the first field whose name matches regardless of case.
int TTableDef::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// "P7,P8:L; P39-P42:$" gives P7 and P8 as Logical, then P39 to P42 as Money, in the written order.
// Each name in a group shares that group's type and size, and duplicate names are not checked.
QVector<TFieldDef> ParseFieldList(const QString& spec)
{
    QVector<TFieldDef> out;
    // SkipEmptyParts only drops zero-length parts. A whitespace-only group such as " " gets past
    // it and is skipped by the trimmed check below.
    for (const QString& group : spec.split(u';', Qt::SkipEmptyParts)) {
        const QString g = group.trimmed();
        if (g.isEmpty()) continue;
        // The type is read after the last colon, and everything before it is the comma-separated
        // list of names or ranges.
        const int colon = g.lastIndexOf(u':');
        Q_ASSERT(colon > 0);
        int size = 0;
        const FieldType type = typeOf(g.mid(colon + 1).trimmed(), &size);
        for (const QString& item : g.left(colon).split(u',', Qt::SkipEmptyParts))
            for (const QString& name : expand(item.trimmed()))
                out.push_back(TFieldDef{name, type, size});
    }
    return out;
}

const QVector<TTableDef>& AllTableDefs()
{
    // Built on the first call, with initialisation guarded by the language for concurrent first
    // calls, and never changed afterwards.
    static const QVector<TTableDef> defs = buildDefs();
    return defs;
}

// The match ignores case, so "podatnik" finds Podatnik. Returns nullptr when no component matches.
const TTableDef* FindTableDef(const QString& component)
{
    for (const TTableDef& d : AllTableDefs())
        if (d.component.compare(component, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

// Scans in catalogue order and ignores case. Podatnik and aPodatnik share an SQL name, so the
// earlier Podatnik is returned.
const TTableDef* FindTableDefBySqlName(const QString& sqlName)
{
    for (const TTableDef& d : AllTableDefs())
        if (d.sqlName.compare(sqlName, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

// Produces the table first, then the unique key index, then the order index, then the search index
// statements. Every index needs the table to exist first.
QStringList CreateStatements(const TTableDef& d)
{
    QStringList cols;
    for (const TFieldDef& f : d.fields) {
        QString c = QStringLiteral("\"%1\" %2").arg(f.name, sqlType(f.type));
        // Only sized Text columns get a length check: Nazwa:T80 becomes "Nazwa" TEXT CHECK
        // (length("Nazwa") <= 80). Memo and FormattedMemo sizes produce no check.
        if (f.type == FieldType::Text && f.size > 0)
            c += QStringLiteral(" CHECK (length(\"%1\") <= %2)").arg(f.name).arg(f.size);
        cols << c;
    }
    QStringList out;
    out << QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)").arg(d.sqlName, cols.join(QStringLiteral(", ")));
    if (!d.key.isEmpty()) {
        QStringList k;
        for (const QString& c : d.key) k << QStringLiteral("\"%1\"").arg(c);
        // The index is named after the table, for example "Podatnik_Key", and the key columns are
        // quoted.
        out << QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS \"%1_Key\" ON \"%1\" (%2)")
                   .arg(d.sqlName, k.join(QStringLiteral(", ")));
    }
    if (!d.indexName.isEmpty())
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON \"%2\" (%3)").arg(d.indexName, d.sqlName, d.orderBy);
    out << SearchIndexStatements(d);
    return out;
}

// Puts the drops before the creates, so a name that appeared in both lists would be dropped and
// then made again. The statements are not tied to a new file: CreateStatements includes them, and
// they can also run on their own against a file that already exists.
QStringList SearchIndexStatements(const TTableDef& d)
{
    QStringList out;
    for (const QString& name : d.retiredIndexes) out << QStringLiteral("DROP INDEX IF EXISTS \"%1\"").arg(name);
    for (const auto& [name, expressions] : d.searchIndexes)
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON \"%2\" (%3)").arg(name, d.sqlName, expressions);
    return out;
}
