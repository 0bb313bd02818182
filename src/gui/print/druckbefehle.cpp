#include "druckbefehle.h"
#include "gui/berichtseiten/berichtseiten.h"
#include "gui/berichtseiten/druckschrift.h"
#include "frmtextdruck.h"
#include "core/check/einstellungspruefung.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace tad::ui {

namespace {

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
    BerichtKopf kopf{status, QDateTime::currentDateTime()};
    if (pruefungDrucken())
        kopf.pruefung = EinstellungenPruefen();
    return textBericht(Daten, gFirmware, zustand().vokabular(), kopf);
}

// The installed family the report prints in. A font the system does not
// have, under its own name or a stand-in, leads to the font choice, as often
// as needed; nothing when the user cancelled it.
std::optional<QString> druckerschriftPruefen()
{
    QString familie;
    while ((familie = druckFamilie(gPFont)).isEmpty())
        if (!PrinterFontWahl())
            return std::nullopt;
    return familie;
}

// Every job carries its title (the job's name in the printer queue, the
// title of a PDF): the record's, unless it is given.
QString auftragBenennen(QPrinter &drucker, const QString &titel = {})
{
    const QString name = titel.isEmpty() ? druckTitel(Daten) : titel;
    drucker.setDocName(name);
    drucker.setCreator(programmTitel());
    return name;
}

// The PDF file the printer dialog suggests: beside the loaded file and
// named after it; without one, the job's title in the home folder.
QString pdfVorschlag(const QString &status, QString titel)
{
    const QFileInfo datei(status);
    if (!status.isEmpty() && datei.isFile())
        return datei.absoluteDir().filePath(datei.completeBaseName() + QStringLiteral(".pdf"));
    titel.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir::home().filePath(titel + QStringLiteral(".pdf"));
}

// The printer set-up, naming the job (titel: its name, the report's
// title when empty) and suggesting the PDF beside the loaded file.
bool druckerWaehlen(QWidget *eltern, QPrinter &drucker, const QString &status, const QString &titel = {})
{
    return druckerWahlGeprueft(eltern, &drucker, pdfVorschlag(status, auftragBenennen(drucker, titel)));
}

// One print job: begun, drawn, ended; a printer that cannot be used and a
// printer error are reported, never passed over as printed.
void job(QWidget *eltern, QPrinter &drucker, const std::function<void(QPainter &)> &zeichnen)
{
    QPainter painter;
    if (!painter.begin(&drucker)) {
        druckMeldung(eltern, text::DruckerNichtBereit);
        return;
    }
    zeichnen(painter);
    painter.end();
    if (drucker.printerState() == QPrinter::Error)
        druckMeldung(eltern, text::Druckfehler);
}

} // namespace

bool PrinterFontWahl()
{
    HauptfensterAnzeige *h = hauptfenster();
    const std::optional<QString> schrift = dialoge().schriftWahl(h ? h->fenster() : nullptr, schriftwahlStart(gPFont));
    if (!schrift)
        return false;
    zustand().pfontSetzen(*schrift);
    PFontSchreiben();
    return true;
}

void druckText(QWidget *eltern, const QString &status)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!druckerWaehlen(eltern, drucker, status))
        return;
    // While the progress window is open the main window's commands wait.
    const Hauptsperre sperre;
    frmTextDruck fortschritt(eltern ? eltern->window() : nullptr);
    fortschritt.show();
    // Once, so the window is drawn and a Cancel already given is heard; the
    // font choice may run its own dialog meanwhile, with Cancel reachable.
    QCoreApplication::processEvents();
    const std::optional<QString> familie = druckerschriftPruefen();
    if (!familie)
        return;
    // Cancel is asked before the job begins: a cancelled print has sent
    // nothing to the printer. Layout and drawing then run without yielding.
    const bool abgebrochen = fortschritt.abgebrochen();
    fortschritt.close();
    if (abgebrochen) {
        druckMeldung(eltern, text::DruckAbgebrochen);
        return;
    }
    const BerichtSatz satz = berichtSetzen(drucker, bericht(status), *familie);
    job(eltern, drucker, [&](QPainter &p) { berichtZeichnen(p, drucker, satz); });
}

void zeilenDrucken(QWidget *eltern, const QList<BerichtZeile> &zeilen, const QString &titel)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!druckerWaehlen(eltern, drucker, {}, titel))
        return;
    const std::optional<QString> familie = druckerschriftPruefen();
    if (!familie)
        return;
    const BerichtSatz satz = berichtSetzen(drucker, zeilen, *familie);
    job(eltern, drucker, [&](QPainter &p) { berichtZeichnen(p, drucker, satz); });
}

void druckGrafik(QWidget *eltern, QWidget *bild, const QString &status)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!druckerWaehlen(eltern, drucker, status))
        return;
    job(eltern, drucker, [&](QPainter &p) { grafikZeichnen(p, drucker, *bild); });
}

void vorschauText(QWidget *eltern, const QString &status)
{
    const std::optional<QString> familie = druckerschriftPruefen();
    if (!familie)
        return;
    QPrinter drucker(QPrinter::HighResolution);
    auftragBenennen(drucker);
    const QList<BerichtZeile> zeilen = bericht(status);
    dialoge().druckvorschau(eltern, &drucker, [&](QPrinter *p) {
        QPainter painter(p);
        berichtZeichnen(painter, *p, berichtSetzen(*p, zeilen, *familie));
    });
}

void vorschauGrafik(QWidget *eltern, QWidget *bild)
{
    QPrinter drucker(QPrinter::HighResolution);
    auftragBenennen(drucker);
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
