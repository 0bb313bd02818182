// The rows of the data block's places: at every level each place, and each
// bit of a flag character, belongs to one row at most, inside a block whose
// length one character can tell.

#include "core/link/blockplaetze.h"
#include "core/link/datenblock.h"

#include <QTest>

using namespace tad;

class TestBlockplaetze : public QObject {
    Q_OBJECT
private slots:
    void keinPlatzDoppelt()
    {
        for (int stufe = 0; stufe <= kHoechsteFirmware; ++stufe) {
            // The length character holds the number of data characters.
            QVERIFY2(datenLaenge(stufe) <= 255, qPrintable(QString::number(stufe)));
            QHash<int, QString> belegt; // place * 8 + bit
            // bit -1: the whole place.
            const auto belegen = [&](int platz, int bit, const char *name) {
                QVERIFY2(platz >= 0 && platz < datenLaenge(stufe), name);
                for (int b = bit < 0 ? 0 : bit; b <= (bit < 0 ? 7 : bit); ++b) {
                    const int k = platz * 8 + b;
                    QVERIFY2(!belegt.contains(k), qPrintable(QStringLiteral("%1 meets %2 at %3, level %4")
                                                                 .arg(QLatin1String(name), belegt.value(k))
                                                                 .arg(platz)
                                                                 .arg(stufe)));
                    belegt.insert(k, QLatin1String(name));
                }
            };
            for (const Blockplatz &p : blockplaetze()) {
                if (!blockHat(p, stufe))
                    continue;
                for (int element : platzElemente(p)) {
                    const int platz = platzVon(p, element, stufe);
                    switch (p.art) {
                    case Blockart::Bit:
                    case Blockart::Schalter: belegen(platz, bitVon(p, element), p.feld.name); break;
                    case Blockart::Bitpaar:
                        belegen(platz, bitVon(p, element), p.feld.name);
                        belegen(platz, bitVon(p, element) + 1, p.feld.name);
                        break;
                    case Blockart::Waehlart:
                        belegen(platz, 0, p.feld.name);
                        belegen(platz, 1, p.feld.name);
                        break;
                    case Blockart::Relais2:
                        belegen(platz, 4, p.feld.name);
                        belegen(platz + 1, 7, p.feld.name);
                        break;
                    default:
                        for (int i = 0; i < platzAnzahl(p); ++i)
                            belegen(platz + i, -1, p.feld.name);
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBlockplaetze)
#include "test_blockplaetze.moc"
