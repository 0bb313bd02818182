// Reading typed numbers, the range check's decision, and the character
// filter that typing and pasting share.

#include "core/editors/zahleingabe.h"
#include "core/editors/zeichenfilter.h"

#include <QtTest>

using namespace tad;

// Each test slot runs once per row of the slot with the same name and the ending _data. Names and
// columns have to match, because QtTest connects them by text.
class TestZahleingabe : public QObject {
    Q_OBJECT
private slots:
    void zahlWertLiestDieFuehrendeZahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("Zahltext") << " 20" << 20.0;
        QTest::newRow("Komma beendet die Zahl") << "12,7" << 12.0;
        QTest::newRow("Punkt") << "12.7" << 12.7;
        QTest::newRow("zweiter Punkt beendet") << "1.2.3" << 1.2;
        QTest::newRow("Buchstaben") << "abc" << 0.0;
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("nur Punkt") << "." << 0.0;
        // Blanks are skipped inside the number too, so 1 and 99 join to 199 instead of ending at
        // 1.
        QTest::newRow("Blanks werden übergangen") << "  1 99 " << 199.0;
        QTest::newRow("Ziffern, dann Text") << "45s" << 45.0;
        QTest::newRow("negativ") << "-5" << -5.0;
        // U+0661 is a decimal digit to QChar::isDigit(), so this row fails if the reader relies on
        // that test.
        QTest::newRow("arabisch-indische Ziffer ist keine") << QString::fromUtf8("\u0661") << 0.0;
        // Far beyond the range of an integer. QCOMPARE allows doubles a tiny relative difference,
        // so forty nines match 1e40.
        QTest::newRow("sehr lang") << QString(40, QLatin1Char('9')) << 1e40;
    }
    void zahlWertLiestDieFuehrendeZahl()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(zahlWert(text), wert);
    }

    void bereichsPruefung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("wert");
        QTest::newRow("untere Grenze") << "0" << true << 0;
        QTest::newRow("obere Grenze") << "199" << true << 199;
        QTest::newRow("gerundet") << "12.7" << true << 13;
        QTest::newRow("abc ist 0") << "abc" << true << 0;
        QTest::newRow("über der Grenze") << "250" << false << 0;
        // The limit is compared before rounding: 199.4 would round to 199 and pass, but it is
        // refused. Within the limits 12.7 is rounded to 13.
        QTest::newRow("knapp darüber") << "199.4" << false << 0;
        QTest::newRow("negativ") << "-1" << false << 0;
        QTest::newRow("riesig") << QString(40, QLatin1Char('9')) << false << 0;
    }
    void bereichsPruefung()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, wert);
        // The prefix is needed, since the slot of the same name hides the free function here.
        const BereichsPruefung p = tad::bereichsPruefung(text, 0, 199);
        QCOMPARE(p.ok, ok);
        // For a refused value only the message is compared, so the 0 in those rows is a filler.
        if (ok) {
            QCOMPARE(p.wert, wert);
            return;
        }
        QCOMPARE(p.titel, QStringLiteral("Eingabefehler"));
        QCOMPARE(p.text, QStringLiteral("Achtung Sie müssen einen Wert zwischen  0 und 199 eingeben."));
    }

    void gefiltertWieGetippt_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Ziffer angehängt") << "12" << "123" << "123";
        QTest::newRow("Buchstabe verweigert") << "12" << "12a" << "12";
        // Four characters count already. 5 and 6 fill the six places, the letter and the dash are
        // refused, and "*" would be the seventh.
        QTest::newRow("eingefügt gemischt") << "0421" << "0421 a5-6*" << "0421 56";
        // Of the inserted "x2x" only the 2 stays, between the untouched "04" and "21".
        QTest::newRow("mitten eingefügt") << "0421" << "04x2x21" << "04221";
        // The rule judges new characters only: a and c would be refused if typed, but they were
        // there before.
        QTest::newRow("Auswahl ersetzt") << "abc" << "a9c" << "a9c";
        QTest::newRow("Grenze beim Einfügen") << "12345" << "12345678" << "123456";
        QTest::newRow("Blank zählt nicht") << "123456" << "123456 " << "123456 ";
        QTest::newRow("Löschen immer") << "12345" << "125" << "125";
        QTest::newRow("gleiches Zeichen wie daneben") << "1" << "11" << "11";
    }
    void gefiltertWieGetippt()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        QFETCH(QString, ergebnis);
        // Digits, blanks and "*", at most six significant characters.
        const ZeichenRegel regel = [](const QString &bisher, QChar c) {
            if (c == QLatin1Char(' '))
                return true;
            if (!(c.isDigit() || c == QLatin1Char('*')))
                return false;
            // bisher is the text without c, so the sixth character sees 5 and passes while the
            // seventh sees 6.
            return signifikanteZeichen(bisher) < 6;
        };
        QCOMPARE(gefiltert(vorher, nachher, regel), ergebnis);
    }

    void signifikanteZeichenOhneBlanks()
    {
        // Four, two and three characters make 9, and blanks count nowhere.
        QCOMPARE(signifikanteZeichen(QStringLiteral("  0421 56 78*  ")), 9);
        QCOMPARE(signifikanteZeichen(QStringLiteral("   ")), 0);
    }
};

QTEST_MAIN(TestZahleingabe)
#include "test_zahleingabe.moc"
