// Why a serial port cannot be used reaches the user as a German sentence: a
// missing device, one held by another instance of the program, one the
// user may not open (with the device, its group and how to join it),
// settings the device refuses, an input/output error. A device in use is
// refused under whatever name it is opened, also where the system's
// exclusive mode of a terminal does not stop the second opener (root).

#include "ohnerechte.h"
#include "core/link/portzugriff.h"
#include "simulator/ptysimulator.h"
#include "core/link/schnittstelle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace tad;

class TestSchnittstelle : public QObject {
    Q_OBJECT
private slots:
    void oeffnungsfehler_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("text");
        QTest::newRow("missing device") << "fehlt" << text::PortFehlt;
        QTest::newRow("held by a second instance") << "belegt" << text::PortBelegt;
        QTest::newRow("a plain file, no serial device") << "datei" << text::PortEinstellungen;
        QTest::newRow("a link that points to itself") << "schleife" << text::PortFehlt;
    }
    void oeffnungsfehler()
    {
        QFETCH(QString, fall);
        QFETCH(int, text);
        QTemporaryDir ordner;
        PtySimulator einheit(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        QSerialPort erster;
        QString geraet = ordner.filePath(QStringLiteral("ttyFehlt"));
        if (fall == QLatin1String("belegt")) {
            geraet = einheit.pfad();
            QVERIFY2(schnittstelleOeffnen(erster, geraet, &fehler), qPrintable(fehler));
        } else if (fall == QLatin1String("datei")) {
            QFile f(geraet);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (fall == QLatin1String("schleife")) {
            QVERIFY(QFile::link(geraet, geraet));
        }
        QSerialPort port;
        QVERIFY(!schnittstelleOeffnen(port, geraet, &fehler));
        QCOMPARE(fehler, LadeText(text));
        QVERIFY(!port.isOpen());
    }

    // A second opener of a device in use, under each name the device has:
    // refused as busy. The first port's exclusive mode is turned off, as
    // it is for root, whom it never stops: the program's own lock must
    // refuse it. Once the first port is closed, the device opens again.
    void zweiterOeffner_data()
    {
        QTest::addColumn<QString>("schreibweise");   // %1: the pty's number, %2: a folder of the test
        QTest::newRow("same name") << "/dev/pts/%1";
        QTest::newRow("a name in /dev without the folder") << "pts/%1";
        QTest::newRow("double slash") << "/dev//pts/%1";
        QTest::newRow("dot in the path") << "/dev/pts/./%1";
        QTest::newRow("up and down again") << "/dev/pts/../pts/%1";
        QTest::newRow("a stable name of the adapter") << "%2/serial/by-id/usb-TAD_Adapter_0001-if00-port0";
        QTest::newRow("a link to that link") << "%2/ttyTAD";
    }
    void zweiterOeffner()
    {
        QFETCH(QString, schreibweise);
        PtySimulator einheit(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        const QString pfad = einheit.pfad();
        QVERIFY(pfad.startsWith(QLatin1String("/dev/pts/")));
        QTemporaryDir ordner;
        const QString stabil = ordner.filePath(QStringLiteral("serial/by-id/usb-TAD_Adapter_0001-if00-port0"));
        QVERIFY(QDir().mkpath(QFileInfo(stabil).path()));
        QVERIFY(QFile::link(pfad, stabil));
        QVERIFY(QFile::link(stabil, ordner.filePath(QStringLiteral("ttyTAD"))));
        const QString zweiter = QString(schreibweise)
                                    .replace(QLatin1String("%1"), pfad.mid(9))
                                    .replace(QLatin1String("%2"), ordner.path());

        QSerialPort erster;
        QVERIFY2(schnittstelleOeffnen(erster, pfad, &fehler), qPrintable(fehler));
        QCOMPARE(::ioctl(int(erster.handle()), TIOCNXCL), 0);
        {
            QSerialPort port;
            QVERIFY(!schnittstelleOeffnen(port, zweiter, &fehler));
            QCOMPARE(fehler, LadeText(text::PortBelegt));
            QVERIFY(!port.isOpen());
        }
        erster.close();
        QSerialPort port;
        QVERIFY2(schnittstelleOeffnen(port, zweiter, &fehler), qPrintable(fehler));
    }

    // The lock is on the device itself, shared with every other program of
    // the project whatever lock file it found: a device another process
    // holds locked is busy, and an open port holds the device locked.
    void geraetesperre()
    {
        PtySimulator einheit(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        const QByteArray pfad = QFile::encodeName(einheit.pfad());
        const int fremd = ::open(pfad.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fremd >= 0);
        QCOMPARE(::flock(fremd, LOCK_EX | LOCK_NB), 0);
        {
            QSerialPort port;
            QVERIFY(!schnittstelleOeffnen(port, einheit.pfad(), &fehler));
            QCOMPARE(fehler, LadeText(text::PortBelegt));
        }
        QCOMPARE(::flock(fremd, LOCK_UN), 0);
        QSerialPort port;
        QVERIFY2(schnittstelleOeffnen(port, einheit.pfad(), &fehler), qPrintable(fehler));
        QCOMPARE(::flock(fremd, LOCK_EX | LOCK_NB), -1);
        QCOMPARE(errno, EWOULDBLOCK);
        port.close();
        QCOMPARE(::flock(fremd, LOCK_EX | LOCK_NB), 0);
        ::close(fremd);
    }

    // A device entry of the program settings with a control character in
    // it (a NUL would cut it short to the device before it) is refused,
    // naming its key and the file, without a word from Qt; the entries
    // around it still serve.
    void eintragMitSteuerzeichen_data()
    {
        QTest::addColumn<QByteArray>("anhang");
        QTest::newRow("a NUL") << QByteArray("\0/x", 3);
        QTest::newRow("an escape sequence") << QByteArray("\x1b[2J");
        QTest::newRow("a DEL") << QByteArray("\x7f");
    }
    void eintragMitSteuerzeichen()
    {
        QFETCH(QByteArray, anhang);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QTemporaryDir ordner;
        const QString ini = ordner.filePath(QStringLiteral("tad-remote.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Ports]\nCOM1=/dev/ptmx" + anhang + "\nCOM2=/dev/ttyUSB0\n");
        f.close();
        zustand().iniPfadSetzen(ini);
        QString fehler;
        QCOMPARE(geraetFuerPort(1, &fehler), std::nullopt);
        QCOMPARE(fehler,
                 LadeText(text::GeraeteintragFehlerhaft).arg(QStringLiteral("COM1"), QStringLiteral("Ports"), ini));
        QCOMPARE(geraetFuerPort(2, &fehler), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(geraetFuerPort(3, &fehler), portGeraetVorgabe(3));
        // Shown, it is the default: nothing names the cut path.
        QCOMPARE(geraetFuerPort(1), portGeraetVorgabe(1));
    }

    // A device the user may not open: the message names it, says that the
    // right is missing, names the group that owns the device and the
    // command that adds the user to it. Whether the user may open it is
    // told before any open, too.
    void keinZugriff()
    {
        PtySimulator einheit(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        const QString geraet = einheit.pfad();
        const QString gruppe = QFileInfo(geraet).group();
        QVERIFY(!gruppe.isEmpty());
        QCOMPARE(geraeteGruppe(geraet), gruppe);
        QCOMPARE(portZugriff(geraet), Portzugriff::Erlaubt);
        QString meldung;
        {
            const test::OhneGeraeterechte ohne(geraet);
            QCOMPARE(portZugriff(geraet), Portzugriff::Verboten);
            QSerialPort port;
            QVERIFY(!schnittstelleOeffnen(port, geraet, &meldung));
        }
        QCOMPARE(meldung, meldungKeinZugriff(geraet));
        for (const QString &teil : {geraet, QStringLiteral("„%1“").arg(gruppe),
                                    QStringLiteral("sudo usermod -aG %1 $USER").arg(gruppe),
                                    QStringLiteral("nicht das Recht"), QStringLiteral("ab und wieder an")})
            QVERIFY2(meldung.contains(teil), qPrintable(teil + QStringLiteral(" / ") + meldung));
        QCOMPARE(portZugriff(QStringLiteral("/dev/gibtsnicht")), Portzugriff::Fehlt);
    }

    // The causes the running user cannot bring about here and the rest,
    // straight from the error codes: each a sentence naming the device,
    // never the bare number of the error.
    void fehlerTexte()
    {
        const QString geraet = QStringLiteral("/dev/ttyUSB7");
        QCOMPARE(schnittstellenFehlerText(QSerialPort::PermissionError, QStringLiteral("/dev/gibtsnicht")),
                 meldungKeinZugriff(QStringLiteral("/dev/gibtsnicht")));
        QCOMPARE(schnittstellenFehlerText(QSerialPort::OpenError, QString()), LadeText(text::PortSchonOffen));
        for (auto f : {QSerialPort::ResourceError, QSerialPort::ReadError, QSerialPort::WriteError}) {
            const QString t = schnittstellenFehlerText(f, geraet);
            QCOMPARE(t, LadeText(text::PortEinAusgabefehler).arg(geraet));
            QVERIFY2(!t.contains(QString::number(int(f))), qPrintable(t));
        }
        QCOMPARE(schnittstellenFehlerText(QSerialPort::UnknownError, geraet, QStringLiteral("Systemtext")),
                 LadeText(text::PortSonstigerFehler).arg(geraet, QStringLiteral("Systemtext")));
        const QMetaEnum fehler = QMetaEnum::fromType<QSerialPort::SerialPortError>();
        for (int i = 0; i < fehler.keyCount(); ++i) {
            const QString t = schnittstellenFehlerText(QSerialPort::SerialPortError(fehler.value(i)), QString());
            QVERIFY(!t.trimmed().isEmpty());
            QVERIFY2(!t.contains(QLatin1String("error"), Qt::CaseInsensitive), qPrintable(t));
        }
    }
};

QTEST_GUILESS_MAIN(TestSchnittstelle)
#include "test_schnittstelle.moc"
