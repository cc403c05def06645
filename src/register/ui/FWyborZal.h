#pragma once
// The attachment chooser: which of a person's PIT/B, PIT/O or PIT/ZG attachments to open.

#include <QDialog>

class QListWidget;
class QPushButton;
class TTable;

class TWyborZal : public QDialog {
    Q_OBJECT
public:
    explicit TWyborZal(QWidget* parent = nullptr);

    // Lists "Załącznik 1" ... "Załącznik n" for the person's count of the form in the current
    // row of `podatnik` and selects the first.
    void Prepare(TTable* podatnik, int formKind, int person);
    // The selected attachment number (1-based) after "&OK"; 0 after "&Anuluj" or closing.
    int Result() const;
    // Prepare, show modally, Result.
    int Choose(TTable* podatnik, int formKind, int person);

    QListWidget* List;
    QPushButton *OK, *Anuluj;
};

// The attachment to open: 1 when the person has fewer than two, otherwise the chooser's
// answer (0: cancelled).
int ChooseAttachment(TWyborZal* chooser, TTable* podatnik, int formKind, int person);
