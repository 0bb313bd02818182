// The code entry: preset with the valid code, asterisks only, digits and
// backspace only, exactly four characters on OK, Cancel gives nothing.

#include "umgebung.h"
#include "dialogtreiber.h"
#include "core/model/stringtabelle.h"
#include "gui/link/frmpin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {
// Puts the code into the shared state. Each test calls it after creating its Umgebung and before a
// frmPin is built, since the dialog takes its preset from CodeAlt.
void codeAltSetzen(const QString &c)
{
    zustand().aendern([&](TADDaten &d) { d.CodeAlt = c; });
}
} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, so each row gets a
// fresh Umgebung with its own counts of beeps and messages.
class TestFrmPin : public QObject {
    Q_OBJECT
private slots:
    // Opening shows the valid code as four asterisks, all selected: OK
    // alone confirms it, typing replaces it.
    void voreingestellt()
    {
        Umgebung u;
        codeAltSetzen(QStringLiteral("4729"));
        frmPin dlg;
        dlg.show();
        // Focus and key handling depend on the window being active, so hasFocus() below could fail
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), LadeText(text::PinTitel));
        QCOMPARE(dlg.Label1->text(), LadeText(text::PinBitte));
        QCOMPARE(dlg.txtPin->displayText(), QStringLiteral("****"));
        QCOMPARE(dlg.txtPin->selectedText().size(), 4);
        QVERIFY(dlg.txtPin->hasFocus());
        QVERIFY(!dlg.txtPin->accessibleName().isEmpty());
        // The key goes to the dialog, not the field, and code() must still return the digits
        // behind the asterisks.
        QTest::keyClick(&dlg, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.code(), QStringLiteral("4729"));

        frmPin neu;
        neu.show();
        QVERIFY(QTest::qWaitForWindowActive(&neu));
        // The 1 replaces the whole selected preset 4729 and 357 follows it. Without the selection
        // the field would already be full.
        QTest::keyClicks(neu.txtPin, QStringLiteral("1357"));
        QCOMPARE(neu.code(), QStringLiteral("1357"));
        QCOMPARE(neu.txtPin->displayText(), QStringLiteral("****"));
    }

    void tasten_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("piepse");
        QTest::newRow("digits") << "12" << "12" << 0;
        QTest::newRow("a letter beeps") << "1a2" << "12" << 1;
        QTest::newRow("a star beeps") << "1*" << "1" << 1;
        QTest::newRow("a blank beeps") << " 1" << "1" << 1;
        // The 5 is a valid key that finds the field full, so it is dropped without a beep, unlike
        // a wrong character.
        QTest::newRow("a fifth digit is not taken") << "12345" << "1234" << 0;
        // U+0662 counts as a digit in Unicode, so a check with QChar::isDigit() alone would let it
        // through.
        QTest::newRow("an Arabic-Indic digit beeps") << QStringLiteral("1\u0662") << "1" << 1;
        QTest::newRow("a fullwidth digit beeps") << QStringLiteral("\uff11" "2") << "2" << 1;
    }
    void tasten()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, code);
        QFETCH(int, piepse);
        Umgebung u;
        codeAltSetzen(QStringLiteral("9999"));
        frmPin dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Removes the selected preset 9999 in one stroke, so code() holds only what the row types.
        QTest::keyClick(dlg.txtPin, Qt::Key_Delete);
        // A key of another script arrives as its text (keyClicks knows ASCII only).
        for (const QChar c : getippt)
            if (c.unicode() < 128)
                QTest::keyClicks(dlg.txtPin, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, dlg.txtPin, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(dlg.code(), code);
        QCOMPARE(u.dialoge.piepse, piepse);
        QTest::keyClick(dlg.txtPin, Qt::Key_Backspace);
        // One digit goes per Backspace: 12 becomes 1, and 1 becomes empty.
        QCOMPARE(dlg.code(), code.chopped(1));
    }

    // Pasted text obeys the rule of typed keys: digits 0-9 only.
    void eingefuegt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("digits") << "4729" << "4729";
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0664\u0667\u0662\u0669") << QString();
        QTest::newRow("fullwidth digits") << QStringLiteral("\uff14\uff17\uff12\uff19") << QString();
        // One wrong character rejects the whole insertion; the result is empty, not 479.
        QTest::newRow("digits and a letter") << "47a9" << QString();
    }
    void eingefuegt()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        Umgebung u;
        codeAltSetzen(QStringLiteral("    "));
        frmPin dlg;
        dlg.txtPin->clear();
        // insert() hands over the text in one piece, as pasting does, so no key event is there to
        // filter it.
        dlg.txtPin->insert(text);
        QCOMPARE(dlg.code(), code);
    }

    // Fewer than four: beep, the message, the dialog stays with the focus
    // in the field; the fourth digit then confirms.
    void zuKurz()
    {
        Umgebung u;
        codeAltSetzen(QStringLiteral("    "));
        frmPin dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Selects whatever the preset left in the field, so that 123 replaces it and exactly three
        // digits remain.
        QTest::keyClick(dlg.txtPin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dlg.txtPin, QStringLiteral("123"));
        QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(u.dialoge.piepse, 1);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen.at(0).titel, LadeText(text::CodeFehlerTitel));
        QCOMPARE(u.dialoge.meldungen.at(0).text, LadeText(text::CodeGenauVier));
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Symbol::Ausrufezeichen);
        QVERIFY(dlg.txtPin->hasFocus());
        // Clears any selection and moves the cursor behind the 3, so the 4 is appended to give
        // 1234 instead of replacing text.
        QTest::keyClick(dlg.txtPin, Qt::Key_End);
        QTest::keyClicks(dlg.txtPin, QStringLiteral("4"));
        QTest::keyClick(dlg.txtPin, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.code(), QStringLiteral("1234"));
    }

    void abbrechen_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("button") << false;
        QTest::newRow("Esc") << true;
    }
    // The caller gets nothing, and the main window is unlocked again.
    void abbrechen()
    {
        QFETCH(bool, esc);
        Umgebung u;
        codeAltSetzen(QStringLiteral("4729"));
        // Must be set up before abfragen(), which does not return until the dialog is closed.
        beiDialog<frmPin>(QStringLiteral("frmPin"), [&](frmPin *d) {
            if (esc)
                QTest::keyClick(d->txtPin, Qt::Key_Escape);
            else
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        // An empty optional means cancelled; an optional holding an empty string would fail this
        // comparison.
        QCOMPARE(frmPin::abfragen(), std::optional<QString>());
        // The count shows that the window was locked once, the depth of 0 that the lock was
        // released; neither shows both.
        QCOMPARE(u.fenster.sperrungen, 1);
        QCOMPARE(u.fenster.sperrTiefe(), 0);
    }
};

QTEST_MAIN(TestFrmPin)
#include "test_frmpin.moc"
