#pragma once
// Driving a window that exec() shows: the test names the dialog, when it
// is ready and what to do with it then. The watch runs on timer ticks and
// never waits itself, so the window's own waits below it keep going.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace tad::test {

// Runs tu(d) once a modal dialog named name is the active one and
// bereit(d) holds. Gives up after bisMs.
template <class Dialog>
void beiDialog(const QString &name, std::function<bool(Dialog *)> bereit, std::function<void(Dialog *)> tu,
               int bisMs = 120000)
{
    // Owned by the application: a watch still running when the test ends
    // goes with it instead of leaking.
    auto *timer = new QTimer(QCoreApplication::instance());
    QElapsedTimer uhr;
    uhr.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        const bool da = d && d->objectName() == name && d->isVisible() && (!bereit || bereit(d));
        if (!da && !uhr.hasExpired(bisMs))
            return;
        timer->stop();
        timer->deleteLater();
        if (da)
            tu(d);
    });
    timer->start(10);
}

template <class Dialog>
void beiDialog(const QString &name, std::function<void(Dialog *)> tu, int bisMs = 120000)
{
    beiDialog<Dialog>(name, {}, std::move(tu), bisMs);
}

} // namespace tad::test
