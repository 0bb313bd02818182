// The check window driven as a person drives it: it lists the findings of
// the record by severity, Enter or a double click opens the editor that
// mends one, and the list follows the record once that editor's OK wrote
// it. Before a transfer the same list asks whether to send anyway.

#include "editortest.h"
#include "pdfseiten.h"
#include "testschrift.h"
#include "testdaten.h"
#include "core/check/einstellungspruefung.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/check/verhalten.h"
#include "core/check/zeitleiste.h"
#include "gui/check/frmeinstellungenpruefen.h"
#include "gui/check/zeitleistenbild.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/editors/frmscall.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {
// Number 1 reaches a person who hears "Gerät meldet Einbruch"; no finding.
void gesundSetzen()
{
    // The repeated %4 is filled in all three places by one arg() call, so all three loops speak
    // the same word. The words are looked up by text, so the record does not depend on their place
    // in the vocabulary.
    setzen(QStringLiteral("Rufnummer(1)=0421 1; CodeNeu=9876; Haupttext=%1,%2,%3,255; Schleifentext=%4,%4,%4")
               .arg(wortNummer(gWortHaupt, "Gerät"))
               .arg(wortNummer(gWortHaupt, "meldet"))
               .arg(gWortHaupt.size())
               .arg(wortNummer(gWortSchleife, "Einbruch")));
}

// The findings in short form, "severity | field" from columns 0 and 2. The row that stands for "no
// finding" has both cells empty and so reads " | ". Each of these cells must hold an item, because
// item() gives null for an unset one.
QStringList zeilen(const QTableWidget *t)
{
    QStringList out;
    for (int i = 0; i < t->rowCount(); ++i)
        out << t->item(i, 0)->text() + " | " + t->item(i, 2)->text();
    return out;
}

// One column as a list of texts, top row first, so that a whole table can be compared with what
// the core gives. It needs an item in each row of that column.
QStringList spalte(const QTableWidget *t, int c)
{
    QStringList out;
    for (int i = 0; i < t->rowCount(); ++i)
        out << t->item(i, c)->text();
    return out;
}

// The first row whose field column equals feld exactly, or -1 when no finding names it. Callers
// look rows up this way because a row's place depends on the severity of the other findings.
int zeileMitFeld(const QTableWidget *t, const QString &feld)
{
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, 2)->text() == feld)
            return i;
    return -1;
}
} // namespace

// Each test starts from the healthy record that init() writes and lays its own change over it with
// setzen(), so the findings it sees come from that change. The window is opened by oeffnen(),
// before or after the change, depending on whether the first listing or the renewal is under test.
class TestFrmEinstellungenPruefen : public QObject {
    Q_OBJECT
    std::unique_ptr<Umgebung> u;
    // Declared after u, so it is also destroyed before u: the window goes before the environment
    // it was opened in.
    std::unique_ptr<frmEinstellungenPruefen> fenster;

    // Opens the window in its free-standing form and gives null when it does not become active,
    // since the key presses of the tests need an active window. The caller has to check the result
    // with QVERIFY, because a QVERIFY in here would leave only this helper and not the test.
    frmEinstellungenPruefen *oeffnen()
    {
        fenster = std::make_unique<frmEinstellungenPruefen>(nullptr, frmEinstellungenPruefen::Art::Fenster);
        fenster->show();
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster.get()))
            return nullptr;
        return fenster.get();
    }

private slots:
    void init()
    {
        u = std::make_unique<Umgebung>();
        gesundSetzen();
    }
    // Runs after a failed test too, which may have left an editor open. The order matters: first
    // the editor, then the window that stepped aside for it, last the environment both were opened
    // in.
    void cleanup()
    {
        editortest::schliessen();
        fenster.reset();
        u.reset();
    }

    void liste_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QStringList>("erwartet");
        // An empty change leaves the healthy record as it is. The list then has one row without
        // severity and field, not zero rows.
        QTest::newRow("ohne Befund") << "" << QStringList{" | "};
        // The changes are written in another order than the findings expected: the
        // Bestaetigungscode comes first here and its "Hinweis" last in the list. Numbers 2 and 4
        // are set, and the warning names number 3, which this row leaves alone.
        QTest::newRow("nach Schwere geordnet")
            << "Bestaetigungscode=g; CodeNeu=4729; Rufnummer(2)=0421 9*; Rufnummer(4)=0421 4"
            << QStringList{"Fehler | Numerische Nachricht", "Warnung | Rufnummer 3",
                           "Warnung | persönliche Codenummer neu", "Hinweis | Bestätigungscode"};
    }
    void liste()
    {
        QFETCH(QString, aenderung);
        QFETCH(QStringList, erwartet);
        setzen(aenderung);
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        QCOMPARE(zeilen(f->lstBefunde), erwartet);
        // Without findings the message stands in column 1, which zeilen() leaves out, so it is
        // compared by itself.
        if (erwartet == QStringList{" | "}) {
            QCOMPARE(f->lstBefunde->item(0, 1)->text(), QStringLiteral("Keine Auffälligkeiten"));
        } else {
            // Row i of the table belongs to entry i of befunde(). If the table were sorted apart
            // from that list, a row would show one finding and stand for another.
            for (int i = 0; i < f->lstBefunde->rowCount(); ++i) {
                QVERIFY(!f->lstBefunde->item(i, 0)->icon().isNull());
                QCOMPARE(f->lstBefunde->item(i, 1)->text(), f->befunde().at(i).text);
            }
        }
        // Neither data row touches the loops, so the event list starts with loop 1 as an ordinary
        // alarm loop in both.
        QCOMPARE(f->cboEreignis->currentText(), QStringLiteral("Alarm an Schleife 1: Alarmschleife"));
        QCOMPARE(f->lstAblauf->item(0, 0)->text(), QStringLiteral("Sie löst nur aus, wenn das Gerät scharf ist."));
        QVERIFY(f->chkVorDemSenden->isChecked());
    }

    // Each row spoils one setting and names the field its finding must carry, the way the row is
    // activated, and the object name of the editor expected. Enter and double click take turns
    // over the editors instead of being tried on each one.
    void editorOeffnen_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("doppelklick");
        QTest::addColumn<QString>("editor");
        QTest::newRow("Nachricht, Enter") << "Rufnummer(1)=0421 9*" << "Numerische Nachricht" << false << "frmScall";
        QTest::newRow("Rufnummer, Doppelklick") << "Rufnummer(1)=" << "Rufnummer 1" << true << "frmRufnummern";
        QTest::newRow("Code, Enter") << "CodeNeu=4729" << "persönliche Codenummer neu" << false << "frmCodes";
        QTest::newRow("Schleifen, Doppelklick") << "Scharf=1; Schleifenmodus=0,0,0" << "Alarmschleife 1" << true
                                                << "frmAlarmschleifen";
        QTest::newRow("Haupttext, Enter") << "Haupttext=255" << "Haupttext 1" << false << "frmTexte";
    }
    void editorOeffnen()
    {
        QFETCH(QString, aenderung);
        QFETCH(QString, feld);
        QFETCH(bool, doppelklick);
        QFETCH(QString, editor);
        setzen(aenderung);
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        const int r = zeileMitFeld(f->lstBefunde, feld);
        // A missing finding shows up here with the list as it is, before a row of -1 is used.
        QVERIFY2(r >= 0, qPrintable(zeilen(f->lstBefunde).join(", ")));
        QTableWidgetItem *z = f->lstBefunde->item(r, 1);
        f->lstBefunde->setCurrentItem(z);
        if (doppelklick) {
            // visualItemRect() counts in coordinates of the viewport, so the clicks go to the
            // viewport and not to the table around it.
            const QPoint p = f->lstBefunde->visualItemRect(z).center();
            // The view takes a double click for one only on the item that was pressed before,
            // otherwise it treats it as a plain press. Hence the single click at the same point
            // first.
            QTest::mouseClick(f->lstBefunde->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(f->lstBefunde->viewport(), Qt::LeftButton, {}, p);
        } else {
            QTest::keyClick(f->lstBefunde, Qt::Key_Return);
        }
        QVERIFY(EditorFenster::offen());
        QCOMPARE(EditorFenster::offen()->objectName(), editor);
        // Enter in the list opens the editor; it does not close the window,
        // which steps aside while the editor is open.
        QVERIFY(!f->isVisible());
        editortest::schliessen();
        // QTRY_VERIFY keeps the event loop running, so the window may come back a little after the
        // editor has closed.
        QTRY_VERIFY(f->isVisible());
        QCOMPARE(f->lstBefunde->currentRow(), r);
    }

    // The editor's OK writes through the owner; the list and the alarm
    // sequence follow without a hand refresh.
    void nachOkAktualisiert()
    {
        setzen("Rufnummer(2)=0421 99887*");
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        QVERIFY(hatFehler(f->befunde()));
        f->lstBefunde->setCurrentCell(zeileMitFeld(f->lstBefunde, "Numerische Nachricht"), 1);
        // Key_Enter is the key of the number pad; the other tests press Key_Return, so both are
        // covered.
        QTest::keyClick(f->lstBefunde, Qt::Key_Enter);
        // The cast gives null for any other editor, so the check after it also proves that the
        // right one opened.
        auto *scall = qobject_cast<frmScall *>(EditorFenster::offen());
        QVERIFY(scall);
        scall->txtScall->setText("4711 *");
        QTest::mouseClick(scall->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        // The only finding came from the missing message, so the list falls back to its empty row.
        QCOMPARE(zeilen(f->lstBefunde), QStringList{" | "});
        // Loop 1 is still the chosen event, and its digit takes the place of the star: "4711 *"
        // becomes 47111, with the blank dropped. For the mains failure in ereignisWahl_data() the
        // same text gives 47110.
        QVERIFY2(spalte(f->lstAblauf, 0).contains("2. Nr. 2 (0421 99887*): Leitstelle, erhält die Nachricht „47111“"),
                 qPrintable(spalte(f->lstAblauf, 0).join('\n')));
    }

    // The event chosen by keyboard: the list shows its statements as the
    // core gives them, each with its bases, "nicht festgelegt" marked; the
    // timeline is the event's, and reads the same in words.
    void ereignisWahl_data()
    {
        // schritte is used twice: as the number of Down presses from the first entry and as the
        // index into alleEreignisse(). 0 and 1 are alarms of loops 1 and 2, 3 is the mains
        // failure, 5 the call to the unit.
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("schritte");   // Down presses in the event list
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("enthalten");
        QTest::newRow("stiller Alarm mit Sprechweg") << "Schleifenmodus=5,2,1" << 0
                                                     << "Alarm an Schleife 1: stiller Alarm mit Sprechweg"
                                                     << "Nach der Meldung bleibt die Verbindung offen (Sprechweg): der "
                                                        "Angerufene kann in den Raum hineinhören.";
        QTest::newRow("Sabotage") << "" << 1 << "Alarm an Schleife 2: Sabotageschleife"
                                  << "Sie meldet Sabotage, scharf wie unscharf.";
        QTest::newRow("Netzausfall") << "Nachricht=4711 *" << 3 << "Netzausfall"
                                     << "Eine Leitstelle oder ein Funkrufempfänger erhält die Nachricht „47110“: an der "
                                        "Stelle jedes „*“ steht die Ziffer 0.";
        QTest::newRow("Anruf") << "Relais2=2" << 5 << "Anruf beim Gerät"
                               << "Relais 2 lässt sich per Telefon ein- und ausschalten (Fernschaltung).";
    }
    void ereignisWahl()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, schritte);
        QFETCH(QString, titel);
        QFETCH(QString, enthalten);
        setzen(aenderung);
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        // The combo box must have the focus for the keys. Each Down moves on by one entry, from
        // entry 0 where the window opens.
        f->cboEreignis->setFocus();
        for (int i = 0; i < schritte; ++i)
            QTest::keyClick(f->cboEreignis, Qt::Key_Down);
        QCOMPARE(f->cboEreignis->currentText(), titel);
        // This holds only as long as the combo box lists the events in the order of
        // alleEreignisse().
        const Ereignis e = alleEreignisse()[schritte];
        QCOMPARE(f->ereignis(), e);
        // The expected values come straight from the core, with the same record, vocabulary and
        // firmware, so the comparison below finds a statement the window drops, adds, reorders or
        // rewords.
        const QList<Aussage> kern = verhalten(Daten, zustand().vokabular(), gFirmware, e);
        QStringList texte, grundlagen;
        for (const Aussage &a : kern) {
            texte << a.text;
            QStringList g;
            for (const Grundlage &x : a.grundlagen)
                g << grundlageText(x);
            // Several bases of one statement share a cell, parted by "; ". A statement without a
            // basis gives an empty cell and still keeps its row.
            grundlagen << g.join("; ");
        }
        QCOMPARE(spalte(f->lstAblauf, 0), texte);
        QCOMPARE(spalte(f->lstAblauf, 1), grundlagen);
        // Ties the core's own output to a known sentence; the comparisons above would also hold if
        // both sides were wrong in the same way.
        QVERIFY2(texte.contains(enthalten), qPrintable(texte.join('\n')));
        // Compared in both directions: an icon where the statement is "nicht festgelegt", and none
        // on the others.
        for (int i = 0; i < kern.size(); ++i)
            QCOMPARE(!f->lstAblauf->item(i, 0)->icon().isNull(), kern.at(i).nichtFestgelegt());
        QCOMPARE(f->picZeitleiste->accessibleDescription(), zeitleisteAlsText(kern, zeitleiste(kern)));
    }

    // Enter on a statement opens the editor of the setting it rests on.
    void ablaufEditorOeffnen()
    {
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        f->cboEreignis->setCurrentIndex(3);   // Netzausfall
        // indexOf() with a regular expression wants the whole text to match, so the ".*" takes in
        // the rest of the sentence.
        const int r = int(spalte(f->lstAblauf, 0).indexOf(QRegularExpression("Fehlt die Netzspannung.*")));
        QVERIFY(r >= 0);
        f->lstAblauf->setCurrentCell(r, 0);
        QTest::keyClick(f->lstAblauf, Qt::Key_Return);
        QVERIFY(EditorFenster::offen());
        QCOMPARE(EditorFenster::offen()->objectName(), QStringLiteral("frmZeiten"));
        // In front of the window, which steps aside and comes back to the same statement.
        QVERIFY(!f->isVisible());
        editortest::schliessen();
        QTRY_VERIFY(f->isVisible());
        QCOMPARE(f->lstAblauf->currentRow(), r);
    }

    // Only a loop's alarm has a spoken text to listen to.
    void anhoerenJeEreignis()
    {
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        // One entry for each event in the order of the combo box, the three loops first. A new
        // event needs its entry here, since at(i) must stay within the list.
        const QList<bool> erwartet{true, true, true, false, false, false};
        for (int i = 0; i < f->cboEreignis->count(); ++i) {
            f->cboEreignis->setCurrentIndex(i);
            QCOMPARE(f->cmdAnhoeren->isEnabled(), erwartet.at(i));
        }
    }

    // A change of the record renews the event's title, its statements and its timeline.
    void ablaufFolgtDemDatensatz()
    {
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        const QString vorher = f->picZeitleiste->accessibleDescription();
        // Changed while the window is open and without choosing the event again. The first value
        // of each list belongs to loop 1: mode 4 gives the silent alarm without "Sprechweg", and
        // the delay of 9 makes the timeline begin with "0 s – 9 s".
        setzen("Schleifenmodus=4,2,1; Ausloeseverz=9,1,1");
        QCOMPARE(f->cboEreignis->currentText(), QStringLiteral("Alarm an Schleife 1: stiller Alarm ohne Sprechweg"));
        QVERIFY(spalte(f->lstAblauf, 0).contains("Nach der Meldung legt das Gerät auf."));
        QVERIFY(f->picZeitleiste->accessibleDescription().startsWith("0 s – 9 s  Auslöseverzögerung\n"));
        QVERIFY(f->picZeitleiste->accessibleDescription() != vorher);
    }

    // Where the line has room, each wait's caption stands whole over its
    // bar: a short wait (1 s) was drawn too short for its "Auslöseverzögerung"
    // though the line left most of its width empty.
    void zeitleisteBeschriftungGanz_data()
    {
        QTest::addColumn<QString>("aenderungen");
        QTest::newRow("fresh record") << "";
        QTest::newRow("one second") << "Ausloeseverz=1,1,1";
        QTest::newRow("nine seconds") << "Ausloeseverz=9,1,1";
    }
    void zeitleisteBeschriftungGanz()
    {
        QFETCH(QString, aenderungen);
        setzen(aenderungen);
        const QList<Aussage> kern = verhalten(Daten, zustand().vokabular(), gFirmware, alleEreignisse()[0]);
        // Tried by itself without being shown: xFuer() is asked for positions, and the size set
        // here gives the line its room.
        Zeitleistenbild z;
        z.resize(1200, z.sizeHint().height());
        z.setzen(QStringLiteral("Auslösung"), kern);
        int wartezeiten = 0;
        for (const Zeitpunkt &p : zeitleiste(kern)) {
            const Aussage &a = kern.at(p.aussage);
            // Left out are entries that run alongside, statements that are no wait, and waits
            // without a short caption, which have nothing to fit over a bar.
            if (p.nebenher || a.zeit.art != Zeitangabe::Art::Wartezeit || a.kurz.isEmpty())
                continue;
            ++wartezeiten;
            // The bar's width in pixels, from its start and end in seconds. It has to hold the
            // caption plus 2 pixels.
            const double breite = z.xFuer(p.bisS) - z.xFuer(p.abS);
            QVERIFY2(breite >= z.fontMetrics().horizontalAdvance(a.kurz) + 2,
                     qPrintable(QStringLiteral("%1: %2").arg(a.kurz).arg(breite)));
        }
        // Without this the test would pass on a timeline in which the loop skipped every entry.
        QVERIFY(wartezeiten > 0);
    }

    // Every help page a statement names is one the help window has.
    void hilfeseitenDerGrundlagen()
    {
        // Three records with different loop modes, relays and call settings, because the
        // statements, and with them the help pages they name, depend on the settings. Each record
        // is asked for all events.
        for (const QString &aenderung : QStringList{"", "Schleifenmodus=4,5,0; Relais2=0; ScharfMeldung=1", "Relais1=1; Rufannahme=0"}) {
            setzen(aenderung);
            for (Ereignis e : alleEreignisse())
                for (const Aussage &a : verhalten(Daten, zustand().vokabular(), gFirmware, e))
                    for (const Grundlage &g : a.grundlagen)
                        if (g.art == Grundlage::Art::Hilfe)
                            QVERIFY2(QFile::exists(QStringLiteral(":/help/%1.html").arg(g.nummer)), qPrintable(a.text));
        }
    }

    // The switch of the window is the program setting.
    void schalterSchreibtEinstellung()
    {
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        // The box starts ticked, as liste() checks, so this click turns the setting off and the
        // next one turns it on again.
        f->chkVorDemSenden->click();
        QVERIFY(!vorDemSendenPruefen());
        // With the setting off the answer is true, so the transfer may go ahead. The call has to
        // return by itself, as nobody here would answer a question.
        QVERIFY(frmEinstellungenPruefen::vorDemSenden());
        f->chkVorDemSenden->click();
        QVERIFY(vorDemSendenPruefen());
    }

    // Larger than a main window in the screen's corner, it still opens on the screen.
    void ganzAufDemBildschirm()
    {
        QWidget haupt;
        // Centred over so small a window in the corner, a larger one would begin off the screen:
        // at a width of 700, x would be 150 - 350 = -200.
        haupt.setGeometry(0, 0, 300, 200);
        haupt.show();
        // zeigen() takes no parent. The window it makes is found below haupt, which is set here as
        // the main window of the environment.
        u->fenster.widget = &haupt;
        frmEinstellungenPruefen::zeigen();
        auto *f = haupt.findChild<frmEinstellungenPruefen *>();
        QVERIFY(f);
        const QRect frei = f->screen()->availableGeometry();
        QVERIFY2(frei.contains(f->geometry().topLeft()), qPrintable(QStringLiteral("%1,%2").arg(f->x()).arg(f->y())));
        f->close();
        // Closing must also delete the window, not just hide it: findChild() would still find a
        // hidden one.
        QTRY_VERIFY(!haupt.findChild<frmEinstellungenPruefen *>());
        // haupt lives on this function's stack, so the environment must not keep its address
        // beyond the test.
        u->fenster.widget = nullptr;
    }

    // "Drucken…" puts the findings and what the unit does for each event on pages of their own.
    void drucken()
    {
        // Number 2 with a star but no message gives both an error for the findings part and the
        // line "erhält keine Nachricht" in the part on the events.
        setzen("Rufnummer(2)=0421 99887*");
        frmEinstellungenPruefen *f = oeffnen();
        QVERIFY(f);
        const QString pdf = u->ordner.filePath("pruefung.pdf");
        u->dialoge.druckerPdf = pdf;
        zustand().pfontSetzen(test::testSchrift());
        QVERIFY(!gPFont.isEmpty());
        QTest::mouseClick(f->cmdDrucken, Qt::LeftButton);
        QVERIFY(pdf::seiten(pdf) >= 1);
        // "-" makes pdftotext write to its standard output. simplified() turns line breaks and
        // runs of blanks into single blanks, so a phrase wrapped on the page is still found.
        const QString inhalt = pdf::werkzeug("pdftotext", {pdf, "-"}).simplified();
        for (const QString &teil : {QStringLiteral("Prüfung der Einstellungen"), QStringLiteral("Fehler: Die numerische Nachricht ist leer"),
                                    QStringLiteral("Ablauf bei Alarm"), QStringLiteral("Leitstelle, erhält keine Nachricht"),
                                    QStringLiteral("Netzausfall"), QStringLiteral("Anruf beim Gerät")})
            QVERIFY2(inhalt.contains(teil), qPrintable(teil + "\n" + inhalt));
        QVERIFY(u->dialoge.meldungen.isEmpty());
    }

    // An error makes "Abbrechen" the default button, a mere warning leaves it with "Trotzdem
    // senden", so that a quick Enter does not send a record with errors.
    void vorDemSendenStandardknopf_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("abbrechenStandard");
        QTest::newRow("Fehler: Abbrechen") << "Rufnummer(1)=" << true;
        QTest::newRow("nur Warnung: Trotzdem senden") << "CodeNeu=4729" << false;
    }
    void vorDemSendenStandardknopf()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, abbrechenStandard);
        setzen(aenderung);
        // Built directly instead of through vorDemSenden(), so the test can look at the buttons
        // and press the key itself.
        frmEinstellungenPruefen d(nullptr, frmEinstellungenPruefen::Art::VorDemSenden);
        QCOMPARE(d.cmdCancel->isDefault(), abbrechenStandard);
        QCOMPARE(d.cmdOk->isDefault(), !abbrechenStandard);
        QCOMPARE(d.cmdOk->text(), QStringLiteral("&Trotzdem senden"));
        QCOMPARE(d.cmdCancel->text(), QStringLiteral("&Abbrechen"));
        // This form has no such box; the pointer is null, and code shared by both forms has to
        // allow for that.
        QVERIFY(!d.chkVorDemSenden);
        // Enter in the list answers with the default button.
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(d.lstBefunde, Qt::Key_Return);
        QCOMPARE(d.result(), abbrechenStandard ? int(QDialog::Rejected) : int(QDialog::Accepted));
        // The same key in the same list opens an editor in the free-standing form; here it must
        // only answer the question.
        QVERIFY(!EditorFenster::offen());
    }
};

// Makes the QApplication the widgets need and runs the private slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFrmEinstellungenPruefen)
#include "test_frmeinstellungenpruefen.moc"
