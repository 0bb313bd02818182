// The history window offscreen: an installation's entries newest first
// with what each changed beneath it; a past state loads as a backup does,
// two states are compared side by side, the history is printed into a PDF
// with the customer; from the main window for the loaded file.

#include "dialogtreiber.h"
#include "pdfseiten.h"
#include "registerdaten.h"
#include "testschrift.h"
#include "umgebung.h"
#include "core/datenbank/journal.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/common/vergleichstabelle.h"
#include "gui/register/frmverlauf.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

// Each case opens the history window on one file whose past init() lays out over four days: a
// backup, a programming with its backup, a failed programming and the file as saved now. fenster()
// supplies callbacks that record what would be loaded, and zeilen() flattens the tree into text
// for comparison. The window lists the newest first, so the cases address the entries by position:
// 0 the file, 1 the failure, 2 the programming, 3 the first backup. A change to the times or
// entries in init() shifts these positions.
class TestFrmVerlauf : public QObject {
    Q_OBJECT
    std::unique_ptr<Umgebung> u;
    // The installation's file, then the paths of the backups of the first and the second day.
    QString datei, frueher, spaeter;
    // Files loaded as such and backups loaded as a past state, kept apart to show which callback
    // the window chose.
    QStringList geoeffnet, staende;

    // Time, technician and computer are set after journaleintrag() has built the entry, so they
    // replace what it filled in. Order and names are then the same on every machine.
    void eintragen(Vorgang v, bool erledigt, const QDateTime &zeit, const QString &sicherung, const QString &meldung = {})
    {
        Uebertragung e;
        e.vorgang = v;
        e.erledigt = erledigt;
        e.meldung = meldung;
        e.stufe = 7;
        e.datei = datei;
        e.bezeichnung = QStringLiteral("Weber");
        e.sicherung = sicherung;
        Journaleintrag j = journaleintrag(e);
        j.zeit = zeit;
        j.techniker = QStringLiteral("kweber");
        j.rechner = QStringLiteral("laptop-3");
        Datenbank db;
        QVERIFY(eintragSpeichern(db, j));
    }
    std::unique_ptr<frmVerlauf> fenster(const QString &pfad)
    {
        Anlagenbefehle b;
        b.oeffnen = [this](const QString &p) {
            geoeffnet << p;
            return true;
        };
        b.standOeffnen = [this](const QString &p) {
            staende << p;
            return true;
        };
        auto f = std::make_unique<frmVerlauf>(nullptr, pfad, b);
        f->show();
        return f;
    }
    // An entry becomes its columns 1 and 2 joined by "|", and each line beneath it follows,
    // indented by two blanks, such as "  Kommunikationsfehler". The other columns of an entry are
    // left out.
    static QStringList zeilen(const frmVerlauf &f)
    {
        QStringList out;
        for (int i = 0; i < f.lstVerlauf->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *e = f.lstVerlauf->topLevelItem(i);
            out << e->text(1) + QLatin1Char('|') + e->text(2);
            for (int k = 0; k < e->childCount(); ++k)
                out << QStringLiteral("  ") + e->child(k)->text(0);
        }
        return out;
    }

private slots:
    void init()
    {
        u = std::make_unique<Umgebung>();
        // A backup from before the journal, a programming with its backup,
        // a programming that failed, the file as it is now.
        datei = u->ordner.filePath(QStringLiteral("weber.dat"));
        // A fixed start; the other states follow at one, two and three days, which settles the
        // order in the list.
        const QDateTime t(QDate(2027, 3, 1), QTime(9, 0));
        QString fehler;
        frueher = *sicherungAnlegen(anlagenDaten(QStringLiteral("KdBezeichnung=Weber; Rufnummer(2)=089 7654320")), 7,
                                    SicherungsAktion::Gelesen, t, &fehler);
        spaeter = *sicherungAnlegen(anlagenDaten(QStringLiteral("KdBezeichnung=Weber; Rufnummer(2)=089 7654321")), 7,
                                    SicherungsAktion::Gesendet, t.addDays(1), &fehler);
        // Same time as the second backup and naming its path: the two appear as one entry, not as
        // two.
        eintragen(Vorgang::Programmieren, true, t.addDays(1), spaeter);
        // Without a backup the entry has no state, so it can be neither loaded nor compared with
        // its neighbours.
        eintragen(Vorgang::Programmieren, false, t.addDays(2), QString(), QStringLiteral("Kommunikationsfehler"));
        // Differs from the second backup in the place and in the last digit of the number, which
        // gives two changes beneath the file.
        TADDaten d = anlagenDaten(QStringLiteral("KdBezeichnung=Weber; KdOrt=Rosenheim; Rufnummer(2)=089 7654322"));
        zumSpeichernVorbereiten(d, 7);
        QVERIFY(bytesSicherSchreiben(datei, datenZuBytes(d), &fehler));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Set after the contents are written, since writing stamps the file with the present time.
        // Day three makes it the newest entry; setFileTime() needs the file open.
        QVERIFY(f.setFileTime(t.addDays(3), QFileDevice::FileModificationTime));
        geoeffnet.clear();
        staende.clear();
    }
    void cleanup() { u.reset(); }

    // Each state is compared with the next older one that exists. The file (…322) therefore skips
    // the failed programming and is set against the second backup (…321), that one against the
    // first (…320), and the first has nothing before it.
    void eintraegeMitAenderungen()
    {
        auto f = fenster(datei);
        QCOMPARE(f->windowTitle(), LadeText(text::VerlaufTitel).arg(QStringLiteral("Weber")));
        QCOMPARE(zeilen(*f),
                 (QStringList{
                     LadeText(text::VerlaufDatei) + QLatin1Char('|'),
                     QStringLiteral("  Ort: (leer) → Rosenheim"),
                     QStringLiteral("  Rufnummer 2: 089 7654321 → 089 7654322"),
                     LadeText(text::VorgangProgrammiert) + QLatin1Char('|') + LadeText(text::Fehlgeschlagen),
                     QStringLiteral("  Kommunikationsfehler"),
                     LadeText(text::VorgangProgrammiert) + QLatin1Char('|') + LadeText(text::Erledigt),
                     QStringLiteral("  ") + LadeText(text::VerlaufSicherungPfad) + QFileInfo(spaeter).fileName(),
                     QStringLiteral("  Rufnummer 2: 089 7654320 → 089 7654321"),
                     LadeText(text::VerlaufSicherung).arg(LadeText(text::Gelesen)) + QLatin1Char('|'),
                     QStringLiteral("  ") + LadeText(text::VerlaufSicherungPfad) + QFileInfo(frueher).fileName(),
                     QStringLiteral("  ") + LadeText(text::VerlaufErsterStand),
                 }));
        QCOMPARE(f->lstVerlauf->topLevelItem(2)->text(4),
                 LadeText(text::VerlaufVon).arg(QStringLiteral("kweber"), QStringLiteral("laptop-3")));
        // The failed entry carries an icon beside its result.
        QVERIFY(!f->lstVerlauf->topLevelItem(1)->icon(2).isNull());
        QVERIFY(!f->lblMeldung->isVisible());
    }

    // Enter loads the entry under the cursor: a backup as backups load,
    // the file as Load does; an entry without a state loads nothing.
    void standLaden()
    {
        auto f = fenster(datei);
        QTest::keyClick(f->lstVerlauf, Qt::Key_Down);   // onto a line beneath the file: its entry
        QTest::keyClick(f->lstVerlauf, Qt::Key_Return);
        // The window hands on the key form of the path, not the path it was opened with.
        QCOMPARE(geoeffnet, QStringList{dateiSchluessel(datei)});
        QCOMPARE(f->result(), int(QDialog::Accepted));

        f = fenster(datei);
        // The failed programming has no state, so the button is off; on the first backup it is on
        // again, and that path goes to the callback for past states.
        f->lstVerlauf->setCurrentItem(f->lstVerlauf->topLevelItem(1));
        QVERIFY(!f->cmdStand->isEnabled());
        f->lstVerlauf->setCurrentItem(f->lstVerlauf->topLevelItem(3));
        QVERIFY(f->cmdStand->isEnabled());
        QTest::mouseClick(f->cmdStand, Qt::LeftButton);
        QCOMPARE(staende, QStringList{frueher});
    }

    // Two states side by side: the older one on the left.
    void vergleichen()
    {
        auto f = fenster(datei);
        QVERIFY(!f->cmdVergleichen->isEnabled());
        // The newer state is selected first, yet the older one is expected on the left: the age
        // decides, not the order of selection.
        f->lstVerlauf->topLevelItem(0)->setSelected(true);
        f->lstVerlauf->topLevelItem(3)->setSelected(true);
        QVERIFY(f->cmdVergleichen->isEnabled());
        QStringList unterschiede;
        // Prepared before the click, because the dialog holds the click until it is closed. The
        // handler collects the rows that differ and accepts the dialog, which lets the test go on.
        beiDialog<QDialog>(QStringLiteral("frmStandvergleich"), [&](QDialog *d) {
            auto *t = d->findChild<Vergleichstabelle *>();
            for (const VergleichsZeile &z : t->zeilen())
                if (!z.gleich)
                    unterschiede << z.feld + QLatin1Char('|') + z.links + QLatin1Char('|') + z.rechts;
            d->accept();
        });
        QTest::mouseClick(f->cmdVergleichen, Qt::LeftButton);
        // The two ends are compared directly, from …320 to …322; the state between them does not
        // appear.
        QCOMPARE(unterschiede, (QStringList{"Ort|(leer)|Rosenheim", "Rufnummer 2|089 7654320|089 7654322"}));
    }

    // Printed into a PDF through the printer dialog: title, customer,
    // every entry and change.
    void drucken()
    {
        const QString pdf = u->ordner.filePath(QStringLiteral("verlauf.pdf"));
        u->dialoge.druckerPdf = pdf;
        // A font has to be set, or the print would ask for one and the recorded steps would be
        // more than the printer dialog.
        zustand().pfontSetzen(testSchrift());
        QVERIFY(!gPFont.isEmpty());
        auto f = fenster(datei);
        QTest::mouseClick(f->cmdDrucken, Qt::LeftButton);
        QCOMPARE(u->dialoge.ablauf, QStringList{QStringLiteral("drucker")});
        QCOMPARE(pdf::titel(pdf), LadeText(text::VerlaufDruckTitel).arg(QStringLiteral("Weber")));
        // "-layout" keeps what stands on one printed line together, and the final "-" sends the
        // text to standard output.
        const QString text = pdf::werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // One sample from each part of the printout: page title, customer data, a failure's
        // message, a change, and who did it.
        for (const QString &s :
             {LadeText(text::VerlaufSeitenTitel).arg(QStringLiteral("Weber")), LadeText(text::KundendatenTitel),
              QStringLiteral("Rosenheim"), QStringLiteral("Kommunikationsfehler"),
              QStringLiteral("089 7654320 → 089 7654321"), QStringLiteral("kweber auf laptop-3")})
            QVERIFY2(text.contains(s), qPrintable(s));
    }

    // A file gone and never transferred: no entries, and that is said;
    // without a journal the backups remain and the reason shows.
    void leerUndOhneJournal()
    {
        auto f = fenster(u->ordner.filePath(QStringLiteral("niemals.dat")));
        QCOMPARE(f->lstVerlauf->topLevelItemCount(), 0);
        QVERIFY(f->findChild<QLabel *>(QStringLiteral("lblLeer"))->isVisible());
        // Without entries there is nothing to print.
        QVERIFY(!f->cmdDrucken->isEnabled());

        QFile db(lokaleDatenbank().datei);
        QVERIFY(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 bytes of "x" are no SQLite database, so the journal cannot be read.
        db.write(QByteArray(4096, 'x'));
        db.close();
        f = fenster(datei);
        QVERIFY(f->lblMeldung->isVisible());
        // One entry fewer than with the journal: the failed programming was recorded only there,
        // while the successful one lives on through its backup.
        QCOMPARE(f->lstVerlauf->topLevelItemCount(), 3);   // the file and both backups
    }
};

QTEST_MAIN(TestFrmVerlauf)
#include "test_frmverlauf.moc"
