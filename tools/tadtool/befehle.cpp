#include "befehle.h"
#include "abfrage.h"
#include "anschluss.h"
#include "anzeige.h"
#include "bericht.h"
#include "fern.h"
#include "programmieren.h"
#include "ruecklesen.h"
#include "standardkanaele.h"
#include "ziele.h"

#include "core/check/einstellungspruefung.h"
#include "core/link/datenblock.h"
#include "core/model/aufruf.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldgrenzen.h"
#include "core/model/dateieinlesen.h"
#include "core/model/feldtabelle.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vergleich.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

namespace tadtool {

using namespace tad;

namespace {

// Texts of tadtool in the string table.
constexpr int kHilfeVon = 9400, kHilfeBis = 9429;
constexpr int kDiffZeile = 9411, kLesbarZeile = 9879;
constexpr int kHilfeStapelVon = 9784, kHilfeStapelBis = 9796;
// The transfer commands' lines, after those of query.
constexpr int kHilfeQueryBis = 9414, kHilfeTransferVon = 9700, kHilfeTransferBis = 9706;
constexpr int kHilfeFernVon = 9755, kHilfeFernBis = 9758;
constexpr int kAufruf = 9430;
constexpr int kUnbekannterBefehl = 9431;
constexpr int kUngueltigeStufe = 9432;
constexpr int kUngueltigeZahl = 9433;
constexpr int kBlockNichtLesbar = 9434;
constexpr int kKeinBefehl = 9915;
constexpr int kHilfeCheck = 9982;
constexpr int kSchreibfehler = 9375;
constexpr int kUnbekannteOption = 9360, kHilfeVersion = 9376, kHilfeEndeOptionen = 9377, kHilfeSicherung = 9378,
              kHilfeStrich = 9379;
// A saved block with anything before it; far more than a unit ever sends.
constexpr qint64 kBlockHoechstens = 1 << 20;

struct Aufruf {
    QString befehl;
    QStringList dateien;
    std::optional<int> firmware;
    QString basis;
    QHash<QString, QString> werte;   // --pdf, --pdf-dir, --out-dir
    bool lesbar = false;   // diff: the German table of labels and values
    bool json = false;     // check: one JSON line per file
    bool pruefung = false; // report: with the findings of the check
};

class Fehler {
public:
    Fehler(int code, QString meldung) : ende(code), text(std::move(meldung)) {}
    int ende;
    QString text;
};

// Every option of every command, and whether a value follows it: a new
// option needs its row here, or it is refused as unknown.
struct Option {
    QLatin1String name;
    bool mitWert;
};
constexpr Option kOptionen[] = {
    {QLatin1String("--firmware"), true}, {QLatin1String("--base"), true},    {QLatin1String("--pdf"), true},
    {QLatin1String("--pdf-dir"), true},  {QLatin1String("--out-dir"), true}, {QLatin1String("--port"), true},
    {QLatin1String("--com"), true},      {QLatin1String("--ini"), true},     {QLatin1String("--lesbar"), false},
    {QLatin1String("--yes"), false},     {QLatin1String("--help"), false},   {QLatin1String("-h"), false},
    {QLatin1String("--version"), false}, {QLatin1String("--json"), false},
    {QLatin1String("--keine-sicherung"), false}, {QLatin1String("--pruefung"), false},
};

// An unknown option is a wrong call that names it. After "--" every
// argument is a name: one that looks like an option is passed on as
// "./NAME", the same file, so no command takes it for one. "-" alone is
// no option.
QStringList optionenPruefen(const QStringList &args)
{
    QStringList geprueft;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--")) {
            for (const QString &name : args.mid(i + 1))
                geprueft << (name.startsWith(QLatin1Char('-')) && name.size() > 1 ? QStringLiteral("./") + name : name);
            break;
        }
        geprueft << arg;
        if (!arg.startsWith(QLatin1Char('-')) || arg.size() == 1)
            continue;
        const auto *o = std::find_if(std::begin(kOptionen), std::end(kOptionen),
                                     [&](const Option &k) { return k.name == arg; });
        if (o == std::end(kOptionen))
            throw Fehler(kAufrufFehler, LadeText(kUnbekannteOption) + arg + QLatin1Char('\n') + LadeText(kAufruf));
        if (o->mitWert && i + 1 < args.size())
            geprueft << args.at(++i);
    }
    return geprueft;
}

// A level is written as a plain decimal number: a sign, a blank or a
// leading zero is a wrong call, not some level.
int stufeLesen(const QString &wert)
{
    static const QRegularExpression zahl(QStringLiteral("^(0|[1-9][0-9]*)$"));
    if (!zahl.match(wert).hasMatch())
        throw Fehler(kAufrufFehler, LadeText(kUngueltigeStufe) + wert + QLatin1Char('\n') + LadeText(kAufruf));
    bool ok = false;
    const int n = wert.toInt(&ok);
    if (!ok || n > 9)
        throw Fehler(kEingabeFehler, LadeText(kUngueltigeStufe) + wert);
    return n;
}

Aufruf zerlegen(const QStringList &args)
{
    Aufruf a;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--lesbar")) {
            a.lesbar = true;
        } else if (arg == QLatin1String("--json")) {
            a.json = true;
        } else if (arg == QLatin1String("--pruefung")) {
            a.pruefung = true;
        } else if (arg == QLatin1String("--pdf") || arg == QLatin1String("--pdf-dir") || arg == QLatin1String("--out-dir")) {
            if (i + 1 >= args.size())
                throw Fehler(kAufrufFehler, LadeText(kAufruf));
            a.werte.insert(arg, args.at(++i));
        } else if (arg == QLatin1String("--firmware") || arg == QLatin1String("--base")) {
            if (i + 1 >= args.size())
                throw Fehler(kAufrufFehler, LadeText(kAufruf));
            const QString wert = args.at(++i);
            if (arg == QLatin1String("--base")) {
                a.basis = wert;
                continue;
            }
            a.firmware = stufeLesen(wert);
        } else if (a.befehl.isEmpty()) {
            a.befehl = arg;
        } else {
            a.dateien << arg;
        }
    }
    return a;
}

// The program's start-up as far as the record is concerned: Offline
// (level 7), or with a unit of the given level connected.
void starten(std::optional<int> firmware)
{
    ProgrammzustandStartwerte();
    DatenStandard();
    // A given level stands for a unit on the first port.
    zustand().portSetzen(firmware ? 1 : kPortOffline);
    if (firmware) {
        if (!firmwareUnterstuetzt(*firmware))
            throw Fehler(kEingabeFehler, meldungFirmwareNichtUnterstuetzt(*firmware));
        zustand().firmwareSetzen(quint8(*firmware));
        // Level 0 is a query that found none: it changes no field.
        if (*firmware != 0)
            zustand().aendern([](TADDaten &d) { firmwareAbfrageNachbereiten(d, gFirmware, true); });
    }
}

void laden(const QString &pfad, std::optional<int> firmware, QTextStream &err)
{
    starten(firmware);
    LadeAblauf ablauf;
    ablauf.firmwareAbfrage = [&] { return quint8(*firmware); };
    ablauf.firmwareWarnung = [&](quint8 gespeichert, quint8 angeschlossen) {
        err << firmwareWarnungText(gespeichert, angeschlossen, kWarnungLaden) << '\n';
    };
    const LadeErgebnis e = DateiLaden(lesePfad(pfad), ablauf);
    if (e.status != LadeStatus::Ok)
        throw Fehler(kEingabeFehler, ladeMeldung(e, steuerzeichenMaskiert(pfad)));
    if (!e.korrekturen.isEmpty())
        err << meldungKorrigiert(steuerzeichenMaskiert(e.korrekturen)) << '\n';
}

void speichern(const QString &pfad)
{
    QString fehler;
    if (!DateiSpeichern(schreibPfad(pfad), &fehler))
        throw Fehler(kEingabeFehler, meldungSchreibfehler(steuerzeichenMaskiert(pfad), fehler));
}

QByteArray json(const TADDaten &d) { return datenAlsJson(d, {{QStringLiteral("gFirmware"), int(gFirmware)}}); }

// One object on one line, with the file it came from (show with several files).
QByteArray jsonZeile(const TADDaten &d, const QString &datei)
{
    QByteArray j = datenAlsJson(d, {{QStringLiteral("gFirmware"), int(gFirmware)}, {QStringLiteral("datei"), datei}});
    return j.replace("\n  ", "").replace("\n}", "}");
}

// Runs arbeit for every file; a bad file's message goes to err and the
// others still run, so one broken file does not stop a batch.
int jedeDatei(const QStringList &dateien, QTextStream &err, const std::function<void(const QString &)> &arbeit)
{
    int ende = kErfolg;
    for (const QString &pfad : dateien) {
        try {
            arbeit(pfad);
        } catch (const Fehler &f) {
            err << f.text << '\n';
            ende = kEingabeFehler;
        }
    }
    return ende;
}

void dateienPruefen(const Aufruf &a, int anzahl)
{
    if (a.dateien.size() != anzahl)
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
}

// Before anything is written: no output overwrites an input or another output.
// Standard input and output ("-") are no files that could meet.
void zielePruefen(QStringList eingaben, QStringList ausgaben)
{
    eingaben.removeAll(QStringLiteral("-"));
    ausgaben.removeAll(QStringLiteral("-"));
    if (const std::optional<QString> konflikt = zieleKonflikt(eingaben, ausgaben))
        throw Fehler(kEingabeFehler, *konflikt);
}

QString wertText(const QJsonValue &v)
{
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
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
    return QJsonDocument(QJsonObject{{QStringLiteral("datei"), datei}, {QStringLiteral("befunde"), liste}})
        .toJson(QJsonDocument::Compact);
}

// What a command works with: the call taken apart, the arguments after
// the command's name (the link commands read their own), the streams.
struct Lauf {
    const Aufruf &a;
    const QStringList &rest;
    QTextStream &out;
    QTextStream &err;
    QIODevice &raw;
};

int neu(const Lauf &l)
{
    starten(l.a.firmware);
    speichern(l.a.dateien.at(0));
    return kErfolg;
}

int zeigen(const Lauf &l)
{
    const bool mehrere = l.a.dateien.size() > 1;
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        l.out << QString::fromUtf8(mehrere ? jsonZeile(Daten, pfad) : json(Daten));
    });
}

int pruefen(const Lauf &l)
{
    bool fehler = false;
    const int ende = jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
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
    return fehler ? kEingabeFehler : ende;
}

int tasten(const Lauf &l)
{
    const bool mehrere = l.a.dateien.size() > 1;
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        if (mehrere)
            l.out << steuerzeichenMaskiert(pfad) << '\t';
        l.out << Tastenfolge() << '\n';
    });
}

int bericht(const Lauf &l)
{
    const QString pdf = l.a.werte.value(QStringLiteral("--pdf"));
    if (!pdf.isEmpty() && l.a.dateien.size() != 1)
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    Berichte berichte(pdf, l.a.werte.value(QStringLiteral("--pdf-dir")), l.a.pruefung);
    QStringList ziele;
    for (const QString &pfad : l.a.dateien)
        if (const QString ziel = berichte.ziel(pfad); !ziel.isEmpty())
            ziele << ziel;
    zielePruefen(l.a.dateien, ziele);
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        if (const std::optional<QString> fehler = berichte.ausgeben(pfad, l.out))
            throw Fehler(kEingabeFehler, *fehler);
    });
}

int block(const Lauf &l)
{
    laden(l.a.dateien.at(0), l.a.firmware, l.err);
    l.out.flush();
    l.raw.write(datenblockErzeugen(Daten, gFirmware, gWortHaupt));
    return kErfolg;
}

int dekodieren(const Lauf &l)
{
    if (!l.a.firmware)
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    const Dateiinhalt inhalt = dateiEinlesen(lesePfad(l.a.dateien.at(0)), kBlockHoechstens);
    if (!inhalt.ok)
        throw Fehler(kEingabeFehler, LadeText(kBlockNichtLesbar) + steuerzeichenMaskiert(l.a.dateien.at(0))
                                         + QStringLiteral(": ") + inhalt.fehler);
    if (l.a.basis.isEmpty())
        starten(l.a.firmware);
    else
        laden(l.a.basis, l.a.firmware, l.err);
    const BlockErgebnis e = datenAuswerten(inhalt.bytes, Daten, gFirmware, int(gWortHaupt.size()),
                                           int(gWortSchleife.size()));
    if (e.status != BlockStatus::Ok)
        throw Fehler(kEingabeFehler, keineGueltigenDaten());
    if (e.versionAbweichend)
        l.err << meldungVersionAbweichend(gFirmware, e.version) << '\n';
    l.out << QString::fromUtf8(json(e.daten));
    return kErfolg;
}

// Into a folder, each file under its own name; otherwise one file into another.
int umwandeln(const Lauf &l)
{
    if (!l.a.werte.contains(QStringLiteral("--out-dir"))) {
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
    zielePruefen(l.a.dateien, ziele);
    return jedeDatei(l.a.dateien, l.err, [&](const QString &pfad) {
        laden(pfad, l.a.firmware, l.err);
        speichern(ziel(pfad));
    });
}

int vergleich(const Lauf &l)
{
    laden(l.a.dateien.at(0), l.a.firmware, l.err);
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
        return gleich(z) ? kErfolg : kEingabeFehler;
    }
    const QList<FeldUnterschied> u = unterschiede(erste, Daten);
    for (const FeldUnterschied &x : u)
        l.out << x.name << ": " << wertText(x.a) << " | " << wertText(x.b) << '\n';
    return u.isEmpty() ? kErfolg : kEingabeFehler;
}

// The "files" are the numbers of the texts.
int text(const Lauf &l)
{
    for (const QString &s : l.a.dateien) {
        bool ok = false;
        const int n = s.toInt(&ok);
        if (!ok)
            throw Fehler(kEingabeFehler, LadeText(kUngueltigeZahl) + s);
        l.out << n << '\t' << LadeText(n) << '\n';
    }
    return kErfolg;
}

// A transfer command: it reads the arguments after its name itself.
template <int (*befehl)(const QStringList &, QTextStream &, QTextStream &)>
int eigeneArgumente(const Lauf &l)
{
    return befehl(l.rest, l.out, l.err);
}

// How many files a command takes, checked before it runs: exactly that
// many, or one of these.
constexpr int kEineOderMehr = -1; // one or more, each on its own
constexpr int kEigene = -2;       // the command reads its arguments itself

// Every command: a new command needs its row here, or it is unknown.
struct Befehl {
    QLatin1String name;
    int dateien;
    int (*ausfuehren)(const Lauf &);
};
constexpr Befehl kBefehle[] = {
    {QLatin1String("new"), 1, neu},
    {QLatin1String("show"), kEineOderMehr, zeigen},
    {QLatin1String("check"), kEineOderMehr, pruefen},
    {QLatin1String("keys"), kEineOderMehr, tasten},
    {QLatin1String("report"), kEineOderMehr, bericht},
    {QLatin1String("block"), 1, block},
    {QLatin1String("decode"), 1, dekodieren},
    {QLatin1String("convert"), kEineOderMehr, umwandeln},
    {QLatin1String("diff"), 2, vergleich},
    {QLatin1String("text"), kEineOderMehr, text},
    {QLatin1String("query"), kEigene, eigeneArgumente<abfrage>},
    {QLatin1String("program"), kEigene, eigeneArgumente<programmieren>},
    {QLatin1String("read"), kEigene, eigeneArgumente<ruecklesen>},
    {QLatin1String("remote"), kEigene, eigeneArgumente<fernProgrammieren>},
};

int ausfuehrenOderWerfen(const QStringList &aufruf, QTextStream &out, QTextStream &err, QIODevice &raw)
{
    if (aufruf.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    const QStringList args = optionenPruefen(aufruf);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << TexteZeilenweise(kHilfeVon, kDiffZeile) << LadeText(kLesbarZeile) << '\n'
            << TexteZeilenweise(kDiffZeile + 1, kHilfeQueryBis) << TexteZeilenweise(kHilfeTransferVon, kHilfeTransferBis)
            << TexteZeilenweise(kHilfeSicherung, kHilfeSicherung)
            << TexteZeilenweise(kHilfeFernVon, kHilfeFernBis) << TexteZeilenweise(kHilfeQueryBis + 1, kHilfeQueryBis + 3)
            << TexteZeilenweise(kHilfeVersion, kHilfeEndeOptionen)
            << TexteZeilenweise(kHilfeStrich, kHilfeStrich) << TexteZeilenweise(kHilfeQueryBis + 4, kHilfeBis)
            << TexteZeilenweise(kHilfeStapelVon, kHilfeStapelBis) << TexteZeilenweise(kHilfeCheck, kHilfeCheck + 1);
        return kErfolg;
    }
    if (args.contains(QLatin1String("--version"))) {
        out << versionsZeile(QStringLiteral("tadtool")) << '\n';
        return kErfolg;
    }
    const Aufruf a = zerlegen(args);
    if (a.befehl.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kKeinBefehl) + kZeilenumbruch + LadeText(kAufruf));
    const auto *b = std::find_if(std::begin(kBefehle), std::end(kBefehle),
                                 [&](const Befehl &k) { return k.name == a.befehl; });
    if (b == std::end(kBefehle))
        throw Fehler(kAufrufFehler, LadeText(kUnbekannterBefehl) + a.befehl);
    if (b->dateien == kEineOderMehr && a.dateien.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    if (b->dateien > 0)
        dateienPruefen(a, b->dateien);
    const QStringList rest = args.mid(args.indexOf(a.befehl) + 1);
    return b->ausfuehren({a, rest, out, err, raw});
}

} // namespace

int ausfuehren(const QStringList &args, QTextStream &out, QTextStream &err, QIODevice &raw)
{
    try {
        const int ende = ausfuehrenOderWerfen(args, out, err, raw);
        // What was written for "-", after the text of the command.
        out.flush();
        if (ende == kErfolg && !ausgabeWeitergeben(raw))
            throw Fehler(kEingabeFehler, LadeText(kSchreibfehler));
        return ende;
    } catch (const Fehler &f) {
        err << f.text << '\n';
        return f.ende;
    }
}

} // namespace tadtool
