// The port choice as an installer with a USB adapter meets it, driven
// offscreen: the ports the system reports under their stable by-id name
// with what the adapter says of itself, a typed path, whether this user may
// open the device, the device lists named for screen readers; and the
// message of the query when the user may not open the device.

#include "ohnerechte.h"
#include "umgebung.h"
#include "core/link/portzugriff.h"
#include "core/link/schnittstelle.h"
#include "core/model/stringtabelle.h"
#include "gui/link/frmportwahl.h"
#include "gui/link/linkbefehle.h"

#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

class TestFrmPortWahl : public QObject {
    Q_OBJECT

    static QPushButton *knopf(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

private slots:
    void stabilerNameUndAngaben()
    {
        Umgebung u;
        u.geraet(7);
        QTemporaryDir byId;
        const QString link = byId.filePath(QStringLiteral("usb-Prolific_USB-Serial_Controller_D-if00-port0"));
        QVERIFY(QFile::link(u.einheit->pfad(), link));
        const QList<SeriellerPort> ports = stabileNamen(
            {SeriellerPort{u.einheit->pfad(), u.einheit->pfad(), QStringLiteral("USB-Serial Controller D"),
                           QStringLiteral("Prolific Technology Inc."), QStringLiteral("12AB")}},
            byId.path());
        frmPortWahl d(nullptr, ports);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d.cboGeraet(i)->accessibleName(), QStringLiteral("Gerät für COM %1").arg(i + 1));
            QVERIFY(d.cboGeraet(i)->isEditable());
        }
        // COM 1 is mapped to the node: shown as it is, with the adapter's data.
        QCOMPARE(d.cboGeraet(0)->currentText(), u.einheit->pfad());
        QCOMPARE(d.lblAngaben(0)->text(),
                 QStringLiteral("USB-Serial Controller D, Prolific Technology Inc., Seriennummer 12AB"));
        QCOMPARE(d.lblGeraet(0)->text(), LadeText(text::PortZugriffErlaubt));
        // COM 2 offers the port under its stable name, not the node.
        QComboBox *cbo = d.cboGeraet(1);
        QCOMPARE(cbo->findText(u.einheit->pfad()), -1);
        QVERIFY(cbo->findText(link) > 0);
        QCOMPARE(d.lblGeraet(1)->text(), LadeText(text::PortNichtVorhanden));
        QCOMPARE(d.lblAngaben(1)->text(), QString());
        cbo->setCurrentIndex(cbo->findText(link));
        QCOMPARE(d.lblGeraet(1)->text(), LadeText(text::PortZugriffErlaubt));
        QVERIFY(d.lblAngaben(1)->text().startsWith(QLatin1String("USB-Serial Controller D")));
        QVERIFY(cbo->accessibleDescription().contains(d.lblAngaben(1)->text()));
        d.optPort(1)->setChecked(true);
        const QSignalSpy angesagt(&zustand(), &Zustand::geaendert);
        QTest::mouseClick(knopf(&d, "cmdOk"), Qt::LeftButton);
        QCOMPARE(portGeraet(gIniPfad, 2), link);
        QCOMPARE(geraetFuerPort(2), link);
        QCOMPARE(gPort, quint8(2));
        QVERIFY(!angesagt.isEmpty());
    }

    // A device the system does not list is typed; the status follows the
    // typing, and OK stores what was typed.
    void getippterPfad()
    {
        Umgebung u;
        u.geraet(7);
        frmPortWahl d(nullptr, {});
        QComboBox *cbo = d.cboGeraet(2);
        cbo->lineEdit()->selectAll();
        QTest::keyClicks(cbo->lineEdit(), QStringLiteral("/dev/ttyACM9"));
        QCOMPARE(d.lblGeraet(2)->text(), LadeText(text::PortNichtVorhanden));
        cbo->lineEdit()->selectAll();
        QTest::keyClicks(cbo->lineEdit(), QStringLiteral(" ") + u.einheit->pfad() + QStringLiteral(" "));
        QCOMPARE(d.lblGeraet(2)->text(), LadeText(text::PortZugriffErlaubt));
        QTest::mouseClick(knopf(&d, "cmdOk"), Qt::LeftButton);
        QCOMPARE(portGeraet(gIniPfad, 3), u.einheit->pfad());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // The COM options by keyboard as every option group of the program:
    // the dialog opens on the selected one, the frame's access key returns
    // to it from anywhere in the dialog, and the arrows select (not only
    // focus) the neighbour, round the end of the group.
    void optionenPerTastatur()
    {
        Umgebung u;
        zustand().portSetzen(3);
        frmPortWahl d(nullptr, {});
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.optPort(2));
        // The access key is the frame's own: no other control of the dialog has it.
        auto *rahmen = d.findChild<QGroupBox *>(QStringLiteral("frmAlarmSchleife"));
        QVERIFY(rahmen);
        const QKeySequence taste = QKeySequence::mnemonic(rahmen->title());
        QVERIFY(!taste.isEmpty());
        for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
            QVERIFY2(QKeySequence::mnemonic(b->text()) != taste, qPrintable(b->text()));
        QCOMPARE(rahmen->accessibleName(), ohneKuerzel(rahmen->title()));
        knopf(&d, "cmdHelp")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste[0].key()), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.optPort(2));
        const std::pair<Qt::Key, int> schritte[] = {
            {Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 0}, {Qt::Key_Up, 4}, {Qt::Key_Up, 3}};
        for (const auto &[pfeil, i] : schritte) {
            QTest::keyClick(QApplication::focusWidget(), pfeil);
            QVERIFY2(d.optPort(i)->isChecked(), qPrintable(d.optPort(i)->text()));
            QCOMPARE(QApplication::focusWidget(), d.optPort(i));
        }
        // From the device list of another port, the key leads to the choice.
        d.cboGeraet(1)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste[0].key()), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d.optPort(3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(gPort, quint8(4));
    }

    // A present device this user may not open says so, with the group
    // that gives the right; the query then names device, right and remedy.
    void keinZugriff()
    {
        Umgebung u;
        u.geraet(7);
        const QString geraet = u.einheit->pfad();
        const QString gruppe = geraeteGruppe(geraet);
        // The settings stay readable for the user without rights.
        const auto lesbar = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(u.ordner.path(), lesbar));
        QVERIFY(QFile::setPermissions(gIniPfad, lesbar));
        QString status;
        {
            const OhneGeraeterechte ohne(geraet);
            frmPortWahl d(nullptr, {});
            status = d.lblGeraet(0)->text();
            QCOMPARE(FirmwareAbfrage(), quint8(0));
        }
        QCOMPARE(status, LadeText(text::PortKeinZugriff).arg(gruppe));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        const QString text = u.dialoge.meldungen.at(0).text;
        QCOMPARE(text, meldungOeffnungsfehler(1, meldungKeinZugriff(geraet)));
        QVERIFY2(text.contains(geraet) && text.contains(QStringLiteral("usermod -aG %1").arg(gruppe)), qPrintable(text));
    }
};

QTEST_MAIN(TestFrmPortWahl)
#include "test_frmportwahl.moc"
