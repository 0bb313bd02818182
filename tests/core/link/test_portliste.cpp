// The ports the port choice offers: an adapter under its stable name when a
// link in the by-id folder points to its node, what it says of itself, and
// which names stand for a present port.

#include "core/link/portliste.h"
#include "simulator/ptysimulator.h"
#include "core/model/stringtabelle.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tad;

class TestPortliste : public QObject {
    Q_OBJECT
private slots:
    void stabileNamenUndAngaben()
    {
        PtySimulator einheit(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        QTemporaryDir byId;
        const QString link = byId.filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"));
        QVERIFY(QFile::link(einheit.pfad(), link));
        // A link to something else and a plain file are not taken for it.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), byId.filePath(QStringLiteral("usb-anderer"))));
        QFile datei(byId.filePath(QStringLiteral("usb-datei")));
        QVERIFY(datei.open(QIODevice::WriteOnly));

        const QString ohneLink = QStringLiteral("/dev/ttyS0");
        const QList<SeriellerPort> l = stabileNamen(
            {SeriellerPort{einheit.pfad(), einheit.pfad(), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
                           QStringLiteral("A50285BI")},
             SeriellerPort{ohneLink, ohneLink, {}, {}, {}}},
            byId.path());
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).geraet, link);
        QCOMPARE(l.at(0).systemPfad, einheit.pfad());
        QCOMPARE(l.at(1).geraet, ohneLink);
        QCOMPARE(portAngaben(l.at(0)),
                 QStringLiteral("FT232R USB UART, FTDI, ") + LadeText(text::Seriennummer) + QStringLiteral("A50285BI"));
        QCOMPARE(portAngaben(l.at(1)), QString());

        // The link, the node and its name all find the port.
        for (const QString &name : {link, einheit.pfad()})
            QCOMPARE(portZu(name, l), &l.at(0));
        QCOMPARE(portZu(QStringLiteral("ttyS0"), l), &l.at(1));
        QCOMPARE(portZu(QStringLiteral("/dev/ttyUSB9"), l), nullptr);
        QVERIFY(portVorhanden(link, l));
        QVERIFY(!portVorhanden(QStringLiteral("/dev/ttyUSB9"), l));
        // A pseudo-terminal is present though the system does not list it.
        QVERIFY(portVorhanden(einheit.pfad(), {}));
        QVERIFY(!portVorhanden(QString(), {}));
    }

    void angaben_data()
    {
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("hersteller");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("angaben");
        QTest::newRow("all") << "USB-Serial" << "Prolific" << "123" << "USB-Serial, Prolific, Seriennummer 123";
        QTest::newRow("manufacturer repeated as description") << "FTDI" << "FTDI" << "" << "FTDI";
        QTest::newRow("serial number only") << "" << " " << "X1" << "Seriennummer X1";
        QTest::newRow("nothing") << "" << "" << "" << "";
    }
    void angaben()
    {
        QFETCH(QString, beschreibung);
        QFETCH(QString, hersteller);
        QFETCH(QString, nummer);
        QFETCH(QString, angaben);
        QCOMPARE(portAngaben(SeriellerPort{QStringLiteral("/dev/x"), QStringLiteral("/dev/x"), beschreibung, hersteller,
                                           nummer}),
                 angaben);
    }
};

QTEST_GUILESS_MAIN(TestPortliste)
#include "test_portliste.moc"
