#include "frmsend.h"
#include "frmpin.h"
#include "linkbefehle.h"
#include "sendeanzeige.h"
#include "core/link/codepruefen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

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
    : Uebertragungsfenster(e), m_anzeige(new Sendeanzeige(1910, 1920, this)), m_austausch(leitungsFehlerBox), m_code(code),
      m_tasten(lokalerTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife))
{
    setObjectName(QStringLiteral("frmSend"));
    setWindowTitle(LadeText(1900));
    m_anzeige->txtOutput()->setAccessibleName(windowTitle());
    cmdOk = new QPushButton(LadeText(10), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(LadeText(20), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk->hide();
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSend::cmdCancel_Click);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdCancel);
    knoepfe->addStretch();
    auto *lay = new QHBoxLayout(this);
    lay->addWidget(m_anzeige, 1);
    lay->addLayout(knoepfe);
    groesseFestlegen(kBreite, gExperte ? kHoeheExperte : kHoehe);
    m_portFehler = !portOeffnen(m_austausch, 1952);
}

void frmSend::ablauf()
{
    TipAus();
    if (m_portFehler) {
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
        cmdOk->show();
        cmdCancel->hide();
        cmdOk->setDefault(true);
        cmdOk->setFocus();
        return;
    }
    linkMeldung(Symbol::Ausrufezeichen, LadeText(programmierTitel(s)), programmierMeldung(s));
    QDialog::reject();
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
