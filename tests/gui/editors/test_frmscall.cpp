/*
 * Drives the numeric message dialog by keyboard, clipboard and mouse, then compares what its box
 * shows and what reaches the global record Daten. The tests share one path: build an Umgebung,
 * load a record with setzen, open the dialog, act on it, read the result. Data functions supply
 * the rows, and cleanup runs after each row, so a dialog left open does not reach the next one.
 * The QPointer turns null once the dialog object is destroyed, which is how a test sees that it
 * has gone.
 */
#include "editortest.h"
#include "testdaten.h"
#include "gui/editors/frmscall.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;
using namespace editortest;

class TestFrmScall : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { schliessen(); }
    void opening();
    void typing_data();
    void typing();
    void pasting();
    void storing_data();
    void storing();
    void armReportByLevel_data();
    void armReportByLevel();
};

void TestFrmScall::opening()
{
    Umgebung u;
    // Outer blanks are not shown, the inner one is: the box reads "12 *".
    setzen(QStringLiteral("Nachricht=  12 *  "));
    QPointer<frmScall> dlg = oeffnen<frmScall>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Funkruf- / Leitstellennachricht, Scharf- / Unscharfmeldung"));
    QCOMPARE(dlg->Frame7->title(), QStringLiteral("&Numerische Nachricht"));
    QCOMPARE(dlg->chkScharf->text(), QStringLiteral("&Scharf- / Unscharfmeldung via Telefon"));
    QCOMPARE(dlg->lblScall->text(), QStringLiteral("#"));
    QVERIFY(dlg->Text4->toPlainText().startsWith(QStringLiteral("Die numerische Nachricht kann aus maximal 15")));
    QVERIFY(dlg->Text4->toPlainText().endsWith(QStringLiteral("Leitstellenbetrieb.")));
    QCOMPARE(dlg->txtScall->text(), QStringLiteral("12 *"));
    QCOMPARE(dlg->txtScall->accessibleName(), QStringLiteral("Numerische Nachricht"));
    // Entering the box selects its text: typing replaces it.
    QTest::keyClick(dlg, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(dlg->txtScall->hasFocus());
    QTRY_COMPARE(dlg->txtScall->selectedText(), QStringLiteral("12 *"));
}

void TestFrmScall::typing_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<int>("piepse");
    QTest::newRow("digits, star, blank") << "" << "0 7*" << "0 7*" << 0;
    // One beep per refused key: #, a and D make three.
    QTest::newRow("hash and letters beep") << "1" << "#aD" << "1" << 3;
    // The 15 digits use up the limit, so * and 6 are refused with a beep apiece, while the closing
    // blank still goes in.
    QTest::newRow("15 significant, then only blanks") << "" << "123456789012345*6 "
                                                      << "123456789012345 " << 2;
    // 14 digits and 13 blanks are there already; the 5 is the 15th significant character and fits.
    QTest::newRow("blanks do not count") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4" << "5" << "1 2 3 4 5 6 7 8 9 0 1 2 3 45" << 0;
}

void TestFrmScall::typing()
{
    QFETCH(QString, vorher);
    QFETCH(QString, tasten);
    QFETCH(QString, nachher);
    QFETCH(int, piepse);
    Umgebung u;
    setzen(QStringLiteral("Nachricht=") + vorher);
    QPointer<frmScall> dlg = oeffnen<frmScall>();
    dlg->txtScall->setFocus();
    // Entering the box selects its text, so the cursor goes to the end without a selection;
    // otherwise the first key would replace vorher.
    dlg->txtScall->end(false);
    QTest::keyClicks(dlg->txtScall, tasten);
    QCOMPARE(dlg->txtScall->text(), nachher);
    QCOMPARE(u.dialoge.piepse, piepse);
    // Deleting has to work in a full box too.
    QTest::keyClick(dlg->txtScall, Qt::Key_Backspace);
    QCOMPARE(dlg->txtScall->text(), nachher.chopped(1));
}

void TestFrmScall::pasting()
{
    Umgebung u;
    setzen(QStringLiteral("Nachricht=1234567890"));
    QPointer<frmScall> dlg = oeffnen<frmScall>();
    dlg->txtScall->setFocus();
    dlg->txtScall->end(false);
    // After ten digits five more fit: 12 and 345 go in with the blank between them, #, a and b are
    // filtered out, and *, 6 and 7 are beyond the limit. The whole paste gives one beep, not one
    // per dropped character.
    QApplication::clipboard()->setText(QStringLiteral("#12 ab345*67"));
    dlg->txtScall->paste();
    QCOMPARE(dlg->txtScall->text(), QStringLiteral("123456789012 345"));
    QCOMPARE(u.dialoge.piepse, 1);
}

void TestFrmScall::storing_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("leading blank kept") << " 4711*" << " 4711*";
    QTest::newRow("empty") << "" << "";
}

void TestFrmScall::storing()
{
    QFETCH(QString, getippt);
    QFETCH(QString, gespeichert);
    Umgebung u;
    setzen(QStringLiteral("Nachricht=99"));
    QPointer<frmScall> dlg = oeffnen<frmScall>();
    dlg->txtScall->setFocus();
    dlg->txtScall->selectAll();
    QTest::keyClick(dlg->txtScall, Qt::Key_Delete);
    QTest::keyClicks(dlg->txtScall, getippt);
    QTest::keyClick(dlg->txtScall, Qt::Key_Return);
    QTRY_VERIFY(!dlg);
    // The field is padded with blanks to 30 characters, so an empty message is stored as 30
    // blanks.
    QCOMPARE(Daten.Nachricht.str(), gespeichert.leftJustified(30));
    // Opened again, the blanks at both ends are gone.
    dlg = oeffnen<frmScall>();
    QCOMPARE(dlg->txtScall->text(), gespeichert.trimmed());
}

void TestFrmScall::armReportByLevel_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<bool>("aktiv");
    QTest::newRow("level 5: greyed, kept") << 5 << 1 << false;
    // 2 shows as ticked, like anything but 0, yet OK must write back 2 and not 1.
    QTest::newRow("level 5, foreign value kept") << 5 << 2 << false;
    QTest::newRow("level 6") << 6 << 0 << true;
    QTest::newRow("level 7") << 7 << 1 << true;
}

void TestFrmScall::armReportByLevel()
{
    QFETCH(int, firmware);
    QFETCH(int, gespeichert);
    QFETCH(bool, aktiv);
    Umgebung u;
    zustand().firmwareSetzen(quint8(firmware));
    setzen(QStringLiteral("ScharfMeldung=%1").arg(gespeichert));
    QPointer<frmScall> dlg = oeffnen<frmScall>();
    QCOMPARE(dlg->chkScharf->isEnabled(), aktiv);
    QCOMPARE(dlg->chkScharf->isChecked(), gespeichert != 0);
    QTest::mouseClick(dlg->chkScharf, Qt::LeftButton);   // a greyed box does not react
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QTRY_VERIFY(!dlg);
    // The click toggled a usable box, so 0 becomes 1 and 1 becomes 0; a greyed one keeps the
    // stored number.
    QCOMPARE(int(Daten.ScharfMeldung), aktiv ? int(gespeichert == 0) : gespeichert);
}

QTEST_MAIN(TestFrmScall)
#include "test_frmscall.moc"
