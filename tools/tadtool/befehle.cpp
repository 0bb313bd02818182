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
    gPortOnline = firmware.has_value();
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
        err << meldungKorrigiert(e.korrekturen) << '\n';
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
    if (dateien.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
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
    const QString &b = a.befehl;
    if (b == QLatin1String("new")) {
        dateienPruefen(a, 1);
        starten(a.firmware);
        speichern(a.dateien.at(0));
    } else if (b == QLatin1String("show")) {
        const bool mehrere = a.dateien.size() > 1;
        return jedeDatei(a.dateien, err, [&](const QString &pfad) {
            laden(pfad, a.firmware, err);
            out << QString::fromUtf8(mehrere ? jsonZeile(Daten, pfad) : json(Daten));
        });
    } else if (b == QLatin1String("check")) {
        bool fehler = false;
        const int ende = jedeDatei(a.dateien, err, [&](const QString &pfad) {
            laden(pfad, std::nullopt, err);
            const QList<Befund> befunde = befundeDesGeladenen(a.firmware);
            fehler = fehler || hatFehler(befunde);
            if (a.json) {
                out << QString::fromUtf8(befundeAlsJson(pfad, befunde)) << '\n';
                return;
            }
            for (const Befund &x : befunde)
                out << steuerzeichenMaskiert(pfad) << ": " << schwereText(x.schwere) << ": "
                    << steuerzeichenMaskiert(x.text) << '\n';
        });
        return fehler ? kEingabeFehler : ende;
    } else if (b == QLatin1String("keys")) {
        const bool mehrere = a.dateien.size() > 1;
        return jedeDatei(a.dateien, err, [&](const QString &pfad) {
            laden(pfad, a.firmware, err);
            if (mehrere)
                out << steuerzeichenMaskiert(pfad) << '\t';
            out << Tastenfolge() << '\n';
        });
    } else if (b == QLatin1String("report")) {
        const QString pdf = a.werte.value(QStringLiteral("--pdf"));
        if (!pdf.isEmpty() && a.dateien.size() != 1)
            throw Fehler(kAufrufFehler, LadeText(kAufruf));
        Berichte berichte(pdf, a.werte.value(QStringLiteral("--pdf-dir")), a.pruefung);
        QStringList ziele;
        for (const QString &pfad : a.dateien)
            if (const QString ziel = berichte.ziel(pfad); !ziel.isEmpty())
                ziele << ziel;
        zielePruefen(a.dateien, ziele);
        return jedeDatei(a.dateien, err, [&](const QString &pfad) {
            laden(pfad, a.firmware, err);
            if (const std::optional<QString> fehler = berichte.ausgeben(pfad, out))
                throw Fehler(kEingabeFehler, *fehler);
        });
    } else if (b == QLatin1String("block")) {
        dateienPruefen(a, 1);
        laden(a.dateien.at(0), a.firmware, err);
        out.flush();
        raw.write(datenblockErzeugen(Daten, gFirmware, gWortHaupt));
    } else if (b == QLatin1String("decode")) {
        dateienPruefen(a, 1);
        if (!a.firmware)
            throw Fehler(kAufrufFehler, LadeText(kAufruf));
        const Dateiinhalt block = dateiEinlesen(lesePfad(a.dateien.at(0)), kBlockHoechstens);
        if (!block.ok)
            throw Fehler(kEingabeFehler, LadeText(kBlockNichtLesbar) + steuerzeichenMaskiert(a.dateien.at(0))
                                             + QStringLiteral(": ") + block.fehler);
        const QByteArray &puffer = block.bytes;
        if (a.basis.isEmpty())
            starten(a.firmware);
        else
            laden(a.basis, a.firmware, err);
        const BlockErgebnis e = datenAuswerten(puffer, Daten, gFirmware, int(gWortHaupt.size()),
                                               int(gWortSchleife.size()));
        if (e.status != BlockStatus::Ok)
            throw Fehler(kEingabeFehler, keineGueltigenDaten());
        if (e.versionAbweichend)
            err << meldungVersionAbweichend(gFirmware, e.version) << '\n';
        out << QString::fromUtf8(json(e.daten));
    } else if (b == QLatin1String("convert") && a.werte.contains(QStringLiteral("--out-dir"))) {
        const QDir ordner(a.werte.value(QStringLiteral("--out-dir")));
        const auto ziel = [&](const QString &pfad) { return ordner.filePath(QFileInfo(pfad).fileName()); };
        QStringList ziele;
        for (const QString &pfad : a.dateien)
            ziele << ziel(pfad);
        zielePruefen(a.dateien, ziele);
        return jedeDatei(a.dateien, err, [&](const QString &pfad) {
            laden(pfad, a.firmware, err);
            speichern(ziel(pfad));
        });
    } else if (b == QLatin1String("convert")) {
        dateienPruefen(a, 2);
        zielePruefen({a.dateien.at(0)}, {a.dateien.at(1)});
        laden(a.dateien.at(0), a.firmware, err);
        speichern(a.dateien.at(1));
    } else if (b == QLatin1String("diff")) {
        dateienPruefen(a, 2);
        laden(a.dateien.at(0), a.firmware, err);
        const TADDaten erste = Daten;
        const Vokabular ersteWoerter = zustand().vokabular();
        laden(a.dateien.at(1), a.firmware, err);
        if (a.lesbar) {
            QList<VergleichsZeile> z = vergleichen(erste, ersteWoerter, Daten, zustand().vokabular());
            for (VergleichsZeile &zeile : z) {
                zeile.links = steuerzeichenMaskiert(zeile.links);
                zeile.rechts = steuerzeichenMaskiert(zeile.rechts);
            }
            if (!gleich(z))
                out << vergleichAlsText(z, steuerzeichenMaskiert(a.dateien.at(0)),
                                        steuerzeichenMaskiert(a.dateien.at(1)), true);
            return gleich(z) ? kErfolg : kEingabeFehler;
        }
        const QList<FeldUnterschied> u = unterschiede(erste, Daten);
        for (const FeldUnterschied &x : u)
            out << x.name << ": " << wertText(x.a) << " | " << wertText(x.b) << '\n';
        return u.isEmpty() ? kErfolg : kEingabeFehler;
    } else if (b == QLatin1String("query")) {
        return abfrage(args.mid(args.indexOf(QLatin1String("query")) + 1), out, err);
    } else if (b == QLatin1String("program") || b == QLatin1String("read")) {
        const QStringList rest = args.mid(args.indexOf(b) + 1);
        return b == QLatin1String("program") ? programmieren(rest, out, err) : ruecklesen(rest, out, err);
    } else if (b == QLatin1String("remote")) {
        return fernProgrammieren(args.mid(args.indexOf(b) + 1), out, err);
    } else if (b == QLatin1String("text")) {
        if (a.dateien.isEmpty())
            throw Fehler(kAufrufFehler, LadeText(kAufruf));
        for (const QString &s : a.dateien) {
            bool ok = false;
            const int n = s.toInt(&ok);
            if (!ok)
                throw Fehler(kEingabeFehler, LadeText(kUngueltigeZahl) + s);
            out << n << '\t' << LadeText(n) << '\n';
        }
    } else if (b.isEmpty()) {
        throw Fehler(kAufrufFehler, LadeText(kKeinBefehl) + kZeilenumbruch + LadeText(kAufruf));
    } else {
        throw Fehler(kAufrufFehler, LadeText(kUnbekannterBefehl) + b);
    }
    return kErfolg;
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
