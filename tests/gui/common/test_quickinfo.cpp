// Quick-info: one tip at most, shown one second after the mouse comes to
// rest on a control, hidden at once on leaving or a click, kept on screen.
// The rest is shortened or stretched where a test waits for it, so what
// shows before and after it is asserted on any machine.

#include "core/model/programmzustand.h"
#include "gui/common/quickinfo.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace tad;
using namespace tad::ui;

class TestQuickinfo : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> fenster;
    QPushButton *a = nullptr, *b = nullptr;
    QWidget *leer = nullptr;

    QWidget *tip() const { return quickInfoFenster(); }
    QString tipText() const { return tip()->findChild<QLabel *>(QStringLiteral("Label1"))->text(); }
    void ueber(QWidget *w)
    {
        // Two points, so a pointer already resting there still moves.
        QTest::mouseMove(w, QPoint(2, 2));
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
    }
    void verlassen(QWidget *w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    // Far longer than any test waits: the tip stays pending.
    static constexpr int kLange = 3600 * 1000;
    // The rest a test lets run out.
    static constexpr int kKurz = 20;

private slots:
    void init()
    {
        zustand().quickinfoSetzen(true);
        quickInfoVerzoegerungSetzen(kKurz);
        fenster = std::make_unique<QWidget>();
        auto *lay = new QHBoxLayout(fenster.get());
        a = new QPushButton(QStringLiteral("A"));
        b = new QPushButton(QStringLiteral("B"));
        leer = new QWidget;
        leer->setMinimumSize(40, 20);
        lay->addWidget(a);
        lay->addWidget(b);
        lay->addWidget(leer);
        quickInfoSetzen(a, QStringLiteral("Datei öffnen"));
        quickInfoSetzen(b, QStringLiteral("Datei speichern"));
        quickInfoAusBeiBewegung(leer);
        fenster->move(100, 100);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void cleanup()
    {
        TipAus();
        quickInfoVerzoegerungSetzen(kQuickInfoVerzoegerungMs);
        fenster.reset();
    }

    void erscheintNachEinerSekundeUndVerschwindet()
    {
        QCOMPARE(kQuickInfoVerzoegerungMs, 1000);
        quickInfoVerzoegerungSetzen(kLange);
        ueber(a);
        QVERIFY(!tip()->isVisible());
        QTest::qWait(300);
        QVERIFY(!tip()->isVisible());
        // The rest runs out: now it shows.
        quickInfoVerzoegerungSetzen(kKurz);
        QTRY_VERIFY_WITH_TIMEOUT(tip()->isVisible(), 5000);
        QCOMPARE(tipText(), QStringLiteral("    Datei öffnen"));
        QVERIFY(tip()->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(tip()->windowFlags() & Qt::ToolTip);
        // Below the pointer, not over it.
        QVERIFY(tip()->y() > a->mapToGlobal(QPoint(0, a->height() / 2)).y());
        verlassen(a);
        QVERIFY(!tip()->isVisible());
    }

    // A tip repeats text of the record (an overview line cut short): shown
    // as it is, never as markup.
    void klartext()
    {
        const QString markup = QStringLiteral("<b>Lager</b> <a href=\"file:///tmp\">Nord</a>");
        quickInfoSetzen(a, markup);
        ueber(a);
        QTRY_VERIFY_WITH_TIMEOUT(tip()->isVisible(), 3000);
        const auto *l = tip()->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->text(), QStringLiteral("    ") + markup);
        QVERIFY(!l->openExternalLinks());
    }

    void ausblendenDurch_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Klick") << 0;
        QTest::newRow("Hintergrund") << 1;
        QTest::newRow("TipAus") << 2;
        QTest::newRow("Klick auf den Tipp") << 3;
    }
    void ausblendenDurch()
    {
        QFETCH(int, art);
        ueber(a);
        QTRY_VERIFY_WITH_TIMEOUT(tip()->isVisible(), 5000);
        switch (art) {
        case 0: QTest::mousePress(a, Qt::LeftButton); break;
        case 1: QTest::mouseMove(leer); break;
        case 2: TipAus(); break;
        case 3: QTest::mousePress(tip()->findChild<QLabel *>(), Qt::LeftButton); break;
        }
        QVERIFY(!tip()->isVisible());
        QTest::mouseRelease(a, Qt::LeftButton);
    }

    void wechselInnerhalbDerSekundeZeigtNurDenZweiten()
    {
        quickInfoVerzoegerungSetzen(kLange);
        ueber(a);
        QTest::qWait(100);
        verlassen(a);
        ueber(b);
        QTest::qWait(100);
        QVERIFY(!tip()->isVisible());
        quickInfoVerzoegerungSetzen(kKurz);
        QTRY_VERIFY_WITH_TIMEOUT(tip()->isVisible(), 5000);
        QCOMPARE(tipText(), QStringLiteral("    Datei speichern"));
    }

    void ausgeschaltetNie()
    {
        zustand().quickinfoSetzen(false);
        ueber(a);
        QTest::qWait(30 * kKurz);
        QVERIFY(!tip()->isVisible());
    }

    void ohneTextKeinTipp()
    {
        quickInfoSetzen(a, QString());
        ueber(a);
        QTest::qWait(30 * kKurz);
        QVERIFY(!tip()->isVisible());
    }

    void bleibtAufDemBildschirm()
    {
        const QRect bild = QGuiApplication::primaryScreen()->geometry();
        QWidget w(nullptr, Qt::ToolTip);
        w.resize(200, 30);
        w.move(bild.right() - 50, bild.bottom() - 10);
        BubbleMove(&w);
        QVERIFY(w.isVisible());
        QCOMPARE(w.frameGeometry().right(), bild.right());
        QCOMPARE(w.frameGeometry().bottom(), bild.bottom());
        w.move(bild.left() + 10, bild.top() + 10);
        BubbleMove(&w);
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(bild.left() + 10, bild.top() + 10));
    }
};

QTEST_MAIN(TestQuickinfo)
#include "test_quickinfo.moc"
