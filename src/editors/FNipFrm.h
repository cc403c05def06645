#pragma once
// The editors of the registration forms NIP-1 and NIP-3, one per person ("P" the taxpayer,
// "M" the spouse): their pages are the printed sheets, every box passes its value to the model
// when left, and the window shows the model's notes at once. The "»" buttons take the
// accounting office's data; Enter in some empty boxes fills what is usually written there.

#include "attachments/FNip1.h"
#include "attachments/FNip3.h"
#include "editors/FDeklFrm.h"

#include <functional>
#include <initializer_list>
#include <vector>

class TNipFrm : public TDeklFrm {
    Q_OBJECT
public:
    TNipForm& nipModel() { return nip_; }
    const QString& rodz() const { return rodz_; }

    // "Wstaw bieżącą datę": the date of filling in <- today.
    void WstawDateBtnClick();
    // The representative's first name, surname, NIP and address from the office's data.
    void WstawReprezentantaClick();

    QPushButton* WstawDateBtn = nullptr;
    QPushButton* WstawReprezentantaBtn = nullptr;

protected:
    TNipFrm(const QString& windowName, TNipForm& model, int podatId, const QString& rodz, QWidget* parent);
    // Builds the pages from the form's sheets with the window's own controls; names the
    // buttons every NIP editor has.
    void buildFrom(const std::vector<TSheet>& sheets, const QVector<TDodatek>& extras,
                   std::initializer_list<int> tenDigitNips);
    // The button of that name with its hint, connected to `click`.
    QPushButton* button(const QString& name, const QString& hint, const std::function<void()>& click);
    // After a button changed the model: every control shows it again, the box gets the focus.
    void changed(int focusBox);

    bool loadModel() override;
    bool saveModel() override;
    QString caption() const override;
    int podatId() const override { return podatId_; }
    std::optional<std::pair<QString, QString>> requiredNames() const override;
    QString otherText(const TPoz& p) const override;
    void otherTextExit(const TPoz& p, const QString& text) override;
    const TFieldNote* otherNote(const TPoz& p) const override;
    void checkClicked(const QString& name, bool checked) override;
    bool enterPressed(QWidget* control) override;
    QString textColumn(const TPoz& p) const override;
    std::optional<CompletionSource> completionSource(const TPoz& p) const override;

private:
    TNipForm& nip_;
    int podatId_;
    QString rodz_;
};

class TNip3Frm : public TNipFrm {
    Q_OBJECT
public:
    TNip3Frm(int podatId, const QString& rodz, QWidget* parent = nullptr);

    TNip3& model() { return model_; }

    // The entity passing the form on: NIP and name of the accounting office (67, 68).
    void WstawPodmiotClick();
    QPushButton* WstawPodmiotBtn = nullptr;

private:
    TNip3 model_;
};

class TNip1Frm : public TNipFrm {
    Q_OBJECT
public:
    TNip1Frm(int podatId, const QString& rodz, QWidget* parent = nullptr);

    TNip1& model() { return model_; }

    // The accounting office: NIP and full name (80, 81); its address as the place where
    // the records are kept (82-91).
    void WstawBiuroClick();
    void WstawAdresBiuraClick();
    QPushButton* WstawBiuroBtn = nullptr;
    QPushButton* WstawAdresBiuraBtn = nullptr;

private:
    TNip1 model_;
};
