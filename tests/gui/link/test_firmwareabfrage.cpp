// The firmware query of the program, through its own serial code, against
// the simulated unit on a real pseudo-terminal.

#include "umgebung.h"
#include "core/link/zeitmass.h"
#include "core/link/austausch.h"
#include "gui/link/frmhinweis1.h"
#include "core/link/leitungsereignis.h"
#include "core/link/programmieren.h"
#include "core/link/schnittstelle.h"
#include "core/link/verbindung.h"
#include "gui/link/linkbefehle.h"
#include "core/model/stringtabelle.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {

QString keineDaten()
{
    return TexteZeilenweise(text::KeineGueltigenDaten).trimmed();
}

} // namespace

class TestFirmwareAbfrage : public QObject {
    Q_OBJECT
private slots:
    void stufen_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QByteArray>("gesendet");
        for (int s = 0; s <= 8; ++s)
            QTest::addRow("level %d", s) << s << QByteArray(s < 3 ? "PEVS" : "PEV");
    }
    // Each level comes back; below 3 it is taken from the data block, below
    // 6 the record loses what such a unit lacks, above 7 the program ends.
    void stufen()
    {
        QFETCH(int, stufe);
        QFETCH(QByteArray, gesendet);
        Umgebung u;
        u.geraet(stufe);
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        for (int i = 1; i <= 3; ++i)
            zustand().aendern([&](TADDaten &d) { d.Ausloesung(i) = 0; });
        zustand().aendern([&](TADDaten &d) { d.ScharfMeldung = 1; });
        StandMerken();

        QCOMPARE(int(FirmwareAbfrage()), stufe);
        QCOMPARE(empfangen, gesendet);
        QCOMPARE(Daten.Ausloesung(2), quint8(stufe < 6 ? 1 : 0));
        QCOMPARE(Daten.ScharfMeldung, quint8(stufe < 6 ? 0 : 1));
        QCOMPARE(u.fenster.sperrungen, 1);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
        QVERIFY(!QApplication::overrideCursor());
        if (stufe > 7) {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QVERIFY(u.dialoge.meldungen.at(0).text.startsWith(LadeText(text::FirmwareNichtUnterstuetzt)
                                                              + QStringLiteral("8")
                                                              + LadeText(text::FirmwareNichtUnterstuetztVon)));
            QCOMPARE(u.fenster.geschlossen, 1);
        } else {
            QVERIFY(u.dialoge.meldungen.isEmpty());
            QCOMPARE(u.fenster.geschlossen, 0);
        }
    }

    void stoerungen_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("silent unit") << 7 << 0 << 0;
        QTest::newRow("garbage before answers") << 7 << 1 << 0;
        QTest::newRow("G with line feed") << 7 << 2 << 0;
        QTest::newRow("answers too late") << 7 << 3 << 0;
        QTest::newRow("slow but in time") << 6 << 4 << 6;
        QTest::newRow("wrong digit in the block of a level-1 unit") << 1 << 5 << 3;
    }
    // A query without a clean "G" fails with 8001..8005 and leaves the
    // record alone, its box under the normal pointer; a slow unit within the
    // window is fine.
    void stoerungen()
    {
        QFETCH(int, stufe);
        QFETCH(int, art);
        QFETCH(int, ergebnis);
        Stoerungen s;
        s.stumm = art == 0;
        s.muell = art == 1 ? QByteArray("?") : QByteArray();
        s.zeilenvorschub = art == 2;
        s.langsam = art == 3 ? 700 : art == 4 ? 200 : 0;
        s.falscheVersion = art == 5 ? 3 : -1;
        Umgebung u;
        u.geraet(stufe, s);
        zustand().aendern([&](TADDaten &d) { d.ScharfMeldung = 1; });
        bool sanduhrUeberBox = false, hinweisUeberBox = false;
        u.dialoge.beiMeldung = [&] {
            sanduhrUeberBox |= QApplication::overrideCursor() && QApplication::overrideCursor()->shape() != Qt::ArrowCursor;
            for (QWidget *w : QApplication::topLevelWidgets())
                hinweisUeberBox |= qobject_cast<frmHinweis1 *>(w) && w->isVisible();
        };

        QCOMPARE(int(FirmwareAbfrage()), ergebnis);
        QVERIFY(!sanduhrUeberBox);
        QVERIFY(!hinweisUeberBox);
        QVERIFY(!QApplication::overrideCursor());
        if (ergebnis == 0) {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen.at(0).titel, LadeText(text::KeineGueltigenDatenTitel));
            QCOMPARE(u.dialoge.meldungen.at(0).text.trimmed(), keineDaten());
            QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Stop);
            QCOMPARE(Daten.ScharfMeldung, quint8(1));
        } else {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        }
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    // Offline: nothing is asked and nothing shown.
    void offline()
    {
        Umgebung u;
        u.geraet(7);
        zustand().portSetzen(kPortOffline);
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        QCOMPARE(int(FirmwareAbfrage()), 0);
        QTest::qWait(50);
        QVERIFY(empfangen.isEmpty());
        QCOMPARE(u.fenster.sperrungen, 0);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // A port that cannot be opened: the system's reason, in quotes, after
    // the COM number with its leading blank.
    void oeffnungsfehler()
    {
        Umgebung u;
        portGeraetSetzen(gIniPfad, 2, u.ordner.filePath(QStringLiteral("kein-geraet")));
        zustand().portSetzen(2);
        QCOMPARE(int(FirmwareAbfrage()), 0);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        const QString text = u.dialoge.meldungen.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("Das Öffnen der Schnittstelle COM 2 verursachte folgenden Fehler:\n\"")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char('"')) && text.size() > 60);
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Stop);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    void beendenMitAenderungen_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("speichernGelingt");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("geschlossen");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("save, then end") << Antwort::Ja << true << 1 << 1 << 9;
        QTest::newRow("end without saving") << Antwort::Nein << true << 0 << 1 << 9;
        QTest::newRow("saving cancelled: the program stays") << Antwort::Ja << false << 1 << 0 << 0;
    }
    // An unsupported unit ends the program, but unsaved changes are offered
    // for saving first, once.
    void beendenMitAenderungen()
    {
        QFETCH(Antwort, antwort);
        QFETCH(bool, speichernGelingt);
        QFETCH(int, gespeichert);
        QFETCH(int, geschlossen);
        QFETCH(int, ergebnis);
        Umgebung u;
        u.geraet(9);
        zustand().aendern([&](TADDaten &d) { d.Alarmdauer = quint8(Daten.Alarmdauer + 1); });
        u.dialoge.antworten = {Antwort::Ok, antwort};
        u.fenster.speichernGelingt = speichernGelingt;

        QCOMPARE(int(FirmwareAbfrage()), ergebnis);
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QCOMPARE(u.dialoge.meldungen.at(1).knoepfe, Knoepfe::JaNein);
        QCOMPARE(u.dialoge.meldungen.at(1).text, LadeText(text::VorBeendenSpeichern));
        QCOMPARE(u.fenster.gespeichert, gespeichert);
        QCOMPARE(u.fenster.geschlossen, geschlossen);
        // Closing the main window asks about unsaved changes itself; the
        // user has answered once already.
        QVERIFY(!u.fenster.geaendertBeimSchliessen);
    }

    // A unit above the supported levels found at start-up, before the event
    // loop runs: closing the main window alone would leave the process
    // running without a window, so the program is also told to quit.
    void beendenVorDerEreignisschleife()
    {
        struct Abfangen : QObject {
            int aufrufe = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (o != qApp || e->type() != QEvent::MetaCall)
                    return false;
                ++aufrufe;
                return true; // this test run must go on
            }
        } quit;
        Umgebung u;
        u.geraet(8);
        QWidget haupt;
        haupt.show();
        u.fenster.widget = &haupt;
        u.fenster.beimSchliessen = [&] { haupt.close(); };
        QCOMPARE(int(FirmwareAbfrage()), 8);
        QVERIFY(!haupt.isVisible());
        qApp->installEventFilter(&quit);
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        qApp->removeEventFilter(&quit);
        QCOMPARE(quit.aufrufe, 1);
    }

    void leitungGetrennt_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("Cancel") << Antwort::Abbrechen;
        QTest::newRow("OK") << Antwort::Ok;
    }
    // The unit drops the line in the middle of the query, the device goes
    // with it: one message that the connection was lost, no box that asks
    // whether to ignore it (whatever it would be answered); nothing hangs.
    void leitungGetrennt()
    {
        QFETCH(Antwort, antwort);
        Stoerungen s;
        s.auflegenNach = 2;
        Umgebung u;
        u.geraet(7, s);
        u.dialoge.antworten = {antwort};
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(int(FirmwareAbfrage()), 0);
        QVERIFY(uhr.elapsed() < 3000);
        QCOMPARE(u.dialoge.titel(), QStringList({LadeText(text::VerbindungVerlorenTitel)}));
        QCOMPARE(u.dialoge.meldungen.at(0).text, meldungVerbindungVerloren(Verlustfolge::NichtsGelesen));
        QCOMPARE(u.dialoge.meldungen.at(0).knoepfe, Knoepfe::Ok);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    void fehlerbox_data()
    {
        QTest::addColumn<Leitungsereignis>("ereignis");
        QTest::addColumn<int>("wie_oft");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<bool>("ergebnis");
        const QStringList keine;
        QTest::newRow("framing error: ignored") << Leitungsereignis::Rahmenfehler << 1 << Antwort::Ok << keine << true;
        QTest::newRow("ring: ignored") << Leitungsereignis::Klingeln << 1 << Antwort::Ok << keine << true;
        QTest::newRow("overrun, OK goes on")
            << Leitungsereignis::Ueberlauf << 1 << Antwort::Ok << QStringList{LadeText(text::LeitungUeberlauf)} << true;
        QTest::newRow("overrun, Cancel ends the send") << Leitungsereignis::Ueberlauf << 1 << Antwort::Abbrechen
                                                       << QStringList{LadeText(text::LeitungUeberlauf)} << false;
        QTest::newRow("repeated report, one box") << Leitungsereignis::SendepufferVoll << 5 << Antwort::Ok
                                                  << QStringList{LadeText(text::LeitungSendepuffer)} << true;
    }
    // A report in the middle of a paced send over the real port: ignored
    // kinds do nothing, the error box lets the send go on (OK) or closes
    // the port so that the send fails at once (Cancel).
    void fehlerbox()
    {
        QFETCH(Leitungsereignis, ereignis);
        QFETCH(int, wie_oft);
        QFETCH(Antwort, antwort);
        QFETCH(QStringList, boxen);
        QFETCH(bool, ergebnis);
        Umgebung u;
        u.geraet(7);
        u.dialoge.antworten = {antwort};
        QSerialPort port;
        QString fehler;
        QVERIFY2(schnittstelleOeffnen(port, u.einheit->pfad(), &fehler), qPrintable(fehler));
        Leitungswaechter waechter(&port, leitungsFehlerBox);
        Verbindung v(&port);
        v.empfangSetzen(true);
        // At the program's interval: the unit's answers must come within
        // it, and a shorter one leaves the machine too little time to pass
        // them on (30 ms were 8 ms on the tests' time scale).
        QVERIFY(v.SendString(kLokalIntervall, "P"));
        QVERIFY(v.SendString(kLokalIntervall, "1234"));
        QTimer::singleShot(skaliert(50), &port, [&] {
            for (int i = 0; i < wie_oft; ++i)
                waechter.melden(ereignis);
        });
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(v.SendString(kLokalIntervall, "*#*9#0"), ergebnis);
        QVERIFY(uhr.elapsed() < 1000);
        QStringList gezeigt;
        for (const Meldung &m : u.dialoge.meldungen) {
            QCOMPARE(m.titel, LadeText(text::LeitungsfehlerFrage));
            gezeigt << m.text;
        }
        QCOMPARE(gezeigt, boxen);
        QCOMPARE(u.dialoge.piepse, int(boxen.size()));
        QCOMPARE(port.isOpen(), antwort != Antwort::Abbrechen || boxen.isEmpty());
        QCOMPARE(u.einheit->simulator().programmierungen(), ergebnis ? 1 : 0);
    }

    // A character written just before the exchange ends still reaches the
    // unit: closing the port must not drop what is not yet on the line.
    void schliessenSendetNochAus()
    {
        Umgebung u;
        u.geraet(7);
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        {
            Austausch a(leitungsFehlerBox);
            QString fehler;
            QVERIFY2(a.oeffnen(u.einheit->pfad(), &fehler), qPrintable(fehler));
            a.verbindung().senden('E');
        }
        QTRY_COMPARE_WITH_TIMEOUT(empfangen, QByteArray("E"), 1000);
    }

    // The notice is up while the unit is asked: the text between two
    // blanks each side, the program title as caption, a margin all round;
    // the windows behind it take no clicks meanwhile.
    void hinweisfenster()
    {
        Umgebung u;
        u.geraet(7);
        // Stands for the main window with its overview: no clicks while the
        // unit is asked, so no second exchange can start.
        QWidget haupt;
        auto *element = new QPushButton(QStringLiteral("Element"), &haupt);
        int klicks = 0;
        connect(element, &QPushButton::clicked, this, [&] { ++klicks; });
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        // Through the window system, where a modal window blocks the others.
        const auto klicken = [&] {
            QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {}, element->geometry().center());
        };
        bool gesehen = false;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) {
            if (c != 'P')
                return;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *h = qobject_cast<frmHinweis1 *>(w);
                if (!h || !h->isVisible())
                    continue;
                gesehen = true;
                QCOMPARE(h->Label1()->text(),
                         QStringLiteral("  ") + LadeText(text::FirmwareWirdErmittelt) + QStringLiteral("  "));
                QCOMPARE(h->windowTitle(), programmTitel());
                const QRect innen = h->rect().adjusted(6, 6, -6, -6);
                QVERIFY(innen.contains(h->Label1()->geometry()));
                QVERIFY(h->Label1()->height() >= h->Label1()->sizeHint().height() * 3 / 2 - 1);
                QVERIFY(QApplication::overrideCursor());
                klicken();
            }
        });
        QCOMPARE(int(FirmwareAbfrage()), 7);
        QVERIFY(gesehen);
        QCOMPARE(klicks, 0);
        klicken();
        QCOMPARE(klicks, 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmHinweis1 *>(w) || !w->isVisible());
    }
};

QTEST_MAIN(TestFirmwareAbfrage)
#include "test_firmwareabfrage.moc"
