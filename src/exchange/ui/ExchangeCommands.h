#pragma once
// The main window's commands of taxpayer exchange: export and import through the exchange
// file, and the imports from the previous year and from the accounting-office program.

class TMainForm;

// Registers "Eksport", "Import", "Wczytaj2007" and "WczytajKadmo" on `main`.
void InstallExchangeCommands(TMainForm& main);
