// The times dialog and, through it, the value pair of every editor: what a
// typed text becomes, the range message, the checks on OK in their order,
// the pulse pair by level, and values no scroll bar can show.

#include "editortest.h"
#include "gui/editors/frmzeiten.h"
#include "gui/editors/wertepaar.h"
#include "core/model/stringtabelle.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace editortest;

namespace {
// The two blanks before the 0 belong to the text, and the comparisons are exact.
const QString kBereich = QStringLiteral("Achtung Sie müssen einen Wert zwischen  0 und 199 eingeben.");
}

class TestFrmZeiten : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { schliessen(); }

    void vorgabenUndBeschriftungen()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmZeiten>();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Zeiten"));
        // Numbers set by the dialog carry a leading blank, which tells them from typed text in the
        // tests below.
        QCOMPARE(d->Alarmdauer->txt->text(), QStringLiteral(" 20"));
        QCOMPARE(d->Scharfschaltverzoegerung->txt->text(), QStringLiteral(" 0"));
        QCOMPARE(d->Netzmeldeverzoegerung->txt->text(), QStringLiteral(" 120"));
        // Zeit counts from 1 like the loops, while lblTime counts from 0.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(d->Zeit[i]->txt->text(), QStringLiteral(" 1"));
        QCOMPARE(d->Impuls->txt->text(), QStringLiteral(" 2"));
        QCOMPARE(d->lblTime[0]->text(), QStringLiteral("Schleife  &1"));
        QCOMPARE(d->fraTime[2]->title(), QStringLiteral("&Netzausfallmeldeverzögerung in min"));
        QCOMPARE(d->fraTime[4]->title(), QStringLiteral("&Impulsdauer Relais 2 (Gehtest)"));
        QCOMPARE(d->Alarmdauer->txt->accessibleName(), QStringLiteral("Alarmdauer in s"));
        QCOMPARE(d->Zeit[2]->hsb->accessibleName(), QStringLiteral("Auslöseverzögerungen in s Schleife  2"));
        QCOMPARE(d->cmdOk->text(), QStringLiteral("&Fertig"));
        QVERIFY(d->Alarmdauer->txt->hasFocus());
        QCOMPARE(u.fenster.sperrTiefe(), 1);
        QTest::mouseClick(d->cmdHelp, Qt::LeftButton);
        // The help button asks for topic 240, and for that one alone.
        QCOMPARE(u.dialoge.hilfe, QList<int>{240});
    }

    void rollbalken()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmZeiten>();
        QScrollBar *hsb = d->Alarmdauer->hsb;
        QCOMPARE(hsb->minimum(), 0);
        QCOMPARE(hsb->maximum(), 199);
        hsb->setFocus();
        QTest::keyClick(hsb, Qt::Key_Right);
        QCOMPARE(d->Alarmdauer->txt->text(), QStringLiteral(" 21"));
        // A click on the track beside the thumb moves by 10.
        QTest::mouseClick(hsb, Qt::LeftButton, Qt::NoModifier, QPoint(hsb->width() - 25, hsb->height() / 2));
        QCOMPARE(d->Alarmdauer->txt->text(), QStringLiteral(" 31"));
        // PageDown lowers the value on this bar, by the same step as the track click: 31 goes back
        // to 21.
        QTest::keyClick(hsb, Qt::Key_PageDown);
        QCOMPARE(d->Alarmdauer->txt->text(), QStringLiteral(" 21"));
        QTest::keyClick(hsb, Qt::Key_End);
        QCOMPARE(d->Alarmdauer->txt->text(), QStringLiteral(" 199"));
        // Enter works from here as OK does and stores what the bar has put into the box.
        QTest::keyClick(d, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(int(Daten.Alarmdauer), 199);
    }

    // Leaving a box checks it; the scroll bar takes the value only when it passes.
    void verlassen_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("meldung");
        QTest::addColumn<QString>("textDanach");
        QTest::addColumn<int>("wertDanach");
        QTest::newRow("250") << 20 << "250" << true << "250" << 20;
        // The next two rows belong together. A text without a number counts as 0, and the box is
        // rewritten just when the value changes: from 20 it becomes " 0", while at 0 nothing
        // changes and "abc" stays.
        QTest::newRow("abc bei 20") << 20 << "abc" << false << " 0" << 0;
        QTest::newRow("abc bei 0") << 0 << "abc" << false << "abc" << 0;
        // A comma ends the number, so 12 is left; a point is read as a decimal point, and 12.7 is
        // rounded to 13.
        QTest::newRow("12,7") << 20 << "12,7" << false << " 12" << 12;
        QTest::newRow("12.7") << 20 << "12.7" << false << " 13" << 13;
        QTest::newRow("gleicher Wert bleibt getippt") << 45 << "45.0" << false << "45.0" << 45;
        QTest::newRow("negativ") << 20 << "-3" << true << "-3" << 20;
    }
    void verlassen()
    {
        QFETCH(int, vorher);
        QFETCH(QString, getippt);
        QFETCH(bool, meldung);
        QFETCH(QString, textDanach);
        QFETCH(int, wertDanach);
        test::Umgebung u;
        zustand().aendern([&](TADDaten &d) { d.Alarmdauer = quint8(vorher); });
        auto *d = oeffnen<frmZeiten>();
        tippen(d->Alarmdauer->txt, getippt);
        QTest::keyClick(d->Alarmdauer->txt, Qt::Key_Tab);
        // Gives queued events their turn before messages and focus are examined.
        QTest::qWait(0);
        QCOMPARE(u.dialoge.meldungen.size(), meldung ? 1 : 0);
        // A failed check brings the focus back to the box; a passed one lets Tab go on to the
        // next.
        if (meldung) {
            QCOMPARE(u.dialoge.meldungen[0].titel, QStringLiteral("Eingabefehler"));
            QCOMPARE(u.dialoge.meldungen[0].text, kBereich);
            QCOMPARE(u.dialoge.meldungen[0].symbol, Symbol::Ausrufezeichen);
            QTRY_VERIFY(d->Alarmdauer->txt->hasFocus());
        } else {
            QVERIFY(d->Scharfschaltverzoegerung->txt->hasFocus());
        }
        QCOMPARE(d->Alarmdauer->txt->text(), textDanach);
        // After a refused text the bar keeps the old value, so 250 in the box stands beside 20 on
        // the bar.
        QCOMPARE(d->Alarmdauer->hsb->value(), wertDanach);
        QVERIFY(!d->Alarmdauer->txt->hasSelectedText() || meldung);
        QCOMPARE(int(Daten.Alarmdauer), vorher);   // nothing written before OK
    }

    // OK checks the six pairs in their order, every one of them, and
    // writes nothing while any fails.
    void okPrueftAlleInReihenfolge_data()
    {
        QTest::addColumn<QStringList>("falsch");     // boxes given 300
        QTest::addColumn<QString>("fokus");
        QTest::newRow("keiner") << QStringList() << QString();
        // The names are listed against the order of the check on purpose of the comparison: focus
        // ends on the loop 2 box, the last to fail, not on the last one named here.
        QTest::newRow("zwei") << QStringList{"txtZeit_2", "txtAlarmdauer"} << "txtZeit_2";
        QTest::newRow("alle sechs") << QStringList{"txtAlarmdauer", "txtScharfschaltverzoegerung",
                                                   "txtNetzmeldeverzoegerung", "txtZeit_1", "txtZeit_2", "txtZeit_3"}
                                    << "txtZeit_3";
        // The pulse box bars OK as well, with a message of its own.
        QTest::newRow("nur die Impulsdauer") << QStringList{"txtImpuls"} << "txtImpuls";
    }
    void okPrueftAlleInReihenfolge()
    {
        QFETCH(QStringList, falsch);
        QFETCH(QString, fokus);
        test::Umgebung u;
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmZeiten>();
        // Setting the text from code leaves no box, so the messages counted below come from OK and
        // not from the check on leaving. The boxes are found by object name.
        for (const QString &name : falsch)
            d->findChild<QLineEdit *>(name)->setText(QStringLiteral("300"));
        d->Alarmdauer->txt->setFocus();
        QTest::keyClick(d->Alarmdauer->txt, Qt::Key_Return);
        QTest::qWait(0);
        // One message per wrong box shows that the check goes on after the first failure.
        QCOMPARE(u.dialoge.meldungen.size(), falsch.size());
        for (const Meldung &m : u.dialoge.meldungen)
            QCOMPARE(m.text, kBereich);
        if (falsch.isEmpty()) {
            QVERIFY(!EditorFenster::offen());
            return;
        }
        QVERIFY(EditorFenster::offen());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
    }

    // A value typed and confirmed with Enter alone, without leaving the box.
    void enterUebernimmtGetipptes()
    {
        test::Umgebung u;
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmZeiten>();
        tippen(d->Alarmdauer->txt, QStringLiteral("45"));
        tippen(d->Impuls->txt, QStringLiteral("9"));
        tippen(d->Zeit[3]->txt, QStringLiteral("60"));
        // This is the Enter key of the keypad; the other tests use Return, and both must confirm.
        QTest::keyClick(d->Zeit[3]->txt, Qt::Key_Enter);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(int(Daten.Alarmdauer), 45);
        QCOMPARE(int(Daten.Ausloeseverz(3)), 60);
        QCOMPARE(int(Daten.ImpulsdauerR2), 9);
        // The three loop delays count as one field here, so changing the third reports the name
        // once.
        QCOMPARE(geaendert(vorher, Daten), (QStringList{"Ausloeseverz", "Alarmdauer", "ImpulsdauerR2"}));
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    // Below level 7 the pulse frame is hidden; its value is kept, even one
    // no unit of that level could have been given.
    void impulsNachStufe_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("impuls");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("Stufe 7") << 7 << 2 << true;
        QTest::newRow("Stufe 6") << 6 << 2 << false;
        // 230 is above the limit, yet at level 6 OK must close without a message and keep it. The
        // telephone line dialog differs: there a bad pause in the hidden frame stops OK.
        QTest::newRow("Stufe 6, fremder Wert") << 6 << 230 << false;
    }
    void impulsNachStufe()
    {
        QFETCH(int, stufe);
        QFETCH(int, impuls);
        QFETCH(bool, sichtbar);
        test::Umgebung u;
        zustand().firmwareSetzen(quint8(stufe));
        zustand().aendern([&](TADDaten &d) { d.ImpulsdauerR2 = quint8(impuls); });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmZeiten>();
        QCOMPARE(d->fraTime[4]->isVisible(), sichtbar);
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
    }

    // A stored time beyond the range: shown as it is, kept unless the user
    // corrects it, and OK names the range instead of storing something else.
    void fremderWert()
    {
        test::Umgebung u;
        zustand().aendern([](TADDaten &d) { d.Netzausfallverz = 230; });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmZeiten>();
        QCOMPARE(d->Netzmeldeverzoegerung->txt->text(), QStringLiteral(" 230"));
        // The bar stops at its maximum while the box shows 230, so the bar alone cannot tell what
        // is stored.
        QCOMPARE(d->Netzmeldeverzoegerung->hsb->value(), 199);
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        QCOMPARE(texte(u.dialoge), QStringList{kBereich});
        QVERIFY(d->Netzmeldeverzoegerung->txt->hasFocus());
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        // Still the one message from OK: cancelling from the bad box adds none.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
    }

    // Cancel and Help stay reachable from a box holding a bad value: going
    // to them checks nothing.
    void abbruchAusFalschemFeld()
    {
        test::Umgebung u;
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmZeiten>();
        tippen(d->Alarmdauer->txt, QStringLiteral("999"));
        QTest::mouseClick(d->cmdHelp, Qt::LeftButton);
        // A check queued by leaving the box would run here and show up in the message count below.
        QTest::qWait(0);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }

    void zugriffstasten()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmZeiten>();
        // The digit after the & in the loop label is the access key, and it leads to the text box
        // of that loop.
        QTest::keyClick(d, Qt::Key_2, Qt::AltModifier);
        QTRY_VERIFY(d->Zeit[2]->txt->hasFocus());
        QTest::keyClick(d, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(d->Netzmeldeverzoegerung->txt->hasFocus());
    }

    // A screen reader meets each box as a spin button: the value without the
    // box's leading blank, its range, the key of its caption; the text it
    // reads and edits is the box's as shown. Up and Down step by one, Page
    // Up and Page Down by ten, from what is typed while it passes.
    void alsDrehfeld_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("bereich");
        QTest::addColumn<QString>("taste");
        QTest::newRow("alarm time") << "txtAlarmdauer" << "20" << "0 bis 199 s" << "Alt+A";
        QTest::newRow("mains failure") << "txtNetzmeldeverzoegerung" << "120" << "0 bis 199 min" << "Alt+N";
        QTest::newRow("loop 2") << "txtZeit_2" << "1" << "0 bis 199 s" << "Alt+2";
    }
    void alsDrehfeld()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, bereich);
        QFETCH(QString, taste);
        test::Umgebung u;
        auto *d = oeffnen<frmZeiten>();
        auto *txt = d->findChild<QLineEdit *>(feld);
        QVERIFY(txt);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(txt);
        QCOMPARE(a->role(), QAccessible::SpinBox);
        QCOMPARE(a->text(QAccessible::Value), wert);
        QCOMPARE(a->text(QAccessible::Description), bereich);
        QCOMPARE(a->valueInterface()->currentValue().toInt(), wert.toInt());
        QCOMPARE(a->valueInterface()->minimumValue().toInt(), 0);
        QCOMPARE(a->valueInterface()->maximumValue().toInt(), 199);
        QCOMPARE(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::setFocusAction()),
                 QStringList{QKeySequence(taste).toString()});
        QAccessibleTextInterface *t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, t->characterCount()), txt->text());

        txt->setFocus();
        QTest::keyClick(txt, Qt::Key_Up);
        QCOMPARE(a->text(QAccessible::Value), QString::number(wert.toInt() + 1));
        QTest::keyClick(txt, Qt::Key_PageDown);
        QCOMPARE(a->valueInterface()->currentValue().toInt(), qMax(0, wert.toInt() + 1 - 10));
        tippen(txt, QStringLiteral("150"));
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 150);
        QTest::keyClick(txt, Qt::Key_Up);
        QCOMPARE(txt->text(), QStringLiteral(" 151"));
        QTest::keyClick(txt, Qt::Key_PageUp);
        QTest::keyClick(txt, Qt::Key_PageUp);
        QTest::keyClick(txt, Qt::Key_PageUp);
        QTest::keyClick(txt, Qt::Key_PageUp);
        QTest::keyClick(txt, Qt::Key_PageUp);
        QCOMPARE(txt->text(), QStringLiteral(" 199"));
        // Set by the screen reader: through the scroll bar, as a scroll.
        a->valueInterface()->setCurrentValue(42);
        QCOMPARE(txt->text(), QStringLiteral(" 42"));
        // Edited by it as a person types.
        a->editableTextInterface()->replaceText(0, t->characterCount(), QStringLiteral("7"));
        QCOMPARE(txt->text(), QStringLiteral("7"));
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 7);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // Opening asks the unit: a different level is taken (with the warning)
    // before the dialog decides what it shows; Offline nothing is asked.
    void firmwareBeimOeffnen()
    {
        test::Umgebung u;
        u.geraet(6);
        auto *d = oeffnen<frmZeiten>();
        QVERIFY(d);
        QCOMPARE(int(gFirmware), 6);
        QCOMPARE(u.dialoge.titel(), QStringList{LadeText(tad::text::FirmwareWarnungTitel)});
        QVERIFY(!d->fraTime[4]->isVisible());
        schliessen();
        u.dialoge.meldungen.clear();
        zustand().portSetzen(kPortOffline);
        zustand().firmwareSetzen(7);
        d = oeffnen<frmZeiten>();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(int(gFirmware), 7);
        QVERIFY(d->fraTime[4]->isVisible());
    }
};

QTEST_MAIN(TestFrmZeiten)
#include "test_frmzeiten.moc"
