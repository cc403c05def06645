#pragma once
// Masked boxes (NIP, PESEL, dates, accounts) take typing from where the typed text ends.

class QLineEdit;
class QString;

// Entering the box, or clicking past what was typed, puts the caret right after the typed
// characters, so digits never land in the middle of an empty mask.
void KeepCaretInTypedPart(QLineEdit* box);

// The mask of every NIP box, the register's and the forms' alike: ten digits grouped
// 3-3-2-2 with the hyphens kept and "_" shown where nothing was typed. Each digit may be
// left out, so a box left blank or typed in part is still taken on Enter and on leaving it;
// whether the number is a valid NIP is checked apart from the mask.
QString NipInputMask();

// Makes `box` a NIP box: the mask above, typing from where the typed text ends.
void SetNipMask(QLineEdit* box);
