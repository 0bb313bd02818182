// Reading the unit back through the receive window against the simulated
// unit on a real pseudo-terminal, for every fault a unit or a line may
// show: the record is taken only from a whole block with the right code,
// otherwise "no valid data" (after the line-error box where the line
// broke) and the record stays as it was, byte for byte. Nothing waits
// longer than the silence allows, the main window is unlocked and the port
// closed afterwards.

#include "dialogtreiber.h"
#include "stoerungsmatrix.h"
#include "core/link/zeitmass.h"
#include "core/link/datenblock.h"
#include "core/link/ruecklesen.h"
#include "gui/common/dialoge.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmreceive.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace tad;
using namespace tad::ui;
using namespace tad::test;

namespace {

// Presses "Fertig" as soon as it is offered and types the unit's code once
// when asked for it. Lives as long as the row.
struct Bediener {
    Abschluss<frmReceive> fertig{[](frmReceive *d) { return d->cmdOk->isEnabled() ? d->cmdOk : nullptr; }};
    QTimer wache;
    bool gefragt = false;
    Bediener()
    {
        QObject::connect(&wache, &QTimer::timeout, [this] {
            if (auto *p = qobject_cast<frmPin *>(QApplication::activeModalWidget()); p && p->isVisible() && !gefragt) {
                gefragt = true;
                p->txtPin->selectAll();
                QTest::keyClicks(p->txtPin, QStringLiteral("1234"));
                QTest::keyClick(p->txtPin, Qt::Key_Return);
            }
        });
        wache.start(10);
    }
};

} // namespace

class TestRuecklesestoerungen : public QObject {
    Q_OBJECT

    // Runs the read-back on a level-7 unit holding an alarm duration of 99 s
    // (42 s in the program); gives the record as it was before.
    static TADDaten lesen(Umgebung &u, const Stoerungen &s, int wegNachMs, const std::function<void(TADDaten &)> &einheit)
    {
        u.geraet(7, s);
        zustand().firmwareSetzen(7);
        zustand().aendern([](TADDaten &d) { d.Alarmdauer = 42; });
        const TADDaten vorher = Daten;
        TADDaten e = u.einheit->simulator().einstellungen();
        e.Alarmdauer = 99;
        einheit(e);
        u.einheit->simulator().einstellungenSetzen(e);
        if (wegNachMs > 0)
            QTimer::singleShot(skaliert(wegNachMs), u.einheit.get(), [&u] { u.einheit->auflegen(); });
        Bediener bediener;
        RuecklesenLokal();
        return vorher;
    }

private slots:
    void matrix_data()
    {
        QTest::addColumn<Stoerungen>("s");
        QTest::addColumn<int>("wegNachMs");       // the device vanishes after so long (0: never)
        QTest::addColumn<QList<int>>("titel");    // the messages shown (0: the program's title)
        QTest::addColumn<bool>("genommen");       // the record is the unit's now
        const auto S = [](auto aendern) {
            Stoerungen s;
            aendern(s);
            return s;
        };
        QTest::newRow("no fault") << Stoerungen{} << 0 << QList<int>{} << true;
        QTest::newRow("silence") << S([](Stoerungen &s) { s.stumm = true; }) << 0
                                 << QList<int>{text::KeineGueltigenDatenTitel} << false;
        // The block is found by its end: what comes before it is not read.
        QTest::newRow("garbage before the block") << S([](Stoerungen &s) { s.muell = "?x"; }) << 0 << QList<int>{}
                                                  << true;
        // The block has no check sum: garbage after its first character
        // shifts the start, and the message field then holds a byte no
        // message can hold.
        QTest::newRow("garbage inside the block") << S([](Stoerungen &s) { s.muellDarin = "?x"; }) << 0
                                                  << QList<int>{text::KeineGueltigenDatenTitel} << false;
        // One bit flipped on the line: in every block a filler of number 1
        // turns into a byte no number holds; in the first block only the
        // alarm duration reads 98 s, a value, but the second block differs.
        QTest::newRow("a bit flipped in every block")
            << S([](Stoerungen &s) { s.kippStelle = 21; }) << 0 << QList<int>{text::KeineGueltigenDatenTitel} << false;
        QTest::newRow("a bit flipped in the first block") << S([](Stoerungen &s) {
            s.kippStelle = 233;
            s.kippNurErstes = true;
        }) << 0 << QList<int>{text::KeineGueltigenDatenTitel}
                                                          << false;
        QTest::newRow("G with a line feed (no G asked)") << S([](Stoerungen &s) { s.zeilenvorschub = true; }) << 0
                                                         << QList<int>{} << true;
        QTest::newRow("early G (no key string)") << S([](Stoerungen &s) { s.fruehesG = true; }) << 0
                                                 << QList<int>{} << true;
        QTest::newRow("noise during a key string (none sent)") << S([](Stoerungen &s) { s.rauschenNach = 1; })
                                                               << 0 << QList<int>{} << true;
        // Told, then taken: the layout is the level's.
        QTest::newRow("wrong version digit") << S([](Stoerungen &s) { s.falscheVersion = 6; }) << 0
                                             << QList<int>{0} << true;
        QTest::newRow("slow, in time") << S([](Stoerungen &s) { s.langsam = 300; }) << 0 << QList<int>{} << true;
        QTest::newRow("slow, too late") << S([](Stoerungen &s) { s.langsam = 800; }) << 0
                                        << QList<int>{text::KeineGueltigenDatenTitel} << false;
        QTest::newRow("line dropped after S")
            << S([](Stoerungen &s) { s.auflegenNach = 1; }) << 0 << QList<int>{text::VerlorenNichtsGelesen} << false;
        for (int n : {1, 100, 256})
            QTest::newRow(qPrintable(QStringLiteral("line dropped after %1 characters of the block").arg(n)))
                << S([n](Stoerungen &s) { s.auflegenNachGesendet = n; }) << 0 << QList<int>{text::VerlorenNichtsGelesen}
                << false;
        QTest::newRow("device vanishes while waiting")
            << S([](Stoerungen &s) { s.stumm = true; }) << 200 << QList<int>{text::VerlorenNichtsGelesen} << false;
    }
    void matrix()
    {
        QFETCH(Stoerungen, s);
        QFETCH(int, wegNachMs);
        QFETCH(QList<int>, titel);
        QFETCH(bool, genommen);
        Umgebung u;
        QElapsedTimer uhr;
        uhr.start();
        const TADDaten vorher = lesen(u, s, wegNachMs, [](TADDaten &) {});
        // The silence of 500 ms, stretched by the block's characters at most.
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
        QList<int> nummern = titel;
        for (int &t : nummern)
            if (t == 0)
                t = text::ProgrammTitel;
        ausgangPruefen(u, nummern);
        if (genommen) {
            QCOMPARE(Daten.Alarmdauer, quint8(99));
        } else {
            QVERIFY(Daten == vorher);
        }
    }

    // A value the unit holds but the program does not is brought into range
    // when the data are taken, and the user is told which, by the labels
    // the editors give them.
    void werteAusserhalb()
    {
        Umgebung u;
        lesen(u, Stoerungen{}, 0, [](TADDaten &e) {
            e.Scharfschaltverz = 207;
            e.Ausloeseverz(1) = 205;
        });
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        const QString wirdZu = LadeText(text::WirdZu);
        QCOMPARE(u.dialoge.meldungen.at(0).text,
                 meldungUebernahmeKorrigiert({QStringLiteral("Auslöseverzögerung Schleife 1: 205") + wirdZu + QStringLiteral("199"),
                                              QStringLiteral("Scharfschaltverzögerung: 207") + wirdZu + QStringLiteral("199")}));
        QCOMPARE(Daten.Scharfschaltverz, quint8(199));
        QCOMPARE(Daten.Ausloeseverz(1), quint8(199));
        QCOMPARE(Daten.Alarmdauer, quint8(99));
    }
};

QTEST_MAIN(TestRuecklesestoerungen)
#include "test_ruecklesestoerungen.moc"
