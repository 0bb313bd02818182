#pragma once
// The text report on pages: the printer, the print preview and the PDF of
// tadtool share this one layout. QtGui only, so tadtool can write a PDF
// without the widgets.

#include "core/report/bericht.h"

#include <QList>
#include <QString>

#include <optional>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

namespace tad {

struct GesetzteZeile {
    BerichtZeile zeile;
    int seite = 0;      // 0 = first page
    double y = 0;       // top of the line in device units from the printable area's top
};

struct BerichtSatz {
    QString schrift;
    QList<GesetzteZeile> zeilen;
};

// Lays zeilen out for a device in font schrift at 10 pt: millimetres from
// the origin 20 mm right of and 10 mm below the printable area's top-left
// corner; a line that would pass the bottom goes to the next page with the
// same settings, and so does a run of lines kept together (mitFolgender)
// that would not end on this page. Nothing is drawn yet.
BerichtSatz berichtSetzen(const QPaintDevice &geraet, const QList<BerichtZeile> &zeilen, const QString &schrift);

// Draws a laid-out report with painter, begun on seiten (the device it was
// laid out for).
void berichtZeichnen(QPainter &painter, QPagedPaintDevice &seiten, const BerichtSatz &satz);

// Writes the report as a PDF file (A4, the page layout of Qt's own PDF
// printer) with its title. The reason as text when the file cannot be
// written.
std::optional<QString> berichtPdfSchreiben(const QString &pfad, const QList<BerichtZeile> &zeilen,
                                           const QString &schrift, const QString &titel);

} // namespace tad
