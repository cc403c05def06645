#pragma once
// The installation step: a new data folder with every table file, the reference data
// that ships with the program, and the setting naming the folder.

#include "core/Config.h"

#include <QString>

#include <optional>

// Where a data folder goes when none is named: the platform's application-data folder.
QString DefaultDataFolder();

// Whether `folder` holds nothing at all; hidden files count (a home folder is never empty).
bool IsEmptyFolder(const QString& folder);

struct TInstallResult {
    bool ok = false;
    bool created = false;   // false: the folder already held a data store, nothing was changed in it
    QString message;        // Polish text for the user
};

// Creates the data folder (never overwriting an existing one) and, when `record` names a
// scope, records it there as the data folder of the installation.
TInstallResult InstallDataFolder(const QString& folder, std::optional<SettingsScope> record);

// Creates the empty table files in `folder` (existing files are left alone). Throws DbError.
void CreateTableFiles(const QString& folder);
// Where the reference files are read from: the folder installed beside the program
// ("../share/zorvik2008/refdata" from the program's folder) when it is there, so that an
// administrator can bring them up to date, else the copy built into the program.
QString ReferenceDataSource();
// Loads the reference files of `source` (default: ReferenceDataSource()) into the tables of
// `folder`; gives the rows added per file.
QString LoadReferenceData(const QString& folder, const QString& source = QString());
