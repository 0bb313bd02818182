// Files from outside are read only when they are small regular files: a
// device, a pipe, a huge or a growing file is refused at once, without
// being read and without blocking.

#include "core/model/dateieinlesen.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/stringtabelle.h"

#include <QTemporaryDir>
#include <QtTest>

#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tad;

class TestDateieinlesen : public QObject {
    Q_OBJECT
private slots:
    void refused_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("text");
        QTest::addColumn<bool>("zuGross");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero") << text::KeineGewoehnlicheDatei << false;
        QTest::newRow("link to an endless device")
            << QStringLiteral("$D/null.ini") << text::KeineGewoehnlicheDatei << false;
        QTest::newRow("pipe without a writer")
            << QStringLiteral("$D/pipe.ini") << text::KeineGewoehnlicheDatei << false;
        QTest::newRow("folder") << QStringLiteral("$D") << text::IstOrdner << false;
        QTest::newRow("missing") << QStringLiteral("$D/fehlt.ini") << text::DateiNichtVorhanden << false;
        // There as "x\xff.dat": the name Qt makes of it is not the file's.
        QTest::newRow("name that is no UTF-8") << QStringLiteral("$D/x\uFFFD.dat") << text::NameKeinUtf8 << false;
        QTest::newRow("missing, with a replacement character")
            << QStringLiteral("$D/y\uFFFD.dat") << text::DateiNichtVorhanden << false;
        QTest::newRow("2 GB sparse file") << QStringLiteral("$D/riesig.dat") << text::DateiZuGross << true;
        QTest::newRow("one byte over the cap") << QStringLiteral("$D/knapp.dat") << text::DateiZuGross << true;
        // Its size says 0, yet it has content: a file that grows while read.
        QTest::newRow("file growing while read") << QStringLiteral("/proc/self/status") << text::DateiWaechst << false;
    }
    void refused()
    {
        QFETCH(QString, pfad);
        QFETCH(int, text);
        QFETCH(bool, zuGross);
        QTemporaryDir dir;
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("null.ini"))));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.ini"))).constData(), 0600), 0);
        QFile riesig(dir.filePath(QStringLiteral("riesig.dat")));
        QVERIFY(riesig.open(QIODevice::WriteOnly));
        QVERIFY(riesig.resize(qint64(2) << 30));
        riesig.close();
        QFile knapp(dir.filePath(QStringLiteral("knapp.dat")));
        QVERIFY(knapp.open(QIODevice::WriteOnly));
        knapp.write(QByteArray(1001, 'k'));
        knapp.close();
        // Qt can neither list nor remove it: made and removed by its bytes.
        const QByteArray ohneUtf8 = QFile::encodeName(dir.path()) + "/x\xff.dat";
        const int fd = ::open(ohneUtf8.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        const auto weg = qScopeGuard([&] { ::unlink(ohneUtf8.constData()); });

        const Dateiinhalt d = dateiEinlesen(QString(pfad).replace(QLatin1String("$D"), dir.path()), 1000);
        QVERIFY(!d.ok);
        QCOMPARE(d.fehler, LadeText(text));
        QCOMPARE(d.zuGross, zuGross);
        QVERIFY(d.bytes.isEmpty());
    }

    void smallFileRead()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.ini"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'a'));
        f.close();
        const Dateiinhalt d = dateiEinlesen(pfad, 1000);
        QVERIFY(d.ok);
        QCOMPARE(d.bytes, QByteArray(1000, 'a'));
        const Dateiinhalt leer = dateiEinlesen(QStringLiteral("/dev/null"), 1000);
        QVERIFY(!leer.ok);
    }

    // The settings file loader goes the same way: a huge file is an unknown
    // format, a pipe swapped in for a file does not hang the load.
    void settingsFileLoader()
    {
        QTemporaryDir dir;
        const QString riesig = dir.filePath(QStringLiteral("riesig.dat"));
        QFile f(riesig);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(2) << 30));
        f.close();
        QCOMPARE(dateiLesen(riesig).status, LadeStatus::UnbekanntesFormat);
        const QString link = dir.filePath(QStringLiteral("link.dat"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), link));
        const LadeErgebnis e = dateiLesen(link);
        QCOMPARE(e.status, LadeStatus::Lesefehler);
        QCOMPARE(e.systemFehler, LadeText(text::KeineGewoehnlicheDatei));
    }
};

QTEST_GUILESS_MAIN(TestDateieinlesen)
#include "test_dateieinlesen.moc"
