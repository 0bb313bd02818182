#include "fensterbedienung.h"
#include "core/link/schnittstelle.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/uebertragung/stufenklaerung.h"
#include "frmhinweis1.h"
#include "frmpin.h"
#include "gui/common/dialoge.h"
#include "linkbefehle.h"

#include <QApplication>

namespace tad::ui {

namespace {
// A unit above the supported levels ends the program; unsaved changes are
// offered for saving first, and a cancelled save keeps the program open.
bool programmBeenden()
{
    HauptfensterAnzeige *h = hauptfenster();
    if (!h)
        return true;
    if (DatenGeaendert()) {
        Meldung m;
        m.symbol = Symbol::Frage;
        m.titel = programmTitel();
        m.text = LadeText(text::VorBeendenSpeichern);
        m.knoepfe = Knoepfe::JaNein;
        const Antwort a = linkMeldung(m);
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

Fensterbedienung::Fensterbedienung() = default;
Fensterbedienung::~Fensterbedienung() = default;

std::optional<QString> Fensterbedienung::geraet(QString *fehler)
{
    return geraetFuerPort(gPort, fehler);
}

QString Fensterbedienung::oeffnungsfehler(const QString &systemFehler, Textlauf texte) const
{
    return meldungOeffnungsfehler(gPort, systemFehler, texte);
}

bool Fensterbedienung::leitungsfehler(int textNr)
{
    return leitungsFehlerBox(textNr);
}

void Fensterbedienung::melden(const Mitteilung &m)
{
    mitteilungZeigen(m);
}

void Fensterbedienung::sicherungFehlt(const QString &fehler)
{
    melden({Mitteilung::Art::Ausrufezeichen, {}, LadeText(text::SicherungFehlgeschlagen) + fehler});
}

void Fensterbedienung::journalFehlt(const QString &fehler)
{
    melden({Mitteilung::Art::Ausrufezeichen, LadeText(text::DatenbankTitel),
            LadeText(text::JournalNichtEingetragen) + kZeilenumbruch + fehler});
}

std::optional<int> Fensterbedienung::stufeErfragen()
{
    if (!gPortOnline)
        return std::nullopt;
    const std::optional<int> q = stufeAbfragen(*this);
    if (q && !firmwareUnterstuetzt(*q)) {
        melden({Mitteilung::Art::Stopp, {}, meldungFirmwareNichtUnterstuetzt(*q)});
        if (!programmBeenden())
            return std::nullopt;
    }
    return q;
}

void Fensterbedienung::abfrageBeginnt()
{
    m_hinweis = std::make_unique<frmHinweis1>(dialogEltern());
    ueberHauptfensterMitte(*m_hinweis);
    m_hinweis->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sperre.emplace();
}

void Fensterbedienung::abfrageEndet(const std::optional<Mitteilung> &fehler)
{
    // The asking is over: the notice must not stand beside the box that
    // tells how it went.
    QApplication::restoreOverrideCursor();
    m_hinweis.reset();
    if (fehler)
        melden(*fehler);
    m_sperre.reset();
}

Codeantwort Fensterbedienung::code()
{
    return {frmPin::abfragen(), {}};
}

void Fensterbedienung::codeUebernehmen(const QString &code)
{
    zustand().aendern([&code](TADDaten &d) { d.CodeAlt = code; });
}

QString Fensterbedienung::datenUebernehmen(const TADDaten &d, int)
{
    zustand().datenErsetzen(d);
    return {};
}

} // namespace tad::ui
