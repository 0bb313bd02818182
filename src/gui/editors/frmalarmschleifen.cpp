#include "frmalarmschleifen.h"
#include "editorhelfer.h"
#include "feldsteuerelemente.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/schleifenregeln.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

constexpr int kHilfe = 250;
constexpr int kRahmen[3] = {text::Alarmschleife1, text::Alarmschleife2, text::Alarmschleife3};
} // namespace

frmAlarmschleifen::frmAlarmschleifen()
    : EditorFenster(QStringLiteral("frmAlarmschleifen"), text::SchleifenTitel, kHilfe)
{
    const int f = gFirmware;
    const Feld &modus = feldVon(&TADDaten::Schleifenmodus), &ausloesung = feldVon(&TADDaten::Ausloesung);
    for (int n = 0; n < 3; ++n) {
        // One row per loop: the modes in two columns, the trigger kind beside them.
        frmAlarmSchleife[n] = rahmen(QStringLiteral("frmAlarmSchleife_%1").arg(n), kRahmen[n], this);
        auto *zeile = new QHBoxLayout(frmAlarmSchleife[n]);
        auto *links = new QVBoxLayout, *rechts = new QVBoxLayout;
        optSchleife[n] =
            new Optionsfeld(modus, n + 1, QStringLiteral("optSchleife%1").arg(n + 1), frmAlarmSchleife[n], links);
        for (int k = 3; k < kModi; ++k) {
            links->removeWidget(optSchleife[n]->button(k));
            rechts->addWidget(optSchleife[n]->button(k));
        }
        // A container of its own, so the trigger kind is a second group.
        auto *picAusl = new QWidget(frmAlarmSchleife[n]);
        picAusl->setObjectName(QStringLiteral("picAusl_%1").arg(n));
        auto *ausl = new QVBoxLayout(picAusl);
        ausl->setContentsMargins(12, 0, 0, 0);
        optAusloeseArt[n] =
            new Optionsfeld(ausloesung, n + 1, QStringLiteral("optAusloeseArt%1").arg(n + 1), picAusl, ausl);
        ausl->addStretch();
        // The trigger options of three loops: each tells its loop.
        optionenBeschreiben(optAusloeseArt[n], frmAlarmSchleife[n]);
        zeile->addLayout(links);
        zeile->addLayout(rechts);
        zeile->addStretch();
        zeile->addWidget(picAusl);
        inhalt()->addWidget(frmAlarmSchleife[n]);

        for (int k = 4; k < kModi; ++k)
            optSchleife[n]->button(k)->setEnabled(stilleAlarmeWaehlbar(f));
        for (QAbstractButton *o : optAusloeseArt[n]->buttons())
            o->setEnabled(stufeHat(&TADDaten::Ausloesung, f));
    }
    // Greyed options keep what the record gives them.
    laden();
}

} // namespace tad::ui
