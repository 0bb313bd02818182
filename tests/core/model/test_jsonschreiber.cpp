// The JSON writer of tadtool show writes, byte for byte, what QJsonDocument
// writes in its compact form with DEL and U+0080..U+009F escaped afterwards:
// every UTF-16 code unit, surrogate pairs and lone surrogates, every byte of
// the code page, the values the callers give, and whole records in both
// forms.

#include "core/model/ansitext.h"
#include "core/model/feldtabelle.h"
#include "core/model/jsonschreiber.h"
#include "core/model/werkscode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

using namespace tad;

namespace {

using Extras = QList<QPair<QString, QJsonValue>>;

// What QJsonDocument writes for one value, with the escapes added to it
// afterwards.
QByteArray wieQt(const QJsonValue &v)
{
    const QByteArray a = jsonSteuerzeichenMaskiert(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    return a.mid(1, a.size() - 2);
}

QByteArray alsJsonText(QStringView s)
{
    QByteArray out;
    jsonTextAnhaengen(out, s);
    return out;
}

// A record whose text fields hold every byte value, in turns.
TADDaten jedesByte()
{
    TADDaten d = standardDaten(30, 30, QStringLiteral("Kunde"), QStringLiteral("1234"));
    int b = 0;
    for (const Feld &f : felder())
        if (f.typ == FeldTyp::Text)
            for (int i = 0; i < f.anzahl * f.breite; ++i)
                reinterpret_cast<char *>(&d)[f.offset + i] = char(b++ % 256);
    return d;
}

} // namespace

class TestJsonschreiber : public QObject {
    Q_OBJECT
private slots:
    void jedeCodeEinheit()
    {
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QString s{QChar(char16_t(u))};
            QCOMPARE(alsJsonText(s), wieQt(s));
        }
    }

    void zeichenfolgen_data()
    {
        QTest::addColumn<QString>("s");
        QTest::newRow("empty") << QString();
        QTest::newRow("escapes among text") << QStringLiteral("a\"b\\c\nd\te\x01\x1f\x7f/\u0080\u009f\u00a0");
        QTest::newRow("code page letters") << QStringLiteral("Straße € „Köln“ …");
        QTest::newRow("pair") << QString::fromUcs4(U"x\U0001F600y");
        QTest::newRow("highest pair") << QString::fromUcs4(U"\U0010FFFF");
        QTest::newRow("high at the end") << QString(QChar(0xD83D));
        QTest::newRow("high before a letter") << (QString(QChar(0xD83D)) + QLatin1Char('a'));
        QTest::newRow("two highs, then a low") << (QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00));
        QTest::newRow("low before a high") << (QString(QChar(0xDE00)) + QChar(0xD83D));
        QTest::newRow("two lows") << (QString(QChar(0xDE00)) + QChar(0xDE00));
    }
    void zeichenfolgen()
    {
        QFETCH(QString, s);
        QCOMPARE(alsJsonText(s), wieQt(s));
    }

    void jedesByteDerCodeSeite()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
        QByteArray out = "x";
        jsonAnsiTextAnhaengen(out, bytes.constData(), bytes.size());
        QCOMPARE(out, "x" + wieQt(ansiText(bytes)));
    }

    void werte_data()
    {
        QTest::addColumn<QJsonValue>("v");
        QTest::newRow("0") << QJsonValue(0);
        QTest::newRow("255") << QJsonValue(255);
        QTest::newRow("-1") << QJsonValue(-1);
        QTest::newRow("lowest") << QJsonValue(std::numeric_limits<qint64>::min());
        QTest::newRow("highest") << QJsonValue(std::numeric_limits<qint64>::max());
        QTest::newRow("true") << QJsonValue(true);
        QTest::newRow("false") << QJsonValue(false);
        QTest::newRow("text") << QJsonValue(QStringLiteral("/tmp/\"a\"\n.dat"));
        QTest::newRow("double 3.0") << QJsonValue(3.0);
        QTest::newRow("double 1e15") << QJsonValue(1e15);
        QTest::newRow("double -0") << QJsonValue(-0.0);
        QTest::newRow("double 1.5") << QJsonValue(1.5);
        QTest::newRow("null") << QJsonValue();
        QTest::newRow("array") << QJsonValue(QJsonArray{1, QStringLiteral("a")});
        QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("k"), 2}});
    }
    void werte()
    {
        QFETCH(QJsonValue, v);
        QByteArray out;
        jsonWertAnhaengen(out, v);
        QCOMPARE(out, wieQt(v));
    }

    // Each member as QJsonDocument writes its value, in table order, then
    // the extras (none: the last field ends the object); on one line the
    // same without the line breaks and indents.
    void ganzeAufzeichnung_data()
    {
        QTest::addColumn<Extras>("extras");
        QTest::newRow("no extras") << Extras{};
        QTest::newRow("level, file, flag") << Extras{{QStringLiteral("gFirmware"), 7},
                                                     {QStringLiteral("datei"), QStringLiteral("a\x1b\"ü.dat")},
                                                     {QStringLiteral("Verbunden"), true}};
    }
    void ganzeAufzeichnung()
    {
        QFETCH(Extras, extras);
        const TADDaten d = jedesByte();
        QByteArrayList zeilen;
        for (const Feld &f : felder())
            zeilen << "  " + wieQt(QString::fromLatin1(f.name)) + ": " + wieQt(feldWert(d, f));
        for (const auto &[key, wert] : extras)
            zeilen << "  " + wieQt(key) + ": " + wieQt(wert);
        const QByteArray erwartet = "{\n" + zeilen.join(",\n") + "\n}\n";
        QCOMPARE(datenAlsJson(d, extras), erwartet);
        const QByteArray zeile = datenAlsJson(d, extras, JsonForm::EineZeile);
        QCOMPARE(zeile, QByteArray(erwartet).replace("\n  ", "").replace("\n}", "}"));
        QVERIFY(QJsonDocument::fromJson(zeile).isObject());
    }
};

QTEST_GUILESS_MAIN(TestJsonschreiber)
#include "test_jsonschreiber.moc"
