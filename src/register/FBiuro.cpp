/*
 * Keeps the accounting office's data in the Biuro_ columns of the single Domysl row. forEachField
 * pairs each TBiuro text with its column, so Clear, Load and Save all walk the same list, and a
 * new field needs only one new pair.
 */
#include "register/FBiuro.h"

#include "core/FDM.h"
#include "register/FDomysl.h"

#include <utility>

namespace {

// Field of the record and its column, in the order of the table.
template <typename Fn>
void forEachField(TBiuro& b, Fn fn)
{
    const std::pair<QString*, const char*> map[] = {
        {&b.NIP, "Biuro_NIP"},           {&b.Nazwa, "Biuro_Nazwa"},         {&b.AdresKor, "Biuro_AdresKor"},
        {&b.Kraj, "Biuro_Kraj"},         {&b.Wojew, "Biuro_Wojew"},         {&b.Powiat, "Biuro_Powiat"},
        {&b.Gmina, "Biuro_Gmina"},       {&b.Ulica, "Biuro_Ulica"},         {&b.Posesja, "Biuro_Posesja"},
        {&b.Lokal, "Biuro_Lokal"},       {&b.Miasto, "Biuro_Miasto"},       {&b.KodPoczt, "Biuro_KodPoczt"},
        {&b.Poczta, "Biuro_Poczta"},     {&b.RepNIP, "Biuro_Rep_NIP"},      {&b.RepImie, "Biuro_Rep_Imie"},
        {&b.RepNazwisko, "Biuro_Rep_Nazwisko"}, {&b.RepAdresKor, "Biuro_Rep_AdresKor"}};
    // fn gets a reference to the member itself, so assigning to it changes the record.
    for (const auto& [field, column] : map) fn(*field, QString::fromLatin1(column));
}

// Keeps only ASCII digits: "123-456-78-90" gives "1234567890".
QString digitsOf(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

}  // namespace

void TBiuro::Clear()
{
    forEachField(*this, [](QString& f, const QString&) { f.clear(); });
}

void TBiuro::Load()
{
    // Clearing first means that a missing row leaves every field empty.
    Clear();
    TTable* t = DM()->Domysl;
    t->ensureOpen();
    t->first();
    if (t->isEmpty()) return;
    forEachField(*this, [t](QString& f, const QString& col) { f = t->asString(col); });
}

void TBiuro::Save()
{
    // WriteDomyslRow creates the row when it is absent and cancels the edit on failure.
    WriteDomyslRow([this](TTable* t) {
        forEachField(*this, [t](QString& f, const QString& col) { t->setValue(col, f); });
    });
}

QString TBiuro::NipDigits() const { return digitsOf(NIP); }
QString TBiuro::RepNipDigits() const { return digitsOf(RepNIP); }
