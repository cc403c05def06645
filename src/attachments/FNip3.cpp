/*
 * Models the NIP-3 form on the shared NIP base: a two-page layout with one personal account,
 * defaults for a new form, an extra note when the taxpayer's and the representative's NIPs agree,
 * and a Verify that also checks first names against the ticked sex. storesPesel makes Save write
 * box 8 into the NIP3 table as well as into the register. Load calls applyDefaults only when it
 * finds no stored NIP3 row for the taxpayer and kind.
 */
#include "attachments/FNip3.h"

#include "register/FBiuro.h"
#include "core/FDM.h"
#include "register/NumWeryf.h"

TNip3::TNip3() { Clear(); }

const TNipForm::TLayout& TNip3::layout() const
{
    static const TLayout l = [] {
        TLayout x = MakeLayout(QStringLiteral("NIP3"));
        x.exclusive = {{4, {1, 2}}, {6, {1, 2}}, {16, {1, 2}}};
        x.tenDigitNips = {63, 67};
        x.countryBoxes = {27, 40};
        x.lastBoxOfPage = {36, 68};
        x.fillingDateBox = 65;
        x.representativeBox = 61;
        x.storesPesel = true;
        return x;
    }();
    return l;
}

// The single account, 56, has no country box and noteAlways set, so it is always checked as a
// Polish account.
QVector<TNipForm::TAccount> TNip3::accounts() const { return {{56, 0, true}}; }

void TNip3::updateNotes()
{
    // The base clears every note before recomputing, so the equal-NIP note must be added after it
    // or it would be wiped.
    TNipForm::updateNotes();
    // The taxpayer's NIP (masked) and the representative's (ten digits) compared by digits.
    const QString own = DigitsOnly(Text(1));
    // An empty own NIP is skipped so that two blank boxes are not reported as equal. Digits only
    // are compared, so "123-456-78-90" and "1234567890" match.
    if (!own.isEmpty() && own == DigitsOnly(Text(63))) {
        setNote(1, QStringLiteral("NIP w poz.1 i 63 jest taki sam"));
        setNote(63, QStringLiteral("NIP w poz.1 i 63 jest taki sam"));
    }
}

void TNip3::applyDefaults()
{
    // Square 4/2 is in an exclusive group, so ticking it also clears 4/1.
    SetSquare(4, 2, true);
    // A name in both lists ends as "mężczyzna": the later tick wins.
    if (DM()->IsFemaleName(Text(10))) SetSquare(16, 1, true);
    if (DM()->IsMaleName(Text(10))) SetSquare(16, 2, true);
    // Country 27 is filled only when box 28 holds a voivodeship name.
    if (IsVoivodeshipName(Text(28))) SetText(27, QStringLiteral("Polska"));
    // The filling date is set to today only when the box is still empty.
    if (noDate(65)) SetDate(65, QDate::currentDate());
}

void TNip3::WstawPodmiot(const TBiuro& biuro)
{
    SetNip(67, biuro.NipDigits());
    SetText(68, biuro.Nazwa);
}

void TNip3::verifyNameAgainstSex(int box) const
{
    const QString name = Text(box);
    if (DM()->IsFemaleName(name) && Square(16, 2))
        err(box, QStringLiteral("W poz. 16 zaznaczono płeć: mężczyzna a wprowadzono imię żeńskie (") + name + u')');
    if (DM()->IsMaleName(name) && Square(16, 1))
        err(box, QStringLiteral("W poz. 16 zaznaczono płeć: kobieta a wprowadzono imię męskie (") + name + u')');
}

void TNip3::Verify() const
{
    verifyFirstBoxes(QStringLiteral("NIP podatnika nie podany"), QStringLiteral("Nieprawidłowy NIP podatnika"));

    // The first name is checked against the sex only when filled. The second name is required and
    // then checked, the father's name must not be a female name, and the mother's name must not be
    // a male one.
    if (!isEmpty(10)) verifyNameAgainstSex(10);
    if (isEmpty(11)) err(11, QStringLiteral("Drugie imię nie podane"));
    else verifyNameAgainstSex(11);
    if (isEmpty(12)) err(12, QStringLiteral("Imię ojca nie podane"));
    else if (DM()->IsFemaleName(Text(12)))
        err(12, QStringLiteral("Imię ojca - wprowadzono imię żeńskie (") + Text(12).trimmed() + u')');
    if (isEmpty(13)) err(13, QStringLiteral("Imię matki nie podane"));
    else if (DM()->IsMaleName(Text(13)))
        err(13, QStringLiteral("Imię matki - wprowadzono imię męskie (") + Text(13).trimmed() + u')');

    verifyPersonAndHome();
    verifyRegisteredAddress(false);
    verifyPersonalAccount();
    // Unlike NIP-1, the representative's first name and surname are always required here.
    if (isEmpty(61)) err(61, QStringLiteral("Imię nie podane"));
    if (isEmpty(62)) err(62, QStringLiteral("Nazwisko nie podane"));
}
