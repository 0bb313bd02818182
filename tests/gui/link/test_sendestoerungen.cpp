// Programming the unit through the send window against the simulated unit
// on a real pseudo-terminal, for every fault a unit or a line may show:
// success only when the unit took the settings, otherwise the message of
// the step that failed ("P", the code, the key string), or, where the line
// went down with the device, the one message of a lost connection that says
// whether the unit may be partly programmed. Nothing waits longer than the key
// string takes, the record stays as it was, the main window is unlocked
// and the port closed afterwards.

#include "stoerungsmatrix.h"
#include "core/link/zeitmass.h"
#include "core/link/programmieren.h"
#include "core/model/programmeinstellungen.h"
#include "gui/link/frmsend.h"

#include <QElapsedTimer>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

class TestSendestoerungen : public QObject {
    Q_OBJECT
private slots:
    void matrix_data()
    {
        QTest::addColumn<int>("stufe");           // of the unit; the program sends for level 5
        QTest::addColumn<Stoerungen>("s");
        QTest::addColumn<int>("wegNachMs");       // the device vanishes after so long (0: never)
        QTest::addColumn<QList<int>>("titel");    // the messages shown
        QTest::addColumn<bool>("programmiert");   // the unit took the settings
        const auto S = [](auto aendern) {
            Stoerungen s;
            aendern(s);
            return s;
        };
        QTest::newRow("no fault") << 5 << Stoerungen{} << 0 << QList<int>{} << true;
        QTest::newRow("silence") << 5 << S([](Stoerungen &s) { s.stumm = true; }) << 0
                                 << QList<int>{text::KeineAntwortTitel} << false;
        QTest::newRow("garbage before answers")
            << 5 << S([](Stoerungen &s) { s.muell = "?"; }) << 0 << QList<int>{text::KeineAntwortTitel} << false;
        QTest::newRow("garbage inside answers")
            << 5 << S([](Stoerungen &s) { s.muellDarin = "?"; }) << 0 << QList<int>{text::KeineAntwortTitel} << false;
        QTest::newRow("G with a line feed") << 5 << S([](Stoerungen &s) { s.zeilenvorschub = true; }) << 0
                                            << QList<int>{text::KeineAntwortTitel} << false;
        // The unit must stay silent during the key string: a "G" in the
        // middle is not its answer. The send stops there and ends the
        // unit's programming with "E", so it takes none of the keys.
        QTest::newRow("early G") << 5 << S([](Stoerungen &s) { s.fruehesG = true; }) << 0
                                 << QList<int>{text::UebertragungsfehlerTitel} << false;
        QTest::newRow("early G, keys refused (a loop mode a level-3 unit lacks)")
            << 3 << S([](Stoerungen &s) { s.fruehesG = true; }) << 0 << QList<int>{text::UebertragungsfehlerTitel}
            << false;
        // A stray byte from the line in the middle of the keys: the rest
        // does not rush out, the send stops with "E".
        for (int n : {1, 10, 60})
            QTest::newRow(qPrintable(QStringLiteral("noise after %1 keys").arg(n)))
                << 5 << S([n](Stoerungen &s) { s.rauschenNach = n; }) << 0 << QList<int>{text::UebertragungsfehlerTitel}
                << false;
        QTest::newRow("a bit flipped in every block (not read)") << 5 << S([](Stoerungen &s) { s.kippStelle = 21; })
                                                                 << 0 << QList<int>{} << true;
        QTest::newRow("wrong version digit (not read)") << 5 << S([](Stoerungen &s) { s.falscheVersion = 2; })
                                                        << 0 << QList<int>{} << true;
        QTest::newRow("slow, in time") << 5 << S([](Stoerungen &s) { s.langsam = 40; }) << 0 << QList<int>{}
                                       << true;
        QTest::newRow("slow, too late") << 5 << S([](Stoerungen &s) { s.langsam = 300; }) << 0
                                        << QList<int>{text::KeineAntwortTitel} << false;
        // The unit's "G" to "P" goes down with the line.
        QTest::newRow("line dropped after P") << 5 << S([](Stoerungen &s) { s.auflegenNach = 1; }) << 0
                                              << QList<int>{text::VerlorenNichtsGesendet} << false;
        QTest::newRow("line dropped inside the code") << 5 << S([](Stoerungen &s) { s.auflegenNach = 3; }) << 0
                                                      << QList<int>{text::VerlorenNichtsGesendet} << false;
        QTest::newRow("line dropped inside the keys") << 5 << S([](Stoerungen &s) { s.auflegenNach = 25; }) << 0
                                                      << QList<int>{text::VerlorenTeilweiseProgrammiert} << false;
        QTest::newRow("device vanishes during the keys")
            << 5 << Stoerungen{} << 1500 << QList<int>{text::VerlorenTeilweiseProgrammiert} << false;
    }
    void matrix()
    {
        QFETCH(int, stufe);
        QFETCH(Stoerungen, s);
        QFETCH(int, wegNachMs);
        QFETCH(QList<int>, titel);
        QFETCH(bool, programmiert);
        Umgebung u;
        u.geraet(stufe, s);
        nachProgrammierenPruefenSchreiben(false);
        zustand().firmwareSetzen(5);
        // Loop mode 5 is known from level 5 on; a unit below refuses its group.
        zustand().aendern([](TADDaten &d) {
            d.Alarmdauer = 42;
            d.Schleifenmodus(3) = 5;
        });
        const TADDaten vorher = Daten;
        const Taktauftrag tasten = lokalerTastenstring(Daten, 5, gWortHaupt, gWortSchleife);
        const double dauer = tasten.gesamtzeit();
        if (wegNachMs > 0)
            QTimer::singleShot(skaliert(wegNachMs), u.einheit.get(), [&u] { u.einheit->auflegen(); });

        // "Fertig" after a success; a failure closes the window itself.
        Abschluss<frmSend> fertig([](frmSend *d) { return d->cmdOk->isVisible() ? d->cmdOk : nullptr; });
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        QElapsedTimer uhr;
        uhr.start();
        frmSend::zeigen(QStringLiteral("1234"));

        QVERIFY2(uhr.elapsed() < dauer * 1000 + 3000, qPrintable(QString::number(uhr.elapsed())));
        ausgangPruefen(u, titel);
        QCOMPARE(fertig.gedrueckt, titel.isEmpty());
        QCOMPARE(u.einheit->simulator().programmierungen(), programmiert ? 1 : 0);
        // A character that was no answer is told as such, after an "E" to the unit.
        const bool stoerung = s.fruehesG || s.rauschenNach > 0;
        if (stoerung) {
            QCOMPARE(u.dialoge.meldungen.last().text, programmierMeldung(ProgrammierStatus::Stoerung));
            QTRY_VERIFY(empfangen.endsWith('E'));
            // "P", the code, part of the keys, "E".
            const qsizetype k = empfangen.size() - 6;
            QVERIFY(k < tasten.text.size());
            QCOMPARE(empfangen, "P1234" + tasten.text.left(k) + "E");
        }
        if (programmiert)
            QCOMPARE(u.einheit->simulator().einstellungen().Alarmdauer, quint8(42));
        QVERIFY(Daten == vorher);
    }
};

QTEST_MAIN(TestSendestoerungen)
#include "test_sendestoerungen.moc"
