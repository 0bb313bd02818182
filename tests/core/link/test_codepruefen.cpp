#include "core/link/codepruefen.h"
#include "core/model/texte.h"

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
    QTest::newRow("leading zero") << "0007" << 0;
    QTest::newRow("three digits") << "123" << text::CodeGenauVier;
    QTest::newRow("empty") << "" << text::CodeGenauVier;
    QTest::newRow("five digits") << "12345" << text::CodeGenauVier;
    // Digits to Unicode, but no keys of the unit: they would go out as "?".
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0664\u0667\u0662\u0669") << text::CodeGenauVier;
    QTest::newRow("fullwidth digits") << QStringLiteral("\uff14\uff17\uff12\uff19") << text::CodeGenauVier;
    QTest::newRow("Devanagari digit among ASCII ones") << QStringLiteral("47\u0968" "9") << text::CodeGenauVier;
    QTest::newRow("four letters") << "abcd" << text::CodeGenauVier;
    QTest::newRow("digits and a blank") << "472 " << text::CodeGenauVier;
}

void TestCodePruefen::check()
{
    QFETCH(QString, code);
    QFETCH(int, meldung);
    QCOMPARE(CodePruefen(code), meldung);
}

QTEST_APPLESS_MAIN(TestCodePruefen)
#include "test_codepruefen.moc"
