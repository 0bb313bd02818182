#include "tastenleser.h"
#include "core/model/feldtabelle.h"
#include "core/model/schleifenregeln.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastengruppen.h"

#include <cstring>
#include <optional>

namespace tad {

namespace {

struct Falsch {};

// Reads one group. Past the last key every read gives '\0' and marks the
// group unfinished; a check then fails no more (the group is not wrong, it
// lacks keys) and the caller asks for more keys. So only a wrong group
// throws, and a key that leaves a group open costs no exception.
class Leser {
public:
    // Reads s from position ab on.
    Leser(const QByteArray &s, int ab) : m_s(s), m_p(ab) {}
    char naechstes()
    {
        while (m_p < m_s.size() && m_s.at(m_p) == ' ')
            ++m_p;
        if (m_p >= m_s.size()) {
            m_ende = true;
            return '\0';
        }
        return m_s.at(m_p++);
    }
    char schauen()
    {
        const int p = m_p;
        const char c = naechstes();
        m_p = p;
        return c;
    }
    bool ende() const { return m_ende; }
    void falsch() const
    {
        if (!m_ende)
            throw Falsch{};
    }
    void erwarten(char c)
    {
        if (naechstes() != c)
            falsch();
    }
    // Characters up to the next "#", which is consumed.
    QByteArray bisRaute(int hoechstens)
    {
        QByteArray t;
        for (char c = naechstes(); c != '#' && !m_ende; c = naechstes()) {
            if (t.size() == hoechstens)
                falsch();
            t += c;
        }
        return t;
    }
    // One to three digits and "#": a value 0..255.
    quint8 zahl()
    {
        const QByteArray t = bisRaute(3);
        if (t.isEmpty())
            falsch();
        int v = 0;
        for (char c : t) {
            if (c < '0' || c > '9')
                falsch();
            v = v * 10 + (c - '0');
        }
        if (v > 255)
            falsch();
        return quint8(v);
    }
    int ziffer(int von, int bis)
    {
        const char c = naechstes();
        if (c < '0' + von || c > '0' + bis) {
            falsch();
            return von;
        }
        return c - '0';
    }
    int position() const { return m_p; }

private:
    const QByteArray &m_s;
    int m_p;
    bool m_ende = false;
};

// The row and element whose head the keys s begin with. A unit of this
// level knows only the rows it has the field of. The heads are such that
// at most one fits; none fitting yet, keys may still be missing (Fehlt) or
// no head can begin so (Nein).
struct Kopf {
    enum { Passt, Fehlt, Nein } art = Nein;
    const Tastengruppe *gruppe = nullptr;
    int element = 0;
    int wert = 0; // Auswahl, Schalter: the value its key stands for
    int laenge = 0;
};

// The keys s against one row's head, key by key (no head is built: this
// runs for every key that comes).
Kopf kopfVergleichen(const QByteArray &s, const Tastengruppe &g)
{
    Kopf k{Kopf::Passt, &g, g.element == kJedesElement ? g.feld.basis : g.element};
    const auto taste = [&](int i) -> std::optional<char> {
        if (i < s.size())
            return s.at(i);
        return std::nullopt;
    };
    int i = 0;
    for (const char *c = g.kopf; *c; ++c, ++i) {
        const std::optional<char> t = taste(i);
        if (!t)
            return {Kopf::Fehlt};
        if (*c != '?') {
            if (*t != *c)
                return {};
            continue;
        }
        // "?" is the element's digit.
        const int element = *t - '0';
        if (*t < '0' || *t > '9' || element < g.feld.basis || element >= g.feld.basis + g.feld.anzahl)
            return {};
        k.element = element;
    }
    if (g.art == Tastenart::Auswahl || g.art == Tastenart::Schalter) {
        const std::optional<char> t = taste(i);
        if (!t)
            return {Kopf::Fehlt};
        const char *wert = std::strchr(g.tasten, *t);
        if (!*t || !wert)
            return {};
        k.wert = int(wert - g.tasten);
        ++i;
    }
    k.laenge = i;
    return k;
}

Kopf kopfSuchen(const QByteArray &s, int firmware)
{
    Kopf k;
    for (const Tastengruppe &g : tastengruppen()) {
        if (!stufeHat(g.feld, firmware))
            continue;
        const Kopf z = kopfVergleichen(s, g);
        if (z.art == Kopf::Passt)
            return z;
        if (z.art == Kopf::Fehlt)
            k.art = Kopf::Fehlt;
    }
    return k;
}

// A single key of the activation or acknowledge code; "g" when there is none.
QByteArray tasteLesen(Leser &l)
{
    const char c = l.naechstes();
    if (c == '#') {
        // "##" is an empty code unless a third "#" follows: the code is "#".
        if (l.schauen() == '#') {
            l.naechstes();
            return "#";
        }
        return "g";
    }
    l.erwarten('#');
    return QByteArray(1, c);
}

void haupttextLesen(Leser &l, TADDaten &d, const QStringList &haupt)
{
    const int platzhalter = wortNummer(haupt, QStringLiteral("*"));
    VbArray<quint8, 10, 1> text;
    text.v.fill(kWortFrei);
    for (int i = 1;; ++i) {
        const char k = l.naechstes();
        if (k == '#' || l.ende())
            break;
        if (i > 10) {
            l.falsch();
            return;
        }
        int w = 0;
        if (k == '*' && platzhalter > 0) {
            w = platzhalter;
        } else {
            const char k2 = l.naechstes();
            if (k < '0' || k > '9' || k2 < '0' || k2 > '9')
                l.falsch();
            w = (k - '0') * 10 + (k2 - '0');
            if (w < 1 || w > haupt.size())
                l.falsch();
        }
        text(i) = quint8(w);
    }
    d.Haupttext = text;
}

// The value of a group after its head.
void wertLesen(const Kopf &k, Leser &l, int firmware, TADDaten &d, const QStringList &haupt,
               const QStringList &schleife)
{
    const Feld &f = k.gruppe->feld;
    const auto byte = [&](int wert) { feldByteSetzen(d, f, k.element, wert); };
    switch (k.gruppe->art) {
    case Tastenart::Auswahl:
    case Tastenart::Schalter: byte(k.wert); return;
    case Tastenart::DreiZiffern: byte(l.zahl()); return;
    case Tastenart::Modus: {
        const int modus = l.ziffer(0, hoechsterSchleifenmodus(firmware));
        feldByteSetzen(d, f, l.ziffer(f.basis, f.basis + f.anzahl - 1), modus);
        return;
    }
    case Tastenart::Wort: {
        const QByteArray t = l.bisRaute(2);
        if (t.isEmpty()) {
            byte(int(schleife.size()));
            return;
        }
        bool ok = false;
        const int w = t.toInt(&ok);
        if (t.size() != 2 || !ok || w < 1 || w >= schleife.size())
            l.falsch();
        byte(w);
        return;
    }
    case Tastenart::Tasten: feldTextBytesSetzen(d, f, k.element, l.bisRaute(f.breite)); return;
    case Tastenart::Taste: feldTextBytesSetzen(d, f, k.element, tasteLesen(l)); return;
    case Tastenart::Rufannahme: {
        const char r = l.naechstes();
        if (r == '#') {
            d.Rufannahme = 0;
            return;
        }
        if (r < '0' || r > '9') {
            l.falsch();
            return;
        }
        l.erwarten('#');
        d.Rufannahme = 1;
        d.RufannahmeRufe = r == '0' ? 9 : r - '1';
        return;
    }
    case Tastenart::Haupttext: haupttextLesen(l, d, haupt); return;
    case Tastenart::Code: {
        QByteArray code;
        for (int i = 0; i < f.breite; ++i)
            code += l.naechstes();
        l.erwarten('#');
        feldTextBytesSetzen(d, f, k.element, code);
        return;
    }
    }
}

// One group from the start of s into neu; returns how many keys it took
// (for the closing "0" with *fertig set), or -1 when it lacks keys.
int gruppeLesen(const QByteArray &s, int firmware, TADDaten &neu, const QStringList &haupt,
                const QStringList &schleife, bool *fertig)
{
    if (s.startsWith('0')) {
        *fertig = true;
        return 1;
    }
    const Kopf k = kopfSuchen(s, firmware);
    if (k.art == Kopf::Fehlt)
        return -1;
    if (k.art == Kopf::Nein)
        throw Falsch{};
    Leser l(s, k.laenge);
    wertLesen(k, l, firmware, neu, haupt, schleife);
    return l.ende() ? -1 : l.position();
}

} // namespace

// The reader works on its own copy of d; a field whose group never comes keeps the value it had
// there.
Tastenleser::Tastenleser(int firmware, const TADDaten &d, const QStringList &haupt, const QStringList &schleife)
    : m_firmware(firmware), m_haupt(haupt), m_schleife(schleife), m_neu(d)
{
}

LeseStatus Tastenleser::weiter(char taste)
{
    // Blanks carry no meaning anywhere; left out here, a group's keys stay
    // few however many blanks come, so each key costs at most one group.
    if (m_status != LeseStatus::Unvollstaendig || taste == ' ')
        return m_status;
    m_gruppe += taste;
    try {
        // One key can complete a group that had to look ahead and also begin the next, so reading
        // goes on with the keys left over.
        while (!m_gruppe.isEmpty()) {
            TADDaten neu = m_neu;
            bool fertig = false;
            const int n = gruppeLesen(m_gruppe, m_firmware, neu, m_haupt, m_schleife, &fertig);
            if (n < 0)
                break;
            if (fertig) {
                // The closing "0" writes nothing into neu, so m_neu already holds the whole
                // result.
                m_status = LeseStatus::Fertig;
                return m_status;
            }
            m_neu = neu;
            m_gruppe.remove(0, n);
        }
    } catch (const Falsch &) {
        // m_neu still holds the complete groups before the wrong one.
        m_status = LeseStatus::Fehlerhaft;
    }
    return m_status;
}

LeseErgebnis tastenfolgeLesen(const QByteArray &tasten, int firmware, TADDaten &d, const QStringList &haupt,
                              const QStringList &schleife)
{
    Tastenleser leser(firmware, d, haupt, schleife);
    for (int i = 0; i < tasten.size(); ++i) {
        switch (leser.weiter(tasten.at(i))) {
        case LeseStatus::Unvollstaendig: break;
        // The index counts blanks too: in " 9# 0" the closing key is at 4, so ende is 5. Keys
        // behind it are not read.
        case LeseStatus::Fertig: d = leser.daten(); return {LeseStatus::Fertig, i + 1};
        // A number is judged when its "#" arrives, so "65#256#" fails at index 6.
        case LeseStatus::Fehlerhaft: return {LeseStatus::Fehlerhaft, i};
        }
    }
    return {LeseStatus::Unvollstaendig, 0};
}

} // namespace tad
