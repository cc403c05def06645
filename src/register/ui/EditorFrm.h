#pragma once
// The notes editor: the current taxpayer's `Notatki` as rich text.

#include <QDialog>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QTextEdit;

// Opens the notes editor for taxpayer `podatId` (moving the register to it); gives whether
// the notes were saved. False when there is no such taxpayer.
bool EditNotes(QWidget* parent, int podatId);

class TEditorFrm : public QDialog {
    Q_OBJECT
public:
    // Edits the notes of the current `Podatnik` row.
    explicit TEditorFrm(QWidget* parent = nullptr);

    QTextEdit* Editor;
    QLabel *PositionPanel, *ModifiedPanel;
    QFontComboBox* FontName;
    QComboBox* FontSize;
    QAction *Zapisz, *Drukuj, *Zamknij, *Cofnij, *Wytnij, *Kopiuj, *Wklej, *Czcionka;
    QAction *Pogrubienie, *Kursywa, *Podkreslenie, *DoLewej, *Srodek, *DoPrawej, *Wypunktowanie;

    // Writes the text into the row; gives whether it was written.
    bool Save();
    bool Modified() const;
    // Whether the notes were written at least once while the editor was open.
    bool Saved() const { return saved_; }

    void done(int r) override;

private:
    bool saved_ = false;
    void updateStatus();
    void updateFormat();
    void mergeFormat(const class QTextCharFormat& f);
    bool mayClose();
    void print();
    void chooseFont();
};
