/*
 * Turns a settings record into the lines of the printed report. Druckzeilen gathers pieces of text
 * in an open line until a line end or a gap closes it, so the order of the calls makes the layout.
 * textBericht puts the title, program version, customer and status before the settings from
 * berichtEinstellungen, and adds the test sections only when a test is given. berichtAlsText
 * flattens finished lines to plain text.
 */
#include "bericht.h"
#include "pruefabschnitt.h"
#include "zeilenumbruch.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

#include "version.h"

#include <QLocale>

namespace tad {

namespace {

constexpr int kHauptTextBreite = 70;
constexpr double kTitelXMm = 30;

QString plain(long long n) { return QString::number(n); }

// The printer as the report drives it: text is added to the open line, a
// line end closes it, and a gap (PCr) closes it at 12 pt, giving an empty
// line when nothing is open.
class Druckzeilen {
public:
    // Empty text adds no piece, but a line end after it still gives a line.
    void text(const QString &s, bool fett = false)
    {
        if (!s.isEmpty())
            m_offen.stuecke.append({s, fett});
    }
    // The new open line starts from the defaults: indent, underline, right-hand text and height
    // apply only to the line they were set on.
    void ende()
    {
        m_zeilen.append(m_offen);
        m_offen = {};
    }
    // Joins whatever is already open, so text added before with text() or PDf() ends up in the
    // same line.
    void zeile(const QString &s)
    {
        text(s);
        ende();
    }
    void zeile(int n) { zeile(LadeText(n)); }
    // PDf: bold, without line end.
    void PDf(const QString &s) { text(s, true); }
    // After open text this only ends that line, at 12 pt; an empty line below it takes a second
    // call.
    void PCr()
    {
        m_offen.hoehePt = 12;
        ende();
    }
    // For setting the format of the line being built, before it is closed.
    BerichtZeile &offen() { return m_offen; }
    QList<BerichtZeile> zeilen() { return m_zeilen; }

private:
    QList<BerichtZeile> m_zeilen;
    BerichtZeile m_offen;
};

// Prints the numbers in the order given, an empty one too, so that each position shows in the
// report.
void rufnummern(Druckzeilen &z, const TADDaten &d, std::initializer_list<int> nummern)
{
    for (int n : nummern) {
        const QString nummer = d.Rufnummer(n).trimmed();
        z.zeile(LadeText(text::BerichtNr) + zahlText(n) + QStringLiteral(": ") + nummer + IsLST(nummer));
    }
}

QString code(const FixText<1> &c)
{
    // "g" alone stands for a blocked code and is printed as a word; other values appear in quotes.
    if (c.str() == QLatin1String("g"))
        return LadeText(text::BerichtGesperrt);
    return QLatin1Char('"') + c.str() + QLatin1Char('"');
}

// Word numbers count from 1: 2 reads index 1. 0 or a number beyond the list gives an empty text
// instead of an access out of range.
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
    // The locale is fixed, so the report does not change with the system's settings.
    return QLocale(QLocale::German, QLocale::Germany).toString(zeit, QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString druckTitel(const TADDaten &d)
{
    // Trimmed so that an empty customer name leaves no blank at the end.
    return LadeText(text::Druckname).arg(titelKunde(d)).trimmed();
}

// A job name is one line: line breaks or tabs of the field do not belong in it.
QString titelKunde(const TADDaten &d) { return d.KdName.str().simplified(); }

QString IsLST(const QString &zeile)
{
    // Blanks after the asterisk do not count: "089 7654321* " is recognised like "089 7654321*".
    return zeile.trimmed().endsWith(QLatin1Char('*')) ? LadeText(text::BerichtLeitstellenbetrieb) : QString();
}

QList<BerichtZeile> textBericht(const TADDaten &d, int firmware, const Vokabular &v, const BerichtKopf &kopf)
{
    Druckzeilen z;
    // 1: the title, underlined, date and time at the right.
    z.offen().xMm = kTitelXMm;
    // Set before zeile() closes the line; afterwards they would apply to the next one.
    z.offen().unterstrichen = true;
    z.offen().rechts = berichtZeit(kopf.zeit);
    z.zeile(text::BerichtTitel);
    z.PCr();
    z.zeile(LadeText(text::ProgrammTitel) + QStringLiteral(" V") + plain(version::major) + QLatin1Char('.')
            + plain(version::minor) + QLatin1Char('.') + plain(version::revision) + LadeText(text::BerichtFirmwarestand)
            + zahlText(firmware));
    z.PCr();
    z.zeile(d.KdBezeichnung.str());
    z.PCr();
    z.zeile(kopf.status);
    z.PCr();
    QList<BerichtZeile> out = z.zeilen();
    // The settings are built with a Druckzeilen of their own, so nothing may be left open in z at
    // this point.
    out << berichtEinstellungen(d, firmware, v);
    if (kopf.pruefung)
        out << pruefungsAbschnitt(*kopf.pruefung) << ablaufAbschnitt(d, v, firmware);
    return out;
}

QList<BerichtZeile> berichtEinstellungen(const TADDaten &d, int firmware, const Vokabular &v)
{
    Druckzeilen z;
    z.zeile(d.Scharf == 1 ? text::BerichtScharf : text::BerichtUnscharf);
    z.PCr();
    z.zeile(d.Waehlverfahren == 0 ? text::BerichtImpulswahl : text::BerichtMehrfrequenzwahl);
    z.PCr();
    // The value is an index into the table of texts. One above 2 prints no text, and the gap after
    // it still follows as an empty line.
    if (d.Waehlart <= 2)
        z.zeile(text::BerichtWaehlarten[d.Waehlart]);
    z.PCr();
    // The stored number is one less than the rings: 0 prints as one ring in the singular, 2 as
    // three rings.
    if (d.Rufannahme != 0)
        z.zeile(LadeText(text::BerichtRufannahmeNach) + zahlText(d.RufannahmeRufe + 1)
                + LadeText(d.RufannahmeRufe == 0 ? text::BerichtRuf : text::BerichtRufen));
    else
        z.zeile(text::BerichtKeineRufannahme);
    z.PCr();
    if (d.Wahlwiederholung == 1) {
        // PDf leaves the line open: the first PCr closes it, and the one after the branch gives
        // the empty line, as in the other case.
        z.PDf(LadeText(text::BerichtEndlosMit) + plain(d.Waehlpause) + LadeText(text::BerichtEndlosPause));
        z.PCr();
    } else {
        z.zeile(text::BerichtKeineEndlos);
    }
    z.PCr();
    // With 0 all ten numbers form one list; otherwise three belong to each loop and number 0 is
    // listed apart, under the heading for all. Number 0 comes last in both cases.
    if (d.Nummernzuordnung == 0) {
        z.zeile(text::BerichtNummernAlle);
        rufnummern(z, d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    } else {
        z.zeile(text::BerichtNummernSchleife[0]);
        rufnummern(z, d, {1, 2, 3});
        z.PCr();
        z.zeile(text::BerichtNummernSchleife[1]);
        rufnummern(z, d, {4, 5, 6});
        z.PCr();
        z.zeile(text::BerichtNummernSchleife[2]);
        rufnummern(z, d, {7, 8, 9});
        z.PCr();
        z.zeile(text::BerichtNummernAlle);
        rufnummern(z, d, {0});
    }
    z.PCr();
    if (d.Relais1 <= 1)
        z.zeile(d.Relais1 == 0 ? text::BerichtRelais1Alarmanlage : text::BerichtRelais1Fernschaltung);
    z.PCr();
    // The pulse duration joins the same line, but only at a firmware level that has this field;
    // ende() closes the line either way. A value above 2 prints no line.
    if (d.Relais2 == 0) {
        z.text(LadeText(text::BerichtRelais2Gehtest));
        if (stufeHat(&TADDaten::ImpulsdauerR2, firmware))
            z.text(LadeText(text::BerichtImpulsdauer) + plain(d.ImpulsdauerR2) + LadeText(text::Sekunden));
        z.ende();
    } else if (d.Relais2 <= 2) {
        z.zeile(d.Relais2 == 1 ? text::BerichtRelais2OhneGehtest : text::BerichtRelais2Fernschaltung);
    }
    z.PCr();
    z.zeile(LadeText(text::BerichtAlarmdauer) + zahlText(d.Alarmdauer) + LadeText(text::Sekunden));
    z.PCr();
    z.zeile(LadeText(text::BerichtScharfschaltverzoegerung) + zahlText(d.Scharfschaltverz) + LadeText(text::Sekunden));
    z.PCr();
    z.zeile(LadeText(text::BerichtNetzausfallverzoegerung) + zahlText(d.Netzausfallverz) + LadeText(text::Minuten));
    z.PCr();
    // Loops count from 1, the tables of texts from 0.
    for (int i = 1; i <= 3; ++i)
        z.zeile(LadeText(text::BerichtAusloeseverzoegerung[i - 1]) + zahlText(d.Ausloeseverz(i))
                + LadeText(text::Sekunden));
    z.PCr();
    for (int i = 1; i <= 3; ++i) {
        // Guards the index into the table of modes: a mode above 5 leaves out the loop's name and
        // mode, while its trigger may still be printed.
        if (d.Schleifenmodus(i) <= 5)
            z.text(LadeText(text::BerichtSchleife) + zahlText(i)
                   + LadeText(text::BerichtSchleifenModi[d.Schleifenmodus(i)]));
        // Only a known trigger ends the line; otherwise the next loop goes on on it.
        if (d.Ausloesung(i) <= 1)
            z.zeile(d.Ausloesung(i) == 0 ? text::BerichtImpulsausloesung : text::BerichtZustandsausloesung);
    }
    z.PCr();
    z.zeile(text::BerichtHaupttext);
    // Trimmed before the quotes go on, and wrapped with them, so both quotes count towards the 70
    // characters.
    const QString haupt = hauptTextWorte(d, v.haupt).trimmed();
    for (const QString &zeile : Zeilenumbruch(QLatin1Char('"') + haupt + QLatin1Char('"'), kHauptTextBreite)
                                    .split(QLatin1Char('\n')))
        z.zeile(zeile);
    z.PCr();
    // The loop texts are listed only when the main text contains an asterisk.
    if (haupt.contains(QLatin1Char('*'))) {
        for (int i = 1; i <= 3; ++i)
            z.zeile(LadeText(text::BerichtSchleifentext[i - 1]) + QLatin1Char('"')
                    + schleifenWort(v.schleife, d.Schleifentext(i)) + QLatin1Char('"'));
        z.PCr();
    }
    z.zeile(d.ScharfMeldung == 1 ? text::BerichtScharfmeldung : text::BerichtKeineScharfmeldung);
    z.PCr();
    // A message of blanks only counts as none; any other is printed as stored, with its blanks.
    if (!d.Nachricht.trimmed().isEmpty()) {
        z.zeile(LadeText(text::BerichtNachricht) + d.Nachricht.str());
        z.PCr();
    }
    z.zeile(LadeText(text::BerichtAktivierungscode) + code(d.Aktivierungscode));
    z.PCr();
    z.zeile(LadeText(text::BerichtBestaetigungscode) + code(d.Bestaetigungscode));
    z.PCr();
    // The personal codes are never printed, whatever the record holds.
    const QString verdeckt(4, QLatin1Char('*'));
    // Both lines carry the same four asterisks, so not even the length of a code, or that one is
    // empty, can be seen.
    z.zeile(LadeText(text::BerichtCodeNeu) + verdeckt);
    z.zeile(LadeText(text::BerichtCodeAlt) + verdeckt);
    return z.zeilen();
}

// Indent, bold, underline and height are lost here; the right-hand text follows after two blanks.
// Each line ends with a line break, the last one too.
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
