#pragma once
// The taxpayer exchange file: taxpayers and their spouses carried from one register to another.
//
//   [ZESTAW]            LICZNIK = number of taxpayer sections
//   [ZESTAW1] ... [ZESTAWn]   one taxpayer each, keys in the order of ExchangeKeys()
//
// A text key is written only when its column is not blank, a date key only when the date is
// set ("dd.MM.yyyy"); an absent key means empty. Only columns of `Podatnik` travel, and the
// tax office by its name.

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

class TIniFile;

struct TExchangeKey {
    enum Kind { Text, Date, Office };
    QString key;      // "POD_NIP"
    QString column;   // "NIP"; empty for the office, which travels by name
    Kind kind;
    bool imported;    // PESEL and country travel but are not taken in
};

// Every key of a taxpayer section, in file order.
const QVector<TExchangeKey>& ExchangeKeys();

// "ZESTAW" + n.
QString ExchangeSectionName(qint64 n);

// Dates as the Polish short date "dd.MM.yyyy"; read also without leading zeros and as
// "yyyy-MM-dd". Anything else is no date.
QString ExchangeDateText(const QDate& d);
QDate ParseExchangeDate(const QString& text);

// The file offered when none was used before.
QString DefaultExchangeFile();

// The file's contents for the taxpayers with these ids, in this order (ids not in the
// register are left out).
TIniFile BuildExchangeFile(const QVector<int>& podatIds);

struct TImportResult {
    int added = 0;         // taxpayers added to the register
    int total = 0;         // taxpayer sections read
    qint64 declared = 0;   // what "LICZNIK" says
};

// Adds to `Podatnik` every taxpayer of the file who is not in the register yet. Only sections
// "ZESTAW1".."ZESTAWn" (n from "LICZNIK") that are present and hold some data are read, so a
// damaged count never adds empty taxpayers. `progress` (done, of) is called now and then.
// A row the data folder refuses ends the import with DbError; rows added before it stay.
TImportResult ImportExchangeFile(const TIniFile& file, const std::function<void(int, int)>& progress = {});

// The closing message of an import.
QString ImportSummaryText(const TImportResult& r);
