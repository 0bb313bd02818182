/*
 * Runs the tadtool program as a separate process and checks what a user would see: exit code,
 * standard output, messages and the files left on disk. Expected values come largely from the core
 * functions, called in the test's own process on the global record, so a test that needs that
 * record first sets it back with ProgrammzustandStartwerte and DatenStandard. Most calls go
 * through run(), which returns one Lauf; tests that need a changed child process or a shell start
 * their own QProcess. Table functions ending in _data supply the rows, with placeholders such as
 * $F or $D that the test body replaces by real paths. The exit codes keep one meaning across the
 * tests: 0 for success, 1 for a failure or a found difference, 2 for a wrong call.
 */
#include "baupfad.h"
#include "core/link/datenblock.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace tad;

// What one finished call left behind. The output stays as bytes because blocks and JSON are
// compared byte for byte, while the messages are decoded from UTF-8 to be compared with the
// program's texts. run() fills the members by position, so their order matters there.
struct Lauf {
    int ende = -1;
    QByteArray out;
    QString err;
};

// The test functions share one folder and the global record, and Qt runs them in the order of
// their declaration. File names in the folder are reused (alt.dat is written by two tests), so
// each test writes its input afresh instead of relying on what an earlier one left.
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
    void outputsNeverOverwriteInputs_data();
    void outputsNeverOverwriteInputs();
    void failedPdfKeepsOldFile();
    void controlCharactersEscaped_data();
    void controlCharactersEscaped();
    void namesThatAreNoUtf8_data();
    void namesThatAreNoUtf8();
    void nameWithByteOrderMark();

private:
    // An empty ordner leaves the child in the working directory of the test itself. A folder is
    // needed just where the file name has to reach the program as a relative one.
    Lauf run(const QStringList &args, const QString &ordner = {});
    QString file(const QString &name, const QByteArray &bytes);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Removed with its whole content when the test object goes. hostileInput compares its file
    // listing before and after a call, so nothing else may write here during a run.
    QTemporaryDir m_dir;
};

// A hang or a crash ends the whole test program through qFatal: QVERIFY returns without a value
// and so cannot be used in a function that returns a Lauf. Nonzero exit codes are no error here;
// the caller judges them.
Lauf TestTadtool::run(const QStringList &args, const QString &ordner)
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    p.start(tad::test::bauPfad(TADTOOL_PFAD), args);
    // Also false when the program could not be started at all, so that case ends with the same
    // message.
    if (!p.waitForFinished(30000))
        qFatal("tadtool did not finish");
    // Checked before the exit code is read, because after a crash QProcess has no valid exit code
    // to give.
    if (p.exitStatus() != QProcess::NormalExit)
        qFatal("tadtool crashed");
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// Replaces a file of the same name from an earlier row or test. The content is complete on disk
// when the caller gets the path, since the QFile is closed on leaving the function.
QString TestTadtool::file(const QString &name, const QByteArray &bytes)
{
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return f.fileName();
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
// Tests that want to prove a file survived therefore put some bytes into it first, such as "alt".
static QByteArray readAll(const QString &p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// When this fails, Qt Test skips the other test functions, so a wrong build path shows up as one
// failure here and not as one in each test.
void TestTadtool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo(tad::test::bauPfad(TADTOOL_PFAD)).isExecutable());
}

// Each row gives the options for "new" and what the record must then hold: the level, the value of
// Ausloesung and the number of the last main word. Level 5 already has the older Ausloesung of 1
// but still 32 words; level 3 has both old values, 1 and 26.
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

// Builds the expected record in this process by the same steps a connected unit would cause, and
// compares it byte for byte with the file the program wrote.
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
    // The query's adjustment applies to levels 1 to 5. With --firmware 5 the three Ausloesung
    // values become 1 and ScharfMeldung 0; levels 6 and 7 keep the defaults, and 0 stands for no
    // level found and is left out on purpose.
    if (!options.isEmpty() && level != 0 && level < 6) {
        for (int i = 1; i <= 3; ++i)
            zustand().aendern([&](TADDaten &d) { d.Ausloesung(i) = 1; });
        zustand().aendern([&](TADDaten &d) { d.ScharfMeldung = 0; });
    }
    // Set as the last step so that the record carries the row's level whatever the steps before
    // did to it; for the row without options that is 7.
    zustand().aendern([&](TADDaten &d) { d.FirmwareDatei = quint8(level); });
    const QByteArray bytes = readAll(out);
    QCOMPARE(bytes, datenZuBytes(Daten));
    // Fixed positions, checked apart from datenZuBytes: if a change to the core moved a field, the
    // comparison above could still agree with itself, while these lines would fail. Byte 1427
    // holds the level, 1431 the first Ausloesung.
    QCOMPARE(int(bytes.at(1427)), level);
    QCOMPARE(int(bytes.at(1431)), ausloesung);
    QCOMPARE(int(bytes.at(1374)), words); // Haupttext(1): last main word
    QCOMPARE(int(bytes.at(1384)), words); // Schleifentext(1)
}

// Looks for each key in the raw output, in the order of the field table, and requires every hit to
// lie behind the one before. The values are then read from the parsed object.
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
        // Quotes and colon belong to the search so that a name which is part of a longer one does
        // not match. A missing key gives -1, which is not greater than last even for the first
        // name, so absence and wrong order both fail the next check.
        const qsizetype at = l.out.indexOf("\"" + n.toLatin1() + "\":");
        QVERIFY2(at > last, qPrintable(n));
        last = at;
    }
    // The order had to be checked on the bytes because QJsonObject sorts its keys. The size
    // comparison that follows shows that no key beyond the table and gFirmware was written.
    const QJsonObject o = QJsonDocument::fromJson(l.out).object();
    QCOMPARE(o.size(), names.size());
    // Text fields come out at their full stored width: "Kunde" is followed by 35 spaces to make 40
    // characters.
    QCOMPARE(o.value("KdBezeichnung").toString(), QStringLiteral("Kunde").leftJustified(40));
    QCOMPARE(o.value("CodeNeu").toString(), QStringLiteral("4729"));
    QCOMPARE(o.value("Schleifenmodus").toArray(), (QJsonArray{3, 2, 1}));
    QCOMPARE(o.value("Haupttext").toArray().at(0).toInt(), 32);
    QCOMPARE(o.value("Rufnummer").toArray().size(), 10);
    QCOMPARE(o.value("gFirmware").toInt(), 7);
}

// Saves one record with the core, then lets the program turn that file into keys and into a block
// and compares both with what the core makes of the same record. Decoding the block afterwards
// closes the circle.
void TestTadtool::keysBlockDecodeAgreeWithCore()
{
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().aendern([&](TADDaten &d) { d.Rufnummer(1) = QStringLiteral("0123*456"); });
    zustand().aendern([&](TADDaten &d) { d.Haupttext(2) = 14; });
    // The umlaut brings a character outside ASCII into the round trip, so a mistake in converting
    // between the file's bytes and the UTF-8 output can show.
    zustand().aendern([&](TADDaten &d) { d.KdOrt = QStringLiteral("Köln"); });
    const QString dat = path(QStringLiteral("kern.dat"));
    QString error;
    QVERIFY(DateiSpeichern(dat, &error));

    const Lauf keys = run({"keys", dat});
    QCOMPARE(keys.ende, 0);
    QCOMPARE(QString::fromUtf8(keys.out), Tastenfolge() + QLatin1Char('\n'));

    const Lauf block = run({"block", dat});
    QCOMPARE(block.ende, 0);
    // The block goes out as bare bytes, with no line feed after it, unlike the keys above. That is
    // why it can be written to a file and decoded again just as it is.
    QCOMPARE(block.out, datenblockErzeugen(Daten, 7, gWortHaupt));

    // What the unit sends, decoded over the same file, is the file again.
    const QString blk = file(QStringLiteral("kern.blk"), QByteArray("G") + block.out);
    // This input has a "G" ahead of the block, whereas the run with the other version digit below
    // passes the block without it; decode has to accept both forms.
    const Lauf decoded = run({"decode", blk, "--base", dat, "--firmware", "7"});
    QCOMPARE(decoded.ende, 0);
    QVERIFY(decoded.err.isEmpty());
    QCOMPARE(decoded.out, run({"show", dat}).out);

    // Another version digit: reported, result still given.
    QByteArray other = block.out;
    // A block ends with its version digit and "EOF", for example "7EOF", so the digit is the
    // fourth byte from the end. With it set to 6, a call for level 7 must still decode but report
    // both numbers.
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
    // Four settings of different kinds change: a number with a unit, one element of an array, and
    // two codes whose values must not be shown. They are set in another order than the table has,
    // so the test also sees that the output follows the table.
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
    QVERIFY(zeilen.at(0).startsWith(LadeText(text::VergleichFeld)) && zeilen.at(0).contains(a)
            && zeilen.at(0).endsWith(b));
    // Index 2 is Alarmdauer: the heading is 0 and Rufnummer 3 is 1. The old value stands before
    // the new one, 20 s and then 45 s.
    QVERIFY(zeilen.at(2).contains(QStringLiteral("20 s")) && zeilen.at(2).endsWith(QStringLiteral("45 s")));
    QVERIFY(zeilen.at(3).contains(LadeText(text::AnzeigeGesperrt))); // "gesperrt" before
    // 8642 is the new code and 4729 the default it replaced; neither side of the comparison may
    // show its digits.
    QVERIFY(!d.out.contains("8642") && !d.out.contains("4729"));

    // Without a difference there is no output at all, not even the heading.
    const Lauf gleich = run({"diff", "--lesbar", a, a});
    QCOMPARE(gleich.ende, 0);
    QVERIFY(gleich.out.isEmpty());
    QCOMPARE(run({"diff", "--lesbar", a}).ende, 2);
}

// Makes a file of the old format out of a current record, by its tag, its old loop modes and its
// shorter length, and checks what convert turns it into. The result is then compared with a fresh
// file through diff.
void TestTadtool::convertAndDiff()
{
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().aendern([&](TADDaten &d) { d.Kennung = QStringLiteral("TAD01"); });
    // Old mode numbers that convert must translate: 0 becomes 3, 1 becomes 2 and 4 becomes 3,
    // which gives the bytes 3, 2, 3 at position 1371. The triggering, a field the old format
    // lacks, comes out as 1, 1, 1 at position 1431.
    zustand().aendern([&](TADDaten &d) { d.Schleifenmodus(1) = 0; });
    zustand().aendern([&](TADDaten &d) { d.Schleifenmodus(2) = 1; });
    zustand().aendern([&](TADDaten &d) { d.Schleifenmodus(3) = 4; });
    // Byte 1427 is the first one dropped, and it is the level. The cut removes the last 10 of 1437
    // bytes, so convert has to fill in everything from the level onward.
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
    // One line for each differing field, in the order of the record, with the whole array even if
    // one element differs: Schleifenmodus changes in its third value alone. Kennung is absent
    // because the conversion has already raised it to TAD04.
    QCOMPARE(lines, (QStringList{"Schleifenmodus: [3,2,1] | [3,2,3]", "Haupttext: [32,255,255,255,255,255,255,255,255,255] | "
                                 "[26,255,255,255,255,255,255,255,255,255]",
                                 "Schleifentext: [32,32,32] | [26,26,26]", "FirmwareDatei: 7 | 0",
                                 "Ausloesung: [0,0,0] | [1,1,1]"}));
}

void TestTadtool::textAndHelp()
{
    // 1023 has a text that begins with a space, which must be kept. 9999 has no text; it still
    // gets its line, with nothing after the tab, and the call succeeds.
    const Lauf t = run({"text", "3040", "1023", "9999"});
    QCOMPARE(t.ende, 0);
    QCOMPARE(QString::fromUtf8(t.out),
             QStringLiteral("3040\tDie Datei hat ein unbekanntes Format!\n1023\t Ruf\n9999\t\n"));
    const Lauf h = run({"--help"});
    QCOMPARE(h.ende, 0);
    QVERIFY(QString::fromUtf8(h.out).startsWith(LadeText(text::HilfeKopf[0]) + QLatin1Char('\n')));
}

// The rows cross the level in the file with the level of the unit. A warning is no failure: those
// rows still expect exit 0, while a unit of level 8 ends the call with 1.
void TestTadtool::firmwareMessages_data()
{
    QTest::addColumn<QString>("file");   // from tests/data; empty: "new"
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("ende");
    QTest::addColumn<QString>("err");
    // %1 is the level stored in the file and %2 that of the unit, with "?" for an unknown one. The
    // whole message is compared, blank lines included, so a changed line break fails the test too.
    const QString warning = LadeText(text::FirmwareWarnungLaden[0]) + "\n\n" + LadeText(text::FirmwareWarnungLaden[4])
                            + "\n\n" + LadeText(text::FirmwareWarnungLaden[7]) + "\n\n"
                            + LadeText(text::FirmwareGespeichert) + "%1\n" + LadeText(text::FirmwareAngeschlossen)
                            + "%2\n";
    QTest::newRow("file 7, unit 7") << "tad04.dat" << 7 << 0 << QString();
    QTest::newRow("file 7, unit 5") << "tad04.dat" << 5 << 0 << warning.arg("7", "5");
    QTest::newRow("file 6, unit unknown") << "tad03.dat" << 0 << 0 << warning.arg("6", "?");
    // A file that carries no level draws no warning with a unit of level 2, but does with one of
    // level 4 or an unknown one.
    QTest::newRow("old file, old unit") << "tad01.dat" << 2 << 0 << QString();
    QTest::newRow("old file, unit unknown") << "tad01.dat" << 0 << 0 << warning.arg("?", "?");
    QTest::newRow("old file, unit 4") << "tad01.dat" << 4 << 0 << warning.arg("?", "4");
    QTest::newRow("unit 8") << QString() << 8 << 1
                            << QStringLiteral("Die Firmware 8 Ihres TAD wird von TAD - Remote V 1.0.104"
                                              " noch nicht unterstützt\n\n\n"
                                              "Um die aktuellste Version von TAD - Remote zu erhalten,\n\n"
                                              "    - wenden Sie sich bitte an Ihren Händler,\n")
                                   + LadeText(text::ServiceTelefonZeile) + "\n" + LadeText(text::ServiceInternetZeile)
                                   + "\n\n";
}

void TestTadtool::firmwareMessages()
{
    // The environment variable TAD_TESTDATEN must name the folder of the sample files before the
    // test starts; without it the paths would point to the root folder. An empty file name selects
    // "new" instead of "show".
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
    // A refused call prints no JSON, so there is no record to look into.
    if (ende != 0)
        return;
    // A unit that gave no level leaves the file's own level in the record.
    const QByteArray gelesen = file.isEmpty() ? QByteArray() : readAll(qEnvironmentVariable("TAD_TESTDATEN") + QLatin1Char('/') + file);
    // A file of at most 1427 bytes ends before the level byte and counts as level 0. The cast to
    // quint8 keeps a byte above 127 from turning negative where char is signed.
    const int dateiStufe = gelesen.size() > 1427 ? quint8(gelesen.at(1427)) : 0;
    // With unit 5 on a file of level 7 the record shows 5; with unit 0 on a file of level 6 it
    // stays 6.
    QCOMPARE(QJsonDocument::fromJson(l.out).object().value("FirmwareDatei").toInt(), unit != 0 ? unit : dateiStufe);
}

// Rows of bad files, bad blocks and wrong calls. Where the fault lies in the call, the file is
// mostly a good one, so that the refusal can only come from the arguments; where it lies in the
// file, the call is correct.
void TestTadtool::hostileInput_data()
{
    QTest::addColumn<QStringList>("args");      // $F = the test file, $D = the folder
    QTest::addColumn<QByteArray>("content");    // written to $F first
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("message");           // string that stderr must contain, 0 = any
    // The record is global and earlier tests have changed it, so it is reset before the good image
    // and the good block are made from it.
    ProgrammzustandStartwerte();
    DatenStandard();
    const QByteArray image = datenZuBytes(Daten);
    const QByteArray block = datenblockErzeugen(Daten, 7, gWortHaupt);
    // A fixed formula instead of random numbers, so a failure can be repeated. It starts with 13
    // and 151 and runs through every value from 0 to 250 before it repeats after 251 bytes.
    QByteArray noise(5000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QStringList show{"show", "$F"};
    QTest::newRow("truncated") << show << image.left(1000) << 1 << text::UnbekanntesFormat;
    QTest::newRow("oversized") << show << image + image << 1 << text::UnbekanntesFormat;
    // Cut to exactly the length of a real file, so that the size alone cannot give it away and the
    // content has to be checked.
    QTest::newRow("random bytes") << show << noise.left(1437) << 1 << text::UnbekanntesFormat;
    QTest::newRow("wrong tag") << show << QByteArray("XAD04") + image.mid(5) << 1 << text::UnbekanntesFormat;
    QTest::newRow("empty") << show << QByteArray() << 1 << text::UnbekanntesFormat;
    QTest::newRow("folder") << QStringList{"show", "$D"} << QByteArray() << 1 << text::IstOrdner;
    QTest::newRow("missing file") << QStringList{"show", "$D/fehlt.dat"} << QByteArray() << 1
                                  << text::DateiNichtVorhanden;
    QTest::newRow("keys of a bad file") << QStringList{"keys", "$F"} << noise << 1 << text::UnbekanntesFormat;
    QTest::newRow("block of a bad file") << QStringList{"block", "$F"} << noise << 1 << text::UnbekanntesFormat;
    QTest::newRow("diff with a bad file") << QStringList{"diff", "$F", "$F"} << noise << 1 << text::UnbekanntesFormat;
    const QStringList decode{"decode", "$F", "--firmware", "7"};
    // The last three bytes are the end mark "EOF". Everything before them is intact, as after a
    // transfer that broke off just before its end.
    QTest::newRow("block without EOF") << decode << block.chopped(3) << 1 << text::KeineGueltigenDaten[0];
    QTest::newRow("block with byte below 0")
        << decode << block.left(229) + "/" + block.mid(230) << 1 << text::KeineGueltigenDaten[0];
    // Keeps the valid ending and loses the first 100 bytes, so the end mark is found but there is
    // too little data before it for level 7.
    QTest::newRow("block too short for level") << decode << block.mid(100) << 1 << text::KeineGueltigenDaten[0];
    // The 0 leaves the text of the message open; the row just requires that there is one.
    QTest::newRow("random block") << decode << noise << 1 << 0;
    QTest::newRow("random block with EOF") << decode << noise + "7EOF" << 1 << text::KeineGueltigenDaten[0];
    // The device never reports an end. A reader that waited for one would run until the time limit
    // in run(), so decode has to stop after a bounded amount.
    QTest::newRow("block an endless device")
        << QStringList{"decode", "/dev/zero", "--firmware", "7"} << QByteArray() << 1 << text::BlockNichtLesbar;
    QTest::newRow("block is a folder") << QStringList{"decode", "$D", "--firmware", "7"} << QByteArray() << 1
                                       << text::BlockNichtLesbar;
    QTest::newRow("missing block") << QStringList{"decode", "$D/x.blk", "--firmware", "7"} << QByteArray() << 1
                                   << text::BlockNichtLesbar;
    QTest::newRow("save into missing folder")
        << QStringList{"new", "$D/gibtsnicht/x.dat"} << QByteArray() << 1 << text::SchreibfehlerDatei;
    QTest::newRow("convert into a folder")
        << QStringList{"convert", "$F", "$D"} << image << 1 << text::SchreibfehlerDatei;
    // Exit 1 and not 2: 8 is a well-formed level, as a unit could report it, but one this version
    // does not support. Compare 10 further down, which is a wrong call.
    QTest::newRow("level 8") << QStringList{"new", "$D/acht.dat", "--firmware", "8"} << QByteArray() << 1
                             << text::FirmwareNichtUnterstuetzt;
    QTest::newRow("level not a number") << QStringList{"new", "$F", "--firmware", "abc"} << QByteArray() << 2
                                        << text::FalscherAufruf;
    // Nor is one not written as a plain number.
    for (const char *stufe : {"x", " 7", "+7", "07", "7 ", "-1", ""})
        QTest::newRow(qPrintable(QStringLiteral("level \"%1\"").arg(QLatin1String(stufe))))
            << QStringList{"new", "$F", "--firmware", QLatin1String(stufe)} << QByteArray() << 2
            << text::FalscherAufruf;
    QTest::newRow("level but no command") << QStringList{"--firmware", "7"} << QByteArray() << 2 << text::KeinBefehl;
    // A level is one digit, as a unit reports it (8 and 9 are units this
    // version does not support, above); more is a wrong call.
    QTest::newRow("level 10") << QStringList{"show", "$F", "--firmware", "10"} << image << 2 << text::UngueltigeStufe;
    // A bad value of any option is a wrong call, whichever command it
    // comes with, before anything is opened, read or written.
    const QList<std::pair<QStringList, int>> falscheWerte{
        {{"new", "$D/x.dat", "--firmware", "99"}, text::UngueltigeStufe},
        {{"decode", "$F", "--firmware", "1x"}, text::UngueltigeStufe},
        {{"program", "$F", "--port", "/dev/null", "--firmware", "10"}, text::UngueltigeStufe},
        {{"query", "--com", "9"}, text::UngueltigeSchnittstelle},
        {{"query", "--com", "0"}, text::UngueltigeSchnittstelle},
        {{"query", "--com", "abc"}, text::UngueltigeSchnittstelle},
        {{"query", "--com", "+1"}, text::UngueltigeSchnittstelle},
        {{"program", "$F", "--com", "5"}, text::UngueltigeSchnittstelle},
        {{"read", "$D/x.dat", "--com", "-1"}, text::UngueltigeSchnittstelle},
        {{"remote", "$F", "--yes", "--com", "12"}, text::UngueltigeSchnittstelle},
        {{"query", "--port", ""}, text::LeererWert},
        {{"query", "--com", "1", "--ini", ""}, text::LeererWert},
        {{"report", "$F", "--pdf", ""}, text::LeererWert},
        {{"report", "--pdf-dir", "", "$F"}, text::LeererWert},
        {{"convert", "--out-dir", "", "$F"}, text::LeererWert},
        {{"decode", "$F", "--firmware", "7", "--base", ""}, text::LeererWert},
        {{"read", "$D/x.dat", "--port", "/dev/null", "--base", ""}, text::LeererWert},
    };
    // Inside this loop, text is the message number from the pair and hides the namespace of that
    // name. $F gets a good image here, so the option's value is the one thing wrong with the call.
    for (const auto &[aufruf, text] : falscheWerte)
        QTest::newRow(qPrintable(QStringLiteral("bad value: ") + aufruf.join(QLatin1Char(' '))))
            << aufruf << image << 2 << text;
    QTest::newRow("text not a number") << QStringList{"text", "12a"} << QByteArray() << 1 << text::UngueltigeZahl;
    QTest::newRow("no arguments") << QStringList() << QByteArray() << 2 << text::FalscherAufruf;
    QTest::newRow("unknown command") << QStringList{"zeig", "$F"} << QByteArray() << 2 << text::UnbekannterBefehl;
    QTest::newRow("file missing from call") << QStringList{"show"} << QByteArray() << 2 << text::FalscherAufruf;
    QTest::newRow("too many files") << QStringList{"block", "$F", "$F"} << image << 2 << text::FalscherAufruf;
    // The block itself is a good one; only the level it should be read for is missing.
    QTest::newRow("decode without level") << QStringList{"decode", "$F"} << block << 2 << text::FalscherAufruf;
    // Each command's number of files is checked before it reads or writes anything.
    const QList<QStringList> falscheAnzahl{
        {"new"},           {"new", "$F", "$F"},   {"show"},        {"check"},
        {"keys"},          {"report"},            {"block"},       {"decode", "$F", "$F", "--firmware", "7"},
        {"convert", "$F"}, {"convert", "$F", "$F", "$F"},         {"convert", "--out-dir", "$D"},
        {"diff", "$F"},    {"diff", "$F", "$F", "$F"},            {"text"},
    };
    for (const QStringList &aufruf : falscheAnzahl)
        QTest::newRow(qPrintable(QStringLiteral("wrong number of files: ") + aufruf.join(QLatin1Char(' '))))
            << aufruf << image << 2 << text::FalscherAufruf;
    QTest::newRow("option without value")
        << QStringList{"show", "$F", "--firmware"} << image << 2 << text::FalscherAufruf;
}

// Every row must fail in the same orderly way: the expected exit code, nothing on standard output,
// a message, and a folder that looks as it did before.
void TestTadtool::hostileInput()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(int, ende);
    QFETCH(int, message);
    const QString f = file(QStringLiteral("feind.dat"), content);
    // Taken after the input file was written, so that file is part of both listings. Hidden files
    // are included to catch a temporary file left behind; the listing is sorted by name, which
    // makes the two strings comparable.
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
    // Several rows name $F as the output too, as in "new $F --firmware abc", so an early write
    // would show here.
    QCOMPARE(readAll(f), content);
}

// Under a file-size limit the write falls short; the system would end the
// program by a signal, before the message that the old file survived.
void TestTadtool::fileSizeLimitGivesMessage()
{
    // The three old bytes tell a kept file from a replaced or removed one, since readAll gives an
    // empty array for a file that is gone.
    const QString f = file(QStringLiteral("alt.dat"), QByteArray("alt"));
    QProcess p;
    // Runs in the child after the fork and before the program is loaded, so the limit binds
    // tadtool and not the test itself.
    p.setChildProcessModifier([] {
        // An ignored signal stays ignored in a newly loaded program. Resetting it makes sure that
        // tadtool deals with the signal by itself and does not pass because the test was started
        // with it ignored.
        std::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limit are both 100 bytes, far less than the 1437 of a settings file, so
        // the write must fall short.
        rlimit klein{100, 100};
        setrlimit(RLIMIT_FSIZE, &klein);
    });
    p.start(tad::test::bauPfad(TADTOOL_PFAD), {QStringLiteral("new"), f});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(LadeText(text::SchreibfehlerDatei)) && err.contains(LadeText(text::DateiZuGross)),
             qPrintable(err));
    QCOMPARE(readAll(f), QByteArray("alt"));
}

// An output that is an input (whatever link leads there) or that one call
// would write twice is refused before anything is written.
void TestTadtool::outputsNeverOverwriteInputs_data()
{
    QTest::addColumn<QStringList>("args");      // in the folder $D: A/x.dat, B/x.dat, a.dat, b.dat
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("nichtDa");       // an output that must not appear
    QTest::addColumn<int>("ende");
    // (A PDF named like a settings file is refused as a wrong call before
    // that, below: these links have other names.)
    QTest::newRow("PDF onto the settings file")
        << QStringList{"report", "--pdf", "$D/a.dat", "$D/a.dat"} << text::PdfMitDatEndung << QString() << 2;
    // The link has no .dat ending, so the check of the name lets it pass and the comparison with
    // the input has to catch it.
    QTest::newRow("PDF through a link to the input")
        << QStringList{"report", "--pdf", "$D/verweis", "$D/a.dat"} << text::AusgabeIstEingabe << QString() << 1;
    // A hard link is a second name of equal rank, and resolving paths does not lead from one to
    // the other. The files themselves have to be compared.
    QTest::newRow("PDF onto a hard link of the input")
        << QStringList{"report", "--pdf", "$D/hart", "$D/a.dat"} << text::AusgabeIstEingabe << QString() << 1;
    // Both inputs would become P/x.pdf. The clash must be noticed before the first one is written,
    // hence the check that the file does not exist.
    QTest::newRow("PDFs of two files of one name")
        << QStringList{"report", "--pdf-dir", "$D/P", "$D/A/x.dat", "$D/B/x.dat"} << text::AusgabeZweimal << "P/x.pdf"
        << 1;
    QTest::newRow("convert onto its input")
        << QStringList{"convert", "$D/a.dat", "$D/a.dat"} << text::AusgabeIstEingabe << QString() << 1;
    QTest::newRow("convert onto a link to its input")
        << QStringList{"convert", "$D/a.dat", "$D/link.dat"} << text::AusgabeIstEingabe << QString() << 1;
    // Two faults at once: both results would be named B/x.dat, and that file is also an input. The
    // message about the input is the one expected.
    QTest::newRow("convert into the folder of an input")
        << QStringList{"convert", "--out-dir", "$D/B", "$D/A/x.dat", "$D/B/x.dat"} << text::AusgabeIstEingabe
        << QString() << 1;
    QTest::newRow("convert into a folder by another path")
        << QStringList{"convert", "--out-dir", "$D/A/../B", "$D/B/x.dat"} << text::AusgabeIstEingabe << QString() << 1;
    QTest::newRow("convert of two files of one name")
        << QStringList{"convert", "--out-dir", "$D/C", "$D/A/x.dat", "$D/B/x.dat"} << text::AusgabeZweimal << "C/x.dat"
        << 1;
    // A PDF never replaces a settings file, whatever its name or a link
    // calls it; a PDF named like one is a wrong call, whatever is there.
    QTest::newRow("PDF named like a settings file")
        << QStringList{"report", "--pdf", "$D/a.dat", "$D/B/x.dat"} << text::PdfMitDatEndung << QString() << 2;
    // Capital letters and a file that does not exist yet: the ending is judged without regard to
    // case and from the name alone.
    QTest::newRow("PDF named like a new settings file")
        << QStringList{"report", "$D/a.dat", "--pdf", "$D/neu.DAT"} << text::PdfMitDatEndung << "neu.DAT" << 2;
    QTest::newRow("PDF folder named like a settings file")
        << QStringList{"report", "--pdf-dir", "$D/a.dat", "$D/B/x.dat"} << text::PdfMitDatEndung << QString() << 2;
    // kunde.pdf is a copy of a settings file and not an input of this call, so neither its name
    // nor a comparison with the inputs gives it away; the content has to be looked at.
    QTest::newRow("PDF onto a settings file of another name")
        << QStringList{"report", "--pdf", "$D/kunde.pdf", "$D/a.dat"} << text::PdfUeberEinstellungsdatei << QString()
        << 1;
    QTest::newRow("PDF through a link to a settings file")
        << QStringList{"report", "--pdf", "$D/zeiger.pdf", "$D/B/x.dat"} << text::PdfUeberEinstellungsdatei << QString()
        << 1;
    // The obstacle is Q/x.pdf, which belongs to the second input. The first, a.dat, could be
    // written without trouble, but Q/a.pdf must not appear: the whole batch is checked before it
    // starts.
    QTest::newRow("PDF of a batch onto a settings file")
        << QStringList{"report", "--pdf-dir", "$D/Q", "$D/a.dat", "$D/A/x.dat"} << text::PdfUeberEinstellungsdatei
        << "Q/a.pdf" << 1;
}

void TestTadtool::outputsNeverOverwriteInputs()
{
    QFETCH(QStringList, args);
    QFETCH(int, message);
    QFETCH(QString, nichtDa);
    QFETCH(int, ende);
    // A fresh folder for each row, so that no file from an earlier row can stand in as an output
    // that must not exist.
    QTemporaryDir d;
    const QDir dir(d.path());
    for (const char *ordner : {"A", "B", "C", "P", "Q"})
        QVERIFY(dir.mkdir(QLatin1String(ordner)));
    // The three files are made for levels 7, 5 and 6 and so differ in content. Had one been
    // written over another, the comparison at the end would notice it.
    QVERIFY(run({"new", dir.filePath("a.dat")}).ende == 0);
    QVERIFY(run({"new", dir.filePath("A/x.dat"), "--firmware", "5"}).ende == 0);
    QVERIFY(run({"new", dir.filePath("B/x.dat"), "--firmware", "6"}).ende == 0);
    QVERIFY(QFile::link(dir.filePath("a.dat"), dir.filePath("link.dat")));
    QVERIFY(QFile::link(dir.filePath("a.dat"), dir.filePath("verweis")));
    // The system call is used because QFile::link makes a symbolic link here, and this row needs a
    // hard one.
    QVERIFY(::link(QFile::encodeName(dir.filePath("a.dat")).constData(),
                   QFile::encodeName(dir.filePath("hart")).constData()) == 0);
    QVERIFY(QFile::copy(dir.filePath("a.dat"), dir.filePath("kunde.pdf")));
    QVERIFY(QFile::copy(dir.filePath("A/x.dat"), dir.filePath("Q/x.pdf")));
    QVERIFY(QFile::link(dir.filePath("A/x.dat"), dir.filePath("zeiger.pdf")));
    // Holds the real files, not the links: a write through verweis, hart or link.dat would show in
    // a.dat, and one through zeiger.pdf in A/x.dat.
    QHash<QString, QByteArray> vorher;
    for (const char *f : {"a.dat", "A/x.dat", "B/x.dat", "kunde.pdf", "Q/x.pdf"})
        vorher.insert(f, readAll(dir.filePath(f)));
    for (QString &a : args)
        a.replace(QLatin1String("$D"), d.path());
    const Lauf l = run(args);
    QCOMPARE(l.ende, ende);
    QVERIFY2(l.err.contains(LadeText(message)), qPrintable(l.err));
    QVERIFY(l.out.isEmpty());
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        QVERIFY2(readAll(dir.filePath(it.key())) == it.value(), qPrintable(it.key()));
    if (!nichtDa.isEmpty())
        QVERIFY(!QFileInfo::exists(dir.filePath(nichtDa)));
}

// The PDF goes through the safe write: a write that falls short keeps the
// file that was there.
void TestTadtool::failedPdfKeepsOldFile()
{
    const QString pdf = file(QStringLiteral("alt.pdf"), QByteArray("alt"));
    // Made by a call without the limit. The limit set below concerns writing and does not hinder
    // the second call from reading this file.
    QVERIFY(run({"new", path(QStringLiteral("bericht.dat"))}).ende == 0);
    QProcess p;
    p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        // The report's PDF has to be larger than these 1000 bytes for the write to fall short.
        rlimit klein{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &klein);
    });
    p.start(tad::test::bauPfad(TADTOOL_PFAD), {QStringLiteral("report"), path(QStringLiteral("bericht.dat")),
                                           QStringLiteral("--pdf"), pdf});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(LadeText(text::PdfNichtGeschrieben)) && err.contains(LadeText(text::DateiZuGross)),
             qPrintable(err));
    QCOMPARE(readAll(pdf), QByteArray("alt"));
}

// A file name or customer field with a line feed or an escape sequence
// reaches the output escaped, never as the character itself.
void TestTadtool::controlCharactersEscaped_data()
{
    QTest::addColumn<QStringList>("args");   // $N = a file with a line feed in its name, $K = one whose customer
                                             // field holds an escape sequence, $R = one whose telephone number
                                             // does, $C = one whose customer field and number
                                             // hold bytes 0x80..0x9F, $A = a plain one
    QTest::addColumn<QString>("erwartet");   // must be in stdout or stderr
    // With several files each line of keys starts with the file name and a tab. The line feed in
    // the name must appear as a backslash and an n, while the tab after it is a real one.
    QTest::newRow("keys of several files") << QStringList{"keys", "$A", "$N"} << "zeile\\nzwei.dat\t";
    QTest::newRow("report") << QStringList{"report", "$K"} << "Kunde\\x1b[2J";
    QTest::newRow("report, the file name") << QStringList{"report", "$N"} << "zeile\\nzwei.dat";
    QTest::newRow("diff --lesbar") << QStringList{"diff", "--lesbar", "$A", "$K"} << "Kunde\\x1b[2J";
    QTest::newRow("message about a bad file") << QStringList{"show", "$N"} << "zeile\\nzwei.dat";
    QTest::newRow("check") << QStringList{"check", "$A", "$N"} << "zeile\\nzwei.dat: ";
    // The number is corrected while the file is loaded and the notice quotes the old value, so the
    // escape sequence would get out through the message and not through the keys.
    QTest::newRow("a value corrected on loading") << QStringList{"keys", "$R"} << "\"1\\x1b[2J\"";
    // Bytes 0x80..0x9F read alike everywhere: in the file's code page, the
    // five it leaves unassigned as the control characters they then are.
    QTest::newRow("report, bytes of the code page") << QStringList{"report", "$C"} << QStringLiteral("9\u20ac\u0152\u0178\\x81");
    QTest::newRow("show, bytes of the code page") << QStringList{"show", "$C"} << QStringLiteral("9\u20ac\u0152\u0178\\u0081");
    QTest::newRow("diff, bytes of the code page") << QStringList{"diff", "$A", "$C"} << QStringLiteral("9\u20ac\u0152\u0178\\u0081");
    QTest::newRow("load notice, bytes of the code page")
        << QStringList{"keys", "$C"} << QStringLiteral("\"9\u20ac\u0152\u0178\\x81\"");
}

void TestTadtool::controlCharactersEscaped()
{
    QFETCH(QStringList, args);
    QFETCH(QString, erwartet);
    QTemporaryDir d;
    const QString plain = QDir(d.path()).filePath(QStringLiteral("a.dat"));
    const QString name = QDir(d.path()).filePath(QStringLiteral("zeile\nzwei.dat"));
    const QString kunde = QDir(d.path()).filePath(QStringLiteral("k.dat"));
    const QString nummer = QDir(d.path()).filePath(QStringLiteral("r.dat"));
    const QString codeseite = QDir(d.path()).filePath(QStringLiteral("c.dat"));
    QVERIFY(run({"new", plain}).ende == 0);
    ProgrammzustandStartwerte();
    DatenStandard();
    // k, r and c are separate copies of the default record, each changed in its own fields, so
    // that a row meets just the characters it is about.
    TADDaten k = Daten;
    k.KdBezeichnung = QStringLiteral("Kunde\x1b[2J");
    QFile f(kunde);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datenZuBytes(k));
    f.close();
    TADDaten r = Daten;
    r.Rufnummer(0) = QStringLiteral("1\x1b[2J");
    QFile fr(nummer);
    QVERIFY(fr.open(QIODevice::WriteOnly));
    fr.write(datenZuBytes(r));
    fr.close();
    TADDaten c = Daten;
    // setBytes puts the bytes in as they are, without a conversion from text. 0x81 has no
    // character in the code page, so it could not be relied on to arrive by way of a QString.
    c.KdBezeichnung.setBytes("9\x80\x8c\x9f\x81");
    c.Rufnummer(0).setBytes("9\x80\x8c\x9f\x81");
    QFile fc(codeseite);
    QVERIFY(fc.open(QIODevice::WriteOnly));
    fc.write(datenZuBytes(c));
    fc.close();
    // This row needs a file that fails to load, so that the name appears in an error message. In
    // the others the same name belongs to a valid copy and has to appear in normal output.
    const bool kaputt = QTest::currentDataTag() == QLatin1String("message about a bad file");
    if (kaputt) {
        QFile n(name);
        QVERIFY(n.open(QIODevice::WriteOnly));
        n.write("kaputt");
    } else {
        QVERIFY(QFile::copy(plain, name));
    }
    for (QString &a : args)
        a.replace(QLatin1String("$A"), plain).replace(QLatin1String("$N"), name).replace(QLatin1String("$K"), kunde)
            .replace(QLatin1String("$R"), nummer).replace(QLatin1String("$C"), codeseite);
    const Lauf l = run(args);
    // Both channels are searched together, because a row may have its text in either, and a raw
    // control character is wrong in both.
    const QString alles = QString::fromUtf8(l.out) + l.err;
    QVERIFY2(alles.contains(erwartet), qPrintable(alles));
    QVERIFY(!alles.contains(QChar(0x1b)));
    QVERIFY(!alles.contains(QChar(0x81)));
    QVERIFY(!alles.contains(QStringLiteral("zeile\nzwei")));
}

// A name whose bytes are no UTF-8 cannot pass through Qt's file functions
// unchanged: it is refused with its bytes shown, instead of being reported
// missing or written under another name.
void TestTadtool::namesThatAreNoUtf8_data()
{
    QTest::addColumn<QString>("befehl");   // $N = the name, from the shell as bytes
    QTest::newRow("show an existing file") << "show $N";
    QTest::newRow("new") << "new $N";
    QTest::newRow("convert onto it") << "convert a.dat $N";
}

void TestTadtool::namesThatAreNoUtf8()
{
    QFETCH(QString, befehl);
    QTemporaryDir d;
    QVERIFY(run({"new", QDir(d.path()).filePath("a.dat")}).ende == 0);
    // The shell passes the bytes as they are (QProcess would make UTF-8 of
    // them), counts the files afterwards (Qt's listing skips such a name)
    // and removes the one it made.
    const QString name = QStringLiteral("\"$(printf 'x\\377.dat')\"");
    // $0 is tadtool, handed to the shell behind the script. Its exit code is saved in r at once,
    // since ls and rm would replace it, and is returned at the end. The byte 0xFF, octal 377,
    // cannot occur in UTF-8.
    const QString skript = QStringLiteral("cp a.dat %1; \"$0\" %2; r=$?; ls -A | wc -l; rm -f %1; exit $r")
                               .arg(name, QString(befehl).replace(QLatin1String("$N"), name));
    QProcess p;
    p.setWorkingDirectory(d.path());
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), skript, tad::test::bauPfad(TADTOOL_PFAD)});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(LadeText(text::DateinameKeinUtf8) + QStringLiteral("x\\xff.dat")), qPrintable(err));
    // Nothing was written, under no name.
    QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("2"));
    // In the convert row a.dat is the input; its full length shows that the refused call did not
    // touch it.
    QCOMPARE(readAll(QDir(d.path()).filePath("a.dat")).size(), 1437);
}

// A name that begins with a byte-order mark is UTF-8 all the same: it is
// written, read and named under exactly that name, never another. (Only
// at the start of an argument was the mark dropped, so the name is given
// relative to the folder.)
void TestTadtool::nameWithByteOrderMark()
{
    // Goes through the commands one after the other with the same name: new writes it, show prints
    // it, convert and report read it, and report also writes a PDF whose name starts with the
    // mark.
    QTemporaryDir d;
    const QDir dir(d.path());
    const QString name = QStringLiteral("\ufeffkunde.dat");
    const Lauf neu = run({"new", name}, d.path());
    QVERIFY2(neu.ende == 0, qPrintable(neu.err));
    // The folder must hold exactly this one entry. A file written without the mark would look the
    // same on screen but fail here.
    QCOMPARE(dir.entryList(QDir::Files), QStringList{name});
    QCOMPARE(readAll(dir.filePath(name)).size(), 1437);
    const Lauf zeigen = run({"show", name, name}, d.path());
    QVERIFY2(zeigen.ende == 0, qPrintable(zeigen.err));
    // As bytes: Qt's JSON reader would drop the mark at the start of a string.
    QCOMPARE(zeigen.out.count("\"" + name.toUtf8() + "\""), 2);
    // A file already in the current format comes out of convert unchanged, so the byte comparison
    // proves that the right file was read.
    QCOMPARE(run({"convert", name, "kopie.dat"}, d.path()).ende, 0);
    QCOMPARE(readAll(dir.filePath("kopie.dat")), readAll(dir.filePath(name)));
    const Lauf bericht = run({"report", name, "--pdf", QStringLiteral("\ufeffbericht.pdf")}, d.path());
    QVERIFY2(bericht.ende == 0, qPrintable(bericht.err));
    QVERIFY(readAll(dir.filePath(QStringLiteral("\ufeffbericht.pdf"))).startsWith("%PDF"));
}

// Creates an application object without a graphical interface, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTadtool)
#include "test_tadtool.moc"
