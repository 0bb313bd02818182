// The backup list of the file menu: newest first, chosen by keyboard and
// loaded as Load does, without making the backup the file Save offers.

#include "fakedialoge.h"
#include "testdaten.h"
#include "core/model/dateibefehle.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/app/frmmditad.h"
#include "gui/app/frmsicherungen.h"
#include "gui/app/programmstart.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

// Opens the backup list through the main window's menu and checks what reaches the global record,
// the status field and the Save dialog. Every test starts the program in a fresh folder with three
// backups made in init(), so the rows are known. The menu command returns only when the list has
// closed, so a test first queues its keys with imDialog(), then triggers the command and checks
// the outcome after it. FakeDialoge answers the message and file dialogs and records what was
// asked.
class TestFrmSicherungen : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<frmMDITAD> haupt;
    FakeDialoge fake;
    QStringList pfade;   // oldest first

    // Runs tun on the backup list once it is open.
    void imDialog(const std::function<void(frmSicherungen *)> &tun)
    {
        // The zero timer fires only once an event loop runs, here the one of the modal list, so
        // imDialog() has to be called before the command that opens it. tun is copied because
        // imDialog() has returned by then; whatever tun itself captures by reference must live
        // until the trigger is over.
        QTimer::singleShot(0, this, [tun] {
            auto *d = qobject_cast<frmSicherungen *>(QApplication::activeModalWidget());
            QVERIFY(d);
            tun(d);
        });
    }

private slots:
    void initTestCase() { deutschLaden(); }

    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // Has to be set before programmStarten(), or the program would start without this test's
        // folder.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        fake = FakeDialoge();
        dialogeSetzen(&fake);
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        pfade.clear();
        const QDateTime t(QDate(2026, 12, 1), QTime(9, 0));
        int k = 0;
        for (const char *kunde : {"Alt", "Mitte", "Neu"}) {
            // Each backup differs in designation, alarm time (10, 11, 12), level (5, 6, 7) and
            // day, so the loaded one can be told by any of them.
            TADDaten d = Daten;
            setzen(d, QStringLiteral("KdBezeichnung=%1; Alarmdauer=%2").arg(kunde).arg(10 + k));
            QString fehler;
            // Only k == 1 counts as read back, the other two as sent. pfade grows oldest first,
            // the reverse of the rows in the list, so index 1 is Mitte in both.
            pfade << *sicherungAnlegen(d, 5 + k, k == 1 ? SicherungsAktion::Gelesen : SicherungsAktion::Gesendet,
                                       t.addDays(k), &fehler);
            ++k;
        }
    }

    void cleanup()
    {
        // The answer to a question that closing might raise. The window goes before the fake is
        // taken away, so such a question still finds it.
        fake.antwort = Antwort::Nein;
        haupt.reset();
        dialogeSetzen(nullptr);
        qunsetenv("TAD_PROGRAMMORDNER");
    }

    void listeUndLaden()
    {
        QStringList zeilen;
        imDialog([&](frmSicherungen *d) {
            const QTableWidget *t = d->grdSicherungen;
            for (int r = 0; r < t->rowCount(); ++r)
                zeilen << QStringList{t->item(r, 0)->text(), t->item(r, 1)->text(), t->item(r, 2)->text(),
                                      t->item(r, 3)->text()}.join('|');
            QCOMPARE(t->horizontalHeaderItem(2)->text(), LadeText(text::VorgabeBezeichnung));
            QVERIFY(!d->findChild<QLabel *>(QStringLiteral("lblLeer"))->isVisibleTo(d));
            // The newest is chosen first; Down and Enter take the next one.
            QTest::keyClick(d->grdSicherungen, Qt::Key_Down);
            // Row 0 is Neu and Down moves to row 1, so Return loads Mitte: alarm time 10 + 1 = 11
            // and level 5 + 1 = 6.
            QTest::keyClick(d->grdSicherungen, Qt::Key_Return);
        });
        haupt->mnuSicherungen->trigger();
        QCOMPARE(zeilen, (QStringList{"03.12.2026 09:00:00|gesendet|Neu|7", "02.12.2026 09:00:00|gelesen|Mitte|6",
                                      "01.12.2026 09:00:00|gesendet|Alt|5"}));
        QCOMPARE(Daten.KdBezeichnung.trimmed(), QStringLiteral("Mitte"));
        QCOMPARE(int(Daten.Alarmdauer), 11);
        QCOMPARE(int(gFirmware), 6);
        QVERIFY(!DatenGeaendert());
        QCOMPARE(haupt->txtStatus->text(), pfade.at(1));

        // Save offers a name of its own, not the backup.
        haupt->mnuSave->trigger();
        QCOMPARE(fake.dateiDialoge.size(), 1);
        QVERIFY(fake.dateiDialoge.at(0).name != QFileInfo(pfade.at(1)).absoluteFilePath());
    }

    // After customer A's file, a backup of another customer is loaded:
    // Save offers a new file named after the backup's customer in A's
    // folder, never A's file nor any file that is there.
    void speichernNachSicherung_data()
    {
        QTest::addColumn<QStringList>("vorhanden");   // files in A's folder besides A's own
        QTest::addColumn<QString>("kunde");           // designation of the backup loaded
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("nothing of that name") << QStringList{} << "Mitte" << "Mitte.dat";
        // A taken name gets a number counting from 2 until one is free.
        QTest::newRow("a file of that name") << QStringList{"Mitte.dat"} << "Mitte" << "Mitte (2).dat";
        QTest::newRow("two of them") << QStringList{"Mitte.dat", "Mitte (2).dat"} << "Mitte" << "Mitte (3).dat";
        // Each of / : < > becomes one underscore; the colon and the bracket side by side give two.
        QTest::newRow("separators and markup") << QStringList{} << "a/b:<c>" << "a_b__c_.dat";
        QTest::newRow("no designation") << QStringList{} << "" << "Sicherung.dat";
        QTest::newRow("designation of A's file") << QStringList{} << "kunde-A" << "kunde-A (2).dat";
    }
    void speichernNachSicherung()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, kunde);
        QFETCH(QString, erwartet);
        QTemporaryDir anlagen;
        const QDir dir(anlagen.path());
        setzen(QStringLiteral("KdBezeichnung=A"));
        const QString a = dir.filePath(QStringLiteral("kunde-A.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(a, &fehler));
        // The copies only occupy the names; their content does not matter.
        for (const QString &v : vorhanden)
            QVERIFY(QFile::copy(a, dir.filePath(v)));
        TADDaten b = Daten;
        setzen(b, QStringLiteral("KdBezeichnung=%1; Alarmdauer=33").arg(kunde));
        const QString sicherung =
            *sicherungAnlegen(b, 7, SicherungsAktion::Gelesen, QDateTime(QDate(2026, 12, 5), QTime(9, 0)), &fehler);
        // A's file is loaded first, so that its folder is the one Save must propose after the
        // backup.
        fake.dateiAntwort = a;
        haupt->mnuLoad->trigger();
        QCOMPARE(haupt->txtStatus->text(), a);
        imDialog([](frmSicherungen *d) { QTest::keyClick(d->grdSicherungen, Qt::Key_Return); });
        haupt->mnuSicherungen->trigger();
        QCOMPARE(haupt->txtStatus->text(), sicherung);
        QCOMPARE(int(Daten.Alarmdauer), 33);

        // Cleared so that index 0 below is the Save dialog and not Load's. Without an answer Save
        // is cancelled, and only its proposal is checked.
        fake.dateiDialoge.clear();
        fake.dateiAntwort = std::nullopt;
        haupt->mnuSave->trigger();
        QCOMPARE(fake.dateiDialoge.size(), 1);
        QCOMPARE(fake.dateiDialoge.at(0).name, dir.filePath(erwartet));
        QCOMPARE(fake.dateiDialoge.at(0).ordner, dir.path());
    }

    // Without any backup the list says so, to the eye and to assistive
    // tools, and there is nothing to load.
    void leereListe()
    {
        for (const QString &p : pfade)
            QVERIFY(QFile::remove(p));
        // Set only when the checks in the lambda have passed: a failing one returns from the
        // lambda alone, and the test would go on.
        bool geprueft = false;
        imDialog([&](frmSicherungen *d) {
            const auto *leer = d->findChild<QLabel *>(QStringLiteral("lblLeer"));
            QVERIFY(leer);
            QVERIFY(leer->isVisibleTo(d));
            QCOMPARE(leer->text(), QStringLiteral("Keine Sicherungen vorhanden"));
            QCOMPARE(d->grdSicherungen->accessibleDescription(), leer->text());
            QCOMPARE(d->grdSicherungen->rowCount(), 0);
            QVERIFY(!d->cmdLaden->isEnabled());
            geprueft = true;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        haupt->mnuSicherungen->trigger();
        QVERIFY(geprueft);
    }

    // Esc loads nothing; unsaved edits are asked for and Cancel keeps them.
    void abbrechen()
    {
        const TADDaten vorher = Daten;
        imDialog([](frmSicherungen *d) {
            d->cmdHelp->click();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        haupt->mnuSicherungen->trigger();
        QVERIFY(Daten == vorher);
        QCOMPARE(fake.hilfe, QList<int>{9860});

        setzen("Alarmdauer=99");
        const TADDaten geaendert = Daten;
        // Answers the one question about the edit made above; Cancel must stop the load before the
        // record is replaced.
        fake.antworten = {Antwort::Abbrechen};
        imDialog([](frmSicherungen *d) { d->cmdLaden->click(); });
        haupt->mnuSicherungen->trigger();
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen.at(0).text, LadeText(text::UngespeicherteAenderungen));
        QVERIFY(Daten == geaendert);
    }
};

QTEST_MAIN(TestFrmSicherungen)
#include "test_frmsicherungen.moc"
