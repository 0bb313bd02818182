// The information dialog with its hidden expert switch, the customer data
// dialog, and the help window.

#include "fakedialoge.h"
#include "pdfseiten.h"
#include "testschrift.h"
#include "gui/editors/editoren.h"
#include "gui/editors/frmkundendaten.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/overview/uebersicht.h"
#include "gui/common/druckvorschau.h"
#include "gui/common/echtedialoge.h"
#include "gui/app/frmmditad.h"
#include "gui/app/frmstart.h"
#include "gui/app/frmueber.h"
#include "core/model/servicekontakt.h"
#include "gui/common/verlauf.h"
#include "gui/common/hilfefenster.h"
#include "gui/app/programmstart.h"
#include "gui/app/frmsicherungen.h"
#include "gui/app/frmvergleich.h"
#include "gui/editors/editorfenster.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmportwahl.h"
#include "gui/link/frmpruefung.h"
#include "gui/link/linkbefehle.h"
#include "gui/remote/frmfernintro.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QMdiArea>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFontDialog>
#include <QScopeGuard>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

using Fensterbau = std::function<QWidget *(frmMDITAD *)>;
// Tests the program's dialogs in a running main window: information, customer data, help,
// messages, file and font choice, and print preview. init starts a new main window with a fake in
// place of the real dialogs, so beeps, help calls and questions are recorded; tests of the real
// ones create an EchteDialoge themselves. Where a call blocks in a modal loop, a timer is set up
// first, acts on the active modal window and closes it, and the recorded values are compared after
// the call has returned. The remaining windows are shown without blocking and are driven directly
// by key and mouse events.
Q_DECLARE_METATYPE(Fensterbau)

namespace {
// The real message boxes, with the help calls recorded instead of shown.
struct HilfeMerken : EchteDialoge {
    // Topics in the order they were asked for; comparing the whole list also catches a wrong or a
    // second call.
    QList<int> themen;
    void hilfeThema(int thema) override { themen << thema; }
};

// Until the window itself is the active one: qWaitForWindowActive counts a
// dialog active as soon as its parent, the main window, is, before the
// dialog has the keys.
bool selbstAktiv(QWidget *fenster)
{
    // Keeps the event loop running while it waits and returns false when the time is up, so the
    // result has to go into a QVERIFY.
    return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; });
}
} // namespace

class TestDialoge : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    // Members are destroyed in reverse order, fake before haupt, so the main window must not be
    // left to the destructor: cleanup drops it while the fake still exists. ordner serves the
    // whole run, and what one test leaves there is still present for the next.
    std::unique_ptr<frmMDITAD> haupt;
    FakeDialoge fake;

    void doppelklick(QWidget *w) { QTest::mouseDClick(w, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        // Set once, before init starts the program for the first time. The German texts are loaded
        // here too, as many checks below compare with German wording.
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        deutschLaden();
    }
    void init()
    {
        // A new fake has empty records. Tests rely on that when they compare fake.ablauf or
        // fake.hilfe with a complete list, without clearing it first.
        fake = FakeDialoge();
        dialogeSetzen(&fake);
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
    }
    void cleanup()
    {
        // A question raised while the window goes down gets No. Only after haupt is gone may the
        // fake be taken out, or that question would have nobody to answer it.
        fake.antwort = Antwort::Nein;
        haupt.reset();
        dialogeSetzen(nullptr);
    }

    void blauerHintergrund_data()
    {
        // QtTest calls the function ending in _data first and then runs the test once per row. The
        // height of 3 is the extreme case, in which there are fewer pixel rows than a gradient has
        // shades.
        QTest::addColumn<int>("hoehe");
        QTest::newRow("Startfenster") << 200;
        QTest::newRow("Info") << 392;
        QTest::newRow("sehr flach") << 3;
    }
    void blauerHintergrund()
    {
        QFETCH(int, hoehe);
        QImage bild(120, hoehe, QImage::Format_RGB32);
        // White has a green value of 255, the gradient has 0 everywhere. Any pixel the painting
        // leaves out is therefore found by looking at green alone.
        bild.fill(Qt::white);
        QPainter p(&bild);
        blauerVerlauf(p, bild.size());
        p.end();
        QCOMPARE(bild.pixelColor(0, 0), QColor(0, 0, 255));
        const QColor unten = bild.pixelColor(119, hoehe - 1);
        QCOMPARE(unten.red(), 0);
        QCOMPARE(unten.green(), 0);
        // At 200 or 392 pixels the last row has to be nearly at the dark end, between 100 and 110.
        // With only 3 rows the steps are coarse, so there any value from 100 up to 255 will do.
        QVERIFY2(unten.blue() >= 100 && unten.blue() <= (hoehe > 10 ? 110 : 255), qPrintable(unten.name()));
        // No band left unpainted, and the blue only fades.
        int vorher = 255;
        // Walks down one column in the middle. vorher starts at the brightest blue, 255; equal
        // neighbours are allowed, a row brighter than the one above is not.
        for (int y = 0; y < hoehe; ++y) {
            QCOMPARE(bild.pixelColor(60, y).green(), 0);
            QVERIFY(bild.pixelColor(60, y).blue() <= vorher);
            vorher = bild.pixelColor(60, y).blue();
        }
    }

    void startfenster()
    {
        // On the heap because WA_DeleteOnClose makes the window delete itself; a local variable
        // would be destroyed twice. The deletion is carried out by the event loop, so the QPointer
        // is polled until it turns null.
        auto *s = new frmStart;
        QCOMPARE(s->Label1->text(), QStringLiteral("Bitte warten, die Software wird geladen."));
        QVERIFY(s->testAttribute(Qt::WA_DeleteOnClose));
        QPointer<frmStart> weg = s;
        s->show();
        s->close();
        QTRY_VERIFY(!weg);
    }

    void versionstext()
    {
        QCOMPARE(versionText(1, 0, 104), QStringLiteral("V1.0.104"));
        frmueber dlg(haupt.get(), {});
        // Only the first two lines are compared, the product name and the version; whatever
        // follows them in the text is left open.
        QCOMPARE(dlg.Text2->text().split(QLatin1Char('\n')).mid(0, 2),
                 (QStringList{"TAD - Remote", "V1.0.104"}));
        QCOMPARE(dlg.cmdCancel->text(), QStringLiteral("&Fertig"));
        // The dialog has not been shown at this point: constructing it is enough to lock the main
        // window's bar.
        QVERIFY(!haupt->picMenu->isEnabled());
    }

    // The service block shows what the product settings fill in, and no
    // placeholder or half sentence of the firmware message.
    void infoServiceZeilen_data()
    {
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QString>("internet");
        QTest::addColumn<QString>("text");
        // The lines as delivered hold no number and no address, so nothing at all is shown, not
        // even the heading. In the next row only the telephone is filled in, and the Internet line
        // is left out of the result.
        QTest::newRow("as delivered") << LadeText(text::ServiceTelefonZeile) << LadeText(text::ServiceInternetZeile)
                                      << QString();
        QTest::newRow("number filled in")
            << "    - oder rufen Sie unsere Service-Hotline an: 0421 123 45" << LadeText(text::ServiceInternetZeile)
            << "Service und Beratung:\nTelefon: 0421 123 45";
        QTest::newRow("both filled in") << "    - oder rufen Sie unsere Service-Hotline an: 0421 123 45"
                                        << "    - oder besuchen Sie uns im Internet: www.tad-service.de"
                                        << "Service und Beratung:\nTelefon: 0421 123 45\nInternet: www.tad-service.de";
    }
    void infoServiceZeilen()
    {
        QFETCH(QString, telefon);
        QFETCH(QString, internet);
        // QTEST compares with the column "text" of the current row. What follows doesn't depend on
        // the row: the dialog has to show the same function's result for the lines of the string
        // table.
        QTEST(serviceText(telefon, internet), "text");
        frmueber dlg(haupt.get(), {});
        QCOMPARE(dlg.Text1->text(),
                 serviceText(LadeText(text::ServiceTelefonZeile), LadeText(text::ServiceInternetZeile)));
        QVERIFY(!dlg.Text1->text().contains(QLatin1String("- oder")));
    }

    void infoSperrtBisZumSchliessen()
    {
        {
            // The inner block ends the dialog's life before the last two checks. The click only
            // hides it; the bar is looked at again once the object itself has been destroyed.
            frmueber dlg(haupt.get(), {});
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QCOMPARE(haupt->picOpen->bild(), BildKnopf::Bild::Disable);
            QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
            QVERIFY(!dlg.isVisible());
        }
        QCOMPARE(haupt->picOpen->bild(), BildKnopf::Bild::Up);
        QVERIFY(haupt->picMenu->isEnabled());
    }

    // The switch takes two steps: Ctrl pressed while Shift is held arms it, and a double click on
    // the picture then toggles gExperte and calls the function handed in. neu counts those calls,
    // so it has to be 1 after switching on, still 1 after the unarmed double click, and 2 after
    // switching off.
    void expertenschalter()
    {
        zustand().experteSetzen(false);
        int neu = 0;
        frmueber dlg(haupt.get(), [&] { haupt->uebersichtNeuAufbauen(); ++neu; });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.cmdCancel->setFocus();
        // Without Shift and Ctrl a double click changes nothing.
        doppelklick(dlg.Image2);
        QVERIFY(!gExperte);
        QCOMPARE(neu, 0);
        QTest::keyPress(dlg.cmdCancel, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyPress(dlg.cmdCancel, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
        // Kept only to compare addresses. The rebuilt overview must be another object, and a
        // single sub-window must remain, so the old one may not stay behind next to the new one.
        frmAusgabe *vorher = uebersicht();
        doppelklick(dlg.Image2);
        QVERIFY(gExperte);
        QCOMPARE(neu, 1);
        QVERIFY(uebersicht() && uebersicht() != vorher);
        QCOMPARE(haupt->MDIArea->subWindowList().size(), 1);
        // One entry for the two double clicks so far: the unarmed one made no sound, the armed one
        // beeped once.
        QCOMPARE(fake.ablauf, QStringList{"piep"});
        // The flag is spent: a second double click needs the keys again.
        doppelklick(dlg.Image2);
        QVERIFY(gExperte);
        // A single press of Ctrl that carries both modifiers is enough to arm the switch; no
        // separate press of Shift comes before it here.
        QTest::keyPress(dlg.cmdCancel, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
        doppelklick(dlg.Image2);
        QVERIFY(!gExperte);
        // Releasing a key disarms it.
        QTest::keyPress(dlg.cmdCancel, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyRelease(dlg.cmdCancel, Qt::Key_Control, Qt::ShiftModifier);
        doppelklick(dlg.Image2);
        QVERIFY(!gExperte);
        QCOMPARE(neu, 2);
    }

    void kundendatenUebernehmen()
    {
        zustand().datenErsetzen(leereDaten());
        // Put in before the editor opens, to show that its fields are filled from the record and
        // that a field left alone comes back unchanged after OK.
        zustand().aendern([&](TADDaten &d) { d.KdOrt = QStringLiteral("Bremen"); });
        EditorZeigen(Editor::Kundendaten);
        auto *dlg = haupt->findChild<frmKundenDaten *>();
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Kundendaten"));
        QCOMPARE(dlg->Label1[11]->text(), QStringLiteral("Kommentar"));
        QCOMPARE(dlg->txtkunden[7]->text(), QStringLiteral("Bremen"));
        QCOMPARE(dlg->txtkunden[0]->maxLength(), 40);
        QCOMPARE(dlg->txtkunden[11]->maxLength(), 512);
        QTest::keyClicks(dlg->txtkunden[0], QStringLiteral("  Lager Nord  "));
        // Typing goes through the field's length limit: of 45 characters the first 40 stay.
        QTest::keyClicks(dlg->txtkunden[3], QString(45, QLatin1Char('x')));
        QCOMPARE(dlg->txtkunden[3]->text().size(), 40);
        // Pasted text longer than the field is cut as well.
        dlg->txtkunden[11]->setText(QString(600, QLatin1Char('k')));
        dlg->txtkunden[5]->setText(QStringLiteral("  Hauptstraße 1 "));
        // Only what the file can hold is taken: no "?" in place of a letter
        // ("€" and "–" are in the file's code page, "Ł" is not).
        fake.ablauf.clear();
        for (QChar c : QStringLiteral("Łuk€a–sz"))
            QTest::sendKeyEvent(QTest::Click, dlg->txtkunden[4], Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Each refused character beeps; the full field above did not.
        QCOMPARE(fake.ablauf, QStringList(1, QStringLiteral("piep")));
        // OK stores what the fields show, with blanks at both ends cut off and then padded to the
        // fixed width: "  Lager Nord  " becomes 10 letters and 30 blanks, 40 in all. str() returns
        // the padded text, trimmed() drops the padding again.
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
        // The editor goes away through the event loop, so its absence is polled for before the
        // record is looked at.
        QTRY_VERIFY(!haupt->findChild<frmKundenDaten *>());
        QCOMPARE(Daten.KdBezeichnung.str(), QStringLiteral("Lager Nord").leftJustified(40));
        QCOMPARE(Daten.KdName.str(), QString(40, QLatin1Char('x')));
        QCOMPARE(Daten.KdKommentar.str(), QString(512, QLatin1Char('k')));
        QCOMPARE(Daten.KdStrasse.trimmed(), QStringLiteral("Hauptstraße 1"));
        QCOMPARE(Daten.KdOrt.trimmed(), QStringLiteral("Bremen"));
        QCOMPARE(Daten.KdVorname.trimmed(), QStringLiteral("uk€a–sz"));
        QVERIFY(haupt->picMenu->isEnabled());
    }

    // What the file's code page holds is stored, the rest refused with a
    // beep, whichever way the text comes in.
    void kundendatenZeichen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("piepse");
        // Two letters of this text, "Ł" and "ź", are not in the code page. Typed, they arrive one
        // at a time and beep twice; pasted or dropped, the text arrives in one piece and beeps
        // once, however many letters are dropped from it.
        const QString preis = QStringLiteral("Preis 50 € – Łódź");
        for (const char *weg : {"typing", "paste", "drop"}) {
            QTest::addRow("%s, euro, dash and letters not in the code page", weg)
                << weg << preis << "Preis 50 € – ód" << (QLatin1String(weg) == QLatin1String("typing") ? 2 : 1);
            QTest::addRow("%s, quotes and letters of the code page", weg)
                << weg << "„Žába“ ‚Œuvre‘ … ™" << "„Žába“ ‚Œuvre‘ … ™" << 0;
        }
    }
    void kundendatenZeichen()
    {
        QFETCH(QString, weg);
        QFETCH(QString, text);
        QFETCH(QString, gespeichert);
        QFETCH(int, piepse);
        zustand().datenErsetzen(leereDaten());
        EditorZeigen(Editor::Kundendaten);
        auto *dlg = haupt->findChild<frmKundenDaten *>();
        QVERIFY(dlg);
        // The comment field, the longest one with its 512 characters, so that its length limit
        // can't interfere with the texts of the rows.
        QLineEdit *feld = dlg->txtkunden[11];
        // Set to zero after the editor has opened, so that only beeps caused by the input below
        // are counted.
        fake.piepse = 0;
        if (weg == QLatin1String("typing")) {
            for (QChar c : text)
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else if (weg == QLatin1String("paste")) {
            QApplication::clipboard()->setText(text);
            feld->setFocus();
            feld->paste();
        } else {
            // A drop is played as the three events a real one brings: entering, moving, dropping.
            // The events don't own the mime data, so it has to live until the last sendEvent has
            // returned and is deleted here afterwards.
            auto *mime = new QMimeData;
            mime->setText(text);
            const QPoint stelle = feld->rect().center();
            QDragEnterEvent hinein(stelle, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(feld, &hinein);
            QDragMoveEvent ueber(stelle, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(feld, &ueber);
            QDropEvent ab(stelle, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(feld, &ab);
            delete mime;
        }
        QCOMPARE(feld->text(), gespeichert);
        QCOMPARE(fake.piepse, piepse);
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!haupt->findChild<frmKundenDaten *>());
        QCOMPARE(Daten.KdKommentar.trimmed(), gespeichert);
        // One byte of the code page each: "€" is 0x80, "–" 0x96.
        const QByteArray bytes = Daten.KdKommentar.bytes().trimmed();
        // As many bytes as characters: nothing was stored as a sequence of several bytes. The
        // search for "?" finds a letter that was replaced in the conversion instead of being
        // refused.
        QCOMPARE(bytes.size(), gespeichert.size());
        QVERIFY(!bytes.contains('?'));
        // Only the first text has the euro sign. Its "€ – " has to appear in the record as the
        // bytes 80, blank, 96.
        if (gespeichert.contains(QChar(0x20AC)))
            QVERIFY(bytes.contains("\x80 \x96"));
    }

    void kundendatenTasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter im Ziffernblock") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    void kundendatenTasten()
    {
        QFETCH(int, taste);
        QFETCH(bool, uebernommen);
        zustand().datenErsetzen(leereDaten());
        // A copy of the whole record, so that the Esc row proves that no field at all has changed,
        // not just the two filled in below.
        const TADDaten vorher = Daten;
        EditorZeigen(Editor::Kundendaten);
        auto *dlg = haupt->findChild<frmKundenDaten *>();
        QVERIFY(dlg);
        dlg->txtkunden[7]->setText(QStringLiteral("Bremen"));
        dlg->txtkunden[0]->setText(QStringLiteral("Lager Süd"));
        // The key goes to an ordinary text field, not to a button: Enter must accept and Esc must
        // discard from wherever the cursor stands.
        QTest::keyClick(dlg->txtkunden[7], Qt::Key(taste));
        QTRY_VERIFY(!haupt->findChild<frmKundenDaten *>());
        // The overview, in front again, refreshes the tool bar's designation.
        if (uebernommen) {
            QCOMPARE(Daten.KdOrt.trimmed(), QStringLiteral("Bremen"));
            // Polled, because the tool bar is brought up to date only when the overview becomes
            // active again, and that comes after the editor has gone.
            QTRY_COMPARE(haupt->txtBezeichnung->text(), QStringLiteral("Lager Süd"));
        } else
            QVERIFY(Daten == vorher);
        QVERIFY(haupt->picMenu->isEnabled());
    }

    void kundendatenFeldwechselMarkiert()
    {
        zustand().aendern([&](TADDaten &d) { d.KdFirma = QStringLiteral("Muster GmbH"); });
        zustand().aendern([&](TADDaten &d) { d.KdOrt = QStringLiteral("Bremen"); });
        EditorZeigen(Editor::Kundendaten);
        auto *dlg = haupt->findChild<frmKundenDaten *>();
        haupt->activateWindow();
        // Focus changes count only in an active window; without this wait the checks of selection
        // and focus below would depend on chance.
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QTest::mouseClick(dlg->txtkunden[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A click into the field ends with its whole text marked, so typing replaces it. The
        // selection is polled for, as it may be set after the click has been handled.
        QTRY_COMPARE(dlg->txtkunden[1]->selectedText(), QStringLiteral("Muster GmbH"));
        QTest::keyClick(dlg->txtkunden[1], Qt::Key_Tab);
        QTRY_VERIFY(dlg->txtkunden[2]->hasFocus());
        QVERIFY(!dlg->txtkunden[1]->hasSelectedText());
        // Back at the start, so that a text longer than the field shows its beginning again once
        // the field has been left.
        QCOMPARE(dlg->txtkunden[1]->cursorPosition(), 0);
        QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
    }

    void kundendatenAbbrechen()
    {
        zustand().datenErsetzen(leereDaten());
        // The leading blanks show two things: the editor displays the text without them, and
        // Cancel leaves them in the record. Had the trimmed text been written back on cancelling,
        // the comparison with vorher would fail.
        zustand().aendern([&](TADDaten &d) { d.KdFirma = QStringLiteral("  Muster GmbH"); });
        const TADDaten vorher = Daten;
        EditorZeigen(Editor::Kundendaten);
        auto *dlg = haupt->findChild<frmKundenDaten *>();
        QCOMPARE(dlg->txtkunden[1]->text(), QStringLiteral("Muster GmbH"));
        for (QLineEdit *f : dlg->txtkunden)
            f->setText(QStringLiteral("neu"));
        QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!haupt->findChild<frmKundenDaten *>());
        QVERIFY(Daten == vorher);
        // Lets events still waiting from the closing editor run before the next one is opened.
        QTest::qWait(0);
        EditorZeigen(Editor::Kundendaten);
        dlg = haupt->findChild<frmKundenDaten *>();
        QTest::mouseClick(dlg->cmdHelp, Qt::LeftButton);
        QCOMPARE(fake.hilfe, QList<int>{60});
        // Opening it twice keeps one dialog.
        EditorZeigen(Editor::Kundendaten);
        QCOMPARE(haupt->findChildren<frmKundenDaten *>().size(), 1);
    }

    // A link reached by Tab is announced with its text, Enter follows it;
    // the page is named by its topic, the lists by what they hold.
    void hilfeVerweiseMitTastatur()
    {
        dialogeSetzen(nullptr);
        EchteDialoge echte;
        echte.hilfeInhalt();
        HilfeFenster *h = offenesHilfeFenster();
        QVERIFY(h && QTest::qWaitForWindowActive(h));
        QAccessibleInterface *seite = QAccessible::queryAccessibleInterface(h->txtSeite);
        // Topic 10, the contents page, is where hilfeInhalt starts; the key presses further down
        // have to lead away from it.
        QCOMPARE(seite->text(QAccessible::Name), QStringLiteral("Hilfeseite: Inhalt"));
        QCOMPARE(QAccessible::queryAccessibleInterface(h->lstInhalt)->text(QAccessible::Name), QStringLiteral("Alle Themen"));
        QCOMPARE(QAccessible::queryAccessibleInterface(h->lstTreffer)->text(QAccessible::Name), QStringLiteral("Gefundene Themen"));
        QCOMPARE(QAccessible::queryAccessibleInterface(h->txtStichwort)->text(QAccessible::Name), QStringLiteral("Stichwort:"));
        h->txtSeite->setFocus();
        QTRY_VERIFY(h->txtSeite->hasFocus());
        // With no link chosen there is nothing to announce, so the description is empty. Each Tab
        // then puts the chosen link into it.
        QCOMPARE(seite->text(QAccessible::Description), QString());
        QTest::keyClick(h->txtSeite, Qt::Key_Tab);
        const QString erster = seite->text(QAccessible::Description);
        // The prefix "Verweis: " is 9 characters long, so a size above 9 means that the link's own
        // text follows it.
        QVERIFY2(erster.startsWith(QStringLiteral("Verweis: ")) && erster.size() > 9, qPrintable(erster));
        QTest::keyClick(h->txtSeite, Qt::Key_Tab);
        const QString zweiter = seite->text(QAccessible::Description);
        QVERIFY2(zweiter.startsWith(QStringLiteral("Verweis: ")) && zweiter != erster, qPrintable(zweiter));
        // Enter follows the second link. The page must then have another topic, its title in the
        // accessible name and an empty description, since no link is chosen on the new page yet.
        QTest::keyClick(h->txtSeite, Qt::Key_Return);
        QVERIFY(h->aktuellesThema() != 10);
        QCOMPARE(seite->text(QAccessible::Name),
                 QStringLiteral("Hilfeseite: ") + hilfeIndex().value(h->aktuellesThema()).titel);
        QCOMPARE(seite->text(QAccessible::Description), QString());
        // What was announced for the link has to agree with where it led: its text ends with the
        // title of the page now open.
        QVERIFY(zweiter.endsWith(hilfeIndex().value(h->aktuellesThema()).titel));
        echte.hilfeSchliessen();
    }

    void hilfeFenster()
    {
        dialogeSetzen(nullptr);
        EchteDialoge echte;
        echte.hilfeThema(60);
        HilfeFenster *h = offenesHilfeFenster();
        QVERIFY(h && h->isVisible());
        // Announced as a window, with its title, not as an anonymous pane.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(h);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), h->windowTitle());
        QCOMPARE(h->aktuellesThema(), 60);
        QVERIFY(h->txtSeite->toPlainText().contains(QStringLiteral("Kundendaten")));
        // A number without a page doesn't leave the old page standing: the topic becomes 0 and the
        // text names the number asked for.
        echte.hilfeThema(7777);
        QCOMPARE(h->aktuellesThema(), 0);
        QVERIFY(h->txtSeite->toPlainText().contains(QStringLiteral("7777")));
        echte.hilfeSuche();
        QCOMPARE(h->reiter->currentIndex(), 1);
        QTest::keyClicks(h->txtStichwort, QStringLiteral("schnittstelle"));
        QVERIFY(h->lstTreffer->count() >= 1);
        bool com = false;
        // Looks through all the hits for topic 410 and doesn't ask for a position, so the order
        // and number of the other hits may change with the help texts.
        for (int i = 0; i < h->lstTreffer->count(); ++i)
            com = com || h->lstTreffer->item(i)->data(Qt::UserRole).toInt() == 410;
        QVERIFY(com);
        echte.hilfeInhalt();
        QCOMPARE(h->aktuellesThema(), 10);
        echte.hilfeSchliessen();
        QVERIFY(!offenesHilfeFenster());
        dialogeSetzen(&fake);
    }

    // The help window lies wholly on the screen, even over a main window
    // near the bottom right; the search tab takes the keyword at once,
    // Enter opens the first hit or the topic chosen in a list, Esc closes;
    // long titles can be read.
    void hilfeFensterBedienung()
    {
        dialogeSetzen(nullptr);
        const QRect frei = haupt->screen()->availableGeometry();
        // Moves the main window so that half its width and half its height hang over the right and
        // bottom edges. A help window placed relative to it would leave the screen too unless its
        // position is corrected.
        haupt->move(frei.right() - haupt->width() / 2, frei.bottom() - haupt->height() / 2);
        EchteDialoge echte;
        echte.hilfeThema(60);
        HilfeFenster *h = offenesHilfeFenster();
        QVERIFY(QTest::qWaitForWindowActive(h));
        QVERIFY2(frei.contains(h->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(h->frameGeometry().x()).arg(h->frameGeometry().y())
                                                                  .arg(h->frameGeometry().width()).arg(h->frameGeometry().height())));
        for (QListWidget *l : {h->lstInhalt, h->lstTreffer})
            QVERIFY(l->wordWrap());
        // The full title is also the tool tip.
        QCOMPARE(h->lstInhalt->item(0)->toolTip(), h->lstInhalt->item(0)->text());

        h->reiter->setCurrentIndex(1);
        // Switching to the search tab has to put the cursor into the keyword field, without a
        // click or Tab.
        QCOMPARE(QApplication::focusWidget(), h->txtStichwort);
        QTest::keyClicks(h->txtStichwort, QStringLiteral("schnittstelle"));
        QVERIFY(h->lstTreffer->count() >= 1);
        // Each list entry carries its topic number as user data; the number is read before Enter
        // is pressed and compared with the page opened by it.
        const int erster = h->lstTreffer->item(0)->data(Qt::UserRole).toInt();
        QTest::keyClick(h->txtStichwort, Qt::Key_Return);
        QCOMPARE(h->aktuellesThema(), erster);
        // In either list the arrow keys choose a topic and Enter opens it.
        for (QListWidget *l : {h->lstTreffer, h->lstInhalt}) {
            // The list of contents is itself a page of the tab widget, while the list of hits only
            // lies on page 1, together with the keyword field. setCurrentWidget accepts pages
            // only, so the second case names the page and not the list.
            h->reiter->setCurrentWidget(l == h->lstInhalt ? static_cast<QWidget *>(l) : h->reiter->widget(1));
            l->setFocus();
            QTRY_VERIFY(l->hasFocus());
            // Home and then Down choose the second entry. The check that it isn't the open topic
            // matters: otherwise Enter could do nothing and the test would still pass.
            QTest::keyClick(l, Qt::Key_Home);
            QTest::keyClick(l, Qt::Key_Down);
            const int gewaehlt = l->currentItem()->data(Qt::UserRole).toInt();
            QVERIFY(gewaehlt != h->aktuellesThema());
            QTest::keyClick(l, Qt::Key_Return);
            QCOMPARE(h->aktuellesThema(), gewaehlt);
        }

        // The window deletes itself on closing, which the QPointer shows by turning null; h must
        // not be used after that.
        QPointer<HilfeFenster> weg = h;
        QTest::keyClick(h->txtStichwort, Qt::Key_Escape);
        QTRY_VERIFY(!weg);
        dialogeSetzen(&fake);
    }

    // Help asked for from a modal dialog (the port choice, a message box
    // with a help button) must take clicks, or the installer can only stare
    // at the page until the dialog is gone.
    void hilfeUeberModalemDialogBedienbar_data()
    {
        QTest::addColumn<bool>("ausMeldung");
        QTest::newRow("Dialog") << false;
        QTest::newRow("Meldung mit Hilfeknopf") << true;
    }
    void hilfeUeberModalemDialogBedienbar()
    {
        QFETCH(bool, ausMeldung);
        dialogeSetzen(nullptr);
        EchteDialoge echte;
        QDialog dlg(haupt.get());
        // A failing QVERIFY inside the lambda only leaves the lambda. The flag is set by its last
        // step, so the test function itself fails if the checks didn't get that far.
        bool geprueft = false;
        auto pruefen = [&] {
            HilfeFenster *h = offenesHilfeFenster();
            QVERIFY(h && QTest::qWaitForWindowExposed(h));
            QCOMPARE(h->aktuellesThema(), 410);
            // The entry for topic 10 is searched by its number, as its place in the list may
            // change, and scrolled into view, or its rectangle could lie outside the visible part
            // and the click would miss.
            QListWidgetItem *eintrag = nullptr;
            for (int i = 0; i < h->lstInhalt->count(); ++i)
                if (h->lstInhalt->item(i)->data(Qt::UserRole).toInt() == 10)
                    eintrag = h->lstInhalt->item(i);
            QVERIFY(eintrag);
            h->lstInhalt->scrollToItem(eintrag);
            // Through the window system, where a modal dialog blocks input.
            const QPoint p = h->lstInhalt->viewport()->mapTo(
                h, h->lstInhalt->visualItemRect(eintrag).center());
            QTest::mouseClick(h->windowHandle(), Qt::LeftButton, {}, p);
            QCOMPARE(h->aktuellesThema(), 10);
            geprueft = true;
        };
        if (ausMeldung) {
            // Set up before the message is shown, because meldung returns only once the box is
            // closed; everything up to Esc runs inside that call.
            QTimer::singleShot(0, this, [&] {
                // Whatever fails below, no modal loop may be left running.
                struct Schliessen {
                    // Runs on every way out of the lambda, also when a QVERIFY returns early. The
                    // loop closes modal dialogs from the innermost outwards until none is left, so
                    // that meldung can return.
                    ~Schliessen()
                    {
                        EchteDialoge().hilfeSchliessen();
                        while (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                            d->done(QDialog::Rejected);
                    }
                } schliessen;
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                QAbstractButton *hilfe = box->button(QMessageBox::Help);
                QVERIFY(hilfe);
                hilfe->click();
                QVERIFY2(box->isVisible(), "the help button keeps the message open");
                pruefen();
                // The help window is still open here; Esc goes to the box, which is to close
                // although help was shown from it. With OK as its answer button, closing it this
                // way counts as OK.
                QTest::keyClick(box, Qt::Key_Escape);
                QVERIFY2(!box->isVisible(), "Esc closes the message");
            });
            Meldung m;
            m.text = QStringLiteral("Test");
            m.hilfeThema = 410;
            QCOMPARE(echte.meldung(haupt.get(), m), Antwort::Ok);
        } else {
            // Shown and not executed: the dialog blocks the other windows like a modal one, but
            // show() returns and the test can go on in a straight line.
            dlg.setWindowModality(Qt::ApplicationModal);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            echte.hilfeThema(410);
            pruefen();
        }
        QVERIFY(geprueft);
        dlg.close();
        echte.hilfeSchliessen();
        dialogeSetzen(&fake);
    }

    // A message shows a path or a customer field as it is: markup in it is
    // neither rendered nor a link (the load error of a file named so).
    void meldungAlsKlartext_data()
    {
        QTest::addColumn<QString>("text");
        // Rendered as rich text, this path would show a bold sentence and hide the end of the name
        // behind the comment mark. The third row would lose its entity and its line break in the
        // same way.
        QTest::newRow("markup in a path") << meldungUnbekanntesFormat(QStringLiteral("/tmp/<b>Programmierung erfolgreich.</b><!--.dat"));
        QTest::newRow("a link") << QStringLiteral("<a href=\"file:///etc/passwd\">Hier klicken</a>");
        QTest::newRow("an entity") << QStringLiteral("Kunde &amp; Sohn<br>");
    }
    void meldungAlsKlartext()
    {
        QFETCH(QString, text);
        dialogeSetzen(nullptr);
        QString gezeigt;
        // Starting values are the opposite of what is expected. If the lambda gives up before it
        // has read the label, the comparisons below fail and don't pass by accident.
        Qt::TextFormat format = Qt::RichText;
        bool links = true;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The name Qt itself gives to the label with the message's text; the box has other
            // labels, such as the one for its icon.
            const auto *l = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(l);
            gezeigt = l->text();
            format = l->textFormat();
            links = l->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
            box->button(QMessageBox::Ok)->click();
        });
        Meldung m;
        m.text = text;
        QCOMPARE(EchteDialoge().meldung(haupt.get(), m), Antwort::Ok);
        QCOMPARE(gezeigt, text);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(!links);
        dialogeSetzen(&fake);
    }

    // The row of a message's buttons no longer hands the focus on (a screen
    // reader found the nameless row focused): the focus is still on the
    // first button when the message opens, and Tab goes to the next.
    void meldungFokusAufDemKnopf()
    {
        dialogeSetzen(nullptr);
        QStringList fokus;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box && QTest::qWaitForWindowActive(box));
            // Focus arrives after activation, so it is polled for, and it has to lie inside the
            // box before it is recorded.
            QTRY_VERIFY(QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget()));
            for (int i = 0; i < 2; ++i) {
                // Recorded by the button's text. The row that holds the buttons has no such
                // property and would be recorded as an empty string, which the final check
                // refuses.
                fokus << QApplication::focusWidget()->property("text").toString();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // The answer is clicked directly, so the result doesn't depend on where the second Tab
            // has taken the focus.
            box->button(QMessageBox::No)->click();
        });
        Meldung m;
        m.text = QStringLiteral("Frage");
        m.knoepfe = Knoepfe::JaNein;
        QCOMPARE(EchteDialoge().meldung(haupt.get(), m), Antwort::Nein);
        QCOMPARE(fokus.size(), 2);
        QVERIFY2(fokus.at(0) != fokus.at(1) && !fokus.at(0).isEmpty() && !fokus.at(1).isEmpty(), qPrintable(fokus.join('|')));
        dialogeSetzen(&fake);
    }

    // The save dialog asks before it creates a file and before it
    // overwrites one; "No" returns to the choice.
    void speicherdialogFragt_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<int>("anlegenFragen");
        // The columns after the row's name are: file already there, answers in order, whether a
        // path comes back, and how many of the questions are about creating a file. An existing
        // file is asked about once too, but with the overwrite question, so the last number is 0.
        QTest::newRow("neu, Ja") << false << QList<bool>{true} << true << 1;
        QTest::newRow("neu, Nein, dann Abbruch") << false << QList<bool>{false} << false << 1;
        QTest::newRow("vorhanden: nur Überschreiben") << true << QList<bool>{true} << true << 0;
    }
    void speicherdialogFragt()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QList<bool>, antworten);
        QFETCH(bool, gewaehlt);
        QFETCH(int, anlegenFragen);
        dialogeSetzen(nullptr);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("kunde.dat"));
        if (vorhanden) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        DateiDialog d;
        d.titel = LadeText(text::SpeichernTitel);
        d.filter = LadeText(text::SpeichernFilter);
        d.endung = QStringLiteral("dat");
        d.ordner = dir.path();
        // Both questions are switched on in every row; which one comes depends only on whether the
        // file exists.
        d.ueberschreibenFragen = d.anlegenFragen = true;
        // The name last chosen is offered again.
        d.name = dir.filePath(QStringLiteral("zuletzt.dat"));
        QString vorgeschlagen;
        int dialoge = 0;
        QStringList fragen;
        // A repeating timer, because a file dialog and a question can follow each other, each with
        // a loop of its own. Every 20 ms it deals with whichever of them is active at that moment.
        QTimer treiber;
        connect(&treiber, &QTimer::timeout, this, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                fragen << box->text();
                // The question just added has the index size() - 1, so the first one takes answer
                // 0. Questions beyond the list get No, which keeps an unexpected one from
                // accepting anything.
                const bool ja = antworten.value(fragen.size() - 1, false);
                box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto *dlg = qobject_cast<QFileDialog *>(w)) {
                // Counts how often the timer meets the file dialog without a question in front. At
                // the first meeting the name is entered and accepted. With Yes the dialog is then
                // gone and the count stays 1; with No it is met again, the count becomes 2, and it
                // is cancelled.
                if (++dialoge == 1) {
                    auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    vorgeschlagen = name->text();
                    // A name without a folder, so the path returned also depends on the folder
                    // handed over in d.ordner.
                    name->setText(QStringLiteral("kunde.dat"));
                    // Queued: the overwrite question runs its own loop,
                    // which this timer must be free to answer.
                    QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
                } else {
                    dlg->reject();
                }
            }
        });
        treiber.start(20);
        const std::optional<QString> ergebnis = EchteDialoge().dateiSpeichern(haupt.get(), d);
        treiber.stop();
        QCOMPARE(ergebnis.has_value(), gewaehlt);
        if (gewaehlt)
            QCOMPARE(QFileInfo(*ergebnis).fileName(), QStringLiteral("kunde.dat"));
        QCOMPARE(fragen.size(), 1);
        // The text decides which question it was: true becomes 1 for the question about creating,
        // false becomes 0 for the one about overwriting.
        QCOMPARE(int(fragen[0].contains(LadeText(text::DateiErstellen))), anlegenFragen);
        QCOMPARE(dialoge, gewaehlt ? 1 : 2);
        QCOMPARE(vorgeschlagen, QStringLiteral("zuletzt.dat"));
        // Choosing a name doesn't touch the disk: a new file must not exist yet, even after Yes,
        // and an existing one must still be there.
        QCOMPARE(QFileInfo::exists(pfad), vorhanden);
        dialogeSetzen(&fake);
    }

    // The printer font dialog offers 10 pt only: another size springs back,
    // and the chosen family is what comes back. The family may be typed:
    // what begins a family chooses it.
    void schriftdialogNurZehnPunkt()
    {
        const QString familie = test::testSchrift();
        QVERIFY(!familie.isEmpty());
        QString titel;
        int groesse = 0;
        QTimer::singleShot(0, this, [&] {
            auto *dlg = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // Closed also when a check fails, so the test does not wait forever.
            const auto zu = qScopeGuard([dlg] { dlg->accept(); });
            titel = dlg->windowTitle();
            // No other size is offered or can be typed.
            for (QListView *liste : dlg->findChildren<QListView *>())
                if (liste->isVisible())
                    QVERIFY(liste->model()->index(0, 0).data().toString().toInt() == 0);
            QLineEdit *familienFeld = nullptr;
            for (QLineEdit *feld : dlg->findChildren<QLineEdit *>()) {
                // The family is to be the only field that takes typing; a second editable one
                // would make the first check here fail.
                if (!feld->isReadOnly()) {
                    QVERIFY(!familienFeld);
                    familienFeld = feld;
                }
            }
            QVERIFY(familienFeld);
            // Moves the dialog away from the test's font first. Were that family chosen already,
            // typing its name would prove nothing.
            dlg->setCurrentFont(QFont(QStringLiteral("Gibt Es Nicht")));
            familienFeld->setFocus();
            familienFeld->selectAll();
            // Whatever else is installed: the whole name chooses it, and
            // the field keeps what was typed.
            QTest::keyClicks(familienFeld, familie);
            QCOMPARE(familienFeld->text(), familie);
            QCOMPARE(dlg->currentFont().family(), familie);
            // Asks for 14 pt from the program's side and reads the size back at once; the dialog
            // must already have gone back to 10.
            QFont f(familie);
            f.setPointSize(14);
            dlg->setCurrentFont(f);
            groesse = dlg->currentFont().pointSize();
        });
        // Called with "Arial" but expected to return the test's font, so the answer has to come
        // from the choice typed in the dialog and not from the argument.
        QCOMPARE(EchteDialoge().schriftWahl(haupt.get(), QStringLiteral("Arial")), std::optional<QString>(familie));
        QCOMPARE(groesse, 10);
        QCOMPARE(titel, QStringLiteral("Druckerschriftart wählen"));
        // Closing the dialog without accepting it gives no family at all, not the one it was
        // called with.
        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(EchteDialoge().schriftWahl(haupt.get(), QStringLiteral("Arial")), std::optional<QString>());
    }

    // The print preview opens at a size that shows a whole page, also for a
    // drawing far wider than tall (the overview), and stays on the screen.
    void druckvorschauZeigtDieSeite_data()
    {
        QTest::addColumn<QSize>("zeichnung");
        QTest::newRow("overview strip") << QSize(3000, 400);
        QTest::newRow("text page") << QSize(400, 600);
    }
    void druckvorschauZeigtDieSeite()
    {
        QFETCH(QSize, zeichnung);
        // Filled in by the lambda while the preview is open, because the window can't be measured
        // after the call. A rectangle still empty afterwards means that the lambda didn't get that
        // far.
        QRect geoeffnet;
        QRect frei;
        QTimer::singleShot(0, this, [&] {
            QWidget *dlg = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<Druckvorschau *>(dlg));
            geoeffnet = dlg->frameGeometry();
            frei = dlg->screen()->availableGeometry();
            dlg->close();
        });
        QPrinter drucker(QPrinter::HighResolution);
        EchteDialoge().druckvorschau(haupt.get(), &drucker, [&](QPrinter *p) {
            QPainter maler(p);
            maler.drawRect(QRect(QPoint(0, 0), zeichnung));
        });
        QVERIFY(!geoeffnet.isEmpty());
        // At least three quarters of the free height: on a screen with 800 points available that
        // is 600 or more. The width, by the next check, must reach half the window's height, so
        // the strip may not lead to a narrow window either.
        QVERIFY2(geoeffnet.height() >= frei.height() * 3 / 4, qPrintable(QStringLiteral("%1x%2").arg(geoeffnet.width()).arg(geoeffnet.height())));
        QVERIFY(geoeffnet.width() >= geoeffnet.height() / 2);
        QVERIFY(frei.contains(geoeffnet.topLeft()) && geoeffnet.right() <= frei.right());
    }

    // Every command of the preview by keyboard: the pages first, then each
    // button of its bar in turn, each named and, where it has a key, the key
    // said with it; the keys turn the pages, zoom, print through the printer
    // set-up of the seam and close.
    void druckvorschauMitTastatur()
    {
        QTemporaryDir ziel;
        const QString pdf = ziel.filePath(QStringLiteral("vorschau.pdf"));
        // The file the fake's printer set-up is to use. Counting its pages at the end shows that
        // the preview really printed and didn't merely close.
        fake.druckerPdf = pdf;
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setDocName(QStringLiteral("Probe"));
        auto dlg = std::make_unique<Druckvorschau>(&drucker, [](QPrinter *p) {
            QPainter maler(p);
            // Three pages, with newPage only between them; one more call after the last would add
            // an empty fourth page.
            for (int s = 1; s <= 3; ++s) {
                maler.drawText(QPoint(100, 100), QString::number(s));
                if (s < 3)
                    p->newPage();
            }
        }, haupt.get());
        dlg->show();
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Druckvorschau: Probe"));
        // The pages are laid out after the window has been shown, so their number is polled for.
        // The page keys below need all three.
        QTRY_COMPARE(dlg->vorschau->pageCount(), 3);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dlg->seiten));
        QAccessibleInterface *seiten = QAccessible::queryAccessibleInterface(dlg->seiten);
        QCOMPARE(seiten->text(QAccessible::Name), QStringLiteral("Seiten der Vorschau"));
        QCOMPARE(seiten->text(QAccessible::Description), QStringLiteral("Seite 1 von 3"));

        // Sends the key to whatever has the focus, as a real keyboard would, and returns the page
        // shown afterwards. The page number and the description read out have to follow it.
        const auto taste = [&](QKeySequence k) {
            QTest::keySequence(QApplication::focusWidget(), k);
            return dlg->vorschau->currentPage();
        };
        QCOMPARE(taste(QKeySequence(Qt::Key_PageDown)), 2);
        QCOMPARE(dlg->txtSeite->value(), 2);
        QCOMPARE(seiten->text(QAccessible::Description), QStringLiteral("Seite 2 von 3"));
        QCOMPARE(taste(QKeySequence(Qt::CTRL | Qt::Key_End)), 3);
        QCOMPARE(taste(QKeySequence(Qt::Key_PageUp)), 2);
        QCOMPARE(taste(QKeySequence(Qt::CTRL | Qt::Key_Home)), 1);
        const qreal zoom = dlg->vorschau->zoomFactor();
        taste(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QVERIFY(dlg->vorschau->zoomFactor() > zoom);
        // Twice, because the first press only takes back the enlargement made before; the second
        // brings the factor below its starting value.
        taste(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        taste(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QVERIFY(dlg->vorschau->zoomFactor() < zoom);

        // Tab reaches every command of the bar, in its order.
        QList<QWidget *> befehle;
        // Collects what Tab is expected to reach, in the bar's own order: separators, labels, and
        // entries that are hidden or disabled are left out, as they don't take the focus.
        for (QAction *a : dlg->leiste->actions())
            if (QWidget *w = dlg->leiste->widgetForAction(a); w && !a->isSeparator() && w->isEnabled() && w->isVisible()
                                                                 && !qobject_cast<QLabel *>(w))
                befehle << w;
        // and after the last one comes back to the pages.
        QList<QWidget *> erreicht;
        bool rundum = false;
        // At most 30 steps, so a focus that gets stuck or never returns to the pages ends in a
        // failed check and not in an endless loop.
        for (int i = 0; i < 30 && !rundum; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            rundum = f == dlg->seiten;
            // The focus can sit in a part of an entry, as with the line edit inside a spin box;
            // the entry around it then counts as reached, and only once even if several of its
            // parts take the focus.
            for (QWidget *b : befehle)
                if ((f == b || b->isAncestorOf(f)) && !erreicht.contains(b))
                    erreicht << b;
        }
        QCOMPARE(erreicht, befehle);
        QVERIFY(rundum);
        for (QAction *a : {dlg->cmdDrucken, dlg->cmdVergroessern, dlg->cmdNaechsteSeite, dlg->cmdSchliessen}) {
            QAccessibleInterface *k = QAccessible::queryAccessibleInterface(dlg->leiste->widgetForAction(a));
            QCOMPARE(k->text(QAccessible::Name), a->text());
            QCOMPARE(k->text(QAccessible::Description),
                     QStringLiteral("Tastenkürzel: ") + a->shortcut().toString(QKeySequence::NativeText));
        }

        // F1 is the preview's help, whose page tells these keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(fake.hilfe, QList<int>{4800});

        // The print key goes through the fake's printer set-up, recorded as "drucker". After
        // printing, the preview closes itself as accepted, while the Ctrl+W further down has to
        // end as rejected.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Print);
        QCOMPARE(fake.ablauf, QStringList{QStringLiteral("drucker")});
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(!dlg->isVisible());
        QCOMPARE(test::pdf::seiten(pdf), 3);

        auto zu = std::make_unique<Druckvorschau>(&drucker, [](QPrinter *) {}, haupt.get());
        zu->show();
        zu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(zu.get()));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_W));
        QVERIFY(!zu->isVisible());
        QCOMPARE(zu->result(), int(QDialog::Rejected));
    }

    // F1 in every window opens that window's topic, wherever the focus is
    // inside it (as its help button does).
    void f1InJedemFenster_data()
    {
        // Each row carries a function that opens its window. The window can't be stored itself,
        // since the main window it belongs to is created by init after the rows have been built.
        // Q_DECLARE_METATYPE above lets such a function be a column.
        QTest::addColumn<Fensterbau>("bauen");
        QTest::addColumn<int>("thema");
        // Takes the menu entry as a pointer to member and triggers it on the main window of the
        // current run; the editor is then the one that EditorFenster reports as open.
        const auto editor = [](QAction *frmMDITAD::*menue) {
            return Fensterbau([menue](frmMDITAD *h) -> QWidget * {
                (h->*menue)->trigger();
                return EditorFenster::offen();
            });
        };
        const auto dialog = [](std::function<QDialog *(QWidget *)> neu) {
            return Fensterbau([neu](frmMDITAD *h) -> QWidget * {
                QDialog *d = neu(h);
                // Makes the dialog delete itself when closed, as the test waits for w to turn null
                // at the end.
                d->setAttribute(Qt::WA_DeleteOnClose);
                d->show();
                return d;
            });
        };
        QTest::newRow("telephone line") << editor(&frmMDITAD::mnuTelefonanschluss) << 210;
        QTest::newRow("phone numbers") << editor(&frmMDITAD::mnuTelefonnummern) << 220;
        QTest::newRow("relays") << editor(&frmMDITAD::mnuRelais) << 230;
        QTest::newRow("times") << editor(&frmMDITAD::mnuZeiten) << 240;
        QTest::newRow("alarm loops") << editor(&frmMDITAD::mnuAlarmschleifen) << 250;
        QTest::newRow("texts") << editor(&frmMDITAD::mnuTexte) << 260;
        QTest::newRow("pager message") << editor(&frmMDITAD::mnuScall) << 270;
        QTest::newRow("codes") << editor(&frmMDITAD::mnuCodes) << 280;
        QTest::newRow("customer data") << editor(&frmMDITAD::mnuKunden) << 60;
        QTest::newRow("port choice") << dialog([](QWidget *e) { return new frmPortWahl(e, {}); }) << 410;
        QTest::newRow("info") << dialog([](QWidget *e) { return new frmueber(e, [] {}); }) << 9321;
        QTest::newRow("backups") << dialog([](QWidget *e) { return new frmSicherungen(e); }) << 9860;
        QTest::newRow("compare")
            << dialog([](QWidget *e) { return new frmVergleich(e, [] { return std::nullopt; }, [] { return std::nullopt; }); })
            << 9850;
        QTest::newRow("check result")
            << dialog([](QWidget *e) { return new frmPruefung(Daten, 7, {}, QDateTime(QDate(2026, 1, 2), QTime(3, 4)), e); })
            << 9870;
        QTest::newRow("code entry") << dialog([](QWidget *e) { return new frmPin(e); }) << 9320;
        QTest::newRow("remote intro") << dialog([](QWidget *e) { return new frmFernIntro(e); }) << 320;
    }
    void f1InJedemFenster()
    {
        QFETCH(Fensterbau, bauen);
        QFETCH(int, thema);
        QPointer<QWidget> w = bauen(haupt.get());
        QVERIFY(w);
        // An editor lies inside the main window, so window() gives the main window; for a dialog
        // it gives the dialog itself. Whichever it is must be active, or no widget has the focus
        // for F1.
        w->window()->activateWindow();
        QVERIFY(selbstAktiv(w->window()));
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus && (fokus == w || w->isAncestorOf(fokus)));
        QTest::keyClick(fokus, Qt::Key_F1);
        // One entry exactly: the key may not reach the main window's F1 as well, which would add
        // -1 for the contents.
        QCOMPARE(fake.hilfe, QList<int>{thema});
        // Its help button, where it has one, shows the same topic.
        if (auto *knopf = w->findChild<QPushButton *>(QStringLiteral("cmdHelp"))) {
            knopf->click();
            QCOMPARE(fake.hilfe, (QList<int>{thema, thema}));
        }
        // The two kinds are closed in different ways, but both have to be deleted afterwards,
        // which frees the main window for the last check.
        if (auto *e = qobject_cast<EditorFenster *>(w.data()))
            e->schliessen();
        else
            w->close();
        QTRY_VERIFY(!w);
        // The main window's own F1 is back: the contents.
        fake.hilfe.clear();
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QTest::keyClick(haupt.get(), Qt::Key_F1);
        QCOMPARE(fake.hilfe, QList<int>{-1});
    }
    void f1InDerFirmwareWarnung()
    {
        HilfeMerken echte;
        // FirmwareWarnung takes no dialogs as an argument, so the recording ones are installed.
        // The box on screen is a real one; only the help call is caught.
        dialogeSetzen(&echte);
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            // Whatever fails below, no modal loop may be left running.
            struct Schliessen {
                // Closes what is still open when the lambda ends early, so that FirmwareWarnung
                // returns and the checks after it can report the failure.
                ~Schliessen()
                {
                    while (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        d->done(QDialog::Rejected);
                }
            } schliessen;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            gesehen = true;
            QVERIFY(selbstAktiv(box));
            QTest::keyClick(box, Qt::Key_F1);
            // F1 must leave the question open: the installer still has to answer it after reading
            // the page.
            QVERIFY(box->isVisible());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        FirmwareWarnung(5, 7, text::FirmwareWarnungAnschluss);
        // Before the checks, since a failing one returns at once and echte is destroyed with the
        // function; the pointer installed would then be left dangling.
        dialogeSetzen(&fake);
        QVERIFY(gesehen);
        QCOMPARE(echte.themen, QList<int>{610});
    }

    void jedesHilfethemaHatEineSeite_data()
    {
        QTest::addColumn<int>("thema");
        // A list kept by hand: a topic missing here isn't checked, and a number without a page
        // fails in its own row.
        const QList<int> themen = {10,  30,  40,  50,  60,  70,  80,  90,  200, 210, 220, 230, 240,
                                   250, 260, 270, 280, 300, 310, 320, 330, 400, 410, 420, 500, 610,
                                   800, 810, 820, 830, 840, 850, 860, 870, 880, 890, 900, 910, 920,
                                   930, 935, 940, 950, 960, 965, 980, 1070, 1080, 1085, 1090, 1100,
                                   1110, 1120, 1130, 4800, 9320, 9321};
        for (int t : themen)
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void jedesHilfethemaHatEineSeite()
    {
        QFETCH(int, thema);
        QVERIFY(hilfeIndex().contains(thema));
        // Pages are read from the resources compiled into the program. The heading and the minimum
        // of 200 characters tell a written page from an empty shell.
        QFile f(QStringLiteral(":/help/%1.html").arg(thema));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains(QStringLiteral("<h2>")));
        QVERIFY(text.size() > 200);
        // Every page it links to and every picture it shows is compiled in.
        static const QRegularExpression verweis(QStringLiteral("(?:src|href)=\"(?:qrc:/help/)?([^\"]+)\""));
        for (const QRegularExpressionMatch &m : verweis.globalMatch(text)) {
            // The expression drops an optional qrc:/help/ and captures the rest, so a picture
            // given as qrc:/help/bild.png and one given as bild.png are both looked up as
            // :/help/bild.png. A link to anything outside the compiled-in help therefore fails the
            // test.
            const QString ziel = QStringLiteral(":/help/") + m.captured(1);
            QVERIFY2(QFile::exists(ziel), qPrintable(ziel));
        }
    }
};

// Supplies main() with a QApplication and runs the private slots in the order of their
// declaration. The .moc file has to be included below because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
