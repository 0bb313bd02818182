#include "frmalarmschleifen.h"
#include "core/model/programmzustand.h"
#include "core/model/schleifenregeln.h"
#include "gui/link/linkbefehle.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace tad::ui {

namespace {

constexpr int kTitel = 1400;
constexpr int kHilfe = 250;
constexpr int kRahmen[3] = {1410, 1420, 1430};
constexpr int kModusText = 1411;       // 1411..1416 for modes 0..5
constexpr int kAusloesungText = 1417;  // 1417, 1418

// The stored value when no option is selected (a value of a foreign file).
int gewaehlt(const QButtonGroup *g, int gespeichert)
{
    return g->checkedId() >= 0 ? g->checkedId() : gespeichert;
}

} // namespace

frmAlarmschleifen::frmAlarmschleifen() : EditorBehelf("frmAlarmschleifen", kTitel, kHilfe)
{
    // A unit of another level changes gFirmware, and the owner limits the
    // loop modes to what that level knows: the correction stays, also when
    // the dialog is cancelled. An unknown level (0) changes no field, so a
    // stored silent alarm is then shown greyed and kept.
    firmwareBeimEditor();
    const int f = gFirmware;

    auto *reihe = new QHBoxLayout;
    for (int n = 0; n < 3; ++n) {
        auto *rahmen = new QGroupBox(LadeText(kRahmen[n]), this);
        rahmen->setObjectName(QStringLiteral("frmAlarmSchleife_%1").arg(n));
        frmAlarmSchleife[n] = rahmen;
        auto *spalte = new QVBoxLayout(rahmen);
        m_modus[n] = new QButtonGroup(this);
        for (int k = 0; k < kModi; ++k) {
            auto *o = new QRadioButton(LadeText(kModusText + k), rahmen);
            o->setObjectName(QStringLiteral("optSchleife%1_%2").arg(n + 1).arg(k));
            m_modus[n]->addButton(o, k);
            optSchleife[n][k] = o;
            spalte->addWidget(o);
        }
        // A container of its own, so the trigger kind is a second group.
        auto *picAusl = new QWidget(rahmen);
        picAusl->setObjectName(QStringLiteral("picAusl_%1").arg(n));
        auto *ausl = new QVBoxLayout(picAusl);
        ausl->setContentsMargins(0, 8, 0, 0);
        m_ausloesung[n] = new QButtonGroup(this);
        for (int k = 0; k < 2; ++k) {
            auto *o = new QRadioButton(LadeText(kAusloesungText + k), picAusl);
            o->setObjectName(QStringLiteral("optAusloeseArt%1_%2").arg(n + 1).arg(k));
            m_ausloesung[n]->addButton(o, k);
            optAusloeseArt[n][k] = o;
            ausl->addWidget(o);
        }
        spalte->addWidget(picAusl);
        spalte->addStretch();
        reihe->addWidget(rahmen);
    }
    inhalt->addLayout(reihe);
    inhalt->addStretch();

    for (int n = 0; n < 3; ++n) {
        for (int k = 4; k < kModi; ++k)
            optSchleife[n][k]->setEnabled(stilleAlarmeWaehlbar(f));
        for (int k = 0; k < 2; ++k)
            optAusloeseArt[n][k]->setEnabled(ausloesungWaehlbar(f));
        if (QAbstractButton *o = m_modus[n]->button(Daten.Schleifenmodus(n + 1)))
            o->setChecked(true);
        if (QAbstractButton *o = m_ausloesung[n]->button(Daten.Ausloesung(n + 1)))
            o->setChecked(true);
    }
}

bool frmAlarmschleifen::uebernehmen()
{
    zustand().aendern([this](TADDaten &d) {
        for (int n = 1; n <= 3; ++n) {
            d.Schleifenmodus(n) = quint8(gewaehlt(m_modus[n - 1], d.Schleifenmodus(n)));
            d.Ausloesung(n) = quint8(gewaehlt(m_ausloesung[n - 1], d.Ausloesung(n)));
        }
    });
    return true;
}

} // namespace tad::ui
