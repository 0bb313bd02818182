/*
 * Lays out a finished history as report lines: title, customer block and file, then for each entry
 * a bold heading with its details indented below. The entries keep the order of the history, which
 * is expected newest first. Free text goes through umbrochen, which turns one text into as many
 * lines as it needs.
 */
#include "verlaufsbericht.h"
#include "core/model/stringtabelle.h"
#include "core/report/kundenblock.h"
#include "core/report/zeilenumbruch.h"

#include <QFileInfo>

namespace tad {

namespace {

// In characters, while the indents below are in millimetres: an indented line is not broken any
// earlier than one at the margin.
constexpr int kBreite = 80;
constexpr double kEinzugMm = 5, kFolgeEinzugMm = 10;

BerichtZeile luecke()
{
    BerichtZeile z;
    z.hoehePt = 12;
    return z;
}

// A text broken at the report's width, its lines indented; continuation
// lines of a long one a little more.
void umbrochen(QList<BerichtZeile> &out, const QString &text, double xMm)
{
    // Each paragraph starts at xMm again, and its continuation lines stand at 10 mm whatever xMm
    // is: at 5 mm for an entry's details, at 0 for the notice of an empty history.
    for (const QString &absatz : text.split(QLatin1Char('\n'))) {
        const QStringList zeilen = Zeilenumbruch(absatz, kBreite).split(QLatin1Char('\n'));
        for (int i = 0; i < zeilen.size(); ++i) {
            BerichtZeile z;
            z.stuecke = {{zeilen.at(i), false}};
            z.xMm = i == 0 ? xMm : kFolgeEinzugMm;
            out << z;
        }
    }
}

// The newest state the history knows of: the customer block comes from it.
const TADDaten *neuesterStand(const Verlauf &v)
{
    // The list is newest first, so the first state found is the newest. The pointer leads into v
    // and holds only as long as v is unchanged.
    for (const Verlaufseintrag &e : v.eintraege)
        if (e.stand)
            return &*e.stand;
    return nullptr;
}

} // namespace

QString verlaufsTitel(const Verlauf &v)
{
    return LadeText(text::VerlaufDruckTitel).arg(v.bezeichnung).trimmed();
}

QList<BerichtZeile> verlaufsBericht(const Verlauf &v, const QDateTime &jetzt)
{
    BerichtZeile titel;
    titel.stuecke = {{LadeText(text::VerlaufSeitenTitel).arg(v.bezeichnung).trimmed(), true}};
    titel.unterstrichen = true;
    titel.rechts = berichtZeit(jetzt);
    QList<BerichtZeile> out{titel, luecke()};
    // With no readable state the customer block is left out and the file follows the title
    // directly.
    if (const TADDaten *d = neuesterStand(v))
        out << kundenblock(*d, standVokabular(*d));
    out << berichtEintrag(LadeText(text::AnlagenDatei), v.datei);
    if (v.eintraege.isEmpty())
        umbrochen(out << luecke(), LadeText(text::VerlaufKeineEintraege), 0);
    for (const Verlaufseintrag &e : v.eintraege) {
        out << luecke();
        QStringList kopf{verlaufZeit(e.zeit), verlaufArt(e)};
        if (const QString ergebnis = verlaufErgebnis(e); !ergebnis.isEmpty())
            kopf << ergebnis;
        // 0 is the default of an entry without a level, so nothing is printed for it.
        if (e.stufe > 0)
            kopf << LadeText(text::StatusFirmware).trimmed() + QLatin1Char(' ') + QString::number(e.stufe);
        if (e.journal)
            kopf << LadeText(text::VerlaufVon).arg(e.journal->techniker, e.journal->rechner);
        BerichtZeile z;
        z.stuecke = {{kopf.join(QStringLiteral("  ")), true}};
        out << z;
        // The message is printed only for a transfer that failed; for one that succeeded the
        // result in the heading is enough.
        if (e.journal && !e.journal->u.erledigt)
            umbrochen(out, e.journal->u.meldung, kEinzugMm);
        // The backups' folder is always the same: the name tells which.
        if (e.sicherung)
            umbrochen(out, LadeText(text::VerlaufSicherungPfad) + QFileInfo(e.sicherung->pfad).fileName(), kEinzugMm);
        if (e.ersterStand)
            umbrochen(out, LadeText(text::VerlaufErsterStand), kEinzugMm);
        for (const VergleichsZeile &a : e.aenderungen)
            umbrochen(out, aenderungText(a), kEinzugMm);
    }
    return out;
}

} // namespace tad
