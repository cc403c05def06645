#pragma once
// The form commands of the main window: the edit buttons that open the form editors, the
// overprint, preview and print of the forms that have them, the print options and the
// overprint corrections. Each is registered on the main window only for the forms whose
// editors and printouts the program has; the rest stay disabled.

#include <QString>

class TMainForm;

// The main form the taxpayer files with the PIT/D, as the PIT/D model counts it: 37, 36, or
// 28 for any other `Glowny`.
int PitDMainForm(const QString& glowny);

// Registers the commands on `main` and connects the editors' hooks (office list, notes
// editor) to the register's own windows.
void InstallFormCommands(TMainForm& main);
