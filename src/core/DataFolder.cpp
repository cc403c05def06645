/*
 * Decides which folder's tables the data module works on. It recognises a data folder by its
 * taxpayer file, makes the user's default folder on a first start, and places a folder the user
 * has just chosen. It also switches the open folder, opening the previous folder again when the
 * new one fails.
 */
#include "core/DataFolder.h"

#include "core/Config.h"
#include "core/FDM.h"
#include "core/Globals.h"

#include <QDir>
#include <QFileInfo>

bool IsDataFolder(const QString& folder)
{
    // An empty name is refused first, because QDir with an empty path would resolve to the current
    // directory.
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QStringLiteral("Podatnik.db"))).isFile();
}

std::optional<TInstallResult> CreateFirstDataFolder()
{
    if (!ReadDataPath().isEmpty()) return std::nullopt;
    // The program itself records in the user's own settings only, whoever runs it: a data
    // folder in one user's home named machine-wide would be refused to every other user.
    return InstallDataFolder(DefaultDataFolder(), SettingsScope::User);
}

QString NewDataFolderIn(const QString& chosen)
{
    const QDir dir(chosen);
    // For example, an existing folder that holds other files but no register gives a new subfolder
    // inside it, while an empty or missing folder is used itself.
    if (!dir.exists() || IsEmptyFolder(chosen) || IsDataFolder(chosen)) return QDir::cleanPath(dir.absolutePath());
    return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("Zorvik2008")));
}

bool SwitchDataFolder(TDM* dm, const QString& folderIn)
{
    const QString folder = QDir::cleanPath(QDir(folderIn).absolutePath());
    // Whether a folder was open, and which one, is taken before closing, so that the same folder
    // can be reopened on failure.
    const bool wasOpen = dm->Podatnik->isOpen();
    const QString previous = dm->folder();
    dm->CloseDatabase();
    if (dm->OpenTables(WithTrailingSeparator(folder))) {
        WriteDataPath(folder, SettingsScope::User);
        return true;
    }
    // The module is closed again to drop whatever the failed open left in use before the previous
    // folder is restored.
    dm->CloseDatabase();
    if (wasOpen) dm->OpenTables(previous);
    return false;
}

QString OpenDataFolder(const TDM* dm)
{
    if (!dm || !dm->Podatnik->isOpen()) return QString();
    // An empty folder name stands for the current directory, turned into an absolute, native path.
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(dm->folder().isEmpty() ? QStringLiteral(".") : dm->folder())
                                                        .absoluteFilePath()));
}
