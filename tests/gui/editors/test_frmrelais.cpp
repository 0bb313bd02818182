// The relays dialog: relay 2's use and walk test shown from and stored as
// one value, the walk test greyed but kept for remote switching, foreign
// values.

#include "editortest.h"
#include "gui/editors/frmrelais.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace editortest;

// Sets the two relay fields, opens the dialog, compares the options and the walk test box with the
// stored values, then works them by mouse or keyboard and looks at the record after closing.
// Relais2 packs two controls into one number: 0 is the first option with the walk test, 1 the same
// option without it, and 2 the second option, where the box is greyed. The dialog pointer holds
// only until the dialog closes, so a test that goes on has to open it again.
class TestFrmRelais : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row too, so a row that stopped at a failed check does not hand its open
    // dialog to the next one.
    void cleanup() { schliessen(); }

    void oeffnenUndUnveraendertSpeichern_data()
    {
        QTest::addColumn<int>("relais1");
        QTest::addColumn<int>("relais2");
        QTest::addColumn<int>("option1");
        QTest::addColumn<int>("option2");
        QTest::addColumn<bool>("gehtest");
        QTest::addColumn<bool>("gehtestAktiv");
        QTest::newRow("Alarmanlage mit Gehtest") << 0 << 0 << 0 << 0 << true << true;
        QTest::newRow("Alarmanlage") << 1 << 1 << 1 << 0 << false << true;
        QTest::newRow("Fernschaltung") << 0 << 2 << 0 << 1 << false << false;
        // Neither 5 nor 7 belongs to an option, so both groups report -1. The box stays usable,
        // because only remote switching greys it.
        QTest::newRow("fremde Werte") << 5 << 7 << -1 << -1 << false << true;
    }
    void oeffnenUndUnveraendertSpeichern()
    {
        QFETCH(int, relais1);
        QFETCH(int, relais2);
        QFETCH(int, option1);
        QFETCH(int, option2);
        QFETCH(bool, gehtest);
        QFETCH(bool, gehtestAktiv);
        test::Umgebung u;
        zustand().aendern([&](TADDaten &d) {
            d.Relais1 = quint8(relais1);
            d.Relais2 = quint8(relais2);
        });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmRelais>();
        QCOMPARE(d->optRelais1->checkedId(), option1);
        QCOMPARE(d->optRelais2->checkedId(), option2);
        QCOMPARE(d->chkRelais2->isChecked(), gehtest);
        QCOMPARE(d->chkRelais2->isEnabled(), gehtestAktiv);
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        // Compares the records as bytes: OK without a change must give back even the foreign 5 and
        // 7.
        QVERIFY(datenZuBytes(Daten) == datenZuBytes(vorher));
    }

    void gehtestBleibtBeiFernschaltung()
    {
        test::Umgebung u;
        zustand().aendern([](TADDaten &d) { d.Relais2 = 0; });
        const TADDaten vorher = Daten;
        auto *d = oeffnen<frmRelais>();
        QCOMPARE(d->windowTitle(), QStringLiteral("Relais"));
        QCOMPARE(d->Frame5->title(), QStringLiteral("Relais &2"));
        QCOMPARE(d->optRelais2->button(1)->text(), QStringLiteral("für Fernschaltung"));
        QCOMPARE(d->Text3->toPlainText(), TexteVerbinden(tad::text::RelaisHinweis));
        // Starting from 0, the box is checked. Switching to remote greys it but keeps the check
        // mark, so switching back brings the walk test along.
        klicken(d->optRelais2->button(1));
        QVERIFY(!d->chkRelais2->isEnabled());
        QVERIFY(d->chkRelais2->isChecked());
        klicken(d->optRelais2->button(0));
        QVERIFY(d->chkRelais2->isEnabled());
        QVERIFY(d->chkRelais2->isChecked());
        klicken(d->optRelais2->button(1));
        klicken(d->optRelais1->button(1));
        QTest::keyClick(d, Qt::Key_Enter);
        QTRY_VERIFY(!EditorFenster::offen());
        // Remote switching is stored as 2 although the greyed box is still checked.
        QCOMPARE(int(Daten.Relais2), 2);
        QCOMPARE(int(Daten.Relais1), 1);
        // Lists both fields, so it relies on a starting record whose Relais1 is not 1 already.
        QCOMPARE(geaendert(vorher, Daten), (QStringList{"Relais1", "Relais2"}));
        d = oeffnen<frmRelais>();
        QVERIFY(!d->chkRelais2->isEnabled());
        // The 2 has no room for the walk test setting, so after reopening the box is clear, and
        // the first option then stores 1 instead of 0.
        QVERIFY(!d->chkRelais2->isChecked());
        // Back to the alarm system without the walk test.
        klicken(d->optRelais2->button(0));
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(int(Daten.Relais2), 1);
    }

    // Both frames offer "für Alarmanlage" and "für Fernschaltung": a screen
    // reader names the relay with each option.
    void optionenNennenIhrRelais()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmRelais>();
        const std::pair<QButtonGroup *, QString> gruppen[] = {{d->optRelais1, QStringLiteral("Relais 1")},
                                                              {d->optRelais2, QStringLiteral("Relais 2")}};
        for (const auto &[gruppe, relais] : gruppen) {
            // Without this count an empty group would pass, since the loop below would check
            // nothing.
            QCOMPARE(gruppe->buttons().size(), 2);
            for (QAbstractButton *o : gruppe->buttons()) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
                QVERIFY(a);
                const QString gehoert = a->text(QAccessible::Name) + QLatin1Char(' ') + a->text(QAccessible::Description);
                QVERIFY2(gehoert.contains(relais), qPrintable(gehoert));
                // The name has to stay the bare option text, so the relay must come from the
                // description unless the text itself names it.
                QCOMPARE(a->text(QAccessible::Name), o->text());
            }
        }
    }

    void tastatur()
    {
        test::Umgebung u;
        auto *d = oeffnen<frmRelais>();
        QVERIFY(d->optRelais1->button(0)->hasFocus());
        // The key comes from the frame title "Relais &2" and leads to the checked option of that
        // group.
        QTest::keyClick(d, Qt::Key_2, Qt::AltModifier);
        QTRY_VERIFY(d->optRelais2->button(0)->hasFocus());
        QTest::keyClick(d->optRelais2->button(0), Qt::Key_Tab);
        QVERIFY(d->chkRelais2->hasFocus());
        // One press must leave the box checked, so the test needs a starting record in which the
        // walk test is off. First option plus walk test then gives the 0 expected at the end.
        QTest::keyClick(d->chkRelais2, Qt::Key_Space);
        QVERIFY(d->chkRelais2->isChecked());
        QTest::keyClick(d->chkRelais2, Qt::Key_Return);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(int(Daten.Relais2), 0);
    }
};

QTEST_MAIN(TestFrmRelais)
#include "test_frmrelais.moc"
