// tadtool anlagen and verlauf as scripts use them: one line (or JSON
// object) per file or entry, files that are no installation with their
// reason, the search, the folders of the program's settings, escaped
// names, exit codes as for the other commands.

#include "tadtoolaufruf.h"
#include "registerdaten.h"
#include "core/datenbank/journal.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;

// Each test works on a folder of its own with two readable installations and one truncated file,
// which init lays out anew for every test function and data row. The tests run the tool as a
// separate process and judge its exit code and output. Journal entries and backups are written
// directly from this process; the tool finds them because it inherits TAD_PROGRAMMORDNER. Changing
// the files in init therefore changes the line counts expected in several tests.
class TestTadtoolRegister : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;

    // Writes an installation with the given settings, listed as "Name=value; Name=value", and
    // returns its path. The subfolder must exist already. A failure ends the whole program through
    // qFatal, since QVERIFY cannot be used in a function that returns a value.
    QString anlage(const QString &name, const QString &aenderungen)
    {
        TADDaten d = anlagenDaten(aenderungen);
        // The level 7 passed here is what zeilen expects in column 6 and json under "stufe".
        zumSpeichernVorbereiten(d, 7);
        const QString pfad = ordner->filePath(QStringLiteral("anlagen/") + name);
        QString fehler;
        if (!bytesSicherSchreiben(pfad, datenZuBytes(d), &fehler))
            qFatal("%s", qPrintable(fehler));
        return pfad;
    }
    QString anlagenOrdner() const { return ordner->filePath(QStringLiteral("anlagen")); }

private slots:
    void init()
    {
        // Assigning the new folder destroys the previous one with its files, database and backups,
        // so nothing carries over between rows.
        ordner = std::make_unique<QTemporaryDir>();
        QDir(ordner->path()).mkdir(QStringLiteral("anlagen"));
        // The tool's settings, database and backups in the test's folder.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        // Umlauts, a blank in the phone number and a missing company are there on purpose: the
        // search rows and the empty column in zeilen depend on them.
        anlage(QStringLiteral("mueller.dat"), QStringLiteral("KdBezeichnung=Müller; KdOrt=Bad Tölz; KdTelefon=089 7654321"));
        anlage(QStringLiteral("weber.dat"), QStringLiteral("KdBezeichnung=Weber; KdFirma=Weber GmbH; KdOrt=Köln"));
        // These 19 bytes are too few for an installation, and zeilen expects exactly that number
        // in the reason. The file is closed, and thus written out, when f goes out of scope.
        QFile f(ordner->filePath(QStringLiteral("anlagen/kaputt.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TAD04 abgeschnitten");
    }
    // Qt Test calls this after a failed test too, so the variable does not outlive its test.
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }

    void zeilen()
    {
        const Lauf l = tadtool({QStringLiteral("anlagen"), anlagenOrdner()});
        QCOMPARE(l.ende, 0);
        const QStringList z = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(z.size(), 3);
        // The lines come in the order kaputt, mueller, weber. The unreadable file has its reason
        // where the others have their fields.
        QVERIFY2(
            z.at(0).endsWith(QStringLiteral("kaputt.dat\t") + LadeText(text::AnlageUnvollstaendig).arg(19).arg(1437)),
            qPrintable(z.at(0)));
        const QStringList m = z.at(1).split(QLatin1Char('\t'));
        // Empty fields keep their place: Müller has no company, so column 2 is empty and the town
        // stays in column 3. That is why this split must not skip empty parts.
        QCOMPARE(m.size(), 9);
        // The tool prints the canonical path, which differs from the one built here if the
        // temporary folder is reached through a symbolic link.
        QCOMPARE(m.at(0), QFileInfo(ordner->filePath(QStringLiteral("anlagen/mueller.dat"))).canonicalFilePath());
        QCOMPARE(m.mid(1, 4), (QStringList{"Müller", "", "Bad Tölz", "089 7654321"}));
        QCOMPARE(m.at(6), QStringLiteral("7"));
        QCOMPARE(z.at(2).split(QLatin1Char('\t')).at(2), QStringLiteral("Weber GmbH"));
    }

    void suche_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("gefunden");
        // The words may come in any order, match different fields and leave out the umlaut dots:
        // "tolz" is found in the town and "muller" in the name.
        QTest::newRow("accents and order") << "tolz muller" << QStringList{"mueller.dat"};
        QTest::newRow("phone without blanks") << "0897654321" << QStringList{"mueller.dat"};
        QTest::newRow("file name") << "weber.dat" << QStringList{"weber.dat"};
        QTest::newRow("nothing") << "hamburg" << QStringList();
    }
    void suche()
    {
        QFETCH(QString, suche);
        QFETCH(QStringList, gefunden);
        const Lauf l = tadtool({QStringLiteral("anlagen"), anlagenOrdner(), QStringLiteral("--suche"), suche});
        // A search without a hit is no error, so the "hamburg" row expects 0 as well.
        QCOMPARE(l.ende, 0);
        QStringList namen;
        for (const QString &z : l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            namen << QFileInfo(z.section(QLatin1Char('\t'), 0, 0)).fileName();
        QCOMPARE(namen, gefunden);
    }

    void json()
    {
        Uebertragung u;
        u.vorgang = Vorgang::Programmieren;
        u.erledigt = true;
        u.datei = ordner->filePath(QStringLiteral("anlagen/weber.dat"));
        // journalEintragen returns an error text; an empty one means the entry was written.
        QVERIFY(journalEintragen(u).isEmpty());
        const Lauf l = tadtool({QStringLiteral("anlagen"), anlagenOrdner(), QStringLiteral("--json")});
        QCOMPARE(l.ende, 0);
        QList<QJsonObject> o;
        for (const QString &z : l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Each line has to parse as a complete document by itself, so that a script can read
            // the output line by line.
            QJsonParseError fehler{};
            o << QJsonDocument::fromJson(z.toUtf8(), &fehler).object();
            QCOMPARE(fehler.error, QJsonParseError::NoError);
        }
        QCOMPARE(o.size(), 3);
        QCOMPARE(o.at(0).value(QStringLiteral("art")).toString(), QStringLiteral("unvollstaendig"));
        // Fields that could not be read are left out rather than given empty.
        QVERIFY(!o.at(0).contains(QStringLiteral("bezeichnung")));
        QCOMPARE(o.at(1).value(QStringLiteral("ort")).toString(), QStringLiteral("Bad Tölz"));
        QCOMPARE(o.at(1).value(QStringLiteral("stufe")).toInt(), 7);
        QVERIFY(o.at(1).value(QStringLiteral("befunde")).isObject());
        // Only weber.dat has a journal entry, so "letzte" is missing for mueller.dat and present
        // for weber.dat.
        QVERIFY(!o.at(1).contains(QStringLiteral("letzte")));
        QCOMPARE(o.at(2).value(QStringLiteral("letzte")).toObject().value(QStringLiteral("erledigt")).toBool(), true);
        // No top-level key may begin with "code", so that the installations' codes do not get into
        // the listing under such a name.
        for (const QJsonObject &x : o)
            for (const QString &schluessel : x.keys())
                QVERIFY2(!schluessel.startsWith(QLatin1String("code")), qPrintable(schluessel));
    }

    // Without folders on the command line, those of the program's settings
    // (also of another settings file); none at all is said.
    void ordnerDerEinstellungen()
    {
        // init writes no settings file, so at this point no folder is configured.
        Lauf l = tadtool({QStringLiteral("anlagen")});
        QCOMPARE(l.ende, 1);
        QCOMPARE(l.err.trimmed(), LadeText(text::RegisterOhneOrdner));
        const QString ini = ordner->filePath(QStringLiteral("andere.ini"));
        QVERIFY(einstellung::Anlagenordner.schreiben(ini, {anlagenOrdner()}));
        l = tadtool({QStringLiteral("anlagen"), QStringLiteral("--ini"), ini});
        QCOMPARE(l.ende, 0);
        QCOMPARE(l.out.count(QLatin1Char('\n')), 3);
    }

    // A folder that is not there is named on stderr and makes the exit 1;
    // the others are listed. A wrong call is 2.
    void fehler()
    {
        // The missing folder comes first, which shows that the listing goes on after it: the three
        // files of the second one still appear.
        Lauf l = tadtool({QStringLiteral("anlagen"), ordner->filePath(QStringLiteral("fehlt")), anlagenOrdner()});
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(LadeText(text::AnlageNichtVorhanden)), qPrintable(l.err));
        QCOMPARE(l.out.count(QLatin1Char('\n')), 3);
        // Exit code 2 is expected for an option without its value, a missing file argument and an
        // unknown option, in contrast to the 1 for a folder that cannot be found.
        QCOMPARE(tadtool({QStringLiteral("anlagen"), QStringLiteral("--suche")}).ende, 2);
        QCOMPARE(tadtool({QStringLiteral("verlauf")}).ende, 2);
        QCOMPARE(tadtool({QStringLiteral("anlagen"), QStringLiteral("--sortiert")}).ende, 2);
    }

    // Names and fields with control characters reach the output escaped.
    void steuerzeichen()
    {
        // The newline would split the entry over two lines, and the escape sequence would clear a
        // terminal that shows it.
        anlage(QStringLiteral("zeile\nzwei.dat"), QStringLiteral("KdBezeichnung=Ab\x1b[2Jc"));
        const Lauf l = tadtool({QStringLiteral("anlagen"), anlagenOrdner(), QStringLiteral("--suche"), QStringLiteral("zwei")});
        QCOMPARE(l.ende, 0);
        QVERIFY2(l.out.contains(QStringLiteral("zeile\\nzwei.dat\tAb\\x1b[2Jc")), qPrintable(l.out));
        // One line break in total, the one ending the entry, proves that the newline in the file
        // name was not printed as such.
        QCOMPARE(l.out.count(QLatin1Char('\n')), 1);
    }

    void verlauf()
    {
        const QString f = ordner->filePath(QStringLiteral("anlagen/weber.dat"));
        {
            // Saved an hour ago, so the entry below is newer whatever the clock's resolution.
            QFile datei(f);
            // setFileTime needs an open file. ReadWrite keeps the content, whereas WriteOnly alone
            // would truncate the installation.
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QString fehler;
        TADDaten vorher = dateiLesen(f).daten;
        // The backup gets one setting the file lacks, so the history has exactly one change to
        // show between the two.
        setzen(vorher, QStringLiteral("Rufnummer(2)=089 1"));
        const std::optional<QString> s =
            sicherungAnlegen(vorher, 7, SicherungsAktion::Gesendet, QDateTime::currentDateTime().addDays(-1), &fehler);
        // Also guards the dereference of s further down.
        QVERIFY(s);
        Uebertragung u;
        u.vorgang = Vorgang::Programmieren;
        u.erledigt = false;
        u.meldung = QStringLiteral("Kommunikationsfehler\nzweite Zeile");
        u.datei = f;
        u.bezeichnung = QStringLiteral("Weber");
        QVERIFY(journalEintragen(u).isEmpty());

        Lauf l = tadtool({QStringLiteral("verlauf"), f});
        QCOMPARE(l.ende, 0);
        // Newest first: the failed programming of today, the file, the backup of yesterday.
        const QStringList z = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Eight lines: the programming with two message lines, the file with one change, and the
        // backup with its path and the remark that it is the first state.
        QCOMPARE(z.size(), 8);
        QVERIFY2(z.at(0).contains(LadeText(text::VorgangProgrammiert))
                     && z.at(0).contains(LadeText(text::Fehlgeschlagen)),
                 qPrintable(l.out));
        QCOMPARE(z.mid(1, 2), (QStringList{"    Kommunikationsfehler", "    zweite Zeile"}));
        QVERIFY2(z.at(3).contains(LadeText(text::VerlaufDatei)) && z.at(3).endsWith(QStringLiteral("7")),
                 qPrintable(l.out));
        // Changes are shown at the newer state and read from old to new: yesterday's backup had
        // "089 1", the file has nothing there.
        QCOMPARE(z.at(4), QStringLiteral("    Rufnummer 2: 089 1 → ") + LadeText(text::AnzeigeLeer));
        QVERIFY2(z.at(5).contains(LadeText(text::VerlaufSicherung).arg(LadeText(text::Gesendet))), qPrintable(l.out));
        QCOMPARE(z.at(6), QStringLiteral("    ") + LadeText(text::VerlaufSicherungPfad) + *s);
        QCOMPARE(z.at(7), QStringLiteral("    ") + LadeText(text::VerlaufErsterStand));

        l = tadtool({QStringLiteral("verlauf"), f, QStringLiteral("--json")});
        QCOMPARE(l.ende, 0);
        const QStringList j = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Details are part of their entry's object in JSON, so the eight text lines become three.
        QCOMPARE(j.size(), 3);
        const QJsonObject eintrag = QJsonDocument::fromJson(j.at(0).toUtf8()).object();
        QCOMPARE(eintrag.value(QStringLiteral("art")).toString(), QStringLiteral("uebertragung"));
        // The line break in the message is escaped inside the JSON string, so the entry stays on
        // one line and the text comes back unchanged.
        QCOMPARE(eintrag.value(QStringLiteral("meldung")).toString(), u.meldung);
        // The default of true makes the check fail if the key is missing, instead of passing as
        // false.
        QCOMPARE(eintrag.value(QStringLiteral("erledigt")).toBool(true), false);
        const QJsonObject datei = QJsonDocument::fromJson(j.at(1).toUtf8()).object();
        QCOMPARE(datei.value(QStringLiteral("art")).toString(), QStringLiteral("datei"));
        QCOMPARE(datei.value(QStringLiteral("aenderungen")).toArray().size(), 1);

        // A file that is gone: said, and its history all the same.
        QFile::remove(f);
        l = tadtool({QStringLiteral("verlauf"), f});
        QCOMPARE(l.ende, 1);
        QVERIFY(!l.err.isEmpty());
        // The file's own line and its change are gone, leaving three lines each for the
        // programming and the backup.
        QCOMPARE(l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 6);
    }
};

QTEST_GUILESS_MAIN(TestTadtoolRegister)
#include "test_tadtool_register.moc"
