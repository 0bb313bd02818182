// The phone numbers dialog: which characters a number takes, typed or
// pasted, the 20-character rule, the control-centre mark kept in step with
// a trailing "*", the loop-group colours, and what OK stores.

#include "editortest.h"
#include "gui/editors/frmrufnummern.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace editortest;

namespace {
// Drives the number boxes and their marks by key, click, clipboard or direct text, then compares
// the texts, colours and grabbed pixels, the beeps and messages recorded in u.dialoge, or the
// record after closing. A number comes out of the record trimmed for display and goes back trimmed
// and padded with blanks to 40 characters. Tests that need particular stored values set them
// before opening the dialog, which reads them at that point. Index i means the same number
// throughout: txtNummer[i], chkLST[i] and Rufnummer(i) belong together.
const QString k20 = QStringLiteral("01234 56789 01234 56789");   // 20 significant
// One short of the limit, so exactly one more digit or "*" fits.
const QString k19 = QStringLiteral("0123456789012345678");
} // namespace

class TestFrmRufnummern : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { schliessen(); }

    void beschriftungen()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmRufnummern>();
        QCOMPARE(d->windowTitle(), QStringLiteral("Rufnummern"));
        QCOMPARE(d->lblNummer[1]->text(), QStringLiteral("Nr.  &1"));
        QCOMPARE(d->lblNummer[0]->text(), QStringLiteral("Nr.  &0"));
        // The mark has a blank as its visible text, so its accessible name is what tells a screen
        // reader which number it belongs to.
        QCOMPARE(d->chkLST[4]->text(), QStringLiteral(" "));
        QCOMPARE(d->txtNummer[4]->accessibleName(), QStringLiteral("Nr.  4"));
        QCOMPARE(d->chkLST[4]->accessibleName(), QStringLiteral("Leitstellenkennung Nr.  4"));
        QCOMPARE(d->Label2->text(), QStringLiteral("Leitstellenbetrieb ^"));
        QCOMPARE(d->Text1->toPlainText(), TexteVerbinden(tad::text::RufnummernHinweis));
        QVERIFY(d->txtNummer[1]->hasFocus());
        // Reading order: number 1 first, number 0 last, each with its mark.
        QTest::keyClick(d->txtNummer[1], Qt::Key_Tab);
        QVERIFY(d->chkLST[1]->hasFocus());
        QTest::keyClick(d->chkLST[1], Qt::Key_Tab);
        QVERIFY(d->txtNummer[2]->hasFocus());
        QTest::keyClick(d, Qt::Key_0, Qt::AltModifier);
        QTRY_VERIFY(d->txtNummer[0]->hasFocus());
        QTest::mouseClick(d->cmdHelp, Qt::LeftButton);
        // Comparing the whole list also shows that the click asked for help exactly once.
        QCOMPARE(u.dialoge.hilfe, QList<int>{220});
    }

    // Typing: digits, blank and "*" only, at most 20 significant characters.
    void tippen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("piepse");
        QTest::newRow("Ziffern, Blank, Stern") << "" << "0421 55*3" << "0421 55*3" << 0;
        // The letter, the hyphen and the "#" are refused one by one, which makes three beeps; the
        // four digits around them stay.
        QTest::newRow("Buchstaben und Zeichen") << "" << "04a2-1#" << "0421" << 3;
        QTest::newRow("21. Ziffer") << k20 << "7" << k20 << 1;
        // Blanks do not count: k20 is already 23 characters long with its 20 digits, and a 24th
        // character is accepted if it is a blank.
        QTest::newRow("Blank nach 20") << k20 << " " << k20 + QLatin1Char(' ') << 0;
        // The "*" counts like a digit, so it is refused as the 21st significant character.
        QTest::newRow("Stern nach 20") << k20 << "*" << k20 << 1;
        QTest::newRow("20. Stelle") << k19 << "9" << k19 + QLatin1Char('9') << 0;
    }
    void tippen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, tasten);
        QFETCH(QString, nachher);
        QFETCH(int, piepse);
        test::Umgebung u;
        auto *d = oeffnen<frmRufnummern>();
        QLineEdit *box = d->txtNummer[3];
        box->setText(vorher);
        box->setFocus();
        // Puts the cursor at the end without a selection, so the keys append to the text instead
        // of replacing it.
        box->end(false);
        QTest::keyClicks(box, tasten);
        QCOMPARE(box->text(), nachher);
        QCOMPARE(u.dialoge.piepse, piepse);
        // Backspace always passes.
        QTest::keyClick(box, Qt::Key_Backspace);
        // Also holds for a full box, where the limit must not block deleting. Each row leaves at
        // least one character, so chopped(1) has something to remove.
        QCOMPARE(box->text(), nachher.chopped(1));
    }

    // Pasting and dropping go through the same rule as typing.
    void einfuegen()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmRufnummern>();
        QLineEdit *box = d->txtNummer[1];
        box->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("+49 (421) 55-66*x"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The plus sign, both brackets, the hyphen and the "x" drop out. With the "x" gone the "*"
        // is the last character, and so the mark gets checked.
        QCOMPARE(box->text(), QStringLiteral("49 421 5566*"));
        QVERIFY(d->chkLST[1]->isChecked());
        // Five characters were dropped but there is one beep: a paste beeps once as a whole,
        // unlike typing, where each refused key beeps.
        QCOMPARE(u.dialoge.piepse, 1);
        box->clear();
        QApplication::clipboard()->setText(k20 + QStringLiteral("12345"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The paste is cut after the 20th digit rather than refused, and the blanks in between
        // survive.
        QCOMPARE(box->text(), k20);
        box->clear();
        box->insert(QStringLiteral("0421abc"));   // what a drop or the context menu inserts
        QCOMPARE(box->text(), QStringLiteral("0421"));
    }

    // The mark and a trailing "*" follow each other.
    void leitstelle()
    {
        test::Umgebung u;
        zustand().aendern([](TADDaten &d) {
            // Blanks on both sides: the dialog must trim them before it looks for the trailing
            // "*", or the mark would stay off.
            d.Rufnummer(2) = QStringLiteral("  0123 456*  ");
            d.Rufnummer(5) = k20;
            d.Rufnummer(6) = k19;
        });
        auto *d = oeffnen<frmRufnummern>();
        QCOMPARE(d->txtNummer[2]->text(), QStringLiteral("0123 456*"));
        QVERIFY(d->chkLST[2]->isChecked());
        klicken(d->chkLST[2]);
        // Unchecking takes the "*" away; checking again with the space bar puts it back at the
        // end.
        QCOMPARE(d->txtNummer[2]->text(), QStringLiteral("0123 456"));
        d->chkLST[2]->setFocus();
        QTest::keyClick(d->chkLST[2], Qt::Key_Space);
        QCOMPARE(d->txtNummer[2]->text(), QStringLiteral("0123 456*"));

        // 20 significant characters leave no room for the mark.
        klicken(d->chkLST[5]);
        // One title in the list means that the mark changes on number 2 before this raised no
        // message.
        QCOMPARE(u.dialoge.titel(), QStringList{QStringLiteral("!!! Warnung !!!")});
        QCOMPARE(u.dialoge.meldungen[0].text, TexteVerbinden(tad::text::RufnummernWarnung));
        QVERIFY(u.dialoge.meldungen[0].text.contains(QStringLiteral("möglich.\n\n Wenn Sie")));
        // The refused click must leave box and text in step: the check mark is taken back and no
        // "*" is added.
        QVERIFY(!d->chkLST[5]->isChecked());
        QCOMPARE(d->txtNummer[5]->text(), k20);

        // 19 take it, and then no further digit.
        klicken(d->chkLST[6]);
        QCOMPARE(d->txtNummer[6]->text(), k19 + QLatin1Char('*'));
        d->txtNummer[6]->setFocus();
        d->txtNummer[6]->end(false);
        QTest::keyClick(d->txtNummer[6], Qt::Key_1);
        // The 19 digits and the "*" make 20, so the 1 would be the 21st and is refused.
        QCOMPARE(d->txtNummer[6]->text(), k19 + QLatin1Char('*'));

        // A "*" typed at the end checks the box; typing on unchecks it.
        d->txtNummer[8]->setFocus();
        QTest::keyClicks(d->txtNummer[8], QStringLiteral("110*"));
        QVERIFY(d->chkLST[8]->isChecked());
        QTest::keyClick(d->txtNummer[8], Qt::Key_5);
        QVERIFY(!d->chkLST[8]->isChecked());
        // The "*" stays inside the number; the mark follows only one that is the last character.
        QCOMPARE(d->txtNummer[8]->text(), QStringLiteral("110*5"));
    }

    void farben()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmRufnummern>();
        const QColor rot(255, 128, 128), gruen(128, 255, 128), gelb(255, 255, 128), weiss(255, 255, 255);
        // Taken before the colours are switched on, to check below that number 0 keeps it and that
        // the others return to it.
        const QColor feld = d->txtNummer[1]->palette().color(QPalette::Base);
        // With the first assignment option the colour areas and group names are hidden.
        QVERIFY(!d->Shape1[0]->isVisible());
        QVERIFY(!d->Label1[3]->isVisible());
        klicken(d->optZuordnung->button(1));
        for (int k = 0; k < 4; ++k) {
            QVERIFY(d->Shape1[k]->isVisible());
            QVERIFY(d->Label1[k]->isVisible());
        }
        QCOMPARE(d->Label1[3]->text(), QStringLiteral("1/2/3"));
        // Indexed by phone number: 1 to 3 are red, 4 to 6 green, 7 to 9 yellow, and number 0 is
        // white.
        const QColor erwartet[10] = {weiss, rot, rot, rot, gruen, gruen, gruen, gelb, gelb, gelb};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(d->chkLST[i]->palette().color(QPalette::Window), erwartet[i]);
        // Starts at 1 because the text box of number 0 keeps its normal colour, although its mark
        // turns white like the group area.
        for (int i = 1; i < 10; ++i)
            QCOMPARE(d->txtNummer[i]->palette().color(QPalette::Base), erwartet[i]);
        QCOMPARE(d->txtNummer[0]->palette().color(QPalette::Base), feld);
        QCOMPARE(d->lblText[1]->palette().color(QPalette::Window), gruen);
        klicken(d->optZuordnung->button(0));
        QVERIFY(!d->Shape1[1]->isVisible());
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(d->txtNummer[i]->palette().color(QPalette::Base), feld);
            QVERIFY(!d->chkLST[i]->autoFillBackground());
        }
    }

    // A number of every digit the unit takes is seen whole: the box shows the
    // same whether its cursor is at the start or the end (it does not scroll).
    void zwanzigStellenGanzSichtbar_data()
    {
        QTest::addColumn<QString>("nummer");
        // The rows differ in their characters because glyph widths can differ by font; a box wide
        // enough for one number need not hold another.
        QTest::newRow("digits") << QStringLiteral("01234567890123456789");
        QTest::newRow("eights") << QString(20, QLatin1Char('8'));
        QTest::newRow("zeros with mark") << QString(19, QLatin1Char('0')) + QLatin1Char('*');
        QTest::newRow("marks") << QString(20, QLatin1Char('*'));
    }
    void zwanzigStellenGanzSichtbar()
    {
        QFETCH(QString, nummer);
        test::Umgebung u;
        auto *d = oeffnen<frmRufnummern>();
        // Number 1 is the first row and number 0 the last, which has a group of its own.
        for (int i : {1, 0}) {
            QLineEdit *box = d->txtNummer[i];
            box->setText(nummer);
            // All 20 characters must be in the box, or the pictures below would compare a
            // shortened number.
            QCOMPARE(box->text(), nummer);
            d->cmdHelp->setFocus();   // no cursor drawn, the text alone
            box->setCursorPosition(0);
            const QImage anfang = box->grab().toImage();
            box->setCursorPosition(int(nummer.size()));
            // If the text were wider than the box, moving the cursor to the end would scroll it
            // and the two pictures would differ.
            QCOMPARE(box->grab().toImage(), anfang);
        }
    }

    // Each loop's colour lies behind its rows as one area: behind the mark
    // boxes, between the rows and up to the group's name, nothing of the
    // dialog's own colour shows through.
    void farbflaechenDurchgehend()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmRufnummern>();
        klicken(d->optZuordnung->button(1));
        // Lets pending events run, so that layout and colours are up to date before the picture is
        // taken.
        QTest::qWait(0);
        // The points below come from geometry(), which is relative to the parent widget. They
        // match this picture as long as the marks and names are direct children of Frame1 and one
        // widget unit is one pixel.
        const QImage bild = d->Frame1->grab().toImage();
        const QColor farbe[4] = {QColor(255, 128, 128), QColor(128, 255, 128), QColor(255, 255, 128), QColor(255, 255, 255)};
        // A failed check returns from the lambda alone, so the loop goes on and reports the other
        // points too.
        auto punktPruefen = [&](QPoint p, int gruppe, const char *wo, int i) {
            QVERIFY2(bild.pixelColor(p) == farbe[gruppe],
                     qPrintable(QStringLiteral("%1 at number %2: %3").arg(QLatin1String(wo)).arg(i).arg(bild.pixelColor(p).name())));
        };
        for (int i = 0; i < 10; ++i) {
            // Numbers 1 to 3 give 0, 4 to 6 give 1, 7 to 9 give 2, while number 0 belongs to the
            // last group, 3.
            const int gruppe = i == 0 ? 3 : (i - 1) / 3;
            const QRect mark = d->chkLST[i]->geometry();
            const QRect name = d->Label1[gruppe]->geometry();
            punktPruefen(mark.topLeft() + QPoint(1, 1), gruppe, "behind the mark box", i);
            // Halfway between the right edge of the mark and the left edge of the group name, at
            // the height of the mark.
            punktPruefen(QPoint((mark.right() + name.left()) / 2, mark.center().y()), gruppe, "before the name", i);
            // Between this row and the next of the same group.
            if (i != 0 && i % 3 != 0) {
                // Numbers 3, 6 and 9 end their group and 0 stands alone, so i + 1 is at most 9
                // here and stays in the same group.
                const QRect naechste = d->chkLST[i + 1]->geometry();
                punktPruefen(QPoint(mark.center().x(), (mark.bottom() + naechste.top()) / 2), gruppe, "below", i);
            }
        }
    }

    void okSpeichert()
    {
        test::Umgebung u;
        zustand().aendern([](TADDaten &d) { d.Rufnummer(9) = QStringLiteral("999"); });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmRufnummern>();
        d->txtNummer[1]->setFocus();
        // The outer blanks can be typed, as blanks are allowed, but must be gone from the stored
        // number while the inner ones stay.
        QTest::keyClicks(d->txtNummer[1], QStringLiteral("  0421 12 34  "));
        d->txtNummer[9]->clear();
        klicken(d->optZuordnung->button(1));
        QTest::keyClick(d->txtNummer[1], Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        // Ten characters of number followed by 30 blanks fill the field; the cleared number 9
        // becomes 40 blanks.
        QCOMPARE(Daten.Rufnummer(1).str(), QStringLiteral("0421 12 34").leftJustified(40));
        QCOMPARE(Daten.Rufnummer(9).str(), QString(40, QLatin1Char(' ')));
        QCOMPARE(int(Daten.Nummernzuordnung), 1);
        // Numbers 1 and 9 both changed, yet the field name appears once, because the list names
        // the array and not its elements.
        QCOMPARE(geaendert(vorher, Daten), (QStringList{"Rufnummer", "Nummernzuordnung"}));
    }

    // A number from elsewhere with characters no one could type, and an
    // assignment without an option: shown, kept unless changed.
    void fremdeWerte()
    {
        test::Umgebung u;
        zustand().aendern([](TADDaten &d) {
            // Filling from the record bypasses the rule for typed characters, so the hyphen and
            // the letters are shown as stored.
            d.Rufnummer(4) = QStringLiteral("0421-ABC");
            d.Nummernzuordnung = 6;
        });
        auto *d = oeffnen<frmRufnummern>();
        QCOMPARE(d->txtNummer[4]->text(), QStringLiteral("0421-ABC"));
        // There is no option for 6, so none is checked, and OK has to keep the 6 all the same.
        QCOMPARE(d->optZuordnung->checkedId(), -1);
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!EditorFenster::offen());
        const TADDaten vorher = Daten;
        oeffnen<frmRufnummern>();
        QTest::mouseClick(EditorFenster::offen()->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        // Reopened and confirmed without a change, the record must stay the same byte for byte,
        // including the number that could not be typed.
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
    }

    void abbrechenSchreibtNichts()
    {
        test::Umgebung u;
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmRufnummern>();
        // Changes all the number boxes, so that Cancel would be caught writing back any of them.
        for (QLineEdit *box : d->txtNummer)
            box->setText(QStringLiteral("123*"));
        klicken(d->optZuordnung->button(1));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
    }
};

// Supplies main() with a QApplication, which the widgets, the clipboard and the grabbed pictures
// need.
QTEST_MAIN(TestFrmRufnummern)
#include "test_frmrufnummern.moc"
