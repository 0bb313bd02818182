/*
 * Asks a unit for its level by single command characters, each followed by a wait on the
 * connection's buffer. firmwareAbfragen runs the steps on an open port, and firmwareAbfragenAm
 * wraps them in an Austausch, whose end closes the port.
 */
#include "firmwareabfrage.h"
#include "austausch.h"

#include <algorithm>

namespace tad {

namespace {
constexpr int kFenster = 500;

bool hatZiffer(const QByteArray &b)
{
    return std::any_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

int stufeAusPuffer(const QByteArray &puffer)
{
    int i = 0;
    while (i < puffer.size() && (puffer.at(i) == ' ' || puffer.at(i) == '\t'))
        ++i;
    int wert = 0;
    // Capping at each digit keeps a long number from overflowing: "300" runs 3, 30, 255.
    for (; i < puffer.size() && puffer.at(i) >= '0' && puffer.at(i) <= '9'; ++i)
        wert = qMin(255, wert * 10 + (puffer.at(i) - '0'));
    return wert;
}

AbfrageErgebnis firmwareAbfragen(Verbindung &v)
{
    AbfrageErgebnis e;
    v.empfangSetzen(true);
    // weiter holds the wait as long as it returns true. A false result means the connection was
    // stopped.
    const auto schritt = [&](char befehl, bool leeren, const std::function<bool()> &weiter) {
        if (leeren)
            v.puffer().clear();
        v.senden(befehl);
        v.WarteTimerIni(kFenster);
        v.warten(weiter);
        return !v.gestoppt();
    };
    // Each way out passes here, so reception ends and the buffer is emptied; the level must be
    // read before that.
    const auto ende = [&](AbfrageStatus s) {
        v.empfangSetzen(false);
        v.puffer().clear();
        e.status = s;
        if (s != AbfrageStatus::Ok)
            e.stufe = 0;
        return e;
    };

    if (!schritt('P', true, [&v] { return v.puffer() != "G"; }))
        return ende(AbfrageStatus::Abgebrochen);
    if (v.puffer() != "G")
        return ende(AbfrageStatus::KeineAntwort);
    if (!schritt('E', true, {}))
        return ende(AbfrageStatus::Abgebrochen);
    if (!schritt('V', true, [&v] { return !hatZiffer(v.puffer()); }))
        return ende(AbfrageStatus::Abgebrochen);
    e.stufe = stufeAusPuffer(v.puffer());
    // Also taken when "V" brought no number, as the level is then 0.
    if (e.stufe < 3) {
        if (!schritt('S', false, [&v] { return !v.puffer().contains("EOF"); }))
            return ende(AbfrageStatus::Abgebrochen);
        // blockEnde cannot be used, since it needs the level sought here. Without an "EOF" the
        // level from "V" stays.
        const qsizetype p = v.puffer().indexOf("EOF");
        if (p > 0)
            e.stufe = stufeAusPuffer(v.puffer().mid(p - 1, 1));
    }
    return ende(AbfrageStatus::Ok);
}

AbfrageErgebnis firmwareAbfragenAm(const QString &geraet, const std::function<bool(int)> &fehlerbox,
                                   const std::function<void(Verbindung &)> &geoeffnet)
{
    Austausch a(fehlerbox);
    AbfrageErgebnis e;
    if (!a.oeffnen(geraet, &e.systemFehler)) {
        e.status = AbfrageStatus::PortFehler;
        return e;
    }
    if (geoeffnet)
        geoeffnet(a.verbindung());
    e = firmwareAbfragen(a.verbindung());
    // Checked last so that a lost device replaces whatever status the query ended with.
    if (a.geraetVerloren())
        e = {AbfrageStatus::Verloren, 0, {}};
    return e;
}

} // namespace tad
