// The main window after a real start-up: status fields, the lock while a
// dialog is open, tool-bar buttons and help topics, sizing, the quick-info
// switch, the commands that need the port, Load and Save, shutdown.

#include "fakedialoge.h"
#include "testdaten.h"
#include "testschrift.h"
#include "pdfseiten.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldtabelle.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/editors/editoren.h"
#include "gui/editors/editorfenster.h"
#include "simulator/ptysimulator.h"
#include "gui/editors/frmkundendaten.h"
#include "gui/overview/frmausgabe.h"
#include "gui/overview/uebersicht.h"
#include "gui/common/fensterposition.h"
#include "gui/common/quickinfo.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/print/druckbefehle.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

class TestHauptfenster : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    // The one running main window. A test that needs another start-up resets it first, so the old
    // window is gone before settings are written and programmStarten() runs again.
    std::unique_ptr<frmMDITAD> haupt;
    FakeDialoge fake;

    // The settings file of the started program, which lies in the folder named by
    // TAD_PROGRAMMORDNER. Tests read it to see what was stored, and write it between two starts or
    // before a command that looks there.
    QString ini() const { return ordner->filePath(QStringLiteral("tad-remote.ini")); }
    // Waits for the window to be exposed, because clicks and geometry checks need it on the
    // screen. unbekannteStufeBeimStartFragtNicht() calls programmStarten() itself, since there the
    // window stays hidden and this wait would fail.
    void starten()
    {
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
    }
    void klick(QWidget *w, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(w, b, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    }
    // Closes every transfer dialog that opens while it lives and records its
    // name: the commands must not reach them here.
    struct TransferWache {
        QStringList geoeffnet;
        std::function<void()> vorher;   // looks at the program while the dialog is up
        QTimer timer;
        TransferWache()
        {
            // The timer is a member and also the context of the connection, so no tick can reach
            // the captured this after the struct is gone. A tick runs inside the event loop of the
            // modal dialog that blocks the command; reject() ends that loop, and the command under
            // test returns.
            QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    geoeffnet << d->objectName();
                    // Called before reject(), while the command is still held up by the dialog, so
                    // it sees the program in the middle of the transfer.
                    if (vorher)
                        vorher();
                    d->reject();
                }
            });
            timer.start(20);
        }
    };
    // Looks up a widget by object name anywhere below the main window, and gives null when there
    // is none, for example when an editor is not open.
    QWidget *feld(const char *name) const { return haupt->findChild<QWidget *>(QString::fromLatin1(name)); }
    // The entries of the five menus in the menu bar, and mnuKunden as an action of its own.
    QList<QAction *> gesperrteMenues() const
    {
        return {haupt->mnuDatei->menuAction(), haupt->mnuTAD->menuAction(), haupt->mnuDaten->menuAction(),
                haupt->mnuEinstell->menuAction(), haupt->mnuHelp->menuAction(), haupt->mnuKunden};
    }
    // Compares every part with the wanted state, so it fails for one that stayed locked as well as
    // for one that was missed. The picture buttons are judged by the image they show, Disable
    // while locked, and the bars and the armed box by isEnabled().
    void verifyGesperrt(bool gesperrt)
    {
        for (QAction *a : gesperrteMenues())
            QVERIFY2(a->isEnabled() == !gesperrt, qPrintable(a->text()));
        for (BildKnopf *k : haupt->knoepfe())
            QVERIFY2((k->bild() == BildKnopf::Bild::Disable) == gesperrt, qPrintable(k->objectName()));
        QCOMPARE(haupt->picMenu->isEnabled(), !gesperrt);
        QCOMPARE(haupt->Picture1->isEnabled(), !gesperrt);
        QCOMPARE(haupt->chkScharf->isEnabled(), !gesperrt);
    }
    // Writes a file into the test's folder and returns its path. The file is closed when f goes
    // out of scope, so its bytes are written by the time the caller uses the path. Empty content
    // gives an empty file.
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = ordner->filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }

private slots:
    void initTestCase() { deutschLaden(); }

    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // Folder and fake come before starten(), because the program reads its settings during the
        // start and can already show a message then, as it does for a unit of an unsupported
        // level.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        fake = FakeDialoge();
        dialogeSetzen(&fake);
        starten();
    }

    void cleanup()
    {
        // Edits a test left unsaved can raise a question when the window closes, and No answers
        // it. The window goes while the fake is still registered, and the folder variable is
        // removed last.
        fake.antwort = Antwort::Nein;
        haupt.reset();
        dialogeSetzen(nullptr);
        qunsetenv("TAD_PROGRAMMORDNER");
    }

    void ersterStart()
    {
        QCOMPARE(haupt->windowTitle(), QStringLiteral("TAD - Remote"));
        QCOMPARE(haupt->txtCOM->text(), QStringLiteral("COM: Offline"));
        QCOMPARE(haupt->txtCOM->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(haupt->txtStatus->text(), QStringLiteral("keine Datei geladen"));
        QCOMPARE(int(gFirmware), 7);
        QCOMPARE(haupt->txtFirmWare->text(), QStringLiteral("Firmware:  7"));
        QCOMPARE(haupt->txtFirmWare->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
        QVERIFY(!gPortOnline);
        QVERIFY(haupt->mnuQuickInfo->isChecked());
        QVERIFY(!haupt->mnuLanguage->menuAction()->isVisible());
        QVERIFY(haupt->mnuDeutsch->isChecked());
        QVERIFY(!DatenGeaendert());
        QVERIFY(uebersicht());
        QCOMPARE(haupt->MDIArea->subWindowList().size(), 1);
        verifyGesperrt(false);
        // The first start already writes a port to the settings, and with it the field shows
        // Offline. gespeicherterPortIstOnline() stores 2 under the same key and gets an online
        // port.
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("Port"), QString()), QStringLiteral("5"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void gespeicherterPortIstOnline()
    {
        haupt.reset();
        // Stored between two starts, since the port is taken from the settings while the program
        // starts.
        profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("2"));
        starten();
        // The field shows the port number and the last part of the device path only; the whole
        // path goes into the accessible description. comFolgtPortSetzen() has the example written
        // out: /dev/ttyUSB7 appears as ttyUSB7.
        QCOMPARE(haupt->txtCOM->text(), QStringLiteral("COM: 2 (%1)").arg(QFileInfo(portGeraetVorgabe(2)).fileName()));
        QCOMPARE(haupt->txtCOM->accessibleDescription(), portGeraetVorgabe(2));
        QCOMPARE(haupt->txtCOM->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
        QVERIFY(gPortOnline);
        // No unit answers: the level is whatever the query returned.
        QCOMPARE(int(gFirmware), 0);
        QCOMPARE(haupt->txtFirmWare->text(), QStringLiteral("Firmware: ?"));
        QCOMPARE(haupt->txtFirmWare->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

    // A unit of an unsupported level found at start-up ends the program; the
    // fresh defaults are nothing to save, so no save question comes first.
    void unbekannteStufeBeimStartFragtNicht()
    {
        haupt.reset();
        PtySimulator einheit(Simulator(8, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1"));
        // Port 1 leads to the pseudo terminal of the simulator. It has to be set before the start,
        // so that the query at start-up reaches the simulated unit and gets level 8.
        portGeraetSetzen(ini(), 1, einheit.pfad());
        // The program asks the application to quit; this test run goes on.
        struct QuitAbfangen : QObject {
            // A queued call to the application object arrives as a MetaCall event, so a quit
            // requested that way is swallowed here. Other queued calls to qApp are dropped too
            // while the filter is installed, which is why it covers just the one start.
            bool eventFilter(QObject *o, QEvent *e) override { return o == qApp && e->type() == QEvent::MetaCall; }
        } abfangen;
        qApp->installEventFilter(&abfangen);
        fake.meldungen.clear();
        // As in a new process: nothing was loaded or saved before.
        zustand().datenErsetzen(leereDaten());
        // Remembers the emptied record as the saved state, so that replacing it does not itself
        // count as an unsaved edit and bring up the question this test rules out.
        StandMerken();
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        qApp->removeEventFilter(&abfangen);
        QStringList texte;
        for (const Meldung &m : fake.meldungen)
            texte << m.text;
        // One message in all: a save question would be a second one, before or after the message
        // about the level.
        QCOMPARE(texte.size(), 1);
        QVERIFY(texte.constFirst().startsWith(LadeText(text::FirmwareNichtUnterstuetzt) + QStringLiteral("8")));
        QVERIFY(!haupt->isVisible());
    }

    // Texts are compared with their & marks, and separators as "-", so order, access keys and
    // grouping are checked together. A new menu entry has to be added to the list here as well.
    void menueTexteUndTasten()
    {
        QStringList oben;
        for (QAction *a : haupt->menuBar()->actions())
            oben << a->text();
        QCOMPARE(oben, (QStringList{"&Datei", "&TAD-Einstellungen", "&Datenübertragung",
                                    "&Programm-Einstellungen", "&Hilfe"}));
        QStringList datei;
        for (QAction *a : haupt->mnuDatei->actions())
            datei << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(datei, (QStringList{"&Laden", "&Anlagen…", "&Speichern", "Ver&gleichen…", "Sic&herungen…", "Verla&uf…", "-", "&Kundendaten", "-", "Drucker&schriftart wählen",
                                     "&Drucken", "Druck&vorschau", "Text mit &Prüfung der Einstellungen", "-", "&Ende"}));
        for (QMenu *m : {haupt->mnuDruck, haupt->mnuVorschau}) {
            QStringList druck;
            for (QAction *a : m->actions())
                druck << a->text();
            QCOMPARE(druck, (QStringList{"&Grafik", "&Text"}));
        }
        QCOMPARE(haupt->mnuLoad->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(haupt->mnuSave->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(haupt->mnuHelpInh->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(haupt->mnuDaten->actions().at(2)->isSeparator(), true);
        QCOMPARE(haupt->mnuHelp->actions().at(3)->isSeparator(), true);
        QCOMPARE(haupt->mnuHelp->actions().at(4)->text(), QStringLiteral("&Info"));
    }

    void verborgenesSprachmenue()
    {
        haupt->mnuHolland->trigger();
        // The language is an offset into the text table, 0 for German. Choosing an offset without
        // texts empties the titles, which makes it visible below that switching back fills them in
        // again.
        QCOMPARE(int(gSprache), 10000);
        QVERIFY(haupt->mnuHolland->isChecked());
        QVERIFY(!haupt->mnuDeutsch->isChecked() && !haupt->mnuEnglisch->isChecked());
        // There are no texts at that offset.
        QCOMPARE(haupt->mnuDatei->title(), QString());
        // Going back has to reach more than the menus: the status text and the tips of the tool
        // buttons are checked too.
        haupt->mnuDeutsch->trigger();
        QCOMPARE(int(gSprache), 0);
        QVERIFY(haupt->mnuDeutsch->isChecked() && !haupt->mnuHolland->isChecked());
        QCOMPARE(haupt->mnuDatei->title(), QStringLiteral("&Datei"));
        QCOMPARE(haupt->txtStatus->text(), QStringLiteral("keine Datei geladen"));
        QCOMPARE(haupt->picOpen->property("tadQuickinfo").toString(), QStringLiteral("Datei öffnen"));
    }

    void sperreWaehrendEinDialogOffenIst()
    {
        {
            // The guard locks when it is made and unlocks when its scope ends. The locks are
            // counted, so the end of the inner guard only takes the depth back to 1, and the
            // window is freed when the outer one ends as well.
            const Hauptsperre aussen(haupt.get());
            verifyGesperrt(true);
            {
                // A section inside (the query inside a send) leaves the window locked.
                const Hauptsperre innen;
                verifyGesperrt(true);
            }
            verifyGesperrt(true);
            QCOMPARE(haupt->sperrTiefe(), 1);
            // Neither the click nor the shortcuts may get through the lock; a command that ran
            // would leave a file dialog in the fake.
            klick(haupt->picOpen);
            QTest::keyClick(haupt.get(), Qt::Key_L, Qt::ControlModifier);
            QTest::keyClick(haupt.get(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(fake.dateiDialoge.isEmpty());
        }
        verifyGesperrt(false);
        // One unlock too many is not a lock the next section would miss.
        haupt->EnableMain();
        QCOMPARE(haupt->sperrTiefe(), 0);
        {
            // With the depth kept at 0 by the surplus unlock, one new guard is enough to lock. Had
            // it dropped to -1, this lock would only bring it back to 0.
            const Hauptsperre wieder;
            verifyGesperrt(true);
        }
        verifyGesperrt(false);
        // The same shortcut now opens the dialog, so it was the lock that stopped it before and
        // not a key that went nowhere.
        QTest::keyClick(haupt.get(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(fake.dateiDialoge.size(), 1);
    }

    void kundendatenSperrenBisZumSchliessen()
    {
        klick(haupt->picKunde);
        auto *dlg = haupt->findChild<frmKundenDaten *>();
        QVERIFY(dlg);
        verifyGesperrt(true);
        // The editor is the content of an MDI subwindow, so its parent is the frame that carries
        // the close box. That frame has to fill the whole viewport.
        auto *sub = qobject_cast<QMdiSubWindow *>(dlg->parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->geometry(), haupt->MDIArea->viewport()->rect());
        // The close box counts as closing too.
        sub->close();
        // Waits, because the editor may be deleted only when events are processed after close().
        // The lock is checked once it is gone.
        QTRY_VERIFY(!haupt->findChild<frmKundenDaten *>());
        verifyGesperrt(false);
    }

    void knoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("thema");
        QTest::addColumn<QString>("tipp");
        // The single trace a left click must leave: an entry of fake.ablauf, or "ende" or "kunde",
        // which the test adds itself.
        QTest::addColumn<QString>("wirkung");
        QTest::newRow("picOpen") << "picOpen" << 40 << "Datei öffnen" << "oeffnen";
        QTest::newRow("picSave") << "picSave" << 50 << "Datei speichern" << "speichern";
        QTest::newRow("picPrint") << "picPrint" << 80 << "Text drucken" << "drucker";
        QTest::newRow("picPrintGr") << "picPrintGr" << 70 << "Grafik drucken" << "drucker";
        QTest::newRow("picExit") << "picExit" << 90 << "Programm beenden" << "ende";
        // The three transfer buttons end in a message here, since a fresh start is offline.
        QTest::newRow("picP2A") << "picP2A" << 310 << "Daten von PC an TAD senden" << "meldung";
        QTest::newRow("picRemote") << "picRemote" << 320 << "Fernprogrammierung (TAD als Modem)" << "meldung";
        QTest::newRow("picA2P") << "picA2P" << 330 << "Daten von TAD an PC rücklesen" << "meldung";
        QTest::newRow("picKunde") << "picKunde" << 60 << "Kundendaten" << "kunde";
    }
    void knoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(int, thema);
        QFETCH(QString, wirkung);
        auto *k = haupt->findChild<BildKnopf *>(knopf);
        QVERIFY(k);
        QTEST(k->property("tadQuickinfo").toString(), "tipp");
        // Two effects leave nothing in fake.ablauf, so they are added by looking at the window:
        // hidden means the program ended, and an open customer editor means its button worked.
        // That way one list comparison covers every button and also catches a second, unwanted
        // effect.
        auto wirkungen = [&] {
            QStringList w = fake.ablauf;
            if (!haupt->isVisible())
                w << QStringLiteral("ende");
            if (haupt->findChild<frmKundenDaten *>())
                w << QStringLiteral("kunde");
            return w;
        };

        // Right button: pressed image while held, then help instead of the command.
        const QPoint mitte(k->width() / 2, k->height() / 2);
        QTest::mousePress(k, Qt::RightButton, Qt::NoModifier, mitte);
        QCOMPARE(k->bild(), BildKnopf::Bild::Dn);
        QTest::mouseRelease(k, Qt::RightButton, Qt::NoModifier, mitte);
        QCOMPARE(k->bild(), BildKnopf::Bild::Up);
        QCOMPARE(fake.hilfe, QList<int>{thema});
        QVERIFY(wirkungen().isEmpty());

        // Released beside the button: nothing runs.
        QTest::mousePress(k, Qt::LeftButton, Qt::NoModifier, mitte);
        QTest::mouseRelease(k, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
        QCOMPARE(k->bild(), BildKnopf::Bild::Up);
        QVERIFY(wirkungen().isEmpty());

        klick(k);
        QCOMPARE(wirkungen(), QStringList{wirkung});
    }

    // Resting on a control of the bars shows its tip; every control of the
    // bars carries a name for screen readers (the telephone's says whether
    // the report is on, its tip what it is).
    void leistenTippsUndNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tipp");
        QTest::addColumn<QString>("tippText");
        QTest::newRow("picOpen") << "picOpen" << "Datei öffnen" << true << QString();
        QTest::newRow("picA2P") << "picA2P" << "Daten von TAD an PC rücklesen" << false << QString();
        QTest::newRow("Image1") << "Image1" << "Kundendaten" << false << QString();
        QTest::newRow("txtCOM") << "txtCOM" << "serielle Schnittstelle" << true << QString();
        QTest::newRow("imgNoPhone") << "imgNoPhone" << "Scharf- / Unscharfmeldung via Telefon: aus" << true
                                    << "Scharf- / Unscharfmeldung via Telefon";
        QTest::newRow("txtBezeichnung") << "txtBezeichnung" << "Bezeichnung" << false << QString();
        QTest::newRow("txtFirmWare") << "txtFirmWare" << "Firmware" << false << QString();
        QTest::newRow("txtStatus") << "txtStatus" << "Aktuelle Datei" << false << QString();
        QTest::newRow("chkScharf") << "chkScharf" << "Scharf" << false << QString();
    }
    void leistenTippsUndNamen()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, tipp);
        QFETCH(QString, tippText);
        // An empty column means that the tip equals the name. Only imgNoPhone has a text of its
        // own, because its name also says that the report is off.
        if (tippText.isEmpty())
            tippText = text;
        QWidget *w = haupt->Picture1->findChild<QWidget *>(name);
        if (!w)
            w = haupt->picMenu->findChild<QWidget *>(name);
        QVERIFY(w);
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(w);
        QVERIFY(zugang);
        // The & of an access key can be part of the reported name, so it is taken out before the
        // comparison.
        QCOMPARE(zugang->text(QAccessible::Name).remove(QLatin1Char('&')), text);
        if (qobject_cast<BildKnopf *>(w)) {
            // A picture button has to be announced as a button and offer an action, or a screen
            // reader could neither name its kind nor press it.
            QCOMPARE(zugang->role(), QAccessible::Button);
            QVERIFY(zugang->actionInterface());
        }
        if (!tipp)
            return;
        QWidget *fenster = quickInfoFenster();
        // The first move brings the pointer onto the widget and the second lets it rest in the
        // middle. The tip comes after a delay, so the test waits for it up to 2.5 seconds.
        QTest::mouseMove(w, QPoint(2, 2));
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(fenster->isVisible(), 2500);
        // The tip window puts four blanks in front of the text.
        QCOMPARE(fenster->findChild<QLabel *>()->text(), QStringLiteral("    ") + tippText);
        TipAus();
    }

    void statusleisteHilfe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("thema");
        QTest::newRow("txtCOM") << "txtCOM" << 1080;
        QTest::newRow("Image2") << "Image2" << 1080;
        QTest::newRow("Image3") << "Image3" << 1070;
        QTest::newRow("Image4") << "Image4" << 1085;
        QTest::newRow("chkScharf") << "chkScharf" << 800;
        QTest::newRow("imgNoPhone") << "imgNoPhone" << 965;
        QTest::newRow("Image1") << "Image1" << 980;
    }
    void statusleisteHilfe()
    {
        QFETCH(QString, name);
        QFETCH(int, thema);
        // The overview has elements of the same names; these are the bars'.
        QWidget *w = haupt->Picture1->findChild<QWidget *>(name);
        if (!w)
            w = haupt->picMenu->findChild<QWidget *>(name);
        QVERIFY(w);
        // The armed box is one of the rows. A click with the right button must open its help
        // without switching it.
        const bool vorher = haupt->chkScharf->isChecked();
        klick(w, Qt::RightButton);
        QCOMPARE(fake.hilfe, QList<int>{thema});
        QCOMPARE(haupt->chkScharf->isChecked(), vorher);
    }

    // After start-up Space arms nothing; Tab goes from the overview through
    // its elements, the status bar and the tool bar back to it, so the armed
    // box takes the focus only from Tab or a click, and the focus is always
    // visible. F6 and Shift+F6 jump between the tool bar, the overview
    // (where its focus was) and the status bar.
    void fokusNachDemStart()
    {
        // focusWidget() gives a widget only while a window of the program is active, so being
        // exposed, as starten() ensures, is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        auto *ausgabe = haupt->findChild<frmAusgabe *>();
        QVERIFY(ausgabe);
        QCOMPARE(QApplication::focusWidget(), ausgabe);
        QVERIFY(ausgabe->findChild<QWidget *>(QStringLiteral("fokusrahmen"))->isVisible());
        // A screen reader announces where the focus landed.
        QCOMPARE(QAccessible::queryAccessibleInterface(ausgabe)->text(QAccessible::Name),
                 LadeText(text::UebersichtName));
        // Sent to whatever holds the focus after the start, which must not be the armed box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(int(Daten.Scharf), 0);
        QVERIFY(!haupt->chkScharf->isChecked());
        QCOMPARE(haupt->chkScharf->focusPolicy(), Qt::StrongFocus);
        QStringList folge;
        // Follows Tab until the focus is back on the overview. The limit of 80 steps keeps a
        // broken chain from looping for ever; the comparison after the loop then fails, because
        // the focus is somewhere else.
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == ausgabe)
                break;
            folge << QApplication::focusWidget()->objectName();
            // Reached by Tab, the box does react to Space and Scharf goes from 0 to 1. The focus
            // frame of the overview must be gone by then, or two places would look focused.
            if (QApplication::focusWidget() == haupt->chkScharf) {
                QVERIFY(!ausgabe->findChild<QWidget *>(QStringLiteral("fokusrahmen"))->isVisible());
                QTest::keyClick(haupt->chkScharf, Qt::Key_Space);
                QCOMPARE(int(Daten.Scharf), 1);
            }
        }
        QCOMPARE(QApplication::focusWidget(), ausgabe);
        QCOMPARE(folge.first(), QStringLiteral("Image8"));
        // The expected order after the overview: the status fields, then the tool buttons as
        // knoepfe() lists them, and the designation field last. The comparison below runs from
        // txtCOM to the end of the chain, so an extra stop fails as well as a missing one.
        QStringList leisten{"txtCOM", "txtFirmWare", "chkScharf", "txtStatus", "imgNoPhone"};
        for (BildKnopf *k : haupt->knoepfe())
            leisten << k->objectName();
        leisten << "txtBezeichnung";
        const qsizetype status = folge.indexOf("txtCOM");
        // More than 20 stops before the status bar show that Tab really went through the
        // overview's elements and did not skip them.
        QVERIFY(status > 20);
        QCOMPARE(folge.mid(status), leisten);

        // An element inside the overview gets the focus, so that the jump back has something to
        // restore: F6 must return to Image24 and not to the overview itself.
        auto *element = ausgabe->findChild<QWidget *>(QStringLiteral("Image24"));
        element->setFocus();
        // Sends F6 to the widget with the focus and returns the one that has it afterwards. The
        // checks go from Image24 to txtCOM, to the first tool button and back to Image24; with
        // Shift the way leads from there to the first tool button again.
        const auto f6 = [](Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, m);
            return QApplication::focusWidget();
        };
        // A screen reader says which bar it has landed in.
        const auto leiste = [](QWidget *w) {
            // Takes role and name from the accessible parent of the widget. The result is empty
            // when that parent is neither a tool bar nor a status bar, so the comparison fails if
            // the grouping is lost.
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w)->parent();
            return i->role() == QAccessible::ToolBar || i->role() == QAccessible::StatusBar
                       ? QStringLiteral("%1 %2").arg(int(i->role())).arg(i->text(QAccessible::Name))
                       : QString();
        };
        QCOMPARE(f6(), haupt->txtCOM);
        QCOMPARE(leiste(haupt->txtCOM), QStringLiteral("%1 Statusleiste").arg(int(QAccessible::StatusBar)));
        QCOMPARE(f6(), haupt->knoepfe().first());
        QCOMPARE(leiste(haupt->knoepfe().first()), QStringLiteral("%1 Werkzeugleiste").arg(int(QAccessible::ToolBar)));
        QCOMPARE(f6(), element);
        QCOMPARE(f6(Qt::ShiftModifier), haupt->knoepfe().first());
        // Enter on a button runs its command, as a click does.
        QTest::keyClick(haupt->picKunde, Qt::Key_Return);
        QVERIFY(EditorFenster::offen());
        // An editor left open would make closing the main window ask first, as
        // beendenBeiOffenemDialog() shows.
        EditorFenster::offen()->schliessen();
    }

    void langeBezeichnungZeigtIhrenAnfang()
    {
        // QLineEdit::setText() leaves the cursor at the end, which scrolls a long text so that its
        // beginning is out of sight. The cursor position 0 is what keeps the start of the
        // designation readable.
        const QString lang = QStringLiteral("Lagerhalle Nord, Tor 3, Rampe links 0815");
        zustand().aendern([&](TADDaten &d) { d.KdBezeichnung = lang; });
        QCOMPARE(haupt->txtBezeichnung->text(), lang);
        QCOMPARE(haupt->txtBezeichnung->cursorPosition(), 0);
    }

    void scharfKaestchenSchreibtDenDatensatz()
    {
        // A fixed starting value, so that the two clicks have to give exactly 1 and then 0.
        zustand().aendern([&](TADDaten &d) { d.Scharf = 0; });
        klick(haupt->chkScharf);
        QCOMPARE(int(Daten.Scharf), 1);
        klick(haupt->chkScharf);
        QCOMPARE(int(Daten.Scharf), 0);
        // Set by a change of the record, it does not run the command.
        zustand().aendern([&](TADDaten &d) { d.Scharf = 1; });
        QVERIFY(haupt->chkScharf->isChecked());
        QCOMPARE(int(Daten.Scharf), 1);
    }

    // The status fields follow the state owner themselves: with the
    // overview deaf to it, a change of the record or the level still
    // reaches them.
    void statusFolgtDemZustand_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("daten");
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<bool>("scharf");
        QTest::addColumn<QString>("firmwareText");
        QTest::addColumn<bool>("rot");
        QTest::addColumn<bool>("telefon");
        QTest::newRow("fresh record") << 7 << QString() << "Kunde" << false << "Firmware:  7" << false << false;
        QTest::newRow("level unknown") << 0 << QString() << "Kunde" << false << "Firmware: ?" << true << false;
        // The blanks around the designation are missing in the field, and both flags are 1, so the
        // box is ticked and the telephone shown.
        QTest::newRow("designation trimmed, armed, report on")
            << 6 << "KdBezeichnung=  Lager Nord ; Scharf=1; ScharfMeldung=1" << "Lager Nord" << true << "Firmware:  6"
            << false << true;
        // The two flags treat a value other than 0 and 1 differently: Scharf 3 counts as armed,
        // while ScharfMeldung 3 does not count as a report that is on.
        QTest::newRow("Scharf 3 armed") << 7 << "Scharf=3; ScharfMeldung=3" << "Kunde" << true << "Firmware:  7"
                                        << false << false;
    }
    void statusFolgtDemZustand()
    {
        QFETCH(int, firmware);
        QFETCH(QString, daten);
        QFETCH(bool, telefon);
        // Cuts the connections from the state owner to the overview. disconnect() returns false
        // when there was nothing to cut, so the check also proves that the overview had been
        // listening.
        QVERIFY(QObject::disconnect(&zustand(), nullptr, uebersicht(), nullptr));
        zustand().firmwareSetzen(quint8(firmware));
        test::setzen(daten);
        QTEST(haupt->txtBezeichnung->text(), "bezeichnung");
        QTEST(haupt->chkScharf->isChecked(), "scharf");
        QTEST(haupt->txtFirmWare->text(), "firmwareText");
        QTEST(haupt->txtFirmWare->palette().color(QPalette::Text) == QColor(255, 0, 0), "rot");
        // isHidden() asks for the widget's own flag, whatever its parents do. Exactly one of the
        // two telephone pictures may be shown.
        QCOMPARE(!haupt->imgPhone->isHidden(), telefon);
        QCOMPARE(!haupt->imgNoPhone->isHidden(), !telefon);
    }

    // The port field follows portSetzen() alone, with no overview refresh.
    void comFolgtPortSetzen()
    {
        QVERIFY(QObject::disconnect(&zustand(), nullptr, uebersicht(), nullptr));
        // The path is stored before portSetzen(), because the field is filled with the device name
        // when the port changes.
        portGeraetSetzen(ini(), 3, QStringLiteral("/dev/ttyUSB7"));
        zustand().portSetzen(3);
        QVERIFY(gPortOnline);
        QCOMPARE(haupt->txtCOM->text(), QStringLiteral("COM: 3 (ttyUSB7)"));
        QCOMPARE(haupt->txtCOM->accessibleDescription(), QStringLiteral("/dev/ttyUSB7"));
        QCOMPARE(haupt->txtCOM->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
        zustand().portSetzen(kPortOffline);
        QVERIFY(!gPortOnline);
        QCOMPARE(haupt->txtCOM->text(), QStringLiteral("COM: Offline"));
        QCOMPARE(haupt->txtCOM->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

    void groesseNachMaximieren()
    {
        // The sizes are given in twips, 1440 to the inch. On a screen with 96 dots per inch that
        // is 15 twips to the pixel, so 9600 twips are 640 pixels; other resolutions give other
        // numbers, hence the conversion.
        const int breite = twipsZuPixel(haupt.get(), 9600);
        const int kind = twipsZuPixel(haupt.get(), 6400);
        QCOMPARE(haupt->width(), breite);
        QCOMPARE(haupt->MDIArea->height(), kind);
        haupt->showMaximized();
        // The window takes back its own size after it was maximized or resized, and does so while
        // events are processed, so these checks wait instead of comparing at once.
        QTRY_VERIFY(!haupt->isMaximized());
        QTRY_COMPARE(haupt->width(), breite);
        haupt->resize(900, 700);
        QTRY_COMPARE(haupt->width(), breite);
        QTRY_COMPARE(haupt->MDIArea->height(), kind);
    }

    void quickinfoSchalterSchreibtMain()
    {
        haupt->mnuQuickInfo->trigger();
        QVERIFY(!gQuickinfo);
        QVERIFY(!haupt->mnuQuickInfo->isChecked());
        // Off is stored as 0 and on as -1. The second start has to read the 0 back as off before
        // the switch is used again.
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("Quickinfo"), QString()),
                 QStringLiteral("0"));
        haupt.reset();
        starten();
        QVERIFY(!haupt->mnuQuickInfo->isChecked());
        haupt->mnuQuickInfo->trigger();
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("Quickinfo"), QString()),
                 QStringLiteral("-1"));
    }

    void pruefungDruckenSchalterSchreibtMain()
    {
        // This switch starts off, the other way round from the quick info. The first trigger
        // therefore stores -1, the restart must find it on, and the second trigger stores 0.
        QVERIFY(haupt->mnuPruefungDrucken->isCheckable());
        QVERIFY(!haupt->mnuPruefungDrucken->isChecked());
        haupt->mnuPruefungDrucken->trigger();
        QVERIFY(haupt->mnuPruefungDrucken->isChecked());
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("PruefungDrucken"), QString()),
                 QStringLiteral("-1"));
        haupt.reset();
        starten();
        QVERIFY(haupt->mnuPruefungDrucken->isChecked());
        haupt->mnuPruefungDrucken->trigger();
        QVERIFY(!haupt->mnuPruefungDrucken->isChecked());
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("PruefungDrucken"), QString()),
                 QStringLiteral("0"));
    }

    void uebertragungOffline_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("senden") << "picP2A";
        QTest::newRow("fern") << "picRemote";
        QTest::newRow("rücklesen") << "picA2P";
    }
    void uebertragungOffline()
    {
        QFETCH(QString, knopf);
        // Watches for the rest of the test. Offline, a transfer must end at its message, so the
        // list of opened dialogs stays empty.
        TransferWache wache;
        klick(haupt->findChild<BildKnopf *>(knopf));
        QVERIFY(wache.geoeffnet.isEmpty());
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen[0].symbol, Symbol::Information);
        QCOMPARE(fake.meldungen[0].titel, QStringLiteral("TAD - Remote"));
        QCOMPARE(fake.meldungen[0].text, LadeText(text::OfflineMeldung));
        // An offline command asks no unit and leaves the level as it was. A query that gets no
        // answer would have set it to 0.
        QCOMPARE(int(gFirmware), 7);
        verifyGesperrt(false);
    }

    void uebertragungOhneAntwortDesGeraets()
    {
        // Online on a port where no unit can answer. The check before a
        // transfer has its own test (the fresh record calls nobody).
        profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("VorDemSendenPruefen"), QStringLiteral("0"));
        // Nothing exists at this path. Online only means that a port is chosen, so gPortOnline is
        // true although the port cannot be opened.
        portGeraetSetzen(ini(), 2, ordner->filePath(QStringLiteral("kein-geraet")));
        zustand().portSetzen(2);
        QVERIFY(gPortOnline);
        // The remote transfer opens with its instructions (main window
        // locked); cancelled there, nothing else opens.
        TransferWache wache;
        // Runs while the instructions are open, so it sees the lock held by the transfer that is
        // still under way.
        wache.vorher = [&] { QVERIFY(!haupt->picMenu->isEnabled()); };
        klick(haupt->picP2A);
        // The local send asked for the level first, and the query without an answer leaves 0.
        QCOMPARE(int(gFirmware), 0);
        klick(haupt->picA2P);
        klick(haupt->picRemote);
        // Without an answer neither the code entry nor a transfer window
        // opens; the remote transfer needs no local answer first.
        QCOMPARE(wache.geoeffnet, QStringList{"frmFernIntro"});
        verifyGesperrt(false);
        for (const Meldung &m : fake.meldungen)
            QVERIFY(m.text != LadeText(text::OfflineMeldung));
    }

    void vorDemSenden_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("trotzdem");
        QTest::addColumn<bool>("eingeschaltet");
        // The dialogs expected in their order. The simulated unit answers, so a local transfer
        // that goes on reaches the code entry and a remote one its instructions; the timer of the
        // test rejects both there.
        QTest::addColumn<QStringList>("fenster");
        QTest::newRow("lokal, Abbrechen") << "picP2A" << false << true << QStringList{"frmEinstellungenPruefen"};
        QTest::newRow("lokal, trotzdem senden") << "picP2A" << true << true << QStringList{"frmEinstellungenPruefen", "frmPin"};
        QTest::newRow("fern, Abbrechen") << "picRemote" << false << true << QStringList{"frmEinstellungenPruefen"};
        QTest::newRow("fern, trotzdem senden") << "picRemote" << true << true
                                               << QStringList{"frmEinstellungenPruefen", "frmFernIntro"};
        QTest::newRow("lokal, Prüfung ausgeschaltet") << "picP2A" << false << false << QStringList{"frmPin"};
    }
    // The fresh record calls nobody (a Fehler): before a transfer the list
    // of findings comes first, with Abbrechen as its default, and nothing
    // reaches the simulated unit while it is open nor after Abbrechen.
    void vorDemSenden()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, trotzdem);
        QFETCH(bool, eingeschaltet);
        QFETCH(QStringList, fenster);
        // Only the row with the check switched off writes the setting. The others run with what a
        // fresh settings file gives, which shows that the check is on by default.
        if (!eingeschaltet)
            profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("VorDemSendenPruefen"), QStringLiteral("0"));
        PtySimulator einheit(Simulator(7, QStringLiteral("1234"), {}));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        portGeraetSetzen(ini(), 1, einheit.pfad());
        zustand().portSetzen(1);
        QVERIFY(gPortOnline);
        QByteArray empfangen;
        // Collects each byte the program sends to the simulated unit, so that the test can tell
        // what went out and at which moment.
        connect(&einheit, &PtySimulator::empfangen, this, [&](char c) { empfangen += c; });

        QStringList geoeffnet;
        QStringList freiBei;   // dialogs that found the main window's commands free
        bool abbrechenStandard = false;
        // The bytes that had arrived when the list of findings was open; it stays empty when the
        // check is switched off.
        QByteArray waehrendOffen;
        QTimer wache;
        // Looks every 20 ms for a modal dialog, from inside the event loop of that dialog. A
        // dialog that is not visible is passed over, and one other than the list of findings is
        // rejected at once. For the list, the received bytes are copied before a button is
        // clicked, so that later traffic can be told from earlier.
        connect(&wache, &QTimer::timeout, this, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            geoeffnet << d->objectName();
            if (haupt->picMenu->isEnabled())
                freiBei << d->objectName();
            if (d->objectName() != QLatin1String("frmEinstellungenPruefen")) {
                d->reject();
                return;
            }
            waehrendOffen = empfangen;
            abbrechenStandard = d->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->isDefault();
            d->findChild<QPushButton *>(trotzdem ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
        });
        wache.start(20);
        klick(haupt->findChild<BildKnopf *>(knopf));
        // Leaves time for a late byte or another dialog to turn up before the records are
        // compared.
        QTest::qWait(300);
        QCOMPARE(geoeffnet, fenster);
        // The level query inside the send frees nothing: the lock holds until the send ends.
        QCOMPARE(freiBei, QStringList());
        // Without the check the list does not open, and the flag would still be false.
        if (eingeschaltet)
            QVERIFY(abbrechenStandard);
        // Only the level query (local) went out before the list: no code, no
        // remote start, no key of the settings; after Abbrechen nothing more.
        QVERIFY2(!waehrendOffen.contains("1234") && !waehrendOffen.contains('F'), waehrendOffen.constData());
        if (!trotzdem && eingeschaltet)
            QCOMPARE(empfangen, waehrendOffen);
        // Holds for the rows that send anyway as well: the code entry and the instructions are
        // rejected, so nothing beyond the query has gone out.
        QVERIFY2(!empfangen.contains("1234") && !empfangen.contains('F'), empfangen.constData());
        verifyGesperrt(false);
    }

    void ruecklesenUngespeichert_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("abgefragt");
        QTest::newRow("cancel keeps the edits") << int(Antwort::Abbrechen) << false;
        QTest::newRow("no goes on") << int(Antwort::Nein) << true;
    }
    // Reading back replaces the record: with unsaved edits it asks first,
    // as Load does, and Cancel leaves the unit unasked.
    void ruecklesenUngespeichert()
    {
        QFETCH(int, antwort);
        QFETCH(bool, abgefragt);
        portGeraetSetzen(ini(), 2, ordner->filePath(QStringLiteral("kein-geraet")));
        zustand().portSetzen(2);
        // The unsaved edit the question is about. It also serves as a marker, since the alarm time
        // must still be 42 at the end of both rows.
        zustand().aendern([](TADDaten &d) { d.Alarmdauer = 42; });
        // Meant for the question about the edits, which comes first.
        fake.antworten = {Antwort(antwort)};
        klick(haupt->picA2P);
        QCOMPARE(fake.meldungen.at(0).text, LadeText(text::UngespeicherteAenderungen));
        // Asking the unit: the port cannot be opened.
        QCOMPARE(fake.meldungen.size(), abgefragt ? 2 : 1);
        // With Cancel there is one message and level 7 stays. With No the command goes on, fails
        // to open the port, shows a second message and leaves level 0.
        QCOMPARE(int(gFirmware), abgefragt ? 0 : 7);
        QCOMPARE(Daten.Alarmdauer, quint8(42));
        verifyGesperrt(false);
    }

    void speichernUndLaden()
    {
        const QString pfad = ordner->filePath(QStringLiteral("anlage.dat"));
        zustand().aendern([&](TADDaten &d) { d.KdBezeichnung = QStringLiteral("Lager Nord"); });
        zustand().aendern([&](TADDaten &d) { d.Alarmdauer = 42; });
        fake.dateiAntwort = ordner->filePath(QStringLiteral("anlage"));   // extension added
        QTest::keyClick(haupt.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fake.dateiDialoge.size(), 1);
        const DateiDialog s = fake.dateiDialoge[0];
        QCOMPARE(s.titel, LadeText(text::SpeichernTitel));
        QCOMPARE(s.filter, QStringLiteral("TAD-Daten (*.dat)|*.dat"));
        QCOMPARE(s.endung, QStringLiteral("dat"));
        QVERIFY(s.ueberschreibenFragen && s.anlegenFragen);
        // A saved record always has this length; ladefehler_data() takes 1434 and 1438 bytes as
        // wrong ones.
        QCOMPARE(QFileInfo(pfad).size(), 1437);
        QCOMPARE(haupt->txtStatus->text(), pfad);
        QVERIFY(!DatenGeaendert());

        // Emptied, so that the values checked below can only come from the file, and remembered as
        // saved, so that Load asks nothing first.
        zustand().datenErsetzen(leereDaten());
        StandMerken();
        fake.dateiAntwort = pfad;
        klick(haupt->picOpen);
        const DateiDialog l = fake.dateiDialoge[1];
        QCOMPARE(l.titel, LadeText(text::LadenTitel));
        QCOMPARE(l.filter, LadeText(text::LadenFilter));
        QVERIFY(l.mussExistieren);
        QVERIFY(l.name.isEmpty());
        // The folder of the file just saved is offered, but not its name, so Load cannot pick it
        // by a mere Enter.
        QCOMPARE(l.ordner, ordner->path());
        QCOMPARE(Daten.KdBezeichnung.trimmed(), QStringLiteral("Lager Nord"));
        QCOMPARE(int(Daten.Alarmdauer), 42);
        QCOMPARE(haupt->txtStatus->text(), pfad);
        QVERIFY(fake.meldungen.isEmpty());
        // The next save offers the file just loaded.
        fake.dateiAntwort.reset();
        klick(haupt->picSave);
        QCOMPARE(fake.dateiDialoge[2].name, pfad);
    }

    // The Load dialog starts in a folder that exists, with an empty name:
    // a missing one would land in the name field, and Enter would fail.
    void ladenStartetInVorhandenemOrdner()
    {
        klick(haupt->picOpen);
        // Three stages follow: without a file the dialog starts in the home folder, with a loaded
        // file in that file's folder, and once this folder has been deleted in the home folder
        // again.
        QCOMPARE(fake.dateiDialoge.last().ordner, QDir::homePath());
        QDir(ordner->path()).mkdir(QStringLiteral("kunden"));
        const QString pfad = ordner->filePath(QStringLiteral("kunden/anlage.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(pfad, &fehler));
        QVERIFY(haupt->dateiLaden(pfad));
        klick(haupt->picOpen);
        QCOMPARE(fake.dateiDialoge.last().ordner, QFileInfo(pfad).absolutePath());
        QVERIFY(QDir(ordner->filePath(QStringLiteral("kunden"))).removeRecursively());
        klick(haupt->picOpen);
        QCOMPARE(fake.dateiDialoge.last().ordner, QDir::homePath());
        QVERIFY(fake.dateiDialoge.last().name.isEmpty());
    }

    void abbrechenAendertNichts()
    {
        const QString vorher = haupt->txtStatus->text();
        // No dateiAntwort is set, so the fake answers both dialogs as cancelled. That is no error:
        // there is neither a message nor a beep, and the status text stays.
        klick(haupt->picOpen);
        klick(haupt->picSave);
        QCOMPARE(fake.dateiDialoge.size(), 2);
        QCOMPARE(haupt->txtStatus->text(), vorher);
        QVERIFY(fake.meldungen.isEmpty());
        QVERIFY(!fake.ablauf.contains(QStringLiteral("piep")));
    }

    void ladefehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("unbekannt");
        // Each of the first three rows breaks one condition alone: the right length with another
        // header, the right header with 3 bytes too few, and the right header with 1 byte too
        // many.
        QByteArray tad03(1437, ' ');
        tad03.replace(0, 5, "TAD03");
        QByteArray tad04kurz(1434, ' ');
        tad04kurz.replace(0, 5, "TAD04");
        QByteArray zuLang(1438, ' ');
        zuLang.replace(0, 5, "TAD04");
        QTest::newRow("TAD03 mit 1437 Bytes") << tad03 << true;
        QTest::newRow("TAD04 mit 1434 Bytes") << tad04kurz << true;
        QTest::newRow("1438 Bytes") << zuLang << true;
        QTest::newRow("leer") << QByteArray() << true;
        // The content of this row is not used; the test makes a folder in place of the file.
        QTest::newRow("nicht lesbar") << QByteArray() << false;
    }
    void ladefehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, unbekannt);
        QString pfad = datei(QStringLiteral("kaputt.dat"), inhalt);
        if (!unbekannt) {
            // A folder with the name of a data file exists but cannot be read as a file. That
            // gives a read error rather than an unknown format, without depending on file
            // permissions, which do not stop every user.
            pfad = ordner->filePath(QStringLiteral("ordner.dat"));
            QDir().mkpath(pfad);
        }
        // A designation that can be recognised, remembered as saved: Load asks nothing first, and
        // a load that failed halfway would show up in the comparison with vorher.
        zustand().aendern([&](TADDaten &d) { d.KdBezeichnung = QStringLiteral("bleibt"); });
        StandMerken();
        const TADDaten vorher = Daten;
        const QString status = haupt->txtStatus->text();
        fake.dateiAntwort = pfad;
        haupt->mnuLoad->trigger();
        QVERIFY(Daten == vorher);
        QCOMPARE(int(gFirmware), 7);
        QCOMPARE(haupt->txtStatus->text(), status);
        QCOMPARE(fake.ablauf, (QStringList{"oeffnen", "piep", "meldung"}));
        const Meldung m = fake.meldungen.value(0);
        QCOMPARE(m.symbol, Symbol::Stop);
        QCOMPARE(m.titel, QStringLiteral("TAD - Remote"));
        QVERIFY(m.text.startsWith(LadeText(text::LadefehlerDatei) + pfad + LadeText(text::LadefehlerUrsache)));
        // The message about an unknown format is known word for word. For a path that cannot be
        // read, only the common beginning and a quotation mark are checked.
        if (unbekannt)
            QCOMPARE(m.text, meldungUnbekanntesFormat(pfad));
        else
            QVERIFY(m.text.contains(QLatin1Char('"')));
    }

    void schreibfehler()
    {
        // The folder fehlt is not created, so writing there fails although the dialog gave a valid
        // answer.
        const QString pfad = ordner->filePath(QStringLiteral("fehlt/anlage.dat"));
        fake.dateiAntwort = pfad;
        haupt->mnuSave->trigger();
        QCOMPARE(fake.ablauf, (QStringList{"speichern", "piep", "meldung"}));
        QCOMPARE(fake.meldungen[0].symbol, Symbol::Stop);
        QVERIFY(fake.meldungen[0].text.startsWith(LadeText(text::SchreibfehlerDatei) + pfad
                                                  + LadeText(text::SchreibfehlerUrsache)));
        // The file that failed is not the current one, neither at first nor
        // after a file was saved.
        QCOMPARE(haupt->txtStatus->text(), LadeText(text::KeineDateiGeladen));
        const QString gut = ordner->filePath(QStringLiteral("anlage.dat"));
        fake.dateiAntwort = gut;
        haupt->mnuSave->trigger();
        QCOMPARE(haupt->txtStatus->text(), gut);
        fake.dateiAntwort = pfad;
        haupt->mnuSave->trigger();
        QCOMPARE(fake.meldungen.size(), 2);
        QCOMPARE(haupt->txtStatus->text(), gut);
    }

    // Another program changed the loaded file: Save names the change and
    // asks before it overwrites; "Nein" goes back to the file choice, where
    // another name keeps both, and a cancelled choice writes nothing.
    void speichernUeberFremdeAenderung_data()
    {
        QTest::addColumn<QList<int>>("antworten");    // to the questions, in order
        QTest::addColumn<QStringList>("wahl");        // the file dialog's answers ("" cancels)
        // The expected order of dialogs and questions. A "meldung" belongs to the file dialog
        // before it, so a new name or a cancelled choice adds "speichern" alone.
        QTest::addColumn<QStringList>("ablauf");
        QTest::addColumn<bool>("ueberschrieben");
        const int ja = int(Antwort::Ja), nein = int(Antwort::Nein);
        QTest::newRow("Ja") << QList<int>{ja} << QStringList{"anlage.dat"}
                            << QStringList{"speichern", "meldung"} << true;
        QTest::newRow("Nein, dann Abbrechen") << QList<int>{nein} << QStringList{"anlage.dat", ""}
                                              << QStringList{"speichern", "meldung", "speichern"} << false;
        QTest::newRow("Nein, dann anderer Name") << QList<int>{nein} << QStringList{"anlage.dat", "kopie.dat"}
                                                 << QStringList{"speichern", "meldung", "speichern"} << false;
        QTest::newRow("Nein, dann doch Ja") << QList<int>{nein, ja} << QStringList{"anlage.dat", "anlage.dat"}
                                            << QStringList{"speichern", "meldung", "speichern", "meldung"} << true;
    }
    void speichernUeberFremdeAenderung()
    {
        QFETCH(QList<int>, antworten);
        QFETCH(QStringList, wahl);
        QFETCH(QStringList, ablauf);
        QFETCH(bool, ueberschrieben);
        const QString pfad = ordner->filePath(QStringLiteral("anlage.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(pfad, &fehler));
        // Loading makes this the current file, with the state that a later change by others is
        // measured against.
        QVERIFY(haupt->dateiLaden(pfad));
        // The other program's version of the file: another designation.
        TADDaten fremd = Daten;
        fremd.KdBezeichnung = QStringLiteral("von nebenan");
        // The bytes are written with QFile directly, past DateiSpeichern(), so the program does
        // not take the new content for its own.
        const QByteArray fremdeBytes = datenZuBytes(fremd);
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(fremdeBytes), fremdeBytes.size());
            // Moved 60 seconds ahead, because the test is so quick that both versions could
            // otherwise carry the same modification time.
            QVERIFY(f.setFileTime(QFileInfo(pfad).lastModified().addSecs(60), QFileDevice::FileModificationTime));
        }
        const Fremdaenderung aenderung = DateiFremdGeaendert(pfad);
        QVERIFY(aenderung.zeit && aenderung.inhalt);
        // An edit of our own, so that the text on the disk shows afterwards which version won.
        zustand().aendern([&](TADDaten &d) { d.KdBezeichnung = QStringLiteral("meine"); });
        for (const int a : antworten)
            fake.antworten << Antwort(a);
        // Prepares the answer for the next file dialog; an empty or used-up list cancels it. It is
        // called once before Save and then at each question, ahead of the dialog that follows a
        // "Nein". In the last row the first question brings up the second anlage.dat, and the "Ja"
        // to the second question writes it.
        const auto naechsteWahl = [&] {
            const QString n = wahl.isEmpty() ? QString() : wahl.takeFirst();
            fake.dateiAntwort = n.isEmpty() ? std::nullopt : std::optional<QString>(ordner->filePath(n));
        };
        naechsteWahl();
        fake.beiMeldung = naechsteWahl;
        haupt->mnuSave->trigger();
        QCOMPARE(fake.ablauf, ablauf);
        const Meldung &frage = fake.meldungen.value(0);
        QCOMPARE(frage.symbol, Symbol::Frage);
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        QCOMPARE(frage.text, meldungFremdGeaendert(pfad, aenderung));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const TADDaten aufPlatte = datenAusBytes(f.readAll());
        QCOMPARE(aufPlatte.KdBezeichnung.trimmed(), ueberschrieben ? QStringLiteral("meine") : QStringLiteral("von nebenan"));
        const QString kopie = ordner->filePath(QStringLiteral("kopie.dat"));
        // Saved means that the file was overwritten or the copy written. Only the row with the
        // cancelled choice leaves the edits unsaved, and there the status field still names the
        // loaded file.
        const bool gespeichert = ueberschrieben || QFileInfo::exists(kopie);
        QCOMPARE(DatenGeaendert(), !gespeichert);
        QCOMPARE(haupt->txtStatus->text(), ueberschrieben ? pfad : gespeichert ? kopie : pfad);
    }

    void befehlszeileLaedtWieLaden()
    {
        zustand().aendern([&](TADDaten &d) { d.KdName = QStringLiteral("Muster"); });
        QString fehler;
        const QString pfad = ordner->filePath(QStringLiteral("kunde.dat"));
        QVERIFY(DateiSpeichern(pfad, &fehler));
        // Emptied so that the name can only come back from the file.
        zustand().datenErsetzen(leereDaten());
        // Given a path, dateiLaden() shows neither a file dialog nor a question. The one message
        // counted at the end belongs to the missing file, for which it returns false.
        QVERIFY(haupt->dateiLaden(pfad));
        QCOMPARE(Daten.KdName.trimmed(), QStringLiteral("Muster"));
        QCOMPARE(haupt->txtStatus->text(), pfad);
        QVERIFY(!haupt->dateiLaden(ordner->filePath(QStringLiteral("gibtsnicht.dat"))));
        QCOMPARE(fake.meldungen.size(), 1);
    }

    // A file of another level than the unit at start-up: while the load's
    // warning names both levels, the status bar already names the file and
    // the record's own level; afterwards the unit's.
    void ladewarnungZeigtDateiUndStufe()
    {
        QString fehler;
        const QString pfad = ordner->filePath(QStringLiteral("stufe7.dat"));
        // Saved while the level is 7, so the file carries 7, whereas the unit found at the second
        // start has level 5.
        QVERIFY(DateiSpeichern(pfad, &fehler));
        haupt.reset();
        PtySimulator einheit(Simulator(5, QStringLiteral("1234")));
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("1"));
        portGeraetSetzen(ini(), 1, einheit.pfad());
        starten();
        QCOMPARE(int(gFirmware), 5);
        fake.meldungen.clear();
        QStringList waehrendDerWarnung;
        // Called while the warning is up, the only moment at which the fields in between can be
        // seen. It holds a reference to a local list and is therefore cleared right after the
        // load.
        fake.beiMeldung = [&] { waehrendDerWarnung << haupt->txtStatus->text() << haupt->txtFirmWare->text(); };
        QVERIFY(haupt->dateiLaden(pfad));
        fake.beiMeldung = {};
        QCOMPARE(fake.meldungen.size(), 1);
        QVERIFY(fake.meldungen.at(0).text.contains(QStringLiteral("5")));
        QCOMPARE(waehrendDerWarnung, (QStringList{pfad, QStringLiteral("Firmware:  7")}));
        QCOMPARE(haupt->txtStatus->text(), pfad);
        QCOMPARE(haupt->txtFirmWare->text(), QStringLiteral("Firmware:  5"));
    }

    // A larger desktop font: the status fields grow with their texts, none
    // is cut.
    void statusfelderMitGrosserSchrift()
    {
        // The window is built anew under the larger font, so the fields have to find their width
        // during the start.
        haupt.reset();
        const QFont vorher = QApplication::font();
        QFont gross = vorher;
        gross.setPointSize(vorher.pointSize() * 2);
        QApplication::setFont(gross);
        profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("Port"), QStringLiteral("2"));
        starten();
        for (QLineEdit *f : {haupt->txtCOM, haupt->txtFirmWare}) {
            QVERIFY(!f->text().isEmpty());
            // The text needs its full advance, with 8 pixels to spare for frame and margins.
            QVERIFY2(f->width() >= f->fontMetrics().horizontalAdvance(f->text()) + 8,
                     qPrintable(f->text() + QLatin1Char(' ') + QString::number(f->width())));
        }
        haupt.reset();
        // The font belongs to the application and would carry over into the tests that follow. It
        // is put back once the window is gone.
        QApplication::setFont(vorher);
    }

    void beendenSpeichertPosition()
    {
        haupt->move(150, 120);
        // Read back after the move instead of assuming 150 and 120, since the window system may
        // place the window elsewhere.
        const QPoint pos = haupt->pos();
        haupt->close();
        QCOMPARE(profilLesen(ini(), QStringLiteral("frmMDITAD"), QStringLiteral("Left"), QString()).toInt(),
                 pixelZuTwips(haupt.get(), pos.x()));
        QCOMPARE(fake.hilfe, QList<int>{-3});
        haupt.reset();
        starten();
        QCOMPARE(haupt->pos(), pos);
    }

    // Start and close again and again: the stored point neither creeps nor
    // leaves the title bar off the screen.
    void positionUeberNeustarts_data()
    {
        QTest::addColumn<QPoint>("gespeichert");
        // The stored values are in twips. (-1, -1) stands for a result that depends on the screen,
        // so only the visibility is checked for that row.
        QTest::addColumn<QPoint>("danach");
        QTest::newRow("on screen") << QPoint(750, 750) << QPoint(750, 750);
        // At 15 twips to the pixel, 740 lies between pixel 49 (735) and pixel 50 (750). Closing a
        // window that was not moved has to keep 740 and must not write the rounded position.
        QTest::newRow("not a whole pixel") << QPoint(740, 503) << QPoint(740, 503);
        QTest::newRow("default") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("above and left of the screen") << QPoint(-3000, -3000) << QPoint(0, 0);
        // Saved on a larger screen: moved so that the whole window shows.
        QTest::newRow("right of and below the screen") << QPoint(60000, 60000) << QPoint(-1, -1);
    }
    void positionUeberNeustarts()
    {
        QFETCH(QPoint, gespeichert);
        QFETCH(QPoint, danach);
        haupt.reset();
        const auto lesen = [this] {
            return QPoint(profilLesen(ini(), QStringLiteral("frmMDITAD"), QStringLiteral("Left"), QString()).toInt(),
                          profilLesen(ini(), QStringLiteral("frmMDITAD"), QStringLiteral("Top"), QString()).toInt());
        };
        profilSchreiben(ini(), QStringLiteral("frmMDITAD"), QStringLiteral("Left"), QString::number(gespeichert.x()));
        profilSchreiben(ini(), QStringLiteral("frmMDITAD"), QStringLiteral("Top"), QString::number(gespeichert.y()));
        // Three runs in a row, because a shift by rounding or by the window frame would add up
        // from one start to the next.
        for (int lauf = 0; lauf < 3; ++lauf) {
            starten();
            const QRect frei = haupt->screen()->availableGeometry();
            QVERIFY(haupt->frameGeometry().top() >= frei.top());
            QVERIFY(haupt->frameGeometry().left() >= frei.left());
            // Only a window that fits the free area can be expected to show completely. A larger
            // one must at least keep its top and left edges on the screen, which the two checks
            // before ensure.
            if (haupt->frameGeometry().width() <= frei.width() && haupt->frameGeometry().height() <= frei.height())
                QVERIFY2(frei.contains(haupt->frameGeometry()),
                         qPrintable(QStringLiteral("%1,%2 %3x%4").arg(haupt->frameGeometry().x()).arg(haupt->frameGeometry().y())
                                        .arg(haupt->frameGeometry().width()).arg(haupt->frameGeometry().height())));
            haupt->close();
            haupt.reset();
            if (danach != QPoint(-1, -1))
                QCOMPARE(lesen(), danach);
        }
    }

    void ladenFragtNachUngespeichertenAenderungen()
    {
        zustand().aendern([&](TADDaten &d) { d.Alarmdauer = 77; });
        // Cancel stops Load at the question. With No, further down, the file dialog follows, which
        // the fake cancels.
        fake.antwort = Antwort::Abbrechen;
        haupt->mnuLoad->trigger();
        QCOMPARE(fake.ablauf, QStringList{"meldung"});
        QCOMPARE(int(Daten.Alarmdauer), 77);
        fake.antwort = Antwort::Nein;
        haupt->mnuLoad->trigger();
        QCOMPARE(fake.ablauf, (QStringList{"meldung", "meldung", "oeffnen"}));
    }

    void beendenMitUngespeichertenAenderungen()
    {
        zustand().aendern([&](TADDaten &d) { d.Alarmdauer = 99; });
        fake.antwort = Antwort::Abbrechen;
        QVERIFY(!haupt->close());
        QVERIFY(haupt->isVisible());
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
        // "Ja" with a cancelled save dialog keeps the window open as well.
        fake.antwort = Antwort::Ja;
        QVERIFY(!haupt->close());
        fake.antwort = Antwort::Nein;
        // No gives up the edit and lets the window close without a file dialog.
        QVERIFY(haupt->close());
    }

    void beendenBeiOffenemDialog_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("beendet");
        QTest::newRow("Nein") << int(Antwort::Nein) << false;
        QTest::newRow("Ja") << int(Antwort::Ja) << true;
    }
    void beendenBeiOffenemDialog()
    {
        QFETCH(int, antwort);
        QFETCH(bool, beendet);
        EditorZeigen(Editor::Kundendaten);
        fake.antwort = Antwort(antwort);
        // The record is unchanged, so the one question is about the open editor. "Nein" keeps
        // window and editor; "Ja" closes both.
        QCOMPARE(haupt->close(), beendet);
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen[0].text, LadeText(text::DialogNochOffen));
        QCOMPARE(fake.meldungen[0].knoepfe, Knoepfe::JaNein);
        if (!beendet) {
            QVERIFY(haupt->isVisible());
            QVERIFY(feld("frmKundenDaten"));
            feld("frmKundenDaten")->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
            // Cancelling the editor lifts the lock while events are processed, so the test waits
            // for the bar to come free before it closes the window.
            QTRY_VERIFY(haupt->picMenu->isEnabled());
            // Unlocked, nothing is asked.
            QVERIFY(haupt->close());
            QCOMPARE(fake.meldungen.size(), 1);
        }
    }

    // The print commands of the menu print the record with the status text;
    // the main window is free again afterwards.
    void druckenUndVorschau()
    {
        QTemporaryDir dir;
        zustand().pfontSetzen(test::testSchrift());
        QVERIFY(!gPFont.isEmpty());
        // Numbers grouped by loop: the text runs onto a second page.
        zustand().aendern([](TADDaten &d) { d.Nummernzuordnung = 1; });
        fake.druckerPdf = dir.filePath(QStringLiteral("text.pdf"));
        haupt->mnuDruckText->trigger();
        // An empty result means that no expected line is missing in the PDF. The old code number
        // has to appear masked.
        QCOMPARE(pdf::fehlendeZeile(pdf::woerter(*fake.druckerPdf), {haupt->txtStatus->text(), "Alte Codenummer: ****"}),
                 QString());
        fake.druckerPdf = dir.filePath(QStringLiteral("grafik.pdf"));
        haupt->mnuDruckGrafik->trigger();
        QCOMPARE(pdf::seiten(*fake.druckerPdf), 1);
        fake.vorschauPdf = dir.filePath(QStringLiteral("vorschau.pdf"));
        haupt->mnuVorschauText->trigger();
        QCOMPARE(pdf::seiten(fake.vorschauPdf), 2);
        haupt->mnuVorschauGrafik->trigger();
        QCOMPARE(pdf::seiten(fake.vorschauPdf), 1);
        // One entry for each of the four commands, in the order they were triggered; a message
        // would show that one of them had failed.
        QCOMPARE(fake.ablauf, (QStringList{"drucker", "drucker", "vorschau", "vorschau"}));
        QVERIFY(fake.meldungen.isEmpty());
        verifyGesperrt(false);
    }

    void druckerschrift()
    {
        zustand().pfontSetzen(QStringLiteral("Arial"));
        // Stored by hand, so that the settings and the current font agree before the first choice.
        profilSchreiben(ini(), QStringLiteral("Main"), QStringLiteral("PFont"), gPFont);
        haupt->mnuPFont->trigger();   // cancelled
        QCOMPARE(gPFont, QStringLiteral("Arial"));
        fake.schriftAntwort = QStringLiteral("Courier New");
        QVERIFY(PrinterFontWahl());
        QCOMPARE(gPFont, QStringLiteral("Courier New"));
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("PFont"), QString()),
                 QStringLiteral("Courier New"));
        // A cancelled choice returns false and must leave the stored font as it was.
        fake.schriftAntwort.reset();
        QVERIFY(!PrinterFontWahl());
        QCOMPARE(profilLesen(ini(), QStringLiteral("Main"), QStringLiteral("PFont"), QString()),
                 QStringLiteral("Courier New"));
    }

    void standarddialogeAufDeutsch()
    {
        // Qt takes the labels of its standard buttons from a translation of its own and not from
        // the program's text table, so German labels show that the start installed one.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    }

    void f1ImMenueZeigtDasThemaDesEintrags()
    {
        haupt->mnuDatei->popup(haupt->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(haupt->mnuDatei));
        // Makes the entry active as the arrow keys would. F1 must then give the topic of this
        // entry and not run mnuHelpInh, which has F1 as its shortcut.
        haupt->mnuDatei->setActiveAction(haupt->mnuSave);
        QTest::keyClick(haupt->mnuDatei, Qt::Key_F1);
        QCOMPARE(fake.hilfe, QList<int>{50});
        haupt->mnuDatei->hide();
    }

    void hilfeMenue()
    {
        haupt->mnuHelpWin->trigger();
        haupt->mnuHelpInh->trigger();
        haupt->mnuHelpSeek->trigger();
        QCOMPARE(fake.hilfe, (QList<int>{500, -1, -2}));
    }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
