/*
 * Takes the unit through local programming in three steps, the opening character, the personal
 * code and the key string, and turns the result into a title and a text. Each step runs only when
 * the one before succeeded, so a failure before the key string means that no key was sent. The
 * connection's cancel and disturbance flags then tell why a step failed.
 */
#include "programmieren.h"
#include "core/model/stringtabelle.h"
#include "core/tasten/tastenfolge.h"

namespace tad {

Taktauftrag lokalerTastenstring(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife)
{
    Taktauftrag a = tastenstring("*#*", tastenfolge(d, firmware, haupt, schleife), "0");
    a.intervall = kLokalIntervall;
    return a;
}

ProgrammierStatus programmieren(Verbindung &v, const QString &code, const Taktauftrag &tasten,
                                const std::function<void(const QString &)> &echo,
                                const std::function<bool(const Taktauftrag &)> &tastenSenden)
{
    const auto zeigen = [&](const QString &t) {
        if (echo)
            echo(t);
    };
    // Empties the buffer before "P" goes out, so characters left from earlier traffic do not stand
    // in it during the exchange.
    v.empfangSetzen(true);
    v.puffer().clear();
    zeigen(QStringLiteral("P"));
    if (!v.SendString(kLokalIntervall, "P"))
        return v.abgebrochen() ? ProgrammierStatus::Abgebrochen : ProgrammierStatus::KeineAntwort;
    // One asterisk per character: a code of four digits is echoed as "****".
    zeigen(QString(code.size(), QLatin1Char('*')));
    // A cancel is asked for first, then a disturbance; only when neither explains the failure is
    // the code taken as refused.
    if (!v.SendString(kLokalIntervall, code.toLatin1()))
        return v.abgebrochen() ? ProgrammierStatus::Abgebrochen
               : v.stoerung()  ? ProgrammierStatus::Stoerung
                               : ProgrammierStatus::CodeAbgelehnt;
    const bool ok = tastenSenden ? tastenSenden(tasten) : taktSenden(v, tasten);
    // A cancel is not told apart here: without a disturbance it ends as Uebertragungsfehler.
    return ok ? ProgrammierStatus::Ok : v.stoerung() ? ProgrammierStatus::Stoerung : ProgrammierStatus::Uebertragungsfehler;
}

int programmierTitel(ProgrammierStatus s)
{
    switch (s) {
    case ProgrammierStatus::KeineAntwort: return text::KeineAntwortTitel;
    case ProgrammierStatus::CodeAbgelehnt: return text::CodeAbgelehntTitel;
    // Stoerung and Abgebrochen share this title; programmierMeldung gives Stoerung a text of its
    // own.
    default: return text::UebertragungsfehlerTitel;
    }
}

QString programmierMeldung(ProgrammierStatus s)
{
    switch (s) {
    case ProgrammierStatus::KeineAntwort: return TexteZeilenweise(text::KeineAntwort).chopped(kZeilenumbruch.size());
    case ProgrammierStatus::CodeAbgelehnt: return LadeText(text::CodeAbgelehnt);
    case ProgrammierStatus::Stoerung: return LadeText(text::LeitungGestoert);
    default: return LadeText(text::Uebertragungsfehler);
    }
}

} // namespace tad
