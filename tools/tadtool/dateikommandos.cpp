/*
 * Carries out the commands that work on files: most load a file into the shared record, derive
 * their output from it and return an exit code. Because laden overwrites that record, a command
 * finishes with one file before it loads the next, or copies what it still needs. Commands for
 * many files hand their work to jedeDatei, which reports a Fehler and goes on; in the others a
 * Fehler ends the command. Where output paths are derived from the input names, they are checked
 * for all files before the first one is loaded. Text goes to out, bytes to raw, messages to err.
 */
#include "dateikommandos.h"
#include "anschluss.h"
#include "anzeige.h"
#include "befehle.h"
#include "bericht.h"
#include "dateiarbeit.h"
#include "fehler.h"
#include "standardkanaele.h"

#include "core/check/einstellungspruefung.h"
#include "core/link/datenblock.h"
#include "core/model/ausgabeziel.h"
#include "core/model/dateieinlesen.h"
#include "core/model/feldtabelle.h"
#include "core/model/jsonschreiber.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vergleich.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace tadtool {

using namespace tad;

namespace {

// A saved block with anything before it; far more than a unit ever sends.
constexpr qint64 kBlockHoechstens = 1 << 20;

QByteArray json(const TADDaten &d) { return datenAlsJson(d, {{QStringLiteral("gFirmware"), int(gFirmware)}}); }

// One object on one line, with the file it came from (show with several files).
QByteArray jsonZeile(const TADDaten &d, const QString &datei)
{
    return datenAlsJson(d, {{QStringLiteral("gFirmware"), int(gFirmware)}, {QStringLiteral("datei"), datei}},
                        JsonForm::EineZeile);
}

QString wertText(const QJsonValue &v)
{
    // QJsonDocument takes an array or an object at its top, so a single value is wrapped in an
    // array and the brackets are cut off again: 5 becomes [5] and then 5, while a string keeps its
    // quotes. A value that is an array itself keeps its brackets.
    const QByteArray liste = jsonSteuerzeichenMaskiert(
        QJsonDocument(v.isArray() ? v.toArray() : QJsonArray{v}).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(v.isArray() ? liste : liste.mid(1).chopped(1));
}

// The findings of the record just loaded, checked at its own level; a
// level given with --firmware is the unit's, whose differences are named.
QList<Befund> befundeDesGeladenen(std::optional<int> geraet)
{
    return einstellungenPruefen({Daten, zustand().vokabular(), gFirmware, Werkscode(), geraet});
}

QByteArray befundeAlsJson(const QString &datei, const QList<Befund> &befunde)
{
    QJsonArray liste;
    for (const Befund &b : befunde)
        liste.append(QJsonObject{{QStringLiteral("schwere"), schwereText(b.schwere)},
                                 {QStringLiteral("text"), b.text},
                                 {QStringLiteral("feld"), QString::fromLatin1(b.feld.feld->name)},
                                 {QStringLiteral("index"), b.feld.index}});
    return jsonSteuerzeichenMaskiert(
        QJsonDocument(QJsonObject{{QStringLiteral("datei"), datei}, {QStringLiteral("befunde"), liste}})
            .toJson(QJsonDocument::Compact));
}

} // namespace

int neu(const Lauf &l)
{
    starten(l.a.firmware);
    speichern(l.a.dateien.at(0));
    return kErfolg;
}

int zeigen(const Lauf &l)
{
    // The number of names decides the form, not the number of files that load: with two names of
    // which one fails, the other still comes out as a single line with its file name.
    const bool mehrere = l.a.dateien.size() > 1;
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        // Written as it is: JSON is UTF-8 already.
        l.raw.write(mehrere ? jsonZeile(Daten, pfad) : json(Daten));
    });
}

int pruefen(const Lauf &l)
{
    bool fehler = false;
    const int ende = jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        // The level from --firmware stays out of the load, as laden would otherwise start with
        // that unit on port 1; it goes to the check alone.
        laden(pfad, std::nullopt, l.err);
        const QList<Befund> befunde = befundeDesGeladenen(l.a.firmware);
        fehler = fehler || hatFehler(befunde);
        if (l.a.json) {
            l.out << QString::fromUtf8(befundeAlsJson(pfad, befunde)) << '\n';
            return;
        }
        for (const Befund &x : befunde)
            l.out << steuerzeichenMaskiert(pfad) << ": " << schwereText(x.schwere) << ": "
                  << steuerzeichenMaskiert(x.text) << '\n';
    });
    // An error found in any file outlasts later files without one. Findings that hatFehler does
    // not count leave the result to jedeDatei, which reports files that failed to load.
    return fehler ? kEingabeFehler : ende;
}

int tasten(const Lauf &l)
{
    const bool mehrere = l.a.dateien.size() > 1;
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        // Comes after laden, so a file that cannot be loaded leaves no half line on out.
        if (mehrere)
            l.out << steuerzeichenMaskiert(pfad) << '\t';
        l.out << Tastenfolge() << '\n';
    });
}

int bericht(const Lauf &l)
{
    const QString pdf = l.a.werte.value(QStringLiteral("--pdf"));
    // Without a folder, ziel gives the same PDF for every file, so several reports would replace
    // one another.
    if (!pdf.isEmpty() && l.a.dateien.size() != 1)
        throw Fehler(kAufrufFehler, LadeText(text::FalscherAufruf));
    Berichte berichte(pdf, l.a.werte.value(QStringLiteral("--pdf-dir")), l.a.pruefung);
    QStringList ziele;
    for (const QString &pfad : l.a.dateien)
        if (const QString ziel = berichte.ziel(pfad); !ziel.isEmpty())
            ziele << ziel;
    // In a folder the PDF takes its name from the base name alone: a/x.dat and b/x.dat both lead
    // to x.pdf, which has to show here, before the first report is written. For text reports ziele
    // is empty.
    zielePruefen(l.a.dateien, ziele);
    // Standard output ("-") is no file that could be one.
    for (const QString &ziel : ziele)
        if (const Ausgabeziel z = ziel == QLatin1String("-") ? Ausgabeziel::Frei : fremdeAusgabePruefen(ziel);
            z != Ausgabeziel::Frei)
            throw Fehler(kEingabeFehler, meldungAusgabeziel(z, steuerzeichenMaskiert(ziel)));
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        // ausgeben returns its message instead of throwing; as a Fehler it reaches jedeDatei, and
        // the remaining files still get their reports.
        if (const std::optional<QString> fehler = berichte.ausgeben(pfad, l.out))
            throw Fehler(kEingabeFehler, *fehler);
    });
}

int block(const Lauf &l)
{
    laden(l.a.dateien.at(0), l.a.firmware, l.err);
    // out is buffered and raw is a separate device: if both lead to the same output, text still
    // waiting here would land behind or inside the block.
    l.out.flush();
    l.raw.write(datenblockErzeugen(Daten, gFirmware, gWortHaupt));
    return kErfolg;
}

int dekodieren(const Lauf &l)
{
    if (!l.a.firmware)
        throw Fehler(kAufrufFehler, LadeText(text::FalscherAufruf));
    const Dateiinhalt inhalt = dateiEinlesen(lesePfad(l.a.dateien.at(0)), kBlockHoechstens);
    if (!inhalt.ok)
        throw Fehler(kEingabeFehler, LadeText(text::BlockNichtLesbar) + steuerzeichenMaskiert(l.a.dateien.at(0))
                                         + QStringLiteral(": ") + inhalt.fehler);
    // Either branch has to run before datenAuswerten, which reads the record and the level they
    // set. With --firmware 3 and no base file, the block is evaluated on the start values for
    // level 3.
    if (l.a.basis.isEmpty())
        starten(l.a.firmware);
    else
        laden(l.a.basis, l.a.firmware, l.err);
    const BlockErgebnis e = datenAuswerten(inhalt.bytes, Daten, gFirmware, int(gWortHaupt.size()),
                                           int(gWortSchleife.size()));
    if (e.status != BlockStatus::Ok)
        throw Fehler(kEingabeFehler, keineGueltigenDaten());
    // A differing version is only a message: the data are still written and the command ends with
    // 0.
    if (e.versionAbweichend)
        l.err << meldungVersionAbweichend(gFirmware, e.version) << '\n';
    l.out << QString::fromUtf8(json(e.daten));
    return kErfolg;
}

int umwandeln(const Lauf &l)
{
    if (!l.a.werte.contains(QStringLiteral("--out-dir"))) {
        // The count depends on --out-dir, so it is checked here: exactly one input and one output
        // without it, any list of inputs with it.
        dateienPruefen(l.a, 2);
        zielePruefen({l.a.dateien.at(0)}, {l.a.dateien.at(1)});
        laden(l.a.dateien.at(0), l.a.firmware, l.err);
        speichern(l.a.dateien.at(1));
        return kErfolg;
    }
    const QDir ordner(l.a.werte.value(QStringLiteral("--out-dir")));
    const auto ziel = [&](const QString &pfad) { return ordner.filePath(QFileInfo(pfad).fileName()); };
    QStringList ziele;
    for (const QString &pfad : l.a.dateien)
        ziele << ziel(pfad);
    // ziel drops the folders of the input, so a/x.dat and b/x.dat would both become x.dat in the
    // target folder. An input that already lies in that folder would be its own target.
    zielePruefen(l.a.dateien, ziele);
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        speichern(ziel(pfad));
    });
}

int vergleich(const Lauf &l)
{
    laden(l.a.dateien.at(0), l.a.firmware, l.err);
    // A copy, not a reference: the second laden resets and refills Daten, and a reference would
    // compare the second file with itself. The vocabulary is kept for the same reason.
    const TADDaten erste = Daten;
    const Vokabular ersteWoerter = zustand().vokabular();
    laden(l.a.dateien.at(1), l.a.firmware, l.err);
    if (l.a.lesbar) {
        QList<VergleichsZeile> z = vergleichen(erste, ersteWoerter, Daten, zustand().vokabular());
        for (VergleichsZeile &zeile : z) {
            zeile.links = steuerzeichenMaskiert(zeile.links);
            zeile.rechts = steuerzeichenMaskiert(zeile.rechts);
        }
        if (!gleich(z))
            l.out << vergleichAlsText(z, steuerzeichenMaskiert(l.a.dateien.at(0)),
                                      steuerzeichenMaskiert(l.a.dateien.at(1)), true);
        // As with diff, a difference is told by exit code 1, the same code a Fehler for bad input
        // carries.
        return gleich(z) ? kErfolg : kEingabeFehler;
    }
    const QList<FeldUnterschied> u = unterschiede(erste, Daten);
    for (const FeldUnterschied &x : u)
        l.out << x.name << ": " << wertText(x.a) << " | " << wertText(x.b) << '\n';
    return u.isEmpty() ? kErfolg : kEingabeFehler;
}

int text(const Lauf &l)
{
    for (const QString &s : l.a.dateien) {
        bool ok = false;
        const int n = s.toInt(&ok);
        // Ends the command at the first argument that is no number; the texts of the numbers
        // before it have already gone to out.
        if (!ok)
            throw Fehler(kEingabeFehler, LadeText(text::UngueltigeZahl) + s);
        // Any number may be asked: one the table does not hold shows empty.
        l.out << n << '\t' << Stringtabelle::eingebaut().text(gSprache + n) << '\n';
    }
    return kErfolg;
}

} // namespace tadtool
