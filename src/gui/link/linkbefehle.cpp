/*
 * Connects the windows' commands with the core's level queries and shows the link's message boxes.
 * A level query goes through a Fensterbedienung; its answer may lead to a warning, an adjustment
 * of the record and a new gFirmware, in that order, because the warning needs the old level and
 * speaks of a change still to come. The boxes of the link pass through linkMeldung(), which takes
 * care of the pointer.
 */
#include "linkbefehle.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/uebertragung/programmstand.h"
#include "fensterbedienung.h"
#include "frmportwahl.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QApplication>

#include <optional>

namespace tad::ui {

namespace {

Antwort zeigen(Symbol s, const QString &titel, const QString &text, Knoepfe k = Knoepfe::Ok)
{
    Meldung m;
    m.symbol = s;
    m.titel = titel;
    m.text = text;
    m.knoepfe = k;
    return linkMeldung(m);
}

// The query without its adjustment of the record: where the level may
// change, the warning names first what the change will do. Nothing when no
// level was obtained.
std::optional<quint8> stufeErfragen()
{
    Fensterbedienung b;
    const std::optional<int> q = b.stufeErfragen();
    // The empty result is kept apart from level 0, so callers can tell that no answer came and
    // leave the record alone.
    return q ? std::optional<quint8>(quint8(*q)) : std::nullopt;
}

// What the query does to the record once the unit answered.
void nachbereiten(std::optional<quint8> q)
{
    if (q)
        zustand().aendern([&](TADDaten &d) { firmwareAbfrageNachbereiten(d, *q, gPortOnline); });
}

} // namespace

// Query and adjustment without a warning between them; callers that must warn first use
// stufeErfragen() and nachbereiten() separately.
quint8 FirmwareAbfrage()
{
    const std::optional<quint8> q = stufeErfragen();
    nachbereiten(q);
    return q.value_or(0);
}

void FirmwareWarnung(int gespeichert, int angeschlossen, Textlauf warnung)
{
    mitteilungZeigen(firmwareWarnung(programmStand(gPortOnline), gespeichert, angeschlossen, warnung));
}

bool PortWahlZeigen()
{
    TipAus();
    // Both values are kept from before the dialog and the query, for the comparison below.
    const bool warOnline = gPortOnline;
    const quint8 alteStufe = gFirmware;
    // The lambda's scope destroys the dialog and lifts the lock before the query starts.
    const bool ok = [] {
        const Hauptsperre sperre;
        frmPortWahl dlg(dialogEltern());
        return dlg.exec() == QDialog::Accepted;
    }();
    if (!ok)
        return false;
    if (gPortOnline) {
        const std::optional<quint8> q = stufeErfragen();
        // No answer counts as level 0: a program that was online at level 7 then warns of 7
        // against 0. A program that was offline had no unit to compare with, so it gets no
        // warning.
        if (q.value_or(0) != alteStufe && warOnline)
            FirmwareWarnung(alteStufe, q.value_or(0), text::FirmwareWarnungAnschluss);
        nachbereiten(q);
        zustand().firmwareSetzen(q.value_or(0));
    }
    return true;
}

// Offline no query is made and the level is kFirmwareStart.
void firmwareBeimStart()
{
    zustand().firmwareSetzen(gPortOnline ? FirmwareAbfrage() : kFirmwareStart);
}

void firmwareBeimEditor()
{
    const std::optional<quint8> antwort = stufeErfragen();
    const quint8 q = antwort.value_or(0);
    // Decided once, before anything changes. With gFirmware 7 and a unit of level 5, the warning
    // names 7 and 5, the record is adjusted, and only then does gFirmware become 5.
    const bool wechsel = q != gFirmware && gPortOnline;
    if (wechsel)
        FirmwareWarnung(gFirmware, q, text::FirmwareWarnungAnschluss);
    nachbereiten(antwort);
    if (wechsel)
        zustand().firmwareSetzen(q);
}

bool firmwareVorSenden()
{
    Fensterbedienung b;
    const Stufenbefund r = stufeVorSenden(b, programmStand(gPortOnline));
    // The finding is applied even when the transfer may not start, so the level is taken over in
    // either case.
    stufeUebernehmen(r);
    return r.weiter;
}

bool firmwareVorRuecklesen()
{
    Fensterbedienung b;
    const Stufenbefund r = stufeVorRuecklesen(b, programmStand(gPortOnline));
    stufeUebernehmen(r);
    return r.weiter;
}

// There is no stufeUebernehmen() here, unlike before sending and reading back: comparing must
// leave the program's level alone.
std::optional<quint8> firmwareVorVergleich()
{
    Fensterbedienung b;
    const std::optional<int> q = stufeVorVergleich(b);
    return q ? std::optional<quint8>(quint8(*q)) : std::nullopt;
}

LadeAblauf firmwareLadeAblauf()
{
    LadeAblauf a;
    // The load adjusts the record itself once the warning was seen.
    a.firmwareAbfrage = [] { return stufeErfragen().value_or(0); };
    // The load passes both levels itself, since the stored one comes from the file being loaded.
    a.firmwareWarnung = [](quint8 gespeichert, quint8 angeschlossen) {
        FirmwareWarnung(gespeichert, angeschlossen, text::FirmwareWarnungLaden);
    };
    return a;
}

bool portOnlinePruefen()
{
    if (gPortOnline)
        return true;
    zeigen(Symbol::Information, programmTitel(), LadeText(text::OfflineMeldung));
    return false;
}

bool leitungsFehlerBox(int textNr)
{
    piep();
    return zeigen(Symbol::Stop, LadeText(text::LeitungsfehlerFrage), LadeText(textNr), Knoepfe::OkAbbrechen)
           == Antwort::Abbrechen;
}

Antwort linkMeldung(const Meldung &m)
{
    // A box during the query is to be answered: no hourglass over it.
    const bool sanduhr = QApplication::overrideCursor() != nullptr;
    if (sanduhr)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const Antwort a = meldung(dialogEltern(), m);
    // Override cursors form a stack. Popping the arrow brings the hourglass back, and popping
    // without having pushed would remove a cursor that belongs to someone else.
    if (sanduhr)
        QApplication::restoreOverrideCursor();
    return a;
}

void mitteilungZeigen(const Mitteilung &m)
{
    Meldung box;
    box.symbol = m.art == Mitteilung::Art::Stopp ? Symbol::Stop : Symbol::Ausrufezeichen;
    box.titel = m.titel.isEmpty() ? programmTitel() : m.titel;
    box.text = m.text;
    box.hilfeThema = m.hilfeThema;
    linkMeldung(box);
}

// Calls meldung() directly, so the box belongs to the window w given by the caller and not to
// dialogEltern().
void einstellungsFehlerZeigen(QWidget *w)
{
    Meldung m;
    m.symbol = Symbol::Stop;
    m.titel = programmTitel();
    m.text = LadeText(text::EinstellungenNichtGeschrieben) + gIniPfad;
    meldung(w, m);
}

} // namespace tad::ui
