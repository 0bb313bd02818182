/*
 * Turns the findings and the unit's behaviour per event into report lines. Running text passes
 * through umbrochen, which wraps it and indents the continuation lines. The two section builders
 * each start with a gap and a heading; the stand-alone page reuses both but replaces the first
 * one's opening with its own title.
 */
#include "pruefabschnitt.h"
#include "zeilenumbruch.h"
#include "core/check/verhalten.h"
#include "core/model/stringtabelle.h"

namespace tad {

namespace {
constexpr int kBreite = 70;
constexpr double kFolgeEinzugMm = 5;

BerichtZeile luecke()
{
    BerichtZeile z;
    z.hoehePt = 12;
    return z;
}

BerichtZeile fett(const QString &text)
{
    BerichtZeile z;
    z.stuecke = {{text, true}};
    return z;
}

// A text broken like the main text, its continuation lines indented.
void umbrochen(QList<BerichtZeile> &out, const QString &text, double xMm)
{
    // One entry becomes one report line per wrapped piece. A statement placed at 5 mm continues at
    // 10 mm, so the start of each entry stands out.
    const QStringList zeilen = Zeilenumbruch(text, kBreite).split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        BerichtZeile z;
        z.stuecke = {{zeilen.at(i), false}};
        z.xMm = xMm + (i == 0 ? 0 : kFolgeEinzugMm);
        out << z;
    }
}
} // namespace

QList<BerichtZeile> pruefungsAbschnitt(const QList<Befund> &befunde)
{
    QList<BerichtZeile> out{luecke(), fett(LadeText(text::PruefungDerEinstellungen))};
    if (befunde.isEmpty())
        umbrochen(out, LadeText(text::KeineAuffaelligkeiten), 0);
    for (const Befund &b : befunde)
        umbrochen(out, schwereText(b.schwere) + QStringLiteral(": ") + b.text, 0);
    return out;
}

QList<BerichtZeile> ablaufAbschnitt(const TADDaten &d, const Vokabular &v, int stufe)
{
    BerichtZeile ueberschrift = fett(LadeText(text::AblaufBeiAlarm));
    // Keeps the heading on the page of the first event's title.
    ueberschrift.mitFolgender = true;
    QList<BerichtZeile> out{luecke(), ueberschrift};
    for (Ereignis e : alleEreignisse()) {
        const QList<Aussage> aussagen = verhalten(d, v, stufe, e);
        // An event's title does not end a page when its statements follow.
        const qsizetype titel = out.size();
        umbrochen(out, ereignisTitel(d, v, e), 0);
        // A wrapped title may take several lines, so the marks run from the index noted before it
        // was added to the end of the list. Its last line is thereby tied to the first statement.
        // Without statements nothing is marked, and the title does not cling to the next event.
        for (qsizetype i = titel; i < out.size() && !aussagen.isEmpty(); ++i)
            out[i].mitFolgender = true;
        for (const Aussage &a : aussagen)
            umbrochen(out, a.text, kFolgeEinzugMm);
    }
    return out;
}

QList<BerichtZeile> pruefungsSeite(const TADDaten &d, const Vokabular &v, int stufe, const QList<Befund> &befunde,
                                   const QDateTime &zeit)
{
    BerichtZeile titel = fett(LadeText(text::PruefungDerEinstellungen));
    titel.unterstrichen = true;
    titel.rechts = berichtZeit(zeit);
    QList<BerichtZeile> out{titel, luecke()};
    umbrochen(out, d.KdBezeichnung.trimmed(), 0);
    const QList<BerichtZeile> abschnitt = pruefungsAbschnitt(befunde);
    // The page has its own title: the section goes on without its heading.
    out << luecke();
    // Skips the gap and the heading, the first two lines pruefungsAbschnitt produces; a change to
    // its opening must be matched here.
    out << abschnitt.mid(2);
    out << ablaufAbschnitt(d, v, stufe);
    return out;
}

} // namespace tad
