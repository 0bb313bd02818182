// Program settings file: first start, defaults for missing or malformed
// values, the one-time import of the old binary file, path choice.

#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/werkscode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tad;

class TestProgrammeinstellungen : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;

    QString ini() const { return ordner->filePath(QStringLiteral("tad-remote.ini")); }
    QString set() const { return ordner->filePath(QStringLiteral("tad-remote.set")); }
    void iniSchreiben(const QByteArray &inhalt)
    {
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QString main(const char *schluessel) const
    {
        return profilLesen(ini(), QStringLiteral("Main"), QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    }

    // A value other than the default, of each kind a setting has.
    static bool anders(bool vorgabe) { return !vorgabe; }
    static quint8 anders(quint8 vorgabe) { return vorgabe == 3 ? 2 : 3; }
    static int anders(int vorgabe) { return vorgabe + 17; }
    static QString anders(const QString &vorgabe) { return vorgabe + QStringLiteral("Zwei ä"); }
    // Paths with the separator and the escape character inside.
    static QStringList anders(const QStringList &vorgabe)
    {
        return vorgabe + QStringList{QStringLiteral("/a;b"), QStringLiteral("/Kunden 100%/ä"), QStringLiteral("/c")};
    }

    template <typename T>
    void rundreise(const Einstellung<T> &e)
    {
        iniSchreiben("[Andere]\nSchluessel=1\n");
        QCOMPARE(e.lesen(ini()), e.vorgabe);
        const T wert = anders(e.vorgabe);
        QVERIFY(e.schreiben(ini(), wert));
        QCOMPARE(e.lesen(ini()), wert);
        QVERIFY(e.schreiben(ini(), e.vorgabe));
        QCOMPARE(e.lesen(ini()), e.vorgabe);
        // What else the file holds stays.
        QCOMPARE(profilLesen(ini(), QStringLiteral("Andere"), QStringLiteral("Schluessel"), QString()),
                 QStringLiteral("1"));
        // A text that is no value of its kind gives the default (a text
        // setting and a list of paths take any text).
        QVERIFY(profilSchreiben(ini(), e.abschnitt, e.schluessel, QStringLiteral("%$!")));
        if constexpr (!std::is_same_v<T, QString> && !std::is_same_v<T, QStringList>)
            QCOMPARE(e.lesen(ini()), e.vorgabe);
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // Named on purpose, the folder holds the files for root too.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        ProgrammzustandStartwerte();
        ProgrammPfadeSetzen(QStringLiteral("/nirgends"), QStringLiteral("tad-remote"));
    }
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }

    void pfadeNebenDemProgramm()
    {
        QCOMPARE(gIniPfad, ini());
        QCOMPARE(gSetPfad, set());
        QCOMPARE(gHilfeDatei, ordner->filePath(QStringLiteral("tad-remote.hlp")));
        QTemporaryDir anderer;
        qputenv("TAD_PROGRAMMORDNER", anderer.path().toLocal8Bit());
        ProgrammPfadeSetzen(ordner->path(), QStringLiteral("tad-remote"));
        QCOMPARE(gIniPfad, anderer.filePath(QStringLiteral("tad-remote.ini")));
        QCOMPARE(programmOrdner(), anderer.path());
        qunsetenv("TAD_PROGRAMMORDNER");
    }

    // Only a folder of the user who runs the program holds its settings;
    // root's folders are nobody's, so "sudo tad-remote" leaves nothing in
    // /usr/bin.
    void ordnerDesBenutzers_data()
    {
        QTest::addColumn<int>("besitzerPlus");   // the user asked for, relative to the folder's owner
        QTest::addColumn<bool>("rootFragt");
        QTest::addColumn<bool>("eigener");
        QTest::newRow("eigener Ordner") << 0 << false << true;
        QTest::newRow("Ordner eines anderen") << 1 << false << false;
        QTest::newRow("root") << 0 << true << false;
    }
    void ordnerDesBenutzers()
    {
        QFETCH(int, besitzerPlus);
        QFETCH(bool, rootFragt);
        // As root the folder is given to an ordinary user first, so every
        // row runs on any machine.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(ordner->path()).constData(), 65534, 65534), 0);
        const uint besitzer = QFileInfo(ordner->path()).ownerId();
        QVERIFY(besitzer != 0);
        QTEST(tad::ordnerDesBenutzers(ordner->path(), rootFragt ? 0u : besitzer + uint(besitzerPlus)), "eigener");
    }

    void programmOrdnerNurFuerSeinenBenutzer()
    {
        qunsetenv("TAD_PROGRAMMORDNER");
        QStandardPaths::setTestModeEnabled(true);
        ProgrammPfadeSetzen(ordner->path(), QStringLiteral("tad-remote"));
        const QString erwartet = ::geteuid() == 0 ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                                  : ordner->path();
        QCOMPARE(QFileInfo(gIniPfad).absolutePath(), erwartet);
        // A folder of root, as /usr/bin is, for any user.
        ProgrammPfadeSetzen(QStringLiteral("/"), QStringLiteral("tad-remote"));
        QCOMPARE(QFileInfo(gIniPfad).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QStandardPaths::setTestModeEnabled(false);
    }

    void unbeschreibbarerOrdnerNimmtBenutzerordner()
    {
        // A folder below a plain file can be written by nobody, root included.
        QFile datei(ordner->filePath(QStringLiteral("datei")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QStandardPaths::setTestModeEnabled(true);
        // Named on purpose, so the folder is the user's choice and only its
        // being unwritable sends the files elsewhere.
        qputenv("TAD_PROGRAMMORDNER", QFile::encodeName(datei.fileName() + QStringLiteral("/bin")));
        ProgrammPfadeSetzen(datei.fileName() + QStringLiteral("/bin"), QStringLiteral("tad-remote"));
        QCOMPARE(QFileInfo(gIniPfad).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QCOMPARE(QFileInfo(gIniPfad).fileName(), QStringLiteral("tad-remote.ini"));
        QFile::remove(gIniPfad);
        EinstellungenLesen();
        QVERIFY(QFile::exists(gIniPfad));
        QFile::remove(gIniPfad);
        QStandardPaths::setTestModeEnabled(false);
    }

    void ersterStartLegtDateiMitLeererSchriftAn()
    {
        EinstellungenLesen();
        QVERIFY(QFile::exists(ini()));
        QCOMPARE(main("Quickinfo"), QStringLiteral("-1"));
        QCOMPARE(main("Port"), QStringLiteral("5"));
        QCOMPARE(main("PFont"), QString());
        QCOMPARE(gPFont, QString());
        QCOMPARE(portGeraet(ini(), 2), portGeraetVorgabe(2));
        // The next start reads the empty font, not the default.
        zustand().pfontSetzen(QStringLiteral("x"));
        EinstellungenLesen();
        QCOMPARE(gPFont, QString());
    }

    void werteLesen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("quickinfo");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("schrift");
        QTest::newRow("gespeichert") << QByteArray("[Main]\nQuickinfo=0\nPort=3\nPFont=Courier New\n") << false << 3
                                     << "Courier New";
        QTest::newRow("ohne PFont") << QByteArray("[Main]\nQuickinfo=-1\nPort=2\n") << true << 2 << "Arial";
        QTest::newRow("leerer Abschnitt") << QByteArray("[Main]\n") << true << 5 << "Arial";
        QTest::newRow("Port 0") << QByteArray("[Main]\nPort=0\n") << true << 5 << "Arial";
        QTest::newRow("Port 9") << QByteArray("[Main]\nPort=9\n") << true << 5 << "Arial";
        QTest::newRow("Text statt Zahl") << QByteArray("[Main]\nQuickinfo=ja\nPort=COM2\n") << true << 5 << "Arial";
        QTest::newRow("Windows-Zeilenenden") << QByteArray("[main]\r\nquickinfo=0\r\nport=4\r\n") << false << 4
                                             << "Arial";
        QTest::newRow("Binärmüll") << QByteArray("\xff\xfe\0\x01[Main", 9) << true << 5 << "Arial";
    }
    void werteLesen()
    {
        QFETCH(QByteArray, inhalt);
        iniSchreiben(inhalt);
        zustand().quickinfoSetzen(false);   // the defaults must win over what was there
        zustand().portSetzen(1);
        EinstellungenLesen();
        QTEST(gQuickinfo, "quickinfo");
        QTEST(int(gPort), "port");
        QTEST(gPFont, "schrift");
    }

    void werkscodeNurWennGueltig()
    {
        iniSchreiben("[Main]\nWerkscode=1234\n");
        EinstellungenLesen();
        QCOMPARE(Werkscode(), QStringLiteral("1234"));
        iniSchreiben("[Main]\nWerkscode=12a4\n");
        EinstellungenLesen();
        QCOMPARE(Werkscode(), QString::fromLatin1(kWerkscodeAuslieferung));
    }

    void altdateiWirdUebernommenUndGeloescht_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("quickinfo");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("schrift");
        QByteArray gut(5, '\0');
        gut[0] = 2;
        qToLittleEndian<qint16>(0, gut.data() + 1);
        qToLittleEndian<qint16>(7, gut.data() + 3);
        gut += "Courier";
        QTest::newRow("vollständig") << gut << false << 2 << "Courier";
        QTest::newRow("zu kurz") << QByteArray("\x03\x00\x00", 3) << true << 5 << "";
        QByteArray zuLang = gut;
        qToLittleEndian<qint16>(500, zuLang.data() + 3);
        QTest::newRow("Länge zu groß") << zuLang << false << 2 << "Courier";
        QByteArray port0 = gut;
        port0[0] = 0;
        QTest::newRow("Port 0") << port0 << false << 5 << "Courier";
    }
    void altdateiWirdUebernommenUndGeloescht()
    {
        QFETCH(QByteArray, inhalt);
        QFile f(set());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        EinstellungenLesen();
        QVERIFY(!QFile::exists(set()));
        QTEST(gQuickinfo, "quickinfo");
        QTEST(int(gPort), "port");
        QTEST(gPFont, "schrift");
        // The values went into the new file.
        QCOMPARE(main("Port"), QString::number(gPort));
        QCOMPARE(main("PFont"), gPFont);
    }

    // Neither file may hang the start when it is a pipe or an endless
    // device: the defaults are taken, nothing is deleted or replaced.
    void keineGewoehnlichenDateien_data()
    {
        QTest::addColumn<bool>("setDatei");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("INI a pipe") << false << QStringLiteral("$D/pipe");
        QTest::newRow("INI an endless device") << false << QStringLiteral("/dev/zero");
        QTest::newRow(".set a pipe") << true << QStringLiteral("$D/pipe");
        QTest::newRow(".set an endless device") << true << QStringLiteral("/dev/zero");
    }
    void keineGewoehnlichenDateien()
    {
        QFETCH(bool, setDatei);
        QFETCH(QString, ziel);
        ziel.replace(QLatin1String("$D"), ordner->path());
        QCOMPARE(mkfifo(QFile::encodeName(ordner->filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        QVERIFY(QFile::link(ziel, setDatei ? set() : ini()));
        EinstellungenLesen();
        QVERIFY(gQuickinfo);
        QCOMPARE(int(gPort), 5);
        QCOMPARE(QFileInfo(setDatei ? set() : ini()).symLinkTarget(), QFileInfo(ziel).absoluteFilePath());
    }

    // Every declared setting reads back what was written, its default when
    // the file lacks it, and its default for a malformed text.
    void jedeEinstellungKommtZurueck_data()
    {
        QTest::addColumn<int>("nummer");
        int n = 0;
        einstellung::jede([&n](const auto &e) {
            QTest::addRow("%s/%s", qPrintable(e.abschnitt), qPrintable(e.schluessel)) << n++;
        });
    }
    void jedeEinstellungKommtZurueck()
    {
        QFETCH(int, nummer);
        int n = 0;
        einstellung::jede([&](const auto &e) {
            if (n++ == nummer)
                rundreise(e);
        });
    }

    // The file of a first start, byte for byte as older versions wrote it.
    void ersterStartSchreibtDasBekannteFormat()
    {
        EinstellungenLesen();
        QFile f(ini());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray erwartet("[Main]\r\nQuickinfo=-1\r\nPort=5\r\nPFont=\r\n\r\n[Ports]\r\n");
        for (int com = 1; com <= 4; ++com)
            erwartet += QStringLiteral("COM%1=%2\r\n").arg(com).arg(portGeraetVorgabe(com)).toUtf8();
        QCOMPARE(f.readAll(), erwartet);
    }

    // A save that stops midway (here: the file may not grow) leaves the old
    // file whole, not some keys new and others old.
    void abgebrochenesSpeichernLaesstAlteDatei()
    {
        const QByteArray alt("[Main]\r\nQuickinfo=-1\r\nPort=2\r\nPFont=Arial\r\n[frmMDITAD]\r\nLeft=1\r\n");
        iniSchreiben(alt);
        zustand().quickinfoSetzen(false);   // one byte shorter
        zustand().portSetzen(3);            // as long
        zustand().pfontSetzen(QStringLiteral("Eine sehr lange Schriftart"));   // much longer
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit vorher{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
        rlimit eng = vorher;
        eng.rlim_cur = rlim_t(alt.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &eng), 0);
        const bool ok = EinstellungenSchreiben();
        setrlimit(RLIMIT_FSIZE, &vorher);
        QVERIFY(!ok);
        QFile f(ini());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tad-remote.ini")});
    }

    void schreibenBehaeltAndereAbschnitte()
    {
        iniSchreiben("[frmMDITAD]\nLeft=300\nTop=450\n[Ports]\nCOM1=/dev/ttyUSB0\n");
        zustand().quickinfoSetzen(false);
        zustand().portSetzen(1);
        zustand().pfontSetzen(QStringLiteral("Arial"));
        QVERIFY(EinstellungenSchreiben());
        QCOMPARE(main("Quickinfo"), QStringLiteral("0"));
        QCOMPARE(main("Port"), QStringLiteral("1"));
        QCOMPARE(profilLesen(ini(), QStringLiteral("frmMDITAD"), QStringLiteral("Top"), QString()),
                 QStringLiteral("450"));
        QCOMPARE(portGeraet(ini(), 1), QStringLiteral("/dev/ttyUSB0"));
    }
};

QTEST_GUILESS_MAIN(TestProgrammeinstellungen)
#include "test_programmeinstellungen.moc"
