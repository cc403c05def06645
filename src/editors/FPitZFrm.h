#pragma once
// The PIT/Z editor of the taxpayer or the spouse: two pages as the paper form, the notes and
// the verification page. The PIT/B totals of the person go into part B.1 or C.1 at a click;
// part B is closed (and says why when clicked) for a taxpayer taxed under art. 30c.

#include "attachments/FPitZ.h"
#include "editors/FDeklFrm.h"

class TPitZFrm : public TDeklFrm {
    Q_OBJECT
public:
    // person: 0 the taxpayer, 1 the spouse.
    TPitZFrm(int podatId, int person, QWidget* parent = nullptr);

    TPitZ& model() { return model_; }

    QPushButton* WstawPitBBtn = nullptr;    // into boxes 7 and 8
    QPushButton* WstawPitB2Btn = nullptr;   // into boxes 24 and 25

    // Puts the person's PIT/B revenue and costs totals into the pair from `firstBox` (7 or 24)
    // as if typed and left.
    void WstawPitB(int firstBox);

    static QString CzescBMessage();

protected:
    bool loadModel() override;
    bool saveModel() override;
    QString caption() const override;
    int podatId() const override { return podatId_; }
    bool boxEditable(int box) const override;
    int spinValue(const TPoz& p) const override;
    void spinExit(const TPoz& p, int value) override;
    void afterLoad() override;

private:
    static bool inCzescB(int box) { return box >= 7 && box <= 23; }

    int podatId_;
    int person_;
    TPitZ model_;
};
