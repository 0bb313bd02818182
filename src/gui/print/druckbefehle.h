#pragma once
// The print commands of the main window: the text report and the overview
// picture, on the printer or in the print preview (from which the user may
// print too). Printing to a PDF file is the printer dialog's own choice; it
// suggests a file beside the loaded one (status), named after it. Every job
// is named "TAD - Einstellungen <customer>", also as the PDF's title.

#include "core/report/bericht.h"

#include <QList>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace tad::ui {

// "Text drucken": printer set-up, the progress window, the font check with
// PrinterFontWahl, the report of the record, the end of the job. status is
// the main window's status text. A printer that cannot be used, an aborted
// job and a printer error are reported, never passed over as printed.
void druckText(QWidget *eltern, const QString &status);
// "Grafik drucken": printer set-up, then picture on one page.
void druckGrafik(QWidget *eltern, QWidget *bild, const QString &status);

// Any report lines (the commissioning record): printer set-up, the font
// check, the pages; failures reported as for the text report. titel names
// the job and the PDF offered (the record's print title when empty).
void zeilenDrucken(QWidget *eltern, const QList<BerichtZeile> &zeilen, const QString &titel = {});

// The text report closes with the section "Prüfung der Einstellungen" when
// the program setting pruefungDrucken() is on.
// The same pages in the print preview.
void vorschauText(QWidget *eltern, const QString &status);
void vorschauGrafik(QWidget *eltern, QWidget *bild);

// The printer font choice: true when the user chose a font (then stored in
// gPFont and the program settings file). It opens on the family the report
// would print in, or on the one that stands in for the default printer font.
bool PrinterFontWahl();

// Draws w as it is on the screen onto the page, as large as the printable
// area allows without distortion.
void grafikZeichnen(QPainter &painter, QPagedPaintDevice &seite, QWidget &w);

} // namespace tad::ui
