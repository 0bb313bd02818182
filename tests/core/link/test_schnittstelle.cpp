// Why a serial port cannot be used reaches the user as a German sentence: a
// missing device, one held by another instance of the program, one the
// user may not open (with the device, its group and how to join it),
// settings the device refuses, an input/output error.

#include "ohnerechte.h"
#include "core/link/portzugriff.h"
#include "core/link/ptysimulator.h"
#include "core/link/schnittstelle.h"
#include "core/model/stringtabelle.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>

using namespace tad;

class TestSchnittstelle : public QObject {
    Q_OBJECT
private slots:
    void oeffnungsfehler_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("text");
        QTest::newRow("missing device") << "fehlt" << 9550;
        QTest::newRow("held by a second instance") << "belegt" << 9551;
        QTest::newRow("a plain file, no serial device") << "datei" << 9554;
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
        }
        QSerialPort port;
        QVERIFY(!schnittstelleOeffnen(port, geraet, &fehler));
        QCOMPARE(fehler, LadeText(text));
        QVERIFY(!port.isOpen());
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
        QCOMPARE(schnittstellenFehlerText(QSerialPort::OpenError, QString()), LadeText(9553));
        for (auto f : {QSerialPort::ResourceError, QSerialPort::ReadError, QSerialPort::WriteError}) {
            const QString t = schnittstellenFehlerText(f, geraet);
            QCOMPARE(t, LadeText(9387).arg(geraet));
            QVERIFY2(!t.contains(QString::number(int(f))), qPrintable(t));
        }
        QCOMPARE(schnittstellenFehlerText(QSerialPort::UnknownError, geraet, QStringLiteral("Systemtext")),
                 LadeText(9388).arg(geraet, QStringLiteral("Systemtext")));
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
