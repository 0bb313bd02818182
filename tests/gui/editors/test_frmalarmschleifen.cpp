#include "editortest.h"
#include "testdaten.h"
#include "gui/editors/frmalarmschleifen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;
using namespace editortest;

class TestFrmAlarmschleifen : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { schliessen(); }
    void levels_data();
    void levels();
    void okWritesTheChosenOptions();
    void keyboard();
};

void TestFrmAlarmschleifen::levels_data()
{
    QTest::addColumn<int>("vorher");               // gFirmware before opening
    QTest::addColumn<int>("einheit");              // connected unit, 0 = Offline
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("modiNachher");   // in the record after closing
    QTest::addColumn<QList<int>>("auslNachher");
    QTest::addColumn<bool>("still");               // options 4 and 5 usable
    QTest::addColumn<bool>("ausloesung");          // trigger options usable
    // A unit below level 6 triggers by state only; the query records that.
    const QList<int> zustand{1, 1, 1}, gespeichert{1, 0, 0};
    QTest::newRow("level-4 unit corrects, even on Cancel")
        << 7 << 4 << false << QList<int>{3, 3, 0} << zustand << false << false;
    QTest::newRow("level-4 unit, OK") << 7 << 4 << true << QList<int>{3, 3, 0} << zustand << false << false;
    // Unknown level: greyed, but nothing is changed that a failed query
    // could not tell.
    QTest::newRow("level unknown") << 0 << 0 << true << QList<int>{5, 4, 0} << gespeichert << false << false;
    QTest::newRow("level 5") << 5 << 0 << false << QList<int>{5, 4, 0} << gespeichert << true << false;
    QTest::newRow("level 6") << 6 << 0 << true << QList<int>{5, 4, 0} << gespeichert << true << true;
    QTest::newRow("level 7") << 7 << 0 << false << QList<int>{5, 4, 0} << gespeichert << true << true;
}

void TestFrmAlarmschleifen::levels()
{
    QFETCH(int, vorher);
    QFETCH(int, einheit);
    QFETCH(bool, ok);
    QFETCH(QList<int>, modiNachher);
    QFETCH(QList<int>, auslNachher);
    QFETCH(bool, still);
    QFETCH(bool, ausloesung);
    Umgebung u;
    setzen(QStringLiteral("Schleifenmodus=5,4,0; Ausloesung=1,0,0"));
    zustand().firmwareSetzen(quint8(vorher));
    if (einheit)
        u.geraet(einheit);
    TADDaten erwartet = Daten;
    for (int n = 1; n <= 3; ++n) {
        erwartet.Schleifenmodus(n) = quint8(modiNachher.at(n - 1));
        erwartet.Ausloesung(n) = quint8(auslNachher.at(n - 1));
    }

    QPointer<frmAlarmschleifen> dlg = oeffnen<frmAlarmschleifen>();
    QCOMPARE(u.dialoge.meldungen.size(), einheit ? 1 : 0);   // the firmware warning
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Alarmschleifen"));
    QCOMPARE(dlg->frmAlarmSchleife[2]->title(), QStringLiteral("Alarmschleife &3"));
    QCOMPARE(dlg->optSchleife[0]->button(5)->text(), QStringLiteral("stiller Alarm mit Sprechweg"));
    QCOMPARE(dlg->optAusloeseArt[1]->button(1)->text(), QStringLiteral("Zustandsauslösung"));
    // The correction is in the record already while the dialog is open.
    QCOMPARE(Daten, erwartet);
    for (int n = 0; n < 3; ++n) {
        QVERIFY(dlg->optSchleife[n]->button(modiNachher.at(n))->isChecked());
        for (int k = 0; k < 4; ++k)
            QVERIFY(dlg->optSchleife[n]->button(k)->isEnabled());
        QCOMPARE(dlg->optSchleife[n]->button(4)->isEnabled(), still);
        QCOMPARE(dlg->optSchleife[n]->button(5)->isEnabled(), still);
        QCOMPARE(dlg->optAusloeseArt[n]->button(0)->isEnabled(), ausloesung);
        QCOMPARE(dlg->optAusloeseArt[n]->button(1)->isEnabled(), ausloesung);
        // Greyed, the stored trigger kind is still shown.
        QVERIFY(dlg->optAusloeseArt[n]->button(auslNachher.at(n))->isChecked());
    }
    QTest::mouseClick(ok ? dlg->cmdOk : dlg->cmdCancel, Qt::LeftButton);
    QTRY_VERIFY(!dlg);
    QCOMPARE(Daten, erwartet);
}

void TestFrmAlarmschleifen::okWritesTheChosenOptions()
{
    Umgebung u;
    setzen(QStringLiteral("Ausloesung(3)=7"));   // foreign: no option shows it, and it is kept
    QPointer<frmAlarmschleifen> dlg = oeffnen<frmAlarmschleifen>();
    QVERIFY(!dlg->optAusloeseArt[2]->button(0)->isChecked());
    QVERIFY(!dlg->optAusloeseArt[2]->button(1)->isChecked());
    dlg->optSchleife[0]->button(4)->click();
    dlg->optAusloeseArt[1]->button(1)->click();
    QVERIFY(dlg->optAusloeseArt[1]->button(1)->isChecked());
    QVERIFY(dlg->optSchleife[1]->button(2)->isChecked());   // the mode group of loop 2 is its own
    TADDaten erwartet = Daten;
    erwartet.Schleifenmodus(1) = 4;
    erwartet.Ausloesung(2) = 1;
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QTRY_VERIFY(!dlg);
    QCOMPARE(Daten, erwartet);
}

void TestFrmAlarmschleifen::keyboard()
{
    Umgebung u;
    QPointer<frmAlarmschleifen> dlg = oeffnen<frmAlarmschleifen>();
    // Alt+2 reaches loop 2; the arrow keys move through the modes as they
    // are laid out (two columns); Enter confirms.
    QTest::keyClick(dlg, Qt::Key_2, Qt::AltModifier);
    QTRY_VERIFY(dlg->optSchleife[1]->button(2)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(dlg->optSchleife[1]->button(5)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(dlg->optSchleife[1]->button(4)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!dlg);
    QCOMPARE(int(Daten.Schleifenmodus(2)), 4);
}

QTEST_MAIN(TestFrmAlarmschleifen)
#include "test_frmalarmschleifen.moc"
