// Reading back without a window: where a block ends when its settings
// spell "EOF", where the personal code stands, and the expert views.

#include "core/link/datenblock.h"
#include "core/link/ruecklesen.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"

#include <QtTest>

#include <algorithm>

using namespace tad;

namespace {

struct Stufe {
    explicit Stufe(int s) : stufe(s), v(vokabularFuer(s, Stringtabelle::eingebaut(), 0)) {}
    TADDaten daten() const { return standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729")); }
    QByteArray block(const TADDaten &d) const { return datenblockErzeugen(d, stufe, v.haupt); }
    int stufe;
    Vokabular v;
};

// A record whose main text holds the words 21, 31 and 22: the characters
// "E", "O" and "F" in the block.
TADDaten eofImText(const Stufe &s)
{
    TADDaten d = s.daten();
    d.Haupttext(1) = 21;
    d.Haupttext(2) = 31;
    d.Haupttext(3) = 22;
    return d;
}

} // namespace

class TestRuecklesen : public QObject {
    Q_OBJECT
private slots:
    void blockEndeFinden_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QByteArray>("puffer");
        QTest::addColumn<int>("ende");
        for (int s : {4, 5, 7}) {
            const Stufe l(s);
            const QByteArray b = l.block(eofImText(l));
            const int ende = int(b.size()) - 3;
            QTest::addRow("level %d: EOF in the text, whole block", s) << s << b << ende;
            QTest::addRow("level %d: EOF in the text, block cut after it", s) << s << b.left(ende - 2) << -1;
            QTest::addRow("level %d: leftovers before", s) << s << QByteArray("G5") + b << ende + 2;
            QTest::addRow("level %d: a second block after", s) << s << b + b << ende;
        }
        const Stufe l7(7);
        QTest::newRow("a block of another level") << 5 << l7.block(l7.daten()) << -1;
        QTest::newRow("no digit before EOF") << 7 << QByteArray(255, '0') + char(255) + "xEOF" << -1;
    }
    // Only the "EOF" after the length character of the level and a digit
    // ends a block.
    void blockEndeFinden()
    {
        QFETCH(int, stufe);
        QFETCH(QByteArray, puffer);
        QFETCH(int, ende);
        QCOMPARE(blockEnde(puffer, stufe), ende);
    }

    // The main text that spells "EOF" comes back as it was sent.
    void eofImTextAuswerten()
    {
        const Stufe l(7);
        const TADDaten d = eofImText(l);
        const QByteArray b = l.block(d);
        QVERIFY(b.indexOf("EOF") < b.size() - 3);
        const BlockErgebnis e = datenAuswerten(b, l.daten(), 7, l.v.nh(), l.v.ns());
        QCOMPARE(e.status, BlockStatus::Ok);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(e.daten.Haupttext(i), d.Haupttext(i));
    }

    void codeVerdecken_data()
    {
        QTest::addColumn<QByteArray>("vorn");
        QTest::addColumn<int>("bloecke");
        QTest::addColumn<bool>("ganz");     // the last block has ended
        QTest::newRow("whole block") << QByteArray() << 1 << true;
        QTest::newRow("whole block after leftovers") << QByteArray("G7") << 1 << true;
        QTest::newRow("block still arriving") << QByteArray() << 1 << false;
        QTest::newRow("block still arriving after leftovers") << QByteArray("G7~~") << 1 << false;
        QTest::newRow("two blocks") << QByteArray("G7") << 2 << true;
        QTest::newRow("second block still arriving") << QByteArray() << 2 << false;
    }
    // The four code characters of every block are hidden, each counted
    // from its block's end; before a block has ended, everything from its
    // earliest code place on. Nothing else changes.
    void codeVerdecken()
    {
        QFETCH(QByteArray, vorn);
        QFETCH(int, bloecke);
        QFETCH(bool, ganz);
        const Stufe l(7);
        TADDaten d = l.daten();
        d.CodeNeu = QStringLiteral("4729");
        const QByteArray block = l.block(d);
        QByteArray b = vorn + block;
        if (bloecke == 2)
            b += block;
        const QByteArray puffer = ganz ? b : b.chopped(20);
        const QByteArray v = codeVerdeckt(puffer, 7);
        QCOMPARE(v.size(), puffer.size());
        QVERIFY(!v.contains("4729"));
        QVERIFY(!hexAnsicht(v).contains(QStringLiteral("34 37 32 39")));
        QVERIFY(!empfangsText(v).contains(QStringLiteral("4729")));
        QList<int> codes{int(vorn.size()) + 222};
        if (bloecke == 2)
            codes << int(vorn.size() + block.size()) + 222;
        for (int c : codes)
            QCOMPARE(v.mid(c, 4), QByteArray("****"));
        // Unchanged: everything but the code places of ended blocks, and
        // what stands before the earliest code place of the one arriving
        // (222 after the end of the last block, or the buffer's start).
        const int offen = ganz ? int(v.size()) : (bloecke == 1 ? 0 : int(vorn.size() + block.size())) + 222;
        for (int i = 0; i < offen; ++i)
            if (!std::any_of(codes.begin(), codes.end(), [i](int c) { return i >= c && i < c + 4; }))
                QVERIFY2(v.at(i) == puffer.at(i), qPrintable(QString::number(i)));
    }

    void zweiBloecke_data()
    {
        QTest::addColumn<QByteArray>("puffer");
        QTest::addColumn<BlockStatus>("status");
        const Stufe l(7);
        TADDaten d = l.daten();
        d.Alarmdauer = 99;
        const QByteArray b = l.block(d);
        QByteArray anders = b;
        anders[233] = char(anders.at(233) ^ 1);   // 98 s: a byte that is still a value
        QTest::newRow("two that agree") << b + b << BlockStatus::Ok;
        QTest::newRow("leftovers before each") << "G" + b + "7" + b << BlockStatus::Ok;
        QTest::newRow("only one block") << b << BlockStatus::Ungueltig;
        QTest::newRow("the second cut off") << b + b.chopped(4) << BlockStatus::Ungueltig;
        QTest::newRow("one byte differs in the first") << anders + b << BlockStatus::Ungueltig;
        QTest::newRow("one byte differs in the second") << b + anders << BlockStatus::Ungueltig;
        QTest::newRow("nothing") << QByteArray() << BlockStatus::KeinEOF;
    }
    // The unit answers every "S" with the same block: the read-back takes
    // its data only from two that agree, decoded from the first.
    void zweiBloecke()
    {
        QFETCH(QByteArray, puffer);
        QFETCH(BlockStatus, status);
        const Stufe l(7);
        TADDaten basis = l.daten();
        basis.KdName = QStringLiteral("Basis");
        const BlockErgebnis e = empfangAuswerten(puffer, basis, 7, l.v.nh(), l.v.ns());
        QCOMPARE(e.status, status);
        if (status == BlockStatus::Ok)
            QCOMPARE(e.daten.Alarmdauer, quint8(99));
        else
            QVERIFY(e.daten == basis);
    }

    void empfangUebernehmen_data()
    {
        QTest::addColumn<QByteArray>("puffer");
        QTest::addColumn<QString>("eingabe"); // null: no code typed
        QTest::addColumn<RueckleseStatus>("status");
        QTest::addColumn<QStringList>("fragen"); // what was asked, in order
        const Stufe l(5);
        TADDaten einheit = l.daten();
        einheit.Alarmdauer = 205;
        einheit.CodeNeu = QStringLiteral("1357");
        const QByteArray b = l.block(einheit);
        QByteArray fremd = b;
        fremd[fremd.size() - 4] = '6'; // the version digit of another level
        const QStringList code{QStringLiteral("code")};
        QTest::newRow("two that agree, the unit's code") << b + b << "1357" << RueckleseStatus::Ok << code;
        QTest::newRow("another version digit: told before the code")
            << fremd + fremd << "1357" << RueckleseStatus::Ok << QStringList{QStringLiteral("version 6"), code.at(0)};
        QTest::newRow("only one block: nothing asked") << b << "1357" << RueckleseStatus::KeineDaten << QStringList();
        QTest::newRow("another code") << b + b << "1358" << RueckleseStatus::CodeFalsch << code;
        QTest::newRow("no code typed") << b + b << QString() << RueckleseStatus::CodeFalsch << code;
    }
    // A unit of level 5 read over a record of level 7: the unit's settings
    // come from the block, brought into range; the customer data and what
    // level 5 does not send stay the record's; the code read is the valid
    // one. Nothing is taken without two agreeing blocks and the unit's code.
    void empfangUebernehmen()
    {
        QFETCH(QByteArray, puffer);
        QFETCH(QString, eingabe);
        QFETCH(RueckleseStatus, status);
        QFETCH(QStringList, fragen);
        const Stufe l(5);
        const Stufe l7(7);
        TADDaten basis = l7.daten();
        basis.KdName = QStringLiteral("Basis");
        basis.ImpulsdauerR2 = 17;
        basis.Alarmdauer = 50;
        QStringList gefragt;
        Lesefragen f;
        f.versionAbweichend = [&](int v) { gefragt << QStringLiteral("version %1").arg(v); };
        f.code = [&]() -> std::optional<QString> {
            gefragt << QStringLiteral("code");
            return eingabe.isNull() ? std::nullopt : std::optional<QString>(eingabe);
        };
        const Rueckleseergebnis r = tad::empfangUebernehmen(puffer, basis, 5, l.v, f);
        QCOMPARE(r.status, status);
        QCOMPARE(gefragt, fragen);
        if (status != RueckleseStatus::Ok) {
            QVERIFY(r.korrekturen.isEmpty());
            return;
        }
        QCOMPARE(r.daten.Alarmdauer, quint8(199));
        QCOMPARE(r.korrekturen.size(), 1);
        QCOMPARE(r.daten.KdName.str(), basis.KdName.str());
        QCOMPARE(r.daten.ImpulsdauerR2, quint8(17));
        QCOMPARE(r.daten.CodeNeu.str(), QStringLiteral("1357"));
        QCOMPARE(r.daten.CodeAlt.str(), QStringLiteral("1357"));
    }

    // The layout of the hex view: a line break first, " - " after the 8th
    // byte, five blanks before the bracket; the last line's text column
    // stands under the others.
    void hexAnsichtFormat()
    {
        const QString t = hexAnsicht("0123456789ABCDEFGHIJ");
        const QStringList zeilen = t.split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 4);
        QCOMPARE(zeilen.at(0), QString());
        QCOMPARE(zeilen.at(1), QStringLiteral("30 31 32 33 34 35 36 37  - 38 39 41 42 43 44 45 46     [01234567 89ABCDEF]"));
        QCOMPARE(zeilen.at(2).left(12), QStringLiteral("47 48 49 4A "));
        QCOMPARE(zeilen.at(2).indexOf(QLatin1Char('[')), zeilen.at(1).indexOf(QLatin1Char('[')));
        QVERIFY(zeilen.at(2).endsWith(QStringLiteral("[GHIJ]")));
        QCOMPARE(zeilen.at(3), QString());
        // Control characters and bytes above 0x7F: two places, upper case.
        QVERIFY(hexAnsicht(QByteArray("\x05\xff", 2)).startsWith(QStringLiteral("\n 5 FF ")));
        QCOMPARE(hexAnsicht(QByteArray()), QStringLiteral("\n"));
    }

    void codeVergleich_data()
    {
        QTest::addColumn<QString>("gelesen");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("passt");
        QTest::newRow("same") << "4729" << "4729" << true;
        QTest::newRow("other") << "4729" << "4728" << false;
        QTest::newRow("three digits read") << "472" << "4720" << false;
        QTest::newRow("nothing typed") << "4729" << "" << false;
    }
    void codeVergleich()
    {
        QFETCH(QString, gelesen);
        QFETCH(QString, eingabe);
        QFETCH(bool, passt);
        TADDaten d{};
        d.CodeNeu = gelesen;
        d.CodeAlt = QStringLiteral("1111");
        QCOMPARE(codePasst(eingabe, d), passt);
        QCOMPARE(uebernommen(d).CodeAlt, d.CodeNeu);
    }

    // A unit's keys take times up to 255 s, the program holds up to 199:
    // taken over, such a value is brought into range with a line for the
    // notice, and the record's own block then reads back to it.
    void uebernahmeInDenBereich()
    {
        const Stufe s(7);
        TADDaten einheit = s.daten();
        einheit.Alarmdauer = 205;
        einheit.Ausloeseverz(1) = 200;
        const BlockErgebnis e = datenAuswerten(s.block(einheit), s.daten(), 7, s.v.nh(), s.v.ns());
        QCOMPARE(e.status, BlockStatus::Ok);
        QCOMPARE(e.daten.Alarmdauer, quint8(205));
        QStringList korrekturen;
        const TADDaten d = uebernommen(e.daten, &korrekturen);
        QCOMPARE(d.Alarmdauer, quint8(199));
        QCOMPARE(d.Ausloeseverz(1), quint8(199));
        // Named as in the editors (and the compare), not by the file layout.
        QCOMPARE(korrekturen,
                 (QStringList{QStringLiteral("Auslöseverzögerung Schleife 1: 200") + LadeText(text::WirdZu)
                                  + QStringLiteral("199"),
                              QStringLiteral("Alarmdauer: 205") + LadeText(text::WirdZu) + QStringLiteral("199")}));
        QVERIFY(meldungUebernahmeKorrigiert(korrekturen).startsWith(LadeText(text::UebernahmeAngepasst)));
        const BlockErgebnis wieder = datenAuswerten(s.block(d), d, 7, s.v.nh(), s.v.ns());
        QCOMPARE(wieder.status, BlockStatus::Ok);
        QVERIFY(uebernommen(wieder.daten) == d);

        QStringList keine;
        QVERIFY(uebernommen(s.daten(), &keine) == uebernommen(s.daten()));
        QVERIFY(keine.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRuecklesen)
#include "test_ruecklesen.moc"
