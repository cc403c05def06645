#pragma once
// The PIT/ZG editor of one attachment (one country) of the taxpayer or the spouse. The income
// boxes hold the revenue and costs of a foreign-income record, opened by a click or their
// "..." button; the tax boxes are typed or itemised. Only the part of the main declaration
// the attachment goes with can be filled: the others say which declaration they belong to.

#include "attachments/FPitZG.h"
#include "editors/FDeklFrm.h"

class TPitZGFrm : public TDeklFrm {
    Q_OBJECT
public:
    // person: 0 the taxpayer, 1 the spouse; nrZal: the attachment (1-based).
    TPitZGFrm(int podatId, int person, int nrZal, QWidget* parent = nullptr);

    TPitZG& model() { return model_; }

    // A click on box n: its foreign-income record, or why the box cannot be filled.
    void BoxClick(int box);

protected:
    bool loadModel() override;
    bool saveModel() override;
    QString caption() const override;
    int podatId() const override { return podatId_; }
    bool boxEditable(int box) const override;
    bool hasItemButton(int box) const override;
    void itemise(int box) override;
    void afterLoad() override;

private:
    int podatId_;
    int person_;
    int nrZal_;
    TPitZG model_;
};
