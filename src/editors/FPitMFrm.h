#pragma once
// The PIT/M editor: the children's income of the taxpayer or of the spouse, one page as the
// paper form, the notes and the verification page.

#include "editors/FDeklFrm.h"
#include "attachments/FPitM.h"

class TPitMFrm : public TDeklFrm {
    Q_OBJECT
public:
    // person: 0 the taxpayer, 1 the spouse.
    TPitMFrm(int podatId, int person, QWidget* parent = nullptr);

    TPitM& model() { return model_; }

protected:
    bool loadModel() override { return model_.Load(podatId_, person_); }
    bool saveModel() override { return model_.Save(); }
    QString caption() const override { return model_.Caption(); }
    int podatId() const override { return podatId_; }
    bool hasItemButton(int box) const override;
    void itemise(int box) override;

private:
    int podatId_;
    int person_;
    TPitM model_;
};
