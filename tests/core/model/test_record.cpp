/*
 * Checks the default record, its byte image and field table, and the program state that shapes the
 * defaults. The tests share the global Daten and that state, and init() resets both before each
 * test and each data row, so no test depends on what an earlier one left behind. Where the bytes
 * matter, the record is turned into an image and compared with literal values or with
 * expectedDefaultImage(), which does not consult the field table.
 */
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"

#include <QtTest>

using namespace tad;

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void init();
    void defaultImageByteByByte();
    void startValuesOfProgramState();
    void fixedWidthText_data();
    void fixedWidthText();
    void imageRoundTripKeepsEveryByte();
    void shortImageIsPrefix();
    void fieldTableCoversRecordWithoutGaps();
    void factoryCodeSetting_data();
    void factoryCodeSetting();
};

void TestRecord::init()
{
    // The order counts: DatenStandard() fills the record from the current vocabulary and code
    // setting, so it runs last. The empty setting brings back the delivered code after a row that
    // set another.
    ProgrammzustandStartwerte();
    WerkscodeSetzen(QString());
    DatenStandard();
}

// Written out by hand from the record's documented layout, not from the
// field table, so that a wrong offset, width or default shows up.
static QByteArray expectedDefaultImage()
{
    const QByteArray blanks40(40, ' ');
    QByteArray b;
    b += "TAD04";
    b += QByteArray("Kunde").leftJustified(40, ' ');
    for (int i = 0; i < 10; ++i) // KdFirma .. KdTAD
        b += blanks40;
    b += QByteArray(512, ' ');   // KdKommentar
    b += char(0);                // Scharf
    for (int i = 0; i < 10; ++i) // Rufnummer(0..9)
        b += blanks40;
    const unsigned char bytes1[] = {0, 1, 0, 1, 7, 0, 1,   // Nummernzuordnung .. Relais2
                                    1, 1, 1,               // Ausloeseverz
                                    20, 0, 120,            // Alarmdauer, Scharfschaltverz, Netzausfallverz
                                    3, 2, 1,               // Schleifenmodus
                                    32, 255, 255, 255, 255, 255, 255, 255, 255, 255, // Haupttext
                                    32, 32, 32};           // Schleifentext
    // The explicit length is needed because the array begins with a zero byte: read as a C string
    // it would add nothing. The text before it ends at 1358, so these 29 bytes reach up to 1387.
    b += QByteArray(reinterpret_cast<const char *>(bytes1), sizeof bytes1);
    b += QByteArray(30, ' ');    // Nachricht
    // One byte each for the first two fields, then the delivered code 4729 twice, four bytes each.
    // This holds only while no other factory code is set.
    b += "g*47294729";           // Aktivierungscode, Bestaetigungscode, CodeNeu, CodeAlt
    const unsigned char bytes2[] = {0,       // FirmwareDatei (set on save)
                                    10, 0, 0, // Waehlpause, ScharfMeldung, Wahlwiederholung
                                    0, 0, 0,  // Ausloesung
                                    2, 0, 0}; // ImpulsdauerR2, Reserve1, Reserve2
    b += QByteArray(reinterpret_cast<const char *>(bytes2), sizeof bytes2);
    return b;
}

void TestRecord::defaultImageByteByByte()
{
    const QByteArray expected = expectedDefaultImage();
    // The sizes are compared first so that the loop below can index both arrays with one counter.
    // 1427 bytes up to FirmwareDatei plus the last ten make 1437.
    QCOMPARE(expected.size(), 1437);
    const QByteArray actual = datenZuBytes(Daten);
    QCOMPARE(actual.size(), 1437);
    // Reports the first differing offset, which leads straight to the field. The casts to quint8
    // print a byte as a number from 0 to 255, not as a character.
    for (int i = 0; i < expected.size(); ++i)
        if (actual.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1: %2 instead of %3")
                                 .arg(i)
                                 .arg(quint8(actual.at(i)))
                                 .arg(quint8(expected.at(i)))));

    // With the older vocabulary the text defaults are its last words.
    zustand().firmwareSetzen(3);
    // Changing the level leaves the existing record alone as far as this test relies on it; the
    // defaults are built anew here. The last word is now 26, where level 7 gave 32, and 255 stays
    // as it was.
    DatenStandard();
    QCOMPARE(Daten.Haupttext(1), quint8(26));
    QCOMPARE(Daten.Haupttext(2), quint8(255));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(Daten.Schleifentext(i), quint8(26));
}

void TestRecord::startValuesOfProgramState()
{
    // Values that differ from the start values, so that a reset which skips one of them is
    // noticed.
    zustand().firmwareSetzen(0);
    zustand().portSetzen(2);
    zustand().quickinfoSetzen(false);
    zustand().pfontSetzen(QStringLiteral("Arial"));
    zustand().spracheSetzen(10000);
    zustand().experteSetzen(true);
    ProgrammzustandStartwerte();
    QCOMPARE(gFirmware, quint8(7));
    QCOMPARE(gPort, quint8(5));
    QVERIFY(!gPortOnline);
    QVERIFY(gQuickinfo);
    QVERIFY(gPFont.isEmpty());
    QCOMPARE(gSprache, qint16(0));
    QVERIFY(!gExperte);
    // The vocabularies are those of level 7 in German again.
    QCOMPARE(gWortHaupt.size(), 32);
    QCOMPARE(gWortHaupt.at(0), QStringLiteral("1"));
    QCOMPARE(gCRLF, QStringLiteral("\r\n"));
}

void TestRecord::fixedWidthText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    const QString a41 = QString(40, QLatin1Char('a')) + QLatin1Char('b');
    QTest::newRow("41 characters keep the first 40") << a41 << QByteArray(40, 'a');
    QTest::newRow("empty is all blanks") << QString() << QByteArray(40, ' ');
    QTest::newRow("padded on the right") << QStringLiteral(" x") << QByteArray(" x").leftJustified(40, ' ');
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" would become part of it.
    QTest::newRow("Latin-1 umlauts as single bytes")
        << QStringLiteral("Straße Öl") << QByteArray("Stra\xDF" "e \xD6l").leftJustified(40, ' ');
    QTest::newRow("euro and dash of the Windows code page as single bytes")
        << QStringLiteral("€ – x") << QByteArray("\x80 \x96 x").leftJustified(40, ' ');
    // The second character is a surrogate pair, two UTF-16 units, yet it must give a single "?" or
    // the rest of the field would shift by one.
    QTest::newRow("outside the code page becomes ?")
        << QStringLiteral("Ł \U0001F600 x") << QByteArray("? ? x").leftJustified(40, ' ');
}

void TestRecord::fixedWidthText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    zustand().aendern([&](TADDaten &d) { d.KdName = text; });
    QCOMPARE(feldBytes(Daten, *feldNamens(QStringLiteral("KdName"))), stored);
    // Neighbours are untouched by a long text.
    QCOMPARE(Daten.KdVorname.bytes(), QByteArray(40, ' '));
    QCOMPARE(Daten.KdAbteilung.bytes(), QByteArray(40, ' '));
}

void TestRecord::imageRoundTripKeepsEveryByte()
{
    QByteArray image(kRecordSize, '\0');
    // 37 is odd, so any 256 consecutive bytes take every value from 0 to 255 once, zero and
    // control characters included. Neighbouring bytes differ (11, 48, 85), which shows up a shift
    // or a swap.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 37 + 11) & 0xFF);
    QCOMPARE(datenZuBytes(datenAusBytes(image)), image);
}

void TestRecord::shortImageIsPrefix()
{
    const QByteArray full = datenZuBytes(Daten);
    // Cuts off the last ten bytes, from FirmwareDatei on. They must come back as zeros and not as
    // defaults: ImpulsdauerR2 is 2 in the full image and 0 here.
    const TADDaten d = datenAusBytes(full.left(1427));
    const QByteArray back = datenZuBytes(d);
    QCOMPARE(back.left(1427), full.left(1427));
    QCOMPARE(back.mid(1427), QByteArray(10, '\0'));
}

void TestRecord::fieldTableCoversRecordWithoutGaps()
{
    // Each field must start where the one before it ended, so a gap, an overlap or a field out of
    // order fails at once. The end of the last field must then be the record size.
    int next = 0;
    for (const Feld &f : felder()) {
        QCOMPARE(f.offset, next);
        next = f.ende();
    }
    QCOMPARE(next, kRecordSize);
    // A few documented offsets by name, as other tools read them.
    QCOMPARE(feldNamens(QStringLiteral("Rufnummer"))->offset, 958);
    QCOMPARE(feldNamens(QStringLiteral("Haupttext"))->offset, 1374);
    QCOMPARE(feldNamens(QStringLiteral("FirmwareDatei"))->offset, 1427);
    QCOMPARE(feldNamens(QStringLiteral("ImpulsdauerR2"))->offset, 1434);
    QVERIFY(!feldNamens(QStringLiteral("gibtsnicht")));
}

void TestRecord::factoryCodeSetting_data()
{
    // Only exactly four digits are taken over; each other row falls back to 4729.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("code");
    QTest::newRow("four digits") << QStringLiteral("1234") << QStringLiteral("1234");
    QTest::newRow("empty keeps delivered") << QString() << QStringLiteral("4729");
    QTest::newRow("three digits") << QStringLiteral("123") << QStringLiteral("4729");
    QTest::newRow("five digits") << QStringLiteral("12345") << QStringLiteral("4729");
    QTest::newRow("letters") << QStringLiteral("12a4") << QStringLiteral("4729");
}

void TestRecord::factoryCodeSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, code);
    WerkscodeSetzen(setting);
    // The setting reaches the record only when the defaults are written, and then it fills both
    // code fields.
    DatenStandard();
    QCOMPARE(Daten.CodeNeu.str(), code);
    QCOMPARE(Daten.CodeAlt.str(), code);
}

QTEST_GUILESS_MAIN(TestRecord)
#include "test_record.moc"
