/*
 * Lets the user edit seven numbers, each in a Wertepaar bound to a field of the record or to one
 * loop's element of it. The constructor builds all pairs before laden() fills them. pruefen() then
 * finds the pairs through the widget tree and checks them in the order the rules give for the
 * current level.
 */
#include "frmzeiten.h"
#include "editorhelfer.h"
#include "wertepaar.h"
#include "core/editors/zeitenregeln.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 240;
} // namespace

frmZeiten::frmZeiten() : EditorFenster(QStringLiteral("frmZeiten"), text::ZeitenTitel, kHilfeThema)
{
    auto *raster = new QGridLayout;
    raster->setSpacing(12);
    // One frame with one pair, captioned by the field's own caption.
    auto einzeln = [this](int k, const Feld &f, const QString &txt, const QString &hsb) {
        // k is both the place in fraTime and the number in the frame's object name. The pair takes
        // element 0 of its field, while the loops' pairs below take elements 1 to 3.
        fraTime[k] = rahmen(QStringLiteral("fraTime_%1").arg(k), f.text, this);
        auto *p = new Wertepaar(f, 0, txt, hsb, fraTime[k]);
        p->beschriften(fraTime[k]->title());
        (new QVBoxLayout(fraTime[k]))->addWidget(p);
        return p;
    };
    Alarmdauer =
        einzeln(0, feldVon(&TADDaten::Alarmdauer), QStringLiteral("txtAlarmdauer"), QStringLiteral("hsbAlarmdauer"));
    Scharfschaltverzoegerung =
        einzeln(1, feldVon(&TADDaten::Scharfschaltverz), QStringLiteral("txtScharfschaltverzoegerung"),
                QStringLiteral("hsbScharfschaltverzoegerung"));
    Netzmeldeverzoegerung = einzeln(2, feldVon(&TADDaten::Netzausfallverz), QStringLiteral("txtNetzmeldeverzoegerung"),
                                    QStringLiteral("hsbNetzmeldeverzoegerung"));

    // Three pairs share this one field. Zeit is indexed by the loop and lblTime from 0, so loop 2
    // uses Zeit[2] and lblTime[1], and Zeit[0] stays null.
    const Feld &verz = feldVon(&TADDaten::Ausloeseverz);
    fraTime[3] = rahmen(QStringLiteral("fraTime_3"), verz.text, this);
    auto *schleifen = new QGridLayout(fraTime[3]);
    for (int i = 1; i <= 3; ++i) {
        // The ampersand makes the digit the access key: " &2" lets Alt+2 jump to the second box,
        // by way of the buddy set below.
        lblTime[i - 1] = new QLabel(LadeText(text::ZeitenSchleife) + QStringLiteral(" &%1").arg(i), fraTime[3]);
        lblTime[i - 1]->setObjectName(QStringLiteral("lblTime_%1").arg(i - 1));
        Zeit[i] = new Wertepaar(verz, i, QStringLiteral("txtZeit_%1").arg(i), QStringLiteral("hsbZeit_%1").arg(i),
                                fraTime[3]);
        lblTime[i - 1]->setBuddy(Zeit[i]->txt);
        // The joined name is stripped of its access key marks, so the label's own text goes along
        // as the source of the key.
        Zeit[i]->beschriften(ohneKuerzel(fraTime[3]->title()) + QLatin1Char(' ') + ohneKuerzel(lblTime[i - 1]->text()),
                             lblTime[i - 1]->text());
        schleifen->addWidget(lblTime[i - 1], i - 1, 0);
        schleifen->addWidget(Zeit[i], i - 1, 1);
    }
    Impuls = einzeln(4, feldVon(&TADDaten::ImpulsdauerR2), QStringLiteral("txtImpuls"), QStringLiteral("hsbImpuls"));

    raster->addWidget(fraTime[0], 0, 0);
    raster->addWidget(fraTime[1], 1, 0);
    raster->addWidget(fraTime[2], 2, 0);
    raster->addWidget(fraTime[3], 0, 1, 2, 1);
    raster->addWidget(fraTime[4], 2, 1);
    inhalt()->addLayout(raster);
    inhalt()->addStretch();

    laden();
    // The pulse length is kept (and written back) also when hidden.
    fraTime[4]->setVisible(stufeHat(&TADDaten::ImpulsdauerR2, gFirmware));
}

QList<Wertepaar *> frmZeiten::paare() const
{
    // Every pair of the dialog; the check's order picks them by their field.
    return findChildren<Wertepaar *>();
}

bool frmZeiten::pruefen()
{
    // Every pair of the list is checked, whatever the earlier results, so
    // each failing one shows its message; the focus ends on the last.
    const QList<FeldElement> reihenfolge = zeitenPruefReihenfolge(gFirmware);
    bool alle = true;
    // BereichPruefen() stands to the left of && and therefore runs even when alle is already
    // false. The other way round, the first failure would keep the later pairs from being checked.
    // An element of the order that no pair is bound to is passed over.
    for (const FeldElement &e : reihenfolge)
        for (Wertepaar *p : paare())
            if (p->gebunden() == e)
                alle = p->BereichPruefen() && alle;
    return alle;
}

} // namespace tad::ui
