// tadtool anhoeren as scripts use it: the WAV it writes measured (format,
// length, not silent) with each word's beginning in the words' order; the
// voice played into a device that takes it, stopped by Ctrl+C; and each
// reason it cannot speak told with its own message, without hanging.

#include "audioumgebung.h"
#include "prozesssignal.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/sprache/synthese.h"
#include "tadtoolaufruf.h"
#include "testdaten.h"
#include "wavlesen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tad;
using namespace tad::test;

namespace {
// "123 ms  Gerät" per word: the words, and whether their times rise.
QStringList woerterMitZeit(const QString &aus, QList<int> *ms = nullptr)
{
    static const QRegularExpression zeile(QStringLiteral("^(\\d+) ms  (.+)$"));
    QStringList w;
    for (const QString &z : aus.split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = zeile.match(z);
        if (!m.hasMatch())
            return {QStringLiteral("?") + z};
        w << m.captured(2);
        if (ms)
            *ms << m.captured(1).toInt();
    }
    return w;
}
} // namespace

class TestTadtoolAnhoeren : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    std::unique_ptr<Audioumgebung> m_audio;

    QString pfad(const QString &name) const { return m_ordner.filePath(name); }

    void speichern(const QString &name, const QString &aenderung)
    {
        const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
        setzen(d, QStringLiteral("Haupttext=%1,%2,%3,255; Schleifentext=%4,%5,%6")
                      .arg(wortNummer(v.haupt, "Gerät"))
                      .arg(wortNummer(v.haupt, "meldet"))
                      .arg(v.nh())
                      .arg(wortNummer(v.schleife, "Einbruch"))
                      .arg(wortNummer(v.schleife, "Notruf"))
                      .arg(wortNummer(v.schleife, "Feuer")));
        setzen(d, aenderung);
        zumSpeichernVorbereiten(d, 7);
        QString fehler;
        QVERIFY2(bytesSicherSchreiben(pfad(name), datenZuBytes(d), &fehler), qPrintable(fehler));
    }

    // A copy of the synthesizer's data without the German voice (links).
    QString ohneDeutsch()
    {
        Aufnahme probe;
        if (!synthetisieren({"Gerät"}, probe).ok())
            return {};
        const QDir quelle(sprachdatenOrt());
        const QString ziel = pfad("ohne/espeak-ng-data");
        std::function<void(const QDir &, const QString &)> spiegeln = [&](const QDir &von, const QString &nach) {
            QDir().mkpath(nach);
            for (const QFileInfo &f : von.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
                if (f.fileName() == "de_dict" || (f.fileName() == "de" && von.dirName() == "gmw"))
                    continue;
                if (f.isDir() && (f.fileName() == "lang" || f.fileName() == "gmw"))
                    spiegeln(QDir(f.filePath()), nach + '/' + f.fileName());
                else
                    QFile::link(f.filePath(), nach + '/' + f.fileName());
            }
        };
        spiegeln(quelle, ziel);
        return pfad("ohne");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        m_audio = std::make_unique<Audioumgebung>();
        speichern("anlage.dat", "");
        speichern("stumm.dat", "Haupttext=255");
    }
    void cleanupTestCase() { m_audio.reset(); }

    // 16-bit mono PCM at the voice's rate, as long as the words take, not
    // silent; the words listed as the synthesizer began them, in order, each
    // inside the recording. Without --schleife each loop's text, one after
    // another.
    void wav_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("worte");
        QTest::newRow("alle Schleifen") << QStringList{}
                                        << QStringList{"Gerät",  "meldet", "Einbruch", "Gerät", "meldet",
                                                       "Notruf", "Gerät",  "meldet",   "Feuer"};
        QTest::newRow("Schleife 3") << QStringList{"--schleife", "3"} << QStringList{"Gerät", "meldet", "Feuer"};
    }
    void wav()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, worte);
        const QString ziel = pfad("aus.wav");
        const Lauf l = tadtool(QStringList{"anhoeren", pfad("anlage.dat"), "--wav", ziel} + args);
        QCOMPARE(l.ende, 0);
        QVERIFY2(l.err.isEmpty(), qPrintable(l.err));
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Wav w = wavLesen(f.readAll());
        QVERIFY(w.gueltig);
        QCOMPARE(w.format, 1);
        QCOMPARE(w.kanaele, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.rate >= 8000);
        // About a third of a second a word, at the least.
        QVERIFY2(w.sekunden() > 0.3 * worte.size() && w.sekunden() < 2.0 * worte.size(),
                 qPrintable(QString::number(w.sekunden())));
        QVERIFY2(w.effektiv() > 300, qPrintable(QString::number(w.effektiv())));
        QList<int> ms;
        QCOMPARE(woerterMitZeit(l.out, &ms), worte);
        for (int i = 1; i < ms.size(); ++i)
            QVERIFY(ms.at(i) > ms.at(i - 1));
        QVERIFY(ms.last() < w.sekunden() * 1000);
    }

    void wavAufStandardausgabe()
    {
        QProcess p;
        p.start(bauPfad(TADTOOL_PFAD), {"anhoeren", pfad("anlage.dat"), "--schleife", "1", "--wav", "-"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const Wav w = wavLesen(p.readAllStandardOutput());
        QVERIFY(w.gueltig);
        QVERIFY(w.sekunden() > 0.5);
    }

    // Played into a device that takes it: the words as they sound, in order.
    void abspielen()
    {
        m_audio->insLeere();
        const Lauf l = tadtool({"anhoeren", pfad("anlage.dat"), "--schleife", "2"});
        m_audio->keinGeraet();
        QCOMPARE(l.ende, 0);
        QCOMPARE(l.out.split('\n', Qt::SkipEmptyParts), (QStringList{"Gerät", "meldet", "Notruf"}));
    }

    // Ctrl+C while it speaks stops the voice and ends the tool as cancelled.
    void strgC()
    {
        m_audio->insLeere();
        QProcess p;
        p.start(bauPfad(TADTOOL_PFAD), {"anhoeren", pfad("anlage.dat")});
        m_audio->keinGeraet();
        QVERIFY(p.waitForStarted());
        QVERIFY(p.waitForReadyRead(60000));
        tad::test::signalSenden(p, SIGINT);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
    }

    // Each reason it cannot speak, with its message on standard error.
    void kannNichtSprechen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("datenOrt"); // "ohne": without German; "leer": no data at all
        QTest::addColumn<int>("meldung");
        QTest::newRow("kein Audiogerät") << QStringList{"anlage.dat"} << "" << text::AnhoerenOhneAudio;
        QTest::newRow("keine deutsche Stimme")
            << QStringList{"anlage.dat", "--wav", "x.wav"} << "ohne" << text::AnhoerenOhneStimme;
        QTest::newRow("keine Sprachdaten")
            << QStringList{"anlage.dat", "--wav", "x.wav"} << "leer" << text::AnhoerenOhneDaten;
        QTest::newRow("nichts zu hören") << QStringList{"stumm.dat", "--wav", "x.wav"} << "" << text::AnhoerenNichts;
    }
    void kannNichtSprechen()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, datenOrt);
        QFETCH(int, meldung);
        QStringList volle{"anhoeren"};
        for (const QString &a : args)
            volle << (a.contains('.') ? pfad(a) : a);
        if (datenOrt == "ohne") {
            const QString ort = ohneDeutsch();
            QVERIFY(!ort.isEmpty());
            qputenv("ESPEAK_DATA_PATH", ort.toLocal8Bit());
        } else if (datenOrt == "leer") {
            QDir().mkpath(pfad("leer"));
            qputenv("ESPEAK_DATA_PATH", pfad("leer").toLocal8Bit());
        }
        const Lauf l = tadtool(volle);
        qunsetenv("ESPEAK_DATA_PATH");
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(LadeText(meldung)), qPrintable(l.err));
        QVERIFY(!QFile::exists(pfad("x.wav")));
    }

    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("Schleife 0") << QStringList{"--schleife", "0"};
        QTest::newRow("Schleife 12") << QStringList{"--schleife", "12"};
        QTest::newRow("leerer WAV-Name") << QStringList{"--wav", ""};
        QTest::newRow("zwei Dateien") << QStringList{"zwei.dat"};
    }
    void falscherAufruf()
    {
        QFETCH(QStringList, args);
        const Lauf l = tadtool(QStringList{"anhoeren", pfad("anlage.dat")} + args);
        QCOMPARE(l.ende, 2);
        QVERIFY(l.out.isEmpty());
    }

    // The WAV never replaces the settings file it speaks.
    void ueberschreibtNichtDieEingabe()
    {
        QFile::copy(pfad("anlage.dat"), pfad("kopie.dat"));
        const Lauf l = tadtool({"anhoeren", pfad("kopie.dat"), "--wav", pfad("kopie.dat")});
        QCOMPARE(l.ende, 1);
        QFile f(pfad("kopie.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("TAD0"));
    }
};

QTEST_GUILESS_MAIN(TestTadtoolAnhoeren)
#include "test_tadtool_anhoeren.moc"
