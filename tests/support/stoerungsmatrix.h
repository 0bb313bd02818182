#pragma once
// What every row of a fault matrix of the transfer windows checks at its
// end: the messages in the order they came, by their titles (the message of
// a lost connection by its whole text), the main window unlocked again, and
// no descriptor of the program left on the device.

#include "deskriptoren.h"
#include "umgebung.h"
#include "core/model/stringtabelle.h"

#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tad::test {

// A line that goes down with the device (the simulated unit's end of the
// pseudo-terminal closes, as an adapter pulled out): one message, title
// text::VerbindungVerlorenTitel, whose text says what the unit holds now. A
// row names it by that text's second part.
inline bool istVerloren(int t)
{
    return t == text::VerlorenTeilweiseProgrammiert || t == text::VerlorenNichtsGesendet
           || t == text::VerlorenFernTeilweise || t == text::VerlorenNichtsGelesen;
}

// Presses the button that ends a transfer window ("Fertig", OK) once it is
// offered: knopf(d) gives it, or nullptr while it is not. Lives as long as
// the row.
template <class Fenster>
struct Abschluss {
    QTimer wache;
    bool gedrueckt = false;

    explicit Abschluss(std::function<QPushButton *(Fenster *)> knopf)
    {
        QObject::connect(&wache, &QTimer::timeout, [this, knopf] {
            auto *d = qobject_cast<Fenster *>(QApplication::activeModalWidget());
            QPushButton *k = d && !gedrueckt ? knopf(d) : nullptr;
            if (!k)
                return;
            gedrueckt = true;
            // From the event queue: what the click runs may open a window
            // that a timer must still see, and a timer does not fire again
            // inside its own handler.
            QMetaObject::invokeMethod(
                k, [k] { QTest::mouseClick(k, Qt::LeftButton); }, Qt::QueuedConnection);
        });
        wache.start(10);
    }
};

inline void ausgangPruefen(const Umgebung &u, const QList<int> &titel)
{
    QStringList erwartet, gezeigt;
    for (int t : titel)
        erwartet << (istVerloren(t) ? LadeText(text::VerbindungVerlorenTitel) + QLatin1Char('|')
                                          + LadeText(text::VerbindungVerloren) + QLatin1Char('\n') + LadeText(t)
                                    : LadeText(t));
    for (const ui::Meldung &m : u.dialoge.meldungen) {
        gezeigt << (m.titel == LadeText(text::VerbindungVerlorenTitel) ? m.titel + QLatin1Char('|') + m.text : m.titel);
        // The box that asks whether to ignore an unknown error never stands
        // for a vanished device.
        QVERIFY2(m.text != LadeText(text::LeitungUnbekannt), qPrintable(m.text));
    }
    QCOMPARE(gezeigt, erwartet);
    QCOMPARE(u.fenster.sperrTiefe(), 0);
    // Only the simulated unit's own descriptor may be left, while its line is up.
    QVERIFY(offeneDeskriptoren(u.einheit->pfad()) <= 1);
}

} // namespace tad::test
