#pragma once
// The form commands of the main window: the edit buttons that open the form editors, the
// overprint, preview and print of the forms that have them, the transfer order, the print
// options and the overprint corrections. Each is registered on the main window only for the forms whose
// editors and printouts the program has; the rest stay disabled.

class TMainForm;

// Registers the commands on `main`.
void InstallFormCommands(TMainForm& main);
