#include "druckbefehle.h"
#include "berichtseiten.h"
#include "frmtextdruck.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace tad::ui {

namespace {

constexpr int kAbgebrochen = 9781;
constexpr int kDruckerNichtBereit = 9782;
constexpr int kDruckfehler = 9783;

void druckMeldung(QWidget *eltern, int text)
{
    Meldung m;
    m.symbol = Symbol::Ausrufezeichen;
    m.titel = programmTitel();
    m.text = LadeText(text);
    meldung(eltern, m);
}

QList<BerichtZeile> bericht(const QString &status)
{
    return textBericht(Daten, gFirmware, zustand().vokabular(), {status, QDateTime::currentDateTime()});
}

// A font the printer does not know leads to the font choice, as often as
// needed; false when the user cancelled it.
bool druckerschriftPruefen()
{
    // The families the font dialog offers (hasFamily misses aliases such as
    // "Sans Serif" that the dialog lists).
    while (gPFont.isEmpty() || !QFontDatabase::families().contains(gPFont, Qt::CaseInsensitive))
        if (!PrinterFontWahl())
            return false;
    return true;
}

// One print job: begun, drawn, ended; a printer that cannot be used and a
// printer error are reported, never passed over as printed.
void job(QWidget *eltern, QPrinter &drucker, const std::function<void(QPainter &)> &zeichnen)
{
    QPainter painter;
    if (!painter.begin(&drucker)) {
        druckMeldung(eltern, kDruckerNichtBereit);
        return;
    }
    zeichnen(painter);
    painter.end();
    if (drucker.printerState() == QPrinter::Error)
        druckMeldung(eltern, kDruckfehler);
}


} // namespace

void druckText(QWidget *eltern, const QString &status)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!dialoge().druckerWahl(eltern, &drucker))
        return;
    // While the progress window is open the main window's commands wait.
    const Hauptsperre sperre;
    frmTextDruck fortschritt(eltern ? eltern->window() : nullptr);
    fortschritt.show();
    // Once, so the window is drawn and a Cancel already given is heard; the
    // font choice may run its own dialog meanwhile, with Cancel reachable.
    QCoreApplication::processEvents();
    if (!druckerschriftPruefen())
        return;
    // Cancel is asked before the job begins: a cancelled print has sent
    // nothing to the printer. Layout and drawing then run without yielding.
    const bool abgebrochen = fortschritt.abgebrochen();
    fortschritt.close();
    if (abgebrochen) {
        druckMeldung(eltern, kAbgebrochen);
        return;
    }
    const BerichtSatz satz = berichtSetzen(drucker, bericht(status), gPFont);
    job(eltern, drucker, [&](QPainter &p) { berichtZeichnen(p, drucker, satz); });
}

void zeilenDrucken(QWidget *eltern, const QList<BerichtZeile> &zeilen)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!dialoge().druckerWahl(eltern, &drucker) || !druckerschriftPruefen())
        return;
    const BerichtSatz satz = berichtSetzen(drucker, zeilen, gPFont);
    job(eltern, drucker, [&](QPainter &p) { berichtZeichnen(p, drucker, satz); });
}

void druckGrafik(QWidget *eltern, QWidget *bild)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!dialoge().druckerWahl(eltern, &drucker))
        return;
    job(eltern, drucker, [&](QPainter &p) { grafikZeichnen(p, drucker, *bild); });
}

void vorschauText(QWidget *eltern, const QString &status)
{
    if (!druckerschriftPruefen())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    const QList<BerichtZeile> zeilen = bericht(status);
    dialoge().druckvorschau(eltern, &drucker, [&](QPrinter *p) {
        QPainter painter(p);
        berichtZeichnen(painter, *p, berichtSetzen(*p, zeilen, gPFont));
    });
}

void vorschauGrafik(QWidget *eltern, QWidget *bild)
{
    QPrinter drucker(QPrinter::HighResolution);
    dialoge().druckvorschau(eltern, &drucker, [&](QPrinter *p) {
        QPainter painter(p);
        grafikZeichnen(painter, *p, *bild);
    });
}

void grafikZeichnen(QPainter &painter, QPagedPaintDevice &seite, QWidget &w)
{
    const QSizeF flaeche(seite.width(), seite.height());
    const QSizeF bild = QSizeF(w.size()).scaled(flaeche, Qt::KeepAspectRatio);
    const double faktor = bild.width() / w.width();
    painter.save();
    painter.translate((flaeche.width() - bild.width()) / 2, 0);
    painter.scale(faktor, faktor);
    w.render(&painter);
    painter.restore();
}

} // namespace tad::ui
