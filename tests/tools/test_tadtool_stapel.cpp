// tadtool report and the batch forms of show, keys, report and convert, run
// as scripts run them; PDFs are read back with poppler's tools.

#include "pdfseiten.h"
#include "tadtoolaufruf.h"
#include "core/model/stringtabelle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {

// Runs tadtool as its own process and judges each call by exit code, stdout, stderr and the files
// it leaves behind. Input comes from the folder named in TAD_TESTDATEN, output goes to one
// temporary folder shared by the tests. Batch calls mix good files with one unreadable file, and
// where the result can be compared, the same command run on a single file supplies the expected
// value. The expected exit codes are 0 for success, 1 when a file failed and 2 for a wrong call.
QString testdatei(const QString &name) { return qEnvironmentVariable("TAD_TESTDATEN") + QLatin1Char('/') + name; }

} // namespace

class TestTadtoolStapel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test and skips the tests if it fails, so they can rely
    // on the folder and the bad file.
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        m_kaputt = m_ordner.filePath(QStringLiteral("kaputt.dat"));
        QFile f(m_kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Eight bytes that are no settings file. They reach the disk when f goes out of scope,
        // before a tadtool process opens the path.
        f.write("kein TAD");
    }

    void berichtAlsText()
    {
        const Lauf l = tadtool({QStringLiteral("report"), testdatei(QStringLiteral("tad04.dat"))});
        QCOMPARE(l.ende, 0);
        QCOMPARE(l.err, QString());
        const QStringList z = l.out.split(QLatin1Char('\n'));
        // Only the start is compared because the rest of the title line holds the time of the run.
        QVERIFY2(z.at(0).startsWith(QStringLiteral("TAD - Einstellungen  ")), qPrintable(z.at(0)));
        // The trailing blanks belong to the expected line, so trimming the field would fail here.
        QCOMPARE(z.at(4), QStringLiteral("Anlage Süd                              "));
        QCOMPARE(z.at(6), testdatei(QStringLiteral("tad04.dat")));
        QVERIFY(z.contains(QStringLiteral("Nr. 1: 0 12 34* für Leitstellenbetrieb.")));
        // The report ends in a line feed, so split() yields an empty last element after the two
        // code lines.
        QCOMPARE(z.mid(z.size() - 3), (QStringList{"Neue Codenummer: ****", "Alte Codenummer: ****", ""}));
        // The same level rule as show: a unit of level 6 drops the pulse length.
        const Lauf sechs = tadtool({QStringLiteral("report"), testdatei(QStringLiteral("tad04.dat")),
                                    QStringLiteral("--firmware"), QStringLiteral("6")});
        // The line feed in the sought text pins the whole value: a level printed as 60 would not
        // match.
        QVERIFY(sechs.out.contains(QStringLiteral("TAD-Firmwarestand:  6\n")));
    }

    void berichtAlsPdf()
    {
        const QString pdfDatei = m_ordner.filePath(QStringLiteral("bericht.pdf"));
        const QString datei = testdatei(QStringLiteral("tad04.dat"));
        const Lauf l = tadtool({QStringLiteral("report"), datei, QStringLiteral("--pdf"), pdfDatei});
        QCOMPARE(l.ende, 0);
        QCOMPARE(l.out, QString());
        QVERIFY(pdf::seitengroesse(pdfDatei).contains(QLatin1String("(A4)")));
        QCOMPARE(pdf::seiten(pdfDatei), 2);
        // Titled like the program's own print jobs, after the customer.
        QCOMPARE(pdf::titel(pdfDatei), QStringLiteral("TAD - Einstellungen Meier"));
        // Every line of the text report, in order (the title's time aside).
        QStringList zeilen = tadtool({QStringLiteral("report"), datei}).out.split(QLatin1Char('\n'));
        zeilen.removeFirst();
        const QList<pdf::Wort> w = pdf::woerter(pdfDatei);
        QCOMPARE(pdf::fehlendeZeile(w, zeilen), QString());
        // The page of the program's PDF printer: 10 pt round the page, the
        // report's origin 20 mm and 10 mm inside, the title 30 mm further.
        const double links = 10 + 20 * pdf::kPunktProMm;
        // At 72 points to the inch, links is about 66.7 pt and the title starts near 151.7 pt; 1
        // pt of tolerance absorbs rounding.
        QVERIFY(qAbs(w.at(0).x - (links + 30 * pdf::kPunktProMm)) < 1);
        QVERIFY(qAbs(w.at(3).x - links) < 1);
        QCOMPARE(w.at(3).text, QStringLiteral("TAD"));
    }

    void vielePdfsInEinenOrdner()
    {
        const QString ziel = m_ordner.filePath(QStringLiteral("pdfs"));
        // The folder has to exist beforehand: tadtool reports a missing one as an error, as the
        // last call of this test shows.
        QVERIFY(QDir().mkpath(ziel));
        const Lauf l = tadtool({QStringLiteral("report"), QStringLiteral("--pdf-dir"), ziel,
                                testdatei(QStringLiteral("tad01.dat")), m_kaputt, testdatei(QStringLiteral("tad04.dat"))});
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(m_kaputt) && l.err.contains(LadeText(text::UnbekanntesFormat)), qPrintable(l.err));
        // The bad file stands between the good ones, so tad04.pdf proves that the run went on
        // after the failure.
        QCOMPARE(QDir(ziel).entryList(QDir::Files), (QStringList{"tad01.pdf", "tad04.pdf"}));
        QVERIFY(pdf::woerter(ziel + QStringLiteral("/tad04.pdf")).size() > 100);
        // A folder that is not there: one message per file, no crash.
        const Lauf fehlt = tadtool({QStringLiteral("report"), QStringLiteral("--pdf-dir"), ziel + QStringLiteral("/x"),
                                    testdatei(QStringLiteral("tad04.dat"))});
        QCOMPARE(fehlt.ende, 1);
        QVERIFY2(fehlt.err.startsWith(LadeText(text::PdfNichtGeschrieben))
                     && fehlt.err.contains(LadeText(text::DateiNichtVorhanden)),
                 qPrintable(fehlt.err));
    }

    // Several files: every good one is done, a bad one reported on stderr,
    // the end code says so.
    void stapel_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("show") << "show";
        QTest::newRow("keys") << "keys";
        QTest::newRow("report") << "report";
    }
    void stapel()
    {
        QFETCH(QString, befehl);
        const QStringList dateien{testdatei(QStringLiteral("tad01.dat")), m_kaputt, testdatei(QStringLiteral("tad04.dat"))};
        const Lauf l = tadtool(QStringList{befehl} + dateien);
        QCOMPARE(l.ende, 1);
        QCOMPARE(l.err.count(m_kaputt), 1);
        QStringList gute = dateien;
        // Index 1 is the bad file; what remains is in the order in which the output must appear.
        gute.removeAt(1);
        if (befehl == QLatin1String("show")) {
            // show prints one JSON object per line for several files, so each line has to parse by
            // itself.
            const QStringList zeilen = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(zeilen.size(), 2);
            for (int i = 0; i < 2; ++i) {
                QJsonParseError fehler;
                const QJsonObject o = QJsonDocument::fromJson(zeilen[i].toUtf8(), &fehler).object();
                QCOMPARE(fehler.error, QJsonParseError::NoError);
                QCOMPARE(o.value("datei").toString(), gute[i]);
                // The same fields as show of the one file.
                QJsonObject einzeln = QJsonDocument::fromJson(tadtool({befehl, gute[i]}).out.toUtf8()).object();
                // The batch form names the source file in each object. Setting the same key here
                // lets the whole objects be compared, so an extra or absent field fails too.
                einzeln.insert(QStringLiteral("datei"), gute[i]);
                QCOMPARE(o, einzeln);
            }
        } else if (befehl == QLatin1String("keys")) {
            // Each entry is the path, a tab and then exactly what the single call prints, with no
            // further separator.
            QCOMPARE(l.out, gute[0] + '\t' + tadtool({befehl, gute[0]}).out + gute[1] + '\t'
                                + tadtool({befehl, gute[1]}).out);
        } else {
            // The form feed line stands only between reports: one after the last would give a
            // third, empty part. The comparison below starts at the second line, as the first
            // holds the time.
            const QStringList berichte = l.out.split(QStringLiteral("\f\n"));
            QCOMPARE(berichte.size(), 2);
            for (int i = 0; i < 2; ++i)
                QCOMPARE(berichte[i].section(QLatin1Char('\n'), 1),
                         tadtool({befehl, gute[i]}).out.section(QLatin1Char('\n'), 1));
        }
    }

    void convertInEinenOrdner()
    {
        const QString ziel = m_ordner.filePath(QStringLiteral("neu"));
        QVERIFY(QDir().mkpath(ziel));
        const Lauf l = tadtool({QStringLiteral("convert"), QStringLiteral("--out-dir"), ziel,
                                testdatei(QStringLiteral("tad01.dat")), m_kaputt, testdatei(QStringLiteral("tad03.dat"))});
        QCOMPARE(l.ende, 1);
        QCOMPARE(l.err.count(m_kaputt), 1);
        QCOMPARE(QDir(ziel).entryList(QDir::Files), (QStringList{"tad01.dat", "tad03.dat"}));
        // Each as convert of the one file writes it.
        for (const QString &name : {QStringLiteral("tad01.dat"), QStringLiteral("tad03.dat")}) {
            const QString einzeln = m_ordner.filePath(QStringLiteral("einzeln.dat"));
            // The second round writes to the same einzeln.dat, so convert must replace an existing
            // target.
            QCOMPARE(tadtool({QStringLiteral("convert"), testdatei(name), einzeln}).ende, 0);
            // Both files are local to the loop body and thus closed before the next round rewrites
            // einzeln.dat.
            QFile a(einzeln), b(ziel + QLatin1Char('/') + name);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(b.readAll(), a.readAll());
        }
    }

    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("report without file") << QStringList{"report"};
        // The file names in these rows are placeholders: exit code 2 is expected for the form of
        // the call, not for a file that cannot be read.
        QTest::newRow("one PDF for two files") << QStringList{"report", "a.dat", "b.dat", "--pdf", "x.pdf"};
        QTest::newRow("--pdf without value") << QStringList{"report", "a.dat", "--pdf"};
        QTest::newRow("--out-dir without value") << QStringList{"convert", "a.dat", "--out-dir"};
        QTest::newRow("convert without files") << QStringList{"convert", "--out-dir", "."};
    }
    void falscherAufruf()
    {
        QFETCH(QStringList, args);
        const Lauf l = tadtool(args);
        QCOMPARE(l.ende, 2);
        // Usage errors go to stderr alone, so a script reading stdout gets no message mixed into
        // its data.
        QCOMPARE(l.out, QString());
        QVERIFY(l.err.contains(LadeText(text::FalscherAufruf)));
    }

    void hilfeNenntDieBefehle()
    {
        const Lauf l = tadtool({QStringLiteral("--help")});
        // The texts are looked up by number in the string table, so rewording an entry there needs
        // no change here.
        for (int n : {text::HilfeVieleKopf[1], text::HilfeReport[0], text::HilfeReport[1], text::HilfeReport[3],
                      text::HilfeConvertOrdner[0], text::HilfeViele[0]})
            QVERIFY(l.out.contains(LadeText(n)));
    }

private:
    QTemporaryDir m_ordner;
    QString m_kaputt;
};

// Runs without a GUI application object, so the test needs no display.
QTEST_GUILESS_MAIN(TestTadtoolStapel)
#include "test_tadtool_stapel.moc"
