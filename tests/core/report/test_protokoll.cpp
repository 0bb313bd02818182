// The commissioning record after a checked programming: besides customer,
// level, date and the result of the check it holds what was programmed,
// as the text report says it (the same lines, not a second wording), the
// findings and what the unit does for each event, and the lines for
// place, date and both signatures; no personal code in clear. Its title is
// also the name its PDF is offered under.

#include "core/check/verhalten.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/report/bericht.h"
#include "core/report/protokoll.h"

#include <QtTest>

using namespace tad;

namespace {

Vokabular vokabular(int firmware) { return vokabularFuer(firmware, Stringtabelle::eingebaut(), 0); }

const QDateTime kZeit(QDate(2026, 12, 22), QTime(9, 30));

TADDaten anlage()
{
    const Vokabular v = vokabular(7);
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("1234"));
    d.KdBezeichnung = QStringLiteral("Lager Nord");
    d.KdName = QStringLiteral("Müller GmbH");
    d.Rufnummer(1) = QStringLiteral("0421 12345");
    d.Rufnummer(2) = QStringLiteral("0421 999*");
    d.Nachricht = QStringLiteral("4711");
    d.Schleifenmodus(2) = 0;
    d.Alarmdauer = 45;
    d.CodeNeu = QStringLiteral("8642");
    d.CodeAlt = QStringLiteral("9753");
    return d;
}

QStringList texte(const QList<BerichtZeile> &zeilen)
{
    QStringList t;
    for (const BerichtZeile &z : zeilen)
        t << z.text();
    return t;
}

// Where the lines of teil stand in ganz one after the other, or -1.
qsizetype blockStelle(const QStringList &ganz, const QStringList &teil)
{
    for (qsizetype i = 0; i + teil.size() <= ganz.size(); ++i)
        if (ganz.mid(i, teil.size()) == teil)
            return i;
    return -1;
}

QList<VergleichsZeile> abweichung()
{
    VergleichsZeile z;
    z.feld = QStringLiteral("Alarmdauer");
    z.links = QStringLiteral("45 s");
    z.rechts = QStringLiteral("46 s");
    z.gleich = false;
    return {z};
}

} // namespace

class TestProtokoll : public QObject {
    Q_OBJECT
    QList<BerichtZeile> protokoll(const TADDaten &d, const QList<VergleichsZeile> &pruefung = {})
    {
        const Vokabular v = vokabular(7);
        return inbetriebnahmeProtokoll(d, 7, kZeit, pruefung, v, {});
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // What was programmed, word for word as the text report has it after
    // its own head (title, version, designation, file).
    void enthaeltDieEinstellungenDesBerichts()
    {
        const TADDaten d = anlage();
        const Vokabular v = vokabular(7);
        const QStringList bericht = texte(textBericht(d, 7, v, {QStringLiteral("/daten/nord.dat"), kZeit}));
        const qsizetype ab = bericht.indexOf(LadeText(d.Scharf == 1 ? text::BerichtScharf : text::BerichtUnscharf));
        QVERIFY(ab > 0);
        const QStringList einstellungen = bericht.mid(ab);
        const QStringList t = texte(protokoll(d));
        const qsizetype stelle = blockStelle(t, einstellungen);
        QVERIFY2(stelle > 0, qPrintable(t.join('\n')));
        // Under a heading of its own, after the result of the check.
        QCOMPARE(t.at(stelle - 1), LadeText(text::ProtokollEinstellungen));
        QVERIFY(t.indexOf(LadeText(text::GeraetStimmt)) < stelle);
        for (const QString &teil : {QStringLiteral("0421 12345"), QStringLiteral("0421 999* für Leitstellenbetrieb."),
                                    QStringLiteral("4711")})
            QVERIFY2(t.join('\n').contains(teil), qPrintable(teil));
    }

    // What the unit does for each event, as the check says it.
    void enthaeltDenAblauf()
    {
        const TADDaten d = anlage();
        const Vokabular v = vokabular(7);
        QStringList ablauf;
        for (Ereignis e : alleEreignisse()) {
            ablauf << ereignisTitel(d, v, e);
            for (const Aussage &a : verhalten(d, v, 7, e))
                ablauf << a.text;
        }
        QVERIFY(ablauf.size() > 6);
        const QStringList t = texte(protokoll(d));
        const qsizetype ueberschrift = t.indexOf(LadeText(text::AblaufBeiAlarm));
        QVERIFY(ueberschrift > 0);
        // Each in its order; a long line may be broken.
        const QString danach = t.mid(ueberschrift + 1).join(' ').simplified();
        qsizetype pos = 0;
        for (const QString &z : ablauf) {
            const qsizetype gefunden = danach.indexOf(z.simplified(), pos);
            QVERIFY2(gefunden >= 0, qPrintable(z));
            pos = gefunden + z.simplified().size();
        }
    }

    // The last lines: place and date, the installer's and the customer's
    // signature, each on a line to write on; the whole block on one page.
    void endetMitOrtDatumUndUnterschriften()
    {
        const QList<BerichtZeile> p = protokoll(anlage(), abweichung());
        const QStringList t = texte(p);
        const QStringList beschriftungen = {LadeText(text::ProtokollOrtDatum), LadeText(text::ProtokollUnterschrift),
                                            LadeText(text::ProtokollUnterschriftKunde)};
        qsizetype i = t.size() - 1;
        for (qsizetype k = beschriftungen.size() - 1; k >= 0; --k) {
            QCOMPARE(t.at(i), beschriftungen.at(k));
            QVERIFY2(t.at(i - 1).startsWith(QStringLiteral("____")), qPrintable(t.at(i - 1)));
            i -= 2;
            while (t.at(i).isEmpty())
                --i;
        }
        // From the first writing line on, every line keeps to the next one.
        const qsizetype block = t.indexOf(QRegularExpression(QStringLiteral("^_+$")));
        for (qsizetype k = block; k + 1 < p.size(); ++k)
            QVERIFY2(p.at(k).mitFolgender, qPrintable(QString::number(k)));
        QVERIFY(!p.constLast().mitFolgender);
        // The difference of the check is still there.
        QVERIFY(t.join('\n').contains(QStringLiteral("Alarmdauer: PC 45 s, Gerät 46 s")));
    }

    void keinCodeImKlartext()
    {
        const QString alles = texte(protokoll(anlage())).join('\n');
        for (const QString &code : {QStringLiteral("8642"), QStringLiteral("9753")})
            QVERIFY2(!alles.contains(code), qPrintable(code));
        QVERIFY(alles.contains(QStringLiteral("Neue Codenummer: ****")));
    }

    void titel_data()
    {
        QTest::addColumn<QString>("kunde");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Kunde") << "Müller GmbH" << "Inbetriebnahmeprotokoll Müller GmbH 22.12.2026";
        QTest::newRow("ohne Kunde") << "" << "Inbetriebnahmeprotokoll 22.12.2026";
        QTest::newRow("Leerzeichen und Tabulator") << "  A\tB " << "Inbetriebnahmeprotokoll A B 22.12.2026";
    }
    // The title heads the record (date and time at the right) and names its PDF.
    void titel()
    {
        QFETCH(QString, kunde);
        QFETCH(QString, titel);
        TADDaten d = anlage();
        d.KdName = kunde;
        QCOMPARE(protokollTitel(d, kZeit), titel);
        const QList<BerichtZeile> p = protokoll(d);
        QCOMPARE(p.at(0).text(), titel);
        QVERIFY(p.at(0).unterstrichen);
        QCOMPARE(p.at(0).rechts, QStringLiteral("22.12.2026 09:30"));
    }
};

QTEST_GUILESS_MAIN(TestProtokoll)
#include "test_protokoll.moc"
