#pragma once
// The numbered string table: every user-visible text of the program. Its
// entries are named in texte.h; code looks them up by those names.

#include "texte.h"

#include <QString>
#include <QHash>

namespace tad {

class Stringtabelle {
public:
    // Parses the table format: one entry per line, NUMBER<TAB>"TEXT", the
    // text running from the first to the last double quote of the line;
    // lines starting with # and empty lines are ignored.
    static Stringtabelle ausText(const QString &inhalt);
    // The table compiled into the program.
    static const Stringtabelle &eingebaut();

    // Entry n; empty when there is none.
    QString text(int n) const { return m_texte.value(n); }
    bool enthaelt(int n) const { return m_texte.contains(n); }
    int groesse() const { return int(m_texte.size()); }

private:
    QHash<int, QString> m_texte;
};

// Entry gSprache + n of the built-in table. A number the table does not
// hold is a fault of the code: it gives an empty text and a warning, and
// ends the program where TAD_TEXTE_STRENG is set (every test runs so).
QString LadeText(int n);

// The two ways a run of entries is joined. In both, an entry " " adds nothing
// and an entry " ." adds a line break.
// Plain: every other entry is added as it is.
QString TexteVerbinden(Textlauf lauf);
QString TexteVerbinden(int von, int bis);
// Line by line: every other entry is added followed by a line break.
QString TexteZeilenweise(Textlauf lauf);
QString TexteZeilenweise(int von, int bis);

// The line break used in joined texts and messages.
inline const QString kZeilenumbruch = QStringLiteral("\n");

// Number text of the dialogs and messages: a leading blank for values >= 0.
QString zahlText(long long wert);

// A caption without its access-key marks ("Wähl&art" -> "Wählart").
QString ohneKuerzel(const QString &text);
// A menu item's caption (string n) as the title of the window it opens:
// "Ver&gleichen…" -> "Vergleichen".
QString fensterTitel(int n);

} // namespace tad
