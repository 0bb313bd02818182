// The settings dialogs inside the real main window: each opens from its
// menu item and its overview elements over the whole client area, stays in
// front, locks the main window, is reachable and named for the keyboard and
// screen readers, and the overview shows what OK confirmed. End to end: a
// time changed by keyboard and saved, checked with tadtool.

#include "baupfad.h"
#include "fakedialoge.h"
#include "hauptfenstertest.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/tasten/tastenfolge.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/check/frmeinstellungenpruefen.h"
#include "core/check/einstellungspruefung.h"
#include "gui/editors/editoren.h"
#include "gui/editors/editorfenster.h"
#include "gui/editors/frmalarmschleifen.h"
#include "gui/editors/frmcodes.h"
#include "gui/editors/frmscall.h"
#include "gui/editors/frmtelefonanschluss.h"
#include "gui/overview/frmausgabe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

class TestEditoren : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    Hauptfenstertest programm;
    std::unique_ptr<frmMDITAD> &haupt = programm.haupt;
    FakeDialoge &fake = programm.fake;

    frmAusgabe *uebersicht() const { return haupt->findChild<frmAusgabe *>(); }
    // The keys the record now stands for, as the expert display shows them.
    static QString tastenfolge() { return tastenfolgeMaskiert(Daten, gFirmware, gWortHaupt, gWortSchleife); }
    // Presses Tab (or Shift+Tab) until ziel has the focus, as a person would.
    void tabBis(QWidget *ziel, Qt::Key taste = Qt::Key_Tab)
    {
        for (int i = 0; i < 20 && !ziel->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), taste);
        QVERIFY2(ziel->hasFocus(), qPrintable(ziel->objectName()));
    }
    QMdiSubWindow *rahmenVon(QWidget *w) const { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); }
    QHash<QString, QAction *> menueEintraege() const { return programm.editorMenues(); }

private slots:
    void initTestCase()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        deutschLaden();
    }
    void init()
    {
        programm.starten();
        // Every element of the overview shown, so each can be clicked.
        zustand().aendern([](TADDaten &d) { d.Wahlwiederholung = 1; });
    }
    void cleanup() { programm.beenden(); }

    // Every field a person sets has the one dialog that edits it (the check
    // window and the overview's signs open it); the rest have none.
    void editorJeFeld()
    {
        const QStringList ohne = {"Kennung", "Scharf", "FirmwareDatei", "Reserve1", "Reserve2"};
        for (const Feld &f : felder())
            QVERIFY2(editorFuer(f).has_value() == !ohne.contains(QString::fromLatin1(f.name)), f.name);
        // No field in two dialogs.
        QList<const Feld *> alle;
        for (const EditorEintrag &e : editorTabelle())
            alle += editorFelder(e.art);
        QCOMPARE(QSet<const Feld *>(alle.begin(), alle.end()).size(), alle.size());
        QCOMPARE(editorFuer(feldVon(&TADDaten::Nachricht)), std::optional<Editor>(Editor::Scall));
        QCOMPARE(editorFuer(feldVon(&TADDaten::Ausloeseverz)), std::optional<Editor>(Editor::Zeiten));
    }

    void oeffnen_data()
    {
        QTest::addColumn<QString>("ausloeser");   // menu item or overview element
        QTest::addColumn<QString>("dialog");
        const QList<QPair<const char *, const char *>> faelle = {
            {"mnuTelefonanschluss", "frmTelefonanschluß"}, {"Image7", "frmTelefonanschluß"},
            {"Image8", "frmTelefonanschluß"}, {"Image16", "frmTelefonanschluß"}, {"Image27", "frmTelefonanschluß"},
            {"mnuTelefonnummern", "frmRufnummern"}, {"lblTnummer", "frmRufnummern"},
            {"mnuRelais", "frmRelais"}, {"Image3_0", "frmRelais"}, {"Image3_1", "frmRelais"},
            {"mnuZeiten", "frmZeiten"}, {"Image23", "frmZeiten"}, {"Image24", "frmZeiten"},
            {"Image25", "frmZeiten"}, {"Image9_0", "frmZeiten"}, {"Image9_2", "frmZeiten"},
            {"Image11", "frmZeiten"}, {"mnuKunden", "frmKundenDaten"}, {"picKunde", "frmKundenDaten"},
            {"mnuAlarmschleifen", "frmAlarmschleifen"}, {"Image13_0", "frmAlarmschleifen"},
            {"Image13_1", "frmAlarmschleifen"}, {"Image13_2", "frmAlarmschleifen"},
            {"mnuTexte", "frmTexte"}, {"Image17", "frmTexte"}, {"Image18", "frmTexte"}, {"lblTextS", "frmTexte"},
            {"mnuScall", "frmScall"}, {"lblScall", "frmScall"}, {"imgNoPhone", "frmScall"},
            {"mnuCodes", "frmCodes"}, {"lblAktivierungscode", "frmCodes"}, {"lblBestaetigungscode", "frmCodes"},
        };
        for (const auto &[a, d] : faelle)
            QTest::newRow(a) << QString::fromLatin1(a) << QString::fromUtf8(d);
    }
    void oeffnen()
    {
        QFETCH(QString, ausloeser);
        QFETCH(QString, dialog);
        if (ausloeser.startsWith(QLatin1String("mnu"))) {
            auto *a = haupt->findChild<QAction *>(ausloeser);
            if (!a)
                a = menueEintraege().value(ausloeser);
            QVERIFY(a);
            a->trigger();
        } else {
            QWidget *w = haupt->findChild<QWidget *>(ausloeser);
            QVERIFY2(w && w->isVisible(), qPrintable(ausloeser));
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        }
        EditorFenster *d = EditorFenster::offen();
        QVERIFY(d);
        QCOMPARE(d->objectName(), dialog);
        QMdiSubWindow *sub = rahmenVon(d);
        QVERIFY(sub);
        QCOMPARE(sub->geometry(), haupt->MDIArea->viewport()->rect());
        QCOMPARE(haupt->MDIArea->activeSubWindow(), sub);
        QVERIFY(!haupt->picMenu->isEnabled());
        QVERIFY(!haupt->mnuTAD->menuAction()->isEnabled());
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(haupt->picMenu->isEnabled());
    }

    // A click into the overview (another child window coming to the front)
    // sends the dialog back on top at full size.
    void zugriffstastenImDialog_data()
    {
        // Every dialog has "&Hilfe"; the menu bar has "&Hilfe" too. The texts
        // dialog's own "&Haupttext" shares the key: there Alt+H moves
        // between the two, and never into the menu bar.
        QTest::addColumn<QString>("menue");
        QTest::addColumn<int>("thema");   // 0: the key is used twice in the dialog
        for (const auto &[name, thema] : {std::pair{"mnuTelefonanschluss", 210}, {"mnuTelefonnummern", 220},
                                          {"mnuRelais", 230}, {"mnuZeiten", 240}, {"mnuAlarmschleifen", 250},
                                          {"mnuTexte", 0}, {"mnuScall", 270}, {"mnuCodes", 280}, {"mnuKunden", 60}})
            QTest::newRow(name) << QString::fromLatin1(name) << thema;
    }
    void zugriffstastenImDialog()
    {
        // While a dialog locks the main window, the greyed menu bar takes
        // no key: Alt+H presses the dialog's help button at once, every time.
        QFETCH(QString, menue);
        QFETCH(int, thema);
        menueEintraege().value(menue)->trigger();
        EditorFenster *d = EditorFenster::offen();
        QVERIFY(d);
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QWidget *vorher = QApplication::focusWidget();
        QVERIFY(vorher && d->isAncestorOf(vorher));
        for (int i = 1; i <= 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
            // A press shows the button down at once and clicks a moment later.
            QCOMPARE(d->cmdHelp->isDown(), thema != 0);
            if (thema)
                QTRY_COMPARE(fake.hilfe, QList<int>(i, thema));
            QVERIFY(!haupt->menuBar()->activeAction());
            QVERIFY(d->isAncestorOf(QApplication::focusWidget()));
        }
        if (!thema)
            QVERIFY(fake.hilfe.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QVERIFY(!haupt->menuBar()->activeAction());
    }
    void codeBleibtImFeld()
    {
        // Alt+P, typing, Alt+P again, typing on: all digits reach the code box.
        zustand().aendern([](TADDaten &d) { d.CodeAlt = QStringLiteral("    "); });
        haupt->mnuCodes->trigger();
        auto *d = qobject_cast<frmCodes *>(EditorFenster::offen());
        QVERIFY(d);
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(d->txtPinAlt->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QVERIFY(!haupt->menuBar()->activeAction());
        QTRY_VERIFY(d->txtPinAlt->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("34"));
        QCOMPARE(d->txtPinAlt->text(), QStringLiteral("1234"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("1234"));
        // Unlocked again, the menu bar takes its keys.
        QTest::keyClick(haupt.get(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(haupt->menuBar()->activeAction());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    void bleibtVorne()
    {
        haupt->mnuRelais->trigger();
        EditorFenster *d = EditorFenster::offen();
        QMdiSubWindow *sub = rahmenVon(d);
        QMdiSubWindow *ueber = rahmenVon(uebersicht());
        QVERIFY(ueber && ueber != sub);
        sub->resize(100, 80);
        haupt->MDIArea->setActiveSubWindow(ueber);
        QTRY_COMPARE(haupt->MDIArea->activeSubWindow(), sub);
        QCOMPARE(sub->geometry(), haupt->MDIArea->viewport()->rect());
        // A second opening keeps the one dialog.
        haupt->mnuRelais->trigger();
        QCOMPARE(haupt->findChildren<EditorFenster *>().size(), 1);
    }

    // Mending from the check window: Enter or a double click on a finding
    // brings its editor up in front of everything with the keyboard focus,
    // so what is typed goes there; once the editor is closed (Fertig or
    // Abbruch) the focus is back on the list, on the same row, which shows
    // the findings as they are now.
    void ausDerPrueflisteMitTastatur_data()
    {
        QTest::addColumn<bool>("doppelklick");
        QTest::addColumn<bool>("fertig");
        QTest::addColumn<QString>("getippt");
        QTest::newRow("Enter, behoben mit Fertig") << false << true << "4711";
        QTest::newRow("Doppelklick, Abbruch") << true << false << "9";
    }
    void ausDerPrueflisteMitTastatur()
    {
        QFETCH(bool, doppelklick);
        QFETCH(bool, fertig);
        QFETCH(QString, getippt);
        // Three findings; the message's is the first.
        zustand().aendern([](TADDaten &d) {
            d.Rufnummer(1) = QStringLiteral("0421 9*");
            d.Rufnummer(3) = QStringLiteral("0421 3");
        });
        haupt->mnuPruefen->trigger();
        auto *f = haupt->findChild<frmEinstellungenPruefen *>();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->befunde().size() >= 3);
        QCOMPARE(f->befunde().at(0).feld.feld->name, "Nachricht");
        const int zeile = 0;
        f->lstBefunde->setCurrentCell(zeile, 1);
        if (doppelklick) {
            const QPoint p = f->lstBefunde->visualItemRect(f->lstBefunde->item(zeile, 1)).center();
            QTest::mouseClick(f->lstBefunde->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(f->lstBefunde->viewport(), Qt::LeftButton, {}, p);
        } else {
            QTest::keyClick(f->lstBefunde, Qt::Key_Return);
        }
        auto *scall = qobject_cast<frmScall *>(EditorFenster::offen());
        QVERIFY(scall);
        QTRY_COMPARE(QApplication::activeWindow(), haupt.get());
        QVERIFY(!f->isVisible());
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus && scall->isAncestorOf(fokus));
        QCOMPARE(fokus, scall->txtScall);
        QTest::keyClicks(fokus, getippt);
        QCOMPARE(scall->txtScall->text(), getippt);
        QTest::keyClick(QApplication::focusWidget(), fertig ? Qt::Key_Return : Qt::Key_Escape);
        QTRY_VERIFY(!EditorFenster::offen());
        QTRY_COMPARE(QApplication::activeWindow(), f);
        QVERIFY(f->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->lstBefunde);
        QCOMPARE(f->lstBefunde->currentRow(), zeile);
        QCOMPARE(f->befunde().size(), EinstellungenPruefen().size());
        QCOMPARE(QByteArray(f->befunde().at(0).feld.feld->name) == "Nachricht", !fertig);
        QCOMPARE(f->lstBefunde->rowCount(), int(f->befunde().size()));
        // The list takes the keys again: the next finding's editor opens.
        QTest::keyClick(f->lstBefunde, Qt::Key_Down);
        QTest::keyClick(f->lstBefunde, Qt::Key_Return);
        QVERIFY(EditorFenster::offen());
        QTRY_COMPARE(QApplication::activeWindow(), haupt.get());
        EditorFenster::offen()->schliessen();
        QTRY_VERIFY(f->isVisible());
        f->close();
    }

    // What OK confirmed is in the overview at once.
    void uebersichtNachOk()
    {
        haupt->mnuZeiten->trigger();
        EditorFenster *d = EditorFenster::offen();
        auto *box = d->findChild<QLineEdit *>(QStringLiteral("txtAlarmdauer"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(uebersicht()->findChild<QLabel *>(QStringLiteral("lblAlarmdauer"))->text().startsWith(QLatin1String(" 45")));

        haupt->mnuTelefonnummern->trigger();
        d = EditorFenster::offen();
        auto *nr = d->findChild<QLineEdit *>(QStringLiteral("txtNummer_1"));
        nr->setFocus();
        QTest::keyClicks(nr, QStringLiteral("0421 1234"));
        QTest::keyClick(nr, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(uebersicht()->findChild<QLabel *>(QStringLiteral("lblTnummer"))->text().contains(QLatin1String("0421 1234")));
    }

    // Tab goes through every control in reading order and back to the first;
    // each carries a name for screen readers.
    void tastaturUndNamen_data()
    {
        QTest::addColumn<QString>("menue");
        QTest::newRow("Telefonanschluß") << "mnuTelefonanschluss";
        QTest::newRow("Rufnummern") << "mnuTelefonnummern";
        QTest::newRow("Relais") << "mnuRelais";
        QTest::newRow("Zeiten") << "mnuZeiten";
        QTest::newRow("Kundendaten") << "mnuKunden";
        QTest::newRow("Alarmschleifen") << "mnuAlarmschleifen";
        QTest::newRow("Texte") << "mnuTexte";
        QTest::newRow("Scall") << "mnuScall";
        QTest::newRow("Codes") << "mnuCodes";
    }
    void tastaturUndNamen()
    {
        QFETCH(QString, menue);
        menueEintraege().value(menue)->trigger();
        EditorFenster *d = EditorFenster::offen();
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QWidget *erstes = QApplication::focusWidget();
        QVERIFY(erstes && d->isAncestorOf(erstes));
        QList<QWidget *> besucht;
        for (QWidget *w = erstes; !besucht.contains(w); w = QApplication::focusWidget()) {
            besucht << w;
            QVERIFY2(d->isAncestorOf(w), qPrintable(w->objectName()));
            // An option group is entered at its selected option.
            if (auto *o = qobject_cast<QRadioButton *>(w); o && o->group() && o->group()->checkedButton())
                QVERIFY2(o->isChecked(), qPrintable(w->objectName()));
            const auto *knopf = qobject_cast<QAbstractButton *>(w);
            const QString name = w->accessibleName().isEmpty() && knopf ? knopf->text() : w->accessibleName();
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName()));
            QTest::keyClick(w, Qt::Key_Tab);
            QTest::qWait(0);
            QVERIFY(QApplication::focusWidget());
        }
        QCOMPARE(QApplication::focusWidget(), erstes);
        // Everything that takes the focus was reached (of an option group
        // Tab reaches the chosen option; the arrows move within it).
        for (QWidget *w : d->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            if (auto *o = qobject_cast<QRadioButton *>(w); o && !o->isChecked())
                continue;
            QVERIFY2(besucht.contains(w), qPrintable(w->objectName()));
            QVERIFY2(!w->accessibleName().isEmpty() || qobject_cast<QPushButton *>(w), qPrintable(w->objectName()));
        }
        QCOMPARE(besucht.back()->objectName(), QStringLiteral("cmdHelp"));
    }

    // Option groups by keyboard, the same in every dialog: the dialog opens
    // on the selected option, a frame's access key enters its first group at
    // the selected option, and the arrows select (not only focus) the
    // neighbour, on past the end of a column and round the end of the group.
    void optionenPerTastatur()
    {
        zustand().aendern([](TADDaten &d) {
            d.Waehlverfahren = 1;
            d.Schleifenmodus(1) = 2;
            d.Ausloesung(1) = 1;
        });
        haupt->mnuTelefonanschluss->trigger();
        auto *tel = qobject_cast<frmTelefonanschluss *>(EditorFenster::offen());
        QVERIFY(tel);
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QCOMPARE(QApplication::focusWidget(), tel->optWaehlverfahren->button(1));
        // Space on the focused option changes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(tel->optWaehlverfahren->checkedId(), 1);
        const std::pair<Qt::Key, int> schritte[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 0}, {Qt::Key_Up, 1}};
        for (const auto &[taste, id] : schritte) {
            QTest::keyClick(QApplication::focusWidget(), taste);
            QCOMPARE(tel->optWaehlverfahren->checkedId(), id);
            QCOMPARE(QApplication::focusWidget(), tel->optWaehlverfahren->button(id));
        }
        tel->schliessen();
        QTest::qWait(0);

        haupt->mnuAlarmschleifen->trigger();
        auto *schl = qobject_cast<frmAlarmschleifen *>(EditorFenster::offen());
        QVERIFY(schl);
        QCOMPARE(QApplication::focusWidget(), schl->optSchleife[0]->button(2));
        // Having been in the trigger options, Alt+1 returns to the mode.
        schl->optAusloeseArt[0]->button(1)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), schl->optSchleife[0]->button(2));
        // Down at the end of the first column goes on to the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(schl->optSchleife[0]->checkedId(), 3);
        QCOMPARE(QApplication::focusWidget(), schl->optSchleife[0]->button(3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(schl->optSchleife[0]->checkedId(), 2);
        QCOMPARE(schl->optAusloeseArt[0]->checkedId(), 1);
    }

    // The telephone charges warning (the hint's last paragraph) is in sight
    // as soon as it appears, whether the dialog opens with the repetition on
    // or it is ticked, in the dialog's real size over the client area.
    void wiederholungsWarnungSichtbar_data()
    {
        QTest::addColumn<bool>("angekreuzt");
        QTest::newRow("opened with the repetition on") << false;
        QTest::newRow("ticked with Alt+U") << true;
    }
    void wiederholungsWarnungSichtbar()
    {
        QFETCH(bool, angekreuzt);
        if (angekreuzt)
            zustand().aendern([](TADDaten &d) { d.Wahlwiederholung = 0; });
        haupt->mnuTelefonanschluss->trigger();
        auto *d = qobject_cast<frmTelefonanschluss *>(EditorFenster::offen());
        QVERIFY(d);
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        if (angekreuzt)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(d->chkRepeat->isChecked());
        QPlainTextEdit *p = d->txtRepeat;
        const QString text = p->toPlainText();
        const int anfang = int(text.lastIndexOf(QStringLiteral("\n\n"), text.size() - 2)) + 2;
        QVERIFY(text.mid(anfang).startsWith(QStringLiteral("!!!")));
        const int ende = int(text.trimmed().size());
        QTest::qWait(0);
        auto zeile = [p](int pos) {
            QTextCursor c(p->document());
            c.setPosition(pos);
            return p->cursorRect(c);
        };
        const QRect sicht = p->viewport()->rect(), erste = zeile(anfang), letzte = zeile(ende);
        const QString lage = QStringLiteral("lines at %1 and %2 in %3").arg(erste.y()).arg(letzte.y()).arg(sicht.height());
        // Its first line always; all of it where the panel is tall enough
        // for it with the machine's font.
        QVERIFY2(sicht.contains(erste), qPrintable(lage));
        if (letzte.bottom() - erste.top() < sicht.height())
            QVERIFY2(sicht.contains(letzte), qPrintable(lage));
    }

    // From outside: a settings file loaded, a time changed through the
    // keyboard alone, saved; tadtool shows the new value and nothing else
    // changed.
    void zeitAendernUndSpeichern()
    {
        const QString pfad = ordner.filePath(QStringLiteral("anlage.dat"));
        QFile::remove(pfad);
        QVERIFY(QFile::copy(qEnvironmentVariable("TAD_TESTDATEN") + QStringLiteral("/tad04.dat"), pfad));
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        haupt->dateiLaden(pfad);
        auto zeigen = [](const QString &datei) {
            QProcess p;
            p.start(tad::test::bauPfad(TADTOOL), {QStringLiteral("show"), datei});
            p.waitForFinished();
            return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        };
        const QStringList vorher = zeigen(pfad);
        QVERIFY(vorher.contains(QStringLiteral("  \"Scharfschaltverz\": 10,")));

        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QTest::keyClick(haupt.get(), Qt::Key_T, Qt::AltModifier);    // &TAD-Einstellungen
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);   // &Zeiten
        QTRY_VERIFY(EditorFenster::offen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);   // &Scharfschaltverzögerung
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtScharfschaltverzoegerung"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());

        fake.dateiAntwort = pfad;
        // The offscreen platform leaves the closed menu as the active window,
        // where a window system gives the activation back to the main window.
        QApplication::setActiveWindow(haupt.get());
        QTest::keyClick(haupt.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fake.ablauf, QStringList{"speichern"});
        const QStringList nachher = zeigen(pfad);
        QCOMPARE(nachher.size(), vorher.size());
        QStringList anders;
        for (int i = 0; i < vorher.size(); ++i)
            if (vorher[i] != nachher[i])
                anders << nachher[i];
        QCOMPARE(anders, QStringList{QStringLiteral("  \"Scharfschaltverz\": 25,")});
    }
    // The loops, texts, message and codes dialogs: a confirmed change in the
    // overview and its key sequence.
    void aenderungInUebersichtUndTastenfolge()
    {
        haupt->mnuCodes->trigger();
        auto *c = qobject_cast<frmCodes *>(EditorFenster::offen());
        QVERIFY(c);
        c->cboAktivierungsCode->setCurrentIndex(4);   // "5"
        QTest::mouseClick(c->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(uebersicht()->findChild<QLabel *>(QStringLiteral("lblAktivierungscode"))->text().endsWith("[5]"));
        QVERIFY2(tastenfolge().contains(QLatin1String(" 83#5#")), qPrintable(tastenfolge()));

        haupt->mnuScall->trigger();
        auto *s = qobject_cast<frmScall *>(EditorFenster::offen());
        QVERIFY(s);
        QTest::keyClicks(s->txtScall, QStringLiteral("47 11*"));
        QTest::keyClick(s->txtScall, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(uebersicht()->findChild<QLabel *>(QStringLiteral("lblScall"))->text().endsWith("[47 11*]"));
        QVERIFY2(tastenfolge().contains(QLatin1String(" 4*#4711*#")), qPrintable(tastenfolge()));
        QVERIFY(haupt->mnuTAD->menuAction()->isEnabled());   // unlocked again
    }

    // From outside: a main text built with the keyboard, OK, Save; tadtool
    // shows exactly those word numbers.
    void haupttextPerTastaturGespeichert()
    {
        haupt->mnuTexte->trigger();
        QTRY_VERIFY(EditorFenster::offen());
        auto *quelle = EditorFenster::offen()->findChild<QListWidget *>(QStringLiteral("lstHauptTextQuelle"));
        auto *leeren = EditorFenster::offen()->findChild<QPushButton *>(QStringLiteral("cmdHauptTextClear"));
        auto *add = EditorFenster::offen()->findChild<QPushButton *>(QStringLiteral("cmdHauptTextAdd"));
        QTRY_VERIFY(quelle->hasFocus());   // the first control
        tabBis(leeren);
        QTest::keyClick(leeren, Qt::Key_Space);
        // "Gerät 2 meldet *": each word picked in the list, then Add.
        for (int zeile : {11, 1, 12, 31}) {
            tabBis(quelle, Qt::Key_Backtab);
            QTest::keyClick(quelle, Qt::Key_Home);
            for (int i = 0; i < zeile; ++i)
                QTest::keyClick(quelle, Qt::Key_Down);
            tabBis(add);
            QTest::keyClick(add, Qt::Key_Space);
        }
        QCOMPARE(EditorFenster::offen()->findChild<QLineEdit *>(QStringLiteral("txtHauptText"))->text(),
                 QStringLiteral("Gerät 2 meldet * "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(uebersicht()->findChild<QWidget *>(QStringLiteral("txtHauptText"))->property("plainText").toString(),
                 QStringLiteral(" Gerät 2 meldet *"));

        const QString pfad = ordner.filePath(QStringLiteral("text.dat"));
        fake.dateiAntwort = pfad;
        QTest::keyClick(haupt.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(pfad));
        QProcess p;
        p.start(tad::test::bauPfad(TADTOOL), {QStringLiteral("show"), pfad});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QJsonArray woerter = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("Haupttext").toArray();
        QCOMPARE(woerter, (QJsonArray{12, 2, 13, 32, 255, 255, 255, 255, 255, 255}));
    }
};

QTEST_MAIN(TestEditoren)
#include "test_editoren.moc"
