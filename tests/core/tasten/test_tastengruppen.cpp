// The rows of the key groups: a unit must be able to tell every group from
// its first keys, and every value the editors allow must have its keys.

#include "core/model/feldtabelle.h"
#include "core/tasten/tastengruppen.h"

#include <QTest>

using namespace tad;

class TestTastengruppen : public QObject {
    Q_OBJECT
private slots:
    // No head a unit of some level knows begins another one (a reader
    // could not tell which group it reads), and none begins with the "0"
    // that ends the string.
    void koepfeEindeutig()
    {
        for (int stufe = 0; stufe <= kHoechsteFirmware; ++stufe) {
            QList<QByteArray> koepfe;
            for (const Tastengruppe &g : tastengruppen()) {
                if (!stufeHat(g.feld, stufe))
                    continue;
                // The loop modes' groups share their head (the loop's digit comes last).
                QSet<QByteArray> eigene;
                for (int element : gruppenElemente(g)) {
                    const QByteArray kopf = gruppenKopf(g, element);
                    if (g.art == Tastenart::Auswahl || g.art == Tastenart::Schalter)
                        for (const char *t = g.tasten; *t; ++t)
                            eigene << kopf + *t;
                    else
                        eigene << kopf;
                }
                koepfe += eigene.values();
            }
            for (const QByteArray &a : koepfe) {
                QVERIFY2(!a.startsWith('0'), a.constData());
                for (const QByteArray &b : koepfe)
                    if (&a != &b)
                        QVERIFY2(!b.startsWith(a),
                                 (a + " begins " + b + " at level " + QByteArray::number(stufe)).constData());
            }
        }
    }

    // A choice sends one group per value: every value of the field's range
    // has its key, and there is none beyond it.
    void auswahlDeckt()
    {
        for (const Tastengruppe &g : tastengruppen())
            if (g.art == Tastenart::Auswahl || g.art == Tastenart::Schalter)
                QVERIFY2(int(qstrlen(g.tasten)) == g.feld.max + 1, g.feld.name);
    }
};

QTEST_GUILESS_MAIN(TestTastengruppen)
#include "test_tastengruppen.moc"
