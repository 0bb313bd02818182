// Remote programming through its transfer window against the simulated
// local unit on a real pseudo-terminal, with a distant unit on its
// telephone line, for every fault a unit or a line may show. Nothing comes
// back that could be judged, so what the local unit answers changes
// nothing; success means every key went out, and a line that broke or a
// device that vanished ends with the line-error box and the transfer
// error: the distant unit then took nothing. The record stays as it was,
// the main window is unlocked and the port closed afterwards.

#include "stoerungsmatrix.h"
#include "core/link/zeitmass.h"
#include "core/remote/fernprogrammierung.h"
#include "gui/remote/frmfernsend.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

class TestFernstoerungen : public QObject {
    Q_OBJECT
private slots:
    void matrix_data()
    {
        QTest::addColumn<Stoerungen>("s");
        QTest::addColumn<int>("wegNachMs");       // the device vanishes after so long (0: never)
        QTest::addColumn<QList<int>>("titel");    // the messages shown
        const auto S = [](auto aendern) {
            Stoerungen s;
            aendern(s);
            return s;
        };
        QTest::newRow("no fault") << Stoerungen{} << 0 << QList<int>{};
        QTest::newRow("silence") << S([](Stoerungen &s) { s.stumm = true; }) << 0 << QList<int>{};
        QTest::newRow("garbage before and inside, G with a line feed, early G, wrong version digit, slow")
            << S([](Stoerungen &s) {
                   s.muell = "?";
                   s.muellDarin = "x";
                   s.zeilenvorschub = s.fruehesG = true;
                   s.falscheVersion = 3;
                   s.langsam = 300;
               })
            << 0 << QList<int>{};
        // Nothing is read during a remote send: a stray byte on the line and
        // a damaged block change nothing.
        QTest::newRow("noise on the line, a bit flipped in every block") << S([](Stoerungen &s) {
            s.rauschenNach = 10;
            s.kippStelle = 21;
        }) << 0 << QList<int>{};
        QTest::newRow("line dropped after F")
            << S([](Stoerungen &s) { s.auflegenNach = 1; }) << 0 << QList<int>{text::VerlorenFernTeilweise};
        QTest::newRow("line dropped inside the keys")
            << S([](Stoerungen &s) { s.auflegenNach = 30; }) << 0 << QList<int>{text::VerlorenFernTeilweise};
        QTest::newRow("device vanishes during the keys")
            << Stoerungen{} << 1000 << QList<int>{text::VerlorenFernTeilweise};
    }
    void matrix()
    {
        QFETCH(Stoerungen, s);
        QFETCH(int, wegNachMs);
        QFETCH(QList<int>, titel);
        Umgebung u;
        u.geraet(5, s);
        u.einheit->simulator().ferneAnschliessen(Simulator(5, QStringLiteral("4729")));
        zustand().firmwareSetzen(5);
        zustand().aendern([](TADDaten &d) { d.Alarmdauer = 42; });
        const TADDaten vorher = Daten;
        const double dauer = fernTastenstring(Daten, 5, gWortHaupt, gWortSchleife).gesamtzeit();
        if (wegNachMs > 0)
            QTimer::singleShot(skaliert(wegNachMs), u.einheit.get(), [&u] { u.einheit->auflegen(); });

        // OK once every key is out; a failure closes the window itself.
        Abschluss<frmFernSend> fertig(
            [](frmFernSend *d) { return d->cmdOk()->isEnabled() ? d->cmdOk() : nullptr; });
        QElapsedTimer uhr;
        uhr.start();
        {
            frmFernSend senden(nullptr);
            Uebertragungsfenster::modalZeigen(senden);
        }

        QVERIFY2(uhr.elapsed() < dauer * 1000 + 3000, qPrintable(QString::number(uhr.elapsed())));
        ausgangPruefen(u, titel);
        QCOMPARE(fertig.gedrueckt, titel.isEmpty());
        const Simulator &ferne = *u.einheit->simulator().ferne();
        QCOMPARE(ferne.programmierungen(), titel.isEmpty() ? 1 : 0);
        if (titel.isEmpty())
            QCOMPARE(ferne.einstellungen().Alarmdauer, quint8(42));
        QVERIFY(Daten == vorher);
    }
};

QTEST_MAIN(TestFernstoerungen)
#include "test_fernstoerungen.moc"
