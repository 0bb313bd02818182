#include "bericht.h"
#include "pruefabschnitt.h"
#include "zeilenumbruch.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

#include "version.h"

#include <QLocale>

namespace tad {

namespace {

constexpr int kProgrammTitel = 9500;
constexpr int kHauptTextBreite = 70;
constexpr double kTitelXMm = 30;

QString plain(long long n) { return QString::number(n); }

// The printer as the report drives it: text is added to the open line, a
// line end closes it, and a gap (PCr) closes it at 12 pt, giving an empty
// line when nothing is open.
class Druckzeilen {
public:
    void text(const QString &s, bool fett = false)
    {
        if (!s.isEmpty())
            m_offen.stuecke.append({s, fett});
    }
    void ende()
    {
        m_zeilen.append(m_offen);
        m_offen = {};
    }
    void zeile(const QString &s)
    {
        text(s);
        ende();
    }
    void zeile(int n) { zeile(LadeText(n)); }
    // PDf: bold, without line end.
    void PDf(const QString &s) { text(s, true); }
    void PCr()
    {
        m_offen.hoehePt = 12;
        ende();
    }
    BerichtZeile &offen() { return m_offen; }
    QList<BerichtZeile> zeilen() { return m_zeilen; }

private:
    QList<BerichtZeile> m_zeilen;
    BerichtZeile m_offen;
};

void rufnummern(Druckzeilen &z, const TADDaten &d, std::initializer_list<int> nummern)
{
    for (int n : nummern) {
        const QString nummer = d.Rufnummer(n).trimmed();
        z.zeile(LadeText(2630) + zahlText(n) + QStringLiteral(": ") + nummer + IsLST(nummer));
    }
}

QString code(const FixText<1> &c)
{
    if (c.str() == QLatin1String("g"))
        return LadeText(2900);
    return QLatin1Char('"') + c.str() + QLatin1Char('"');
}

QString schleifenWort(const QStringList &schleife, int wort)
{
    return wort >= 1 && wort <= schleife.size() ? schleife.at(wort - 1) : QString();
}

} // namespace

QString BerichtZeile::text() const
{
    QString s;
    for (const BerichtStueck &t : stuecke)
        s += t.text;
    return s;
}

QString berichtZeit(const QDateTime &zeit)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(zeit, QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString druckTitel(const TADDaten &d)
{
    constexpr int kTitel = 9394;
    return LadeText(kTitel).arg(titelKunde(d)).trimmed();
}

// A job name is one line: line breaks or tabs of the field do not belong in it.
QString titelKunde(const TADDaten &d) { return d.KdName.str().simplified(); }

QString IsLST(const QString &zeile)
{
    return zeile.trimmed().endsWith(QLatin1Char('*')) ? LadeText(2635) : QString();
}

QList<BerichtZeile> textBericht(const TADDaten &d, int firmware, const Vokabular &v, const BerichtKopf &kopf)
{
    Druckzeilen z;
    // 1: the title, underlined, date and time at the right.
    z.offen().xMm = kTitelXMm;
    z.offen().unterstrichen = true;
    z.offen().rechts = berichtZeit(kopf.zeit);
    z.zeile(2500);
    z.PCr();
    z.zeile(LadeText(kProgrammTitel) + QStringLiteral(" V") + plain(version::major) + QLatin1Char('.')
            + plain(version::minor) + QLatin1Char('.') + plain(version::revision) + LadeText(2505)
            + zahlText(firmware));
    z.PCr();
    z.zeile(d.KdBezeichnung.str());
    z.PCr();
    z.zeile(kopf.status);
    z.PCr();
    QList<BerichtZeile> out = z.zeilen();
    out << berichtEinstellungen(d, firmware, v);
    if (kopf.pruefung)
        out << pruefungsAbschnitt(*kopf.pruefung) << ablaufAbschnitt(d, v, firmware);
    return out;
}

QList<BerichtZeile> berichtEinstellungen(const TADDaten &d, int firmware, const Vokabular &v)
{
    Druckzeilen z;
    z.zeile(d.Scharf == 1 ? 2510 : 2520);
    z.PCr();
    z.zeile(d.Waehlverfahren == 0 ? 2530 : 2540);
    z.PCr();
    if (d.Waehlart <= 2)
        z.zeile(2550 + 10 * d.Waehlart);
    z.PCr();
    if (d.Rufannahme != 0)
        z.zeile(LadeText(2580) + zahlText(d.RufannahmeRufe + 1) + LadeText(d.RufannahmeRufe == 0 ? 2590 : 2600));
    else
        z.zeile(2610);
    z.PCr();
    if (d.Wahlwiederholung == 1) {
        z.PDf(LadeText(2612) + plain(d.Waehlpause) + LadeText(2613));
        z.PCr();
    } else {
        z.zeile(2614);
    }
    z.PCr();
    if (d.Nummernzuordnung == 0) {
        z.zeile(2620);
        rufnummern(z, d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    } else {
        z.zeile(2640);
        rufnummern(z, d, {1, 2, 3});
        z.PCr();
        z.zeile(2650);
        rufnummern(z, d, {4, 5, 6});
        z.PCr();
        z.zeile(2660);
        rufnummern(z, d, {7, 8, 9});
        z.PCr();
        z.zeile(2620);
        rufnummern(z, d, {0});
    }
    z.PCr();
    if (d.Relais1 <= 1)
        z.zeile(d.Relais1 == 0 ? 2670 : 2680);
    z.PCr();
    if (d.Relais2 == 0) {
        z.text(LadeText(2690));
        if (stufeHat(&TADDaten::ImpulsdauerR2, firmware))
            z.text(LadeText(2695) + plain(d.ImpulsdauerR2) + LadeText(2720));
        z.ende();
    } else if (d.Relais2 <= 2) {
        z.zeile(d.Relais2 == 1 ? 2700 : 2710);
    }
    z.PCr();
    z.zeile(LadeText(2740) + zahlText(d.Alarmdauer) + LadeText(2720));
    z.PCr();
    z.zeile(LadeText(2750) + zahlText(d.Scharfschaltverz) + LadeText(2720));
    z.PCr();
    z.zeile(LadeText(2760) + zahlText(d.Netzausfallverz) + LadeText(2730));
    z.PCr();
    for (int i = 1; i <= 3; ++i)
        z.zeile(LadeText(2770 + 10 * (i - 1)) + zahlText(d.Ausloeseverz(i)) + LadeText(2720));
    z.PCr();
    static constexpr int kModus[] = {2810, 2815, 2820, 2825, 2830, 2835};
    for (int i = 1; i <= 3; ++i) {
        if (d.Schleifenmodus(i) <= 5)
            z.text(LadeText(2800) + zahlText(i) + LadeText(kModus[d.Schleifenmodus(i)]));
        // Only a known trigger ends the line; otherwise the next loop goes on on it.
        if (d.Ausloesung(i) <= 1)
            z.zeile(d.Ausloesung(i) == 0 ? 2840 : 2845);
    }
    z.PCr();
    z.zeile(2850);
    const QString haupt = hauptTextWorte(d, v.haupt).trimmed();
    for (const QString &zeile : Zeilenumbruch(QLatin1Char('"') + haupt + QLatin1Char('"'), kHauptTextBreite)
                                    .split(QLatin1Char('\n')))
        z.zeile(zeile);
    z.PCr();
    if (haupt.contains(QLatin1Char('*'))) {
        for (int i = 1; i <= 3; ++i)
            z.zeile(LadeText(2860 + 10 * (i - 1)) + QLatin1Char('"') + schleifenWort(v.schleife, d.Schleifentext(i))
                    + QLatin1Char('"'));
        z.PCr();
    }
    z.zeile(d.ScharfMeldung == 1 ? 2882 : 2884);
    z.PCr();
    if (!d.Nachricht.trimmed().isEmpty()) {
        z.zeile(LadeText(2890) + d.Nachricht.str());
        z.PCr();
    }
    z.zeile(LadeText(2910) + code(d.Aktivierungscode));
    z.PCr();
    z.zeile(LadeText(2920) + code(d.Bestaetigungscode));
    z.PCr();
    // The personal codes are never printed, whatever the record holds.
    const QString verdeckt(4, QLatin1Char('*'));
    z.zeile(LadeText(2930) + verdeckt);
    z.zeile(LadeText(2940) + verdeckt);
    return z.zeilen();
}

QString berichtAlsText(const QList<BerichtZeile> &zeilen)
{
    QString out;
    for (const BerichtZeile &z : zeilen) {
        out += z.text();
        if (!z.rechts.isEmpty())
            out += QStringLiteral("  ") + z.rechts;
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace tad
