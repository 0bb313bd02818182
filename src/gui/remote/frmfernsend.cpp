#include "frmfernsend.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/uebertragung/programmstand.h"
#include "gui/common/dialoge.h"
#include "gui/common/quickinfo.h"
#include "gui/link/fensterbedienung.h"
#include "gui/link/sendeanzeige.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kBreite = 6705, kHoehe = 2000, kHoeheExperte = 3675; // twips
} // namespace

// The window as the remote programming's front end: its display; its
// cancel closes it without a message.
class frmFernSend::Seite final : public Fensterbedienung {
public:
    explicit Seite(frmFernSend &w) : m_w(w) {}

    bool tastenSenden(Verbindung &v, const Taktauftrag &a) override { return m_w.m_anzeige->senden(v, a); }
    void abgebrochen(const Mitteilung &) override {}

private:
    frmFernSend &m_w;
};

frmFernSend::frmFernSend(QWidget *eltern)
    : Uebertragungsfenster(eltern), m_anzeige(new Sendeanzeige(text::FernGesamtzeit, text::FernRestzeit, this)),
      m_seite(std::make_unique<Seite>(*this)), m_ablauf(*m_seite, {programmStand(gPortOnline), aktuelleDatei()}),
      m_cmdOk(new QPushButton(LadeText(text::Fertig), this)), m_cmdCancel(new QPushButton(LadeText(text::Abbruch), this))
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
    m_ablauf.oeffnen();
}

frmFernSend::~frmFernSend() = default;

void frmFernSend::ablauf()
{
    TipAus();
    m_gesendet = m_ablauf.ausfuehren();
    // The cancel closes the window itself once "E" is out.
    if (m_abbruch)
        return;
    if (!m_gesendet) {
        reject();
        return;
    }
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
        m_anzeige->abbrechen(m_ablauf.austausch().verbindung());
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
    m_ablauf.austausch().verbindung().stop();
    m_ablauf.austausch().schliessen();
    QDialog::done(ergebnis);
}

} // namespace tad::ui
