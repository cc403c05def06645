#pragma once
// Driving an editor window as a user does: open it for a taxpayer, put the focus into a
// box, type, leave the box, answer the window's modal dialogs by timer.

#include "editors/FDeklFrm.h"
#include "TestEnv.h"
#include "widgets/GSkEditCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>

inline Amount A(const char* s) { return *Amount::parse(QString::fromUtf8(s)); }
inline QString U(const char* s) { return QString::fromUtf8(s); }

// Answers the next modal dialog of type T once it is open (polls, gives up after 5 s).
template <class T>
inline void answerModal(std::function<void(T*)> answer, int tries = 500)
{
    QTimer::singleShot(10, [answer, tries] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) answer(d);
        else if (tries > 0) answerModal<T>(answer, tries - 1);
        else ADD_FAILURE() << "no dialog to answer";
    });
}

template <class W>
class EditorTest : public DataFolderTest {
protected:
    void TearDown() override
    {
        frm.reset();
        DataFolderTest::TearDown();
    }

    int jointTaxpayer()
    {
        return addTaxpayer(U("Kowalski"), U("Jan"),
                           {{"Sposob", 1}, {"Glowny", "PIT-37"}, {"MNazwisko", U("Kowalska")}, {"MImie", "Anna"}});
    }

    // The taxpayer's PIT/B number 1: the business's revenue and costs.
    void addPitB(int id, Amount revenue, Amount costs)
    {
        TTable* t = dm->PitB;
        t->append();
        t->setValue(QStringLiteral("PodatId"), id);
        t->setValue(QStringLiteral("Rodz"), QStringLiteral("P"));
        t->setValue(QStringLiteral("NrZal"), 1);
        t->setAmount(QStringLiteral("P11"), revenue);
        t->setAmount(QStringLiteral("P12"), costs);
        t->post();
    }

    template <class... Args>
    W& open(Args... args)
    {
        frm = std::make_unique<W>(args...);
        frm->show();
        QApplication::setActiveWindow(frm.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        return *frm;
    }

    // Brings the page of a control forward and puts the focus into it, as a click would.
    void enter(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < frm->formPageCount(); ++i)
            if (frm->pageContent(i)->isAncestorOf(w)) frm->PageControl->setCurrentIndex(i);
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void typeInto(QWidget* w, const QString& text)
    {
        enter(w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        }
        for (QChar c : text) {
            if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
            else if (auto* e = qobject_cast<QLineEdit*>(w)) e->insert(QString(c));
        }
    }
    // Leaves the box with the focus for a button of the window.
    void leave()
    {
        frm->PostBtn->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void typeBox(int box, const QString& text)
    {
        typeInto(frm->boxControl(box), text);
        leave();
    }
    QString label(int box) { return frm->boxLabel(box)->text(); }

    // The file of a table refuses every new or changed row (as a full disk or a damaged file
    // would) until allowWrites.
    static void refuseWrites(TTable* t)
    {
        QSqlQuery q(t->database());
        for (const char* when : {"INSERT", "UPDATE"})
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER Refuse%1 BEFORE %1 ON \"%2\" BEGIN SELECT "
                                              "RAISE(ABORT, 'zablokowane'); END")
                                   .arg(QLatin1String(when), t->sqlName())));
    }
    static void allowWrites(TTable* t)
    {
        for (const char* when : {"INSERT", "UPDATE"})
            t->exec(QStringLiteral("DROP TRIGGER Refuse%1").arg(QLatin1String(when)));
    }
    // "&Zapisz" clicked while the form's table refuses rows: the failure is shown, the window
    // stays open with box `box` still showing `shown`, and the table keeps its stored rows.
    void checkRefusedSave(TTable* t, int box, const QString& shown)
    {
        messages->clear();
        QTest::mouseClick(frm->PostBtn, Qt::LeftButton);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_EQ(messages->records()[0].kind, MessageKind::Error);
        EXPECT_TRUE(messages->records()[0].text.startsWith(TDeklFrm::SaveFailedMessage()));
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(edit(box)->text(), shown);
        EXPECT_EQ(t->state(), TTable::State::Browse);
    }
    TGSkEditCalc* edit(int box) { return frm->amountEdit(box); }
    QWidget* named(const char* n) { return frm->template findChild<QWidget*>(QString::fromLatin1(n)); }

    // Pastes a text longer than any column into each named text box and leaves it: the box
    // keeps `width` characters.
    struct TextLimit { const char* control; int width; };
    void checkTextLimits(std::initializer_list<TextLimit> cases)
    {
        for (const TextLimit& c : cases) {
            auto* e = qobject_cast<QLineEdit*>(named(c.control));
            ASSERT_NE(e, nullptr) << c.control;
            enter(e);
            e->selectAll();
            e->insert(QString(150, u'x'));
            EXPECT_EQ(e->text().size(), c.width) << c.control;
            leave();
        }
    }

    // Every control lies on its page and every value fits its box. With ZORVIK_SHOTS set,
    // each page is saved there (the whole page and the window at its size).
    void checkPagesFit(const char* prefix)
    {
        const QString dir = qEnvironmentVariable("ZORVIK_SHOTS");
        for (int i = 0; i < frm->formPageCount(); ++i) {
            QWidget* page = frm->pageContent(i);
            frm->PageControl->setCurrentIndex(i);
            QApplication::processEvents();
            for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->isHidden()) continue;
                EXPECT_TRUE(page->rect().contains(w->geometry())) << w->objectName().toStdString() << " page " << i + 1;
                if (auto* l = qobject_cast<QLabel*>(w); l && l->objectName().endsWith(QLatin1String("Lbl"))) {
                    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                        << l->objectName().toStdString();
                }
                if (auto* c = qobject_cast<QCheckBox*>(w)) {
                    EXPECT_LE(c->sizeHint().width(), c->width()) << c->objectName().toStdString();   // square text whole
                }
                if (auto* e = qobject_cast<TGSkEditCalc*>(w)) {
                    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->width() - 8) << e->objectName().toStdString();
                }
            }
            if (!dir.isEmpty()) {
                page->grab().save(QStringLiteral("%1/%2_page%3.png").arg(dir, QLatin1String(prefix)).arg(i + 1));
                frm->grab().save(QStringLiteral("%1/%2_window%3.png").arg(dir, QLatin1String(prefix)).arg(i + 1));
            }
        }
    }

    // Alt+letter keys that more than one control of what is on screen now answers (buttons,
    // labels with a buddy, the page tabs): Qt then only cycles the focus between them.
    QStringList clashingMnemonics()
    {
        QHash<QChar, QStringList> keys;
        auto add = [&](const QString& text, const QString& who) {
            for (int i = 0; i + 1 < text.size(); ++i) {
                if (text[i] != u'&') continue;
                if (text[i + 1] != u'&') {
                    keys[text[i + 1].toLower()] << who;
                    return;
                }
                ++i;
            }
        };
        for (int i = 0; i < frm->PageControl->count(); ++i)
            if (frm->PageControl->isTabVisible(i)) add(frm->PageControl->tabText(i), QStringLiteral("tab %1").arg(i + 1));
        for (QAbstractButton* b : frm->template findChildren<QAbstractButton*>())
            if (b->isVisible()) add(b->text(), b->objectName());
        for (QLabel* l : frm->template findChildren<QLabel*>())
            if (l->isVisible() && l->buddy()) add(l->text(), l->objectName());
        QStringList out;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (it->size() > 1) out << QString(it.key()) + QStringLiteral(": ") + it->join(QStringLiteral(", "));
        return out;
    }

    // Presses Tab from the save button round the whole window and back. Gives the names of
    // the controls of form page i in the order reached; `contiguous` tells whether they were
    // reached in one run (the focus never left the page and came back to it).
    QStringList tabRound(int i, bool* contiguous)
    {
        QWidget* page = frm->pageContent(i);
        frm->PageControl->setCurrentIndex(i);
        frm->PostBtn->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QStringList reached;
        int runs = 0;
        bool inPage = false;
        for (int step = 0; step < 600; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            if (!f || f == frm->PostBtn) break;
            while (f && f->parentWidget() != page) f = f->parentWidget();
            if (f && !reached.contains(f->objectName())) reached << f->objectName();
            if (f && !inPage) ++runs;
            inPage = f != nullptr;
        }
        *contiguous = runs == 1;
        return reached;
    }
    // The controls of form page i that take the focus by Tab and can be seen now.
    QStringList tabStops(int i)
    {
        QWidget* page = frm->pageContent(i);
        frm->PageControl->setCurrentIndex(i);
        QApplication::processEvents();
        QStringList out;
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) out << w->objectName();
        return out;
    }

    // From the keyboard alone: Tab reaches every control of each form page in one run, and
    // no Alt+letter key is taken twice on any page.
    void checkKeyboard()
    {
        for (int i = 0; i < frm->formPageCount(); ++i) {
            if (!frm->PageControl->isTabVisible(i)) continue;
            bool contiguous = false;
            const QStringList reached = tabRound(i, &contiguous);
            for (const QString& n : tabStops(i)) EXPECT_TRUE(reached.contains(n)) << n.toStdString() << " page " << i + 1;
            EXPECT_TRUE(contiguous) << "page " << i + 1 << ": " << reached.join(u' ').toStdString();
            const QStringList clashes = clashingMnemonics();
            EXPECT_TRUE(clashes.isEmpty()) << "page " << i + 1 << ": " << clashes.join(u';').toStdString();
        }
        for (QWidget* tab : {frm->TabNotatki, frm->TabWeryf}) {
            if (!tab) continue;
            frm->PageControl->setCurrentWidget(tab);
            QApplication::processEvents();
            const QStringList clashes = clashingMnemonics();
            EXPECT_TRUE(clashes.isEmpty()) << tab->objectName().toStdString() << ": " << clashes.join(u';').toStdString();
        }
    }

    std::unique_ptr<W> frm;
};

