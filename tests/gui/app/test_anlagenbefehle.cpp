// The register from the main window: "Datei" > "Anlagen…" and its tool-bar
// picture; Enter loads the installation as Load does (unsaved changes are
// asked about first); "Neu" saves a fresh record into the chosen folder
// and opens the customer data.

#include "fakedialoge.h"
#include "registerdaten.h"
#include "core/model/dateibefehle.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/register/anlagenmodell.h"
#include "gui/register/frmanlagen.h"
#include "gui/register/frmverlauf.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

// Drives the installation register from a running main window, on real files in a temporary
// program folder and with the program's questions answered by a fake. init starts the program anew
// for each test and puts one customer file into a folder the register reads; cleanup takes it all
// down. Because the register and the history are modal, a test first queues its steps with a zero
// timer and then triggers the menu or picture; the steps run inside the window's own loop, and the
// results are checked once the trigger has returned.
class TestAnlagenbefehle : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<frmMDITAD> haupt;
    FakeDialoge fake;
    QString kunden;

    // Runs tun on the register once it is open and has read its folders.
    void imRegister(const std::function<void(frmAnlagen *)> &tun)
    {
        // Must be called before the register is opened: opening blocks in the window's own event
        // loop, and this timer fires there. tun is copied into the lambda, because imRegister has
        // returned before it runs.
        QTimer::singleShot(0, this, [this, tun] {
            auto *d = qobject_cast<frmAnlagen *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // Waits only while reading is still going on; had gelesen been emitted already, the
            // spy would sit out its 30 seconds and fail.
            if (d->liest()) {
                QSignalSpy spy(d, &frmAnlagen::gelesen);
                QVERIFY(spy.wait(30000));
            }
            tun(d);
        });
    }
    QString anlage(const QString &name, const QString &aenderungen)
    {
        TADDaten d = anlagenDaten(aenderungen);
        zumSpeichernVorbereiten(d, 7);
        const QString pfad = QDir(kunden).filePath(name);
        QString fehler;
        // QVERIFY leaves with a plain return, which a function returning a QString can't do, so a
        // failed write ends the run with qFatal.
        if (!bytesSicherSchreiben(pfad, datenZuBytes(d), &fehler))
            qFatal("%s", qPrintable(fehler));
        return pfad;
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // The folder and the fake have to be in place before programmStarten, so that the start
        // already runs with them.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        fake = FakeDialoge();
        dialogeSetzen(&fake);
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        kunden = ordner->filePath(QStringLiteral("Kunden"));
        QDir().mkpath(kunden);
        QVERIFY(anlagenordnerSchreiben({kunden}));
        anlage(QStringLiteral("weber.dat"), QStringLiteral("KdBezeichnung=Weber; Alarmdauer=77"));
    }
    void cleanup()
    {
        // Set before the window is destroyed, so that a question coming up then gets No; the fake
        // stays installed until haupt is gone.
        fake.antwort = Antwort::Nein;
        haupt.reset();
        dialogeSetzen(nullptr);
        qunsetenv("TAD_PROGRAMMORDNER");
    }

    void oeffnetWieLaden_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<bool>("geladen");
        QTest::newRow("nothing unsaved") << false << QList<Antwort>{} << true;
        QTest::newRow("unsaved, thrown away") << true << QList<Antwort>{Antwort::Nein} << true;
        QTest::newRow("unsaved, cancelled") << true << QList<Antwort>{Antwort::Abbrechen} << false;
    }
    void oeffnetWieLaden()
    {
        QFETCH(bool, geaendert);
        QFETCH(QList<Antwort>, antworten);
        QFETCH(bool, geladen);
        if (geaendert)
            setzen(QStringLiteral("Alarmdauer=12"));
        fake.antworten = antworten;
        bool offenNachher = false;
        imRegister([&](frmAnlagen *d) {
            QCOMPARE(d->modell()->rowCount(), 1);
            QTest::keyClick(d->txtSuche, Qt::Key_Down);
            QTest::keyClick(d->grdAnlagen, Qt::Key_Return);
            offenNachher = d->isVisible();
            // A refused load leaves the register open, and trigger() below would not return until
            // it is closed.
            if (offenNachher)
                d->reject();
        });
        haupt->mnuAnlagen->trigger();
        QCOMPARE(fake.meldungen.size(), geaendert ? 1 : 0);
        QCOMPARE(offenNachher, !geladen);
        // Record fields are padded with blanks, hence trimmed. In the cancelled row both sides are
        // false: the record must not have become Weber's.
        QCOMPARE(Daten.KdBezeichnung.trimmed() == QLatin1String("Weber"), geladen);
        if (geladen) {
            QCOMPARE(int(Daten.Alarmdauer), 77);
            // The canonical path is compared because the temporary folder may be reached through a
            // symbolic link, and its plain path would then differ.
            QCOMPARE(haupt->txtStatus->text(), QFileInfo(QDir(kunden).filePath(QStringLiteral("weber.dat"))).canonicalFilePath());
            QCOMPARE(aktuelleDatei(), haupt->txtStatus->text());
        }
    }

    // The tool-bar picture opens the same window; "Neu" saves a fresh
    // record into the folder under a name of its own and opens the
    // customer data.
    void neueAnlage()
    {
        // The answer to the save dialog is laid down first; the queued click on "Neu" then runs
        // through to the end without anybody at the keyboard.
        fake.dateiAntwort = QDir(kunden).filePath(QStringLiteral("brandl.dat"));
        imRegister([](frmAnlagen *d) { QTest::mouseClick(d->cmdNeu, Qt::LeftButton); });
        emit haupt->picAnlagen->links();
        QCOMPARE(fake.dateiDialoge.size(), 1);
        QCOMPARE(QFileInfo(fake.dateiDialoge.at(0).ordner).canonicalFilePath(), QFileInfo(kunden).canonicalFilePath());
        QCOMPARE(QFileInfo(fake.dateiDialoge.at(0).name).fileName(),
                 LadeText(text::NeueAnlage) + QStringLiteral(".dat"));
        QVERIFY(QFile::exists(*fake.dateiAntwort));
        QCOMPARE(dateiLesen(*fake.dateiAntwort).status, LadeStatus::Ok);
        QCOMPARE(aktuelleDatei(), *fake.dateiAntwort);
        QVERIFY(!DatenGeaendert());
        QTRY_VERIFY(haupt->MDIArea->activeSubWindow()
                    && haupt->MDIArea->activeSubWindow()->widget()->objectName() == QLatin1String("frmKundenDaten"));
    }

    // "Datei" > "Verlauf…" is the loaded file's history; a record of no
    // file has none, which is said.
    void verlaufDerGeladenenDatei()
    {
        haupt->mnuVerlauf->trigger();
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen.at(0).text, LadeText(text::VerlaufOhneDatei));
        QVERIFY(haupt->dateiLaden(QDir(kunden).filePath(QStringLiteral("weber.dat"))));
        QString titel;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<frmVerlauf *>(QApplication::activeModalWidget());
            QVERIFY(d);
            titel = d->windowTitle();
            d->reject();
        });
        haupt->mnuVerlauf->trigger();
        QCOMPARE(titel, LadeText(text::VerlaufTitel).arg(QStringLiteral("Weber")));
    }

    // From the register to an installation's history to a past state: it
    // loads as a backup does (Save then offers a new file), and both
    // windows close.
    void vergangenerStand()
    {
        QString fehler;
        TADDaten frueher = anlagenDaten(QStringLiteral("KdBezeichnung=Weber; Alarmdauer=55"));
        // The backup carries 55 and weber.dat 77, so the Alarmdauer found at the end tells which
        // of the two states was loaded.
        const QString sicherung = *sicherungAnlegen(frueher, 7, SicherungsAktion::Gelesen,
                                                    QDateTime::currentDateTime().addDays(-3), &fehler);
        bool registerOffen = true;
        imRegister([&](frmAnlagen *d) {
            // Armed before the click on cmdVerlauf, since that click returns only when the history
            // has closed: the history's loop runs nested in the register's.
            QTimer::singleShot(0, this, [&] {
                auto *v = qobject_cast<frmVerlauf *>(QApplication::activeModalWidget());
                QVERIFY(v);
                v->lstVerlauf->setCurrentItem(v->lstVerlauf->topLevelItem(1));
                QTest::mouseClick(v->cmdStand, Qt::LeftButton);
            });
            QTest::mouseClick(d->cmdVerlauf, Qt::LeftButton);
            registerOffen = d->isVisible();
        });
        haupt->mnuAnlagen->trigger();
        QVERIFY(!registerOffen);
        QCOMPARE(int(Daten.Alarmdauer), 55);
        QCOMPARE(haupt->txtStatus->text(), sicherung);
        QVERIFY(aktuelleDatei().isEmpty());
    }
};

QTEST_MAIN(TestAnlagenbefehle)
#include "test_anlagenbefehle.moc"
