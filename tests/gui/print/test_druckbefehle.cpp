// The print commands driven offscreen, printing into PDF files that are read
// back with the PDF tools: the report's lines, the page and its margins, the
// printer and font choices, the progress window's Cancel, the picture,
// the optional section of the check.

#include "fakedialoge.h"
#include "testschrift.h"
#include "pdfseiten.h"
#include "core/check/einstellungspruefung.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"
#include "core/report/bericht.h"
#include "core/report/pruefabschnitt.h"
#include "gui/overview/frmausgabe.h"
#include "gui/print/druckbefehle.h"
#include "gui/print/frmtextdruck.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {

// Drives the print and preview commands against scripted dialogs and judges them by what they
// leave behind. init() installs a fresh FakeDialoge before a test function or data row runs; the
// test sets the fake's answers, calls a command, then checks the order of dialogs in ablauf, the
// recorded messages and the PDF. Expected report lines are built from the live global settings, so
// those must not change between printing and comparing. The temporary folder is shared by the
// whole run, which makes leftover files and the order of the tests matter.
const QString kStatus = QStringLiteral("/daten/anlage.dat");

// Counts how often the progress window is shown.
struct FortschrittZaehler : QObject {
    int gezeigt = 0;
    // Installed on the application object, so it sees the events of all widgets and can count a
    // window that a command creates and closes itself. Returning false lets the event go on to its
    // receiver.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmTextDruck"))
            ++gezeigt;
        return false;
    }
};

// Finds the progress window without a pointer from the print command. A window that still exists
// but is hidden counts as gone, and the result is null then.
frmTextDruck *offenerFortschritt()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmTextDruck *>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Reads the global data, firmware and vocabulary at the moment of the call, so a test calls it
// after its changes to them.
QStringList berichtZeilen()
{
    QStringList t;
    for (const BerichtZeile &z : textBericht(Daten, gFirmware, zustand().vokabular(), {kStatus, QDateTime()}))
        if (z.rechts.isEmpty())   // the title's time differs by the time it is printed
            t << z.text();
    return t;
}

} // namespace

class TestDruckbefehle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The settings path and the PDFs lie in this folder; a failure here stops the run before
        // the first test.
        QVERIFY(m_ordner.isValid());
        ProgrammzustandStartwerte();
        // Keeps whatever is stored through this path out of the user's own settings; it vanishes
        // with the temporary folder.
        zustand().iniPfadSetzen(m_ordner.filePath(QStringLiteral("tad-remote.ini")));
        qApp->installEventFilter(&m_zaehler);
        // Where pdftotext puts a word's top depends on the font.
        m_schrift = test::testSchrift();
        QVERIFY(!m_schrift.isEmpty());
    }
    void init()
    {
        // Clears the log, the messages and the prepared answers of the previous test. The object
        // stays at the same address, but cleanup() has unregistered it, so it is registered again
        // below.
        fake = {};
        dialogeSetzen(&fake);
        m_zaehler.gezeigt = 0;
        zustand().firmwareSetzen(7);
        DatenStandard();
        // With an available font stored, the commands do not ask for one; the expected logs
        // without "schrift" depend on this.
        zustand().pfontSetzen(m_schrift);
    }
    void cleanup() { dialogeSetzen(nullptr); }

    // The fake has no PDF path after init(), which stands for Cancel in the printer dialog. Both
    // commands must stop there.
    void druckerdialogAbgebrochen()
    {
        druckText(&m_eltern, kStatus);
        druckGrafik(&m_eltern, &m_eltern, kStatus);
        QCOMPARE(fake.ablauf, (QStringList{"drucker", "drucker"}));
        QCOMPARE(m_zaehler.gezeigt, 0);
        // Holds because this test is declared first: later ones leave PDFs in the same folder.
        QVERIFY(QDir(m_ordner.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }

    void textAufZweiSeiten()
    {
        // Gives the ten entries distinct texts, from "00 123456*" to "09 123456*", so that one
        // cannot pass for another.
        zustand().aendern([](TADDaten &d) {
            d.Nummernzuordnung = 1;
            for (int n = 0; n <= 9; ++n)
                d.Rufnummer(n) = QStringLiteral("0%1 123456*").arg(n);
        });
        const QString datei = pdfDatei(QStringLiteral("text.pdf"));
        druckText(&m_eltern, kStatus);
        QCOMPARE(fake.ablauf, QStringList{"drucker"});
        QCOMPARE(m_zaehler.gezeigt, 1);
        QVERIFY(!offenerFortschritt());
        QVERIFY(fake.meldungen.isEmpty());

        QCOMPARE(pdf::seiten(datei), 2);
        QVERIFY2(pdf::seitengroesse(datei).contains(QLatin1String("(A4)")), qPrintable(pdf::seitengroesse(datei)));
        const QList<pdf::Wort> w = pdf::woerter(datei);
        // fehlendeZeile() gives back a line it cannot find, or an empty string, so a failing
        // comparison names the missing line.
        QCOMPARE(pdf::fehlendeZeile(w, berichtZeilen()), QString());
        // Qt's PDF printer keeps 10 pt round the page as its printable area;
        // the report's origin lies 20 mm and 10 mm inside it, the title 30 mm
        // further right.
        const double links = 10 + 20 * pdf::kPunktProMm, oben = 10 + 10 * pdf::kPunktProMm;
        QCOMPARE(w.at(0).text, QStringLiteral("TAD"));
        // At 72 points to the inch, links is 10 + 56.7 = 66.7, and the title is expected 85.0
        // further right, at about 151.7.
        QVERIFY2(qAbs(w.at(0).x - (links + 30 * pdf::kPunktProMm)) < 1, qPrintable(QString::number(w.at(0).x)));
        // oben is 10 + 28.3 = 38.3. The tolerance is wider than for x because a word's reported
        // top varies with the font.
        QVERIFY2(qAbs(w.at(0).y - oben) < 4, qPrintable(QString::number(w.at(0).y)));
        for (const pdf::Wort &x : w)
            QVERIFY2(x.x >= links - 1, qPrintable(x.text));
        // The second page starts at the same origin.
        const auto zweite = std::find_if(w.cbegin(), w.cend(), [](const pdf::Wort &x) { return x.seite == 2; });
        QVERIFY(zweite != w.cend());
        QVERIFY(qAbs(zweite->x - links) < 1);
        QVERIFY(qAbs(zweite->y - oben) < 4);
    }

    void abbruchImFortschrittsfenster()
    {
        const QString datei = pdfDatei(QStringLiteral("abbruch.pdf"));
        // Queued before the blocking call below and delivered once its event loop runs. The click
        // needs the progress window to be visible by then; otherwise nothing is cancelled and the
        // checks below fail.
        QTimer::singleShot(0, [] {
            if (frmTextDruck *f = offenerFortschritt())
                QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        });
        druckText(&m_eltern, kStatus);
        QCOMPARE(m_zaehler.gezeigt, 1);
        QVERIFY(!offenerFortschritt());
        // A cancelled print must not leave a partial file either.
        QVERIFY(!QFile::exists(datei));
        QCOMPARE(fake.ablauf, (QStringList{"drucker", "piep", "meldung"}));
        QCOMPARE(fake.meldungen.at(0).text, LadeText(text::DruckAbgebrochen));
    }

    void unbekannteSchriftFragtVorDemDruck_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("unknown") << "Gibt Es Nicht";
        QTest::newRow("empty after the first start") << "";
    }
    void unbekannteSchriftFragtVorDemDruck()
    {
        QFETCH(QString, gespeichert);
        // Replaces the usable font set by init(), which is what makes the font dialog appear.
        zustand().pfontSetzen(gespeichert);
        const QString datei = pdfDatei(QStringLiteral("schrift.pdf"));
        // Cancelled: nothing printed, the progress window gone.
        druckText(&m_eltern, kStatus);
        QCOMPARE(fake.ablauf, (QStringList{"drucker", "schrift"}));
        QVERIFY(!QFile::exists(datei));
        QVERIFY(!offenerFortschritt());
        // Cancelling the font dialog must leave the stored name as it was, even when it is
        // unusable or empty.
        QCOMPARE(gPFont, gespeichert);
        // Chosen: stored and printed with it.
        fake.schriftAntwort = m_schrift;
        druckText(&m_eltern, kStatus);
        // The fake is not reset between the two calls, so the log holds both runs.
        QCOMPARE(fake.ablauf, (QStringList{"drucker", "schrift", "drucker", "schrift"}));
        QCOMPARE(gPFont, m_schrift);
        QCOMPARE(pdf::fehlendeZeile(pdf::woerter(datei), berichtZeilen()), QString());
    }

    void druckerNichtBenutzbar_data()
    {
        QTest::addColumn<bool>("text");
        QTest::newRow("text") << true;
        QTest::newRow("graphic") << false;
    }
    void druckerNichtBenutzbar()
    {
        QFETCH(bool, text);
        // The subfolder "fehlt" is not created, so the printer cannot open its output file there.
        fake.druckerPdf = m_ordner.filePath(QStringLiteral("fehlt/x.pdf"));
        if (text)
            druckText(&m_eltern, kStatus);
        else
            druckGrafik(&m_eltern, &m_eltern, kStatus);
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen.at(0).text, LadeText(text::DruckerNichtBereit));
        QCOMPARE(fake.meldungen.at(0).symbol, Symbol::Ausrufezeichen);
    }

    void grafikAufEinerSeite_data()
    {
        QTest::addColumn<bool>("experte");
        QTest::newRow("drawing") << false;
        QTest::newRow("expert display") << true;
    }
    void grafikAufEinerSeite()
    {
        QFETCH(bool, experte);
        // The flag is on just while the overview is constructed. It must be switched off here
        // because init() does not reset it, and later tests would inherit it.
        zustand().experteSetzen(experte);
        frmAusgabe uebersicht;
        zustand().experteSetzen(false);
        uebersicht.resize(640, 427);
        uebersicht.show();
        QVERIFY(QTest::qWaitForWindowExposed(&uebersicht));
        const QString datei = pdfDatei(QStringLiteral("grafik.pdf"));
        druckGrafik(&m_eltern, &uebersicht, kStatus);
        QCOMPARE(pdf::seiten(datei), 1);
        pruefeBild(datei, uebersicht);
    }

    void vorschau()
    {
        // The preview has its own target path in the fake, set anew before the second preview so
        // that the two results stay apart.
        fake.vorschauPdf = m_ordner.filePath(QStringLiteral("vorschau-text.pdf"));
        vorschauText(&m_eltern, kStatus);
        QCOMPARE(pdf::fehlendeZeile(pdf::woerter(fake.vorschauPdf), berichtZeilen()), QString());

        frmAusgabe uebersicht;
        uebersicht.resize(640, 427);
        uebersicht.show();
        QVERIFY(QTest::qWaitForWindowExposed(&uebersicht));
        fake.vorschauPdf = m_ordner.filePath(QStringLiteral("vorschau-grafik.pdf"));
        vorschauGrafik(&m_eltern, &uebersicht);
        QCOMPARE(pdf::seiten(fake.vorschauPdf), 1);
        pruefeBild(fake.vorschauPdf, uebersicht);
        QCOMPARE(fake.ablauf, (QStringList{"vorschau", "vorschau"}));
    }

    // The program setting adds the check's section to the printed report
    // and to its preview; without it the report ends with the codes.
    void pruefungNachEinstellung_data()
    {
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<bool>("an");
        QTest::newRow("print, on") << false << true;
        QTest::newRow("print, off") << false << false;
        QTest::newRow("preview, on") << true << true;
        QTest::newRow("preview, off") << true << false;
    }
    void pruefungNachEinstellung()
    {
        QFETCH(bool, vorschau);
        QFETCH(bool, an);
        // Also proves that the previous row has switched the setting back off.
        QVERIFY(!pruefungDrucken());
        QVERIFY(pruefungDruckenSchreiben(an));
        const QList<Befund> befunde = EinstellungenPruefen();
        // The first finding is read by index further down, so the standard data must yield at
        // least one.
        QVERIFY(!befunde.isEmpty());
        QString datei;
        if (vorschau) {
            datei = fake.vorschauPdf = m_ordner.filePath(QStringLiteral("vorschau-pruefung.pdf"));
            // Rows share the file name; without this, a preview that wrote nothing could pass on
            // the previous row's file.
            QFile::remove(datei);
            vorschauText(&m_eltern, kStatus);
        } else {
            datei = pdfDatei(QStringLiteral("pruefung.pdf"));
            druckText(&m_eltern, kStatus);
        }
        // Restored before the PDF is examined, since a failing check leaves the function at once
        // and would carry the setting into the next row.
        QVERIFY(pruefungDruckenSchreiben(false));
        const QList<pdf::Wort> w = pdf::woerter(datei);
        QStringList abschnitt;
        for (const BerichtZeile &z : pruefungsAbschnitt(befunde))
            abschnitt << z.text();
        QCOMPARE(pdf::fehlendeZeile(w, berichtZeilen() + (an ? abschnitt : QStringList())), QString());
        const QString titel = LadeText(text::PruefungDerEinstellungen);
        // Searching for the title alone gives an empty string when it is printed and the title
        // itself when it is missing, so the "off" rows prove its absence.
        QCOMPARE(pdf::fehlendeZeile(w, {titel}), an ? QString() : titel);
        const QString befund = schwereText(befunde.at(0).schwere) + QStringLiteral(": ") + befunde.at(0).text;
        QCOMPARE(pdf::fehlendeZeile(w, {befund}).isEmpty(), an);
    }

    // A PDF chosen in the printer dialog never replaces a settings file,
    // whatever its name or a link calls it, nor takes the settings files'
    // ending: the message, and the dialog again.
    void pdfNieUeberEinstellungsdatei_data()
    {
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("meldung");
        for (const bool text : {true, false}) {
            const char *art = text ? "text" : "graphic";
            QTest::addRow("%s onto a settings file named .pdf", art)
                << text << "kunde.pdf" << text::PdfUeberEinstellungsdatei;
            QTest::addRow("%s through a link to a settings file", art)
                << text << "zeiger.pdf" << text::PdfUeberEinstellungsdatei;
            QTest::addRow("%s named like a settings file", art) << text << "neu.DAT" << text::PdfMitDatEndung;
        }
    }
    void pdfNieUeberEinstellungsdatei()
    {
        QFETCH(bool, text);
        QFETCH(QString, ziel);
        QFETCH(int, meldung);
        QTemporaryDir ordner;
        const QDir d(ordner.path());
        // Real settings bytes, so the file can be recognised by its content although it is named
        // .pdf.
        const QByteArray einstellungen = datenZuBytes(Daten);
        QFile kunde(d.filePath(QStringLiteral("kunde.pdf")));
        QVERIFY(kunde.open(QIODevice::WriteOnly) && kunde.write(einstellungen) == einstellungen.size());
        kunde.close();
        QVERIFY(QFile::link(kunde.fileName(), d.filePath(QStringLiteral("zeiger.pdf"))));
        const QString gut = d.filePath(QStringLiteral("gut.pdf"));
        // Answers for two successive printer dialogs: first the refused target, then an acceptable
        // one that lets the command finish.
        fake.druckerPdfs = {d.filePath(ziel), gut};
        if (text)
            druckText(&m_eltern, kStatus);
        else
            druckGrafik(&m_eltern, &m_eltern, kStatus);
        QCOMPARE(fake.ablauf, (QStringList{"drucker", "meldung", "drucker"}));
        QCOMPARE(fake.meldungen.at(0).text, LadeText(meldung) + d.filePath(ziel));
        QCOMPARE(fake.meldungen.at(0).symbol, Symbol::Ausrufezeichen);
        QVERIFY(kunde.open(QIODevice::ReadOnly));
        // The bytes must be unchanged, which also covers a write through the link.
        QCOMPARE(kunde.readAll(), einstellungen);
        QVERIFY(!QFileInfo::exists(d.filePath(QStringLiteral("neu.DAT"))));
        QVERIFY(pdf::seiten(gut) >= 1);
    }

private:
    // Deletes any file left under this name, so its existence after printing shows that this run
    // wrote it. Call it before the command, because it also sets the fake's printer target.
    QString pdfDatei(const QString &name)
    {
        const QString pfad = m_ordner.filePath(name);
        QFile::remove(pfad);
        fake.druckerPdf = pfad;
        return pfad;
    }

    // The page holds the picture across the printable width, undistorted.
    void pruefeBild(const QString &datei, const QWidget &w)
    {
        // Passed without an ending, as pdftoppm appends ".png" itself. At 72 dpi one pixel equals
        // one point.
        const QString png = m_ordner.filePath(QStringLiteral("seite"));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"),
                     QStringLiteral("-png"), QStringLiteral("-singlefile"), datei, png}), 0);
        const QImage seite(png + QStringLiteral(".png"));
        QVERIFY(!seite.isNull());
        // Grows into the bounding box of all pixels darker than near-white. On a blank page it
        // stays null with width 0, so the width check fails before the division by the height. A
        // failed check leaves just this helper; the calling test runs on, though marked as failed.
        QRect bild;
        for (int y = 0; y < seite.height(); ++y)
            for (int x = 0; x < seite.width(); ++x)
                if (qGray(seite.pixel(x, y)) < 250)
                    bild |= QRect(x, y, 1, 1);
        // A4 at 72 dpi: 595 points wide, 10 points kept free each side.
        QVERIFY2(bild.width() >= 560, qPrintable(QString::number(bild.width())));
        // For 640 x 427 the ratio is about 1.499, so a picture 575 points wide should be about 384
        // high.
        const double soll = double(w.width()) / w.height();
        QVERIFY2(qAbs(double(bild.width()) / bild.height() - soll) < 0.05,
                 qPrintable(QStringLiteral("%1 x %2").arg(bild.width()).arg(bild.height())));
    }

    FakeDialoge fake;
    FortschrittZaehler m_zaehler;
    QTemporaryDir m_ordner;
    QWidget m_eltern;
    QString m_schrift;
};

// Creates the QApplication before the test object, which the QWidget member m_eltern requires.
QTEST_MAIN(TestDruckbefehle)
#include "test_druckbefehle.moc"
