#include "pruefabschnitt.h"
#include "zeilenumbruch.h"
#include "core/model/stringtabelle.h"

namespace tad {

namespace {
constexpr int kTitel = 9941, kKeine = 9933;
constexpr int kBreite = 70;
constexpr double kFolgeEinzugMm = 5;
} // namespace

QList<BerichtZeile> pruefungsAbschnitt(const QList<Befund> &befunde)
{
    QList<BerichtZeile> out;
    BerichtZeile luecke;
    luecke.hoehePt = 12;
    BerichtZeile titel;
    titel.stuecke = {{LadeText(kTitel), true}};
    out << luecke << titel;
    QStringList eintraege;
    for (const Befund &b : befunde)
        eintraege << schwereText(b.schwere) + QStringLiteral(": ") + b.text;
    if (eintraege.isEmpty())
        eintraege << LadeText(kKeine);
    for (const QString &e : eintraege) {
        const QStringList zeilen = Zeilenumbruch(e, kBreite).split(QLatin1Char('\n'));
        for (int i = 0; i < zeilen.size(); ++i) {
            BerichtZeile z;
            z.stuecke = {{zeilen.at(i), false}};
            z.xMm = i == 0 ? 0 : kFolgeEinzugMm;
            out << z;
        }
    }
    return out;
}

} // namespace tad
