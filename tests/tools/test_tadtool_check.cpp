// tadtool check as scripts use it: one line per finding, the exit code
// tells whether any Fehler was found, --json gives one object per file.

#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "testdaten.h"
#include "tadtoolaufruf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;

// Runs tadtool as a separate call and compares end code, standard output and standard error with
// what a script would rely on. initTestCase, which QtTest runs before the other slots, fills the
// shared folder with four settings files that differ from one base in a few fields, plus one
// unreadable file. The slots then only read these files: ende walks a table of argument lists,
// json parses the output per file, and berichtMitPruefung looks at the same findings inside a
// report.
class TestTadtoolCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        // Word numbers are looked up by their text in the vocabulary, so the base settings follow
        // the table instead of fixed indexes. The one call for %3 fills its three places.
        const QString texte = QStringLiteral("Haupttext=%1,%2,255; Schleifentext=%3,%3,%3; CodeNeu=9876")
                                  .arg(wortNummer(v.haupt, "Gerät")).arg(v.nh()).arg(wortNummer(v.schleife, "Einbruch"));
        // The entries share texte, so a finding comes from what stands before it: warnung.dat has
        // number 3 without a number 2, fehler.dat ends number 1 in *.
        const QList<QPair<QString, QString>> dateien = {
            {"gut.dat", "Rufnummer(1)=0421 1; " + texte},
            {"warnung.dat", "Rufnummer(1)=0421 1; Rufnummer(3)=0421 3; " + texte},
            {"fehler.dat", "Rufnummer(1)=0421 1*; " + texte},
            {"hinweis.dat", "Rufnummer(1)=0421 1; ImpulsdauerR2=9; " + texte},
        };
        for (const auto &[name, aenderung] : dateien) {
            TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
            setzen(d, aenderung);
            zumSpeichernVorbereiten(d, 7);
            QString fehler;
            QVERIFY2(bytesSicherSchreiben(pfad(name), datenZuBytes(d), &fehler), qPrintable(fehler));
        }
        // The local QFile closes when this function returns, so the bytes are on disk before a
        // later slot starts tadtool.
        QFile kaputt(pfad("kaputt.dat"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein TAD");
    }

    void ende_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QStringList>("zeilen");   // beginnings of the output lines, in order
        QTest::newRow("ohne Befund") << QStringList{"gut.dat"} << 0 << QStringList{};
        QTest::newRow("Warnung allein: Ende 0") << QStringList{"warnung.dat"} << 0
                                                << QStringList{"warnung.dat: Warnung: Nr. 3 wird nie gewählt"};
        QTest::newRow("Fehler: Ende 1") << QStringList{"fehler.dat"} << 1
                                        << QStringList{"fehler.dat: Fehler: Die numerische Nachricht ist leer"};
        // gut.dat adds no line, so three files give two lines, in the order of the arguments; one
        // Fehler is enough for end code 1.
        QTest::newRow("mehrere Dateien, eine mit Fehler")
            << QStringList{"gut.dat", "fehler.dat", "warnung.dat"} << 1
            << QStringList{"fehler.dat: Fehler: ", "warnung.dat: Warnung: "};
        QTest::newRow("Stufe des Geräts: Hinweis, Ende 0")
            << QStringList{"hinweis.dat", "--firmware", "6"} << 0 << QStringList{"hinweis.dat: Hinweis: Ein Gerät mit Firmware 6"};
        QTest::newRow("unlesbare Datei: Ende 1, die anderen geprüft")
            << QStringList{"kaputt.dat", "warnung.dat"} << 1 << QStringList{"warnung.dat: Warnung: "};
        QTest::newRow("ohne Datei: Aufruf falsch") << QStringList{} << 2 << QStringList{};
    }
    void ende()
    {
        QFETCH(QStringList, args);
        QFETCH(int, ende);
        QFETCH(QStringList, zeilen);
        QStringList volle{"check"};
        // Only names ending in .dat get the folder in front; options and their values, such as
        // --firmware and 6, go through unchanged.
        for (const QString &a : args)
            volle << (a.endsWith(".dat") ? pfad(a) : a);
        const Lauf l = tadtool(volle);
        QCOMPARE(l.ende, ende);
        QStringList aus = l.out.split('\n', Qt::SkipEmptyParts);
        // A failed QCOMPARE leaves the slot here, so the loop below can index both lists with the
        // same i.
        QCOMPARE(aus.size(), zeilen.size());
        // An expected line starts with the file name, so pfad() turns "warnung.dat: Warnung: "
        // into the folder path followed by that text.
        for (int i = 0; i < aus.size(); ++i)
            QVERIFY2(aus.at(i).startsWith(pfad(zeilen.at(i))), qPrintable(aus.at(i)));
        if (args.contains("kaputt.dat"))
            QVERIFY(l.err.contains(pfad("kaputt.dat")));
    }

    void json()
    {
        const Lauf l = tadtool({"check", "--json", pfad("gut.dat"), pfad("fehler.dat")});
        QCOMPARE(l.ende, 1);
        // Unlike the plain form, a file without findings still gets its line, here with an empty
        // array.
        const QStringList z = l.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(z.size(), 2);
        const QJsonObject gut = QJsonDocument::fromJson(z.at(0).toUtf8()).object();
        QCOMPARE(gut.value("datei").toString(), pfad("gut.dat"));
        QCOMPARE(gut.value("befunde").toArray().size(), 0);
        const QJsonArray b = QJsonDocument::fromJson(z.at(1).toUtf8()).object().value("befunde").toArray();
        QCOMPARE(b.size(), 1);
        QCOMPARE(b.at(0).toObject().value("schwere").toString(), QStringLiteral("Fehler"));
        QCOMPARE(b.at(0).toObject().value("feld").toString(), QStringLiteral("Nachricht"));
        QVERIFY(b.at(0).toObject().value("text").toString().contains("Nr. 1"));
    }

    // The report closes with the section of the check only when asked.
    void berichtMitPruefung()
    {
        const Lauf ohne = tadtool({"report", pfad("fehler.dat")});
        // A report ends with 0 even though check gives 1 for this same file.
        QCOMPARE(ohne.ende, 0);
        QVERIFY(!ohne.out.contains("Prüfung der Einstellungen"));
        const Lauf mit = tadtool({"report", "--pruefung", pfad("fehler.dat")});
        QCOMPARE(mit.ende, 0);
        // The 20 characters cover "TAD - Einstellungen " and stop before the part of the title
        // line that can differ between two runs.
        QVERIFY(mit.out.startsWith(ohne.out.section('\n', 0, 0).left(20)));
        const QStringList z = mit.out.split('\n');
        const int titel = int(z.indexOf("Prüfung der Einstellungen"));
        // indexOf needs the whole line to match and gives -1 if none does; 0 would mean the
        // section had replaced the report's title.
        QVERIFY2(titel > 0, qPrintable(mit.out));
        QVERIFY(z.at(titel + 1).startsWith("Fehler: Die numerische Nachricht ist leer"));
        // Broken like the main text: no line longer than 70 characters.
        for (int i = titel; i < z.size(); ++i)
            QVERIFY2(z.at(i).size() <= 70, qPrintable(z.at(i)));
        const Lauf gut = tadtool({"report", "--pruefung", pfad("gut.dat")});
        QVERIFY(gut.out.contains("Prüfung der Einstellungen\nKeine Auffälligkeiten\n"));
    }

private:
    QString pfad(const QString &name) const { return m_ordner.filePath(name); }
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_ordner;
};

QTEST_GUILESS_MAIN(TestTadtoolCheck)
#include "test_tadtool_check.moc"
