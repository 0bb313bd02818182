/*
 * Turns keypad keys back into the fields of a settings record, one code group at a time.
 * Tastenleser collects keys in m_gruppe, and with each new key gruppeLesen parses the group again
 * from its start into a copy of the record, which replaces m_neu only when the group is complete.
 * The first key selects a gruppe function or a short case; they all draw keys from a Leser, which
 * tells a group that lacks keys from a wrong one. A wrong group throws Falsch, which weiter turns
 * into a status. tastenfolgeLesen feeds a whole string through the same reader.
 */
#include "tastenleser.h"
#include "core/model/feldtabelle.h"
#include "core/model/schleifenregeln.h"
#include "core/model/vokabular.h"

namespace tad {

namespace {

struct Falsch {};

// Reads one group. Past the last key every read gives '\0' and marks the
// group unfinished; a check then fails no more (the group is not wrong, it
// lacks keys) and the caller asks for more keys. So only a wrong group
// throws, and a key that leaves a group open costs no exception.
class Leser {
public:
    // Only a reference is kept, so the array must outlive the reader and stay unchanged meanwhile.
    explicit Leser(const QByteArray &s) : m_s(s) {}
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
    // Only the position is put back, not m_ende: a group that looks past the last key stays
    // unfinished until another key has come.
    char schauen()
    {
        const int p = m_p;
        const char c = naechstes();
        m_p = p;
        return c;
    }
    bool ende() const { return m_ende; }
    // Returns normally once m_ende is set, so the code after a call must still cope with the '\0'
    // just read.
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
            // The limit excludes the "#": with 3, "255#" passes, while a fourth character before
            // the "#" throws.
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
        // Three digits give at most 999, so the sum is checked before it is narrowed: "256" is
        // refused, "007" gives 7.
        if (v > 255)
            falsch();
        return quint8(v);
    }
    // In an unfinished group the result is von, which is still a valid index for the caller; the
    // value itself is dropped later.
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
    int m_p = 0;
    bool m_ende = false;
};

// A single key of the activation or acknowledge code; "g" when there is none.
void codeLesen(Leser &l, FixText<1> &feld)
{
    l.erwarten('#');
    const char c = l.naechstes();
    if (c == '#') {
        // "##" is an empty code unless a third "#" follows: the code is "#".
        if (l.schauen() == '#') {
            l.naechstes();
            feld = QStringLiteral("#");
        } else {
            // The key looked at is not consumed: of "83##9" this group takes four keys, and the
            // "9" opens the next one.
            feld = QStringLiteral("g");
        }
        return;
    }
    feld.setBytes(QByteArray(1, c));
    l.erwarten('#');
}

// The one key after the 9 picks both field and value, so no "#" closes the group: "98" sets
// Relais2 to 2. Here "#" and "*" are values themselves.
void gruppe9(Leser &l, TADDaten &d)
{
    switch (l.naechstes()) {
    case '#': d.Scharf = 0; break;
    case '*': d.Scharf = 1; break;
    case '1': d.Waehlverfahren = 0; break;
    case '2': d.Waehlverfahren = 1; break;
    case '3': d.Waehlart = 0; break;
    case '4': d.Waehlart = 1; break;
    case '5': d.Waehlart = 2; break;
    case '7': d.Relais1 = 0; break;
    case '6': d.Relais1 = 1; break;
    case '9': d.Relais2 = 0; break;
    case '0': d.Relais2 = 1; break;
    case '8': d.Relais2 = 2; break;
    default: l.falsch();
    }
}

void gruppe1(Leser &l, TADDaten &d, int firmware)
{
    const char c = l.naechstes();
    if (c == '1' || c == '2') {
        d.Nummernzuordnung = c - '1';
        return;
    }
    // The other keys switch a field that not every level has; a unit
    // without the field does not know its keys.
    const auto schalten = [&](quint8 &feld, quint8 wert, auto TADDaten::*art) {
        // art serves only the level lookup and feld is what gets written, since the three elements
        // of Ausloesung share one member pointer.
        if (stufeHat(art, firmware))
            feld = wert;
        else
            l.falsch();
    };
    switch (c) {
    case '3': schalten(d.ScharfMeldung, 0, &TADDaten::ScharfMeldung); break;
    case '4': schalten(d.ScharfMeldung, 1, &TADDaten::ScharfMeldung); break;
    case '#': schalten(d.Wahlwiederholung, 0, &TADDaten::Wahlwiederholung); break;
    case '*': schalten(d.Wahlwiederholung, 1, &TADDaten::Wahlwiederholung); break;
    case '5': schalten(d.Ausloesung(1), 0, &TADDaten::Ausloesung); break;
    case '6': schalten(d.Ausloesung(1), 1, &TADDaten::Ausloesung); break;
    case '7': schalten(d.Ausloesung(2), 0, &TADDaten::Ausloesung); break;
    case '8': schalten(d.Ausloesung(2), 1, &TADDaten::Ausloesung); break;
    case '9': schalten(d.Ausloesung(3), 0, &TADDaten::Ausloesung); break;
    case '0': schalten(d.Ausloesung(3), 1, &TADDaten::Ausloesung); break;
    default: l.falsch();
    }
}

// The key before the "#" selects the target: "4*#" opens the message with up to 30 characters,
// "43#" phone number 3 with up to 40.
void gruppe4(Leser &l, TADDaten &d)
{
    const char c = l.naechstes();
    l.erwarten('#');
    if (c == '*')
        d.Nachricht.setBytes(l.bisRaute(30));
    else if (c >= '0' && c <= '9')
        d.Rufnummer(c - '0').setBytes(l.bisRaute(40));
    else
        l.falsch();
}

void gruppe8(Leser &l, TADDaten &d)
{
    switch (l.naechstes()) {
    case '1': {
        l.erwarten('#');
        const char r = l.naechstes();
        // "81##" switches answering off and leaves RufannahmeRufe as it was.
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
        // The reverse of what tastenfolge writes: key "3" is stored as 2, and "0" as 9.
        d.RufannahmeRufe = r == '0' ? 9 : r - '1';
        return;
    }
    case '3': codeLesen(l, d.Aktivierungscode); return;
    case '2': codeLesen(l, d.Bestaetigungscode); return;
    default: l.falsch();
    }
}

void gruppe6(Leser &l, TADDaten &d, int firmware)
{
    const char c = l.naechstes();
    // Stays null both for an unknown key and for a field the level lacks, so one check below
    // refuses both.
    quint8 *feld = nullptr;
    switch (c) {
    case '1': case '2': case '3': feld = &d.Ausloeseverz(c - '0'); break;
    case '5': feld = &d.Alarmdauer; break;
    case '6': feld = &d.Scharfschaltverz; break;
    case '7': feld = &d.Netzausfallverz; break;
    case '4':
        if (stufeHat(&TADDaten::Waehlpause, firmware))
            feld = &d.Waehlpause;
        break;
    case '8':
        if (stufeHat(&TADDaten::ImpulsdauerR2, firmware))
            feld = &d.ImpulsdauerR2;
        break;
    default: break;
    }
    if (!feld) {
        l.falsch();
        return;
    }
    l.erwarten('#');
    *feld = l.zahl();
}

// Two forms share the 3: "31#05#" gives loop 1 the word 5, while "3#0512#" makes words 5 and 12
// the main text.
void gruppe3(Leser &l, TADDaten &d, const QStringList &haupt, const QStringList &schleife)
{
    const char c = l.naechstes();
    if (c >= '1' && c <= '3') {
        l.erwarten('#');
        const QByteArray t = l.bisRaute(2);
        if (t.isEmpty()) {
            // Only the empty form sets this highest number; typed as digits, it is refused by the
            // range check below.
            d.Schleifentext(c - '0') = quint8(schleife.size());
            return;
        }
        bool ok = false;
        const int w = t.toInt(&ok);
        // Word 5 must come as "05": a single digit is refused once the "#" is read.
        if (t.size() != 2 || !ok || w < 1 || w >= schleife.size())
            l.falsch();
        d.Schleifentext(c - '0') = quint8(w);
        return;
    }
    if (c != '#') {
        l.falsch();
        return;
    }
    const int platzhalter = wortNummer(haupt, QStringLiteral("*"));
    VbArray<quint8, 10, 1> text;
    // All positions start free, so a text shorter than the old one leaves none of its words
    // behind; "3##" clears all ten.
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
        // The placeholder takes one key where a word number takes two. If platzhalter is not
        // positive, "*" runs into the digit check and is refused.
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

// One group from the start of s into neu; returns how many keys it took
// (for the closing "0" with *fertig set), or -1 when it lacks keys.
int gruppeLesen(const QByteArray &s, int firmware, TADDaten &neu, const QStringList &haupt,
                const QStringList &schleife, bool *fertig)
{
    Leser l(s);
    switch (l.naechstes()) {
    case '0':
        *fertig = true;
        return l.position();
    case '9': gruppe9(l, neu); break;
    case '4': gruppe4(l, neu); break;
    case '1': gruppe1(l, neu, firmware); break;
    case '8': gruppe8(l, neu); break;
    case '6': gruppe6(l, neu, firmware); break;
    case '2': {
        // The mode digit comes before the loop digit, and the local variable fixes that order:
        // "213" puts loop 3 into mode 1.
        const int modus = l.ziffer(0, hoechsterSchleifenmodus(firmware));
        neu.Schleifenmodus(l.ziffer(1, 3)) = quint8(modus);
        break;
    }
    case '3': gruppe3(l, neu, haupt, schleife); break;
    case '7':
        l.erwarten('#');
        for (int i = 0; i < 4; ++i)
            neu.CodeNeu.c[i] = l.naechstes();
        l.erwarten('#');
        break;
    default: l.falsch();
    }
    // An unfinished group may already have written partial values into neu, so on -1 the caller
    // must drop that copy.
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
