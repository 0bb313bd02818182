/*
 * Builds the default record and checks its byte image: the total length, the leading mark and the
 * text field behind it.
 */
#include "model/feldtabelle.h"
#include "model/programmzustand.h"
#include "model/stringtabelle.h"
#include "model/vokabular.h"
#include "model/werkscode.h"

#include <QtTest>

using namespace tad;

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void defaultImage();
};

void TestRecord::defaultImage()
{
    ProgrammzustandStartwerte();
    WortschatzLaden();
    DatenStandard();
    const QByteArray b = datenZuBytes(Daten);
    QCOMPARE(b.size(), 1437);
    QCOMPARE(b.left(5), QByteArray("TAD04"));
    // Blanks fill the field: 5 letters and 35 blanks make 40 bytes.
    QCOMPARE(b.mid(5, 40), QByteArray("Kunde").leftJustified(40, ' '));
}

QTEST_GUILESS_MAIN(TestRecord)
#include "test_record.moc"
