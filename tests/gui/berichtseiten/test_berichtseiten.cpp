// The report's lines on pages: a line that does not fit goes to the next
// page, and so does a run of lines kept together (the signatures of the
// commissioning record, a heading with what it heads) as a whole; a run
// taller than a page breaks where it must.

#include "testschrift.h"
#include "gui/berichtseiten/berichtseiten.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QtTest>

using namespace tad;

namespace {
BerichtZeile zeile(const QString &text, bool mitFolgender = false)
{
    BerichtZeile z;
    z.stuecke = {{text, false}};
    z.mitFolgender = mitFolgender;
    return z;
}

// How many plain lines fill the first page.
int proSeite(const QPaintDevice &g, const QString &schrift)
{
    QList<BerichtZeile> l;
    for (int i = 0; i < 200; ++i)
        l << zeile(QString::number(i));
    const BerichtSatz s = berichtSetzen(g, l, schrift);
    int n = 0;
    while (s.zeilen.at(n).seite == 0)
        ++n;
    return n;
}
} // namespace

class TestBerichtseiten : public QObject {
    Q_OBJECT
    QBuffer m_puffer;

private slots:
    void zusammenGehalten_data()
    {
        QTest::addColumn<int>("frei");        // plain lines left room for on the first page
        QTest::addColumn<int>("block");       // lines kept together after them
        QTest::addColumn<int>("ersteSeite");  // page of the block's first line
        QTest::newRow("passt noch") << 5 << 5 << 0;
        QTest::newRow("passt knapp nicht") << 4 << 5 << 1;
        QTest::newRow("eine Zeile zu wenig Platz") << 1 << 2 << 1;
        QTest::newRow("länger als eine Seite") << 3 << -1 << 0;   // -1: a page and more
    }
    void zusammenGehalten()
    {
        QFETCH(int, frei);
        QFETCH(int, block);
        QFETCH(int, ersteSeite);
        const QString schrift = test::testSchrift();
        QVERIFY(!schrift.isEmpty());
        QPdfWriter pdf(&m_puffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        const int n = proSeite(pdf, schrift);
        QVERIFY(n > 20);
        if (block < 0)
            block = n + 5;
        QList<BerichtZeile> l;
        for (int i = 0; i < n - frei; ++i)
            l << zeile(QStringLiteral("Zeile %1").arg(i));
        for (int i = 0; i < block; ++i)
            l << zeile(QStringLiteral("Block %1").arg(i), i + 1 < block);
        l << zeile(QStringLiteral("danach"));
        const BerichtSatz s = berichtSetzen(pdf, l, schrift);
        QCOMPARE(s.zeilen.size(), l.size());
        const int anfang = n - frei;
        QCOMPARE(s.zeilen.at(anfang).seite, ersteSeite);
        QCOMPARE(s.zeilen.at(anfang - 1).seite, 0);
        if (block <= n) {
            // The block on one page, at the top of the next when it moved.
            for (int i = anfang; i < anfang + block; ++i)
                QCOMPARE(s.zeilen.at(i).seite, ersteSeite);
            if (ersteSeite == 1)
                QCOMPARE(s.zeilen.at(anfang).y, s.zeilen.at(0).y);
        } else {
            // Filled from where it began: three lines, a page, the rest.
            QCOMPARE(s.zeilen.at(anfang + frei).seite, 1);
            QCOMPARE(s.zeilen.constLast().seite, 2);
        }
    }
};

QTEST_MAIN(TestBerichtseiten)
#include "test_berichtseiten.moc"
