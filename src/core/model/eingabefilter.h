#pragma once
// Which typed or pasted characters a text box of the editors takes.

#include <QString>

namespace tad {

struct ZeichenRegel {
    QString erlaubt;      // every character that may be entered
    int maxSignifikant;   // characters other than blanks
    int maxLaenge;        // all characters: what the record field holds
};

// The pager message: DTMF digits, "*" and blanks, at most 15 of them other
// than blanks, in a field of 30.
inline const ZeichenRegel kNachrichtRegel{QStringLiteral("0123456789 *"), 15, 30};
// A personal code: four digits.
inline const ZeichenRegel kCodeRegel{QStringLiteral("0123456789"), 4, 4};

// Characters other than blanks.
int signifikanteZeichen(const QString &text);

struct Eingabe {
    QString text;            // what is inserted
    bool abgelehnt = false;  // some character was refused (the dialog beeps)
};

// The part of eingabe that goes into a box that keeps bestand (its text
// without the selection the input replaces): refused characters are left
// out, and once a limit is reached only what does not count towards it.
Eingabe eingabeFiltern(const QString &bestand, const QString &eingabe, const ZeichenRegel &regel);

} // namespace tad
