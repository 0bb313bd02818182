#pragma once
// Reading the settings back from the unit on the serial cable: "S", then
// collecting until the block has ended or the line has been silent for
// 500 ms; the code check before the data are taken; the expert views of
// the received characters with the personal code hidden.

#include "verbindung.h"
#include "core/model/taddaten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tad {

inline constexpr int kRuecklesenStille = 500;

// Sends "S" and collects into the connection's buffer until blockEnde() finds the end of
// a block of this level or the line was silent for kRuecklesenStille ms.
void datenAnfordern(Verbindung &v, int firmware);

// Whether the typed code is the one the unit sent (all four characters).
bool codePasst(const QString &eingabe, const TADDaten &gelesen);
// The record taken over: the code read is now the valid one, and a value
// a unit may hold but the program does not (a time above 199 s, which the
// unit's keys allow) is brought into range as a load does, one line of
// korrekturen each. So every record the program holds gives keys and a
// block that read back to it.
TADDaten uebernommen(TADDaten gelesen, QStringList *korrekturen = nullptr);
// The notice of those corrections.
QString meldungUebernahmeKorrigiert(const QStringList &korrekturen);

// The buffer with the four code characters replaced by "*" (codeAnfang).
QByteArray codeVerdeckt(const QByteArray &puffer, int firmware);
// The received text for the expert display: characters as Latin-1, control
// characters other than line breaks as ".".
QString empfangsText(const QByteArray &puffer);
// The hex view: a line break, then per 16 bytes "30 31 ... 37  - 38 ...
// 46     [01234567 89ABCDEF]" and a line break; an incomplete last line
// is padded so that its text column stands under the others.
QString hexAnsicht(const QByteArray &puffer);

} // namespace tad
