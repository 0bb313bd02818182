#pragma once
// The one description of the record's fields: name, offset, type, count and
// default of every field, in storage order. The serialiser, the defaults, the
// JSON of tadtool and every field-by-field comparison are driven by it.
// Beside the layout each field carries what it may hold and what a load
// does with a value outside that, the firmware level from which a unit has
// it, its caption and its help topic. "Does this level carry the field" is
// answered by stufeHat() only.

#include "taddaten.h"
#include "texte.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <array>
#include <span>

namespace tad {

enum class FeldTyp { Text, Byte };

// Placeholders in the defaults that depend on the vocabularies or settings.
inline constexpr int kVorgabeNH = -1;         // highest main-text word number
inline constexpr int kVorgabeNS = -2;         // highest loop-text word number
inline constexpr const char *kVorgabeKunde = "\x01kunde";         // text::VorgabeBezeichnung
inline constexpr const char *kVorgabeWerkscode = "\x01werkscode"; // factory code

// A field that no unit carries: it lives in the settings file only.
inline constexpr int kNurDatei = 255;

// A word number of a text (1 = the first word of its vocabulary) is at most
// kHoechstesWort whatever the vocabulary; a main-text position stores
// kWortFrei when it is unused.
inline constexpr int kHoechstesWort = 199;
inline constexpr int kWortFrei = 255;

// How a value is shown to people, in the words of its editor.
enum class Darstellung : quint8 {
    Wert,     // the number, or the text without its padding
    Sekunden, // the number with its unit
    Minuten,
    Optionen,      // the caption of the option: entry Feld::werte[value]
    Schalter,      // "ein" / "aus"
    Rufe,          // stored count minus one: "8 Rufen"
    Relais2,       // two options and the walk-test box
    HauptWort,     // a word of the main-text vocabulary, kWortFrei unused
    SchleifenWort, // a word of the loop-text vocabulary
    Taste,         // a key, "g" = gesperrt
    Code,          // a personal code: never shown
};

// What a load does with a value a file holds, so that every record the
// program keeps gives keys a unit takes and a block that decodes.
enum class Ladekorrektur : quint8 {
    Keine,       // kept as it is
    Bereich,     // a byte min..max (or frei); outside: ersatz, or the nearest bound without one
    Tasten,      // digits, "*" and blanks, at most max characters other than blanks
    EineTaste,   // one key "0".."9", "*", or "g" (blocked); anything else: "g"
    VierZiffern, // exactly four digits (a personal code), or the file is refused
};

// One row per field: its layout (from the record's member, TAD_FELD in
// feldtabelle.cpp), its default, what it may hold, from which level a unit
// has it, and how people see it.
struct Feld {
    const char *name;
    int offset;     // byte offset in the record and in the file
    FeldTyp typ;
    int breite;     // characters per element (1 for bytes)
    int anzahl;     // elements (1 for a single field)
    int basis;      // first index of an array (0 or 1)

    const char *textVorgabe = nullptr;    // Text fields
    std::array<int, 10> byteVorgabe{};    // Byte fields, one per element

    // Byte fields: the values the editors allow (a word number for a text).
    // Text fields: min 0, max the significant characters allowed (blanks do
    // not count), 0 = the width.
    int min = 0;
    int max = 0;
    int frei = -1;        // a stored byte outside min..max that means "unused", -1 = none
    Ladekorrektur korrektur = Ladekorrektur::Keine;
    int ersatz = -1;      // Bereich: the value for one outside, -1 = the nearest bound

    int abStufe = 0;      // lowest firmware level whose unit has it, or kNurDatei

    int text = 0;         // caption string (with its access key), 0 = none of its own
    int hilfe = 0;        // help topic (of its first element)
    int hilfeSchritt = 0; // arrays with a page per element: topics step by this
    Darstellung zeigt = Darstellung::Wert;
    Textlauf werte{};     // Optionen: the captions of the values 0, 1, ...
    int bezeichnung = 0;  // label for people where the caption is none (0 = the caption)

    int laenge() const { return breite * anzahl; }
    int ende() const { return offset + laenge(); }
};

// One element of a field (index as the record counts it; a single field 0).
struct FeldElement {
    const Feld *feld;
    int index;
    bool operator==(const FeldElement &) const = default;
};

// All fields in storage order.
std::span<const Feld> felder();

// A row of a table over the fields (key groups, block places) stands for
// one element of its field, or for every element: kJedesElement.
inline constexpr int kJedesElement = -1;
// The elements such a row stands for, lowest first: the one it names, the
// first when the row takes the field as a whole (ganz), or every one.
QList<int> zeilenElemente(const Feld &f, int element, bool ganz);
const Feld *feldNamens(const QString &name);
// The field at a byte offset (the start of a field); nullptr if none starts there.
const Feld *feldBei(int offset);

// The table entry of a member, checked by the compiler:
// feldVon(&TADDaten::ImpulsdauerR2).
template <typename T>
const Feld &feldVon(T TADDaten::*m)
{
    static const TADDaten probe{};
    const auto *p = reinterpret_cast<const char *>(&(probe.*m));
    return *feldBei(int(p - reinterpret_cast<const char *>(&probe)));
}

// The table entries of several members: felderVon(&TADDaten::CodeNeu, &TADDaten::CodeAlt).
template <typename... M> QList<const Feld *> felderVon(M... m)
{
    return {&feldVon(m)...};
}

// True when a unit of firmware level stufe has the field (0 = unknown level:
// only the fields every unit has).
bool stufeHat(const Feld &f, int stufe);
template <typename T>
bool stufeHat(T TADDaten::*m, int stufe) { return stufeHat(feldVon(m), stufe); }

// Help topic of element index of a field (its first index for a single one).
int hilfeThema(const Feld &f, int index);

// Explicit byte image of the record (1437 bytes) and its inverse. The
// inverse takes a shorter image as a prefix; missing bytes are zero.
QByteArray datenZuBytes(const TADDaten &d);
TADDaten datenAusBytes(const QByteArray &bytes);

// Element index of a field in a record, for controls bound to fields.
int feldByte(const TADDaten &d, const Feld &f, int index);
void feldByteSetzen(TADDaten &d, const Feld &f, int index, int wert);
QString feldText(const TADDaten &d, const Feld &f, int index);      // padding kept
void feldTextSetzen(TADDaten &d, const Feld &f, int index, const QString &text); // String*N rule
// The same with the stored characters as they are (no code page between).
void feldTextBytesSetzen(TADDaten &d, const Feld &f, int index, const QByteArray &bytes);

// The bytes of one field (all elements) within a record.
QByteArray feldBytes(const TADDaten &d, const Feld &f);

// A field's value for display and JSON: text (code page decoded, padding kept)
// or integer; arrays as lists, lowest index first.
QJsonValue feldWert(const TADDaten &d, const Feld &f);
// One JSON object with every field in storage order, then the extra members
// (keys in table order are written by datenAlsJson), control characters
// escaped (jsonschreiber.h): one member a line, indented by two blanks, or
// the whole object on one line.
enum class JsonForm { Zeilen, EineZeile };
QByteArray datenAlsJson(const TADDaten &d, const QList<QPair<QString, QJsonValue>> &extra = {},
                        JsonForm form = JsonForm::Zeilen);

struct FeldUnterschied {
    QString name;
    QJsonValue a, b;
};
QList<FeldUnterschied> unterschiede(const TADDaten &a, const TADDaten &b);

} // namespace tad
