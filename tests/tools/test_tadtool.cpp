#include "core/link/datenblock.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/remote/tastenfolge.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace tad;

struct Lauf {
    int ende = -1;
    QByteArray out;
    QString err;
};

class TestTadtool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newIsWhatFreshProgramSaves_data();
    void newIsWhatFreshProgramSaves();
    void showWritesFieldsInStorageOrder();
    void keysBlockDecodeAgreeWithCore();
    void convertAndDiff();
    void diffLesbar();
    void textAndHelp();
    void firmwareMessages_data();
    void firmwareMessages();
    void hostileInput_data();
    void hostileInput();
    void fileSizeLimitGivesMessage();

private:
    Lauf run(const QStringList &args);
    QString file(const QString &name, const QByteArray &bytes);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

Lauf TestTadtool::run(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(TADTOOL_PFAD), args);
    if (!p.waitForFinished(30000))
        qFatal("tadtool did not finish");
    if (p.exitStatus() != QProcess::NormalExit)
        qFatal("tadtool crashed");
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QString TestTadtool::file(const QString &name, const QByteArray &bytes)
{
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return f.fileName();
}

static QByteArray readAll(const QString &p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestTadtool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo(QStringLiteral(TADTOOL_PFAD)).isExecutable());
}

void TestTadtool::newIsWhatFreshProgramSaves_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ausloesung");
    QTest::addColumn<int>("words");
    QTest::newRow("offline") << QStringList() << 7 << 0 << 32;
    QTest::newRow("unit level 7") << QStringList{"--firmware", "7"} << 7 << 0 << 32;
    QTest::newRow("unit level 6") << QStringList{"--firmware", "6"} << 6 << 0 << 32;
    QTest::newRow("unit level 5") << QStringList{"--firmware", "5"} << 5 << 1 << 32;
    QTest::newRow("unit level 3") << QStringList{"--firmware", "3"} << 3 << 1 << 26;
    // A query that found no level changes nothing in the fresh record.
    QTest::newRow("no level found") << QStringList{"--firmware", "0"} << 0 << 0 << 32;
}

void TestTadtool::newIsWhatFreshProgramSaves()
{
    QFETCH(QStringList, options);
    QFETCH(int, level);
    QFETCH(int, ausloesung);
    QFETCH(int, words);
    const QString out = path(QStringLiteral("neu.dat"));
    const Lauf l = run(QStringList{"new", out} + options);
    QCOMPARE(l.ende, 0);
    QVERIFY(l.err.isEmpty());

    // The program: start values, vocabularies of 7, defaults; a connected
    // unit then sets its level, the query's adjustment and the refresh.
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().firmwareSetzen(quint8(level));
    if (!options.isEmpty() && level != 0 && level < 6) {
        for (int i = 1; i <= 3; ++i)
            zustand().aendern([&](TADDaten &d) { d.Ausloesung(i) = 1; });
        zustand().aendern([&](TADDaten &d) { d.ScharfMeldung = 0; });
    }
    zustand().aendern([&](TADDaten &d) { d.FirmwareDatei = quint8(level); });
    const QByteArray bytes = readAll(out);
    QCOMPARE(bytes, datenZuBytes(Daten));
    QCOMPARE(int(bytes.at(1427)), level);
    QCOMPARE(int(bytes.at(1431)), ausloesung);
    QCOMPARE(int(bytes.at(1374)), words); // Haupttext(1): last main word
    QCOMPARE(int(bytes.at(1384)), words); // Schleifentext(1)
}

void TestTadtool::showWritesFieldsInStorageOrder()
{
    const QString dat = path(QStringLiteral("zeigen.dat"));
    QCOMPARE(run({"new", dat}).ende, 0);
    const Lauf l = run({"show", dat});
    QCOMPARE(l.ende, 0);
    // Key order as in the record, then gFirmware.
    qsizetype last = -1;
    QStringList names;
    for (const Feld &f : felder())
        names << QLatin1String(f.name);
    names << QStringLiteral("gFirmware");
    for (const QString &n : names) {
        const qsizetype at = l.out.indexOf("\"" + n.toLatin1() + "\":");
        QVERIFY2(at > last, qPrintable(n));
        last = at;
    }
    const QJsonObject o = QJsonDocument::fromJson(l.out).object();
    QCOMPARE(o.size(), names.size());
    QCOMPARE(o.value("KdBezeichnung").toString(), QStringLiteral("Kunde").leftJustified(40));
    QCOMPARE(o.value("CodeNeu").toString(), QStringLiteral("4729"));
    QCOMPARE(o.value("Schleifenmodus").toArray(), (QJsonArray{3, 2, 1}));
    QCOMPARE(o.value("Haupttext").toArray().at(0).toInt(), 32);
    QCOMPARE(o.value("Rufnummer").toArray().size(), 10);
    QCOMPARE(o.value("gFirmware").toInt(), 7);
}

void TestTadtool::keysBlockDecodeAgreeWithCore()
{
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().aendern([&](TADDaten &d) { d.Rufnummer(1) = QStringLiteral("0123*456"); });
    zustand().aendern([&](TADDaten &d) { d.Haupttext(2) = 14; });
    zustand().aendern([&](TADDaten &d) { d.KdOrt = QStringLiteral("Köln"); });
    const QString dat = path(QStringLiteral("kern.dat"));
    QString error;
    QVERIFY(DateiSpeichern(dat, &error));

    const Lauf keys = run({"keys", dat});
    QCOMPARE(keys.ende, 0);
    QCOMPARE(QString::fromUtf8(keys.out), Tastenfolge() + QLatin1Char('\n'));

    const Lauf block = run({"block", dat});
    QCOMPARE(block.ende, 0);
    QCOMPARE(block.out, datenblockErzeugen(Daten, 7, gWortHaupt));

    // What the unit sends, decoded over the same file, is the file again.
    const QString blk = file(QStringLiteral("kern.blk"), QByteArray("G") + block.out);
    const Lauf decoded = run({"decode", blk, "--base", dat, "--firmware", "7"});
    QCOMPARE(decoded.ende, 0);
    QVERIFY(decoded.err.isEmpty());
    QCOMPARE(decoded.out, run({"show", dat}).out);

    // Another version digit: reported, result still given.
    QByteArray other = block.out;
    other[other.size() - 4] = '6';
    const Lauf v = run({"decode", file(QStringLiteral("v.blk"), other), "--firmware", "7"});
    QCOMPARE(v.ende, 0);
    QVERIFY(v.err.startsWith(meldungVersionAbweichend(7, 6)));
    QVERIFY(v.err.contains(QStringLiteral("7 & 6")));
}

// The readable table names exactly the differing settings by their labels,
// values as the editors show them, codes masked; the exit codes are diff's.
void TestTadtool::diffLesbar()
{
    ProgrammzustandStartwerte();
    DatenStandard();
    const QString a = file(QStringLiteral("lesbar-a.dat"), datenZuBytes(Daten));
    zustand().aendern([](TADDaten &d) {
        d.Alarmdauer = 45;
        d.Rufnummer(3) = QStringLiteral("0711 99");
        d.CodeNeu = QStringLiteral("8642");
        d.Aktivierungscode = QStringLiteral("3");
    });
    const QString b = file(QStringLiteral("lesbar-b.dat"), datenZuBytes(Daten));

    const Lauf d = run({"diff", "--lesbar", a, b});
    QCOMPARE(d.ende, 1);
    const QStringList zeilen = QString::fromUtf8(d.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList felder;
    for (const QString &z : zeilen.mid(1))
        felder << z.section(QStringLiteral("  "), 0, 0).trimmed();
    QCOMPARE(felder, (QStringList{"Rufnummer 3", "Alarmdauer", "Aktivierungscode", "persönliche Codenummer neu"}));
    QVERIFY(zeilen.at(0).startsWith(LadeText(9875)) && zeilen.at(0).contains(a) && zeilen.at(0).endsWith(b));
    QVERIFY(zeilen.at(2).contains(QStringLiteral("20 s")) && zeilen.at(2).endsWith(QStringLiteral("45 s")));
    QVERIFY(zeilen.at(3).contains(LadeText(9872)));   // "gesperrt" before
    QVERIFY(!d.out.contains("8642") && !d.out.contains("4729"));

    const Lauf gleich = run({"diff", "--lesbar", a, a});
    QCOMPARE(gleich.ende, 0);
    QVERIFY(gleich.out.isEmpty());
    QCOMPARE(run({"diff", "--lesbar", a}).ende, 2);
}

void TestTadtool::convertAndDiff()
{
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().aendern([&](TADDaten &d) { d.Kennung = QStringLiteral("TAD01"); });
    zustand().aendern([&](TADDaten &d) { d.Schleifenmodus(1) = 0; });
    zustand().aendern([&](TADDaten &d) { d.Schleifenmodus(2) = 1; });
    zustand().aendern([&](TADDaten &d) { d.Schleifenmodus(3) = 4; });
    const QString alt = file(QStringLiteral("alt.dat"), datenZuBytes(Daten).left(1427));
    const QString neu = path(QStringLiteral("konvertiert.dat"));
    QCOMPARE(run({"convert", alt, neu}).ende, 0);
    const QByteArray bytes = readAll(neu);
    QCOMPARE(bytes.size(), 1437);
    QCOMPARE(bytes.left(5), QByteArray("TAD04"));
    QCOMPARE(bytes.mid(1371, 3), QByteArray("\x03\x02\x03"));
    QCOMPARE(bytes.mid(1431, 3), QByteArray("\x01\x01\x01"));
    QCOMPARE(int(bytes.at(1427)), 0); // an old file's level stays unknown

    const Lauf same = run({"diff", neu, neu});
    QCOMPARE(same.ende, 0);
    QVERIFY(same.out.isEmpty());
    const QString frisch = path(QStringLiteral("frisch.dat"));
    QCOMPARE(run({"new", frisch}).ende, 0);
    const Lauf d = run({"diff", frisch, neu});
    QCOMPARE(d.ende, 1);
    const QStringList lines = QString::fromUtf8(d.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"Schleifenmodus: [3,2,1] | [3,2,3]", "Haupttext: [32,255,255,255,255,255,255,255,255,255] | "
                                 "[26,255,255,255,255,255,255,255,255,255]",
                                 "Schleifentext: [32,32,32] | [26,26,26]", "FirmwareDatei: 7 | 0",
                                 "Ausloesung: [0,0,0] | [1,1,1]"}));
}

void TestTadtool::textAndHelp()
{
    const Lauf t = run({"text", "3040", "1023", "9999"});
    QCOMPARE(t.ende, 0);
    QCOMPARE(QString::fromUtf8(t.out),
             QStringLiteral("3040\tDie Datei hat ein unbekanntes Format!\n1023\t Ruf\n9999\t\n"));
    const Lauf h = run({"--help"});
    QCOMPARE(h.ende, 0);
    QVERIFY(QString::fromUtf8(h.out).startsWith(LadeText(9400) + QLatin1Char('\n')));
}

void TestTadtool::firmwareMessages_data()
{
    QTest::addColumn<QString>("file");   // from tests/data; empty: "new"
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("ende");
    QTest::addColumn<QString>("err");
    const QString warning = LadeText(1981) + "\n\n" + LadeText(1985) + "\n\n" + LadeText(1988) + "\n\n"
                            + LadeText(1990) + "%1\n" + LadeText(1991) + "%2\n";
    QTest::newRow("file 7, unit 7") << "tad04.dat" << 7 << 0 << QString();
    QTest::newRow("file 7, unit 5") << "tad04.dat" << 5 << 0 << warning.arg("7", "5");
    QTest::newRow("file 6, unit unknown") << "tad03.dat" << 0 << 0 << warning.arg("6", "?");
    QTest::newRow("old file, old unit") << "tad01.dat" << 2 << 0 << QString();
    QTest::newRow("old file, unit unknown") << "tad01.dat" << 0 << 0 << warning.arg("?", "?");
    QTest::newRow("old file, unit 4") << "tad01.dat" << 4 << 0 << warning.arg("?", "4");
    QTest::newRow("unit 8") << QString() << 8 << 1
                            << QStringLiteral("Die Firmware 8 Ihres TAD wird von TAD - Remote V 1.0.104"
                                              " noch nicht unterstützt\n\n\n"
                                              "Um die aktuellste Version von TAD - Remote zu erhalten,\n\n"
                                              "    - wenden Sie sich bitte an Ihren Händler,\n")
                                   + LadeText(9208) + "\n" + LadeText(9209) + "\n\n";
}

void TestTadtool::firmwareMessages()
{
    QFETCH(QString, file);
    QFETCH(int, unit);
    QFETCH(int, ende);
    QFETCH(QString, err);
    const QStringList level{"--firmware", QString::number(unit)};
    const Lauf l = file.isEmpty()
        ? run(QStringList{"new", path(QStringLiteral("f.dat"))} + level)
        : run(QStringList{"show", qEnvironmentVariable("TAD_TESTDATEN") + QLatin1Char('/') + file} + level);
    QCOMPARE(l.ende, ende);
    QCOMPARE(l.err, err);
    if (ende != 0)
        return;
    // A unit that gave no level leaves the file's own level in the record.
    const QByteArray gelesen = file.isEmpty() ? QByteArray() : readAll(qEnvironmentVariable("TAD_TESTDATEN") + QLatin1Char('/') + file);
    const int dateiStufe = gelesen.size() > 1427 ? quint8(gelesen.at(1427)) : 0;
    QCOMPARE(QJsonDocument::fromJson(l.out).object().value("FirmwareDatei").toInt(), unit != 0 ? unit : dateiStufe);
}

void TestTadtool::hostileInput_data()
{
    QTest::addColumn<QStringList>("args");      // $F = the test file, $D = the folder
    QTest::addColumn<QByteArray>("content");    // written to $F first
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("message");           // string that stderr must contain, 0 = any
    ProgrammzustandStartwerte();
    DatenStandard();
    const QByteArray image = datenZuBytes(Daten);
    const QByteArray block = datenblockErzeugen(Daten, 7, gWortHaupt);
    QByteArray noise(5000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QStringList show{"show", "$F"};
    QTest::newRow("truncated") << show << image.left(1000) << 1 << 3040;
    QTest::newRow("oversized") << show << image + image << 1 << 3040;
    QTest::newRow("random bytes") << show << noise.left(1437) << 1 << 3040;
    QTest::newRow("wrong tag") << show << QByteArray("XAD04") + image.mid(5) << 1 << 3040;
    QTest::newRow("empty") << show << QByteArray() << 1 << 3040;
    QTest::newRow("folder") << QStringList{"show", "$D"} << QByteArray() << 1 << 9437;
    QTest::newRow("missing file") << QStringList{"show", "$D/fehlt.dat"} << QByteArray() << 1 << 9435;
    QTest::newRow("keys of a bad file") << QStringList{"keys", "$F"} << noise << 1 << 3040;
    QTest::newRow("block of a bad file") << QStringList{"block", "$F"} << noise << 1 << 3040;
    QTest::newRow("diff with a bad file") << QStringList{"diff", "$F", "$F"} << noise << 1 << 3040;
    const QStringList decode{"decode", "$F", "--firmware", "7"};
    QTest::newRow("block without EOF") << decode << block.chopped(3) << 1 << 8001;
    QTest::newRow("block with byte below 0") << decode << block.left(229) + "/" + block.mid(230) << 1 << 8001;
    QTest::newRow("block too short for level") << decode << block.mid(100) << 1 << 8001;
    QTest::newRow("random block") << decode << noise << 1 << 0;
    QTest::newRow("random block with EOF") << decode << noise + "7EOF" << 1 << 8001;
    QTest::newRow("block an endless device") << QStringList{"decode", "/dev/zero", "--firmware", "7"} << QByteArray()
                                             << 1 << 9434;
    QTest::newRow("block is a folder") << QStringList{"decode", "$D", "--firmware", "7"} << QByteArray() << 1 << 9434;
    QTest::newRow("missing block") << QStringList{"decode", "$D/x.blk", "--firmware", "7"} << QByteArray() << 1
                                   << 9434;
    QTest::newRow("save into missing folder") << QStringList{"new", "$D/gibtsnicht/x.dat"} << QByteArray() << 1
                                              << 3120;
    QTest::newRow("convert into a folder") << QStringList{"convert", "$F", "$D"} << image << 1 << 3120;
    QTest::newRow("level 8") << QStringList{"new", "$D/acht.dat", "--firmware", "8"} << QByteArray() << 1 << 9200;
    QTest::newRow("level not a number") << QStringList{"new", "$F", "--firmware", "abc"} << QByteArray() << 2 << 9430;
    // Nor is one not written as a plain number.
    for (const char *stufe : {"x", " 7", "+7", "07", "7 ", "-1", ""})
        QTest::newRow(qPrintable(QStringLiteral("level \"%1\"").arg(QLatin1String(stufe))))
            << QStringList{"new", "$F", "--firmware", QLatin1String(stufe)} << QByteArray() << 2 << 9430;
    QTest::newRow("level but no command") << QStringList{"--firmware", "7"} << QByteArray() << 2 << 9915;
    QTest::newRow("level 10") << QStringList{"show", "$F", "--firmware", "10"} << image << 1 << 9432;
    QTest::newRow("text not a number") << QStringList{"text", "12a"} << QByteArray() << 1 << 9433;
    QTest::newRow("no arguments") << QStringList() << QByteArray() << 2 << 9430;
    QTest::newRow("unknown command") << QStringList{"zeig", "$F"} << QByteArray() << 2 << 9431;
    QTest::newRow("file missing from call") << QStringList{"show"} << QByteArray() << 2 << 9430;
    QTest::newRow("too many files") << QStringList{"block", "$F", "$F"} << image << 2 << 9430;
    QTest::newRow("decode without level") << QStringList{"decode", "$F"} << block << 2 << 9430;
    QTest::newRow("option without value") << QStringList{"show", "$F", "--firmware"} << image << 2 << 9430;
}

void TestTadtool::hostileInput()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(int, ende);
    QFETCH(int, message);
    const QString f = file(QStringLiteral("feind.dat"), content);
    const QString before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(','));
    for (QString &a : args)
        a.replace(QLatin1String("$F"), f).replace(QLatin1String("$D"), m_dir.path());
    const Lauf l = run(args);
    QCOMPARE(l.ende, ende);
    QVERIFY(l.out.isEmpty());
    QVERIFY(!l.err.trimmed().isEmpty());
    if (message)
        QVERIFY2(l.err.contains(LadeText(message)), qPrintable(l.err));
    // A failing command leaves no file behind and the input as it was.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(',')), before);
    QCOMPARE(readAll(f), content);
}

// Under a file-size limit the write falls short; the system would end the
// program by a signal, before the message that the old file survived.
void TestTadtool::fileSizeLimitGivesMessage()
{
    const QString f = file(QStringLiteral("alt.dat"), QByteArray("alt"));
    QProcess p;
    p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit klein{100, 100};
        setrlimit(RLIMIT_FSIZE, &klein);
    });
    p.start(QStringLiteral(TADTOOL_PFAD), {QStringLiteral("new"), f});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(LadeText(3120)) && err.contains(LadeText(9439)), qPrintable(err));
    QCOMPARE(readAll(f), QByteArray("alt"));
}

QTEST_GUILESS_MAIN(TestTadtool)
#include "test_tadtool.moc"
