// The code page of the record's text fields: the characters it adds to
// Latin-1, those it cannot hold, and every byte read and written back.

#include "core/model/ansitext.h"
#include "core/model/fixtext.h"

#include <QtTest>

using namespace tad;

class TestAnsitext : public QObject {
    Q_OBJECT
private slots:
    void zeichen_data();
    void zeichen();
    void jedesByteZurueck();
    void eingabe_data();
    void eingabe();
};

void TestAnsitext::zeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << "Lager 7" << QByteArray("Lager 7");
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows:
    // unsplit, the "e" would become part of the number. The same goes for the "a" and "b" in the
    // row with the quotes.
    QTest::newRow("Latin-1 letters") << "Straße Ö é" << QByteArray("Stra\xDF" "e \xD6 \xE9");
    QTest::newRow("euro and dash") << "50 € – 60" << QByteArray("50 \x80 \x96 60");
    QTest::newRow("quotes, ellipsis, trade mark") << "„a“ ‚b‘ … ™" << QByteArray("\x84" "a\x93 \x82" "b\x91 \x85 \x99");
    QTest::newRow("letters of the upper range") << "ŠšŽžŒœŸƒ" << QByteArray("\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x83");
}

void TestAnsitext::zeichen()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ansiOrQuestionMark(text), bytes);
    QCOMPARE(ansiText(bytes), text);
    // The same text also has to survive the record's own field type. The longest row has 11
    // characters, so 16 cut nothing off.
    FixText<16> f;
    f = text;
    QCOMPARE(f.trimmed(), text);
}

void TestAnsitext::jedesByteZurueck()
{
    // A foreign file keeps every byte, also those the code page leaves free.
    QByteArray alle;
    // An int counter, since an 8-bit one would wrap to 0 and never reach 256.
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    const QString text = ansiText(alle);
    // One character per byte, the zero byte included: it must not end the text.
    QCOMPARE(text.size(), 256);
    QCOMPARE(ansiOrQuestionMark(text), alle);
}

void TestAnsitext::eingabe_data()
{
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<bool>("erlaubt");
    QTest::addColumn<QByteArray>("gespeichert");   // when written anyway
    QTest::newRow("letter") << "a" << true << QByteArray("a");
    QTest::newRow("umlaut") << "ü" << true << QByteArray("\xFC");
    QTest::newRow("euro") << "€" << true << QByteArray("\x80");
    QTest::newRow("en dash") << "–" << true << QByteArray("\x96");
    QTest::newRow("Polish L") << "Ł" << false << QByteArray("?");
    QTest::newRow("z with acute") << "ź" << false << QByteArray("?");
    QTest::newRow("Cyrillic") << "Ж" << false << QByteArray("?");
    // Two UTF-16 units: at(0) passes just the first half to ansiZeichen, and the whole pair
    // becomes one question mark, not two.
    QTest::newRow("emoji") << "😀" << false << QByteArray("?");
    QTest::newRow("tab") << "\t" << false << QByteArray("\t");
    QTest::newRow("control character of a free byte") << QString(QChar(0x81)) << false << QByteArray("\x81");
    // Byte 0x80 already means the euro sign, so U+0080 has no byte of its own, unlike U+0081
    // above.
    QTest::newRow("control character of the euro's byte") << QString(QChar(0x80)) << false << QByteArray("?");
}

void TestAnsitext::eingabe()
{
    QFETCH(QString, zeichen);
    QFETCH(bool, erlaubt);
    QFETCH(QByteArray, gespeichert);
    QCOMPARE(ansiZeichen(zeichen.at(0)), erlaubt);
    QCOMPARE(ansiOrQuestionMark(zeichen), gespeichert);
}

QTEST_GUILESS_MAIN(TestAnsitext)
#include "test_ansitext.moc"
