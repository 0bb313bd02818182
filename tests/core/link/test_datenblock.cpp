#include "core/link/datenblock.h"
#include "core/model/feldtabelle.h"
#include "core/model/servicekontakt.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace tad;

class TestDatenblock : public QObject {
    Q_OBJECT
private slots:
    void ziffernWandeln_data();
    void ziffernWandeln();
    void bitGesetzt();
    void blockSizeByLevel_data();
    void blockSizeByLevel();
    void framing();
    void rejectedBlocks_data();
    void rejectedBlocks();
    void singlePositions_data();
    void singlePositions();
    void flagBytes_data();
    void flagBytes();
    void mainText_data();
    void mainText();
    void fieldsOfHigherLevelsKept_data();
    void fieldsOfHigherLevelsKept();
    void roundTrip_data();
    void roundTrip();
    void mainTextGapsLeftOut();
    void messages();
    void versionsMeldung_data();
    void versionsMeldung();
};

namespace {

// Binds a level to its vocabulary, so that a test encodes and decodes with the same pair. Block
// length, positions and the highest word numbers all depend on it.
struct Level {
    int firmware;
    Vokabular v;
    explicit Level(int f) : firmware(f), v(vokabularFuer(f, Stringtabelle::eingebaut(), 0)) {}
    TADDaten defaults() const { return standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729")); }
    QByteArray block(const TADDaten &d) const { return datenblockErzeugen(d, firmware, v.haupt); }
    // basis supplies what the block does not carry, and it comes back unchanged when the block is
    // rejected.
    BlockErgebnis decode(const QByteArray &b, const TADDaten &basis) const
    {
        return datenAuswerten(b, basis, firmware, v.nh(), v.ns());
    }
};

// Replaces data characters from pos (counted from the first data
// character; the encoder's block starts at 0).
QByteArray with(QByteArray block, int pos, const QByteArray &chars)
{
    // As many characters go out as come in, so the length byte and the positions behind pos stay
    // right.
    block.replace(pos, chars.size(), chars);
    return block;
}

// The fields a block of a level carries; the rest keep their values.
QSet<QString> carried(int firmware)
{
    // Schleifenmodus belongs to all levels, though its place differs: bits of the second flag byte
    // up to level 4, three digits of its own from level 5.
    QSet<QString> s{"Nachricht", "Rufnummer", "Waehlart", "Waehlverfahren", "Scharf", "Nummernzuordnung",
                    "Relais1", "Relais2", "Schleifenmodus", "CodeNeu", "CodeAlt", "Rufannahme", "RufannahmeRufe",
                    "Aktivierungscode", "Bestaetigungscode", "Ausloeseverz", "Alarmdauer", "Scharfschaltverz",
                    "Netzausfallverz", "Haupttext", "Schleifentext"};
    if (firmware >= 6)
        s += {"Wahlwiederholung", "ScharfMeldung", "Ausloesung", "Waehlpause"};
    if (firmware >= 7)
        s += {"ImpulsdauerR2", "Reserve1", "Reserve2"};
    return s;
}

} // namespace

void TestDatenblock::ziffernWandeln_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("0 as colon, * as semicolon, < ends") << QByteArray(":12;<345") << QStringLiteral("012*");
    QTest::newRow("all digit characters") << QByteArray("123456789:;") << QStringLiteral("1234567890*");
    QTest::newRow("blank first") << QByteArray(" 123") << QString();
    // A character stands for its code minus 48, with zero sent as 10 and the star as 11. That
    // makes zero ":" (58) and the star ";" (59), so "0" itself is no digit here.
    QTest::newRow("a real 0 ends") << QByteArray("10") << QStringLiteral("1");
    QTest::newRow("# cannot be read back") << QByteArray("1#2") << QStringLiteral("1");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestDatenblock::ziffernWandeln()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, digits);
    QCOMPARE(ZiffernWandeln(text), digits);
}

void TestDatenblock::bitGesetzt()
{
    QVERIFY(BitGesetzt(5, 0));
    QVERIFY(!BitGesetzt(5, 1));
    QVERIFY(BitGesetzt(5, 2));
    // In -1 all bits are set, so a character one below "0" switches on all flags of its byte. 127
    // has bits 0 to 6 only.
    QVERIFY(BitGesetzt(-1, 7));
    QVERIFY(BitGesetzt(-1, 15));
    QVERIFY(!BitGesetzt(127, 7));
}

void TestDatenblock::blockSizeByLevel_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("n");
    // Level 5 adds three loop-mode digits (249 + 3 = 252), level 7 the pulse length and two
    // reserves (252 + 3 = 255).
    QTest::newRow("0") << 0 << 249;
    QTest::newRow("4") << 4 << 249;
    QTest::newRow("5") << 5 << 252;
    QTest::newRow("6") << 6 << 252;
    QTest::newRow("7") << 7 << 255;
}

void TestDatenblock::blockSizeByLevel()
{
    QFETCH(int, firmware);
    QFETCH(int, n);
    const Level l(firmware);
    const QByteArray b = l.block(l.defaults());
    // Behind the n data characters come the length byte, the version digit and "EOF", which makes
    // five more.
    QCOMPARE(b.size(), n + 5);
    // Lengths from 249 do not fit a signed char, so without the cast to quint8 the value could
    // read as negative.
    QCOMPARE(int(quint8(b.at(n))), n);
    QCOMPARE(b.at(n + 1), char('0' + firmware));
    QVERIFY(b.endsWith("EOF"));
}

void TestDatenblock::framing()
{
    const Level l(7);
    TADDaten d = l.defaults();
    d.Rufnummer(2) = QStringLiteral("0815");
    const QByteArray b = l.block(d);
    // Leftovers before the block are ignored; a second "EOF" after it too.
    const BlockErgebnis e = l.decode(QByteArray("G7xyz") + b + QByteArray("9EOF"), l.defaults());
    QCOMPARE(e.status, BlockStatus::Ok);
    QCOMPARE(e.daten.Rufnummer(2).trimmed(), QStringLiteral("0815"));
    QVERIFY(!e.versionAbweichend);
    QCOMPARE(e.version, 7);

    // Another version digit is reported, decoding goes on.
    QByteArray other = b;
    // The last three characters are "EOF", so the fourth from the end is the version digit.
    other[other.size() - 4] = '5';
    const BlockErgebnis v = l.decode(other, l.defaults());
    QCOMPARE(v.status, BlockStatus::Ok);
    QVERIFY(v.versionAbweichend);
    QCOMPARE(v.version, 5);
    QCOMPARE(v.daten.Rufnummer(2).trimmed(), QStringLiteral("0815"));
}

void TestDatenblock::rejectedBlocks_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QByteArray>("puffer");
    QTest::addColumn<BlockStatus>("status");
    const Level l7(7), l6(6), l5(5), l4(4);
    const QByteArray b7 = l7.block(l7.defaults());
    const QByteArray b6 = l6.block(l6.defaults());
    const QByteArray b5 = l5.block(l5.defaults());
    const QByteArray b4 = l4.block(l4.defaults());
    QTest::newRow("empty") << 7 << QByteArray() << BlockStatus::KeinEOF;
    // Cutting one character turns "EOF" into "EO", so the end is not found.
    QTest::newRow("no EOF") << 7 << b7.chopped(1) << BlockStatus::KeinEOF;
    QTest::newRow("only EOF") << 7 << QByteArray("EOF") << BlockStatus::Ungueltig;
    // The length byte still says 255, but only 245 data characters are left before it, so the data
    // would have to start ten places before the buffer.
    QTest::newRow("data start before buffer") << 7 << b7.mid(10) << BlockStatus::Ungueltig;
    // A level 4 block brings 249 data characters where level 7 needs 255.
    QTest::newRow("length shorter than level needs") << 7 << b4 << BlockStatus::Ungueltig;
    // "/" is 47 and gives -1. Delays and durations have no meaning below 0, so the block is
    // refused instead of wrapping to a large byte.
    QTest::newRow("trigger delay below 0") << 7 << with(b7, 230, "/") << BlockStatus::Ungueltig;
    // Built by count, because a string literal holding only a zero byte would arrive as an empty
    // array and replace nothing.
    QTest::newRow("alarm duration below 0") << 7 << with(b7, 233, QByteArray(1, '\0')) << BlockStatus::Ungueltig;
    QTest::newRow("arming delay below 0") << 7 << with(b7, 234, " ") << BlockStatus::Ungueltig;
    QTest::newRow("mains delay below 0") << 7 << with(b7, 235, "/") << BlockStatus::Ungueltig;
    QTest::newRow("dial pause below 0 at 6") << 6 << with(b6, 232, "/") << BlockStatus::Ungueltig;
    // Loop texts start at 246 without displacement. Level 6 shifts them by 3, and + 2 picks the
    // third: 251, the last data character of 252.
    QTest::newRow("loop text below 0") << 6 << with(b6, 246 + 3 + 2, "/") << BlockStatus::Ungueltig;
    // Positions a level does not read cannot reject its block.
    QTest::newRow("dial pause not read at 5") << 5 << with(l5.block(l5.defaults()), 232, "/") << BlockStatus::Ok;
    // Both flag bytes become -1, which sets their bits and is a legal reading.
    QTest::newRow("flag bytes wrap") << 7 << with(b7, 220, "//") << BlockStatus::Ok;
    // -1 wraps to 255 as a byte, which only ends the main text.
    QTest::newRow("main text wraps") << 7 << with(b7, 242, "/") << BlockStatus::Ok;
    // A byte its place can never hold: the block has no checksum, so a
    // byte damaged on the line is caught here ("110" with one bit flipped
    // would read as "1").
    QTest::newRow("answering below 0") << 7 << with(b7, 226, "/") << BlockStatus::Ungueltig;
    // ";" is 11, while ":" (10) is the highest value accepted here.
    QTest::newRow("answering after 11 rings") << 7 << with(b7, 226, ";") << BlockStatus::Ungueltig;
    QTest::newRow("a real 0 inside a number") << 7 << with(b7, 20, "110") << BlockStatus::Ungueltig;
    QTest::newRow("number 0 starting with a blank") << 7 << with(b7, 200, " 12") << BlockStatus::Ungueltig;
    QTest::newRow("letter in the message") << 7 << with(b7, 5, "A") << BlockStatus::Ungueltig;
    QTest::newRow("letter in the code") << 7 << with(b7, 224, "x") << BlockStatus::Ungueltig;
    QTest::newRow("blank as acknowledge key") << 7 << with(b7, 228, " ") << BlockStatus::Ungueltig;
    QTest::newRow("loop mode no digit") << 7 << with(b7, 238, "x") << BlockStatus::Ungueltig;
    // The loop-mode digits run from 0 to 5.
    QTest::newRow("loop mode above the highest") << 5 << with(b5, 236, "6") << BlockStatus::Ungueltig;
    QTest::newRow("pulse length no digit") << 7 << with(b7, 239, "A") << BlockStatus::Ungueltig;
    QTest::newRow("reserve no digit") << 7 << with(b7, 241, "/") << BlockStatus::Ungueltig;
    // Below 5 the loop modes are bits of a flag byte, and 236 is main text.
    QTest::newRow("main text at 236 at level 4") << 4 << with(l4.block(l4.defaults()), 236, "x") << BlockStatus::Ok;
    // "<" ends the number. What follows it in the field is ignored, not judged.
    QTest::newRow("filler inside a number") << 7 << with(b7, 40, "1<2") << BlockStatus::Ok;
}

void TestDatenblock::rejectedBlocks()
{
    QFETCH(int, firmware);
    QFETCH(QByteArray, puffer);
    QFETCH(BlockStatus, status);
    const Level l(firmware);
    TADDaten basis = l.defaults();
    // Differs from the name in the defaults, so a decoder that returned a default record instead
    // of the base would be noticed.
    basis.KdName = QStringLiteral("Basis");
    const BlockErgebnis e = l.decode(puffer, basis);
    QCOMPARE(e.status, status);
    if (status != BlockStatus::Ok)
        QVERIFY(e.daten == basis);
}

void TestDatenblock::singlePositions_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QByteArray>("chars");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value"); // JSON-like text of the field
    auto row = [](const char *name, int pos, const QByteArray &chars, const char *field, const char *value) {
        QTest::newRow(name) << pos << chars << QString::fromLatin1(field) << QString::fromUtf8(value);
    };
    // A number takes 20 characters: number 1 starts at 20, number 9 at 180, and number 0 comes
    // last at 200.
    row("number 1 at 20", 20, ":12;<", "Rufnummer", "1:012*");
    row("number 9 at 180", 180, "9", "Rufnummer", "9:9");
    row("number 0 at 200", 200, "1:", "Rufnummer", "0:10");
    row("message at 0", 0, ";1:", "Nachricht", "*10");
    row("code positions", 222, "1:;9", "CodeNeu", "10*9");
    // In the code a filler is only skipped, so the 4 behind it survives. In a phone number it
    // would end the text.
    row("code cut by filler", 222, "12<4", "CodeAlt", "124");
    // The character holds the rings, the field one less: ":" is 10 and gives 9, "1" gives 0. A "0"
    // switches answering off, as the row after next shows.
    row("answer after 10 rings", 226, ":", "Rufannahme", "1 9");
    row("answer after 1 ring", 226, "1", "Rufannahme", "1 0");
    row("no answering", 226, "0", "Rufannahme", "0 0");
    // "<" is 12, which as a key means blocked and is stored as "g".
    row("activation blocked", 227, "<", "Aktivierungscode", "g");
    row("activation any key", 227, ";", "Aktivierungscode", "*");
    row("acknowledge 0", 228, ":", "Bestaetigungscode", "0");
    // The three characters give 0, 10 and 247 - 48 = 199.
    row("trigger delays", 229, "0:\xF7", "Ausloeseverz", "0 10 199");
    row("alarm duration", 233, "D", "Alarmdauer", "20");
    // 255 - 48 = 207 is the largest value that a character can carry.
    row("highest byte value", 235, "\xFF", "Netzausfallverz", "207");
    row("loop modes as digits", 236, "502", "Schleifenmodus", "5 0 2");
    row("pulse length digit", 239, "9", "ImpulsdauerR2", "9");
    // The literal is split because a hex escape swallows the hex digits behind it, and "\x7F4"
    // would be one character. 0x7F gives 79, which is beyond the loop texts and becomes 32 instead
    // of rejecting the block.
    row("loop text above vocabulary", 252, "5\x7F" "4", "Schleifentext", "5 32 4");
}

// Writes a decoded field in the notation of the table's value column. For a phone number the part
// of value before the colon selects which one to read, and it is put in front of the result again
// so that both sides compare as a whole.
static QString valueOf(const TADDaten &d, const QString &field, const QString &value)
{
    if (field == QLatin1String("Rufnummer")) {
        const int k = value.section(QLatin1Char(':'), 0, 0).toInt();
        return QString::number(k) + QLatin1Char(':') + d.Rufnummer(k).trimmed();
    }
    if (field == QLatin1String("Rufannahme"))
        return QStringLiteral("%1 %2").arg(d.Rufannahme).arg(d.RufannahmeRufe);
    // The name has to exist in the field table, since the result is dereferenced at once.
    const QJsonValue v = feldWert(d, *feldNamens(field));
    if (v.isString())
        return v.toString().trimmed();
    if (v.isArray()) {
        QStringList parts;
        for (const QJsonValue &x : v.toArray())
            parts << QString::number(x.toInt());
        return parts.join(QLatin1Char(' '));
    }
    return QString::number(v.toInt());
}

void TestDatenblock::singlePositions()
{
    QFETCH(int, pos);
    QFETCH(QByteArray, chars);
    QFETCH(QString, field);
    QFETCH(QString, value);
    // The positions in the table hold for level 7 only, because from 236 on the layout depends on
    // the level.
    const Level l(7);
    const BlockErgebnis e = l.decode(with(l.block(l.defaults()), pos, chars), l.defaults());
    QCOMPARE(e.status, BlockStatus::Ok);
    QCOMPARE(valueOf(e.daten, field, value), value);
}

void TestDatenblock::flagBytes_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("a"); // values as (code - 48), may be negative
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("expected");
    // Waehlart Waehlverfahren Scharf Nummernzuordnung Relais1 Relais2 |
    // Wahlwiederholung ScharfMeldung | Ausloesung | Schleifenmodus
    QTest::newRow("all clear at 7") << 7 << 0 << 0 << QStringLiteral("0 0 0 0 0 1 | 0 0 | 0 0 0 | -");
    // Two bits make up Waehlart: without bit 1 it is 0 whatever bit 0 says, with bit 1 it is 1 if
    // bit 0 is set too and otherwise 2.
    QTest::newRow("bits 0,1 -> Waehlart 1") << 7 << 3 << 0 << QStringLiteral("1 0 0 0 0 1 | 0 0 | 0 0 0 | -");
    QTest::newRow("bit 1 only -> Waehlart 2") << 7 << 2 << 0 << QStringLiteral("2 0 0 0 0 1 | 0 0 | 0 0 0 | -");
    QTest::newRow("bit 0 only -> Waehlart 0") << 7 << 1 << 0 << QStringLiteral("0 0 0 0 0 1 | 0 0 | 0 0 0 | -");
    // Relay 2 reads across both bytes: A bit 4 clear gives 1, A bit 4 set gives 0, and B bit 7
    // turns that 0 into 2.
    QTest::newRow("A bit 4 -> relay 2 mode 0") << 7 << 16 << 0 << QStringLiteral("0 0 0 0 0 0 | 0 0 | 0 0 0 | -");
    QTest::newRow("B bit 7 -> relay 2 mode 2") << 7 << 16 << 128 << QStringLiteral("0 0 0 0 0 2 | 0 0 | 0 0 0 | -");
    QTest::newRow("A upper bits") << 7 << (4 | 8 | 32 | 64 | 128) << 64
                                  << QStringLiteral("0 1 1 1 1 1 | 1 1 | 0 0 0 | -");
    // 5 is binary 101: bit 0 belongs to the first trigger, bit 1 to the second and bit 2 to the
    // third.
    QTest::newRow("B trigger kinds") << 6 << 0 << 5 << QStringLiteral("0 0 0 0 0 1 | 0 0 | 1 0 1 | -");
    QTest::newRow("char below 0 sets all bits at 6") << 6 << -1 << -1
                                                     << QStringLiteral("1 1 1 1 1 2 | 1 1 | 1 1 1 | -");
    QTest::newRow("char below 0 at 4: modes 3") << 4 << -1 << -1
                                                << QStringLiteral("1 1 1 1 1 2 | k k | k k k | 3 3 3");
    // The modes are pairs of bits, lowest first: 11 is 3, 01 is 1 and 10 is 2.
    QTest::newRow("B loop mode pairs at 4") << 4 << 0 << 0b100111
                                            << QStringLiteral("0 0 0 0 0 1 | k k | k k k | 3 1 2");
    // Bit 3 of A and the low six bits of B are all set here, yet nothing changes: level 5 takes no
    // trigger kinds from them, and its loop modes have digits of their own.
    QTest::newRow("B bits not modes at 5") << 5 << 8 << 0b111111
                                           << QStringLiteral("0 0 0 0 0 1 | k k | k k k | -");
}

void TestDatenblock::flagBytes()
{
    QFETCH(int, firmware);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, expected);
    const Level l(firmware);
    // A base whose level-dependent values show whether they were kept ("k").
    TADDaten basis = l.defaults();
    // 7 cannot come from a single flag bit, which yields 0 or 1, so a 7 after decoding proves that
    // the base's value was kept.
    basis.Wahlwiederholung = 7;
    basis.ScharfMeldung = 7;
    for (int i = 1; i <= 3; ++i) {
        basis.Ausloesung(i) = 7;
        basis.Schleifenmodus(i) = 2;
    }
    // Encoding the base puts its loop mode 2 into the digit positions of levels 5 and up, which is
    // what the check further down expects to read back.
    QByteArray block = l.block(basis);
    // The table counts from the character "0": 0 becomes 48 and -1 becomes 47.
    block[220] = char(quint8(a + 48));
    block[221] = char(quint8(b + 48));
    const BlockErgebnis e = l.decode(block, basis);
    QCOMPARE(e.status, BlockStatus::Ok);
    const TADDaten &d = e.daten;
    auto k = [](int v) { return v == 7 ? QStringLiteral("k") : QString::number(v); };
    QString modes = QStringLiteral("-");
    if (firmware <= 4)
        modes = QStringLiteral("%1 %2 %3").arg(d.Schleifenmodus(1)).arg(d.Schleifenmodus(2)).arg(d.Schleifenmodus(3));
    else
        QCOMPARE(d.Schleifenmodus(1), quint8(2)); // from the digit positions
    const QString actual = QStringLiteral("%1 %2 %3 %4 %5 %6 | %7 %8 | %9 %10 %11 | %12")
                               .arg(d.Waehlart).arg(d.Waehlverfahren).arg(d.Scharf).arg(d.Nummernzuordnung)
                               .arg(d.Relais1).arg(d.Relais2).arg(k(d.Wahlwiederholung)).arg(k(d.ScharfMeldung))
                               .arg(k(d.Ausloesung(1))).arg(k(d.Ausloesung(2))).arg(k(d.Ausloesung(3)))
                               .arg(modes);
    QCOMPARE(actual, expected);
}

void TestDatenblock::mainText_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QByteArray>("chars"); // ten main-text characters
    QTest::addColumn<QList<int>>("words");
    const QList<int> e9{255, 255, 255, 255, 255, 255, 255, 255, 255};
    // 0x7F is 79, beyond the vocabulary. The text stops there, and the valid words behind it are
    // dropped.
    QTest::newRow("out of range ends the text")
        << 7 << QByteArray("12\x7F" "3456789") << QList<int>{1, 2, 255, 255, 255, 255, 255, 255, 255, 255};
    // 0xA5 is 165 and gives 117, which is read as the placeholder, word 32 here and 26 in the
    // older vocabulary. 0xFF gives 207, which names no word.
    QTest::newRow("117 is the placeholder and stays")
        << 7 << QByteArray("\xA5" "5\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF") << QList<int>{32, 5} + QList<int>(8, 255);
    QTest::newRow("117 with the older vocabulary")
        << 3 << QByteArray("\xA5" "J\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF") << QList<int>{26, 26} + QList<int>(8, 255);
    // "K" is 75 and gives 27, one more than the older vocabulary has.
    QTest::newRow("27 is beyond 26 words")
        << 3 << QByteArray("1K1111111") + 'K' << QList<int>{1} + e9;
    QTest::newRow("below 0 wraps above the vocabulary")
        << 7 << QByteArray("/111111111") << QList<int>(10, 255);
    // Word 0 names no word; kept, the words after it would be lost when
    // the text is sent again.
    QTest::newRow("0 ends the text")
        << 7 << QByteArray("0P\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF") << QList<int>(10, 255);
    QTest::newRow("0 after a word ends the text") << 7 << QByteArray("50P1111111") << QList<int>{5} + QList<int>(9, 255);
    QTest::newRow("ten words")
        << 5 << QByteArray("123456789:") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void TestDatenblock::mainText()
{
    QFETCH(int, firmware);
    QFETCH(QByteArray, chars);
    QFETCH(QList<int>, words);
    const Level l(firmware);
    // Main text starts at 236 up to level 4, at 239 for levels 5 and 6, and at 242 for level 7.
    const int pos = 236 + verschiebung(firmware);
    const BlockErgebnis e = l.decode(with(l.block(l.defaults()), pos, chars), l.defaults());
    QCOMPARE(e.status, BlockStatus::Ok);
    QList<int> actual;
    for (int i = 1; i <= 10; ++i)
        actual << e.daten.Haupttext(i);
    QCOMPARE(actual, words);
}

void TestDatenblock::fieldsOfHigherLevelsKept_data()
{
    QTest::addColumn<int>("firmware");
    // Runs up to the highest level, so a new one is included as soon as the constant grows. It
    // then needs its entry in carried() as well.
    for (int f = 0; f <= kHoechsteFirmware; ++f)
        QTest::addRow("%d", f) << f;
}

// A block full of non-zero values, decoded into a base with other values:
// exactly the carried fields change, everything else keeps the base.
void TestDatenblock::fieldsOfHigherLevelsKept()
{
    QFETCH(int, firmware);
    const Level l(firmware);
    QByteArray block = l.block(l.defaults());
    // 5 is legal in each place that is checked, also as a loop mode. Only the data characters are
    // overwritten, while the length byte, version digit and "EOF" stay, or the block would not be
    // found.
    for (int i = 0; i < datenLaenge(firmware); ++i)
        block[i] = '5';
    TADDaten basis = l.defaults();
    basis.KdFirma = QStringLiteral("Firma");
    basis.Kennung = QStringLiteral("TAD02");
    basis.FirmwareDatei = 3;
    // The values from here on differ from the 5 in the block, so a field that the level must not
    // touch shows up if it is overwritten.
    basis.Waehlpause = 77;
    basis.ScharfMeldung = 1;
    basis.Wahlwiederholung = 1;
    basis.ImpulsdauerR2 = 66;
    basis.Reserve1 = basis.Reserve2 = 55;
    for (int i = 1; i <= 3; ++i)
        basis.Ausloesung(i) = 1;
    const BlockErgebnis e = l.decode(block, basis);
    QCOMPARE(e.status, BlockStatus::Ok);
    const QSet<QString> c = carried(firmware);
    for (const Feld &f : felder()) {
        const QString name = QLatin1String(f.name);
        // Only the fields left alone are compared here. That carried ones do change is sampled
        // below.
        if (!c.contains(name))
            QVERIFY2(feldBytes(e.daten, f) == feldBytes(basis, f), f.name);
    }
    QCOMPARE(e.daten.Alarmdauer, quint8(5));
    // Twenty digits fill the whole field, with no filler to end it.
    QCOMPARE(e.daten.Rufnummer(3).trimmed(), QString(20, QLatin1Char('5')));
    if (firmware >= 6)
        QCOMPARE(e.daten.Waehlpause, quint8(5));
    if (firmware >= 7)
        QCOMPARE(e.daten.ImpulsdauerR2, quint8(5));
}

void TestDatenblock::roundTrip_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("seed");
    for (int f = 0; f <= kHoechsteFirmware; ++f)
        for (int seed = 1; seed <= 4; ++seed)
            QTest::addRow("level %d, record %d", f, seed) << f << seed;
}

// Records that vary every field the block carries, within what it can
// carry, come back unchanged at every displacement.
void TestDatenblock::roundTrip()
{
    QFETCH(int, firmware);
    QFETCH(int, seed);
    const Level l(firmware);
    // The seed depends on level and record, so a failing row repeats with the same values.
    QRandomGenerator rnd(quint32(firmware * 100 + seed));
    // bounded() excludes its upper limit, hence hi + 1.
    auto pick = [&](int lo, int hi) { return int(rnd.bounded(lo, hi + 1)); };
    auto digits = [&](int maxLen) {
        QString s;
        const int n = pick(0, maxLen);
        for (int i = 0; i < n; ++i)
            s += QLatin1Char("0123456789*"[pick(0, 10)]);
        return s;
    };
    auto key = [&] { return QString(QLatin1Char("0123456789*g"[pick(0, 11)])); };

    TADDaten d = l.defaults();
    for (int k = 0; k <= 9; ++k)
        d.Rufnummer(k) = digits(20);
    // One number per record gets the full 20 characters, which random lengths may miss. left(20)
    // cuts the star off the 21 characters.
    d.Rufnummer(seed % 10) = QStringLiteral("01234567890123456789*").left(20);
    d.Nachricht = digits(15);
    d.Waehlart = quint8(pick(0, 2));
    d.Waehlverfahren = quint8(pick(0, 1));
    d.Scharf = quint8(pick(0, 1));
    d.Nummernzuordnung = quint8(pick(0, 1));
    d.Relais1 = quint8(pick(0, 1));
    d.Relais2 = quint8(pick(0, 2));
    for (int i = 1; i <= 3; ++i) {
        // Two bits hold 0 to 3 up to level 4, a digit carries up to 5 from level 5.
        d.Schleifenmodus(i) = quint8(pick(0, firmware <= 4 ? 3 : 5));
        d.Ausloeseverz(i) = quint8(pick(0, 207));
        // Starts at 1, because 0 names no loop text.
        d.Schleifentext(i) = quint8(pick(1, l.v.ns()));
        d.Ausloesung(i) = quint8(pick(0, 1));
    }
    // Leading zeros belong to the code: 42 becomes "0042".
    const QString code = QString::number(pick(0, 9999)).rightJustified(4, QLatin1Char('0'));
    // The block has one place for the code, and decoding fills both fields from it, so they must
    // be equal to come back unchanged.
    d.CodeNeu = code;
    d.CodeAlt = code;
    d.Rufannahme = quint8(pick(0, 1));
    // Without answering the block holds just "0" and the rings come back as 0, so another value
    // here could not survive.
    d.RufannahmeRufe = d.Rufannahme ? quint8(pick(0, 9)) : 0;
    d.Aktivierungscode = key();
    d.Bestaetigungscode = key();
    d.Alarmdauer = quint8(pick(0, 207));
    d.Scharfschaltverz = quint8(pick(0, 207));
    // The first record pins the upper limit, whose character is byte 255.
    d.Netzausfallverz = quint8(seed == 1 ? 207 : pick(0, 207));
    const int words = pick(0, 10);
    // Words stand without gaps, and the rest is 255. Gaps would be closed on the way and the
    // record would come back changed.
    for (int i = 1; i <= 10; ++i)
        d.Haupttext(i) = quint8(i <= words ? pick(1, l.v.nh()) : 255);
    // From here on the fields vary at lower levels too, although their blocks lack them. That lets
    // the second decoding show that they come from the base and not from the block.
    d.Waehlpause = quint8(pick(0, 207));
    d.ScharfMeldung = quint8(pick(0, 1));
    d.Wahlwiederholung = quint8(pick(0, 1));
    d.ImpulsdauerR2 = quint8(pick(0, 9));
    d.Reserve1 = quint8(pick(0, 9));
    d.Reserve2 = quint8(pick(0, 9));

    const QByteArray block = l.block(d);
    // Into the record itself: nothing may change.
    const BlockErgebnis same = l.decode(block, d);
    QCOMPARE(same.status, BlockStatus::Ok);
    QVERIFY(!same.versionAbweichend);
    for (const Feld &f : felder())
        QVERIFY2(feldBytes(same.daten, f) == feldBytes(d, f), f.name);

    // Into the defaults: carried fields from d, the others from the defaults.
    const TADDaten basis = l.defaults();
    const BlockErgebnis e = l.decode(block, basis);
    const QSet<QString> c = carried(firmware);
    for (const Feld &f : felder())
        QVERIFY2(feldBytes(e.daten, f) == feldBytes(c.contains(QLatin1String(f.name)) ? d : basis, f), f.name);
}

// A unit holds its words one after the other, as the key sequence gives
// them: a position naming no word is left out, not an end of the text.
void TestDatenblock::mainTextGapsLeftOut()
{
    const Level l(7);
    TADDaten d = l.defaults();
    d.Haupttext.v.fill(255);
    d.Haupttext(1) = 5;
    d.Haupttext(3) = 7;   // after an empty position
    d.Haupttext(4) = 0;   // names no word
    d.Haupttext(5) = 40;  // beyond the vocabulary
    // The highest word number still counts as a word, while 40 above does not.
    d.Haupttext(6) = quint8(l.v.nh());
    const BlockErgebnis e = l.decode(l.block(d), l.defaults());
    QCOMPARE(e.status, BlockStatus::Ok);
    QList<int> words;
    for (int i = 1; i <= 10; ++i)
        words << e.daten.Haupttext(i);
    // Of the six positions set or skipped, 5, 7 and the last word remain. They move up to places 1
    // to 3, and the rest is unused.
    QCOMPARE(words, (QList<int>{5, 7, l.v.nh(), 255, 255, 255, 255, 255, 255, 255}));
    // The record read back differs from the one sent, but both must give the same key sequence.
    QCOMPARE(tastenfolge(e.daten, 7, l.v.haupt, l.v.schleife), tastenfolge(d, 7, l.v.haupt, l.v.schleife));
}

void TestDatenblock::messages()
{
    QCOMPARE(meldungKeineGueltigenDaten(),
             QStringLiteral("Der PC hat keine gültigen Daten vom TAD lesen können.\nBitte überprüfen Sie:\n"
                            " - Die Verbindung vom PC zum TAD\n - Die Verwendung der richtigen Schnittstelle am PC\n"
                            " - Die Stromversorgung des TAD."));
}

// The version message sends the user to Info for the service number only
// when the product has one there (Info shows nothing for the placeholder).
void TestDatenblock::versionsMeldung_data()
{
    QTest::addColumn<QString>("telefonZeile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nachInfo");
    const QString ohne = QStringLiteral("Der Controllerchip Ihres TAD enthält einen Softwarefehler. Bitte wenden Sie "
                                        "sich an Ihren TAD-Fachhändler. Der TAD meldet zwei Firmwareversionen: 7 & 5");
    QTest::newRow("as delivered") << LadeText(text::ServiceTelefonZeile) << ohne << false;
    QTest::newRow("no number after the colon") << QStringLiteral("    - oder rufen Sie unsere Service-Hotline an: ")
                                               << ohne << false;
    QTest::newRow("number filled in") << QStringLiteral("    - oder rufen Sie unsere Service-Hotline an: 0421 123 45")
                                      << LadeText(text::VersionenAbweichendService) + QStringLiteral("7 & 5") << true;
}

void TestDatenblock::versionsMeldung()
{
    QFETCH(QString, telefonZeile);
    QFETCH(bool, nachInfo);
    QTEST(meldungVersionAbweichend(7, 5, telefonZeile), "text");
    QCOMPARE(meldungVersionAbweichend(7, 5, telefonZeile).contains(QStringLiteral("Hilfe->Info")), nachInfo);
    QCOMPARE(serviceText(telefonZeile, LadeText(text::ServiceInternetZeile)).isEmpty(), !nachInfo);
}

QTEST_GUILESS_MAIN(TestDatenblock)
#include "test_datenblock.moc"
