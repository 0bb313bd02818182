// The printer font as the system has it and what every job is called: a
// font installed under its own name, one that the font configuration
// replaces by a metric-compatible installed family (the first print goes
// out without a font choice), one that is truly missing (the choice comes);
// the job's name and the PDF's title, the PDF file suggested beside the
// loaded file. The font configuration is the test's own (the shipped font
// and one alias), so the result is the same on every machine.

#include "fakedialoge.h"
#include "pdfseiten.h"
#include "core/model/dateibefehle.h"
#include "core/model/werkscode.h"
#include "core/model/programmzustand.h"
#include "core/report/bericht.h"
#include "gui/print/druckbefehle.h"
#include "gui/berichtseiten/druckschrift.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {
QTemporaryDir &konfigOrdner()
{
    static QTemporaryDir d;
    return d;
}
} // namespace

class TestDruckschrift : public QObject {
    Q_OBJECT
    FakeDialoge fake;
    QTemporaryDir m_ordner;
    QWidget m_eltern;

public:
    // Before the font configuration is read for the first time.
    static void initMain()
    {
        const QString datei = konfigOrdner().filePath(QStringLiteral("fonts.conf"));
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(datei));
        f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1/schrift</dir>\n<cachedir>%2</cachedir>\n"
                               "<alias binding=\"same\"><family>Arial</family><accept><family>DejaVu Sans</family>"
                               "</accept></alias>\n</fontconfig>\n")
                    .arg(qEnvironmentVariable("TAD_TESTDATEN"), konfigOrdner().filePath(QStringLiteral("cache")))
                    .toUtf8());
        qputenv("FONTCONFIG_FILE", QFile::encodeName(datei));
    }

private slots:
    void init()
    {
        fake = {};
        dialogeSetzen(&fake);
        ProgrammzustandStartwerte();
        zustand().iniPfadSetzen(m_ordner.filePath(QStringLiteral("tad-remote.ini")));
        zustand().firmwareSetzen(7);
        DatenStandard();
    }
    void cleanup() { dialogeSetzen(nullptr); }

    void familie_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("familie");
        QTest::newRow("installed") << "DejaVu Sans" << "DejaVu Sans";
        QTest::newRow("installed, other case") << "dejavu sans" << "DejaVu Sans";
        QTest::newRow("not installed, a stand-in is") << "Arial" << "DejaVu Sans";
        QTest::newRow("truly missing (no fall-back of any font)") << "Gibt Es Nicht" << "";
        QTest::newRow("empty") << "" << "";
    }
    void familie()
    {
        QFETCH(QString, name);
        QFETCH(QString, familie);
        QCOMPARE(druckFamilie(name), familie);
    }

    // The default printer font: the first print needs no font choice; the
    // setting stays as chosen; the report is set in the stand-in. The job
    // and its PDF are named after the customer; the PDF is suggested
    // beside the loaded file.
    void ersterDruck()
    {
        zustand().pfontSetzen(QStringLiteral("Arial"));
        zustand().aendern([](TADDaten &d) { d.KdName = QStringLiteral("Müller GmbH"); });
        const QString geladen = m_ordner.filePath(QStringLiteral("anlage 7.dat"));
        QString fehler;
        QVERIFY2(DateiSpeichern(geladen, &fehler), qPrintable(fehler));
        const QString pdf = m_ordner.filePath(QStringLiteral("bericht.pdf"));
        fake.druckerPdf = pdf;
        druckText(&m_eltern, geladen);
        QCOMPARE(fake.ablauf, QStringList{QStringLiteral("drucker")});
        QCOMPARE(fake.pdfVorschlag, m_ordner.filePath(QStringLiteral("anlage 7.pdf")));
        QCOMPARE(gPFont, QStringLiteral("Arial"));
        QCOMPARE(pdf::titel(pdf), QStringLiteral("TAD - Einstellungen Müller GmbH"));
        QCOMPARE(pdf::schriften(pdf), QStringList{QStringLiteral("DejaVuSans")});
    }

    // The font choice keeps opening where the printer font is missing (an
    // empty one after the very first start, a family the system has no
    // stand-in for), but on the family that stands in for the default
    // printer font, not on whatever the toolkit falls back to.
    void schriftwahlBeginntBeimErsatz_data()
    {
        QTest::addColumn<QString>("pfont");
        QTest::addColumn<bool>("ueberDenDruck");   // else "Druckerschriftart wählen"
        QTest::addColumn<QString>("start");
        QTest::newRow("erster Druck nach dem ersten Start") << "" << true << "DejaVu Sans";
        QTest::newRow("fehlende Schrift beim Druck") << "Gibt Es Nicht" << true << "DejaVu Sans";
        QTest::newRow("Wahl nach dem ersten Start") << "" << false << "DejaVu Sans";
        QTest::newRow("Wahl bei vertretener Schrift") << "Arial" << false << "DejaVu Sans";
        QTest::newRow("Wahl bei installierter Schrift") << "dejavu sans" << false << "DejaVu Sans";
    }
    void schriftwahlBeginntBeimErsatz()
    {
        QFETCH(QString, pfont);
        QFETCH(bool, ueberDenDruck);
        QFETCH(QString, start);
        zustand().pfontSetzen(pfont);
        if (ueberDenDruck) {
            fake.druckerPdf = m_ordner.filePath(QStringLiteral("erster.pdf"));
            druckText(&m_eltern, QString());
            QCOMPARE(fake.ablauf, (QStringList{"drucker", "schrift"}));
        } else {
            QVERIFY(!PrinterFontWahl());
            QCOMPARE(fake.ablauf, QStringList{"schrift"});
        }
        QCOMPARE(fake.schriftStart, start);
        // Cancelled: the setting is as it was.
        QCOMPARE(gPFont, pfont);
    }

    void titel_data()
    {
        QTest::addColumn<QString>("kunde");
        QTest::addColumn<QString>("titel");
        QTest::newRow("customer") << "Schmidt" << "TAD - Einstellungen Schmidt";
        QTest::newRow("none") << "" << "TAD - Einstellungen";
        QTest::newRow("blanks and a tab") << "  A\tB " << "TAD - Einstellungen A B";
    }
    // Every job: the text, the picture, the previews; no file loaded: the
    // title in the home folder.
    void titel()
    {
        QFETCH(QString, kunde);
        QFETCH(QString, titel);
        zustand().pfontSetzen(QStringLiteral("DejaVu Sans"));
        zustand().aendern([&](TADDaten &d) { d.KdName = kunde; });
        QCOMPARE(druckTitel(Daten), titel);
        const QString pdf = m_ordner.filePath(QStringLiteral("t.pdf"));
        fake.druckerPdf = pdf;
        fake.vorschauPdf = m_ordner.filePath(QStringLiteral("v.pdf"));
        const std::function<void()> auftraege[] = {
            [&] { druckText(&m_eltern, QStringLiteral("keine Datei geladen")); },
            [&] { druckGrafik(&m_eltern, &m_eltern, QStringLiteral("keine Datei geladen")); },
            [&] { zeilenDrucken(&m_eltern, {}); },
        };
        for (const auto &auftrag : auftraege) {
            QFile::remove(pdf);
            auftrag();
            QCOMPARE(pdf::titel(pdf), titel);
            QCOMPARE(fake.pdfVorschlag, QDir::home().filePath(titel + QStringLiteral(".pdf")));
        }
        for (const auto &vorschau : {std::function<void()>([&] { vorschauText(&m_eltern, {}); }),
                                     std::function<void()>([&] { vorschauGrafik(&m_eltern, &m_eltern); })}) {
            QFile::remove(fake.vorschauPdf);
            vorschau();
            QCOMPARE(pdf::titel(fake.vorschauPdf), titel);
        }
    }
};

QTEST_MAIN(TestDruckschrift)
#include "test_druckschrift.moc"
