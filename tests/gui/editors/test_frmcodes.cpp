#include "editortest.h"
#include "testdaten.h"
#include "gui/editors/frmcodes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;
using namespace editortest;

class TestFrmCodes : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { schliessen(); }
    void keys_data();
    void keys();
    void codeBoxes();
    void newCodeMustHaveFourDigits_data();
    void newCodeMustHaveFourDigits();
    void emptyCurrentCode();
};

void TestFrmCodes::keys_data()
{
    QTest::addColumn<QString>("aktivierung");
    QTest::addColumn<QString>("bestaetigung");
    QTest::addColumn<QString>("zeigtA");
    QTest::addColumn<QString>("zeigtB");
    QTest::addColumn<QString>("speichertA");
    QTest::addColumn<QString>("speichertB");
    QTest::newRow("defaults") << "g" << "*" << "g= gesperrt" << "*" << "g" << "*";
    QTest::newRow("digits") << "0" << "9" << "0" << "9" << "0" << "9";
    QTest::newRow("foreign keys open as 1") << "#" << "G" << "1" << "1" << "1" << "1";
}

void TestFrmCodes::keys()
{
    QFETCH(QString, aktivierung);
    QFETCH(QString, bestaetigung);
    QFETCH(QString, zeigtA);
    QFETCH(QString, zeigtB);
    QFETCH(QString, speichertA);
    QFETCH(QString, speichertB);
    Umgebung u;
    setzen(QStringLiteral("Aktivierungscode=%1; Bestaetigungscode=%2").arg(aktivierung, bestaetigung));
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Codes"));
    QCOMPARE(dlg->Frame9->title(), QStringLiteral("&Bestätigungscode"));
    QCOMPARE(dlg->cboAktivierungsCode->count(), 12);
    QCOMPARE(dlg->cboBestaetigungsCode->itemText(11), QStringLiteral("g= gesperrt"));
    QCOMPARE(dlg->cboAktivierungsCode->currentText(), zeigtA);
    QCOMPARE(dlg->cboBestaetigungsCode->currentText(), zeigtB);
    QVERIFY(dlg->Text6->toPlainText().startsWith(QStringLiteral("Bei Rufannahme durch ein anderes Gerät")));
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QTRY_VERIFY(!dlg);
    QCOMPARE(Daten.Aktivierungscode.str(), speichertA);
    QCOMPARE(Daten.Bestaetigungscode.str(), speichertB);
}

void TestFrmCodes::codeBoxes()
{
    Umgebung u;
    setzen(QStringLiteral("CodeNeu=12; CodeAlt=4729"));
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    for (QLineEdit *t : {dlg->txtPinAlt, dlg->txtPIN})
        QCOMPARE(t->echoMode(), QLineEdit::Password);   // never in clear on screen
    QCOMPARE(dlg->txtPIN->accessibleName(), QStringLiteral("neu:"));
    QCOMPARE(dlg->txtPIN->text(), QStringLiteral("12"));
    // Focus puts the cursor after the code without selecting it.
    QTest::keyClick(dlg, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(dlg->txtPinAlt->hasFocus());
    QTRY_COMPARE(dlg->txtPinAlt->cursorPosition(), 4);
    QTRY_VERIFY(!dlg->txtPinAlt->hasSelectedText());
    QTest::keyClick(dlg->txtPinAlt, Qt::Key_Tab);
    QVERIFY(dlg->txtPIN->hasFocus());
    QTRY_VERIFY(!dlg->txtPIN->hasSelectedText());
    QCOMPARE(dlg->txtPIN->cursorPosition(), 2);
    QCOMPARE(dlg->txtPinAlt->cursorPosition(), 0);   // left at the start
    QTest::keyClicks(dlg->txtPIN, QStringLiteral("a3*4 5"));
    QCOMPARE(dlg->txtPIN->text(), QStringLiteral("1234"));
    QCOMPARE(u.dialoge.piepse, 4);   // a, *, blank and the fifth digit
    QTest::keyClick(dlg->txtPIN, Qt::Key_Return);
    QTRY_VERIFY(!dlg);
    QCOMPARE(Daten.CodeNeu.str(), QStringLiteral("1234"));
    QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("4729"));
}

void TestFrmCodes::newCodeMustHaveFourDigits_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("three digits") << "123";
    QTest::newRow("letters from a foreign file") << "ab12";
}

void TestFrmCodes::newCodeMustHaveFourDigits()
{
    QFETCH(QString, code);
    Umgebung u;
    setzen(QStringLiteral("CodeNeu=") + code);
    const TADDaten vorher = Daten;
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    dlg->cboAktivierungsCode->setFocus();
    dlg->cboAktivierungsCode->setCurrentIndex(4);
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QCOMPARE(u.dialoge.piepse, 1);
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    const Meldung &m = u.dialoge.meldungen.at(0);
    QCOMPARE(m.titel, QStringLiteral("Fehler in der Codenummer"));
    QCOMPARE(m.text, QStringLiteral("Achtung Sie müssen genau V I E R Ziffern eingeben."));
    QCOMPARE(m.symbol, Symbol::Ausrufezeichen);
    QVERIFY(dlg);
    QVERIFY(dlg->txtPIN->hasFocus());
    QCOMPARE(Daten, vorher);
}

void TestFrmCodes::emptyCurrentCode()
{
    Umgebung u;
    setzen(QStringLiteral("CodeAlt= "));
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    QCOMPARE(dlg->txtPinAlt->text(), QString());
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QTRY_VERIFY(!dlg);
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("    "));
}

QTEST_MAIN(TestFrmCodes)
#include "test_frmcodes.moc"
