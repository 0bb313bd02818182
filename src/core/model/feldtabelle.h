#pragma once
// The one description of the record's layout: name, offset, type, count and
// default of every field, in storage order. The serialiser, the defaults, the
// JSON of tadtool and every field-by-field comparison are driven by it.

#include "taddaten.h"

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
inline constexpr const char *kVorgabeKunde = "\x01kunde";        // string 8050
inline constexpr const char *kVorgabeWerkscode = "\x01werkscode"; // factory code

struct Feld {
    const char *name;
    int offset;     // byte offset in the record and in the file
    FeldTyp typ;
    int breite;     // characters per element (1 for bytes)
    int anzahl;     // elements (1 for a single field)
    int basis;      // first index of an array (0 or 1)
    const char *textVorgabe;              // Text fields
    std::array<int, 10> byteVorgabe;      // Byte fields, one per element

    int laenge() const { return breite * anzahl; }
    int ende() const { return offset + laenge(); }
};

// All fields in storage order.
std::span<const Feld> felder();
const Feld *feldNamens(const QString &name);

// Explicit byte image of the record (1437 bytes) and its inverse. The
// inverse takes a shorter image as a prefix; missing bytes are zero.
QByteArray datenZuBytes(const TADDaten &d);
TADDaten datenAusBytes(const QByteArray &bytes);

// The bytes of one field (all elements) within a record.
QByteArray feldBytes(const TADDaten &d, const Feld &f);

// A field's value for display and JSON: text (Latin-1 decoded, padding kept)
// or integer; arrays as lists, lowest index first.
QJsonValue feldWert(const TADDaten &d, const Feld &f);
// One JSON object with every field in storage order (keys in table order are
// written by datenAlsJson).
QByteArray datenAlsJson(const TADDaten &d, const QList<QPair<QString, QJsonValue>> &extra = {});

struct FeldUnterschied {
    QString name;
    QJsonValue a, b;
};
QList<FeldUnterschied> unterschiede(const TADDaten &a, const TADDaten &b);

} // namespace tad
