// The telephone line dialog: ring texts, answering, the repetition frame by
// level with its hint panel and dial pause, foreign values, and that OK
// writes the dialog's fields and nothing else.

#include "editortest.h"
#include "gui/editors/frmtelefonanschluss.h"
#include "gui/editors/wertepaar.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace editortest;

// Each test builds its own Umgebung, prepares the record through zustand(), opens the dialog,
// works it by mouse and key and then looks at the global Daten. Where nothing or little may
// change, a copy of Daten taken before opening is compared byte by byte or by the names
// geaendert() returns.
class TestFrmTelefonanschluss : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a failed check
    // returned early. rufText and hinweisNachSchalter end with the dialog open and rely on it.
    void cleanup() { schliessen(); }

    // The stored number is one less than the rings announced: 0 reads as 1 and takes the singular
    // "Ruf", 9 reads as 10. The two blanks before the number belong to the expected caption.
    void rufText_data()
    {
        QTest::addColumn<int>("rufe");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Rufannahme nach  1 Ruf";
        QTest::newRow("1") << 1 << "Rufannahme nach  2 Rufen";
        QTest::newRow("7") << 7 << "Rufannahme nach  8 Rufen";
        QTest::newRow("9") << 9 << "Rufannahme nach  10 Rufen";
    }
    // The stored number is also the row in the list, so a record holding 7 selects row 7 while the
    // caption says 8.
    void rufText()
    {
        QFETCH(int, rufe);
        QFETCH(QString, text);
        test::Umgebung u;
        zustand().aendern([&](TADDaten &d) { d.RufannahmeRufe = quint8(rufe); });
        auto *d = oeffnen<frmTelefonanschluss>();
        QCOMPARE(d->optRufannahme->button(1)->text(), text);
        QCOMPARE(d->cboRufanzahl->currentIndex(), rufe);
        // A screen reader has to hear the same caption, so the accessible name must follow the
        // number too.
        QCOMPARE(d->optRufannahme->button(1)->accessibleName(), text);
    }

    // The caption follows the list as the user goes through it; "keine
    // Rufannahme" greys the list and keeps its choice for OK.
    void rufannahmeBedienen()
    {
        test::Umgebung u;
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmTelefonanschluss>();
        QCOMPARE(d->cboRufanzahl->count(), 10);
        QCOMPARE(d->cboRufanzahl->itemText(9), QStringLiteral("10"));
        d->cboRufanzahl->setFocus();
        // One step down must give row 8, shown as 9 rings, so this relies on the default record
        // holding 7.
        QTest::keyClick(d->cboRufanzahl, Qt::Key_Down);
        QCOMPARE(d->optRufannahme->button(1)->text(), QStringLiteral("Rufannahme nach  9 Rufen"));
        QTest::keyClick(d->cboRufanzahl, Qt::Key_Home);
        QCOMPARE(d->optRufannahme->button(1)->text(), QStringLiteral("Rufannahme nach  1 Ruf"));
        // Button 0 is "keine Rufannahme". The list goes grey but stays on row 0, and that row is
        // what OK stores below.
        klicken(d->optRufannahme->button(0));
        QVERIFY(!d->cboRufanzahl->isEnabled());
        QCOMPARE(d->cboRufanzahl->currentIndex(), 0);
        klicken(d->optWaehlverfahren->button(0));
        klicken(d->optWaehlart->button(2));
        QTest::keyClick(d, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(int(Daten.Rufannahme), 0);
        QCOMPARE(int(Daten.RufannahmeRufe), 0);
        QCOMPARE(int(Daten.Waehlverfahren), 0);
        QCOMPARE(int(Daten.Waehlart), 2);
        // The list must match exactly, so the four values have to differ from the default record,
        // and a further field written by OK would fail here.
        QCOMPARE(geaendert(vorher, Daten), (QStringList{"Waehlverfahren", "Waehlart", "Rufannahme", "RufannahmeRufe"}));
    }

    void hinweisNachSchalter()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmTelefonanschluss>();
        // The hint is compared as a whole, blank lines and closing line break included, so a
        // change in how the dialog joins the paragraphs shows up here as well.
        const QString aus = LadeText(tad::text::TelefonHinweisLuecke) + QLatin1Char('\n') + QLatin1Char('\n')
                            + LadeText(tad::text::TelefonHinweisBisNull) + QLatin1Char('\n');
        // With the switch on, the text for the default record takes entries 0 and 3 of
        // TelefonHinweisEndlos, then the two general hints.
        const QString an = LadeText(tad::text::TelefonHinweisEndlos[0]) + QLatin1String("\n\n")
                           + LadeText(tad::text::TelefonHinweisEndlos[3]) + QLatin1String("\n\n")
                           + LadeText(tad::text::TelefonHinweisWiederholung) + QLatin1Char('\n')
                           + LadeText(tad::text::TelefonHinweisGebuehren) + QLatin1Char('\n');
        QCOMPARE(d->txtRepeat->toPlainText(), aus);
        QVERIFY(!d->Wait->txt->isEnabled());
        QVERIFY(!d->lblWait->isEnabled());
        // The key goes to the dialog, not to the check box, so this tests the access key in the
        // caption.
        QTest::keyClick(d, Qt::Key_U, Qt::AltModifier);   // "&unendliche Wiederholung ..."
        QTRY_VERIFY(d->chkRepeat->isChecked());
        QCOMPARE(d->txtRepeat->toPlainText(), an);
        QCOMPARE(d->txtRepeat->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(d->txtRepeat->palette().color(QPalette::Text), QColor(255, 255, 255));
        QVERIFY(d->Wait->txt->isEnabled());
        QVERIFY(d->Wait->hsb->isEnabled());
        klicken(d->chkRepeat);
        QCOMPARE(d->txtRepeat->toPlainText(), aus);
        // Only the absence of red is checked, because the normal background comes from the palette
        // in use.
        QVERIFY(d->txtRepeat->palette().color(QPalette::Base) != QColor(255, 0, 0));
        QVERIFY(d->txtRepeat->isReadOnly());
    }

    void waehlpausePruefen()
    {
        test::Umgebung u;
        // The pause box is disabled while the repetition is off, so it has to be on before
        // anything can be typed.
        zustand().aendern([](TADDaten &d) { d.Wahlwiederholung = 1; });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmTelefonanschluss>();
        tippen(d->Wait->txt, QStringLiteral("200"));
        // Leaving the box starts the range check. The zero wait lets pending events run before the
        // message is looked at.
        QTest::keyClick(d->Wait->txt, Qt::Key_Backtab);
        QTest::qWait(0);
        QCOMPARE(texte(u.dialoge),
                 QStringList{QStringLiteral("Achtung Sie müssen einen Wert zwischen  0 und 199 eingeben.")});
        QTRY_VERIFY(d->Wait->txt->hasFocus());
        // The box still holds 200, so Enter checks it again: a second message, the dialog stays
        // open and the record is untouched.
        QTest::keyClick(d->Wait->txt, Qt::Key_Return);
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QVERIFY(EditorFenster::offen());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        tippen(d->Wait->txt, QStringLiteral("30"));
        QTest::keyClick(d->Wait->txt, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(geaendert(vorher, Daten), QStringList{"Waehlpause"});
        QCOMPARE(int(Daten.Waehlpause), 30);
    }

    // Below level 6 the frame is hidden and its fields are written back as
    // they were; a pause no unit can have brings the frame back on OK, so it
    // can be corrected instead of barring OK.
    void wiederholungNachStufe_data()
    {
        // "sichtbar" is the state of the frame right after opening, "okSchliesst" whether the
        // first OK closes the dialog.
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("pause");
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<bool>("okSchliesst");
        QTest::newRow("Stufe 6") << 6 << 10 << true << true;
        QTest::newRow("Stufe 5") << 5 << 10 << false << true;
        // 230 lies above the limit of 199, so OK is refused although the frame was hidden on
        // opening.
        QTest::newRow("Stufe 5, Pause 230") << 5 << 230 << false << false;
    }
    void wiederholungNachStufe()
    {
        QFETCH(int, stufe);
        QFETCH(int, pause);
        QFETCH(bool, sichtbar);
        QFETCH(bool, okSchliesst);
        test::Umgebung u;
        zustand().firmwareSetzen(quint8(stufe));
        zustand().aendern([&](TADDaten &d) {
            d.Waehlpause = quint8(pause);
            d.Wahlwiederholung = 1;
        });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmTelefonanschluss>();
        QCOMPARE(d->fraRepeat->isVisible(), sichtbar);
        // The box is filled whatever the level, since OK reads it back even from a hidden frame.
        QCOMPARE(d->Wait->txt->text(), zahlText(pause));
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        // This holds for both outcomes: an accepted OK writes the same values back, a refused one
        // writes nothing.
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        if (okSchliesst) {
            QTRY_VERIFY(!EditorFenster::offen());
            QVERIFY(u.dialoge.meldungen.isEmpty());
            return;
        }
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // After the refusal the frame is shown and the box has the focus, so 15 can be typed at
        // once and is the only change stored.
        QVERIFY(d->fraRepeat->isVisible());
        QTRY_VERIFY(d->Wait->txt->hasFocus());
        tippen(d->Wait->txt, QStringLiteral("15"));
        QTest::keyClick(d->Wait->txt, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(geaendert(vorher, Daten), QStringList{"Waehlpause"});
    }

    // Values no control offers: shown sensibly and written back unchanged.
    void fremdeWerte()
    {
        test::Umgebung u;
        zustand().aendern([](TADDaten &d) {
            // 12 lies past the ten rows 0 to 9, so no row is selected, yet the caption still
            // counts 12 + 1 = 13. Likewise 7 and 9 match no button, which gives a checkedId of -1.
            d.RufannahmeRufe = 12;
            d.Waehlverfahren = 7;
            d.Waehlart = 9;
            d.Wahlwiederholung = 4;
        });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmTelefonanschluss>();
        QCOMPARE(d->optRufannahme->button(1)->text(), QStringLiteral("Rufannahme nach  13 Rufen"));
        QCOMPARE(d->cboRufanzahl->currentIndex(), -1);
        QCOMPARE(d->optWaehlverfahren->checkedId(), -1);
        QCOMPARE(d->optWaehlart->checkedId(), -1);
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        // OK must not store the -1 of an empty selection: cast to quint8 it would become 255 in
        // place of 12.
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        // Choosing replaces them.
        d = oeffnen<frmTelefonanschluss>();
        d->cboRufanzahl->setCurrentIndex(2);
        klicken(d->optWaehlart->button(1));
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(int(Daten.RufannahmeRufe), 2);
        QCOMPARE(int(Daten.Waehlart), 1);
        // The dialling method was not chosen, so its foreign 7 survives an OK that replaces the
        // other two.
        QCOMPARE(int(Daten.Waehlverfahren), 7);
    }

    void abbrechenSchreibtNichts_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("Abbruch") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Fenster schließen") << 2;
    }
    void abbrechenSchreibtNichts()
    {
        QFETCH(int, weg);
        test::Umgebung u;
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmTelefonanschluss>();
        klicken(d->optWaehlverfahren->button(0));
        // The switch has to be clicked before typing, as the pause box takes input only while it
        // is on.
        klicken(d->chkRepeat);
        tippen(d->Wait->txt, QStringLiteral("77"));
        d->cboRufanzahl->setCurrentIndex(3);
        if (weg == 0)
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        else if (weg == 1)
            QTest::keyClick(d->Wait->txt, Qt::Key_Escape);
        else
            d->close();
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
        // An open editor holds one lock on the window, and each of the three ways out has to
        // release it.
        QCOMPARE(u.fenster.sperrTiefe(), 0);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // "einheit" is the level the unit reports, "nachher" the one in force after opening. The
    // program starts at 7, so only the online row with 5 brings a change and the warning; offline
    // the unit's 5 is not taken.
    void firmwareBeimOeffnen_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("online, Stufe 5") << true << 5 << 5 << true;
        QTest::newRow("online, gleiche Stufe") << true << 7 << 7 << false;
        QTest::newRow("Offline") << false << 5 << 7 << false;
    }
    void firmwareBeimOeffnen()
    {
        QFETCH(bool, online);
        QFETCH(int, einheit);
        QFETCH(int, nachher);
        QFETCH(bool, warnung);
        test::Umgebung u;
        u.geraet(einheit);
        zustand().portSetzen(online ? 1 : kPortOffline);
        auto *d = oeffnen<frmTelefonanschluss>();
        QVERIFY(d);
        QCOMPARE(int(gFirmware), nachher);
        QCOMPARE(u.dialoge.titel(), warnung ? QStringList{LadeText(tad::text::FirmwareWarnungTitel)} : QStringList());
        // The frame must follow the level after the unit was asked: hidden for 5, shown for 7.
        QCOMPARE(d->fraRepeat->isVisible(), nachher >= 6);
        QCOMPARE(u.fenster.sperrTiefe(), 1);
    }
};

QTEST_MAIN(TestFrmTelefonanschluss)
#include "test_frmtelefonanschluss.moc"
