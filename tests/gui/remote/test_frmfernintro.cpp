// The instructions before a remote programming: the text built from its
// run of strings, and the buttons by keyboard and mouse.

#include "fakedialoge.h"
#include "core/model/stringtabelle.h"
#include "gui/remote/frmfernintro.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace tad;
using namespace tad::ui;

class TestFrmFernIntro : public QObject {
    Q_OBJECT
    test::FakeDialoge fake;

    static QPushButton *knopf(QDialog &d, const char *name) { return d.findChild<QPushButton *>(name); }

private slots:
    // QtTest calls this before each test function and each data row, so help calls recorded in one
    // row cannot show up in the next.
    void init()
    {
        fake = test::FakeDialoge();
        dialogeSetzen(&fake);
    }
    // Takes the fake out again, since it is a member and lives no longer than the test object.
    void cleanup() { dialogeSetzen(nullptr); }

    // " " entries add nothing, " ." entries an empty line: four steps with
    // one empty line between them, none before or after.
    void anleitung()
    {
        frmFernIntro d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Fernprogrammierung eines TAD"));
        QStringList soll;
        // The entries of the instructions that are text, by their place in the run; -1 an empty line.
        for (int i : {2, 3, 4, 5, 6, -1, 13, 14, -1, 16, 17, 18, 19, -1, 21, 22})
            soll << (i >= 0 ? LadeText(text::FernAnleitung[i]) : QString());
        soll << QString(); // the last line ends with a line break too
        QCOMPARE(d.txtPin()->toPlainText().split(QLatin1Char('\n')), soll);
        QVERIFY(d.txtPin()->toPlainText().contains(QStringLiteral("\"Ihre Codenummer Bitte\"")));
        QVERIFY(d.txtPin()->isReadOnly());
        // Every line fits without a scroll bar once the window is shown.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!d.txtPin()->horizontalScrollBar()->isVisible());
    }

    void knoepfe_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Enter in the text") << "Text Enter" << int(QDialog::Accepted);
        QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
        QTest::newRow("click OK") << "cmdOk" << int(QDialog::Accepted);
        QTest::newRow("click Cancel") << "cmdCancel" << int(QDialog::Rejected);
        QTest::newRow("Tab to Cancel, Space") << "Tab Space" << int(QDialog::Rejected);
    }
    void knoepfe()
    {
        QFETCH(QString, aktion);
        QFETCH(int, ergebnis);
        frmFernIntro d;
        QCOMPARE(knopf(d, "cmdOk")->text(), LadeText(text::Fertig));
        QCOMPARE(knopf(d, "cmdCancel")->text(), LadeText(text::Abbruch));
        QCOMPARE(knopf(d, "cmdHelp")->text(), LadeText(text::Hilfe));
        int ende = -1;
        connect(&d, &QDialog::finished, this, [&](int r) { ende = r; });
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), knopf(d, "cmdOk"));
        for (const QString &schritt : aktion.split(QLatin1Char(' '))) {
            QWidget *fokus = QApplication::focusWidget();
            if (schritt == QLatin1String("Enter"))
                QTest::keyClick(fokus, Qt::Key_Return);
            else if (schritt == QLatin1String("Esc"))
                QTest::keyClick(fokus, Qt::Key_Escape);
            else if (schritt == QLatin1String("Tab"))
                QTest::keyClick(fokus, Qt::Key_Tab);
            else if (schritt == QLatin1String("Space"))
                QTest::keyClick(fokus, Qt::Key_Space);
            else if (schritt == QLatin1String("Text"))
                d.txtPin()->setFocus();
            else
                QTest::mouseClick(knopf(d, qPrintable(schritt)), Qt::LeftButton);
        }
        QCOMPARE(ende, ergebnis);
        QVERIFY(fake.hilfe.isEmpty());
    }

    // Help opens topic 320 and leaves the instructions open.
    void hilfe()
    {
        frmFernIntro d;
        d.show();
        QTest::mouseClick(knopf(d, "cmdHelp"), Qt::LeftButton);
        QCOMPARE(fake.hilfe, QList<int>{320});
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(TestFrmFernIntro)
#include "test_frmfernintro.moc"
