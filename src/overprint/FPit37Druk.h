#pragma once
// The three overprint pages of PIT-37, each its own print job.

class TOverprintOutput;
class TPit37;

void Pit37Strona1(TOverprintOutput& output, const TPit37& pit);
void Pit37Strona2(TOverprintOutput& output, const TPit37& pit);
void Pit37Strona3(TOverprintOutput& output, const TPit37& pit);
// Page 1..3; any other number prints nothing.
void PrintPit37Page(TOverprintOutput& output, const TPit37& pit, int page);
