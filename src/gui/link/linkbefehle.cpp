#include "linkbefehle.h"
#include "core/link/firmwareabfrage.h"
#include "core/link/leitungsereignis.h"
#include "core/link/stufenwechsel.h"
#include "frmhinweis1.h"
#include "frmportwahl.h"
#include "core/link/datenblock.h"
#include "core/link/schnittstelle.h"
#include "core/model/firmware.h"
#include "core/model/profildatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QApplication>

#include <optional>

namespace tad::ui {

namespace {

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
        const Antwort a = zeigen(Symbol::Frage, programmTitel(), LadeText(text::VorBeendenSpeichern), Knoepfe::JaNein);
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

// The query without its adjustment of the record: where the level may
// change, the warning names first what the change will do. Nothing when no
// level was obtained.
std::optional<quint8> stufeErfragen()
{
    if (!gPortOnline)
        return std::nullopt;
    frmHinweis1 hinweis(eltern());
    ueberHauptfensterMitte(hinweis);
    hinweis.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Hauptsperre> sperre(std::in_place);

    QString fehler;
    const std::optional<QString> geraet = geraetFuerPort(gPort, &fehler);
    const AbfrageErgebnis e = geraet ? firmwareAbfragenAm(*geraet, leitungsFehlerBox)
                                     : AbfrageErgebnis{AbfrageStatus::PortFehler, 0, fehler};
    // The asking is over: the notice must not stand beside the box that
    // tells how it went.
    QApplication::restoreOverrideCursor();
    hinweis.hide();
    if (e.status == AbfrageStatus::PortFehler)
        zeigen(Symbol::Stop, programmTitel(), meldungOeffnungsfehler(gPort, e.systemFehler));
    else if (e.status == AbfrageStatus::Verloren)
        zeigen(Symbol::Stop, LadeText(text::VerbindungVerlorenTitel),
               meldungVerbindungVerloren(Verlustfolge::NichtsGelesen));
    else if (e.status != AbfrageStatus::Ok)
        keineGueltigenDatenMelden();
    sperre.reset();
    if (e.status != AbfrageStatus::Ok)
        return std::nullopt;

    if (!firmwareUnterstuetzt(e.stufe)) {
        zeigen(Symbol::Stop, programmTitel(), meldungFirmwareNichtUnterstuetzt(e.stufe));
        if (!programmBeenden())
            return std::nullopt;
    }
    return quint8(e.stufe);
}

// What the query does to the record once the unit answered.
void nachbereiten(std::optional<quint8> q)
{
    if (q)
        zustand().aendern([&](TADDaten &d) { firmwareAbfrageNachbereiten(d, *q, gPortOnline); });
}

} // namespace

quint8 FirmwareAbfrage()
{
    const std::optional<quint8> q = stufeErfragen();
    nachbereiten(q);
    return q.value_or(0);
}

void FirmwareWarnung(int gespeichert, int angeschlossen, Textlauf warnung)
{
    Meldung m;
    m.symbol = Symbol::Ausrufezeichen;
    m.titel = LadeText(text::FirmwareWarnungTitel);
    const QString aenderungen = stufenwechselText(stufenwechsel(Daten, gespeichert, zustand().vokabular(), angeschlossen,
                                                                vokabularFuer(angeschlossen, Stringtabelle::eingebaut(), gSprache),
                                                                gPortOnline));
    m.text = firmwareWarnungText(gespeichert, angeschlossen, warnung, aenderungen);
    m.hilfeThema = kFirmwareHilfeThema;
    meldung(eltern(), m);
}

bool PortWahlZeigen()
{
    TipAus();
    const bool warOnline = gPortOnline;
    const quint8 alteStufe = gFirmware;
    const bool ok = [] {
        const Hauptsperre sperre;
        frmPortWahl dlg(eltern());
        return dlg.exec() == QDialog::Accepted;
    }();
    if (!ok)
        return false;
    if (gPortOnline) {
        const std::optional<quint8> q = stufeErfragen();
        if (q.value_or(0) != alteStufe && warOnline)
            FirmwareWarnung(alteStufe, q.value_or(0), text::FirmwareWarnungAnschluss);
        nachbereiten(q);
        zustand().firmwareSetzen(q.value_or(0));
    }
    return true;
}

void firmwareBeimStart()
{
    zustand().firmwareSetzen(gPortOnline ? FirmwareAbfrage() : kFirmwareStart);
}

void firmwareBeimEditor()
{
    const std::optional<quint8> antwort = stufeErfragen();
    const quint8 q = antwort.value_or(0);
    const bool wechsel = q != gFirmware && gPortOnline;
    if (wechsel)
        FirmwareWarnung(gFirmware, q, text::FirmwareWarnungAnschluss);
    nachbereiten(antwort);
    if (wechsel)
        zustand().firmwareSetzen(q);
}

bool firmwareVorSenden()
{
    const std::optional<quint8> antwort = stufeErfragen();
    const quint8 q = antwort.value_or(0);
    const bool gleich = q == gFirmware;
    if (q >= 1 && !gleich)
        FirmwareWarnung(gFirmware, q, text::FirmwareWarnungSenden);
    nachbereiten(antwort);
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

std::optional<quint8> firmwareVorVergleich()
{
    const std::optional<quint8> q = stufeErfragen();
    return q.value_or(0) != 0 ? q : std::nullopt;
}

LadeAblauf firmwareLadeAblauf()
{
    LadeAblauf a;
    // The load adjusts the record itself once the warning was seen.
    a.firmwareAbfrage = [] { return stufeErfragen().value_or(0); };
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

void linkMeldung(Symbol s, const QString &titel, const QString &text) { zeigen(s, titel, text); }

void keineGueltigenDatenMelden()
{
    zeigen(Symbol::Stop, LadeText(text::KeineGueltigenDatenTitel), meldungKeineGueltigenDaten());
}

QString sicherungBehalten(const TADDaten &d, int stufe, SicherungsAktion aktion, const QDateTime &zeit)
{
    QString fehler;
    const std::optional<QString> pfad = sicherungAnlegen(d, stufe, aktion, zeit, &fehler);
    if (!pfad)
        linkMeldung(Symbol::Ausrufezeichen, programmTitel(), LadeText(text::SicherungFehlgeschlagen) + fehler);
    return pfad.value_or(QString());
}

void journalEintragen(Vorgang v, bool erledigt, const QString &meldung, int stufe, const QString &sicherung)
{
    Uebertragung u;
    u.vorgang = v;
    u.erledigt = erledigt;
    u.meldung = meldung;
    u.stufe = stufe;
    u.datei = aktuelleDatei();
    u.bezeichnung = Daten.KdBezeichnung.trimmed();
    u.sicherung = sicherung;
    if (const QString fehler = tad::journalEintragen(u); !fehler.isEmpty())
        linkMeldung(Symbol::Ausrufezeichen, LadeText(text::DatenbankTitel),
                    LadeText(text::JournalNichtEingetragen) + kZeilenumbruch + fehler);
}

void einstellungsFehlerZeigen(QWidget *w)
{
    Meldung m;
    m.symbol = Symbol::Stop;
    m.titel = programmTitel();
    m.text = LadeText(text::EinstellungenNichtGeschrieben) + gIniPfad;
    meldung(w, m);
}

} // namespace tad::ui
