#pragma once
// Lists of organisations of public benefit as the ministry publishes them, made up for tests.

#include "core/Windows1250.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The towns of a generated list, one after another.
inline const QStringList& OppTowns()
{
    static const QStringList towns{QStringLiteral("Łódź"), QStringLiteral("Kraków"), QStringLiteral("Radom"),
                                   QStringLiteral("Świdnica"), QStringLiteral("Olsztyn")};
    return towns;
}

// `rows` organisations, KRS numbers 1 .. rows written without their leading zeros, in
// Windows-1250 with ";" between fields and the columns of the published list.
inline QByteArray GeneratedOppList(int rows)
{
    QString text = QStringLiteral("Lp.;Numer KRS;Nazwa organizacji;Województwo;Powiat;Gmina;Miejscowość\r\n");
    for (int i = 1; i <= rows; ++i) {
        const QString town = OppTowns()[(i - 1) % OppTowns().size()];
        text += QStringLiteral("%1;%1;Fundacja Pomocy Żakom nr %1;mazowieckie;%2;%2;%2\r\n").arg(i).arg(town);
    }
    return ToWindows1250(text);
}
