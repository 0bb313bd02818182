#pragma once
// The editor tests open the dialog under test offscreen, in the program
// state of Umgebung (fakes installed, Offline unless a simulated unit is
// asked for).

#include "testdaten.h"
#include "umgebung.h"
#include "gui/editors/editorfenster.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace tad::test {

// Opens a dialog as its menu item does and makes it the active window, so
// focus and keys reach it.
template <typename D>
QPointer<D> oeffnen()
{
    ui::editorOeffnen<D>();
    QPointer<D> d = qobject_cast<D *>(ui::EditorFenster::offen());
    if (!d)
        return d;
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        qWarning("dialog not active");
    return d;
}

// Closes a dialog a test left open, so the next one opens afresh.
inline void offenenSchliessen()
{
    if (ui::EditorFenster *d = ui::EditorFenster::offen())
        d->schliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ui::EditorFenster::offen());
}

// Types into whatever has the focus.
inline void tippen(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

} // namespace tad::test
