// The overview window driven offscreen: every element per refresh rule,
// the main window's status fields, the mouse actions, the expert mode, the
// refresh on activation and the scaling of the drawing.

#include "audioumgebung.h"
#include "fakedialoge.h"
#include "fakehauptfenster.h"
#include "testdaten.h"
#include "testschrift.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "gui/overview/befundzeichen.h"
#include "gui/overview/bild.h"
#include "gui/overview/elementaktionen.h"
#include "gui/overview/frmausgabe.h"
#include "gui/overview/lesefolge.h"
#include "gui/overview/zeilenlabel.h"
#include "gui/overview/uebersicht.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/common/quickinfo.h"
#include "core/sprache/sprecher.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QAccessible>
#include <QtTest>
#include <memory>

using namespace tad;
using namespace tad::ui;

namespace {

// Editors asked for, in the order of the clicks or keys. They are kept as int so that a whole list
// can be compared with the int column of a data table. init() empties the list before every data
// row, so a test may compare it exactly.
QList<int> geoeffnet;
// Stands in for the function that opens a dialog. initTestCase() installs it once for the whole
// run, so a click leaves a number in geoeffnet and no dialog blocks the test.
void editorMerken(Editor e) { geoeffnet.append(int(e)); }

// Reads the text of the two widget kinds that the "=" expectations name. Another kind yields a
// marker, so an expectation of empty text, such as "txtHauptText=", cannot pass by accident on a
// widget that has no text.
QString angezeigterText(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText();
    return QStringLiteral("<kein Text>");
}

// One expectation: "+name" shown, "-name" hidden, then optionally
// "=text", "@picture" (property bild, "" = empty) or "#rrggbb" text colour
// ("#knopf" = the button-text colour).
void pruefen(const frmAusgabe &f, const QString &erwartung)
{
    // The expectation is consumed from the front: first the sign, then the name, then one operator
    // character with its value.
    QString rest = erwartung;
    // Stays a null character when the expectation has no sign. It then matches neither '+' nor
    // '-', and the visibility goes unchecked, as in "lblZeit_1= 1 s".
    QChar sicht;
    if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) {
        sicht = rest.at(0);
        rest.remove(0, 1);
    }
    // The name ends at the first character that is no letter, digit or underscore. In "lblRufZahl=
    // 8 x" that is index 10, so the name is "lblRufZahl", the operator is '=' and the value is " 8
    // x".
    int i = 0;
    while (i < rest.size() && (rest.at(i).isLetterOrNumber() || rest.at(i) == QLatin1Char('_')))
        ++i;
    const QString name = rest.left(i);
    QWidget *w = f.findChild<QWidget *>(name);
    // A failing check macro returns from this helper alone. A caller that must stop as well has to
    // ask QTest::currentTestFailed(), as elemente() does.
    QVERIFY2(w, qPrintable(QStringLiteral("no element ") + name));
    // isHidden() looks at the element's own flag, whereas isVisible() also depends on whether its
    // parents are on screen.
    if (sicht == QLatin1Char('+'))
        QVERIFY2(!w->isHidden(), qPrintable(name + QStringLiteral(" should be shown")));
    if (sicht == QLatin1Char('-'))
        QVERIFY2(w->isHidden(), qPrintable(name + QStringLiteral(" should be hidden")));
    // A name without an operator, as in "+picMFV", is finished after the visibility check. Without
    // this return the next lines would read past the end of the string.
    if (i == rest.size())
        return;
    // The value is not trimmed, because leading blanks belong to what the window shows: " 8 x" and
    // "8 x" are different expectations.
    const QString wert = rest.mid(i + 1);
    switch (rest.at(i).toLatin1()) {
    case '=':
        QCOMPARE(angezeigterText(w), wert);
        break;
    // "@" with nothing after it expects an empty picture name, as in "imgSImp_3@" for a trigger
    // kind that has no symbol.
    case '@':
        QCOMPARE(w->property("bild").toString(), wert);
        break;
    // The '#' was taken as the operator, so it is put back in front of the digits to form a colour
    // name. "knopf" is compared with the window's own palette, which keeps that expectation
    // independent of the platform's colours.
    case '#': {
        const QColor soll = wert == QLatin1String("knopf") ? f.palette().color(QPalette::ButtonText)
                                                           : QColor(QLatin1Char('#') + wert);
        QCOMPARE(w->palette().color(QPalette::WindowText), soll);
        break;
    }
    // A typing mistake in a table must fail loudly, otherwise the row would pass without having
    // checked its value.
    default:
        QFAIL(qPrintable(QStringLiteral("bad expectation ") + erwartung));
    }
}

} // namespace

// Every data row runs between init() and cleanup() and so gets a new window on a fresh standard
// record. The record, the level and the hooks for main window and dialogs are global to the
// program; this class resets them per row so that rows do not depend on their order.
class TestFrmAusgabe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void elemente_data();
    void elemente();
    void unbekannteWerteBehaltenAnzeige_data();
    void unbekannteWerteBehaltenAnzeige();
    void sanduhrBeimAuffrischen();
    void scharfUmschalten_data();
    void scharfUmschalten();
    void mausAufElementen_data();
    void mausAufElementen();
    // Shares the mouse test's table, so an element added there is checked for the keyboard too,
    // with the same editor and the same help topic.
    void tastaturAufElementen_data() { mausAufElementen_data(); }
    void tastaturAufElementen();
    void tabUndPfeile();
    void klickAufWert_data();
    void klickAufWert();
    void datenMenueAnDerMaus();
    void quickInfoTexte();
    void werteFuerScreenreader_data();
    void werteFuerScreenreader();
    void lesefolgeUndBeschreibungen();
    void quickInfoBeimVerweilen_data();
    void quickInfoBeimVerweilen();
    void expertenModus();
    void aktualisiertNachDialog_data();
    void aktualisiertNachDialog();
    void zeichnungSkaliert();
    void langeTexteGanzSichtbar_data();
    void langeTexteGanzSichtbar();
    void uebergrosseNummer();
    void bilderVorhanden();
    void befundzeichen_data();
    void befundzeichen();
    void anhoerenAmLautsprecher();

private:
    // The element of that name, with the repetition shown, so Image27 takes
    // clicks and the focus too.
    QWidget *mitWiederholung(const QString &name)
    {
        // The value has to be exactly 1: a row of elemente_data() expects 2 to leave Image27
        // hidden.
        zustand().aendern([](TADDaten &d) { d.Wahlwiederholung = 1; });
        fenster->Update();
        return fenster->findChild<QWidget *>(name);
    }

    // Members are destroyed in reverse order, so the two fakes below would go before the window.
    // cleanup() therefore resets this pointer while the fakes are still alive and still hooked in.
    std::unique_ptr<frmAusgabe> fenster;
    // Records the hourglass switches (sanduhrFolge) and the screen positions at which the data
    // menu was asked for (datenMenue). The program holds its address, so init() assigns new
    // contents and leaves the object in place.
    test::FakeHauptfenster haupt;
    // Records the help topics asked for, in order, in its list hilfe.
    test::FakeDialoge dialoge;
};

// Runs once, before the first init(). The font has to be set before a window exists, because the
// text tests measure with the widths it gives.
void TestFrmAusgabe::initTestCase()
{
    // Which numbers must shrink to fit depends on the font's widths.
    const QString familie = test::testSchrift();
    // Without the test font the measured widths would be arbitrary, so the run stops here and does
    // not report misleading layout failures later.
    QVERIFY(!familie.isEmpty());
    QFont schrift = QApplication::font();
    schrift.setFamilies({familie});
    QApplication::setFont(schrift);
    ProgrammzustandStartwerte();
    editorOeffnerSetzen(editorMerken);
}

// State first, window last: a window takes the expert mode on when it is created, so the mode must
// be off before make_unique. The fakes are emptied and hooked in before the window is built as
// well, since refreshing already calls the main window.
void TestFrmAusgabe::init()
{
    zustand().firmwareSetzen(7);
    zustand().experteSetzen(false);
    DatenStandard();
    haupt = {};
    dialoge.hilfe.clear();
    geoeffnet.clear();
    hauptfensterSetzen(&haupt);
    dialogeSetzen(&dialoge);
    fenster = std::make_unique<frmAusgabe>();
    fenster->show();
    // The mouse and focus tests need a window that is really on screen with its final geometry,
    // and show() alone does not wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
}

// The window goes first, so that whatever it does while being destroyed still finds the fakes
// behind the global pointers.
void TestFrmAusgabe::cleanup()
{
    fenster.reset();
    hauptfensterSetzen(nullptr);
    dialogeSetzen(nullptr);
}

// Each row holds a level, the settings that differ from the standard record, and expectations in
// the notation of pruefen(). Settings are separated by ";", a comma list fills an array from its
// start, and "Name(3)=" sets a single entry.
void TestFrmAusgabe::elemente_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("daten");
    QTest::addColumn<QStringList>("erwartet");

    QTest::newRow("fresh record") << 7 << QString()
        << QStringList{"+picMFV", "-picIWV", "-picNoRufAnnahme", "+lblRufZahl= 8 x", "+picAmt", "-picTKAnlage",
                       "-picKeinAmtsTon", "lblZeit_1= 1 s", "lblZeit_3= 1 s", "txtHauptText= *",
                       "lblTextS=Text 1: \"kein Text\"\nText 2: \"kein Text\"\nText 3: \"kein Text\"\n",
                       "+picAlarm1", "-picRelais1", "-picWalk", "+picAlarm2", "-picRelais2",
                       "picSAlert_1@schleife_alarm", "picSAlert_2@schleife_sabotage", "picSAlert_3@schleife_24h",
                       "-picScharf", "-picGreenOn", "+picUnscharf", "+picGreenOff", "txtScharf=Unscharf",
                       "txtScharf#ff0000", "lblScharfSchaltVerzoegerung= 0 s", "lblAlarmdauer= 20 s",
                       "lblNetzMeldeVerzoegerung= 120 min",
                       "lblTnummer=Telefonnummern:\nNr.  1:   \nNr.  2:   \nNr.  3:   \nNr.  4:   \nNr.  5:   \n"
                       "Nr.  6:   \nNr.  7:   \nNr.  8:   \nNr.  9:   \nNr.  0:   ",
                       "lblAktivierungscode=Aktivierungscode:\n[gesperrt]", "lblBestaetigungscode=Bestätigungscode:\n[*]",
                       "lblScall#c0c0c0", "lblScall=Funkruf / Leitstelle:\n[]", "-imgRepeat", "-lblWait", "-imgWait",
                       "-Image27", "+lblImpuls=2 s", "+Image11", "+Image10", "imgSImp_1@ausloesung_impuls",
                       "imgSImp_3@ausloesung_impuls", "-imgPhone", "-picKeinAlarm", "-imgImp_0", "+Image1"};
    // Without answering, the ring count has no meaning, so it is hidden along with the change of
    // picture.
    QTest::newRow("pulse dialling, no answering") << 7 << "Waehlverfahren=0; Rufannahme=0"
        << QStringList{"+picIWV", "-picMFV", "+picNoRufAnnahme", "-lblRufZahl"};
    // The record holds one less than the window shows: 9 is displayed as 10 rings. The 8 rings of
    // the fresh record thus stand for a stored 7.
    QTest::newRow("answering after 10 rings") << 7 << "RufannahmeRufe=9" << QStringList{"+lblRufZahl= 10 x"};
    // Values 1 and 2 both show the PBX picture; only 2 adds the missing dial tone. The next row is
    // the counterpart.
    QTest::newRow("PBX") << 7 << "Waehlart=1" << QStringList{"-picAmt", "+picTKAnlage", "-picKeinAmtsTon"};
    QTest::newRow("PBX without dial tone") << 7 << "Waehlart=2" << QStringList{"-picAmt", "+picTKAnlage", "+picKeinAmtsTon"};
    // Relay 2 has three displays, walk test for 0, remote for 2 and alarm in the fresh record, and
    // exactly one of them may be visible at a time.
    QTest::newRow("relays remote, walk test") << 7 << "Relais1=1; Relais2=0"
        << QStringList{"-picAlarm1", "+picRelais1", "+picWalk", "-picAlarm2", "-picRelais2"};
    QTest::newRow("relay 2 remote") << 7 << "Relais2=2" << QStringList{"-picWalk", "-picAlarm2", "+picRelais2"};
    QTest::newRow("loop modes 0, 4, 5") << 7 << "Schleifenmodus=0,4,5"
        << QStringList{"picSAlert_1@schleife_aus", "picSAlert_2@schleife_still", "picSAlert_3@schleife_still_sprech"};
    // Levels below 5 do not know modes 4 and 5. Both turn into 3, the alarm loop, while the 1 of
    // the third loop is known and stays, so 4,5,1 shows as 3,3,1.
    QTest::newRow("loop mode 4 below level 5 becomes 3") << 4 << "Schleifenmodus=4,5,1"
        << QStringList{"picSAlert_1@schleife_alarm", "picSAlert_2@schleife_alarm", "picSAlert_3@schleife_24h"};
    QTest::newRow("armed") << 7 << "Scharf=1"
        << QStringList{"+picScharf", "+picGreenOn", "-picUnscharf", "-picGreenOff", "txtScharf=Scharf", "txtScharf#00ff00"};
    // Armed is not tied to the value 1. scharfUmschalten() expects the same when toggling: 3 goes
    // to 0, not to 1.
    QTest::newRow("Scharf 3 shows armed") << 7 << "Scharf=3"
        << QStringList{"+picScharf", "+picGreenOn", "-picUnscharf", "-picGreenOff", "txtScharf=Scharf", "txtScharf#00ff00"};
    QTest::newRow("times") << 7 << "Ausloeseverz=0,30,199; Alarmdauer=180; Scharfschaltverz=45; Netzausfallverz=5"
        << QStringList{"lblZeit_1= 0 s", "lblZeit_2= 30 s", "lblZeit_3= 199 s", "lblAlarmdauer= 180 s",
                       "lblScharfSchaltVerzoegerung= 45 s", "lblNetzMeldeVerzoegerung= 5 min"};
    // 255 marks an empty position. Ten of them give an empty text, without even the blank that
    // precedes each word.
    QTest::newRow("main text of only empty positions") << 7 << "Haupttext=255,255,255,255,255,255,255,255,255,255"
        << QStringList{"txtHauptText="};
    // Each word brings one blank in front of it, hence the blank at the start. Positions holding
    // 0, 200 and 255 have no word and add no blank either, so 12, 13, 14 and 22 read as one
    // sentence without gaps.
    QTest::newRow("main text skips positions without a word") << 7 << "Haupttext=12,0,255,13,200,14,255,255,255,22"
        << QStringList{"txtHauptText= Gerät meldet Einbruch bitte bestätigen"};
    // Number 32 is beyond the words of level 3 and is shown as "*". Note that 21 is "Überfall"
    // here but "Notruf" in the loop text row below, so word numbers cannot be carried over from
    // one row to another.
    QTest::newRow("main text 32 at level 3 becomes the last word") << 3 << "Haupttext=32,21,255,255,255,255,255,255,255,255"
        << QStringList{"txtHauptText= * Überfall"};
    // A loop text of 0 shows as empty quotes, which differs from the "kein Text" of the fresh
    // record.
    QTest::newRow("loop texts") << 7 << "Schleifentext=14,21,0"
        << QStringList{"lblTextS=Text 1: \"Einbruch\"\nText 2: \"Notruf\"\nText 3: \"\"\n"};
    // Entry 0 is listed last, as on a telephone keypad. Blanks around a number do not reach the
    // display, those inside it do.
    QTest::newRow("numbers for all loops") << 7 << "Rufnummer(1)= 0711 12 ; Rufnummer(0)=110; Rufnummer(9)=0*0800"
        << QStringList{"lblTnummer=Telefonnummern:\nNr.  1:   0711 12\nNr.  2:   \nNr.  3:   \nNr.  4:   \nNr.  5:   \n"
                       "Nr.  6:   \nNr.  7:   \nNr.  8:   \nNr.  9:   0*0800\nNr.  0:   110"};
    // With the numbers assigned by loop, an empty line follows Nr. 3, Nr. 6 and Nr. 9. The label
    // then has 14 lines in place of 11, which matters wherever lines are counted or have to fit.
    QTest::newRow("numbers grouped by loop") << 7 << "Nummernzuordnung=1; Rufnummer(3)=33; Rufnummer(4)=44; Rufnummer(0)=110"
        << QStringList{"lblTnummer=Telefonnummern:\nNr.  1:   \nNr.  2:   \nNr.  3:   33\n\nNr.  4:   44\nNr.  5:   \n"
                       "Nr.  6:   \n\nNr.  7:   \nNr.  8:   \nNr.  9:   \n\nNr.  0:   110"};
    // "g" in a code is spelled out as "gesperrt"; a digit is shown as it is.
    QTest::newRow("codes") << 7 << "Aktivierungscode=5; Bestaetigungscode=g"
        << QStringList{"lblAktivierungscode=Aktivierungscode:\n[5]", "lblBestaetigungscode=Bestätigungscode:\n[gesperrt]"};
    // The message text is readable, not grey, as soon as one number goes to a pager or a control
    // centre. This row and the next two cover the ways to qualify: 0168 after "0*", 0168 at the
    // start, and a "*" at the end.
    QTest::newRow("pager after a pause") << 7 << "Rufnummer(3)=0*0168123" << QStringList{"lblScall#knopf"};
    QTest::newRow("pager number first") << 7 << "Rufnummer(8)=0168 4711" << QStringList{"lblScall#knopf"};
    QTest::newRow("control centre number") << 7 << "Rufnummer(0)=0711 555 *" << QStringList{"lblScall#knopf"};
    // Counterpart to the three rows above: 0168 in the middle, and a "*" at the start or in the
    // middle but not at the end, leave the message grey.
    QTest::newRow("prefix inside a number is no pager") << 7 << "Rufnummer(1)=0711 0168 12; Rufnummer(2)=*12*3"
        << QStringList{"lblScall#c0c0c0"};
    QTest::newRow("message") << 7 << "Nachricht= 12 * 34 " << QStringList{"lblScall=Funkruf / Leitstelle:\n[12 * 34]"};
    // The features come with the levels: 6 has the repetition but not the pulse length, 7 has
    // both, and 5 has neither even though the record says 1.
    QTest::newRow("repetition at level 6") << 6 << "Wahlwiederholung=1; Waehlpause=15"
        << QStringList{"+imgRepeat", "+lblWait=15 min", "+imgWait", "+Image27", "-lblImpuls", "-Image11", "-Image10"};
    QTest::newRow("level 5 hides repetition and pulse length") << 5 << "Wahlwiederholung=1"
        << QStringList{"-imgRepeat", "-lblWait", "-imgWait", "-Image27", "-lblImpuls", "-Image11", "-Image10"};
    QTest::newRow("repetition value 2 is off") << 7 << "Wahlwiederholung=2" << QStringList{"-imgRepeat", "-Image27"};
    // A length of 0 is a value to show, not a reason to hide the label.
    QTest::newRow("pulse length") << 7 << "ImpulsdauerR2=0" << QStringList{"+lblImpuls=0 s"};
    // 0 and 1 have a symbol. For 2 the picture name is empty, so no symbol is drawn that would
    // claim one of the two kinds.
    QTest::newRow("trigger kinds, 2 from an older file") << 7 << "Ausloesung=1,0,2"
        << QStringList{"imgSImp_1@ausloesung_zustand", "imgSImp_2@ausloesung_impuls", "imgSImp_3@"};
    QTest::newRow("arm report by telephone") << 7 << "ScharfMeldung=1" << QStringList{"+imgPhone"};
    QTest::newRow("arm report value 2 is off") << 7 << "ScharfMeldung=2" << QStringList{"-imgPhone"};
}

// Applies the row's level before its data, so the record is written with that level already in
// force, and then refreshes once and checks the expectations in turn.
void TestFrmAusgabe::elemente()
{
    QFETCH(int, firmware);
    QFETCH(QString, daten);
    QFETCH(QStringList, erwartet);
    zustand().firmwareSetzen(quint8(firmware));
    test::setzen(daten);
    fenster->Update();
    for (const QString &e : erwartet) {
        pruefen(*fenster, e);
        // Stops at the first failure, because a failed check inside pruefen() has only left
        // pruefen() and the loop would go on.
        if (QTest::currentTestFailed())
            return;
    }
}

// Each row sets a known value and then an unknown one. The expectations describe the known value,
// since the display has to stay as it was.
void TestFrmAusgabe::unbekannteWerteBehaltenAnzeige_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("line type") << "Waehlart=2" << "Waehlart=9" << QStringList{"-picAmt", "+picTKAnlage", "+picKeinAmtsTon"};
    QTest::newRow("relay 1") << "Relais1=1" << "Relais1=4" << QStringList{"-picAlarm1", "+picRelais1"};
    QTest::newRow("relay 2") << "Relais2=0" << "Relais2=3" << QStringList{"+picWalk", "-picAlarm2", "-picRelais2"};
    QTest::newRow("loop mode") << "Schleifenmodus=5,0,4" << "Schleifenmodus=200,201,202"
        << QStringList{"picSAlert_1@schleife_still_sprech", "picSAlert_2@schleife_aus", "picSAlert_3@schleife_still"};
}

// The first Update() must run with the known value, otherwise there would be no earlier display to
// keep and the test would only see the state of a new window.
void TestFrmAusgabe::unbekannteWerteBehaltenAnzeige()
{
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    QFETCH(QStringList, erwartet);
    test::setzen(vorher);
    fenster->Update();
    // At an unknown level nothing brings foreign values into line, so they
    // reach the drawing as a file holds them.
    zustand().firmwareSetzen(0);
    test::setzen(nachher);
    // Calls the drawing step directly, with the foreign values still in the record.
    fenster->OverViewUpDate();
    for (const QString &e : erwartet)
        pruefen(*fenster, e);
}

void TestFrmAusgabe::sanduhrBeimAuffrischen()
{
    // Drops what was recorded while init() built and showed the window. The comparison below is
    // exact, so one refresh must give one on and one off; a nested second refresh would show as
    // four entries.
    haupt = {};
    fenster->Update();
    // The hourglass goes on for the refresh and off again.
    QCOMPARE(haupt.sanduhrFolge, (QList<bool>{true, false}));
}

// All three elements act as the same switch. Starting from 3 shows that toggling means "off if not
// zero" and does not merely flip a bit, which would turn 3 into 2.
void TestFrmAusgabe::scharfUmschalten_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    for (const char *element : {"txtScharf", "Image4", "Image20"}) {
        QTest::addRow("%s 0 to 1", element) << element << 0 << 1;
        QTest::addRow("%s 1 to 0", element) << element << 1 << 0;
        QTest::addRow("%s 3 to 0", element) << element << 3 << 0;
    }
}

void TestFrmAusgabe::scharfUmschalten()
{
    QFETCH(QString, element);
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    zustand().aendern([&](TADDaten &d) { d.Scharf = quint8(vorher); });
    fenster->Update();
    auto *w = fenster->findChild<QWidget *>(element);
    QVERIFY(w);
    // The record, the text and the picture are checked after the click without an Update() here:
    // the switch has to bring its own display up to date.
    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(int(Daten.Scharf), nachher);
    pruefen(*fenster, nachher ? QStringLiteral("txtScharf=Scharf") : QStringLiteral("txtScharf=Unscharf"));
    pruefen(*fenster, nachher ? QStringLiteral("+picScharf") : QStringLiteral("+picUnscharf"));
    // Arming is done on the spot. An editor or a help page opening as well would mean that the
    // click was handled twice.
    QVERIFY(geoeffnet.isEmpty());
    QVERIFY(dialoge.hilfe.isEmpty());

    // The right button only asks for help.
    QTest::mouseClick(w, Qt::RightButton);
    QCOMPARE(int(Daten.Scharf), nachher);
    // Exactly one entry, so the earlier left click has asked for no help either.
    QCOMPARE(dialoge.hilfe, QList<int>{800});
}

void TestFrmAusgabe::mausAufElementen_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("thema");
    // One line per element: which dialog the left button opens and which help topic the right
    // button asks for. The element's name also serves as the row's name, so a name may occur only
    // once.
    const struct {
        const char *name;
        Editor editor;
        int thema;
    } tabelle[] = {
        {"Image7", Editor::Telefonanschluss, 810}, {"Image8", Editor::Telefonanschluss, 820},
        {"Image16", Editor::Telefonanschluss, 960}, {"Image27", Editor::Telefonanschluss, 935},
        {"lblTnummer", Editor::Rufnummern, 220}, {"Image3_0", Editor::Relais, 830}, {"Image3_1", Editor::Relais, 840},
        {"Image23", Editor::Zeiten, 880}, {"Image24", Editor::Zeiten, 890}, {"Image25", Editor::Zeiten, 930},
        {"Image9_0", Editor::Zeiten, 900}, {"Image9_1", Editor::Zeiten, 910}, {"Image9_2", Editor::Zeiten, 920},
        {"Image11", Editor::Zeiten, 1130}, {"Image13_0", Editor::Alarmschleifen, 850},
        {"Image13_1", Editor::Alarmschleifen, 860}, {"Image13_2", Editor::Alarmschleifen, 870},
        {"Image17", Editor::Texte, 940}, {"Image18", Editor::Texte, 940}, {"lblTextS", Editor::Texte, 950},
        {"lblScall", Editor::Scall, 1090}, {"lblAktivierungscode", Editor::Codes, 1100},
        {"lblBestaetigungscode", Editor::Codes, 1110},
    };
    // The editor is stored as int because geoeffnet holds ints and the two are compared directly.
    for (const auto &z : tabelle)
        QTest::newRow(z.name) << z.name << int(z.editor) << z.thema;
}

void TestFrmAusgabe::mausAufElementen()
{
    QFETCH(QString, element);
    QFETCH(int, editor);
    QFETCH(int, thema);
    QWidget *w = mitWiederholung(element);
    QVERIFY(w);
    // Clicks are sent straight to the widget, so this makes sure that the element is one a user
    // could really reach. Image27 passes only because mitWiederholung() switched the repetition
    // on.
    QVERIFY(w->isVisible());

    // The right button comes first while both lists are empty; geoeffnet staying empty then proves
    // that help does not open the editor too.
    QTest::mouseClick(w, Qt::RightButton);
    QCOMPARE(dialoge.hilfe, QList<int>{thema});
    QVERIFY(geoeffnet.isEmpty());

    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(geoeffnet, QList<int>{editor});
    // Still the one topic from the right click, so the left button asked for no help. The next
    // line makes sure that none of these elements arms the device.
    QCOMPARE(dialoge.hilfe.size(), 1);
    QCOMPARE(int(Daten.Scharf), 0);

    // A press that is released outside the element does nothing.
    QTest::mousePress(w, Qt::LeftButton);
    // The point (-5, -5) lies outside the element's top left corner. The count stays at 1, so the
    // action depends on where the button is released and not on the press.
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(geoeffnet.size(), 1);
}

// What the mouse does on an element of the reading order, the keyboard does
// when it has the focus: Enter and Space as the left button, F1 and the
// context-menu key as the right one. A mouse-only duplicate (the speaker
// beside the main text) takes no focus.
void TestFrmAusgabe::tastaturAufElementen()
{
    QFETCH(QString, element);
    QFETCH(int, editor);
    QFETCH(int, thema);
    QWidget *w = mitWiederholung(element);
    QVERIFY(w);
    // leseElementVon() gives null for an element that is not in the reading order. Such an element
    // must not take the focus, and nothing further is tested for it.
    if (!leseElementVon(w)) {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        return;
    }
    w->setFocus();
    QVERIFY(w->hasFocus());
    // The focus has to be visible: a child named "fokusrahmen" marks the element that the next key
    // will reach.
    QVERIFY(w->findChild<QWidget *>(QStringLiteral("fokusrahmen"))->isVisible());
    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(dialoge.hilfe, QList<int>{thema});
    // A widget receives the context-menu key as a context-menu event with the reason Keyboard, not
    // as an ordinary key press, so the event is built by hand.
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(w, &menue);
    QCOMPARE(dialoge.hilfe, QList<int>({thema, thema}));
    QVERIFY(geoeffnet.isEmpty());
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(geoeffnet, QList<int>{editor});
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(geoeffnet, QList<int>({editor, editor}));
    QCOMPARE(int(Daten.Scharf), 0);
    // The screen reader presses it as Enter does.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    // Goes through the accessibility interface as assistive software does. The count of 3 below is
    // made up of Return, Space and this press.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(geoeffnet.size(), 3);
}

// Tab steps from the window itself through the elements in reading order,
// past the hidden ones and the speaker's button while there is nothing to
// hear; the arrow keys step round the elements, Home and End go to the
// first and the last. Enter on the armed state arms, on the PC opens the
// data menu at the element.
void TestFrmAusgabe::tabUndPfeile()
{
    // The window itself is the starting point, and Tab leads from it to the first element.
    fenster->setFocus();
    QStringList folge;
    // 40 is only an upper bound, well above the 23 stops expected, so a broken focus chain ends
    // the loop and does not hang the test. Normally it ends when Tab returns to the window or to
    // an element already seen.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        if (!f || f == fenster.get() || folge.contains(f->objectName()))
            break;
        folge << f->objectName();
    }
    // Image27 is missing because the fresh record has no repetition, and cmdAnhoeren because its
    // button is disabled while there is nothing to hear. Each loop's mode comes directly before
    // its delay.
    QCOMPARE(folge, QStringList({"Image8", "Image7", "Image16", "lblTnummer", "txtScharf", "Image23", "Image24",
                                 "Image25", "Image18", "lblTextS", "lblScall", "lblAktivierungscode",
                                 "lblBestaetigungscode", "Image13_0", "Image9_0", "Image13_1", "Image9_1", "Image13_2",
                                 "Image9_2", "Image3_0", "Image3_1", "Image11", "Image19"}));
    auto *erstes = fenster->findChild<QWidget *>(QStringLiteral("Image8"));
    erstes->setFocus();
    QTest::keyClick(erstes, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), fenster.get());
    // Sends the key to whatever has the focus at that moment and returns the name of the element
    // that has it afterwards, so the lines below read as one continuous walk.
    const auto taste = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        return QApplication::focusWidget()->objectName();
    };
    // The focus is on the window here, so the first arrow key enters the order at its first
    // element and does not skip to the second.
    QCOMPARE(taste(Qt::Key_Down), QStringLiteral("Image8"));
    QCOMPARE(taste(Qt::Key_Right), QStringLiteral("Image7"));
    QCOMPARE(taste(Qt::Key_Left), QStringLiteral("Image8"));
    // Stepping back from the first element goes round to the last one, and the next line comes
    // back the same way.
    QCOMPARE(taste(Qt::Key_Up), QStringLiteral("Image19"));
    QCOMPARE(taste(Qt::Key_Down), QStringLiteral("Image8"));
    QCOMPARE(taste(Qt::Key_End), QStringLiteral("Image19"));
    QCOMPARE(taste(Qt::Key_Home), QStringLiteral("Image8"));

    // Shown again, an element is back in its place.
    test::setzen("Wahlwiederholung=1");
    QCOMPARE(taste(Qt::Key_Right), QStringLiteral("Image7"));
    QCOMPARE(taste(Qt::Key_Right), QStringLiteral("Image16"));
    // Image27 takes its place between Image16 and lblTnummer. The chain must follow the reading
    // order and not the order in which elements were shown.
    QCOMPARE(taste(Qt::Key_Right), QStringLiteral("Image27"));

    auto *scharf = fenster->findChild<QWidget *>(QStringLiteral("txtScharf"));
    scharf->setFocus();
    QTest::keyClick(scharf, Qt::Key_Space);
    QCOMPARE(int(Daten.Scharf), 1);
    QTest::keyClick(scharf, Qt::Key_Return);
    QCOMPARE(int(Daten.Scharf), 0);
    // Toggling refreshes the display, and that must not cost the keyboard user the place in the
    // order.
    QVERIFY(scharf->hasFocus());

    auto *pc = fenster->findChild<QWidget *>(QStringLiteral("Image19"));
    pc->setFocus();
    QTest::keyClick(pc, Qt::Key_Return);
    // A key press has no mouse position, so the menu opens at the element's centre, given in
    // screen coordinates. With the mouse it opens where the click was, see datenMenueAnDerMaus().
    QCOMPARE(haupt.datenMenue, QList<QPoint>{pc->mapToGlobal(pc->rect().center())});
}

// The values are labels of their own beside or on top of the symbols, so each needs its own row
// although it shares the symbol's dialog.
void TestFrmAusgabe::klickAufWert_data()
{
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("editor");
    QTest::newRow("arming delay") << "lblScharfSchaltVerzoegerung" << int(Editor::Zeiten);
    QTest::newRow("alarm duration") << "lblAlarmdauer" << int(Editor::Zeiten);
    QTest::newRow("mains failure delay") << "lblNetzMeldeVerzoegerung" << int(Editor::Zeiten);
    QTest::newRow("loop delay") << "lblZeit_2" << int(Editor::Zeiten);
    QTest::newRow("pulse length") << "lblImpuls" << int(Editor::Zeiten);
    QTest::newRow("rings") << "lblRufZahl" << int(Editor::Telefonanschluss);
    QTest::newRow("dial pause") << "lblWait" << int(Editor::Telefonanschluss);
}

void TestFrmAusgabe::klickAufWert()
{
    // A click on a value opens the dialog of its setting, as a click on the
    // value's symbol does.
    QFETCH(QString, wert);
    QFETCH(int, editor);
    // lblWait is hidden without the repetition, and the visibility check below would fail for its
    // row.
    zustand().aendern([&](TADDaten &d) { d.Wahlwiederholung = 1; });
    fenster->Update();
    auto *l = fenster->findChild<QWidget *>(wert);
    QVERIFY(l && l->isVisible());
    // Through the window, so the click goes to whatever lies at that spot.
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, l->mapTo(fenster.get(), l->rect().center()));
    // Exactly one entry: the click must not reach both the label and the symbol behind it.
    QCOMPARE(geoeffnet, QList<int>{editor});
}

void TestFrmAusgabe::datenMenueAnDerMaus()
{
    auto *w = fenster->findChild<QWidget *>(QStringLiteral("Image19"));
    QVERIFY(w);
    // A chosen point inside the element, so that the test can tell the click position from a fixed
    // spot of the widget.
    const QPoint stelle(12, 9);
    QTest::mouseClick(w, Qt::LeftButton, {}, stelle);
    QCOMPARE(haupt.datenMenue, QList<QPoint>{w->mapToGlobal(stelle)});
    QTest::mouseClick(w, Qt::RightButton, {}, stelle);
    QCOMPARE(dialoge.hilfe, QList<int>{1120});
    // The count is unchanged, so the right button asked for help and opened no second menu.
    QCOMPARE(haupt.datenMenue.size(), 1);
    QVERIFY(geoeffnet.isEmpty());
}

void TestFrmAusgabe::quickInfoTexte()
{
    // The quick-info keeps a control's text in its property "quickinfo".
    const QList<QPair<QString, QString>> soll = {
        {"Image7", "Wählverfahren"}, {"Image8", "Wählart"}, {"Image16", "Rufannahme"},
        {"Image27", "Wählpause bis Blockwiederholung"}, {"lblTnummer", "Telefonnummern"},
        {"Image3_0", "Relaismodus"}, {"Image3_1", "Relaismodus"}, {"Image23", "Scharfschaltverzögerung"},
        {"Image24", "Alarmdauer"}, {"Image25", "Netzausfall - Meldeverzögerung"},
        {"Image9_2", "Schleifenverzögerung"}, {"Image11", "Impulsdauer Relais 2 (Gehtest)"},
        {"Image13_0", "Alarmschleifenmodus"}, {"Image17", "Haupttext"}, {"Image18", "Haupttext"},
        {"lblTextS", "Schleifenspezifische Texte"}, {"lblScall", "Funkruf- / Leitstellennachricht"},
        {"lblAktivierungscode", "Codes"}, {"lblBestaetigungscode", "Codes"}, {"txtScharf", "Scharfschaltung"},
        {"Image4", "Scharfschaltung"}, {"Image20", "Scharfschaltung"}, {"Image19", "Programmieren"},
        {"Image1", ""}, {"Image2", ""}, {"picIWV", ""},
    };
    for (const auto &[name, text] : soll) {
        auto *w = fenster->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // quickInfoText() gives the tip as the user would see it, whereas the accessible name may
        // go on after the same words with the value, so that one is compared by its beginning
        // only.
        QCOMPARE(quickInfoText(w), text);
        // Screen readers and automation find the element by the same text
        // (with what it shows, for an element of the reading order).
        if (!text.isEmpty())
            QVERIFY2(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).startsWith(text), qPrintable(name));
    }
}

void TestFrmAusgabe::werteFuerScreenreader_data()
{
    // What each element of the reading order is announced as, for a record
    // with every option on: its caption (which loop or relay, where it
    // repeats) and the value it shows.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    QTest::newRow("dialling") << "Image7" << "Wählverfahren: (MFV) Mehrfrequenzwahlverfahren";
    QTest::newRow("line") << "Image8" << "Wählart: Betrieb an Amtsleitung mit Wähltonerkennung";
    QTest::newRow("rings") << "Image16" << "Rufannahme: 8 Rufen";
    QTest::newRow("pause") << "Image27" << "Wählpause bis Blockwiederholung: 15 min";
    // Numbers that are empty are left out of the announcement, and entry 0 comes last, as in the
    // label.
    QTest::newRow("phone numbers") << "lblTnummer" << "Telefonnummern: Nr. 1: 0711 12, Nr. 9: 0*0168123, Nr. 0: 110";
    QTest::newRow("activation code") << "lblAktivierungscode" << "Codes, Aktivierungscode: 5";
    QTest::newRow("confirmation code") << "lblBestaetigungscode" << "Codes, Bestätigungscode: gesperrt";
    // A text that shows as empty quotes would be silent when read out, so it is announced as
    // "(leer)".
    QTest::newRow("loop texts") << "lblTextS"
                                << "Schleifenspezifische Texte: Text 1: Einbruch, Text 2: Notruf, Text 3: (leer)";
    QTest::newRow("armed state") << "txtScharf" << "Scharfschaltung: Scharf";
    QTest::newRow("pager message") << "lblScall" << "Funkruf- / Leitstellennachricht: 12 * 34";
    QTest::newRow("main text") << "Image18" << "Haupttext: Gerät meldet Einbruch";
    QTest::newRow("alarm time") << "Image24" << "Alarmdauer: 20 s";
    // The announcement combines two settings, the loop's mode and its kind of trigger, which the
    // drawing shows as two separate pictures.
    QTest::newRow("loop 2 mode") << "Image13_1" << "Alarmschleifenmodus, Schleife 2: Sabotageschleife, Impulsauslösung";
    QTest::newRow("loop 3 delay") << "Image9_2" << "Schleifenverzögerung, Schleife 3: 1 s";
    QTest::newRow("relay 2") << "Image3_1" << "Relaismodus, Relais 2: für Alarmanlage";
    QTest::newRow("pulse") << "Image11" << "Impulsdauer Relais 2 (Gehtest): 2 s";
    // The data menu shows no value, so its name is the bare caption. That is why the change check
    // at the end of the test leaves this element out.
    QTest::newRow("data menu") << "Image19" << "Programmieren";
}

void TestFrmAusgabe::werteFuerScreenreader()
{
    QFETCH(QString, element);
    QFETCH(QString, name);
    // Only what differs from the standard record is set; the expected 8 rings, 20 s and 1 s come
    // from DatenStandard().
    test::setzen("Scharf=1; ScharfMeldung=1; Wahlwiederholung=1; Waehlpause=15; Nummernzuordnung=1; "
                 "Rufnummer(1)=0711 12; Rufnummer(9)=0*0168123; Rufnummer(0)=110; Aktivierungscode=5; "
                 "Bestaetigungscode=g; Schleifentext=14,21,0; Nachricht=12 * 34; "
                 "Haupttext=12,13,14,255,255,255,255,255,255,255");
    fenster->Update();
    auto *w = fenster->findChild<QWidget *>(element);
    QVERIFY(w);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), name);
    // A name alone is not enough: the element must also be reachable with the keyboard and offer
    // an action to press.
    QVERIFY(a->state().focusable);
    QVERIFY(a->actionInterface());

    // A change reaches the name with the next refresh.
    test::setzen("Scharf=0; Rufnummer(1)=; Rufnummer(9)=; Rufnummer(0)=; Aktivierungscode=g; Schleifentext=0,0,0; "
                 "Nachricht=; Haupttext=255,255,255,255,255,255,255,255,255,255; Alarmdauer=30; Schleifenmodus=3,0,1; "
                 "Relais2=2; Waehlart=2; Waehlverfahren=0; Rufannahme=0; Waehlpause=20; Bestaetigungscode=*; "
                 "Ausloeseverz=1,1,9; ImpulsdauerR2=5");
    // The second record has to change the value of every other element in the table, for example
    // the alarm time from 20 to 30 s. A new row in the table therefore needs a different value in
    // that record as well.
    if (element != "Image19")
        QVERIFY2(a->text(QAccessible::Name) != name, qPrintable(a->text(QAccessible::Name)));
}

// Decoration is left out: the drawing offers the elements in reading
// order, the speaker's button at the main text, and the one named picture.
// The findings at an element and what a grey pager message means are its
// description.
void TestFrmAusgabe::lesefolgeUndBeschreibungen()
{
    // The arm report brings in the one picture that has a name of its own, and the repetition
    // brings in Image27, so that the list below is complete.
    test::setzen("ScharfMeldung=1; Wahlwiederholung=1");
    fenster->Update();
    QAccessibleInterface *zeichnung = QAccessible::queryAccessibleInterface(fenster->zeichnung());
    QStringList kinder;
    // Children that are hidden at the moment are still offered but flagged as invisible, and a
    // screen reader passes over them.
    for (int i = 0; i < zeichnung->childCount(); ++i)
        if (!zeichnung->child(i)->state().invisible)
            kinder << zeichnung->child(i)->object()->objectName();
    // The button cmdAnhoeren is listed although it is disabled; Tab skips it in that state, see
    // tabUndPfeile(). The named picture imgPhone comes after the whole reading order.
    QCOMPARE(kinder, QStringList({"Image8", "Image7", "Image16", "Image27", "lblTnummer", "txtScharf", "Image23",
                                  "Image24", "Image25", "Image18", "cmdAnhoeren", "lblTextS", "lblScall",
                                  "lblAktivierungscode", "lblBestaetigungscode", "Image13_0", "Image9_0",
                                  "Image13_1", "Image9_1", "Image13_2", "Image9_2", "Image3_0", "Image3_1",
                                  "Image11", "Image19", "imgPhone"}));
    // An index into kinder is used here as an index into the children. That holds as long as no
    // invisible child comes before it; the same goes for child(5), which is txtScharf.
    QCOMPARE(zeichnung->child(kinder.size() - 1)->text(QAccessible::Name), QStringLiteral("Scharf- / Unscharfmeldung via Telefon"));
    QCOMPARE(zeichnung->child(0)->role(), QAccessible::Button);
    QAccessibleInterface *scharf = zeichnung->child(5);
    // The armed state is announced as a check box, so its state is heard as checked or not,
    // whereas the other elements are buttons that open something.
    QCOMPARE(scharf->role(), QAccessible::CheckBox);
    QVERIFY(!scharf->state().checked);

    // A fresh record: no number, so every loop's finding is at the numbers;
    // no pager number, so the message is grey.
    const QString nummern = QAccessible::queryAccessibleInterface(fenster->findChild<QWidget *>("lblTnummer"))
                                ->text(QAccessible::Description);
    QVERIFY2(nummern.startsWith("Fehler: Schleife 1 meldet"), qPrintable(nummern));
    // Findings are separated by line breaks, so two breaks mean three findings, one for each loop.
    QCOMPARE(nummern.count('\n'), 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(fenster->findChild<QWidget *>("lblScall"))->text(QAccessible::Description),
             QStringLiteral("Keine Rufnummer geht an einen Funkrufempfänger oder eine Leitstelle."));
    // An element without a finding must have an empty description, otherwise a screen reader would
    // add words to every element.
    QCOMPARE(QAccessible::queryAccessibleInterface(fenster->findChild<QWidget *>("Image24"))->text(QAccessible::Description),
             QString());
    // A pager number: no longer grey, but its message is empty.
    test::setzen("Rufnummer(1)=0711 12; Rufnummer(2)=0168 4711");
    QVERIFY(QAccessible::queryAccessibleInterface(fenster->findChild<QWidget *>("lblScall"))
                ->text(QAccessible::Description)
                .startsWith("Fehler: Die numerische Nachricht ist leer"));
    test::setzen("Scharf=1");
    // The interface fetched before the change is asked again: it reports the present state and not
    // a copy taken when it was created.
    QVERIFY(scharf->state().checked);
}

void TestFrmAusgabe::quickInfoBeimVerweilen_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("danach");   // "Image2": moved on to the drawing; else a button pressed there
    QTest::newRow("click area, then the drawing") << "Image7" << "Wählverfahren" << "Image2";
    QTest::newRow("label, then the drawing") << "lblTnummer" << "Telefonnummern" << "Image2";
    QTest::newRow("armed state, then a click") << "txtScharf" << "Scharfschaltung" << "links";
    QTest::newRow("data menu, then help") << "Image19" << "Programmieren" << "rechts";
}

void TestFrmAusgabe::quickInfoBeimVerweilen()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QString, danach);
    // The tips can be switched off in the program's settings, so the test switches them on for
    // itself.
    zustand().quickinfoSetzen(true);
    QWidget *tip = quickInfoFenster();
    auto *w = fenster->findChild<QWidget *>(element);
    // Two moves to different points, so that the second is a real movement inside the element
    // wherever the pointer was before.
    QTest::mouseMove(w, QPoint(2, 2));
    QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
    // The tip appears only after the pointer has rested for a while, so the check is repeated
    // until it is there.
    QTRY_VERIFY(tip->isVisible());
    // The tip's label carries four blanks in front of the text, and they are part of the
    // comparison.
    QCOMPARE(tip->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("    ") + text);

    if (danach == QLatin1String("Image2")) {
        auto *zeichnung = fenster->findChild<QWidget *>(danach);
        // A point low on the right of the drawing where nothing else lies, at 80 % of the width
        // and 90 % of the height. The next line verifies that, because moving onto another element
        // would bring up that element's tip and spoil the check.
        const QPoint frei(zeichnung->width() * 4 / 5, zeichnung->height() * 9 / 10);
        QCOMPARE(fenster->zeichnung()->childAt(zeichnung->mapTo(fenster->zeichnung(), frei)), zeichnung);
        QTest::mouseMove(zeichnung, frei);
    } else {
        QTest::mouseClick(w, danach == QLatin1String("links") ? Qt::LeftButton : Qt::RightButton);
    }
    // Checked without waiting: moving away or pressing a button has to take the tip down at once.
    QVERIFY(!tip->isVisible());
    TipAus();
}

void TestFrmAusgabe::expertenModus()
{
    // Out of the mode no key display shows (none is made).
    auto *status = fenster->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus1"));
    // Both a missing and a hidden display are accepted, since what matters is that nothing of it
    // can be seen.
    QVERIFY(!status || status->isHidden());
    QVERIFY(!fenster->zeichnung()->isHidden());

    // Switching the mode takes effect with a new window.
    zustand().experteSetzen(true);
    zustand().aendern([&](TADDaten &d) { d.CodeNeu = QStringLiteral("1357"); });
    zustand().aendern([&](TADDaten &d) { d.CodeAlt = QStringLiteral("2468"); });
    // The new window is complete before the assignment destroys the old one, so for a moment two
    // exist. Destroying the old one must not disturb the new one.
    fenster = std::make_unique<frmAusgabe>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    status = fenster->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus1"));
    QVERIFY(status);
    QVERIFY(!status->isHidden());
    // In expert mode the key display takes the place of the drawing, so the two are never shown
    // together.
    QVERIFY(fenster->zeichnung()->isHidden());
    const QString text = status->toPlainText();
    QVERIFY2(text.startsWith(QLatin1String(" 9# 40## ")), qPrintable(text));   // groups keep their blanks
    // The code is masked with one "*" per digit: the four digits of 1357 become "****". The next
    // line makes sure that the digits appear nowhere else in the text.
    QVERIFY2(text.contains(QLatin1String(" 7#****#")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("1357")), qPrintable(text));
    // The keyboard reaches it from the window, and a screen reader hears what it shows.
    fenster->activateWindow();
    // Without an active window the focus would not move, and the Tab below would test nothing.
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    fenster->setFocus();
    QTest::keyClick(fenster.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), status);
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), LadeText(text::ZugangTastenfolge));
}

// The overview can get into the area in two ways, and its behaviour there must be the same for
// both.
void TestFrmAusgabe::aktualisiertNachDialog_data()
{
    QTest::addColumn<bool>("mitEltern");
    QTest::newRow("created in the area") << true;
    QTest::newRow("added to the area afterwards") << false;
}

void TestFrmAusgabe::aktualisiertNachDialog()
{
    QFETCH(bool, mitEltern);
    // The window made by init() goes first, so that uebersicht() can only mean the one created
    // below.
    fenster.reset();
    // The frame lives on the stack and owns the area, which owns its subwindows. The overview is
    // deleted by hand further down, before the frame goes out of scope.
    QWidget rahmen;
    auto *bereich = new QMdiArea(&rahmen);
    bereich->resize(640, 427);
    frmAusgabe *f = nullptr;
    if (mitEltern) {
        f = new frmAusgabe(bereich);
    } else {
        // The way the main window puts it there.
        f = new frmAusgabe;
        bereich->addSubWindow(f, Qt::FramelessWindowHint)->show();
    }
    // Creating the window is enough to register it as the program's overview; nobody calls a
    // setter here.
    QCOMPARE(uebersicht(), f);
    rahmen.resize(640, 427);
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
    pruefen(*f, QStringLiteral("txtScharf=Unscharf"));

    // An editor over the overview changes the record; when it closes, the
    // overview shows the change without anybody calling Update.
    auto *editor = bereich->addSubWindow(new QWidget);
    editor->show();
    bereich->setActiveSubWindow(editor);
    zustand().aendern([&](TADDaten &d) { d.Scharf = 1; });
    editor->close();
    // Activating the overview's subwindow is what triggers the refresh. It is the parent widget of
    // the overview in both cases of the table.
    bereich->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
    pruefen(*f, QStringLiteral("txtScharf=Scharf"));

    // Activating the overview while an editor is open keeps the editor on top.
    auto *offen = bereich->addSubWindow(new QWidget);
    offen->show();
    bereich->setActiveSubWindow(offen);
    bereich->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
    // The visible subwindow on top: Qt keeps sibling widgets in stacking order, so the last
    // visible one in the list of children lies above the others.
    const auto oben = [bereich] {
        QWidget *w = nullptr;
        for (QObject *o : bereich->viewport()->children())
            if (auto *sw = qobject_cast<QMdiSubWindow *>(o); sw && sw->isVisible())
                w = sw;
        return w;
    };
    // Waits for the result, because the stacking order may be restored only after the activation
    // has been processed.
    QTRY_COMPARE(oben(), offen);
    offen->close();

    // The overview fills the area when the area grows.
    bereich->resize(900, 600);
    // The size follows through events, so it is compared repeatedly. The viewport is the measure,
    // not the area, whose frame is not available to subwindows.
    QTRY_COMPARE(f->size(), bereich->viewport()->size());

    // The area's close command leaves the overview in place.
    QVERIFY(!f->parentWidget()->close());
    // Both editor windows have closed by now, so the one that remains is the overview's.
    QCOMPARE(bereich->subWindowList().size(), 1);

    delete f;
    // Deleting the overview must clear the registered pointer at once, or the next caller of
    // uebersicht() would use a dead window. Its empty subwindow may take a moment longer, hence
    // the waiting check after it.
    QCOMPARE(uebersicht(), nullptr);
    QTRY_VERIFY(bereich->subWindowList().isEmpty());
}

void TestFrmAusgabe::zeichnungSkaliert()
{
    auto *iwv = fenster->findChild<QWidget *>(QStringLiteral("picIWV"));
    auto *nummern = fenster->findChild<QLabel *>(QStringLiteral("lblTnummer"));
    // 640 x 427 is the base size here. 960 x 641 is one and a half times that (427 * 1.5 = 640.5,
    // rounded up), so position, size and font must all grow by the same factor.
    fenster->resize(640, 427);
    const QRect klein = iwv->geometry();
    const int schrift = nummern->font().pixelSize();
    fenster->resize(960, 641);
    QCOMPARE(iwv->geometry().size(), klein.size() * 1.5);
    QCOMPARE(iwv->geometry().topLeft(), klein.topLeft() * 1.5);
    // Integer arithmetic on purpose: pixel sizes are whole numbers, so half a pixel is dropped
    // from the expected value.
    QCOMPARE(nummern->font().pixelSize(), schrift * 3 / 2);
    // A wider window keeps the proportions and centres the drawing.
    fenster->resize(1280, 427);
    QCOMPARE(iwv->geometry().size(), klein.size());
    // At 1280 x 427 the height limits the scale and the drawing stays 640 wide. The spare (1280 -
    // 640) / 2 = 320 pixels go to its left, and the sizes do not change.
    QCOMPARE(iwv->geometry().left(), klein.left() + 320);
}

void TestFrmAusgabe::langeTexteGanzSichtbar_data()
{
    QTest::addColumn<QString>("daten");
    QTest::addColumn<QSize>("groesse");
    // Long values for every text box at once. The grouping by loop adds three empty lines to the
    // number list, so its height is tested along with its width.
    const QString lang = QStringLiteral(
        "Haupttext=22,19,18,17,22,19,18,17,22,19; Schleifentext=22,22,22; Nachricht=1234 5678 9012 345; "
        "Nummernzuordnung=1; Rufnummer(1)=0049 7111 2345 6789 012*; Rufnummer(0)=0049 7111 2345 6789 012*");
    QTest::newRow("fresh record") << QString() << QSize(640, 427);
    QTest::newRow("longest values") << lang << QSize(640, 427);
    QTest::newRow("longest values, larger window") << lang << QSize(960, 641);
}

void TestFrmAusgabe::langeTexteGanzSichtbar()
{
    // A value cut off at the edge of its box (the control-centre "*" of a
    // number, the last words of the main text) would show a wrong record.
    QFETCH(QString, daten);
    QFETCH(QSize, groesse);
    test::setzen(daten);
    fenster->resize(groesse);
    fenster->Update();
    for (const char *name : {"lblTextS", "lblScall"}) {
        auto *l = fenster->findChild<QLabel *>(QLatin1String(name));
        const QRect raum = l->contentsRect();
        // Measures the text as the label lays it out, with the same font, alignment and rectangle.
        // The trailing line break is trimmed off because it would count as an extra empty line.
        const QRect text = l->fontMetrics().boundingRect(raum, int(l->alignment()), l->text().trimmed());
        QVERIFY2(raum.contains(text), qPrintable(QStringLiteral("%1: %2 px font").arg(name).arg(l->font().pixelSize())));
    }
    // The numbers: each line whole, at the drawing's size or shrunk alone,
    // and the handset symbol beside the list covers none of them.
    auto *nummern = fenster->findChild<ZeilenLabel *>(QStringLiteral("lblTnummer"));
    // ZeilenLabel reports for each line what it really draws: the text, the pixel size used and
    // whether it was cut. Entry i belongs to line i of the full text, so the heading is entry 0.
    const QList<ZeilenLabel::Zeile> zeilen = nummern->zeilen();
    const QStringList voll = nummern->text().split(QLatin1Char('\n'));
    QFont f = nummern->font();
    for (int i = 0; i < zeilen.size(); ++i) {
        QCOMPARE(zeilen.at(i).gezeigt, voll.at(i));
        f.setPixelSize(zeilen.at(i).pixel);
        QVERIFY(QFontMetrics(f).horizontalAdvance(voll.at(i)) <= nummern->contentsRect().width());
        QVERIFY(zeilen.at(i).pixel >= nummern->kleinstePixel());
        // Checks both directions: a line with a long number must be smaller than the label's font,
        // and a line without one must keep the full size. One long number thus does not shrink the
        // whole list.
        QCOMPARE(zeilen.at(i).pixel < nummern->font().pixelSize(), voll.at(i).contains(QLatin1String("0049")));
    }
    // The space the list takes up: the number of lines, empty ones included, times the line
    // spacing, 11 lines for the fresh record and 14 when grouped by loop.
    const QRect liste(nummern->contentsRect().topLeft(),
                      QSize(nummern->contentsRect().width(), int(zeilen.size()) * nummern->zeilenabstand()));
    QVERIFY(nummern->contentsRect().contains(liste));
    const QWidget *hoerer = fenster->findChild<QWidget *>(QStringLiteral("Image22"));
    // The list is measured in the label's own coordinates and the symbol in those of their parent,
    // so the label's position is added before the two are compared.
    QVERIFY(!liste.translated(nummern->pos()).intersects(hoerer->geometry()));
    auto *hauptText = fenster->findChild<QPlainTextEdit *>(QStringLiteral("txtHauptText"));
    // A scroll bar with the maximum 0 has nothing to scroll to, so the whole main text is in view.
    // The layout may still be settling, hence the waiting comparison.
    QTRY_COMPARE(hauptText->verticalScrollBar()->maximum(), 0);

    // Short texts keep the drawing's font size.
    if (daten.isEmpty())
        QCOMPARE(hauptText->font().pixelSize(), fenster->findChild<QLabel *>(QStringLiteral("lblScall"))->font().pixelSize());
}

void TestFrmAusgabe::uebergrosseNummer()
{
    // A number of the full 40 characters: its line is cut at the readable
    // minimum and shown whole in the quick-info; the others stay as they are.
    const QString nummer = QStringLiteral("0049 7111 2345 6789 0123 4567 8901 2345*");
    test::setzen(QStringLiteral("Rufnummer(3)=") + nummer + QStringLiteral("; Rufnummer(4)=0711 12"));
    fenster->resize(640, 427);
    fenster->Update();
    auto *nummern = fenster->findChild<ZeilenLabel *>(QStringLiteral("lblTnummer"));
    const QList<ZeilenLabel::Zeile> zeilen = nummern->zeilen();
    // Entry 3 is Nr. 3, since the heading is entry 0.
    QVERIFY(zeilen.at(3).gekuerzt);
    // The cut is marked with an ellipsis, so a shortened number cannot be mistaken for a complete
    // one.
    QVERIFY(zeilen.at(3).gezeigt.endsWith(QChar(0x2026)));
    QCOMPARE(zeilen.at(3).pixel, nummern->kleinstePixel());
    // The heading, two empty numbers, the short number in Nr. 4 and the last line, Nr. 0: the cut
    // line must not have affected its neighbours or the end of the list.
    for (int i : {0, 1, 2, 4, 10}) {
        QVERIFY(!zeilen.at(i).gekuerzt);
        QCOMPARE(zeilen.at(i).pixel, nummern->font().pixelSize());
    }
    // The usual tip stays as the first line and the full number follows below it.
    QVERIFY(quickInfoText(nummern).startsWith(LadeText(text::TippTelefonnummern) + QLatin1Char('\n')));
    QVERIFY(quickInfoText(nummern).contains(nummer));
    // Shortened again: nothing cut, the tip is the plain one.
    test::setzen(QStringLiteral("Rufnummer(3)=0711 33"));
    fenster->Update();
    QVERIFY(!nummern->zeilen().at(3).gekuerzt);
    QCOMPARE(quickInfoText(nummern), LadeText(text::TippTelefonnummern));
}

void TestFrmAusgabe::bilderVorhanden()
{
    // Every picture an element names is a drawing that renders; a wrong name
    // would leave a blank where a symbol belongs.
    int bilder = 0;
    // Goes through hidden elements too, so pictures that the fresh record does not show are tested
    // as well.
    for (const Bild *b : fenster->findChildren<Bild *>()) {
        // An empty name is a valid state and draws nothing, so there is no drawing to look for.
        if (b->bild().isEmpty())
            continue;
        ++bilder;
        QSvgRenderer r(bildPfad(b->bild()));
        QVERIFY2(r.isValid(), qPrintable(b->objectName() + QStringLiteral(": ") + b->bild()));
        // A drawing can load and still have no extent, in which case nothing would be seen of it.
        QVERIFY2(!r.defaultSize().isEmpty(), qPrintable(b->bild()));
    }
    // Guards the loop itself: if findChildren() found nothing, the checks above would pass without
    // having run.
    QVERIFY(bilder >= 40);
}

void TestFrmAusgabe::befundzeichen_data()
{
    QTest::addColumn<QString>("daten");
    QTest::addColumn<QStringList>("zeichen");   // "element:Schwere" of every sign shown
    QTest::addColumn<QString>("textTeil");      // in the description of the first sign
    // A record without findings, to which the rows append their faults. When a setting occurs
    // twice the later one counts, so "Schleifentext=32,32,32" after this text replaces the 4,4,4.
    const QString gesund = QStringLiteral("Rufnummer(1)=0421 1; CodeNeu=9876; Haupttext=12,13,32,255; Schleifentext=4,4,4");
    QTest::newRow("ohne Befund") << gesund << QStringList{} << "";
    QTest::newRow("frischer Datensatz: keine Nummer, Werkscode")
        << QString() << QStringList{"lblTnummer:Fehler"} << "Fehler: Schleife 1 meldet";
    // The signs are listed in alphabetical order of their elements, so the description tested here
    // is that of lblBestaetigungscode and not that of the more severe finding.
    QTest::newRow("Leitstelle ohne Nachricht, gesperrte Bestätigung")
        << gesund + "; Rufnummer(2)=0421 9*; Bestaetigungscode=g"
        << QStringList{"lblBestaetigungscode:Hinweis", "lblScall:Fehler"} << "Hinweis: Der Bestätigungscode ist gesperrt";
    // The finding concerns all three loops together but has one sign, at the first loop.
    QTest::newRow("scharf, alle Schleifen inaktiv") << gesund + "; Scharf=1; Schleifenmodus=0,0,0"
                                                    << QStringList{"picSAlert_1:Warnung"} << "Warnung: Das Gerät wird scharf";
    QTest::newRow("niemand hört etwas") << gesund + "; Schleifentext=32,32,32; Haupttext=32,255"
                                        << QStringList{"lblTextS:Warnung"} << "Schleife 1";
}

// An element whose setting has a finding carries a small sign in the colour
// of its most severe finding, the findings as quick-info and description;
// a sign whose finding is gone hides again.
void TestFrmAusgabe::befundzeichen()
{
    QFETCH(QString, daten);
    QFETCH(QStringList, zeichen);
    QFETCH(QString, textTeil);
    test::setzen(daten);
    fenster->Update();
    QStringList gezeigt;
    QString ersteBeschreibung;
    QList<Befundzeichen *> alle = fenster->findChildren<Befundzeichen *>();
    // findChildren() follows the object tree, which says nothing about names. Sorting makes the
    // order of the signs match the expected lists, whatever the order of creation.
    std::sort(alle.begin(), alle.end(), [](auto *a, auto *b) { return a->objectName() < b->objectName(); });
    for (Befundzeichen *z : alle) {
        if (z->isHidden())
            continue;
        // A sign is named after its element: "imgBefund_lblScall" without its first ten characters
        // is "lblScall", and with the severity it becomes "lblScall:Fehler".
        gezeigt << z->objectName().mid(QStringLiteral("imgBefund_").size()) + ":" + schwereText(z->schwere());
        if (ersteBeschreibung.isEmpty())
            ersteBeschreibung = z->accessibleDescription();
        // Mouse users and screen reader users must be told the same findings.
        QCOMPARE(quickInfoText(z), z->accessibleDescription());
        // Named by its severity and the setting: "Fehler: Numerische Nachricht".
        QVERIFY2(z->accessibleName().startsWith(schwereText(z->schwere()) + ": ") && z->accessibleName().size() > 10,
                 qPrintable(z->accessibleName()));
        // It sits at the corner of its element.
        const QWidget *element = fenster->findChild<QWidget *>(z->objectName().mid(QStringLiteral("imgBefund_").size()));
        QVERIFY(z->geometry().intersects(element->geometry()));
    }
    QCOMPARE(gezeigt, zeichen);
    QVERIFY2(ersteBeschreibung.contains(textTeil), qPrintable(ersteBeschreibung));
    // Mended, every sign goes.
    test::setzen("Rufnummer(1)=0421 1; Rufnummer(2)=; CodeNeu=9876; Haupttext=12,13,32,255; Schleifentext=4,4,4; "
                 "Bestaetigungscode=*; Scharf=0; Schleifenmodus=3,2,1");
    fenster->Update();
    // The signs are hidden and not deleted, so they have to be checked one by one, including those
    // that this row never showed.
    for (Befundzeichen *z : fenster->findChildren<Befundzeichen *>())
        QVERIFY2(z->isHidden(), qPrintable(z->objectName()));
}

// The speaker's own button speaks what a called person hears on each
// loop's alarm; it is there only when something is heard, lies on the
// speaker, and is the next stop for Tab after the overview itself.
void TestFrmAusgabe::anhoerenAmLautsprecher()
{
    // Lives until the end of the test and so outlasts the speech started below.
    test::Audioumgebung audio;
    audio.insLeere();
    AnhoerenKnopf *k = fenster->anhoeren();
    QCOMPARE(k->objectName(), QStringLiteral("cmdAnhoeren"));
    QCOMPARE(k->accessibleName(), QStringLiteral("Anhören"));
    QVERIFY(!k->isEnabled());   // the default: "*" and "kein Text"
    // Looks the word up in the loop word list, so the test does not depend on its number. The one
    // number is inserted three times, for the three loops.
    test::setzen(QStringLiteral("Schleifentext=%1,%1,%1").arg(wortNummer(gWortSchleife, QStringLiteral("Feuer"))));
    QVERIFY(k->isEnabled());
    QWidget *lautsprecher = fenster->findChild<QWidget *>(QStringLiteral("Image14"));
    // The button is a separate widget on top of the symbol, so only an overlap of the two
    // rectangles shows that it is in the right place.
    QVERIFY(lautsprecher->geometry().intersects(k->geometry()));
    QWidget *haupttext = fenster->findChild<QWidget *>(QStringLiteral("Image18"));
    haupttext->setFocus();
    // Now that it is enabled, the button is the stop between the main text and lblTextS, the same
    // place it has in lesefolgeUndBeschreibungen().
    QTest::keyClick(haupttext, Qt::Key_Tab);
    QVERIFY(k->hasFocus());
    QTest::keyClick(k, Qt::Key_Space);
    QVERIFY(Sprecher::programm().spricht());
    // The program-wide speaker and the button must agree, because the button has to know that the
    // speech is its own in order to stop it.
    QVERIFY(k->spricht());
    // The same key on the same button stops the speech, so no second control is needed.
    QTest::keyClick(k, Qt::Key_Space);
    QVERIFY(!Sprecher::programm().spricht());
    QTest::keyClick(k, Qt::Key_Backtab);
    QVERIFY(haupttext->hasFocus());
}

// Provides main() with a QApplication, which widgets need. The moc file has to be included below
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFrmAusgabe)
#include "test_frmausgabe.moc"
