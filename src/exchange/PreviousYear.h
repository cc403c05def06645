#pragma once
// Taxpayers taken over from the previous year's data folder of this program (tables of the
// same design): identification, address, spouse, tax office and the descriptive part of the
// PIT/B attachments. The previous year's files are only read.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

class TOfficeFinder;

// Whether the register has no taxpayer of exactly this surname and first name (letter case
// included). A failed look-up counts as present, so nobody is added twice.
bool IsNewInRegister(const QString& surname, const QString& firstName);

class TPreviousYear {
public:
    // `folder`: the previous year's data folder ("" when none is configured).
    explicit TPreviousYear(const QString& folder);
    ~TPreviousYear();
    TPreviousYear(const TPreviousYear&) = delete;
    TPreviousYear& operator=(const TPreviousYear&) = delete;

    // Opens the previous year's taxpayers, offices, PIT-36L and PIT/B files, in that order.
    // Gives an empty text when all opened; otherwise the warning for the first that did not
    // ("Błąd otwarcia bazy ...", with the hint that the previous year's program may be missing).
    QString Open();
    void Close();

    struct TCandidate {
        QString line;   // surname, a blank, first name
        int podatId;    // the id in the previous year's register
    };
    // The previous year's taxpayers not in the register, in surname and first-name order.
    QVector<TCandidate> Candidates();

    // Copies the previous year's taxpayer `podatId` into the register when he is not there yet;
    // gives whether he was added. A row the data folder refuses is thrown as DbError.
    bool Import(int podatId, TOfficeFinder& offices);

    // The hint added to every opening failure.
    static QString MissingProgramHint();

private:
    bool openTable(const QString& component);
    QSqlDatabase db(const QString& component) const;
    void copyAttachments(int oldId, int newId, int person, int count);

    QString folder_;
    QString prefix_;   // names of this object's connections
    QStringList open_;
};
