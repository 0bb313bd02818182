// The check after programming, end to end: the send window programs the
// simulated unit on a pseudo-terminal, reads it back on the same link and
// shows the result; one backup per programming and per read-back; the
// commissioning record as PDF.

#include "umgebung.h"
#include "dialogtreiber.h"
#include "ruecklesetreiber.h"
#include "pdfseiten.h"
#include "testschrift.h"
#include "testdaten.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/common/vergleichstabelle.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmpruefung.h"
#include "gui/link/frmreceive.h"
#include "gui/link/frmsend.h"

#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {
struct Ergebnis {
    bool gezeigt = false;
    bool stimmt = false;
    QString text;
    QStringList zeilen;   // visible rows: "Feld|PC|Gerät"
};

// Notes what the result window shows, prints the commissioning record
// with its button (the printer dialog answered with a PDF file when
// druckerPdf is set) and closes the window with Enter.
void ergebnisLesen(Ergebnis &e)
{
    beiDialog<frmPruefung>(QStringLiteral("frmPruefung"), [&e](frmPruefung *d) {
        e.gezeigt = true;
        e.stimmt = d->stimmt();
        e.text = d->lblErgebnis->text();
        const QTableWidget *t = d->tabelle->tabelle;
        if (d->tabelle->isVisible())
            for (int r = 0; r < t->rowCount(); ++r)
                if (!t->isRowHidden(r))
                    e.zeilen << t->item(r, 0)->text() + '|' + t->item(r, 1)->text() + '|' + t->item(r, 2)->text();
        QTest::mouseClick(d->cmdProtokoll, Qt::LeftButton);
        QTest::keyClick(d, Qt::Key_Return);
    });
}

// Presses "Fertig" of the send window once it is there.
void sendenBeenden(bool &fertig)
{
    beiDialog<frmSend>(QStringLiteral("frmSend"), [](frmSend *d) { return d->cmdOk->isVisible(); },
                       [&fertig](frmSend *d) {
                           fertig = true;
                           QTest::mouseClick(d->cmdOk, Qt::LeftButton);
                       });
}

// Programs the unit through the send window with the code 1234, the result
// window read into e; true when the send window came to its end.
bool programmieren(Ergebnis &e)
{
    ergebnisLesen(e);
    bool fertig = false;
    sendenBeenden(fertig);
    frmSend::zeigen(QStringLiteral("1234"));
    return fertig;
}

QList<Sicherung> sicherungenVon(SicherungsAktion a)
{
    QList<Sicherung> out;
    for (const Sicherung &s : sicherungen())
        if (s.aktion == a)
            out << s;
    return out;
}
} // namespace

class TestFrmPruefung : public QObject {
    Q_OBJECT
private slots:
    void init() { zustand().experteSetzen(false); }

    void ergebnis_data()
    {
        QTest::addColumn<bool>("falsch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("genaue Einheit") << false << LadeText(text::GeraetStimmt) << QStringList();
        QTest::newRow("Einheit speichert ein Feld falsch")
            << true << LadeText(text::GeraetWeichtAb) << QStringList{"Alarmdauer|45 s|46 s"};
    }
    void ergebnis()
    {
        QFETCH(bool, falsch);
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        Umgebung u;
        Stoerungen s;
        s.einFeldFalsch = falsch;
        u.geraet(7, s);
        zustand().firmwareSetzen(7);
        setzen("Alarmdauer=45; Rufnummer(1)=0711 12; KdBezeichnung=Lager Nord; KdName=Müller GmbH; CodeNeu=4711");
        const TADDaten gesendet = Daten;
        const QString pdf = u.ordner.filePath(QStringLiteral("protokoll.pdf"));
        u.dialoge.druckerPdf = pdf;
        zustand().pfontSetzen(test::testSchrift());
        QVERIFY(!gPFont.isEmpty());
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        bool zweiterCode = false;
        beiDialog<frmPin>(QStringLiteral("frmPin"), [&](frmPin *d) {
            zweiterCode = true;
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        }, 20000);
        Ergebnis e;
        QVERIFY(programmieren(e));
        QVERIFY(e.gezeigt);
        QVERIFY(!zweiterCode);
        QCOMPARE(e.stimmt, !falsch);
        QCOMPARE(e.text, text);
        QCOMPARE(e.zeilen, zeilen);
        QCOMPARE(u.dialoge.piepse, falsch ? 1 : 0);
        QVERIFY(empfangen.endsWith("0SS"));  // the read-back (twice) right after the key string
        QCOMPARE(u.dialoge.meldungen.size(), 0);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
        // The unit took the new code: it is the current one from now on.
        TADDaten nachher = gesendet;
        nachher.CodeAlt = QStringLiteral("4711");
        QVERIFY(Daten == nachher);

        // One backup of what was sent, as a unit of the level holds it
        // (with the code it opens with now).
        QCOMPARE(sicherungen().size(), 1);
        const QList<Sicherung> b = sicherungenVon(SicherungsAktion::Gesendet);
        QCOMPARE(b.size(), 1);
        TADDaten erwartet = nachher;
        zumSpeichernVorbereiten(erwartet, 7);
        QVERIFY(dateiLesen(b.at(0).pfad).daten == erwartet);
        QCOMPARE(b.at(0).kunde, QStringLiteral("Lager Nord"));

        // The commissioning record printed into a PDF: customer, level,
        // result, the differences, what was programmed, what the unit does
        // for each event, the lines to sign on the last page, and no code in
        // clear. Its title names the customer and the day, and so does the
        // file offered.
        const QString titel = pdf::titel(pdf);
        QVERIFY2(QRegularExpression(QStringLiteral("^Inbetriebnahmeprotokoll Müller GmbH \\d\\d\\.\\d\\d\\.\\d{4}$"))
                     .match(titel)
                     .hasMatch(),
                 qPrintable(titel));
        QCOMPARE(u.dialoge.pdfVorschlag, QDir::home().filePath(titel + QStringLiteral(".pdf")));
        const int seiten = pdf::seiten(pdf);
        QVERIFY(seiten >= 2);
        const QString inhalt = pdf::werkzeug(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString &teil :
             {titel, QStringLiteral("Lager Nord"), QStringLiteral("Firmware: 7"), text,
              LadeText(text::ProtokollUnterschrift), QStringLiteral("Prüfung der Einstellungen"),
              LadeText(text::ProtokollEinstellungen), QStringLiteral("0711 12"), QStringLiteral("Ablauf bei Alarm"),
              QStringLiteral("Alarm an Schleife 1:"), QStringLiteral("Anruf beim Gerät"),
              LadeText(text::ProtokollOrtDatum), LadeText(text::ProtokollUnterschriftKunde)})
            QVERIFY2(inhalt.contains(teil), qPrintable(teil + "\n" + inhalt));
        const QString letzte = QString::number(seiten);
        const QString letzteSeite = pdf::werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-f"), letzte, QStringLiteral("-l"),
                                                                               letzte, pdf, QStringLiteral("-")});
        for (const QString &teil : {LadeText(text::ProtokollOrtDatum), LadeText(text::ProtokollUnterschrift),
                                    LadeText(text::ProtokollUnterschriftKunde)})
            QVERIFY2(letzteSeite.contains(teil), qPrintable(teil));
        QCOMPARE(inhalt.contains(QStringLiteral("Alarmdauer: PC 45 s, Gerät 46 s")), falsch);
        QVERIFY(!inhalt.contains(QStringLiteral("4711")) && !inhalt.contains(QStringLiteral("1234")));
    }

    // Switched off (the setting, or the box), the unit is not asked again;
    // the box writes the setting.
    void ohnePruefung()
    {
        Umgebung u;
        u.geraet(7);
        QVERIFY(nachProgrammierenPruefenSchreiben(false));
        QByteArray empfangen;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });
        Ergebnis e;
        ergebnisLesen(e);
        bool fertig = false;
        bool box = true;
        beiDialog<frmSend>(QStringLiteral("frmSend"), [](frmSend *d) { return d->cmdOk->isVisible(); },
                           [&](frmSend *d) {
                               box = d->chkPruefen->isChecked();
                               d->chkPruefen->setFocus();
                               QTest::keyClick(d->chkPruefen, Qt::Key_Space);
                               fertig = true;
                               QTest::mouseClick(d->cmdOk, Qt::LeftButton);
                           });
        frmSend::zeigen(QStringLiteral("1234"));
        QVERIFY(fertig);
        QVERIFY(!box);
        QVERIFY(!e.gezeigt);
        QVERIFY(!empfangen.contains('S'));
        QVERIFY(nachProgrammierenPruefen());
        QCOMPARE(sicherungenVon(SicherungsAktion::Gesendet).size(), 1);
    }

    // A block damaged on the line in the check's read-back is no result:
    // the two blocks differ, and "no valid data" is said instead of a
    // comparison with a value the unit does not hold.
    void beschaedigterBlock_data()
    {
        QTest::addColumn<int>("stelle");
        QTest::addColumn<bool>("nurErstes");
        QTest::newRow("alarm duration, first block only") << 233 << true;
        QTest::newRow("number 1, every block") << 21 << false;
    }
    void beschaedigterBlock()
    {
        QFETCH(int, stelle);
        QFETCH(bool, nurErstes);
        Umgebung u;
        Stoerungen s;
        s.kippStelle = stelle;
        s.kippNurErstes = nurErstes;
        u.geraet(7, s);
        zustand().firmwareSetzen(7);
        setzen("Alarmdauer=45; Rufnummer(1)=110");
        Ergebnis e;
        QVERIFY(programmieren(e));
        QVERIFY(!e.gezeigt);
        QCOMPARE(u.dialoge.titel(), QStringList{LadeText(text::KeineGueltigenDatenTitel)});
        QCOMPARE(u.einheit->simulator().programmierungen(), 1);
    }

    // A read-back leaves one backup of what was read; the compare window's
    // read leaves the record alone.
    void ruecklesenSichert_data()
    {
        QTest::addColumn<bool>("uebernehmen");
        QTest::newRow("Rücklesen") << true;
        QTest::newRow("zum Vergleich") << false;
    }
    void ruecklesenSichert()
    {
        QFETCH(bool, uebernehmen);
        Umgebung u;
        u.geraet(6);
        zustand().firmwareSetzen(6);
        TADDaten einheit = u.einheit->simulator().einstellungen();
        setzen(einheit, "Alarmdauer=33; Rufnummer(4)=0815");
        u.einheit->simulator().einstellungenSetzen(einheit);
        const TADDaten vorher = Daten;
        empfangenAbwarten();
        codeEingeben(QStringLiteral("1234"));
        std::optional<TADDaten> gelesen;
        if (uebernehmen) {
            frmReceive::zeigen();
            gelesen = Daten;
        } else {
            gelesen = frmReceive::lesen();
            QVERIFY(Daten == vorher);
        }
        QVERIFY(gelesen);
        QCOMPARE(int(gelesen->Alarmdauer), 33);
        const QList<Sicherung> b = sicherungen();
        QCOMPARE(b.size(), 1);
        QCOMPARE(b.at(0).aktion, SicherungsAktion::Gelesen);
        TADDaten erwartet = *gelesen;
        zumSpeichernVorbereiten(erwartet, 6);
        QVERIFY(dateiLesen(b.at(0).pfad).daten == erwartet);
    }
};

QTEST_MAIN(TestFrmPruefung)
#include "test_frmpruefung.moc"
