/*
 * Shows how the unit's contents compare with the data sent to it and offers the commissioning
 * report for printing. The constructor takes the finished comparison lines and turns them into a
 * verdict, with the table of differences shown only when the unit deviates. The same lines, data,
 * level and time feed protokoll(), so the printed report rests on the comparison shown on screen.
 */
#include "frmpruefung.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"
#include "core/report/protokoll.h"
#include "gui/common/dialoge.h"
#include "gui/common/textknopf.h"
#include "gui/common/vergleichstabelle.h"
#include "gui/print/druckbefehle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 9870;
} // namespace

frmPruefung::frmPruefung(const TADDaten &gesendet, int stufe, const QList<VergleichsZeile> &zeilen,
                         const QDateTime &zeit, QWidget *eltern)
    : QDialog(eltern), m_gesendet(gesendet), m_stufe(stufe), m_zeilen(zeilen), m_zeit(zeit)
{
    setObjectName(QStringLiteral("frmPruefung"));
    setWindowTitle(fensterTitel(text::NachProgrammierenPruefen));
    setModal(true);
    // This one verdict drives the text and colour of the result, the visibility of the table and
    // the beep at the end.
    const bool ok = stimmt();
    lblErgebnis = new QLabel(LadeText(ok ? text::GeraetStimmt : text::GeraetWeichtAb), this);
    lblErgebnis->setObjectName(QStringLiteral("lblErgebnis"));
    QFont f = lblErgebnis->font();
    f.setBold(true);
    lblErgebnis->setFont(f);
    // A unit that differs is an error to be seen, not a quiet success.
    lblErgebnis->setStyleSheet(ok ? QStringLiteral("color: darkgreen;") : QStringLiteral("color: #c00000;"));
    tabelle = new Vergleichstabelle(this);
    tabelle->zeigen(zeilen, LadeText(text::PC), LadeText(text::Geraet));
    tabelle->setVisible(!ok);
    cmdProtokoll = textKnopf(QStringLiteral("cmdProtokoll"), text::Inbetriebnahmeprotokoll, this);
    cmdOk = textKnopf(QStringLiteral("cmdOk"), text::Fertig, this);
    cmdOk->setDefault(true);
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), text::Hilfe, this);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdProtokoll);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdHelp);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(lblErgebnis);
    lay->addWidget(tabelle, 1);
    lay->addLayout(knoepfe);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    hilfeAnbinden(this, kHilfeThema, cmdHelp);
    // The report is built on each click, not when the window opens; title and contents share
    // m_zeit, so repeated prints carry the same time.
    connect(cmdProtokoll, &QPushButton::clicked, this,
            [this] { zeilenDrucken(this, protokoll(), protokollTitel(m_gesendet, m_zeit)); });
    if (!ok)
        piep();
    // With the focus on OK, Space closes the window as Enter does, and printing takes a deliberate
    // step.
    cmdOk->setFocus();
}

QList<BerichtZeile> frmPruefung::protokoll() const
{
    // The vocabulary comes from the program state at the time of the call, whereas data, level and
    // lines are those given to the constructor. The report lines and the settings check get the
    // same one.
    const Vokabular &v = zustand().vokabular();
    return inbetriebnahmeProtokoll(m_gesendet, m_stufe, m_zeit, m_zeilen, v,
                                   einstellungenPruefen({m_gesendet, v, m_stufe, Werkscode()}));
}

} // namespace tad::ui
