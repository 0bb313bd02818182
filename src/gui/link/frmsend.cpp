#include "frmsend.h"
#include "frmpin.h"
#include "frmpruefung.h"
#include "linkbefehle.h"
#include "sendeanzeige.h"
#include "core/link/codepruefen.h"
#include "core/link/datenblock.h"
#include "core/link/pruefung.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/tasten/tastenfolge.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kBreite = 6705, kHoehe = 2000, kHoeheExperte = 3675; // twips

QWidget *eltern() { return hauptfenster() ? hauptfenster()->fenster() : nullptr; }
} // namespace

frmSend::frmSend(const QString &code, QWidget *e)
    : Uebertragungsfenster(e), m_anzeige(new Sendeanzeige(text::SendenGesamtzeit, text::SendenRestzeit, this)),
      m_austausch(leitungsFehlerBox), m_code(code), m_gesendet(Daten),
      m_tasten(lokalerTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife))
{
    setObjectName(QStringLiteral("frmSend"));
    setWindowTitle(LadeText(text::SendenTitel));
    m_anzeige->txtOutput()->setAccessibleName(windowTitle());
    cmdOk = new QPushButton(LadeText(text::Fertig), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(LadeText(text::Abbruch), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk->hide();
    chkPruefen = new QCheckBox(LadeText(text::NachProgrammierenPruefen), this);
    chkPruefen->setObjectName(QStringLiteral("chkPruefen"));
    chkPruefen->setAccessibleName(ohneKuerzel(chkPruefen->text()));
    chkPruefen->setChecked(nachProgrammierenPruefen());
    connect(chkPruefen, &QCheckBox::toggled, this, [](bool an) { nachProgrammierenPruefenSchreiben(an); });
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSend::cmdCancel_Click);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdCancel);
    knoepfe->addStretch();
    auto *oben = new QHBoxLayout;
    oben->addWidget(m_anzeige, 1);
    oben->addLayout(knoepfe);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(oben, 1);
    lay->addWidget(chkPruefen);
    groesseFestlegen(kBreite, gExperte ? kHoeheExperte : kHoehe);
    m_portFehler = portOeffnen(m_austausch, text::SendenOeffnungsfehler);
}

void frmSend::ablauf()
{
    TipAus();
    if (!m_portFehler.isEmpty()) {
        journalEintragen(Vorgang::Programmieren, false, m_portFehler, gFirmware);
        QDialog::reject();
        return;
    }
    Verbindung &v = m_austausch.verbindung();
    m_laeuft = true;
    const ProgrammierStatus s = programmieren(
        v, m_code, m_tasten, [this](const QString &t) { m_anzeige->echo(t); },
        [this, &v](const Taktauftrag &a) { return m_anzeige->senden(v, a); });
    m_laeuft = false;
    if (s == ProgrammierStatus::Ok && !m_abbruch) {
        // The unit confirmed: from now on it opens with the code it took
        // (the code entry of the next transfer presets it).
        const QString code = codeNachProgrammierung(m_gesendet, m_code);
        m_gesendet.CodeAlt = code;
        zustand().aendern([&code](TADDaten &d) { d.CodeAlt = code; });
        nachDemSenden();
        cmdOk->show();
        cmdCancel->hide();
        cmdOk->setDefault(true);
        cmdOk->setFocus();
        return;
    }
    if (m_austausch.geraetVerloren()) {
        const QString text = meldungVerbindungVerloren(s == ProgrammierStatus::Uebertragungsfehler
                                                           ? Verlustfolge::TeilweiseProgrammiert
                                                           : Verlustfolge::NichtsGesendet);
        linkMeldung(Symbol::Stop, LadeText(text::VerbindungVerlorenTitel), text);
        journalEintragen(Vorgang::Programmieren, false, text, gFirmware);
    } else {
        linkMeldung(Symbol::Ausrufezeichen, LadeText(programmierTitel(s)), programmierMeldung(s));
        journalEintragen(Vorgang::Programmieren, false, programmierMeldung(s), gFirmware);
    }
    QDialog::reject();
}

void frmSend::nachDemSenden()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString sicherung = sicherungBehalten(m_gesendet, gFirmware, SicherungsAktion::Gesendet, jetzt);
    journalEintragen(Vorgang::Programmieren, true, QString(), gFirmware, sicherung);
    if (chkPruefen->isChecked())
        pruefen(jetzt);
}

void frmSend::pruefen(const QDateTime &jetzt)
{
    chkPruefen->setEnabled(false);
    setCursor(Qt::BusyCursor);
    const Pruefergebnis p = geraetPruefen(m_austausch.verbindung(), m_gesendet, gFirmware, zustand().vokabular());
    unsetCursor();
    if (!p.gelesen && m_austausch.geraetVerloren()) {
        const QString text = meldungVerbindungVerloren(Verlustfolge::NichtsGelesen);
        linkMeldung(Symbol::Stop, LadeText(text::VerbindungVerlorenTitel), text);
        journalEintragen(Vorgang::Pruefen, false, text, gFirmware);
        return;
    }
    if (!p.gelesen) {
        keineGueltigenDatenMelden();
        journalEintragen(Vorgang::Pruefen, false, meldungKeineGueltigenDaten(), gFirmware);
        return;
    }
    journalEintragen(Vorgang::Pruefen, gleich(p.zeilen), pruefungsMeldung(p.zeilen), gFirmware);
    if (p.versionAbweichend)
        linkMeldung(Symbol::Stop, programmTitel(), meldungVersionAbweichend(gFirmware, p.version));
    frmPruefung ergebnis(m_gesendet, gFirmware, p.zeilen, jetzt, this);
    ueberHauptfensterMitte(ergebnis);
    ergebnis.exec();
}

void frmSend::cmdCancel_Click()
{
    if (m_laeuft && !m_abbruch) {
        m_abbruch = true;
        m_anzeige->abbrechen(m_austausch.verbindung());
    }
    QDialog::reject();
}

void frmSend::reject() { cmdCancel_Click(); }

void frmSend::zeigen(const QString &code)
{
    frmSend dlg(code, eltern());
    modalZeigen(dlg);
}

void ProgrammierenLokal()
{
    const std::optional<QString> code = frmPin::abfragen();
    if (code && CodePruefen(*code) == 0)
        frmSend::zeigen(*code);
}

} // namespace tad::ui
