/*
 * Drives the codes dialog with key presses and mouse clicks and checks what its boxes show for a
 * stored record, which entries OK refuses, and what the global record Daten holds afterwards. Each
 * test makes an Umgebung, fills Daten with setzen and only then opens the dialog, which shows the
 * record as it stood at opening. Messages and beeps are collected in u.dialoge, so their number
 * and text can be compared. An accepted OK is seen by the QPointer turning null; a refused one
 * leaves the dialog open and Daten unchanged.
 */
#include "editortest.h"
#include "testdaten.h"
#include "gui/editors/frmcodes.h"

#include <QCheckBox>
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

// Qt Test calls the private slots in the order of declaration. A slot whose name ends in _data is
// no test of its own: it supplies the rows for the slot with the same name, which then runs once
// for each row.
class TestFrmCodes : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also after a failed check. The rows with a refused
    // OK end with the dialog still open, and without this the next row would start with it on the
    // screen.
    void cleanup() { schliessen(); }
    void keys_data();
    void keys();
    void codeBoxes();
    void newCodeMustHaveFourDigits_data();
    void newCodeMustHaveFourDigits();
    void emptyCurrentCode();
    void currentCode_data();
    void currentCode();
    void newCodeTwice_data();
    void newCodeTwice();
    void showCodes();
};

// The shown text and the stored key are separate columns because they differ for "g": the list
// shows "g= gesperrt", the record keeps the one character. Case counts too, as "G" is foreign
// while "g" is known.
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
    // Here OK alone changes the record: "#" and "G" have no entry in the lists, the boxes fall
    // back to "1", and "1" is then stored for both.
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
    // Index 11 is the last of the 12 entries, so this also fixes the place of the locked entry in
    // the list.
    QCOMPARE(dlg->cboBestaetigungsCode->itemText(11), QStringLiteral("g= gesperrt"));
    QCOMPARE(dlg->cboAktivierungsCode->currentText(), zeigtA);
    QCOMPARE(dlg->cboBestaetigungsCode->currentText(), zeigtB);
    QVERIFY(dlg->Text6->toPlainText().startsWith(QStringLiteral("Bei Rufannahme durch ein anderes Gerät")));
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QTRY_VERIFY(!dlg);
    QCOMPARE(Daten.Aktivierungscode.str(), speichertA);
    QCOMPARE(Daten.Bestaetigungscode.str(), speichertB);
}

// Follows one change of the new code from the stored "12" to "1234" by keyboard alone: into the
// current code with Alt+P, on with Tab to the new code and its repetition, and out with Return.
void TestFrmCodes::codeBoxes()
{
    Umgebung u;
    setzen(QStringLiteral("CodeNeu=12; CodeAlt=4729"));
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    for (QLineEdit *t : {dlg->txtPinAlt, dlg->txtPIN, dlg->txtPINWiederholung})
        QCOMPARE(t->echoMode(), QLineEdit::Password);   // not in clear unless asked for
    QCOMPARE(dlg->txtPIN->accessibleName(), QStringLiteral("neu:"));
    QCOMPARE(dlg->txtPIN->text(), QStringLiteral("12"));
    // Focus puts the cursor after the code without selecting it.
    QTest::keyClick(dlg, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(dlg->txtPinAlt->hasFocus());
    // The cursor position is polled, not compared at once, so the test also passes when the dialog
    // sets it only after the focus event has been handled.
    QTRY_COMPARE(dlg->txtPinAlt->cursorPosition(), 4);
    QTRY_VERIFY(!dlg->txtPinAlt->hasSelectedText());
    QTest::keyClick(dlg->txtPinAlt, Qt::Key_Tab);
    QVERIFY(dlg->txtPIN->hasFocus());
    QTRY_VERIFY(!dlg->txtPIN->hasSelectedText());
    // The stored code has two digits, so position 2 is its end. The digits typed next are
    // therefore appended and do not replace it.
    QCOMPARE(dlg->txtPIN->cursorPosition(), 2);
    QCOMPARE(dlg->txtPinAlt->cursorPosition(), 0);   // left at the start
    // Of the six keys only 3 and 4 are taken: "12" becomes "123", then "1234". The 5 is a valid
    // digit but finds the box full.
    QTest::keyClicks(dlg->txtPIN, QStringLiteral("a3*4 5"));
    QCOMPARE(dlg->txtPIN->text(), QStringLiteral("1234"));
    QCOMPARE(u.dialoge.piepse, 4);   // a, *, blank and the fifth digit
    QTest::keyClick(dlg->txtPIN, Qt::Key_Tab);
    QVERIFY(dlg->txtPINWiederholung->hasFocus());
    // The new code no longer equals the stored "12", so OK asks for the same four digits here
    // before it accepts.
    QTest::keyClicks(dlg->txtPINWiederholung, QStringLiteral("1234"));
    QTest::keyClick(dlg->txtPINWiederholung, Qt::Key_Return);
    QTRY_VERIFY(!dlg);
    QCOMPARE(Daten.CodeNeu.str(), QStringLiteral("1234"));
    QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("4729"));
}

// The rows break the rule in two ways: "123" is too short, while "ab12" has four characters but
// only two digits. A check of the length alone would let the second one through.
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
    // A second, valid change is made besides the bad code. As Daten must equal the earlier copy at
    // the end, the dialog has to check the codes before it writes anything, not field by field.
    dlg->cboAktivierungsCode->setCurrentIndex(4);
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    QCOMPARE(u.dialoge.piepse, 1);
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    const Meldung &m = u.dialoge.meldungen.at(0);
    QCOMPARE(m.titel, QStringLiteral("Fehler in der Codenummer"));
    QCOMPARE(m.text, QStringLiteral("Achtung Sie müssen genau V I E R Ziffern eingeben."));
    QCOMPARE(m.symbol, Symbol::Ausrufezeichen);
    QVERIFY(dlg);
    // The focus was put on the activation list before, so finding it here shows that the refusal
    // moved it to the box to be corrected.
    QVERIFY(dlg->txtPIN->hasFocus());
    QCOMPARE(Daten, vorher);
}

// A blank current code counts as unknown, not as a wrong one. The box shows it as empty text, OK
// raises no message, and the record gets four blanks, the full width of the field.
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

void TestFrmCodes::currentCode_data()
{
    // The current code as stored, what is typed into its box ("-": the box
    // is left alone), and what is stored after OK ("": refused, with the
    // message of a wrong new code and the focus in the box).
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("danach");
    QTest::newRow("untouched") << "4729" << "-" << "4729";
    // The length is checked only for a code that was changed. An untouched "123" passes and is
    // stored padded to four characters as "123 ", whereas the same three digits typed over "4729"
    // are refused.
    QTest::newRow("untouched short code from a file") << "123" << "-" << "123 ";
    QTest::newRow("four digits typed") << "4729" << "9876" << "9876";
    QTest::newRow("three digits typed") << "4729" << "123" << "";
    QTest::newRow("one digit typed") << "" << "5" << "";
    QTest::newRow("emptied: unknown") << "4729" << "" << "    ";
}

// The new code is a valid "1234" in every row and is not touched, so a refusal can only come from
// the current code.
void TestFrmCodes::currentCode()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    Umgebung u;
    setzen(QStringLiteral("CodeNeu=1234; CodeAlt=") + gespeichert);
    const TADDaten vorher = Daten;
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    if (getippt != QLatin1String("-")) {
        tippen(dlg->txtPinAlt, getippt);
        // An empty text has no key to type, so this row presses Delete as well. OK must then find
        // the box empty and store four blanks.
        if (getippt.isEmpty())
            QTest::keyClick(dlg->txtPinAlt, Qt::Key_Delete);
    }
    QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    // An empty expected value stands for refusal. It cannot be mistaken for a stored result, since
    // an emptied code comes back as four blanks and not as an empty string.
    if (danach.isEmpty()) {
        QVERIFY(dlg);
        QCOMPARE(u.dialoge.piepse, 1);
        // Comparing the whole list also proves that there was exactly one message.
        QCOMPARE(texte(u.dialoge), QStringList{"Achtung Sie müssen genau V I E R Ziffern eingeben."});
        QCOMPARE(u.dialoge.meldungen.at(0).titel, QStringLiteral("Fehler in der Codenummer"));
        QVERIFY(dlg->txtPinAlt->hasFocus());
        QCOMPARE(Daten, vorher);
        return;
    }
    QTRY_VERIFY(!dlg);
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QCOMPARE(Daten.CodeAlt.str(), danach);
}

void TestFrmCodes::newCodeTwice_data()
{
    // The new code typed (the stored one is 1234), its repetition ("-": the
    // box is left alone), and whether OK takes it.
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("wiederholung");
    QTest::addColumn<bool>("genommen");
    QTest::newRow("changed and repeated") << "5678" << "5678" << true;
    QTest::newRow("changed, repeated wrong") << "5678" << "5679" << false;
    QTest::newRow("changed, not repeated") << "5678" << "-" << false;
    // What counts is the difference from the stored code, not whether the box was edited: typing 9
    // and then 1234 again leaves nothing to confirm.
    QTest::newRow("changed back to the stored one: nothing to repeat") << "1234" << "-" << true;
}

void TestFrmCodes::newCodeTwice()
{
    QFETCH(QString, neu);
    QFETCH(QString, wiederholung);
    QFETCH(bool, genommen);
    Umgebung u;
    setzen(QStringLiteral("CodeNeu=1234; CodeAlt=4729"));
    const TADDaten vorher = Daten;
    QPointer<frmCodes> dlg = oeffnen<frmCodes>();
    // The repetition is locked while the new code equals the stored one, so an unchanged code can
    // be confirmed with OK at once.
    QVERIFY(!dlg->txtPINWiederholung->isEnabled());
    QCOMPARE(dlg->txtPINWiederholung->accessibleName(), QStringLiteral("neu (Wiederholung):"));
    tippen(dlg->txtPIN, QStringLiteral("9"));   // changed on the way in every case
    QVERIFY(dlg->txtPINWiederholung->isEnabled());
    tippen(dlg->txtPIN, neu);
    // tippen replaces the text already in the box, so the 9 typed before does not stay in front.
    // With 5678 the repetition stays open; with 1234 it is locked again.
    QCOMPARE(dlg->txtPINWiederholung->isEnabled(), neu != QLatin1String("1234"));
    if (wiederholung != QLatin1String("-"))
        tippen(dlg->txtPINWiederholung, wiederholung);
    // The focus is in the new code or in its repetition, depending on the row. Return goes to
    // whichever has it and must confirm from both.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (genommen) {
        QTRY_VERIFY(!dlg);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(Daten.CodeNeu.str(), neu);
        QCOMPARE(Daten.CodeAlt.str(), QStringLiteral("4729"));
        return;
    }
    QVERIFY(dlg);
    QCOMPARE(u.dialoge.piepse, 1);
    QCOMPARE(texte(u.dialoge), QStringList{"Die Wiederholung stimmt nicht mit dem neuen Code überein. "
                                           "Bitte geben Sie den neuen Code zweimal gleich ein."});
    QCOMPARE(u.dialoge.meldungen.at(0).titel, QStringLiteral("Fehler in der Codenummer"));
    // The new code itself has four digits and is valid, so the focus goes to the repetition and
    // not to txtPIN.
    QVERIFY(dlg->txtPINWiederholung->hasFocus());
    QCOMPARE(Daten, vorher);
}

void TestFrmCodes::showCodes()
{
    // Ticked, every code box shows its digits; the choice is not kept.
    Umgebung u;
    setzen(QStringLiteral("CodeNeu=1234; CodeAlt=4729"));
    // The first round closes the dialog with the digits visible. The second must open with them
    // hidden again, which shows that the choice ends with the dialog; it then also unticks the box
    // by hand.
    for (int runde = 0; runde < 2; ++runde) {
        QPointer<frmCodes> dlg = oeffnen<frmCodes>();
        const QList<QLineEdit *> felder{dlg->txtPinAlt, dlg->txtPIN, dlg->txtPINWiederholung};
        QCOMPARE(dlg->chkCodesZeigen->text(), QStringLiteral("Codes an&zeigen"));
        QCOMPARE(dlg->chkCodesZeigen->accessibleName(), QStringLiteral("Codes anzeigen"));
        QVERIFY(!dlg->chkCodesZeigen->isChecked());
        for (QLineEdit *t : felder)
            QCOMPARE(t->echoMode(), QLineEdit::Password);
        QTest::keyClick(dlg, Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(dlg->chkCodesZeigen->isChecked());
        for (QLineEdit *t : felder)
            QCOMPARE(t->echoMode(), QLineEdit::Normal);
        if (runde == 1) {
            klicken(dlg->chkCodesZeigen);
            for (QLineEdit *t : felder)
                QCOMPARE(t->echoMode(), QLineEdit::Password);
        }
        QTest::keyClick(dlg, Qt::Key_Escape);
        QTRY_VERIFY(!dlg);
    }
}

// Makes a main() with the application object that widgets need. The class with Q_OBJECT is defined
// in this source file, so the moc output has to be included below it.
QTEST_MAIN(TestFrmCodes)
#include "test_frmcodes.moc"
