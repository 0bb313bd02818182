#include "linkbefehle.h"
#include "core/link/firmware.h"
#include "core/link/firmwareabfrage.h"
#include "frmhinweis1.h"
#include "frmportwahl.h"
#include "core/link/datenblock.h"
#include "core/link/schnittstelle.h"
#include "core/model/profildatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QApplication>

namespace tad::ui {

namespace {

constexpr int kVorBeendenSpeichern = 9450;
constexpr int kEinstellungenNichtGeschrieben = 9454;

QWidget *eltern() { return hauptfenster() ? hauptfenster()->fenster() : nullptr; }

Antwort zeigen(Symbol s, const QString &titel, const QString &text, Knoepfe k = Knoepfe::Ok)
{
    Meldung m;
    m.symbol = s;
    m.titel = titel;
    m.text = text;
    m.knoepfe = k;
    // A box during the query is to be answered: no hourglass over it.
    const bool sanduhr = QApplication::overrideCursor() != nullptr;
    if (sanduhr)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const Antwort a = meldung(eltern(), m);
    if (sanduhr)
        QApplication::restoreOverrideCursor();
    return a;
}

// A unit above the supported levels ends the program; unsaved changes are
// offered for saving first, and a cancelled save keeps the program open.
bool programmBeenden()
{
    HauptfensterAnzeige *h = hauptfenster();
    if (!h)
        return true;
    if (DatenGeaendert()) {
        const Antwort a = zeigen(Symbol::Frage, programmTitel(), LadeText(kVorBeendenSpeichern),
                                 Knoepfe::JaNein);
        if (a == Antwort::Ja && !h->speichern())
            return false;
        // The user has decided: closing must not ask about the changes again.
        if (a == Antwort::Nein)
            StandMerken();
    }
    h->schliessen();
    // Closing the last window ends the program only from a running event
    // loop; a unit found at start-up comes before it, and the process would
    // stay without a window. A queued quit does it either way.
    if (QWidget *w = h->fenster(); w && !w->isVisible())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

} // namespace

quint8 FirmwareAbfrage()
{
    if (!gPortOnline)
        return 0;
    frmHinweis1 hinweis(eltern());
    ueberHauptfensterMitte(hinweis);
    hinweis.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DisableMain();

    const AbfrageErgebnis e = firmwareAbfragenAm(geraetFuerPort(gPort), leitungsFehlerBox);
    // The asking is over: the notice must not stand beside the box that
    // tells how it went.
    QApplication::restoreOverrideCursor();
    hinweis.hide();
    if (e.status == AbfrageStatus::PortFehler)
        zeigen(Symbol::Stop, programmTitel(), meldungOeffnungsfehler(gPort, e.systemFehler));
    else if (e.status != AbfrageStatus::Ok)
        zeigen(Symbol::Stop, LadeText(8000), meldungKeineGueltigenDaten());
    EnableMain();
    if (e.status != AbfrageStatus::Ok)
        return 0;

    zustand().aendern([&](TADDaten &d) { firmwareAbfrageNachbereiten(d, e.stufe, gPortOnline); });
    if (!firmwareUnterstuetzt(e.stufe)) {
        zeigen(Symbol::Stop, programmTitel(), meldungFirmwareNichtUnterstuetzt(e.stufe));
        if (!programmBeenden())
            return 0;
    }
    return quint8(e.stufe);
}

void FirmwareWarnung(int gespeichert, int angeschlossen, int block)
{
    Meldung m;
    m.symbol = Symbol::Ausrufezeichen;
    m.titel = LadeText(kWarnungAnschluss);
    m.text = firmwareWarnungText(gespeichert, angeschlossen, block);
    m.hilfeThema = kFirmwareHilfeThema;
    meldung(eltern(), m);
}

bool PortWahlZeigen()
{
    TipAus();
    const bool warOnline = gPortOnline;
    const quint8 alteStufe = gFirmware;
    DisableMain();
    frmPortWahl dlg(eltern());
    const bool ok = dlg.exec() == QDialog::Accepted;
    EnableMain();
    if (!ok)
        return false;
    if (gPortOnline) {
        zustand().firmwareSetzen(FirmwareAbfrage());
        if (gFirmware != alteStufe && warOnline)
            FirmwareWarnung(alteStufe, gFirmware, kWarnungAnschluss);
    }
    return true;
}

void firmwareBeimStart()
{
    zustand().firmwareSetzen(gPortOnline ? FirmwareAbfrage() : kFirmwareStart);
}

void firmwareBeimEditor()
{
    const quint8 q = FirmwareAbfrage();
    if (q != gFirmware && gPortOnline) {
        FirmwareWarnung(gFirmware, q, kWarnungAnschluss);
        zustand().firmwareSetzen(q);
    }
}

bool firmwareVorSenden()
{
    const quint8 q = FirmwareAbfrage();
    const bool gleich = q == gFirmware;
    if (q >= 1 && !gleich)
        FirmwareWarnung(gFirmware, q, kWarnungSenden);
    if (!gleich)
        zustand().firmwareSetzen(q);
    return q >= 1 && gleich;
}

bool firmwareVorRuecklesen()
{
    const quint8 q = FirmwareAbfrage();
    if (q != gFirmware)
        zustand().firmwareSetzen(q);
    return q != 0;
}

LadeAblauf firmwareLadeAblauf()
{
    LadeAblauf a;
    a.firmwareAbfrage = [] { return FirmwareAbfrage(); };
    a.firmwareWarnung = [](quint8 gespeichert, quint8 angeschlossen) {
        FirmwareWarnung(gespeichert, angeschlossen, kWarnungLaden);
    };
    return a;
}

bool portOnlinePruefen()
{
    if (gPortOnline)
        return true;
    zeigen(Symbol::Information, programmTitel(), LadeText(9900));
    return false;
}

bool leitungsFehlerBox(int textNr)
{
    piep();
    return zeigen(Symbol::Stop, LadeText(8190), LadeText(textNr), Knoepfe::OkAbbrechen) == Antwort::Abbrechen;
}

void linkMeldung(Symbol s, const QString &titel, const QString &text) { zeigen(s, titel, text); }

void einstellungsFehlerZeigen(QWidget *w)
{
    Meldung m;
    m.symbol = Symbol::Stop;
    m.titel = programmTitel();
    m.text = LadeText(kEinstellungenNichtGeschrieben) + gIniPfad;
    meldung(w, m);
}

} // namespace tad::ui
