#pragma once
// Where the settings live.
//  - key "Marvon/Dekvar", groups "Rok2008" and "Rok2007": the data folder, the last backup
//    folder, the last exchange file. It exists machine-wide (an office shares one data folder
//    among its users; written by the installation step run by an administrator) and in the
//    user's own settings (written by the installation step run by an ordinary user and by the
//    program when the user picks a data folder). The user's value, when set, comes first;
//  - per-user key "Marvon/Zorvik 2008", one group per window: window placements (TWindow);
//  - the ini file "Zorvik2008.ini" in the user's configuration folder: the main window's
//    placement and the print settings (TRunSettings), read once and written once per run.

#include <QRect>
#include <QString>

// The data folder of this year's installation, with a trailing separator; empty when unset.
QString ReadDataPath();
// The data folder of the previous year's installation, the same way.
QString ReadPreviousYearPath();
// "Backup" and "Import" are written where the user's installation is: the user's own key
// when it exists, else the machine-wide one (the user's own when that one is not writable);
// without any installation key they are not remembered.
QString ReadBackupFolder();
void WriteBackupFolder(const QString& folder);
QString ReadExchangeFile();
void WriteExchangeFile(const QString& fileName);

// Per user: the folder a PDF file was last written into; empty before the first.
QString ReadPdfFolder();
void WritePdfFolder(const QString& folder);

enum class SettingsScope { User, Machine };

// Records the data folder in `scope`, creating the key there when needed. Returns false
// when that settings store cannot be written (machine-wide settings by an ordinary user).
bool WriteDataPath(const QString& folder, SettingsScope scope);
// Where the installation step records the data folder: machine-wide when it runs with
// administrator rights, else in the user's own settings.
SettingsScope InstallScope();

// Full name of the ini file.
QString IniFilePath();
// The folder where the platform keeps a user's application data (the default data folder
// is made in it).
QString UserDataLocation();

// Redirects the machine-wide key, the per-user keys, the ini file and the user's data
// location into `root` (subfolders "system", "user", "config", "share"). Tests use it so that
// the real user's settings and data are never touched. An empty root restores the platform
// defaults.
void SetConfigRoot(const QString& root);

// The run settings of the ini file.
struct TRunSettings {
    bool shading = false;        // "Cien": print the shaded areas of the forms
    int duplex = 0;              // "Duplex": 0 off, 1 simplex, 2 vertical, 3 horizontal
    int fontSize = 10;           // "Size"
    QString fontName = QStringLiteral("Arial");  // "Name"
    bool simplified = false;     // "Uproszczone": the hidden "Formularz uproszczony" box
    bool askOnErrors = true;     // "PytajOBledy": ask before printing a form with errors
};

TRunSettings& RunSettings();

// Reads the ini file into RunSettings() and gives the main window's geometry
// (Left, Top, Width, Height; defaults 14, 5, 754, 570).
QRect ReadIniFile();
// Whether the ini file holds a placement of the main window (none before the first run ends).
bool IniHasPlacement();
// Writes the main window's geometry, then "Cien", "Uproszczone", "Duplex", "Size", "Name".
void WriteIniFile(const QRect& geometry);
