#include "frmfernsend.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/remote/fernprogrammierung.h"
#include "gui/common/dialoge.h"
#include "gui/common/quickinfo.h"
#include "gui/link/linkbefehle.h"
#include "gui/link/sendeanzeige.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kBreite = 6705, kHoehe = 2000, kHoeheExperte = 3675; // twips
} // namespace

frmFernSend::frmFernSend(QWidget *eltern)
    : Uebertragungsfenster(eltern), m_austausch(leitungsFehlerBox),
      m_auftrag(fernTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife)),
      m_anzeige(new Sendeanzeige(text::FernGesamtzeit, text::FernRestzeit, this)),
      m_cmdOk(new QPushButton(LadeText(text::Fertig), this)),
      m_cmdCancel(new QPushButton(LadeText(text::Abbruch), this))
{
    setObjectName(QStringLiteral("frmFernSend"));
    setWindowTitle(LadeText(text::FernTitel));
    m_anzeige->txtOutput()->setAccessibleName(LadeText(text::FernTitel));

    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdOk->setEnabled(false);
    connect(m_cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmFernSend::cmdCancel_Click);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_cmdOk);
    knoepfe->addWidget(m_cmdCancel);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(m_anzeige);
    haupt->addLayout(knoepfe);
    groesseFestlegen(kBreite, gExperte ? kHoeheExperte : kHoehe);
    m_portFehler = portOeffnen(m_austausch, text::FernOeffnungsfehler);
}

void frmFernSend::ablauf()
{
    TipAus();
    if (!m_portFehler.isEmpty()) {
        journalEintragen(Vorgang::Fernprogrammieren, false, m_portFehler, gFirmware);
        reject();
    } else {
        Send();
    }
}

void frmFernSend::Send()
{
    Verbindung &v = m_austausch.verbindung();
    m_gesendet = fernSenden(v, m_auftrag, [&](const Taktauftrag &a) { m_anzeige->senden(v, a); });
    if (m_abbruch) {
        journalEintragen(Vorgang::Fernprogrammieren, false, LadeText(text::VomBenutzerAbgebrochen), gFirmware);
        return;
    }
    if (!m_gesendet && m_austausch.geraetVerloren()) {
        const QString text = meldungVerbindungVerloren(Verlustfolge::FernTeilweise);
        linkMeldung(Symbol::Stop, LadeText(text::VerbindungVerlorenTitel), text);
        journalEintragen(Vorgang::Fernprogrammieren, false, text, gFirmware);
        reject();
        return;
    }
    if (!m_gesendet) {
        linkMeldung(Symbol::Stop, LadeText(text::UebertragungsfehlerTitel), LadeText(text::Uebertragungsfehler));
        journalEintragen(Vorgang::Fernprogrammieren, false, LadeText(text::Uebertragungsfehler), gFirmware);
        reject();
        return;
    }
    // Every key went out: the distant unit now opens with the code it took,
    // and what it was sent is kept, as after a local programming.
    zustand().aendern(fernProgrammiert);
    const QString sicherung = sicherungBehalten(Daten, gFirmware, SicherungsAktion::Gesendet);
    journalEintragen(Vorgang::Fernprogrammieren, true, QString(), gFirmware, sicherung);
    m_cmdOk->setEnabled(true);
    m_cmdCancel->setEnabled(false);
    m_cmdOk->setDefault(true);
    m_cmdOk->setFocus();
}

void frmFernSend::cmdCancel_Click()
{
    if (m_abbrechend)
        return;
    if (m_anzeige->laeuft()) {
        m_abbruch = m_abbrechend = true;
        m_cmdCancel->setEnabled(false);
        m_anzeige->abbrechen(m_austausch.verbindung());
        m_abbrechend = false;
    }
    reject();
}

void frmFernSend::done(int ergebnis)
{
    // The running cancel closes the window once "E" is out.
    if (m_abbrechend)
        return;
    // Closing while the keys go out is a cancel: the local unit must hear
    // "E", or it would go on passing everything to the telephone line.
    if (m_anzeige->laeuft() && !m_abbruch) {
        cmdCancel_Click();
        return;
    }
    m_austausch.verbindung().stop();
    m_austausch.schliessen();
    QDialog::done(ergebnis);
}

} // namespace tad::ui
