/*
 * Reads and writes the program's settings in three stores: a native key, asked in the user's scope
 * and in the machine-wide scope, holding the year groups (data folder, backup folder, exchange
 * file); a second per-user key holding the PDF folder; and an ini file holding the main window's
 * geometry and the run settings kept in RunSettings(). Reads take the user's value and fall back
 * to the machine-wide one only when the user's is empty. Writes go to whichever scope already
 * holds the group. Every function builds a new QSettings object on each call, so a SetConfigRoot
 * call takes effect for every call made after it.
 */
#include "core/Config.h"

#include "core/Globals.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The organisation and application names select the native key. kSettingsApp's key holds the year
// groups, and kUserApp's key holds the per-user values.
const QString kOrg = QStringLiteral("Marvon");
const QString kSettingsApp = QStringLiteral("Dekvar");
const QString kThisYear = QStringLiteral("Rok2008");
const QString kPrevYear = QStringLiteral("Rok2007");
const QString kUserApp = QStringLiteral("Zorvik 2008");   // the per-user key, as TWindow's

// Both are set by SetConfigRoot. While they are empty, IniFilePath and UserDataLocation use the
// platform locations.
QString g_iniOverride;
QString g_dataOverride;

// The machine-wide key is only opened, never created by the program. The user's own key
// is read without falling back to the machine-wide one: each scope is asked on its own.
QString readScope(QSettings::Scope scope, const QString& group, const QString& name)
{
    QSettings s(QSettings::NativeFormat, scope, kOrg, kSettingsApp);
    s.setFallbacksEnabled(false);
    // A missing group and a missing name both give an empty string, so callers cannot tell an
    // unset value from one set to empty.
    if (!s.childGroups().contains(group)) return QString();
    s.beginGroup(group);
    return s.value(name).toString();
}

QString readValue(const QString& group, const QString& name)
{
    const QString own = readScope(QSettings::UserScope, group, name);
    // An empty user value counts as unset. For example, a user value "" with a machine value
    // "/srv/dane" gives "/srv/dane", while a user value "/home/a/dane" wins whatever the machine
    // holds.
    return own.isEmpty() ? readScope(QSettings::SystemScope, group, name) : own;
}

bool writeScope(QSettings::Scope scope, const QString& group, const QString& name, const QString& value)
{
    QSettings s(QSettings::NativeFormat, scope, kOrg, kSettingsApp);
    s.setFallbacksEnabled(false);
    // beginGroup creates the group when it is absent, which is how WriteDataPath makes the key in
    // a scope that lacked it.
    s.beginGroup(group);
    s.setValue(name, value);
    s.endGroup();
    // sync() writes at once, so status() reports a store this process may not write (machine-wide
    // settings for an ordinary user) before the function returns.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool hasGroup(QSettings::Scope scope, const QString& group)
{
    QSettings s(QSettings::NativeFormat, scope, kOrg, kSettingsApp);
    s.setFallbacksEnabled(false);
    return s.childGroups().contains(group);
}

void writeValue(const QString& group, const QString& name, const QString& value)
{
    // When the user's scope holds the group, the value goes there only, even if the machine-wide
    // scope holds the same group too.
    if (hasGroup(QSettings::UserScope, group)) {
        writeScope(QSettings::UserScope, group, name, value);
        return;
    }
    if (!hasGroup(QSettings::SystemScope, group)) return;  // no installation: nothing is written, nothing said
    // An ordinary user cannot write the machine-wide settings: remember it for this user.
    if (!writeScope(QSettings::SystemScope, group, name, value))
        writeScope(QSettings::UserScope, group, name, value);
}

}  // namespace

QString ReadDataPath()
{
    // An empty value stays empty, so callers test isEmpty() for an unset folder rather than
    // getting a bare separator.
    const QString p = readValue(kThisYear, QStringLiteral("Sciezka"));
    return p.isEmpty() ? QString() : WithTrailingSeparator(p);
}

QString ReadPreviousYearPath()
{
    const QString p = readValue(kPrevYear, QStringLiteral("Sciezka"));
    return p.isEmpty() ? QString() : WithTrailingSeparator(p);
}

// Unlike the data paths, these values are returned exactly as stored, with no trailing separator
// added.
QString ReadBackupFolder() { return readValue(kThisYear, QStringLiteral("Backup")); }
void WriteBackupFolder(const QString& folder) { writeValue(kThisYear, QStringLiteral("Backup"), folder); }
QString ReadExchangeFile() { return readValue(kThisYear, QStringLiteral("Import")); }
void WriteExchangeFile(const QString& fileName) { writeValue(kThisYear, QStringLiteral("Import"), fileName); }

QString ReadPdfFolder()
{
    // The PDF folder sits at the top level of the per-user key, outside any group, and has no
    // machine-wide counterpart.
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrg, kUserApp);
    return s.value(QStringLiteral("FolderPdf")).toString();
}

void WritePdfFolder(const QString& folder)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrg, kUserApp);
    // No sync is called; QSettings writes the value when s is destroyed at the end of the
    // function.
    s.setValue(QStringLiteral("FolderPdf"), folder);
}

bool WriteDataPath(const QString& folder, SettingsScope scope)
{
    // Unlike writeValue, this writes into the chosen scope whether or not the group exists there,
    // and reports failure instead of falling back to the other scope.
    return writeScope(scope == SettingsScope::Machine ? QSettings::SystemScope : QSettings::UserScope, kThisYear,
                      QStringLiteral("Sciezka"), QDir::toNativeSeparators(folder));
}

SettingsScope InstallScope()
{
#ifdef Q_OS_UNIX
    // On Unix only the effective user id decides: root records machine-wide, and any other user
    // records in their own settings.
    return ::geteuid() == 0 ? SettingsScope::Machine : SettingsScope::User;
#else
    // Administrator rights are what lets the machine-wide settings be written.
    QSettings s(QSettings::NativeFormat, QSettings::SystemScope, kOrg, kSettingsApp);
    // isWritable tests access to the machine-wide store without writing anything to it.
    return s.isWritable() ? SettingsScope::Machine : SettingsScope::User;
#endif
}

QString IniFilePath()
{
    // An override set by SetConfigRoot replaces the platform location entirely.
    if (!g_iniOverride.isEmpty()) return g_iniOverride;
    // The ini file sits directly in the generic configuration folder, not in a subfolder named
    // after the application.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zorvik2008.ini");
}

QString UserDataLocation()
{
    if (!g_dataOverride.isEmpty()) return g_dataOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void SetConfigRoot(const QString& root)
{
    if (root.isEmpty()) {
        g_iniOverride.clear();
        g_dataOverride.clear();
        return;
    }
    // The subfolders are made first, so the settings and ini files have a place to be written once
    // the paths point into root.
    QDir().mkpath(root + QStringLiteral("/system"));
    QDir().mkpath(root + QStringLiteral("/user"));
    QDir().mkpath(root + QStringLiteral("/config"));
    // These calls redirect the scope-based stores in both formats. The ini file is opened by an
    // explicit path, so it needs g_iniOverride instead.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root + QStringLiteral("/system"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + QStringLiteral("/user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, root + QStringLiteral("/system"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/user"));
    g_iniOverride = root + QStringLiteral("/config/Zorvik2008.ini");
    g_dataOverride = root + QStringLiteral("/share");
}

TRunSettings& RunSettings()
{
    // The object is a function-local static, built on the first call and shared by ReadIniFile,
    // WriteIniFile and every other caller for the whole run.
    static TRunSettings s;
    return s;
}

QRect ReadIniFile()
{
    // Each key falls back to its default when absent, so a missing ini file gives the default
    // geometry and run settings.
    QSettings ini(IniFilePath(), QSettings::IniFormat);
    const int top = ini.value(QStringLiteral("Form/Top"), 5).toInt();
    const int left = ini.value(QStringLiteral("Form/Left"), 14).toInt();
    const int width = ini.value(QStringLiteral("Form/Width"), 754).toInt();
    const int height = ini.value(QStringLiteral("Form/Height"), 570).toInt();
    // ReadIniFile overwrites every field of RunSettings() that it reads, whatever those fields
    // held before.
    TRunSettings& r = RunSettings();
    r.shading = ini.value(QStringLiteral("Config/Cien"), false).toBool();
    r.duplex = ini.value(QStringLiteral("Config/Duplex"), 0).toInt();
    r.simplified = ini.value(QStringLiteral("Config/Uproszczone"), false).toBool();
    r.askOnErrors = ini.value(QStringLiteral("Config/PytajOBledy"), true).toBool();
    r.fontSize = ini.value(QStringLiteral("Font/Size"), 10).toInt();
    r.fontName = ini.value(QStringLiteral("Font/Name"), QStringLiteral("Arial")).toString();
    // QRect takes left before top, the reverse of the order the values are read in.
    return QRect(left, top, width, height);
}

bool IniHasPlacement()
{
    const QSettings ini(IniFilePath(), QSettings::IniFormat);
    // Both width and height must be present; Top and Left on their own do not count as a
    // placement.
    return ini.contains(QStringLiteral("Form/Width")) && ini.contains(QStringLiteral("Form/Height"));
}

void WriteIniFile(const QRect& g)
{
    QSettings ini(IniFilePath(), QSettings::IniFormat);
    const TRunSettings& r = RunSettings();
    // The keys are written under the same sections ReadIniFile reads, so a write followed by a
    // read restores the same geometry and settings.
    ini.setValue(QStringLiteral("Form/Top"), g.top());
    ini.setValue(QStringLiteral("Form/Left"), g.left());
    ini.setValue(QStringLiteral("Form/Width"), g.width());
    ini.setValue(QStringLiteral("Form/Height"), g.height());
    ini.setValue(QStringLiteral("Config/Cien"), r.shading);
    ini.setValue(QStringLiteral("Config/Uproszczone"), r.simplified);
    ini.setValue(QStringLiteral("Config/PytajOBledy"), r.askOnErrors);
    ini.setValue(QStringLiteral("Config/Duplex"), r.duplex);
    ini.setValue(QStringLiteral("Font/Size"), r.fontSize);
    ini.setValue(QStringLiteral("Font/Name"), r.fontName);
    ini.sync();
}
