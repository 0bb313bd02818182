#include "frmportwahl.h"
#include "linkbefehle.h"
#include "core/model/profildatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/programmeinstellungen.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/knopfleiste.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kComAnzahl = 4;
constexpr int kHilfePortwahl = 410;
constexpr int kVorhanden = 9451, kNichtVorhanden = 9452;
} // namespace

QStringList frmPortWahl::geraeteListe()
{
    QStringList l;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        l << p.systemLocation();
    return l;
}

bool frmPortWahl::vorhanden(const QString &geraet)
{
    // A link such as /dev/serial/by-id/... names the port it points to.
    const QString echt = QFileInfo(geraet).canonicalFilePath();
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        if (p.systemLocation() == geraet || p.portName() == geraet || (!echt.isEmpty() && p.systemLocation() == echt))
            return true;
    // Pseudo-terminals (a unit simulator) are not listed as serial ports;
    // a device node of a port without hardware is not present.
    return echt.startsWith(QLatin1String("/dev/pts/"));
}

frmPortWahl::frmPortWahl(QWidget *eltern, QStringList vorhandene) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmPortWahl"));
    setWindowTitle(LadeText(2300));
    auto *rahmen = new QGroupBox(LadeText(2310), this);
    rahmen->setObjectName(QStringLiteral("frmAlarmSchleife"));
    auto *raster = new QGridLayout(rahmen);
    for (int i = 0; i <= kComAnzahl; ++i) {
        const bool offline = i == kComAnzahl;
        auto *opt = new QRadioButton(LadeText(620) + (offline ? LadeText(2320) : QString::number(i + 1)), rahmen);
        opt->setObjectName(QStringLiteral("optPort%1").arg(i));
        raster->addWidget(opt, i, 0);
        m_opt << opt;
        if (offline)
            continue;
        auto *cbo = new QComboBox(rahmen);
        cbo->setObjectName(QStringLiteral("cboGeraet%1").arg(i));
        const QString zugeordnet = portGeraet(gIniPfad, i + 1);
        cbo->addItem(zugeordnet);
        for (const QString &g : vorhandene)
            if (g != zugeordnet)
                cbo->addItem(g);
        auto *status = new QLabel(rahmen);
        status->setObjectName(QStringLiteral("lblGeraet%1").arg(i));
        raster->addWidget(cbo, i, 1);
        raster->addWidget(status, i, 2);
        m_geraet << cbo;
        m_status << status;
        connect(cbo, &QComboBox::currentIndexChanged, this, [this, i] { statusZeigen(i); });
        statusZeigen(i);
    }
    raster->setColumnStretch(1, 1);
    m_opt.at(qBound(1, int(gPort), kComAnzahl + 1) - 1)->setChecked(true);

    const Knopfleiste knoepfe = knopfleiste(this, kHilfePortwahl);
    connect(knoepfe.cmdOk, &QPushButton::clicked, this, &frmPortWahl::cmdOk_Click);
    connect(knoepfe.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(knoepfe.zeile);
    // 7575 x 3600 twips at 15 twips per pixel.
    resize(505, 240);
}

void frmPortWahl::statusZeigen(int i)
{
    m_status.at(i)->setText(LadeText(vorhanden(m_geraet.at(i)->currentText()) ? kVorhanden : kNichtVorhanden));
}

void frmPortWahl::cmdOk_Click()
{
    for (int i = 0; i < m_opt.size(); ++i)
        if (m_opt.at(i)->isChecked()) {
            gPort = quint8(i + 1);
            break;
        }
    gPortOnline = gPort != kPortOffline;
    if (!gPortOnline)
        zustand().firmwareSetzen(0);
    if (hauptfenster())
        hauptfenster()->portStatusAktualisieren();
    bool ok = EinstellungenSchreiben();
    for (int i = 0; i < m_geraet.size(); ++i)
        if (m_geraet.at(i)->currentText() != portGeraet(gIniPfad, i + 1))
            ok = portGeraetSetzen(gIniPfad, i + 1, m_geraet.at(i)->currentText()) && ok;
    if (!ok)
        einstellungsFehlerZeigen(this);
    accept();
}

} // namespace tad::ui
