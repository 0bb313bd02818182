// Where the firmware level is taken and compared, and the port command:
// the rules as the shell, the editors and the transfers call them, against
// the simulated unit on a pseudo-terminal; the port dialog driven offscreen.

#include "umgebung.h"
#include "core/model/dateischreiben.h"
#include "core/model/feldtabelle.h"
#include "gui/link/frmportwahl.h"
#include "gui/link/linkbefehle.h"
#include "core/model/firmware.h"
#include "core/model/stringtabelle.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {

// The values select the call that regeln() makes. Its data rows store them as int, and regeln()
// casts back with Lage(lage), so a new value needs both its rows and a case in the switch there.
enum Lage { Start, Editor, Senden, Ruecklesen, Laden };

// The warnings shown (with help topic 610): block and the two level lines.
QStringList warnungen(const FakeDialoge &d)
{
    QStringList w;
    for (const Meldung &m : d.meldungen) {
        // Boxes with another title are passed over. A case can therefore expect an empty list
        // although a failed query has put up a box of its own.
        if (m.titel != LadeText(text::FirmwareWarnungTitel))
            continue;
        // The first line of a block identifies which warning was shown, and block.von becomes its
        // tag in the result. A box with the right title but a wrong help topic adds no entry, so
        // the comparison in the test then fails.
        for (Textlauf block : {text::FirmwareWarnungAnschluss, text::FirmwareWarnungSenden, text::FirmwareWarnungLaden})
            if (m.text.startsWith(LadeText(block[0])) && m.hilfeThema == 610)
                w << QString::number(block.von) + QLatin1Char(':') + m.text.section(QLatin1Char('\n'), -2, -1);
    }
    return w;
}

// Runs the command of the modal dialog that opens next.
void imDialog(const std::function<void(frmPortWahl *)> &tun)
{
    // The timer fires only once an event loop runs, which here is the one inside the modal dialog.
    // So imDialog() must be called before the call that opens the dialog and blocks. The function
    // is captured by copy because the parameter is gone by the time the timer fires; what it
    // refers to must live until then.
    QTimer::singleShot(0, [tun] {
        auto *d = qobject_cast<frmPortWahl *>(QApplication::activeModalWidget());
        QVERIFY(d);
        tun(d);
    });
}

// Finds the button by its object name and gives null if there is none of that name, so renaming a
// button in the dialog breaks the clicks here.
QPushButton *knopf(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

} // namespace

// The tests act through the program's global state: they set port and level through zustand(),
// then read gFirmware, gPort and Daten, and count the boxes and window locks recorded by the fakes
// in Umgebung. A test that depends on a port or level sets it after creating its Umgebung.
class TestFirmwareRegeln : public QObject {
    Q_OBJECT
private slots:
    void regeln_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("vorher");    // gFirmware, or the file's level when loading
        QTest::addColumn<int>("einheit");   // -1: a unit that does not answer
        QTest::addColumn<QStringList>("warnung");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<bool>("weiter");   // send / read-back may start
        const QString z1 = LadeText(text::FirmwareGespeichert), z2 = LadeText(text::FirmwareAngeschlossen);
        // Builds the expected entry in the form warnungen() returns: block tag, colon, stored
        // level, line feed, level of the unit. The levels are strings because an unknown one is
        // shown as "?".
        const auto w = [&](Textlauf block, const char *a, const char *b) {
            return QStringList{QString::number(block.von) + QLatin1Char(':') + z1 + QLatin1String(a) + QLatin1Char('\n')
                               + z2 + QLatin1String(b)};
        };
        QTest::newRow("start online") << int(Start) << true << 7 << 4 << QStringList() << 4 << true;
        // The level-4 unit is connected but must not be asked: offline, the start replaces the
        // unknown level 0 by 7.
        QTest::newRow("start offline") << int(Start) << false << 0 << 4 << QStringList() << 7 << true;
        QTest::newRow("editor, other level")
            << int(Editor) << true << 5 << 6 << w(text::FirmwareWarnungAnschluss, "5", "6") << 6 << true;
        QTest::newRow("editor, same level") << int(Editor) << true << 6 << 6 << QStringList() << 6 << true;
        QTest::newRow("editor offline") << int(Editor) << false << 5 << 6 << QStringList() << 5 << true;
        // A silent unit counts as a difference here: the warning shows "?" for it and the level
        // drops to 0.
        QTest::newRow("editor, no answer")
            << int(Editor) << true << 7 << -1 << w(text::FirmwareWarnungAnschluss, "7", "?") << 0 << true;
        QTest::newRow("send, same level") << int(Senden) << true << 7 << 7 << QStringList() << 7 << true;
        // The refused send still leaves the level at the 7 just read from the unit, not at the
        // earlier 5.
        QTest::newRow("send, other level")
            << int(Senden) << true << 5 << 7 << w(text::FirmwareWarnungSenden, "5", "7") << 7 << false;
        QTest::newRow("send, no answer") << int(Senden) << true << 7 << -1 << QStringList() << 0 << false;
        // Unlike sending, reading back accepts another level without a warning; only a missing
        // answer stops it.
        QTest::newRow("read back, other level") << int(Ruecklesen) << true << 5 << 7 << QStringList() << 7 << true;
        QTest::newRow("read back, no answer") << int(Ruecklesen) << true << 5 << -1 << QStringList() << 0 << false;
        // A file of level 0 has no known level. With a level-2 unit it loads silently, with a
        // level-5 unit the warning shows "?" for the file.
        QTest::newRow("load old file, level-2 unit") << int(Laden) << true << 0 << 2 << QStringList() << 2 << true;
        QTest::newRow("load old file, level-5 unit")
            << int(Laden) << true << 0 << 5 << w(text::FirmwareWarnungLaden, "?", "5") << 5 << true;
        QTest::newRow("load file of another level")
            << int(Laden) << true << 6 << 7 << w(text::FirmwareWarnungLaden, "6", "7") << 7 << true;
        QTest::newRow("load offline") << int(Laden) << false << 6 << 7 << QStringList() << 6 << true;
    }
    void regeln()
    {
        QFETCH(int, lage);
        QFETCH(bool, online);
        QFETCH(int, vorher);
        QFETCH(int, einheit);
        QFETCH(QStringList, warnung);
        QFETCH(int, nachher);
        QFETCH(bool, weiter);
        Umgebung u;
        Stoerungen s;
        s.stumm = einheit < 0;
        // A silent unit still has to be created with some level, so -1 becomes 0; it is never
        // heard of, as stumm keeps the unit from answering.
        u.geraet(qMax(einheit, 0), s);
        zustand().portSetzen(online ? 1 : kPortOffline);
        zustand().firmwareSetzen(quint8(vorher));

        // Only the send and read-back cases overwrite this. In the rows for start, editor and
        // loading the column "weiter" is therefore true and checks nothing.
        bool ergebnis = true;
        switch (Lage(lage)) {
        case Start: firmwareBeimStart(); break;
        case Editor: firmwareBeimEditor(); break;
        case Senden: ergebnis = firmwareVorSenden(); break;
        case Ruecklesen: ergebnis = firmwareVorRuecklesen(); break;
        case Laden: {
            const QString datei = u.ordner.filePath(QStringLiteral("anlage.dat"));
            QString fehler;
            QVERIFY(DateiSpeichern(datei, &fehler));
            // The file was saved under the level in "vorher"; 3 occurs in none of the loading
            // rows. So the result must come from the file or the unit and not from a leftover: in
            // "load offline" the 6 can only be the file's.
            zustand().firmwareSetzen(3);
            QCOMPARE(DateiLaden(datei, firmwareLadeAblauf()).status, LadeStatus::Ok);
            break;
        }
        }
        QCOMPARE(warnungen(u.dialoge), warnung);
        QCOMPARE(int(gFirmware), nachher);
        QCOMPARE(ergebnis, weiter);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    // Offline refusal of the commands that need the unit.
    void offlineMeldung()
    {
        Umgebung u;
        // No port is set before this, so the test relies on a new Umgebung being offline.
        QVERIFY(!portOnlinePruefen());
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::OfflineMeldung));
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Information);
        zustand().portSetzen(1);
        QVERIFY(portOnlinePruefen());
        // Still one box, the one from the refusal: the check that succeeds must stay silent.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
    }

    // The dialog opens on the stored choice and tells which device each COM
    // option stands for and whether it is there.
    void dialogOeffnen()
    {
        Umgebung u;
        u.geraet(7);
        // The path lies in the test's own folder and no such device exists there, which gives COM
        // 2 its "not present" label below.
        portGeraetSetzen(gIniPfad, 2, u.ordner.filePath(QStringLiteral("weg")));
        // Port numbers start at 1 and option indexes at 0: port 3 must check option 2, and port 5,
        // the Offline choice, option 4.
        for (int port : {3, 5}) {
            zustand().portSetzen(quint8(port));
            frmPortWahl d(nullptr, {});
            QCOMPARE(d.windowTitle(), LadeText(text::PortwahlTitel));
            QVERIFY(d.optPort(port - 1)->isChecked());
            QCOMPARE(d.optPort(0)->text(), QStringLiteral("COM: 1"));
            QCOMPARE(d.optPort(3)->text(), QStringLiteral("COM: 4"));
            QCOMPARE(d.optPort(4)->text(), QStringLiteral("COM: Offline"));
            QCOMPARE(d.cboGeraet(0)->currentText(), u.einheit->pfad());
            QCOMPARE(d.lblGeraet(0)->text(), LadeText(text::PortZugriffErlaubt));
            QCOMPARE(d.lblGeraet(1)->text(), LadeText(text::PortNichtVorhanden));
        }
        frmPortWahl d(nullptr, {});
        QTest::mouseClick(knopf(&d, "cmdHelp"), Qt::LeftButton);
        QCOMPARE(u.dialoge.hilfe, QList<int>{410});
    }

    // A present device picked for a COM option is stored under "Ports".
    void geraetWaehlen()
    {
        Umgebung u;
        u.geraet(7);
        // The second argument lists the devices offered for choice. The pseudo-terminal is passed
        // in by hand so that findText() below has an entry to find.
        frmPortWahl d(nullptr, {SeriellerPort{u.einheit->pfad(), u.einheit->pfad(), {}, {}, {}}});
        QComboBox *cbo = d.cboGeraet(1);
        QCOMPARE(d.lblGeraet(1)->text(), LadeText(text::PortNichtVorhanden));
        cbo->setCurrentIndex(cbo->findText(u.einheit->pfad()));
        QCOMPARE(d.lblGeraet(1)->text(), LadeText(text::PortZugriffErlaubt));
        d.optPort(1)->setChecked(true);
        QTest::mouseClick(knopf(&d, "cmdOk"), Qt::LeftButton);
        QCOMPARE(portGeraet(gIniPfad, 2), u.einheit->pfad());
        // Two separate entries are written on OK: the device path for COM 2, and the chosen port,
        // option index 1 plus 1.
        QCOMPARE(profilLesen(gIniPfad, QStringLiteral("Main"), QStringLiteral("Port"), QString()), QStringLiteral("2"));
    }

    // A settings file that cannot be written is reported; the choice itself
    // still holds for this run.
    void einstellungenNichtSchreibbar()
    {
        Umgebung u;
        // The path of a folder stands in for the settings file. It cannot be opened for writing as
        // a file, so saving fails without any change of access rights.
        zustand().iniPfadSetzen(u.ordner.path());
        frmPortWahl d(nullptr, {});
        d.optPort(2)->setChecked(true);
        QTest::mouseClick(knopf(&d, "cmdOk"), Qt::LeftButton);
        QCOMPARE(int(gPort), 3);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::EinstellungenNichtGeschrieben) + gIniPfad);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void portBefehl_data()
    {
        QTest::addColumn<bool>("warOnline");
        QTest::addColumn<int>("alteStufe");
        QTest::addColumn<int>("wahl");      // option index, -1 = Cancel
        QTest::addColumn<int>("einheit");
        QTest::addColumn<bool>("warnung");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("ini");
        // The stored level 7 differs from the unit's 5, yet there is no warning, because the
        // program was offline before the choice.
        QTest::newRow("offline to COM 1: no warning") << false << 7 << 0 << 5 << false << 5 << "1";
        QTest::newRow("online, unit of another level") << true << 5 << 0 << 6 << true << 6 << "1";
        QTest::newRow("online, same level") << true << 6 << 0 << 6 << false << 6 << "1";
        QTest::newRow("to Offline") << true << 6 << 4 << 6 << false << 0 << "5";
        // The unit has level 5 but the level stays 6, since a cancelled dialog asks nothing. The
        // port entry stays empty too: setting the port through zustand() in the test does not
        // write it.
        QTest::newRow("Cancel") << true << 6 << -1 << 5 << false << 6 << "";
    }
    // The whole port command: dialog, query, warning, settings file.
    void portBefehl()
    {
        QFETCH(bool, warOnline);
        QFETCH(int, alteStufe);
        QFETCH(int, wahl);
        QFETCH(int, einheit);
        QFETCH(bool, warnung);
        QFETCH(int, stufe);
        QFETCH(QString, ini);
        Umgebung u;
        u.geraet(einheit);
        zustand().portSetzen(warOnline ? 1 : kPortOffline);
        zustand().firmwareSetzen(quint8(alteStufe));
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        // Created after the port and level have been set up, so that only signals from the command
        // itself are counted.
        const QSignalSpy angesagt(&zustand(), &Zustand::geaendert);

        imDialog([&](frmPortWahl *d) {
            // The main window must already be locked while the dialog is open, and by exactly one
            // level; after the command the depth has to be back at 0.
            QCOMPARE(u.fenster.sperrTiefe(), 1);
            if (wahl < 0) {
                // Another option is chosen before Cancel, so that a dialog which stored its choice
                // anyway would be noticed: the settings file would then hold "3" instead of
                // nothing.
                d->optPort(2)->setChecked(true);
                QTest::mouseClick(knopf(d, "cmdCancel"), Qt::LeftButton);
                return;
            }
            d->optPort(wahl)->setChecked(true);
            QTest::mouseClick(knopf(d, "cmdOk"), Qt::LeftButton);
        });
        QCOMPARE(PortWahlZeigen(), wahl >= 0);
        QCOMPARE(int(gFirmware), stufe);
        QCOMPARE(warnungen(u.dialoge).size(), warnung ? 1 : 0);
        QCOMPARE(profilLesen(gIniPfad, QStringLiteral("Main"), QStringLiteral("Port"), QString()), ini);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
        // What shows the port hears of the choice, of a cancel nothing.
        QCOMPARE(angesagt.isEmpty(), wahl < 0);
        // After Cancel this is true as well, because that row starts on port 1 and must keep it.
        QCOMPARE(gPortOnline, wahl == 4 ? false : true);
        // Bytes at the unit are the proof of a query. None may arrive after Cancel or after the
        // change to Offline.
        QCOMPARE(empfangen.isEmpty(), wahl < 0 || wahl == 4);
    }

    // A query that finds no unit leaves the level unknown (0). That must
    // change nothing in the record: not its words on the way to a unit of
    // the newer vocabulary, not the level a save writes.
    void fehlgeschlageneAbfrageAendertNichts_data()
    {
        QTest::addColumn<bool>("ueberDatei");
        QTest::newRow("port changed to a level-7 unit") << false;
        QTest::newRow("file loaded, then saved") << true;
    }
    // Both ways start with a unit that stays silent. One then changes to a second unit that
    // answers, the other loads a file and saves it again; each compares the record with what it
    // was before.
    void fehlgeschlageneAbfrageAendertNichts()
    {
        QFETCH(bool, ueberDatei);
        Umgebung u;
        Stoerungen stumm;
        stumm.stumm = true;
        u.geraet(7, stumm);
        // Text fields hold word numbers counted from 1, so 32 stands for gWortHaupt.at(31). The
        // later checks build on this starting value.
        QCOMPARE(Daten.Haupttext(1), quint8(32));   // "*"
        const TADDaten frisch = Daten;
        if (!ueberDatei) {
            firmwareBeimStart();
            QCOMPARE(int(gFirmware), 0);
            QVERIFY(Daten == frisch);
            // A second unit on its own pseudo-terminal, entered as COM 2, lets the level go from
            // unknown to 7 by a real port change while the first one remains silent.
            PtySimulator zweite(Simulator(7, QStringLiteral("1234"), {}));
            QString fehler;
            QVERIFY2(zweite.starten(&fehler), qPrintable(fehler));
            portGeraetSetzen(gIniPfad, 2, zweite.pfad());
            imDialog([&](frmPortWahl *d) {
                d->optPort(1)->setChecked(true);
                QTest::mouseClick(knopf(d, "cmdOk"), Qt::LeftButton);
            });
            QVERIFY(PortWahlZeigen());
            QCOMPARE(int(gFirmware), 7);
            QVERIFY(Daten == frisch);
            // The bytes being equal is not enough, since the word lists may differ between levels:
            // the same numbers must also still name the same words.
            QCOMPARE(gWortHaupt.at(Daten.Haupttext(1) - 1), QStringLiteral("*"));
            QCOMPARE(gWortSchleife.at(Daten.Schleifentext(2) - 1), QStringLiteral("kein Text"));
            return;
        }
        const QString datei = u.ordner.filePath(QStringLiteral("stufe7.dat"));
        TADDaten d = frisch;
        d.FirmwareDatei = 7;
        d.Haupttext(2) = 26;   // "Fehler" in the words of level 7
        // The bytes are written directly and not by DateiSpeichern(), so that the file carries
        // level 7 whatever gFirmware holds at the moment.
        QVERIFY(bytesSicherSchreiben(datei, datenZuBytes(d), nullptr));
        QCOMPARE(DateiLaden(datei, firmwareLadeAblauf()).status, LadeStatus::Ok);
        QCOMPARE(int(gFirmware), 0);
        const QString kopie = u.ordner.filePath(QStringLiteral("kopie.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(kopie, &fehler));
        QFile f(kopie);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The copy must match byte for byte. It would differ if the save wrote the unknown level 0
        // in place of 7, or if word 26 had been converted on loading.
        QCOMPARE(f.readAll(), datenZuBytes(d));
    }
};

// The class is declared in a source file and not in a header, so its moc output has to be included
// below; without it the members that Q_OBJECT declares would have no definition.
QTEST_MAIN(TestFirmwareRegeln)
#include "test_firmwareregeln.moc"
