/*
 * Carries out two commands: one lists the installations found in folders, the other prints the
 * history of one file, each as text or as one compact JSON object per line. Both set the start
 * values of the program state, then apply the program's settings, and read only after that,
 * because the search folders and the factory code come from those settings. Results go to l.out
 * and messages to l.err. A missing folder or an unreadable file turns the exit code into
 * kEingabeFehler but does not stop the output.
 */
#include "registerkommandos.h"
#include "anzeige.h"
#include "befehle.h"
#include "fehler.h"

#include "core/datenbank/abgleich.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/model/werkscode.h"
#include "core/register/registerlauf.h"
#include "core/register/suche.h"
#include "core/register/verlauf.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tadtool {

using namespace tad;

namespace {

// The JSON names of the kinds of file and history entries: fixed, whatever the language.
QString artName(Dateiart a)
{
    // Indexed by the enum value without a range check, so the order must match Dateiart: value 0
    // gives "einstellungen", value 6 "ordner-fehlt". A new kind needs its name here, or the lookup
    // reads past the end.
    static const char *const namen[] = {"einstellungen", "falsch-benannt", "nicht-lesbar", "fremd",
                                        "unvollstaendig", "unzulaessig", "ordner-fehlt"};
    return QString::fromLatin1(namen[int(a)]);
}

// Only the path and the kind are in every object. The other keys appear when they apply, so a
// reader of the JSON has to test for them.
QJsonObject alsJson(const Anlage &a)
{
    // The keys stand in the order of a.kunde, as one index serves both. If kKundenfelder grows,
    // this still compiles and leaves null names at the end.
    static const char *const kunde[kKundenfelder] = {"bezeichnung", "firma", "abteilung", "name", "vorname", "strasse",
                                                      "plz", "ort", "telefon", "fax", "tad", "kommentar"};
    QJsonObject o{{QStringLiteral("datei"), a.pfad}, {QStringLiteral("art"), artName(a.art)}};
    if (a.ausKopie)
        o.insert(QStringLiteral("kopie"), true);
    if (a.art != Dateiart::Einstellungen)
        o.insert(QStringLiteral("grund"), anlagenGrund(a));
    // Without data the object ends here, with the path, the kind and, where they apply, "kopie"
    // and "grund".
    if (!a.hatDaten())
        return o;
    for (int i = 0; i < kKundenfelder; ++i)
        o.insert(QString::fromLatin1(kunde[i]), a.kunde[size_t(i)]);
    o.insert(QStringLiteral("version"), a.version);
    o.insert(QStringLiteral("stufe"), a.stufe);
    o.insert(QStringLiteral("rufnummern"), QJsonArray::fromStringList(a.rufnummern));
    o.insert(QStringLiteral("befunde"), QJsonObject{{QStringLiteral("fehler"), a.fehler},
                                                    {QStringLiteral("warnungen"), a.warnungen},
                                                    {QStringLiteral("hinweise"), a.hinweise}});
    if (a.letzte)
        o.insert(QStringLiteral("letzte"),
                 QJsonObject{{QStringLiteral("zeit"), a.letzte->zeit.toString(Qt::ISODateWithMs)},
                             {QStringLiteral("vorgang"), vorgangText(a.letzte->u.vorgang)},
                             {QStringLiteral("erledigt"), a.letzte->u.erledigt},
                             {QStringLiteral("techniker"), a.letzte->techniker},
                             {QStringLiteral("rechner"), a.letzte->rechner},
                             {QStringLiteral("meldung"), a.letzte->u.meldung}});
    return o;
}

// One line of columns separated by tabs. With data there are nine: the path and eight more. The
// reason, for a kind other than Einstellungen, comes last, so it is column ten after data but
// column two without.
QString alsZeile(const Anlage &a)
{
    QStringList spalten{a.pfad};
    if (a.hatDaten())
        spalten << a.feld(Kunde::Bezeichnung) << firmaUndName(a) << a.feld(Kunde::Ort) << a.feld(Kunde::Telefon)
                << a.feld(Kunde::TAD) << QString::number(a.stufe) << letzteUebertragung(a) << befundText(a);
    if (a.art != Dateiart::Einstellungen)
        spalten << anlagenGrund(a);
    // Each column is masked before the join; masking the finished line would put the separating
    // tabs through it as well.
    for (QString &s : spalten)
        s = steuerzeichenMaskiert(s);
    return spalten.join(QLatin1Char('\t'));
}

QJsonObject alsJson(const Verlaufseintrag &e)
{
    // Indexed by e.art unchecked, so the order has to follow that enum. "art" is the fixed name
    // for scripts, "text" the wording from verlaufArt.
    static const char *const arten[] = {"datei", "uebertragung", "sicherung"};
    QJsonObject o{{QStringLiteral("zeit"), e.zeit.toString(Qt::ISODateWithMs)},
                  {QStringLiteral("art"), QString::fromLatin1(arten[int(e.art)])},
                  {QStringLiteral("text"), verlaufArt(e)},
                  {QStringLiteral("stufe"), e.stufe}};
    if (e.journal) {
        o.insert(QStringLiteral("erledigt"), e.journal->u.erledigt);
        o.insert(QStringLiteral("meldung"), e.journal->u.meldung);
        o.insert(QStringLiteral("techniker"), e.journal->techniker);
        o.insert(QStringLiteral("rechner"), e.journal->rechner);
        o.insert(QStringLiteral("programm"), e.journal->programm);
    }
    if (e.sicherung)
        o.insert(QStringLiteral("sicherung"), e.sicherung->pfad);
    // With a stand, "aenderungen" is written even when it is empty: an empty array means no listed
    // change, a missing key means the entry has no stand.
    if (e.stand) {
        QJsonArray aenderungen;
        for (const VergleichsZeile &z : e.aenderungen)
            aenderungen.append(QJsonObject{{QStringLiteral("feld"), z.feld},
                                           {QStringLiteral("vorher"), z.links},
                                           {QStringLiteral("nachher"), z.rechts}});
        o.insert(QStringLiteral("aenderungen"), aenderungen);
        o.insert(QStringLiteral("erster_stand"), e.ersterStand);
    }
    return o;
}

// Writes a head line with its parts two blanks apart, then the details indented by four.
void verlaufText(const Verlaufseintrag &e, QTextStream &out)
{
    QStringList kopf{verlaufZeit(e.zeit), verlaufArt(e)};
    if (const QString ergebnis = verlaufErgebnis(e); !ergebnis.isEmpty())
        kopf << ergebnis;
    // A level of 0 is left out here, while the JSON object carries "stufe" regardless.
    if (e.stufe > 0)
        kopf << LadeText(text::StatusFirmware).trimmed() + QLatin1Char(' ') + QString::number(e.stufe);
    if (const QString wer = verlaufWer(e); !wer.isEmpty())
        kopf << wer;
    out << steuerzeichenMaskiert(kopf.join(QStringLiteral("  "))) << '\n';
    const auto eingerueckt = [&out](const QString &t) { out << QStringLiteral("    ") << steuerzeichenMaskiert(t) << '\n'; };
    // The message is shown only for an entry that was not completed. It is split before masking so
    // that each of its lines gets its own indent.
    if (e.journal && !e.journal->u.erledigt)
        for (const QString &zeile : e.journal->u.meldung.split(QLatin1Char('\n')))
            eingerueckt(zeile);
    if (e.sicherung)
        eingerueckt(LadeText(text::VerlaufSicherungPfad) + e.sicherung->pfad);
    if (e.ersterStand)
        eingerueckt(LadeText(text::VerlaufErsterStand));
    for (const VergleichsZeile &z : e.aenderungen)
        eingerueckt(aenderungText(z));
}

void einstellungenDesProgramms(const Aufruf &a)
{
    // The program's settings: where its register looks, and the factory
    // code its check compares with.
    if (const QString ini = a.werte.value(QStringLiteral("--ini")); !ini.isEmpty()) {
        // Checked before the paths are set up, so a missing settings file ends the call with
        // nothing changed.
        if (const QString fehlt = meldungEinstellungsdateiFehlt(ini); !fehlt.isEmpty())
            throw Fehler(kEingabeFehler, fehlt);
        ProgrammPfadeFuerWerkzeug();
        zustand().iniPfadSetzen(ini);
    } else {
        ProgrammPfadeFuerWerkzeug();
    }
    // Read after both branches, when the settings path is settled. An empty entry leaves the
    // current factory code in place.
    if (const QString code = einstellung::Werkscode.lesen(gIniPfad); !code.isEmpty())
        WerkscodeSetzen(code);
    // What waits on this machine for a firm's server goes first, so the
    // register and the history show it there.
    abgleich().anstossen();
}

} // namespace

int anlagen(const Lauf &l)
{
    ProgrammzustandStartwerte();
    einstellungenDesProgramms(l.a);
    // Folders named in the call replace those of the register setting; they are not added to them.
    const QStringList ordner = l.a.dateien.isEmpty() ? registerOrdner(QString()) : l.a.dateien;
    if (ordner.isEmpty())
        throw Fehler(kEingabeFehler, LadeText(text::RegisterOhneOrdner));
    const QStringList woerter = suchwoerter(l.a.werte.value(QStringLiteral("--suche")));
    int ende = kErfolg;
    // Werkscode() is evaluated here, so einstellungenDesProgramms must have run before.
    Registerlauf lauf({ordner, {Werkscode(), gSprache}});
    // Rows are printed batch by batch as the run delivers them, in the order it hands them over.
    const QString meldung = lauf.laufen([&](const QList<Anlage> &zeilen, int) {
        for (const Anlage &a : zeilen) {
            // Tested before the search words, so a missing folder is reported whatever is searched
            // for. It goes to l.err even with --json and gets no object in the output.
            if (a.art == Dateiart::OrdnerFehlt) {
                l.err << steuerzeichenMaskiert(a.pfad) << ": " << anlagenGrund(a) << '\n';
                ende = kEingabeFehler;
                continue;
            }
            if (!passt(a.suchtext, woerter))
                continue;
            if (l.a.json)
                l.out << QString::fromUtf8(QJsonDocument(alsJson(a)).toJson(QJsonDocument::Compact)) << '\n';
            else
                l.out << alsZeile(a) << '\n';
        }
    });
    // Without its cache the register is slower, not less complete.
    if (!meldung.isEmpty())
        l.err << meldung << '\n';
    // Asked after the run. Neither this notice nor the message above changes the exit code.
    if (lauf.ausKopie())
        l.err << kopieText(lauf.kopieVon()) << '\n';
    return ende;
}

// Needs at least one name in l.a.dateien: at(0) is taken without a test, so the caller has to
// ensure it.
int verlauf(const Lauf &l)
{
    ProgrammzustandStartwerte();
    einstellungenDesProgramms(l.a);
    const QString datei = l.a.dateien.at(0);
    int ende = kErfolg;
    // The history of a file that is gone or broken is still what the
    // journal and the backups know of it.
    if (const LadeErgebnis e = dateiLesen(datei); e.status != LadeStatus::Ok) {
        l.err << ladeMeldung(e, steuerzeichenMaskiert(datei)) << '\n';
        ende = kEingabeFehler;
    }
    const Verlauf v = verlaufLesen(datei);
    if (!v.meldung.isEmpty())
        l.err << v.meldung << '\n';
    if (v.ausKopie)
        l.err << LadeText(text::VerlaufAusKopie) << '\n';
    for (const Verlaufseintrag &e : v.eintraege) {
        if (l.a.json)
            l.out << QString::fromUtf8(QJsonDocument(alsJson(e)).toJson(QJsonDocument::Compact)) << '\n';
        else
            verlaufText(e, l.out);
    }
    return ende;
}

} // namespace tadtool
