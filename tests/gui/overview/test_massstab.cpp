// At a fractional desktop scale every edge of the main-text box's frame
// stays on the screen: its text area, rounded out to whole device pixels,
// must not paint over the frame. Runs at 1.5 unless QT_SCALE_FACTOR says
// otherwise (ctest runs it at 1, 1.5 and 2).

#include "editortest.h"
#include "testschrift.h"
#include "core/model/programmzustand.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/overview/frmausgabe.h"
#include "gui/overview/zeichnung.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>

using namespace tad;
using namespace tad::ui;

class TestMassstab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString familie = test::testSchrift();
        QVERIFY(!familie.isEmpty());
        QApplication::setFont(QFont(familie, 11));
    }
    void init()
    {
        ProgrammzustandStartwerte();
        zustand().firmwareSetzen(7);
        DatenStandard();
    }
    void cleanup() { editortest::schliessen(); }

    void hauptTextRahmen()
    {
        frmAusgabe f;
        // The overview's size in the main window: 9600 x 6400 twips.
        f.resize(640, 426);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *z = f.findChild<Zeichnung *>();
        QVERIFY(z);
        auto *box = z->findChild<QPlainTextEdit *>(QStringLiteral("txtHauptText"));
        QVERIFY(box);
        QVERIFY(z->rect().contains(box->geometry()));

        const QImage bild = z->grab().toImage();
        const double dpr = bild.devicePixelRatio();
        QCOMPARE(dpr, z->devicePixelRatioF());
        const QRect r = box->geometry();
        // The device pixels that lie wholly inside the box.
        const int links = int(std::ceil(r.left() * dpr)), oben = int(std::ceil(r.top() * dpr));
        const int rechts = int(std::floor((r.right() + 1) * dpr)) - 1;
        const int unten = int(std::floor((r.bottom() + 1) * dpr)) - 1;
        const QColor grund = box->palette().color(QPalette::Base);
        QVERIFY(bild.pixelColor((links + rechts) / 2, (oben + unten) / 2) == grund);
        // Along each edge, within its two outermost device pixels, the
        // frame shows: not the box's ground.
        const auto gezeichnet = [&](int x, int y, int dx, int dy) {
            for (int i = 0; i < 2; ++i)
                if (bild.pixelColor(x + i * dx, y + i * dy) != grund)
                    return true;
            return false;
        };
        const int mx = (links + rechts) / 2, my = (oben + unten) / 2;
        QVERIFY2(gezeichnet(links, my, 1, 0), "left edge");
        QVERIFY2(gezeichnet(rechts, my, -1, 0), "right edge");
        QVERIFY2(gezeichnet(mx, oben, 0, 1), "top edge");
        QVERIFY2(gezeichnet(mx, unten, 0, -1), "bottom edge");
    }

    // The play picture of "Anhören" stays inside its button as the drawing
    // scales (at a desktop scale of 2 on a small screen the button is a
    // few points high, and a picture of the usual size hung out of it).
    void anhoerenSymbol_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("main window") << QSize(640, 426);
        QTest::newRow("scale 2 on 1280 x 800") << QSize(400, 266);
        QTest::newRow("large") << QSize(1280, 852);
    }
    void anhoerenSymbol()
    {
        QFETCH(QSize, groesse);
        frmAusgabe f;
        f.resize(groesse);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        AnhoerenKnopf *k = f.anhoeren();
        QStyleOptionButton opt;
        opt.initFrom(k);
        const QRect innen = k->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, k);
        QVERIFY(!k->iconSize().isEmpty());
        QVERIFY2(k->iconSize().width() <= innen.width() && k->iconSize().height() <= innen.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(k->iconSize().width()).arg(k->iconSize().height()).arg(innen.width()).arg(innen.height())));
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestMassstab t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_massstab.moc"
