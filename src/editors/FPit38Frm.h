#pragma once
// The PIT-38 editor: two pages as the paper form, the notes and the verification page.

#include "declarations/FPit38.h"
#include "editors/FDeklaracjaFrm.h"

class TPit38Frm : public TDeklaracjaFrm {
    Q_OBJECT
public:
    explicit TPit38Frm(int podatId, QWidget* parent = nullptr);

    TPit38& model() { return model_; }

    // The rate typed when Enter is pressed in an empty (0) rate box.
    static Amount DefaultRate();

protected:
    QString caption() const override;
    bool boxEditable(int box) const override;
    bool hasItemButton(int box) const override;
    void itemise(int box) override;
    bool enterPressed(QWidget* control) override;

private:
    // The PIT/ZG part of an other-revenue box (23 revenue, 24 costs).
    Amount foreignPart(int box) const;

    TPit38 model_;
};
