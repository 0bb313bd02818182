#include "frmvergleich.h"
#include "dateiwahl.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vergleich.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/textknopf.h"
#include "gui/common/vergleichstabelle.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 9850;
} // namespace

frmVergleich::frmVergleich(QWidget *eltern, std::function<std::optional<QString>()> dateiWaehlen,
                           std::function<std::optional<Geraetestand>()> geraetLesen)
    : QDialog(eltern), m_dateiWaehlen(std::move(dateiWaehlen)), m_geraetLesen(std::move(geraetLesen))
{
    setObjectName(QStringLiteral("frmVergleich"));
    setWindowTitle(fensterTitel(text::MenueVergleichen));
    setModal(true);
    cmdDatei = textKnopf(QStringLiteral("cmdDatei"), text::VergleichMitDatei, this);
    cmdGeraet = textKnopf(QStringLiteral("cmdGeraet"), text::VergleichMitGeraet, this);
    cmdOk = textKnopf(QStringLiteral("cmdOk"), text::Fertig, this);
    cmdOk->setDefault(true);
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), text::Hilfe, this);
    tabelle = new Vergleichstabelle(this);

    auto *oben = new QHBoxLayout;
    oben->addWidget(cmdDatei);
    oben->addWidget(cmdGeraet);
    oben->addStretch();
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(cmdOk);
    unten->addWidget(cmdHelp);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(oben);
    lay->addWidget(tabelle, 1);
    lay->addLayout(unten);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    hilfeAnbinden(this, kHilfeThema, cmdHelp);
    connect(cmdDatei, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> pfad = m_dateiWaehlen())
            mitDatei(*pfad);
    });
    connect(cmdGeraet, &QPushButton::clicked, this, [this] {
        if (const std::optional<Geraetestand> d = m_geraetLesen())
            mitGeraet(*d);
    });
    // Without a link to a unit only files can be compared.
    cmdGeraet->setEnabled(bool(m_geraetLesen));
}

void frmVergleich::mitDatei(const QString &pfad)
{
    const LadeErgebnis e = dateiLesen(pfad);
    if (e.status != LadeStatus::Ok) {
        ladeFehlerZeigen(this, pfad, e);
        return;
    }
    // The file's word numbers count in the vocabularies of its own level, as when it is loaded.
    const Vokabular woerter = vokabularFuer(e.daten.FirmwareDatei, Stringtabelle::eingebaut(), gSprache);
    tabelle->zeigen(vergleichen(Daten, zustand().vokabular(), e.daten, woerter), LadeText(text::PC),
                    QFileInfo(pfad).fileName());
}

void frmVergleich::mitGeraet(const Geraetestand &gelesen)
{
    const Vokabular woerter = vokabularFuer(gelesen.stufe, Stringtabelle::eingebaut(), gSprache);
    tabelle->zeigen(geraetVergleich(Daten, gFirmware, zustand().vokabular(), gelesen, woerter), LadeText(text::PC),
                    LadeText(text::Geraet));
}

} // namespace tad::ui
