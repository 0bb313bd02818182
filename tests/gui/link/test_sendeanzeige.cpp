// The display of a paced send, as the local and the remote transfer window
// show it: times, bubble, lamp, the echo with the code hidden, the pointer.

#include "fakeport.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/link/sendeanzeige.h"
#include "gui/link/uebertragungsbild.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

class TestSendeanzeige : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        zustand().experteSetzen(false);
    }

    void fortschritt_data()
    {
        QTest::addColumn<bool>("experte");
        QTest::newRow("normal") << false;
        QTest::newRow("expert") << true;
    }
    // After each character: the bubble at its share of the line, the lamp
    // toggled on every fifth, the remaining time counting down, the echo
    // growing with the code as asterisks; at the end the lamp is on and
    // the pointer normal again.
    void fortschritt()
    {
        QFETCH(bool, experte);
        zustand().experteSetzen(experte);
        QWidget fenster;
        Sendeanzeige anzeige(text::SendenGesamtzeit, text::SendenRestzeit, &fenster);
        fenster.show();
        QCOMPARE(anzeige.findChild<QLabel *>(QStringLiteral("Label1"))->text(), LadeText(text::SendenGesamtzeit));
        QCOMPARE(anzeige.findChild<QLabel *>(QStringLiteral("Label2"))->text(), LadeText(text::SendenRestzeit));
        QCOMPARE(anzeige.txtOutput()->isVisible(), experte);

        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        Taktauftrag a;
        a.text = "*#*97#1234#0";
        a.intervall = 20;
        a.verdeckt = {6, 7, 8, 9};
        Uebertragungsbild *bild = anzeige.bild();
        const int laenge = bild->linieEnde() - bild->linieAnfang();
        QList<bool> lampe;
        QList<int> mitte;
        QStringList rest, gehoert;
        bool besetzt = true;
        // What the display shows when the next character goes out, and at
        // the end: the state after 0, 1, ... n characters.
        const auto merken = [&] {
            lampe << bild->lampeAn();
            mitte << bild->bubbleMitte() - bild->linieAnfang();
            rest << anzeige.lblZeit(1)->text();
            gehoert << QAccessible::queryAccessibleInterface(anzeige.lblZeit(1))->text(QAccessible::Name);
        };
        port.gegenstelle = [&](char) {
            merken();
            besetzt &= fenster.cursor().shape() == Qt::BusyCursor;
            return QByteArray();
        };
        anzeige.echo(QStringLiteral("P****"));
        QVERIFY(!anzeige.senden(v, a));
        merken();

        QCOMPARE(port.geschrieben, a.text);
        QCOMPARE(anzeige.lblZeit(0)->text(), QStringLiteral(" s"));
        QCOMPARE(rest.first(), QStringLiteral(" s"));
        QCOMPARE(rest.last(), QStringLiteral("0 s"));
        for (int i = 0; i < a.text.size(); ++i) {
            QCOMPARE(mitte.at(i), i * laenge / int(a.text.size()));
            QCOMPARE(lampe.at(i), (i / 5) % 2 == 1);
        }
        QCOMPARE(mitte.last(), laenge);
        QVERIFY(besetzt);
        QVERIFY(lampe.last());
        QCOMPARE(fenster.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(anzeige.txtOutput()->toPlainText(), QStringLiteral("P*****#*97#****#0"));
        // A screen reader hears each time as it is shown (its name once
        // hid it behind the caption), labelled by its caption.
        QCOMPARE(gehoert, rest);
        for (int i : {0, 1}) {
            QAccessibleInterface *zeit = QAccessible::queryAccessibleInterface(anzeige.lblZeit(i));
            QCOMPARE(zeit->text(QAccessible::Name), anzeige.lblZeit(i)->text());
            QStringList beschriftungen;
            for (const auto &[label, art] : zeit->relations(QAccessible::Label))
                beschriftungen << label->text(QAccessible::Name);
            QCOMPARE(beschriftungen, QStringList{LadeText(i == 0 ? text::SendenGesamtzeit : text::SendenRestzeit)});
        }
    }

    // The total shows at once in both fields, before the first character.
    void zeitenVorher()
    {
        Sendeanzeige anzeige(text::FernGesamtzeit, text::FernRestzeit);
        FakePort port;
        Verbindung v(&port);
        Taktauftrag a;
        a.text = QByteArray(100, '1');
        a.intervall = 1;
        QStringList erste;
        connect(&v, &Verbindung::zeichenGesendet, this, [&](int i) {
            if (i == 0)
                erste << anzeige.lblZeit(0)->text();
        });
        anzeige.senden(v, a);
        QCOMPARE(anzeige.findChild<QLabel *>(QStringLiteral("Label1"))->text(), LadeText(text::FernGesamtzeit));
        QCOMPARE(erste, QStringList{QStringLiteral(" s")});
    }
};

QTEST_MAIN(TestSendeanzeige)
#include "test_sendeanzeige.moc"
