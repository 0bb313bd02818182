// The transfer procedures against the simulated unit on a real
// pseudo-terminal, through a front end that only records what it is told
// and answers as asked: what each end of a transfer leaves (the messages,
// what is to be taken over, the backup and the one journal entry), the
// same whichever front end runs it.

#include "simulator/ptysimulator.h"
#include "core/link/taktsenden.h"
#include "core/link/zeitmass.h"
#include "core/model/dateibefehle.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/firmware.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/uebertragung/fernablauf.h"
#include "core/uebertragung/programmierablauf.h"
#include "core/uebertragung/rueckleseablauf.h"
#include "registerdaten.h"
#include "uebertragungsdaten.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {

const QString kKunde = QStringLiteral("Weber, Au");

// Records every message by its title and text, and what it was given to
// take over; answers the code as told; cancels after so many characters.
struct Mitschrift : Bedienung {
    QString geraetPfad;
    QStringList meldungen; // "title|text"
    std::optional<QString> uebernommenerCode;
    std::optional<TADDaten> uebernommen;
    Codeantwort antwort{QStringLiteral("1234"), {}};
    bool pruefen = false;
    int gezeigtePruefungen = 0;
    int abbrechenNach = 0; // characters of a paced send (0: never)
    Verbindung *verbindung = nullptr; // of the exchange, once connected

    std::optional<QString> geraet(QString *) override { return geraetPfad; }
    QString oeffnungsfehler(const QString &s, Textlauf texte) const override
    {
        return QString::number(texte.von) + QLatin1Char(' ') + s;
    }
    bool leitungsfehler(int) override { return true; }
    void verbunden(Verbindung &v) override
    {
        verbindung = &v;
        if (abbrechenNach > 0)
            QObject::connect(&v, &Verbindung::zeichenGesendet, &v, [this, &v](int i) {
                if (i + 1 == abbrechenNach)
                    taktAbbrechen(v);
            });
    }
    void melden(const Mitteilung &m) override { meldungen << m.titel + QLatin1Char('|') + m.text; }
    void sicherungFehlt(const QString &f) override { meldungen << QStringLiteral("sicherung|") + f; }
    void journalFehlt(const QString &f) override { meldungen << QStringLiteral("journal|") + f; }
    Codeantwort code() override { return antwort; }
    bool pruefenGewuenscht() override { return pruefen; }
    void pruefungZeigen(const Pruefbericht &) override { ++gezeigtePruefungen; }
    void codeUebernehmen(const QString &c) override { uebernommenerCode = c; }
    QString datenUebernehmen(const TADDaten &d, int) override
    {
        uebernommen = d;
        return {};
    }
};

QString meldung(int titel, int text)
{
    return LadeText(titel) + QLatin1Char('|') + LadeText(text);
}

} // namespace

class TestAblaeufe : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<PtySimulator> einheit;
    Mitschrift b;

    // The transfer record at level 7, unlocked with 1234, new code 4711.
    Datenstand stand() const
    {
        Datenstand s;
        s.stufe = 7;
        s.vokabular = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        s.daten = anlagenDaten(uebertragungsAenderungen(7) + QStringLiteral("; KdBezeichnung=") + kKunde);
        return s;
    }
    QString datei() const { return ordner->filePath(QStringLiteral("anlage.dat")); }
    QList<Journaleintrag> eintraege() const { return journalDer(datei(), kKunde); }

    void einheitStarten(const Stoerungen &s = {})
    {
        einheit = std::make_unique<PtySimulator>(Simulator(7, QStringLiteral("1234"), s));
        QString fehler;
        QVERIFY2(einheit->starten(&fehler), qPrintable(fehler));
        b.geraetPfad = einheit->pfad();
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        ProgrammzustandStartwerte();
        zustand().iniPfadSetzen(ordner->filePath(QStringLiteral("tad-remote.ini")));
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        b = Mitschrift{};
    }
    void cleanup()
    {
        einheit.reset();
        qunsetenv("TAD_PROGRAMMORDNER");
    }

    void programmieren_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("abbrechenNach");
        QTest::addColumn<bool>("geraetDa");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("vermerk"); // the journal's text; empty: done
        QTest::newRow("done") << "1234" << 0 << true << QStringList() << QString();
        QTest::newRow("code refused") << "9999" << 0 << true
                                      << QStringList{meldung(text::CodeAbgelehntTitel, text::CodeAbgelehnt)}
                                      << LadeText(text::CodeAbgelehnt);
        QTest::newRow("cancelled inside the keys")
            << "1234" << 12 << true << QStringList{meldung(text::UebertragungsfehlerTitel, text::Uebertragungsfehler)}
            << LadeText(text::VomBenutzerAbgebrochen);
        QTest::newRow("no device") << "1234" << 0 << false << QStringList{"|1952 "} << "1952 ";
    }
    // A programming the unit confirmed hands over the code it now opens
    // with and keeps the record with it as the current one; any other end
    // takes nothing and keeps nothing. Each has one entry.
    void programmieren()
    {
        QFETCH(QString, code);
        QFETCH(int, abbrechenNach);
        QFETCH(bool, geraetDa);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, vermerk);
        if (geraetDa)
            einheitStarten();
        else
            b.geraetPfad = ordner->filePath(QStringLiteral("kein-geraet"));
        b.abbrechenNach = abbrechenNach;
        Programmierablauf ablauf(b, {stand(), code, datei()});
        const Programmierergebnis r = ablauf.ausfuehren();

        const bool erledigt = vermerk.isEmpty();
        QCOMPARE(r.programmiert, erledigt);
        QStringList gezeigt = b.meldungen;
        if (!geraetDa) // the system's reason after the number
            gezeigt.first().truncate(6);
        QCOMPARE(gezeigt, meldungen);
        const QList<Journaleintrag> l = eintraege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Programmieren);
        QCOMPARE(l.at(0).u.erledigt, erledigt);
        QCOMPARE(l.at(0).u.stufe, 7);
        if (!erledigt) {
            QVERIFY2(l.at(0).u.meldung.startsWith(vermerk), qPrintable(l.at(0).u.meldung));
            QVERIFY(!b.uebernommenerCode);
            QVERIFY(sicherungen().isEmpty());
            return;
        }
        QCOMPARE(b.uebernommenerCode.value_or(QString()), QStringLiteral("4711"));
        QCOMPARE(r.gesendet.CodeAlt.str(), QStringLiteral("4711"));
        // The backup is the record with the code the unit opens with now.
        QCOMPARE(sicherungen().size(), 1);
        QCOMPARE(l.at(0).u.sicherung, sicherungen().first().pfad);
        const std::optional<TADDaten> gesichert = sicherungsDaten(l.at(0).u.sicherung);
        QVERIFY(gesichert);
        QCOMPARE(gesichert->CodeAlt.str(), QStringLiteral("4711"));
        QCOMPARE(gesichert->CodeNeu.str(), QStringLiteral("4711"));
        QCOMPARE(einheit->simulator().programmierungen(), 1);
    }

    void pruefen_data()
    {
        QTest::addColumn<bool>("falsch");
        QTest::newRow("the unit holds what was sent") << false;
        QTest::newRow("the unit stored one setting wrong") << true;
    }
    // The check after programming reads back on the same link: an entry of
    // its own after the programming's, its result shown.
    void pruefen()
    {
        QFETCH(bool, falsch);
        Stoerungen s;
        s.einFeldFalsch = falsch;
        einheitStarten(s);
        b.pruefen = true;
        Programmierablauf ablauf(b, {stand(), QStringLiteral("1234"), datei()});
        const Programmierergebnis r = ablauf.ausfuehren();
        QVERIFY(r.programmiert);
        QVERIFY(r.pruefung);
        QCOMPARE(gleich(r.pruefung->zeilen), !falsch);
        QCOMPARE(b.gezeigtePruefungen, 1);
        QVERIFY(b.meldungen.isEmpty());
        const QList<Journaleintrag> l = eintraege();
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Pruefen);
        QCOMPARE(l.at(0).u.erledigt, !falsch);
        QCOMPARE(l.at(1).u.vorgang, Vorgang::Programmieren);
        QVERIFY(l.at(1).u.erledigt);
    }

    void pruefungAbgebrochen_data()
    {
        QTest::addColumn<int>("block");
        QTest::newRow("asked for the first block") << 1;
        // The block comes in during the cancel's pause: read whole, still cancelled.
        QTest::newRow("asked for the second block") << 2;
    }
    // A cancel while the check after programming reads the unit back is
    // the user's, not a unit that sent no valid data, nor a check to show:
    // the unit hears "E", the check's entry says it was cancelled, the
    // programming stands.
    void pruefungAbgebrochen()
    {
        QFETCH(int, block);
        einheitStarten();
        QByteArray gehoert;
        // As a signal or the window's Cancel comes: handled by the event loop
        // while the program waits for the block.
        connect(einheit.get(), &PtySimulator::empfangen, this, [&](char c) {
            gehoert += c;
            if (c == 'S' && gehoert.count('S') == block)
                QTimer::singleShot(0, b.verbindung, [v = b.verbindung] { taktAbbrechen(*v); });
        });
        b.pruefen = true;
        Programmierablauf ablauf(b, {stand(), QStringLiteral("1234"), datei()});
        const Programmierergebnis r = ablauf.ausfuehren();
        QVERIFY(r.programmiert);
        QVERIFY(!r.pruefung);
        QCOMPARE(b.gezeigtePruefungen, 0);
        QCOMPARE(b.meldungen, QStringList{meldung(text::UebertragungsfehlerTitel, text::Uebertragungsfehler)});
        QTRY_VERIFY2(gehoert.endsWith('E'), gehoert.constData());
        QCOMPARE(gehoert.count('S'), block);
        const QList<Journaleintrag> l = eintraege();
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Pruefen);
        QVERIFY(!l.at(0).u.erledigt);
        QCOMPARE(l.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
        QCOMPARE(l.at(1).u.vorgang, Vorgang::Programmieren);
        QVERIFY(l.at(1).u.erledigt);
    }

    void ruecklesen_data()
    {
        QTest::addColumn<int>("vorgang");
        QTest::addColumn<QString>("code");     // "-": none typed
        QTest::addColumn<QString>("ohneCode"); // the front end's reason
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("vermerk");
        QTest::newRow("read back") << int(Vorgang::Ruecklesen) << "1234" << QString() << QStringList() << QString();
        QTest::newRow("for the compare") << int(Vorgang::Vergleichen) << "1234" << QString() << QStringList()
                                         << QString();
        QTest::newRow("wrong code") << int(Vorgang::Ruecklesen) << "4321" << QString()
                                    << QStringList{meldung(text::EmpfangZugriffsschutz, text::EmpfangCodeAbgelehnt)}
                                    << LadeText(text::EmpfangCodeAbgelehnt);
        QTest::newRow("the user typed none")
            << int(Vorgang::Ruecklesen) << "-" << QString()
            << QStringList{meldung(text::EmpfangZugriffsschutz, text::EmpfangCodeAbgelehnt)}
            << LadeText(text::EmpfangCodeAbgelehnt);
        // Said by the front end already: not said again, but journaled.
        QTest::newRow("no code, the front end said why")
            << int(Vorgang::Ruecklesen) << "-" << LadeText(text::CodeGenauVier) << QStringList()
            << LadeText(text::CodeGenauVier);
    }
    // The record read goes over the base record and is taken over only
    // with the unit's code, and only by a read-back; the compare's read
    // keeps its backup and entry of its own kind.
    void ruecklesen()
    {
        QFETCH(int, vorgang);
        QFETCH(QString, code);
        QFETCH(QString, ohneCode);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, vermerk);
        einheitStarten();
        TADDaten geraet = einheit->simulator().einstellungen();
        geraet.Alarmdauer = 99;
        einheit->simulator().einstellungenSetzen(geraet);
        b.antwort = {code == QLatin1String("-") ? std::nullopt : std::optional<QString>(code), ohneCode};
        Rueckleseablauf ablauf(b, {Vorgang(vorgang), stand(), datei()});
        const std::optional<TADDaten> r = ablauf.ausfuehren();

        const bool erledigt = vermerk.isEmpty();
        QCOMPARE(b.meldungen, meldungen);
        QCOMPARE(bool(r), erledigt);
        const QList<Journaleintrag> l = eintraege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, Vorgang(vorgang));
        QCOMPARE(l.at(0).u.erledigt, erledigt);
        QCOMPARE(l.at(0).u.meldung, vermerk);
        QCOMPARE(l.at(0).u.sicherung.isEmpty(), !erledigt);
        if (!erledigt) {
            QVERIFY(!b.uebernommen);
            return;
        }
        QCOMPARE(r->Alarmdauer, quint8(99));
        QCOMPARE(r->KdBezeichnung.trimmed(), kKunde);
        QCOMPARE(bool(b.uebernommen), Vorgang(vorgang) == Vorgang::Ruecklesen);
        QCOMPARE(sicherungsDaten(l.at(0).u.sicherung)->Alarmdauer, quint8(99));
    }

    // The front end's cancel, while the blocks come and before the read
    // ran: nothing taken, the cancel told (a window leaves it unsaid) and
    // one entry that says so.
    void ruecklesenAbgebrochen_data()
    {
        QTest::addColumn<bool>("vorher");
        QTest::newRow("while the blocks come") << false;
        QTest::newRow("before the read ran") << true;
    }
    void ruecklesenAbgebrochen()
    {
        QFETCH(bool, vorher);
        Stoerungen s;
        s.langsam = 2000;
        einheitStarten(s);
        Rueckleseablauf ablauf(b, {Vorgang::Ruecklesen, stand(), datei()});
        QVERIFY(ablauf.oeffnen());
        if (vorher)
            ablauf.abbrechen();
        else
            QTimer::singleShot(skaliert(200), &ablauf.austausch().verbindung(), [&ablauf] { ablauf.abbrechen(); });
        QVERIFY(!ablauf.ausfuehren());
        ablauf.abbrechen(); // after its end: nothing more
        QCOMPARE(b.meldungen, QStringList{meldung(text::UebertragungsfehlerTitel, text::Uebertragungsfehler)});
        QVERIFY(!b.uebernommen);
        const QList<Journaleintrag> l = eintraege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
    }

    void fernprogrammieren_data()
    {
        QTest::addColumn<int>("abbrechenNach");
        QTest::newRow("every key out") << 0;
        QTest::newRow("cancelled") << 10;
    }
    // Remote programming: every key out hands over the distant unit's new
    // code and keeps the backup with it; a cancel is an entry of its own.
    void fernprogrammieren()
    {
        QFETCH(int, abbrechenNach);
        einheitStarten();
        einheit->simulator().ferneAnschliessen(Simulator(7, QStringLiteral("4729")));
        b.abbrechenNach = abbrechenNach;
        Fernablauf ablauf(b, {stand(), datei()});
        const bool ok = ablauf.ausfuehren();
        QCOMPARE(ok, abbrechenNach == 0);
        const QList<Journaleintrag> l = eintraege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).u.vorgang, Vorgang::Fernprogrammieren);
        QCOMPARE(l.at(0).u.erledigt, ok);
        if (!ok) {
            QCOMPARE(l.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
            QCOMPARE(b.meldungen, QStringList{meldung(text::UebertragungsfehlerTitel, text::Uebertragungsfehler)});
            QVERIFY(!b.uebernommenerCode);
            return;
        }
        QCOMPARE(b.uebernommenerCode.value_or(QString()), QStringLiteral("4711"));
        QCOMPARE(sicherungsDaten(l.at(0).u.sicherung)->CodeAlt.str(), QStringLiteral("4711"));
    }

    void stufe_data()
    {
        QTest::addColumn<int>("geraetestufe");
        QTest::addColumn<bool>("senden");
        QTest::addColumn<bool>("lesen");
        QTest::newRow("the record's level") << 7 << true << true;
        QTest::newRow("another level") << 5 << false << true;
        // Even where a front end takes such a level as an answer, no
        // transfer runs at it.
        QTest::newRow("above the supported levels") << 8 << false << false;
    }
    // The level check before a transfer: the record as the query leaves
    // it, the warning before a send to another level, never a transfer at
    // a level the program does not know.
    void stufe()
    {
        QFETCH(int, geraetestufe);
        QFETCH(bool, senden);
        QFETCH(bool, lesen);
        einheit = std::make_unique<PtySimulator>(Simulator(geraetestufe, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit->starten(&fehler), qPrintable(fehler));
        b.geraetPfad = einheit->pfad();

        const Stufenbefund s = stufeVorSenden(b, stand());
        QCOMPARE(s.weiter, senden);
        QCOMPARE(s.uebernehmen(), geraetestufe);
        QCOMPARE(b.meldungen.size(), senden ? 0 : 1);
        if (!senden)
            QVERIFY(b.meldungen.at(0).startsWith(LadeText(text::FirmwareWarnungTitel) + QLatin1Char('|')
                                                 + LadeText(text::FirmwareWarnungSenden[0])));
        // A unit below 6 has no trigger kinds: the record sent has none.
        QCOMPARE(s.daten.Ausloesung(2), quint8(geraetestufe < 6 ? 1 : 0));
        QCOMPARE(stufeVorRuecklesen(b, stand()).weiter, lesen);
        QCOMPARE(stufeVorVergleich(b).has_value(), lesen);
        QVERIFY(eintraege().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAblaeufe)
#include "test_ablaeufe.moc"
