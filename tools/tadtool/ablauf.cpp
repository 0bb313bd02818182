/*
 * Carries out "ablauf": loads one record file and prints, for a chosen event or for every one, the
 * statements derived from that record. The loaded record, its vocabulary and the firmware level
 * are shared program state, so the helpers that read them work only after laden has run. Text
 * output goes straight through verhaltenAlsText. JSON output is built from the inside out, bases
 * into statements, statements and their timeline into events, events into one object.
 */
#include "ablauf.h"
#include "befehle.h"
#include "dateiarbeit.h"

#include "core/check/verhalten.h"
#include "core/check/zeitleiste.h"
#include "core/model/programmzustand.h"
#include "core/model/feldtabelle.h"
#include "core/model/jsonschreiber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tadtool {

using namespace tad;

namespace {

// Three shapes come out of this: a Feld basis carries "feld" and "index", NichtFestgelegt carries
// neither, and each other kind carries "nummer". The field pointer is followed only for Feld.
QJsonObject grundlageJson(const Grundlage &g)
{
    QJsonObject o{{QStringLiteral("art"), grundlageArtName(g.art)}, {QStringLiteral("text"), grundlageText(g)}};
    if (g.art == Grundlage::Art::Feld) {
        o.insert(QStringLiteral("feld"), QString::fromLatin1(g.feld.feld->name));
        o.insert(QStringLiteral("index"), g.feld.index);
    } else if (g.art != Grundlage::Art::NichtFestgelegt) {
        o.insert(QStringLiteral("nummer"), g.nummer);
    }
    return o;
}

QJsonObject aussageJson(const Aussage &a)
{
    QJsonArray grundlagen;
    for (const Grundlage &g : a.grundlagen)
        grundlagen.append(grundlageJson(g));
    QJsonObject o{{QStringLiteral("schritt"), schrittName(a.schritt)},
                  {QStringLiteral("text"), a.text},
                  {QStringLiteral("grundlagen"), grundlagen},
                  {QStringLiteral("nicht_festgelegt"), a.nichtFestgelegt()}};
    // The key is left out when a statement has no time. A waiting time of 5 seconds gives
    // "zeit":{"art":"wartezeit","sekunden":5}; whatever is neither Keine nor Wartezeit is written
    // as "dauer", so a further kind of time would need its own case here.
    if (a.zeit.art != Zeitangabe::Art::Keine)
        o.insert(QStringLiteral("zeit"), QJsonObject{{QStringLiteral("art"), a.zeit.art == Zeitangabe::Art::Wartezeit
                                                                                 ? QStringLiteral("wartezeit")
                                                                                 : QStringLiteral("dauer")},
                                                     {QStringLiteral("sekunden"), a.zeit.sekunden}});
    if (!a.kurz.isEmpty())
        o.insert(QStringLiteral("kurz"), a.kurz);
    return o;
}

QJsonObject ereignisJson(Ereignis e)
{
    const QList<Aussage> aussagen = verhalten(Daten, zustand().vokabular(), gFirmware, e);
    QJsonArray liste, punkte;
    for (const Aussage &a : aussagen)
        liste.append(aussageJson(a));
    // The timeline is computed from the same list that is written under "aussagen", so the two
    // belong together; do not filter or reorder one alone.
    for (const Zeitpunkt &p : zeitleiste(aussagen))
        punkte.append(QJsonObject{{QStringLiteral("aussage"), p.aussage},
                                  {QStringLiteral("ab"), p.abS},
                                  {QStringLiteral("bis"), p.bisS},
                                  {QStringLiteral("reihe"), p.reihe},
                                  {QStringLiteral("nebenher"), p.nebenher}});
    return {{QStringLiteral("ereignis"), ereignisName(e)},
            {QStringLiteral("titel"), ereignisTitel(Daten, zustand().vokabular(), e)},
            {QStringLiteral("aussagen"), liste},
            {QStringLiteral("zeitleiste"), punkte}};
}

QList<Ereignis> gewaehlteEreignisse(const Aufruf &a)
{
    const auto wert = a.werte.constFind(QStringLiteral("--ereignis"));
    if (wert == a.werte.constEnd())
        return QList<Ereignis>(alleEreignisse().begin(), alleEreignisse().end());
    // The name was checked with every option's value before the command ran.
    return {*ereignisNamens(*wert)};
}
} // namespace

int ablauf(const Lauf &l)
{
    const QList<Ereignis> ereignisse = gewaehlteEreignisse(l.a);
    const QString &pfad = l.a.dateien.at(0);
    // This must come before either output branch, since both read Daten and gFirmware.
    laden(pfad, l.a.firmware, l.err);
    if (l.a.json) {
        QJsonArray liste;
        for (Ereignis e : ereignisse)
            liste.append(ereignisJson(e));
        const QJsonObject o{{QStringLiteral("datei"), pfad},
                            {QStringLiteral("gFirmware"), int(gFirmware)},
                            {QStringLiteral("ereignisse"), liste}};
        // The compact form has no line breaks of its own, so a call yields exactly one line
        // however many events it holds.
        l.out << QString::fromUtf8(jsonSteuerzeichenMaskiert(QJsonDocument(o).toJson(QJsonDocument::Compact))) << '\n';
        return kErfolg;
    }
    // The separator goes before each event but the first: three events get two blank lines, with
    // none at the start or end.
    for (int i = 0; i < ereignisse.size(); ++i)
        // The record's texts that reach the statements are keys and words of the vocabulary: nothing to escape.
        l.out << (i > 0 ? QStringLiteral("\n") : QString())
              << verhaltenAlsText(Daten, zustand().vokabular(), gFirmware, ereignisse.at(i), true);
    return kErfolg;
}

} // namespace tadtool
