// A file name as the system passes it, as text: what is UTF-8 names the
// same file again, a byte-order mark at its start included; what is not
// is told apart, never turned into another name.

#include "core/model/dateiname.h"

#include <QFile>
#include <QtTest>

using namespace tad;

class TestDateiname : public QObject {
    Q_OBJECT
private slots:
    void name_data()
    {
        QTest::addColumn<QByteArray>("roh");
        QTest::addColumn<QString>("text");   // empty: no UTF-8
        QTest::newRow("plain") << QByteArray("kunde.dat") << "kunde.dat";
        QTest::newRow("umlaut") << QByteArray("S\xc3\xbc" "d.dat") << QStringLiteral("S\u00fcd.dat");
        QTest::newRow("byte-order mark at the start") << QByteArray("\xef\xbb\xbfkunde.dat")
                                                      << QStringLiteral("\ufeffkunde.dat");
        QTest::newRow("byte-order mark in a folder") << QByteArray("/tmp/\xef\xbb\xbf" "a/b.dat")
                                                     << QStringLiteral("/tmp/\ufeff" "a/b.dat");
        QTest::newRow("two byte-order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "x")
                                              << QStringLiteral("\ufeff\ufeffx");
        QTest::newRow("a stray byte") << QByteArray("x\xff.dat") << QString();
        QTest::newRow("an overlong sequence") << QByteArray("\xc0\xaf" "x") << QString();
        QTest::newRow("a cut sequence") << QByteArray("x\xe2\x82") << QString();
        QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80" "x") << QString();
    }
    void name()
    {
        QFETCH(QByteArray, roh);
        QFETCH(QString, text);
        const std::optional<QString> gelesen = dateinameLesen(roh);
        if (text.isEmpty()) {
            QVERIFY(!gelesen);
            return;
        }
        QVERIFY(gelesen);
        QCOMPARE(*gelesen, text);
        QCOMPARE(dateinameText(roh), text);
        // Qt's file functions take the text for the very same bytes.
        QCOMPARE(QFile::encodeName(*gelesen), roh);
    }
};

QTEST_APPLESS_MAIN(TestDateiname)
#include "test_dateiname.moc"
