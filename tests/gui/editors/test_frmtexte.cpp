/*
 * Tests the dialog in which a main text of up to ten words is put together from a word list and
 * one word is chosen for each loop. The helpers work the lists by mouse, and haupttext() reads
 * back what OK stored in Daten. Word numbers count from 1, so row 11 of the source list is stored
 * as 12, and 255 marks an empty place. The dialog is held in a QPointer, which turns null once the
 * closed dialog is deleted; the tests wait for that before they look at the record. The last two
 * tests cover speaking the text aloud.
 */
#include "audioumgebung.h"
#include "editortest.h"
#include "testdaten.h"
#include "core/sprache/sprecher.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/editors/frmtexte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;
using namespace editortest;

class TestFrmTexte : public QObject {
    Q_OBJECT
private slots:
    // vocabularies and anhoerenWieBearbeitet end with the dialog open and leave closing it to
    // this.
    void cleanup() { schliessen(); }
    void vocabularies_data();
    void vocabularies();
    void defaultRecord();
    void tenWords();
    void threeWordsNoSelection();
    void firstMatchStoresTheFirstDash();
    void foreignValuesKept();
    void keyboard();
    void anhoerenWieBearbeitet();
    void escapeStopptErstDieStimme();
};

namespace {

QStringList eintraege(const QListWidget *l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

void klick(QPushButton *k) { QTest::mouseClick(k, Qt::LeftButton); }

// The row is scrolled into view first, because visualItemRect() counts from the visible area and a
// hidden row would give a point outside it.
QPoint mitte(QListWidget *l, int zeile)
{
    l->scrollToItem(l->item(zeile));
    return l->visualItemRect(l->item(zeile)).center();
}

// The click goes to the viewport, the child widget in which an item view receives its mouse
// events.
void zeileWaehlen(QListWidget *l, int zeile) { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, mitte(l, zeile)); }

// As a person does it: the first click selects, the second one doubles it.
void doppelklick(QListWidget *l, int zeile)
{
    zeileWaehlen(l, zeile);
    // The position is worked out again, so the second click still hits the row if the list
    // scrolled after the first.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, mitte(l, zeile));
}

// Haupttext() counts from 1, the returned list from 0: mid(0, 4) gives words 1 to 4.
QList<int> haupttext()
{
    QList<int> t;
    for (int i = 1; i <= 10; ++i)
        t << Daten.Haupttext(i);
    return t;
}

} // namespace

void TestFrmTexte::vocabularies_data()
{
    // "wort21" is the word in row 20, one of the places where the two vocabularies differ.
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("woerter");
    QTest::addColumn<QString>("wort21");
    QTest::newRow("level 3") << 3 << 26 << QStringLiteral("Überfall");
    QTest::newRow("level 7") << 7 << 32 << QStringLiteral("Notruf");
}

void TestFrmTexte::vocabularies()
{
    QFETCH(int, firmware);
    QFETCH(int, woerter);
    QFETCH(QString, wort21);
    Umgebung u;
    // The level is set before opening, since the lists are expected to hold its vocabulary from
    // the start.
    zustand().firmwareSetzen(quint8(firmware));
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    QCOMPARE(dlg->lstHauptTextQuelle->count(), woerter);
    QCOMPARE(dlg->lstHauptTextQuelle->item(20)->text(), wort21);
    QCOMPARE(dlg->lstHauptTextQuelle->item(woerter - 1)->text(), QStringLiteral("*"));
    QCOMPARE(dlg->lstHauptTextQuelle->currentRow(), 0);
    for (QComboBox *c : dlg->cboText) {
        QCOMPARE(c->count(), woerter);
        // The last number has two meanings: "*" in the main text, "kein Text" for a loop. At level
        // 7 that is row 31, stored as 32.
        QCOMPARE(c->itemText(woerter - 1), QStringLiteral("kein Text"));
        QCOMPARE(c->currentIndex(), woerter - 1);   // the default: no loop text
    }
}

void TestFrmTexte::defaultRecord()
{
    Umgebung u;
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Texte"));
    QCOMPARE(dlg->Frame6->title(), QStringLiteral("&Haupttext"));
    QCOMPARE(dlg->cmdHauptTextAdd->text(), QStringLiteral("---->"));
    QCOMPARE(dlg->cmdHauptTextClear->text(), QStringLiteral("Alles löschen"));
    QCOMPARE(dlg->fraSchleifenText[2]->title(), QStringLiteral("Schleife &3"));
    QCOMPARE(eintraege(dlg->lstHauptTextZiel), QStringList{QStringLiteral("*")});
    // Each word is followed by a blank, the last one too.
    QCOMPARE(dlg->txtHauptText->text(), QStringLiteral("* "));
    QVERIFY(dlg->lstHauptTextZiel->selectedItems().isEmpty());
    QVERIFY(dlg->cmdHauptTextAdd->isEnabled());
    QVERIFY(dlg->cmdHauptTextClear->isEnabled());
    QVERIFY(!dlg->cmdHauptTextRemove->isEnabled());
    QVERIFY(!dlg->cmdHauptTextUp->isEnabled());
    QVERIFY(!dlg->cmdHauptTextDown->isEnabled());
    // OK without changes writes back what was there.
    const TADDaten vorher = Daten;
    klick(dlg->cmdOk);
    QTRY_VERIFY(!dlg);
    // The dialog holds texts, not numbers, so this proves that "*" and "kein Text" are turned back
    // into the numbers they came from.
    QCOMPARE(Daten, vorher);
}

void TestFrmTexte::tenWords()
{
    Umgebung u;
    setzen(QStringLiteral("Haupttext=1,2,3,4,5,6,7,8,9,10"));
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    // The button is still enabled on opening although all ten places are taken. The first click is
    // refused with a beep, and only then do the buttons show the true state.
    QVERIFY(dlg->cmdHauptTextAdd->isEnabled());
    klick(dlg->cmdHauptTextAdd);
    QCOMPARE(u.dialoge.piepse, 1);
    QCOMPARE(dlg->lstHauptTextZiel->count(), 10);
    QVERIFY(!dlg->cmdHauptTextAdd->isEnabled());
    QVERIFY(dlg->cmdHauptTextRemove->isEnabled());

    zeileWaehlen(dlg->lstHauptTextZiel, 3);
    klick(dlg->cmdHauptTextRemove);
    QCOMPARE(dlg->lstHauptTextZiel->count(), 9);
    QVERIFY(dlg->cmdHauptTextAdd->isEnabled());
    // After removing row 3 the selection goes to the last word, not to the neighbour. Word 10
    // reads "0".
    QCOMPARE(dlg->lstHauptTextZiel->selectedItems().value(0)->text(), QStringLiteral("0"));   // the last one

    klick(dlg->cmdHauptTextAdd);
    QVERIFY(!dlg->cmdHauptTextAdd->isEnabled());
    klick(dlg->cmdHauptTextClear);
    QCOMPARE(dlg->lstHauptTextZiel->count(), 0);
    QVERIFY(dlg->cmdHauptTextAdd->isEnabled());
    QVERIFY(!dlg->cmdHauptTextRemove->isEnabled());
    QCOMPARE(dlg->txtHauptText->text(), QString());
    // Still the one beep from the start: filling the tenth place again is allowed and makes no
    // sound.
    QCOMPARE(u.dialoge.piepse, 1);
    klick(dlg->cmdOk);
    QTRY_VERIFY(!dlg);
    // An empty list overwrites all ten places with 255, so nothing of the old text remains.
    QCOMPARE(haupttext(), QList<int>(10, 255));
}

void TestFrmTexte::threeWordsNoSelection()
{
    Umgebung u;
    // The 255 ends the text, so just the three words 12, 13 and 14 are listed.
    setzen(QStringLiteral("Haupttext=12,13,14,255"));
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    const QStringList drei{QStringLiteral("Gerät"), QStringLiteral("meldet"), QStringLiteral("Einbruch")};
    QCOMPARE(eintraege(dlg->lstHauptTextZiel), drei);
    QCOMPARE(dlg->txtHauptText->text(), QStringLiteral("Gerät meldet Einbruch "));
    QVERIFY(!dlg->cmdHauptTextUp->isEnabled());
    QVERIFY(!dlg->cmdHauptTextRemove->isEnabled());
    // Down is enabled with nothing selected, but the click must leave the order as it is.
    QVERIFY(dlg->cmdHauptTextDown->isEnabled());
    klick(dlg->cmdHauptTextDown);
    QCOMPARE(eintraege(dlg->lstHauptTextZiel), drei);

    // A selected word moves and stays selected; the buttons follow it.
    zeileWaehlen(dlg->lstHauptTextZiel, 0);
    QVERIFY(!dlg->cmdHauptTextUp->isEnabled());
    klick(dlg->cmdHauptTextDown);
    klick(dlg->cmdHauptTextDown);
    // Two steps down carry the first word to the end: 0 1 2 becomes 1 0 2, then 1 2 0. The step up
    // below gives 1 0 2 again.
    QCOMPARE(eintraege(dlg->lstHauptTextZiel), (QStringList{drei[1], drei[2], drei[0]}));
    QVERIFY(dlg->cmdHauptTextUp->isEnabled());
    QVERIFY(!dlg->cmdHauptTextDown->isEnabled());
    klick(dlg->cmdHauptTextUp);
    QCOMPARE(dlg->lstHauptTextZiel->selectedItems().value(0)->text(), drei[0]);
    QCOMPARE(dlg->txtHauptText->text(), QStringLiteral("meldet Gerät Einbruch "));

    // A double click removes the word even before Remove is usable.
    doppelklick(dlg->lstHauptTextZiel, 2);
    QCOMPARE(eintraege(dlg->lstHauptTextZiel), (QStringList{drei[1], drei[0]}));
    klick(dlg->cmdCancel);
    QTRY_VERIFY(!dlg);
    // Cancel drops both the moves and the removal.
    QCOMPARE(haupttext().mid(0, 4), (QList<int>{12, 13, 14, 255}));
}

void TestFrmTexte::firstMatchStoresTheFirstDash()
{
    Umgebung u;
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    // "-" stands in the list twice, in rows 29 and 30, which would be numbers 30 and 31.
    QCOMPARE(dlg->lstHauptTextQuelle->item(30)->text(), QStringLiteral("-"));
    // Double clicks on the source add, the second "-" included.
    for (int zeile : {29, 30, 11})
        doppelklick(dlg->lstHauptTextQuelle, zeile);
    QCOMPARE(eintraege(dlg->lstHauptTextZiel),
             (QStringList{QStringLiteral("*"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Gerät")}));
    dlg->cboText[0]->setCurrentIndex(13);   // "Einbruch"
    klick(dlg->cmdOk);
    QTRY_VERIFY(!dlg);
    // The number is found by the word's text and the first match wins, so both dashes are stored
    // as 30, although the second came from row 30. The "*" of the default record stays in front as
    // 32.
    QCOMPARE(haupttext(), (QList<int>{32, 30, 30, 12, 255, 255, 255, 255, 255, 255}));
    // Row 13 is stored as 14, while the loop left alone keeps 32, "kein Text".
    QCOMPARE(int(Daten.Schleifentext(1)), 14);
    QCOMPARE(int(Daten.Schleifentext(2)), 32);
}

void TestFrmTexte::foreignValuesKept()
{
    Umgebung u;
    // 0 lies below the first word, 207 and 230 above the last one, 32. Such numbers are shown by a
    // substitute text that carries the number.
    setzen(QStringLiteral("Haupttext=0,207,21,255; Schleifentext=230,0,5"));
    const TADDaten vorher = Daten;
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    QCOMPARE(eintraege(dlg->lstHauptTextZiel),
             (QStringList{QStringLiteral("unbekanntes Wort Nr. 0"), QStringLiteral("unbekanntes Wort Nr. 207"),
                          QStringLiteral("Notruf")}));
    QCOMPARE(dlg->cboText[0]->currentText(), QStringLiteral("unbekanntes Wort Nr. 230"));
    QCOMPARE(dlg->cboText[1]->currentText(), QStringLiteral("unbekanntes Wort Nr. 0"));
    QCOMPARE(dlg->cboText[2]->currentText(), QStringLiteral("5"));
    klick(dlg->cmdOk);
    QTRY_VERIFY(!dlg);
    // OK has to get 0, 207 and 230 back from the substitute texts, as no vocabulary entry matches
    // them.
    QCOMPARE(Daten, vorher);
}

void TestFrmTexte::keyboard()
{
    Umgebung u;
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    // Alt+H reaches the word list; Tab goes on to the buttons in order.
    QTest::keyClick(dlg, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(dlg->lstHauptTextQuelle->hasFocus());
    // Ten steps from row 0 lead to row 10, stored as 11.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(dlg->lstHauptTextQuelle, Qt::Key_Down);   // "Pause"
    QTest::keyClick(dlg->lstHauptTextQuelle, Qt::Key_Tab);
    QVERIFY(dlg->cmdHauptTextAdd->hasFocus());
    QTest::keyClick(dlg->cmdHauptTextAdd, Qt::Key_Space);
    QCOMPARE(dlg->txtHauptText->text(), QStringLiteral("* Pause "));
    QTest::keyClick(dlg->cmdHauptTextAdd, Qt::Key_Return);   // Enter confirms from anywhere
    QTRY_VERIFY(!dlg);
    // Space on the button added the word; Enter on the same button closed the dialog without
    // adding it again, so place 3 is empty.
    QCOMPARE(haupttext().mid(0, 3), (QList<int>{32, 11, 255}));
}

// "Anhören" speaks the text as it stands in the dialog, with the loops'
// words chosen there, before anything is written: each loop's text once,
// the same text once only.
void TestFrmTexte::anhoerenWieBearbeitet()
{
    Umgebung u;
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    // The default, "*" alone with "kein Text" for every loop: nothing is heard.
    QVERIFY(!dlg->cmdAnhoeren->isEnabled());
    const TADDaten vorher = Daten;
    klick(dlg->cmdHauptTextClear);
    for (const QString &wort : {QStringLiteral("Gerät"), QStringLiteral("*")}) {
        // The row is looked up by its text, so the test does not depend on where the word stands.
        zeileWaehlen(dlg->lstHauptTextQuelle, int(eintraege(dlg->lstHauptTextQuelle).indexOf(wort)));
        klick(dlg->cmdHauptTextAdd);
    }
    // wortNummer() counts from 1, the box from 0.
    dlg->cboText[0]->setCurrentIndex(wortNummer(gWortSchleife, QStringLiteral("Feuer")) - 1);
    QVERIFY(dlg->cmdAnhoeren->isEnabled());
    // "*" is the place of the loop's word. Loop 1 gives "Gerät Feuer"; loops 2 and 3 have "kein
    // Text", so both give "Gerät" alone, which is spoken once, after a "Pause".
    QCOMPARE(dlg->anzuhoeren(), (QStringList{"Gerät", "Feuer", "Pause", "Gerät"}));
    QCOMPARE(Daten, vorher);
}

// While it speaks, Escape stops the voice and leaves the dialog open with
// its entries; the next Escape is the dialog's own again.
void TestFrmTexte::escapeStopptErstDieStimme()
{
    Umgebung u;
    Audioumgebung audio;
    audio.insLeere();
    QPointer<frmTexte> dlg = oeffnen<frmTexte>();
    // With the default record "Anhören" is disabled, so a loop needs a word before the button can
    // be clicked.
    dlg->cboText[0]->setCurrentIndex(wortNummer(gWortSchleife, QStringLiteral("Feuer")) - 1);
    klick(dlg->cmdAnhoeren);
    QVERIFY(dlg->cmdAnhoeren->spricht());
    // The key goes to the word list, not to the button that is speaking: Escape has to stop the
    // voice wherever the focus is.
    QTest::keyClick(dlg->lstHauptTextQuelle, Qt::Key_Escape);
    QVERIFY(!Sprecher::programm().spricht());
    QVERIFY(dlg);
    QCOMPARE(dlg->cboText[0]->currentText(), QStringLiteral("Feuer"));
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QTest::keyClick(dlg->lstHauptTextQuelle, Qt::Key_Escape);
    QTRY_VERIFY(!dlg);
}

QTEST_MAIN(TestFrmTexte)
#include "test_frmtexte.moc"
