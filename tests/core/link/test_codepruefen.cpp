/*
 * Expects 0 for codes of four digits and message number 8060 for an empty code or one of three or
 * five digits.
 */
#include "core/link/codepruefen.h"

#include <QtTest>

using namespace tad;

class TestCodePruefen : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
};

void TestCodePruefen::check_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("meldung");
    QTest::newRow("four digits") << "4729" << 0;
    // The code is text: its zeros count towards the four digits.
    QTest::newRow("leading zero") << "0007" << 0;
    QTest::newRow("three digits") << "123" << 8060;
    QTest::newRow("empty") << "" << 8060;
    QTest::newRow("five digits") << "12345" << 8060;
}

void TestCodePruefen::check()
{
    QFETCH(QString, code);
    QFETCH(int, meldung);
    QCOMPARE(CodePruefen(code), meldung);
}

QTEST_APPLESS_MAIN(TestCodePruefen)
#include "test_codepruefen.moc"
