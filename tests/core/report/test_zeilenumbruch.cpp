/*
 * Checks Zeilenumbruch, which returns the wrapped text as one string with line feeds, by splitting
 * the result and looking at the lines. Table rows fix the edge rules by hand-written lines, and
 * seeded pseudo-random texts then check the general properties at width 20.
 */
#include "core/report/zeilenumbruch.h"

#include <QtTest>

using namespace tad;

class TestZeilenumbruch : public QObject {
    Q_OBJECT
private slots:
    void umbruch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("fits") << "\"Einbruch Alarm\"" << 70 << QStringList{"\"Einbruch Alarm\""};
        // Splitting an empty string gives one empty element, so an empty text counts as one empty
        // line, not as no lines.
        QTest::newRow("empty") << "" << 70 << QStringList{""};
        QTest::newRow("break at a blank") << "aaa bbb ccc" << 8 << QStringList{"aaa bbb", "ccc"};
        // A line holds its closing blank: "aaa bbb " is 8 characters, "aaaa bbb " is not.
        QTest::newRow("closing blank counts") << "aaaa bbb ccc" << 8 << QStringList{"aaaa", "bbb ccc"};
        QTest::newRow("first word as wide as the line") << "aaaaaaaa bb" << 8 << QStringList{"aaaaaaaa", "bb"};
        // The 11 letters are cut after 8, and the 3 left over still share their line with "bb".
        QTest::newRow("first word wider than the line") << "aaaaaaaaaaa bb" << 8
                                                         << QStringList{"aaaaaaaa", "aaa bb"};
        QTest::newRow("long word in the middle") << "x aaaaaaaaaaaaaaaaaa y" << 8
                                                  << QStringList{"x", "aaaaaaaa", "aaaaaaaa", "aa y"};
        QTest::newRow("trailing blank kept out") << "aaa bbb " << 70 << QStringList{"aaa bbb"};
    }
    void umbruch()
    {
        QFETCH(QString, text);
        QFETCH(int, breite);
        QTEST(Zeilenumbruch(text, breite).split(QLatin1Char('\n')), "zeilen");
    }

    // Long texts of words of every length: no line too long, none empty,
    // and the words joined again give the text.
    void nichtsVerlorenNichtsZuLang()
    {
        // The fixed seed makes each run produce the same texts, so a failure can be repeated.
        QRandomGenerator zufall(14);
        for (int lauf = 0; lauf < 500; ++lauf) {
            QStringList woerter;
            const int n = 1 + zufall.bounded(30);
            // Lengths run from 1 to 20, the line width, so no word has to be cut; a cut would put
            // an extra blank into the joined text compared below.
            for (int i = 0; i < n; ++i)
                woerter << QString(1 + zufall.bounded(20), QChar(u'a' + i % 26));
            const QString text = woerter.join(QLatin1Char(' '));
            const QStringList zeilen = Zeilenumbruch(text, 20).split(QLatin1Char('\n'));
            for (const QString &z : zeilen) {
                QVERIFY2(z.size() <= 20, qPrintable(z));
                QVERIFY(!z.isEmpty());
                QVERIFY(!z.startsWith(QLatin1Char(' ')) && !z.endsWith(QLatin1Char(' ')));
            }
            QCOMPARE(zeilen.join(QLatin1Char(' ')), text);
        }
    }
};

QTEST_GUILESS_MAIN(TestZeilenumbruch)
#include "test_zeilenumbruch.moc"
