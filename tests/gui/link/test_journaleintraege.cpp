// Every transfer of the windows leaves its entry in the journal, with its
// result, also when it failed: programming and the check after it,
// read-back, the compare's read, remote programming. The entry names the
// loaded file and the backup, never a code; a journal that cannot be
// written is reported and the transfer and its backup stand.

#include "dialogtreiber.h"
#include "registerdaten.h"
#include "ruecklesetreiber.h"
#include "uebertragungsdaten.h"
#include "umgebung.h"
#include "core/datenbank/journal.h"
#include "core/link/datenblock.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/link/frmpruefung.h"
#include "gui/link/frmsend.h"
#include "gui/link/linkbefehle.h"
#include "gui/remote/frmfernsend.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {

// The settings file the record is loaded from, as the Load command leaves it.
QString anlageLaden(Umgebung &u, int stufe)
{
    zustand().firmwareSetzen(quint8(stufe));
    TADDaten d = Daten;
    setzen(d, uebertragungsAenderungen(stufe) + QStringLiteral("; KdBezeichnung=Müller, Bad Tölz"));
    zustand().datenErsetzen(d);
    const QString pfad = u.ordner.filePath(QStringLiteral("anlage.dat"));
    QString fehler;
    if (!DateiSpeichern(pfad, &fehler))
        qFatal("%s", qPrintable(fehler));
    return pfad;
}

// Every entry, newest first.
QList<Journaleintrag> eintraege(const QString &datei) { return journalDer(datei, QStringLiteral("Müller, Bad Tölz")); }

void sendenAbwarten()
{
    beiDialog<frmSend>(QStringLiteral("frmSend"), [](frmSend *d) { return d->cmdOk->isVisible(); },
                       [](frmSend *d) { QTest::mouseClick(d->cmdOk, Qt::LeftButton); });
}

} // namespace

class TestJournaleintraege : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        zustand().experteSetzen(false);
    }

    void programmierenUndPruefen_data()
    {
        QTest::addColumn<bool>("falsch");
        QTest::newRow("the unit holds what was sent") << false;
        QTest::newRow("the unit stored one setting wrong") << true;
    }
    // Programming and the check after it are two entries; the programming
    // names its backup, the check its result. No code anywhere.
    void programmierenUndPruefen()
    {
        QFETCH(bool, falsch);
        Umgebung u;
        Stoerungen s;
        s.einFeldFalsch = falsch;
        u.geraet(7, s);
        const QString datei = anlageLaden(u, 7);
        nachProgrammierenPruefenSchreiben(true);
        codeEingeben(QStringLiteral("1234"));
        beiDialog<frmPruefung>(QStringLiteral("frmPruefung"), [](frmPruefung *d) { d->accept(); });
        sendenAbwarten();
        ProgrammierenLokal();

        const QList<Journaleintrag> l = eintraege(datei);
        QCOMPARE(l.size(), 2);
        const Journaleintrag &pruefung = l.at(0), &programmierung = l.at(1);
        QCOMPARE(programmierung.u.vorgang, Vorgang::Programmieren);
        QVERIFY(programmierung.u.erledigt);
        QCOMPARE(programmierung.u.stufe, 7);
        QCOMPARE(programmierung.u.datei, dateiSchluessel(datei));
        QCOMPARE(programmierung.u.bezeichnung, QStringLiteral("Müller, Bad Tölz"));
        QCOMPARE(programmierung.u.sicherung, sicherungen().first().pfad);
        QVERIFY(QFile::exists(programmierung.u.sicherung));
        QCOMPARE(pruefung.u.vorgang, Vorgang::Pruefen);
        QCOMPARE(pruefung.u.erledigt, !falsch);
        QVERIFY(pruefung.u.sicherung.isEmpty());
        if (falsch) {
            QVERIFY(pruefung.u.meldung.startsWith(LadeText(text::GeraetWeichtAb)));
            QVERIFY2(pruefung.u.meldung.contains(LadeText(text::BezeichnungAlarmdauer)),
                     qPrintable(pruefung.u.meldung));
        } else {
            QCOMPARE(pruefung.u.meldung, LadeText(text::GeraetStimmt));
        }
        // The unit's old code 1234 and the new one 4711 went over the line.
        for (const Journaleintrag &e : l)
            for (const QString &t : {e.u.meldung, e.u.datei, e.u.bezeichnung, e.u.sicherung})
                QVERIFY2(!t.contains(QLatin1String("1234")) && !t.contains(QLatin1String("4711")), qPrintable(t));
    }

    // Failed programmings: a refused code, a silent unit, a port that does
    // not open. Each entry carries the message the user was shown.
    void programmierenFehlgeschlagen_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("code refused") << 0;
        QTest::newRow("silent unit") << 1;
        QTest::newRow("no device") << 2;
    }
    void programmierenFehlgeschlagen()
    {
        QFETCH(int, fall);
        Umgebung u;
        Stoerungen s;
        s.stumm = fall == 1;
        u.geraet(7, s);
        const QString datei = anlageLaden(u, 7);
        if (fall == 2) {
            portGeraetSetzen(gIniPfad, 1, u.ordner.filePath(QStringLiteral("kein-geraet")));
            zustand().portSetzen(1);
        }
        sendenAbwarten();
        frmSend::zeigen(fall == 0 ? QStringLiteral("9999") : QStringLiteral("1234"));
        const QList<Journaleintrag> l = eintraege(datei);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Programmieren);
        QVERIFY(!l.at(0).u.erledigt);
        QCOMPARE(l.at(0).u.meldung, u.dialoge.meldungen.last().text);
        QVERIFY(l.at(0).u.sicherung.isEmpty());
    }

    // Cancelled inside the keys: the user sees the transfer-error message
    // of the send window, the journal says it was the user's cancel, as it
    // does for every other transfer.
    void programmierenAbgebrochen()
    {
        Umgebung u;
        u.geraet(7);
        const QString datei = anlageLaden(u, 7);
        nachProgrammierenPruefenSchreiben(false);
        int empfangen = 0;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char) {
            if (++empfangen == 5 + 12)
                if (auto *w = qobject_cast<frmSend *>(QApplication::activeModalWidget()))
                    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        });
        frmSend::zeigen(QStringLiteral("1234"));
        QCOMPARE(u.dialoge.titel(), QStringList{LadeText(text::UebertragungsfehlerTitel)});
        QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::Uebertragungsfehler));
        const QList<Journaleintrag> l = eintraege(datei);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Programmieren);
        QVERIFY(!l.at(0).u.erledigt);
        QCOMPARE(l.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
        QVERIFY(sicherungen().isEmpty());
    }

    // Cancel while the check after programming reads the unit back: the
    // read stops at once with "E", no result window follows the closed
    // send window, and the check's entry says it was the user's cancel;
    // the programming stands with its backup.
    void pruefungAbgebrochen()
    {
        Umgebung u;
        u.geraet(7);
        const QString datei = anlageLaden(u, 7);
        nachProgrammierenPruefenSchreiben(true);
        QByteArray gehoert;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char c) {
            gehoert += c;
            // The first request for a block is the check's.
            if (c == 'S' && gehoert.count('S') == 1)
                if (auto *w = qobject_cast<frmSend *>(QApplication::activeModalWidget()))
                    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        });
        bool ergebnisGezeigt = false;
        beiDialog<frmPruefung>(QStringLiteral("frmPruefung"), [&](frmPruefung *d) {
            ergebnisGezeigt = true;
            d->accept();
        });
        frmSend::zeigen(QStringLiteral("1234"));
        QVERIFY(!ergebnisGezeigt);
        QCOMPARE(u.dialoge.titel(), QStringList{LadeText(text::UebertragungsfehlerTitel)});
        QTRY_VERIFY2(gehoert.endsWith('E'), gehoert.constData());
        QCOMPARE(gehoert.count('S'), 1);
        const QList<Journaleintrag> l = eintraege(datei);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Pruefen);
        QVERIFY(!l.at(0).u.erledigt);
        QCOMPARE(l.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
        QCOMPARE(l.at(1).u.vorgang, Vorgang::Programmieren);
        QVERIFY(l.at(1).u.erledigt);
        QCOMPARE(l.at(1).u.sicherung, sicherungen().first().pfad);
    }

    // A read-back names the backup of what it read; a cancelled one is a
    // failure; the compare's read is its own kind.
    void ruecklesen_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("read back") << 0;
        QTest::newRow("cancelled") << 1;
        QTest::newRow("for the compare") << 2;
    }
    void ruecklesen()
    {
        QFETCH(int, fall);
        Umgebung u;
        Stoerungen s;
        s.langsam = fall == 1 ? 2000 : 0;
        u.geraet(7, s);
        const QString datei = anlageLaden(u, 7);
        if (fall == 1) {
            beiDialog<frmReceive>(QStringLiteral("frmReceive"), [](frmReceive *d) { QTest::keyClick(d, Qt::Key_Escape); });
        } else {
            codeEingeben(QStringLiteral("1234"));
            empfangenAbwarten();
        }
        if (fall == 2)
            QVERIFY(geraetLesenOhneUebernahme());
        else
            RuecklesenLokal();
        const QList<Journaleintrag> l = eintraege(datei);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, fall == 2 ? Vorgang::Vergleichen : Vorgang::Ruecklesen);
        QCOMPARE(l.at(0).u.erledigt, fall != 1);
        QCOMPARE(l.at(0).u.stufe, 7);
        if (fall == 1) {
            QCOMPARE(l.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
            QVERIFY(l.at(0).u.sicherung.isEmpty());
        } else {
            QCOMPARE(l.at(0).u.sicherung, sicherungen().first().pfad);
        }
    }

    // Remote programming: a port that does not open, and the cancel.
    void fernprogrammieren_data()
    {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("no device") << false;
        QTest::newRow("cancelled") << true;
    }
    void fernprogrammieren()
    {
        QFETCH(bool, abbrechen);
        Umgebung u;
        u.geraet(7);
        u.einheit->simulator().ferneAnschliessen(Simulator(7, QStringLiteral("4729")));
        const QString datei = anlageLaden(u, 7);
        if (!abbrechen) {
            portGeraetSetzen(gIniPfad, 1, u.ordner.filePath(QStringLiteral("kein-geraet")));
            zustand().portSetzen(1);
        }
        int gesendet = 0;
        connect(u.einheit.get(), &PtySimulator::empfangen, this, [&](char) {
            if (++gesendet == 5)
                if (auto *w = qobject_cast<frmFernSend *>(QApplication::activeModalWidget()))
                    QTest::mouseClick(w->cmdCancel(), Qt::LeftButton);
        });
        {
            frmFernSend dlg(u.fenster.fenster());
            Uebertragungsfenster::modalZeigen(dlg);
        }
        const QList<Journaleintrag> l = eintraege(datei);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Fernprogrammieren);
        QVERIFY(!l.at(0).u.erledigt);
        QCOMPARE(l.at(0).u.meldung,
                 abbrechen ? LadeText(text::VomBenutzerAbgebrochen) : u.dialoge.meldungen.first().text);
    }

    // A damaged journal: the unit is programmed and the backup kept as
    // ever; one box says the entry is missing and why.
    void journalBeschaedigt()
    {
        Umgebung u;
        u.geraet(7);
        anlageLaden(u, 7);
        nachProgrammierenPruefenSchreiben(false);
        QFile f(lokaleDatenbank().datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        codeEingeben(QStringLiteral("1234"));
        sendenAbwarten();
        ProgrammierenLokal();
        QCOMPARE(u.einheit->simulator().programmierungen(), 1);
        QCOMPARE(sicherungen().size(), 1);
        QCOMPARE(u.dialoge.titel(), QStringList{LadeText(text::DatenbankTitel)});
        QVERIFY(u.dialoge.meldungen.at(0).text.startsWith(LadeText(text::JournalNichtEingetragen)));
        QVERIFY(u.dialoge.meldungen.at(0).text.contains(lokaleDatenbank().datei));
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Ausrufezeichen);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }
};

QTEST_MAIN(TestJournaleintraege)
#include "test_journaleintraege.moc"
