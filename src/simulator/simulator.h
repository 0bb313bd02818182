#pragma once
// A unit on the serial cable, for trying the program and for tests without
// hardware: it answers the commands of the link protocol like a unit of a
// chosen firmware level and takes programming with its personal code. The
// core works on bytes only; tad-sim and the tests put it on a
// pseudo-terminal (PtySimulator).
//
// With a distant unit on its telephone line the local unit also takes remote
// programming: after "F" it passes every key on to the distant unit, which
// the user has already unlocked by hand, until "E" ends the call. Nothing
// goes back to the PC meanwhile.

#include "core/model/taddaten.h"
#include "core/tasten/tastenleser.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <optional>

namespace tad {

// Faults a real unit or cable may show.
struct Stoerungen {
    bool stumm = false;          // answers nothing at all
    QByteArray muell;            // sent before every answer
    QByteArray muellDarin;       // sent after the first character of every answer
    bool zeilenvorschub = false; // every "G" is followed by a line feed
    bool fruehesG = false;       // "G" as soon as the key string starts
    int falscheVersion = -1;     // digit sent in the data block instead of the level
    int langsam = 0;             // ms before each answer (PtySimulator)
    int auflegenNach = 0;        // hang up after this many received characters (0 = never)
    int auflegenNachGesendet = 0; // hang up after sending this many characters (0 = never)
    bool einFeldFalsch = false;  // a programmed alarm duration is stored one second longer
    int kippStelle = -1;         // the lowest bit of this data character flipped in every block (-1 = none)
    bool kippNurErstes = false;  // ... in the first block only (a damage on the line)
    int rauschenNach = 0;        // a stray byte on the line after this many keys of a local or remote key string (0 = none)
};

class Simulator {
public:
    Simulator(int stufe, const QString &code, const Stoerungen &s = {});
    Simulator(Simulator &&) = default;
    Simulator &operator=(Simulator &&) = default;

    // Puts a distant unit on the telephone line (taking over its state).
    void ferneAnschliessen(Simulator ferne);
    // The distant unit, or nullptr when there is none.
    const Simulator *ferne() const { return m_ferne.get(); }
    // Keys are being passed on to the distant unit ("F" up to "E").
    bool fernVerbunden() const { return m_zustand == Zustand::Fern; }

    // The answer to one received character (often empty).
    QByteArray empfangen(char c);
    QByteArray empfangen(const QByteArray &zeichen);

    int stufe() const { return m_stufe; }
    const TADDaten &einstellungen() const { return m_daten; }
    void einstellungenSetzen(const TADDaten &d) { m_daten = d; }
    const Stoerungen &stoerungen() const { return m_stoerungen; }
    // The received characters reached auflegenNach, or the sent ones
    // auflegenNachGesendet: the line is dropped.
    bool aufgelegt() const;
    // Key strings taken since the start.
    int programmierungen() const { return m_programmierungen; }

private:
    enum class Zustand { Bereit, Code, Kopf, Tasten, Verworfen, Fern };
    QByteArray antwort(QByteArray a) const;
    QByteArray g() const { return antwort(m_stoerungen.zeilenvorschub ? "G\n" : "G"); }
    QByteArray befehl(char c);
    QByteArray antwortAuf(char c);
    QByteArray rauschen();
    // The distant unit's side: unlocked by the code typed on the telephone.
    void vonHandFreigeben();

    int m_stufe;
    Stoerungen m_stoerungen;
    TADDaten m_daten;
    QStringList m_haupt, m_schleife;
    Zustand m_zustand = Zustand::Bereit;
    QByteArray m_eingabe;          // code and header keys
    std::optional<Tastenleser> m_leser; // the key string, key by key
    int m_empfangen = 0;
    int m_gesendet = 0;
    int m_programmierungen = 0;
    int m_bloecke = 0;          // data blocks sent
    int m_tasten = 0;           // characters of the current key string
    std::unique_ptr<Simulator> m_ferne;
};

} // namespace tad
