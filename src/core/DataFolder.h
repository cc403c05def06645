#pragma once
// Which data folder the program works on: the one the settings name, the user's own one
// made on a first start, or another one the user opens while the program runs.

#include "core/Install.h"

#include <QString>

#include <optional>

class TDM;

// Whether `folder` holds the program's tables (its taxpayer table at least).
bool IsDataFolder(const QString& folder);

// A first start: when no settings name a data folder, the user's default data folder is
// made (or taken as it is, when it is already there) and recorded in the user's own
// settings. nullopt when a data folder is named already.
std::optional<TInstallResult> CreateFirstDataFolder();

// Where a new data folder goes when the user picks `chosen` for it: `chosen` itself when
// it is empty (no hidden file either) or missing, else its subfolder "Zorvik2008" (a new register never mixes with
// other files, and a folder that already holds one is used as it is).
QString NewDataFolderIn(const QString& chosen);

// Closes every table and opens those of `folder`, as a restore reopens them. When they open,
// the folder is recorded in the user's own settings; when they do not, the folder that was
// open before is opened again. Returns whether `folder` opened.
bool SwitchDataFolder(TDM* dm, const QString& folder);

// The open data folder for the user ("" when no folder is open).
QString OpenDataFolder(const TDM* dm);
