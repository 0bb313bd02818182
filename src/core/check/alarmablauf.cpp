/*
 * Turns a settings record into a readable account of what happens when an alarm loop triggers: the
 * delay, the numbers dialled in order, what each receives and how the sequence ends. alarmAblauf
 * takes the facts from helpers such as gewaehlt, ersteLeere and empfaenger and fills them into
 * string-table texts, one entry per loop. alarmAblaufText then flattens these entries into one
 * text. The record is only read.
 */
#include "alarmablauf.h"
#include "waehlfolge.h"
#include "core/model/feldanzeige.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

namespace tad {

namespace {
// Each text needs as many place markers as its use fills, numbered in that order: kErhaelt takes
// five, from position to message, kPersonNichts three.
constexpr int kTitel = 9963, kScharfUndUnscharf = 9964, kNurScharf = 9965, kMeldetNichts = 9966;
constexpr int kWaehlt = 9967, kKeineNummer = 9968;
constexpr int kPersonHoert = 9969, kPersonNichts = 9970, kErhaelt = 9971, kErhaeltNichts = 9972;
constexpr int kLeitstelle = 9973, kCityruf = 9974, kScall = 9975;
constexpr int kLeerDanach = 9976, kEnde = 9977, kWiederholung = 9978;
constexpr int kTaste = 9979, kJedeTaste = 9980, kKeineBestaetigung = 9981;
constexpr int kInaktiv = 0, kAlarmschleife = 3;

// Not for Empfaenger::Person, which would come out as kScall; anrufZeile deals with persons first.
int empfaengerText(Empfaenger e)
{
    return e == Empfaenger::Leitstelle ? kLeitstelle : e == Empfaenger::Cityruf ? kCityruf : kScall;
}

// 24 h and tamper loops report armed or not, an alarm loop only while armed
// (the alarm loops' help); of the silent alarms nothing is said there.
QString wannText(int modus)
{
    if (modus == 1 || modus == 2)
        return LadeText(kScharfUndUnscharf);
    if (modus == kAlarmschleife)
        return LadeText(kNurScharf);
    return {};
}

// position counts the calls from 1, n is the number's index in the record: if a loop dials 2 and
// 5, the second line has position 2 and n 5.
QString anrufZeile(const TADDaten &d, const Vokabular &v, int schleife, int position, int n)
{
    const QString nummer = d.Rufnummer(n).trimmed();
    const Empfaenger e = empfaenger(nummerTasten(d, n));
    if (e == Empfaenger::Person) {
        const QStringList worte = gesprochen(d, v, schleife);
        if (worte.isEmpty())
            return LadeText(kPersonNichts).arg(position).arg(n).arg(nummer);
        // Both texts go in with one arg call, so a "%1" inside the first is not taken for a
        // marker.
        return LadeText(kPersonHoert).arg(position).arg(n).arg(nummer, worte.join(QLatin1Char(' ')));
    }
    const QString nachricht = nachrichtFuer(d, schleife);
    if (nachricht.isEmpty())
        return LadeText(kErhaeltNichts).arg(position).arg(n).arg(nummer, LadeText(empfaengerText(e)));
    return LadeText(kErhaelt).arg(position).arg(n).arg(nummer, LadeText(empfaengerText(e)), nachricht);
}

QString bestaetigung(const TADDaten &d)
{
    const QString taste = d.Bestaetigungscode.str();
    if (taste == QLatin1String("g"))
        return LadeText(kKeineBestaetigung);
    if (taste == QLatin1String("*"))
        return LadeText(kJedeTaste);
    return LadeText(kTaste).arg(taste);
}
} // namespace

QList<AblaufSchleife> alarmAblauf(const TADDaten &d, const Vokabular &v, int stufe)
{
    QList<AblaufSchleife> out;
    for (int s = 1; s <= 3; ++s) {
        const int modus = d.Schleifenmodus(s);
        AblaufSchleife a{s, LadeText(kTitel).arg(s).arg(feldAnzeige(d, {&feldVon(&TADDaten::Schleifenmodus), s}, v)), {}};
        // An inactive loop keeps its title but gets no lines, so the result has three entries in
        // any case.
        if (modus == kInaktiv) {
            a.titel += LadeText(kMeldetNichts);
            out << a;
            continue;
        }
        a.titel += wannText(modus);
        const QList<int> nummern = gewaehlt(d, s);
        if (nummern.isEmpty()) {
            a.zeilen << LadeText(kKeineNummer).arg(ersteLeere(d, s));
            out << a;
            continue;
        }
        a.zeilen << LadeText(kWaehlt).arg(d.Ausloeseverz(s));
        bool person = false;
        for (int i = 0; i < nummern.size(); ++i) {
            a.zeilen << anrufZeile(d, v, s, i + 1, nummern.at(i));
            person = person || empfaenger(nummerTasten(d, nummern.at(i))) == Empfaenger::Person;
        }
        const int leer = ersteLeere(d, s);
        // A negative index means that no empty number ends the sequence.
        a.zeilen << (leer >= 0 ? LadeText(kLeerDanach).arg(leer) : LadeText(kEnde));
        // Endless repetition of the blocks (from the level that has it) starts again after the dial pause.
        if (stufeHat(&TADDaten::Wahlwiederholung, stufe) && d.Wahlwiederholung == 1)
            a.zeilen << LadeText(kWiederholung).arg(d.Waehlpause);
        // Said once after all calls, however many persons are among them.
        if (person)
            a.zeilen << bestaetigung(d);
        out << a;
    }
    return out;
}

// Titles stand at the margin, their lines indented by three spaces; an empty list gives an empty
// text.
QString alarmAblaufText(const QList<AblaufSchleife> &ablauf)
{
    QString out;
    for (const AblaufSchleife &a : ablauf) {
        out += a.titel + kZeilenumbruch;
        for (const QString &z : a.zeilen)
            out += QStringLiteral("   ") + z + kZeilenumbruch;
    }
    return out;
}

} // namespace tad
