// Remote programming end to end: the command's instructions and transfer
// window against the simulated local unit on a real pseudo-terminal, with a
// simulated distant unit on its telephone line that takes the keys.

#include "geraetefelder.h"
#include "deskriptoren.h"
#include "umgebung.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/tasten/tastenfolge.h"
#include "gui/link/sendeanzeige.h"
#include "gui/remote/fernprogrammierung.h"
#include "gui/remote/frmfernintro.h"
#include "gui/remote/frmfernsend.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

class TestFernprogrammierung : public QObject {
    Q_OBJECT

    // A run of the command: the instructions answered by aufIntro, the
    // transfer window handed to imFenster every few ms while it is up. The
    // send waits in event loops below these calls, so they must not wait
    // themselves: they look and act, and return.
    struct Lauf {
        QByteArray empfangen;       // what reached the local unit
        Taktauftrag auftrag;
        QStringList fenster;        // dialogs in the order they opened
        QStringList gesamt, rest;   // the time fields after each key
        QString echo;
        bool gesendet = false;
        bool erledigt = false;      // imFenster has done its part
        int offenWaehrendIntro = -1;
        QPointer<frmFernSend> senden;
        QObject mitschrift;         // keeps recording until the test ends
    };

    void ausfuehren(Umgebung &u, Lauf &l, const std::function<void(QDialog &)> &aufIntro,
                    const std::function<void(frmFernSend &, Lauf &)> &imFenster)
    {
        connect(u.einheit.get(), &PtySimulator::empfangen, &l.mitschrift, [&l](char c) {
            l.empfangen += c;
            if (l.senden) {
                l.gesamt << l.senden->anzeige()->lblZeit(0)->text();
                l.rest << l.senden->anzeige()->lblZeit(1)->text();
            }
        });
        QTimer wache;
        connect(&wache, &QTimer::timeout, this, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            const bool neu = l.fenster.isEmpty() || l.fenster.last() != w->objectName();
            if (neu)
                l.fenster << w->objectName();
            if (auto *intro = qobject_cast<frmFernIntro *>(w); intro && neu) {
                l.offenWaehrendIntro = offeneDeskriptoren(u.einheit->pfad());
                aufIntro(*intro);
            } else if (auto *s = qobject_cast<frmFernSend *>(w); s && !l.erledigt) {
                l.senden = s;
                l.auftrag = s->auftrag();
                imFenster(*s, l);
            }
        });
        wache.start(5);
        FernProgrammieren();
        wache.stop();
    }

    // Enter where the window's focus is.
    static void enter(QWidget &w) { QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return); }

    // Once every key is out: notes the echo and closes with Enter (OK).
    static void bisFertig(frmFernSend &s, Lauf &l)
    {
        if (!s.cmdOk()->isEnabled())
            return;
        QVERIFY(!s.cmdCancel()->isEnabled());
        l.erledigt = true;
        l.gesendet = s.gesendet();
        l.echo = s.anzeige()->txtOutput()->toPlainText();
        enter(s);
    }

private slots:
    void init() { zustand().experteSetzen(false); }

    void programmieren_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("experte");
        QTest::newRow("level 5") << 5 << false;
        QTest::newRow("level 7, expert echo") << 7 << true;
    }
    // The whole key string goes out at the remote pace and the distant unit
    // then holds the record's settings; the local unit only passed them on.
    void programmieren()
    {
        QFETCH(int, stufe);
        QFETCH(bool, experte);
        Umgebung u;
        u.geraet(7);
        u.einheit->simulator().ferneAnschliessen(Simulator(stufe, QStringLiteral("4729")));
        zustand().experteSetzen(experte);
        zustand().firmwareSetzen(quint8(stufe));
        zustand().aendern([](TADDaten &d) {
            d.Alarmdauer = 45;
            d.Rufnummer(2) = QStringLiteral("0301 234 56");
            d.Haupttext(2) = 7;
            d.Schleifenmodus(3) = 4;
            d.Waehlpause = 3;
            d.ImpulsdauerR2 = 9;
            d.CodeNeu = QStringLiteral("8642");
        });
        const TADDaten vorher = Daten;
        // The unit keeps a number as its keys came: without the blanks.
        TADDaten soll = Daten;
        soll.Rufnummer(2) = QStringLiteral("030123456");

        Lauf l;
        ausfuehren(u, l, enter, bisFertig);
        QCOMPARE(l.fenster, QStringList({"frmFernIntro", "frmFernSend"}));
        QCOMPARE(l.offenWaehrendIntro, 1);   // only the simulator's own side
        QVERIFY(l.gesendet);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(l.empfangen, l.auftrag.text);
        QVERIFY(l.empfangen.startsWith("F*#*") && l.empfangen.endsWith("0E"));
        QVERIFY(!l.empfangen.contains(' '));
        QCOMPARE(l.auftrag.intervall, 200);

        const Simulator &lokal = u.einheit->simulator();
        QCOMPARE(lokal.programmierungen(), 0);
        QVERIFY(!lokal.fernVerbunden());
        QCOMPARE(lokal.ferne()->programmierungen(), 1);
        QStringList abweichend;
        for (const FeldUnterschied &f : unterschiede(soll, lokal.ferne()->einstellungen()))
            if (geraetefelder(stufe).contains(f.name))
                abweichend << f.name;
        QCOMPARE(abweichend.join(QLatin1Char(',')), QString());
        // The record changed in one field: the distant unit now opens with
        // the code it took, and the next transfer presets it.
        TADDaten erwartet = vorher;
        erwartet.CodeAlt = QStringLiteral("8642");
        QVERIFY(Daten == erwartet);
        // What was sent is kept as a backup, as after a local programming.
        const QList<Sicherung> gesichert = sicherungen();
        QCOMPARE(gesichert.size(), 1);
        QCOMPARE(gesichert.at(0).aktion, SicherungsAktion::Gesendet);
        QCOMPARE(gesichert.at(0).stufe, stufe);
        const LadeErgebnis sicherung = dateiLesen(gesichert.at(0).pfad);
        QCOMPARE(sicherung.status, LadeStatus::Ok);
        // Stored as a unit of the record's level holds it.
        TADDaten gesichertSoll = erwartet;
        gesichertSoll.FirmwareDatei = quint8(stufe);
        QVERIFY(sicherung.daten == gesichertSoll);

        // The estimate: keys x 200 ms x 1.15, counting down to "0 s" with the last key.
        const QString gesamt = zeitGesamtText(l.empfangen.size() * 0.2 * 1.15);
        QCOMPARE(l.gesamt.first(), gesamt);
        QCOMPARE(l.gesamt.last(), gesamt);
        QCOMPARE(l.rest.last(), QStringLiteral("0 s"));
        const auto sekunden = [](const QString &t) { return t.section(QLatin1Char(' '), 0, 0).toInt(); };
        for (int i = 1; i < l.rest.size(); ++i)
            QVERIFY(sekunden(l.rest.at(i)) <= sekunden(l.rest.at(i - 1)));
        QVERIFY(sekunden(l.rest.first()) > 20);

        // The echo shows every key but the new code.
        if (experte) {
            QByteArray maskiert = l.empfangen;
            for (int i : l.auftrag.verdeckt)
                maskiert[i] = '*';
            QCOMPARE(l.auftrag.verdeckt.size(), 4);
            QCOMPARE(l.echo, QString::fromLatin1(maskiert));
            QVERIFY(!l.echo.contains(QStringLiteral("8642")));
        }
        QCOMPARE(offeneDeskriptoren(u.einheit->pfad()), 1);
    }

    void abbrechen_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Cancel") << "cmdCancel";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("closing the window") << "close";
    }
    // Stopped in the pause after the 10th key: exactly those ten keys and
    // "E" reached the local unit, with one beep and no message; the distant
    // unit took nothing and the call is over.
    void abbrechen()
    {
        QFETCH(QString, wie);
        Umgebung u;
        u.geraet(7);
        u.einheit->simulator().ferneAnschliessen(Simulator(7, QStringLiteral("4729")));
        int fertigNach = -1;
        Lauf l;
        ausfuehren(u, l, enter, [&](frmFernSend &s, Lauf &lauf) {
            if (lauf.empfangen.size() < 10)
                return;
            lauf.erledigt = true;
            fertigNach = int(lauf.empfangen.size());
            if (wie == QLatin1String("Esc"))
                QTest::keyClick(&s, Qt::Key_Escape);
            else if (wie == QLatin1String("close"))
                s.close();
            else
                QTest::mouseClick(s.cmdCancel(), Qt::LeftButton);
        });
        QCOMPARE(fertigNach, 10);
        QTRY_COMPARE_WITH_TIMEOUT(l.empfangen, l.auftrag.text.left(10) + "E", 1000);
        QCOMPARE(u.dialoge.piepse, 1);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.einheit->simulator().ferne()->programmierungen(), 0);
        QVERIFY(!u.einheit->simulator().fernVerbunden());
        QCOMPARE(offeneDeskriptoren(u.einheit->pfad()), 1);
        // A transfer stopped short is no state of the unit worth keeping.
        QVERIFY(sicherungen().isEmpty());
    }

    // Cancelling the instructions opens nothing else and leaves the port
    // alone: nothing reaches the unit.
    void introAbbrechen()
    {
        Umgebung u;
        u.geraet(7);
        Lauf l;
        ausfuehren(u, l, [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, {});
        QCOMPARE(l.fenster, QStringList{"frmFernIntro"});
        QCOMPARE(l.offenWaehrendIntro, 1);
        QTest::qWait(100);
        QVERIFY(l.empfangen.isEmpty());
        QCOMPARE(offeneDeskriptoren(u.einheit->pfad()), 1);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    void portGeschlossen_data()
    {
        QTest::addColumn<bool>("aufgelegt");
        QTest::newRow("Cancel on a line-error box") << false;
        QTest::newRow("the line drops") << true;
    }
    // The port closes under the running send: the transfer ends at once as
    // failed, never as done: with the transfer-error message after the
    // line-error box, or, when the device went, with the message of a lost
    // connection.
    void portGeschlossen()
    {
        QFETCH(bool, aufgelegt);
        Stoerungen s;
        if (aufgelegt)
            s.auflegenNach = 12;
        Umgebung u;
        u.geraet(7, s);
        u.einheit->simulator().ferneAnschliessen(Simulator(7, QStringLiteral("4729")));
        u.dialoge.antworten = {Antwort::Abbrechen};
        bool okFrei = false, gemeldet = false;
        Lauf l;
        ausfuehren(u, l, enter, [&](frmFernSend &w, Lauf &lauf) {
            if (w.cmdOk()->isEnabled()) { // reported as done: the fault
                okFrei = lauf.erledigt = true;
                w.accept();
                return;
            }
            if (aufgelegt || gemeldet || lauf.empfangen.size() < 5)
                return;
            gemeldet = true;
            emit w.austausch().port().errorOccurred(QSerialPort::ReadError);
        });
        QVERIFY(!okFrei);
        QStringList titel = u.dialoge.titel();
        // A line that goes down with the device is one message of its own.
        QCOMPARE(titel, aufgelegt ? QStringList{LadeText(text::VerbindungVerlorenTitel)}
                                  : QStringList(
                                      {LadeText(text::LeitungsfehlerFrage), LadeText(text::UebertragungsfehlerTitel)}));
        QCOMPARE(u.dialoge.meldungen.last().text, aufgelegt ? meldungVerbindungVerloren(Verlustfolge::FernTeilweise)
                                                            : LadeText(text::Uebertragungsfehler));
        QVERIFY(l.empfangen.size() < l.auftrag.text.size());
        if (u.einheit->simulator().ferne())
            QCOMPARE(u.einheit->simulator().ferne()->programmierungen(), 0);
        QVERIFY(sicherungen().isEmpty());
    }

    // A port that cannot be opened: the open error (2060, 2061) and the
    // window closes by itself; nothing is sent, no transfer error follows.
    void oeffnungsfehler()
    {
        Umgebung u;
        u.geraet(7);
        portGeraetSetzen(gIniPfad, 1, u.ordner.filePath(QStringLiteral("kein-geraet")));
        Lauf l;
        ausfuehren(u, l, enter, [](frmFernSend &, Lauf &) {});
        QCOMPARE(l.fenster, QStringList{"frmFernIntro"});
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen[0].text.startsWith(LadeText(text::FernOeffnungsfehler[0]) + QStringLiteral(" 1")
                                                       + LadeText(text::FernOeffnungsfehler[1])));
        QCOMPARE(u.dialoge.meldungen[0].symbol, Symbol::Stop);
        QVERIFY(l.empfangen.isEmpty());
    }
};

QTEST_MAIN(TestFernprogrammierung)
#include "test_fernprogrammierung.moc"
