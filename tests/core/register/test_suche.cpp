// The register's search: every word somewhere in the row, in any order,
// whatever the case and the accents, umlauts also written out, phone
// numbers with or without their blanks, the file name too.

#include "core/register/suche.h"

#include <QtTest>

using namespace tad;

namespace {

// Fills one sample row of the register and checks the search against it. Each data row of
// suchen_data runs suchen once: a fresh Anlage gets its search forms, the typed text is cut into
// words, and passt decides whether the row fits. suchform_data and suchform test the folding of
// letters on its own, without an Anlage.
Anlage anlage()
{
    Anlage a;
    a.pfad = QStringLiteral("/kunden/Bad Tölz/kunde_12.dat");
    a.kunde[size_t(Kunde::Bezeichnung)] = QStringLiteral("Müller, Bad Tölz");
    a.kunde[size_t(Kunde::Firma)] = QStringLiteral("Getränke Weiß GmbH");
    a.kunde[size_t(Kunde::Strasse)] = QStringLiteral("Hauptstraße 3");
    a.kunde[size_t(Kunde::Telefon)] = QStringLiteral("089 7654321");
    a.kunde[size_t(Kunde::Fax)] = QStringLiteral("08041/79 12-0");
    a.kunde[size_t(Kunde::Kommentar)] = QStringLiteral("Schlüssel beim Hausmeister");
    // The search must cope with an empty number between two filled ones and with a trailing star;
    // "0800 112233" below still has to find the last one.
    a.rufnummern = {QStringLiteral("0171 2345678"), QString(), QStringLiteral("0800112233*")};
    return a;
}

} // namespace

class TestSuche : public QObject {
    Q_OBJECT
private slots:
    void suchen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("findet");
        QTest::newRow("nothing typed") << "" << true;
        QTest::newRow("words without accents") << "muller tolz" << true;
        QTest::newRow("other order, upper case") << "TÖLZ Müller" << true;
        QTest::newRow("umlaut written out") << "mueller" << true;
        QTest::newRow("sharp s written out") << "weiss strasse" << true;
        QTest::newRow("part of a word") << "getränk" << true;
        QTest::newRow("comment") << "hausmeister" << true;
        QTest::newRow("phone without blanks") << "0897654321" << true;
        QTest::newRow("phone with other blanks") << "089 765 4321" << true;
        QTest::newRow("fax with its slash and dash") << "08041 79120" << true;
        QTest::newRow("number the unit dials") << "0171/2345678" << true;
        QTest::newRow("control-centre number") << "0800 112233" << true;
        QTest::newRow("file name") << "kunde_12" << true;
        QTest::newRow("punctuation only") << " , ; " << true;
        QTest::newRow("one word missing") << "muller koln" << false;
        QTest::newRow("another number") << "0897654322" << false;
        // 4321 ends the phone number and 0804 begins the fax number. Numbers stripped of their
        // blanks must therefore stay apart in the search text, or this input would match.
        QTest::newRow("digits across two numbers") << "43210804" << false;
    }
    void suchen()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, findet);
        Anlage a = anlage();
    // Must run before passt, which is given only a.suchtext and not the fields filled in anlage().
    suchformenSetzen(a);
    QCOMPARE(passt(a.suchtext, suchwoerter(eingabe)), findet);
    }

    void suchform_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        QTest::newRow("umlauts") << "ÄÖÜäöü" << "aouaou";
        // Ae, Oe and Ue fold to the same single letter as the umlaut, so Müller and mueller both
        // end as muller.
        QTest::newRow("written out") << "Aerger Oel Uebel" << "arger ol ubel";
        QTest::newRow("sharp s") << "Straße STRAẞE" << "strasse strasse";
        QTest::newRow("other accents") << "Café Àngel" << "cafe angel";
    }
    void suchform()
    {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QCOMPARE(tad::suchform(text), form);
    }
};

QTEST_GUILESS_MAIN(TestSuche)
#include "test_suche.moc"
