/*
 * Lets the user pick a COM port or Offline and assign a serial device to each COM port. One index
 * i ties a row together: option i, device list i and both labels i belong to COM i + 1, while the
 * last option, Offline, has no list or labels. Each change of a list's text runs statusZeigen, so
 * the labels follow the typing. Nothing is stored before OK; cmdOk_Click then gathers the chosen
 * port and the changed devices and passes them to portWahlSpeichern in one call.
 */
#include "frmportwahl.h"
#include "linkbefehle.h"
#include "core/link/portzugriff.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/knopfleiste.h"
#include "gui/common/optionsgruppe.h"
#include "gui/common/zugang.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfePortwahl = 410;
constexpr int kMindestZeichen = 28;   // a by-id name is longer: the list shows it whole
} // namespace

// ports is moved from in the initialiser list, so the body must read m_ports.
frmPortWahl::frmPortWahl(QWidget *eltern, QList<SeriellerPort> ports) : QDialog(eltern), m_ports(std::move(ports))
{
    setObjectName(QStringLiteral("frmPortWahl"));
    setWindowTitle(LadeText(text::PortwahlTitel));
    QGroupBox *rahmen = tad::ui::rahmen(QStringLiteral("frmAlarmSchleife"), text::PortwahlSchnittstelle, this);
    auto *raster = new QGridLayout(rahmen);
    auto *gruppe = new QButtonGroup(this);
    // Runs one step past the COM ports: i == kComAnzahl is Offline. The continue below leaves
    // m_geraet, m_status and m_angaben one entry shorter than m_opt, so an index valid for m_opt
    // need not be valid for them.
    for (int i = 0; i <= kComAnzahl; ++i) {
        const bool offline = i == kComAnzahl;
        auto *opt = new QRadioButton(
            LadeText(text::StatusCom) + (offline ? LadeText(text::Offline) : QString::number(i + 1)), rahmen);
        opt->setObjectName(QStringLiteral("optPort%1").arg(i));
        beschriften(opt, opt->text());
        gruppe->addButton(opt, i);
        // Each port takes two grid rows: for i = 2, option, list and status stand in row 4 and the
        // adapter's details in row 5.
        raster->addWidget(opt, 2 * i, 0);
        m_opt << opt;
        if (offline)
            continue;
        auto *cbo = new QComboBox(rahmen);
        cbo->setObjectName(QStringLiteral("cboGeraet%1").arg(i));
        // A device the system does not list (an adapter of its own kind,
        // a pseudo-terminal) is typed.
        cbo->setEditable(true);
        auswahlBenennen(cbo, LadeText(text::PortwahlGeraetFuer).arg(i + 1));
        // Enter on a typed path must not add it to the list; the text in the box is what counts.
        cbo->setInsertPolicy(QComboBox::NoInsert);
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cbo->setMinimumContentsLength(kMindestZeichen);
        const QString zugeordnet = portGeraet(gIniPfad, i + 1);
        // The first item added becomes the current one, so the list opens on the assigned device;
        // the loop skips that device to avoid a second entry.
        cbo->addItem(zugeordnet);
        for (const SeriellerPort &p : std::as_const(m_ports))
            if (p.geraet != zugeordnet)
                cbo->addItem(p.geraet);
        cbo->view()->setMinimumWidth(cbo->view()->sizeHintForColumn(0));
        auto *status = new QLabel(rahmen);
        status->setObjectName(QStringLiteral("lblGeraet%1").arg(i));
        auto *angaben = new QLabel(rahmen);
        angaben->setObjectName(QStringLiteral("lblAngaben%1").arg(i));
        for (QLabel *l : {status, angaben}) {
            l->setTextFormat(Qt::PlainText);
            l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            // Tab passes them by (the list beside them reads them as its
            // description); clicked into, each says which port it tells of.
            l->setAccessibleDescription(opt->text());
        }
        raster->addWidget(cbo, 2 * i, 1);
        raster->addWidget(status, 2 * i, 2);
        raster->addWidget(angaben, 2 * i + 1, 1, 1, 2);
        m_geraet << cbo;
        m_status << status;
        m_angaben << angaben;
        // Connected only after the list is filled and the labels are appended: statusZeigen reads
        // all three lists at i, and an earlier signal would reach past their end. The direct call
        // then fills the labels for the first time.
        connect(cbo, &QComboBox::currentTextChanged, this, [this, i] { statusZeigen(i); });
        statusZeigen(i);
    }
    raster->setColumnStretch(1, 1);
    optionenTastatur(gruppe);
    // Port numbers count from 1, options from 0: gPort 3 checks option 2. A value of 0 falls back
    // to COM 1, one beyond the range to Offline.
    QRadioButton *gewaehlt = m_opt.at(qBound(1, int(gPort), kComAnzahl + 1) - 1);
    gewaehlt->setChecked(true);
    // The dialog opens on the choice, as every option group does.
    gewaehlt->setFocus(Qt::OtherFocusReason);

    const Knopfleiste knoepfe = knopfleiste(this, kHilfePortwahl);
    connect(knoepfe.cmdOk, &QPushButton::clicked, this, &frmPortWahl::cmdOk_Click);
    connect(knoepfe.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(knoepfe.zeile);
    // 7575 x 3600 twips at 15 twips per pixel, or what the contents need.
    resize(sizeHint().expandedTo(QSize(505, 240)));
}

void frmPortWahl::statusZeigen(int i)
{
    // Trimmed here as in cmdOk_Click, so the status describes the very path that would be stored.
    const QString geraet = m_geraet.at(i)->currentText().trimmed();
    QString status = LadeText(text::PortNichtVorhanden);
    if (portVorhanden(geraet, m_ports)) {
        status = portZugriff(geraet) == Portzugriff::Verboten
                     ? LadeText(text::PortKeinZugriff).arg(geraeteGruppe(geraet))
                     : LadeText(text::PortZugriffErlaubt);
    }
    m_status.at(i)->setText(status);
    // A typed path may match no listed port; p is then null and the details stay empty.
    const SeriellerPort *p = portZu(geraet, m_ports);
    m_angaben.at(i)->setText(p ? portAngaben(*p) : QString());
    // What the labels beside it say, read with the list.
    m_geraet.at(i)->setAccessibleDescription(m_angaben.at(i)->text().isEmpty()
                                                 ? status
                                                 : status + QStringLiteral(", ") + m_angaben.at(i)->text());
}

void frmPortWahl::cmdOk_Click()
{
    quint8 port = kPortOffline;
    for (int i = 0; i < m_opt.size(); ++i)
        if (m_opt.at(i)->isChecked()) {
            port = quint8(i + 1);
            break;
        }
    QMap<int, QString> geraete;
    for (int i = 0; i < m_geraet.size(); ++i) {
        const QString geraet = m_geraet.at(i)->currentText().trimmed();
        // Only real changes are collected, keyed by COM number: a new path in the third list gives
        // the key 3. An emptied box is skipped, so clearing it does not remove the assignment.
        if (!geraet.isEmpty() && geraet != portGeraet(gIniPfad, i + 1))
            geraete.insert(i + 1, geraet);
    }
    const bool ok = portWahlSpeichern(port, geraete);
    // Tested after the save call and whether or not it succeeded: without an online port the
    // firmware level goes back to 0.
    if (!gPortOnline)
        zustand().firmwareSetzen(0);
    // A failed save is reported, but the dialog closes as accepted either way.
    if (!ok)
        einstellungsFehlerZeigen(this);
    accept();
}

} // namespace tad::ui
