// The loops, texts, message and codes dialogs in the running program: each
// opens from its menu item and its overview elements, a confirmed change
// shows in the overview and its key sequence, and a main text built with
// the keyboard reaches the saved file.

#include "fakedialoge.h"
#include "core/model/programmzustand.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/editors/editorfenster.h"
#include "gui/editors/frmcodes.h"
#include "gui/editors/frmscall.h"
#include "gui/overview/frmausgabe.h"
#include "gui/overview/uebersicht.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

// Starts the program's main window afresh for each test run, including each data row, and drives
// it with menu triggers, clicks and keys. Questions to the user go to one fake object, which has
// to be in place before the window starts and until it is gone. Tests reach the current dialog
// through offen(), wait for it to close after confirming, and only then read the overview. The
// temporary folder is shared by all the runs.
class TestEditoraufrufe : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    std::unique_ptr<frmMDITAD> haupt;
    FakeDialoge fake;

    EditorFenster *offen() { return EditorFenster::offen(); }
    QWidget *element(const QString &name) { return uebersicht()->findChild<QWidget *>(name); }
    // Read as a property, so the widget's class does not matter here; the element itself must
    // exist.
    QString tastenfolge() { return element(QStringLiteral("txtStatus1"))->property("plainText").toString(); }
    // Presses Tab (or Shift+Tab) until ziel has the focus, as a person would.
    void tabBis(QWidget *ziel, Qt::Key taste = Qt::Key_Tab)
    {
        // Each key goes to whatever has the focus at that moment, so the walk follows the real tab
        // order. Twenty presses are the limit, which ends the loop if ziel is never reached.
        for (int i = 0; i < 20 && !ziel->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), taste);
        // A failure here returns from this helper only; the calling test is marked as failed but
        // runs on.
        QVERIFY2(ziel->hasFocus(), qPrintable(ziel->objectName()));
    }

private slots:
    void initTestCase()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        deutschLaden();
    }
    void init()
    {
        // Answers and file names set by the previous test must not carry over.
        fake = FakeDialoge();
        dialogeSetzen(&fake);
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
    }
    void cleanup()
    {
        // A test that failed halfway can leave its dialog open.
        if (offen())
            offen()->schliessen();
        QTRY_VERIFY(!offen());
        fake.antwort = Antwort::Nein;   // no saving when the program ends
        haupt.reset();
        // Only after the window is destroyed, because ending the program may still ask the fake.
        dialogeSetzen(nullptr);
    }

    void openedFrom_data()
    {
        QTest::addColumn<QString>("weg");      // menu item, or element of the overview
        QTest::addColumn<QString>("dialog");
        const QString a = QStringLiteral("frmAlarmschleifen"), t = QStringLiteral("frmTexte"),
                      s = QStringLiteral("frmScall"), c = QStringLiteral("frmCodes");
        QTest::newRow("mnuAlarmschleifen") << "mnuAlarmschleifen" << a;
        QTest::newRow("mnuTexte") << "mnuTexte" << t;
        QTest::newRow("mnuScall") << "mnuScall" << s;
        QTest::newRow("mnuCodes") << "mnuCodes" << c;
        // The row name is also the value of weg, so a failure names the element that was clicked.
        for (const char *e : {"Image13_0", "Image13_1", "Image13_2"})
            QTest::newRow(e) << e << a;
        for (const char *e : {"Image17", "Image18", "lblTextS"})
            QTest::newRow(e) << e << t;
        QTest::newRow("lblScall") << "lblScall" << s;
        QTest::newRow("imgNoPhone") << "imgNoPhone" << s;
        QTest::newRow("lblAktivierungscode") << "lblAktivierungscode" << c;
        QTest::newRow("lblBestaetigungscode") << "lblBestaetigungscode" << c;
    }
    void openedFrom()
    {
        QFETCH(QString, weg);
        QFETCH(QString, dialog);
        if (weg.startsWith(QLatin1String("mnu"))) {
            // A new row starting with "mnu" needs an entry here too: value() gives a null pointer
            // for an unknown name, and trigger() would be called on it.
            const QHash<QString, QAction *> menue{{"mnuAlarmschleifen", haupt->mnuAlarmschleifen},
                                                  {"mnuTexte", haupt->mnuTexte},
                                                  {"mnuScall", haupt->mnuScall},
                                                  {"mnuCodes", haupt->mnuCodes}};
            menue.value(weg)->trigger();
        } else {
            // imgNoPhone is taken from the main window's member, the other elements are looked up
            // by object name below the overview.
            QWidget *w = weg == QLatin1String("imgNoPhone") ? haupt->imgNoPhone : element(weg);
            QVERIFY2(w, qPrintable(weg));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        }
        QTRY_VERIFY(offen());
        QCOMPARE(offen()->objectName(), dialog);
        // Over the overview, in the main window's area, with the main window locked.
        QVERIFY(qobject_cast<QMdiSubWindow *>(offen()->parentWidget()));
        QVERIFY(!haupt->mnuTAD->menuAction()->isEnabled());
    }

    void confirmedChangeShows()
    {
        haupt->mnuCodes->trigger();
        auto *c = qobject_cast<frmCodes *>(offen());
        QVERIFY(c);
        c->cboAktivierungsCode->setCurrentIndex(4);   // "5"
        QTest::mouseClick(c->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!offen());
        QVERIFY(qobject_cast<QLabel *>(element(QStringLiteral("lblAktivierungscode")))->text().endsWith("[5]"));
        // Index 4 is the entry "5", which gives "[5]" in the label and 83#5# here. The leading
        // space keeps a longer number that merely ends in 83 from matching.
        QVERIFY2(tastenfolge().contains(QLatin1String(" 83#5#")), qPrintable(tastenfolge()));

        haupt->mnuScall->trigger();
        auto *s = qobject_cast<frmScall *>(offen());
        QVERIFY(s);
        QTest::keyClicks(s->txtScall, QStringLiteral("47 11*"));
        QTest::keyClick(s->txtScall, Qt::Key_Return);
        QTRY_VERIFY(!offen());
        QVERIFY(qobject_cast<QLabel *>(element(QStringLiteral("lblScall")))->text().endsWith("[47 11*]"));
        // The typed space stays in the label but not in the key sequence: "47 11*" is sent as
        // 4711*.
        QVERIFY2(tastenfolge().contains(QLatin1String(" 4*#4711*#")), qPrintable(tastenfolge()));
        QVERIFY(haupt->mnuTAD->menuAction()->isEnabled());   // unlocked again
    }

    void mainTextByKeyboardReachesTheFile()
    {
        haupt->mnuTexte->trigger();
        QTRY_VERIFY(offen());
        auto *quelle = offen()->findChild<QListWidget *>(QStringLiteral("lstHauptTextQuelle"));
        auto *leeren = offen()->findChild<QPushButton *>(QStringLiteral("cmdHauptTextClear"));
        auto *add = offen()->findChild<QPushButton *>(QStringLiteral("cmdHauptTextAdd"));
        QTRY_VERIFY(quelle->hasFocus());   // the first control
        tabBis(leeren);
        QTest::keyClick(leeren, Qt::Key_Space);
        // "Gerät 2 meldet *": each word picked in the list, then Add.
        for (int zeile : {11, 1, 12, 31}) {
            tabBis(quelle, Qt::Key_Backtab);
            // Home makes the count absolute: row 11 is always eleven presses of Down, wherever the
            // last word left the selection.
            QTest::keyClick(quelle, Qt::Key_Home);
            for (int i = 0; i < zeile; ++i)
                QTest::keyClick(quelle, Qt::Key_Down);
            tabBis(add);
            QTest::keyClick(add, Qt::Key_Space);
        }
        // Each added word brings a space after it, hence the one at the end; the overview below
        // shows one in front instead.
        QCOMPARE(offen()->findChild<QLineEdit *>(QStringLiteral("txtHauptText"))->text(),
                 QStringLiteral("Gerät 2 meldet * "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!offen());
        QCOMPARE(element(QStringLiteral("txtHauptText"))->property("plainText").toString(),
                 QStringLiteral(" Gerät 2 meldet *"));

        const QString pfad = ordner.filePath(QStringLiteral("text.dat"));
        // Must be set before Ctrl+S, since saving asks the fake for the file name.
        fake.dateiAntwort = pfad;
        QTest::keyClick(haupt.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(pfad));
        QProcess p;
        // A separate process reads the file, so the check does not depend on the state of the
        // running program.
        p.start(QStringLiteral(TADTOOL), {QStringLiteral("show"), pfad});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QJsonArray woerter = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("Haupttext").toArray();
        // The file's numbers are one above the list rows: 11, 1, 12, 31 become 12, 2, 13, 32. The
        // six places left of the ten hold 255.
        QCOMPARE(woerter, (QJsonArray{12, 2, 13, 32, 255, 255, 255, 255, 255, 255}));
    }
};

QTEST_MAIN(TestEditoraufrufe)
#include "test_editoraufrufe.moc"
