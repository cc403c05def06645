#pragma once
// Masked boxes (NIP, PESEL, dates, accounts) take typing from where the typed text ends.

class QLineEdit;

// Entering the box, or clicking past what was typed, puts the caret right after the typed
// characters, so digits never land in the middle of an empty mask.
void KeepCaretInTypedPart(QLineEdit* box);
