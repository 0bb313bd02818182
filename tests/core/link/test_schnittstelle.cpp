// Why a serial port cannot be used reaches the user in German: a missing
// device, one held by another instance of the program, one the user may
// not open, settings the device refuses.

#include "core/link/ptysimulator.h"
#include "core/link/schnittstelle.h"
#include "core/model/stringtabelle.h"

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

    // The causes the running user cannot bring about here (root may open
    // anything) and the rest, straight from the error codes.
    void fehlerTexte()
    {
        QCOMPARE(schnittstellenFehlerText(QSerialPort::PermissionError, QStringLiteral("/dev/gibtsnicht")),
                 LadeText(9552));
        QCOMPARE(schnittstellenFehlerText(QSerialPort::OpenError, QString()), LadeText(9553));
        QCOMPARE(schnittstellenFehlerText(QSerialPort::ResourceError, QString()),
                 LadeText(9555) + zahlText(QSerialPort::ResourceError));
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
