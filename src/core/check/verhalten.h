#pragma once
// What the unit does, whole, for each event that can occur: an alarm of
// loop 1, 2 or 3, a mains failure, arming and disarming, an incoming call.
// One ordered list of statements per event, in the order the unit acts;
// every statement names what it stands on (a field's documented meaning, a
// mode's own name, a hint or help text of the program), or says that
// nothing documents it ("nicht festgelegt"). The check window, the printed
// check, the report, the commissioning record and tadtool all show these
// same statements.

#include "core/model/feldtabelle.h"
#include "core/model/vokabular.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace tad {

enum class Ereignis { Schleife1, Schleife2, Schleife3, Netzausfall, Scharfschalten, Anruf };

// Every event, in the order they are shown.
std::span<const Ereignis> alleEreignisse();
// The loop of an alarm event (1..3), 0 for the others.
int ereignisSchleife(Ereignis e);
// "schleife1" .. "schleife3", "netz", "scharf", "anruf": the names of tadtool and JSON.
QString ereignisName(Ereignis e);
std::optional<Ereignis> ereignisNamens(const QString &name);
// "Alarm an Schleife 1: Alarmschleife", "Netzausfall", ...
QString ereignisTitel(const TADDaten &d, const Vokabular &v, Ereignis e);
// The event's moment as the timeline names it: "Auslösung", "Netz fällt aus", ...
QString ereignisBeginn(Ereignis e);

// Which part of the behaviour a statement tells.
enum class Schritt {
    Bereitschaft, // when the event occurs at all (armed, disarmed, always)
    Ausloesung,   // how it is triggered, after which delay
    VorOrt,       // what switches on site: the relays
    Waehlen,      // the dialling plan begins (or cannot)
    Anruf,        // one number called: who answers, what they hear or receive
    Bestaetigung, // the acknowledgement
    Sprechweg,    // what follows the message: the speech path, or hanging up
    Ende,         // where dialling ends
    Wiederholung, // the endless repetition of the numbers
    Meldung,      // a report without a loop: mains failure, arming
    Fernzugriff,  // answering calls, remote programming and switching
};
// "bereitschaft", "ausloesung", ... for JSON.
QString schrittName(Schritt s);

// What a statement stands on.
struct Grundlage {
    enum class Art {
        Feld,            // the documented meaning of a field (its row, caption and help)
        Text,            // a text of the program: a mode's or option's name, a hint
        Hilfe,           // a help page
        NichtFestgelegt, // nothing documents it
    };
    Art art;
    int nummer = 0;        // Text: the string; Hilfe: the page
    FeldElement feld = {}; // Feld
    bool operator==(const Grundlage &) const = default;
};
Grundlage grundFeld(const FeldElement &e);
template <typename T> Grundlage grundFeld(T TADDaten::*m, int index = 0)
{
    return grundFeld(FeldElement{&feldVon(m), index});
}
Grundlage grundText(int text);
Grundlage grundHilfe(int seite);
Grundlage nichtFestgelegt();

// "Feld „Alarmdauer“", "Text 1221: „…“", "Hilfeseite 250", "nicht festgelegt".
QString grundlageText(const Grundlage &g);
// "feld", "text", "hilfe", "nicht_festgelegt" for JSON.
QString grundlageArtName(Grundlage::Art a);

// A documented time of a statement. A wait holds up what follows (the
// trigger delay, the dial pause); a duration runs beside it (a relay
// switched for the alarm duration).
struct Zeitangabe {
    enum class Art { Keine, Wartezeit, Dauer };
    Art art = Art::Keine;
    int sekunden = 0;
    bool operator==(const Zeitangabe &) const = default;
};

struct Aussage {
    Schritt schritt;
    QString text;
    QList<Grundlage> grundlagen; // never empty
    Zeitangabe zeit = {};
    QString kurz = {}; // its label on the timeline; empty: not on the timeline

    bool nichtFestgelegt() const;
    // The setting it rests on first (its editor changes it); none when it rests on no field.
    std::optional<FeldElement> feld() const;
};

// The statements of one event for a record at a firmware level, its word
// numbers counted in v.
QList<Aussage> verhalten(const TADDaten &d, const Vokabular &v, int stufe, Ereignis e);

// The event's title, then each statement indented; with bases each line
// ends with them in brackets.
QString verhaltenAlsText(const TADDaten &d, const Vokabular &v, int stufe, Ereignis e, bool mitGrundlagen);

} // namespace tad
