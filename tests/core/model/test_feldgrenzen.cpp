// Values a file brings in are held to what a unit takes: a record the
// program keeps always gives keys the unit reads and a block that decodes.

#include "core/link/datenblock.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldgrenzen.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"
#include "core/tasten/tastenleser.h"

#include <QtTest>
#include <functional>

using namespace tad;

using Change = std::function<void(TADDaten &)>;
// Makes the function type known to Qt's meta-type system. Without it a change to a record could
// not be a column of a test table.
Q_DECLARE_METATYPE(Change)

namespace {

Vokabular vokabular(int stufe) { return vokabularFuer(stufe, Stringtabelle::eingebaut(), 0); }

// A valid record at level 7 with one main-text word, number 32, and the other nine places empty at
// 255. The tests start from it and change one thing, so any correction reported comes from that
// change.
TADDaten standard()
{
    const Vokabular v = vokabular(7);
    return standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
}

// The tag TAD04 and the full length keep the loader from converting anything, so what differs
// after loading comes from the range checks alone.
QByteArray bild(TADDaten d)
{
    d.Kennung = QStringLiteral("TAD04");
    return datenZuBytes(d);
}

// Every byte field at b, every text full of keys a unit would take as group
// marks; the personal code as the only valid part.
TADDaten feindlich(quint8 b, const QByteArray &text)
{
    QByteArray image = datenZuBytes(standard());
    for (const Feld &f : felder()) {
        // Fields that begin before offset 957 and the level keep their standard values; the rest
        // is overwritten in the raw bytes, past any check a field might make.
        if (f.offset < 957 || QLatin1String(f.name) == QLatin1String("FirmwareDatei"))
            continue;
        // A text field is filled by repeating the pattern, so 1#9#4*#1 goes on with 1#9# in a
        // longer field. The pattern must not be empty, or the remainder would divide by zero.
        for (int i = 0; i < f.laenge(); ++i)
            image[f.offset + i] = f.typ == FeldTyp::Byte ? char(b) : text.at(i % text.size());
    }
    TADDaten d = datenAusBytes(image);
    // The personal code and a supported level are put back, because a bad one of either makes the
    // loader refuse the file, and then nothing would be left to send.
    d.CodeNeu = QStringLiteral("1234");
    d.FirmwareDatei = 7;
    return d;
}

} // namespace

class TestFeldgrenzen : public QObject {
    Q_OBJECT
private slots:
    // Each row spoils one field and names the value and the notice expected. An empty string as
    // the value means that only the notice is compared.
    void valuesBroughtIntoRange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("loaded");
        QTest::addColumn<QString>("notice");
        auto row = [](const char *name, Change c, const char *field, QJsonValue v, const char *notice) {
            QTest::newRow(name) << c << QString::fromLatin1(field) << v << QString::fromUtf8(notice);
        };
        row("ring count 13", [](TADDaten &d) { d.RufannahmeRufe = 13; }, "RufannahmeRufe", 9,
            "RufannahmeRufe: 13 wird zu 9");
        row("Scharf 2", [](TADDaten &d) { d.Scharf = 2; }, "Scharf", 1, "Scharf: 2 wird zu 1");
        row("Waehlart 3", [](TADDaten &d) { d.Waehlart = 3; }, "Waehlart", 2, "Waehlart: 3 wird zu 2");
        row("Relais2 255", [](TADDaten &d) { d.Relais2 = 255; }, "Relais2", 2, "Relais2: 255 wird zu 2");
        row("byte that would wrap in the block", [](TADDaten &d) { d.Alarmdauer = 208; }, "Alarmdauer", 199,
            "Alarmdauer: 208 wird zu 199");
        // Array fields are compared as a whole, so the row also shows that the neighbours at 1
        // stay as they were. The index in the notice counts from 1.
        row("trigger delay 255", [](TADDaten &d) { d.Ausloeseverz(3) = 255; }, "Ausloeseverz",
            QJsonArray{1, 1, 199}, "Ausloeseverz(3): 255 wird zu 199");
        row("loop mode 9", [](TADDaten &d) { d.Schleifenmodus(2) = 9; }, "Schleifenmodus", QJsonArray{3, 5, 1},
            "Schleifenmodus(2): 9 wird zu 5");
        // A loop text has no empty value, so 0 becomes the last word, 199. A main text does have
        // one, and there 0 and 200 both become 255.
        row("loop text 0 becomes the last word", [](TADDaten &d) { d.Schleifentext(1) = 0; }, "Schleifentext",
            QJsonArray{199, 32, 32}, "Schleifentext(1): 0 wird zu 199");
        row("loop text 230", [](TADDaten &d) { d.Schleifentext(2) = 230; }, "Schleifentext",
            QJsonArray{32, 199, 32}, "Schleifentext(2): 230 wird zu 199");
        row("main-text word 0 is empty", [](TADDaten &d) { d.Haupttext(2) = 0; }, "Haupttext",
            QJsonArray{32, 255, 255, 255, 255, 255, 255, 255, 255, 255}, "Haupttext(2): 0 wird zu 255");
        row("main-text word 200 is empty", [](TADDaten &d) { d.Haupttext(1) = 200; }, "Haupttext",
            QJsonArray{255, 255, 255, 255, 255, 255, 255, 255, 255, 255}, "Haupttext(1): 200 wird zu 255");
        // Digits, blanks and the star remain. The two group marks and the letter a drop out, and
        // the rest closes up: 0 1#9#a4* becomes 0 194*.
        row("number loses # and letters", [](TADDaten &d) { d.Rufnummer(4) = QStringLiteral("0 1#9#a4*"); },
            "Rufnummer", QString(), "Rufnummer(4): \"0 1#9#a4*\" wird zu \"0 194*\"");
        // Blanks do not count towards the limit. The 23 digits are cut to 20, and with the blank
        // between them the result is 21 characters long.
        row("number cut at 20 keys", [](TADDaten &d) { d.Rufnummer(0) = QStringLiteral("1234567890 1234567890123"); },
            "Rufnummer", QString(), "Rufnummer(0): \"1234567890 1234567890123\" wird zu \"1234567890 1234567890\"");
        // Read in the file's code page, as everywhere else.
        row("number with bytes 0x80..0x9F", [](TADDaten &d) { d.Rufnummer(3).setBytes("1\x80\x8c\x9f"); }, "Rufnummer",
            QString(), "Rufnummer(3): \"1€ŒŸ\" wird zu \"1\"");
        // The literal is split because a hex escape takes in all hex digits that follow; unsplit,
        // 12 would become part of the escape.
        row("number with a leading no-break blank", [](TADDaten &d) { d.Rufnummer(5).setBytes("\xa0" "12"); },
            "Rufnummer", QString(), "Rufnummer(5): \" " "12\" wird zu \"12\"");
        row("message loses #", [](TADDaten &d) { d.Nachricht = QStringLiteral("1#9#4*#1"); }, "Nachricht",
            QStringLiteral("194*1").leftJustified(30), "Nachricht: \"1#9#4*#1\" wird zu \"194*1\"");
        row("activation key #", [](TADDaten &d) { d.Aktivierungscode = QStringLiteral("#"); }, "Aktivierungscode",
            QStringLiteral("g"), "Aktivierungscode: \"#\" wird zu \"g\"");
    }
    // The file loads, the value is corrected and the notice names it.
    void valuesBroughtIntoRange()
    {
        QFETCH(Change, change);
        QFETCH(QString, field);
        QFETCH(QJsonValue, loaded);
        QFETCH(QString, notice);
        TADDaten d = standard();
        change(d);
        const LadeErgebnis e = dateiInhaltPruefen(bild(d));
        QCOMPARE(e.status, LadeStatus::Ok);
        // The list must hold this one notice and nothing more, so a correction that sets off a
        // second one fails the row.
        QCOMPARE(e.korrekturen, QStringList{notice});
        // Numbers and arrays are always compared; only the empty string skips the comparison. The
        // name must be one the field table knows, since the result of the lookup is dereferenced.
        if (!loaded.isString() || !loaded.toString().isEmpty())
            QCOMPARE(feldWert(e.daten, *feldNamens(field)), loaded);
        QVERIFY(meldungKorrigiert(e.korrekturen).contains(notice));
        // Nothing else moved.
        QCOMPARE(unterschiede(d, e.daten).size(), 1);
    }

    // The highest value of each range is kept: word 199 of a main or loop
    // text, 199 s, loop mode 5, ten rings, a full number.
    void edgesKept()
    {
        TADDaten d = standard();
        d.Haupttext(1) = 199;
        d.Haupttext(2) = 1;
        d.Schleifentext(3) = 199;
        d.Alarmdauer = 199;
        d.Schleifenmodus(1) = 5;
        d.RufannahmeRufe = 9;
        d.Rufnummer(1) = QStringLiteral("1234567890 1234567890");
        d.Nachricht = QStringLiteral("123456789012345");
        const TADDaten vorher = d;
        // Works directly on d, hence the copy taken before. Even a change without a notice would
        // show in the last comparison.
        const Grenzpruefung g = grenzenAnwenden(d);
        QVERIFY(!g.abgelehnt);
        QCOMPARE(g.korrekturen, QStringList());
        QVERIFY(d == vorher);
    }

    // Takes the standard record through bytes and back, so the loading path as a whole, not just
    // the range check, must leave a good record alone.
    void validRecordUnchanged()
    {
        const TADDaten d = standard();
        const LadeErgebnis e = dateiInhaltPruefen(bild(d));
        QCOMPARE(e.status, LadeStatus::Ok);
        QVERIFY(e.korrekturen.isEmpty());
        QVERIFY(unterschiede(e.daten, d).isEmpty());
    }

    // The code must consist of four digits. A star is allowed in a phone number but not here, and
    // a code that is too short is not filled up.
    void badPersonalCodeRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("blanks") << QStringLiteral("    ");
        QTest::newRow("group marks") << QStringLiteral("1#9#");
        QTest::newRow("short") << QStringLiteral("12");
        QTest::newRow("star") << QStringLiteral("12*4");
    }
    // No value could stand in for a personal code: the file is refused and
    // the message does not show the code.
    void badPersonalCodeRefused()
    {
        QFETCH(QString, code);
        TADDaten d = standard();
        d.CodeNeu = code;
        const LadeErgebnis e = dateiInhaltPruefen(bild(d));
        QCOMPARE(e.status, LadeStatus::Unzulaessig);
        // The reason is a fixed text from the string table, so the refused code cannot appear in
        // it.
        QCOMPARE(e.systemFehler, LadeText(text::CodeUngueltig));
        const QString m = ladeMeldung(e, QStringLiteral("/x/c.dat"));
        QVERIFY(m.startsWith(LadeText(text::LadefehlerDatei) + QStringLiteral("/x/c.dat")
                             + LadeText(text::LadefehlerUrsache)));
        QVERIFY(m.endsWith(LadeText(text::CodeUngueltig)));
    }

    // Seven bytes and four texts give 28 rows. The bytes lie at or around limits: 10 is one above
    // the highest ring count, 200 one above the last word, and 255 is the empty main-text word.
    void hostileRecordsStaySendable_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QByteArray>("text");
        for (int b : {0, 10, 200, 207, 208, 254, 255})
            for (const char *t : {"#", "1#9#4*#1", "\xff\x01 ", "0"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(b).arg(QString::fromLatin1(t).toHtmlEscaped())))
                    << b << QByteArray(t);
    }
    // Whatever a file holds: after loading, every level's unit reads the
    // keys to the end with the same settings, and the block decodes.
    void hostileRecordsStaySendable()
    {
        QFETCH(int, byte);
        QFETCH(QByteArray, text);
        const LadeErgebnis e = dateiInhaltPruefen(bild(feindlich(quint8(byte), text)));
        QCOMPARE(e.status, LadeStatus::Ok);
        for (int stufe = 0; stufe <= kHoechsteFirmware; ++stufe) {
            const Vokabular v = vokabular(stufe);
            // Each level starts from the loaded record again. Otherwise what was cut to fit level
            // 0 would be missing at the higher levels, and they would be tested with a poorer
            // record.
            TADDaten d = e.daten;
            datenAngleichen(d, v, v, stufe);
            const QString keys = tastenfolge(d, stufe, v.haupt, v.schleife);
            TADDaten gelesen = standard();
            const LeseErgebnis l = tastenfolgeLesen((keys + QStringLiteral(" 0")).toLatin1(), stufe, gelesen,
                                                    v.haupt, v.schleife);
            QVERIFY2(l.status == LeseStatus::Fertig, qPrintable(QStringLiteral("%1: %2").arg(stufe).arg(keys)));
            // Compares key sequences instead of records: the settings read back are turned into
            // keys once more and must give the same string. Fields that the keys of a level do not
            // carry therefore have no influence.
            QCOMPARE(tastenfolge(gelesen, stufe, v.haupt, v.schleife), keys);
            const BlockErgebnis b = datenAuswerten(datenblockErzeugen(d, stufe, v.haupt), d, stufe, v.nh(), v.ns());
            QCOMPARE(b.status, BlockStatus::Ok);
        }
    }
};

QTEST_GUILESS_MAIN(TestFeldgrenzen)
#include "test_feldgrenzen.moc"
