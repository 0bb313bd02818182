#pragma once
// The text report of the settings: every setting of a record in German
// sentences, as lines with their print attributes. The printer, the print
// preview, the PDF and tadtool all draw or write these same lines.

#include "core/check/einstellungspruefung.h"
#include "core/model/taddaten.h"
#include "core/model/vokabular.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tad {

struct BerichtStueck {
    QString text;
    bool fett = false;
};

struct BerichtZeile {
    QList<BerichtStueck> stuecke;   // printed one after the other
    double xMm = 0;                 // start, in mm right of the report's origin
    QString rechts;                 // printed 40 mm left of the printable area's right edge
    bool unterstrichen = false;
    int hoehePt = 10;               // font size when the line ended: 12 after a gap
    bool mitFolgender = false;      // stays on the page of the line after it (a block that belongs together)

    QString text() const;
};

// What the report reads beside the record.
struct BerichtKopf {
    QString status;     // the main window's status text: the file, or "keine Datei geladen"
    QDateTime zeit;     // printed in the title line
    // When given, the section "Prüfung der Einstellungen" with these findings
    // and what the unit does for each event close the report.
    std::optional<QList<Befund>> pruefung = {};
};

// Page set-up of the printed report, in millimetres and points.
inline constexpr double kBerichtUrsprungLinksMm = 20;   // origin right of the printable area's left edge
inline constexpr double kBerichtUrsprungObenMm = 10;    // origin below its top edge
inline constexpr double kBerichtRechtsAbstandMm = 40;   // date and time: left of the right edge
inline constexpr int kBerichtSchriftPt = 10;

// The report of d at a firmware level with its vocabularies. The personal
// codes never appear: their lines end in four asterisks.
QList<BerichtZeile> textBericht(const TADDaten &d, int firmware, const Vokabular &v, const BerichtKopf &kopf);
// The report's settings without its head (title, version, designation,
// file): the lines from the armed state to the personal codes, which the
// commissioning record holds too.
QList<BerichtZeile> berichtEinstellungen(const TADDaten &d, int firmware, const Vokabular &v);

// The date and time in a printout's title line: German, as the program's
// every text, whatever the system's locale.
QString berichtZeit(const QDateTime &zeit);

// Name and title of every print job and PDF of the record:
// "TAD - Einstellungen <customer>".
QString druckTitel(const TADDaten &d);
// The customer as those titles name it: one line.
QString titelKunde(const TADDaten &d);

// " für Leitstellenbetrieb." when a number ends with "*", otherwise empty.
QString IsLST(const QString &zeile);

// Plain text, one line per report line; the date and time follow the title
// after two blanks.
QString berichtAlsText(const QList<BerichtZeile> &zeilen);

} // namespace tad
