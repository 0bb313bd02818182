// Programming the unit and reading it back through the windows, against
// the simulated unit on a real pseudo-terminal: the round trip at levels
// 5, 6 and 7, a refused or mistyped code, a cancelled code entry, a silent
// unit, cancel during the key string, a dropped line, a main text that
// spells "EOF", the expert views.

#include "umgebung.h"
#include "core/model/programmeinstellungen.h"
#include "uebertragungsdaten.h"
#include "dialogtreiber.h"
#include "ruecklesetreiber.h"
#include "core/link/datenblock.h"
#include "core/link/programmieren.h"
#include "core/link/ruecklesen.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmreceive.h"
#include "gui/link/frmsend.h"
#include "gui/link/linkbefehle.h"
#include "gui/link/sendeanzeige.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {

// The shared transfer record for a unit of this level.
TADDaten aufzeichnung(int stufe)
{
    TADDaten d = Daten;
    setzen(d, uebertragungsAenderungen(stufe));
    return d;
}

// Fields a unit of this level does not send back (besides CodeAlt, which
// the read-back sets to the code read).
QSet<QString> nichtImBlock(int stufe)
{
    QSet<QString> s{QStringLiteral("Kennung"), QStringLiteral("FirmwareDatei"), QStringLiteral("Reserve1"),
                    QStringLiteral("Reserve2")};
    for (const char *k : {"KdBezeichnung", "KdFirma", "KdAbteilung", "KdName", "KdVorname", "KdStrasse", "KdPLZ",
                          "KdOrt", "KdTelefon", "KdFax", "KdTAD", "KdKommentar"})
        s << QString::fromLatin1(k);
    if (stufe < 6)
        s << QStringLiteral("Ausloesung") << QStringLiteral("ScharfMeldung") << QStringLiteral("Wahlwiederholung")
          << QStringLiteral("Waehlpause");
    if (stufe < 7)
        s << QStringLiteral("ImpulsdauerR2");
    return s;
}

QSet<QString> namen(const QList<FeldUnterschied> &u)
{
    QSet<QString> s;
    for (const FeldUnterschied &x : u)
        s << x.name;
    return s;
}

// Lets frmSend run to its end: "Fertig" when it succeeded (the window's
// state is handed to gesehen first).
void sendenAbwarten(const std::function<void(frmSend *)> &gesehen = {})
{
    beiDialog<frmSend>(
        QStringLiteral("frmSend"), [](frmSend *d) { return d->cmdOk->isVisible(); },
        [gesehen](frmSend *d) {
            QVERIFY(!d->cmdCancel->isVisible());
            if (gesehen)
                gesehen(d);
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        });
}

// The hex column of the hex view as one string of digit pairs.
QString hexBytes(const QString &ansicht)
{
    QString b;
    for (const QString &zeile : ansicht.split(QLatin1Char('\n')))
        b += zeile.section(QLatin1Char('['), 0, 0).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    return b;
}

QStringList titel(const Umgebung &u) { return u.dialoge.titel(); }

} // namespace

class TestUebertragung : public QObject {
    Q_OBJECT
private slots:
    void init() { zustand().experteSetzen(false); }

    void rundreise_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::newRow("level 5") << 5;
        QTest::newRow("level 6") << 6;
        QTest::newRow("level 7, expert display") << 7;
    }
    // A record goes to the unit (with a new personal code) and comes back:
    // every field the block carries is the one sent, the others are kept
    // from the record before the read-back, and the code read is valid.
    // The code never shows in clear.
    void rundreise()
    {
        QFETCH(int, stufe);
        Umgebung u;
        u.geraet(stufe);
        // The plain programming: the check after it has its own test.
        nachProgrammierenPruefenSchreiben(false);
        zustand().experteSetzen(stufe == 7);
        zustand().firmwareSetzen(quint8(stufe));
        zustand().datenErsetzen(aufzeichnung(stufe));
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });

        QString echo;
        codeEingeben(QStringLiteral("1234"));
        sendenAbwarten([&](frmSend *d) { echo = d->anzeige()->txtOutput()->toPlainText(); });
        QVERIFY(firmwareVorSenden());
        const TADDaten gesendet = Daten;
        const Taktauftrag tasten = lokalerTastenstring(Daten, stufe, gWortHaupt, gWortSchleife);
        ProgrammierenLokal();
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(titel(u).join(QLatin1Char(','))));
        QCOMPARE(u.einheit->simulator().programmierungen(), 1);
        QCOMPARE(u.einheit->simulator().einstellungen().CodeNeu.str(), QStringLiteral("4711"));
        QVERIFY(empfangen.endsWith("P1234" + tasten.text));
        if (gExperte) {
            QVERIFY(echo.startsWith(QStringLiteral("P****")));
            QCOMPARE(echo.size(), 5 + tasten.text.size());
            QVERIFY(!echo.contains(QStringLiteral("1234")) && !echo.contains(QStringLiteral("4711")));
        }

        // Something else in the PC, then the read-back.
        DatenStandard();
        zustand().aendern([](TADDaten &d) { d.KdName = QStringLiteral("Andere"); });
        QString anzeige, hex;
        codeEingeben(QStringLiteral("4711"));
        empfangenAbwarten([&](frmReceive *d) {
            anzeige = d->txtInput->toPlainText();
            if (gExperte) {
                QTest::mouseClick(d->cmdHex, Qt::LeftButton);
                hex = d->txtInput->toPlainText();
            }
        });
        QVERIFY(firmwareVorRuecklesen());
        const TADDaten vorher = Daten;
        RuecklesenLokal();
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(titel(u).join(QLatin1Char(','))));
        QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("4711"));
        const QSet<QString> aussen = nichtImBlock(stufe);
        for (const QString &n : namen(unterschiede(gesendet, Daten)))
            QVERIFY2(aussen.contains(n) || n == QLatin1String("CodeAlt"), qPrintable(n));
        for (const QString &n : namen(unterschiede(vorher, Daten)))
            QVERIFY2(!aussen.contains(n), qPrintable(n));
        QCOMPARE(u.fenster.sperrTiefe(), 0);
        if (gExperte) {
            QVERIFY(anzeige.contains(QStringLiteral("EOF")));
            QVERIFY(!anzeige.contains(QStringLiteral("4711")));
            QVERIFY(hex.startsWith(QStringLiteral("\n")));
            const QString bytes = hexBytes(hex);
            QVERIFY(bytes.contains(QStringLiteral("2A2A2A2A")));
            QVERIFY(!bytes.contains(QStringLiteral("34373131")));
        } else {
            QVERIFY(anzeige.isEmpty());
        }
    }

    void codeNachDemProgrammieren_data()
    {
        // The unit has 1234. The record's current and new code, the code
        // typed, and the current code the record holds afterwards.
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("danach");
        QTest::newRow("new code programmed") << "1234" << "5678" << "" << "5678";
        QTest::newRow("no new code sent: the code that opened the unit") << "" << "56" << "1234" << "1234";
        QTest::newRow("code refused: nothing changes") << "4321" << "5678" << "4321" << "4321";
    }
    // After a programming the unit confirmed, the record's current code is
    // the one the unit holds now, and the next transfer's code entry
    // presets it.
    void codeNachDemProgrammieren()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(QString, getippt);
        QFETCH(QString, danach);
        Umgebung u;
        u.geraet(7);
        nachProgrammierenPruefenSchreiben(false);
        zustand().aendern([&](TADDaten &d) {
            d.CodeAlt = alt;
            d.CodeNeu = neu;
        });
        // As saved: a change afterwards is one Save must keep.
        StandMerken();
        const bool angenommen = getippt != QLatin1String("4321");
        if (getippt.isEmpty())
            beiDialog<frmPin>(QStringLiteral("frmPin"), [](frmPin *d) { QTest::keyClick(d->txtPin, Qt::Key_Return); });
        else
            codeEingeben(getippt);
        if (angenommen)
            sendenAbwarten();
        QVERIFY(firmwareVorSenden());
        ProgrammierenLokal();
        QCOMPARE(u.einheit->simulator().programmierungen(), angenommen ? 1 : 0);
        QCOMPARE(Daten.CodeAlt.str(), danach.leftJustified(4));
        QCOMPARE(DatenGeaendert(), danach != alt);
        if (!angenommen)
            return;

        // The read-back presets the code the unit has now: Enter alone opens it.
        QString vorgabe;
        beiDialog<frmPin>(QStringLiteral("frmPin"), [&](frmPin *d) {
            vorgabe = d->txtPin->text();
            QTest::keyClick(d->txtPin, Qt::Key_Return);
        });
        empfangenAbwarten();
        QVERIFY(firmwareVorRuecklesen());
        RuecklesenLokal();
        QCOMPARE(vorgabe, danach);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(titel(u).join(QLatin1Char(','))));
        QCOMPARE(Daten.CodeAlt.str(), danach);
    }

    void codeFalsch_data()
    {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::newRow("refused by the unit") << std::optional<QString>(QStringLiteral("9999"));
        QTest::newRow("code entry cancelled") << std::optional<QString>();
    }
    // A code the unit refuses ends after it with 1940/1941; a cancelled
    // entry opens no window. Nothing is programmed either way.
    void codeFalsch()
    {
        QFETCH(std::optional<QString>, code);
        Umgebung u;
        u.geraet(7);
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        bool fenster = false;
        codeEingeben(code);
        beiDialog<frmSend>(QStringLiteral("frmSend"), [&](frmSend *) { fenster = true; }, 3000);
        QVERIFY(firmwareVorSenden());
        ProgrammierenLokal();
        QTest::qWait(50);
        QCOMPARE(u.einheit->simulator().programmierungen(), 0);
        if (code) {
            QCOMPARE(empfangen, QByteArray("PEVP9999"));
            QCOMPARE(titel(u), QStringList{LadeText(text::CodeAbgelehntTitel)});
            QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::CodeAbgelehnt));
            QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Ausrufezeichen);
        } else {
            QVERIFY(!fenster);
            QCOMPARE(empfangen, QByteArray("PEV"));
            QVERIFY(u.dialoge.meldungen.isEmpty());
        }
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    // A unit that answers nothing: the send window reports no answer after
    // "P"; the read-back window lets "Fertig" decode nothing (8000).
    void stummeEinheit()
    {
        Umgebung u;
        Stoerungen s;
        s.stumm = true;
        u.geraet(7, s);
        sendenAbwarten();
        frmSend::zeigen(QStringLiteral("1234"));
        QCOMPARE(titel(u), QStringList{LadeText(text::KeineAntwortTitel)});
        QCOMPARE(u.dialoge.meldungen.at(0).text, TexteZeilenweise(text::KeineAntwort).trimmed());

        const TADDaten vorher = Daten;
        empfangenAbwarten();
        RuecklesenLokal();
        QCOMPARE(titel(u), (QStringList{LadeText(text::KeineAntwortTitel), LadeText(text::KeineGueltigenDatenTitel)}));
        QCOMPARE(u.dialoge.meldungen.at(1).text, meldungKeineGueltigenDaten());
        QVERIFY(Daten == vorher);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    void abbruchInDerTastenfolge_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Abbruch") << false;
        QTest::newRow("Esc") << true;
    }
    // Cancel while the key string goes out (the button, or Esc, which
    // closes the window): a pause, a beep, "E"; the unit has got exactly
    // the characters sent so far and the "E"; then the transfer-error
    // message.
    void abbruchInDerTastenfolge()
    {
        QFETCH(bool, esc);
        Umgebung u;
        u.geraet(7);
        zustand().firmwareSetzen(7);
        const Taktauftrag tasten = lokalerTastenstring(Daten, 7, gWortHaupt, gWortSchleife);
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        beiDialog<frmSend>(
            QStringLiteral("frmSend"), [&](frmSend *) { return empfangen.size() >= 5 + 12; },
            [esc](frmSend *d) {
                if (esc)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            });
        frmSend::zeigen(QStringLiteral("1234"));
        QTest::qWait(100);
        QVERIFY(empfangen.endsWith('E'));
        const int k = int(empfangen.size()) - 6;
        QVERIFY(k >= 12 && k < tasten.text.size());
        QCOMPARE(empfangen, "P1234" + tasten.text.left(k) + "E");
        QCOMPARE(u.dialoge.piepse, 1);
        QCOMPARE(titel(u), QStringList{LadeText(text::UebertragungsfehlerTitel)});
        QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::Uebertragungsfehler));
        QCOMPARE(u.einheit->simulator().programmierungen(), 0);
    }

    // The unit hangs up halfway through the keys, the device goes with it:
    // one message that the connection was lost and the unit may be partly
    // programmed; nothing hangs and the window is gone.
    void auflegenMittendrin()
    {
        Umgebung u;
        Stoerungen s;
        s.auflegenNach = 30;
        u.geraet(7, s);
        frmSend::zeigen(QStringLiteral("1234"));
        QCOMPARE(u.dialoge.titel(), QStringList{LadeText(text::VerbindungVerlorenTitel)});
        QCOMPARE(u.dialoge.meldungen.last().text, meldungVerbindungVerloren(Verlustfolge::TeilweiseProgrammiert));
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    void ruecklesenFehlschlag_data()
    {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::newRow("wrong code") << std::optional<QString>(QStringLiteral("4321"));
        QTest::newRow("code entry cancelled") << std::optional<QString>();
    }
    // Without the unit's code the data are not taken: 2240/2241.
    void ruecklesenFehlschlag()
    {
        QFETCH(std::optional<QString>, code);
        Umgebung u;
        u.geraet(7);
        zustand().firmwareSetzen(7);
        zustand().aendern([](TADDaten &d) { d.Alarmdauer = 77; });
        const TADDaten vorher = Daten;
        codeEingeben(code);
        empfangenAbwarten();
        RuecklesenLokal();
        QVERIFY(Daten == vorher);
        QCOMPARE(titel(u), QStringList{LadeText(text::EmpfangZugriffsschutz)});
        QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::EmpfangCodeAbgelehnt));
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Ausrufezeichen);
    }

    // Settings whose characters spell "EOF" do not end the reception: the
    // whole block arrives and decodes as the unit holds it. A differing
    // version digit is reported and the read-back goes on.
    void eofImText_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("right version digit") << -1;
        QTest::newRow("another version digit") << 6;
    }
    void eofImText()
    {
        QFETCH(int, version);
        Umgebung u;
        Stoerungen s;
        s.falscheVersion = version;
        u.geraet(7, s);
        zustand().firmwareSetzen(7);
        TADDaten einheit = u.einheit->simulator().einstellungen();
        einheit.Haupttext(1) = 21;
        einheit.Haupttext(2) = 31;
        einheit.Haupttext(3) = 22;
        einheit.Haupttext(4) = 3;
        einheit.Alarmdauer = 99;
        u.einheit->simulator().einstellungenSetzen(einheit);
        codeEingeben(QStringLiteral("1234"));
        empfangenAbwarten();
        RuecklesenLokal();
        if (version < 0) {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        } else {
            QCOMPARE(titel(u), QStringList{programmTitel()});
            QCOMPARE(u.dialoge.meldungen.at(0).text, meldungVersionAbweichend(7, 6));
        }
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(Daten.Haupttext(i), einheit.Haupttext(i));
        QCOMPARE(Daten.Alarmdauer, quint8(99));
    }

    void oeffnungsfehler_data()
    {
        QTest::addColumn<bool>("senden");
        QTest::newRow("send window") << true;
        QTest::newRow("read-back window") << false;
    }
    // A port that cannot be opened: the open error with the COM number,
    // nothing sent, the window gone, the record untouched.
    void oeffnungsfehler()
    {
        QFETCH(bool, senden);
        Umgebung u;
        portGeraetSetzen(gIniPfad, 3, u.ordner.filePath(QStringLiteral("kein-geraet")));
        zustand().portSetzen(3);
        const TADDaten vorher = Daten;
        if (senden)
            frmSend::zeigen(QStringLiteral("1234"));
        else
            RuecklesenLokal();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        const Textlauf oeffnungsfehler = senden ? text::SendenOeffnungsfehler : text::EmpfangOeffnungsfehler;
        QVERIFY(u.dialoge.meldungen.at(0).text.startsWith(LadeText(oeffnungsfehler[0]) + QStringLiteral(" 3")
                                                          + LadeText(oeffnungsfehler[1])));
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Stop);
        QVERIFY(Daten == vorher);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    // Cancel during the read-back leaves the record alone.
    void ruecklesenAbbrechen()
    {
        Umgebung u;
        Stoerungen s;
        s.langsam = 2000;
        u.geraet(7, s);
        const TADDaten vorher = Daten;
        beiDialog<frmReceive>(QStringLiteral("frmReceive"), [](frmReceive *d) {
            QVERIFY(!d->cmdOk->isEnabled());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        RuecklesenLokal();
        QVERIFY(Daten == vorher);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }
};

QTEST_MAIN(TestUebertragung)
#include "test_uebertragung.moc"
