#pragma once
// What every row of a fault matrix of the transfer windows checks at its
// end: the messages in the order they came, by their titles (the line-error
// box also by its text), the main window unlocked again, and no descriptor
// of the program left on the device.

#include "deskriptoren.h"
#include "umgebung.h"
#include "core/model/stringtabelle.h"

#include <QList>
#include <QStringList>
#include <QTest>

namespace tad::test {

// The line-error box a broken line brings up first: title 8190, text 8159.
inline constexpr int kLeitungsfehler = 8190;

inline void ausgangPruefen(const Umgebung &u, const QList<int> &titel)
{
    QStringList erwartet, gezeigt;
    for (int t : titel)
        erwartet << LadeText(t);
    for (const ui::Meldung &m : u.dialoge.meldungen) {
        gezeigt << m.titel;
        if (m.titel == LadeText(kLeitungsfehler))
            QCOMPARE(m.text, LadeText(8159));
    }
    QCOMPARE(gezeigt, erwartet);
    QCOMPARE(u.fenster.gesperrt, 0);
    // Only the simulated unit's own descriptor may be left, while its line is up.
    QVERIFY(offeneDeskriptoren(u.einheit->pfad()) <= 1);
}

} // namespace tad::test
