/*
 * Checks that settings files in four layout versions load into the program's global record, and
 * that saving writes the newest layout without harming a file already there. Some tests hand bytes
 * to dateiInhaltPruefen() or a path to dateiLesen() and look at the returned result; others run
 * DateiLaden() and DateiSpeichern() and then inspect Daten, gFirmware and the change signal. The
 * tests share those globals, so init() resets them before each test. Input built by imageOf() is a
 * current record cut down to an older layout; write() puts such bytes into a temporary folder.
 */
#include "core/model/dateibefehle.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"

#include <QtTest>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tad;

class TestEinstellungsdatei : public QObject {
    Q_OBJECT
private slots:
    void init();
    void savedFileKeepsUsersPermissions_data();
    void savedFileKeepsUsersPermissions();
    void versionCheck_data();
    void versionCheck();
    void unreadablePaths();
    void olderVersionsConverted_data();
    void olderVersionsConverted();
    void storedFilesOfEveryVersion_data();
    void storedFilesOfEveryVersion();
    void firmwareReconciliation_data();
    void firmwareReconciliation();
    void loadOfflineTakesLevelFromFile();
    void loadOnlineWarnsAndTakesUnitLevel();
    void loadKeepsWordsOfFileLevel();
    void failedLoadChangesNothing();
    void fileLevelAboveSupported();
    void saveWritesCurrentVersion();
    void saveOverLongerFile();
    void saveOnFullDiskKeepsOldFile();
    void saveIntoReadOnlyFolder();
    void saveIntoMissingFolder();
    void messages();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // One folder serves the whole run and goes away with the test object. Rows of a test reuse a
    // name such as v.dat, which write() truncates. The name fehlt.dat must never be created here,
    // because two tests need it to be missing.
    QTemporaryDir m_dir;
};

namespace {

// Resets the globals as well as supplying a record. The result is a copy, so a test can change it
// and turn it into a file image while Daten keeps its start values to compare against.
TADDaten fresh()
{
    ProgrammzustandStartwerte();
    DatenStandard();
    return Daten;
}

// The image of a record saved in an older version: its tag and the prefix
// of the layout that version has.
QByteArray imageOf(TADDaten d, const char *tag, int length)
{
    // The parameter is taken by value, so the caller's record keeps its own tag. Cutting works
    // because each newer layout only appends bytes: 1427 for TAD01, one more for TAD02, six more
    // for TAD03 and three more for TAD04.
    d.Kennung = QString::fromLatin1(tag);
    return datenZuBytes(d).left(length);
}

} // namespace

// Stops the whole program with qFatal() when writing fails, since the QtTest check macros return
// without a value and cannot be used in a function that returns a string. The file is closed when
// f goes out of scope, so all bytes are on their way to the reader by the time the caller gets the
// path.
QString TestEinstellungsdatei::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return path;
}

// Runs before each test function and again before each data row. StandMerken() has to come after
// fresh(), so that DatenGeaendert() starts out from the fresh record and not from what the test
// before left behind.
void TestEinstellungsdatei::init()
{
    fresh();
    StandMerken();
}

// A file is accepted only if tag and length belong together. The rejected rows break one of the
// two at a time: a known tag with another version's length, a valid length with an unknown or
// lower-case tag, one byte too many, or nothing after the tag.
void TestEinstellungsdatei::versionCheck_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    const TADDaten d = fresh();
    QTest::newRow("TAD01 1427") << imageOf(d, "TAD01", 1427) << true;
    QTest::newRow("TAD02 1428") << imageOf(d, "TAD02", 1428) << true;
    QTest::newRow("TAD03 1434") << imageOf(d, "TAD03", 1434) << true;
    QTest::newRow("TAD04 1437") << imageOf(d, "TAD04", 1437) << true;
    // The bytes here are a complete current image with only the tag of the older version, so a
    // check for a minimum length would wrongly let it through.
    QTest::newRow("TAD03 with 1437 bytes") << imageOf(d, "TAD03", 1437) << false;
    QTest::newRow("TAD04 with 1434 bytes") << imageOf(d, "TAD04", 1434) << false;
    QTest::newRow("TAD01 with 1428 bytes") << imageOf(d, "TAD01", 1428) << false;
    QTest::newRow("TAD05") << imageOf(d, "TAD05", 1437) << false;
    QTest::newRow("lower-case tag") << imageOf(d, "tad04", 1437) << false;
    QTest::newRow("1438 bytes") << imageOf(d, "TAD04", 1437) + '\0' << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("only the tag") << QByteArray("TAD04") << false;
}

void TestEinstellungsdatei::versionCheck()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const LadeErgebnis e = dateiLesen(write(QStringLiteral("v.dat"), bytes));
    QCOMPARE(e.status, accepted ? LadeStatus::Ok : LadeStatus::UnbekanntesFormat);
    // The reported version must be the tag found in the file, not the current one, since the
    // conversion of older layouts depends on it. For refused files the version is left unchecked.
    if (accepted)
        QCOMPARE(e.version.toLatin1(), bytes.left(5));
}

// All four cases must end as a read error with a text of the program's own string table, which
// keeps them apart from a readable file of unknown format.
void TestEinstellungsdatei::unreadablePaths()
{
    const LadeErgebnis missing = dateiLesen(m_dir.filePath(QStringLiteral("fehlt.dat")));
    QCOMPARE(missing.status, LadeStatus::Lesefehler);
    QCOMPARE(missing.systemFehler, LadeText(text::DateiNichtVorhanden));

    const LadeErgebnis folder = dateiLesen(m_dir.path());
    QCOMPARE(folder.status, LadeStatus::Lesefehler);
    QCOMPARE(folder.systemFehler, LadeText(text::IstOrdner));

    // A device that never ends, or a pipe nobody writes to, would block or
    // run forever: only plain files are read.
    const LadeErgebnis endless = dateiLesen(QStringLiteral("/dev/zero"));
    QCOMPARE(endless.status, LadeStatus::Lesefehler);
    QCOMPARE(endless.systemFehler, LadeText(text::KeineGewoehnlicheDatei));
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.dat"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const LadeErgebnis blocked = dateiLesen(pipe);
    QCOMPARE(blocked.status, LadeStatus::Lesefehler);
    QCOMPARE(blocked.systemFehler, LadeText(text::KeineGewoehnlicheDatei));
}

// The values stored by the test differ from the defaults the loader fills in. A row therefore
// shows which fields its layout carries: 33 for Waehlpause comes back from TAD03 on, while older
// files give 10, and 9 for ImpulsdauerR2 comes back only from TAD04, otherwise 2.
void TestEinstellungsdatei::olderVersionsConverted_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("modesStored");
    QTest::addColumn<QList<int>>("modesLoaded");
    QTest::addColumn<int>("ausloesung");
    QTest::addColumn<int>("waehlpause");
    QTest::addColumn<int>("impuls");
    const QList<int> m012{0, 1, 2}, m321{3, 2, 1};
    // TAD01 counts the loop modes the other way round, so a stored value m loads as 3 - m: 0, 1, 2
    // become 3, 2, 1.
    QTest::newRow("TAD01 0,1,2") << QByteArray("TAD01") << 1427 << m012 << m321 << 1 << 10 << 2;
    // The reversal holds for 0 to 3 only. 3 still becomes 0, but 4 and 255 would fall below zero
    // as 3 - m, and both load as 3.
    QTest::newRow("TAD01 3,4,255") << QByteArray("TAD01") << 1427 << QList<int>{3, 4, 255} << QList<int>{0, 3, 3}
                                   << 1 << 10 << 2;
    QTest::newRow("TAD02") << QByteArray("TAD02") << 1428 << m012 << m012 << 1 << 10 << 2;
    QTest::newRow("TAD03") << QByteArray("TAD03") << 1434 << m012 << m012 << 0 << 33 << 2;
    QTest::newRow("TAD04") << QByteArray("TAD04") << 1437 << m012 << m012 << 0 << 33 << 9;
}

void TestEinstellungsdatei::olderVersionsConverted()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, length);
    QFETCH(QList<int>, modesStored);
    QFETCH(QList<int>, modesLoaded);
    QFETCH(int, ausloesung);
    QFETCH(int, waehlpause);
    QFETCH(int, impuls);
    TADDaten d = fresh();
    for (int i = 1; i <= 3; ++i) {
        // Loop fields are indexed from 1, the lists from 0, hence i - 1. Ausloesung is set to 0
        // because the default expected for older files is 1, so a stored value and a filled-in one
        // cannot be confused.
        d.Schleifenmodus(i) = quint8(modesStored.at(i - 1));
        d.Ausloesung(i) = 0;
    }
    d.FirmwareDatei = 5;
    d.Waehlpause = 33;
    d.ScharfMeldung = 1;
    d.Wahlwiederholung = 1;
    d.ImpulsdauerR2 = 9;
    d.Reserve1 = d.Reserve2 = 7;
    d.KdName = QStringLiteral("Müller");
    // Works on bytes alone, without a file or the global record, so the converted record is read
    // from the result and Daten plays no part.
    const LadeErgebnis e = dateiInhaltPruefen(imageOf(d, tag.constData(), length));
    QCOMPARE(e.status, LadeStatus::Ok);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(int(e.daten.Schleifenmodus(i)), modesLoaded.at(i - 1));
        QCOMPARE(int(e.daten.Ausloesung(i)), ausloesung);
    }
    QCOMPARE(int(e.daten.Waehlpause), waehlpause);
    QCOMPARE(int(e.daten.ImpulsdauerR2), impuls);
    const bool tad04 = tag == "TAD04";
    QCOMPARE(int(e.daten.Reserve1), tad04 ? 7 : 0);
    // The expected dialling pause doubles as a version mark: 10 appears only in the TAD01 and
    // TAD02 rows, whose layouts end before ScharfMeldung and Wahlwiederholung. Both must then be 0
    // although the test set them to 1.
    QCOMPARE(int(e.daten.ScharfMeldung), waehlpause == 10 ? 0 : 1);
    QCOMPARE(int(e.daten.Wahlwiederholung), waehlpause == 10 ? 0 : 1);
    // The level byte sits at offset 1427, just behind the end of a TAD01 file, so that version has
    // no level and loads as 0.
    QCOMPARE(int(e.daten.FirmwareDatei), tag == "TAD01" ? 0 : 5);
    // Texts have a fixed width and come back padded with blanks, so they are trimmed before
    // comparing. The umlaut shows that the code page survives the way to bytes and back.
    QCOMPARE(e.daten.KdName.trimmed(), QStringLiteral("Müller"));
    // The tag stays the old one until the next save.
    QCOMPARE(e.daten.Kennung.bytes(), tag);
}

// The loop modes listed are those after loading. The TAD01 row therefore holds the reversed
// values, and its level is 0 because the file has no level byte.
void TestEinstellungsdatei::storedFilesOfEveryVersion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("ausloesung");
    QTest::addColumn<int>("waehlpause");
    QTest::addColumn<int>("impuls");
    QTest::newRow("TAD01") << "tad01.dat" << QList<int>{3, 2, 1} << 0 << QList<int>{1, 1, 1} << 10 << 2;
    QTest::newRow("TAD02") << "tad02.dat" << QList<int>{3, 2, 1} << 3 << QList<int>{1, 1, 1} << 10 << 2;
    // Loop mode 5 exists only from level 5: the level-6 file keeps it.
    QTest::newRow("TAD03") << "tad03.dat" << QList<int>{3, 2, 5} << 6 << QList<int>{1, 0, 1} << 15 << 2;
    QTest::newRow("TAD04") << "tad04.dat" << QList<int>{3, 2, 5} << 7 << QList<int>{1, 0, 1} << 15 << 5;
}

// Files written from the documented layout by another hand (tests/data).
void TestEinstellungsdatei::storedFilesOfEveryVersion()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, modes);
    QFETCH(int, level);
    QFETCH(QList<int>, ausloesung);
    QFETCH(int, waehlpause);
    QFETCH(int, impuls);
    // The folder comes from the environment variable TAD_TESTDATEN. If it is not set, the path
    // shrinks to something like /tad01.dat and the load fails at the next line.
    const QString path = qEnvironmentVariable("TAD_TESTDATEN") + QLatin1Char('/') + name;
    QCOMPARE(DateiLaden(path, LadeAblauf()).status, LadeStatus::Ok);
    // No port is set in this test, so the level of the file becomes the program's level.
    QCOMPARE(int(gFirmware), level);
    QCOMPARE(Daten.KdBezeichnung.trimmed(), QStringLiteral("Anlage Süd"));
    QCOMPARE(Daten.KdOrt.trimmed(), QStringLiteral("Köln"));
    QCOMPARE(Daten.KdKommentar.trimmed(), QStringLiteral("Kommentar mit \"Anführung\""));
    QCOMPARE(Daten.Scharf, quint8(1));
    QCOMPARE(Daten.Rufnummer(0).trimmed(), QStringLiteral("110"));
    QCOMPARE(Daten.Rufnummer(1).trimmed(), QStringLiteral("0 12 34*"));
    QCOMPARE(Daten.Rufnummer(9).trimmed(), QStringLiteral("0815"));
    QCOMPARE(Daten.Waehlart, quint8(2));
    QCOMPARE(Daten.RufannahmeRufe, quint8(3));
    QCOMPARE(Daten.Relais2, quint8(2));
    QCOMPARE(Daten.Ausloeseverz(3), quint8(7));
    QCOMPARE(Daten.Netzausfallverz, quint8(60));
    QCOMPARE(Daten.Haupttext(1), quint8(14));
    QCOMPARE(Daten.Haupttext(3), quint8(255));
    QCOMPARE(Daten.Schleifentext(3), quint8(26));
    QCOMPARE(Daten.Nachricht.trimmed(), QStringLiteral("123*"));
    QCOMPARE(Daten.Aktivierungscode.str(), QStringLiteral("5"));
    QCOMPARE(Daten.CodeNeu.str(), QStringLiteral("1234"));
    QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("4729"));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(int(Daten.Schleifenmodus(i)), modes.at(i - 1));
        QCOMPARE(int(Daten.Ausloesung(i)), ausloesung.at(i - 1));
    }
    QCOMPARE(int(Daten.Waehlpause), waehlpause);
    QCOMPARE(int(Daten.ImpulsdauerR2), impuls);

    // Saved again it is a current file with the same settings.
    const QString out = m_dir.filePath(QStringLiteral("wieder.dat"));
    QString error;
    QVERIFY(DateiSpeichern(out, &error));
    QFile f(out), in(path);
    QVERIFY(f.open(QIODevice::ReadOnly) && in.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll(), original = in.readAll();
    QCOMPARE(saved.left(5), QByteArray("TAD04"));
    // The comparison leaves out the three loop modes at 1371 to 1373, since 5 + 1366 = 1371 and
    // the next block starts at 1374. A TAD01 file stores them reversed, so they rightly differ
    // after a save in the current layout.
    QCOMPARE(saved.mid(5, 1366), original.mid(5, 1366));      // up to the loop modes
    // 1374 + 53 = 1427, exactly the length of a TAD01 file. This is the last stretch that all four
    // versions have in common.
    QCOMPARE(saved.mid(1374, 53), original.mid(1374, 53));    // main text to CodeAlt
    QCOMPARE(int(saved.at(1427)), level);
}

// Offline the file's level wins and there is no warning, whatever the unit value says. Online the
// unit's level wins, and a warning is due if the levels differ or the query found none, which is
// reported as 0.
void TestEinstellungsdatei::firmwareReconciliation_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<int>("level");
    QTest::newRow("offline takes file level") << false << 5 << 7 << false << 5;
    QTest::newRow("offline, old file") << false << 0 << 0 << false << 0;
    QTest::newRow("online, same level") << true << 7 << 7 << false << 7;
    QTest::newRow("online, different") << true << 5 << 7 << true << 7;
    QTest::newRow("online, unit unknown") << true << 6 << 0 << true << 0;
    // Equal levels are not enough to stay silent: 0 from the query means that no level was found,
    // so this pair warns while 7 and 7 does not.
    QTest::newRow("online, both 0") << true << 0 << 0 << true << 0;
    // A file without a level fits units of level 1 to 3 without a warning. From unit level 4 on
    // the same file does warn.
    QTest::newRow("old file, unit 1") << true << 0 << 1 << false << 1;
    QTest::newRow("old file, unit 2") << true << 0 << 2 << false << 2;
    QTest::newRow("old file, unit 3") << true << 0 << 3 << false << 3;
    QTest::newRow("old file, unit 4") << true << 0 << 4 << true << 4;
    QTest::newRow("file 3, unit 3") << true << 3 << 3 << false << 3;
}

void TestEinstellungsdatei::firmwareReconciliation()
{
    QFETCH(bool, online);
    QFETCH(int, file);
    QFETCH(int, unit);
    QFETCH(bool, warning);
    QFETCH(int, level);
    const FirmwareAbgleich a = firmwareNachLaden(quint8(file), online, quint8(unit));
    QCOMPARE(a.warnung, warning);
    // The level in use and the level kept in the record part ways in one case. For file 6 and an
    // unknown unit, firmware becomes 0 but firmwareDatei stays 6, so that saving again does not
    // lose it.
    QCOMPARE(int(a.firmware), level);
    // A query that found no level keeps the file's own for the next save.
    QCOMPARE(int(a.firmwareDatei), online && unit == 0 ? file : level);
    // The two levels shown to the user are compared only where a warning is due; without one their
    // content is left open.
    if (warning) {
        QCOMPARE(int(a.gespeichert), file);
        QCOMPARE(int(a.angeschlossen), unit);
    }
}

void TestEinstellungsdatei::loadOfflineTakesLevelFromFile()
{
    TADDaten d = fresh();
    d.Scharf = 1;
    const QString path = write(QStringLiteral("alt.dat"), imageOf(d, "TAD01", 1427));
    // The spy is attached after the file is built, so it counts only what the load itself sends
    // out. The exact number of signals is left open, as long as there is at least one.
    QSignalSpy refreshes(&zustand(), &Zustand::geaendert);
    LadeAblauf ablauf;
    // 99 is a tell-tale: if the query were used after all, gFirmware could not end up as 0 below.
    ablauf.firmwareAbfrage = [] { return quint8(99); }; // never asked offline
    ablauf.firmwareWarnung = [](quint8, quint8) { QFAIL("no warning offline"); };
    QCOMPARE(DateiLaden(path, ablauf).status, LadeStatus::Ok);
    QCOMPARE(gFirmware, quint8(0));
    QCOMPARE(Daten.Scharf, quint8(1));
    // The word list must follow the level: level 0 has 26 main words, so a list still holding the
    // words of the start level would show up here.
    QCOMPARE(gWortHaupt.size(), 26);
    QVERIFY(refreshes.count() >= 1);
    // A record just loaded counts as unchanged, otherwise the user would have something to save
    // right after opening a file.
    QVERIFY(!DatenGeaendert());
}

void TestEinstellungsdatei::loadOnlineWarnsAndTakesUnitLevel()
{
    TADDaten d = fresh();
    d.FirmwareDatei = 5;
    const QString path = write(QStringLiteral("f5.dat"), imageOf(d, "TAD04", 1437));
    // A port other than none makes the load an online one, so the query is made and its answer is
    // weighed against the level in the file.
    zustand().portSetzen(1);
    QList<QPair<int, int>> warnings;
    LadeAblauf ablauf;
    ablauf.firmwareAbfrage = [] { return quint8(7); };
    ablauf.firmwareWarnung = [&](quint8 f, quint8 q) { warnings.append({f, q}); };
    QCOMPARE(DateiLaden(path, ablauf).status, LadeStatus::Ok);
    // Exactly one warning is expected, with the file's level first and the unit's second. Swapped
    // arguments would give 7, 5 and fail.
    QCOMPARE(warnings, (QList<QPair<int, int>>{{5, 7}}));
    QCOMPARE(gFirmware, quint8(7));
    // The record takes over the unit's level too, so the next save writes 7 and no longer 5.
    QCOMPARE(Daten.FirmwareDatei, quint8(7));
}

// Loading a record made for a newer level while an older one is current
// must not clamp it to the older vocabulary on the way.
void TestEinstellungsdatei::loadKeepsWordsOfFileLevel()
{
    TADDaten d = fresh(); // level 7: Haupttext(1) and loop texts 32
    d.FirmwareDatei = 7;
    d.Schleifenmodus(1) = 5;
    d.Haupttext(2) = 31;
    const QString path = write(QStringLiteral("f7.dat"), imageOf(d, "TAD04", 1437));
    // Level 3 does not have loop mode 5, which exists only from level 5. If the record were fitted
    // to the current level before the file's own level is taken over, this mode would be lost.
    zustand().firmwareSetzen(3);
    QCOMPARE(DateiLaden(path, LadeAblauf()).status, LadeStatus::Ok);
    QCOMPARE(gFirmware, quint8(7));
    QCOMPARE(Daten.Haupttext(1), quint8(32));
    QCOMPARE(Daten.Haupttext(2), quint8(31));
    QCOMPARE(Daten.Schleifentext(3), quint8(32));
    QCOMPARE(Daten.Schleifenmodus(1), quint8(5));
}

void TestEinstellungsdatei::failedLoadChangesNothing()
{
    // Name and level are moved away from the start values first. A failed load that reset the
    // program instead of leaving it alone would otherwise go unnoticed.
    zustand().aendern([](TADDaten &d) { d.KdName = QStringLiteral("vorher"); });
    zustand().firmwareSetzen(6);
    const TADDaten before = Daten;
    QSignalSpy changes(&zustand(), &Zustand::geaendert);
    LadeAblauf ablauf;
    // The length is right and only the tag is wrong, so this file gets past a check of the size
    // and must be refused for its content.
    const QString bad = write(QStringLiteral("bad.dat"), QByteArray(1437, 'x'));
    QCOMPARE(DateiLaden(bad, ablauf).status, LadeStatus::UnbekanntesFormat);
    QCOMPARE(DateiLaden(m_dir.filePath(QStringLiteral("fehlt.dat")), ablauf).status, LadeStatus::Lesefehler);
    QVERIFY(Daten == before);
    QCOMPARE(gFirmware, quint8(6));
    QCOMPARE(changes.count(), 0);
}

// A file's level would become the program's offline, and stay the record's
// online when the query finds none: one above the supported levels is
// refused as from a unit.
void TestEinstellungsdatei::fileLevelAboveSupported()
{
    TADDaten d = fresh();
    d.FirmwareDatei = 200;
    // A name unlike the one in Daten makes the comparison with before fail if any part of the
    // refused record were taken over.
    d.KdName = QStringLiteral("neu");
    const QString path = write(QStringLiteral("f200.dat"), imageOf(d, "TAD04", 1437));
    const TADDaten before = Daten;
    LadeAblauf ablauf;
    ablauf.firmwareAbfrage = [] { return quint8(7); };
    QList<QPair<int, int>> warnings;
    ablauf.firmwareWarnung = [&](quint8 f, quint8 q) { warnings.append({f, q}); };

    const LadeErgebnis offline = DateiLaden(path, ablauf);
    QCOMPARE(offline.status, LadeStatus::Unzulaessig);
    QCOMPARE(offline.systemFehler, meldungFirmwareNichtUnterstuetzt(200));
    QVERIFY(ladeMeldung(offline, path).contains(LadeText(text::FirmwareNichtUnterstuetzt) + QStringLiteral("200")));
    QVERIFY(Daten == before);
    QCOMPARE(gFirmware, quint8(7));

    // Online too: a query that finds no level would keep it for the next save.
    zustand().portSetzen(1);
    QCOMPARE(DateiLaden(path, ablauf).status, LadeStatus::Unzulaessig);
    // Levels 200 and 7 differ and would normally cause a warning. The empty list shows that the
    // file is refused before the levels are compared, so the user is not asked about a file that
    // cannot be loaded.
    QVERIFY(warnings.isEmpty());
    QVERIFY(Daten == before);
}

void TestEinstellungsdatei::saveWritesCurrentVersion()
{
    // The old tag stands for a record loaded from a TAD01 file, which keeps its tag until it is
    // saved. Saving must put TAD04 in its place.
    zustand().aendern([](TADDaten &d) { d.Kennung = QStringLiteral("TAD01"); });
    zustand().firmwareSetzen(5);
    const QString path = m_dir.filePath(QStringLiteral("neu.dat"));
    QString error;
    QVERIFY(DateiSpeichern(path, &error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), 1437);
    QCOMPARE(bytes.left(5), QByteArray("TAD04"));
    QCOMPARE(int(bytes.at(1427)), 5);
    // The live record must match the file byte for byte, so the new tag and level 5 have to be
    // written into Daten as well and not just into the output.
    QCOMPARE(bytes, datenZuBytes(Daten));
    QVERIFY(!DatenGeaendert());
}

// A file overwritten in place would keep 5000 - 1437 = 3563 old bytes at its end. Since the length
// is part of the version check, it could not be loaded again.
void TestEinstellungsdatei::saveOverLongerFile()
{
    const QString path = write(QStringLiteral("lang.dat"), QByteArray(5000, 'L'));
    QString error;
    QVERIFY(DateiSpeichern(path, &error));
    QCOMPARE(QFileInfo(path).size(), 1437);
}

void TestEinstellungsdatei::saveOnFullDiskKeepsOldFile()
{
    // The old content is 13 * 20 = 260 bytes long, above the limit set below. It has to be written
    // before the limit takes effect.
    const QByteArray old = QByteArray("alter Inhalt ").repeated(20);
    const QString path = write(QStringLiteral("voll.dat"), old);

    // A disk that takes only 100 more bytes per file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that DateiSpeichern() can report.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = DateiSpeichern(path, &error);
    // The limit holds for the whole process, and a failing check leaves the function at once. The
    // result is therefore stored first and the limit lifted before anything is checked.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!ok);
    QCOMPARE(error, LadeText(text::DateiZuGross));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("voll")),
             QStringList{QStringLiteral("voll.dat")});
}

void TestEinstellungsdatei::saveIntoReadOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("root ignores folder permissions");
    QDir(m_dir.path()).mkdir(QStringLiteral("nurlesen"));
    const QString folder = m_dir.filePath(QStringLiteral("nurlesen"));
    // The file has to be created while the folder can still be written to. It stays writable
    // itself, so it is the folder's permissions alone that make the save fail.
    const QString path = write(QStringLiteral("nurlesen/alt.dat"), QByteArray("alt"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool ok = DateiSpeichern(path, &error);
    // Write permission comes back before the checks, because otherwise the temporary folder could
    // not delete its content at the end, even after a failed check.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!ok);
    QCOMPARE(error, LadeText(text::ZugriffVerweigert));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("alt"));
}

// A missing folder is reported and not created. The second half aims at the temporary folder
// itself, which must still be a folder afterwards.
void TestEinstellungsdatei::saveIntoMissingFolder()
{
    const QString path = m_dir.filePath(QStringLiteral("gibtsnicht/neu.dat"));
    QString error;
    QVERIFY(!DateiSpeichern(path, &error));
    QCOMPARE(error, LadeText(text::DateiNichtVorhanden));
    QVERIFY(!QFileInfo::exists(path));

    // A folder where the file should be.
    QVERIFY(!DateiSpeichern(m_dir.path(), &error));
    QCOMPARE(error, LadeText(text::IstOrdner));
    QVERIFY(QFileInfo(m_dir.path()).isDir());
}

// The expected texts are written out instead of taken from the string table, so a changed wording
// or line break shows up. A system error stands in quotation marks on its own line, while the
// format message has none.
void TestEinstellungsdatei::messages()
{
    const QString name = QStringLiteral("/x/y.dat");
    QCOMPARE(meldungUnbekanntesFormat(name),
             QStringLiteral("Das Laden der Datei /x/y.dat verursachte folgenden Fehler:\n"
                            "Die Datei hat ein unbekanntes Format!"));
    QCOMPARE(meldungLesefehler(name, QStringLiteral("kaputt")),
             QStringLiteral("Das Laden der Datei /x/y.dat verursachte folgenden Fehler:\n\"kaputt\""));
    QCOMPARE(meldungSchreibfehler(name, QStringLiteral("voll")),
             QStringLiteral("Das Schreiben der Datei /x/y.dat verursachte folgenden Fehler:\n\"voll\""));
}

// A settings file the user saves gets what the user's umask gives, an
// existing one keeps its own: never more than the user chose.
void TestEinstellungsdatei::savedFileKeepsUsersPermissions_data()
{
    QTest::addColumn<int>("umaske");
    QTest::addColumn<int>("vorher");   // -1: no file yet
    QTest::addColumn<int>("danach");
    // A new file starts from 0666 less the umask bits: 027 leaves 0640, and 077 in the next row
    // leaves 0600.
    QTest::newRow("new, umask 027") << 0027 << -1 << 0640;
    QTest::newRow("new, umask 077") << 0077 << -1 << 0600;
    // A new file under umask 022 would get 0644. The existing file must stay at 0600, so a save
    // that replaces it has to carry its permissions over.
    QTest::newRow("existing 0600, umask 022") << 0022 << 0600 << 0600;
    QTest::newRow("existing 0644, umask 077") << 0077 << 0644 << 0644;
}

void TestEinstellungsdatei::savedFileKeepsUsersPermissions()
{
    QFETCH(int, umaske);
    QFETCH(int, vorher);
    QFETCH(int, danach);
    // Each row gets its own folder, since the rows with -1 need a.dat to be absent and the rows
    // before or after create it.
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.dat"));
    const QByteArray name = QFile::encodeName(pfad);
    QString fehler;
    if (vorher >= 0) {
        QVERIFY(bytesSicherSchreiben(pfad, "alt", &fehler));
        QVERIFY(::chmod(name.constData(), mode_t(vorher)) == 0);
    }
    // The umask belongs to the process, so it is put back before the result is checked; a check
    // that fails would otherwise leave it set for the tests that follow.
    const mode_t alt = ::umask(mode_t(umaske));
    const bool ok = DateiSpeichern(pfad, &fehler);
    ::umask(alt);
    QVERIFY2(ok, qPrintable(fehler));
    struct stat st {};
    QVERIFY(::stat(name.constData(), &st) == 0);
    // The mask 07777 strips the file type from st_mode but keeps the set-user, set-group and
    // sticky bits, so an extra bit of that kind fails the test too.
    QCOMPARE(int(st.st_mode & 07777), danach);
}

QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "test_einstellungsdatei.moc"
