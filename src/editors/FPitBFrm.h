#pragma once
// The PIT/B editor: one attachment of the taxpayer or the spouse, its two pages as the paper
// form (own activities, partnerships with the person's share, part D on the last attachment),
// the notes and the verification page.

#include "editors/FDeklFrm.h"
#include "attachments/FPitB.h"

class TPitBFrm : public TDeklFrm {
    Q_OBJECT
public:
    // person: 0 the taxpayer, 1 the spouse; nrZal: the attachment's number.
    TPitBFrm(int podatId, int person, int nrZal, QWidget* parent = nullptr);

    TPitB& model() { return model_; }

protected:
    bool loadModel() override { return model_.Load(podatId_, person_, nrZal_); }
    bool saveModel() override { return model_.Save(); }
    QString caption() const override { return model_.Caption(); }
    int podatId() const override { return podatId_; }
    bool hasItemButton(int box) const override;
    void itemise(int box) override;
    void afterLoad() override;

private:
    int podatId_;
    int person_;
    int nrZal_;
    TPitB model_;
};
