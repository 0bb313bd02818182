#pragma once
// One row of the register: what a file in one of the installer's folders
// holds, read for the list (the customer, the level, the numbers, the
// findings of the check), or why it cannot be shown as an installation.
// Never the personal codes.

#include "core/datenbank/journal.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tad {

enum class Dateiart {
    Einstellungen,    // a settings file
    FalschBenannt,    // a settings file whose name does not end in ".dat": Load does not offer it
    NichtLesbar,      // cannot be read (rights, an input/output error, no regular file)
    Fremd,            // no settings file of any known version
    Unvollstaendig,   // the start of one, cut short
    Unzulaessig,      // values no unit takes, or a level the program does not support
    OrdnerFehlt,      // the folder itself cannot be read (pfad is the folder)
};

// The twelve customer fields, in the order of the record.
enum class Kunde { Bezeichnung, Firma, Abteilung, Name, Vorname, Strasse, PLZ, Ort, Telefon, Fax, TAD, Kommentar };
inline constexpr int kKundenfelder = 12;

struct Anlage {
    QString pfad;              // absolute, as the journal names it
    qint64 groesse = 0;
    qint64 geaendert = 0;      // ms since 1970
    Dateiart art = Dateiart::Einstellungen;
    QString grund;             // the detail of a reason (the system's error text, ...)
    QString version;           // "TAD01".."TAD04"
    int stufe = 0;             // the file's level (FirmwareDatei)
    std::array<QString, kKundenfelder> kunde;   // trimmed
    QStringList rufnummern;    // Rufnummer(0..9), trimmed
    int fehler = 0, warnungen = 0, hinweise = 0;   // findings of the check
    std::optional<Journaleintrag> letzte;          // the newest journal entry of the file
    // Not read now: the last copy of a firm's register, shown while its
    // server cannot be reached and the file's folder cannot be read.
    bool ausKopie = false;
    // The row in the search's form, made by the reading (suchformenSetzen),
    // so that a window neither searches nor sorts in raw text: each
    // customer field, and everything the search looks through.
    std::array<QString, kKundenfelder> suchformen;
    QString suchtext;

    bool hatDaten() const { return art == Dateiart::Einstellungen || art == Dateiart::FalschBenannt; }
    const QString &feld(Kunde k) const { return kunde[size_t(k)]; }
    QString dateiname() const { return QFileInfo(pfad).fileName(); }
};

// What a file's reading depends on besides the file: the factory code the
// check compares with and the program's texts. A cached row read under
// another stand is read again.
struct Lesestand {
    QString werkscode;
    int sprache = 0;
};
QString pruefstand(const Lesestand &s);

// Reads the file datei into a row named pfad (as dateiSchluessel names
// it), of the size and time its folder gave.
Anlage anlageLesen(const QString &datei, const QString &pfad, qint64 groesse, qint64 geaendert, const Lesestand &stand);

// Why the row is no installation, for people ("unvollständig: 700 von 1437
// Bytes"); empty for a settings file named as it should be.
QString anlagenGrund(const Anlage &a);

// The columns as the register and tadtool show them: company and name
// ("Muster GmbH / Hans Meier"), the newest transfer ("12.03.2027,
// programmiert, erledigt"; with the time "12.03.2027 10:15, ..."), the
// findings by severity ("1 Fehler, 2 Warnungen"; "keine Befunde").
QString firmaUndName(const Anlage &a);
QString letzteUebertragung(const Anlage &a, bool mitUhrzeit = false);
QString befundText(const Anlage &a);

// Whether a file of a folder is one the register lists: every file ending
// in ".dat" (in any case); another one only when it starts like a settings
// file ("TAD0"), so a settings file under a wrong name is not hidden.
bool dateiImRegister(const QString &datei);

} // namespace tad
