#pragma once
// Set-up shared by the editor tests: fresh program state at a level, the
// dialog seam faked, and the dialog under test opened offscreen.

#include "fakedialoge.h"
#include "core/model/programmzustand.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"

#include <QPointer>
#include <QtTest>

namespace tad::test {

inline void zustandBei(int firmware, FakeDialoge &fake)
{
    ProgrammzustandStartwerte();
    gFirmware = quint8(firmware);
    WortschatzLaden();
    DatenStandard();
    ui::dialogeSetzen(&fake);
}

inline int piepse(const FakeDialoge &fake) { return int(fake.ablauf.count(QStringLiteral("piep"))); }

// Opens a dialog and makes it the active window, so focus and keys reach it.
template <typename D>
D *oeffnen()
{
    auto *d = new D;
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        qWarning("dialog not active");
    return d;
}

} // namespace tad::test
