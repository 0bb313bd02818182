// A settings file that another program changed after the record was loaded
// from it or saved to it: what differs (size, time, bytes) is told, each in
// the question before Save overwrites it; another file, a vanished one and
// one saved again since tell nothing.

#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;

namespace {
enum class Fremd { Nichts, NurZeit, GleichLangZeitZurueck, Angehaengt, Geloescht, Ersetzt };

void setzeZeit(const QString &pfad, const QDateTime &zeit)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(zeit, QFileDevice::FileModificationTime))
        qFatal("cannot set the file's time");
}

QDateTime zeitVon(const QString &pfad) { return QFileInfo(pfad).fileTime(QFileDevice::FileModificationTime); }

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

// What the other program does to the file.
void aendern(const QString &pfad, Fremd was)
{
    const QDateTime vorher = zeitVon(pfad);
    const QDateTime spaeter = vorher.addSecs(90);
    QByteArray bytes = lesen(pfad);
    switch (was) {
    case Fremd::Nichts: break;
    case Fremd::NurZeit: setzeZeit(pfad, spaeter); break;
    case Fremd::GleichLangZeitZurueck:
        bytes[100] = bytes[100] == 'x' ? 'y' : 'x';
        schreiben(pfad, bytes);
        setzeZeit(pfad, vorher);
        break;
    case Fremd::Angehaengt:
        schreiben(pfad, bytes + "angehaengt");
        setzeZeit(pfad, spaeter);
        break;
    case Fremd::Geloescht: QFile::remove(pfad); break;
    case Fremd::Ersetzt: {
        // Saved by a program that writes a new file and renames it over.
        const QString neu = pfad + QStringLiteral(".neu");
        schreiben(neu, bytes);
        setzeZeit(neu, spaeter);
        QFile::remove(pfad);
        QFile::rename(neu, pfad);
        break;
    }
    }
}
} // namespace

class TestFremdaenderung : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private slots:
    void init()
    {
        ProgrammzustandStartwerte();
        DatenStandard();
    }

    void erkannt_data()
    {
        QTest::addColumn<bool>("geladen");   // else saved
        QTest::addColumn<int>("was");
        QTest::addColumn<bool>("groesse");
        QTest::addColumn<bool>("zeit");
        QTest::addColumn<bool>("inhalt");
        const struct {
            const char *name;
            Fremd was;
            bool groesse, zeit, inhalt;
        } faelle[] = {
            {"unverändert", Fremd::Nichts, false, false, false},
            {"nur die Zeit", Fremd::NurZeit, false, true, false},
            {"gleich lang, Zeit zurückgesetzt", Fremd::GleichLangZeitZurueck, false, false, true},
            {"angehängt", Fremd::Angehaengt, true, true, true},
            {"gelöscht", Fremd::Geloescht, false, false, false},
            {"durch Umbenennen ersetzt", Fremd::Ersetzt, false, true, false},
        };
        for (const bool geladen : {false, true})
            for (const auto &f : faelle)
                QTest::addRow("%s, %s", geladen ? "geladen" : "gespeichert", f.name)
                    << geladen << int(f.was) << f.groesse << f.zeit << f.inhalt;
    }
    void erkannt()
    {
        QFETCH(bool, geladen);
        QFETCH(int, was);
        QFETCH(bool, groesse);
        QFETCH(bool, zeit);
        QFETCH(bool, inhalt);
        const QString pfad = m_ordner.filePath(QStringLiteral("anlage.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(pfad, &fehler));
        if (geladen) {
            // Loaded from a file another hand wrote: its own time.
            setzeZeit(pfad, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
            QCOMPARE(DateiLaden(pfad, LadeAblauf()).status, LadeStatus::Ok);
        }
        const qint64 groesseVorher = QFileInfo(pfad).size();
        const QDateTime zeitVorher = zeitVon(pfad);
        aendern(pfad, Fremd(was));

        const Fremdaenderung a = DateiFremdGeaendert(pfad);
        QCOMPARE(a.groesse, groesse);
        QCOMPARE(a.zeit, zeit);
        QCOMPARE(a.inhalt, inhalt);
        QCOMPARE(a.geaendert(), groesse || zeit || inhalt);
        if (!a.geaendert())
            return;
        QCOMPARE(a.groesseVorher, groesseVorher);
        QCOMPARE(a.zeitVorher, zeitVorher);
        // Another name of the same file is the same file.
        QCOMPARE(DateiFremdGeaendert(m_ordner.filePath(QStringLiteral("./anlage.dat"))).geaendert(), true);
        // Saved again, the file is the record's own once more.
        QVERIFY(DateiSpeichern(pfad, &fehler));
        QVERIFY(!DateiFremdGeaendert(pfad).geaendert());
    }

    // Only the file the record came from or went to counts; before any
    // load or save there is none.
    void andereDatei()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("eins.dat"));
        const QString andere = m_ordner.filePath(QStringLiteral("zwei.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(andere, &fehler));
        QVERIFY(DateiSpeichern(pfad, &fehler));
        aendern(andere, Fremd::Angehaengt);
        QVERIFY(!DateiFremdGeaendert(andere).geaendert());
        // A failed load leaves the file the record belongs to as it was.
        QCOMPARE(DateiLaden(andere, LadeAblauf()).status, LadeStatus::UnbekanntesFormat);
        aendern(pfad, Fremd::NurZeit);
        QVERIFY(DateiFremdGeaendert(pfad).zeit);
    }

    // The question names the file and every change with its values.
    void meldung()
    {
        Fremdaenderung a;
        a.groesse = a.zeit = a.inhalt = true;
        a.groesseVorher = 1437;
        a.groesseJetzt = 1500;
        a.zeitVorher = QDateTime(QDate(2026, 12, 25), QTime(14, 30, 5));
        a.zeitJetzt = QDateTime(QDate(2026, 12, 25), QTime(15, 1, 0));
        QCOMPARE(
            meldungFremdGeaendert(QStringLiteral("/daten/anlage.dat"), a),
            QStringLiteral("Die Datei /daten/anlage.dat wurde von einem anderen Programm geändert, seit sie geladen "
                           "oder zuletzt gespeichert wurde:\n"
                           "  Größe: vorher 1437 Bytes, jetzt 1500 Bytes\n"
                           "  Änderungszeit: vorher 25.12.2026 14:30:05, jetzt 25.12.2026 15:01:00\n"
                           "  Inhalt: anders als beim Laden oder letzten Speichern\n\n")
                + LadeText(text::DateiFremdUeberschreiben));
        a.groesse = a.zeit = false;
        const QStringList zeilen = meldungFremdGeaendert(QStringLiteral("/x.dat"), a).split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 4);
        QCOMPARE(zeilen.at(1), LadeText(text::DateiFremdInhalt));
    }
};

QTEST_GUILESS_MAIN(TestFremdaenderung)
#include "test_fremdaenderung.moc"
