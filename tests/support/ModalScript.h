#pragma once
// Answers the modal windows a command opens, one step per window, in order. Every window
// that opens is recorded by class; one the script does not expect is closed, so a wrong
// window fails the test instead of waiting for a person.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;
    ModalScript()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }
    void then(Step s) { steps_.push_back(std::move(s)); }
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    // Steps not yet run (a window the script waited for never opened).
    int pending() const { return int(steps_.size()); }
    QStringList opened;

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        // A window seen before is still open (the one under a window that just closed).
        if (!w || std::any_of(seen_.begin(), seen_.end(), [w](const QPointer<QWidget>& p) { return p == w; }))
            return;
        seen_ << w;
        opened << QString::fromLatin1(w->metaObject()->className());
        if (steps_.empty()) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        auto s = std::make_shared<Step>(std::move(steps_.front()));
        steps_.pop_front();
        // Run outside the timer's own call: a timer does not fire again while its handler
        // runs, and a step may open the next modal window itself.
        QTimer::singleShot(0, [s, w = QPointer<QWidget>(w)] {
            if (!w) return;
            // Typing and leaving boxes need the window to have the focus.
            QApplication::setActiveWindow(w);
            (void)QTest::qWaitForWindowActive(w);
            (*s)(w);
            // A step stopped by a failed assertion leaves its window open: close it, so the test
            // fails at once instead of waiting for a person until its time runs out.
            if (::testing::Test::HasFatalFailure())
                if (auto* d = qobject_cast<QDialog*>(w.data()); d && d->isVisible()) d->reject();
        });
    }
    std::deque<Step> steps_;
    QList<QPointer<QWidget>> seen_;
    QTimer timer_;
};
