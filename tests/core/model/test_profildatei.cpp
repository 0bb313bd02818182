#include "core/model/profildatei.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tad;

class TestProfildatei : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void latin1FileIsRead();
    void failedWriteReportsAndKeepsFile();
    void portDevices();

private:
    QString m_path;
    QTemporaryDir m_dir;
};

static void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

static QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TestProfildatei::init()
{
    m_path = m_dir.filePath(QStringLiteral("tad.ini"));
    QFile::remove(m_path);
}

static const QByteArray kFile = "; Kommentar\r\n"
                                "[Main]\r\n"
                                "Quickinfo=-1\r\n"
                                "  Port  =  2  \r\n"
                                "\r\n"
                                "[frmMDITAD]\r\n"
                                "Left=100\r\n"
                                "Port=9\r\n";

void TestProfildatei::reading_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "Main" << "Quickinfo" << "-1";
    QTest::newRow("blanks around key and value") << "Main" << "Port" << "2";
    QTest::newRow("names without regard to case") << "MAIN" << "port" << "2";
    QTest::newRow("same key in another section") << "frmMDITAD" << "Port" << "9";
    QTest::newRow("missing key") << "Main" << "PFont" << "<vorgabe>";
    QTest::newRow("missing section") << "Ports" << "COM1" << "<vorgabe>";
    QTest::newRow("comment is no key") << "Main" << "; Kommentar" << "<vorgabe>";
}

void TestProfildatei::reading()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(profilLesen(m_path, section, key, QStringLiteral("<vorgabe>")), QStringLiteral("<vorgabe>"));
    put(m_path, kFile);
    QCOMPARE(profilLesen(m_path, section, key, QStringLiteral("<vorgabe>")), value);
}

void TestProfildatei::writing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << "Main" << "Port" << QByteArray("[Main]\r\nPort=4\r\n");
    QTest::newRow("replace, keep everything else")
        << kFile << "main" << "PORT" << QByteArray(kFile).replace("  Port  =  2  ", "PORT=4");
    QTest::newRow("add to a section before the next one")
        << kFile << "Main" << "PFont"
        << QByteArray(kFile).replace("Port  =  2  \r\n", "Port  =  2  \r\nPFont=4\r\n");
    QTest::newRow("add to the last section") << kFile << "frmMDITAD" << "Top" << kFile + "Top=4\r\n";
    QTest::newRow("new section at the end") << kFile << "Ports" << "COM1" << kFile + "\r\n[Ports]\r\nCOM1=4\r\n";
    QTest::newRow("LF file becomes CRLF")
        << QByteArray("[Main]\nPort=1\n") << "Main" << "Port" << QByteArray("[Main]\r\nPort=4\r\n");
}

void TestProfildatei::writing()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        put(m_path, before);
    QVERIFY(profilSchreiben(m_path, section, key, QStringLiteral("4")));
    QCOMPARE(get(m_path), after);
    QCOMPARE(profilLesen(m_path, section, key, QString()), QStringLiteral("4"));
}

void TestProfildatei::latin1FileIsRead()
{
    put(m_path, "[Main]\r\nPFont=Schrift\xE4\r\n");
    QCOMPARE(profilLesen(m_path, QStringLiteral("Main"), QStringLiteral("PFont"), QString()),
             QStringLiteral("Schriftä"));
    // Written back as UTF-8 without losing the character.
    QVERIFY(profilSchreiben(m_path, QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1")));
    QCOMPARE(profilLesen(m_path, QStringLiteral("Main"), QStringLiteral("PFont"), QString()),
             QStringLiteral("Schriftä"));
}

void TestProfildatei::failedWriteReportsAndKeepsFile()
{
    const QString missing = m_dir.filePath(QStringLiteral("fehlt/tad.ini"));
    QVERIFY(!profilSchreiben(missing, QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1")));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestProfildatei::portDevices()
{
#ifndef Q_OS_WIN
    QCOMPARE(portGeraetVorgabe(1), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(portGeraetVorgabe(4), QStringLiteral("/dev/ttyS3"));
#endif
    QCOMPARE(portGeraet(m_path, 2), portGeraetVorgabe(2));
    QVERIFY(portGeraetSetzen(m_path, 2, QStringLiteral("/dev/pts/7")));
    QCOMPARE(portGeraet(m_path, 2), QStringLiteral("/dev/pts/7"));
    QCOMPARE(portGeraet(m_path, 3), portGeraetVorgabe(3));
    QCOMPARE(profilLesen(m_path, QStringLiteral("Ports"), QStringLiteral("COM2"), QString()),
             QStringLiteral("/dev/pts/7"));
}

QTEST_GUILESS_MAIN(TestProfildatei)
#include "test_profildatei.moc"
