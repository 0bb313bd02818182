/*
 * Checks reading and writing single values of an INI file, where the file's own bytes matter as
 * much as the value. Most tests put a prepared file at m_path, call profilLesen or
 * profilSchreiben, and then look at the returned value, the raw bytes or both. Reading must cope
 * with several encodings and line ends, and a refused write must leave what was there. The device
 * names of the ports are tested last, since they are stored through the same file. All tests share
 * one temporary folder, but each row starts without a settings file.
 */
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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
    void encodingsAndLineEnds_data();
    void encodingsAndLineEnds();
    void unreadableFileKeptAsItIs_data();
    void unreadableFileKeptAsItIs();
    void valueWithLineBreakRefused();
    void failedWriteReportsAndKeepsFile();
    void portDevices();

private:
    QString m_path;
    // Lives as long as the test object, so files other than m_path stay from one row to the next.
    QTemporaryDir m_dir;
};

// Ends the whole program on failure. QVERIFY would merely return from this helper, and the test
// would go on with a wrong file.
static void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

// A missing file gives a text of its own, so that it cannot pass for an empty one.
static QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Qt calls this before every test function and every data row. Where m_path is a symbolic link,
// removing it takes away the link and not its target.
void TestProfildatei::init()
{
    m_path = m_dir.filePath(QStringLiteral("tad.ini"));
    QFile::remove(m_path);
}

// Holds the awkward cases together: a comment before the first section, blanks around a key and
// its value, an empty line between sections and the key Port in two sections with different
// values.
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
    // Before the file exists, every row must give the default, even those whose key is found
    // afterwards.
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
    // Section and key are found without regard to case. The header keeps its spelling, while the
    // key's line is written anew as the caller spells it, so its blanks go. The replacement works
    // on a copy, as kFile serves other rows.
    QTest::newRow("replace, keep everything else")
        << kFile << "main" << "PORT" << QByteArray(kFile).replace("  Port  =  2  ", "PORT=4");
    // The new line goes right behind the last key of the section, so the empty line still
    // separates it from the next header.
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
    // Empty bytes mean that no file is made at all, which is the case of the row "new file".
    if (!before.isEmpty())
        put(m_path, before);
    QVERIFY(profilSchreiben(m_path, section, key, QStringLiteral("4")));
    QCOMPARE(get(m_path), after);
    QCOMPARE(profilLesen(m_path, section, key, QString()), QStringLiteral("4"));
}

void TestProfildatei::latin1FileIsRead()
{
    // The byte E4 followed by a carriage return is not valid UTF-8, so the text has to be read as
    // Latin-1, where E4 is ä.
    put(m_path, "[Main]\r\nPFont=Schrift\xE4\r\n");
    QCOMPARE(profilLesen(m_path, QStringLiteral("Main"), QStringLiteral("PFont"), QString()),
             QStringLiteral("Schriftä"));
    // Written back as UTF-8 without losing the character.
    QVERIFY(profilSchreiben(m_path, QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1")));
    QCOMPARE(profilLesen(m_path, QStringLiteral("Main"), QStringLiteral("PFont"), QString()),
             QStringLiteral("Schriftä"));
}

static QByteArray utf16le(const QString &s)
{
    QByteArray out;
    // Low byte first: "P" becomes 50 00 and "ä" becomes E4 00. The second byte is wrapped in a
    // QByteArray because adding two chars would give their sum as a number instead of two bytes.
    for (QChar c : s)
        out += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    return out;
}

void TestProfildatei::encodingsAndLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("font");
    const QString ae = QStringLiteral("Schriftä");
    QTest::newRow("lone CR") << QByteArray("[Main]\rPort=3\rPFont=Schrift\xc3\xa4\r") << "3" << ae;
    QTest::newRow("mixed line ends") << QByteArray("[Main]\r\nPort=3\nPFont=Schrift\xc3\xa4\r") << "3" << ae;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbf[Main]\r\nPort=3\r\nPFont=Schrift\xc3\xa4") << "3"
                                     << ae;
    QTest::newRow("UTF-16 LE with mark")
        << QByteArray("\xff\xfe") + utf16le(QStringLiteral("[Main]\r\nPort=3\r\nPFont=Schriftä"))
        << "3" << ae;
    // The file truly contains the replacement character. A reader that took it in the decoded text
    // as a sign of broken UTF-8 would fall back to Latin-1 and spoil the ä.
    QTest::newRow("UTF-8 holding U+FFFD is still UTF-8")
        << QByteArray("[Main]\r\nPort=3\r\nPFont=\xef\xbf\xbd\xc3\xa4") << "3" << QStringLiteral("\ufffdä");
    // "[]" is a section (of no name): its keys belong to no other section.
    QTest::newRow("empty section header") << QByteArray("[Main]\r\nPFont=Schriftä\r\n[]\r\nPort=3\r\n") << "<vorgabe>"
                                          << QStringLiteral("Schriftä");
}

// Read right, and written back as UTF-8 with CR LF keeping every value.
void TestProfildatei::encodingsAndLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, port);
    QFETCH(QString, font);
    put(m_path, bytes);
    const QString main = QStringLiteral("Main");
    QCOMPARE(profilLesen(m_path, main, QStringLiteral("Port"), QStringLiteral("<vorgabe>")), port);
    QCOMPARE(profilLesen(m_path, main, QStringLiteral("PFont"), QString()), font);
    // Writes a key that none of the rows contains, so Port and PFont must come through the
    // rewriting of the file untouched.
    QVERIFY(profilSchreiben(m_path, main, QStringLiteral("Quickinfo"), QStringLiteral("0")));
    QCOMPARE(profilLesen(m_path, main, QStringLiteral("Port"), QStringLiteral("<vorgabe>")), port);
    QCOMPARE(profilLesen(m_path, main, QStringLiteral("PFont"), QString()), font);
    QCOMPARE(profilLesen(m_path, main, QStringLiteral("Quickinfo"), QString()), QStringLiteral("0"));
    // In UTF-16 each ASCII character brings a zero byte; finding none shows that the file did not
    // stay in that encoding.
    QVERIFY(!get(m_path).contains('\0'));
}

void TestProfildatei::unreadableFileKeptAsItIs_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    // $D is replaced by the temporary folder when the row runs.
    QTest::newRow("pipe") << QStringLiteral("$D/pipe");
    QTest::newRow("too large") << QStringLiteral("$D/gross.ini");
}

// Start-up neither hangs nor floods on such a settings file, and writing
// does not replace it by a file of one value.
void TestProfildatei::unreadableFileKeptAsItIs()
{
    QFETCH(QString, target);
    target.replace(QLatin1String("$D"), m_dir.path());
    // The pipe of the previous row is still in the shared folder, and mkfifo fails if the name
    // exists.
    QFile::remove(m_dir.filePath(QStringLiteral("pipe")));
    QCOMPARE(mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    // The value 2 stands at the very start of the large file. Getting the default 5 below
    // therefore means that the file was turned down for its size, not that the key was missing.
    put(m_dir.filePath(QStringLiteral("gross.ini")), "[Main]\r\nPort=2\r\n" + QByteArray(100000, ';'));
    QVERIFY(QFile::link(target, m_path));
    QCOMPARE(profilLesen(m_path, QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("5")),
             QStringLiteral("5"));
    QVERIFY(!profilSchreiben(m_path, QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1")));
    // A write that puts a new file in place of the old one would have replaced the link, so the
    // link must still be there with the same target.
    QCOMPARE(QFileInfo(m_path).symLinkTarget(), QFileInfo(target).absoluteFilePath());
}

void TestProfildatei::valueWithLineBreakRefused()
{
    put(m_path, kFile);
    // Written as it is, this value would add a second [Main] section with Port=1 to the file.
    QVERIFY(!profilSchreiben(m_path, QStringLiteral("Ports"), QStringLiteral("COM1"),
                             QStringLiteral("/dev/x\r\n[Main]\r\nPort=1")));
    QCOMPARE(get(m_path), kFile);
}

void TestProfildatei::failedWriteReportsAndKeepsFile()
{
    // The folder "fehlt" does not exist, and the write must fail without creating it.
    const QString missing = m_dir.filePath(QStringLiteral("fehlt/tad.ini"));
    QVERIFY(!profilSchreiben(missing, QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1")));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestProfildatei::portDevices()
{
#ifndef Q_OS_WIN
    // Ports count from 1 and devices from 0, so port 4 is ttyS3.
    QCOMPARE(portGeraetVorgabe(1), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(portGeraetVorgabe(4), QStringLiteral("/dev/ttyS3"));
#endif
    QCOMPARE(portGeraet(m_path, 2), portGeraetVorgabe(2));
    QVERIFY(portGeraetSetzen(m_path, 2, QStringLiteral("/dev/pts/7")));
    QCOMPARE(portGeraet(m_path, 2), QStringLiteral("/dev/pts/7"));
    // Setting port 2 must leave port 3 at its default.
    QCOMPARE(portGeraet(m_path, 3), portGeraetVorgabe(3));
    QCOMPARE(profilLesen(m_path, QStringLiteral("Ports"), QStringLiteral("COM2"), QString()),
             QStringLiteral("/dev/pts/7"));
}

QTEST_GUILESS_MAIN(TestProfildatei)
#include "test_profildatei.moc"
