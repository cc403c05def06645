#pragma once
// The backup and restore commands of the main window's "System" menu.

class TMainForm;

void InstallBackupCommands(TMainForm& main);
