#pragma once
// Reading the settings back from the unit on the serial cable: "S", then
// collecting until the block has ended or the line has been silent for
// 500 ms, and the same once more; the code check before the data are
// taken; the expert views of the received characters with the personal
// code hidden.

#include "datenblock.h"
#include "verbindung.h"
#include "core/model/taddaten.h"
#include "core/model/vokabular.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tad {

inline constexpr int kRuecklesenStille = 500;

// Sends "S" and collects into the connection's buffer until blockEnde() finds the end of
// a block of this level or the line was silent for kRuecklesenStille ms;
// after a block, asks once more and collects the second one behind it.
// The block has no checksum: a unit answers every "S" with the same block,
// so two that agree are what it holds (a byte damaged on the line makes
// them differ).
void datenAnfordern(Verbindung &v, int firmware);

// What datenAnfordern collected, decoded as datenAuswerten does: Ok only
// when the buffer holds two blocks of the level that agree byte for byte
// and the first decodes; otherwise the status of the first, or Ungueltig.
BlockErgebnis empfangAuswerten(const QByteArray &puffer, const TADDaten &basis, int firmware, int nh, int ns);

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

enum class RueckleseStatus {
    Ok,
    KeineDaten, // no two agreeing blocks that decode: text::KeineGueltigenDaten
    CodeFalsch, // no code typed, or not the unit's: text::EmpfangCodeAbgelehnt
};

// What a read-back asks of its user, in this order: versionAbweichend(v)
// when the block's version digit v is not the level's (a notice, the
// read goes on); code() the personal code typed, nothing when none was.
struct Lesefragen {
    std::function<void(int version)> versionAbweichend;
    std::function<std::optional<QString>()> code;
};

struct Rueckleseergebnis {
    RueckleseStatus status = RueckleseStatus::KeineDaten;
    // Ok: what the unit sends, over basis (customer data and the fields
    // the level does not send stay basis's), taken over (uebernommen).
    TADDaten daten{};
    QStringList korrekturen; // the values brought into range (meldungUebernahmeKorrigiert)
};

// Takes over what datenAnfordern collected from a unit of level stufe
// (vocabularies w): the two blocks must agree (empfangAuswerten), and the
// code typed must be the unit's before anything is taken.
Rueckleseergebnis empfangUebernehmen(const QByteArray &puffer, const TADDaten &basis, int stufe, const Vokabular &w,
                                     const Lesefragen &fragen);

// The buffer with the four code characters of every block in it replaced
// by "*", each found by its place before the block's end. Where a block
// has not ended yet, everything from its earliest code place on is "*":
// characters that came before it would move the code further back.
QByteArray codeVerdeckt(const QByteArray &puffer, int firmware);
// The received text for the expert display: characters as Latin-1, control
// characters other than line breaks as ".".
QString empfangsText(const QByteArray &puffer);
// The hex view: a line break, then per 16 bytes "30 31 ... 37  - 38 ...
// 46     [01234567 89ABCDEF]" and a line break; an incomplete last line
// is padded so that its text column stands under the others.
QString hexAnsicht(const QByteArray &puffer);

} // namespace tad
