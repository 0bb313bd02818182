/*
 * Plays a unit as a state machine fed one character at a time. empfangen counts the traffic and
 * applies the hang-up limits, antwortAuf picks the reaction for the current state, and befehl
 * handles the command letters. Programming runs from 'P' through the code and the header to the
 * key string, and each step must succeed before the next begins. Answers pass through antwort,
 * which adds the configured line faults.
 */
#include "simulator.h"
#include "core/link/datenblock.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenleser.h"

namespace tad {

Simulator::Simulator(int stufe, const QString &code, const Stoerungen &s) : m_stufe(stufe), m_stoerungen(s)
{
    const Vokabular v = vokabularFuer(stufe, Stringtabelle::eingebaut(), 0);
    m_haupt = v.haupt;
    m_schleife = v.schleife;
    m_daten = standardDaten(v.nh(), v.ns(), LadeText(text::VorgabeBezeichnung), code);
    m_daten.CodeNeu = code;
}

void Simulator::ferneAnschliessen(Simulator ferne)
{
    m_ferne = std::make_unique<Simulator>(std::move(ferne));
}

// Enters the state a correct code would have led to, so the distant unit expects the header next,
// without 'P' or a code.
void Simulator::vonHandFreigeben()
{
    m_zustand = Zustand::Kopf;
    m_eingabe.clear();
}

bool Simulator::aufgelegt() const
{
    const Stoerungen &s = m_stoerungen;
    return (s.auflegenNach > 0 && m_empfangen >= s.auflegenNach)
           || (s.auflegenNachGesendet > 0 && m_gesendet >= s.auflegenNachGesendet);
}

QByteArray Simulator::antwort(QByteArray a) const
{
    if (m_stoerungen.stumm)
        return {};
    // With muell "x" and muellDarin "y", the answer "G\n" leaves as "xGy\n".
    if (!a.isEmpty())
        a.insert(1, m_stoerungen.muellDarin);
    return m_stoerungen.muell + a;
}

QByteArray Simulator::empfangen(const QByteArray &zeichen)
{
    QByteArray a;
    for (char c : zeichen)
        a += empfangen(c);
    return a;
}

// Commands a unit takes whenever it is not reading keys.
QByteArray Simulator::befehl(char c)
{
    switch (c) {
    case 'P':
        m_zustand = Zustand::Code;
        m_eingabe.clear();
        return g();
    case 'V':
        m_zustand = Zustand::Bereit;
        return antwort(QByteArray::number(m_stufe));
    case 'F':
        if (!m_ferne)
            return {};
        m_zustand = Zustand::Fern;
        m_tasten = 0;
        m_ferne->vonHandFreigeben();
        return {};
    case 'S': {
        m_zustand = Zustand::Bereit;
        QByteArray block = datenblockErzeugen(m_daten, m_stufe, m_haupt);
        if (m_stoerungen.falscheVersion >= 0)
            block[block.size() - 4] = char('0' + m_stoerungen.falscheVersion % 10);
        const int k = m_stoerungen.kippStelle;
        // Flipping the lowest bit turns '4' (0x34) into '5' (0x35). m_bloecke still holds the
        // number of earlier blocks here, so 0 means this is the first.
        if (k >= 0 && k < block.size() && (!m_stoerungen.kippNurErstes || m_bloecke == 0))
            block[k] = char(block.at(k) ^ 1);
        ++m_bloecke;
        return antwort(block);
    }
    default:
        return {};
    }
}

// A click on the line during a key string arrives as a stray byte; the
// unit itself stays silent.
QByteArray Simulator::rauschen()
{
    // The equality makes the byte come once per key string. Counting starts at 1, so a
    // rauschenNach of 0 never matches.
    return ++m_tasten == m_stoerungen.rauschenNach ? QByteArray("~") : QByteArray();
}

QByteArray Simulator::empfangen(char c)
{
    if (aufgelegt())
        return {};
    ++m_empfangen;
    QByteArray a = antwortAuf(c);
    // With a limit of 10 and 8 characters already sent, an answer of 5 is cut to 2. The total is
    // then 10 and aufgelegt turns true.
    if (m_stoerungen.auflegenNachGesendet > 0)
        a.truncate(m_stoerungen.auflegenNachGesendet - m_gesendet);
    m_gesendet += int(a.size());
    return a;
}

QByteArray Simulator::antwortAuf(char c)
{
    if (c == 'E') {
        // Ends the call too: the distant unit forgets keys of an unfinished string.
        if (m_zustand == Zustand::Fern)
            m_ferne->empfangen('E');
        m_zustand = Zustand::Bereit;
        return {};
    }
    switch (m_zustand) {
    case Zustand::Fern:
        // The distant unit's acknowledge tones stay on the telephone line.
        m_ferne->empfangen(c);
        return rauschen();
    case Zustand::Bereit:
    case Zustand::Verworfen:
        return befehl(c);
    case Zustand::Code:
        // These letters break off a code entry and act as commands, whereas 'F' is taken as a code
        // character.
        if (c == 'V' || c == 'S' || c == 'P')
            return befehl(c);
        m_eingabe += c;
        if (m_eingabe.size() < 4)
            return {};
        // The comparison uses the current record, so a newly programmed code applies from the next
        // 'P'. A wrong code is met with silence, but commands are still taken afterwards.
        m_zustand = m_eingabe == m_daten.CodeNeu.bytes() ? Zustand::Kopf : Zustand::Verworfen;
        m_eingabe.clear();
        return m_zustand == Zustand::Kopf ? g() : QByteArray();
    case Zustand::Kopf:
        m_eingabe += c;
        // Checks the prefix at each key: "*#" may go on, "*4" is discarded at its second
        // character.
        if (!QByteArray("*#*").startsWith(m_eingabe)) {
            m_zustand = Zustand::Verworfen;
            return {};
        }
        if (m_eingabe.size() < 3)
            return {};
        m_zustand = Zustand::Tasten;
        m_eingabe.clear();
        m_leser.emplace(m_stufe, m_daten, m_haupt, m_schleife);
        m_tasten = 0;
        return m_stoerungen.fruehesG ? g() : QByteArray();
    case Zustand::Tasten: {
        const LeseStatus status = m_leser->weiter(c);
        if (status == LeseStatus::Unvollstaendig)
            return rauschen();
        m_zustand = status == LeseStatus::Fertig ? Zustand::Bereit : Zustand::Verworfen;
        if (status != LeseStatus::Fertig)
            return {};
        // Only a finished key string reaches the record. A rejected one, or one cut short by 'E',
        // leaves it unchanged.
        m_daten = m_leser->daten();
        if (m_stoerungen.einFeldFalsch)
            m_daten.Alarmdauer = quint8((m_daten.Alarmdauer + 1) % 200);
        ++m_programmierungen;
        return g();
    }
    }
    return {};
}

} // namespace tad
